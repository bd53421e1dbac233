// The rule-driven pile: its moves, its hit tests at every display size, its glide, its drawing and
// the marker frames around the piles.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "CardTestSupport.h"
#include "Display.h"
#include "GameFlow.h"
#include "Pixels.h"
#include "TableTestSupport.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Pairs each card with its shoe position, so a move that shifted one array and not the other would
// show up as a mismatch.
Pairs CardsOf(const CCardPile& pile) {
  Pairs pairs;
  for (int i = 0; i < pile.Count(); ++i) pairs.emplace_back(pile.cards[i], pile.shoePositions[i]);
  return pairs;
}

// Resets the count first, so a pile can be refilled for the next case.
void Fill(CCardPile& pile, const Pairs& pairs) {
  pile.count = 0;
  for (const auto& [id, position] : pairs) pile.Append(id, position);
}

Sprite PointerAt(int x, int y) {
  Sprite pointer{};
  pointer.x = x;
  pointer.y = y;
  pointer.width = pointer.height = 1;
  return pointer;
}

class CardPileMoves : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both piles read one face array, indexed by shoe position. A card's face therefore follows it
    // from pile to pile without being copied.
    source_.faceFlags = target_.faceFlags = faces_;
    for (int& face : faces_) face = 1;
    Fill(source_, {{10, 100}, {11, 101}, {12, 102}, {13, 103}});
    Fill(target_, {{40, 200}});
  }
  int faces_[kPileCapacity];
  CCardPile source_, target_;
};

// The table also pins the results that are easy to misread. MoveAllTo accepts 0 or 1 for its order
// and refuses 2. A run must start inside the pile, so 4 of 4 cards is refused. An insert at -1
// goes to the bottom. MoveCardToBottom returns 0 although it does move the card, and a pile moved
// onto itself returns 0 and stays as it was.
TEST_F(CardPileMoves, EveryMoveCarriesEachCardWithItsShoePosition) {
  struct Case {
    const char* name;
    // The lambdas capture nothing, so they convert to plain function pointers and each case works
    // on the piles it is handed.
    int (*move)(CCardPile& source, CCardPile& target);
    int result;
    Pairs source, target;
  };
  const Case cases[] = {
      {"all in order", [](CCardPile& s, CCardPile& t) { return s.MoveAllTo(t, 0, kFaceKeep); }, 1, {},
       {{40, 200}, {10, 100}, {11, 101}, {12, 102}, {13, 103}}},
      {"all top first", [](CCardPile& s, CCardPile& t) { return s.MoveAllTo(t, 1, kFaceKeep); }, 1, {},
       {{40, 200}, {13, 103}, {12, 102}, {11, 101}, {10, 100}}},
      {"reversed 2 moves nothing", [](CCardPile& s, CCardPile& t) { return s.MoveAllTo(t, 2, kFaceKeep); }, 0,
       {{10, 100}, {11, 101}, {12, 102}, {13, 103}}, {{40, 200}}},
      {"one from the middle", [](CCardPile& s, CCardPile& t) { return s.MoveCardTo(t, 1, kFaceKeep); }, 1,
       {{10, 100}, {12, 102}, {13, 103}}, {{40, 200}, {11, 101}}},
      {"a run from 2", [](CCardPile& s, CCardPile& t) { return s.MoveCardsTo(t, 2, kFaceKeep); }, 1,
       {{10, 100}, {11, 101}}, {{40, 200}, {12, 102}, {13, 103}}},
      {"a run from outside", [](CCardPile& s, CCardPile& t) { return s.MoveCardsTo(t, 4, kFaceKeep); }, 0,
       {{10, 100}, {11, 101}, {12, 102}, {13, 103}}, {{40, 200}}},
      {"the top inserted at 1", [](CCardPile& s, CCardPile& t) { return t.InsertCardFrom(s, 1, kFaceKeep); }, 1,
       {{10, 100}, {11, 101}, {12, 102}}, {{40, 200}, {13, 103}}},
      {"inserted at an empty pile's -1", [](CCardPile& s, CCardPile& t) { return t.InsertCardFrom(s, -1, kFaceKeep); },
       1, {{10, 100}, {11, 101}, {12, 102}}, {{13, 103}, {40, 200}}},
      {"to the bottom", [](CCardPile& s, CCardPile&) { return s.MoveCardToBottom(2); }, 0,
       {{12, 102}, {10, 100}, {11, 101}, {13, 103}}, {{40, 200}}},
      {"onto itself", [](CCardPile& s, CCardPile&) { return s.MoveAllTo(s, 0, kFaceKeep); }, 0,
       {{10, 100}, {11, 101}, {12, 102}, {13, 103}}, {{40, 200}}},
  };
  for (const Case& c : cases) {
    // The previous case changed both piles, so each case starts by refilling them.
    SetUp();
    EXPECT_EQ(c.move(source_, target_), c.result) << c.name;
    EXPECT_EQ(CardsOf(source_), c.source) << c.name;
    EXPECT_EQ(CardsOf(target_), c.target) << c.name;
  }
}

