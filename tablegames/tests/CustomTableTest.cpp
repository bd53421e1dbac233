// The custom-table screen: the layout read from g_layoutPath and dealt, at once or through the air
// and the gathering of its gather rank; a new deal on Shift+R and on the restart command; the keys of
// the quick slots; the pause panel's entries; F1 and F2; and a layout that cannot be read.
#include <gtest/gtest.h>

#include <utility>

#include <string>

#include "CardTestSupport.h"
#include "CustomTable.h"
#include "FlowWords.h"
#include "GameFlow.h"
#include "HostFiles.h"
#include "Input.h"
#include "StoredLayouts.h"
#include "TableTestSupport.h"
#include "TestFixtures.h"

namespace {

constexpr int kBudget = 100000;
constexpr int kKeyOne = 0x02;
constexpr int kKeyLeftShift = 0x2A;

class CustomTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    UseRandomSequence({3, 21, 8, 14, 30});
    g_frameRate = 60.0f;
    g_nextScreen = -1;
    g_helpRequest = 0;
    ReleaseAll();
    PointerAt(700, 580);
    player_.saveFolder = folder_.Path("saves");
    path_ = folder_.Path("table.tbl");
    g_layoutPath = path_.c_str();
  }
  void TearDown() override {
    ReleaseAll();
    g_layoutPath = nullptr;
    g_nextScreen = -1;
    g_helpRequest = 0;
  }
  static void ReleaseAll() { ReleaseTableInput(); }
  CCardTable& table() { return scene_.table(); }
  // Writes the layout made by `make` as the table's file.
  template <typename Make>
  void WriteTable(Make make) {
    auto layout = std::make_unique<TableLayout>();
    ClearLayout(*layout);
    make(*layout);
    ASSERT_EQ(WriteTableLayoutFile(path_.c_str(), *layout), 1);
  }
  // Seven columns dealt 1..7 from a stock, the aces gathered onto a gathering pile.
  void WriteColumns(int gatherAces) {
    WriteTable([&](TableLayout& layout) {
      std::snprintf(layout.name, sizeof layout.name, "%s", "Columns");
      AddPile(layout, 20, 20, 0, kPileStock);
      for (int c = 0; c < 7; ++c) AddPile(layout, 20 + 100 * c, 200, c + 1);
      if (gatherAces) {
        AddPile(layout, 700, 20, 0, kPileGathering);
        layout.gatherRank = 1;
      }
    });
  }
  int Frame(int mode = 0) {
    const int result = player_.Frame(table(), mode);
    if (!g_mouseState.buttons[0]) g_clickLatch = 0;
    return result;
  }
  void Press(int code) {
    g_keyState[code] = 0x80;
    g_newKeyLatch = 1;
  }
  void Lift(int code) { g_keyState[code] = 0; }
  int UntilPlaying() {
    int frames = 0;
    while (player_.play.state != kPlayPlaying && frames < kBudget) {
      Frame();
      ++frames;
    }
    return frames;
  }
  void ClickAt(int x, int y) {
    PointerAt(x, y);
    HoldButtons(1, 0);
    Frame();
    HoldButtons(0, 0);
    Frame();
  }
  CCardScene scene_;
  CTempFolder folder_{"customtable"};
  std::string path_;
  CCustomTable player_;
};

TEST_F(CustomTableTest, ATableWithoutAStockIsDealtAtOnceAndPlayedAtOnce) {
  WriteTable([](TableLayout& layout) {
    for (int c = 0; c < 4; ++c) AddPile(layout, 40 + 120 * c, 100, 5);
  });
  EXPECT_EQ(Frame(), 1);
  EXPECT_EQ(player_.play.state, kPlayPlaying);
  for (int c = 1; c < 4; ++c) EXPECT_EQ(table().piles[c].Count(), 5);
  EXPECT_EQ(table().piles[0].Count(), 52 - 15);  // the rest of the shoe lies on pile 0
  EXPECT_EQ(CardsOnceProblem(table()), "");
}

