#include "Backdrop.h"
#include "FrameStep.h"
#include "Game.h"
#include "GameFlow.h"
#include "Log.h"
#include "Playfield.h"
#include "Program.h"

// The commands screens leave in g_nextScreen, one row each; the loop hands them here after the
// screen's routine returned. A command joins the table with the screen that leaves it.
namespace {

// The backdrop editor's leave buttons both lead back where the editor was opened from; a screen
// that is not served (yet) gives the match screen instead, so the program never shows nothing.
void LeaveBackdropEditor() {
  CGame* game = MainGame();
  if (*g_screenMode != kBackdropEditorScreen || !game) return;
  int target = game->editorReturnScreen;
  if (target == kBackdropEditorScreen || !FindScreen(target)) {
    WriteLog("backdrop editor: screen %d is not served; back to the match", target);
    target = kMatchScreenCode;
  }
  *g_screenMode = target;
  // The scene settings live for the run only, so the log keeps what the player chose.
  if (const CBackdrop* backdrop = MainBackdrop()) {
    const int32_t* v = backdrop->sceneSettings;
    WriteLog("backdrop editor: back to screen %d; scene settings %d %d %d %d %d %d %d %d %d %d %d %d", target, v[0],
             v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
  }
}

void RebuildMainBackdrop() {
  WriteLog("game flow: the backdrop is built again");
  RebuildBackdrop(MainBackdrop());
}

// The custom table's "Main menu" and "Card games" entries.
void LeaveTableForMainMenu() { LeaveScreenFor(kMainMenuScreen); }
void LeaveTableForCardGames() {
  OpenCardChooser();
  LeaveScreenFor(kCardChooserScreen);
}

// A command means what the screen that left it means by it; kAnyScreen rows serve every screen.
constexpr int kAnyScreen = -1;

struct ScreenCommand {
  int command;
  int fromScreen;
  void (*serve)();
};

const ScreenCommand kCommands[] = {
    {7, kBackdropEditorScreen, LeaveBackdropEditor},
    {8, kBackdropEditorScreen, LeaveBackdropEditor},
    {8, kCustomTableScreen, LeaveTableForMainMenu},
    {7, kCustomTableScreen, LeaveTableForCardGames},
    {200, kTableDesignerScreen, PlaySavedDesign},
    {20, kAnyScreen, RebuildMainBackdrop},
    // The settings page: its tile-set marks step the set back (5) and on (6); its leave marks
    // (the sounds already stopped) go to the main menu (7) or into a game with these settings (8).
    {5, kSettingsScreenCode, [] { StepSettingsTileSet(-1); }},
    {6, kSettingsScreenCode, [] { StepSettingsTileSet(1); }},
    {7, kSettingsScreenCode, [] { LeaveSettingsFor(kMainMenuScreen); }},
    {8, kSettingsScreenCode, [] { LeaveSettingsFor(kProfileGameScreenCode); }},
};

}  // namespace

void ServeScreenCommand(int command) {
  for (const ScreenCommand& entry : kCommands) {
    if (entry.command != command) continue;
    if (entry.fromScreen != kAnyScreen && entry.fromScreen != *g_screenMode) continue;
    entry.serve();
    return;
  }
  WriteLog("game flow: screen command %d from screen %d is not served; dropped", command, *g_screenMode);
}