TEST_F(CardPileMoves, AFaceOptionTurnsOnlyTheMovedCards) {
  // Positions 102 and 103 move and turn down; 101 stays behind and keeps its face.
  source_.MoveCardsTo(target_, 2, kFaceDown);
  EXPECT_EQ(faces_[102], 0);
  EXPECT_EQ(faces_[103], 0);
  EXPECT_EQ(faces_[101], 1);
  EXPECT_EQ(target_.FaceUp(1), 0);
  // The target now holds 40, 12 and 13, so index 2 is card 13 at position 103. Turning it up must
  // leave 102 down.
  target_.MoveCardTo(source_, 2, kFaceUp);
  EXPECT_EQ(faces_[103], 1);
  EXPECT_EQ(faces_[102], 0);
  target_.MoveAllTo(source_, 0, kFaceKeep);
  EXPECT_EQ(faces_[102], 0);
  // A card from nowhere in the shoe reads as face up and turns nothing.
  source_.Append(7, -1);
  EXPECT_EQ(source_.FaceUp(source_.Count() - 1), 1);
  // Position -1 has no entry in the face array. The option must write nothing for it, and the card
  // still reads as face up after the move.
  source_.MoveCardTo(target_, source_.Count() - 1, kFaceDown);
  EXPECT_EQ(target_.FaceUp(0), 1);
}

// A full pile refuses a single card, a whole pile and an insert alike, and does so before the
// source gives anything up: four cards remain there.
TEST_F(CardPileMoves, AMoveWithoutRoomMovesNothing) {
  target_.count = 0;
  for (int i = 0; i < kPileCapacity; ++i) target_.Append(i % 52, i);
  EXPECT_EQ(target_.Append(1, 1), 0);
  EXPECT_EQ(source_.MoveAllTo(target_, 0, kFaceKeep), 0);
  EXPECT_EQ(source_.MoveCardTo(target_, 0, kFaceKeep), 0);
  EXPECT_EQ(target_.InsertCardFrom(source_, 0, kFaceKeep), 0);
  EXPECT_EQ(source_.Count(), 4);
  EXPECT_EQ(target_.Count(), kPileCapacity);
}

// The hit tests, on a drawn table at 800 x 600 (design units are pixels) and at 640 x 480.
class CardPileTable : public ::testing::Test {
 protected:
  explicit CardPileTable(int width = 800, int height = 600) : scene_(width, height) {}
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    ClearLayout(table().layout);
    g_frameRate = 60.0f;
  }
  CCardTable& table() { return scene_.table(); }
  // The layout entry has to be complete before CopyPileDefinition, since that call is what brings
  // the place and fan to the live pile returned here.
  CCardPile& Pile(int x, int y, int fanDx, int fanDy) {
    const int index = AddPile(table().layout, x, y);
    table().layout.piles[index].fanDx = fanDx;
    table().layout.piles[index].fanDy = fanDy;
    table().CopyPileDefinition(index);
    return table().piles[index];
  }
  // Gives -99 for a miss, because -1 is already a valid answer: an empty pile that was hit.
  int Hit(CCardPile& pile, int x, int y, int faceDownAllowed) {
    int out = -99;
    const Sprite pointer = PointerAt(x, y);
    return pile.HitTestCard(pointer, &out, faceDownAllowed) ? out : -99;
  }
  CCardScene scene_;
};

