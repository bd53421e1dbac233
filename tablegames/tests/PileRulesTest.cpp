// The pile rules as tables of cases: which carried cards a pile takes (CanDropOn), which runs may be
// lifted (CanMoveRun), and the closing of gaps. Rows marked "ruling" settle a case the rules leave
// open; the choice is said beside them.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "TableTestSupport.h"

namespace {

using Words = std::vector<std::pair<int, int>>;
using Cards = std::vector<int>;

// Pile 2 of six leaves room on both sides: pile 0 lies two before, piles 4 and 5 two and three
// after. A judge distance of 2 lands on 2 - 2 = 0, while 3 gives 2 - 3 = -1, outside the table.
// Moving the target changes what the source and judge rows mean.
constexpr int kTarget = 2;
constexpr int kJudge = 0;  // the pile two places before the target
constexpr int kPiles = 6;

// Suits 0 and 1 are red, 2 and 3 black.
int Red(int rank) { return Card(rank, 0); }
// A second suit of the same colour lets a row separate the suit rule from the colour rule: with
// suit word 0, Red2(13) takes Red2(2) but refuses Red(2), although both are red.
int Red2(int rank) { return Card(rank, 1); }
int Black(int rank) { return Card(rank, 2); }
int Black2(int rank) { return Card(rank, 3); }

// Build down in alternate colours, one rank at a time.
const Words kDownAlternate = {{kRuleBuildStep, 1}, {kRuleDirection, 1}, {kRuleSuit, 2}};

// The words arrive by value, so adding to kDownAlternate leaves the shared constant as it is. Set
// writes the pairs in order, so a pair in the second list overrides one for the same word in the
// first.
Words With(Words words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// The tests share this setup order: Reset, then rules and values, then cards, then the carried
// run. The constructor already lays out six piles, so a test calls Reset itself when it needs
// another number of piles or a fresh table for the next row of cases.
class PileRulesTest : public ::testing::Test {
 protected:
  PileRulesTest() : table_(std::make_unique<CCardTable>()) { Reset(kPiles); }
  void Reset(int piles) {
    ClearLayout(layout());
    for (int i = 0; i < piles; ++i) AddPile(layout(), 70 * i, 50);
    CopyPiles(table());
    table().workPiles[0].count = 0;
    // The carried pile reads its faces from the table's own face array. The drop test writes to
    // the same array, through a card's shoe position, to turn a top card over.
    table().workPiles[0].faceFlags = table().shoeFaceUp;
  }
  CCardTable& table() { return *table_; }
  TableLayout& layout() { return table_->layout; }
  CCardPile& work() { return table_->workPiles[0]; }
  // Rule words go into the layout, whereas Values below writes to the live piles of the table.
  // Words not named keep what they had, so a second Set without a Reset adds to the first.
  void Set(int pile, const Words& words) {
    for (const auto& [word, value] : words) layout().rules[pile].words[word] = value;
  }
  void Values(int pile, const Words& values) {
    for (const auto& [index, value] : values) table().piles[pile].values[index] = value;
  }
  // The cards go on one at a time, so the last in the list ends on top. Calling this again for the
  // same pile stacks further cards on it, which the twenty-card lift case relies on.
  void Lay(int pile, const Cards& cards) {
    for (int id : cards) PutCards(table(), table().piles[pile], {id});
  }
  // Clearing the count first makes each call replace the earlier run, and an empty list leaves
  // nothing carried. The source is the index of the pile the run came from; the source rules
  // measure their distance from it, and a run going back to its source is accepted even where the
  // build step is -3.
  void Carry(const Cards& cards, int source) {
    work().count = 0;
    for (int id : cards) PutCards(table(), work(), {id});
    work().source = source;
  }

  std::unique_ptr<CCardTable> table_;
};

// The rows use designated initializers, which C++ requires in declaration order. A new field
// therefore needs a default and a place that keeps the existing rows in order. Rows leave out
// whatever plays no part in their case.
struct DropCase {
  const char* name;
  Words rules;    // the target's rule words
  Cards onTarget; // its cards, bottom first
  Cards dragged;  // the carried run, bottom first
  int expected;
  // Pile 4 is two places after the target, so with this default "2 after" matches and "1 after" is
  // refused. It also differs from the judge at pile 0, which would otherwise refuse the drop for
  // being the source.
  int source = 4;
  // These are written to the live pile, not to the layout's rules. With capacity 3 and one card
  // lying there, a run of two makes 1 + 2 = 3 and fits, while a run of three makes 4 and is
  // refused.
  Words values = {};       // the target's pile values
  Words judgeRules = {};   // pile 0's rule words
  Cards onJudge = {};
  // -1 means that no other pile is remembered as judge. A judge that refuses by its own rules is
  // still remembered, but a full target, a judge before pile 0 and a judge that is the source are
  // refused with -1.
  int expectedJudge = -1;
  // Turns over the top card alone, after it has been laid, so a row that sets this needs at least
  // one card on the target.
  int topFaceDown = 0;
  // The type matters for the rank rule: a gathering pile's top counts as 0, so "lower or equal"
  // refuses a 6 on a 9 because 6 is above 0. Without a rank rule the same drop is accepted.
  int targetType = kPileNormal;
  // Group values belong to the pile the run came from. The group rows put group 5 on pile 4 and
  // then ask the target's two source words for 5, or for 4 or 5.
  Words sourceValues = {};
  Words judgeValues = {};
};

// With the either-rule one passing test is enough: on a black 8 building down in alternate
// colours, a black 7 passes by rank and a red 9 by colour, but a black 9 fails both. Build step -3
// still refuses everything except a return to the source. For a longer run the bottom card is
// compared: red jack under red queen fails on a king, as 13 - 1 = 12, unless the whole-pile value
// selects the queen on top.
TEST_F(PileRulesTest, CanDropOnFollowsEveryRuleOfTheJudge) {
  // An ace is stored as rank 14. Aces high puts it on a king, 13 + 1 = 14, but a 2 on it fails
  // because 14 + 1 = 15. Aces low counts it as 1, so the 2 fits and the king no longer takes it;
  // wrapping lets the 2 follow the ace as well. The series row with INT_MAX starts at 3 and has a
  // 3 on top, so it matches on the first term, and stepping to a second term must not overflow.
  const DropCase cases[] = {
      // The rank and the suit rules.
      {.name = "red 7 on black 8", .rules = kDownAlternate, .onTarget = {Black(8)}, .dragged = {Red(7)}, .expected = 1},
      {.name = "black 7 on black 8", .rules = kDownAlternate, .onTarget = {Black(8)}, .dragged = {Black2(7)}, .expected = 0},
      {.name = "red 7 on red 8", .rules = kDownAlternate, .onTarget = {Red(8)}, .dragged = {Red2(7)}, .expected = 0},
      {.name = "red 6 on black 8", .rules = kDownAlternate, .onTarget = {Black(8)}, .dragged = {Red(6)}, .expected = 0},
      {.name = "either: black 7 on black 8", .rules = With(kDownAlternate, {{kRuleEither, 1}}), .onTarget = {Black(8)},
       .dragged = {Black2(7)}, .expected = 1},
      {.name = "either: red 9 on black 8", .rules = With(kDownAlternate, {{kRuleEither, 1}}), .onTarget = {Black(8)},
       .dragged = {Red(9)}, .expected = 1},
      {.name = "either: black 9 on black 8", .rules = With(kDownAlternate, {{kRuleEither, 1}}), .onTarget = {Black(8)},
       .dragged = {Black2(9)}, .expected = 0},
      {.name = "up: 9 on 8", .rules = {{kRuleBuildStep, 1}, {kRuleDirection, 0}}, .onTarget = {Red(8)}, .dragged = {Black(9)},
       .expected = 1},
      {.name = "up by 2: 10 on 8", .rules = {{kRuleBuildStep, 2}, {kRuleDirection, 0}}, .onTarget = {Red(8)},
       .dragged = {Black(10)}, .expected = 1},
      {.name = "either way: 7 on 8", .rules = {{kRuleBuildStep, 1}, {kRuleDirection, 2}}, .onTarget = {Red(8)},
       .dragged = {Red(7)}, .expected = 1},
      {.name = "either way: 10 on 8", .rules = {{kRuleBuildStep, 1}, {kRuleDirection, 2}}, .onTarget = {Red(8)},
       .dragged = {Red(10)}, .expected = 0},
      {.name = "sum 13: 7 on 6", .rules = {{kRuleBuildStep, 13}, {kRuleDirection, 3}}, .onTarget = {Red(6)},
       .dragged = {Black(7)}, .expected = 1},
      {.name = "sum 13: 8 on 6", .rules = {{kRuleBuildStep, 13}, {kRuleDirection, 3}}, .onTarget = {Red(6)},
       .dragged = {Black(8)}, .expected = 0},
      {.name = "direction 4 tests no rank", .rules = {{kRuleBuildStep, 1}, {kRuleDirection, 4}}, .onTarget = {Red(6)},
       .dragged = {Black(12)}, .expected = 1},
      {.name = "lower or equal: 8 on 8", .rules = {{kRuleBuildStep, -1}}, .onTarget = {Red(8)}, .dragged = {Black(8)},
       .expected = 1},
      {.name = "lower or equal: 9 on 8", .rules = {{kRuleBuildStep, -1}}, .onTarget = {Red(8)}, .dragged = {Black(9)},
       .expected = 0},
      {.name = "higher or equal: 9 on 8", .rules = {{kRuleBuildStep, -2}}, .onTarget = {Red(8)}, .dragged = {Black(9)},
       .expected = 1},
      {.name = "higher or equal: 7 on 8", .rules = {{kRuleBuildStep, -2}}, .onTarget = {Red(8)}, .dragged = {Black(7)},
       .expected = 0},
      {.name = "nothing may drop", .rules = {{kRuleBuildStep, -3}}, .onTarget = {Red(8)}, .dragged = {Red(7)}, .expected = 0},
      {.name = "nothing may drop, not even with the either-rule", .rules = {{kRuleBuildStep, -3}, {kRuleEither, 1}},
       .onTarget = {Red(8)}, .dragged = {Red(7)}, .expected = 0},
      {.name = "no rank rule, same suit", .rules = {{kRuleSuit, 0}}, .onTarget = {Red2(13)}, .dragged = {Red2(2)}, .expected = 1},
      {.name = "no rank rule, another suit", .rules = {{kRuleSuit, 0}}, .onTarget = {Red2(13)}, .dragged = {Red(2)}, .expected = 0},
      {.name = "same colour", .rules = {{kRuleSuit, 1}}, .onTarget = {Red2(5)}, .dragged = {Red(9)}, .expected = 1},
      {.name = "same colour refused", .rules = {{kRuleSuit, 1}}, .onTarget = {Black(5)}, .dragged = {Red(9)}, .expected = 0},
      // Aces.
      {.name = "aces high: ace on king", .rules = {{kRuleBuildStep, 1}}, .onTarget = {Red(13)}, .dragged = {Red(14)},
       .expected = 1},
      {.name = "aces high: 2 on ace", .rules = {{kRuleBuildStep, 1}}, .onTarget = {Red(14)}, .dragged = {Red(2)}, .expected = 0},
      {.name = "aces low: 2 on ace", .rules = {{kRuleBuildStep, 1}, {kRuleAceMode, 1}}, .onTarget = {Red(14)},
       .dragged = {Red(2)}, .expected = 1},
      {.name = "aces low: ace on king", .rules = {{kRuleBuildStep, 1}, {kRuleAceMode, 1}}, .onTarget = {Red(13)},
       .dragged = {Red(14)}, .expected = 0},
      {.name = "wrap: 2 on ace", .rules = {{kRuleBuildStep, 1}, {kRuleAceMode, 2}}, .onTarget = {Red(14)}, .dragged = {Red(2)},
       .expected = 1},
      {.name = "wrap: king on ace", .rules = {{kRuleBuildStep, 1}, {kRuleAceMode, 2}}, .onTarget = {Red(14)},
       .dragged = {Red(13)}, .expected = 0},
      {.name = "wrap down: ace on 2", .rules = {{kRuleBuildStep, 1}, {kRuleDirection, 1}, {kRuleAceMode, 2}},
       .onTarget = {Red(2)}, .dragged = {Red(14)}, .expected = 1},
      // An empty pile.
      {.name = "empty for an ace: ace", .rules = {{kRuleEmptyRank, 1}}, .onTarget = {}, .dragged = {Black(14)}, .expected = 1},
      {.name = "empty for an ace: 5", .rules = {{kRuleEmptyRank, 1}}, .onTarget = {}, .dragged = {Black(5)}, .expected = 0},
      {.name = "empty for any card", .rules = {{kRuleEmptyRank, 0}}, .onTarget = {}, .dragged = {Black(5)}, .expected = 1},
      {.name = "empty for a 7: 7", .rules = {{kRuleEmptyRank, 7}}, .onTarget = {}, .dragged = {Red(7)}, .expected = 1},
      {.name = "empty for a 7: 8", .rules = {{kRuleEmptyRank, 7}}, .onTarget = {}, .dragged = {Red(8)}, .expected = 0},
      {.name = "empty, nothing may drop", .rules = {{kRuleBuildStep, -3}}, .onTarget = {}, .dragged = {Red(14)}, .expected = 0},
      {.name = "empty for an ace until the deal: ace", .rules = {{kRuleEmptyRank, 14}}, .onTarget = {}, .dragged = {Red(14)},
       .expected = 1},
      {.name = "empty for an ace until the deal: king", .rules = {{kRuleEmptyRank, 14}}, .onTarget = {},
       .dragged = {Red(13)}, .expected = 0},
      // Ruling: rank 14 asks for an ace under aces low too (the literal test compared 1 with 14).
      {.name = "ruling: empty for an ace until the deal, aces low", .rules = {{kRuleEmptyRank, 14}, {kRuleAceMode, 1}},
       .onTarget = {}, .dragged = {Red(14)}, .expected = 1},
      // Ruling: an empty pile has no top card, so neither the series nor the suit rule reads one.
      {.name = "ruling: an empty pile reads no top card",
       .rules = With(kDownAlternate, {{kRuleSeriesStep, 2}, {kRuleSeriesStart, 3}}), .onTarget = {}, .dragged = {Red(5)},
       .expected = 1},
      // The source.
      {.name = "back onto the source", .rules = {{kRuleBuildStep, -3}}, .onTarget = {Red(8)}, .dragged = {Red(7)},
       .expected = 1, .source = kTarget},
      {.name = "source 2 after", .rules = {{kRuleSource, 1}, {kRuleSourceDistance1, 2}}, .onTarget = {}, .dragged = {Red(7)},
       .expected = 1, .source = 4},
      {.name = "source 1 after refused", .rules = {{kRuleSource, 1}, {kRuleSourceDistance1, 1}}, .onTarget = {},
       .dragged = {Red(7)}, .expected = 0, .source = 4},
      {.name = "source 1 or 2 after", .rules = {{kRuleSource, 1}, {kRuleSourceDistance1, 1}, {kRuleSourceDistance2, 2}},
       .onTarget = {}, .dragged = {Red(7)}, .expected = 1, .source = 4},
      {.name = "source 2 before", .rules = {{kRuleSource, 2}, {kRuleSourceDistance1, 2}}, .onTarget = {}, .dragged = {Red(7)},
       .expected = 1, .source = 0},
      {.name = "source 2 before refused", .rules = {{kRuleSource, 2}, {kRuleSourceDistance1, 2}}, .onTarget = {},
       .dragged = {Red(7)}, .expected = 0, .source = 4},
      {.name = "source 2 either side: after", .rules = {{kRuleSource, 3}, {kRuleSourceDistance1, 2}}, .onTarget = {},
       .dragged = {Red(7)}, .expected = 1, .source = 4},
      {.name = "source 2 either side: 3 after", .rules = {{kRuleSource, 3}, {kRuleSourceDistance1, 2}}, .onTarget = {},
       .dragged = {Red(7)}, .expected = 0, .source = 5},
      {.name = "source of group 5", .rules = {{kRuleSource, 4}, {kRuleSourceDistance1, 5}}, .onTarget = {},
       .dragged = {Red(7)}, .expected = 1, .sourceValues = {{kValueGroup, 5}}},
      {.name = "source of group 4 or 5", .rules = {{kRuleSource, 4}, {kRuleSourceDistance1, 4}, {kRuleSourceDistance2, 5}},
       .onTarget = {}, .dragged = {Red(7)}, .expected = 1, .sourceValues = {{kValueGroup, 5}}},
      {.name = "source of group 4, the second group none",
       .rules = {{kRuleSource, 4}, {kRuleSourceDistance1, 4}, {kRuleSourceDistance2, 0}}, .onTarget = {},
       .dragged = {Red(7)}, .expected = 0},
      // The judge.
      {.name = "judged two before: its rules and top", .rules = {{kRuleJudgeDistance, 2}}, .onTarget = {},
       .dragged = {Red(7)}, .expected = 1, .judgeRules = kDownAlternate, .onJudge = {Black(8)}, .expectedJudge = kJudge},
      {.name = "judged two before: refused by its suit", .rules = {{kRuleJudgeDistance, 2}}, .onTarget = {},
       .dragged = {Black2(7)}, .expected = 0, .judgeRules = kDownAlternate, .onJudge = {Black(8)},
       .expectedJudge = kJudge},
      {.name = "judged two before, empty: its empty rank", .rules = {{kRuleJudgeDistance, 2}}, .onTarget = {Red(5)},
       .dragged = {Red(14)}, .expected = 1, .judgeRules = {{kRuleEmptyRank, 1}}, .expectedJudge = kJudge},
      {.name = "a judge before pile 0", .rules = {{kRuleJudgeDistance, 3}}, .onTarget = {}, .dragged = {Red(7)}, .expected = 0},
      {.name = "a judge that is the source", .rules = {{kRuleJudgeDistance, 2}}, .onTarget = {}, .dragged = {Red(7)},
       .expected = 0, .source = kJudge},
      {.name = "judging itself after all", .rules = {{kRuleJudgeDistance, 2}, {kRuleJudgeSelf, 1}, {kRuleBuildStep, -3}},
       .onTarget = {}, .dragged = {Red(7)}, .expected = 0},
      {.name = "the judge's whole-pile value picks the run's top card",
       .rules = {{kRuleBuildStep, 1}, {kRuleDirection, 1}}, .onTarget = {Black(13)}, .dragged = {Red(11), Red2(12)},
       .expected = 1, .values = {{kValueWholePile, 1}}},
      {.name = "otherwise the run's bottom card", .rules = {{kRuleBuildStep, 1}, {kRuleDirection, 1}},
       .onTarget = {Black(13)}, .dragged = {Red(11), Red2(12)}, .expected = 0},
      // Capacity and run lengths.
      {.name = "a full pile", .rules = {}, .onTarget = {Red(5)}, .dragged = {Red(6)}, .expected = 0,
       .values = {{kValueCapacity, 1}}},
      // Ruling: a run that would take the pile past its capacity is refused, not only a drop on a full pile.
      {.name = "ruling: a run beyond the capacity", .rules = {}, .onTarget = {Red(5)}, .dragged = {Red(6), Red(7), Red(8)},
       .expected = 0, .values = {{kValueCapacity, 3}}},
      {.name = "a run up to the capacity", .rules = {}, .onTarget = {Red(5)}, .dragged = {Red(6), Red(7)}, .expected = 1,
       .values = {{kValueCapacity, 3}}},
      {.name = "a full pile judged by another", .rules = {{kRuleJudgeDistance, 2}}, .onTarget = {Red(5)},
       .dragged = {Red(6)}, .expected = 0, .values = {{kValueCapacity, 1}}},
      {.name = "runs of exactly 2: one card", .rules = {{kRuleMostDropped, 2}, {kRuleFewestDropped, 2}}, .onTarget = {},
       .dragged = {Red(6)}, .expected = 0},
      {.name = "runs of exactly 2: two", .rules = {{kRuleMostDropped, 2}, {kRuleFewestDropped, 2}}, .onTarget = {},
       .dragged = {Red(6), Red(5)}, .expected = 1},
      {.name = "runs of exactly 2: three", .rules = {{kRuleMostDropped, 2}, {kRuleFewestDropped, 2}}, .onTarget = {},
       .dragged = {Red(6), Red(5), Red(4)}, .expected = 0},
      {.name = "no most: no fewest either", .rules = {{kRuleMostDropped, -1}, {kRuleFewestDropped, 5}}, .onTarget = {},
       .dragged = {Red(6)}, .expected = 1},
      // The judge's top card and type.
      {.name = "a face-down top", .rules = {}, .onTarget = {Red(5)}, .dragged = {Red(6)}, .expected = 0, .topFaceDown = 1},
      {.name = "a gathering pile's top counts as 0", .rules = {{kRuleBuildStep, -1}}, .onTarget = {Red(9)},
       .dragged = {Red(6)}, .expected = 0, .targetType = kPileGathering},
      {.name = "a gathering pile without a rank rule", .rules = {}, .onTarget = {Red(9)}, .dragged = {Red(6)}, .expected = 1,
       .targetType = kPileGathering},
      // Series.
      {.name = "series 3, 5, 7: top 5", .rules = {{kRuleSeriesStep, 2}, {kRuleSeriesStart, 3}}, .onTarget = {Red(5)},
       .dragged = {Red(6)}, .expected = 1},
      {.name = "series 3, 5, 7: top 6", .rules = {{kRuleSeriesStep, 2}, {kRuleSeriesStart, 3}}, .onTarget = {Red(6)},
       .dragged = {Red(6)}, .expected = 0},
      // Ruling: a series from 1 counts the ace as its 1.
      {.name = "ruling: series from 1 takes an ace", .rules = {{kRuleSeriesStep, 13}, {kRuleSeriesStart, 1}},
       .onTarget = {Black(14)}, .dragged = {Red(6)}, .expected = 1},
      {.name = "a series step past the int range", .rules = {{kRuleSeriesStep, INT_MAX}, {kRuleSeriesStart, 3}},
       .onTarget = {Red(3)}, .dragged = {Red(6)}, .expected = 1},
  };
  for (const DropCase& c : cases) {
    // Every row starts from a fresh table. Without this, rule words, values and cards of the row
    // before would remain, since the helpers below add and do not clear.
    Reset(kPiles);
    Set(kTarget, c.rules);
    Set(kJudge, c.judgeRules);
    Values(kTarget, c.values);
    Values(kJudge, c.judgeValues);
    // The range test keeps a source outside the six piles from indexing the table. This write
    // comes after the target's values, so if the source is the target, its values win for any
    // index that both lists name.
    if (c.source >= 0 && c.source < kPiles) Values(c.source, c.sourceValues);
    table().piles[kTarget].type = c.targetType;
    Lay(kTarget, c.onTarget);
    Lay(kJudge, c.onJudge);
    if (c.topFaceDown) {
      const CCardPile& target = table().piles[kTarget];
      // The face flags are indexed by place in the shoe, not by place in the pile, so the top
      // card's shoe position has to be looked up first. The index Count() - 1 needs a pile that is
      // not empty.
      table().shoeFaceUp[target.shoePositions[target.Count() - 1]] = 0;
    }
    Carry(c.dragged, c.source);
    EXPECT_EQ(table().CanDropOn(work(), kTarget), c.expected) << c.name;
    // This is read after CanDropOn because that call sets it. Checking both results shows whether
    // the answer came from the intended judge and not by chance from the target's own rules.
    EXPECT_EQ(table().judgePile, c.expectedJudge) << c.name;
  }
}

// Ruling: the judge is remembered only by the call that redirected to it, so a later drop never
// acts on a stale one.
TEST_F(PileRulesTest, ARedirectedJudgeIsForgottenByTheNextCall) {
  // Pile 2 - 2 = 0 becomes the judge. It is empty and has no rules of its own, and the run comes
  // from pile 4, so the redirected drop succeeds.
  Set(kTarget, {{kRuleJudgeDistance, 2}});
  Carry({Red(7)}, 4);
  EXPECT_EQ(table().CanDropOn(work(), kTarget), 1);
  EXPECT_EQ(table().judgePile, kJudge);
  EXPECT_EQ(table().CanDropOn(work(), 3), 1);
  // Pile 3 has no judge distance. A judge left over from the previous call would still read 0
  // here.
  EXPECT_EQ(table().judgePile, -1);
  EXPECT_EQ(table().CanDropOn(work(), kPiles), 0);  // not a live pile
  Carry({}, 4);
  // The same pile has just accepted a red 7, so the refusal can come only from the empty run.
  EXPECT_EQ(table().CanDropOn(work(), 3), 0);       // nothing carried
}

// These rows are filled by position: the last four numbers are the first card lifted, the expected
// answer, the free cells and the other empty piles. Changing the order of the fields would
// silently change what the rows mean.
struct LiftCase {
  const char* name;
  Words rules;
  Cards pile;  // pile 0, bottom first
  // An index from the bottom; the run reaches from here to the top. In a pile of five, 3 lifts 5 -
  // 3 = 2 cards, 0 lifts all five, and 5 and -1 name no card and are refused.
  int first;
  int expected;
  int freeCells = 0;   // empty piles of capacity 1 among the others
  int emptyPiles = 0;  // other empty normal piles
};

// One cell and one empty pile allow (1 + 1) x 2 = 4 cards, so lifting from index 1 passes and from
// index 0 fails. Two empty piles without a cell also allow 1 x 4 = 4. With nothing free the limit
// is 1, a single card.
TEST_F(PileRulesTest, CanMoveRunFollowsTheLiftRules) {
  // The free-cell rows set neither a run suit nor a build step, so the number of cards alone
  // decides them.
  const Cards five = {Red(9), Black(8), Red(7), Black(6), Red(5)};
  // Neighbours are compared pair by pair: with direction 2, 5-6-5 passes although it turns round.
  // Aces low reads ace, 2, 3 as 1, 2, 3, while aces high breaks at 14 to 2. The sum row lifts 5
  // and 12, which make 17 and not 13, because direction 3 puts no order on a lifted run. The -5
  // row lifts two cards in spite of a limit of 1 and ranks that do not follow.
  const LiftCase cases[] = {
      // The free-cell limit (c + 1) x 2^e.
      {"free cells: one cell lifts 2", {{kRuleMostLifted, -2}}, five, 3, 1, 1, 0},
      {"free cells: one cell refuses 3", {{kRuleMostLifted, -2}}, five, 2, 0, 1, 0},
      {"free cells: a cell and an empty pile lift 4", {{kRuleMostLifted, -2}}, five, 1, 1, 1, 1},
      {"free cells: a cell and an empty pile refuse 5", {{kRuleMostLifted, -2}}, five, 0, 0, 1, 1},
      {"free cells: two empty piles lift 4", {{kRuleMostLifted, -2}}, five, 1, 1, 0, 2},
      {"free cells: none free lifts 1", {{kRuleMostLifted, -2}}, five, 4, 1},
      {"free cells: none free refuses 2", {{kRuleMostLifted, -2}}, five, 3, 0},
      {"-5 lifts anything", {{kRuleMostLifted, 1}, {kRuleRunSuit, -5}, {kRuleBuildStep, 1}}, {Red(2), Red(9)}, 0, 1},
      {"-1 lifts up to 416", {{kRuleMostLifted, -1}}, five, 0, 1},
      {"at most 2", {{kRuleMostLifted, 2}}, five, 2, 0},
      {"at least 2: one", {{kRuleFewestLifted, 2}}, five, 4, 0},
      {"at least 2: two", {{kRuleFewestLifted, 2}}, five, 3, 1},
      // Suits within the run.
      {"one suit", {{kRuleRunSuit, -3}}, {Red(7), Red(6), Red(5)}, 0, 1},
      {"one suit refused", {{kRuleRunSuit, -3}}, {Red(7), Red2(6)}, 0, 0},
      {"one colour", {{kRuleRunSuit, -2}}, {Red(7), Red2(6)}, 0, 1},
      {"one colour refused", {{kRuleRunSuit, -2}}, {Red(7), Black(6)}, 0, 0},
      {"alternate colours", {{kRuleRunSuit, -1}}, {Red(7), Black(6), Red2(5)}, 0, 1},
      {"alternate colours refused", {{kRuleRunSuit, -1}}, {Red(7), Black(6), Black2(5)}, 0, 0},
      {"only the lifted part counts", {{kRuleRunSuit, -1}}, {Red(7), Red(6), Black(5)}, 1, 1},
      // The sequence. Ruling: run suit -4 is only "no suit test", so a pile with a build step still
      // lifts only runs in sequence.
      {"ruling: -4 still tests the sequence", {{kRuleBuildStep, 1}, {kRuleDirection, 1}}, {Red(7), Red(5)}, 0, 0},
      {"down in sequence", {{kRuleBuildStep, 1}, {kRuleDirection, 1}}, {Red(7), Black(6), Black(5)}, 0, 1},
      {"no build step: any order", {}, {Red(7), Red(2), Red(13)}, 0, 1},
      {"up in sequence", {{kRuleBuildStep, 1}, {kRuleDirection, 0}}, {Red(5), Red(6), Red(7)}, 0, 1},
      {"either way", {{kRuleBuildStep, 1}, {kRuleDirection, 2}}, {Red(5), Red(6), Red(5)}, 0, 1},
      {"aces low up", {{kRuleBuildStep, 1}, {kRuleAceMode, 1}}, {Red(14), Red(2), Red(3)}, 0, 1},
      {"aces high up", {{kRuleBuildStep, 1}}, {Red(14), Red(2), Red(3)}, 0, 0},
      {"wrapping up", {{kRuleBuildStep, 1}, {kRuleAceMode, 2}}, {Red(13), Red(14), Red(2)}, 0, 1},
      {"the sum rule is not a sequence", {{kRuleBuildStep, 13}, {kRuleDirection, 3}}, {Red(5), Red(12)}, 0, 1},
      // Places outside the pile.
      {"from past the top", {}, five, 5, 0},
      {"from before the bottom", {}, five, -1, 0},
  };
  for (const LiftCase& c : cases) {
    // Pile 0 is the one tested, and the other eight supply the cells and empty piles.
    Reset(9);
    Set(0, c.rules);
    Lay(0, c.pile);
    for (int i = 1; i < 9; ++i) {
      // The low piles become cells, the next ones stay empty and the rest are filled. With one
      // cell and one empty pile, pile 1 is the cell, pile 2 stays bare and piles 3 to 8 get a
      // king.
      if (i <= c.freeCells) {
        Values(i, {{kValueCapacity, 1}});
      } else if (i > c.freeCells + c.emptyPiles) {
        // A card here keeps the pile from counting as empty; each one left bare would double the
        // limit.
        Lay(i, {Black(13)});
      }
    }
    EXPECT_EQ(table().CanMoveRun(0, c.first), c.expected) << c.name;
  }
}

TEST_F(PileRulesTest, TheFreeCellLimitCountsOnlyEmptyNormalPilesInPlay) {
  Reset(5);
  Set(0, {{kRuleMostLifted, -2}});
  Lay(0, {Red(9), Black(8), Red(7)});
  Lay(2, {Black(2)});
  Lay(4, {Black(3)});
  // Pile 1 an empty free cell, pile 3 an empty stock: a limit of 2.
  Values(1, {{kValueCapacity, 1}});
  // If the stock counted as an empty pile, the limit would be 2 x 2 = 4 and the three-card lift
  // below would pass. Its refusal shows that the stock is left out.
  table().piles[3].type = kPileStock;
  EXPECT_EQ(table().CanMoveRun(0, 1), 1);
  EXPECT_EQ(table().CanMoveRun(0, 0), 0);
  // Ruling: with gaps closed, an empty pile takes no part in play and frees nothing.
  layout().closeGaps = 1;
  // The limit falls from 2 to 1, so the two-card run accepted just before is now refused.
  EXPECT_EQ(table().CanMoveRun(0, 1), 0);

  // Ruling: any number of empty piles is counted without overflow; the limit stops at 416.
  Reset(160);
  // The other 159 piles are empty, and 2 to the power 159 is far beyond an int, so the count has
  // to stop at its ceiling before it overflows. The Reset also undid the gap closing set above;
  // with it still on, the limit would be 1.
  Set(0, {{kRuleMostLifted, -2}});
  // The ranks run from 2 to 14 and start over at the fourteenth card, which keeps them valid.
  // Their order does not matter, as no build step is set.
  for (int i = 0; i < 20; ++i) Lay(0, {Red(2 + i % 13)});
  EXPECT_EQ(table().CanMoveRun(0, 0), 1);
}

// The piles' cards by pile, for the gap tests.
std::vector<Cards> Table(const CCardTable& table, int piles) {
  // The number of piles comes from the caller, not from the layout, so a test can also look at a
  // pile beyond the live ones. An empty pile gives an empty list and so keeps its place in the
  // result.
  std::vector<Cards> all;
  for (int i = 0; i < piles; ++i) all.emplace_back(table.piles[i].cards, table.piles[i].cards + table.piles[i].Count());
  return all;
}

// Closing a gap moves every later pile of the same run one place left, so the hole travels to the
// end of the run. B and C both move; C does not jump into the hole.
TEST_F(PileRulesTest, GapsCloseWithinTheirRunOfNormalPiles) {
  const int A = Red(2), B = Red(3), C = Red(4), D = Red(5), S = Black(9);
  // [A][ ][B][C] -> [A][B][C][ ]
  Reset(4);
  Lay(0, {A});
  Lay(2, {B});
  Lay(3, {C});
  EXPECT_EQ(table().FindPileGap(), 1);
  EXPECT_EQ(table().ClosePileGap(1), 0);
  EXPECT_EQ(Table(table(), 4), (std::vector<Cards>{{A}, {B}, {C}, {}}));
  // Pile 3 is now empty but has no cards after it in the run, so it is not a gap.
  EXPECT_EQ(table().FindPileGap(), -1);

  // A stock ends the run: [A][ ][B][S][C] -> [A][B][ ][S][C], and the gap before the stock stays.
  Reset(5);
  Lay(0, {A});
  Lay(2, {B});
  Lay(3, {S});
  Lay(4, {C});
  table().piles[3].type = kPileStock;
  table().ClosePileGap(table().FindPileGap());
  EXPECT_EQ(Table(table(), 5), (std::vector<Cards>{{A}, {B}, {}, {S}, {C}}));
  // Pile 2 is empty with cards further on, but the stock stands between them, so nothing may move
  // in.
  EXPECT_EQ(table().FindPileGap(), -1);

  // The pile count ends it too: a pile beyond the live ones gives nothing.
  Reset(4);
  Lay(0, {A});
  Lay(2, {B});
  Lay(3, {D});
  // Pile 3 still holds D but is no longer live. If the count were ignored, D would slide into pile
  // 2.
  layout().pileCount = 3;
  table().ClosePileGap(1);
  EXPECT_EQ(Table(table(), 4), (std::vector<Cards>{{A}, {B}, {}, {D}}));
}

// Each closing shifts the later piles by one place. Three are needed to bring the red 6 from pile
// 3 to pile 0, which leaves the two black cards in pile 2, and a fourth brings those to pile 1.
TEST_F(PileRulesTest, ClosingEveryGapKeepsTheCardsFaces) {
  Reset(6);
  Lay(3, {Red(6)});
  // The last argument leaves one card face down at the bottom, so the pile has mixed faces. With
  // all cards face up, a move that lost the flags would go unnoticed.
  PutCards(table(), table().piles[5], {Black(7), Black(8)}, 1);
  EXPECT_EQ(table().CloseAllPileGaps(), 4);
  EXPECT_EQ(Table(table(), 6), (std::vector<Cards>{{Red(6)}, {Black(7), Black(8)}, {}, {}, {}, {}}));
  // The pair has come from pile 5 to pile 1, and the lower card must still be face down and the
  // upper one face up.
  EXPECT_EQ(table().piles[1].FaceUp(0), 0);
  EXPECT_EQ(table().piles[1].FaceUp(1), 1);
  // A second call finds nothing to close, since the remaining empty piles all lie after the last
  // card.
  EXPECT_EQ(table().CloseAllPileGaps(), 0);
}

}  // namespace
