// Klondike: the deal, every drop rule as a table, the presses on the stock, the waste and the
// columns, carrying and letting go, the glide back, the redeal and the win.
#include <gtest/gtest.h>

#include <vector>

#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "Klondike.h"
#include "SolitaireTestSupport.h"

namespace {

int Id(int rank, int suit) { return CardIdOf(rank, suit); }

class KlondikeTest : public CSolitaireTest<CKlondike> {
 protected:
  CCard* cards() { return scene_.table().cards; }
  void MovePointer(int x, int y) { driver_.MovePointer(x, y); }
  void Frame(bool down) { driver_.Frame(down); }
  void ClickAt(int x, int y) { driver_.ClickAt(x, y); }
  void Drag(int x, int y, int toX, int toY) { driver_.Drag(x, y, toX, toY); }
  // Held cards rejoin their hand only when the glide ends. The limit of 600 frames keeps a glide
  // that never ends from hanging the test; the caller's next checks then fail.
  void GlideHome() {
    driver_.FramesUntil([&] { return game_.held.count == 0; }, 600);
  }
  // The middle of a hand's last drawn card.
  static int MidX(const CCardHand& hand) { return hand.drawnX + 30; }
  // The drawn place is that of the last frame, so a test that changes a hand has to run a frame
  // before it aims with these.
  static int MidY(const CCardHand& hand) { return hand.drawnY + 50; }
};

TEST_F(KlondikeTest, TheDealFillsSevenColumnsWithTheirLastCardsUp) {
  EXPECT_EQ(game_.state, 2);
  for (int c = 0; c < kKlondikeColumns; ++c) {
    const CCardHand& column = game_.columns[c];
    ASSERT_EQ(column.count, c + 1);
    for (int i = 0; i < column.count; ++i) EXPECT_EQ(cards()[column.cards[i]].faceUp, i == c ? 1 : 0) << c << " " << i;
    EXPECT_EQ(column.x, static_cast<float>(60 + 103 * c));
  }
  for (int f = 0; f < kKlondikeFoundations; ++f) EXPECT_EQ(game_.foundations[f].x, 400.0f + 80 * f);
  // The columns take 1 + 2 + ... + 7 = 28 cards, and 52 - 28 = 24 stay in the stock.
  EXPECT_EQ(kPlayingCards - table().nextCard, 24);
  EXPECT_EQ(game_.waste.count, 0);
}

TEST(KlondikeRulesTest, DropsFollowTheRules) {
  CCardScene scene;
  scene.table().LoadCardGraphics();
  CCard* cards = scene.table().cards;
  struct Case {
    const char* name;
    // Picks the rule to ask: the foundation's, which needs no face-up flags, or the column's,
    // which reads them from the cards.
    bool foundation;
    std::vector<int> target, held;
    int takes;
  };
  // Suits 0 and 1 are the red ones, 2 and 3 the black. The ace has rank 14 but counts as the
  // lowest card in both rules: it starts a foundation, goes on a two in a column, and takes no
  // king there.
  const Case cases[] = {
      {"an ace on an empty foundation", true, {}, {Id(14, 0)}, 1},
      {"a two on the ace of its suit", true, {Id(14, 0)}, {Id(2, 0)}, 1},
      {"a two on the ace of another suit", true, {Id(14, 0)}, {Id(2, 1)}, 0},
      {"a three on its ace", true, {Id(14, 0)}, {Id(3, 0)}, 0},
      {"a king on its queen", true, {Id(14, 3), Id(12, 3)}, {Id(13, 3)}, 1},
      {"a two on an empty foundation", true, {}, {Id(2, 0)}, 0},
      {"two cards onto a foundation", true, {}, {Id(14, 0), Id(2, 1)}, 0},
      {"a king on an empty column", false, {}, {Id(13, 2), Id(12, 0)}, 1},
      {"a queen on an empty column", false, {}, {Id(12, 2)}, 0},
      {"a red queen on a black king", false, {Id(13, 2)}, {Id(12, 0)}, 1},
      {"a black queen on a red king", false, {Id(13, 0)}, {Id(12, 2)}, 1},
      {"a red queen on a red king", false, {Id(13, 0)}, {Id(12, 1)}, 0},
      {"a black ace on a red two", false, {Id(2, 0)}, {Id(14, 2)}, 1},
      {"a red jack on a black king", false, {Id(13, 3)}, {Id(11, 0)}, 0},
      {"a king on an ace", false, {Id(14, 2)}, {Id(13, 0)}, 0},
  };
  for (const Case& c : cases) {
    CCardHand target, held;
    for (int id : c.target) target.Append(id);
    for (int id : c.held) held.Append(id);
    // The flags belong to the scene's cards and not to the hands, so they stay set from one case
    // to the next.
    for (int id : c.target) cards[id].faceUp = 1;
    const int takes = c.foundation ? KlondikeFoundationTakes(target, held) : KlondikeColumnTakes(target, held, cards);
    EXPECT_EQ(takes, c.takes) << c.name;
  }
  // A face-down top card takes nothing.
  CCardHand column, held;
  column.Append(Id(13, 2));
  held.Append(Id(12, 0));
  // Cleared by hand, since an earlier case turned this king up. A red queen would fit it
  // otherwise, so the refusal can come only from the face-down flag.
  cards[Id(13, 2)].faceUp = 0;
  EXPECT_EQ(KlondikeColumnTakes(column, held, cards), 0);
}

TEST_F(KlondikeTest, APressOnTheStockTurnsThreeAndTheRedealKeepsTheirOrder) {
  MovePointer(65, 95);
  Frame(false);  // the first frame draws the stock, so its top card's place is known
  const int stockX = table().deckStack.topCardX, stockY = table().deckStack.topCardY;
  // The next three ids are copied before the click, because the press moves nextCard past them.
  const std::vector<int> next(table().deckOrder + table().nextCard, table().deckOrder + table().nextCard + 3);
  ClickAt(stockX + 5, stockY + 5);
  ASSERT_EQ(game_.waste.count, 3);
  EXPECT_EQ(std::vector<int>(game_.waste.cards, game_.waste.cards + 3), next);
  // Holding the button down acts once.
  MovePointer(stockX + 5, stockY + 5);
  // Three frames with the button down must turn one lot of three, taking the waste from 3 to 6 and
  // not to 12.
  Frame(true);
  Frame(true);
  Frame(true);
  EXPECT_EQ(game_.waste.count, 6);
  Frame(false);
  // Empty the stock: seven more presses, the last one turning the three that are left.
  for (int i = 0; i < 6; ++i) ClickAt(table().deckStack.topCardX + 5, table().deckStack.topCardY + 5);
  // The click gave 3 cards, the held press 3 and the loop 6 x 3 = 18, which is the whole stock of
  // 24.
  EXPECT_EQ(game_.waste.count, 24);
  EXPECT_EQ(table().nextCard, 52);
  // Copied now because the redeal empties the waste, and the order is compared after it.
  const std::vector<int> waste(game_.waste.cards, game_.waste.cards + 24);
  Frame(false);
  // With the stock spent, a press on its place puts the waste back: nextCard goes from 52 to 52 -
  // 24 = 28, and no card is turned until the next press.
  ClickAt(table().deckStack.topCardX + 5, table().deckStack.topCardY + 5);
  EXPECT_EQ(game_.waste.count, 0);
  EXPECT_EQ(table().nextCard, 28);
  ClickAt(table().deckStack.topCardX + 5, table().deckStack.topCardY + 5);
  ASSERT_EQ(game_.waste.count, 3);
  EXPECT_EQ(std::vector<int>(game_.waste.cards, game_.waste.cards + 3),
            std::vector<int>(waste.begin(), waste.begin() + 3));
}

TEST_F(KlondikeTest, FewerThanThreeLeftTurnsWhatIsLeft) {
  // Leaves two cards, so a full turn of three would run past the end of the deck; nextCard has to
  // stop at 52.
  table().nextCard = 50;
  Frame(false);
  ClickAt(table().deckStack.topCardX + 5, table().deckStack.topCardY + 5);
  EXPECT_EQ(game_.waste.count, 2);
  EXPECT_EQ(table().nextCard, 52);
}

TEST_F(KlondikeTest, OnlyTheLastFaceDownCardOfAColumnTurns) {
  CCardHand& column = game_.columns[3];
  // Filling the hand sets only its ids and place, so each card's face is set separately below,
  // whatever the deal left it as.
  FillHand(column, {Id(5, 1), Id(6, 1), Id(7, 1), Id(9, 2)}, column.x, column.y);
  for (int i = 0; i < 3; ++i) cards()[column.cards[i]].faceUp = 0;
  cards()[Id(9, 2)].faceUp = 1;
  Frame(false);
  // Two units below the column's top only the first card shows. It is face down and covered, so
  // the press neither turns it nor picks anything up.
  ClickAt(static_cast<int>(column.x) + 20, static_cast<int>(column.y) + 2);  // on the first face-down card
  EXPECT_EQ(cards()[column.cards[0]].faceUp, 0);
  EXPECT_EQ(game_.held.count, 0);
  // Let go where nothing lies, the face-up card glides back.
  Drag(static_cast<int>(column.x) + 20, column.drawnY + 40, 320, 90);
  // A card let go stays in the held hand while it glides, so the count is still 1 here and the
  // column gets it back only at the end.
  EXPECT_EQ(game_.held.count, 1);
  GlideHome();
  EXPECT_EQ(column.Last(), Id(9, 2));
  // With the face-up card gone, the face-down card under it is the last, and a press turns it.
  column.count = 3;
  // Draws the shortened column, so that drawnY below belongs to the seven and not to the nine that
  // was taken away.
  Frame(false);
  ClickAt(static_cast<int>(column.x) + 20, column.drawnY + 40);
  EXPECT_EQ(cards()[Id(7, 1)].faceUp, 1);
  EXPECT_EQ(game_.held.count, 0);
}

TEST_F(KlondikeTest, CarriedCardsLandWhereTheyFitAndGlideBackElse) {
  // Column 0: a red queen; column 1: a face-down card and a black king on it.
  CCardHand& queen = game_.columns[0];
  CCardHand& king = game_.columns[1];
  FillHand(queen, {Id(12, 0)}, queen.x, queen.y);
  FillHand(king, {Id(5, 1), Id(13, 3)}, king.x, king.y);
  cards()[Id(12, 0)].faceUp = 1;
  cards()[Id(5, 1)].faceUp = 0;
  cards()[Id(13, 3)].faceUp = 1;
  Frame(false);
  // The drop lands a little off the middle of the king, so the queen need not be placed exactly to
  // be taken.
  Drag(MidX(queen), MidY(queen), MidX(king) - 10, MidY(king) - 10);
  EXPECT_EQ(queen.count, 0);
  ASSERT_EQ(king.count, 3);
  EXPECT_EQ(king.Last(), Id(12, 0));
  EXPECT_EQ(game_.carrying, 0);
  // The king with the queen on it, onto the empty column 0.
  Frame(false);
  // This point is below the strip of the face-down card but above the queen, so it grabs the king
  // and brings the queen along; the face-down card stays as the one card of the column.
  Drag(static_cast<int>(king.x) + 20, static_cast<int>(king.y) + 20, static_cast<int>(queen.x) + 5, static_cast<int>(queen.y) + 5);
  ASSERT_EQ(queen.count, 2);
  EXPECT_EQ(queen.cards[0], Id(13, 3));
  EXPECT_EQ(king.count, 1);
  // Two cards onto a foundation glide back to their column.
  Frame(false);
  // The king is now the first card of its column, so grabbing it near the top lifts both cards.
  // The first foundation is at (400, 86) and refuses any drop of more than one card.
  Drag(static_cast<int>(queen.x) + 20, static_cast<int>(queen.y) + 10, 400 + 20, 86 + 20);
  // Lifted cards leave their column at once, so it is empty until the glide brings them home.
  EXPECT_EQ(queen.count, 0);
  EXPECT_EQ(game_.held.count, 2);
  GlideHome();
  EXPECT_EQ(queen.count, 2);
  EXPECT_EQ(game_.foundations[0].count, 0);
}

TEST_F(KlondikeTest, TheWastesTopCardAloneGoesUpAFoundation) {
  CCardHand& waste = game_.waste;
  FillHand(waste, {Id(9, 2), Id(14, 1)}, waste.x, waste.y);
  Frame(false);
  // The second foundation is at x 400 + 80 = 480. Only the ace on top is lifted, and the nine
  // under it stays in the waste.
  Drag(waste.drawnX + 30, waste.drawnY + 50, 480 + 10, 86 + 10);
  ASSERT_EQ(game_.foundations[1].count, 1);
  EXPECT_EQ(game_.foundations[1].cards[0], Id(14, 1));
  EXPECT_EQ(waste.count, 1);
}

TEST_F(KlondikeTest, AWinCountsPausesAndDealsAgain) {
  for (int f = 0; f < kKlondikeFoundations; ++f) {
    game_.foundations[f].Clear();
    // Each foundation gets the same thirteen ids, 0 to 12, so the win shows up without the suits
    // differing between foundations.
    for (int r = 0; r < kRanksPerSuit; ++r) game_.foundations[f].Append(r);
  }
  // At a thousand frames a second the pause still ends, after about its length.
  g_frameRate = 1000.0f;
  Frame(false);
  EXPECT_EQ(game_.won, 1);
  EXPECT_EQ(game_.wonCount, 1);
  EXPECT_EQ(game_.state, 2);
  // Starts at 1 for the frame above, which found the win and began the pause.
  int frames = 1;
  // The limit ends the loop if the pause never does; the frame count below then fails the test.
  while (game_.state == 2 && frames < 10000) {
    Frame(false);
    ++frames;
  }
  // The rate is global, so it is put back for whatever runs next.
  g_frameRate = 60.0f;
  // The pause is about three seconds: 3 x 1000 frames. Steps of a thousandth of a second must add
  // up without being lost.
  EXPECT_NEAR(frames, 3000, 3);
  EXPECT_EQ(game_.won, 0);
  EXPECT_EQ(game_.wonCount, 1);
  EXPECT_EQ(game_.foundations[0].count, 0);
}

TEST_F(KlondikeTest, ANewGameCountsTheDealGivenUpAndAResetClearsTheCounts) {
  game_.wonCount = 2;
  game_.NewGame(table());
  EXPECT_EQ(game_.givenUp, 1);
  EXPECT_EQ(game_.wonCount, 2);
  // No frame has run since NewGame, so the old cards are gone and the new deal has not filled the
  // column yet.
  EXPECT_EQ(game_.columns[6].count, 0);
  game_.Reset(table());
  EXPECT_EQ(game_.givenUp, 0);
  EXPECT_EQ(game_.wonCount, 0);
}

TEST_F(KlondikeTest, ALongColumnClosesItsFanToStayOnTheTable) {
  CCardHand& column = game_.columns[2];
  column.Clear();
  // Six face-down cards are the most a deal puts under a column's last card; with a run from king
  // to two on them, the column holds 6 + 12 = 18 cards.
  for (int i = 0; i < 6; ++i) {
    column.Append(Id(2 + i, 3));
    cards()[column.Last()].faceUp = 0;
  }
  for (int r = 13; r >= 2; --r) {
    // Odd ranks are black and even ones red, so the run alternates as real play would build it.
    column.Append(Id(r, r % 2 ? 2 : 0));
    cards()[column.Last()].faceUp = 1;
  }
  Frame(false);
  // The fan is fitted when the column is drawn, so this needs the frame above. The steps must
  // shrink below 24 until the last card, 100 units high, ends at 578 or higher up.
  EXPECT_LT(column.fanDy, 24);
  EXPECT_LE(column.drawnY + 100, 578);
}

}  // namespace