// With the first card face down the strips start at y 50, 55 and 65: half a step of 5, then a
// whole step of 10. The top card is 100 high, so it reaches 164.
TEST_F(CardPileTable, HitStripsFollowTheFanHalvedAfterAFaceDownCard) {
  CCardPile& down = Pile(100, 50, 0, 10);
  PutCards(table(), down, {Card(5, 0), Card(6, 2), Card(7, 1)}, 1);
  table().DrawPile(&down, -1, 0, 0, 0);
  struct Row {
    int x, y, faceDownAllowed, expected;  // -99: no card
  };
  const Row rows[] = {
      {100, 50, 1, 0},  {130, 54, 1, 0},   {130, 54, 0, -99},  // the face-down card's 5-unit strip
      {130, 55, 0, 1},  {159, 64, 0, 1},                       // a whole card wide, one step high
      {160, 60, 0, -99}, {130, 65, 0, 2},  {130, 164, 0, 2},  {130, 165, 0, -99},  // the top card whole
  };
  for (const Row& r : rows) EXPECT_EQ(Hit(down, r.x, r.y, r.faceDownAllowed), r.expected) << r.x << "," << r.y;
  EXPECT_EQ(down.grabX, 100);
  // The grab point is the hit card's own corner, not the pointer: 50 + 5 + 10 = 65. It still holds
  // after the miss in the last row.
  EXPECT_EQ(down.grabY, 55 + 10);

  CCardPile& across = Pile(300, 300, 15, 0);
  PutCards(table(), across, {Card(2, 0), Card(3, 0), Card(4, 0)});
  table().DrawPile(&across, -1, 0, 0, 0);
  // Sideways the strips are 300 to 314 and 315 to 329, and the top card covers 330 to 389; a strip
  // can be hit over the card's full height.
  EXPECT_EQ(Hit(across, 314, 399, 0), 0);
  EXPECT_EQ(Hit(across, 315, 300, 0), 1);
  EXPECT_EQ(Hit(across, 389, 350, 0), 2);
  EXPECT_EQ(Hit(across, 390, 350, 0), -99);

  CCardPile& empty = Pile(500, 20, 0, 10);
  EXPECT_EQ(Hit(empty, 530, 70, 0), -1);
  EXPECT_EQ(empty.grabX, 500);
  EXPECT_EQ(Hit(empty, 560, 70, 0), -99);
}

TEST_F(CardPileTable, AStackedBottomIsNotHitAndAnUnfannedPileOffersItsTop) {
  CCardPile& pile = Pile(100, 100, 0, 20);
  // Limits the fan to the top three cards; the seven below them are shown as a stack and cannot be
  // picked.
  pile.values[kValueFannedTop] = 3;
  for (int i = 0; i < 10; ++i) PutCards(table(), pile, {Card(2 + i, 3)});
  table().DrawPile(&pile, -1, 0, 0, 0);
  // Seven backs in the stack, each one unit on; the fan starts on the top back.
  EXPECT_EQ(pile.stack.cardsShown, 7);
  EXPECT_EQ(pile.baseX, 106);
  EXPECT_EQ(pile.baseY, 106);
  // Two steps of 20 from the fan's base at 106. The height of 140 is those 40 plus one card of
  // 100, without the stack's own offset.
  EXPECT_EQ(pile.lastCardY, 106 + 40);
  EXPECT_EQ(pile.Height(), 140);
  // Index 7 is the lowest fanned card. The next check points at the edge of the stack, which shows
  // on screen but offers nothing.
  EXPECT_EQ(Hit(pile, 130, 110, 0), 7);
  EXPECT_EQ(Hit(pile, 101, 101, 0), -99);

  CCardPile& deep = Pile(300, 100, 0, 20);
  deep.values[kValueFannedTop] = 2;
  for (int i = 0; i < 32; ++i) PutCards(table(), deep, {Card(2 + i % 13, 0)});
  table().DrawPile(&deep, -1, 0, 0, 0);
  // Thirty cards lie under the fan, but the stack stops growing at 25 backs.
  EXPECT_EQ(deep.stack.cardsShown, 25);

  // With no fan step the whole pile is a stack, and this one leans the other way, (-1, 1) per
  // back: four steps from (600, 300) give (596, 304). Its width stays that of one card.
  CCardPile& stock = Pile(600, 300, 0, 0);
  for (int i = 0; i < 5; ++i) PutCards(table(), stock, {Card(9, i % 4)}, 1);
  table().DrawPile(&stock, -1, 0, 0, 0);
  EXPECT_EQ(stock.stack.cardsShown, 5);
  EXPECT_EQ(stock.lastCardX, 596);
  EXPECT_EQ(stock.lastCardY, 304);
  EXPECT_EQ(stock.Width(), 60);
  EXPECT_EQ(Hit(stock, 600, 360, 1), 4);
}

