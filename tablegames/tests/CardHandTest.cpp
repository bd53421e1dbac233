// Card hands: where each layout draws its cards, the hit tests, the measures, the moves, the glide,
// the sort, and the flights between hands.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CardTestSupport.h"
#include "GamePointer.h"
#include "GameFlow.h"

namespace {

class CardHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    scene_.table().LoadCardGraphics();
  }
  CCardTable& table() { return scene_.table(); }
  CCard* cards() { return scene_.table().cards; }
  void Place(int id, int* x, int* y) { CardPlace(cards()[id], x, y); }
  // The pointer box at (x, y).
  Sprite PointerAt(int x, int y) {
    Sprite pointer = {};
    pointer.x = x;
    pointer.y = y;
    // A box of one pixel makes the edge checks exact: a neighbouring pixel cannot cause a hit.
    pointer.width = pointer.height = 1;
    return pointer;
  }

  CCardScene scene_;
};

// The place is cut to whole pixels, (100, 50), and a 60 by 100 card there covers x 100 to 159 and
// y 50 to 149. A hit with no card to name gives -1.
TEST_F(CardHandTest, AnEmptyHandIsHitAsOneCardAtItsPlace) {
  CCardHand hand;
  hand.x = 100.7f;
  hand.y = 50.2f;
  int out = 5;
  EXPECT_EQ(hand.HitTestCard(PointerAt(100, 50), &out, cards(), 0), 1);
  EXPECT_EQ(out, -1);
  EXPECT_EQ(hand.HitTestCard(PointerAt(159, 149), &out, cards(), 0), 1);
  EXPECT_EQ(hand.HitTestCard(PointerAt(160, 50), &out, cards(), 0), 0);
  EXPECT_EQ(hand.HitTestCard(PointerAt(99, 50), &out, cards(), 0), 0);
  hand.Draw(cards(), -1, 0);
  EXPECT_EQ(hand.drawnX, 100);
  EXPECT_EQ(hand.drawnY, 50);
}

// The step is (6, 10). Card 1 is face down and moves the next card by half, to (203, 105); card 2
// is face up and moves card 3 by the whole step, to (209, 115). The drawn place ends on the last
// card.
TEST_F(CardHandTest, AFannedHandStepsHalfAfterAFaceDownCard) {
  CCardHand hand;
  FillHand(hand, {1, 2, 3}, 200, 100);
  hand.fanDx = 6;
  cards()[1].faceUp = 0;
  hand.Draw(cards(), -1, 0);
  int x = 0, y = 0;
  Place(kCardBack, &x, &y);  // card 1 is drawn as the back
  EXPECT_EQ(y, 100);
  Place(2, &x, &y);
  EXPECT_EQ(x, 203);
  EXPECT_EQ(y, 105);
  Place(3, &x, &y);
  EXPECT_EQ(x, 209);
  EXPECT_EQ(y, 115);
  EXPECT_EQ(hand.drawnX, 209);
  EXPECT_EQ(hand.drawnY, 115);
}

TEST_F(CardHandTest, FannedStripsOfferFaceDownCardsOnlyWhenAllowed) {
  CCardHand hand;
  FillHand(hand, {4, 5, 6, 7}, 10, 10);  // fan dy 10: strips at 10 (5 high), 15 (5), 20 (10), card at 30
  cards()[4].faceUp = cards()[5].faceUp = 0;
  // The top card is face down as well, yet the rows at y 30 and 129 hit it with allowed 0: the
  // restriction covers only the cards beneath the top.
  cards()[7].faceUp = 0;
  struct Case {
    int y, allowed, hit, out;
  };
  // Each strip is as high as the step after its card, and the top card counts for its full height,
  // 30 to 129, which is why 130 misses.
  const Case cases[] = {{12, 0, 0, 0}, {12, 1, 1, 0}, {16, 0, 0, 0}, {16, 1, 1, 1}, {25, 0, 1, 2},
                        {30, 0, 1, 3}, {129, 0, 1, 3}, {130, 0, 0, 0}};
  for (const Case& c : cases) {
    int out = -9;
    EXPECT_EQ(hand.HitTestCard(PointerAt(20, c.y), &out, cards(), c.allowed), c.hit) << "y " << c.y;
    if (c.hit) {
      EXPECT_EQ(out, c.out) << "y " << c.y;
    }
  }
}

