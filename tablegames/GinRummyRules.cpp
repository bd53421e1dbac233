// Gin Rummy's hands: the melds and the deadwood, and the computer player's keep weights, by which it
// chooses its discard and whether to take the discard pile's card.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "CardTable.h"
#include "GinRummy.h"

namespace {

// The neighbour weights of a card: its own and the cards next to it in its suit (A), two ranks
// away (B) and three (C).
constexpr float kNeighbourA = 3.0f;
constexpr float kNeighbourB = 2.0f;
constexpr float kNeighbourC = 1.0f;
// The meld search looks at this many cards of a hand at most (a Gin hand holds 11); any further
// cards count as deadwood, so no hand can make the search long.
constexpr int kMeldSearchCards = 20;

int LowRank(int id) { return AceLowRank(CardRankOfId(id)); }

int WeightIndex(int lowRank, int suit) { return (lowRank - 1) * kSuitCount + suit; }

// The least deadwood of the cards not in `used`: the lowest card left is deadwood, or it joins a
// meld of cards all left. Returns the total; `deadwood` receives the cards of the best choice.
struct CMeldSearch {
  std::vector<int> values;
  std::vector<uint32_t> melds;
  int n = 0;

  int Best(uint32_t used, uint32_t* deadwood) const {
    int first = 0;
    while (first < n && (used & (1u << first))) ++first;
    if (first == n) {
      *deadwood = 0;
      return 0;
    }
    const uint32_t bit = 1u << first;
    uint32_t rest = 0;
    int best = values[static_cast<size_t>(first)] + Best(used | bit, &rest);
    *deadwood = rest | bit;
    for (uint32_t meld : melds) {
      if (!(meld & bit) || (meld & used)) continue;
      uint32_t left = 0;
      const int total = Best(used | meld, &left);
      if (total < best) {
        best = total;
        *deadwood = left;
      }
    }
    return best;
  }
};

}  // namespace

int GinCardValue(int id) {
  if (!PlayingCardId(id)) return 0;
  return std::min(LowRank(id), 10);
}

float CCardTable::GinKeepWeight(int id) const {
  if (!PlayingCardId(id)) return 0.0f;
  return ginKeepWeights[WeightIndex(LowRank(id), CardSuitOfId(id))];
}

int CCardTable::GinFindMelds(const CCardPile& hand, int* total, int* count, int adjust) {
  CMeldSearch search;
  std::vector<int> ids;
  int extraTotal = 0, extraCount = 0;
  for (int i = 0; i < hand.Count(); ++i) {
    const int id = hand.cards[i];
    if (!PlayingCardId(id)) continue;
    if (static_cast<int>(ids.size()) < kMeldSearchCards) {
      ids.push_back(id);
    } else {
      extraTotal += GinCardValue(id);
      ++extraCount;
    }
  }
  search.n = static_cast<int>(ids.size());
  for (int id : ids) search.values.push_back(GinCardValue(id));

  // Every meld of the hand as a set of its cards: three or four of a rank, and each run of three or
  // more ranks in a suit (the ace low), taking the first card of each rank and suit.
  int at[14][kSuitCount];
  for (auto& rank : at) std::fill(std::begin(rank), std::end(rank), -1);
  for (int i = 0; i < search.n; ++i) {
    int& slot = at[LowRank(ids[static_cast<size_t>(i)])][CardSuitOfId(ids[static_cast<size_t>(i)])];
    if (slot < 0) slot = i;
  }
  for (int rank = 1; rank <= kRanksPerSuit; ++rank) {
    std::vector<int> same;
    for (int i = 0; i < search.n; ++i)
      if (LowRank(ids[static_cast<size_t>(i)]) == rank) same.push_back(i);
    const int k = static_cast<int>(same.size());
    for (uint32_t pick = 0; k >= 3 && k <= 8 && pick < (1u << k); ++pick) {
      const int size = std::popcount(pick);
      if (size != 3 && size != 4) continue;
      uint32_t meld = 0;
      for (int b = 0; b < k; ++b)
        if (pick & (1u << b)) meld |= 1u << same[static_cast<size_t>(b)];
      search.melds.push_back(meld);
    }
  }
  for (int suit = 0; suit < kSuitCount; ++suit) {
    for (int low = 1; low <= kRanksPerSuit - 2; ++low) {
      uint32_t meld = 0;
      for (int rank = low; rank <= kRanksPerSuit && at[rank][suit] >= 0; ++rank) {
        meld |= 1u << at[rank][suit];
        if (rank - low >= 2) search.melds.push_back(meld);
      }
    }
  }

  uint32_t deadwood = 0;
  const int best = search.Best(0, &deadwood) + extraTotal;
  int cards = extraCount;
  for (int i = 0; i < search.n; ++i) {
    if (!(deadwood & (1u << i))) continue;
    ++cards;
    if (adjust) {
      const int id = ids[static_cast<size_t>(i)];
      ginKeepWeights[WeightIndex(LowRank(id), CardSuitOfId(id))] -= kNeighbourA;
    }
  }
  if (total) *total = best;
  if (count) *count = cards;
  return best < kGinKnockLimit;
}

int CCardTable::GinComputeWeights(const CCardPile& hand) {
  std::fill(std::begin(ginKeepWeights), std::end(ginKeepWeights), 0.0f);
  int perRank[14] = {};
  for (int i = 0; i < hand.Count(); ++i)
    if (PlayingCardId(hand.cards[i])) ++perRank[LowRank(hand.cards[i])];
  auto add = [&](int rank, int suit, float weight) {
    if (rank >= 1 && rank <= kRanksPerSuit) ginKeepWeights[WeightIndex(rank, suit)] += weight;
  };
  for (int i = 0; i < hand.Count(); ++i) {
    const int id = hand.cards[i];
    if (!PlayingCardId(id)) continue;
    const int rank = LowRank(id), suit = CardSuitOfId(id), v = perRank[rank];
    for (int s = 0; s < kSuitCount; ++s) add(rank, s, static_cast<float>(v));
    if (v >= 3) continue;
    add(rank, suit, kNeighbourA);
    for (int side : {-1, 1}) {
      add(rank + side, suit, kNeighbourA);
      add(rank + 2 * side, suit, kNeighbourB);
      add(rank + 3 * side, suit, kNeighbourC);
    }
  }
  return 1;
}

int CCardTable::GinChooseDiscard(const CCardPile& hand) {
  // Ruling: a tie is among every card of the lowest weight, the first one found included.
  int lowest = 1000;
  std::vector<int> tied;
  for (int i = 0; i < hand.Count(); ++i) {
    const int weight = static_cast<int>(GinKeepWeight(hand.cards[i]));
    if (weight < lowest) {
      lowest = weight;
      tied.assign(1, i);
    } else if (weight == lowest) {
      tied.push_back(i);
    }
  }
  if (tied.empty()) return 0;
  if (tied.size() == 1) return tied[0];
  return tied[static_cast<size_t>(CardRandom()) % tied.size()];
}

int CCardTable::GinTakeDiscard(const CCardPile& hand, float weight) {
  int matches = 0;
  for (int i = 0; i < hand.Count(); ++i) {
    const int own = static_cast<int>(GinKeepWeight(hand.cards[i]));
    if (weight > static_cast<float>(own)) return 1;
    if (static_cast<int>(weight) == own) matches = 1;
  }
  return matches && CardRandom() % 5 == 0;
}
