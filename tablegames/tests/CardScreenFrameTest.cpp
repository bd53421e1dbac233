// The classic card screens' frame, through a dummy game on each screen's row: which keys leave or
// open the menu when, the menu's entries, the rules panel's OK button and the release latch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardScreenFrame.h"
#include "CardTestSupport.h"
#include "GamePointer.h"
#include "GameFlow.h"
#include "Input.h"

namespace {

// A game that only counts what the frame asks of it; a press in play counts as an action.
class CDummyGame : public CClassicCardGame {
 public:
  explicit CDummyGame(int screenMode) : CClassicCardGame(screenMode) {
    rules = kRules;
    ruleCount = 2;
  }
  void Reset(CCardTable&) override { ++resets; }
  void NewGame(CCardTable&) override { ++newGames; }
  void Deal(CCardTable&) override {
    ++deals;
    state = 2;
  }
  void Play(CCardTable&) override {
    ++plays;
    actions += TakePress();
  }
  int resets = 0, newGames = 0, deals = 0, plays = 0, actions = 0;
  static constexpr const char* kRules[2] = {"Rule one.", "Rule two."};
};

class CardScreenFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    scene_.table().LoadCardGraphics();
    game().LayoutDialogFrame(1);
    game().inGameMenuOpen = 0;
    std::fill(std::begin(g_keyState), std::end(g_keyState), 0);
    g_mouseState = MouseState{};
    g_clickLatch = 0;
    g_helpRequest = 0;
    MovePointer(400, 560);
  }
  void TearDown() override {
    std::fill(std::begin(g_keyState), std::end(g_keyState), 0);
    g_mouseState = MouseState{};
    g_clickLatch = 0;
    g_helpRequest = 0;
  }
  CGame& game() { return *scene_.game(); }
  CCardTable& table() { return scene_.table(); }
  int Frame(CDummyGame& dummy) { return RunClassicCardScreen(table(), dummy, 0); }
  void MovePointer(int x, int y) {
    g_pointer.x = x;
    g_pointer.y = y;
    g_pointer.width = g_pointer.height = 10;
  }
  // Opens the menu with Escape and runs frames until its entries stand.
  void OpenMenu(CDummyGame& dummy) {
    PressEscape();
    Frame(dummy);
    g_keyState[0x01] = 0;
    for (int i = 0; i < 300; ++i) Frame(dummy);
  }
  // Escape goes down: the game flow sets its latch with the press.
  void PressEscape() {
    g_keyState[0x01] = 0x80;
    g_escapeLatch = 1;
  }
  // A click on the menu's entry on the layout's line `line`, taken in one frame.
  int ClickMenuLine(CDummyGame& dummy, int line) {
    const LayoutLine* entry = game().panels[kPanelModalMenu].lines[line];
    EXPECT_NE(entry, nullptr);
    MovePointer(entry->x + 6, entry->y + 6);
    g_mouseState.buttons[0] = 0x80;
    g_clickLatch = 1;
    const int result = Frame(dummy);
    g_mouseState.buttons[0] = 0;
    return result;
  }

  CCardScene scene_{800, 600, CardArt::kGenerated, true};
};

// Whether F2 leaves in each situation: in play, with the menu open, with the rules showing.
TEST_F(CardScreenFrameTest, EachScreenTakesItsKeysWhenItsRowSays) {
  struct Case {
    int screen;
    int inPlay, menuOpen, rulesShowing;
  };
  const Case cases[] = {
      {15, 1, 0, 0}, {16, 1, 0, 0}, {17, 1, 0, 0}, {19, 1, 0, 1},
      {20, 1, 1, 1}, {21, 1, 1, 1}, {22, 1, 1, 1}, {23, 1, 1, 1},
  };
  for (const Case& c : cases) {
    for (int situation = 0; situation < 3; ++situation) {
      CDummyGame dummy(c.screen);
      dummy.rulesDismissed = situation == 2 ? 0 : 1;
      game().inGameMenuOpen = situation == 1 ? 1 : 0;
      Frame(dummy);
      g_keyState[0x3C] = 0x80;
      const int result = Frame(dummy);
      g_keyState[0x3C] = 0;
      const int leaves = situation == 0 ? c.inPlay : situation == 1 ? c.menuOpen : c.rulesShowing;
      EXPECT_EQ(result, leaves ? 0 : 1) << "screen " << c.screen << " situation " << situation;
      if (leaves) {
        EXPECT_EQ(dummy.state, 1);
        EXPECT_EQ(game().inGameMenuOpen, 0);
        EXPECT_GE(dummy.resets, 1);
      }
    }
  }
}

