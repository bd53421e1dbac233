// Golf: what fits the foundation, the deal and its places, the foundation turning the stock, the
// end of a game lost and won with its score and tallies, the status line, and a click over an
// empty column.
#include <gtest/gtest.h>

#include <string>

#include "Golf.h"
#include "SolitaireTestSupport.h"

namespace {

class GolfTest : public CSolitaireTest<CGolf> {
 protected:
  // Column c keeps its first n cards.
  void Shorten(int c, int n) {
    // The emptied cells and the count change together, so that the column reads the same whichever
    // of them the game looks at.
    for (int r = n; r < kGolfRows; ++r) game_.columns[r][c] = -1;
    game_.counts[c] = n;
  }
  void ClickExposed(int c) {
    // Aims inside the lowest card: four cards put it three row steps down, one card none. The
    // column must hold a card, since a count of 0 would aim one step above the first row.
    driver_.ClickAt(kGolfColumnX + kGolfColumnStep * c + 30, kGolfRowY + kGolfRowStep * (game_.counts[c] - 1) + 50);
  }
  std::string Status() {
    char text[80];
    game_.StatusText(text, sizeof text);
    return text;
  }
};

TEST(GolfRulesTest, ACardFitsOneRankAboveOrBelowButNothingGoesOnAKing) {
  const struct {
    // An ace has rank 14 but lies next to both the king and the two, so 13 and 2 fit on 14. A king
    // on the foundation refuses its queen and the ace alike.
    int foundation, rank, fits;
  } cases[] = {{13, 12, 0}, {13, 14, 0}, {14, 13, 1}, {14, 2, 1},  {14, 12, 0}, {2, 3, 1},
               {2, 14, 1},  {2, 4, 0},   {9, 8, 1},   {9, 10, 1}, {9, 11, 0},  {12, 13, 1}};
  for (const auto& c : cases) EXPECT_EQ(GolfFits(c.foundation, c.rank), c.fits) << c.foundation << " " << c.rank;
}

TEST_F(GolfTest, TheDealLaysSevenColumnsOfFourAndTurnsOneCardOnTheFoundation) {
  EXPECT_EQ(game_.state, 2);
  // Seven columns of four and the foundation card take 29 of the 52 cards, which leaves 23.
  EXPECT_EQ(kPlayingCards - table().nextCard, 23);
  driver_.Frame(false);
  for (int c = 0; c < kGolfColumns; ++c) {
    EXPECT_EQ(game_.counts[c], 4);
    for (int r = 0; r < kGolfRows; ++r) {
      int x = 0, y = 0;
      CardPlace(table().cards[game_.columns[r][c]], &x, &y);
      EXPECT_EQ(x, 80 + 80 * c);
      EXPECT_EQ(y, 140 + 40 * r);
    }
  }
  int x = 0, y = 0;
  CardPlace(table().cards[game_.foundation], &x, &y);
  EXPECT_EQ(x, 480);
  EXPECT_EQ(y, 480);
  EXPECT_EQ(table().deckStack.cardsShown, 23);
}

TEST_F(GolfTest, AFittingCardGoesOnTheFoundationAndAClickThereTurnsTheStock) {
  // The ids are written over whatever was dealt, so a card may now lie in two places; the checks
  // below look only at the places set here.
  game_.foundation = CardIdOf(9, 0);
  game_.columns[3][2] = CardIdOf(10, 2);
  game_.columns[3][4] = CardIdOf(5, 2);
  ClickExposed(4);  // a five on a nine: stays
  EXPECT_EQ(game_.counts[4], 4);
  ClickExposed(2);
  EXPECT_EQ(game_.counts[2], 3);
  EXPECT_EQ(game_.columns[3][2], -1);
  EXPECT_EQ(game_.foundation, CardIdOf(10, 2));
  // Read before the click, because turning the card moves nextCard on.
  const int next = table().deckOrder[table().nextCard];
  driver_.ClickAt(480 + 30, 480 + 50);
  EXPECT_EQ(game_.foundation, next);
  EXPECT_EQ(kPlayingCards - table().nextCard, 22);
}

TEST_F(GolfTest, AClickThatPlaysNothingOnceTheStockIsSpentLosesOnce) {
  table().nextCard = kPlayingCards;
  // The first five columns keep one card each and the other two are empty, so five cards are left
  // to add to the score: 2 + 5 = 7.
  for (int c = 0; c < kGolfColumns; ++c) Shorten(c, c < 5 ? 1 : 0);
  game_.foundation = CardIdOf(13, 0);  // a king: nothing fits
  game_.score = 2;
  // The point is right of the last column, which starts at x 560, so the click plays nothing and
  // only sets off the end test.
  driver_.ClickAt(700, 300);
  EXPECT_EQ(game_.result, kGolfLost);
  EXPECT_EQ(game_.lost, 1);
  EXPECT_EQ(game_.score, 7);
  EXPECT_EQ(game_.cardsLeft, 5);
  EXPECT_EQ(game_.ended, 1);
  EXPECT_EQ(Status(), "No more moves: 5 cards left on the columns");
  // A second click during the pause must not add the five cards or the loss again.
  driver_.ClickAt(700, 300);
  EXPECT_EQ(game_.lost, 1);
  EXPECT_EQ(game_.score, 7);
  // After the pause a new game deals itself, with the tallies kept.
  driver_.FramesUntil([&] { return game_.result == kGolfPlaying; }, 1000);
  driver_.Frame(false);
  EXPECT_EQ(game_.state, 2);
  EXPECT_EQ(game_.counts[0], 4);
  EXPECT_EQ(game_.lost, 1);
  EXPECT_EQ(game_.score, 7);
  EXPECT_EQ(Status(), "Score: 7 over par");
}

TEST_F(GolfTest, ClearingTheColumnsWinsWithTheStockTakenFromTheScore) {
  // Seven cards stay in the stock, and a win takes them off the score: 0 - 7 = -7. No click is
  // needed, as the next frame finds the columns empty.
  table().nextCard = kPlayingCards - 7;
  for (int c = 0; c < kGolfColumns; ++c) Shorten(c, 0);
  driver_.Frame(false);
  EXPECT_EQ(game_.result, kGolfWon);
  EXPECT_EQ(game_.won, 1);
  EXPECT_EQ(game_.score, -7);
  EXPECT_EQ(game_.cardsLeft, 7);
  EXPECT_EQ(Status(), "Cleared, with 7 cards to spare!");
  const int frames = driver_.FramesUntil([&] { return game_.state == 1 || game_.result == kGolfPlaying; });
  // The delay is in seconds and the frames run at 60 a second; the margin of 2 allows for the
  // frames at either end.
  EXPECT_NEAR(frames, kGolfEndDelay * 60, 2);
  EXPECT_EQ(game_.won, 1);
  EXPECT_EQ(game_.score, -7);
  EXPECT_EQ(Status(), "Score: 7 under par");
  // The menu's new game, like a reset, clears the tallies.
  game_.NewGame(table());
  EXPECT_EQ(game_.won, 0);
  EXPECT_EQ(game_.score, 0);
  EXPECT_EQ(Status(), "Score: level par");
}

TEST_F(GolfTest, PlayingTheLastCardOnceTheStockIsSpentWinsWithNothingToSpare) {
  table().nextCard = kPlayingCards;
  for (int c = 0; c < kGolfColumns; ++c) Shorten(c, 0);
  game_.columns[0][3] = CardIdOf(8, 1);
  game_.counts[3] = 1;
  // A seven takes the eight, so the click empties the last column; with no stock left the win has
  // 0 cards to spare.
  game_.foundation = CardIdOf(7, 3);
  ClickExposed(3);
  EXPECT_EQ(game_.foundation, CardIdOf(8, 1));
  EXPECT_EQ(game_.result, kGolfWon);
  EXPECT_EQ(game_.cardsLeft, 0);
  EXPECT_EQ(Status(), "Cleared, with the last card!");
}

TEST_F(GolfTest, AClickOverAnEmptyColumnDoesNothing) {
  Shorten(1, 0);
  // Column 1 starts at x 80 + 80 = 160, and a count of 0 puts its card one step above the first
  // row, at y 140 - 40 = 100.
  driver_.MovePointer(160 + 20, 100 + 20);  // where a column of no cards would show its card
  EXPECT_EQ(game_.HoveredColumn(), -1);
  const int foundation = game_.foundation;
  driver_.ClickAt(160 + 20, 100 + 20);
  EXPECT_EQ(game_.foundation, foundation);
  EXPECT_EQ(game_.result, kGolfPlaying);
  EXPECT_EQ(game_.counts[1], 0);
}

}  // namespace
