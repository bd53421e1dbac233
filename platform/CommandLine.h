// The game program's command line.
#pragma once

#include <cstdint>
#include <string>

struct ProgramOptions {
  int displayMode = 1;   // 0: 640 x 480, 1: 800 x 600, 2: 1024 x 768
  int windowed = 1;
  int headless = 0;
  long frames = -1;      // quit after this many frames; -1 runs until quit
  std::string screenshot;  // written after the last frame
  int hasSeed = 0;
  uint32_t seed = 0;
  std::string gameFolder;  // empty: the folder that holds the program's data
  std::string script;      // headless input script
  int variant = 0;         // the match variant the match screen starts
  int hasVariant = 0;      // 1: --variant was given (the match plays at once, not the main menu)
  std::string recordDemo;  // the demo file the first match records into
  std::string playDemo;    // the demo file the first match plays back (not with recordDemo)
  int screen = -1;         // the screen opened right after the start-up; -1: the usual first screen
  int backdrop = -1;       // the scenery behind the well; -1: the one that goes with the tile set
  std::string layout;      // the stored table layout --screen 125 plays; empty: the first
};

// Fills the options from the arguments (argv[0] is the program). 0 with a reason in `error` for
// an unknown option or a bad value.
int ParseCommandLine(int argc, const char* const* argv, ProgramOptions* options, std::string* error);
const char* CommandLineUsage();

// Reads `text` as a whole decimal number in low..high into *value; 0 for a missing, empty, partly
// numeric or out-of-range text.
int ParseOptionNumber(const char* text, long low, long high, long* value);
// A path given on the command line means `folder` (where the program was started) unless it is
// absolute; an empty path stays empty.
void MakePathFromFolder(const std::string& folder, std::string* path);

// The display size of a display mode; 0 for a mode outside 0..2.
int DisplaySizeForMode(int mode, int* width, int* height);
