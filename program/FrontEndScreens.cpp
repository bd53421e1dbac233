// The front end's screens in the game flow: the main menu and the options screens, and the codes
// the front end writes that lead on to another screen. A code that leads on runs the screen it
// leads to in the same frame, so no frame is ever blank.
#include "FlowWords.h"
#include "FrontEnd.h"
#include "Game.h"
#include "GameFlow.h"
#include "Log.h"
#include "Playfield.h"
#include "Program.h"

namespace {

constexpr int kSettingsScreen = 3;

CFrontEnd* FrontEnd() { return MainFrontEnd(); }

}  // namespace

int MainMenuScreenFrame(int) {
  CFrontEnd* frontEnd = FrontEnd();
  if (!frontEnd) return StartScreenFrame(0);
  HoldBackLeavingPress();
  return frontEnd->MainMenuFrame();
}

int OptionsScreenFrame(int) {
  CFrontEnd* frontEnd = FrontEnd();
  if (!frontEnd) return StartScreenFrame(0);
  return frontEnd->OptionsFrame();
}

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

int LargePanelFrame(int) {
  OpenLargePanel();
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
