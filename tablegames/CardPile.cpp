/*
 * Holds a pile's card ids and shoe positions in two parallel arrays that have to be shifted
 * together. The face of a card is not stored in the pile itself: faceFlags points to an array
 * indexed by shoe position. Index and room are checked first, so a refused move changes nothing.
 * FindCard is the one search behind the pointer test and the drop test, and GlideTo uses the drop
 * test to decide that a flying pile has arrived; its caller repeats GlideTo each frame until it
 * returns 0.
 */
#include "CardPile.h"

#include <algorithm>
#include <cmath>

#include "Card.h"
#include "CardHand.h"
#include "CardIds.h"
#include "GameFlow.h"
#include "SpriteInstance.h"
#include "TableLayout.h"

namespace {

// The widest a design value may get before it turns into pixels: far beyond every screen, well
// within the int range at any scale.
constexpr float kPixelLimit = 1.0e7f;

// The part of a glide speed that falls in this frame.
float FrameShare(float speed) { return speed * kGlideFrameRate / CardFrameRate(); }

// The display rectangle of a design rectangle: each edge scaled, so neighbouring rectangles meet.
struct PixelRect {
  int x, y, width, height;
};
PixelRect ToPixels(int x, int y, int width, int height) {
  // At scale 1.5 a rectangle at 1 of width 1 spans pixels 1 to 3 and its neighbour at 2 spans 3 to
  // 4; scaling the width by itself would give 1 and leave a gap.
  const int left = PilePixels(static_cast<float>(x)), top = PilePixels(static_cast<float>(y));
  return {left, top, PilePixels(static_cast<float>(x) + width) - left, PilePixels(static_cast<float>(y) + height) - top};
}

}  // namespace

int PilePixels(float design) {
  // Bounding the value first keeps the cast defined, since a float beyond the int range must not
  // be converted.
  const float pixels = std::clamp(design * g_uiScale, -kPixelLimit, kPixelLimit);
  return std::isfinite(pixels) ? static_cast<int>(pixels) : 0;
}

float GlideAimX(const CCardPile& target) { return std::clamp(static_cast<float>(target.lastCardX), 0.0f, kPileAreaRight); }

float GlideAimY(const CCardPile& target) { return std::clamp(static_cast<float>(target.lastCardY), 0.0f, kPileAreaBottom); }

float PileUnits(int pixels) { return g_uiScale > 0.0f ? static_cast<float>(pixels) / g_uiScale : static_cast<float>(pixels); }

CCardPile::CCardPile()
    : x(0.0f),
      y(0.0f),
      drawnX(0),
      drawnY(0),
      shoePositions{},
      cards{},
      count(0),
      spareA{},
      layoutKind(kPileFanned),
      spareB{},
      stack(),
      unfanned(0),
      frame(),
      lastCardX(0),
      lastCardY(0),
      source(-1),
      fanDx(0),
      fanDy(10),
      baseX(0),
      baseY(0),
      extentWidth(0),
      extentHeight(0),
      grabX(0),
      grabY(0),
      homingX(0),
      homingY(0),
      velocityX(0.0f),
      velocityY(0.0f),
      flightTime(0.0f),
      spareC(0),
      values{},
      secondValues{},
      type(0),
      spareD(0),
      faceFlags(nullptr),
      faceUpCount(0),
      coveredCheck(0),
      reserved{} {
  frame.AllocLines();
  frame.SetPieceSprites();
}

CCardPile::~CCardPile() = default;

// A count outside 0..kPileCapacity reads as the nearest bound, so loops over Count() stay within
// the arrays.
int CCardPile::Count() const { return std::clamp(count, 0, kPileCapacity); }

int CCardPile::Top() const { return Count() > 0 ? cards[Count() - 1] : -1; }

int CCardPile::FaceUp(int index) const {
  if (index < 0 || index >= Count() || !faceFlags) return 1;
  const int position = shoePositions[index];
  return position >= 0 && position < kPileCapacity ? faceFlags[position] != 0 : 1;
}

int CCardPile::FannedFrom() const {
  // With 10 cards and a value of 3 the fan starts at card 7, and cards 0 to 6 take no step; 0 or
  // less fans the whole pile.
  const int fanned = values[kValueFannedTop];
  return fanned > 0 ? std::max(0, Count() - fanned) : 0;
}

void CCardPile::CardPlace(int index, int* placeX, int* placeY) const {
  int px = baseX, py = baseY;
  if (!unfanned) {
    // An index equal to the count gives the place of the next card: with fanDy 10 and faces up,
    // down, up it lies 10 + 5 + 10 = 25 below baseY.
    for (int i = FannedFrom(); i < std::min(index, Count()); ++i) {
      const int up = FaceUp(i);
      px += up ? fanDx : fanDx / 2;
      py += up ? fanDy : fanDy / 2;
    }
  }
  if (placeX) *placeX = px;
  if (placeY) *placeY = py;
}

