// The match's pictures: the eight sheets CBlockMatch::Load cuts its sprites from, and the sizes of
// their cells. The art generator draws them to exactly this geometry (tools/artgen/MatchArt.h).
//
// A sheet's cells are the sprite's size with a one-pixel border around each (cell (x, y) starts
// at x * (width + 1) + 1, y * (height + 1) + 1); the badge pictures are cut exactly, from (0, 0).
// Every sprite but the bars keys out black.
#pragma once

// Sheet 1: the pair sprites, one column of four 60 x 20 cells (A: rows 0, 1; B: rows 2, 3).
constexpr const char* kMatchPairPicture = "gfx/matchpair.bmp";
constexpr int kPairWidth = 60, kPairHeight = 20, kPairCells = 4;
// Sheet 2: the strip, two columns of eight 43 x 28 cells (column 0 the frames of sequence 4,
// column 1 those of sequence 3).
constexpr const char* kMatchStripPicture = "gfx/matchstrip.bmp";
constexpr int kStripWidth = 43, kStripHeight = 28, kStripColumns = 2, kStripRows = 8;
// Sheet 3: the marks, one column of three 15 x 15 cells.
constexpr const char* kMatchMarksPicture = "gfx/matchmarks.bmp";
constexpr int kMarkSide = 15, kMarkCells = 3;
// Sheet 4: the icons, seven columns (one per icon) of four 15 x 15 frames.
constexpr const char* kMatchIconsPicture = "gfx/matchicons.bmp";
constexpr int kIconSide = 15, kIconCount = 7, kIconFrames = 4;
// Sheet 5: the spinners, two columns of eight 15 x 15 frames.
constexpr const char* kMatchSpinPicture = "gfx/matchspin.bmp";
constexpr int kSpinSide = 15, kSpinCount = 2, kSpinFrames = 8;
// Sheets 6 to 8: the badge's three frames, 40 x 40 each, cut exactly: a human seat's badge (seats
// 0 and 2), the other human badge (seats 1 and 3), the computer seats' badge.
constexpr const char* kMatchBadgePictures[3] = {"gfx/matchbadge0.bmp", "gfx/matchbadge1.bmp",
                                                "gfx/matchbadge2.bmp"};
constexpr int kBadgePictureSide = 40;
// The large icon: icon 0 drawn at this size.
constexpr int kIconLargeSide = 20;
// The bars: plain panels of colour 0 with the key 255.
constexpr int kBarWidth = 62, kBarHeight = 12;
constexpr int kBarKey = 255;

// The sheet size for cells of w x h in `columns` x `rows` with the one-pixel borders.
constexpr int SheetSide(int cellSide, int cells) { return cells * (cellSide + 1) + 1; }
