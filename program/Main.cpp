// varnholt: the game program.
#include <cstdio>
#include <string>

#include "Display.h"
#include "HostBmp.h"
#include "HostFiles.h"
#include "Program.h"

int main(int argc, char** argv) {
  ProgramOptions options;
  std::string error;
  if (!ParseCommandLine(argc, argv, &options, &error)) {
    std::fprintf(stderr, "varnholt: %s\n%s", error.c_str(), CommandLineUsage());
    return 2;
  }
  // Paths given on the command line mean the folder the program was started from, not the game
  // folder it works in.
  const std::string here = HostCurrentFolder();
  for (std::string* path :
       {&options.screenshot, &options.script, &options.gameFolder, &options.recordDemo, &options.playDemo})
    MakePathFromFolder(here, path);
  const std::string screenshot = options.screenshot;
  if (!StartupGame(options)) {
    ShutdownGame();
    return 1;
  }
  RunMessageLoop(options.frames);
  int status = 0;
  if (!screenshot.empty() && !HostWriteSurfaceBmp(screenshot.c_str(), g_backBuffer)) {
    std::fprintf(stderr, "varnholt: the screenshot %s could not be written\n", screenshot.c_str());
    status = 1;
  }
  ShutdownGame();
  return status;
}