void CCardPile::SetFace(int shoePosition, int face) {
  if (!faceFlags || shoePosition < 0 || shoePosition >= kPileCapacity) return;
  if (face == kFaceUp) faceFlags[shoePosition] = 1;
  if (face == kFaceDown) faceFlags[shoePosition] = 0;
}

int CCardPile::Room(const CCardPile& target, int moving) const {
  // The pile itself is refused because a move appends to the target while reading the source. With
  // room confirmed, the Append calls that follow cannot fail, so their results are ignored.
  return &target != this && target.Count() + moving <= kPileCapacity;
}

int CCardPile::Append(int id, int shoePosition) {
  const int n = Count();
  if (n >= kPileCapacity) return 0;
  cards[n] = id;
  shoePositions[n] = shoePosition;
  count = n + 1;
  return 1;
}

int CCardPile::MoveAllTo(CCardPile& target, int reversed, int face) {
  const int n = Count();
  if ((reversed != 0 && reversed != 1) || !Room(target, n)) return 0;
  for (int k = 0; k < n; ++k) {
    const int i = reversed ? n - 1 - k : k;
    SetFace(shoePositions[i], face);
    target.Append(cards[i], shoePositions[i]);
  }
  count = 0;
  return 1;
}

int CCardPile::MoveCardTo(CCardPile& target, int index, int face) {
  const int n = Count();
  if (index < 0 || index >= n || !Room(target, 1)) return 0;
  SetFace(shoePositions[index], face);
  target.Append(cards[index], shoePositions[index]);
  // A forward copy closes the gap, as the destination starts before the overlapping source;
  // opening a gap needs copy_backward instead.
  std::copy(cards + index + 1, cards + n, cards + index);
  std::copy(shoePositions + index + 1, shoePositions + n, shoePositions + index);
  count = n - 1;
  return 1;
}

int CCardPile::MoveCardsTo(CCardPile& target, int first, int face) {
  const int n = Count();
  if (first < 0 || first >= n || !Room(target, n - first)) return 0;
  for (int i = first; i < n; ++i) {
    SetFace(shoePositions[i], face);
    target.Append(cards[i], shoePositions[i]);
  }
  count = first;
  return 1;
}

int CCardPile::InsertCardFrom(CCardPile& source, int index, int face) {
  const int n = Count(), from = source.Count();
  if (from == 0 || !source.Room(*this, 1)) return 0;
  const int at = std::clamp(index, 0, n);
  const int id = source.cards[from - 1], position = source.shoePositions[from - 1];
  source.count = from - 1;
  source.SetFace(position, face);
  std::copy_backward(cards + at, cards + n, cards + n + 1);
  std::copy_backward(shoePositions + at, shoePositions + n, shoePositions + n + 1);
  cards[at] = id;
  shoePositions[at] = position;
  count = n + 1;
  return 1;
}

int CCardPile::MoveCardToBottom(int index) {
  if (index <= 0 || index >= Count()) return 0;
  // The card is saved first because the shift overwrites its slot: index 2 of A, B, C, D gives C,
  // A, B, D.
  const int id = cards[index], position = shoePositions[index];
  std::copy_backward(cards, cards + index, cards + index + 1);
  std::copy_backward(shoePositions, shoePositions + index, shoePositions + index + 1);
  cards[0] = id;
  shoePositions[0] = position;
  return 0;
}

// The card rectangles in design units, tested in order from the first card drawn fanned; `hits`
// says whether a rectangle counts. The found card's index goes to `out` and its place to place x, y.
template <typename Test>
int CCardPile::FindCard(Test hits, int* out, int* placeX, int* placeY, int faceDownAllowed) const {
  const int n = Count();
  int hit = -2, px = 0, py = 0;
  if (n == 0) {
    px = static_cast<int>(std::floor(x));
    py = static_cast<int>(std::floor(y));
    if (hits(px, py, kCardDesignWidth, kCardDesignHeight)) hit = -1;
  } else if (fanDx == 0 && fanDy == 0) {
    px = baseX;
    py = baseY;
    if (hits(px, py, kCardDesignWidth, kCardDesignHeight)) hit = n - 1;
  } else {
    int offsetX = 0, offsetY = 0;
    for (int i = FannedFrom(); i < n; ++i) {
      px = baseX + offsetX;
      py = baseY + offsetY;
      const int up = FaceUp(i);
      const int stepX = up ? fanDx : fanDx / 2, stepY = up ? fanDy : fanDy / 2;
      if (i == n - 1) {
        if (hits(px, py, kCardDesignWidth, kCardDesignHeight)) hit = i;
        break;
      }
      // A fan along one axis shows a strip as long as the step and as wide as the whole card; a
      // fan along both tests a stepX by stepY rectangle.
      const int width = stepX + (fanDx == 0 ? kCardDesignWidth : 0);
      const int height = stepY + (fanDy == 0 ? kCardDesignHeight : 0);
      if ((up || faceDownAllowed) && hits(px, py, width, height)) {
        hit = i;
        break;
      }
      offsetX += stepX;
      offsetY += stepY;
    }
  }
  if (hit == -2) return 0;
  if (out) *out = hit;
  if (placeX) *placeX = px;
  if (placeY) *placeY = py;
  return 1;
}