TEST_F(CardHandTest, AStackedHandShowsItsTopCardOnTheStack) {
  CCardHand hand;
  FillHand(hand, {20, 21, 22}, 300, 200);
  hand.layoutKind = kHandStacked;
  hand.stack.SetImage(0, 0, table().CardBackPicture());
  // Card 0 is asked to be marked, but a stacked hand shows only its top, so the marker lands
  // there.
  hand.Draw(cards(), 0, 0);
  // Three backs stepping (-1, 1): the top card lies on the third.
  int x = 0, y = 0;
  Place(22, &x, &y);
  EXPECT_EQ(x, 298);
  EXPECT_EQ(y, 202);
  Place(kCardMarker, &x, &y);
  EXPECT_EQ(x, 298);
  EXPECT_EQ(y, 202);
  int out = -1;
  EXPECT_EQ(hand.HitTestCard(PointerAt(300, 250), &out, cards(), 0), 1);
  // The result is an index into the hand, 2, and not the card's id, 22.
  EXPECT_EQ(out, 2);
}

TEST_F(CardHandTest, AWasteFansItsTopThreeAndBecomesFannedWhenHitTested) {
  CCardHand waste;
  FillHand(waste, {30, 31, 32, 33, 34}, 100, 100);
  waste.layoutKind = kHandWaste;
  waste.fanDx = 15;
  waste.fanDy = 0;
  // Five cards leave two under the fan, at (100, 100) and (101, 101). The top three then step 15
  // sideways from 101: 101, 116 and 131.
  waste.Draw(cards(), -1, 0);
  // Two backs stepping (1, 1), the first fanned card on the second.
  int x = 0, y = 0;
  Place(32, &x, &y);
  EXPECT_EQ(x, 101);
  EXPECT_EQ(y, 101);
  Place(34, &x, &y);
  EXPECT_EQ(x, 131);
  EXPECT_EQ(waste.drawnX, 131);
  EXPECT_EQ(waste.Width(), 0);
  int out = -1;
  // The pointer is far from the hand, and the layout still changes: the hit test switches the kind
  // before it looks for a card. The waste's drawing and width therefore have to be checked first.
  waste.HitTestCard(PointerAt(0, 0), &out, cards(), 0);
  EXPECT_EQ(waste.layoutKind, kHandFanned);
}

TEST_F(CardHandTest, MeasuresFollowTheLayout) {
  CCardHand hand;
  const int w = CardWidth(), h = CardHeight();
  FillHand(hand, {1, 2, 3});
  hand.layoutKind = kHandStacked;
  EXPECT_EQ(hand.Width(), w);
  EXPECT_EQ(hand.Height(), h);
  hand.layoutKind = kHandFanned;
  EXPECT_EQ(hand.Width(), w);            // no sideways step
  EXPECT_EQ(hand.Height(), h + 10 + h);  // the step of card 1, and the card counted twice
  hand.fanDx = 20;
  EXPECT_EQ(hand.Width(), 2 * w + 20);
  // Card 1's step of 20 is halved, and turning card 2 as well takes nothing more off.
  cards()[1].faceUp = 0;
  cards()[2].faceUp = 0;
  EXPECT_EQ(hand.Width(), 2 * w + 10);
  FillHand(hand, {1});
  EXPECT_EQ(hand.Width(), w);
}

TEST_F(CardHandTest, MovesKeepTheOrderAndRefuseToOverfill) {
  CCardHand a, b;
  FillHand(a, {1, 2, 3, 4});
  FillHand(b, {9});
  // Index 2 takes cards 3 and 4, which land on top of 9 in the order they had.
  a.MoveCardsTo(b, 2);
  EXPECT_EQ(a.count, 2);
  ASSERT_EQ(b.count, 3);
  EXPECT_EQ(b.cards[1], 3);
  EXPECT_EQ(b.cards[2], 4);
  a.MoveCardsTo(b, 5);  // past the end: nothing
  EXPECT_EQ(a.count, 2);
  CCardHand full;
  for (int i = 0; i < kHandCapacity; ++i) ASSERT_EQ(full.Append(i % 52), 1);
  EXPECT_EQ(full.Append(1), 0);
  // The room is checked before anything moves, so a refused move leaves both cards in the source
  // and loses none.
  a.MoveCardsTo(full, 0);
  EXPECT_EQ(a.count, 2);
  EXPECT_EQ(full.count, kHandCapacity);
}

TEST_F(CardHandTest, GlideSnapsOntoTheTargetAtAnyFrameRate) {
  // The rates run from ordinary through very short frames to zero, where a step found by dividing
  // by the rate would have no usable value.
  for (float rate : {60.0f, 1000.0f, 0.0f}) {
    g_frameRate = rate;
    CCardHand hand, target;
    hand.x = 0;
    hand.y = 0;
    target.x = 123.5f;
    target.y = 7.0f;
    int steps = 0;
    while (hand.GlideTo(target) && steps < 100000) ++steps;
    // Compared exactly, since arriving assigns the target's place instead of stopping close to it.
    EXPECT_EQ(hand.x, 123.5f) << rate;
    EXPECT_EQ(hand.y, 7.0f) << rate;
    EXPECT_EQ(hand.GlideTo(target), 0);
    // Only both axes on the target end the glide.
    target.y = 8.0f;
    // One unit is within a single step, so this call both arrives and reports 0; the 492 units
    // further on cannot be covered at once, and the call returns 1.
    EXPECT_EQ(hand.GlideTo(target), 0);
    EXPECT_EQ(hand.y, 8.0f);
    target.y = 500.0f;
    EXPECT_EQ(hand.GlideTo(target), 1);
  }
  // The rate is a global that other tests read, so it is put back.
  g_frameRate = 60.0f;
}

