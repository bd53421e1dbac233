// Black Hole: which ranks the hole takes, the deal and its layout, a move and its flight, a whole
// game played out, and a reset while a card is on its way.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "BlackHole.h"
#include "SolitaireTestSupport.h"

namespace {

class BlackHoleTest : public CSolitaireTest<CBlackHole> {
 protected:
  // A click on the middle of fan f's top card.
  void ClickFan(int f) { driver_.ClickAt(game_.fans[f].drawnX + 30, game_.fans[f].drawnY + 50); }
  void LandFlight() {
    driver_.FramesUntil([&] { return game_.flight.count == 0; });
  }
  std::vector<const CCardHand*> AllHands() {
    std::vector<const CCardHand*> hands{&game_.hole, &game_.flight};
    for (const CCardHand& fan : game_.fans) hands.push_back(&fan);
    return hands;
  }
  // Fan f holding just these cards, the last on top.
  void SetFan(int f, std::vector<int> ids) {
    CCardHand& fan = game_.fans[f];
    fan.Clear();
    for (int id : ids) fan.Append(id);
    fan.drawnX = static_cast<int>(fan.x) + (fan.count - 1) * fan.fanDx;
  }
};

TEST(BlackHoleRulesTest, TheHoleTakesTheRanksNextToItsTopWithTheAceBetweenKingAndTwo) {
  const struct {
    int hole;
    std::set<int> takes;
  } cases[] = {{14, {2, 13}}, {2, {3, 14}}, {13, {12, 14}}, {7, {6, 8}}, {3, {2, 4}}};
  for (const auto& c : cases)
    for (int rank = 2; rank <= 14; ++rank)
      EXPECT_EQ(BlackHoleTakes(c.hole, rank), c.takes.count(rank) ? 1 : 0) << c.hole << " takes " << rank;
  EXPECT_EQ(BlackHoleTakes(0, 2), 0);  // no card on the hole
}

TEST_F(BlackHoleTest, TheDealPutsTheAceOfClubsInTheHoleAndTheRestInSeventeenFans) {
  EXPECT_EQ(game_.state, 2);
  ASSERT_EQ(game_.hole.count, 1);
  EXPECT_EQ(game_.hole.cards[0], 39);
  std::set<int> dealt;
  for (const CCardHand& fan : game_.fans) {
    ASSERT_EQ(fan.count, 3);
    dealt.insert(fan.cards, fan.cards + 3);
  }
  EXPECT_EQ(dealt.size(), 51u);
  EXPECT_EQ(dealt.count(39), 0u);
  EXPECT_EQ(table().nextCard, 52);
  // The layout at 800 x 600: columns at hx - 220 .. hx + 220, rows 120 apart from
  // hy - 120 - k x 80; the middle rows leave the hole's column free; row 3 stands between columns.
  const int row0 = kBlackHoleY - 120 - static_cast<int>(kBlackHoleK * 80);
  const int column0 = kBlackHoleX - 220, row3 = column0 + 60 - static_cast<int>(kBlackHoleK * 10);
  const int expected[kBlackHoleFans][2] = {
      {column0, row0}, {column0 + 110, row0}, {column0 + 220, row0}, {column0 + 330, row0}, {column0 + 440, row0},
      {column0, row0 + 120}, {column0 + 110, row0 + 120}, {column0 + 330, row0 + 120}, {column0 + 440, row0 + 120},
      {column0, row0 + 240}, {column0 + 110, row0 + 240}, {column0 + 330, row0 + 240}, {column0 + 440, row0 + 240},
      {row3, row0 + 360}, {row3 + 110, row0 + 360}, {row3 + 220, row0 + 360}, {row3 + 330, row0 + 360}};
  for (int f = 0; f < kBlackHoleFans; ++f) {
    EXPECT_EQ(game_.fans[f].x, expected[f][0]) << f;
    EXPECT_EQ(game_.fans[f].y, expected[f][1]) << f;
    // The hover's place of each top card stands from the deal on.
    EXPECT_EQ(game_.fans[f].drawnX, expected[f][0] + 20) << f;
  }
  EXPECT_EQ(game_.hole.x, kBlackHoleX);
}

TEST(BlackHoleLayoutTest, EveryCardStaysOnTheTableAtEachDisplaySize) {
  for (const auto& size : {std::pair{640, 480}, std::pair{1024, 768}}) {
    CCardScene scene(size.first, size.second);
    ASSERT_TRUE(scene.ok());
    scene.table().LoadCardGraphics();
    for (int f = 0; f < kBlackHoleFans; ++f) {
      int x = 0, y = 0;
      BlackHoleFanPlace(f, &x, &y);
      EXPECT_GE(y, static_cast<int>(100 * g_uiScale)) << f;
      EXPECT_LE(y + FullCardHeight(), static_cast<int>(576 * g_uiScale)) << f;
      EXPECT_LE(x + FullCardWidth() + 2 * static_cast<int>(10 * g_uiScale), size.first) << f;
    }
  }
}

TEST_F(BlackHoleTest, AFittingTopCardFliesIntoTheHoleAndOthersStay) {
  SetFan(0, {CardIdOf(5, 0), CardIdOf(9, 1)});   // a nine: no good on the ace
  SetFan(1, {CardIdOf(5, 1), CardIdOf(2, 0)});   // a two
  SetFan(2, {CardIdOf(6, 1), CardIdOf(13, 2)});  // a king
  driver_.Frame(false);
  // A press on the nine changes nothing and keeps the press for a slide onto a card that fits.
  driver_.MovePointer(game_.fans[0].drawnX + 30, game_.fans[0].drawnY + 50);
  driver_.Frame(true);
  EXPECT_EQ(game_.fans[0].count, 2);
  EXPECT_EQ(game_.releaseLatch, 1);
  driver_.MovePointer(game_.fans[1].drawnX + 30, game_.fans[1].drawnY + 50);
  driver_.Frame(true);
  EXPECT_EQ(game_.fans[1].count, 1);
  ASSERT_EQ(game_.flight.count, 1);
  EXPECT_EQ(game_.releaseLatch, 0);
  // While the two flies, the king (which would fit the ace) is not taken.
  ClickFan(2);
  EXPECT_EQ(game_.fans[2].count, 2);
  LandFlight();
  ASSERT_EQ(game_.hole.count, 2);
  EXPECT_EQ(game_.hole.Last(), CardIdOf(2, 0));
  // Now on the two: the king no longer fits.
  ClickFan(2);
  EXPECT_EQ(game_.fans[2].count, 2);
}

TEST_F(BlackHoleTest, AWholeGamePlaysOutAndThenNothingHappens) {
  // The other 51 cards in an order that always fits: 2, 3, .. king, ace, 2, ..; the first 17 on
  // the fans' tops, the next under them.
  // A lap a suit; the last lap, in the hole's suit, stops short of its ace.
  std::vector<int> order;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 2; rank <= (suit == 3 ? 13 : 14); ++rank) order.push_back(CardIdOf(rank, suit));
  ASSERT_EQ(order.size(), 51u);
  for (int f = 0; f < kBlackHoleFans; ++f) SetFan(f, {order[f + 34], order[f + 17], order[f]});
  for (int move = 0; move < 51; ++move) {
    ClickFan(move % kBlackHoleFans);
    ASSERT_EQ(game_.flight.count, 1) << "move " << move;
    LandFlight();
  }
  EXPECT_EQ(game_.hole.count, 52);
  for (const CCardHand& fan : game_.fans) EXPECT_EQ(fan.count, 0);
  driver_.ClickAt(400, 300);
  EXPECT_EQ(game_.hole.count, 52);
  EXPECT_EQ(game_.flight.count, 0);
}

TEST_F(BlackHoleTest, AResetDuringAFlightLeavesNoCardTwiceInTheNextDeal) {
  SetFan(4, {CardIdOf(7, 1), CardIdOf(2, 3)});
  driver_.Frame(false);
  ClickFan(4);
  ASSERT_EQ(game_.flight.count, 1);
  RunClassicCardScreen(table(), game_, 1);
  driver_.Frame(false);  // the new deal
  ASSERT_EQ(game_.state, 2);
  driver_.FramesUntil([] { return false; }, 60);
  for (int id = 0; id < kPlayingCards; ++id) EXPECT_EQ(CountOfId(AllHands(), id), 1) << id;
}

}  // namespace
