/*
 * Reads the arguments in one pass from left to right into a ProgramOptions, and the first bad one
 * ends the pass. An option with a value checks the next argument, stores it and steps over it;
 * numbers go through ParseOptionNumber, paths through a table of member pointers. Fields are
 * filled as the pass goes, so after a failure the earlier options are already stored. Paths stay
 * as typed until MakePathFromFolder is applied to them.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Match variant numbers go up to 10001; whether a number names a variant the start-up decides.
constexpr long kMaxVariant = 99999;

// The options that take a path, and the option field it goes to.
struct PathOption {
  const char* name;
  std::string ProgramOptions::*target;
};
const PathOption kPathOptions[] = {
    {"--screenshot", &ProgramOptions::screenshot}, {"--game-dir", &ProgramOptions::gameFolder},
    {"--script", &ProgramOptions::script},         {"--record-demo", &ProgramOptions::recordDemo},
    {"--play-demo", &ProgramOptions::playDemo},    {"--layout", &ProgramOptions::layout},
};

// Null for a name that is not in the table, which sends the parser on to "unknown option".
const PathOption* FindPathOption(const char* name) {
  for (const PathOption& option : kPathOptions)
    if (!std::strcmp(option.name, name)) return &option;
  return nullptr;
}

}  // namespace

int ParseOptionNumber(const char* text, long low, long high, long* value) {
  if (!text || !*text) return 0;
  // strtol sets errno on overflow but does not clear it, so an old error would reject a good
  // number.
  errno = 0;
  char* end = nullptr;
  long n = std::strtol(text, &end, 10);
  // "12x" stops at the x and "abc" at its first letter, so both leave *end non-zero. *value is
  // untouched on failure.
  if (errno != 0 || *end != 0 || n < low || n > high) return 0;
  *value = n;
  return 1;
}

void MakePathFromFolder(const std::string& folder, std::string* path) {
  // With folder "/home/me", "shots/a.bmp" becomes "/home/me/shots/a.bmp", while "/tmp/a.bmp"
  // stays.
  if (!path->empty() && (*path)[0] != '/') *path = folder + "/" + *path;
}

const char* CommandLineUsage() {
  return "usage: varnholt [--display 0|1|2] [--window | --fullscreen] [--headless] [--frames N]\n"
         "                [--screenshot FILE] [--seed N] [--game-dir DIR] [--script FILE]\n"
         "                [--variant N] [--record-demo FILE | --play-demo FILE] [--screen N]\n"
         "                [--backdrop N] [--layout NAME]\n";
}

int ParseCommandLine(int argc, const char* const* argv, ProgramOptions* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const char* option = argv[i];
    // Null after the last argument; the number reader and the path branch both refuse null, so a
    // missing value gets the same message as a bad one.
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    long n = 0;
    // Returns 0 so that a branch can report and leave in one statement; `error` may be null.
    auto fail = [&](const char* why) {
      if (error) *error = std::string(option) + ": " + why;
      return 0;
    };
    if (!std::strcmp(option, "--window")) {
      options->windowed = 1;
    } else if (!std::strcmp(option, "--fullscreen")) {
      options->windowed = 0;
    } else if (!std::strcmp(option, "--headless")) {
      options->headless = 1;
    } else if (!std::strcmp(option, "--display")) {
      if (!ParseOptionNumber(value, 0, 2, &n)) return fail("expects 0, 1 or 2");
      options->displayMode = static_cast<int>(n);
      ++i;
    } else if (!std::strcmp(option, "--frames")) {
      if (!ParseOptionNumber(value, 0, 1000000000L, &n)) return fail("expects a frame count");
      options->frames = n;
      ++i;
    } else if (!std::strcmp(option, "--seed")) {
      if (!ParseOptionNumber(value, 0, 4294967295L, &n)) return fail("expects a number 0..4294967295");
      options->hasSeed = 1;
      options->seed = static_cast<uint32_t>(n);
      ++i;
    } else if (!std::strcmp(option, "--variant")) {
      if (!ParseOptionNumber(value, 0, kMaxVariant, &n)) return fail("expects a match variant number");
      options->variant = static_cast<int>(n);
      options->hasVariant = 1;
      ++i;
    } else if (!std::strcmp(option, "--backdrop")) {
      if (!ParseOptionNumber(value, 0, 1000L, &n)) return fail("expects a backdrop number");
      options->backdrop = static_cast<int>(n);
      ++i;
    } else if (!std::strcmp(option, "--screen")) {
      if (!ParseOptionNumber(value, 0, 100000L, &n)) return fail("expects a screen code");
      options->screen = static_cast<int>(n);
      ++i;
    } else if (const PathOption* path = FindPathOption(option)) {
      if (!value || !*value) return fail("expects a path");
      // The row's member pointer picks the string to fill; a repeated option replaces the earlier
      // path.
      options->*path->target = value;
      ++i;
    } else {
      return fail("unknown option");
    }
  }
  // One demo file at a time: recording while playing back would write over the frames played.
  if (!options->recordDemo.empty() && !options->playDemo.empty()) {
    if (error) *error = "--record-demo and --play-demo cannot be used together";
    return 0;
  }
  return 1;
}

int DisplaySizeForMode(int mode, int* width, int* height) {
  static const int kSizes[3][2] = {{640, 480}, {800, 600}, {1024, 768}};
  // Checked before the table is indexed; on failure the two outputs keep their values.
  if (mode < 0 || mode > 2) return 0;
  *width = kSizes[mode][0];
  *height = kSizes[mode][1];
  return 1;
}