TEST_F(CardPileTable, DrawingShowsFacesAsTheShoeSaysAndLeavesCardsFaceUp) {
  const std::vector<uint16_t> back = FramePixels(table().cardFaces[kCardBack]);
  const int id = Card(10, 1);
  const std::vector<uint16_t> face = FramePixels(table().cardFaces[id]);
  // A point where the card's face and its back differ.
  size_t probe = 0;
  while (probe < face.size() && face[probe] == back[probe]) ++probe;
  // Without a pixel that differs, the cases below could not tell a face from a back.
  ASSERT_LT(probe, face.size());
  // The frame is 60 pixels wide, so the remainder is the column and the quotient the row.
  const int px = static_cast<int>(probe % 60), py = static_cast<int>(probe / 60);
  CCardPile& pile = Pile(200, 200, 0, 20);
  PutCards(table(), pile, {id});
  struct Case {
    int shoeFace, allFaceDown;
    const std::vector<uint16_t>& shows;
  };
  const Case cases[] = {{1, 0, face}, {1, 1, back}, {0, 0, back}};
  for (const Case& c : cases) {
    // The face is kept by shoe place because several decks hold the same id more than once. The
    // card record is shared, so drawing a pile face down must leave it face up for the next pile.
    table().shoeFaceUp[pile.shoePositions[0]] = c.shoeFace;
    FillSurface(g_backBuffer, 0x1234, nullptr);
    table().DrawPile(&pile, -1, 0, 0, c.allFaceDown);
    EXPECT_EQ(PixelAt(g_backBuffer, 200 + px, 200 + py), c.shows[probe]) << c.shoeFace << c.allFaceDown;
    EXPECT_EQ(table().cards[id].faceUp, 1);
  }
}

TEST_F(CardPileTable, AnEmptyPileShowsTheEmptyCardAndTheRedMarkerWhenAsked) {
  CCardPile& pile = Pile(200, 200, 0, 20);
  FillSurface(g_backBuffer, 0x1234, nullptr);
  table().DrawPile(&pile, -1, 0, 0, 0);
  EXPECT_EQ(PixelAt(g_backBuffer, 230, 250), 0x7BCF);
  EXPECT_EQ(pile.Width(), 60);
  EXPECT_EQ(pile.Height(), 100);
  table().DrawPile(&pile, -1, 0, 1, 0);
  const uint16_t marked = PixelAt(g_backBuffer, 230, 250);
  EXPECT_NE(marked, 0x7BCF);
  // The top five bits of a 565 pixel are its red. The empty card has 15 there, and the marker has
  // to raise it.
  EXPECT_GT(marked >> 11, 0x7BCF >> 11);  // redder
  FillSurface(g_backBuffer, 0x1234, nullptr);
  // The third argument leaves out the empty card, so the fill colour is still there.
  table().DrawPile(&pile, -1, 1, 0, 0);
  EXPECT_EQ(PixelAt(g_backBuffer, 230, 250), 0x1234);
}

