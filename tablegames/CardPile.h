// A rule-driven pile of the custom tables and Gin Rummy: an ordered list of cards, each with the
// shoe position it came from (its face state is the shoe's face flag there), a place on the table,
// a fan and a marker frame, and the values and rules its layout gives it.
//
// The record and its construction stand here for the deals of the shoe (CardTable.h); the pile's
// moves, hit tests, glide and drawing come with the custom tables.
#pragma once

#include <cstdint>

#include "LineLayout.h"
#include "StackSprite.h"

constexpr int kPileCapacity = 416;
constexpr int kPileValues = 50;
constexpr int kPileReservedBytes = 2000;

struct CCardPile {
  // At (0, 0), empty, fanned with fan steps (0, 10), the stack showing nothing (its words 1 and
  // 30), the frame's lines made and its piece sprites set, type 0.
  CCardPile();
  ~CCardPile();
  CCardPile(const CCardPile&) = delete;
  CCardPile& operator=(const CCardPile&) = delete;

  float x, y;
  int32_t drawnX, drawnY;
  int32_t shoePositions[kPileCapacity];
  int32_t cards[kPileCapacity];
  int32_t count;
  int32_t spareA[5];
  int32_t layoutKind;  // 4 fanned
  int32_t spareB[4];
  CStackSprite stack;
  int32_t unfanned;    // 1 when both fan steps are 0: only the top card shows, on a stack
  CLineLayout frame;
  int32_t lastCardX, lastCardY;
  int32_t source;      // a work pile's: the pile its cards came from
  int32_t fanDx, fanDy;
  int32_t baseX, baseY;
  int32_t extentWidth, extentHeight;
  int32_t grabX, grabY;
  int32_t homingX, homingY;
  float velocityX, velocityY;
  float flightTime;
  int32_t spareC;
  int32_t values[kPileValues];
  int32_t secondValues[kPileValues];
  int32_t type;        // 0 normal, 1 stock, 2 gathering pile, 3 kept out of regathering
  int32_t spareD;
  int32_t* faceFlags;  // the card table's shoe face flags
  int32_t faceUpCount;
  int32_t coveredCheck;
  uint8_t reserved[kPileReservedBytes];
};
