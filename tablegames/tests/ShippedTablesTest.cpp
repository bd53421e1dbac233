// The card tables that ship with the game: each is a valid layout that deals out through the air
// with every card on the table once, and each allows a legal move of every kind of rule it uses,
// made as the player makes it (a lift, then the drop), after which every card is still there once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "GameFlow.h"
#include "GinRummy.h"
#include "Input.h"
#include "Random.h"
#include "TableLayoutArt.h"
#include "TablePlay.h"
#include "TableTestSupport.h"

namespace {

constexpr int kBudget = 400000;
constexpr int kSeeds = 40;

struct Move {
  int from = -1, first = -1, to = -1;
};

class ShippedTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    g_frameRate = 60.0f;
    g_mouseState = MouseState{};
    g_clickLatch = 0;
    PointerAt(0, 0);
  }
  void TearDown() override { SetCardRandom(nullptr); }
  CCardTable& table() { return scene_.table(); }
  CCardPile& Pile(int i) { return table().piles[i]; }
  int32_t* Rules(int i) { return table().layout.rules[i].words; }

  // Shipped table `which` dealt with the game's generator at `seed`, through the air, and played.
  void Deal(int which, uint32_t seed) {
    SetCardRandom(nullptr);
    SeedGameRandom(seed);
    ASSERT_EQ(MakeShippedTable(which, &table().layout), 1);
    char reason[160] = {};
    ASSERT_EQ(ValidateTableLayout(table().layout, reason, sizeof reason), 1) << reason;
    table().SetupFromLayout(0);
    play_.Begin(table(), 0);
    int frames = 0;
    while (play_.state != kPlayPlaying && frames++ < kBudget) play_.RunDealing(table());
    ASSERT_EQ(play_.state, kPlayPlaying) << ShippedTableName(which);
    Settle();
    ASSERT_EQ(CardsOnceProblem(table()), "") << ShippedTableName(which);
  }
  // Frames of play until nothing is in flight (the table drawn, so every extent is measured).
  void Settle() {
    for (int i = 0; i < kBudget; ++i) {
      play_.Play(table(), style_);
      if (!play_.CardsMoving(table())) return;
    }
  }
  // 1 for a pile the pointer cannot reach: placed wholly off the table (a wall of Gaps).
  int OffTable(int i) { return Pile(i).x + kCardDesignWidth <= 0 || Pile(i).y + kCardDesignHeight <= 0; }
  // 1 when a later pile with cards lies over pile `i` (for the piles that check it).
  int Covered(int i) {
    const CCardPile& p = Pile(i);
    if (p.coveredCheck != 1) return 0;
    for (int j = i + 1; j < table().LivePileCount(); ++j) {
      const CCardPile& q = Pile(j);
      if (q.Count() > 0 && RectsOverlap(static_cast<int>(p.x), static_cast<int>(p.y), p.Width(), p.Height(),
                                        static_cast<int>(q.x), static_cast<int>(q.y), q.Width(), q.Height()))
        return 1;
    }
    return 0;
  }
  // The first legal move the rules allow that `wanted` accepts: cards first.. of a pile, lifted as
  // the player may lift them, onto a pile that takes them.
  Move FindMove(const std::function<int(const Move&)>& wanted) {
    CCardPile& scratch = table().workPiles[1];
    for (int from = 0; from < table().LivePileCount(); ++from) {
      const CCardPile& pile = Pile(from);
      if (from == table().dealingPile || pile.Count() == 0 || Covered(from) || table().PileOutOfPlay(from)) continue;
      const int lowest = pile.values[kValueWholePile] == 1 ? 0 : pile.FannedFrom();
      const int highest = pile.values[kValueWholePile] == 1 ? 0 : pile.Count() - 1;
      for (int first = lowest; first <= highest; ++first) {
        if (!pile.FaceUp(first) || !table().CanMoveRun(from, first)) continue;
        scratch.count = 0;
        for (int k = first; k < pile.Count(); ++k) scratch.Append(pile.cards[k], pile.shoePositions[k]);
        scratch.source = from;
        for (int to = 0; to < table().LivePileCount(); ++to) {
          const Move move{from, first, to};
          if (to == from || OffTable(to) || Covered(to) || table().PileOutOfPlay(to) || !table().CanDropOn(scratch, to))
            continue;
          if (wanted(move)) return move;
        }
      }
    }
    return Move{};
  }
  // The move made as the player makes it: the lift, the drop, the flights that follow.
  void Make(const Move& move) {
    CCardPile& from = Pile(move.from);
    from.CardPlace(move.first, &from.grabX, &from.grabY);
    ASSERT_TRUE(play_.Lift(table(), move.from, move.first, 0));
    ASSERT_TRUE(table().CanDropOn(table().workPiles[0], move.to));
    play_.DropOn(table(), move.to, 1);
    Settle();
    ASSERT_EQ(CardsOnceProblem(table()), "");
  }
  // Deals at seed after seed until the table (after `prepare`) offers a move `wanted` accepts.
  Move DealWithMove(int which, const std::function<int(const Move&)>& wanted,
                    const std::function<void()>& prepare = nullptr) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      Deal(which, seed);
      if (prepare) prepare();
      const Move move = FindMove(wanted);
      if (move.from >= 0) return move;
    }
    ADD_FAILURE() << ShippedTableName(which) << ": no deal offers the move";
    return Move{};
  }
  int TypeOf(int pile) { return Pile(pile).type; }
  int Any(const Move&) { return 1; }
  CCardScene scene_;
  CTablePlay play_;
  TablePlayStyle style_;
};

