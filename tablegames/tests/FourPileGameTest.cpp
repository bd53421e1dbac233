// The four-pile game: when a top card is thrown away or moved, the stock and its box, the end test
// (won, lost, not yet stuck), and the pause before the next deal with its counts.
#include <gtest/gtest.h>

#include <vector>

#include "FourPileGame.h"
#include "SolitaireTestSupport.h"

namespace {

class FourPileGameTest : public CSolitaireTest<CFourPileGame> {
 protected:
  void SetPiles(std::vector<std::vector<int>> piles) {
    for (int p = 0; p < kFourPiles; ++p) {
      game_.counts[p] = static_cast<int>(piles[p].size());
      for (int i = 0; i < game_.counts[p]; ++i) game_.piles[p][i] = piles[p][i];
    }
  }
  void ClickTop(int p) {
    driver_.ClickAt(kFourPileX + kFourPileStep * p + 30, kFourPileY + kFourPileCardStep * (game_.counts[p] - 1) + 50);
  }
  void ClickStock(int dy = 10) { driver_.ClickAt(kFourPileStockX + 30, kFourPileY + dy); }
};

int Id(int rank, int suit) { return CardIdOf(rank, suit); }

TEST_F(FourPileGameTest, ATopCardGoesForAHigherOneOfItsSuitElseIntoTheFirstEmptyPile) {
  const struct {
    const char* name;
    std::vector<std::vector<int>> piles;
    int click;
    std::vector<int> counts;
  } cases[] = {
      {"a seven under a nine of its suit is thrown", {{Id(7, 0)}, {Id(9, 0)}, {Id(3, 1)}, {Id(4, 2)}}, 0, {0, 1, 1, 1}},
      {"a nine of another suit does not throw it", {{Id(7, 0)}, {Id(9, 1)}, {Id(3, 2)}, {Id(4, 3)}}, 0, {1, 1, 1, 1}},
      {"then it moves into an empty pile", {{Id(5, 1), Id(7, 0)}, {Id(9, 1)}, {}, {Id(4, 3)}}, 0, {1, 1, 1, 1}},
      {"a lower card of its suit throws nothing", {{Id(9, 0)}, {Id(7, 0)}, {Id(3, 2)}, {Id(4, 3)}}, 0, {1, 1, 1, 1}},
      {"an ace is never thrown", {{Id(14, 2)}, {Id(13, 2)}, {Id(3, 1)}, {Id(4, 0)}}, 0, {1, 1, 1, 1}},
      {"a king goes for the ace", {{Id(14, 2)}, {Id(13, 2)}, {Id(3, 1)}, {Id(4, 0)}}, 1, {1, 0, 1, 1}},
      {"the lowest empty pile takes the move", {{Id(2, 0), Id(6, 1)}, {}, {Id(8, 2)}, {}}, 0, {1, 1, 1, 0}},
      {"a pile's only card moves too", {{}, {Id(6, 1)}, {Id(8, 2)}, {Id(9, 3)}}, 2, {1, 1, 0, 1}},
  };
  for (const auto& c : cases) {
    SetPiles(c.piles);
    ClickTop(c.click);
    EXPECT_EQ(std::vector<int>(game_.counts, game_.counts + kFourPiles), c.counts) << c.name;
  }
  // The move keeps the card: it is the new pile's only card.
  SetPiles({{Id(2, 0), Id(6, 1)}, {}, {Id(8, 2)}, {}});
  ClickTop(0);
  EXPECT_EQ(game_.piles[1][0], Id(6, 1));
}

TEST_F(FourPileGameTest, TwelveClicksOnTheStockDealTheDeckAndItsBoxShrinks) {
  for (int p = 0; p < kFourPiles; ++p) EXPECT_EQ(game_.counts[p], 1);
  EXPECT_EQ(table().nextCard, 4);
  // The box reaches 197 - 2 x 4 = 189 design units down from y 120: just below it is no stock.
  ClickStock(190);
  EXPECT_EQ(table().nextCard, 4);
  ClickStock(180);
  EXPECT_EQ(table().nextCard, 8);
  for (int click = 1; click < 12; ++click) ClickStock();
  EXPECT_EQ(table().nextCard, 52);
  for (int p = 0; p < kFourPiles; ++p) EXPECT_EQ(game_.counts[p], 13);
  ClickStock();
  for (int p = 0; p < kFourPiles; ++p) EXPECT_EQ(game_.counts[p], 13);
  driver_.Frame(false);
  EXPECT_EQ(table().deckStack.cardsShown, 0);
}

TEST_F(FourPileGameTest, OnceTheDeckIsOutFourSuitsOnFourPilesEndTheGame) {
  table().nextCard = kPlayingCards;
  // Three suits showing: not stuck, a click ends nothing.
  SetPiles({{Id(3, 0), Id(14, 0)}, {Id(14, 1)}, {Id(14, 2)}, {Id(13, 2)}});
  driver_.ClickAt(700, 300);
  EXPECT_EQ(game_.ended, 0);
  // Four single aces: won.
  SetPiles({{Id(14, 0)}, {Id(14, 1)}, {Id(14, 2)}, {Id(14, 3)}});
  driver_.ClickAt(700, 300);
  EXPECT_EQ(game_.result, kFourPileWon);
  EXPECT_EQ(game_.won, 1);
  driver_.ClickAt(700, 300);
  EXPECT_EQ(game_.won, 1);
  // The next game deals itself after the pause and keeps the counts.
  driver_.FramesUntil([&] { return game_.ended == 0; });
  driver_.Frame(false);
  EXPECT_EQ(game_.state, 2);
  EXPECT_EQ(table().nextCard, 4);
  EXPECT_EQ(game_.won, 1);
  // Four suits with more cards under them: lost, counted right after the move that made it so.
  table().nextCard = kPlayingCards;
  SetPiles({{Id(2, 0), Id(14, 0)}, {Id(14, 1)}, {Id(5, 2), Id(14, 2)}, {Id(9, 3), Id(10, 0)}});
  ClickTop(3);  // the ten goes for the ace of its suit; four suits are left
  EXPECT_EQ(game_.result, kFourPileLost);
  EXPECT_EQ(game_.lost, 1);
  game_.Reset(table());
  EXPECT_EQ(game_.won + game_.lost, 0);
}

}  // namespace