// On a hit grabX and grabY receive the found card's place in design units; a miss leaves them as
// they were. The pointer is compared in display pixels, hence the conversion in the test.
int CCardPile::HitTestCard(const Sprite& pointer, int* out, int faceDownAllowed) {
  if (Count() > 0 && (fanDx != 0 || fanDy != 0)) layoutKind = kPileFanned;
  return FindCard(
      [&](int left, int top, int width, int height) {
        const PixelRect r = ToPixels(left, top, width, height);
        return SpriteInRect(&pointer, r.x, r.y, r.width, r.height) != 0;
      },
      out, &grabX, &grabY, faceDownAllowed);
}

int CCardPile::OverlapsDropTarget(const CCardPile& other, int* out, int faceDownAllowed) const {
  const int otherX = static_cast<int>(std::floor(other.x)), otherY = static_cast<int>(std::floor(other.y));
  return FindCard(
      [&](int left, int top, int width, int height) {
        return RectsOverlap(left, top, width, height, otherX, otherY, other.extentWidth, other.extentHeight) != 0;
      },
      out, nullptr, nullptr, faceDownAllowed);
}

// Moves the pile by one frame. A non-zero startVx replaces velocityX on every call that passes it,
// undoing friction and bounce, so it belongs to the first call. Nothing here clears flightTime, so
// a new flight needs it reset beforehand.
int CCardPile::GlideTo(const CCardPile& target, int homing, float startVx, float /*spare*/, float speedX,
                       float speedY) {
  if (startVx != 0.0f) velocityX = startVx;
  // The table's edges send a thrown pile back.
  auto keepWithin = [](float& place, float& velocity, float far) {
    if (place < 0.0f || place > far) {
      place = std::clamp(place, 0.0f, far);
      velocity *= kGlideBounce;
    }
  };
  keepWithin(x, velocityX, kPileAreaRight);
  keepWithin(y, velocityY, kPileAreaBottom);

  const float aimX = GlideAimX(target), aimY = GlideAimY(target);
  // Homing begins once both axes are slow, or after kGlideTimeLimit of free flight, so a fast pile
  // does not wander on for good.
  const int homes = homing && ((std::fabs(velocityX) < kGlideSlowVelocity && std::fabs(velocityY) < kGlideSlowVelocity) ||
                               flightTime > kGlideTimeLimit);
  if (homes) {
    // The speed is a fraction of the remaining distance, worked out anew each call, so the pile
    // slows as it nears. Whole-number division could give 0 on both axes and stop it short, which
    // the floor prevents.
    homingX = static_cast<int>(std::fabs(aimX - x)) / kGlideHomingDivisor;
    homingY = static_cast<int>(std::fabs(aimY - y)) / kGlideHomingDivisor;
    if (homingX < kGlideHomingFloor && homingY < kGlideHomingFloor) homingX = homingY = kGlideHomingFloor;
  }
  if (homes || !homing) {
    float stepX = kGlideDefaultSpeed, stepY = kGlideDefaultSpeed;
    // One non-zero speed replaces both defaults, so speeds 20 and 0 move the pile along x alone.
    if (speedX != 0.0f || speedY != 0.0f) {
      stepX = speedX;
      stepY = speedY;
    }
    if (homing) {
      stepX = static_cast<float>(homingX);
      stepY = static_cast<float>(homingY);
    }
    x = Approach(x, aimX, FrameShare(std::fabs(stepX)));
    y = Approach(y, aimY, FrameShare(std::fabs(stepY)));
    // Overlapping the target is enough to arrive, so x and y may still differ from the aim when
    // this returns 0.
    return target.OverlapsDropTarget(*this, nullptr, 1) || (x == aimX && y == aimY) ? 0 : 1;
  }
  // Free flight: friction slows each axis until it is below the floor.
  const float friction = kGlideFriction / CardFrameRate();
  for (float* velocity : {&velocityX, &velocityY})
    if (std::fabs(*velocity) > kGlideFrictionFloor) *velocity = Approach(*velocity, 0.0f, friction);
  flightTime += 1.0f / CardFrameRate();
  // Velocity is distance per frame at kGlideFrameRate; at twice that rate each call moves half as
  // far, which keeps the speed on screen the same.
  x += FrameShare(velocityX);
  y += FrameShare(velocityY);
  return 1;
}
