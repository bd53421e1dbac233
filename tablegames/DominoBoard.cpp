/*
 * Builds the double-six set, cuts its pictures, draws tiles, lays out hands, tests where a held
 * tile is dropped and moves a played tile to its place. The shared state is the tiles array: a
 * hand, an end or pendingTile holds only an index into it, and -1 means none. Positions stay in
 * layout pixels until DrawTile converts them, so the hit test and the glide never depend on the
 * display's size. Picture sizes are fixed when LoadTileSprites cuts them, while positions are
 * scaled at each draw, so a change of g_uiScale needs the pictures cut again.
 */
#include "DominoBoard.h"

#include <algorithm>
#include <initializer_list>

#include "Bitmap.h"
#include "Blitters.h"
#include "Card.h"
#include "Display.h"
#include "DominoPictures.h"
#include "GameFlow.h"
#include "Log.h"
#include "SpriteInstance.h"

namespace {

// Rounds down but never below 1, so a very small scale cannot give a picture zero width or height.
// At a scale of 1.6 a length of 40 becomes 64.
int Scaled(int design) { return std::max(1, static_cast<int>(design * g_uiScale)); }

// Every sheet passes through the one shared bitmap, so each must be cut and freed before the next
// is loaded. A failed load is only logged and the caller goes on.
void LoadSheet(const char* path) {
  if (!LoadBitmapFile(&g_sharedBitmap, path)) WriteLog("dominoes: the picture %s is missing", path);
}

// Each pip may stand anywhere it is read as the tile's a or b.
void FillPipCopies(DominoTile& tile) {
  for (int i = 0; i < 8; i += 2) {
    tile.pipCopies[i] = tile.a;
    tile.pipCopies[i + 1] = tile.b;
  }
}

int ValidTile(int tile) { return tile >= 0 && tile < kDominoTiles; }

}  // namespace

int PipFits(int pip, int p) { return pip == p || pip == 0 || p == 0; }

int TileFits(int variant, int a, int b, int p) {
  // No pip is 7, so an end offering a blank takes only the wild tiles: 0-0, 1-6, 2-5 and 3-4. An
  // end offering 5 also takes any tile with a 2.
  if (variant == 4) return a + p == 7 || b + p == 7 || a + b == 7 || a + b == 0;
  return PipFits(a, p) || PipFits(b, p);
}

// Both conversions drop the fraction, so a round trip can lose a pixel: at a scale of 1.28, layout
// 10 becomes display 12, which comes back as 9. A scale of zero or less counts as 1 to avoid the
// division.
int LayoutFromDisplay(int pixels) { return static_cast<int>(pixels / (g_uiScale > 0 ? g_uiScale : 1.0f)); }

int DisplayFromLayout(int layout) { return static_cast<int>(layout * g_uiScale); }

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
      endCursor(0),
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
      roundState(kRoundNew),
      players(3),
      current(0),
      hands{},
      handSizes{},
      line{},
      lineLength(0),
      firstEndWord(0),
      wildTileWord(0),
      pendingAward(0),
      pendingAwardTile(-1) {
  int id = 0;
  for (int a = 0; a <= kHighestPip; ++a) {
    // Starting b at a gives each pair once: 7 + 6 + 5 + 4 + 3 + 2 + 1 = 28 ids, exactly filling
    // tiles. The 0-6 gets id 6 and the 1-1 id 7.
    for (int b = a; b <= kHighestPip; ++b, ++id) {
      tiles[id].a = a;
      tiles[id].b = b;
      tiles[id].orientation = 1;
      FillPipCopies(tiles[id]);
    }
  }
  for (int p = 0; p < kDominoPlayers; ++p) {
    highestDouble[p] = -1;
    // Empty places need -1 because 0 is a real id, that of the 0-0.
    for (int t = 0; t < kDominoTiles; ++t) hands[p][t] = -1;
  }
  for (int32_t& entry : line) entry = -1;
}

CDominoBoard::~CDominoBoard() = default;

int CDominoBoard::LoadTileSprites() {
  // Releasing the old pictures first lets this run again, for instance at another scale.
  for (DominoTile& tile : tiles) {
    ReleaseSprite(&tile.upright);
    ReleaseSprite(&tile.sideways);
  }
  ReleaseSprite(&tileBack);
  ReleaseSprite(&passButton);
  const int shortSide = Scaled(kTileShortSide), longSide = Scaled(kTileLongSide);

  // 1. The upright pictures: tile i in column i, a at the top in row 0, b at the top in row 1.
  LoadSheet(kUprightTilesPicture);
  // The source cell keeps its design size and only the target size is scaled.
  for (int i = 0; i < kDominoTiles; ++i) {
    const int columns[2] = {i, i}, rows[2] = {0, 1};
    CreateSpriteFromBitmap(&tiles[i].upright, 0, 0, kTileShortSide, kTileLongSide, shortSide, longSide, kTileKey,
                           2, columns, rows);
  }
  FreeBitmapPixels(&g_sharedBitmap);

  // 2. The sideways pictures (the upright size turned) and the back.
  LoadSheet(kSidewaysTilesPicture);
  for (int i = 0; i < kDominoTiles; ++i) {
    const int columns[2] = {0, 1}, rows[2] = {i, i};
    CreateSpriteFromBitmap(&tiles[i].sideways, 0, 0, kTileLongSide, kTileShortSide, longSide, shortSide, kTileKey,
                           2, columns, rows);
  }
  // The back lies on the sideways sheet, so it is cut before that sheet is freed.
  const int backColumn = 0, backRow = kTileBackRow;
  CreateSpriteFromBitmap(&tileBack, 0, 0, kTileLongSide, kTileShortSide, longSide, shortSide, kTileKey, 1,
                         &backColumn, &backRow);
  FreeBitmapPixels(&g_sharedBitmap);

  // 3. The pass and draw button.
  LoadSheet(kDominoButtonsPicture);
  const int buttonColumns[2] = {0, 0}, buttonRows[2] = {0, 1};
  // The button gets its screen position here; tiles are created at 0, 0 because DrawTile places
  // them before each draw.
  CreateSpriteFromBitmap(&passButton, Scaled(kDominoButtonX), Scaled(kDominoButtonY), kDominoButtonWidth,
                         kDominoButtonHeight, Scaled(kDominoButtonWidth), Scaled(kDominoButtonHeight),
                         kDominoButtonKey, kDominoButtonFrames, buttonColumns, buttonRows);
  FreeBitmapPixels(&g_sharedBitmap);
  return 1;
}

