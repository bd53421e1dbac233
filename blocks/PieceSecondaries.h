// The secondary pieces: up to two computer-steered companions of a seat's main piece (the slots
// hold four), dealt with the main piece, given a column where they complete rows or rest well,
// turned there and dropped straight. One that would land badly and complete fewer than two rows
// is taken out before it locks. The operations are CPiece methods (Piece.h); this header holds
// what all placements share.
#pragma once

#include <cstdint>

// The column index the last placement took; a placement that finds no better column falls back on
// it. 0 at start.
extern int32_t g_secondaryColumn;
// The score a candidate with as many full rows as the best so far must reach; back to
// kSecondaryThreshold after every placement, and that value at start too.
extern int32_t g_secondaryThreshold;

constexpr int kSecondaryThreshold = 300;
constexpr int kSecondarySlots = 4;
// A secondary piece turns to its target rotation with at most this many turns (each one tested
// first); a piece that still does not stand in it is given up.
constexpr int kSecondaryMaxTurns = 3;
