#include "SpriteInstance.h"

#include <cstring>

#include "Blitters.h"
#include "Display.h"
#include "HostBlit.h"
#include "SpriteSteppers.h"
#include "Wrap.h"

namespace {

constexpr int kDirectionBelow = 1;
constexpr int kDirectionRight = 4;

// The variant that continues variant v in the next cell: its mirror across the shared edge.
constexpr int kContinueRight[kTileVariantCount] = {1, 0, 3, 2};
constexpr int kContinueBelow[kTileVariantCount] = {3, 2, 1, 0};
// Row, column parity -> the variant a block continued from 0 at (0, 0) has there.
constexpr int kPlacedVariant[2][2] = {{0, 1}, {3, 2}};

int UsableFrameCount(const Sprite* sprite) {
  return sprite->frameCount < kSpriteMaxFrames ? sprite->frameCount : kSpriteMaxFrames;
}

int SequenceLength(const int32_t* sequence) {
  int length = 0;
  if (sequence)
    while (sequence[length] != -1) ++length;
  return length;
}

// The frame list the instance steps through (see SpriteInstance.h): a sequence of the template, or
// null for the template's frames in order. `length` is the number of steps in it, 0 when the
// template has no frame at all.
const int32_t* FrameList(const SpriteInstance& instance, int* length) {
  const Sprite* sprite = instance.templateSprite;
  const int id = instance.frameId;
  if (id >= 0 && id < kSpriteMaxSequences) {
    *length = SequenceLength(sprite->sequences[id]);
    if (*length > 0) return sprite->sequences[id];
  }
  *length = SequenceLength(sprite->sequences[0]);
  if (*length > 0) return sprite->sequences[0];
  *length = UsableFrameCount(sprite) > 0 ? UsableFrameCount(sprite) : 0;
  return nullptr;
}

int ShownFrame(const SpriteInstance& instance) {
  int length = 0;
  const int32_t* list = FrameList(instance, &length);
  if (length < 1) return 0;
  const int step = PositiveModulo(instance.frameCounter, length);
  const int frame =
      list ? list[step] : PositiveModulo(PositiveModulo(instance.frameId, length) + step, length);
  return frame >= 0 && frame < UsableFrameCount(instance.templateSprite) ? frame : 0;
}

// The two rectangles share a pixel. 64-bit edges, so no position near the int limits overflows.
int Intersect(int64_t x1, int64_t y1, int64_t w1, int64_t h1, int64_t x2, int64_t y2, int64_t w2,
              int64_t h2) {
  if (w1 <= 0 || h1 <= 0 || w2 <= 0 || h2 <= 0) return 0;
  return x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1;
}

}  // namespace

void InitSpriteInstance(Sprite* templateSprite, SpriteInstance* instance) {
  if (!instance) return;
  instance->templateSprite = templateSprite;
  instance->width = templateSprite ? templateSprite->width : 0;
  instance->height = templateSprite ? templateSprite->height : 0;
  instance->frameId = 0;
  instance->frameCounter = 0;
  instance->stepCarry = 0.0f;
}

void SetSpriteInstanceFrame(SpriteInstance* instance, int id) {
  if (instance) instance->frameId = id;
}

void RestartSpriteInstance(SpriteInstance* instance, int mode) {
  if (!instance || !instance->templateSprite) return;
  int length = 0;
  FrameList(*instance, &length);
  if (length < 1) return;
  if (mode == 1) {
    instance->frameCounter = PositiveModulo(instance->sequencePosition, length);
    instance->stepCarry = 0.0f;
    return;
  }
  const float stepsPerSecond =
      instance->animationSpeed + static_cast<float>(instance->stepValue) * instance->templateSprite->rate;
  const int steps = StepAccumulateF(stepsPerSecond, &instance->stepCarry);
  instance->frameCounter =
      PositiveModulo(PositiveModulo(instance->frameCounter, length) + PositiveModulo(steps, length), length);
}

void PrepareSpriteInstance(SpriteInstance* instance) {
  if (!instance || !instance->templateSprite) return;
  Sprite* sprite = instance->templateSprite;
  sprite->x = instance->x;
  sprite->y = instance->y;
  sprite->frame = ShownFrame(*instance);
}

void RefreshSpriteInstance(SpriteInstance* instance, int flag) {
  if (!instance || !instance->templateSprite) return;
  PrepareSpriteInstance(instance);
  Sprite* sprite = instance->templateSprite;
  if (flag != 0) {
    DrawSpriteStretched(sprite, instance->width, instance->height, g_backBuffer, 0);
    return;
  }
  // Translucent: the frame stretched, key and all, into a surface that starts as the key, then
  // blended with the key's pixels skipped, so the see-through parts stay see-through.
  HostSurface* frame = CurrentFrameSurface(sprite);
  if (!(sprite->flags & kSpriteVisible) || !frame || !g_backBuffer || instance->width <= 0 ||
      instance->height <= 0)
    return;
  const uint16_t key = static_cast<uint16_t>(sprite->colourKey);
  HostSurface* stretched = CreateOffscreenSurface(instance->width, instance->height, kMemorySystem, key);
  if (!stretched) return;
  const HostRect from{0, 0, sprite->width, sprite->height};
  HostBlit(stretched, nullptr, nullptr, nullptr, kBlitFill, key);
  HostBlit(stretched, nullptr, frame, &from, kBlitKeyed);
  AlphaBlendSoftware(stretched, g_backBuffer, instance->x, instance->y, nullptr, kInstanceTranslucentAlpha,
                     key, 16);
  ReleaseSurface(stretched);
}

void CopySpriteInstance(const SpriteInstance* source, SpriteInstance* destination) {
  if (!source || !destination || source == destination) return;
  std::memcpy(destination, source, sizeof(SpriteInstance));
}

int ContinuationTile(int direction, int tileId) {
  if (tileId < 0 || tileId >= kTileVariantCount) return 0;
  if (direction == kDirectionRight) return kContinueRight[tileId];
  if (direction == kDirectionBelow) return kContinueBelow[tileId];
  return 0;
}

int PlacedTileVariant(int row, int column) {
  return kPlacedVariant[PositiveModulo(row, 2)][PositiveModulo(column, 2)];
}

int SpriteInRect(const Sprite* sprite, int x, int y, int width, int height) {
  if (!sprite) return 0;
  return Intersect(sprite->x, sprite->y, sprite->width, sprite->height, x, y, width, height);
}

int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  return Intersect(x1, y1, w1, h1, x2, y2, w2, h2);
}

int SpritesOverlap(const Sprite* a, const Sprite* b) {
  if (!a || !b) return 0;
  return Intersect(a->x, a->y, a->width, a->height, b->x, b->y, b->width, b->height);
}