void CDominoBoard::ReleaseSprites() {
  for (Sprite* sprite : {&tileBack, &passButton, &leaveButton, &scoreStrip, &scoreSeparator}) ReleaseSprite(sprite);
  for (DominoTile& tile : tiles) {
    ReleaseSprite(&tile.sideways);
    ReleaseSprite(&tile.upright);
  }
}

int CDominoBoard::IsDouble(int tile) const { return ValidTile(tile) && tiles[tile].a == tiles[tile].b; }

void CDominoBoard::TileSize(int tile, int* width, int* height) const {
  // Only the parity of the orientation matters; an invalid id gets the size of a tile lying
  // across.
  const int upright = ValidTile(tile) && tiles[tile].orientation % 2 == 0;
  *width = upright ? kTileShortSide : kTileLongSide;
  *height = upright ? kTileLongSide : kTileShortSide;
}

// Orientations 0 and 2 show the upright frames 0 and 1, 1 and 3 the sideways frames 1 and 0.
int CDominoBoard::DrawTile(int tile, int faceDown) {
  if (!ValidTile(tile)) return 0;
  DominoTile& t = tiles[tile];
  // The second remainder brings negative orientations into 0..3: -1 becomes 3.
  const int orientation = ((t.orientation % 4) + 4) % 4;
  // One back picture serves every face-down tile, so its frame and position must be set anew for
  // each draw.
  Sprite* picture = faceDown ? &tileBack : orientation % 2 == 0 ? &t.upright : &t.sideways;
  picture->frame = faceDown ? 0 : orientation == 0 || orientation == 3 ? 0 : 1;
  if (picture->frame >= picture->frameCount) picture->frame = 0;
  SetSpritePosition(picture, DisplayFromLayout(t.x), DisplayFromLayout(t.y));
  DrawSpriteBlended(picture, g_backBuffer, 0, 0, 0);
  return 1;
}

void CDominoBoard::LayOutHand(int player) {
  if (player < 0 || player >= kDominoPlayers) return;
  for (int j = 0; j < handSizes[player]; ++j) {
    const int tile = hands[player][j];
    if (!ValidTile(tile)) continue;
    // Setting the target along with the position leaves the tile at rest, with nothing to glide.
    // An invalid entry is skipped but its place stays empty, since x follows j: place 3 is at 10 +
    // 3 * 63 = 199.
    tiles[tile].x = tiles[tile].targetX = HandPlaceX(j);
    tiles[tile].y = tiles[tile].targetY = kDominoHandY;
    tiles[tile].orientation = 1;
  }
}

// The zone lies 140 wide and 100 high by an upright end tile, 100 wide and 140 high by one across.
int CDominoBoard::HitTestEnd() const {
  // chosenTile is a place in the current hand, not a tile id, so it is checked against the hand's
  // size before the lookup.
  if (current < 0 || current >= kDominoPlayers || chosenTile < 0 || chosenTile >= handSizes[current]) return -1;
  const int held = hands[current][chosenTile];
  if (!ValidTile(held)) return -1;
  int width = 0, height = 0;
  TileSize(held, &width, &height);
  for (int e = 0; e < endCount && e < kDominoEnds; ++e) {
    const DominoEnd& end = ends[e];
    // The zone's shape follows the tile lying at the end, not the held one. Where zones overlap,
    // the lower end index wins.
    const int upright = ValidTile(end.tile) && tiles[end.tile].orientation % 2 == 0;
    const int zoneWidth = upright ? kZoneLong : kZoneShort, zoneHeight = upright ? kZoneShort : kZoneLong;
    if (RectsOverlap(tiles[held].x, tiles[held].y, width, height, end.zoneX, end.zoneY, zoneWidth, zoneHeight))
      return e;
  }
  return -1;
}

// A step below one pixel would never arrive at a high frame rate, so a step is at least a pixel.
int CDominoBoard::GlideTile() {
  if (!ValidTile(pendingTile)) return 0;
  DominoTile& tile = tiles[pendingTile];
  // At 60 frames a second the step is 900 / 60 = 15 pixels; at 2000 it would be 0.45, cut to 0,
  // without the minimum.
  const int step = std::max(1, static_cast<int>(kTileGlideSpeed / CardFrameRate()));
  auto toward = [step](int32_t& value, int target) {
    // The clamp stops a step from passing the target: from 392 toward 400 a step of 15 lands on
    // 400. Without it the tile could swing around its place and the glide never end.
    if (value < target) value = std::min(target, value + step);
    if (value > target) value = std::max(target, value - step);
  };
  toward(tile.x, tile.targetX);
  toward(tile.y, tile.targetY);
  return tile.x != tile.targetX || tile.y != tile.targetY;
}