// Whether the pile frame's rim shows at a design point.
class CardPileFrames : public CardPileTable {
 protected:
  int RimAt(int x, int y) { return PixelAt(g_backBuffer, x, y) != 0x1234; }
  // The piles are drawn first because the frames are sized from the extents that drawing records.
  // The surface is then wiped, so that whatever differs from 0x1234 belongs to a frame.
  void DrawFrames() {
    for (int i = 0; i < table().LivePileCount(); ++i) table().DrawPile(&table().piles[i], -1, 0, 0, 0);
    FillSurface(g_backBuffer, 0x1234, nullptr);
    table().DrawPileMarkers();
  }
};

TEST_F(CardPileFrames, AFrameReachesItsMarginsAroundTheDrawnPile) {
  CCardPile& pile = Pile(100, 100, 0, 20);
  // Two steps of 20 and a card of 100 make the extent 140 high.
  PutCards(table(), pile, {Card(2, 0), Card(3, 0), Card(4, 0)});
  DrawFrames();
  // Extent 60 x 140, margins 10: the frame covers (90, 90) to (170, 250).
  EXPECT_TRUE(RimAt(130, 91));
  EXPECT_FALSE(RimAt(130, 89));
  EXPECT_TRUE(RimAt(91, 170));
  EXPECT_FALSE(RimAt(89, 170));
  EXPECT_TRUE(RimAt(130, 248));
  EXPECT_FALSE(RimAt(130, 251));
  EXPECT_FALSE(RimAt(130, 170));  // the middle stays clear

  pile.values[kValueNoFrame] = 1;
  DrawFrames();
  EXPECT_FALSE(RimAt(130, 91));
  // Margins so negative that nothing is left: no frame, and nothing drawn wrong.
  pile.values[kValueNoFrame] = 0;
  // Two margins of -200 take 400 off an extent of 60 by 140, which leaves a negative size.
  pile.values[kValueMarginH] = pile.values[kValueMarginV] = -200;
  DrawFrames();
  EXPECT_EQ(PixelsOf(g_backBuffer), std::vector<uint16_t>(800 * 600, 0x1234));
  // An empty pile is framed tight.
  pile.count = 0;
  // The margins are still -200 here, so a rim just inside y 100 shows that an empty pile ignores
  // them.
  DrawFrames();
  EXPECT_TRUE(RimAt(130, 101));
  EXPECT_FALSE(RimAt(130, 99));
}

TEST_F(CardPileFrames, ClosedGapsHideOnlyTheRestOfTheirRunOfNormalPiles) {
  // Piles: 0 normal with cards, 1 normal empty, 2 normal with cards, 3 a stock, 4 normal.
  TableLayout& layout = table().layout;
  for (int i = 0; i < 5; ++i) Pile(20 + 150 * i, 100, 0, 20);
  // The stock ends the run of normal piles. Pile 1 is empty and closes itself and pile 2, although
  // pile 2 has cards; pile 4 begins a new run and stays in play.
  table().piles[3].type = kPileStock;
  PutCards(table(), table().piles[3], {Card(9, 3)});
  PutCards(table(), table().piles[0], {Card(5, 0)});
  PutCards(table(), table().piles[2], {Card(6, 0)});
  PutCards(table(), table().piles[4], {Card(7, 0)});
  const int open[5] = {0, 0, 0, 0, 0};
  const int closed[5] = {0, 1, 1, 0, 0};
  for (int closeGaps : {0, 1}) {
    layout.closeGaps = closeGaps;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(table().PileOutOfPlay(i), closeGaps ? closed[i] : open[i]) << i;
  }
  DrawFrames();
  const int framed[5] = {1, 0, 0, 1, 1};
  // Each x is the middle of a 60-wide pile, and y 92 lies within the margin of 10 above it, where
  // only a pile with cards has a rim.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RimAt(50 + 150 * i, 100 - 8), framed[i]) << i;
  EXPECT_FALSE(RimAt(200, 102));  // where the empty pile's own frame would stand
  // Cards carried from the empty pile keep it and the rest of its run in play.
  PutCards(table(), table().workPiles[0], {Card(8, 1)});
  // Ties the carried card to pile 1, which is then no longer counted as a gap even though
  // closeGaps is still 1.
  table().workPiles[0].source = 1;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(table().PileOutOfPlay(i), 0) << i;
}

