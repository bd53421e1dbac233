// The computer player (CPiece::SearchPlacement, ChooseCpuTarget, SteerCpu and the push routines in
// PieceSearch.cpp, PieceTargets.cpp, PieceSteering.cpp and PiecePush.cpp): how its column
// indexes map to the well, which way it heads for a column, and its step-by-step search view.
//
// Column indexes. The search tables hold kSearchColumns columns, so the search covers the first
// kSearchColumns columns of a wider well. Index n is the box column n (the column of the mask's
// left edge), except that without column wrap the last index of a well that the tables cover,
// Columns - 1, stands for box column -1: a mask whose left mask column is empty reaches the first
// well column that way. The target keeps the index; every comparison with a piece's column goes
// through SearchIndexColumn first.
#pragma once

#include <cstdint>

class CPiece;
class CPlayfield;

// The column indexes the search tries and the target choice considers: the well's columns, at
// most kSearchColumns.
int SearchColumnCount(const CPlayfield* playfield);

// The box column that column index `index` stands for.
int SearchIndexColumn(const CPlayfield* playfield, int index);

// The number of rotations the search tries for a piece type: the rotations that give different
// placements (one for the square, two for the bar, the s and the z, four for the others).
int SearchRotationCount(int type);

// The way from column `from` to column `to`: kMoveRight (4), kMoveLeft (3), or 0 when they are the
// same column; *distance gets the columns to go. With column wrap the way is the shorter one
// around the well, a tie going left; without it the way is the direct one, never through a wall.
int WayToColumn(const CPlayfield* playfield, int from, int to, int* distance);

// The step display, a debug aid behind g_debugKeys: after each scored candidate the search shows
// the well, the piece and the candidate's landed cells and waits. Holding B runs through all
// candidates; each press of N goes on by one.
constexpr int kSearchStepAllKey = 0x30;  // B
constexpr int kSearchStepOneKey = 0x31;  // N

// Re-arms the one-step key: 1 while N is up, 0 once a press of N has been taken.
extern int32_t g_searchStepLatch;

// The key rule of one wait of the step display over a key state: 1 when the search goes on to the
// next candidate. N being up re-arms the latch; B held goes on; N held with the latch armed takes
// the press (the latch goes to 0) and goes on.
int SearchStepGoesOn(const uint8_t* keys, int32_t* latch);

// One wait of the step display for the candidate `landed` (the trial copy at its landed place) of
// `piece`'s search: draws its own frames until the keys let it go on (1). It gives up (0) when
// the window asks to quit (g_quitRequested is set) or the keyboard cannot be read, since nothing
// could then let it go on; the search then shows no further candidates.
int ShowSearchStep(CPiece* piece, CPiece* landed);
