// Playing a rule-driven table with the mouse: the throw's shape, lifts and releases under the rules
// and without them, single cards, the stock's clicks, redeals and refills, the drop actions, the
// inherit lock, closing gaps, covered piles, cards dropping on a pile they pass and cards taken up
// again in flight.
#include <gtest/gtest.h>

#include <vector>

#include "CardTestSupport.h"
#include "GameFlow.h"
#include "Input.h"
#include "TablePlay.h"
#include "TableTestSupport.h"

namespace {

// Drives CTablePlay frame by frame against a small table made for each case. A test writes piles
// and rules into the layout, calls Build to turn them into live piles, lays cards by hand, and
// then either plays the mouse through Drag and Frame or calls Lift, DropOn and ClickStock
// directly. Layout changes come before Build and cards after it, because Build copies the piles
// and leaves them empty. Mouse, click latch and frame rate are globals shared with the code under
// test. The budget here bounds the frames spent waiting for cards to come to rest.
constexpr int kBudget = 2000;

// The cards from bottom to top, without their facing: a card compares equal face up or face down,
// so tests check FaceUp separately where it matters.
std::vector<int> Ids(const CCardPile& pile) { return std::vector<int>(pile.cards, pile.cards + pile.Count()); }

class TablePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    UseRandomSequence({5, 13, 2, 40});
    g_frameRate = 60.0f;
    g_mouseState = MouseState{};
    g_clickLatch = 0;
    PointerAt(0, 0);
    ClearLayout(layout());
  }
  // These globals outlive the fixture, so a held button or a rate of 120 would otherwise carry
  // over into the next test.
  void TearDown() override {
    g_mouseState = MouseState{};
    g_clickLatch = 0;
    g_frameRate = 60.0f;
  }
  CCardTable& table() { return scene_.table(); }
  TableLayout& layout() { return scene_.table().layout; }
  // Points into the layout itself, at the rule words of the pile with that index, as AddPile
  // returned it.
  int32_t* Rules(int pile) { return layout().rules[pile].words; }
  // The layout's piles, empty, on a fresh one-deck shoe; play begins.
  void Build() {
    table().ShuffleShoe(1, 1);
    CopyPiles(table());
    // -1 stands for no such pile. Tests that build several tables in a row need the reset, or a
    // case without a gathering pile could keep the index from the case before.
    table().dealingPile = table().gatheringPile = -1;
    for (int i = 0; i < table().LivePileCount(); ++i) {
      if (table().piles[i].type == kPileStock) table().dealingPile = i;
      if (table().piles[i].type == kPileGathering) table().gatheringPile = i;
    }
    // Goes straight to play with no dealing, so the piles hold just what the test lays on them.
    play_.state = kPlayPlaying;
  }
  // The pointer is tracked first, so that Play works with the movement of this frame and not of
  // the one before.
  TablePlayEvents Frame() {
    play_.TrackPointer();
    return play_.Play(table(), style_);
  }
  // Frames until nothing is carried or in flight.
  int Settle() {
    int frames = 0;
    // A result equal to kBudget means the cards never came to rest, which is why callers expect
    // less than kBudget.
    while (frames < kBudget && play_.CardsMoving(table())) {
      Frame();
      ++frames;
    }
    return frames;
  }
  // A press at (x, y), the pointer moved to (toX, toY) with the button held, and, when `gentle`, a
  // frame held still there before the release.
  void Drag(int x, int y, int toX, int toY, int gentle, int right = 0) {
    // The first frame lets the pointer arrive with no button down, so the press is a fresh click
    // at (x, y). The jump to the target counts as movement in the frame that makes it. With
    // `gentle` a frame without movement follows before the release, and that is what tells a drop
    // from a throw.
    PointerAt(x, y);
    Frame();
    HoldButtons(!right, right);
    Frame();
    PointerAt(toX, toY);
    Frame();
    if (gentle) Frame();
    HoldButtons(0, 0);
    Frame();
  }
  CCardScene scene_;
  CTablePlay play_;
  TablePlayStyle style_;
};

