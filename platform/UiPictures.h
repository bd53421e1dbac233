// The pictures of the game object's user interface: their files and the sheet cells the loader
// (CGame::LoadUiGraphics) cuts. The art generator draws each sheet to exactly these cells.
//
// A sheet holds columns x rows cells of cellWidth x cellHeight, each with a one-pixel border:
// cell (c, r) starts at (c x (cellWidth + 1) + 1, r x (cellHeight + 1) + 1), so the sheet is
// columns x (cellWidth + 1) + 1 wide and rows x (cellHeight + 1) + 1 high. See-through pixels are
// the magenta key 0xF81F (RGB 255, 0, 255), except in the lens background, whose key 0xFFDF is
// what white (255, 255, 255) loads as.
#pragma once

struct UiSheet {
  const char* path;
  int cellWidth, cellHeight;
  int columns, rows;
};

constexpr int UiSheetWidth(const UiSheet& sheet) { return sheet.columns * (sheet.cellWidth + 1) + 1; }
constexpr int UiSheetHeight(const UiSheet& sheet) { return sheet.rows * (sheet.cellHeight + 1) + 1; }

// The pointer: four frames in the first row, played from cell 3 down to cell 0.
constexpr UiSheet kPointerSheet{"gfx/pointer.bmp", 5, 5, 4, 1};
// Behind the lens's glass: black where the glass shows the screen, white (the key) outside it.
constexpr UiSheet kLensBackgroundSheet{"gfx/lensback.bmp", 20, 20, 1, 1};
// The lens frame: row 0 the bottom layer (drawn opaque), row 1 the top layer (drawn translucent
// over it, or alone and opaque); cells 0 and 1 of a row are its two animation frames.
constexpr UiSheet kLensFrameSheet{"gfx/lensframe.bmp", 172, 172, 2, 2};
// The line layouts' pieces: cell 0 the horizontal piece (its stroke in the top rows), cell 1 the
// vertical piece (its stroke in the left columns).
constexpr UiSheet kLinePieceSheet{"gfx/linepieces.bmp", 20, 20, 2, 1};
// One column: rows 0-3 the row button, 4-7 the left arrow, 8-11 the right arrow.
constexpr UiSheet kRowButtonSheet{"gfx/rowbuttons.bmp", 20, 18, 1, 12};
// One column: two rows each for the buttons A (confirm), B (close), C (help) and D (back).
constexpr UiSheet kButtonSheet{"gfx/buttons.bmp", 35, 30, 1, 8};
// One column: rows 0-1 the small up button, 2-3 the small down button.
constexpr UiSheet kSmallButtonSheet{"gfx/smallbuttons.bmp", 14, 12, 1, 4};
// One row of three: cell 0 the 520 x 60 panel; cells 1 and 2, 520 x 50 each (at the same column
// pitch, from the top border), the narrow panel and the framed panel.
constexpr UiSheet kPanelSheet{"gfx/panels.bmp", 520, 60, 3, 1};
constexpr int kNarrowPanelHeight = 50;
// The frame background, one 512 x 512 cell.
constexpr UiSheet kFrameBackgroundSheet{"gfx/framebg.bmp", 512, 512, 1, 1};

constexpr unsigned kUiKey = 0xF81F;

// The value rows' arrows (ArrowSprites.h): one column, row 0 the increase arrow (pointing up),
// row 1 the decrease arrow (pointing down), 27 x 13 each. See-through pixels are black (key 0),
// so the art keeps its darkest ink just off black.
constexpr UiSheet kArrowSheet{"gfx/arrows.bmp", 27, 13, 1, 2};
constexpr unsigned kArrowKey = 0;
