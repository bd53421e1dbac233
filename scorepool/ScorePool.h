// The tool's work as its dialog runs it, one step after the other on its worker thread, in the
// game folder (the current folder): the merge of the unpacked master "mainhs.hs", the check
// against it, and on request the upload image written over it.
//
// The master image is read once, by the merge, and kept for the check. These routines never wait
// and never show anything themselves: the running counts go to g_statusSink, which the dialog
// sets before it starts the worker.
#pragma once

#include <string>

#include "StatusCounter.h"

extern int g_mergeOutcome;  // entries merged, or -1: no usable master, or a player file failed
extern int g_checkOutcome;  // entries that made the list; 0 or -1 as CheckAgainstMaster says
extern StatusSink g_statusSink;

// Reads "mainhs.hs" (it must be exactly an image's size; otherwise no player file is touched) and
// merges it into the player's files, leaving the result in g_mergeOutcome.
void MergeMasterList();
// Counts the player's entries that would make the master list, leaving the result in
// g_checkOutcome; -1 when no master image could be read.
void CheckMasterList();
// Packs the player's files and writes them as "mainhs.hs". 1 written, 0 not (the file is then
// left as it was); the name of the player's file that stopped it, or of "mainhs.hs" when the
// write failed, then goes to `failedFile` when it is not null.
int BuildUploadImage(std::string* failedFile = nullptr);
// Frees the master image kept for the check.
void ReleaseMasterImage();
