// The front end's screens in the game flow: the main menu and the options screens, and the codes
// the front end writes that lead on to another screen. A code that leads on runs the screen it
// leads to in the same frame, so no frame is ever blank.
#include "FlowWords.h"
#include "FrontEnd.h"
#include "Game.h"
#include "GameFlow.h"
#include "Log.h"
#include "Playfield.h"
#include "Sprite.h"
#include "Program.h"
#include "ScreenRequests.h"

namespace {

CFrontEnd* FrontEnd() { return MainFrontEnd(); }

}  // namespace

namespace {

// A front-end page's frame; without the front end, the empty stage.
int RunPage(int (CFrontEnd::*page)()) {
  CFrontEnd* frontEnd = FrontEnd();
  return frontEnd ? (frontEnd->*page)() : StartScreenFrame(0);
}

}  // namespace

int MainMenuScreenFrame(int) {
  HoldBackLeavingPress();
  return RunPage(&CFrontEnd::MainMenuFrame);
}

int OptionsScreenFrame(int) { return RunPage(&CFrontEnd::OptionsFrame); }

int SoundAndLookFrame(int) { return RunPage(&CFrontEnd::OptionsPage); }

int InfoPagesFrame(int) { return RunPage(&CFrontEnd::InfoPages); }

int DominoesSetupFrame(int) { return RunPage(&CFrontEnd::VariantSetupPage); }

int ScreenNotBuilt(int) {
  // Nothing offers this screen; a code that reaches it anyway finds the main menu.
  WriteLog("screens: code %d is not built yet; back to the main menu", *g_screenMode);
  *g_screenMode = kMainMenuScreen;
  return MainMenuScreenFrame(0);
}

int MenuTransitionFrame(int) {
  // The sub-menu's targets (ScreenTable.cpp): each opens as its item leaves it, then runs.
  if (!OpenMenuTransition(g_menuSubChoice)) return ScreenNotBuilt(0);
  const ScreenEntry* target = FindScreen(*g_screenMode);
  return target && target->routine ? target->routine(0) : ScreenNotBuilt(0);
}

void OpenSmallPanel() {
  CGame* game = MainGame();
  if (!game) return;
  game->smallMenuPanelOpen = 1;
  game->LayoutMenuPanelSmall();
}

void OpenLargePanel() {
  CGame* game = MainGame();
  if (!game) return;
  game->largeMenuPanelOpen = 1;
  game->LayoutMenuPanelLarge();
}

int SmallPanelFrame(int) {
  OpenSmallPanel();
  *g_screenMode = kMainMenuScreen;
  return MainMenuScreenFrame(0);
}

void OpenMenuSettings() {
  if (CFrontEnd* frontEnd = FrontEnd()) frontEnd->SettingsReturnMode = kMainMenuScreen;
}

int MenuSettingsFrame(int) {
  OpenMenuSettings();
  *g_screenMode = kSettingsScreen;
  return OptionsScreenFrame(0);
}

int MenuAgainFrame(int) {
  *g_screenMode = kMainMenuScreen;
  return MainMenuScreenFrame(0);
}

void OpenControlsPage() {
  CFrontEnd* frontEnd = FrontEnd();
  if (!frontEnd) return;
  frontEnd->SettingsReturnMode = kMainMenuScreen;
  frontEnd->ControlsPlayer = 0;
}

void StepSettingsTileSet(int step) {
  CFrontEnd* frontEnd = FrontEnd();
  if (!frontEnd) return;
  frontEnd->StepTileSet(step);
  // The figures that copy the playfield's characters are made again from the set just loaded.
  if (CGame* game = MainGame()) {
    game->ReleaseCharacterSprites();
    game->BuildCharacterSprites(0);
  }
  if (const CPlayfield* field = MainPlayfield()) WriteLog("settings: tile set %d", field->TileSet);
}

void LeaveSettingsFor(int screen) {
  CFrontEnd* frontEnd = FrontEnd();
  if (!frontEnd || *g_screenMode != kSettingsScreen) return;
  frontEnd->ReleaseMascots();
  frontEnd->ReloadIfAsked();
  if (screen == kMainMenuScreen) {
    WriteLog("settings: to the main menu");
    *g_screenMode = kMainMenuScreen;
    return;
  }
  // A game with the settings just made: the profile's game, on the tile set the page shows.
  WriteLog("settings: play");
  frontEnd->StartGameScenery(0);
  *g_screenMode = kProfileGameScreenCode;
  RequestScreen(kProfileStartRequest, 0);
}
