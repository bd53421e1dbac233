// The star field (mode 11) that the front end's pages scroll and draw, its layers, and the random
// background of the front end.
#include <algorithm>
#include <cstring>

#include "Backdrop.h"
#include "BackdropParts.h"
#include "BackdropPictures.h"
#include "Blitters.h"
#include "Display.h"
#include "GameFlow.h"
#include "Random.h"
#include "SpriteBuilders.h"
#include "SpriteInstance.h"
#include "SpriteSteppers.h"

namespace {

// First index of starTiles. DrawStarLayers pairs each drawn layer with one of these arrays.
constexpr int kArrayA = 0, kArrayB = 1, kArrayC = 2;
// The star layers of each set: the extra layer first, then the three main ones.
constexpr int kStarSets[2][4] = {{0, 1, 2, 3}, {9, 10, 11, 12}};
// The factor of each layer position: the nearer layers move faster.
constexpr float kLayerFactors[4] = {0.5f, 1.0f, 1.7f, 2.6f};
// Direction 6's second move runs at this share of the speed.
constexpr float kSecondMoveFactor = 0.5f;
constexpr int kDown = 1, kUp = 2, kLeft = 3, kRight = 4;
// Direction 6: each layer position's two moves, per set.
constexpr int kSwirl[2][4][2] = {{{kLeft, kDown}, {kUp, kLeft}, {kDown, kRight}, {kRight, kUp}},
                                 {{kLeft, kDown}, {kDown, kRight}, {kUp, kLeft}, {kRight, kUp}}};
// Layers that receive a copy of layer 1's tile table. Layer 1 is absent because it is the source.
constexpr int kStarTableLayers[] = {2, 3, 4, 9, 10, 11, 12, 14};
constexpr int kReshuffledFrames = 7;
constexpr int kDecorationCell = 100;
constexpr int kDecorationAlpha = 100, kCloudAlpha = 70;
constexpr int kCloudStepX = 250, kCloudSpreadX = 300, kCloudStepY = 300, kCloudSpreadY = 150;

// Grows the table from a fixed corner tile: the first column continues from the cell above, the
// other cells from the cell to their left. Filling row by row, left to right, is required because
// each cell reads one already set.
void FillContinuationTable(ScrollLayer* layer) {
  int* table = layer->tiles;
  table[0] = 0;
  for (int r = 0; r < kLayerTableSize; ++r)
    for (int c = 0; c < kLayerTableSize; ++c)
      if (r || c)
        table[r * kLayerTableSize + c] = c == 0 ? ContinuationTile(1, table[(r - 1) * kLayerTableSize])
                                                : ContinuationTile(4, table[r * kLayerTableSize + c - 1]);
}

// A picture at its own size times the backdrop scale into the record; 1 when built.
int BuildOwnSize(Sprite* sprite, const char* pattern, int count, uint32_t flags) {
  char path[64];
  FormNumberedPath(pattern, GameRandom() % count, path, sizeof path);
  // Emptied before loading, so a picture that cannot be loaded leaves an empty record and not the
  // previous picture.
  ReleaseRecord(sprite);
  if (!LoadBackdropPicture(path)) return 0;
  const BitmapInfoHeader& info = g_sharedBitmap.infoHeader;
  const int built = BuildScaledSprite(sprite, 0, 0, info.biWidth, info.biHeight, BackdropScaled(info.biWidth),
                                      BackdropScaled(info.biHeight), 0, 0, 1, 1, flags, 0, 0);
  FreeBitmapPixels(&g_sharedBitmap);
  return built;
}

}  // namespace

