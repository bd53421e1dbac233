// The front end's pictures: their files and the cells the loaders (FrontEndGraphics.cpp) cut from
// them. The art generator draws each sheet to exactly these cells.
//
// A sheet's cells sit in its first column: a cell of w x h in row r starts at (1, r x (h + 1) + 1),
// with a one-pixel border, so a sheet is at least (widest cell + 2) wide and rows x (h + 1) + 1
// high. The piece-weights buttons are the exception: sprite s takes row s, its frames side by side
// in columns (frame f of a w-wide sprite starts at f x (w + 1) + 1).
//
// The sheets are 16-bit RGB565 pictures, so that the colour keys the loaders name (255, 0xFFDF, 0)
// are exact pixel values.
#pragma once

#include <cstdint>

constexpr int kMaxCutFrames = 6;

// One sprite cut from a sheet: its frame size, its frames and the sheet row of each frame.
struct SheetCut {
  int sprite;  // the index in the sprite array it fills
  int width, height;
  int frames;
  int rows[kMaxCutFrames];
};

struct FrontEndSheet {
  const char* path;
  int width, height;  // the sheet's size in pixels
  uint16_t key;
};

constexpr uint16_t kFrontEndKey = 255;          // the buttons, toggles and backgrounds
constexpr uint16_t kMarkKey = 0xFFDF;           // the marks: white as the 24-bit pictures load it
constexpr uint16_t kTileIconKey = 0;

// Button sheet A: OptionButtons 0..9 and 35, 45 pixels high, rows 0..24.
constexpr FrontEndSheet kButtonSheetA{"gfx/optionbuttons.bmp", 212, 1151, kFrontEndKey};
constexpr SheetCut kButtonCutsA[] = {
    {0, 135, 45, 2, {0, 1}},          {1, 110, 45, 2, {2, 3}},   {2, 100, 45, 3, {4, 5, 6}},
    {3, 90, 45, 2, {7, 8}},           {4, 140, 45, 2, {9, 10}},  {5, 200, 45, 2, {11, 12}},
    {6, 205, 45, 1, {13}},            {7, 126, 45, 3, {14, 15, 16}}, {8, 150, 45, 1, {17}},
    {9, 210, 45, 6, {18, 19, 20, 21, 22, 23}}, {35, 200, 45, 1, {24}},
};

// Button sheet B: OptionButtons 10..32, 30 pixels high, rows 0..44 (40 and 41 unused). Player p
// owns buttons 10 + 5p..14 + 5p (name, human, computer, off, keys); button 10 + n takes rows 2n and
// 2n + 1.
constexpr FrontEndSheet kButtonSheetB{"gfx/playerbuttons.bmp", 142, 1396, kFrontEndKey};
constexpr int kPlayerButtonWidths[20] = {70, 65, 43, 70, 65, 70, 70, 50, 75, 63,
                                         73, 70, 50, 75, 60, 70, 75, 45, 75, 65};
constexpr SheetCut kButtonCutsBSingle[] = {{30, 140, 30, 1, {42}}, {31, 70, 30, 1, {43}}, {32, 65, 30, 1, {44}}};
constexpr int kPlayerButtonHeight = 30;

// The mark sheets: StepMarksA from row 0, StepMarksB from row 1 (20 x 20); the small marks 13 x 13.
constexpr FrontEndSheet kMarkSheet{"gfx/stepmarks.bmp", 22, 43, kMarkKey};
constexpr int kStepMarkSize = 20;
constexpr FrontEndSheet kSmallMarkSheet{"gfx/smallmarks.bmp", 15, 29, kMarkKey};
constexpr int kSmallMarkSize = 13;

// The settings page's four three-state toggles, 70 x 30.
constexpr FrontEndSheet kToggleSheet{"gfx/toggles.bmp", 72, 497, kFrontEndKey};
constexpr SheetCut kToggleCuts[] = {
    {0, 70, 30, 3, {0, 8, 12}}, {1, 70, 30, 3, {2, 9, 13}}, {2, 70, 30, 3, {4, 10, 14}}, {3, 70, 30, 3, {6, 11, 15}},
};

// Five 16 x 16 tile icons, rows 0..4, keyed black.
constexpr FrontEndSheet kTileIconSheet{"gfx/tileicons.bmp", 18, 86, kTileIconKey};
constexpr int kTileIconSize = 16;

// The controls page's buttons, 30 pixels high: the player shown (four frames), the three devices
// (lit and unlit) and the five commands.
constexpr FrontEndSheet kControlsSheet{"gfx/controlsbuttons.bmp", 117, 466, kFrontEndKey};
constexpr SheetCut kControlsCuts[] = {
    {0, 115, 30, 4, {0, 1, 2, 3}}, {1, 80, 30, 2, {4, 5}}, {2, 70, 30, 2, {6, 7}}, {3, 55, 30, 2, {8, 9}},
    {4, 50, 30, 1, {10}},          {5, 60, 30, 1, {11}},   {6, 50, 30, 1, {12}},   {7, 55, 30, 1, {13}},
    {8, 75, 30, 1, {14}},
};

// The piece-weights page: its 160 x 120 picture, and buttons 1..10 (40 pixels high) from one sheet.
constexpr FrontEndSheet kWeightPicture{"gfx/weightspicture.bmp", 160, 120, kFrontEndKey};
constexpr int kWeightButtonHeight = 40;
struct WeightButtonCut {
  int width;
  int frames;
};
constexpr WeightButtonCut kWeightButtonCuts[10] = {{80, 2}, {85, 3}, {100, 2}, {70, 2}, {125, 2},
                                                   {100, 3}, {85, 1}, {80, 2}, {60, 2}, {100, 4}};
constexpr FrontEndSheet kWeightButtonSheet{"gfx/weightbuttons.bmp", 405, 411, kFrontEndKey};

// The two full-screen backgrounds and the profile icon's two frames.
constexpr FrontEndSheet kOptionsBackground{"gfx/optionsback.bmp", 800, 600, kFrontEndKey};
constexpr FrontEndSheet kMenuBackground{"gfx/menuback.bmp", 800, 600, kFrontEndKey};
constexpr FrontEndSheet kProfileIconPictures[2] = {{"gfx/profiledelete.bmp", 40, 40, kFrontEndKey},
                                                 {"gfx/profilelevels.bmp", 40, 40, kFrontEndKey}};
constexpr int kProfileIconSize = 40;

// A cut's top-left pixel on its sheet: column 0 of the cell row.
constexpr int SheetCellX() { return 1; }
constexpr int SheetCellY(int row, int height) { return row * (height + 1) + 1; }