TEST_F(CardScreenFrameTest, F1LeavesAndAsksForTheHelpBoxAndTheNextVisitDealsAgain) {
  CDummyGame dummy(20);
  dummy.rulesDismissed = 1;
  Frame(dummy);
  EXPECT_EQ(dummy.deals, 1);
  g_keyState[0x3B] = 0x80;
  EXPECT_EQ(Frame(dummy), 0);
  g_keyState[0x3B] = 0;
  EXPECT_EQ(g_helpRequest, 1);
  EXPECT_EQ(Frame(dummy), 1);
  EXPECT_EQ(dummy.deals, 2);
}

TEST_F(CardScreenFrameTest, EscapeWithTheRulesShowingOpensTheMenuOnlyInCalculation) {
  for (int screen : {15, 16, 17, 19, 20, 21, 22, 23}) {
    CDummyGame dummy(screen);
    game().inGameMenuOpen = 0;
    PressEscape();
    Frame(dummy);
    g_keyState[0x01] = 0;
    EXPECT_EQ(game().inGameMenuOpen, screen == 21 ? 1 : 0) << "screen " << screen;
    dummy.rulesDismissed = 1;
    game().inGameMenuOpen = 0;
    Frame(dummy);
    PressEscape();
    Frame(dummy);
    g_keyState[0x01] = 0;
    EXPECT_EQ(game().inGameMenuOpen, 1) << "screen " << screen;
  }
}

// Blackjack takes Escape only with the game flow's latch, and takes the latch with it: a held
// Escape opens its menu once.
TEST_F(CardScreenFrameTest, BlackjacksEscapeTakesTheLatchOfThePress) {
  CDummyGame dummy(19);
  dummy.rulesDismissed = 1;
  Frame(dummy);
  g_keyState[0x01] = 0x80;
  g_escapeLatch = 0;
  Frame(dummy);
  EXPECT_EQ(game().inGameMenuOpen, 0);
  g_escapeLatch = 1;
  Frame(dummy);
  EXPECT_EQ(game().inGameMenuOpen, 1);
  EXPECT_EQ(g_escapeLatch, 0);
  g_keyState[0x01] = 0;
}

TEST_F(CardScreenFrameTest, TheMenuEntriesActAsTheirNamesSay) {
  CDummyGame dummy(20);
  dummy.backgroundSteps = 3;
  dummy.rulesDismissed = 1;
  Frame(dummy);
  OpenMenu(dummy);
  const int playsWithMenuOpen = dummy.plays;
  Frame(dummy);
  EXPECT_EQ(dummy.plays, playsWithMenuOpen);  // no play while the menu is open

  // The background entry steps the shared style once per click; the held button does not repeat.
  table().backgroundStyle = 0;
  ClickMenuLine(dummy, 4);
  EXPECT_EQ(table().backgroundStyle, 1);
  EXPECT_EQ(g_clickLatch, 2);
  g_mouseState.buttons[0] = 0x80;
  Frame(dummy);
  Frame(dummy);
  EXPECT_EQ(table().backgroundStyle, 1);
  g_mouseState.buttons[0] = 0;
  Frame(dummy);
  EXPECT_EQ(g_clickLatch, 0);  // taken, and given back with the release
  ClickMenuLine(dummy, 4);
  ClickMenuLine(dummy, 4);
  EXPECT_EQ(table().backgroundStyle, 0);
  EXPECT_EQ(game().inGameMenuOpen, 1);

  // The rules entry shows the rules again and closes the menu.
  ClickMenuLine(dummy, 5);
  EXPECT_EQ(dummy.rulesDismissed, 0);
  EXPECT_EQ(game().inGameMenuOpen, 0);

  // The new-game entry stays and deals in the next frame.
  dummy.rulesDismissed = 1;
  OpenMenu(dummy);
  const int deals = dummy.deals;
  EXPECT_EQ(ClickMenuLine(dummy, 3), 1);
  EXPECT_EQ(dummy.newGames, 1);
  EXPECT_EQ(game().inGameMenuOpen, 0);
  Frame(dummy);
  EXPECT_EQ(dummy.deals, deals + 1);

  // The back entry closes the menu, the leave entry leaves.
  OpenMenu(dummy);
  EXPECT_EQ(ClickMenuLine(dummy, 6), 1);
  EXPECT_EQ(game().inGameMenuOpen, 0);
  OpenMenu(dummy);
  EXPECT_EQ(ClickMenuLine(dummy, 0), 0);
  EXPECT_EQ(dummy.state, 1);
}