// In these rows the larger component decides: 5 against 3 is raised to 14, -60 is cut to -45, and
// the smaller one is kept. Where both are equally large, as in (1, 1) and (9, -9), nothing
// changes.
TEST(ShapeThrow, FlicksBecomeThrowsAndNothingFliesFasterThan45) {
  struct Row {
    float vx, vy, wantX, wantY;
  };
  const Row rows[] = {
      {5, 3, 14, 3},   {-5, 4, -14, 4}, {-5, 6, -5, 14}, {50, 0, 45, 0},   {3, 5, 14, 5},
      {0, 5, 0, 14},   {0, -50, 0, -45}, {1, 1, 1, 1},   {9, -9, 9, -9},  {-60, 9, -45, 9},
  };
  for (const Row& row : rows) {
    float vx = row.vx, vy = row.vy;
    ShapeThrow(&vx, &vy);
    EXPECT_EQ(vx, row.wantX) << row.vx << ", " << row.vy;
    EXPECT_EQ(vy, row.wantY) << row.vx << ", " << row.vy;
  }
}

TEST_F(TablePlayTest, ThePointersMovementCountsPerSixtiethInDesignUnits) {
  // The first sample must give no movement, although the fixture had put the pointer at (0, 0).
  PointerAt(100, 100);
  play_.TrackPointer();
  EXPECT_EQ(play_.moveX, 0.0f);
  PointerAt(105, 97);
  play_.TrackPointer();
  EXPECT_FLOAT_EQ(play_.moveX, 5.0f);
  EXPECT_FLOAT_EQ(play_.moveY, -3.0f);
  // The same 5 units now pass in half the time, so they count double: 5 * 120 / 60 = 10.
  g_frameRate = 120.0f;
  PointerAt(110, 97);
  play_.TrackPointer();
  EXPECT_FLOAT_EQ(play_.moveX, 10.0f);
}

