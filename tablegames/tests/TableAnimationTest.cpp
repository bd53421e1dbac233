// The animated deal and the gathering: what they leave on the table, the clicks that change their
// pace, and that each ends within a frame budget on any layout and at any frame rate, so that a
// hang fails the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "GameFlow.h"
#include "HostFiles.h"
#include "HostBmp.h"
#include "Display.h"
#include "Input.h"
#include "TableTestSupport.h"

namespace {

// Frames enough for a whole shoe at a thousand frames a second.
constexpr int kBudget = 200000;

class TableAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    UseRandomSequence({5, 13, 2, 40});
    g_frameRate = 60.0f;
    g_mouseState = MouseState{};
    g_clickLatch = 0;
    ClearLayout(layout());
  }
  void TearDown() override {
    g_frameRate = 60.0f;
    g_mouseState = MouseState{};
    g_clickLatch = 0;
  }
  CCardTable& table() { return scene_.table(); }
  TableLayout& layout() { return scene_.table().layout; }
  int Deal() {
    return FramesUntilDone([&] { return table().AnimateInitialDeal(); }, kBudget);
  }
  int Gather(int target, int rank, int mode) {
    return FramesUntilDone([&] { return table().AnimateGatherToPile(target, rank, mode); }, kBudget);
  }
  int CardsOnTable() {
    int cards = table().workPiles[0].Count();
    for (int i = 0; i < table().LivePileCount(); ++i) cards += table().piles[i].Count();
    return cards;
  }
  // A stock that shows its top card on a stack of backs, so a large shoe draws quickly.
  void AddStock() {
    const int i = AddPile(layout(), 40, 20, 0, kPileStock);
    layout().piles[i].values[kValueFannedTop] = 1;
  }
  // Seven columns dealt 1..7 with their top card face up, and the stock.
  void SevenColumns() {
    AddStock();
    for (int c = 0; c < 7; ++c) {
      const int i = AddPile(layout(), 40 + 100 * c, 150, c + 1);
      layout().piles[i].faceUpCount = 1;
    }
  }
  CCardScene scene_;
};

TEST_F(TableAnimationTest, TheDealGivesEachPileItsCountThroughTheAir) {
  SevenColumns();
  table().SetupFromLayout(0);
  ASSERT_EQ(table().piles[0].Count(), 52);
  // One frame lifts the first card off the stock.
  EXPECT_EQ(table().AnimateInitialDeal(), 1);
  EXPECT_EQ(table().workPiles[0].Count(), 1);
  EXPECT_EQ(table().workPiles[0].source, 0);
  EXPECT_LT(Deal(), kBudget);
  for (int c = 1; c <= 7; ++c) {
    const CCardPile& column = table().piles[c];
    ASSERT_EQ(column.Count(), c);
    for (int k = 0; k < c; ++k) EXPECT_EQ(column.FaceUp(k), k == c - 1) << c << " " << k;
  }
  EXPECT_EQ(table().piles[0].Count(), 52 - 28);
  EXPECT_EQ(table().workPiles[0].Count(), 0);
  EXPECT_EQ(CardsOnTable(), 52);
}

TEST_F(TableAnimationTest, HostileLayoutsEndTheirDeal) {
  struct Case {
    const char* name;
    int decks;
    std::vector<int> deals;  // the piles after the stock
    int noRepeatRank;
    int expectedOnPiles;     // cards dealt out of the stock
  };
  const Case cases[] = {
      {"nothing to deal", 1, {0, 0, 0}, 0, 0},
      {"deal counts above the shoe", 1, {100, 100, 100}, 0, 52},
      {"no decks", 0, {30, 30}, 0, 52},
      {"no rank twice, but 20 cards asked of 13 ranks", 1, {20}, 1, 20},
      {"no rank twice on every pile", 2, {40, 40, 40}, 1, 104},
      {"a deal count the file cannot hold", 8, {2000000000}, 0, 416},
  };
  for (const Case& c : cases) {
    ClearLayout(layout());
    layout().decks = c.decks;
    AddStock();
    for (size_t k = 0; k < c.deals.size(); ++k) {
      const int i = AddPile(layout(), 140 + 90 * static_cast<int>(k), 150, c.deals[k]);
      layout().piles[i].values[kValueNoRepeatRank] = c.noRepeatRank;
      layout().piles[i].values[kValueFannedTop] = 3;
    }
    table().SetupFromLayout(0);
    const int shoe = table().shoeSize;
    EXPECT_LT(Deal(), kBudget) << c.name;
    EXPECT_EQ(shoe - table().piles[0].Count(), c.expectedOnPiles) << c.name;
    EXPECT_EQ(CardsOnTable(), shoe) << c.name;
  }
}

