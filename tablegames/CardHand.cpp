/*
 * Draws, hit-tests, measures and moves an ordered hand of cards. Draw chooses the layout and
 * leaves the place of the last card it drew in drawnX and drawnY; hit-testing a stacked hand reads
 * those two back, so such a hand has to be drawn first. Drawing, testing, measuring and placing a
 * fanned hand share StepOf, so a change there shifts them together. Glide and fall motions advance
 * by one frame's share per call and rely on one call per frame.
 */
#include "CardHand.h"

#include <algorithm>
#include <iterator>
#include <cmath>

#include "Card.h"
#include "CardIds.h"
#include "GameFlow.h"
#include "SpriteInstance.h"

namespace {

constexpr int kHandBoxWidth = 3;   // the empty hand's outline in line units: one card
constexpr int kHandBoxHeight = 5;
constexpr int kWasteShown = 3;     // the waste fans its top three cards

int Floor(float value) { return static_cast<int>(std::floor(value)); }

CCard* CardOf(CCard* cards, int id) { return cards && ValidCardId(id) ? &cards[id] : nullptr; }

// With an array, an id outside the records counts as face up, so a stray id still takes a full fan
// step; without one the face comes from CardFaceUp.
int FaceUpIn(const CCard* cards, int id) {
  if (!cards) return CardFaceUp(id);
  return ValidCardId(id) ? cards[id].faceUp != 0 : 1;
}

void DrawCardAt(CCard* cards, int id, int x, int y) {
  CCard* card = CardOf(cards, id);
  if (!card) return;
  card->PlaceAt(x, y);
  card->Draw(cards);
}

}  // namespace

// Clamping to the target prevents overshoot: 95 toward 100 by 20 gives exactly 100. A negative
// step would move the value away from the target.
float Approach(float value, float target, float step) {
  if (value < target) return std::min(value + step, target);
  if (value > target) return std::max(value - step, target);
  return value;
}

void PrepareCardStack(CStackSprite& stack, int shown, int x, int y, int dx, int dy, int limit) {
  stack.cardsShown = shown;
  stack.stackX = x;
  stack.stackY = y;
  SetSpriteVelocity(&stack, dx, dy);
  stack.stackFlag = limit > 0 ? 1 : 0;
  if (limit > 0) stack.stackStep = limit;
  stack.drawWords[0] = 0;
  stack.drawWords[1] = 0;
  stack.drawWords[2] = 3;
}

CCardHand::CCardHand()
    : x(0.0f),
      y(0.0f),
      drawnX(0),
      drawnY(0),
      cards{},
      count(0),
      fall{},
      madeHands{},
      flashLevels{},
      flashDirections{},
      layoutKind(kHandFanned),
      animating(0),
      stack(),
      frame(),
      fanDx(0),
      fanDy(10),
      shoePositions{},
      stackLimit(0) {
  frame.AllocLines();
  frame.SetPieceSprites();
}

CCardHand::~CCardHand() = default;

// A fan step after card `index`: half of it after a face-down card. The face state is read from
// the given cards, or from the published ones.
int CCardHand::StepOf(int index, int step, const CCard* cardArray) const {
  return FaceUpIn(cardArray, cards[index]) ? step : step / 2;
}

int CCardHand::Draw(CCard* cardArray, int selected, int animate) {
  drawnX = Floor(x);
  drawnY = Floor(y);
  if (count <= 0) {
    frame.DrawBox(drawnX, drawnY, kHandBoxWidth, kHandBoxHeight);
    return 1;
  }
  if (layoutKind == kHandWaste) {
    const int shown = std::min(kWasteShown, count);
    // With ten cards the stack gets 7 backs and cards 7, 8 and 9 are fanned; with two cards it
    // gets none and both are fanned.
    PrepareCardStack(stack, count - shown, drawnX, drawnY, 1, 1, stackLimit);
    stack.Draw();
    drawnX = stack.topCardX;
    drawnY = stack.topCardY;
    for (int i = count - shown; i < count; ++i) {
      DrawCardAt(cardArray, cards[i], drawnX, drawnY);
      if (i < count - 1) {
        drawnX += fanDx;
        drawnY += fanDy;
      }
    }
    return 1;
  }
  if (layoutKind == kHandStacked) {
    PrepareCardStack(stack, count, drawnX, drawnY, -1, 1, stackLimit);
    stack.Draw();
    drawnX = stack.topCardX;
    drawnY = stack.topCardY;
    DrawCardAt(cardArray, cards[count - 1], drawnX, drawnY);
    if (selected >= 0) DrawCardAt(cardArray, kCardMarker, drawnX, drawnY);
    return 1;
  }
  return animate ? DrawAnimated(cardArray, selected) : DrawFanned(cardArray, selected);
}