int IsNamed(int which, const char* name) { return std::string(ShippedTableName(which)) == name; }

TEST_F(ShippedTablesTest, EachIsValidAndDealsEveryCardOnce) {
  ASSERT_GE(kShippedTables, 6);
  for (int which = 0; which < kShippedTables; ++which) {
    Deal(which, 7);
    for (int i = 0; i < table().LivePileCount(); ++i) {
      if (i == table().dealingPile || TypeOf(i) == kPileGathering || table().layout.gatherRank != 0) continue;
      EXPECT_EQ(Pile(i).Count(), table().DealTarget(i) + (Rules(i)[kRulePresetRank] > 0 ? 1 : 0))
          << ShippedTableName(which) << " pile " << i;
    }
  }
  auto gin = std::make_unique<TableLayout>();
  MakeGinRummyTable(gin.get());
  char reason[160] = {};
  EXPECT_EQ(GinLayoutFits(*gin, reason, sizeof reason), 1) << reason;
}

TEST_F(ShippedTablesTest, FreeCellMovesRunsAsFarAsItsFreeCellsAllow) {
  const int table0 = 0;
  ASSERT_TRUE(IsNamed(table0, "FreeCell"));
  // A run of two or more from column to column.
  const Move run = DealWithMove(table0, [&](const Move& m) { return Pile(m.from).Count() - m.first >= 2 && m.to >= 8; });
  ASSERT_GE(run.from, 0);
  const int moved = Pile(run.from).Count() - run.first, before = Pile(run.to).Count();
  Make(run);
  EXPECT_EQ(Pile(run.to).Count(), before + moved);
  // A card into a free cell, which then takes no second card.
  const Move cell = FindMove([](const Move& m) { return m.to < 4; });
  ASSERT_GE(cell.from, 0);
  Make(cell);
  EXPECT_EQ(Pile(cell.to).Count(), 1);
  EXPECT_LT(FindMove([&](const Move& m) { return m.to == cell.to; }).from, 0);
}

