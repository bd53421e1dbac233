// The panel kit: the one way the game object's panels, menus and dialogs are laid out, drawn and
// hit-tested, so that every screen that draws with them (the match's game menu, the front end,
// the high-score screens, the card screens) works them alike.
//
// A panel is made of three things:
//
//   Lines. Its frame is a CLineLayout (LineLayout.h) that a setter fills from the panel's design,
//   then grows stroke by stroke each frame. DrawLineChain draws the lines as a chain of groups:
//   each group is drawn once the line that gates it is done, so the frame grows side after side.
//   A panel's entries appear, and take clicks, once its ready line is done (LineDone).
//
//   Items. Its entries are PanelItem records built each frame from the lines' start points: a
//   background box, a caption, the rectangle that lights the caption while the pointer is in it,
//   the rectangle a click must hit and the code the entry gives. DrawPanelItems draws them all,
//   HitPanelItems finds the entry under the pointer; one draw loop and one hit test over a table.
//
//   Value rows. An option that the player steps with the two ArrowSprites: RunValueRow draws the
//   arrows and steps the value while the left button holds the pointer on one of them, with a
//   held-button repeat on a float carry and clamped at the option's bounds.
//
// Coordinates are back-buffer pixels. The panels' designs are 800 x 600 design values: Scaled and
// ScaledFrom turn them into pixels by g_uiScale (truncated), as every caller must; nothing here
// scales by itself. The pointer is in a rectangle when the 10 x 10 hit-test box g_pointer shares a
// pixel with it (SpriteInRect). A click is the left button down while g_clickLatch is set; the
// routine that acts on it takes it (the latch becomes 0). Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "LineLayout.h"
#include "Sprite.h"

class CTextLayer;

// --- Design values ------------------------------------------------------------------------------

// int(design x g_uiScale).
int Scaled(float design);
// int(base + design x g_uiScale): a point offset from a line or a corner, truncated as a whole.
int ScaledFrom(int base, float design);
// int(base + units x LineUnitPixels()): a point that many line units from a line or a corner.
int UnitsFrom(int base, float units);

// --- Lines --------------------------------------------------------------------------------------

// A group of a chain: the lines of the bit mask (bit k: line k), drawn once line `gate` is done;
// kChainAlways draws them every frame.
constexpr int kChainAlways = -1;
struct LineGroup {
  int gate;
  uint32_t lines;
};
constexpr uint32_t Lines(std::initializer_list<int> indices) {
  uint32_t mask = 0;
  for (int index : indices) mask |= 1u << index;
  return mask;
}
constexpr uint32_t LineRange(int first, int last) {
  uint32_t mask = 0;
  for (int index = first; index <= last; ++index) mask |= 1u << index;
  return mask;
}
// Draws the groups in order, each line of a group in ascending order (DrawLine). A group's gate is
// read when its turn comes, so a line that finishes in this frame opens the groups after it.
void DrawLineChain(CLineLayout& layout, const LineGroup* groups, int count);
template <int N>
void DrawLineChain(CLineLayout& layout, const LineGroup (&groups)[N]) {
  DrawLineChain(layout, groups, N);
}
// 1 when the line exists and is done (any non-zero done); 0 for a missing line or index.
int LineDone(const CLineLayout& layout, int line);
// The line's start point; (0, 0) for a missing line or index.
int LineX(const CLineLayout& layout, int line);
int LineY(const CLineLayout& layout, int line);

// One line of a panel's design, for a setter's table: SetLine(slot, orientation, x, y, length as
// hLength or vLength, direction +1, done).
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;
int SetPanelLine(CLineLayout& layout, int slot, int orientation, int x, int y, int length, int done);

// --- Rectangles, the pointer and clicks ---------------------------------------------------------

struct PanelRect {
  int x, y, width, height;
};
// The pointer is in the rectangle (an empty one holds nothing).
int PointerIn(const PanelRect& rect);
// The left mouse button is down.
int LeftButtonDown();
// How much of the click latch an entry accepts: any set latch, or exactly 1 (the card screens keep
// 2 and -2 in it for clicks they have already taken).
enum ClickRule { kClickAnyLatch, kClickLatchOne };
// A click waits under the rule: the left button is down and the latch qualifies.
int ClickPending(ClickRule rule);
// The click is taken: g_clickLatch := 0.
void TakeClick();

// --- Items --------------------------------------------------------------------------------------

// The colour of an entry the caller shows but does not offer: drawn, never lit, never hit.
constexpr int kTextColourWithheld = 6;

struct PanelItem {
  PanelRect box;      // the entry's background: a sprite stretched over it; width 0 draws none
  const char* text;   // the caption; null draws none
  int textX, textY;   // the caption's top-left corner
  int textSize;
  int textStyle;      // CTextLayer's styles; 1 the standard look
  PanelRect hover;    // the caption is lit (colour 3) while the pointer is in it and hovering is on
  PanelRect hit;      // the rectangle a click must hit
  int result;         // the code the entry gives
  int withheld;       // 1: drawn in kTextColourWithheld, never lit and never hit
};
// The background sprite (placed at the box's corner, drawn stretched colour-keyed, put back at 0, 0)
// and the caption of each item, in order; lit captions only while `hoverOn`.
void DrawPanelItems(CTextLayer& text, Sprite* background, const PanelItem* items, int count, int hoverOn);
// The result of the first item (in order) that is not withheld and whose hit rectangle holds the
// pointer; `none` when there is none.
int HitPanelItems(const PanelItem* items, int count, int none);
// The sprite stretched over the rectangle, colour-keyed, from its corner; its position is put back
// to 0, 0 afterwards.
void DrawPanelBackground(Sprite* background, const PanelRect& rect);

// --- Value rows ---------------------------------------------------------------------------------

// The repeat of a held arrow: the shared timer grows by kValueRepeatRate / g_frameRate on each
// frame an arrow is held and wraps to 0.0 once it reaches kValueRepeatPeriod; a float row steps on
// the frames its timer stands at 0.0. So a press steps at once and a held arrow steps again about
// every kValueRepeatPeriod / kValueRepeatRate seconds, at any frame rate.
constexpr float kValueRepeatRate = 1.0f;
constexpr float kValueRepeatPeriod = 0.13f;
// Accumulated 0.1 steps miss a bound by a rounding error: a value this close to a bound is at it.
constexpr float kValueBoundEpsilon = 0.001f;

// An option a value row steps: a float (value) or an integer (number) and its bounds.
struct ValueRow {
  float* value;               // a float row: stepped by `step` on the repeat
  int32_t* number;            // an integer row: stepped by 1 once per click (the latch is taken)
  float step;
  float low, high;            // a step that reaches a bound within the epsilon lands on it
  const float* lowestAbove;   // when set, a step down never leaves the value below *lowestAbove
};
// Where a row stands: the two arrows' corners and their hot spots.
struct ValueRowPlace {
  int arrowX, upY, downY;
  PanelRect upHit, downHit;
};
// Steps the row once up (direction 1) or down (-1): the float row by its step while *timer is 0.0,
// then the timer advances; the integer row by 1 while a click waits, which it takes. Nothing for a
// row without its value or with a null timer.
void StepValueRow(const ValueRow& row, int direction, float* timer);
// One frame of a row: draws ArrowSprites[0] at (arrowX, upY) and ArrowSprites[1] at (arrowX,
// downY), colour-keyed, then steps the row up while the left button holds the pointer in upHit and
// down while it holds it in downHit.
void RunValueRow(const ValueRow& row, const ValueRowPlace& place, float* timer);