class CardPileSmallTable : public CardPileTable {
 protected:
  CardPileSmallTable() : CardPileTable(640, 480) {}
};

// 640 / 800 is 0.8, so (700, 400) becomes (560, 320). The card shrinks as well, to 48 by 80
// pixels, and the last pixel hit is (607, 399). Pointer places are in screen pixels, unlike the
// pile's own.
TEST_F(CardPileSmallTable, PlacesAreDesignUnitsScaledToTheDisplay) {
  // A pile at the right edge of the design is still on a 640-pixel screen, at 0.8 of its place.
  CCardPile& pile = Pile(700, 400, 0, 20);
  PutCards(table(), pile, {Card(13, 2)});
  FillSurface(g_backBuffer, 0x1234, nullptr);
  table().DrawPile(&pile, -1, 0, 0, 0);
  int x = 0, y = 0;
  CardPlace(table().cards[Card(13, 2)], &x, &y);
  EXPECT_EQ(x, 560);
  EXPECT_EQ(y, 320);
  EXPECT_EQ(Hit(pile, 560, 320, 0), 0);
  EXPECT_EQ(Hit(pile, 607, 399, 0), 0);
  EXPECT_EQ(Hit(pile, 608, 360, 0), -99);
  EXPECT_EQ(Hit(pile, 559, 360, 0), -99);
}

// The glide, at 60 frames a second unless a test says otherwise.
class CardPileGlide : public ::testing::Test {
 protected:
  void SetUp() override {
    g_frameRate = 60.0f;
    target_.lastCardX = 300;
    target_.lastCardY = 12;
    target_.x = 300;
    target_.y = 12;
    // A glide keeps the pile on the table by its size, and these piles are not drawn, so the
    // extent is set by hand.
    mover_.extentWidth = 60;
    mover_.extentHeight = 100;
  }
  void TearDown() override { g_frameRate = 60.0f; }
  // Speed, flight time and homing steps persist in the pile between calls. All of them are cleared
  // so that one glide does not colour the next.
  void Reset(float x, float y) {
    mover_.x = x;
    mover_.y = y;
    mover_.velocityX = mover_.velocityY = mover_.flightTime = 0.0f;
    mover_.homingX = mover_.homingY = 0;
  }
  // Frames until the glide arrives, up to the budget.
  int FramesToArrive(int budget) {
    // GlideTo returns 0 on arrival. The zeros mean no new throw; a throw already under way lives
    // on in the pile's stored velocity. Reaching the budget means the glide did not finish.
    return FramesUntilDone([&] { return mover_.GlideTo(target_, 1, 0.0f, 0.0f, 0.0f, 0.0f); }, budget);
  }
  CCardPile mover_, target_;
};

