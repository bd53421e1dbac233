// Building a custom table from its layout: a table of deal cases (the modes, stocks, face-up counts,
// deal counts beyond the shoe, deck counts), the preset cards, and the state a new set-up clears.
#include <gtest/gtest.h>

#include <vector>

#include "CardTestSupport.h"
#include "TableTestSupport.h"

namespace {

struct PileDeal {
  int dealCount;
  int type = kPileNormal;
  int faceUpCount = -1;
};

struct DealCase {
  const char* name;
  int mode;
  std::vector<PileDeal> piles;
  std::vector<int> counts;    // cards on each pile afterwards
  std::vector<int> faceDown;  // of them face down
  int decks = 1;
  int dealingPile = -1;
  int gatheringPile = -1;
  int shoeSize = 52;
  int bottomDown = 0;  // pile 0: the bottom cards lying face down under a face-up one
};

int FaceDownCards(const CCardPile& pile) {
  int down = 0;
  for (int i = 0; i < pile.Count(); ++i) down += !pile.FaceUp(i);
  return down;
}

class TableSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    UseRandomSequence({7, 3, 11, 29});
  }
  CCardTable& table() { return scene_.table(); }
  TableLayout& layout() { return scene_.table().layout; }
  CCardScene scene_;
};

TEST_F(TableSetupTest, TheDealCases) {
  const DealCase cases[] = {
      {"no stock: dealt at once, the rest face down on pile 0", 0, {{3}, {1}}, {3 + 48, 1}, {48, 0}},
      {"face-up count 1: the bottom three face down", 2, {{4, kPileNormal, 1}, {0, kPileStock}}, {4, 48}, {3, 48},
       1, 1, -1, 52, 3},
      {"face-up count 0: all face down", 2, {{4, kPileNormal, 0}, {0, kPileStock}}, {4, 48}, {4, 48}, 1, 1},
      {"animated: everything waits on the stock", 0, {{4}, {3}, {0, kPileStock}}, {0, 0, 52}, {0, 0, 52}, 1, 2},
      {"at once with a stock: the stock's own deal lies face up under the rest", 2, {{2}, {5, kPileStock}}, {2, 50},
       {0, 45}, 1, 1},
      {"the designer's four decks, nothing left on the stock", 1, {{3}, {0, kPileStock}, {2, kPileGathering}},
       {3, 0, 2}, {0, 0, 0}, 1, 1, 2, 208},
      {"a deal beyond the shoe takes what there is", 2, {{500}, {10}}, {52, 0}, {0, 0}},
      {"no decks count as one", 2, {{5}}, {52}, {47}, 0},
      {"nine decks count as eight", 2, {{5}}, {416}, {411}, 9, -1, -1, 416},
      {"the last stock and the last gathering pile",
       0, {{0, kPileGathering}, {0, kPileStock}, {0, kPileGathering}, {0, kPileStock}}, {0, 0, 0, 52}, {0, 0, 0, 52},
       1, 3, 2},
  };
  for (const DealCase& c : cases) {
    ClearLayout(layout());
    layout().decks = c.decks;
    for (const PileDeal& pile : c.piles) {
      const int i = AddPile(layout(), 100 * layout().pileCount, 50, pile.dealCount, pile.type);
      layout().piles[i].faceUpCount = pile.faceUpCount;
    }
    table().SetupFromLayout(c.mode);
    EXPECT_EQ(table().shoeSize, c.shoeSize) << c.name;
    EXPECT_EQ(table().dealingPile, c.dealingPile) << c.name;
    EXPECT_EQ(table().gatheringPile, c.gatheringPile) << c.name;
    for (size_t i = 0; i < c.piles.size(); ++i) {
      EXPECT_EQ(table().piles[i].Count(), c.counts[i]) << c.name << ", pile " << i;
      EXPECT_EQ(FaceDownCards(table().piles[i]), c.faceDown[i]) << c.name << ", pile " << i;
    }
    // A face-up count counts from the top: the cards below lie face down.
    for (int k = 0; k < c.bottomDown + 1 && c.bottomDown > 0; ++k)
      EXPECT_EQ(table().piles[0].FaceUp(k), k == c.bottomDown) << c.name << ", card " << k;
  }
}

