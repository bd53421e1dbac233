// Placing a tile on the line: the end it goes to, whether it fits, where it stands and how it
// lies. The line grows from the first tile at (380, 290) along its ends; an end that reaches a side
// of the board (x 640 or 120) turns upright, one that reaches the top or the bottom (y 140 or 400)
// turns across again, so the line winds round the board inside the layout.
#include "DominoBoard.h"

#include "DominoPictures.h"

namespace {

constexpr int kTileStep = kTileLongSide + 1;  // 61: a tile's length and the gap after it
constexpr int kEndCursorTurn = 4;

int ValidTile(int tile) { return tile >= 0 && tile < kDominoTiles; }

int IsUpright(int orientation) { return orientation % 2 == 0; }

// The end's drop zone beside a tile standing at (x, y) as it lies, for the end's direction.
void PlaceZone(DominoEnd& end, int x, int y, int upright) {
  const int toSmaller = end.direction == 1;
  if (upright) {
    end.zoneX = x - 50;
    end.zoneY = toSmaller ? y - kTileStep : y + kTileStep;
  } else {
    end.zoneX = toSmaller ? x - 65 : x + kTileStep;
    end.zoneY = y - 60;
  }
}

}  // namespace

// The first tile lies across at (380, 290), a on the left (the side of end 0, which offers a) and
// b on the right; the side arms of rule set 1 leave from its middle, up and down.
void CDominoBoard::OpenLine(int tile) {
  DominoTile& t = tiles[tile];
  t.targetX = kFirstTileX;
  t.targetY = kFirstTileY;
  t.orientation = 3;
  const int tx = t.targetX, ty = t.targetY;
  ends[0] = DominoEnd{tile, t.a, tx - 65, ty - 60, 1};
  endCount = 1;
  if (variant != 2) ends[endCount++] = DominoEnd{tile, t.b, tx + kTileStep, ty - 60, 2};
  if (variant == 1) {
    ends[endCount++] = DominoEnd{tile, t.b, tx + 31, ty - kTileStep, 3};
    ends[endCount++] = DominoEnd{tile, t.b, tx + 31, ty + 41, 4};
  }
}

// A computer's search for an end the tile fits, from end 0 upward when the cursor stood at 0,
// else from the last end, downward when it stood at 1 (so successive plays try the ends in turn).
int CDominoBoard::SearchEnd(int a, int b, int cursor) {
  const int downward = cursor + 1 == 2;
  for (int e = cursor == 0 ? 0 : endCount - 1; e >= 0 && e < endCount; e += downward ? -1 : 1)
    if (PipFits(a, ends[e].pip) || PipFits(b, ends[e].pip)) return e;
  return -1;
}

// Where the tile stands beside the end's tile, how it lies, and what the end offers afterwards.
void CDominoBoard::PlaceOnEnd(int tile, int end, int forced, int openPip) {
  DominoTile& t = tiles[tile];
  DominoEnd& e = ends[end];
  const DominoTile& at = tiles[e.tile];
  const int x = at.targetX, y = at.targetY;
  int upright = 0;
  if (IsUpright(at.orientation)) {
    const int toSmaller = e.direction == 1 || e.direction == 3;
    if (y > kLineTop && y < kLineBottom) {
      // Straight on along the column.
      upright = 1;
      t.targetX = x;
      t.targetY = toSmaller ? y - kTileStep : y + kTileStep;
    } else {
      // The top or the bottom: the line turns across, away from the side it is nearer.
      const int bottom = y >= kLineBottom;
      e.direction = (bottom ? x > kLineLeft : x >= kLineRight) ? 1 : 2;
      t.targetX = e.direction == 1 ? x - 40 : x + 10;
      t.targetY = e.direction == 1 ? y + 60 : y - 40;
    }
  } else if ((x >= kLineRight && e.direction == 2) || (x <= kLineLeft && e.direction == 1)) {
    // A side: the line turns upright, down at the right and up at the left.
    upright = 1;
    t.targetX = e.direction == 1 ? x - 41 : x + kTileStep;
    t.targetY = e.direction == 1 ? y - 30 : y;
  } else {
    switch (e.direction) {
      case 1: t.targetX = x - kTileStep, t.targetY = y; break;
      case 2: t.targetX = x + kTileStep, t.targetY = y; break;
      case 3: upright = 1, t.targetX = x + 31, t.targetY = y - kTileStep; break;
      default: upright = 1, t.targetX = x + 31, t.targetY = y + 40; break;
    }
  }

  // The end offers the tile's other pip now (a forced play: the pip the move choice left open);
  // the side arms run on as the line does.
  const int p = e.pip;
  e.pip = forced == 1 ? openPip : PipFits(t.a, p) ? t.b : t.a;
  if (e.direction == 3) e.direction = 1;
  if (e.direction == 4) e.direction = 2;
  e.tile = tile;
  PlaceZone(e, t.targetX, t.targetY, upright);

  // The open pip faces outward: toward the smaller coordinate it is b that leads (b on the left,
  // b at the top), toward the larger a.
  const int leads = e.direction == 1 ? t.b : t.a;
  if (upright)
    t.orientation = leads == e.pip ? 2 : 0;
  else
    t.orientation = leads == e.pip ? 1 : 3;
}

