// Where the checkers screen puts things: design positions on the 800 x 600 screen, scaled by
// g_uiScale where they are used, and the hot spots the drawing and the clicks share.
#pragma once

#include "HostSurface.h"

// Design units to pixels.
int CheckersScaled(int design);

// The frame around the board (the board picture sits in its middle), in pixels: a box of whole
// line-layout units, so its sides meet the frame drawn around it.
constexpr int kBoardFrameX = 16, kBoardFrameY = 40;
constexpr int kBoardFrameUnits8 = 26;                  // 8 x 8: 520 x 520 design
constexpr int kBoardFrameUnitsWide6 = 18, kBoardFrameUnitsHigh6 = 21;  // 6 x 5: 360 x 420
HostRect CheckersBoardFrame(int board);
// The frame's size in line-layout units.
void CheckersBoardFrameUnits(int board, int* width, int* height);

// The side panel of the screen: the menu box and, below it, the box with the wins and the status.
constexpr int kSideX = 556;
constexpr int kMenuBoxY = 40, kMenuBoxUnitsWide = 11, kMenuBoxUnitsHigh = 19;
constexpr int kScoreBoxY = 432, kScoreBoxUnitsHigh = 6;
constexpr int kMenuEntries = 7;
// The menu entry's hot spot (pixels), entries 0..6; entries 4 to 6 stand below the pieces and the
// move count.
HostRect CheckersMenuEntry(int entry);

// The panel of Update (panel != 0): three buttons and four boxes in two columns right of the board,
// sizes in line-layout units.
enum CheckersPanelBox {
  kPanelNewGame,
  kPanelSwapSides,
  kPanelLeave,
  kPanelPieces,
  kPanelWins,
  kPanelMoves,
  kPanelStatus,
  kPanelBoxCount,
};
struct CheckersBoxPlace {
  int x, y;           // design
  int width, height;  // line-layout units
};
extern const CheckersBoxPlace kCheckersPanelBoxes[kPanelBoxCount];
// The box's rectangle in pixels.
HostRect CheckersPanelRect(int box);

// The rules popup: 21 units wide, 18 high (21 for the 6 x 5 game, 25 for set-up 5), centred.
constexpr int kRulesUnitsWide = 21;
int CheckersRulesUnitsHigh(int board, int setup);

// 1 when the pointer's hot-spot box lies on the rectangle (pixels; right and bottom excluded).
int PointerOnRect(const HostRect& rect);
// The point the pointer aims with on the board: the middle of its hot-spot box. The move rule
// takes its directions from it, so a path never flickers between two squares the box touches.
void PointerPoint(int* x, int* y);
// 1 when that point lies in the size x size square with its corner at (x, y).
int PointerInSquare(int x, int y, int size);
