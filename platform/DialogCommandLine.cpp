#include "DialogCommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    return -1;
  };
  if (!std::strcmp(option, "--headless")) {
    options->headless = 1;
    return 1;
  }
  if (!std::strcmp(option, "--frames")) {
    char* end = nullptr;
    errno = 0;
    const long frames = value ? std::strtol(value, &end, 10) : -1;
    if (!value || !*value || *end || errno || frames < 0 || frames > 1000000000L) return fail("expects a frame count");
    options->frames = frames;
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
  if (options.script.empty() || LoadInputScript(options.script.c_str())) return 1;
  std::fprintf(stderr, "%s: the input script %s could not be read\n", program, options.script.c_str());
  return 0;
}

void ResolveDialogPaths(const std::string& startFolder, DialogProgramOptions* options) {
  for (std::string* path : {&options->screenshot, &options->script, &options->gameFolder})
    if (!path->empty() && (*path)[0] != '/') *path = startFolder + "/" + *path;
}