TEST_F(CustomTableTest, AStockDealsThroughTheAirThenTheGatherRankIsGathered) {
  WriteColumns(1);
  Frame();
  EXPECT_EQ(player_.play.state, kPlayDealing);
  EXPECT_LT(UntilPlaying(), kBudget);
  int aces = 0;
  for (int c = 1; c <= 7; ++c)
    for (int k = 0; k < table().piles[c].Count(); ++k) aces += CardRankOfId(table().piles[c].cards[k]) == kAceRank;
  EXPECT_EQ(aces, 0);
  EXPECT_EQ(table().piles[8].Count(), 4);
  EXPECT_EQ(CardsOnceProblem(table()), "");
  // A freshly loaded game is dealt at once.
  player_.Frame(table(), 2);
  Frame(1);
  EXPECT_EQ(player_.play.state, kPlayPlaying);
  EXPECT_EQ(table().piles[7].Count(), 7);
}

TEST_F(CustomTableTest, ShiftRAndTheRestartCommandDealAfresh) {
  WriteColumns(0);
  Frame();
  UntilPlaying();
  for (int way = 0; way < 2; ++way) {
    if (way == 0) {
      g_keyState[kKeyLeftShift] = 0x80;
      Press(0x13);
    } else {
      g_nextScreen = 100;
    }
    Frame();
    ReleaseAll();
    EXPECT_EQ(g_nextScreen, -1) << way;
    EXPECT_EQ(player_.play.state, kPlayDealing) << way;
    EXPECT_EQ(table().piles[7].Count(), 0) << way;
    EXPECT_LT(UntilPlaying(), kBudget) << way;
    EXPECT_EQ(table().piles[7].Count(), 7) << way;
  }
}

TEST_F(CustomTableTest, TheQuickSlotKeysSaveAndLoad) {
  WriteColumns(0);
  Frame();
  // While the cards are dealt nothing is saved.
  Press(kKeyOne);
  Frame();
  Lift(kKeyOne);
  EXPECT_FALSE(HostFileExists(player_.SlotPath(1).c_str()));
  UntilPlaying();
  Press(kKeyOne + 1);
  Frame();
  Lift(kKeyOne + 1);
  ASSERT_TRUE(HostFileExists(player_.SlotPath(2).c_str()));
  const std::vector<int> column(table().piles[7].cards, table().piles[7].cards + 7);
  table().piles[7].MoveAllTo(table().piles[1], 0, kFaceUp);
  g_keyState[kKeyLeftShift] = 0x80;
  Press(kKeyOne + 1);
  Frame();
  ReleaseAll();
  EXPECT_EQ(std::vector<int>(table().piles[7].cards, table().piles[7].cards + table().piles[7].Count()), column);
  EXPECT_EQ(CardsOnceProblem(table()), "");
  // An empty slot loads nothing.
  g_keyState[kKeyLeftShift] = 0x80;
  Press(kKeyOne + 2);
  Frame();
  ReleaseAll();
  EXPECT_EQ(table().piles[7].Count(), 7);
}

