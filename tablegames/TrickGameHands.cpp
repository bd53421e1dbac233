// The card table's helpers for hands kept as plain lists of card ids: the trick game sorts, lays
// out and plays from them, and the falling-card poker game removes cards with the same two moves.
#include <algorithm>

#include "CardTable.h"
#include "Display.h"
#include "GameFlow.h"
#include "Playfield.h"

namespace {

// The rank (key 0) or suit (key 1) of a card, read from the given cards; -1 for a stray id.
int SortKey(const CCard* cardArray, int id, int key) {
  if (!cardArray || !ValidCardId(id)) return -1;
  return key == 0 ? cardArray[id].rank : cardArray[id].suit;
}

constexpr int kRowFirstColumn = 2;  // the first card of a row stands in grid column 2
constexpr int kRowShiftDesign = 10; // and each card moves this much further right per card before

}  // namespace

int CCardTable::SortHandRange(const CCard* cardArray, int first, int count, int32_t* ids, int key) {
  if (!ids || (key != 0 && key != 1) || first < 0 || count <= 0) return count;
  int32_t* range = ids + first;
  for (int i = 0; i < count; ++i)
    for (int j = 0; j < count; ++j)
      if (SortKey(cardArray, range[j], key) < SortKey(cardArray, range[i], key)) std::swap(range[i], range[j]);
  return count;
}

void CCardTable::RemoveHandEntry(int32_t* ids, int n, int i) {
  if (!ids || i < 0 || i >= n) return;
  const int32_t moving = ids[i];
  std::copy(ids + i + 1, ids + n, ids + i);
  ids[n - 1] = moving;
}

void CCardTable::RemoveFloatEntry(float* values, int n, int i) {
  if (!values || i < 0 || i >= n) return;
  const float moving = values[i];
  std::copy(values + i + 1, values + n, values + i);
  values[n - 1] = static_cast<float>(static_cast<int>(moving));
}

// The grid column k + 2 and the shift right by 10 design units for each card before: placed as
// pixels, which is what the column and the shift add up to on the card grid.
void CCardTable::LayOutHandRow(const int32_t* ids, int count, int row) {
  if (!ids) return;
  const int cell = std::max(1, g_playfield.CellSize);
  const int shift = static_cast<int>(kRowShiftDesign * g_uiScale);
  for (int k = 0; k < count && k < kPlayingCards; ++k) {
    if (!ValidCardId(ids[k])) continue;
    cards[ids[k]].PlaceAt((k + kRowFirstColumn) * cell + k * shift, row * cell);
  }
}

int CCardTable::ChooseTrickCard(const int32_t* ids, int count, int suit, int mode, int rankToBeat,
                                int excludedSuit) {
  if (!ids || (mode != 0 && mode != 1)) return -1;
  int chosen = -1, chosenRank = 0;
  for (int i = 0; i < count; ++i) {
    const int rank = CardRankOfId(ids[i]), cardSuit = CardSuitOfId(ids[i]);
    if (cardSuit < 0) continue;
    if (suit != -1 && cardSuit != suit) continue;
    if (excludedSuit != -1 && cardSuit == excludedSuit) continue;
    if (mode == 1) {
      if (chosen < 0 || rank > chosenRank) chosen = i, chosenRank = rank;
    } else if (rank > rankToBeat && (chosen < 0 || rank < chosenRank)) {
      chosen = i, chosenRank = rank;
    }
  }
  return chosen;
}
