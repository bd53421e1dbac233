// Pyramid: 28 cards dealt face up into a pyramid of seven rows; the other 24 form the stock, turned
// one card at a time onto a waste with unlimited redeals. The player removes kings alone and pairs
// of cards whose values add up to 13 (ace 1, jack 11, queen 12), choosing the top card of the waste
// or a card of the pyramid that no card of a later row still lies over. No win or loss test: a game
// lasts until the player deals again. A classic card screen (CardScreenFrame.h), screen code 23:
// CCardTable::RunPyramid.
//
// Chosen cards sit in two selection slots, each a reference to the hand (a pyramid place or the
// waste) whose top card is chosen; removed cards fly to the discard through the card table's
// flights.
#pragma once

#include <cstdint>

#include "CardHand.h"
#include "CardScreenFrame.h"

constexpr int kPyramidScreen = 23;
constexpr int kPyramidRows = 7;
constexpr int kPyramidPlaces = 28;
constexpr int kPyramidSlots = 2;

// The design layout: the apex, each row's first place a step left and a step down from the row
// above, the places of a row a step apart (more than a card's width, so neighbours never overlap;
// each row less than a card's height below the one before, so every card lies over the two below
// it), the stock, the discard and the waste (the waste's point and fan step equal the display
// pixels (30, 200) and 10 at 800 x 600, scaled like the rest so it stays on smaller screens).
constexpr int kPyramidApexX = 370, kPyramidApexY = 110;
constexpr int kPyramidRowLeft = 35, kPyramidRowDown = 52, kPyramidPlaceStep = 70;
constexpr int kPyramidStockX = 690, kPyramidStockY = 110;
constexpr int kPyramidDiscardX = 690, kPyramidDiscardY = 260;
constexpr int kPyramidDiscardBacks = 10;
constexpr int kPyramidWasteX = 30, kPyramidWasteY = 200, kPyramidWasteFan = 10;
constexpr int kPyramidLine4 = 100;

// The first place of row r: T(r) = r (r + 1) / 2.
constexpr int PyramidRowStart(int row) { return row * (row + 1) / 2; }
// The display pixel of place p (0..27), scaled and truncated step by step.
void PyramidPlace(int place, int* x, int* y);
// A card's value for pairing: ace 1, two to queen their rank, king 13.
int PyramidValue(int id);

class CPyramid : public CClassicCardGame {
 public:
  CPyramid();

  // The places, the waste and the discard emptied, the slots freed and any flight still bound for
  // the discard taken back (its card is in the new deal).
  void Reset(CCardTable& table) override;
  void Deal(CCardTable& table) override;
  void Play(CCardTable& table) override;

  // The place under the pointer that no later place holding a card overlaps; -1 none.
  int PointedPlace();
  // A hand chosen or released: out of the slot that holds it, else into the first free slot; with
  // both slots taken nothing changes.
  void Toggle(CCardHand* hand);
  int Chosen(const CCardHand* hand) const { return slots[0] == hand || slots[1] == hand; }
  int SlotFree() const { return !slots[0] || !slots[1]; }

  // The hands, built in this order.
  CCardHand places[kPyramidPlaces];
  CCardHand waste;
  CCardHand discard;
  CCardHand* slots[kPyramidSlots];  // the chosen hands, null for a free slot

 private:
  void TakeStockPress(CCardTable& table);
  void RemoveChosen(CCardTable& table);
};
