/*
 * Brings the program up in order, runs the dialog and takes everything down again. The command
 * line is parsed first, then come the host, the game folder, the log and the settings, each
 * needing what went before. Failures before the log is open go to stderr and return at once,
 * shutting the host down if it had started.
 */
#include "ScorePoolApp.h"

#include <cstdio>
#include <string>

#include "GameFolder.h"
#include "Host.h"
#include "HostFiles.h"
#include "Log.h"
#include "ScorePoolDlg.h"
#include "ScorePoolSettings.h"

#ifndef VARNHOLT_BUILD_GAME_DIR
#define VARNHOLT_BUILD_GAME_DIR ""
#endif

namespace {

// The settings file, then the command line over it; what is refused is logged.
ScorePoolSettings LoadSettings(const ScorePoolOptions& options) {
  ScorePoolSettings settings;
  std::vector<std::string> refusals;
  if (!ReadScorePoolSettings(kScorePoolSettingsFile, &settings, &refusals))
    WriteLog("scorepool: no %s; the placeholder addresses stand", kScorePoolSettingsFile);
  for (const std::string& refusal : refusals) WriteLog("scorepool: %s: %s", kScorePoolSettingsFile, refusal.c_str());
  // Applied after the file, so a command line value replaces the file's value for the same key.
  for (const auto& [key, value] : options.settings) ApplyScorePoolSetting(key, value, &settings, nullptr);
  WriteLog("scorepool: site %s", settings.siteName.c_str());
  return settings;
}

}  // namespace

int CScorePoolApp::InitInstance(int argc, char** argv) {
  ScorePoolOptions options;
  std::string error;
  if (!ParseScorePoolCommandLine(argc, argv, &options, &error)) {
    std::fprintf(stderr, "scorepool: %s\n%s", error.c_str(), ScorePoolUsage());
    return 2;
  }
  DialogProgramOptions& program = options.program;
  // Must run before HostChangeFolder, while the current folder is still the one the program was
  // started from.
  ResolveDialogPaths(HostCurrentFolder(), &program);
  if (!HostInit(program.headless ? kHostHeadless : kHostSdl)) {
    std::fprintf(stderr, "scorepool: the %s backend could not start\n", program.headless ? "headless" : "SDL");
    return 1;
  }
  // The tool works in the game folder, where the player's score and level files are.
  const std::string folder = FindGameFolder(program.gameFolder, VARNHOLT_BUILD_GAME_DIR);
  if (!HostChangeFolder(folder.c_str())) {
    std::fprintf(stderr, "scorepool: cannot work in the game folder %s\n", folder.c_str());
    HostShutdown();
    return 1;
  }
  // Opened after the folder change, so the relative name falls in the game folder, and before
  // LoadSettings, which already logs.
  OpenLogFile("scorepool.log");
  MergeJob job;
  job.settings = LoadSettings(options);
  int status = 0;
  {
    // The inner block ends the dialog before the log and the host close: its destructor stops and
    // joins the worker, which may still be writing to the log.
    CScorePoolDlg dialog(job);
    if (!dialog.OnInitDialog()) {
      std::fprintf(stderr, "scorepool: the window could not be opened\n");
      status = 1;
    } else if (!LoadDialogScript(program, "scorepool")) {
      status = 1;
    } else {
      dialog.DoModal(program.frames, program.screenshot);
    }
  }
  CloseLogFile();
  HostShutdown();
  return status;
}
