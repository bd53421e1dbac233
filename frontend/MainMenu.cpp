// The main menu: its items, the sub-menu, the quit question and the two button panels the game
// flow opens over it. An item whose screen is not built is shown greyed and does nothing.
#include "Blitters.h"
#include "Display.h"
#include "FlowWords.h"
#include "FrontEnd.h"
#include "FrontEndInput.h"
#include "FrontEndNotices.h"
#include "Game.h"
#include "GameFlow.h"
#include "Log.h"
#include "MenuItems.h"
#include "Playfield.h"
#include "Profiles.h"
#include "ScreenRequests.h"

namespace {

constexpr int kBrowserTableScreen = 10;  // the main table screen as the high-score browser opens it
constexpr int kTimeTrialStartScreen = 13;
constexpr int kProfileGameScreen = 18;
constexpr int kQuitLayout = 1;
constexpr int kQuitQuestion = 1;  // RunModalMenu's mode: the yes/no question
constexpr int kPracticeRequest = 9;
constexpr int kShowcaseVariant = 9;
constexpr int kShowcaseScreen = 27;
constexpr int kProfileGameRequest = 67;

// The small panel's answers and the top-out rule its practice game plays by.
constexpr int kSmallPanelPractice = 2, kSmallPanelShowcase = 3, kSmallPanelManual = 4;
constexpr int kPlayOnTopOut = 1;

int ItemOffered(int item) {
  const MenuItemRow& row = kMenuItems[item];
  return row.screen == kNoScreen || ScreenOffered(row.screen, row.subChoice);
}

}  // namespace

int CFrontEnd::MainMenuFrame() {
  MainMenuDraw();
  MenuText.EnableSlots(1, kMenuSubFirst, kMenuSubLast);
  MenuText.EnableSlots(0, kMenuReturnItem, kMenuReturnItem);
  if (MouseClickPending() && !MenuCoveredUp()) {
    SubMenuAction(HoveredMenuItem);
    MenuText.EnableSlots(0, kMenuSubFirst, kMenuSubLast);
    MenuText.EnableSlots(1, kMenuReturnItem, kMenuReturnItem);
    TakeClick();
  }
  return 1;
}

int CFrontEnd::MenuCoveredUp() const {
  // A popup, the quit question or a button panel takes the pointer: no click goes through it.
  return ProfilePopupState > 0 ||
         (Game && (Game->inGameMenuOpen != 0 || Game->largeMenuPanelOpen == 1 || Game->smallMenuPanelOpen == 1));
}

void CFrontEnd::SubMenuAction(int item) {
  if (!Playfield) return;
  CPlayfield& field = *Playfield;
  const int offered = item >= kMenuSubFirst && item <= kMenuSubLast && ItemOffered(item);
  if (!offered) {
    field.ScreenMode = kMainMenuScreen;
    return;
  }
  WriteLog("main menu: %s", kMenuItems[item].caption);
  if (item == 15) StartProfileGame(0);
  field.ScreenMode = kMenuTransitionScreen;
  g_menuSubChoice = kMenuItems[item].subChoice;
  if (item == 14 || item == 15 || item == 16) {
    field.SaveOrRestoreScroll(1, 0);
    field.ScrollSubX = 0;
  }
}

void CFrontEnd::MainMenuDraw() {
  SetSpritePosition(&MenuBackground, 0, 0);
  DrawSpriteBlended(&MenuBackground, g_backBuffer, 0, 0, 0);
  UpdateMenuHover();
  const int screenMode = Playfield ? Playfield->ScreenMode : kMainMenuScreen;
  if (Game && Game->inGameMenuOpen == 0 && screenMode != kBrowserTableScreen && !Game->manualOpen &&
      !MenuCoveredUp())
    MainMenuClick();
  if (ProfilePopupState > 0) ProfilePopup();
  if (!Game) return;
  CGame& game = *Game;

  // The quit question. Yes ends the program through the usual shutdown; anything else closes the
  // question, which draws out.
  if (game.inGameMenuOpen == 1) {
    const int answer = game.RunModalMenu(kQuitQuestion);
    if (answer == 0) {
      WriteLog("main menu: quit");
      RequestQuit();
      game.inGameMenuOpen = 0;
    } else if (answer == 2) {
      game.inGameMenuOpen = -1;
    }
  } else if (game.inGameMenuOpen == -1) {
    game.CloseMenuLayout();
    if (!LineDone(game.panels[kPanelModalMenu], 0)) game.inGameMenuOpen = 0;
  }

  if (game.largeMenuPanelOpen == 1) {
    const int choice = game.DrawMenuPanelLarge();
    if (choice >= 2 && choice <= 11) {
      ReleaseBackdrop();
      LoadTileSetNumber(RandomTileSet(1));
      if (Playfield) Playfield->ScreenMode = kTimeTrialStartScreen;
      RequestScreen(kTimeTrialRequest, choice - 2);
    }
  }

  if (game.smallMenuPanelOpen == 1) {
    const int choice = game.DrawMenuPanelSmall();
    if (choice == kSmallPanelPractice) {
      StartPracticeGame();
      return;
    }
    if (choice == kSmallPanelShowcase) {
      StartShowcase();
      return;
    }
    // The manual (kSmallPanelManual) is not built yet: its button closes the panel and no more.
    (void)kSmallPanelManual;
  }
}

void CFrontEnd::StartPracticeGame() {
  if (Game) Game->smallPanelGame = 1;
  RequestScreen(kPracticeRequest, 0);
  if (Playfield) {
    if (Playfield->Settings) Playfield->Settings->TopOutRule = kPlayOnTopOut;
    Playfield->ScreenMode = 1;
  }
}

