// The pointer and its magnifying lens, the click counter and the space bar as a click.
#include "GamePointer.h"

#include <algorithm>

#include "Blitters.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "HostBlit.h"
#include "HostInput.h"
#include "Input.h"
#include "SpriteSteppers.h"
#include "TextEntryKeys.h"

SpriteInstance g_pointerView;
Sprite g_pointerViewSprite;
Sprite g_pointerViewSpriteAlt;
Sprite g_pointerViewBackground;
Sprite g_pointer;
int32_t g_pointerSpotX = 0, g_pointerSpotY = 0;
int32_t g_hotSpotX = 0, g_hotSpotY = 0;
int32_t g_clickArmed = 1;
int32_t g_leftClickHold = 0;
int32_t g_textCursor = 0;
float g_pointerSpeed = 6.0f;
float g_arrowCarryX = 0.0f, g_arrowCarryY = 0.0f;
int32_t g_arrowHeldX = 0, g_arrowHeldY = 0;
int32_t g_lensWheelOn = 1;
int32_t g_lensSurfaceNeeded = 1;
int32_t g_lensTableOn = 1;

namespace {

// By lens width, 32 to 172 in steps of 4. The offsets put the hot spot a little right of and
// below the lens's middle, where the glass sits in the frame picture; the factors keep the middle
// of the copied square on the pointer as the zoom grows it.
constexpr LensTuning kLensTable[kLensTuningRows] = {
    {21, -13, 0.426f, 0.562f},  // 32
    {21, -13, 0.449f, 0.553f},  // 36
    {21, -13, 0.472f, 0.543f},  // 40
    {21, -13, 0.494f, 0.534f},  // 44
    {21, -13, 0.517f, 0.524f},  // 48
    {17, -9, 0.540f, 0.515f},   // 52
    {17, -9, 0.538f, 0.511f},   // 56
    {17, -9, 0.536f, 0.508f},   // 60
    {17, -9, 0.534f, 0.504f},   // 64
    {17, -9, 0.532f, 0.500f},   // 68
    {17, -9, 0.530f, 0.497f},   // 72
    {17, -9, 0.528f, 0.493f},   // 76
    {17, -9, 0.525f, 0.489f},   // 80
    {17, -9, 0.523f, 0.486f},   // 84
    {17, -9, 0.521f, 0.482f},   // 88
    {17, -9, 0.519f, 0.478f},   // 92
    {17, -9, 0.517f, 0.475f},   // 96
    {15, -4, 0.515f, 0.471f},   // 100
    {15, -4, 0.515f, 0.471f},   // 104
    {15, -4, 0.514f, 0.471f},   // 108
    {15, -4, 0.514f, 0.470f},   // 112
    {15, -4, 0.514f, 0.470f},   // 116
    {15, -4, 0.514f, 0.470f},   // 120
    {15, -4, 0.513f, 0.470f},   // 124
    {15, -4, 0.513f, 0.470f},   // 128
    {15, -4, 0.513f, 0.470f},   // 132
    {15, -4, 0.512f, 0.470f},   // 136
    {15, 2, 0.512f, 0.469f},    // 140
    {15, 2, 0.512f, 0.469f},    // 144
    {15, 2, 0.512f, 0.469f},    // 148
    {15, 2, 0.511f, 0.469f},    // 152
    {15, 2, 0.511f, 0.469f},    // 156
    {15, 2, 0.511f, 0.469f},    // 160
    {15, 2, 0.511f, 0.468f},    // 164
    {14, 5, 0.510f, 0.468f},    // 168
    {14, 5, 0.510f, 0.468f},    // 172
};

constexpr int kKeyEquals = 13;
constexpr int kKeyKeypadMinus = 74;
constexpr int kKeyKeypadPlus = 78;
constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyDown = 208;
constexpr int kMatchScreen = 1;  // the arrow keys steer the pieces there, not the pointer
constexpr int kHeldLimit = 1 << 20;

int KeyDown(int code) { return g_keyState[code] != 0; }

// One arrow of an axis: its step goes into the carry, and once the carry holds a pixel the whole
// pixels move the pointer (kept on the screen) and count towards the distance held.
void StepArrow(int key, int sign, float step, int limit, int32_t* position, float* carry, int32_t* held) {
  if (!KeyDown(key)) return;
  if (step >= kArrowMinimumStep) *carry += step;
  if (*carry < kArrowMoveThreshold) return;
  const int pixels = static_cast<int>(*carry);
  *position = std::clamp(*position + sign * pixels, 0, limit - 1);
  *held = std::min(*held + pixels, kHeldLimit);
  *carry -= static_cast<float>(pixels);
}

// One axis: it starts again when neither of its keys is down, and when both are (which also holds
// it still, even against an edge that would stop one of the two moves).
void MoveAlongAxis(int lessKey, int moreKey, float step, int limit, int32_t* position, float* carry,
                   int32_t* held) {
  if (KeyDown(lessKey) == KeyDown(moreKey)) {
    *carry = 0.0f;
    *held = 0;
    return;
  }
  StepArrow(lessKey, -1, step, limit, position, carry, held);
  StepArrow(moreKey, 1, step, limit, position, carry, held);
}

void MovePointerByArrows() {
  const float step = g_frameRate > 0.0f ? g_pointerSpeed * kArrowPixelsPerSpeed / g_frameRate : 0.0f;
  const int width = std::max(g_displayWidth, 1), height = std::max(g_displayHeight, 1);
  MoveAlongAxis(kKeyUp, kKeyDown, step, height, &g_pointerY, &g_arrowCarryY, &g_arrowHeldY);
  MoveAlongAxis(kKeyLeft, kKeyRight, step, width, &g_pointerX, &g_arrowCarryX, &g_arrowHeldX);
  g_pointerSpeed = PointerSpeedForDistance(std::max(g_arrowHeldX, g_arrowHeldY));
}

// The lens's size and zoom from the wheel, Shift, the right button and the + and - keys; the first
// rule that fits applies, every frame its keys are held. 1 when one applied.
int ResizeLens(int* zoom) {
  const int wheelUp = g_lensWheelOn && g_mouseState.lZ > kLensWheelThreshold;
  const int wheelDown = g_lensWheelOn && g_mouseState.lZ < -kLensWheelThreshold;
  const int shift = KeyDown(kKeyCodeLeftShift) || KeyDown(kKeyCodeRightShift);
  const int zoomHeld = shift || g_mouseState.buttons[1] != 0;
  const int equals = KeyDown(kKeyEquals), minus = KeyDown(kKeyCodeMinus);
  if ((wheelUp && zoomHeld) || (!wheelUp && shift && (equals || KeyDown(kKeyKeypadPlus)))) {
    *zoom += kLensStep;
  } else if ((wheelDown && zoomHeld) || (!wheelDown && shift && (minus || KeyDown(kKeyKeypadMinus)))) {
    *zoom -= kLensStep;
  } else if (wheelUp || equals) {
    g_pointerView.width += kLensStep;
    g_pointerView.height += kLensStep;
    *zoom += kLensStep;
  } else if (wheelDown || minus) {
    g_pointerView.width -= kLensStep;
    g_pointerView.height -= kLensStep;
  } else {
    return 0;
  }
  return 1;
}

}  // namespace

