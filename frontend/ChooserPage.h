// What the chooser pages share (the card-game, time-trial and table choosers and the high-score
// browser): the page's background, its text buttons, the framed row boxes and the list rows'
// captions and the names that shrink to their column. Centred texts and lines are PageText.h's.
//
// Positions are 800 x 600 design units, scaled by g_uiScale where they are drawn; box sizes are
// line units (LineLayout.h). A button acts in one of two ways: held (the left button is down over
// it, no click needed: the start and back buttons) or clicked (a pending click with the left
// button down, which the caller takes). Only a click latch of 1 counts here: the time-trial table
// screen leaves -2 when it closes, and that must not act on the page that follows while the
// button is still down. Main thread only.
#pragma once

#include "PageText.h"
#include "PanelKit.h"

class CGame;
class CTextLayer;
struct Sprite;

// A text button: a framed box of line units at a design corner, its caption centred in it.
struct PageButton {
  int x, y;
  int unitsWide, unitsHigh;
  const char* caption;
};
constexpr int kPageButtonTextSize = 20;

// The box in back-buffer pixels.
PanelRect PageButtonRect(const PageButton& button);
// Draws the button: the frame sprite behind its box, the box's sides and its caption, lit while the
// pointer is on it; a withheld button is greyed and never lit. 1 while the pointer is on a button
// that is not withheld.
int DrawPageButton(CGame& game, const PageButton& button, int withheld = 0);
// The left button is down with the pointer on the button.
int PageButtonHeld(const PageButton& button);
// A click (latch 1, left button down) on the button; the caller takes it.
int PageButtonClicked(const PageButton& button);
// A click on a rectangle, as PageButtonClicked.
int ClickIn(const PanelRect& rect);

// ArrowSprites[arrow] (kArrowUp, kArrowDown) with its corner at display x, y, colour-keyed.
void DrawArrowSprite(int arrow, int x, int y);

// The page's background: `picture` (an 800 x 600 background, drawn at 0, 0) and the frame sprite
// stretched over each design rectangle.
void DrawPageBackground(CGame& game, Sprite* picture, const PanelRect* designPanels, int count);
// The frame sprite stretched behind a box of line units at a design corner, and the box's sides.
void DrawFramedBox(CGame& game, int x, int y, int unitsWide, int unitsHigh);
// The same box with its corner at back-buffer pixels px, py.
void DrawFramedBoxAt(CGame& game, int px, int py, int unitsWide, int unitsHigh);
// A list row's caption centred across `rect` at design y and design size, lit while `lit`; `option`
// is DrawText's.
void DrawRowCaption(CTextLayer& text, const char* caption, const PanelRect& rect, int y, int size, int lit,
                    int option = 0);
// A name from a fixed field at display x, y: ScoreLayout.h's DrawFittedName (strict) in `colour`,
// moved down by half of what it shrank, so a shrunk name stays on its row's middle.
void DrawShrunkName(CTextLayer& text, const char* name, int x, int y, int size, int limit, int colour);
