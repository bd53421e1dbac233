/*
 * Sets boards up directly for the tests: SetHand rewrites a hand, and OpenLine borrows the mover's
 * hand to play one tile through PlayTile, lands it with Arrive, then puts the old hand back.
 */
#include "DominoTestSupport.h"

#include <algorithm>

int TileId(int a, int b) {
  if (a > b) std::swap(a, b);
  int id = 0;
  // Skips the tiles with a smaller low pip: 3-1 becomes 1-3, whose id is (kHighestPip + 1) + 2.
  for (int low = 0; low < a; ++low) id += kHighestPip + 1 - low;
  return id + b - a;
}

void SetHand(CDominoBoard& board, int player, const std::vector<int>& tiles) {
  for (int32_t& place : board.hands[player]) place = -1;
  board.handSizes[player] = 0;
  for (int tile : tiles) {
    board.hands[player][board.handSizes[player]++] = tile;
    board.inUse[tile] = 1;
  }
  board.LayOutHand(player);
}

void Arrive(CDominoBoard& board) {
  if (board.pendingTile < 0) return;
  DominoTile& tile = board.tiles[board.pendingTile];
  tile.x = tile.targetX;
  tile.y = tile.targetY;
  board.pendingTile = -1;
}

void OpenLine(CDominoBoard& board, int tile, std::initializer_list<int> pips) {
  // Kept from before PlayTile, so the same hand is restored even if the turn passes.
  const int mover = board.current;
  int saved[kDominoTiles];
  const int savedSize = board.handSizes[mover];
  std::copy(board.hands[mover], board.hands[mover] + kDominoTiles, saved);
  SetHand(board, mover, {tile});
  board.PlayTile(0, -1, -1);
  Arrive(board);
  board.handSizes[mover] = savedSize;
  std::copy(saved, saved + kDominoTiles, board.hands[mover]);
  board.LayOutHand(mover);
  int e = 0;
  for (int pip : pips) board.ends[e++].pip = pip;
}