TEST_F(ShippedTablesTest, SpiderDealsTwoDecksTenAtAClickAndTakesWholeSuitsOff) {
  const int spider = 1;
  ASSERT_TRUE(IsNamed(spider, "Spider"));
  const Move move = DealWithMove(spider, [](const Move& m) { return m.to >= 9; });
  ASSERT_GE(move.from, 0);
  EXPECT_EQ(table().shoeSize, 104);
  Make(move);
  // The stock deals one card onto each of the ten columns.
  const int stock = table().dealingPile;
  const int left = Pile(stock).Count();
  std::vector<int> counts;
  for (int c = 9; c < 19; ++c) counts.push_back(Pile(c).Count());
  play_.ClickStock(table());
  EXPECT_EQ(Pile(stock).Count(), left - 10);
  for (int c = 9; c < 19; ++c) EXPECT_EQ(Pile(c).Count(), counts[c - 9] + 1);
  // A suit from the king down to the ace, laid on a column, goes off to a foundation.
  CCardPile& column = Pile(9);
  while (column.Count() < 13) Pile(stock).MoveCardTo(column, Pile(stock).Count() - 1, kFaceUp);
  const int base = column.Count() - 13;
  for (int k = 0; k < 13; ++k) {
    const int want = CardIdOf(k == 12 ? kAceRank : kKingRank - k, 0);
    for (int p = 0; p < table().LivePileCount(); ++p) {
      CCardPile& other = Pile(p);
      int found = -1;
      for (int j = 0; j < other.Count() && found < 0; ++j)
        if (other.cards[j] == want && !(p == 9 && j >= base && j < base + k)) found = j;
      if (found < 0) continue;
      std::swap(other.cards[found], column.cards[base + k]);
      std::swap(other.shoePositions[found], column.shoePositions[base + k]);
      break;
    }
    table().shoeFaceUp[column.shoePositions[base + k]] = 1;
  }
  ASSERT_EQ(CardsOnceProblem(table()), "");
  Settle();
  const Move suit = FindMove([](const Move& m) { return m.to >= 1 && m.to <= 8; });
  ASSERT_EQ(suit.from, 9);
  EXPECT_EQ(suit.first, base);
  Make(suit);
  EXPECT_EQ(Pile(suit.to).Count(), 13);
  EXPECT_EQ(TypeOf(suit.to), kPileKeptOut);
}

TEST_F(ShippedTablesTest, GapsGathersTheAcesFillsGapsLocksRowsAndRedeals) {
  const int gaps = 2;
  ASSERT_TRUE(IsNamed(gaps, "Gaps"));
  const Move fill = DealWithMove(gaps, [](const Move&) { return 1; });
  ASSERT_GE(fill.from, 0);
  const int gathering = table().gatheringPile;
  ASSERT_EQ(Pile(gathering).Count(), 4);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(CardRankOfId(Pile(gathering).cards[k]), kAceRank);
  const int moving = Pile(fill.from).Top();
  Make(fill);
  EXPECT_EQ(Pile(fill.to).Top(), moving);
  EXPECT_EQ(Pile(fill.from).Count(), 0);
  // A two into a row's first place is locked, judged by the row's wall.
  const int first = 1;  // row 0's first place; its wall is pile 0
  if (Pile(first).Count() > 0) {
    // Make the gap: the place's card changes places with an ace, which then leaves.
    CCardPile& aces = Pile(gathering);
    std::swap(aces.cards[0], Pile(first).cards[0]);
    std::swap(aces.shoePositions[0], Pile(first).shoePositions[0]);
    Pile(first).MoveCardTo(aces, 0, kFaceUp);
  }
  Move lock;
  for (int i = 0; i < table().LivePileCount() && lock.from < 0; ++i)
    if (i != first && i != gathering && Pile(i).Count() == 1 && CardRankOfId(Pile(i).cards[0]) == 2) lock = Move{i, 0, first};
  ASSERT_GE(lock.from, 0);
  const int two = Pile(lock.from).cards[0];
  Make(lock);
  EXPECT_EQ(TypeOf(first), kPileKeptOut);
  // Redeals: the empty stock gathers what is not locked, shuffles and deals it again.
  ASSERT_EQ(Pile(table().dealingPile).Count(), 0);
  EXPECT_EQ(table().redealCount, 0);
  EXPECT_EQ(table().layout.redealLimit, 2);
  EXPECT_EQ(play_.ClickStock(table()), 1);
  int frames = 0;
  while (play_.state != kPlayPlaying && frames++ < kBudget) play_.RunDealing(table());
  ASSERT_EQ(play_.state, kPlayPlaying);
  Settle();
  EXPECT_EQ(Pile(first).cards[0], two);
  EXPECT_EQ(table().redealCount, 1);
  EXPECT_EQ(CardsOnceProblem(table()), "");
  for (int i = 0; i < table().LivePileCount(); ++i) EXPECT_LE(Pile(i).Count(), i == gathering || i == table().dealingPile ? 52 : 1);
}

