/*
 * Turns the command line into options, starts the host backend, shows the dialog and acts on the
 * result it ends with. The options come first because they choose between the headless and the SDL
 * backend. The dialog lives in a block of its own, so its destructor releases the window and
 * pictures before HostShutdown runs. A bad option or a failed backend returns at once, while a
 * failure after that only sets the status and still passes through the shutdown.
 */
#include "PledgeBoxApp.h"

#include <cstdio>
#include <string>

#include "DialogCommandLine.h"
#include "GameFolder.h"
#include "Host.h"
#include "HostFiles.h"
#include "HostProcess.h"
#include "PledgeBoxDlg.h"

#ifndef VARNHOLT_BUILD_GAME_DIR
#define VARNHOLT_BUILD_GAME_DIR ""
#endif

namespace {

// A headless run starts nothing; it says what it would have started.
void PrintRecordedStarts() {
  for (const std::vector<std::string>& program : HostRecordedPrograms()) {
    std::printf("pledgebox: would start");
    for (const std::string& part : program) std::printf(" %s", part.c_str());
    std::printf("\n");
  }
  for (const std::string& page : HostRecordedPages()) std::printf("pledgebox: would open %s\n", page.c_str());
}

}  // namespace

int CPledgeBoxApp::InitInstance(int argc, char** argv) {
  DialogProgramOptions options;
  for (int i = 1; i < argc; ++i) {
    // Filled in before the call, so there is a message to print even when the parser sets none.
    std::string error = std::string(argv[i]) + ": unknown option";
    if (TakeDialogOption(argc, argv, &i, &options, &error) <= 0) {
      std::fprintf(stderr, "pledgebox: %s\nusage: pledgebox %s\n", error.c_str(), DialogOptionsUsage());
      return 2;
    }
  }
  ResolveDialogPaths(HostCurrentFolder(), &options);
  if (!HostInit(options.headless ? kHostHeadless : kHostSdl)) {
    std::fprintf(stderr, "pledgebox: the %s backend could not start\n", options.headless ? "headless" : "SDL");
    return 1;
  }
  // The game and the shortcuts are the ones beside pledgebox, never whatever lies in the folder it
  // was started from.
  const std::string programFolder = HostProgramFolder();
  const std::string gameFolder = FindGameFolder(options.gameFolder, VARNHOLT_BUILD_GAME_DIR);
  int status = 0;
  {
    CPledgeBoxDlg dialog(programFolder, gameFolder);
    if (!dialog.OnInitDialog()) {
      std::fprintf(stderr, "pledgebox: the window could not be opened\n");
      status = 1;
    } else if (!LoadDialogScript(options, "pledgebox")) {
      status = 1;
    } else {
      const int result = dialog.DoModal(options.frames, options.screenshot);
      // A run ended by the frame limit arrives here with 0, so it starts nothing and exits with
      // status 0.
      ActOnPledgeResult(result, programFolder);
    }
  }
  if (options.headless) PrintRecordedStarts();
  HostShutdown();
  return status;
}
