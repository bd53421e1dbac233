/*
 * Works out pixel rectangles for the board frame, menu entries and panel boxes, and tests the
 * pointer against such areas. Corners go through CheckersScaled and sizes in line-layout units
 * through LineUnitsToPixels, so a box's sides meet lines drawn in the same units. Nothing is
 * cached: each call reads the current g_uiScale or g_pointer.
 */
#include "CheckersLayout.h"

#include "CheckersGame.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "LineLayout.h"
#include "SpriteInstance.h"

namespace {

// The menu's entries: their design y (entries 0 to 3 above the pieces and moves, 4 to 6 below).
constexpr int kEntryY[kMenuEntries] = {100, 130, 160, 190, 326, 356, 386};
constexpr int kEntryInset = 14;   // from the box's left and right sides
constexpr int kEntryHeight = 28;

}  // namespace

// The cast drops the fraction: at a scale of 1.5, design 15 gives 22. Scale a sum once, since
// scaling its parts can lose a pixel on each.
int CheckersScaled(int design) { return static_cast<int>(design * g_uiScale); }

void CheckersBoardFrameUnits(int board, int* width, int* height) {
  const int six = board == kBoardSixByFive;
  *width = six ? kBoardFrameUnitsWide6 : kBoardFrameUnits8;
  *height = six ? kBoardFrameUnitsHigh6 : kBoardFrameUnits8;
}

HostRect CheckersBoardFrame(int board) {
  int width, height;
  CheckersBoardFrameUnits(board, &width, &height);
  // The 6 x 5 frame stands in the middle of the 8 x 8 one.
  const int x = kBoardFrameX + (kBoardFrameUnits8 - width) * kLineDesignPieceSize / 2;
  // With 20 design pixels to a unit, 6 x 5 gives x = 16 + 8 * 20 / 2 = 96 and y = 40 + 5 * 20 / 2
  // = 90; 8 x 8 adds nothing.
  const int y = kBoardFrameY + (kBoardFrameUnits8 - height) * kLineDesignPieceSize / 2;
  const int left = CheckersScaled(x), top = CheckersScaled(y);
  return HostRect{left, top, left + LineUnitsToPixels(width), top + LineUnitsToPixels(height)};
}

HostRect CheckersMenuEntry(int entry) {
  // An entry out of range gets an all-zero rectangle, and kEntryY is not read.
  if (entry < 0 || entry >= kMenuEntries) return HostRect{0, 0, 0, 0};
  const int left = CheckersScaled(kSideX + kEntryInset);
  const int right = CheckersScaled(kSideX - kEntryInset) + LineUnitsToPixels(kMenuBoxUnitsWide);
  const int top = CheckersScaled(kEntryY[entry]);
  return HostRect{left, top, right, top + CheckersScaled(kEntryHeight)};
}

// Indexed by CheckersPanelBox, so the rows must keep the enum's order.
const CheckersBoxPlace kCheckersPanelBoxes[kPanelBoxCount] = {
    {552, 40, 6, 2},    // new game
    {552, 90, 6, 3},    // swap sides (two lines)
    {552, 160, 6, 2},   // leave
    {676, 40, 6, 10},   // pieces left
    {676, 260, 6, 10},  // wins
    {552, 370, 4, 3},   // moves
    {552, 210, 6, 7},   // who is to move, who won
};

HostRect CheckersPanelRect(int box) {
  if (box < 0 || box >= kPanelBoxCount) return HostRect{0, 0, 0, 0};
  const CheckersBoxPlace& place = kCheckersPanelBoxes[box];
  const int left = CheckersScaled(place.x), top = CheckersScaled(place.y);
  return HostRect{left, top, left + LineUnitsToPixels(place.width), top + LineUnitsToPixels(place.height)};
}

int CheckersRulesUnitsHigh(int board, int setup) {
  if (board == kBoardSixByFive) return 21;
  return setup == kSetupClassic ? 25 : 18;
}

int PointerOnRect(const HostRect& rect) {
  return SpriteInRect(&g_pointer, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void PointerPoint(int* x, int* y) {
  *x = g_pointer.x + g_pointer.width / 2;
  *y = g_pointer.y + g_pointer.height / 2;
}

int PointerInSquare(int x, int y, int size) {
  int px, py;
  PointerPoint(&px, &py);
  // The far edges are excluded, so a point on the border of two adjoining squares counts for one
  // of them only.
  return px >= x && px < x + size && py >= y && py < y + size;
}