TEST_F(CardPileGlide, HomingClosesASixthOfTheDistanceAtLeastFive) {
  mover_.GlideTo(target_, 1, 0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(mover_.homingX, 50);  // 300 / 6
  EXPECT_EQ(mover_.homingY, 2);   // 12 / 6: one axis fast enough keeps the other's speed
  EXPECT_FLOAT_EQ(mover_.x, 50.0f);
  EXPECT_FLOAT_EQ(mover_.y, 2.0f);
  mover_.x = 280;
  mover_.y = 0;
  // The steps are worked out afresh on each call. From (280, 0) a sixth of the way is only 3 and
  // 2, both below the minimum, so both axes are raised to 5.
  mover_.GlideTo(target_, 1, 0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(mover_.homingX, 5);
  EXPECT_EQ(mover_.homingY, 5);
}

TEST_F(CardPileGlide, AThrownPileFliesFreelyUntilItSlowsThenHomes) {
  mover_.x = 400;
  mover_.y = 300;
  // The throw is given once; later calls pass zeros, and the pile slows from its stored velocity.
  EXPECT_EQ(mover_.GlideTo(target_, 1, 10.0f, 0.0f, 0.0f, 0.0f), 1);
  EXPECT_GT(mover_.x, 409.0f);  // away from the target at first
  EXPECT_EQ(mover_.homingX, 0);
  int frames = 1;
  while (frames < 600 && mover_.homingX == 0 && mover_.GlideTo(target_, 1, 0.0f, 0.0f, 0.0f, 0.0f)) ++frames;
  EXPECT_LT(std::fabs(mover_.velocityX), kGlideSlowVelocity);
  // Friction takes half a unit a frame at this rate, so a speed of 10 lasts at most about 20
  // frames, and the bounds lie on either side of that.
  EXPECT_GT(frames, 10);
  EXPECT_LT(frames, 30);
  EXPECT_LT(FramesToArrive(600), 600);
}

TEST_F(CardPileGlide, AFastThrowHomesOnceItsFlightTimeRunsOut) {
  for (float flown : {0.9f, 1.1f}) {
    Reset(400, 250);
    // Fast enough that one frame of friction cannot bring it down to the slow limit, which leaves
    // the flight time as the only reason to home.
    mover_.velocityX = 20.0f;
    mover_.flightTime = flown;
    mover_.GlideTo(target_, 1, 0.0f, 0.0f, 0.0f, 0.0f);
    // The target lies to the left and the step is still positive: homingX holds a size, not a
    // direction.
    EXPECT_EQ(mover_.homingX > 0, flown > kGlideTimeLimit) << flown;
  }
}

TEST_F(CardPileGlide, TheTablesEdgesSendAPileBack) {
  // One frame at 20 would carry the pile over the right edge, while it already stands above the
  // top one. A single call must therefore handle both axes.
  mover_.x = 760;
  mover_.velocityX = 20.0f;
  mover_.y = -30;
  mover_.velocityY = -8.0f;
  mover_.GlideTo(target_, 1, 0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_LE(mover_.x, kPileAreaRight);
  EXPECT_FLOAT_EQ(mover_.velocityX, -10.0f + 0.5f);  // bounced at half, then one frame of friction
  EXPECT_GE(mover_.y, 0.0f);
  EXPECT_GT(mover_.velocityY, 0.0f);
}

TEST_F(CardPileGlide, EveryGlideArrivesAtAnyFrameRate) {
  for (float rate : {10.0f, 60.0f, 1000.0f}) {
    g_frameRate = rate;
    for (float throwSpeed : {0.0f, 14.0f, -45.0f}) {
      Reset(700, 450);
      mover_.GlideTo(target_, 1, throwSpeed, 0.0f, 0.0f, 0.0f);
      // The budget is ten seconds at each rate, so a glide that crawls at very short frames or
      // overshoots at long ones fails.
      EXPECT_LT(FramesToArrive(static_cast<int>(rate) * 10), static_cast<int>(rate) * 10) << rate << " " << throwSpeed;
    }
    // Straight, at given speeds: a sixtieth of a second for the whole way at speed = distance.
    mover_.x = 0;
    mover_.y = 12;
    target_.extentWidth = 0;
    const int frames = FramesUntilDone([&] { return mover_.GlideTo(target_, 0, 0.0f, 0.0f, 300.0f, 1.0f); }, 10000);
    // The whole way takes a sixtieth of a second: 1 frame at 10 a second and at most 17 at 1000,
    // where 1000 / 60 is cut to 16. The extra one allows for the part frame.
    EXPECT_LE(frames, static_cast<int>(rate / 60.0f) + 1) << rate;
  }
}

// A pile set off the table is reached at the table's edge.
TEST_F(CardPileGlide, AnAimOffTheTableIsTheNearestPointOnIt) {
  target_.lastCardX = 5000;
  target_.lastCardY = -300;
  target_.x = 5000;
  // The edges hold the pile on the table, so an aim left at 5000 could not be reached and the
  // glide would use up its budget.
  EXPECT_LT(FramesToArrive(6000), 6000);
  EXPECT_FLOAT_EQ(mover_.x, kPileAreaRight);
  EXPECT_FLOAT_EQ(mover_.y, 0.0f);
}

}  // namespace
