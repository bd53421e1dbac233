#include <cstdio>
#include <ctime>
#include <string>

#include "Blitters.h"
#include "Display.h"
#include "GameFlow.h"
#include "Host.h"
#include "HostCpu.h"
#include "HostDisplay.h"
#include "HostFiles.h"
#include "HostClock.h"
#include "Input.h"
#include "Log.h"
#include "Playfield.h"
#include "Program.h"
#include "Random.h"
#include "RequestTable.h"
#include "Timing.h"

namespace {

// The joystick's range: the bindings take 10 on the X axis and 20 on the Y axis as a push, so a
// tenth and a fifth of a half-deflection; the dead zone swallows a worn stick's drift.
constexpr int kJoystickRange = 100;
constexpr int kJoystickDeadZonePercent = 5;

// The main playfield: its screen code is the program's, its options the player's.
CPlayfield* g_mainPlayfield = nullptr;
// The game flow's own screen word, pointed at again once the main playfield is gone.
int32_t* g_flowScreenMode = nullptr;

// The game folder: --game-dir, else the build's game folder, else the folder beside the program.
std::string ChooseGameFolder(const ProgramOptions& options) {
  if (!options.gameFolder.empty()) return options.gameFolder;
  const std::string beside = HostProgramFolder() + "/game";
  if (HostFolderExists(beside.c_str())) return beside;
  if (HostFolderExists(VARNHOLT_BUILD_GAME_DIR)) return VARNHOLT_BUILD_GAME_DIR;
  return HostProgramFolder();
}

// A screen request taken after the screen routine: until the match starts games, it only makes the
// requested game's main table the current one.
void ServeScreenRequest(int code, int variant) { ApplyGameRequest(code, variant); }

}  // namespace

int StartupGame(const ProgramOptions& options) {
  if (!HostInit(options.headless ? kHostHeadless : kHostSdl)) {
    std::fprintf(stderr, "varnholt: the %s backend could not start\n", options.headless ? "headless" : "SDL");
    return 0;
  }
  // The game works in its folder, so score and level files never land where it was started from.
  const std::string folder = ChooseGameFolder(options);
  if (!HostChangeFolder(folder.c_str())) {
    std::fprintf(stderr, "varnholt: cannot work in the game folder %s\n", folder.c_str());
    return 0;
  }
  OpenLogFile("varnholt.log");
  // The score files live in hs/; without the folder every score would be lost without a word.
  if (!HostMakeFolder("hs")) WriteLog("start-up: the folder hs/ could not be made");
  SeedGameRandom(options.hasSeed ? options.seed : static_cast<uint32_t>(HostTicks() ^ time(nullptr)));

  // The main playfield comes first: its options choose the display.
  g_mainPlayfield = new CPlayfield;
  GameSettings* settings = g_mainPlayfield->Settings;
  if (options.displayMode >= kDisplayModeSmall && options.displayMode <= kDisplayModeLarge)
    settings->DisplayMode = options.displayMode;
  g_flowScreenMode = g_screenMode;
  g_screenMode = &g_mainPlayfield->ScreenMode;

  // The display, from the display mode.
  int width = 800, height = 600;
  DisplaySizeForMode(settings->DisplayMode, &width, &height);
  if (!InitDisplay(width, height, 16, options.windowed)) {
    std::fprintf(stderr, "varnholt: the display (%d x %d) could not be opened\n", width, height);
    return 0;
  }
  g_uiScale = static_cast<float>(width) / 800.0f;
  g_smallGraphics = settings->DisplayMode == kDisplayModeSmall ? 1 : 0;
  g_drawRect = HostRect{0, 0, width, height};

  // Clock, tables, the vector blend.
  g_counterFrequency = kHostTickFrequency;
  BuildSinCosTables();
  g_mmxAvailable = HostHasSse2();

  // Input devices; a missing joystick is no error. A script drives a run without a player.
  InitDirectInput();
  InitKeyboard();
  InitMouse();
  InitJoystick(-kJoystickRange, kJoystickRange, -kJoystickRange, kJoystickRange, kJoystickDeadZonePercent);
  if (!options.script.empty() && !LoadInputScript(options.script.c_str())) {
    std::fprintf(stderr, "varnholt: the input script %s could not be read\n", options.script.c_str());
    return 0;
  }
  FrameServices services = {};
  services.readDevices = ReadInputDevices;
  services.screenRequest = ServeScreenRequest;
  SetFrameServices(services);

  // Graphics.
  g_mainPlayfield->LoadTileSet(0);

  InstallScreenTable();
  *g_screenMode = 1;
  ResetFrameClock();
  return 1;
}

void RunMessageLoop(long frameLimit) {
  long frames = 0;
  while (!g_quitRequested && (frameLimit < 0 || frames < frameLimit)) {
    HostWindowEvents events;
    HostPumpEvents(&events);
    if (events.quitRequested) break;
    g_displaySuspended = events.suspended;
    RunFrame();
    ++frames;
  }
}

CPlayfield* MainPlayfield() { return g_mainPlayfield; }

void ShutdownGame() {
  // Sprites go while the display exists; then sound and music; then the input devices; then the
  // display; then the objects. The static card grid lives on to the program's exit, so its sprites
  // are released here too.
  if (g_mainPlayfield) g_mainPlayfield->FreeTileSet();
  g_playfield.FreeTileSet();
  ReleaseKeyboard();
  ReleaseMouse();
  ReleaseJoystick();
  ReleaseDirectInput();
  ShutdownDisplay();
  if (g_flowScreenMode) g_screenMode = g_flowScreenMode;
  delete g_mainPlayfield;
  g_mainPlayfield = nullptr;
  CloseLogFile();
  HostShutdown();
}
