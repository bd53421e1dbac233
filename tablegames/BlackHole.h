// Black Hole: the ace of clubs starts the hole in the middle of the table and the other 51 cards
// lie face up in 17 fans of three around it. A click on a fan's top card sends it into the hole
// when its rank is one above or one below the hole's top card, the ace next to both the king and
// the two. No score and no end: the player plays until no card fits, or every card is in the
// hole, and deals again from the menu. A classic card screen (CardScreenFrame.h), screen code 22:
// CCardTable::RunBlackHole.
#pragma once

#include <cstdint>

#include "CardHand.h"
#include "CardScreenFrame.h"

constexpr int kBlackHoleScreen = 22;
constexpr int kBlackHoleFans = 17;
constexpr int kBlackHoleFanCards = 3;

// The design layout: the hole's point, the factor k that sets row 0 and row 3 (row 0's top at
// hy - 20 - card height - k x (card height - 20); row 3 starting k x 10 short of a card width to
// the right of column 0), the fans' step to the right and the frame's line 4 as drawn.
constexpr int kBlackHoleX = 360, kBlackHoleY = 268;
constexpr float kBlackHoleK = 0.5f;
constexpr int kBlackHoleFanStep = 10;
constexpr int kBlackHoleLine4 = 100;
// The hole shows at most this many backs under its top card, so it stays in its free column.
constexpr int kBlackHoleBacks = 8;

// 1 when a card of `rank` may go onto a hole whose top card has `holeRank` (ranks 2..14, ace
// 14): one above or one below, the ace between the king and the two.
int BlackHoleTakes(int holeRank, int rank);
// The display pixel of fan i's first card (0..16), from the design layout scaled step by step.
void BlackHoleFanPlace(int fan, int* x, int* y);

class CBlackHole : public CClassicCardGame {
 public:
  CBlackHole();

  void Reset(CCardTable& table) override;
  void Deal(CCardTable& table) override;
  void Play(CCardTable& table) override;

  // The hands, built in this order.
  CCardHand fans[kBlackHoleFans];
  CCardHand hole;    // stacked: the top card on a low pile of backs
  CCardHand flight;  // the card on its way from a fan into the hole
  int32_t hovered;   // the fan under the pointer, -1 none
};