LensTuning g_lensTuning = kLensTable[0];

const LensTuning& LensTuningFor(int width) {
  const int row = std::clamp((width - kLensMinSize) / kLensStep, 0, kLensTuningRows - 1);
  return kLensTable[row];
}

float PointerSpeedForDistance(int heldDistance) {
  constexpr struct {
    int distance;
    float speed;
  } kSteps[] = {{400, 25.0f}, {300, 20.0f}, {200, 17.0f}, {100, 13.0f}, {50, 11.0f}, {25, 8.0f}};
  for (const auto& step : kSteps)
    if (heldDistance >= step.distance) return step.speed;
  return 6.0f;
}

void ResetPointerGlobals() {
  g_clickArmed = 1;
  g_leftClickHold = 0;
  g_textCursor = 0;
  g_pointerSpeed = 6.0f;
  g_arrowCarryX = g_arrowCarryY = 0.0f;
  g_arrowHeldX = g_arrowHeldY = 0;
  g_lensSurfaceNeeded = 1;
  g_lensTableOn = 1;
  g_lensTuning = kLensTable[0];
  g_hotSpotX = g_pointerX;
  g_hotSpotY = g_pointerY;
  g_pointerSpotX = g_hotSpotX - kPointerBoxInset;
  g_pointerSpotY = g_hotSpotY - kPointerBoxInset;
}

