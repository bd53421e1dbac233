// The command-line options the game's two small programs share: the headless backend, a frame
// limit, a screenshot, an input script and the game folder.
#pragma once

#include <string>

struct DialogProgramOptions {
  int headless = 0;
  long frames = -1;        // close after this many frames; -1 runs until closed
  std::string screenshot;  // written at the frame limit
  std::string script;      // the input script of a headless run
  std::string gameFolder;  // empty: found as the game finds it
};

// Takes argv[*index] (and the value after it, moving *index past it) when it is one of these
// options: 1 taken, 0 not one of them, -1 for a missing or bad value (the reason in `error`).
int TakeDialogOption(int argc, const char* const* argv, int* index, DialogProgramOptions* options,
                     std::string* error);
// The usage line of these options.
const char* DialogOptionsUsage();
// Loads the input script when one is given; 0 (with the reason printed for `program`) when it
// cannot be read.
int LoadDialogScript(const DialogProgramOptions& options, const char* program);
// Paths given on the command line mean the folder the program was started from.
void ResolveDialogPaths(const std::string& startFolder, DialogProgramOptions* options);
