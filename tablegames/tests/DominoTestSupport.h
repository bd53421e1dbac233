// Helpers of the dominoes tests: tiles by their pips, hands and lines laid out by hand, and a line
// opened or grown as a player would play it.
#pragma once

#include <initializer_list>
#include <vector>

#include "DominoBoard.h"

// The id of the tile a-b (in either order).
int TileId(int a, int b);
// The player's hand holds exactly these tiles, laid on the hand's row.
void SetHand(CDominoBoard& board, int player, const std::vector<int>& tiles);
// A line of one tile lying across at (380, 290), opened by the current player's hand; then the
// tile stands at its place. `pips` given: the ends then offer these pips (end e offers pips[e]).
void OpenLine(CDominoBoard& board, int tile, std::initializer_list<int> pips = {});
// The gliding tile arrives at once.
void Arrive(CDominoBoard& board);
