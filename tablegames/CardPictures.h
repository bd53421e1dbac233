// The card table's pictures: their files, the card sheet's cells and the keys the loader
// (CCardTable::LoadCardGraphics) cuts them with. The art generator draws each picture to exactly
// this geometry (tools/artgen/CardArt.h).
//
// The card sheet holds 13 x 5 cells of 60 x 100, each with a one-pixel border (cell (c, r) starts
// at (c x 61 + 1, r x 101 + 1)), so it is 794 x 506. Rows 0..3 are the suits of kSheetRowSuits
// (CardIds.h), ace first; row 4 holds the card back in cell 0 and the selection marker in cell 2.
// Its see-through colour is 0x00FA, whose green is odd: a 24-bit picture cannot hold it (the loader
// gives 24-bit green five bits), so the card sheet is a 16-bit RGB565 picture, which loads
// unchanged. The dominoes' leave button (key 0x00FF, odd green too) is 16-bit for the same reason.
//
// The other pictures are plain pictures read from their top-left corner (no border).
#pragma once

constexpr const char* kCardSheetPicture = "gfx/cards.bmp";
constexpr int kCardCellWidth = 60, kCardCellHeight = 100;
constexpr int kCardSheetColumns = 13, kCardSheetRows = 5;
constexpr int kCardSheetWidth = kCardSheetColumns * (kCardCellWidth + 1) + 1;   // 794
constexpr int kCardSheetHeight = kCardSheetRows * (kCardCellHeight + 1) + 1;    // 506
constexpr unsigned kCardKey = 0x00FA;
// The special cells of row 4.
constexpr int kCardBackColumn = 0, kCardMarkerColumn = 2, kSpecialCardRow = 4;

// The table's second background (also its table background), drawn stretched over the screen and
// in pieces inside the card screens' frame; key 0, so it holds no pure black.
constexpr const char* kTableBackgroundPicture = "gfx/cardtable.bmp";
constexpr int kBackgroundWidth = 800, kBackgroundHeight = 600;
constexpr unsigned kBackgroundKey = 0;
// The dominoes' table, 800 x 600, key 0 too.
constexpr const char* kDominoesBackgroundPicture = "gfx/dominoestable.bmp";
// The rule-driven piles' marker frame, stretched over a pile: a rim on black (the key).
constexpr const char* kPileFramePicture = "gfx/pileframe.bmp";
constexpr int kPileFrameSide = 512;
constexpr unsigned kPileFrameKey = 0;
// The dominoes screen's leave button, 128 x 50 at (670, 5), key 0x00FF (16-bit, see above).
constexpr const char* kDominoesLeavePicture = "gfx/dominoesleave.bmp";
constexpr int kLeaveButtonWidth = 128, kLeaveButtonHeight = 50;
constexpr int kLeaveButtonX = 670, kLeaveButtonY = 5;
constexpr unsigned kLeaveButtonKey = 0x00FF;
// The dominoes' score strip (660 x 68) and the separator between its scores (4 x 69), keyed white
// (which loads as 0xFFDF).
constexpr const char* kDominoesScorePicture = "gfx/dominoesscore.bmp";
constexpr int kScoreStripWidth = 660, kScoreStripHeight = 68;
constexpr const char* kDominoesSeparatorPicture = "gfx/dominoesseparator.bmp";
constexpr int kSeparatorWidth = 4, kSeparatorHeight = 69;
constexpr unsigned kScoreKey = 0xFFDF;