TEST_F(ShippedTablesTest, AccordionDealsAPileAClickAndClosesUpAfterAMove) {
  const int accordion = 3;
  ASSERT_TRUE(IsNamed(accordion, "Accordion"));
  const Move move = DealWithMove(accordion, [](const Move&) { return 1; }, [&] {
    for (int click = 0; click < 20; ++click) play_.ClickStock(table());
  });
  ASSERT_GE(move.from, 0);
  EXPECT_TRUE(move.to == move.from - 1 || move.to == move.from - 3);
  int piles = 0;
  for (int i = 1; i <= 52; ++i) piles += Pile(i).Count() > 0;
  EXPECT_EQ(piles, 20);
  const int moved = Pile(move.from).Count(), onto = Pile(move.to).Count();
  Make(move);
  EXPECT_EQ(Pile(move.to).Count(), onto + moved);
  piles = 0;
  for (int i = 1; i <= 52; ++i) piles += Pile(i).Count() > 0;
  EXPECT_EQ(piles, 19);
  EXPECT_EQ(table().FindPileGap(), -1);
  // The next click deals to the end of the closed line.
  play_.ClickStock(table());
  EXPECT_EQ(Pile(20).Count(), 1);
}

TEST_F(ShippedTablesTest, AcesUpDiscardsALowerCardOfASuit) {
  const int acesUp = 4;
  ASSERT_TRUE(IsNamed(acesUp, "Aces Up"));
  const Move move = DealWithMove(acesUp, [&](const Move& m) { return Pile(m.to).Count() > 0; }, [&] {
    for (int click = 0; click < 3; ++click) play_.ClickStock(table());
  });
  ASSERT_GE(move.from, 0);
  const int card = Pile(move.from).Top(), target = Pile(move.to).Count();
  Make(move);
  EXPECT_EQ(Pile(table().gatheringPile).Top(), card);
  EXPECT_EQ(Pile(move.to).Count(), target);
}

TEST_F(ShippedTablesTest, PyramidPairsThirteenKingsAloneAndTheWasteTurnsBack) {
  const int pyramid = 5;
  ASSERT_TRUE(IsNamed(pyramid, "Pyramid"));
  const int heap = 30;
  const Move pair = DealWithMove(pyramid, [&](const Move& m) { return m.to != heap; }, [&] {
    for (int click = 0; click < 6; ++click) play_.ClickStock(table());
    Settle();
  });
  ASSERT_GE(pair.from, 0);
  ASSERT_EQ(table().gatheringPile, heap);
  const int a = Pile(pair.from).Top(), b = Pile(pair.to).Top();
  EXPECT_EQ(AceLowRank(CardRankOfId(a)) + AceLowRank(CardRankOfId(b)), 13);
  Make(pair);
  EXPECT_EQ(Pile(heap).Count(), 2);
  // A free king goes alone onto the heap.
  const Move king = DealWithMove(pyramid, [&](const Move& m) { return m.to == heap; }, [&] {
    for (int click = 0; click < 24; ++click) play_.ClickStock(table());
    Settle();
  });
  ASSERT_GE(king.from, 0);
  EXPECT_EQ(CardRankOfId(Pile(king.from).Top()), kKingRank);
  Make(king);
  EXPECT_EQ(Pile(heap).Count(), 1);
  // The empty stock takes the waste back, twice.
  const int stock = table().dealingPile;
  while (Pile(stock).Count() > 0) play_.ClickStock(table());
  const int waste = Pile(29).Count();
  play_.ClickStock(table());
  EXPECT_EQ(Pile(stock).Count(), waste);
  EXPECT_EQ(table().refillCounters[29], 1);
}