TEST_F(CardScreenFrameTest, TheBackgroundStepsThroughTheGamesStyles) {
  // Klondike steps 0 -> 1 -> 2 -> 0; the others toggle between 0 and 1.
  for (int steps : {3, 2}) {
    CDummyGame dummy(steps == 3 ? 20 : 15);
    dummy.backgroundSteps = steps;
    dummy.rulesDismissed = 1;
    table().backgroundStyle = 0;
    Frame(dummy);
    OpenMenu(dummy);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
      ClickMenuLine(dummy, 4);
      Frame(dummy);  // the release
      seen.push_back(table().backgroundStyle);
    }
    EXPECT_EQ(seen, steps == 3 ? (std::vector<int>{1, 2, 0}) : (std::vector<int>{1, 0, 1}));
    game().inGameMenuOpen = 0;
  }
}

TEST_F(CardScreenFrameTest, TheOkButtonTakesOnlyAPendingClick) {
  CDummyGame dummy(20);
  Frame(dummy);
  EXPECT_EQ(dummy.deals, 0);  // the rules show first; nothing is dealt behind them
  MovePointer(725, 483);
  g_mouseState.buttons[0] = 0x80;
  g_clickLatch = 0;  // a click another routine already took
  Frame(dummy);
  EXPECT_EQ(dummy.rulesDismissed, 0);
  g_clickLatch = 1;
  Frame(dummy);
  EXPECT_EQ(dummy.rulesDismissed, 1);
  EXPECT_EQ(g_clickLatch, 0);
  g_mouseState.buttons[0] = 0;
  Frame(dummy);
  EXPECT_EQ(dummy.deals, 1);
}

TEST_F(CardScreenFrameTest, AHeldButtonActsOnce) {
  CDummyGame dummy(22);
  dummy.rulesDismissed = 1;
  Frame(dummy);
  g_mouseState.buttons[0] = 0x80;
  for (int i = 0; i < 5; ++i) Frame(dummy);
  EXPECT_EQ(dummy.actions, 1);
  g_mouseState.buttons[0] = 0;
  Frame(dummy);
  g_mouseState.buttons[0] = 0x80;
  Frame(dummy);
  EXPECT_EQ(dummy.actions, 2);
}

// The table acts on its release latch, so the click latch of a press it took is still set; with the
// button let go it is over, and the menu opened next does not take it for a click of its own.
TEST_F(CardScreenFrameTest, AClickTheTableTookEndsWithTheRelease) {
  CDummyGame dummy(20);
  dummy.rulesDismissed = 1;
  dummy.backgroundSteps = 3;
  table().backgroundStyle = 0;
  Frame(dummy);
  OpenMenu(dummy);
  g_clickLatch = 1;  // counted for a press on the table
  Frame(dummy);
  EXPECT_EQ(g_clickLatch, 0);
  // A press on the background entry: the frame it goes down in holds no click yet, the next one
  // does; the style steps once.
  const LayoutLine* entry = game().panels[kPanelModalMenu].lines[4];
  MovePointer(entry->x + 6, entry->y + 6);
  g_mouseState.buttons[0] = 0x80;
  Frame(dummy);
  EXPECT_EQ(table().backgroundStyle, 0);
  g_clickLatch = 1;
  Frame(dummy);
  Frame(dummy);
  EXPECT_EQ(table().backgroundStyle, 1);
}

TEST_F(CardScreenFrameTest, AResetOnlyClearsTheGame) {
  CDummyGame dummy(17);
  dummy.state = 2;
  dummy.rulesDismissed = 1;
  EXPECT_EQ(RunClassicCardScreen(table(), dummy, 1), 1);
  EXPECT_EQ(dummy.state, 1);
  EXPECT_EQ(dummy.resets, 1);
  EXPECT_EQ(dummy.rulesDismissed, 1);
  EXPECT_EQ(dummy.plays, 0);
}

}  // namespace
