/*
 * Draws a pile as a run of equally spaced card backs and records where the top one lies. Draw and
 * DrawDealing share DrawBacks, which takes the count, limits it and derives each place from the
 * stack's position, picture offset and velocity.
 */
#include "StackSprite.h"

#include <cstring>

#include "Display.h"
#include "FrameDraw.h"

namespace {

constexpr int kDefaultStackStep = 30;

void DrawPictureAt(const Sprite* picture, int x, int y) {
  if (!picture || !(picture->flags & kSpriteVisible)) return;
  DrawFrameClipped(g_backBuffer, CurrentFrameSurface(picture), picture->width, picture->height, x, y, nullptr,
                   0);
}

}  // namespace

CStackSprite::CStackSprite()
    : Sprite{},
      emptyPicture(nullptr),
      cardsShown(0),
      stackFlag(1),
      imageOffsetX(0),
      imageOffsetY(0),
      stackX(0),
      stackY(0),
      stackStep(kDefaultStackStep),
      drawWords{},
      topCardX(0),
      topCardY(0),
      cardPicture(nullptr) {}

void CStackSprite::SetImage(int xOffset, int yOffset, const Sprite* card) {
  imageOffsetX = xOffset;
  imageOffsetY = yOffset;
  cardPicture = card;
}

void CStackSprite::Draw() { DrawBacks(0); }

void CStackSprite::DrawDealing() { DrawBacks(1); }

void CStackSprite::DrawBacks(int leaveOutTop) {
  int count = cardsShown;
  // A negative stackStep sets no limit, while 0 brings the count to 0 and so shows the empty
  // picture.
  if (stackFlag == 1 && stackStep >= 0 && count > stackStep) count = stackStep;
  // 64-bit places, so that no count or velocity can overflow; the blits clip what falls outside.
  const int64_t firstX = int64_t{stackX} + imageOffsetX, firstY = int64_t{stackY} + imageOffsetY;
  auto placeX = [&](int i) { return static_cast<int>(firstX + int64_t{i} * dx); };
  auto placeY = [&](int i) { return static_cast<int>(firstY + int64_t{i} * dy); };
  if (count <= 0) {
    topCardX = placeX(0);
    topCardY = placeY(0);
    DrawPictureAt(emptyPicture, topCardX, topCardY);
    return;
  }
  const int drawn = leaveOutTop ? count - 1 : count;
  for (int i = 0; i < drawn; ++i) DrawPictureAt(cardPicture, placeX(i), placeY(i));
  // Taken from count, not drawn: dealing from a stack of one draws no back, yet the point is still
  // back 0's place.
  topCardX = placeX(count - 1);
  topCardY = placeY(count - 1);
}