int CCardHand::DrawFanned(CCard* cardArray, int selected) {
  int offsetX = 0, offsetY = 0;
  for (int i = 0; i < count; ++i) {
    drawnX = Floor(x + offsetX);
    drawnY = Floor(y + offsetY);
    DrawCardAt(cardArray, cards[i], drawnX, drawnY);
    if (i == selected) DrawCardAt(cardArray, kCardMarker, drawnX, drawnY);
    offsetX += StepOf(i, fanDx, cardArray);
    offsetY += StepOf(i, fanDy, cardArray);
  }
  return 1;
}

// The last card stands at the hand's position and each earlier one a fan step further on; every
// card falls from its fall position down to its place.
int CCardHand::DrawAnimated(CCard* cardArray, int selected) {
  const float step = kHandFallSpeed * g_uiScale / CardFrameRate();
  int moved = 0;
  int offsetX = 0, offsetY = 0;
  // Running backwards makes card 0 the last one drawn, so it lies over the others and its place is
  // what drawnX and drawnY keep.
  for (int i = count - 1; i >= 0; --i) {
    const float place = y + offsetY;
    if (animating && place > fall[i]) {
      fall[i] = std::min(fall[i] + step, place);
      // A card that lands in this call still counts as moved, so animating drops to 0 one call
      // later, when nothing has fallen.
      moved = 1;
    } else {
      fall[i] = place;
    }
    drawnX = Floor(x + offsetX);
    drawnY = Floor(fall[i]);
    DrawCardAt(cardArray, cards[i], drawnX, drawnY);
    if (i == selected) DrawCardAt(cardArray, kCardMarker, drawnX, Floor(place));
    offsetX += StepOf(i, fanDx, cardArray);
    offsetY += StepOf(i, fanDy, cardArray);
  }
  if (!moved) animating = 0;
  return 1;
}

int CCardHand::HitTestCard(const Sprite& pointer, int* out, CCard* cardArray, int faceDownAllowed) {
  const int width = CardWidth(), height = CardHeight();
  // -2 stands for no hit, because -1 is the answer for the empty hand's box.
  int hit = -2;
  if (count <= 0) {
    if (SpriteInRect(&pointer, Floor(x), Floor(y), width, height)) hit = -1;
  } else if (layoutKind == kHandStacked) {
    if (SpriteInRect(&pointer, drawnX, drawnY, width, height)) hit = count - 1;
  } else {
    layoutKind = kHandFanned;
    int offset = 0;
    for (int i = 0; i < count && hit == -2; ++i) {
      const int top = Floor(y + offset);
      if (i == count - 1) {
        if (SpriteInRect(&pointer, Floor(x), top, width, height)) hit = i;
        break;
      }
      const int step = StepOf(i, fanDy, cardArray);
      const int testable = FaceUpIn(cardArray, cards[i]) || faceDownAllowed;
      if (testable && SpriteInRect(&pointer, Floor(x), top, width, step)) hit = i;
      // The offset grows past untested face-down cards too; otherwise the strips of later cards
      // would sit above their pictures.
      offset += step;
    }
  }
  if (hit == -2) return 0;
  if (out) *out = hit;
  return 1;
}

int CCardHand::Width() const { return Extent(CardWidth(), fanDx); }

int CCardHand::Height() const { return Extent(CardHeight(), fanDy); }

// One card for a stacked hand, or for a fanned one without that step or with fewer than two
// cards; otherwise a card, the steps of cards 1..count - 2 (half after a face-down card) and a card
// again. A waste measures 0.
int CCardHand::Extent(int base, int step) const {
  if (layoutKind == kHandStacked) return base;
  if (layoutKind != kHandFanned) return 0;
  if (step == 0 || count <= 1) return base;
  int sum = 0;
  // For base 60, step 10 and four face-up cards, cards 1 and 2 add 20 and the extent is 140.
  for (int i = 1; i <= count - 2; ++i) sum += StepOf(i, step, nullptr);
  return base + sum + base;
}

