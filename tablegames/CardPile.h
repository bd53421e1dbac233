// A rule-driven pile of the custom tables and Gin Rummy: an ordered list of cards, each with the
// shoe position it came from (its face state is the shoe's face flag there), a place on the table,
// a fan and a marker frame, and the values its layout gives it (TableLayout.h). The card table
// holds 160 piles for a layout and 10 work piles; the first work pile carries the cards the player
// drags or throws, and the animated deal and gathering fly cards in it.
//
// Units: every place, step, extent and speed of a pile is in design units (800 x 600), as the
// layout stores them; only the drawing (CCardTable::DrawPile) and the pointer test (HitTestCard)
// turn them into display pixels, by g_uiScale (PilePixels). So a table laid out at 800 x 600 is
// whole at 640 x 480 and fills 1024 x 768. A card is 60 x 100 design units.
//
// Capacity: a pile holds at most 416 cards; a move that has no room moves nothing and returns 0.
// Counts and shoe positions are read defensively (a count outside 0..416 counts as its bound, a
// shoe position outside the shoe reads as face up), because save files restore piles.
//
// Face option of the moves: 0 leaves the moved card's face as it is, 1 turns it face up, 2 face
// down (the shoe face flag at its position, through the source pile's face-flag pointer).
#pragma once

#include <cstdint>

#include "LineLayout.h"
#include "StackSprite.h"

constexpr int kPileCapacity = 416;
constexpr int kPileValues = 50;
constexpr int kPileReservedBytes = 2000;

enum PileFace { kFaceKeep = 0, kFaceUp = 1, kFaceDown = 2 };
constexpr int kPileFanned = 4;  // the layout kind of every drawn pile

// The glide (GlideTo). Speeds and velocities count design units per sixtieth of a second, the
// frame of the design: a step moves speed x kGlideFrameRate / g_frameRate, so the flight looks
// the same at any frame rate.
constexpr float kGlideFrameRate = 60.0f;
constexpr float kGlideDefaultSpeed = 30.0f;
constexpr int kGlideHomingDivisor = 6;   // homing closes a sixth of the distance each sixtieth
constexpr int kGlideHomingFloor = 5;     // ... at least this fast once both axes are slow
constexpr float kGlideSlowVelocity = 2.0f;  // a thrown pile slower than this on both axes homes
constexpr float kGlideFriction = 30.0f;     // velocity lost per second in free flight
constexpr float kGlideFrictionFloor = 0.5f; // friction stops below this
constexpr float kGlideTimeLimit = 1.0f;     // seconds of free flight before the pile homes anyway
constexpr float kGlideBounce = -0.5f;       // an edge sends the velocity back at half its size
constexpr float kPileAreaRight = 740.0f;    // the farthest a pile's corner may fly: a card stays
constexpr float kPileAreaBottom = 500.0f;   // on the 800 x 600 table

// A design value in display pixels: int(design x g_uiScale), kept within the int range.
int PilePixels(float design);
// A display pixel value in design units.
float PileUnits(int pixels);

struct CCardPile {
  // At (0, 0), empty, fanned with fan steps (0, 10), the stack showing nothing (its words 1 and
  // 30), the frame's lines made and its piece sprites set, type 0.
  CCardPile();
  ~CCardPile();
  CCardPile(const CCardPile&) = delete;
  CCardPile& operator=(const CCardPile&) = delete;

  // The count within 0..416.
  int Count() const;
  // The top card's id, -1 for an empty pile.
  int Top() const;
  // 1 when card `index` lies face up (its shoe face flag); 1 too when no flag can be read.
  int FaceUp(int index) const;
  // The first card drawn fanned: count - values[0] when values[0] > 0, else 0 (never below 0).
  int FannedFrom() const;
  // The extent DrawPile measured.
  int Width() const { return extentWidth; }
  int Height() const { return extentHeight; }
  // Where card `index` stands as DrawPile last laid the pile out: the base for the unfanned top and
  // the cards in the stack, else the base plus the fan steps of the fanned cards below it (half
  // after a face-down card).
  void CardPlace(int index, int* placeX, int* placeY) const;

