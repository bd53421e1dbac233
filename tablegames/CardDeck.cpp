// The deck, the shoe and the deals from them.
#include <algorithm>
#include <cmath>

#include "CardTable.h"
#include "Playfield.h"

namespace {

// Draws n entries without replacement: with m entries left in the first m places of the work list,
// the entry at r = CardRandom() mod m is output k, and the last entry left moves into its place.
// take(r, k) copies work entry r to output place k; fill(m - 1, r) moves the last entry down to r.
template <typename Take, typename Fill>
void DrawWithoutReplacement(int n, Take take, Fill fill) {
  for (int k = 0; k < n; ++k) {
    const int m = n - k;
    const int r = CardRandom() % m;
    take(r, k);
    fill(m - 1, r);
  }
}

int GridCell() { return std::max(1, g_playfield.CellSize); }

}  // namespace

// The card's piece goes to the place a dealt card takes on the card grid: the column of x, the
// row of y moved down by the cards already there (the screens place every card again when they
// draw it).
void CCardTable::PlaceOnGrid(CCard& card, float x, float y, int count) {
  const float cell = static_cast<float>(GridCell());
  const int column = static_cast<int>(x / cell);
  const int row = static_cast<int>(y / cell + static_cast<float>(count));
  card.piece.SetCell(row, column, 0, 0);
}

void CCardTable::SetCardDisplay(int fullSize) {
  for (int id = 0; id < kPlayingCards; ++id) cards[id].faceUp = 1;
  for (int id = 0; id <= kCardMarker; ++id) cards[id].piece.Type = fullSize ? kCardDisplayFull : kCardDisplaySmall;
  g_fullSizeCards = fullSize ? 1 : 0;
}

void CCardTable::ShuffleDeck(int fullSize) {
  int32_t work[kPlayingCards];
  for (int i = 0; i < kPlayingCards; ++i) work[i] = i;
  DrawWithoutReplacement(
      kPlayingCards, [&](int from, int to) { deckOrder[to] = work[from]; },
      [&](int last, int taken) { work[taken] = work[last]; });
  nextCard = 0;
  SetCardDisplay(fullSize);
}

int CCardTable::ShuffleShoe(int decks, int fullSize) {
  // The deck count comes from layout files and the designer, which allow 0: the shoe keeps to
  // what its arrays hold.
  shoeDecks = std::clamp(decks, 1, kMaxShoeDecks);
  shoeSize = shoeDecks * kPlayingCards;
  int32_t work[kShoeCapacity];
  for (int i = 0; i < shoeSize; ++i) work[i] = i % kPlayingCards;
  DrawWithoutReplacement(
      shoeSize, [&](int from, int to) { shoeOrder[to] = work[from]; },
      [&](int last, int taken) { work[taken] = work[last]; });
  for (int i = 0; i < kShoeCapacity; ++i) shoeFaceUp[i] = 1;
  nextCard = 0;
  SetCardDisplay(fullSize);
  const float share = 4.0f * static_cast<float>(shoeDecks) / static_cast<float>(shoeSize) * kShareFactor;
  for (int r = 0; r < kRankSlots; ++r) {
    rankTally[r] = 0;
    rankShare[r] = share;
  }
  return 1;
}

int CCardTable::ShufflePile(CCardPile* pile) {
  if (!pile) return 1;
  const int n = std::clamp(pile->count, 0, kPileCapacity);
  int32_t ids[kPileCapacity], positions[kPileCapacity];
  std::copy(pile->cards, pile->cards + n, ids);
  std::copy(pile->shoePositions, pile->shoePositions + n, positions);
  DrawWithoutReplacement(
      n,
      [&](int from, int to) {
        pile->cards[to] = ids[from];
        pile->shoePositions[to] = positions[from];
      },
      [&](int last, int taken) {
        ids[taken] = ids[last];
        positions[taken] = positions[last];
      });
  return 1;
}

int CCardTable::DeckCardsLeft() const { return std::clamp(kPlayingCards - nextCard, 0, kPlayingCards); }

int CCardTable::NextDeckCard(int* out) {
  if (nextCard < 0 || nextCard >= kPlayingCards) return 0;
  if (out) *out = deckOrder[nextCard];
  ++nextCard;
  return 1;
}

int CCardTable::DealDeckCardToHand(CCardHand* hand) {
  if (!hand || nextCard < 0 || nextCard >= kPlayingCards) return 0;
  const int id = deckOrder[nextCard];
  const int before = hand->count;
  if (!hand->Append(id)) return 0;
  if (ValidCardId(id)) PlaceOnGrid(cards[id], hand->x, hand->y, before);
  ++nextCard;
  return 1;
}

int CCardTable::TakeDeckCard(int* out, int rank, int suit) {
  for (int i = std::max(nextCard, 0); i < kPlayingCards; ++i) {
    const int id = deckOrder[i];
    if (CardRankOfId(id) != rank || CardSuitOfId(id) != suit) continue;
    if (out) *out = id;
    std::swap(deckOrder[i], deckOrder[nextCard]);
    ++nextCard;
    break;
  }
  return 1;
}

int CCardTable::DealShoeCardToPile(CCardPile* pile, int faceDown, int rank, int suit) {
  if (!pile || nextCard < 0 || nextCard >= shoeSize || shoeSize > kShoeCapacity) return 0;
  if (pile->count < 0 || pile->count >= kPileCapacity) return 0;
  int chosen = -1;
  if (rank != -1) {
    for (int p = nextCard; p < shoeSize; ++p) {
      const int id = shoeOrder[p];
      if (CardRankOfId(id) == rank && (suit == -1 || CardSuitOfId(id) == suit)) {
        chosen = p;
        break;
      }
    }
    if (chosen >= 0) {
      std::swap(shoeOrder[chosen], shoeOrder[nextCard]);
      std::swap(shoeFaceUp[chosen], shoeFaceUp[nextCard]);
    }
  }
  const int id = shoeOrder[nextCard];
  const int before = pile->count;
  pile->cards[before] = id;
  pile->shoePositions[before] = nextCard;
  pile->count = before + 1;
  if (ValidCardId(id)) PlaceOnGrid(cards[id], pile->x, pile->y, before);
  const int dealtRank = CardRankOfId(id);
  if (dealtRank >= 0 && dealtRank < kRankSlots) ++rankTally[dealtRank];
  if (faceDown == 1) shoeFaceUp[nextCard] = 0;
  ++nextCard;
  if (chosen < 0) RecountShares();
  return 1;
}

int CCardTable::DealShoeCardToHand(CCardHand* hand, int faceDown) {
  if (!hand || nextCard < 0 || nextCard >= shoeSize || shoeSize > kShoeCapacity) return 0;
  const int id = shoeOrder[nextCard];
  const int before = hand->count;
  if (!hand->Append(id, nextCard)) return 0;
  if (ValidCardId(id)) PlaceOnGrid(cards[id], hand->x, hand->y, before);
  const int dealtRank = CardRankOfId(id);
  if (dealtRank >= 0 && dealtRank < kRankSlots) ++rankTally[dealtRank];
  if (faceDown == 1) shoeFaceUp[nextCard] = 0;
  ++nextCard;
  RecountShares();
  return 1;
}

// The shares of the ranks still in the shoe; once it is empty none is left to share.
void CCardTable::RecountShares() {
  const int left = shoeSize - nextCard;
  for (int r = 0; r < kRankSlots; ++r) {
    rankShare[r] =
        left > 0 ? static_cast<float>(4 * shoeDecks - rankTally[r]) / static_cast<float>(left) * kShareFactor : 0.0f;
  }
}