// Builds the shared star pictures, one tile table and the random star tiles, then copies the table
// to the other layers. The old tiles are cleared first because they point at the frames being
// replaced.
void CBackdrop::BuildStarTiles() {
  ReleaseStarLayers();
  if (CreateSprite(&starSprite, 0, 0, kStarSide, kStarSide, kStarPictures, kSpriteVisible | kSpriteLoop,
                   kMemorySystem, 0, 16)) {
    for (int i = 0; i < kStarPictures; ++i) {
      char path[64];
      FormNumberedPath(kStarPattern, i, path, sizeof path);
      LoadBackdropPicture(path);
      CopyBitmapToFrame(&starSprite, &g_sharedBitmap, i, 0, 0, 1);
    }
    FreeBitmapPixels(&g_sharedBitmap);
  } else {
    ReleaseRecord(&starSprite);
  }
  layerX[1] = layerY[1] = 0;
  FillContinuationTable(&tileLayers[1]);
  for (int a = 0; a < kStarArrays; ++a) {
    for (int row = 0; row < kLayerTileKinds; ++row) {
      for (int k = 0; k < kLayerTileRecords; ++k) {
        Sprite& tile = starTiles[a][row][k];
        // Each tile shares starSprite's frames and only differs in frame number and offset, so
        // starSprite must outlive the tiles.
        if (starSprite.frames[0]) CopySpriteShallow(&starSprite, &tile);
        tile.frame = GameRandom() % kStarPictures;
        // Stars are spaced 24 pixels apart with a random shift. For k = 2 the offset is 48 to 79,
        // which can pass the next star's start; in array C it is 48 to 71 and cannot.
        tile.dx = 24 * k + GameRandom() % (a == kArrayC ? 24 : 32);
        tile.dy = GameRandom() % kLayerTileHeight;
        tile.tileFlag = 1;
        // Removing the call would change the numbers that later draws receive.
        GameRandom();  // a fourth draw per tile, not used
      }
    }
  }
  // Copied only after layer 1's table is complete, so these layers start with the same pattern.
  for (int layer : kStarTableLayers) tileLayers[layer] = tileLayers[1];
  for (int layer = 2; layer <= 14; ++layer) {
    layerX[layer] = layerY[layer] = 0;
    layerCarry[layer][0] = layerCarry[layer][1] = 0.0f;
  }
  const int width = g_displayWidth, height = g_displayHeight;
  // The upper area covers the whole display at full height. Otherwise the two areas meet at height
  // / 2, and an odd height gives the extra row to the lower one: 481 splits into 240 and 241.
  starRectUpper = HostRect{0, 0, width, g_starFieldFullHeight == 1 ? height : height / 2};
  starRectLower = HostRect{0, height / 2, width, height};
}

int CBackdrop::SetupStarfield() {
  BuildStarTiles();
  mode = kModeStarField;
  return 1;
}

int CBackdrop::ReleaseStarLayers() {
  ReleaseRecord(&starSprite);
  // The tiles are shallow copies: they own nothing, and are cleared so none points at a freed frame.
  std::memset(starTiles, 0, sizeof starTiles);
  return 1;
}

// Moves the layers of set 1 or 2 and ignores other sets; the result is 1 either way. Speed is
// scaled by layer position: a speed of 2 asks for 1, 2, 3.4 and 5.2 pixels.
int CBackdrop::ScrollLayers(int direction, float speed, int set) {
  if (set != 1 && set != 2) return 1;
  const int* layers = kStarSets[set - 1];
  auto move = [&](int position, int towards, float factor, int carry) {
    const int layer = layers[position];
    // The carry belongs to one layer and one move, so fractions of a pixel from the two moves of
    // direction 6 do not mix.
    const int pixels = StepAccumulateF(speed * kLayerFactors[position] * factor, &layerCarry[layer][carry]);
    ScrollLayerWrapped(&tileLayers[layer], towards, pixels, &layerX[layer], &layerY[layer], kLayerTileWidth,
                       kLayerTileHeight);
  };
  if (direction == kDown || direction == kUp) {
    // Vertical scrolling leaves out position 0, the extra layer; sideways scrolling and direction
    // 6 include it.
    for (int p = 1; p < 4; ++p) move(p, direction, 1.0f, 0);
  } else if (direction == kLeft || direction == kRight) {
    for (int p = 0; p < 4; ++p) move(p, direction, 1.0f, 0);
  } else if (direction == 6) {
    for (int p = 0; p < 4; ++p) {
      move(p, kSwirl[set - 1][p][0], 1.0f, 0);
      // The second move has its own carry and half the speed: at speed 2 the layer in position 3
      // asks for 5.2 pixels one way and 2.6 the other.
      move(p, kSwirl[set - 1][p][1], kSecondMoveFactor, 1);
    }
  }
  return 1;
}

void CBackdrop::DrawStarLayers(int set, HostSurface* target) {
  if (set != 1 && set != 2) return;
  const int* layers = kStarSets[set - 1];
  // Drawn in this order, so position 3, the fastest, ends up on top. Position 0 is scrolled but
  // not drawn here.
  const int order[3][2] = {{layers[2], kArrayB}, {layers[1], kArrayA}, {layers[3], kArrayC}};
  for (const auto& [layer, array] : order)
    DrawLayerTileTableTo(&tileLayers[layer], &layerX[layer], &layerY[layer], &starTiles[array][0][0],
                         kLayerTileWidth, kLayerTileHeight, 0, target);
}

// The flag controls only the drawing; the shown mark and the layer speed are updated even when it
// is zero.
int CBackdrop::DrawLayers(int flag, int set) {
  if (flag) DrawStarLayers(set, g_backBuffer);
  g_starFieldShown = 1;
  g_layerSpeed = sceneSettings[kLayerSpeed];
  return 1;
}