// The tile leaves the hand for the line; the hand closes up by the step it was dealt with.
void CDominoBoard::TakeFromHand() {
  int32_t* hand = hands[current];
  const int tile = hand[chosenTile];
  line[lineLength++] = tile;
  for (int j = chosenTile; j + 1 < handSizes[current]; ++j) hand[j] = hand[j + 1];
  hand[--handSizes[current]] = -1;
  for (int j = chosenTile; j < handSizes[current]; ++j)
    if (ValidTile(hand[j])) tiles[hand[j]].x = tiles[hand[j]].targetX = HandPlaceX(j);
  pendingTile = tile;
  chosenTile = -1;
  if (pendingAward && pendingAwardTile == tile) scores[current] += pendingAward;
  pendingAward = 0;
  pendingAwardTile = -1;
}

int CDominoBoard::PlayTile(int handIndex, int end, int forced) {
  if (current < 0 || current >= kDominoPlayers) return 0;
  if (handIndex != -1) chosenTile = handIndex;
  if (chosenTile < 0 || chosenTile >= handSizes[current] || !ValidTile(hands[current][chosenTile]) ||
      lineLength >= kDominoTiles) {
    chosenTile = -1;
    return 0;
  }
  const int tile = hands[current][chosenTile];
  const int a = tiles[tile].a, b = tiles[tile].b;
  if (lineLength == 0) {
    OpenLine(tile);
    TakeFromHand();
    return 1;
  }

  // Every later tile turns the cursor that picks where a computer's search starts.
  const int cursor = ((endCursor % kEndCursorTurn) + kEndCursorTurn) % kEndCursorTurn;
  endCursor = cursor + 1;
  int openPip = aiPip;
  if (current == 0) {
    // The human's end: rule set 1 lays the first four tiles on ends 0 to 3 in turn, wherever they
    // are dropped; otherwise the zone the tile was dropped on.
    if (variant == 1 && lineLength <= kDominoEnds) {
      end = lineLength - 1;
    } else {
      end = HitTestEnd();
      if (end < 0) {
        chosenTile = -1;
        return 0;
      }
    }
    // In rule set 4 the move choice says how the tile goes on that end; in 3 it does when the tile
    // joins two ends there.
    const int place = chosenTile;
    if (variant == 4) {
      ChooseMove(end, place);
      if (aiEnd < 0) return 0;
      end = aiEnd;
      forced = 1;
      openPip = aiPip;
    } else if (variant == 3 && ChooseMove(end, place) >= 0 && aiBridge) {
      end = aiEnd;
      forced = 1;
      openPip = aiPip;
    }
    chosenTile = place;
  } else if (end < 0 && forced != 1) {
    end = SearchEnd(a, b, cursor);
    if (end < 0) return 0;
  }
  if (end < 0 || end >= endCount) return 0;
  if (forced != 1 && !PipFits(a, ends[end].pip) && !PipFits(b, ends[end].pip)) return 0;

  PlaceOnEnd(tile, end, forced, openPip);
  TakeFromHand();
  return 1;
}