TEST_F(TableAnimationTest, APileThatTakesNoRankTwiceGetsEveryRankBeforeARepeat) {
  AddStock();
  const int pile = AddPile(layout(), 200, 150, 15);
  layout().piles[pile].values[kValueNoRepeatRank] = 1;
  table().SetupFromLayout(0);
  ASSERT_LT(Deal(), kBudget);
  ASSERT_EQ(table().piles[pile].Count(), 15);
  std::set<int> ranks;
  for (int k = 0; k < 13; ++k) ranks.insert(CardRankOfId(table().piles[pile].cards[k]));
  EXPECT_EQ(ranks.size(), 13u);
}

TEST_F(TableAnimationTest, EveryFrameRateEndsTheDealAndTheGathering) {
  for (float rate : {10.0f, 1000.0f}) {
    g_frameRate = rate;
    ClearLayout(layout());
    SevenColumns();
    AddPile(layout(), 700, 20, 0, kPileGathering);
    table().SetupFromLayout(0);
    EXPECT_LT(Deal(), kBudget) << rate;
    EXPECT_LT(Gather(8, 0, 0), kBudget) << rate;
    EXPECT_EQ(table().piles[8].Count(), 52) << rate;
  }
}

TEST_F(TableAnimationTest, APileOffTheTableIsStillDealtTo) {
  AddStock();
  AddPile(layout(), 5000, -900, 3);
  table().SetupFromLayout(0);
  EXPECT_LT(Deal(), kBudget);
  EXPECT_EQ(table().piles[1].Count(), 3);
}

TEST_F(TableAnimationTest, PilesWaitingForAFirstRankTakeTheRankOfTheFirstCardThatLands) {
  AddStock();
  const int first = AddPile(layout(), 200, 150, 1);
  const int other = AddPile(layout(), 300, 150, 0);
  const int plain = AddPile(layout(), 400, 150, 0);
  layout().rules[first].words[kRuleEmptyRank] = kAceRank;
  layout().rules[other].words[kRuleEmptyRank] = kAceRank;
  layout().rules[plain].words[kRuleEmptyRank] = 5;
  table().SetupFromLayout(0);
  const int card = table().piles[0].Top();
  ASSERT_LT(Deal(), kBudget);
  ASSERT_EQ(table().piles[first].cards[0], card);
  const int rank = AceLowRank(CardRankOfId(card));
  EXPECT_EQ(layout().rules[first].words[kRuleEmptyRank], rank);
  EXPECT_EQ(layout().rules[other].words[kRuleEmptyRank], rank);
  EXPECT_EQ(layout().rules[plain].words[kRuleEmptyRank], 5);
}

TEST_F(TableAnimationTest, ClicksSetThePaceWithinItsBounds) {
  SevenColumns();
  table().SetupFromLayout(0);
  const float start = table().dealDivisor;
  g_mouseState.buttons[0] = 0x80;
  g_clickLatch = 1;
  table().AnimateInitialDeal();
  EXPECT_FLOAT_EQ(table().dealDivisor, start - kFlightDivisorStep);
  EXPECT_EQ(g_clickLatch, 0);
  // A held button without a new click changes nothing.
  table().AnimateInitialDeal();
  EXPECT_FLOAT_EQ(table().dealDivisor, start - kFlightDivisorStep);
  for (int i = 0; i < 20; ++i) {
    g_clickLatch = 1;
    table().AnimateInitialDeal();
  }
  EXPECT_FLOAT_EQ(table().dealDivisor, kFlightDivisorFloor);
  g_mouseState.buttons[0] = 0;
  g_mouseState.buttons[1] = 0x80;
  for (int i = 0; i < 20; ++i) {
    g_clickLatch = 1;
    table().AnimateInitialDeal();
  }
  EXPECT_FLOAT_EQ(table().dealDivisor, kFlightDivisorCeiling);
  // The gathering keeps a pace of its own.
  EXPECT_FLOAT_EQ(table().gatherDivisor, kDefaultFlightDivisor);
}