// Gives the existing tiles new frames and offsets without touching their surfaces. The frame count
// must be above zero and no larger than the number of pictures in starSprite.
void CBackdrop::ShuffleStarTiles(int frames) {
  for (int a = 0; a < kStarArrays; ++a) {
    for (int row = 0; row < kLayerTileKinds; ++row) {
      for (int k = 0; k < kLayerTileRecords; ++k) {
        Sprite& tile = starTiles[a][row][k];
        tile.frame = GameRandom() % frames;
        tile.dx = 24 * k + GameRandom() % 32;
        tile.dy = GameRandom() % kLayerTileHeight;
      }
    }
  }
}

// Makes either one ready picture or a base covered with decorations and clouds. The result is 0
// for a ready picture and 1 for a composed one, and also 1 when small graphics skip the work.
int CBackdrop::ComposeRandomBackground(int flag) {
  // With the small graphics the picture is never drawn, so none is made.
  if (g_smallGraphics) return 1;
  // Stars are reshuffled only when an earlier picture is being replaced, so the first call leaves
  // them as they were built.
  if (fullPictureLoaded) {
    FreeFullPicture();
    if (flag) ShuffleStarTiles(kReshuffledFrames);
  }
  ReleaseRecord(&fullPicture);
  const int width = BackdropScaled(kDesignWidth), height = BackdropScaled(kDesignHeight);
  auto wholePicture = [&](const char* pattern, int count) {
    char path[64];
    FormNumberedPath(pattern, GameRandom() % count, path, sizeof path);
    return BuildPictureSprite(&fullPicture, path, 0, 0, kDesignWidth, kDesignHeight, width, height, 0);
  };
  // The count is tested first: with no whole pictures, no random number is drawn and the division
  // by zero in the picker is avoided.
  if (kRandomWholes > 0 && GameRandom() % 2 == 0) {
    wholePicture(kRandomWholePattern, kRandomWholes);
    fullPictureLoaded = 1;
    return 0;
  }
  wholePicture(kRandomBasePattern, kRandomBases);
  // Null when the base picture has no surface. The loops below then skip drawing but still make
  // the same random draws.
  HostSurface* canvas = fullPicture.frames[0];
  for (int y = 0; y < kDesignHeight; y += kDecorationCell) {
    for (int x = 0; x < kDesignWidth; x += kDecorationCell) {
      BuildOwnSize(&decorationPicture, kRandomDecorationPattern, kRandomDecorations, kSpriteStill);
      // Moves the decoration within its 100-pixel cell: a cell at x = 300 with a shift of 45
      // places it at 345 before scaling.
      const int dx = GameRandom() % kDecorationCell;
      const int dy = GameRandom() % kDecorationCell;
      SetSpritePosition(&decorationPicture, BackdropScaled(x + dx), BackdropScaled(y + dy));
      // Clipped to the picture itself, whatever the display's size.
      if (canvas) DrawSpriteClipped(&decorationPicture, canvas, 0, 0, width, height, 0, kDecorationAlpha);
      ReleaseRecord(&decorationPicture);
    }
  }
  for (int c = 0; c < 4; ++c) {
    BuildOwnSize(&cloudPicture, kRandomCloudPattern, kRandomClouds, kSpriteLoop);
    const int xSign = GameRandom() % 2 == 0 ? -1 : 1;
    // Clouds step diagonally with a wide random spread: for c = 2, x lies between 201 and 799 and
    // y between 451 and 749. Parts outside the picture are clipped away.
    const int x = kCloudStepX * c + xSign * (GameRandom() % kCloudSpreadX);
    const int ySign = GameRandom() % 2 == 1 ? -1 : 1;
    const int y = kCloudStepY * c + ySign * (GameRandom() % kCloudSpreadY);
    SetSpritePosition(&cloudPicture, BackdropScaled(x), BackdropScaled(y));
    if (canvas) DrawSpriteClipped(&cloudPicture, canvas, 0, 0, width, height, 0, kCloudAlpha);
    ReleaseRecord(&cloudPicture);
  }
  fullPictureLoaded = 1;
  return 1;
}

// A null target means the back buffer. The result is 0 with small graphics, where nothing is
// drawn.
int CBackdrop::DrawFullPicture(HostSurface* target) {
  if (g_smallGraphics) return 0;
  DrawClipped(&fullPicture, target ? target : g_backBuffer, g_drawRect, 0);
  return 1;
}

// With small graphics ComposeRandomBackground makes no picture, so this returns 0 and leaves the
// record and its flag alone.
int CBackdrop::FreeFullPicture() {
  if (g_smallGraphics) return 0;
  ReleaseRecord(&fullPicture);
  fullPictureLoaded = 0;
  return 1;
}