TEST_F(CardHandTest, AnAnimatedHandFallsIntoPlaceAndStops) {
  CCardHand hand;
  FillHand(hand, {1, 2, 3}, 50, 300);
  for (float& f : hand.fall) f = 0;
  hand.animating = 1;
  int frames = 0;
  while (hand.animating && frames < 1000) {
    // Drawing is what advances the fall, and the draw that sees the cards in place clears
    // animating.
    hand.Draw(cards(), -1, 1);
    ++frames;
  }
  EXPECT_GT(frames, 2);
  EXPECT_LT(frames, 1000);
  // The last card stands at the hand's place, the earlier ones a step further each.
  EXPECT_EQ(hand.fall[2], 300.0f);
  // The fan runs upwards from the last card: two steps of 10 put the first card at 300 + 20.
  EXPECT_EQ(hand.fall[0], 320.0f);
}

// An ace ranks 14, so key 0 puts it after the nine. Key 1 runs from suit 3 down to suit 0. An
// unknown key leaves the order alone and still returns 1, as does an empty list.
TEST(SortCardIdsTest, KeysSortByRankUpOrBySuitDown) {
  struct Case {
    int key;
    std::vector<int32_t> ids, expected;
  };
  // 0 is the ace of suit 2, 1 the two of suit 2, 21 the nine of suit 0; 13, 26, 39 the other aces.
  const Case cases[] = {{0, {0, 1, 8}, {1, 8, 0}},
                        {1, {13, 0, 26, 39}, {39, 0, 26, 13}},
                        {7, {0, 1, 8}, {0, 1, 8}},
                        {0, {}, {}}};
  for (const Case& c : cases) {
    std::vector<int32_t> ids = c.ids;
    EXPECT_EQ(SortCardIds(ids.data(), static_cast<int>(ids.size()), c.key), 1);
    EXPECT_EQ(ids, c.expected) << "key " << c.key;
  }
}

TEST_F(CardHandTest, AFlightLandsItsCardsInOrderAndFreesItsSlot) {
  CCardHand source, target;
  FillHand(source, {5, 6, 7, 8}, 100, 100);
  // Drawing records drawnX, and the flight starts from there, so it has to come before
  // StartCardFlight.
  source.Draw(cards(), -1, 0);
  FillHand(target, {40}, 400, 300);
  // Index 1 lifts cards 6, 7 and 8 out of the source at once; they belong to the flight hand until
  // they land.
  table().StartCardFlight(&source, &target, 1);
  EXPECT_EQ(source.count, 1);
  EXPECT_EQ(table().flightTargets[0], &target);
  EXPECT_EQ(table().flightHands[0].count, 3);
  EXPECT_EQ(table().flightHands[0].x, static_cast<float>(source.drawnX));
  int frames = 0;
  // A null target marks a slot as free, so it also tells when the flight has landed.
  while (table().flightTargets[0] && frames < 1000) {
    table().UpdateCardFlights();
    ++frames;
  }
  EXPECT_LT(frames, 1000);
  ASSERT_EQ(target.count, 4);
  EXPECT_EQ(target.cards[1], 6);
  EXPECT_EQ(target.cards[3], 8);
  EXPECT_EQ(table().flightHands[0].count, 0);
}

TEST_F(CardHandTest, WithEveryFlightSlotBusyTheCardsMoveAtOnce) {
  CCardHand sources[kFlightSlots + 1], target;
  for (int i = 0; i <= kFlightSlots; ++i) FillHand(sources[i], {i, i + 20});
  // UpdateCardFlights is not called in this test, so these flights keep their slots and the target
  // stays empty.
  for (int i = 0; i < kFlightSlots; ++i) table().StartCardFlight(&sources[i], &target, 0);
  EXPECT_EQ(target.count, 0);
  // With no slot left the move skips the flight: card kFlightSlots + 20 is on the target when the
  // call returns.
  table().StartCardFlight(&sources[kFlightSlots], &target, 1);
  ASSERT_EQ(target.count, 1);
  EXPECT_EQ(target.cards[0], kFlightSlots + 20);
  EXPECT_EQ(sources[kFlightSlots].count, 1);
}

}  // namespace
