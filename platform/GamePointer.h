// The pointer: the hot-spot box every hit test uses, the magnifying lens drawn around it, the
// click counter's globals and the arrow keys' pointer speed. CGame::UpdatePointer (Game.h) runs it
// once a frame, after the screen has drawn.
//
// Where things are. g_pointerX, g_pointerY (Input.h) is the hot spot, the point the player aims
// with: the mouse puts it under the system cursor and the arrow keys move it, both within the
// back buffer. The lens (g_pointerView) is placed around it, so that the hot spot sits at
// lensOffset + 14 inside the lens; the lens copies the back buffer around the hot spot into its
// glass, magnified. The pointer sprite and the 10 x 10 box g_pointer follow one frame behind, at
// the previous frame's hot spot - 8, so the pointer drawn into the back buffer shows magnified in
// the glass. Because the hot spot keeps to the back buffer, the box reaches every edge of it.
//
// Clicks. A click is counted on the first frame a mouse button is down after both were up
// (g_clickArmed); both pressed at once count two. The frame loop turns it into g_clickLatch for the
// next frame's screen, which acts on "left button down and latch set". A left press shorter than a
// frame reads as down in one read only, so CGame::SpaceAsClick keeps the left button down in the
// frame after the one that counted it: no click is lost, at any frame rate.
#pragma once

#include <cstdint>

#include "HostSurface.h"
#include "Sprite.h"
#include "SpriteInstance.h"

// The lens: the instance whose x, y and width, height are its place and size on the screen, and
// its two frame pictures and the picture behind the glass.
extern SpriteInstance g_pointerView;
extern Sprite g_pointerViewSprite;     // the frame's top layer (translucent over the other)
extern Sprite g_pointerViewSpriteAlt;  // the frame's bottom layer, drawn opaque
extern Sprite g_pointerViewBackground; // 20 x 20, keyed 0xFFDF: black where the glass shows the screen

// The 10 x 10 box of the hit tests (SpriteInRect against a hot spot's rectangle); only its
// position and size are used, it has no pictures.
extern Sprite g_pointer;
// The box's corner: the previous frame's hot spot - 8 (the high-score screens and the backdrop
// editor read it too).
extern int32_t g_pointerSpotX, g_pointerSpotY;
// This frame's hot spot, as UpdatePointer computed it: lens corner + offsets + 14.
extern int32_t g_hotSpotX, g_hotSpotY;

extern int32_t g_clickArmed;  // 1 while both mouse buttons are up
extern int32_t g_leftClickHold;  // 1 from a counted left click to the next SpaceAsClick
extern int32_t g_textCursor;  // the text-entry position (CGame::EditTextField)

// The arrow keys: pixels a second per unit of speed, the speed (6 at rest, up to 25 while an arrow
// is held long), and per axis the sub-pixel carry and the distance moved since the key went down.
constexpr float kArrowPixelsPerSpeed = 20.0f;
constexpr float kArrowMinimumStep = 0.0001f;  // smaller steps (an absurd frame rate) are skipped
constexpr float kArrowMoveThreshold = 1.0f;   // the carry moves the pointer once it holds a pixel
extern float g_pointerSpeed;
extern float g_arrowCarryX, g_arrowCarryY;
extern int32_t g_arrowHeldX, g_arrowHeldY;

// The speed for the larger of the two held distances: below 25 pixels 6, then 8, 11, 13, 17, 20
// and from 400 pixels on 25.
float PointerSpeedForDistance(int heldDistance);

// The lens's size rules: width and height 32..172 in steps of 4, its zoom (the side of the square
// of screen it copies is zoom + 20) 0 up to the glass's side - 20, so the glass never shrinks the
// picture.
constexpr int kLensMinSize = 32;
constexpr int kLensMaxSize = 172;
constexpr int kLensStep = 4;
constexpr int kLensZoomBase = 20;
constexpr int kLensSurfaceSize = 200;     // the copy's surface; the copied square never exceeds it
constexpr uint16_t kLensSurfaceKey = 0xFFFF;
constexpr uint16_t kLensBackgroundKey = 0xFFDF;
constexpr int kLensHotSpotInset = 14;     // hot spot = lens corner + offsets + 14
constexpr int kPointerBoxInset = 8;       // the pointer box's corner = previous hot spot - 8
constexpr int kPointerBoxSize = 10;
constexpr int kLensWheelThreshold = 10;   // wheel motion counted only beyond this, either way
// The glass: its side is the lens width x kLensInnerFactor, placed at lens corner + side x (A, B),
// so that its centre lies on the centre of the copied square and the frame picture's ring.
constexpr float kLensInnerFactor = 0.75f;
constexpr float kLensSquareFactorA = 0.19f;
constexpr float kLensSquareFactorB = 0.27f;
// The wheel resizes the lens while this is 1.
extern int32_t g_lensWheelOn;
extern int32_t g_lensSurfaceNeeded;  // 1 until UpdatePointer made the lens surface
extern int32_t g_lensTableOn;        // 1: the offsets and factors follow the lens width

// One row of the lens tuning table: the hot spot's offsets inside the lens (lensOffsetX =
// (width - offsetX) / 2, lensOffsetY = (height + offsetY) / 2) and how far the copied square moves
// up and left per unit of zoom, so its middle stays on the pointer as it grows.
struct LensTuning {
  int32_t offsetX, offsetY;
  float factorX, factorY;
};
constexpr int kLensTuningRows = (kLensMaxSize - kLensMinSize) / kLensStep + 1;  // 36
// The row for a lens width: (width - 32) / 4, clamped to the table.
const LensTuning& LensTuningFor(int width);
// The values in use (the table's row for the width while g_lensTableOn is set).
extern LensTuning g_lensTuning;

// Puts the pointer's words back to their start values (the game object's constructor does it):
// clicks armed, speed 6, carries and held distances 0, the lens surface and the table wanted, no
// click pending, the hot spot at the pointer.
// The sprites are left alone.
void ResetPointerGlobals();
