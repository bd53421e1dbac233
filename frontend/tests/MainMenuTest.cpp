// The main menu: what each item does with each button, the sub-menu, the requests of the game
// flow, greyed items, the quit question, the large panel and the profile popup.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "FlowWords.h"
#include "FrontEndTestSupport.h"
#include "GameFlow.h"
#include "Input.h"
#include "PanelKit.h"
#include "MenuItems.h"
#include "Playfield.h"
#include "Profiles.h"
#include "Random.h"
#include "ScreenRequests.h"
#include "TileSetCatalogue.h"

namespace {

// Indices into the mouse state's button array.
constexpr int kLeft = 0, kRight = 1;

ScreenRequest TakeRequest() {
  ScreenRequest request{-1, -1};
  TakeScreenRequest(&request);
  return request;
}

// A click of the button on the item, and one frame of the menu.
void ClickItem(CFrontEnd& front, int item, int button) {
  // The pointer takes its place from the slot's rectangle, so the texts must have been built
  // before. All buttons are lifted first so that exactly one is down. The frame needs both the
  // button's 0x80 and the latch to see a click. EndFrame is not called here, so a test that goes
  // on with another click calls it itself.
  PointAtSlot(front.MenuText, item);
  std::memset(g_mouseState.buttons, 0, sizeof g_mouseState.buttons);
  g_mouseState.buttons[button] = 0x80;
  g_clickLatch = 1;
  front.MainMenuFrame();
}

void MenuFrames(CFrontEnd& front, int frames) {
  for (int f = 0; f < frames; ++f) {
    front.MainMenuFrame();
    EndFrame();
  }
}

// The scene is declared before the reference because members are initialised in that order and
// front comes out of the scene. The scene has no art and so no texts, which is why they are built
// here: without them the items have no slots to click on.
struct Menu {
  CFrontEndScene scene;
  CFrontEnd& front;
  Menu() : front(scene.front()) {
    front.BuildTexts(-1);
    ClearScreenRequest();
    MenuFrames(front, 1);  // the sub-menu's items come on
  }
  CPlayfield& field() { return scene.playfield(); }
};

TEST(MainMenu, EachItemAndButtonLeadsWhereItShould) {
  constexpr int kNone = -1;
  struct Case {
    int item, button;
    int screen, topic;
    int code, variant;  // the request made, kNone for none
  };
  // Item 0 shows the pattern: left goes to screen 29 and requests code 66 with variant 4, right
  // goes to the help screen 11 with topic 6 and requests nothing. Item 5 is the help itself, so
  // both buttons lead to 11 and leave the topic at -1. Items 6 and 8 have no topic, so their right
  // button leads to their own screen.
  const Case cases[] = {
      {0, kLeft, 29, kNone, 66, 4},  {0, kRight, 11, 6, kNone, 0},  {1, kLeft, 28, kNone, 34, 0},
      {1, kRight, 11, 0, kNone, 0},  {2, kRight, 11, 8, kNone, 0},  {3, kLeft, 32, kNone, 65, 0},
      {3, kRight, 11, 4, kNone, 0},  {4, kLeft, 30, kNone, kNone, 0}, {4, kRight, 11, 9, kNone, 0},
      {5, kLeft, 11, -1, kNone, 0},  {5, kRight, 11, -1, kNone, 0}, {6, kRight, 35, kNone, kNone, 0},
      {7, kLeft, 36, kNone, kNone, 0}, {8, kRight, 31, kNone, kNone, 0}, {11, kLeft, 33, kNone, 68, 0},
      {11, kRight, 11, 2, kNone, 0}, {13, kLeft, 40, kNone, kNone, 0},
  };
  for (const Case& c : cases) {
    // A new menu for each case, because a click moves the screen mode away from the menu.
    Menu menu;
    // Topic 0 is a real one, opened by item 1's right button, so only -1 can tell that no topic
    // was set.
    g_helpTopic = kNone;
    ClickItem(menu.front, c.item, c.button);
    EXPECT_EQ(menu.field().ScreenMode, c.screen) << "item " << c.item << " button " << c.button;
    EXPECT_EQ(g_helpTopic, c.topic) << "item " << c.item << " button " << c.button;
    const ScreenRequest request = TakeRequest();
    EXPECT_EQ(request.code, c.code) << "item " << c.item << " button " << c.button;
    if (c.code != kNone) {
      EXPECT_EQ(request.variant, c.variant) << "item " << c.item;
    }
    EXPECT_EQ(g_clickLatch, 0) << "item " << c.item << " button " << c.button;
  }
}

TEST(MainMenu, TheItemsSideWordsChange) {
  {
    Menu menu;
    ClickItem(menu.front, 0, kLeft);
    EXPECT_EQ(g_difficulty, 3);
    EXPECT_EQ(menu.front.TableListPosition, 0);
    // The two keyboard sets for the first two players.
    EXPECT_EQ(menu.scene.seat(1).bindings[kBindUp].code, 17);
  }
  {
    Menu menu;
    ClickItem(menu.front, 1, kLeft);
    EXPECT_EQ(menu.front.TableChooserView, 1);
    EXPECT_EQ(g_frontEndRequest, 1);
  }
  {
    Menu menu;
    // Both words start away from zero, so that the item's reset of them shows.
    menu.scene.game().currentMiniTable = 3;
    menu.field().Settings->BoardHeight = 2;
    ClickItem(menu.front, 3, kLeft);
    EXPECT_EQ(menu.scene.game().currentMiniTable, 0);
    EXPECT_EQ(menu.field().Settings->BoardHeight, 0);
  }
  {
    Menu menu;
    // The two score sets start out different, so it can be seen that the saved one takes over the
    // current one.
    menu.scene.game().MainScoreSet = 0;
    menu.scene.game().savedMainScoreSet = 1;
    ClickItem(menu.front, 7, kLeft);
    EXPECT_EQ(menu.scene.game().savedMainScoreSet, 0);
  }
  {
    // Fewer games (item 10) and back to all of them (item 9): the list order and the switch.
    Menu menu;
    // One word of the keyboard preset is spoiled on purpose: item 10 must put its 200 back.
    menu.front.PresetBindings[5].commands[0].code = 1;
    ClickItem(menu.front, 10, kLeft);
    EXPECT_EQ(menu.field().ListOrder, 1);
    // The short order has table 5 at position 1, so the request and the list position must agree
    // on it.
    EXPECT_EQ(TakeRequest().code, 5);
    EXPECT_EQ(menu.front.TableListPosition, 1);
    EXPECT_EQ(menu.front.MenuText.slotEnabled[9], 1);
    EXPECT_EQ(menu.front.MenuText.slotEnabled[10], 0);
    EXPECT_EQ(menu.front.PresetBindings[5].commands[0].code, 200) << "the keyboard preset set back";
    EXPECT_EQ(menu.front.PlayerBindings[1].kind, 2) << "player 1 took the joystick preset";
    // Ends the frame between the two clicks, so that the second is taken as a click of its own.
    EndFrame();
    ClickItem(menu.front, 9, kLeft);
    EXPECT_EQ(menu.field().ListOrder, 0);
    const ScreenRequest request = TakeRequest();
    EXPECT_EQ(request.code, 34);
    // Code 34 with variant 3 is the game at position 39 of the table list. The two switches trade
    // places again: the one just used goes off and the other comes on.
    EXPECT_EQ(request.variant, 3);
    EXPECT_EQ(menu.front.MenuText.slotEnabled[9], 0);
    EXPECT_EQ(menu.front.MenuText.slotEnabled[10], 1);
  }
}

TEST(MainMenu, AClickOnNothingStaysAndIsTaken) {
  Menu menu;
  // The corner holds no item. The click must still be used up, or it would stay pending for
  // whatever screen comes next.
  ClickAt(2, 2);
  menu.front.MainMenuFrame();
  EXPECT_EQ(menu.field().ScreenMode, 2);
  EXPECT_EQ(g_clickLatch, 0);
  EXPECT_FALSE(ScreenRequestPending());
}

TEST(MainMenu, TheGameFlowsRequestsSteerTheMenu) {
  {
    // 2: no item is hovered, none acts.
    Menu menu;
    g_frontEndRequest = 2;
    ClickItem(menu.front, 4, kLeft);
    EXPECT_EQ(menu.front.HoveredMenuItem, -1);
    EXPECT_EQ(menu.field().ScreenMode, 2);
  }
  {
    // 3: item 1 acts without a click and without the pointer on it, once.
    Menu menu;
    g_frontEndRequest = 3;
    // With the mouse lifted, only the request can make the item act.
    LiftMouse();
    menu.front.MainMenuFrame();
    EXPECT_EQ(menu.field().ScreenMode, 28);
    // The item's own action writes 1, as a plain click on it does, so the 3 is gone and the next
    // frame does not act again.
    EXPECT_EQ(g_frontEndRequest, 1);
    EXPECT_EQ(TakeRequest().code, 34);
  }
}

TEST(MainMenu, AnItemWhoseScreenIsNotBuiltIsGreyedAndDoesNothing) {
  Menu menu;
  // The hook is asked for a screen's code and answers 0 if that screen cannot be entered. Screen
  // 28 is where item 1 leads. Without a hook, as in the other tests, the items work as usual, and
  // the scene's destructor removes it again.
  g_screenOffered = [](int code, int) { return code == 28 ? 0 : 1; };
  ClickItem(menu.front, 1, kLeft);
  EXPECT_EQ(menu.front.HoveredMenuItem, -1);
  EXPECT_EQ(menu.field().ScreenMode, 2);
  EXPECT_FALSE(ScreenRequestPending());
  // Without the help box the right button's help is not offered either.
  g_screenOffered = [](int code, int) { return code == 11 ? 0 : 1; };
  EndFrame();
  // Item 3 still has its own screen 32, but a right click must not fall back to the left button's
  // action when help is not offered.
  ClickItem(menu.front, 3, kRight);
  EXPECT_EQ(menu.field().ScreenMode, 2);
}

TEST(MainMenu, TheSubMenuLeadsToItsChoices) {
  struct Case {
    int item;
    int choice;
    int request;  // code asked for, -1 none
    int scrollRestored;
  };
  // Items 14, 15 and 16 bring back the saved scroll, 17 and 18 leave it as it is, and only item 15
  // asks for a game. The choice is not the item's place in the column: item 14 gives 1 and item 15
  // gives 0.
  const Case cases[] = {{14, 1, -1, 1}, {15, 0, 67, 1}, {16, 2, -1, 1}, {17, 3, -1, 0}, {18, 4, -1, 0}};
  for (const Case& c : cases) {
    Menu menu;
    CPlayfield& field = menu.field();
    field.SaveOrRestoreScroll(2, 0);  // slot 0 holds a scroll of row 0
    // The scroll is moved away after saving, so a restore is visible as both words going back to
    // 0.
    field.ScrollRow = 9;
    field.ScrollSubX = 5;
    // 0 is a valid choice, so the word starts at -1.
    g_menuSubChoice = -1;
    ClickItem(menu.front, c.item, kLeft);
    EXPECT_EQ(field.ScreenMode, 26) << "item " << c.item;
    EXPECT_EQ(g_menuSubChoice, c.choice) << "item " << c.item;
    EXPECT_EQ(TakeRequest().code, c.request) << "item " << c.item;
    EXPECT_EQ(field.ScrollRow == 0 && field.ScrollSubX == 0, c.scrollRestored) << "item " << c.item;
    EXPECT_EQ(g_clickLatch, 0);
    // The sub-menu goes off and the way back to it comes on.
    EXPECT_EQ(menu.front.MenuText.slotEnabled[14], 0);
    EXPECT_EQ(menu.front.MenuText.slotEnabled[19], 1);
  }
}

TEST(MainMenu, QuitAnsweredYesAsksTheLoopToEnd) {
  Menu menu;
  CGame& game = menu.scene.game();
  ClickItem(menu.front, kMenuQuitItem, kLeft);
  ASSERT_EQ(game.inGameMenuOpen, 1);
  EndFrame();
  // The question grows; once it shows, a click on its first button is yes.
  RunUntil([&] { menu.front.MainMenuFrame(); }, [&] { return LineDone(game.panels[kPanelModalMenu], 5); });
  const int x = LineX(game.panels[kPanelModalMenu], 4), y = LineY(game.panels[kPanelModalMenu], 4);
  // The offsets go through Scaled like the panel itself, so the click lands inside the button at
  // other display sizes too.
  ClickAt(x + Scaled(20), y + Scaled(10));
  menu.front.MainMenuFrame();
  EXPECT_EQ(g_quitRequested, 1);
  // Yes closes the question at once, while no passes through the closing state -1.
  EXPECT_EQ(game.inGameMenuOpen, 0);
}

// The open word has three values in this path: 1 while the question is up, -1 while it closes and
// 0 when it is gone. The menu has to go on running frames to get from -1 to 0.
TEST(MainMenu, QuitAnsweredNoClosesTheQuestion) {
  Menu menu;
  CGame& game = menu.scene.game();
  ClickItem(menu.front, kMenuQuitItem, kLeft);
  EndFrame();
  RunUntil([&] { menu.front.MainMenuFrame(); }, [&] { return LineDone(game.panels[kPanelModalMenu], 5); });
  // A click elsewhere (here on an item, which takes no click through the question) is no.
  ClickItem(menu.front, 4, kLeft);
  EXPECT_EQ(game.inGameMenuOpen, -1);
  EXPECT_EQ(menu.field().ScreenMode, 2);
  EndFrame();
  RunUntil([&] { menu.front.MainMenuFrame(); }, [&] { return game.inGameMenuOpen == 0; });
  EXPECT_EQ(game.inGameMenuOpen, 0);
  EXPECT_EQ(g_quitRequested, 0);
}

TEST(MainMenu, TheLargePanelStartsATimeTrialOnARandomTileSet) {
  Menu menu;
  CGame& game = menu.scene.game();
  // The flag makes the menu run the panel and the layout gives it its lines. Both are needed
  // before the first frame.
  game.largeMenuPanelOpen = 1;
  game.LayoutMenuPanelLarge();
  RunUntil([&] { menu.front.MainMenuFrame(); }, [&] { return LineDone(game.panels[kPanelTenButtons], 6); });
  // The ninth button gives 5: time trial 3.
  const int y = LineY(game.panels[kPanelTenButtons], 10);
  ClickAt(LineX(game.panels[kPanelTenButtons], 0) + Scaled(40), y + Scaled(20));
  menu.front.MainMenuFrame();
  EXPECT_EQ(menu.field().ScreenMode, 13);
  const ScreenRequest request = TakeRequest();
  EXPECT_EQ(request.code, 66);
  EXPECT_EQ(request.variant, 3);
  // Tile set 3 is the one the random choice leaves out.
  EXPECT_NE(menu.field().TileSet, 3);
}

// The draw must stay below the count and never be 3. Count 4 is the tight case: 3 would be a valid
// index but is excluded, leaving 0, 1 and 2. With counts 3 and 1 the exclusion has nothing to
// remove.
TEST(MainMenu, ARandomTileSetIsOneThereIsAndNotTheThird) {
  const int saved = g_tileSetCount;
  for (int count : {6, 4, 3, 1}) {
    g_tileSetCount = count;
    // A fixed seed for each count makes the draws the same on every run. Two thousand are plenty:
    // a choice that ignored the exclusion would hit 3 about once in four draws with four sets.
    SeedGameRandom(static_cast<uint32_t>(count));
    for (int draw = 0; draw < 2000; ++draw) {
      const int set = RandomTileSet(1);
      ASSERT_GE(set, 0);
      ASSERT_LT(set, count);
      ASSERT_NE(set, 3);
    }
  }
  g_tileSetCount = 0;
  // With no sets the range is empty, and the answer is 0 instead of a draw.
  EXPECT_EQ(RandomTileSet(1), 0);
  g_tileSetCount = saved;
}

// --- The profile popup ----------------------------------------------------------------------------

void OpenPopup(Menu& menu) {
  // A left click on item 2 stays in the menu and opens the popup. State 1 is its list of names.
  ClickItem(menu.front, 2, kLeft);
  EndFrame();
  ASSERT_EQ(menu.front.ProfilePopupState, 1);
}

void ClickName(Menu& menu, int k) {
  // The names stand 40 apart from 328 down, in unscaled units: name 1 is clicked at 368 and name 2
  // at 408.
  ClickAt(Scaled(580), Scaled(328 + 40 * k));
  menu.front.MainMenuFrame();
  EndFrame();
}

TEST(ProfilePopup, NamingAProfileStopsAtNineteenAndWritesItOnEnter) {
  Menu menu;
  OpenPopup(menu);
  std::strcpy(g_profiles[1].name, "LEFTOVER");  // an abandoned name must not come back
  ClickName(menu, 1);
  // The profile is not in use, so the click starts naming it and not its game. State 3 is the
  // naming of profile 1, and entering it empties the old name.
  ASSERT_EQ(menu.front.ProfilePopupState, 3);
  EXPECT_EQ(g_profiles[1].name[0], 0);
  // Backspace with nothing typed does nothing.
  PressKey(14);
  menu.front.MainMenuFrame();
  EndFrame();
  ReleaseKeys();
  EXPECT_EQ(g_nameCursor, 0);
  // Three letters more than the limit of nineteen are typed, and the extra ones must be dropped
  // without moving the cursor. Each letter takes two frames, one with the key down and one with
  // none, because a letter is accepted only after the latch has been re-armed.
  for (int i = 0; i < 22; ++i) {
    PressKey(i % 2 ? 31 : 30);  // A and S in turn
    menu.front.MainMenuFrame();
    EndFrame();
    ReleaseKeys();
    menu.front.MainMenuFrame();  // the letters re-arm once no letter is down
    EndFrame();
  }
  EXPECT_EQ(g_nameCursor, kProfileNameLimit);
  EXPECT_EQ(std::strlen(g_profiles[1].name), static_cast<size_t>(kProfileNameLimit));
  // At the limit Backspace still works, and a digit then fits again.
  PressKey(14);
  menu.front.MainMenuFrame();
  EndFrame();
  ReleaseKeys();
  EXPECT_EQ(g_nameCursor, kProfileNameLimit - 1);
  PressKey(4);
  menu.front.MainMenuFrame();
  EndFrame();
  ReleaseKeys();
  // Backspace took the cursor from 19 to 18, so the digit goes into index 18, the last place a
  // name can have.
  EXPECT_EQ(g_profiles[1].name[kProfileNameLimit - 1], '3');
  HoldKey(28);
  menu.front.MainMenuFrame();
  ReleaseKeys();
  EXPECT_EQ(menu.front.ProfilePopupState, 0);
  EXPECT_EQ(g_profileChosen, 1);
  EXPECT_EQ(g_nameCursor, 0);
  EXPECT_EQ(menu.field().ScreenMode, 18);
  EXPECT_EQ(TakeRequest().code, 67);
  const std::vector<uint8_t> file = ReadBytes(menu.scene.folder().Path(kProfileFileName));
  ASSERT_EQ(file.size(), static_cast<size_t>(kProfileFileBytes));
  // A record takes 908 bytes, so record 1 starts at byte 908 with its in-use word, and its name
  // lies 644 bytes further in. The expected name is nine pairs of A and S, 18 letters, and the
  // digit as the nineteenth.
  EXPECT_EQ(file[908], 1);
  EXPECT_EQ(std::memcmp(&file[908 + 644], "ASASASASASASASASAS3", 19), 0);
}

TEST(ProfilePopup, EmptyingAProfileRewritesOnlyItsRecord) {
  Menu menu;
  for (int k = 0; k < kProfileCount; ++k) {
    g_profiles[k].inUse = 1;
    // Different numbers and names make each record unlike its neighbours, so a write to the wrong
    // one changes bytes that are compared.
    g_profiles[k].number = 100 + k;
    std::snprintf(g_profiles[k].name, sizeof g_profiles[k].name, "P%d", k);
  }
  // Saved first, so there is a complete file to compare with and to rewrite one record of.
  ASSERT_EQ(SaveProfiles(), 1);
  const std::vector<uint8_t> before = ReadBytes(menu.scene.folder().Path(kProfileFileName));
  OpenPopup(menu);
  // The menu's scene was made without art, so the pictures are linked only now, and this must come
  // before the backgrounds are loaded.
  std::filesystem::create_directory_symlink(GeneratedArtFolder(), menu.scene.folder().Path("gfx"));
  menu.front.LoadBackgrounds(0, 1);  // the icons' hot spots
  menu.front.MainMenuFrame();        // the icons take their places
  EndFrame();
  ClickAt(Scaled(460) + 10, Scaled(360) + 10);  // profile 1's first icon
  menu.front.MainMenuFrame();
  const std::vector<uint8_t> after = ReadBytes(menu.scene.folder().Path(kProfileFileName));
  ASSERT_EQ(after.size(), static_cast<size_t>(kProfileFileBytes));
  for (size_t i = 0; i < after.size(); ++i) {
    // Bytes 908..1815 are record 1. All of it has to be zero, the name included, and each byte
    // outside it has to be as it was.
    if (i >= 908 && i < 1816)
      ASSERT_EQ(after[i], 0) << "byte " << i;
    else
      ASSERT_EQ(after[i], before[i]) << "byte " << i;
  }
  EXPECT_EQ(g_profiles[1].inUse, 0);
}

TEST(ProfilePopup, ClosesOnAClickOutsideAndOnAStateThatNoProfileHas) {
  Menu menu;
  OpenPopup(menu);
  // The point lies outside the popup. The click is used up by the closing, so the items below
  // never see it.
  ClickAt(Scaled(100), Scaled(500));
  menu.front.MainMenuFrame();
  EXPECT_EQ(menu.front.ProfilePopupState, 0);
  EXPECT_EQ(g_clickLatch, 0);
  EXPECT_EQ(menu.field().ScreenMode, 2) << "the click did not reach the items";
  EndFrame();
  menu.front.ProfilePopupState = 5;
  // No click is needed here: one frame with a state that belongs to no profile is enough to close
  // the popup.
  menu.front.MainMenuFrame();
  EXPECT_EQ(menu.front.ProfilePopupState, 0);
}

TEST(ProfilePopup, ChoosingAProfileInUseStartsItsGame) {
  Menu menu;
  // The in-use word decides what a click on a name does: set, it starts the profile's game at
  // once, and clear, it starts the naming. Both ways end at screen 18 with a request for code 67.
  g_profiles[2].inUse = 1;
  std::strcpy(g_profiles[2].name, "CARA");
  OpenPopup(menu);
  ClickName(menu, 2);
  EXPECT_EQ(g_activeProfile, 2);
  EXPECT_EQ(g_profileChosen, 1);
  EXPECT_EQ(menu.front.ProfilePopupState, 0);
  EXPECT_EQ(menu.field().ScreenMode, 18);
  EXPECT_EQ(TakeRequest().code, 67);
}

}  // namespace
