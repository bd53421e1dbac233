/*
 * Converts between card ids and their rank and suit through the row order in kSheetRowSuits.
 */
#include "CardIds.h"

int CardRankOfId(int id) {
  if (!PlayingCardId(id)) return 0;
  const int column = id % kRanksPerSuit;
  return column == 0 ? kAceRank : column + 1;
}

int CardSuitOfId(int id) {
  if (!PlayingCardId(id)) return -1;
  return kSheetRowSuits[id / kRanksPerSuit];
}

int CardIdOf(int rank, int suit) {
  if (rank < 2 || rank > kAceRank) return -1;
  for (int row = 0; row < kSuitCount; ++row) {
    if (kSheetRowSuits[row] != suit) continue;
    // Rank 5 of suit 0 lies in row 1, giving 13 + 4 = 17.
    return row * kRanksPerSuit + (rank == kAceRank ? 0 : rank - 1);
  }
  return -1;
}
