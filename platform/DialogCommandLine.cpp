/*
 * Handles the shared options one at a time for a caller that walks the arguments itself and may
 * have options of its own. TakeDialogOption stores what it recognises, and the other functions act
 * on the filled options. LoadDialogScript passes the script path on as it stands, so
 * ResolveDialogPaths has to come first if the working folder has changed.
 */
#include "DialogCommandLine.h"

#include <cstdio>
#include <cstring>

#include "CommandLine.h"
#include "Input.h"

namespace {

struct PathOption {
  const char* name;
  std::string DialogProgramOptions::*field;
};
const PathOption kPathOptions[] = {{"--screenshot", &DialogProgramOptions::screenshot},
                                   {"--script", &DialogProgramOptions::script},
                                   {"--game-dir", &DialogProgramOptions::gameFolder}};

}  // namespace

int TakeDialogOption(int argc, const char* const* argv, int* index, DialogProgramOptions* options,
                     std::string* error) {
  const char* option = argv[*index];
  const char* value = *index + 1 < argc ? argv[*index + 1] : nullptr;
  auto fail = [&](const char* why) {
    if (error) *error = std::string(option) + ": " + why;
    // Not 0, which would tell the caller to try the argument as something else.
    return -1;
  };
  if (!std::strcmp(option, "--headless")) {
    options->headless = 1;
    return 1;
  }
  if (!std::strcmp(option, "--frames")) {
    long frames = 0;
    if (!ParseOptionNumber(value, 0, 1000000000L, &frames)) return fail("expects a frame count");
    options->frames = frames;
    // *index ends on the value, not after it, so the caller's loop still takes its own step:
    // "--frames" at 3 leaves 4.
    ++*index;
    return 1;
  }
  for (const PathOption& path : kPathOptions) {
    if (std::strcmp(option, path.name)) continue;
    if (!value || !*value) return fail("expects a path");
    options->*path.field = value;
    ++*index;
    return 1;
  }
  return 0;
}

const char* DialogOptionsUsage() {
  return "[--game-dir DIR] [--headless] [--frames N] [--screenshot FILE] [--script FILE]";
}

int LoadDialogScript(const DialogProgramOptions& options, const char* program) {
  // No script counts as success, and the loader is not called for it.
  if (options.script.empty() || LoadInputScript(options.script.c_str())) return 1;
  std::fprintf(stderr, "%s: the input script %s could not be read\n", program, options.script.c_str());
  return 0;
}

void ResolveDialogPaths(const std::string& startFolder, DialogProgramOptions* options) {
  // Pointers, so the joined paths land in the options themselves.
  for (std::string* path : {&options->screenshot, &options->script, &options->gameFolder})
    MakePathFromFolder(startFolder, path);
}
