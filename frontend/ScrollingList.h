// The scrolling list of the high-score browser and the table chooser: a column of entries, one row
// of 60 design units each, that scrolls smoothly while an arrow is held, runs to a target on a page
// jump and always comes to rest on a whole row.
//
// The list keeps its top entry (the entry in the first full row) and an offset in design units:
// positive while the rows have moved down (the entry above the top is coming into view), negative
// while they have moved up. A page's frame runs the steps in its own order:
//   1. ListStepPixels         the pixels of this frame's scroll (CFrontEnd's step accumulator)
//   2. TakeListButtons        the arrows held and a page jump clicked (left button down only)
//   3. ScrollList             the offset moved by the step, the page's ScrollLayer with it
//   4. StepListRows           a whole row of offset moves the top entry; at rest on a whole row
//   5. DrawListButtons        the two arrows and the two page buttons
// Every limit is the page's (ListLimits); the top entry is kept within them whatever it was given
// (a stored or stale top never indexes past the list).
#pragma once

#include <climits>

#include "PanelKit.h"

class CFrontEnd;
class CGame;
struct ScrollLayer;

constexpr int kListRowPitch = 60;  // design units from one row to the next
constexpr int kListPageRows = 9;   // rows a page jump moves
// The list column (design units): its entries' boxes stand at kListColumnX, between its sides.
constexpr int kListColumnX = 20, kListColumnSideX = 8, kListColumnEdgeX = 262, kListColumnUnits = 30;
// A list page's two panels: the list column's and the rest of the page.
constexpr PanelRect kListPagePanels[] = {{0, 0, 300, 600}, {300, 0, 500, 600}};

struct ListLimits {
  int firstTop, lastTop;     // the top entry's range
  int upArrowAbove;          // the up arrow scrolls while the top is above this
  int downArrowAtMost;       // the down arrow while the top is at most this
  int pageDownAtMost;        // a page down acts while the top is at most this, to top + 9 at most lastTop
  int pageUpAbove;           // a page up acts while the top is above this, to top - 9 at least firstTop
  int scrollUpAtLeast;       // the list scrolls up only while the top is at least this
  int scrollDownAtMost;      // and down only while it is at most this
  int restFrom;              // a row step downwards from this top ends at rest (offset 0)
};

struct ListScrollState {
  int top = 0;
  float offset = 0.0f;  // design units
  int target = 0;       // the page jump's top entry
  int jumping = 0;
  int upHeld = 0, downHeld = 0;  // this frame's arrows
};

// The top brought within the limits (the offset is kept).
void ClampListTop(ListScrollState& list, const ListLimits& limits);
// The whole design units of this frame's scroll, carried in CFrontEnd's step accumulator: speed 30
// while a jump runs, else 6, each speed unit kListSpeedUnit design units a second (an arrow moves
// four rows a second, a jump twenty).
constexpr int kListJumpSpeed = 30, kListArrowSpeed = 6;
constexpr int kListSpeedUnit = 40;
int ListStepPixels(CFrontEnd& front, const ListScrollState& list);
// The four buttons: where they stand, in design units (shared by both pages).
PanelRect ListUpArrowRect();
PanelRect ListDownArrowRect();
PanelRect ListPageUpRect();
PanelRect ListPageDownRect();
// While the left button is down: the held arrows within their limits, and a page jump on a click
// of a page button (the click is taken).
void TakeListButtons(ListScrollState& list, const ListLimits& limits);
// The frame's scroll by `step` design units: up while the up arrow is held, to finish a row begun
// upwards once the button is up, or while a jump runs to a smaller top; down likewise. The layer
// (which may be null) moves with it, by the step in display pixels. A jump ends on its target.
void ScrollList(ListScrollState& list, const ListLimits& limits, int step, ScrollLayer* layer, int* layerPosition,
                int layerHeight);
// A whole row of offset moves the top by one; the offset rests at 0 once the button is up, on a
// step down from restFrom and on a step up that reaches firstTop. Then the top is clamped.
void StepListRows(ListScrollState& list, const ListLimits& limits);
// The design y of an entry's row: `firstRowY` for the top entry, a row pitch per entry from it,
// moved by the offset.
int ListEntryY(const ListScrollState& list, int entry, int firstRowY);
// The frame's scroll (ScrollList with the front end's list layer), then the layer drawn in the
// list column, clipped to it.
void ScrollListColumn(CFrontEnd& front, ListScrollState& list, const ListLimits& limits, int step);
// The list column's two sides.
void DrawListColumnSides(CGame& game);
// The two ArrowSprites on the arrows and twice on each page button (one above the other).
void DrawListButtons();