void CGame::DetectClicks() {
  const int left = g_mouseState.buttons[0] != 0, right = g_mouseState.buttons[1] != 0;
  if (!left && !right) {
    g_clickArmed = 1;
    return;
  }
  if (g_clickArmed != 1) return;
  if (left) {
    g_clickArmed = 0;
    g_clickFlag = 1;
    ++clickCount;
    g_leftClickHold = 1;
  }
  if (right) {
    g_clickArmed = 0;
    g_clickFlag = 1;
    ++clickCount;
  }
}

int CGame::SpaceAsClick() {
  if (g_keyState[kKeyCodeSpace]) g_mouseState.buttons[0] = g_keyState[kKeyCodeSpace];
  // The click counted last frame is acted on in this one, by a screen that wants the button down.
  if (g_leftClickHold && !g_mouseState.buttons[0]) g_mouseState.buttons[0] = kHostDown;
  g_leftClickHold = 0;
  return 1;
}

void CGame::UpdatePointer() {
  DetectClicks();

  int zoom = lensZoom;
  if (ResizeLens(&zoom)) RestartSpriteInstance(&g_pointerView, 0);
  // A screen played with the keys (g_pointerMode 0) keeps its arrows for itself and shows no
  // pointer.
  const int pointerShown = g_pointerMode != 0;
  if (*g_screenMode != kMatchScreen && pointerShown) MovePointerByArrows();
  // Whatever moved it, the hot spot stays on the screen.
  g_pointerX = std::clamp(g_pointerX, 0, std::max(g_displayWidth - 1, 0));
  g_pointerY = std::clamp(g_pointerY, 0, std::max(g_displayHeight - 1, 0));

  g_pointerView.width = std::clamp(g_pointerView.width, kLensMinSize, kLensMaxSize);
  g_pointerView.height = std::clamp(g_pointerView.height, kLensMinSize, kLensMaxSize);
  zoom = std::max(zoom, 0);
  if (zoom + kLensZoomBase >= lensInnerSize) zoom = lensInnerSize - kLensZoomBase;
  lensZoom = zoom;

  if (g_lensTableOn) g_lensTuning = LensTuningFor(g_pointerView.width);

  // Made once; a surface that could not be made is tried again the next frame.
  if (g_lensSurfaceNeeded) {
    if (!lensSurface)
      lensSurface = CreateOffscreenSurface(kLensSurfaceSize, kLensSurfaceSize, kMemorySystem, kLensSurfaceKey);
    if (!lensFrameScratch_) lensFrameScratch_ = CreateOffscreenSurface(kLensMaxSize, kLensMaxSize, kMemorySystem, 0);
    g_lensSurfaceNeeded = lensSurface && lensFrameScratch_ ? 0 : 1;
  }

  // The pointer, one frame behind, so that the lens shows it magnified.
  g_pointerSpotX = g_hotSpotX - kPointerBoxInset;
  g_pointerSpotY = g_hotSpotY - kPointerBoxInset;
  SetSpritePosition(&pointerSprite, g_pointerSpotX, g_pointerSpotY);
  AdvanceSpriteAnimation(&pointerSprite, 0);
  if (pointerShown)
    DrawSpriteClipped(&pointerSprite, g_backBuffer, g_drawRect.left, g_drawRect.top, g_drawRect.right,
                      g_drawRect.bottom, 0, 0);
  SetSpritePosition(&g_pointer, g_pointerSpotX, g_pointerSpotY);
  g_pointer.width = kPointerBoxSize;
  g_pointer.height = kPointerBoxSize;

  // The lens around the hot spot.
  const int width = g_pointerView.width, height = g_pointerView.height;
  lensInnerSize = static_cast<int>(static_cast<float>(width) * kLensInnerFactor);
  lensOffsetX = (width - g_lensTuning.offsetX) / 2;
  lensOffsetY = (height + g_lensTuning.offsetY) / 2;
  g_pointerView.x = g_pointerX - lensOffsetX - kLensHotSpotInset;
  g_pointerView.y = g_pointerY - lensOffsetY - kLensHotSpotInset;
  const int cornerX = g_pointerView.x + lensOffsetX, cornerY = g_pointerView.y + lensOffsetY;
  g_hotSpotX = cornerX + kLensHotSpotInset;
  g_hotSpotY = cornerY + kLensHotSpotInset;

  const float inner = static_cast<float>(lensInnerSize);
  const float glassX = static_cast<float>(g_pointerView.x) + inner * kLensSquareFactorA;
  const float glassY = static_cast<float>(g_pointerView.y) + inner * kLensSquareFactorB;
  const int left = static_cast<int>(glassX), top = static_cast<int>(glassY);
  const int right = static_cast<int>(glassX + inner), bottom = static_cast<int>(glassY + inner);

  if (!pointerShown) return;
  if (lensSurface && g_backBuffer) {
    const int side = std::clamp(lensZoom + kLensZoomBase, 1, kLensSurfaceSize);
    const int shown = side - kLensZoomBase;
    HostBlit(lensSurface, nullptr, nullptr, nullptr, kBlitFill, kLensSurfaceKey);
    SetSpritePosition(&g_pointerViewBackground, 0, 0);
    DrawSpriteStretched(&g_pointerViewBackground, side, side, lensSurface, 0);
    const int sourceX = cornerX - static_cast<int>(static_cast<float>(shown) * g_lensTuning.factorX);
    const int sourceY = cornerY - static_cast<int>(static_cast<float>(shown) * g_lensTuning.factorY);
    CopyPixelsKeyed(g_backBuffer, lensSurface, sourceX, sourceY, g_hotSpotX, g_hotSpotY, 0, 0, side, side, 0,
                    lensCopyMode == 1 ? 2 : 1, 1, 0, 0);
    BlendSurfaceRect(lensSurface, g_backBuffer, left, top, right, bottom, 0, 0, side, side, 0, 1, 1.0f);
  }
  DrawLensFrame();
}