TEST_F(ShippedTablesTest, CanfieldsFoundationsStartAtTheDealtRankAndRanksWrap) {
  const int canfield = 6;
  ASSERT_TRUE(IsNamed(canfield, "Canfield"));
  Deal(canfield, 3);
  const int base = AceLowRank(CardRankOfId(Pile(2).cards[0]));
  for (int f = 2; f <= 5; ++f) EXPECT_EQ(Rules(f)[kRuleEmptyRank], base) << f;
  // Three cards a click onto the waste.
  const int stock = Pile(0).Count();
  play_.ClickStock(table());
  EXPECT_EQ(Pile(1).Count(), 3);
  EXPECT_EQ(Pile(0).Count(), stock - 3);
  // A legal move: onto a column, or a card of the base rank onto an empty foundation.
  const Move move = DealWithMove(canfield, [](const Move&) { return 1; }, [&] {
    for (int click = 0; click < 4; ++click) play_.ClickStock(table());
  });
  ASSERT_GE(move.from, 0);
  Make(move);
  // In the columns the ranks go round the corner: a king on an ace, an ace on a two.
  CCardPile& dragged = table().workPiles[1];
  CCardPile& column = Pile(7);
  const int cases[][2] = {{CardIdOf(kKingRank, 2), CardIdOf(kAceRank, 0)}, {CardIdOf(kAceRank, 3), CardIdOf(2, 1)}};
  for (const auto& c : cases) {
    dragged.count = column.count = 0;
    dragged.Append(c[0], 0);
    dragged.source = 6;
    column.Append(c[1], 1);
    table().shoeFaceUp[0] = table().shoeFaceUp[1] = 1;
    EXPECT_TRUE(table().CanDropOn(dragged, 7)) << c[0] << " on " << c[1];
  }
}

TEST_F(ShippedTablesTest, BeleagueredCastleLaysTheAcesFirst) {
  const int castle = 7;
  ASSERT_TRUE(IsNamed(castle, "Beleaguered Castle"));
  const Move move = DealWithMove(castle, [](const Move&) { return 1; });
  ASSERT_GE(move.from, 0);
  for (int f = 0; f < 4; ++f) {
    ASSERT_EQ(Pile(f).Count(), 1);
    EXPECT_EQ(Pile(f).cards[0], CardIdOf(kAceRank, f));
  }
  const int before = Pile(move.to).Count();
  Make(move);
  EXPECT_EQ(Pile(move.to).Count(), before + 1);
}

TEST_F(ShippedTablesTest, GolfPlaysACardAboveOrBelowAndSendsTheOldOneToTheHeap) {
  const int golf = 8;
  ASSERT_TRUE(IsNamed(golf, "Golf"));
  const int foundation = 8, heap = 9;
  const Move move = DealWithMove(golf, [&](const Move& m) { return m.to == foundation; });
  ASSERT_GE(move.from, 0);
  const int played = Pile(move.from).Top(), covered = Pile(foundation).Top();
  const int heapBefore = Pile(heap).Count(), foundationBefore = Pile(foundation).Count();
  Make(move);
  EXPECT_EQ(Pile(foundation).Top(), played);
  EXPECT_EQ(Pile(foundation).Count(), foundationBefore);
  EXPECT_EQ(Pile(heap).Top(), covered);
  EXPECT_EQ(Pile(heap).Count(), heapBefore + 1);
  // The stock turns its top card onto the foundation.
  play_.ClickStock(table());
  EXPECT_EQ(Pile(foundation).Count(), foundationBefore + 1);
}

}  // namespace
