// The dominoes' tile pictures: their files, the sheets' cells and keys, as the board cuts them
// (CDominoBoard::LoadTileSprites). The art generator draws each sheet to exactly this geometry
// (tools/artgen/DominoArt.h).
//
// Every sheet has a one-pixel border round each cell (cell (c, r) starts at (c x (width + 1) + 1,
// r x (height + 1) + 1)), as every sheet the sprite cutter reads.
//
// The upright sheet holds 28 columns by 2 rows of 40 x 60 cells: tile i in column i, row 0 with
// its smaller pip a at the top, row 1 with b at the top. The sideways sheet holds 2 columns by 29
// rows of 60 x 40 cells: tile i in row i, column 0 with a on the left, column 1 with b on the left;
// the tile back in cell (0, 28). Both are keyed black. The button sheet holds the pass button in
// cell (0, 0) and the draw button in cell (0, 1), 128 x 35, keyed 0x00FF, whose odd green a 24-bit
// picture cannot hold: like the leave button (CardPictures.h) it is a 16-bit RGB565 picture.
#pragma once

constexpr const char* kUprightTilesPicture = "gfx/dominoesupright.bmp";
constexpr const char* kSidewaysTilesPicture = "gfx/dominoessideways.bmp";
constexpr const char* kDominoButtonsPicture = "gfx/dominoesbuttons.bmp";

// A tile's design size, upright; lying across it is turned.
constexpr int kTileShortSide = 40, kTileLongSide = 60;
constexpr int kUprightColumns = 28, kUprightRows = 2;
constexpr int kSidewaysColumns = 2, kSidewaysRows = 29;
constexpr int kTileBackRow = 28;
constexpr unsigned kTileKey = 0;
constexpr int kUprightSheetWidth = kUprightColumns * (kTileShortSide + 1) + 1;   // 1149
constexpr int kUprightSheetHeight = kUprightRows * (kTileLongSide + 1) + 1;      // 123
constexpr int kSidewaysSheetWidth = kSidewaysColumns * (kTileLongSide + 1) + 1;  // 123
constexpr int kSidewaysSheetHeight = kSidewaysRows * (kTileShortSide + 1) + 1;   // 1190

// The pass and draw button, and where it stands (design units): at the end of the hand's row.
constexpr int kDominoButtonWidth = 128, kDominoButtonHeight = 35;
constexpr int kDominoButtonFrames = 2;  // 0 pass, 1 draw
constexpr unsigned kDominoButtonKey = 0x00FF;
constexpr int kButtonsSheetWidth = kDominoButtonWidth + 2;                                  // 130
constexpr int kButtonsSheetHeight = kDominoButtonFrames * (kDominoButtonHeight + 1) + 1;    // 73
constexpr int kDominoButtonX = 662, kDominoButtonY = 560;
