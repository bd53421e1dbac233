// The rules of the custom tables: which runs may leave a pile, which cards a pile takes, and the
// closing of gaps between normal piles.
//
// Where the rules leave a case open, the choice made is the one a card player expects; each is
// named where it is made and has its own row in the tests.
#include <algorithm>
#include <cstdint>

#include "CardTable.h"

namespace {

constexpr int kFreeCellBase = 2;  // each empty pile doubles the run the free cells can move
constexpr int kSeriesTerms = 30;

// Ranks run round 2..14 (the ace high): a positive modulo over the 13 ranks.
int64_t RankWrapped(int64_t rank) {
  const int64_t r = (rank - 2) % kRanksPerSuit;
  return (r < 0 ? r + kRanksPerSuit : r) + 2;
}

// The colour rules of a run and of a drop, by their words.
int SameColour(int a, int b) { return SuitColour(a) == SuitColour(b); }

}  // namespace

int CCardTable::RankNeighbours(int pile, int rank, int* up, int* down) const {
  const int32_t* rules = pile >= 0 && pile < kTablePiles ? layout.rules[pile].words : nullptr;
  const int step = rules ? rules[kRuleBuildStep] : 0;
  int64_t above = int64_t{rank} + step, below = int64_t{rank} - step;
  if (rules && rules[kRuleAceMode] == 2) {
    above = RankWrapped(above);
    below = RankWrapped(below);
  }
  if (up) *up = static_cast<int>(std::clamp<int64_t>(above, INT32_MIN, INT32_MAX));
  if (down) *down = static_cast<int>(std::clamp<int64_t>(below, INT32_MIN, INT32_MAX));
  return 0;
}

int CCardTable::CanMoveRun(int pile, int first) {
  if (pile < 0 || pile >= LivePileCount()) return 0;
  const CCardPile& p = piles[pile];
  const int32_t* rules = layout.rules[pile].words;
  const int n = p.Count();
  if (first < 0 || first >= n) return 0;

  // 1. The most and the fewest cards lifted. The free-cell limit counts the other live piles: an
  // empty normal pile of capacity 1 is a free cell, any other empty normal pile doubles the run.
  int64_t most = rules[kRuleMostLifted];
  if (most == -1) most = kPileCapacity;
  if (most == -2) {
    int64_t cells = 0, empties = 0;
    for (int i = 0; i < LivePileCount(); ++i) {
      if (i == pile || piles[i].type != kPileNormal || piles[i].Count() > 0 || PileOutOfPlay(i)) continue;
      (piles[i].values[kValueCapacity] == 1 ? cells : empties) += 1;
    }
    // Rulings: piles that take no part in play (a closed gap) are not counted; the limit grows no
    // further once it passes the pile's capacity, so no count of empty piles can overflow it.
    most = cells + 1;
    for (int64_t e = 0; e < empties && most <= kPileCapacity; ++e) most *= kFreeCellBase;
  }
  const int fewest = rules[kRuleFewestLifted] == -1 ? 0 : rules[kRuleFewestLifted];

  // 2. and 3. The run's length.
  const int runSuit = rules[kRuleRunSuit];
  if (runSuit == -5) return 1;
  const int length = n - first;
  if (length < fewest || length > most) return 0;

  // 4. The suits within the run. Ruling: -4 is "no suit test", as 0..3 are; the run still has to be
  // in sequence when the pile has a build step (only -5 skips every test).
  for (int i = first + 1; i < n; ++i) {
    const int suit = CardSuitOfId(p.cards[i]);
    if (runSuit == -3 && suit != CardSuitOfId(p.cards[first])) return 0;
    if (runSuit == -2 && !SameColour(suit, CardSuitOfId(p.cards[first]))) return 0;
    if (runSuit == -1 && SameColour(suit, CardSuitOfId(p.cards[i - 1]))) return 0;
  }

  // 5. The sequence, by the build step and the direction.
  if (rules[kRuleBuildStep] < 0) return 1;
  const int direction = rules[kRuleDirection];
  if (direction < 0 || direction > 2) return 1;
  auto comparable = [&](int id) {
    const int rank = CardRankOfId(id);
    return rules[kRuleAceMode] == 1 ? AceLowRank(rank) : rank;
  };
  for (int i = first + 1; i < n; ++i) {
    int up = 0, down = 0;
    RankNeighbours(pile, comparable(p.cards[i - 1]), &up, &down);
    const int rank = comparable(p.cards[i]);
    const int fits = direction == 0 ? rank == up : direction == 1 ? rank == down : rank == up || rank == down;
    if (!fits) return 0;
  }
  return 1;
}

