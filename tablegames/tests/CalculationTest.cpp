// Calculation: the walk along a building sequence, the four sequences and the guide that shows
// them, the deal, the drops onto foundations and waste piles, the returned card, the end test and
// the waste's fan.
#include <gtest/gtest.h>

#include <vector>

#include "Calculation.h"
#include "SolitaireTestSupport.h"

namespace {

int Id(int rank, int suit) { return CardIdOf(rank, suit); }

// Foundation f's whole sequence of ranks, base card first, built by the next-rank rule.
std::vector<int> Sequence(int f) {
  std::vector<int> ranks{f == 0 ? 14 : f + 1};
  while (ranks.size() < 13) ranks.push_back(CalculationNextRank(f, ranks.back()));
  return ranks;
}

class CalculationTest : public CSolitaireTest<CCalculation> {
 protected:
  void PutOnFoundation(int f, std::vector<int> ids) {
    for (int id : ids) game_.foundations[f].Append(id);
  }
  int StockX() { return table().deckStack.topCardX + 30; }
  int StockY() { return table().deckStack.topCardY + 50; }
  int WasteX(int w) { return kCalculationFoundationX + kCalculationFoundationStep * w + 20; }
  void GlideHome() { driver_.FramesUntil([&] { return game_.held.count == 0; }); }
};

TEST(CalculationRulesTest, TheWalkCountsTheCardsBeforeTheTargetAndStopsAtTheKing) {
  const struct {
    int start, step, target, steps;
  } cases[] = {{14, 1, 2, 0}, {2, 2, 14, 5}, {13, 1, 2, 30}, {3, 3, 14, 7}, {4, 4, 13, 11},
               {12, 2, 13, 6}, {12, 2, 4, 30}, {9, 1, 13, 3}, {2, 2, 2, 30}};
  for (const auto& c : cases)
    EXPECT_EQ(CCardTable::CalcStepsFromTo(c.start, c.step, c.target), c.steps)
        << c.start << " by " << c.step << " to " << c.target;
}

TEST(CalculationRulesTest, EachFoundationRunsItsSequenceToTheKingAndTheGuideShowsTheSame) {
  const std::vector<int> expected[kCalculationPiles] = {
      {14, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
      {2, 4, 6, 8, 10, 12, 14, 3, 5, 7, 9, 11, 13},
      {3, 6, 9, 12, 2, 5, 8, 11, 14, 4, 7, 10, 13},
      {4, 8, 12, 3, 7, 11, 2, 6, 10, 14, 5, 9, 13}};
  for (int f = 0; f < kCalculationPiles; ++f) {
    EXPECT_EQ(Sequence(f), expected[f]) << f;
    for (int cell = 0; cell < kCalculationGuideCells; ++cell)
      EXPECT_EQ(CardRankOfId(CalculationGuideColumn(f, cell)), expected[f][cell]) << f << " cell " << cell;
  }
}

TEST_F(CalculationTest, TheDealStartsTheFoundationsOnTheirBaseCards) {
  EXPECT_EQ(game_.state, 2);
  const int bases[] = {Id(14, 3), Id(2, 1), Id(3, 2), Id(4, 0)};
  for (int f = 0; f < kCalculationPiles; ++f) {
    ASSERT_EQ(game_.foundations[f].count, 1);
    EXPECT_EQ(game_.foundations[f].cards[0], bases[f]);
    EXPECT_EQ(game_.wastes[f].count, 0);
    EXPECT_EQ(game_.wastes[f].x, game_.foundations[f].x);
    for (int cell = 0; cell < kCalculationGuideCells; ++cell) {
      EXPECT_GE(game_.guideRows[f][cell], 0);
      EXPECT_LT(game_.guideRows[f][cell], 4);
    }
  }
  EXPECT_EQ(kPlayingCards - table().nextCard, 48);
  for (int f = 0; f < kCalculationPiles; ++f)
    for (int i = table().nextCard; i < kPlayingCards; ++i) EXPECT_NE(table().deckOrder[i], bases[f]);
}

TEST_F(CalculationTest, TheGuideMarkerFallsOnTheHeldCardsPlaceAndStaysInTheGuide) {
  // For every foundation, every count it can have and every rank it can be offered, the marker's
  // cell holds that rank, and lies within the thirteen cells.
  game_.held.Append(Id(2, 0));
  for (int f = 0; f < kCalculationPiles; ++f) {
    const std::vector<int> ranks = Sequence(f);
    for (int count = 1; count <= 13; ++count) {
      game_.foundations[f].Clear();
      for (int i = 0; i < count; ++i) game_.foundations[f].Append(Id(ranks[i], 0));
      for (int rank = 2; rank <= 14; ++rank) {
        game_.steps[f] = CCardTable::CalcStepsFromTo(ranks[count - 1], f + 1, rank);
        const int cell = game_.GuideMarkerCell(f);
        if (cell < 0) continue;
        ASSERT_LE(cell, 12);
        EXPECT_EQ(ranks[cell], rank) << f << " " << count << " " << rank;
      }
    }
  }
}

TEST_F(CalculationTest, CardsGoWhereTheRulesLetThemAndGlideBackElse) {
  // The stock's next card is a six, then a five: the six fits only foundation 2 (3, then 6).
  table().deckOrder[table().nextCard] = Id(6, 0);
  table().deckOrder[table().nextCard + 1] = Id(5, 3);
  driver_.Frame(false);
  driver_.Drag(StockX(), StockY(), kCalculationFoundationX + 2 * kCalculationFoundationStep + 10, 118);
  ASSERT_EQ(game_.foundations[2].count, 2);
  EXPECT_EQ(game_.foundations[2].Last(), Id(6, 0));
  // The five fits no foundation: it glides back and is the returned card, counted in the stock.
  const int stock = game_.StockCount(table());
  driver_.Drag(StockX(), StockY(), kCalculationFoundationX + 10, 118);
  GlideHome();
  ASSERT_EQ(game_.returned.count, 1);
  EXPECT_EQ(game_.returned.Last(), Id(5, 3));
  EXPECT_EQ(game_.StockCount(table()), stock);
  // The next press on the stock picks it up again; a stock card may go on any waste pile.
  driver_.Drag(StockX(), StockY(), WasteX(1), kCalculationWasteY + 10);
  EXPECT_EQ(game_.returned.count, 0);
  ASSERT_EQ(game_.wastes[1].count, 1);
  EXPECT_EQ(game_.wastes[1].Last(), Id(5, 3));
  // A waste card goes on an empty waste pile only.
  game_.wastes[3].Append(Id(9, 1));
  driver_.Frame(false);
  driver_.Drag(WasteX(1), kCalculationWasteY + 50, WasteX(3), kCalculationWasteY + 10);
  GlideHome();
  EXPECT_EQ(game_.wastes[1].count, 1);
  EXPECT_EQ(game_.wastes[3].count, 1);
  driver_.Drag(WasteX(1), kCalculationWasteY + 50, WasteX(2), kCalculationWasteY + 10);
  EXPECT_EQ(game_.wastes[1].count, 0);
  EXPECT_EQ(game_.wastes[2].Last(), Id(5, 3));
  // The held card's steps are worked out as it is picked up: on foundation 0 (the ace) three
  // cards come before the five, on foundation 2 (3, 6) three too (9, Q, 2), so the guide marks
  // cell 1 + 3 and cell 2 + 3.
  driver_.MovePointer(WasteX(2), kCalculationWasteY + 50);
  driver_.Frame(false);
  driver_.Frame(true);
  EXPECT_EQ(game_.steps[0], 3);
  EXPECT_EQ(game_.steps[2], 3);
  EXPECT_EQ(game_.GuideMarkerCell(0), 4);
  EXPECT_EQ(game_.GuideMarkerCell(2), 5);
  driver_.Frame(false);
  GlideHome();
}

TEST_F(CalculationTest, TheEndTestWinsLosesOnceOrLeavesTheGameOpen) {
  table().nextCard = kPlayingCards;
  // Foundation 0 wants a three; nothing on the waste piles fits.
  PutOnFoundation(0, {Id(2, 0)});
  game_.wastes[0].Append(Id(9, 1));
  game_.wastes[1].Append(Id(10, 2));
  game_.wastes[1].Append(Id(11, 2));
  game_.TestEnd(table());
  EXPECT_EQ(game_.result, kCalculationOpen);  // pile 2 is empty while pile 1 holds two cards
  game_.wastes[2].Append(Id(12, 3));
  game_.wastes[3].Append(Id(13, 3));
  game_.returned.Append(Id(3, 1));  // the returned card fits foundation 0
  game_.TestEnd(table());
  EXPECT_EQ(game_.result, kCalculationOpen);
  game_.returned.Clear();
  game_.TestEnd(table());
  EXPECT_EQ(game_.result, kCalculationLost);
  EXPECT_EQ(game_.lostCount, 1);
  game_.TestEnd(table());
  driver_.Frame(false);
  EXPECT_EQ(game_.lostCount, 1);
  EXPECT_EQ(game_.result, kCalculationLost);
  // The menu's new game keeps the counts; a reset clears them.
  game_.NewGame(table());
  EXPECT_EQ(game_.result, kCalculationOpen);
  EXPECT_EQ(game_.lostCount, 1);
  game_.Reset(table());
  EXPECT_EQ(game_.lostCount, 0);
}

TEST_F(CalculationTest, FourFullFoundationsWinAndTheNextGameDealsAfterThePause) {
  table().nextCard = kPlayingCards;
  for (int f = 0; f < kCalculationPiles; ++f) {
    game_.foundations[f].Clear();
    for (int rank : Sequence(f)) game_.foundations[f].Append(Id(rank, f));
  }
  // However high the frame rate, the pause ends after its length.
  g_frameRate = 400.0f;
  driver_.Frame(false);
  EXPECT_EQ(game_.result, kCalculationWon);
  EXPECT_EQ(game_.wonCount, 1);
  const int frames = driver_.FramesUntil([&] { return game_.state == 1; }, 10000);
  g_frameRate = 60.0f;
  EXPECT_NEAR(frames, kCalculationWinPause * 400, 3);
  driver_.Frame(false);
  EXPECT_EQ(game_.state, 2);
  EXPECT_EQ(game_.result, kCalculationOpen);
  EXPECT_EQ(game_.wonCount, 1);
  EXPECT_EQ(game_.foundations[0].count, 1);
}

TEST_F(CalculationTest, AWastePilesFanClosesFromEighteenCardsAndStaysAboveTheBand) {
  CCardHand& waste = game_.wastes[0];
  for (int i = 0; i < 17; ++i) waste.Append(Id(2 + i % 12, i % 4));
  driver_.Frame(false);
  const int open = waste.fanDy;
  waste.Append(Id(13, 0));
  driver_.Frame(false);
  EXPECT_LT(waste.fanDy, open);
  EXPECT_LE(waste.fanDy, kCalculationCloseFanDy);
  for (int i = 0; i < 30; ++i) waste.Append(Id(2 + i % 12, i % 4));
  driver_.Frame(false);
  EXPECT_LE(waste.drawnY + 100, kCalculationTableBottom);
  waste.count = 17;
  driver_.Frame(false);
  EXPECT_EQ(waste.fanDy, open);
}

}  // namespace
