// The debug log: short formatted lines in a text file in the game folder.
#pragma once

#include <cstdio>

extern FILE* g_logFile;  // the log is off while it is null

// Opens (truncates) the log file; 1 on success.
int OpenLogFile(const char* path);
void CloseLogFile();

// Formats one line of at most 79 characters (longer output is cut) and writes it as it is,
// ending it with a newline when it has none; 0 without a format or a log file, else 1. Lines from
// different threads never mix.
int WriteLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
