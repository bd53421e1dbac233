#include "DominoBoard.h"

#include <initializer_list>

CDominoBoard::CDominoBoard()
    : variant(4),
      drawRule(1),
      aiPip(0),
      tileBack{},
      passButton{},
      leaveButton{},
      scoreStrip{},
      scoreSeparator{},
      pendingTile(-1),
      aiEnd(-1),
      aiBridge(0),
      endCursor(1),
      winner(0),
      scores{},
      highestDouble{},
      boneyard(kDominoTiles),
      drawRequest(0),
      tilesPerHand(5),
      timer(0.0f),
      ends{},
      tiles{},
      endCount(0),
      chosenTile(-1),
      inUse{},
      roundState(0),
      players(3),
      current(0),
      hands{},
      handSizes{},
      line{},
      lineLength(0) {
  int id = 0;
  for (int a = 0; a <= 6; ++a) {
    for (int b = a; b <= 6; ++b, ++id) {
      tiles[id].a = a;
      tiles[id].b = b;
      tiles[id].orientation = 1;
    }
  }
  for (int p = 0; p < kDominoPlayers; ++p) {
    highestDouble[p] = -1;
    for (int t = 0; t < kDominoTiles; ++t) hands[p][t] = -1;
  }
  for (int32_t& entry : line) entry = -1;
}

CDominoBoard::~CDominoBoard() = default;

int CDominoBoard::LoadTileSprites() { return 1; }

void CDominoBoard::ReleaseSprites() {
  for (Sprite* sprite : {&tileBack, &passButton, &leaveButton, &scoreStrip, &scoreSeparator}) ReleaseSprite(sprite);
  for (DominoTile& tile : tiles) {
    ReleaseSprite(&tile.sideways);
    ReleaseSprite(&tile.upright);
  }
}