  // Adds one card with its shoe position: 1, or 0 when the pile is full.
  int Append(int id, int shoePosition);
  // All cards to the end of the target, in order (reversed 0) or from the top down (1); the pile is
  // emptied. Any other `reversed`, a target that is this pile or one without room: nothing, 0.
  int MoveAllTo(CCardPile& target, int reversed, int face);
  // Card `index` to the end of the target; the cards above it close up. 0 when nothing moved.
  int MoveCardTo(CCardPile& target, int index, int face);
  // Cards first..count - 1, in order, to the end of the target. 0 when nothing moved.
  int MoveCardsTo(CCardPile& target, int first, int face);
  // The source's top card goes in at `index` (clamped to 0..count, so the -1 of an empty pile's hit
  // inserts at the bottom); the cards from there on move up one place. 0 when nothing moved.
  int InsertCardFrom(CCardPile& source, int index, int face);
  // The card at `index` moves to place 0, the cards below it up one place. 0.
  int MoveCardToBottom(int index);

  // Which card lies under the pointer (display pixels): 1 with `out` its index, else 0. The first
  // card tested is FannedFrom(); with no fan at all only the top card is tested, at the base; an
  // empty pile is a card at its place and reports -1. Otherwise the pile becomes fanned, each card
  // but the top is hit in its strip of one fan step (half after a face-down card, plus a card's
  // width or height along an axis without a step), face-down cards only when `faceDownAllowed`, and
  // the top card in its whole rectangle. A hit moves the grab point to the card's place.
  int HitTestCard(const Sprite& pointer, int* out, int faceDownAllowed);
  // The same test against the other pile's rectangle (its place and extent): which card of this
  // pile the other pile lies over. The drop target's test; it moves no grab point.
  int OverlapsDropTarget(const CCardPile& other, int* out, int faceDownAllowed) const;
  // One frame of the pile's flight toward the target's last card: 1 while moving, 0 on arrival (the
  // pile overlaps the target's cards or stands on the target's aim, GlideAimX and GlideAimY). A non-zero start
  // velocity sets velocity x. The pile stays on the table (a corner within 0..740 x 0..500),
  // bouncing off its edges. Without homing it moves straight to the target at the given speeds
  // (30 and 30 when both are 0). With homing a thrown pile flies freely, slowing by friction, until
  // it is slow on both axes or has flown kGlideTimeLimit seconds; then it homes in at a sixth of the
  // distance each sixtieth of a second (at least 5 once both axes are below 5). `spare` is unused.
  int GlideTo(const CCardPile& target, int homing, float startVx, float spare, float speedX, float speedY);

  float x, y;
  int32_t drawnX, drawnY;
  int32_t shoePositions[kPileCapacity];
  int32_t cards[kPileCapacity];
  int32_t count;
  int32_t spareA[5];
  int32_t layoutKind;  // kPileFanned
  int32_t spareB[4];
  CStackSprite stack;  // the backs under the fanned cards; its empty picture is card 55
  int32_t unfanned;    // 1 when both fan steps are 0: only the top card shows, on a stack
  CLineLayout frame;
  int32_t lastCardX, lastCardY;  // where the top card was drawn; flights aim here
  int32_t source;      // a work pile's: the pile its cards came from
  int32_t fanDx, fanDy;
  int32_t baseX, baseY;  // where the fanned part begins
  int32_t extentWidth, extentHeight;
  int32_t grabX, grabY;  // the place of the card the last hit test found
  int32_t homingX, homingY;
  float velocityX, velocityY;
  float flightTime;
  int32_t spareC;
  int32_t values[kPileValues];  // PileValue (TableLayout.h)
  int32_t secondValues[kPileValues];
  int32_t type;        // PileType: 0 normal, 1 stock, 2 gathering pile, 3 kept out of regathering
  int32_t spareD;
  int32_t* faceFlags;  // the card table's shoe face flags
  int32_t faceUpCount;
  int32_t coveredCheck;
  uint8_t reserved[kPileReservedBytes];

 private:
  template <typename Test>
  int FindCard(Test hits, int* out, int* placeX, int* placeY, int faceDownAllowed) const;
  void SetFace(int shoePosition, int face);
  int Room(const CCardPile& target, int moving) const;
};

// Where a glide toward the pile aims: its last card's place, brought onto the table (0..740 x
// 0..500), so a pile placed off the table is reached at the nearest point on it.
float GlideAimX(const CCardPile& target);
float GlideAimY(const CCardPile& target);
