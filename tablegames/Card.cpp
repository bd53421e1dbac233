/*
 * Draws single cards, answers their pixel sizes and looks them up by id. Sizes are worked out
 * afresh on each call, so they follow g_uiScale and g_fullSizeCards at once. Lookups by id find
 * nothing until g_publishedCards is set.
 */
#include "Card.h"

#include <algorithm>
#include <iterator>
#include <cmath>

#include "CardIds.h"
#include "GameFlow.h"
#include "PieceDraw.h"

int32_t g_fullSizeCards = 1;
int32_t g_smallCardMargin = 0;
CCard* g_publishedCards = nullptr;

CCard::CCard() : faceUp(1), rank(0), suit(-1), spare(0), piece() {}

CCard::~CCard() = default;

void CCard::PlaceAt(int x, int y) { piece.SetPixelPosition(x, y); }

int CCard::Draw(CCard* cards) {
  if (faceUp) {
    piece.Draw(nullptr);
    return 1;
  }
  // Without the array there is no back to borrow, so a face-down card stays undrawn, yet the
  // answer is still 1.
  if (!cards) return 1;
  // The back takes this card's whole position block, so it stands exactly where the card does.
  CPiece& back = cards[kCardBack].piece;
  // Type is not copied: SetCardDisplay sets it on the back too, which keeps the sizes matched.
  back.Column = piece.Column;
  back.Row = piece.Row;
  back.SubX = piece.SubX;
  back.SubY = piece.SubY;
  std::copy(std::begin(piece.PositionWords), std::end(piece.PositionWords), std::begin(back.PositionWords));
  back.Draw(nullptr);
  return 1;
}

// The cast drops the fraction: at scale 1.28, 76.8 becomes 76.
int FullCardWidth() { return std::max(1, static_cast<int>(kCardDesignWidth * g_uiScale)); }
int FullCardHeight() { return std::max(1, static_cast<int>(kCardDesignHeight * g_uiScale)); }

int SmallCardWidth() { return std::max(1, static_cast<int>(kShapeLargeWidth * g_uiScale)); }
int SmallCardHeight() { return std::max(1, static_cast<int>(kShapeLargeHeight * g_uiScale)); }

int CardWidth() {
  if (g_fullSizeCards) return FullCardWidth();
  // Clamped again after adding, since a negative margin could take the width below 1.
  return std::max(1, SmallCardWidth() + g_smallCardMargin);
}

int CardHeight() {
  if (g_fullSizeCards) return FullCardHeight();
  return SmallCardHeight();
}

float CardFrameRate() {
  const float rate = g_frameRate;
  // Infinity would pass the >= 1 test alone, hence isfinite.
  return std::isfinite(rate) && rate >= 1.0f ? rate : 60.0f;
}

CCard* CardById(int id) {
  if (!g_publishedCards || !ValidCardId(id)) return nullptr;
  return &g_publishedCards[id];
}

int CardFaceUp(int id) {
  const CCard* card = CardById(id);
  return card ? card->faceUp != 0 : 1;
}
