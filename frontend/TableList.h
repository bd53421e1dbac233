// The table list: the 58 positions of the table chooser, each the request that starts its game.
// Positions 0 to 35 are single games, in the full order (list order 0) or the short order (list
// order 1, whose positions 16 to 35 are empty); positions 36 to 57 are the 22 variants of request
// code 34, the same in both orders. A position's main high-score table is the one its request
// names (RequestTable.h), so the two directions of the mapping come from one table.
#pragma once

constexpr int kTableListPositions = 58;
constexpr int kFullListOrder = 0;
constexpr int kShortListOrder = 1;

struct ListRequest {
  int code;
  int variant;
};

// The request at `position` in `order` (1 the short order, any other value the full one): 1, or 0
// for an empty position or one outside 0..57.
int ListPositionRequest(int order, int position, ListRequest* request);
// The main table of the game at the position, or -1 when it has none.
int ListPositionTable(int order, int position);
// The first position in `order` whose game keeps main table `table`; -1 when none does.
int ListPositionOfTable(int order, int table);
