// A hand of cards: an ordered list of card ids with a place on the screen and a way of laying the
// cards out, fanned, stacked (a stack of backs with the top card on it) or as a waste (a stack with
// its top three cards fanned on it). The classic card screens keep their cards in hands; the card
// table keeps ten flight hands that glide cards from one hand to another (CardTable.h).
//
// Positions are display pixels (screens scale design values by g_uiScale); a hand holds at most 52
// cards, and every move that would overfill a hand moves nothing. Card ids reach the card array
// only through ValidCardId, so a stray id draws nothing.
#pragma once

#include <cstdint>

#include "LineLayout.h"
#include "StackSprite.h"

struct CCard;

constexpr int kHandCapacity = 52;
constexpr int kMadeHandFlags = 5;

enum CardHandLayout {
  kHandFanned = 4,   // each card a fan step from the one before (half a step after a face-down card)
  kHandStacked = 5,  // every card as a back in the stack, the top card face up on it
  kHandWaste = 6,    // the cards but the top three as backs, those three fanned on the stack
};

// The speeds of the hands' motions, design pixels per second (times g_uiScale).
constexpr float kHandGlideSpeed = 1500.0f;
constexpr float kHandFallSpeed = 900.0f;

struct CCardHand {
  // The defaults: at (0, 0), empty, fanned with fan steps (0, 10), not animating, the stack showing
  // nothing (its words 1 and 30), the frame's lines made and its piece sprites set.
  CCardHand();
  ~CCardHand();
  CCardHand(const CCardHand&) = delete;
  CCardHand& operator=(const CCardHand&) = delete;

  // Draws the hand into the back buffer and records where its last card went (drawnX, drawnY). An
  // empty hand draws its frame, a box of 3 x 5 line units. `selected` (-1 none) gets the selection
  // marker over it; `animate` lets a fanned hand's cards fall into place, the last card at the
  // hand's position. `cards` is the card table's 56 cards. 1.
  int Draw(CCard* cardArray, int selected, int animate);
  // Which card lies under the pointer box: 1 with `out` its index (-1 for the empty hand's box), 0
  // when none. A stacked hand offers its top card at the drawn position. Any other kind is tested as
  // fanned (and becomes fanned): each card but the last in its strip of one fan step (half after a
  // face-down card; face-down cards only when `faceDownAllowed`), the last as a whole card.
  int HitTestCard(const Sprite& pointer, int* out, CCard* cardArray, int faceDownAllowed);
  // Whether the rectangles at the two hands' positions, of their Width and Height, share a pixel.
  int Overlaps(const CCardHand& other) const;
  // The drawn extent as the design measures it: a stacked hand one card; a fanned hand one card,
  // or, with a fan step and two cards or more, a card + the steps of cards 1..count - 2 (half for a
  // face-down card) + a card again; a waste 0.
  int Width() const;
  int Height() const;
  // Moves cards first..count - 1 in order to the end of the target; nothing when first is outside
  // the hand or the target has no room for them. 1.
  int MoveCardsTo(CCardHand& target, int first);
  // Adds one card (with the shoe position it came from, -1 for none): 1, or 0 when the hand is full
  // (nothing changed).
  int Append(int id, int shoePosition = -1);
  int Clear();
  // One step of the hand's position toward the target's (GlideToward the target's x, y).
  int GlideTo(const CCardHand& target);
  // One step toward (targetX, targetY): each axis moves kHandGlideSpeed x g_uiScale / g_frameRate
  // and stops exactly on its target. 0 once both axes are there, else 1.
  int GlideToward(float targetX, float targetY);
  // Where a card added to this fanned hand would be drawn, from the hand's cards and fan steps.
  void NextCardPlace(float* x, float* y) const;
  // Copies the look of another hand (layout kind, fan steps, stack place and words, fall
  // positions and the further arrays), never its cards or its frame: each hand keeps its own frame,
  // whose lines it owns.
  void CopyLookFrom(const CCardHand& other);
  int32_t Last() const { return count > 0 ? cards[count - 1] : -1; }

  float x, y;
  int32_t drawnX, drawnY;
  int32_t cards[kHandCapacity];
  int32_t count;
  float fall[kHandCapacity];          // each card's vertical place while the hand animates
  int32_t madeHands[kMadeHandFlags];  // the falling-card poker screen's
  // That screen's flash of a marked card, by the card's place: its frame's level and the way it
  // is going (+1 or -1).
  float flashLevels[kMadeHandFlags];
  int32_t flashDirections[kMadeHandFlags];
  int32_t layoutKind;                 // CardHandLayout
  int32_t animating;
  CStackSprite stack;
  CLineLayout frame;
  int32_t fanDx, fanDy;
  int32_t shoePositions[kHandCapacity];  // carried with the cards by the games that deal a shoe
  // The most backs the stack of a stacked hand or a waste shows (0: one for every card), so that a
  // pile that takes the whole deck stays where it was put.
  int32_t stackLimit;

 private:
  int DrawFanned(CCard* cardArray, int selected);
  int DrawAnimated(CCard* cardArray, int selected);
  int StepOf(int index, int step, const CCard* cardArray) const;
  int Extent(int base, int step) const;
};

// The stack's words while a hand or a pile draws it: `shown` backs from the display point (x, y),
// each moved on by (dx, dy), the drawing words 0, 0, 3, and no cap on the backs unless `limit` is
// above 0 (then at most `limit` backs are drawn).
void PrepareCardStack(CStackSprite& stack, int shown, int x, int y, int dx, int dy, int limit = 0);

// Sorts the card ids in place: key 0 by rank ascending, key 1 by suit descending; any other key
// leaves the list as it is. Equal keys keep no particular order. 1.
int SortCardIds(int32_t* ids, int count, int key);

// Moves `value` toward `target` by `step`, stopping exactly on it.
float Approach(float value, float target, float step);