// A build step of -3 makes both piles refuse all cards. With the rules off, a still release gets
// past that and a throw does not. The source refuses too, so a card that comes back to it shows
// that going home is not tested.
TEST_F(TablePlayTest, ReleasesOnARefusingPileAndOnTheirOwnPile) {
  struct Case {
    const char* name;
    int rulesEnforced, gentle, toOwnPile;
    size_t onSource, onTarget;
  };
  const Case cases[] = {
      {"rules off, let go still: dropped", 0, 1, 0, 0, 2},
      {"rules off, thrown: refused, home again", 0, 0, 0, 1, 1},
      {"rules on, let go still: refused", 1, 1, 0, 1, 1},
      {"back on its own pile, which takes nothing: no rule test", 1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    ClearLayout(layout());
    layout().rulesEnforced = c.rulesEnforced;
    const int source = AddPile(layout(), 100, 100);
    const int target = AddPile(layout(), 400, 100);
    Rules(source)[kRuleBuildStep] = -3;
    Rules(target)[kRuleBuildStep] = -3;
    Build();
    LayCards(table(), table().piles[source], {Card(5, 0)});
    LayCards(table(), table().piles[target], {Card(kKingRank, 2)});
    const int toX = c.toOwnPile ? 130 : 430;
    Drag(120, 150, toX, 160, c.gentle);
    EXPECT_LT(Settle(), kBudget) << c.name;
    EXPECT_EQ(static_cast<size_t>(table().piles[source].Count()), c.onSource) << c.name;
    EXPECT_EQ(static_cast<size_t>(table().piles[target].Count()), c.onTarget) << c.name;
    // An empty work pile shows that no card was left in the hand or in the air.
    EXPECT_EQ(table().workPiles[0].Count(), 0) << c.name;
  }
}

// The press on the 9 would take the 9, 8 and 7 together, but the 8 and the 7 are both red, so
// nothing is lifted. The release in between makes the second press a new click.
TEST_F(TablePlayTest, ALiftTakesTheRunTheRulesAllowAndTurnsItFaceUp) {
  layout().rulesEnforced = 1;
  const int column = AddPile(layout(), 100, 100);
  Rules(column)[kRuleBuildStep] = 1;
  Rules(column)[kRuleDirection] = 1;
  Rules(column)[kRuleRunSuit] = -1;
  Build();
  // A face-down 2, then a black 9, a red 8 and a red 7: only the 7 alone is a run.
  LayCards(table(), table().piles[column], {Card(2, 3), Card(9, 2), Card(8, 0), Card(7, 1)}, 1);
  PointerAt(110, 125);  // on the 9
  Frame();
  HoldButtons(1, 0);
  Frame();
  EXPECT_EQ(table().workPiles[0].Count(), 0);
  EXPECT_EQ(g_clickLatch, 0);  // the click was taken all the same
  HoldButtons(0, 0);
  Frame();
  PointerAt(110, 180);  // on the 7, the top card
  Frame();
  HoldButtons(1, 0);
  const TablePlayEvents lifted = Frame();
  EXPECT_EQ(lifted.liftedFrom, column);
  ASSERT_EQ(table().workPiles[0].Count(), 1);
  EXPECT_TRUE(table().workPiles[0].FaceUp(0));
  // Both the play and the work pile remember the column, so refused cards can find their way home.
  EXPECT_EQ(play_.returnPile, column);
  EXPECT_EQ(table().workPiles[0].source, column);
  EXPECT_TRUE(play_.carried);
}

TEST_F(TablePlayTest, TheRightButtonMovesOneCardAndInsertsItWithoutARuleTest) {
  layout().rulesEnforced = 1;
  const int source = AddPile(layout(), 100, 100);
  const int empty = AddPile(layout(), 300, 100);
  const int target = AddPile(layout(), 500, 100);
  // With the rules on and -3 everywhere, a tested drop would fail on each of these piles. The
  // cards can arrive only because a single card is not judged.
  for (int pile : {source, empty, target}) Rules(pile)[kRuleBuildStep] = -3;
  Build();
  LayCards(table(), table().piles[source], {Card(3, 2), Card(7, 0), Card(9, 3)});
  LayCards(table(), table().piles[target], {Card(2, 1), Card(4, 1)});
  // The 7 from the middle of the pile onto the empty pile: at its bottom.
  Drag(110, 125, 310, 130, 1, 1);
  Settle();
  EXPECT_EQ(Ids(table().piles[source]), (std::vector<int>{Card(3, 2), Card(9, 3)}));
  EXPECT_EQ(Ids(table().piles[empty]), (std::vector<int>{Card(7, 0)}));
  // The 9 onto the 2 of the target, which refuses everything: just above the 2.
  Drag(110, 150, 510, 110, 1, 1);
  Settle();
  EXPECT_EQ(Ids(table().piles[target]), (std::vector<int>{Card(2, 1), Card(9, 3), Card(4, 1)}));
  EXPECT_EQ(play_.singleCard, 0);
}

// Three cards a click are asked for, but the stock holds two and deals both. Dealing turns the
// order 4, 9 into 9, 4, and taking the waste back from its top restores 4, 9. With a refill limit
// of 1 the second return is refused, and the counter stays at 1.
TEST_F(TablePlayTest, TheStockDealsWhatItHoldsThenTakesAPileBackAsOftenAsItsLimit) {
  const int stock = AddPile(layout(), 100, 100, 0, kPileStock);
  const int waste = AddPile(layout(), 300, 100);
  layout().piles[waste].values[kValueCardsPerClick] = 3;
  layout().piles[waste].values[kValueRefillLimit] = 1;
  Build();
  LayCards(table(), table().piles[stock], {Card(4, 0), Card(9, 1)}, 2);
  EXPECT_EQ(play_.ClickStock(table()), 0);
  ASSERT_EQ(table().piles[waste].Count(), 2);
  EXPECT_EQ(Ids(table().piles[waste]), (std::vector<int>{Card(9, 1), Card(4, 0)}));
  EXPECT_TRUE(table().piles[waste].FaceUp(0) && table().piles[waste].FaceUp(1));
  // Empty: the waste goes back, face down, its top card first (so it is dealt last again).
  play_.ClickStock(table());
  EXPECT_EQ(table().piles[waste].Count(), 0);
  EXPECT_EQ(Ids(table().piles[stock]), (std::vector<int>{Card(4, 0), Card(9, 1)}));
  EXPECT_FALSE(table().piles[stock].FaceUp(0));
  EXPECT_EQ(table().refillCounters[waste], 1);
  play_.ClickStock(table());
  play_.ClickStock(table());  // the limit is spent: the waste keeps its cards
  EXPECT_EQ(table().piles[waste].Count(), 2);
  EXPECT_EQ(table().piles[stock].Count(), 0);
  EXPECT_EQ(table().refillCounters[waste], 1);
}

// A result of 1 means that the click began a redeal. The test sets the state back to playing by
// hand, without running the regathering, so the stock is still empty at the next click and the
// count can go from 1 to 2.
TEST_F(TablePlayTest, AnEmptyStockRedealsOncePerClickWhileRedealsRemain) {
  layout().redealLimit = 2;
  const int stock = AddPile(layout(), 100, 100, 0, kPileStock);
  const int waste = AddPile(layout(), 300, 100);
  layout().piles[waste].values[kValueCardsPerClick] = 1;
  Build();
  LayCards(table(), table().piles[waste], {Card(4, 0)});
  // A stock with cards deals, whatever redeals remain.
  LayCards(table(), table().piles[stock], {Card(6, 0)});
  EXPECT_EQ(play_.ClickStock(table()), 0);
  EXPECT_EQ(table().piles[waste].Count(), 2);
  EXPECT_EQ(table().redealCount, 0);
  // Empty: one redeal a click, and the click deals nothing.
  EXPECT_EQ(play_.ClickStock(table()), 1);
  EXPECT_EQ(play_.state, kPlayRegathering);
  EXPECT_EQ(table().redealCount, 1);
  EXPECT_EQ(table().piles[waste].Count(), 2);
  play_.state = kPlayPlaying;
  EXPECT_EQ(play_.ClickStock(table()), 1);
  EXPECT_EQ(table().redealCount, 2);
  play_.state = kPlayPlaying;
  EXPECT_EQ(play_.ClickStock(table()), 0);  // spent: the waste goes back instead
  EXPECT_EQ(table().piles[stock].Count(), 2);
}

// The column starts with all the cards but the ace, which leaves the stock empty, so the click
// starts the redeal. Afterwards the deck adds up again: 1 kept out, 2 dealt to the column and 49
// in the stock make 52.
TEST_F(TablePlayTest, TheRegatheringShufflesTheStockAndDealsAgain) {
  layout().redealLimit = 1;
  const int stock = AddPile(layout(), 100, 400, 0, kPileStock);
  const int kept = AddPile(layout(), 300, 100, 1, kPileKeptOut);
  const int column = AddPile(layout(), 500, 100, 2);
  Build();
  LayCards(table(), table().piles[kept], {Card(kAceRank, 0)});
  LayRest(table(), table().piles[column]);
  play_.ClickStock(table());
  // The bound turns a deal that never finishes into a failed assertion instead of a hanging test.
  int frames = 0;
  while (play_.state != kPlayPlaying && frames++ < 200000) play_.RunDealing(table());
  ASSERT_EQ(play_.state, kPlayPlaying);
  EXPECT_EQ(table().piles[kept].Count(), 1);
  EXPECT_EQ(table().piles[column].Count(), 2);
  EXPECT_EQ(table().piles[stock].Count(), 49);
  EXPECT_EQ(CardsOnceProblem(table()), "");
}

// Y is dropped on X, and the action decides which of them goes on to the gathering pile. Action 3
// sends X first and Y after it, so the pile reads X, Y from the bottom. X is laid face down, so
// the check on the gathered cards also shows that it was turned.
TEST_F(TablePlayTest, TheDropActions) {
  struct Case {
    const char* name;
    int action;
    int landingHolds;  // 1: the landing pile holds a card
    int withGathering;
    std::vector<int> landing, gathered;
  };
  const int X = Card(6, 2), Y = Card(5, 0);
  const Case cases[] = {
      {"0: the cards stay", 0, 1, 1, {X, Y}, {}},
      {"1: the cards go on to the gathering pile", 1, 1, 1, {X}, {Y}},
      {"2: they stay, the card they land on goes", 2, 1, 1, {Y}, {X}},
      {"3: the card landed on first, then they go", 3, 1, 1, {}, {X, Y}},
      {"3 on an empty pile: the cards stay", 3, 0, 1, {Y}, {}},
      {"1 without a gathering pile: the cards stay", 1, 1, 0, {X, Y}, {}},
  };
  for (const Case& c : cases) {
    ClearLayout(layout());
    const int source = AddPile(layout(), 100, 300);
    const int landing = AddPile(layout(), 300, 300);
    const int gathering = c.withGathering ? AddPile(layout(), 600, 50, 0, kPileGathering) : -1;
    layout().piles[landing].values[kValueDropAction] = c.action;
    Build();
    LayCards(table(), table().piles[source], {Y});
    if (c.landingHolds) LayCards(table(), table().piles[landing], {X}, 1);
    // No frame has placed the pointer on the pile here, so the test sets the grab point itself
    // before it calls Lift.
    table().piles[source].grabX = 100;
    table().piles[source].grabY = 300;
    ASSERT_TRUE(play_.Lift(table(), source, 0, 0)) << c.name;
    play_.DropOn(table(), landing, 1);
    EXPECT_LT(Settle(), kBudget) << c.name;
    EXPECT_EQ(Ids(table().piles[landing]), c.landing) << c.name;
    if (gathering >= 0) {
      EXPECT_EQ(Ids(table().piles[gathering]), c.gathered) << c.name;
      for (int k = 0; k < table().piles[gathering].Count(); ++k) EXPECT_TRUE(table().piles[gathering].FaceUp(k)) << c.name;
    }
  }
}

// A judge distance of 1 hands the decision to the pile one index before the landing pile, so the
// order of the AddPile calls matters. The 6 is accepted for the 5 on the judge but lies on the
// landing pile. With the inherit lock set, that pile becomes kept out when its judge is, and stays
// normal otherwise.
TEST_F(TablePlayTest, ADropJudgedByAKeptOutPileLocksItsLandingPile) {
  for (int judgeType : {kPileKeptOut, kPileNormal}) {
    ClearLayout(layout());
    layout().rulesEnforced = 1;
    const int judge = AddPile(layout(), 100, 100, 0, judgeType);
    const int landing = AddPile(layout(), 200, 100);
    const int source = AddPile(layout(), 400, 100);
    Rules(judge)[kRuleBuildStep] = 1;
    Rules(judge)[kRuleSuit] = 0;
    Rules(landing)[kRuleJudgeDistance] = 1;
    Rules(landing)[kRuleInheritLock] = 1;
    Build();
    LayCards(table(), table().piles[judge], {Card(5, 2)});
    LayCards(table(), table().piles[source], {Card(6, 2)});
    Drag(410, 150, 210, 140, 1);
    Settle();
    EXPECT_EQ(table().piles[landing].Count(), 1) << judgeType;
    EXPECT_EQ(table().piles[landing].type, judgeType == kPileKeptOut ? kPileKeptOut : kPileNormal);
  }
}

// The 3 leaves pile 1 for pile 0, and the 4 from pile 2 moves into the gap, so the empty pile ends
// up last. The piles are checked right after DropOn with no frames run, so the gap must be closed
// within that call.
TEST_F(TablePlayTest, ADropClosesTheGapItLeaves) {
  layout().closeGaps = 1;
  for (int i = 0; i < 3; ++i) AddPile(layout(), 100 + 100 * i, 100);
  Build();
  LayCards(table(), table().piles[0], {Card(2, 0)});
  LayCards(table(), table().piles[1], {Card(3, 0)});
  LayCards(table(), table().piles[2], {Card(4, 0)});
  table().piles[1].grabX = 200;
  table().piles[1].grabY = 100;
  ASSERT_TRUE(play_.Lift(table(), 1, 0, 0));
  play_.DropOn(table(), 0, 1);
  EXPECT_EQ(Ids(table().piles[0]), (std::vector<int>{Card(2, 0), Card(3, 0)}));
  EXPECT_EQ(Ids(table().piles[1]), (std::vector<int>{Card(4, 0)}));
  EXPECT_EQ(table().piles[2].Count(), 0);
}

// The pointer lies left of and above the upper pile's corner at (130, 150), so it can only touch
// the lower card. That card is still not hit, because the covered check looks at the whole pile
// and not just at the point under the pointer.
TEST_F(TablePlayTest, ACoveredPileIsHitOnlyOnceNothingLiesOverIt) {
  const int under = AddPile(layout(), 100, 100);
  const int over = AddPile(layout(), 130, 150);
  layout().piles[under].coveredCheck = 1;
  layout().piles[under].fanDy = 0;
  layout().piles[over].fanDy = 0;
  Build();
  LayCards(table(), table().piles[under], {Card(9, 0)});
  LayCards(table(), table().piles[over], {Card(4, 0)});
  PointerAt(105, 105);  // on the part of the lower card nothing hides
  Frame();
  Frame();
  EXPECT_EQ(play_.hoverPile, -1);
  table().piles[over].count = 0;
  Frame();
  Frame();
  EXPECT_EQ(play_.hoverPile, under);
}

// The taker stands between home and the refuser, on the path of the flight back. The refuser sends
// the 9 away, and on its way from 600 to 100 it meets the 10, whose rules accept it, so it never
// reaches home.
TEST_F(TablePlayTest, CardsGoingHomeDropOnAPileOnTheWayThatTakesThem) {
  layout().rulesEnforced = 1;
  const int home = AddPile(layout(), 100, 100);
  const int taker = AddPile(layout(), 350, 100);
  const int refuser = AddPile(layout(), 600, 100);
  Rules(taker)[kRuleBuildStep] = 1;
  Rules(taker)[kRuleDirection] = 1;
  Rules(taker)[kRuleSuit] = 2;
  Rules(refuser)[kRuleBuildStep] = -3;
  Build();
  LayCards(table(), table().piles[home], {Card(9, 0)});
  LayCards(table(), table().piles[taker], {Card(10, 2)});
  LayCards(table(), table().piles[refuser], {Card(kKingRank, 0)});
  Drag(110, 150, 610, 150, 1);
  EXPECT_LT(Settle(), kBudget);
  EXPECT_EQ(Ids(table().piles[taker]), (std::vector<int>{Card(10, 2), Card(9, 0)}));
  EXPECT_EQ(table().piles[home].Count(), 0);
}

// There is no Settle after the drag, because the card has to be still in the air for the press.
// The pointer is placed from the work pile's current position, 20 units inside its corner. Home
// stays empty, since the card is back in the hand.
TEST_F(TablePlayTest, CardsInFlightAreTakenUpAgainByAPressOnThem) {
  layout().rulesEnforced = 1;
  const int home = AddPile(layout(), 100, 100);
  const int refuser = AddPile(layout(), 600, 100);
  Rules(refuser)[kRuleBuildStep] = -3;
  Build();
  LayCards(table(), table().piles[home], {Card(9, 0)});
  LayCards(table(), table().piles[refuser], {Card(kKingRank, 0)});
  Drag(110, 150, 610, 150, 1);
  ASSERT_EQ(table().workPiles[0].Count(), 1);
  ASSERT_FALSE(play_.carried);
  const CCardPile& work = table().workPiles[0];
  PointerAt(static_cast<int>(work.x) + 20, static_cast<int>(work.y) + 20);
  HoldButtons(1, 0);
  Frame();
  EXPECT_TRUE(play_.carried);
  EXPECT_EQ(table().piles[home].Count(), 0);
}

}  // namespace