void CGame::DrawLensFrame() {
  if (lensFrameStyle != 0) {
    g_pointerView.templateSprite = &g_pointerViewSprite;
    RefreshSpriteInstance(&g_pointerView, 1);
    return;
  }
  g_pointerView.templateSprite = &g_pointerViewSpriteAlt;
  RefreshSpriteInstance(&g_pointerView, 1);
  g_pointerView.templateSprite = &g_pointerViewSprite;
  // The top layer translucent over the bottom one, stretched into the scratch surface made with
  // the lens surface, so that no frame after the first allocates.
  PrepareSpriteInstance(&g_pointerView);
  Sprite* sprite = &g_pointerViewSprite;
  HostSurface* frame = CurrentFrameSurface(sprite);
  if (!(sprite->flags & kSpriteVisible) || !frame || !g_backBuffer || !lensFrameScratch_) return;
  const int width = std::min(g_pointerView.width, lensFrameScratch_->width);
  const int height = std::min(g_pointerView.height, lensFrameScratch_->height);
  const uint16_t key = static_cast<uint16_t>(sprite->colourKey);
  const HostRect to{0, 0, width, height};
  const HostRect from{0, 0, sprite->width, sprite->height};
  HostBlit(lensFrameScratch_, &to, nullptr, nullptr, kBlitFill, key);
  HostBlit(lensFrameScratch_, &to, frame, &from, kBlitKeyed);
  AlphaBlendSoftware(lensFrameScratch_, g_backBuffer, g_pointerView.x, g_pointerView.y, &to,
                     kInstanceTranslucentAlpha, key, 16);
}
