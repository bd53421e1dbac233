// The dominoes board: a game of dominoes with the double-six set, living inside the card table for
// the whole run: the 28 tiles with their pictures, up to ten hands, the boneyard, the line of play
// with its open ends, the turn and the running scores.
//
// The record, its construction and its five board pictures stand here: the card table's graphics
// load fills three of them (the leave button, the score strip and its separator); LoadTileSprites
// makes the tile pictures. The game itself (matching, placing, the computer players and the screen)
// comes with the dominoes screen.
#pragma once

#include <cstdint>

#include "Sprite.h"

constexpr int kDominoTiles = 28;
constexpr int kDominoPlayers = 10;
constexpr int kDominoEnds = 4;

struct DominoEnd {
  int32_t tile;       // the tile at this end
  int32_t pip;        // the pip it offers
  int32_t zoneX, zoneY;  // the drop zone's top-left corner
  int32_t direction;  // 1, 2 along the line (toward the smaller, the larger coordinate); 3 up, 4 down
};

struct DominoTile {
  int32_t x, y;
  int32_t targetX, targetY;
  int32_t a, b;            // the pips, a the smaller
  int32_t pipCopies[8];    // four copies of a and b that the placement reads as a or b
  int32_t orientation;     // 0..3; 1 in a hand
  Sprite sideways;         // two frames of 60 x 40
  Sprite upright;          // two frames of 40 x 60
};

class CDominoBoard {
 public:
  // Variant 4, drawing allowed, 28 tiles in the boneyard, 5 tiles a hand, 3 players; the tiles
  // hold the pips of the double-six set in order (0-0, 0-1, ..., 6-6); nothing is dealt.
  CDominoBoard();
  virtual ~CDominoBoard();
  CDominoBoard(const CDominoBoard&) = delete;
  CDominoBoard& operator=(const CDominoBoard&) = delete;

  // The tile pictures; the dominoes screen's own. 1.
  int LoadTileSprites();
  // Releases every picture the board holds (while the display exists).
  void ReleaseSprites();

  int32_t variant;
  int32_t drawRule;
  int32_t aiPip;
  Sprite tileBack;
  Sprite passButton;
  Sprite leaveButton;     // 128 x 50 at (670, 5)
  Sprite scoreStrip;      // 660 x 68
  Sprite scoreSeparator;  // 4 x 69
  int32_t pendingTile;
  int32_t aiEnd;
  int32_t aiBridge;
  int32_t endCursor;
  int32_t winner;
  int32_t scores[kDominoPlayers];
  int32_t highestDouble[kDominoPlayers];
  int32_t boneyard;
  int32_t drawRequest;
  int32_t tilesPerHand;
  float timer;
  DominoEnd ends[kDominoEnds];
  DominoTile tiles[kDominoTiles];
  int32_t endCount;
  int32_t chosenTile;
  int32_t inUse[kDominoTiles];
  int32_t roundState;
  int32_t players;
  int32_t current;
  int32_t hands[kDominoPlayers][kDominoTiles];
  int32_t handSizes[kDominoPlayers];
  int32_t line[kDominoTiles];
  int32_t lineLength;
};