void CFrontEnd::StartShowcase() {
  if (Playfield) Playfield->ScreenMode = kShowcaseScreen;
  RequestScreen(kVariantRequest, kShowcaseVariant);
  g_pointerMode = 0;
}

void CFrontEnd::UpdateMenuHover() {
  HoveredMenuItem = -1;
  const int screenMode = Playfield ? Playfield->ScreenMode : kMainMenuScreen;
  const int hoverOn = screenMode != kBrowserTableScreen && !(Game && Game->manualOpen) && g_frontEndRequest != 2 &&
                      !MenuCoveredUp();
  if (hoverOn) {
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
      const TextSlot& record = *MenuText.slots[slot];
      if (!MenuText.slotEnabled[slot] || !record.shown) continue;
      if (slot < kMenuItemCount && !ItemOffered(slot)) continue;
      if (PointerIn(PanelRect{record.x, record.y, record.width, record.height})) {
        HoveredMenuItem = slot;
        break;
      }
    }
  }
  MenuText.HighlightSlots(HoveredMenuItem);
  // Every enabled item; one whose screen is not built in the withheld grey.
  for (int slot = 0; slot < kTextSlotCount; ++slot) {
    const TextSlot& record = *MenuText.slots[slot];
    if (!MenuText.slotEnabled[slot] || !record.shown) continue;
    if (slot < kMenuItemCount && !ItemOffered(slot))
      MenuText.DrawText(kMenuItems[slot].caption, record.x, record.y, record.textSize, kTextStyleStandard,
                        kTextColourWithheld, 0);
    else
      MenuText.DrawSlots(slot);
  }
}

void CFrontEnd::MainMenuClick() {
  const int asked = g_frontEndRequest == 3;
  if ((!MouseButtonDown() && !asked) || g_frontEndRequest == 2 || !Playfield) return;
  // The game flow's request acts on item 1 as a left click would, whatever is under the pointer.
  const int item = asked ? 1 : HoveredMenuItem;
  if (item < 0 || item >= kMenuItemCount || item == kMenuSubFirst || (item > kMenuSubFirst && item <= kMenuSubLast))
    return;
  if (!asked && !g_clickLatch) return;
  if (!ItemOffered(item)) return;
  const int left = asked || LeftButtonDown();
  const MenuItemRow& row = kMenuItems[item];
  CPlayfield& field = *Playfield;
  if (!left && row.helpTopic != kRightActsAsLeft) {
    TakeClick();
    if (!ScreenOffered(kHelpTopicScreen, 0)) return;
    g_helpTopic = row.helpTopic;
    field.ScreenMode = kHelpTopicScreen;
    return;
  }
  WriteLog("main menu: %s", row.caption);
  ActOnItem(item);
  TakeClick();
}

void CFrontEnd::ActOnItem(int item) {
  CPlayfield& field = *Playfield;
  GameSettings& options = *field.Settings;
  const MenuItemRow& row = kMenuItems[item];
  switch (item) {
    case 0:
      ReloadIfAsked();
      field.ScreenMode = row.screen;
      StartGameScenery(1);
      SelectGame(6, 0, 0, 0);
      TableListPosition = 0;
      CopyBindings(&PresetBindings[5], 0, 0);
      CopyBindings(&PresetBindings[6], 1, 0);
      break;
    case 1:
      g_frontEndRequest = 1;
      ReloadIfAsked();
      field.ScreenMode = row.screen;
      TableChooserView = 1;
      RequestScreen(kVariantRequest, 0);
      break;
    case 2:
      OpenProfilePopup();
      break;
    case 3:
      // The mini game plays on the low well: a reload builds the backdrop for it, else a backdrop
      // built for a taller well is built again.
      if (g_reloadBeforeStart == 1) {
        options.BoardHeight = 0;
        ReloadGraphics();
      } else if (options.BoardHeight != 0) {
        options.BoardHeight = 0;
        ReleaseBackdrop();
        BuildBackdrop();
      }
      field.ScreenMode = row.screen;
      RequestScreen(65, 0);
      if (Game) Game->currentMiniTable = 0;
      break;
    case 5:
      g_helpTopic = -1;
      field.ScreenMode = row.screen;
      break;
    case 7:
      field.ScreenMode = row.screen;
      if (Game) Game->savedMainScoreSet = Game->MainScoreSet;
      break;
    case 9:
      field.ListOrder = 0;
      RequestScreen(kVariantRequest, 3);
      MenuText.EnableSlots(0, 9, 9);
      MenuText.EnableSlots(1, 10, 10);
      OnMainMenuItemsChanged();
      break;
    case 10:
      field.ListOrder = 1;
      RequestScreen(5, 0);
      TableListPosition = 1;
      MenuText.EnableSlots(1, 9, 9);
      MenuText.EnableSlots(0, 10, 10);
      CopyPreset(0, 0);
      CopyPreset(2, 1);
      ApplyBindings();
      ResetKeyboardPresets();
      OnMainMenuItemsChanged();
      break;
    case 11:
      RequestScreen(68, 0);
      field.ScreenMode = row.screen;
      break;
    case kMenuQuitItem:
      if (Game) {
        Game->inGameMenuOpen = 1;
        Game->SetMenuLayout(kQuitLayout);
      }
      break;
    default:  // 4, 6, 8, 13 and 19 lead to their screens and do nothing else
      field.ScreenMode = row.screen;
      break;
  }
}

void CFrontEnd::StartProfileGame(int avoidThree) {
  ReloadIfAsked();
  StartGameScenery(0);
  LoadTileSetNumber(RandomTileSet(avoidThree));
  if (Playfield) Playfield->ScreenMode = kProfileGameScreen;
  RequestScreen(kProfileGameRequest, 0);
  TakeClick();
}
