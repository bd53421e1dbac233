// Small text files of settings, as the game's small programs keep them: "key = value" lines, with
// INI sections where a format has them. Such a file is data anyone can change: it is read only up
// to a size no settings file reaches, and every line is taken apart without trusting it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Reads the whole file into `text`: 1; 0 when it is missing or cannot be read; -1 when it is
// longer than maxBytes (`text` is then left empty).
int ReadSmallTextFile(const char* path, size_t maxBytes, std::string* text);
// The text's lines (split at line feeds), each with blanks, tabs and carriage returns trimmed off
// both ends.
std::vector<std::string> TrimmedLines(const std::string& text);
std::string TrimBlanks(const std::string& text);
// Splits "key = value" at its first '=', both parts trimmed. 0 when the line has no '='.
int SplitKeyValue(const std::string& line, std::string* key, std::string* value);
