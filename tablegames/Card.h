// A card of the card table: its face state, rank and suit, and the piece that draws it on the card
// grid g_playfield; and the card sizes every hand and screen measures with.
//
// The card table owns the 56 cards for the whole run (ids as in CardIds.h). A card is drawn as a
// CPiece of display type 10 (full size, with the piece's alpha mode: 0 keyed, 1 translucent at
// about 100 of 256, larger values that alpha) or 11 (the small card), whose face sprite is the
// card's picture. A face-down card is drawn as the card back (card 52) at the card's place.
#pragma once

#include <cstdint>

#include "Piece.h"

constexpr int kCardDesignWidth = 60;   // a card in 800 x 600 design units
constexpr int kCardDesignHeight = 100;
constexpr int kCardGridDesignCell = 20;  // the card grid's cell: a card covers 3 x 5 cells
constexpr int kCardDisplayFull = 10;     // CPiece display types
constexpr int kCardDisplaySmall = 11;
constexpr int kCardAlphaKeyed = 0;
constexpr int kCardAlphaMarker = 1;
constexpr int kCardAlphaRefused = 60;

struct CCard {
  CCard();
  ~CCard();
  CCard(const CCard&) = delete;
  CCard& operator=(const CCard&) = delete;

  // Draws the card into the back buffer where its piece stands: its own face when face up, else
  // card 52 moved to its place (card 52's position block becomes this card's). `cards` is the
  // card table's array of 56; 1.
  int Draw(CCard* cards);
  // Puts the piece's top-left corner at the display pixel (x, y) of the card grid.
  void PlaceAt(int x, int y);

  int32_t faceUp;  // 1 face, 0 the back
  int32_t rank;    // 2..14, ace 14; 0 for the special cards
  int32_t suit;    // 0..3; -1 for the special cards
  int32_t spare;
  CPiece piece;
};

// The card display size flag of the shuffles: 1 full-size cards, 0 small cards (the falling-card
// poker screen), and the margin that screen adds to a small card's width.
extern int32_t g_fullSizeCards;
extern int32_t g_smallCardMargin;

// The card size in display pixels: the design size times g_uiScale, or the small card's size (the
// piece's type-11 size) while small cards are in use. Never below 1.
int CardWidth();
int CardHeight();
// The small card as it is drawn (the piece's type-11 size), without the margin.
int SmallCardWidth();
int SmallCardHeight();
// The full-size card, whatever the flag says (hit boxes of the stock and the waste).
int FullCardWidth();
int FullCardHeight();

// g_frameRate for the cards' per-second motions: the frame loop keeps it within 10..1000; a rate
// that is not finite or below 1 (a screen run outside the loop) counts as 60, so no motion divides
// by 0.
float CardFrameRate();

// The card table's cards, published by CCardTable::LoadCardGraphics so that hands can read a
// card's face state by id; null before. CardById is null for an id outside 0..55 as well.
extern CCard* g_publishedCards;
CCard* CardById(int id);
// 1 when the card of that id lies face up; an unknown id counts as face up.
int CardFaceUp(int id);