int CCardTable::CanDropOn(const CCardPile& dragged, int target) {
  // A judge is remembered only for the call that redirected to it.
  judgePile = -1;
  const int live = LivePileCount();
  const int n = dragged.Count();
  if (target < 0 || target >= live || n == 0) return 0;
  const int source = dragged.source;

  // 1. Back where the cards came from.
  if (target == source) return 1;

  // 2. and 3. The either-rule, the capacity of the landing pile and the judge.
  const int32_t* own = layout.rules[target].words;
  int either = own[kRuleEither] == 1;
  const CCardPile& landing = piles[target];
  // Ruling: the capacity is the most cards the pile may hold, so a run that would take the pile
  // past it is refused too, not only a drop on a full pile.
  const int capacity = landing.values[kValueCapacity];
  if (capacity > 0 && int64_t{landing.Count()} + n > capacity) return 0;
  int judge = target;
  if (own[kRuleJudgeDistance] > 0 && own[kRuleJudgeSelf] == 0) {
    judge = target - own[kRuleJudgeDistance];
    if (judge < 0 || judge == source) return 0;
    judgePile = judge;
  }
  const int32_t* rules = layout.rules[judge].words;
  const CCardPile& j = piles[judge];

  // The dragged card: the run's first card, or its last when the judge is lifted whole.
  const int dragId = j.values[kValueWholePile] == 1 ? dragged.cards[n - 1] : dragged.cards[0];
  const int dragIsAce = CardRankOfId(dragId) == kAceRank;
  int dragRank = CardRankOfId(dragId);
  const int dragSuit = CardSuitOfId(dragId);

  // 4. Which piles may give to the judge.
  const int sourceRule = rules[kRuleSource];
  if (sourceRule >= 1 && sourceRule <= 4) {
    const int64_t d1 = rules[kRuleSourceDistance1], d2 = rules[kRuleSourceDistance2];
    const int useSecond = d2 > 0;
    auto is = [&](int64_t place, int64_t distance) { return int64_t{judge} == place - distance; };
    const int after = is(source, d1) || (useSecond && is(source, d2));    // the source lies after the judge
    const int before = is(source, -d1) || (useSecond && is(source, -d2)); // the source lies before it
    int fits = 0;
    if (sourceRule == 1) fits = after;
    if (sourceRule == 2) fits = before;
    if (sourceRule == 3) fits = after || before;
    if (sourceRule == 4 && source >= 0 && source < kTablePiles) {
      const int group = piles[source].values[kValueGroup];
      fits = group == d1 || (useSecond && group == d2);
    }
    if (!fits) return 0;
  }

  // 5. to 8. The judge's own top card (its capacity is the landing pile's, tested above). Ruling: an empty judge has no top card, so nothing below
  // reads one for it; it is judged by its empty-pile rank alone (step 10).
  const int empty = j.Count() == 0;
  const int topId = j.Top();
  int topRank = empty ? 0 : CardRankOfId(topId);
  const int topSuit = empty ? -1 : CardSuitOfId(topId);
  if (!empty && rules[kRuleSeriesStep] > 0) {
    // Ruling: a series that starts at 1 counts the ace (14) as its 1.
    int inSeries = 0;
    for (int64_t k = 0; k < kSeriesTerms && !inSeries; ++k) {
      const int64_t rank = int64_t{rules[kRuleSeriesStart]} + k * rules[kRuleSeriesStep];
      inSeries = rank == topRank || (rank == 1 && topRank == kAceRank);
    }
    if (!inSeries) return 0;
  }
  if (j.type == kPileGathering) topRank = 0;
  if (rules[kRuleMostDropped] != -1 && (n < rules[kRuleFewestDropped] || n > rules[kRuleMostDropped])) return 0;
  if (!empty && !j.FaceUp(j.Count() - 1)) return 0;

  // 9. Aces low.
  const int aceMode = rules[kRuleAceMode];
  if (aceMode == 1) {
    dragRank = AceLowRank(dragRank);
    topRank = AceLowRank(topRank);
  }

  // 10. An empty judge. Ruling: empty-pile ranks 1 and 14 both ask for an ace, under any ace mode
  // (14 stands for an ace until the deal fixes a rank).
  const int step = rules[kRuleBuildStep];
  if (empty) {
    const int wanted = rules[kRuleEmptyRank];
    if (step == -3) return 0;
    if (wanted <= 0) return 1;
    if (wanted == 1 || wanted == kAceRank) return dragIsAce;
    return CardRankOfId(dragId) == wanted;
  }

  // 11. The rank rule.
  int rankHolds = 1;
  if (step == -3) return 0;
  if (step >= 0) {
    const int direction = rules[kRuleDirection];
    int up = 0, down = 0;
    RankNeighbours(judge, topRank, &up, &down);
    if (direction == 0) rankHolds = dragRank == up;
    if (direction == 1) rankHolds = dragRank == down;
    if (direction == 2) rankHolds = dragRank == up || dragRank == down;
    if (direction == 3) rankHolds = int64_t{topRank} + dragRank == step;
  }
  if (step == -1) rankHolds = dragRank <= topRank;
  if (step == -2) rankHolds = dragRank >= topRank;
  if (!rankHolds) {
    if (either != 1) return 0;
    either = 2;
  }

  // 12. The suit rule.
  const int suitRule = rules[kRuleSuit];
  int suitHolds = 1;
  if (suitRule == 0) suitHolds = dragSuit == topSuit;
  if (suitRule == 1) suitHolds = SameColour(dragSuit, topSuit);
  if (suitRule == 2) suitHolds = !SameColour(dragSuit, topSuit);
  return suitHolds || either == 1;
}

int CCardTable::FindPileGap() const {
  int gap = -1;
  for (int i = 0; i < LivePileCount(); ++i) {
    const CCardPile& p = piles[i];
    if (p.type != kPileNormal) {
      gap = -1;
    } else if (p.Count() == 0) {
      gap = i;
    } else if (gap >= 0) {
      return gap;
    }
  }
  return -1;
}

int CCardTable::ClosePileGap(int gap) {
  const int live = LivePileCount();
  if (gap < 0) return 0;
  for (int j = gap; j + 1 < live && piles[j + 1].type == kPileNormal; ++j) MoveAllCards(&piles[j + 1], &piles[j]);
  return 0;
}

int CCardTable::CloseAllPileGaps() {
  // Each round moves a run of piles down one place, so a table needs fewer rounds than this.
  const int limit = kTablePiles * kTablePiles;
  int rounds = 0;
  for (int gap = FindPileGap(); gap >= 0 && rounds < limit; gap = FindPileGap(), ++rounds) ClosePileGap(gap);
  return rounds;
}

int CCardTable::MoveAllCards(CCardPile* source, CCardPile* target) {
  if (!source || !target) return 0;
  return source->MoveAllTo(*target, 0, kFaceKeep);
}