// Ruling: a gather rank gathers every card of that rank, wherever it lies in its pile; the cards
// above it close up.
TEST_F(TableAnimationTest, GatheringARankTakesEveryCardOfIt) {
  for (int c = 0; c < 4; ++c) AddPile(layout(), 40 + 100 * c, 150, 13);
  const int gathering = AddPile(layout(), 600, 20, 0, kPileGathering);
  table().SetupFromLayout(2);
  ASSERT_EQ(table().gatheringPile, gathering);
  EXPECT_LT(Gather(gathering, 1, 0), kBudget);
  const CCardPile& gathered = table().piles[gathering];
  ASSERT_EQ(gathered.Count(), 4);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(CardRankOfId(gathered.cards[k]), kAceRank);
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < table().piles[c].Count(); ++k) EXPECT_NE(CardRankOfId(table().piles[c].cards[k]), kAceRank);
  EXPECT_EQ(CardsOnTable(), 52);
}

TEST_F(TableAnimationTest, RegatheringForARedealLeavesTheKeptOutPiles) {
  AddStock();
  AddPile(layout(), 140, 150, 5);
  const int kept = AddPile(layout(), 240, 150, 4, kPileKeptOut);
  AddPile(layout(), 340, 150, 6);
  table().SetupFromLayout(2);
  ASSERT_EQ(table().piles[kept].Count(), 4);
  EXPECT_LT(Gather(0, 0, 1), kBudget);
  EXPECT_EQ(table().piles[0].Count(), 48);
  EXPECT_EQ(table().piles[kept].Count(), 4);
  EXPECT_EQ(table().piles[1].Count() + table().piles[3].Count(), 0);
  // Mode 0 takes the kept-out pile too.
  EXPECT_LT(Gather(0, 0, 0), kBudget);
  EXPECT_EQ(table().piles[0].Count(), 52);
}

TEST_F(TableAnimationTest, AGatheringWithoutATargetEndsAtOnce) {
  AddPile(layout(), 40, 20, 3);
  table().SetupFromLayout(2);
  ASSERT_EQ(table().gatheringPile, -1);
  EXPECT_EQ(table().AnimateGatherToPile(table().gatheringPile, 1, 0), 0);
  EXPECT_EQ(table().AnimateGatherToPile(160, 0, 0), 0);
  EXPECT_EQ(table().AnimateGatherToPile(1, 0, 0), 0);  // not a live pile
  EXPECT_EQ(CardsOnTable(), 52);
}

// The pictures for people to look at: a custom table in the middle of its deal and dealt, with a
// hovered card, a refused drop and a fanned top over a stack, at 640 x 480, 800 x 600 and 1024 x 768.
// Run with --gtest_also_run_disabled_tests; it writes custom-table-<width>-<dealing|dealt>.bmp into
// the current folder.
TEST(TablePicture, DISABLED_ATableDealtAndBeingDealt) {
  const int sizes[][2] = {{640, 480}, {800, 600}, {1024, 768}};
  const std::string here = HostCurrentFolder();
  for (const auto& size : sizes) {
    CCardScene scene(size[0], size[1]);
    CCardTable& table = scene.table();
    table.LoadCardGraphics();
    UseRandomSequence({5, 13, 2, 40});
    g_frameRate = 60.0f;
    TableLayout& layout = table.layout;
    ClearLayout(layout);
    AddPile(layout, 30, 30, 0, kPileStock);
    layout.piles[0].fanDy = 0;
    for (int f = 0; f < 4; ++f) AddPile(layout, 380 + 100 * f, 30, 0);
    for (int c = 0; c < 7; ++c) {
      const int i = AddPile(layout, 30 + 105 * c, 170, c + 1);
      layout.piles[i].faceUpCount = 1;
      layout.piles[i].fanDy = 22;
    }
    const int reserve = AddPile(layout, 140, 30, 6);
    layout.piles[reserve].values[kValueFannedTop] = 2;
    layout.piles[reserve].fanDx = 16;
    layout.piles[reserve].fanDy = 0;
    table.SetupFromLayout(0);
    auto shot = [&](const char* stage) {
      char name[96];
      std::snprintf(name, sizeof name, "%s/custom-table-%d-%s.bmp", here.c_str(), size[0], stage);
      EXPECT_EQ(HostWriteSurfaceBmp(name, g_backBuffer), 1);
    };
    for (int frame = 0; frame < 60; ++frame) {
      table.DrawTableBackground();
      table.AnimateInitialDeal();
    }
    shot("dealing");
    while (true) {
      table.DrawTableBackground();
      if (!table.AnimateInitialDeal()) break;
    }
    table.DrawTableBackground();
    table.DrawPileMarkers();
    for (int i = 0; i < table.LivePileCount(); ++i) {
      const int selected = i == 11 ? table.piles[i].Count() - 1 : -1;
      table.DrawPile(&table.piles[i], selected, 0, i == 7, 0);
    }
    shot("dealt");
  }
}

}  // namespace
