// CBackdrop's drawing: the frame of Draw and DrawTo, the picture-slot scene, following the well's
// scroll, the shrunk and filtered backdrop, the well frame and the side panel.
#include <algorithm>
#include <cstring>

#include "Backdrop.h"
#include "BackdropParts.h"
#include "Blitters.h"
#include "Display.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "Pixels.h"
#include "Playfield.h"
#include "Random.h"
#include "SpriteInstance.h"
#include "SpriteSteppers.h"
#include "SurfaceFilters.h"

namespace {

constexpr int kShortBoardRows = 28;
constexpr int kShortBoardScrollRow = 10;
// The occasional slots' timer counts sixtieths of a second.
constexpr float kOccasionalTickUnits = 60.0f;
constexpr int kOccasionalDelaySpread = 2000, kOccasionalDelayBase = 70;
// The picture-slot scene's well rectangle keeps to the well itself.
constexpr int kSlotWellOffset = 0;
// DrawFiltered's temporary copy is the display's size: every draw of the scene lands inside it.
constexpr int kFilteredWidth = 800, kFilteredHeight = 600;
constexpr uint16_t kFilteredKey = 0xF81F;
// The side panel moves with the scroll on the tall boards from here, and shows this far.
constexpr int kPanelOffset = 20, kPanelScrollShown = 250;

HostSurface* TargetOrBackBuffer(HostSurface* target) { return target ? target : g_backBuffer; }

}  // namespace

void CBackdrop::Draw(int flag) { DrawScene(g_backBuffer, flag, 1); }

void CBackdrop::DrawTo(HostSurface* target) { DrawScene(TargetOrBackBuffer(target), 1, 0); }

void CBackdrop::DrawScene(HostSurface* target, int flag, int fromDraw) {
  if (!target || !playfield) return;
  if (mode >= 0 && mode < kBuiltInScenes)
    DrawBuiltInScene(target, flag, fromDraw);
  else if (mode == kModePictureSlots)
    DrawPictureSlots(target, fromDraw);
}

void CBackdrop::DrawPictureSlots(HostSurface* target, int clicks) {
  if (clicks && g_mouseState.buttons[0] == 0) g_effectClickArmed = 1;
  if (BackdropBoardHeight(playfield) != 0) FollowPlayfieldScroll();
  const int count = std::clamp<int>(slotTable.slotCount, 0, kBackdropSprites);
  for (int layer = 0; layer < count; ++layer)
    for (int k = 0; k < count; ++k)
      if (slotTable.placement[k].drawLayer == layer && slotTable.placement[k].present == 1)
        DrawSlot(k, target, clicks);
}

void CBackdrop::DrawSlot(int k, HostSurface* target, int clicks) {
  Sprite* sprite = &sprites[k];
  if (!sprite->frames[0]) return;  // a slot whose picture could not be built
  const BackdropLayout& t = slotTable;
  const HostRect clip = t.placement[k].clipToWell == 1 ? wellRect : slotClip[k];
  const int kind = t.animationKind[k];

  int awake = 1;
  if (kind == kSlotLoop || kind == kSlotForwardBack) {
    SetSpriteRate(sprite, t.animationRate[k]);
    AdvanceSpriteAnimation(sprite, 0);
  } else if (kind == kSlotOccasional) {
    if (g_frameRate > 0.0f) occasionalTimer[k] += kOccasionalTickUnits / g_frameRate;
    awake = occasionalTimer[k] > static_cast<float>(occasionalDelay[k]);
    if (awake) {
      const int before = sprite->frame;
      SetSpriteRate(sprite, t.animationRate[k]);
      AdvanceSpriteAnimation(sprite, 0);
      if (before != 0 && sprite->frame == 0) {
        // The run is over: rest, then show up somewhere else.
        occasionalTimer[k] = 0.0f;
        occasionalDelay[k] = GameRandom() % kOccasionalDelaySpread + kOccasionalDelayBase;
        sprite->x = BackdropScaled(GameRandom() % 800);
      }
    }
  }

  const int treatment = t.treatment[k];
  const int animated = kind != kSlotStill;
  if (treatment == kSlotRiseMirrored || treatment == kSlotRise) {
    const int step = StepAccumulate(BackdropScaled(t.riseSpeed[k]), &riseAccumulator);
    ScrollLayerBy(&riseLayer, 2, step, &risePosition, 3, sprite->height);
    if (animated)
      DrawLayerSpriteTo(&riseLayer, 3, &risePosition, sprite, &clip, target, 1, t.frameCount[k]);
    else
      DrawLayerSprite(&riseLayer, 3, &risePosition, sprite, &clip, target, 1);
  } else if (treatment == kSlotDriftMirrored || treatment == kSlotDrift) {
    const int step = StepAccumulate(BackdropScaled(t.driftSpeed[k]), &driftAccumulator);
    ScrollLayerAxis(&driftLayer, 4, step, &driftPosition, 3, sprite->width);
    const int mirrorOffset = t.effect[k].weather == 1.0f ? 10 : t.frameCount[k];
    if (animated)
      DrawLayerSpriteToAlt(&driftLayer, 3, &driftPosition, sprite, &clip, target, 1, mirrorOffset);
    else
      DrawLayerSpriteAlt(&driftLayer, 3, &driftPosition, sprite, &clip, target, 1);
  } else if (kind == kSlotOccasional) {
    if (awake) DrawClipped(sprite, target, clip, 0);
  } else {
    DrawClipped(sprite, target, clip, t.placement[k].translucent == 1 ? 1 : 0);
  }

  const float effectKind = t.effect[k].effectKind;
  if (!(effectKind > 0.0f)) return;
  CEffectSet& set = effectSets[k];
  const int takesClicks = effectKind == 1.0f || effectKind == 3.0f || effectKind == 5.0f;
  if (clicks && takesClicks && g_effectClickArmed && g_mouseState.buttons[0] != 0 &&
      SpritesOverlap(&g_pointer, sprite)) {
    set.phaseLength = 0.0f;
    g_effectClickArmed = 0;
  }
  set.emitterY = sprite->y;
  set.Update();
  set.Draw(target);
}