TEST_F(TableSetupTest, PresetCardsComeFirstAndFaceUp) {
  // The shoe as the set-up will shuffle it, to know where its first ace lies.
  table().ShuffleShoe(1, 1);
  int firstAce = -1;
  for (int p = 0; p < 52 && firstAce < 0; ++p)
    if (CardRankOfId(table().shoeOrder[p]) == kAceRank) firstAce = table().shoeOrder[p];
  ASSERT_GE(firstAce, 0);
  UseRandomSequence({7, 3, 11, 29});

  ClearLayout(layout());
  const int anyAce = AddPile(layout(), 0, 0);
  layout().rules[anyAce].words[kRulePresetRank] = 1;
  const int queen = AddPile(layout(), 100, 0, 3);
  layout().rules[queen].words[kRulePresetRank] = 12;
  layout().rules[queen].words[kRulePresetSuit] = 3;
  layout().piles[queen].faceUpCount = 0;
  AddPile(layout(), 200, 0, 0, kPileStock);
  table().SetupFromLayout(2);
  const CCardPile& aces = table().piles[anyAce];
  ASSERT_EQ(aces.Count(), 1);
  EXPECT_EQ(aces.cards[0], firstAce);
  const CCardPile& queens = table().piles[queen];
  // The preset queen, then two more to make the deal count of 3, face down as the face-up count says.
  ASSERT_EQ(queens.Count(), 3);
  EXPECT_EQ(queens.cards[0], CardIdOf(12, 3));
  EXPECT_EQ(queens.FaceUp(0), 1);
  EXPECT_EQ(FaceDownCards(queens), 2);
  EXPECT_EQ(table().piles[2].Count(), 52 - 4);
}

TEST_F(TableSetupTest, ANewSetUpForgetsTheGameBefore) {
  ClearLayout(layout());
  AddPile(layout(), 0, 0, 2);
  AddPile(layout(), 100, 0, 0, kPileGathering);
  table().SetupFromLayout(2);
  ASSERT_EQ(table().gatheringPile, 1);
  table().redealCount = 3;
  table().refillCounters[0] = 2;
  table().piles[150].Append(5, 5);
  PutCards(table(), table().workPiles[0], {CardIdOf(9, 1)});
  table().dealCursor = 7;

  // The next layout has no gathering pile: none is left over from the one before.
  layout().piles[1].type = kPileNormal;
  table().SetupFromLayout(2);
  EXPECT_EQ(table().gatheringPile, -1);
  EXPECT_EQ(table().redealCount, 0);
  EXPECT_EQ(table().refillCounters[0], 0);
  EXPECT_EQ(table().piles[150].Count(), 0);
  EXPECT_EQ(table().workPiles[0].Count(), 0);
  EXPECT_EQ(table().workPiles[0].values[kValueNoFrame], 1);
  EXPECT_EQ(table().dealCursor, 0);
  // Every card of the shoe is somewhere, once.
  int cards = 0;
  for (int i = 0; i < table().LivePileCount(); ++i) cards += table().piles[i].Count();
  EXPECT_EQ(cards, 52);

  // A layout without piles leaves the shoe on pile 0, which no one plays.
  ClearLayout(layout());
  table().SetupFromLayout(0);
  EXPECT_EQ(table().piles[0].Count(), 52);
}

TEST_F(TableSetupTest, APileTakesItsDefinition) {
  ClearLayout(layout());
  const int i = AddPile(layout(), 123, 45, 0, kPileKeptOut);
  CardPileDef& def = layout().piles[i];
  def.fanDx = 7;
  def.fanDy = 0;
  def.coveredCheck = 1;
  def.spare = 11;
  def.spareAfterType = 12;
  def.values[10] = 4;
  def.values[19] = 19;
  def.values[20] = 99;  // beyond the carried values
  def.secondValues[3] = 33;
  table().piles[i].values[20] = -5;
  table().CopyPileDefinition(i);
  const CCardPile& pile = table().piles[i];
  EXPECT_EQ(pile.x, 123.0f);
  EXPECT_EQ(pile.drawnY, 45);
  EXPECT_EQ(pile.type, kPileKeptOut);
  EXPECT_EQ(pile.fanDx, 7);
  EXPECT_EQ(pile.unfanned, 0);
  EXPECT_EQ(pile.coveredCheck, 1);
  EXPECT_EQ(pile.spareC, 11);
  EXPECT_EQ(pile.spareD, 12);
  EXPECT_EQ(pile.values[10], 4);
  EXPECT_EQ(pile.values[19], 19);
  EXPECT_EQ(pile.values[20], -5);
  EXPECT_EQ(pile.secondValues[3], 33);
  EXPECT_EQ(pile.faceFlags, table().shoeFaceUp);
  EXPECT_EQ(pile.stack.emptyPicture, &table().cardFaces[kCardEmptyPile]);
  EXPECT_EQ(pile.stack.cardPicture, table().CardBackPicture());
  def.fanDx = 0;
  table().CopyPileDefinition(i);
  EXPECT_EQ(pile.unfanned, 1);
}

}  // namespace