int CCardHand::Overlaps(const CCardHand& other) const {
  return RectsOverlap(Floor(x), Floor(y), Width(), Height(), Floor(other.x), Floor(other.y), other.Width(),
                      other.Height());
}

int CCardHand::MoveCardsTo(CCardHand& target, int first) {
  if (&target == this || first < 0 || first >= count) return 1;
  const int moving = count - first;
  // Room is checked for all the cards before the first one moves: 50 held and 3 coming is 53, so
  // none moves. The result is 1 either way, so a caller must compare counts to learn what
  // happened.
  if (target.count < 0 || target.count + moving > kHandCapacity) return 1;
  for (int i = first; i < count; ++i) {
    target.cards[target.count] = cards[i];
    target.shoePositions[target.count] = shoePositions[i];
    ++target.count;
  }
  count = first;
  return 1;
}

int CCardHand::Append(int id, int shoePosition) {
  if (count < 0 || count >= kHandCapacity) return 0;
  cards[count] = id;
  shoePositions[count] = shoePosition;
  ++count;
  return 1;
}

int CCardHand::Clear() {
  count = 0;
  return 1;
}

int CCardHand::GlideTo(const CCardHand& target) { return GlideToward(target.x, target.y); }

// Both axes use the same step, so the nearer one arrives first: with a step of 25, distances 30
// and 100 take 2 and 4 calls, and the fourth returns 0. The exact comparison works because
// Approach returns the target itself.
int CCardHand::GlideToward(float targetX, float targetY) {
  const float step = kHandGlideSpeed * g_uiScale / CardFrameRate();
  x = Approach(x, targetX, step);
  y = Approach(y, targetY, step);
  return x == targetX && y == targetY ? 0 : 1;
}

void CCardHand::NextCardPlace(float* placeX, float* placeY) const {
  int offsetX = 0, offsetY = 0;
  if (layoutKind == kHandFanned) {
    for (int i = 0; i < count; ++i) {
      offsetX += StepOf(i, fanDx, nullptr);
      offsetY += StepOf(i, fanDy, nullptr);
    }
  }
  if (placeX) *placeX = x + offsetX;
  if (placeY) *placeY = y + offsetY;
}

// The drawn place and the stack's topCardX and topCardY are not copied, so a stacked hand needs a
// Draw before its next hit test.
void CCardHand::CopyLookFrom(const CCardHand& other) {
  if (&other == this) return;
  layoutKind = other.layoutKind;
  animating = other.animating;
  fanDx = other.fanDx;
  fanDy = other.fanDy;
  stackLimit = other.stackLimit;
  std::copy(std::begin(other.fall), std::end(other.fall), std::begin(fall));
  std::copy(std::begin(other.madeHands), std::end(other.madeHands), std::begin(madeHands));
  stack.dx = other.stack.dx;
  stack.dy = other.stack.dy;
  stack.emptyPicture = other.stack.emptyPicture;
  stack.cardsShown = other.stack.cardsShown;
  stack.stackFlag = other.stack.stackFlag;
  stack.imageOffsetX = other.stack.imageOffsetX;
  stack.imageOffsetY = other.stack.imageOffsetY;
  stack.stackX = other.stack.stackX;
  stack.stackY = other.stack.stackY;
  stack.stackStep = other.stack.stackStep;
  std::copy(std::begin(other.stack.drawWords), std::end(other.stack.drawWords), std::begin(stack.drawWords));
  stack.cardPicture = other.stack.cardPicture;
}

int SortCardIds(int32_t* ids, int count, int key) {
  if (!ids || (key != 0 && key != 1)) return 1;
  // An exchange sort whose inner loop must run over the whole list: after pass i the first i + 1
  // entries are in order. Ranks 3, 1, 2 become 1, 3, 2 in pass 1 and 1, 2, 3 in pass 2; starting j
  // at i + 1 would reverse the order. Ids that are no playing card have rank 0 and suit -1, so
  // they come first by rank and last by suit.
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      const int swap = key == 0 ? CardRankOfId(ids[j]) > CardRankOfId(ids[i])
                                : CardSuitOfId(ids[j]) < CardSuitOfId(ids[i]);
      if (swap) std::swap(ids[i], ids[j]);
    }
  }
  return 1;
}