TEST_F(CustomTableTest, ThePausePanel) {
  WriteColumns(0);
  Frame();
  UntilPlaying();
  auto open = [&] {
    Press(0x01);
    Frame();
    ReleaseAll();
    ASSERT_EQ(player_.play.state, kPlayPausePanel);
  };
  auto click = [&](int entry) {
    int x = 0, y = 0;
    CCustomTable::PauseEntryPoint(entry, &x, &y);
    PointerAt(x, y);
    HoldButtons(1, 0);
    const int result = Frame();
    HoldButtons(0, 0);
    return result;
  };
  open();
  // The rules switch flips the layout's word and stays in the panel.
  const int rules = table().layout.rulesEnforced;
  EXPECT_EQ(click(kPauseRules), 1);
  EXPECT_EQ(table().layout.rulesEnforced, rules ? 0 : 1);
  EXPECT_EQ(player_.play.state, kPlayPausePanel);
  // "Edit this table" opens the designer (transition 26, choice 5) on this table, which it asks to be
  // loaded; the table deals again when the player comes back.
  EXPECT_TRUE(CCustomTable::PanelEntryOffered(kPauseEdit));
  int32_t screen = 125;
  int32_t* const flowScreen = g_screenMode;
  g_screenMode = &screen;
  g_menuSubChoice = 0;
  table().designerLoadRequest = 0;
  EXPECT_EQ(click(kPauseEdit), 1);
  g_screenMode = flowScreen;
  EXPECT_EQ(screen, 26);
  EXPECT_EQ(g_menuSubChoice, 5);
  EXPECT_EQ(table().designerLoadRequest, 1);
  EXPECT_EQ(player_.reloadRequest, 1);
  table().designerLoadRequest = 0;
  Frame();
  UntilPlaying();
  open();
  // The main menu and the card games entries leave their commands for the frame loop.
  for (const auto& [entry, command] : {std::pair{kPauseMainMenu, 8}, std::pair{kPauseCardGames, 7}}) {
    EXPECT_TRUE(CCustomTable::PanelEntryOffered(entry));
    EXPECT_EQ(click(entry), 1);
    EXPECT_EQ(g_nextScreen, command);
    g_nextScreen = -1;
  }
  // The table's own save, then back to play.
  std::snprintf(table().layout.name, sizeof table().layout.name, "%s", "Columns");
  EXPECT_EQ(click(kPauseSave), 1);
  EXPECT_TRUE(HostFileExists(player_.TableSavePath(table()).c_str()));
  EXPECT_EQ(player_.play.state, kPlayPlaying);
  open();
  EXPECT_EQ(click(kPauseResume), 1);
  EXPECT_EQ(player_.play.state, kPlayPlaying);
  open();
  EXPECT_EQ(click(kPausePileTexts), 1);
  EXPECT_EQ(player_.play.state, kPlayPileTexts);
  Press(0x01);
  Frame();
  ReleaseAll();
  EXPECT_EQ(player_.play.state, kPlayPlaying);
  open();
  EXPECT_EQ(click(kPauseRestart), 1);
  EXPECT_EQ(g_nextScreen, 100);
  Frame();
  EXPECT_EQ(g_nextScreen, -1);
  EXPECT_EQ(player_.play.state, kPlayDealing);
  UntilPlaying();
  open();
  EXPECT_EQ(click(kPauseLeave), 0);
  EXPECT_EQ(player_.reloadRequest, 1);
}

TEST_F(CustomTableTest, F1AsksForHelpAndF2Leaves) {
  WriteColumns(0);
  Frame();
  Press(0x3B);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(g_helpRequest, 1);
  ReleaseAll();
  EXPECT_EQ(Frame(), 1);  // dealt again on the way back
  Press(0x3C);
  EXPECT_EQ(Frame(), 0);
}

TEST_F(CustomTableTest, ALayoutThatCannotBeReadIsToldAndLeft) {
  for (const char* path : {"missing", "damaged"}) {
    const std::string file = folder_.Path(path);
    if (std::string(path) == "damaged") {
      ASSERT_EQ(HostWriteFileReplacing(file.c_str(), "not a table", 11), 1);
    }
    g_layoutPath = file.c_str();
    table().layout.pileCount = 3;
    table().layout.decks = 2;
    int result = 1, frames = 0;
    while (result == 1 && frames < 1000) {
      result = Frame();
      ++frames;
    }
    EXPECT_EQ(result, 0) << path;
    EXPECT_GT(frames, 30) << path;  // the message stays a while
    EXPECT_EQ(table().layout.pileCount, 3) << path;
    EXPECT_EQ(table().layout.decks, 2) << path;
    EXPECT_EQ(player_.reloadRequest, 1) << path;
  }
  // Without a layout chosen at all, likewise; a click leaves at once.
  g_layoutPath = nullptr;
  Frame();
  EXPECT_NE(player_.notice[0], '\0');
  PointerAt(400, 300);
  HoldButtons(1, 0);
  EXPECT_EQ(Frame(), 0);
}

}  // namespace