int CBackdrop::FollowPlayfieldScroll() {
  if (!playfield) return 1;
  CPlayfield& field = *playfield;
  const int shortBoard = field.Rows <= kShortBoardRows;
  if (shortBoard) field.ScrollRow = kShortBoardScrollRow;
  const int top = field.OriginY - WellScrollOffset(field);
  if (mode >= 0 && mode < kBuiltInScenes) {
    FollowScene(top);
  } else if (mode == kModePictureSlots) {
    const int height = wellClip.bottom - wellClip.top;
    wellRect.top = field.OriginY + BackdropScaled(kSlotWellOffset) - WellScrollOffset(field);
    wellRect.bottom = wellRect.top + height;
    const int board = BackdropBoardHeight(playfield);
    const float s = BackdropScale();
    const int count = std::clamp<int>(slotTable.slotCount, 0, kBackdropSprites);
    for (int k = 0; k < count && board != 0; ++k) {
      if (slotTable.placement[k].followsScroll != 1) continue;
      const int dy = board == 2 ? slotTable.placement[k].dy2 : slotTable.placement[k].dy1;
      sprites[k].y = static_cast<int>(static_cast<float>(top) + static_cast<float>(dy) * s +
                                      static_cast<float>(slotTable.y[k]) * s);
    }
  }
  if (shortBoard) field.ScrollRow = 0;
  return 1;
}

void CBackdrop::DrawFiltered(int x, int y, int width, int height, int filter) {
  if (!playfield || !playfield->Settings || !g_backBuffer) return;
  CPlayfield& field = *playfield;
  const int savedOriginX = field.OriginX;
  field.OriginX = mapOriginX;
  if (playfield->Settings->BackdropWords[1] == 1) {
    // The copy is the display's size, so every draw of the scene lands inside it; it is made once
    // and kept, as a screen that shows it does so every frame.
    Sprite& copy = filteredCopy;
    const int w = static_cast<int>(g_uiScale * kFilteredWidth), h = static_cast<int>(g_uiScale * kFilteredHeight);
    if (!copy.frames[0] || copy.width != w || copy.height != h) {
      ReleaseRecord(&copy);
      const uint32_t flags = kSpriteVisible | kSpriteSequence;
      if (!CreateSprite(&copy, x, y, w, h, 1, flags, kMemoryVideo, kFilteredKey, 16)) {
        ReleaseRecord(&copy);
        if (!CreateSprite(&copy, x, y, w, h, 1, flags, kMemorySystem, kFilteredKey, 16)) ReleaseRecord(&copy);
      }
    }
    if (copy.frames[0]) {
      SetSpritePosition(&copy, x, y);
      FillSurface(copy.frames[0], 0, nullptr);
      DrawTo(copy.frames[0]);
      if (filter == 1) FilterSurface(copy.frames[0]);
      if (filter == 2) FilterSurfaceEx(copy.frames[0], 1);
      if (filter == 3) FilterSurfaceEx(copy.frames[0], 0);
      DrawSpriteStretched(&copy, width, height, g_backBuffer, 0);
    }
  } else {
    const HostRect rect{x, y, x + width, y + height};
    if (width > 0 && height > 0) FillSurface(g_backBuffer, 0, &rect);
  }
  field.OriginX = savedOriginX;
}

void CBackdrop::DrawWellFrame(Sprite* left, Sprite* right, Sprite* floor, HostSurface* target) {
  if (!left || !right || !floor || !playfield) return;
  if (wellFramePending == 1) {
    const int tall = BackdropBoardHeight(playfield) != 0;
    left->x = playfield->OriginX - BackdropScaled(kWallOutside);
    left->y = playfield->OriginY - (tall ? BackdropScaled(kTallWallRaise) : 0);
    floor->x = left->x;
    floor->y = left->y + left->height - BackdropScaled(kFloorBelow);
    right->x = left->x + floor->width - BackdropScaled(kRightWallInset);
    right->y = left->y;
    wellFramePending = 0;
  }
  HostSurface* into = TargetOrBackBuffer(target);
  for (Sprite* part : {floor, left, right}) DrawClipped(part, into, g_drawRect, 0);
}

int CBackdrop::DrawPanelAtScroll() {
  if (!playfield) return 1;
  const int scroll = WellScrollOffset(*playfield);
  panelScrollRect.top = -scroll;
  panelScrollRect.bottom = panelScrollRect.top + kPanelScrollShown;
  if (BackdropBoardHeight(playfield) != 0) panel.y = BackdropScaled(kPanelOffset) - scroll;
  DrawClipped(&panel, g_backBuffer, g_drawRect, 0);
  return 1;
}

void CBackdrop::ScrollWithWell(int direction, int pixels) {
  // Only the works' tiled wall keeps its place by moving; everything else is placed from the
  // well's scroll as it is drawn (FollowPlayfieldScroll), so it moves once, not twice.
  if (mode != kSceneWorks || pixels <= 0 || (direction != 1 && direction != 2)) return;
  const Sprite& wall = sprites[1];
  if (wall.width < 1 || wall.height < 1) return;
  // The view going down the well moves the wall up, as it moves the well's tiles.
  ScrollLayerWrapped(&tileLayers[0], direction == 1 ? 2 : 1, pixels, &layerX[0], &layerY[0], 2 * wall.width,
                     2 * wall.height);
}
