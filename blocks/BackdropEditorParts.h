// The steps the backdrop editor's pages and panels share: the small buttons, the stacked rows of
// the slot panels, the thumbnails, the slider and the dragging. Only the editor's files use them.
#pragma once

#include <cstdint>

#include "Game.h"
#include "Sprite.h"
#include "SpriteInstance.h"

class CBackdrop;
struct GameSettings;
struct LayoutLine;

// The editor's button instances: pairs 0 to 3 the scene page's rows, pair 4 the strip's leave
// buttons and the slot panels' plus and minus.
constexpr int kEditorPairs = 4;
constexpr int kSharedPair = 4;
SpriteInstance& RaiseButton(CGame& game, int pair);
SpriteInstance& LowerButton(CGame& game, int pair);
// The instance at (x, y) pixels at the scaled button size (never below its picture's), drawn.
void PlaceEditorButton(SpriteInstance& button, int x, int y);
// A click waits and the pointer's box meets the button: the click is taken, 1.
int TakeButtonClick(const SpriteInstance& button);
// Either Shift key (or the left one alone) is down.
int ShiftDown();
int LeftShiftDown();

// A slot panel's rows, stacked from its corner (design units) without gaps. A folded panel draws
// its rows as text only.
struct RowStack {
  CGame* game;
  float x, y;     // the panel's corner
  float top;      // the next row's top
  int folded;
  int rows;       // rows drawn so far, of both kinds
};
RowStack StartRows(CGame& game, int x, int y, int folded);
// A slot row: the panel's background and a 12 x 3 box; its top (design units).
float AddSlotRow(RowStack& stack);
// A text row at textX from the panel's left, lit while the pointer is in its hot spot (hotY below
// the row's top, hotWidth x kHotHeight). 1 when it was clicked (the click is taken).
int AddTextRow(RowStack& stack, const char* text, float textX, float hotY, float hotWidth);
// The panel moves with the pointer while the left button holds it in its rectangle (10 above and
// left of the corner, 60 per row drawn); the grab offset is kept in pixels, so the panel stays under
// the pointer at every scale. The state is 2 while it moves.
void DragRows(const RowStack& stack, int32_t* x, int32_t* y, int32_t* grabX, int32_t* grabY, int32_t* state);

// The sprite drawn into the thumbnail box at (x, rowTop) design units through the game's scratch
// copy; nothing for a sprite without a picture or of no size.
void DrawThumbnail(CGame& game, const Sprite* sprite, float x, float rowTop);
// The thumbnail's size (pixels at scale 1) for a picture of w x h, and its y below the row's top.
struct ThumbnailBox {
  float width, height;
  int offsetY;
};
ThumbnailBox FitThumbnail(int w, int h);

// The slider of EditorSlider on the knob line: the knob stands at `base` + the value - the offset
// (pixels) on row `y`. While the pointer is on it and the left button is down (the click taken) or
// no click waits, it follows the pointer's x within low..high and holds the pointer on its row
// (mayFollow 0 forbids it); the value is then the knob's distance from `base` + the offset. 1
// when it followed.
struct SliderTrack {
  float base;
  int low, high;
  int y;
  int mayFollow;
};
int RunSlider(GameSettings& settings, LayoutLine& knob, const SliderTrack& track);

// The steps of a frame (RunBackdropEditor's order).
void DrawEditorStrip(CGame& game);
void RunScenePage(CGame& game);
void RunSlotList(CGame& game);
void RunSlotPanel(CGame& game);
