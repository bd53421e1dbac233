// The five built-in scenes: their builds, their per-frame drawing and how they follow the well's
// scroll; and the side panel that every full build makes.
//
// Every scene is laid out round the well the playfield shows (its origin, cell size, rows and
// columns), so it fits the well at each display size and on each board height. Its big background
// stands with its foot at the well's foot; the picture inside the well (rising, falling or still)
// is drawn over the background, clipped to the well, so no background needs a hole for the well;
// the well's frame is drawn over both. The scene's ground colour fills what no picture covers.
#include <algorithm>
#include <cstring>

#include "Backdrop.h"
#include "BackdropParts.h"
#include "BackdropPictures.h"
#include "Blitters.h"
#include "Display.h"
#include "GameFlow.h"
#include "GameSettings.h"
#include "Pixels.h"
#include "Playfield.h"
#include "Random.h"
#include "SpriteBuilders.h"
#include "SpriteInstance.h"
#include "SpriteSteppers.h"
#include "Wrap.h"

namespace {

// Speeds of the scene settings, in pixels per second for each unit of the setting.
constexpr int kSkyPixelsPerUnit = 6;
// A rise setting of 3 moves the picture in the well up 18 pixels a second; the same setting makes
// the alpine fall move 36.
constexpr int kRisePixelsPerUnit = 6;
constexpr int kFallPixelsPerUnit = 12;
// The alpine scene's eight cloud and snow layers: per unit of cloudSpeed, the fall and the drift
// (negative: to the left) in pixels per second.
struct LayerDrift {
  float fall, drift;
};
// Entry 0 belongs to layer 1. With a cloudSpeed of 2 the last layer falls 84 pixels a second and
// moves 24 to the left. Later layers are faster and are drawn over the slower ones.
constexpr LayerDrift kAlpineLayers[8] = {{6, 3},  {9, -4},  {12, 5},  {16, -6},
                                         {21, 7}, {27, -8}, {34, 10}, {42, -12}};
// The night's stars drift to the left this fast, in pixels per second.
constexpr float kNightStarSpeed = 3.0f;
constexpr int kNightStarSet = 1;
constexpr float kLampRate = 3.5f;

// The well frame's margins round the well (design pixels): the frame picture of scene 0, the
// walls and floor of scenes 1 and 3 (with DrawWellFrame's places, BackdropParts.h), the frames of
// scenes 2 and 4.
constexpr int kFrameLeft = 12, kFrameTop = 2, kFrameExtraWidth = 23, kFrameExtraHeight = 12;
// On the 280 x 560 design well these give a wall of 580 and a floor of 310, the pictures' own
// sizes.
constexpr int kWallExtraHeight = 20, kFloorExtraWidth = 30;
constexpr int kAlpineFrameMargin = 20, kAlpineFrameTop = 10;
constexpr int kWorksFrontMargin = 20;
// The backgrounds stand on the well's foot plus this margin.
constexpr int kFootMargin = 20;
// On the design well, whose top is at 20, this starts the sky and the reef's water picture at the
// top of the screen.
constexpr int kSkyAboveWell = 20;

// Where the scenes' small pieces stand on their background, in design pixels.
struct Place {
  int x, y;
};
// The y values count from the top of the background picture, not of the screen, so the strips stay
// on their spot when a taller well moves the background down.
constexpr Place kMeadowStripA = {618, 392}, kMeadowStripB = {92, 430};
constexpr int kMeadowStripCAbove = 9;
constexpr Place kReefFigureA = {96, 318}, kReefFigureB = {636, 196};
constexpr Place kAlpineStripA = {647, 167}, kAlpineStripB = {28, 243};
constexpr int kAlpineStripCY = 18;
// The index is WellGeometry's board, which BackdropBoardHeight limits to 0, 1 or 2.
constexpr int kAlpineHeights[3] = {600, 604, 780};  // the background by board height
constexpr int kNightLanternGap = 8, kNightLanternDrop = 190;
constexpr Place kWorksMachineLeft = {54, 250}, kWorksMachineRight = {586, 250};
constexpr int kWorksLampInset = 8;
constexpr int kWorksLayerStartY = 100;

// The side panel (design pixels): right of the well, from the cell row down.
constexpr int kPanelX = 556, kPanelY = 20, kPanelWidth = 228, kPanelHeight = 560, kPanelTallHeight = 760;
constexpr int kPanelRectWidth = 800, kPanelBottom = 600;

constexpr int kStripSequence[6] = {0, 1, 2, 3, 2, 1};
constexpr uint32_t kPanelKey = 0xF81F;

// Keeps the top 5, 6 and 5 bits of red, green and blue. The meadow's 0xB8D8EC becomes 23, 54 and
// 29, packed as 0xBEDD.
uint16_t Colour565(int rgb) {
  return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

// The well as the playfield shows it unscrolled, and the screen round it.
struct WellGeometry {
  int left, top, width, height, right, bottom;
  int screenWidth, screenHeight;
  int board;
};

// Cell size, columns and rows count as at least 1, so the well never has an empty side. The scroll
// fields are not read: layouts are made for the unscrolled well, and FollowScene moves them
// afterwards. The screen size falls back to the display's when the field has none.
WellGeometry GeometryOf(const CPlayfield& field) {
  WellGeometry g{};
  g.left = field.OriginX;
  g.top = field.OriginY;
  g.width = std::max(field.CellSize, 1) * std::max(field.Columns, 1);
  g.height = std::max(field.CellSize, 1) * std::max(field.Rows, 1);
  g.right = g.left + g.width;
  g.bottom = g.top + g.height;
  g.screenWidth = field.ScreenWidth > 0 ? field.ScreenWidth : g_displayWidth;
  g.screenHeight = field.ScreenHeight > 0 ? field.ScreenHeight : g_displayHeight;
  g.board = BackdropBoardHeight(&field);
  return g;
}

int S(int design) { return BackdropScaled(design); }

// A sheet of four cells in a row (or a column) playing 0, 1, 2, 3, 2, 1.
int BuildStrip(Sprite* sprite, const char* path, int x, int y, int cellWidth, int cellHeight, int width,
               int inColumn, int rate) {
  ReleaseRecord(sprite);
  if (!LoadBackdropPicture(path)) return 0;
  // Cell f is at column f of row 0 in a row sheet, and at row f of column 0 in a column sheet.
  const int columns[kStripCells] = {0, inColumn ? 0 : 1, inColumn ? 0 : 2, inColumn ? 0 : 3};
  const int rows[kStripCells] = {0, inColumn ? 1 : 0, inColumn ? 2 : 0, inColumn ? 3 : 0};
  // The strips are only 7 or 8 pixels high, so a small scale could truncate the height to 0; it is
  // kept at 1 or more.
  const int built = BuildSpriteFromCells(sprite, x, y, cellWidth, cellHeight, 0, kStripCells, columns, rows,
                                         width, std::max(S(cellHeight), 1));
  FreeBitmapPixels(&g_sharedBitmap);
  if (!built) return 0;
  // The frames are to follow the listed sequence, so the loop flag gives way to the sequence flag
  // before PlaySequence selects sequence 0.
  sprite->flags = (sprite->flags & ~uint32_t{kSpriteLoop}) | kSpriteSequence;
  PlaySequence(sprite, std::vector<int>(std::begin(kStripSequence), std::end(kStripSequence)), rate);
  return 1;
}

// Frames cut from cells of one sheet, scaled, looping.
int BuildCells(Sprite* sprite, const char* path, int x, int y, int cellWidth, int cellHeight, int frames,
               const int* columns, const int* rows, int width, int height) {
  // Releasing first means a failed load leaves a zeroed record. The callers test frames[0] before
  // they copy such a sprite.
  ReleaseRecord(sprite);
  if (!LoadBackdropPicture(path)) return 0;
  const int built = BuildSpriteFromCells(sprite, x, y, cellWidth, cellHeight, 0, frames, columns, rows, width,
                                         height);
  FreeBitmapPixels(&g_sharedBitmap);
  return built;
}

// The rate is written on every drawn frame, so a changed setting acts at once without rebuilding
// the sprite.
void AdvanceAtRate(Sprite* sprite, float rate) {
  sprite->rate = rate;
  AdvanceSpriteAnimation(sprite, 0);
}

// Turns a set latch into one start request. The latch is cleared before the field is checked, so
// without settings the request is dropped and not tried again on the next frame.
void UseSoundLatch(int32_t* latch, CPlayfield* field, int word) {
  if (!*latch) return;
  *latch = 0;
  if (field && field->Settings) field->Settings->SoundRequest[word] = kRequestStart;
}

// Composes frame 0 of a works panel from the picture copied out of the shared bitmap: the picture
// stretched into the panel's (x, y, width, height).
void ComposeBackdropPanel(HostSurface* destination, HostSurface* source, int sourceWidth, int sourceHeight, int x,
                          int y, int width, int height) {
  if (!destination || !source || width <= 0 || height <= 0) return;
  // The source region is limited to the surface's real size, so a wrong size argument cannot make
  // the copy read past it.
  const HostRect from{0, 0, std::min(sourceWidth, source->width), std::min(sourceHeight, source->height)};
  const HostRect to{x, y, x + width, y + height};
  BlitMirrored(source, destination, &from, &to, 0);
}

}  // namespace

// Three copies of the well serve different uses: wellRect is the clip of the moving picture and
// follows the scroll, wellClip supplies the height for that move, and builtWell records what the
// layout was made for.
void CBackdrop::SetWellRect() {
  if (!playfield) return;
  const WellGeometry g = GeometryOf(*playfield);
  wellRect = HostRect{g.left, g.top, g.right, g.bottom};
  wellClip = wellRect;
  builtWell = wellRect;
}

// Compares against builtWell because wellRect moves with the scroll and, in the reef, spans the
// screen. A 0 means that the origin or size of the well has changed since the build, or that there
// is no playfield.
int CBackdrop::LaidOutForWell() const {
  if (!playfield) return 0;
  const WellGeometry g = GeometryOf(*playfield);
  return g.left == builtWell.left && g.top == builtWell.top && g.right == builtWell.right &&
         g.bottom == builtWell.bottom;
}

// Fills the sprite records, layers and rectangles of the scene named by mode. The sprite indices
// chosen here are repeated by number in DrawBuiltInScene, so a change of index must be made in
// both. Each case positions its sprites first and calls follow afterwards.
void CBackdrop::BuildScene() {
  if (!playfield) return;
  const WellGeometry g = GeometryOf(*playfield);
  // The records are reused by all scenes, so old marks must go: otherwise FollowScene would move a
  // sprite of the new scene by an offset from the last one.
  std::fill(std::begin(sceneFollows), std::end(sceneFollows), 0);
  std::fill(std::begin(sceneOffsetY), std::end(sceneOffsetY), 0);
  // Stores the sprite's distance from the well's top for FollowScene. It reads y as it stands now,
  // so it must run after the last change of position. A sprite at 11 over a well top of 20 stores
  // -9.
  auto follow = [&](int i) {
    sceneFollows[i] = 1;
    sceneOffsetY[i] = sprites[i].y - g.top;
  };
  // On the design well the foot is 20 + 560 + 20 = 600 and backgroundY is 0. A taller well pushes
  // both down, which keeps the ground at the well's foot.
  const int footY = g.bottom + S(kFootMargin);
  const int backgroundY = footY - S(kDesignHeight);
  // Backgrounds are stretched to the screen when it is wider than the scaled design, so no strip
  // is left bare at the right.
  const int width = std::max(g.screenWidth, S(kDesignWidth));
  SetWellRect();
  // The style picks a numbered file, so it is held to the 0 to 14 that exist.
  const int frameStyle = std::clamp(sceneSettings[kFrameStyle], 0, kWellFrameStyles - 1);

  // The walls and floor of scenes 1 and 3, where DrawWellFrame puts them.
  auto buildWellFrame = [&](int floorIndex, int leftIndex, int rightIndex, const char* floorPath,
                            const char* wallsPath) {
    const int wallHeight = g.height + S(kWallExtraHeight);
    const int floorWidth = g.width + S(kFloorExtraWidth);
    const int leftX = g.left - S(kWallOutside);
    // On a tall board the walls start 15 design pixels higher. The floor is placed from leftY, so
    // it moves up with them.
    const int leftY = g.top - (g.board != 0 ? S(kTallWallRaise) : 0);
    BuildPictureSprite(&sprites[floorIndex], floorPath, leftX, leftY + wallHeight - S(kFloorBelow), kFloorWidth,
                       kFloorHeight, floorWidth, std::max(S(kFloorHeight), 1), 0);
    const int wallColumns[2][1] = {{0}, {1}}, wallRows[1] = {0};
    BuildCells(&sprites[leftIndex], wallsPath, leftX, leftY, kWallWidth, kWallHeight, 1, wallColumns[0], wallRows,
               std::max(S(kWallWidth), 1), wallHeight);
    // At design size the right wall stands at 247 + 310 - 17 = 540, exactly the well's right edge.
    BuildCells(&sprites[rightIndex], wallsPath, leftX + floorWidth - S(kRightWallInset), leftY, kWallWidth,
               kWallHeight, 1, wallColumns[1], wallRows, std::max(S(kWallWidth), 1), wallHeight);
    for (int i : {floorIndex, leftIndex, rightIndex}) follow(i);
  };

  switch (mode) {
    case kSceneMeadow: {
      // On the tall wells the sky reaches down to the hills, which stand at the well's foot.
      const int skyY = g.top - S(kSkyAboveWell);
      // On the design well this is the plain 350. With 48 rows of 20 pixels backgroundY becomes
      // 400, and the sky grows to 400 + 350 = 750 to reach the same line of the hills.
      const int skyHeight = std::max(S(kSkyHeight), backgroundY + S(kSkyHeight) - skyY);
      BuildPictureSprite(&sprites[0], kMeadowSky, 0, skyY, kSkyWidth, kSkyHeight, width, skyHeight, 0);
      ReleaseRecord(&sprites[1]);
      // The sky's second copy is its mirror image, so the two meet without a seam either way.
      if (sprites[0].frames[0] &&
          CreateSprite(&sprites[1], -width, skyY, width, skyHeight, 1, kSpriteVisible | kSpriteStill,
                       kMemorySystem, 0, 16))
        BlitMirrored(sprites[0].frames[0], sprites[1].frames[0], nullptr, nullptr, kMirrorLeftRight);
      else
        ReleaseRecord(&sprites[1]);
      skyCarry = 0.0f;
      BuildPictureSprite(&sprites[3], kMeadowBack, 0, backgroundY, kDesignWidth, kDesignHeight, width,
                         S(kDesignHeight), 0);
      // The height is twice the width, the shape of the 280 x 560 picture, and not the height of
      // the well. A tall well therefore does not distort it; the scrolling layer covers the rest.
      BuildPictureSprite(&sprites[2], kMeadowRise, g.left, g.top, kRiseWidth, kRiseHeight, g.width, 2 * g.width,
                         0);
      ResetPictureLayer(&riseLayer, &risePosition, &riseAccumulator, 0);
      const int stripRate = sceneSettings[kStripRate];
      BuildStrip(&sprites[4], kMeadowStrips[0], S(kMeadowStripA.x), backgroundY + S(kMeadowStripA.y),
                 kStripAWidth, kStripAHeight, S(kStripAWidth), 0, stripRate);
      BuildStrip(&sprites[5], kMeadowStrips[1], S(kMeadowStripB.x), backgroundY + S(kMeadowStripB.y),
                 kStripBWidth, kStripBHeight, S(kStripBWidth), 0, stripRate);
      // This sheet has its cells in a column, and each cell is stretched across the well's whole
      // width just above its top edge.
      BuildStrip(&sprites[6], kMeadowStrips[2], g.left, g.top - S(kMeadowStripCAbove), kStripCWidth,
                 kStripCHeight, g.width, 1, stripRate);
      char framePath[64];
      FormNumberedPath(kWellFramePattern, frameStyle, framePath, sizeof framePath);
      const int cell[1] = {0};
      BuildCells(&sprites[7], framePath, g.left - S(kFrameLeft), g.top - S(kFrameTop), kWellFrameWidth,
                 kWellFrameHeight, 1, cell, cell, g.width + S(kFrameExtraWidth), g.height + S(kFrameExtraHeight));
      // All eight records have their final positions by now, so one loop can take their offsets.
      for (int i = 0; i < 8; ++i) follow(i);
      // Arms a single sound request, which the scene's next drawn frame uses up.
      soundLatch[0] = 1;
      lastSprite = 7;
      break;
    }
    case kSceneReef: {
      ReleaseRecord(&sprites[1]);
      if (LoadBackdropPicture(kReefBack)) {
        // The bitmap is not freed here because the next LoadBackdropPicture call frees it before
        // loading.
        BuildScaledSprite(&sprites[1], 0, backgroundY, kReefBackWidth, kReefBackHeight, width, S(kDesignHeight), 0,
                          0, 1, 1, kSpriteStill, 0, 0);
      }
      ReleaseRecord(&sprites[0]);
      const int riseWidth = S(kReefRiseWidth), riseHeight = S(kReefRiseHeight);
      // The 400 wide picture is centred on the 280 wide well, from 200 to 600 at design size, and
      // wellRect cuts off the sides when it is drawn.
      if (LoadBackdropPicture(kReefRise) &&
          CreateSprite(&sprites[0], g.left + (g.width - riseWidth) / 2, g.top - S(kSkyAboveWell), riseWidth,
                       riseHeight, 2, kSpriteVisible | kSpriteStill, kMemorySystem, 0, 16)) {
        BuildSpriteFrame(&sprites[0], &g_sharedBitmap, 0, 0, 0, 1, kReefRiseWidth, kReefRiseHeight);
        // Frame 1 is the picture upside down, so its top row equals the bottom row of frame 0 and
        // the two join without a seam. The layer is reset as mirrored to match.
        MirrorFrame(&sprites[0], 0, 1, kMirrorTopDown);
      } else {
        ReleaseRecord(&sprites[0]);
      }
      FreeBitmapPixels(&g_sharedBitmap);
      ResetPictureLayer(&riseLayer, &risePosition, &riseAccumulator, 1);
      const int columns[6] = {0, 1, 2, 0, 1, 2}, rows[6] = {0, 0, 0, 1, 1, 1};
      BuildCells(&sprites[2], kReefFigure, S(kReefFigureA.x), backgroundY + S(kReefFigureA.y), kReefFigureWidth,
                 kReefFigureHeight, 6, columns, rows, S(kReefFigureWidth), S(kReefFigureHeight));
      SetSpriteRate(&sprites[2], sceneSettings[kScene1Rate]);
      ReleaseRecord(&sprites[3]);
      // The second figure shares the first one's frames through a shallow copy, so it is made only
      // when those exist. Starting at frame 3 of 6 puts it half a cycle apart from the first.
      if (sprites[2].frames[0]) {
        CopySpriteShallow(&sprites[2], &sprites[3]);
        SetSpritePosition(&sprites[3], S(kReefFigureB.x), backgroundY + S(kReefFigureB.y));
        sprites[3].frame = 3;
      }
      buildWellFrame(4, 5, 6, kReefFloor, kReefWalls);
      // The floor and walls, sprites 4 to 6, were already marked inside buildWellFrame.
      for (int i = 0; i < 4; ++i) follow(i);
      // The water column fills the well's whole height on the screen.
      wellRect.top = 0;
      wellRect.bottom = g.screenHeight;
      // builtWell keeps the real edges of the well, so LaidOutForWell still answers correctly
      // although this clip is taller.
      wellClip = wellRect;
      lastSprite = 6;
      break;
    }
    case kSceneAlpine: {
      ReleaseRecord(&sprites[0]);
      // This record only holds the seven cloud pictures as frames; the scene draws them through
      // the tiles copied from it below.
      if (CreateSprite(&sprites[0], 0, 0, kAlpineTileWidth, kAlpineTileHeight, kAlpineTiles,
                       kSpriteVisible | kSpriteStill, kMemorySystem, 0, 16)) {
        for (int f = 0; f < kAlpineTiles; ++f) {
          char path[64];
          FormNumberedPath(kAlpineTilePattern, f, path, sizeof path);
          LoadBackdropPicture(path);
          CopyBitmapToFrame(&sprites[0], &g_sharedBitmap, f, 0, 0, 1);
        }
        FreeBitmapPixels(&g_sharedBitmap);
      } else {
        ReleaseRecord(&sprites[0]);
      }
      // Each entry is chosen to continue a neighbour already filled in: the first column follows
      // the entry above, the others the entry to their left. The row-by-row order is therefore
      // required. Directions 1 and 4 are the ones the layers later scroll in.
      int* table = tileLayers[1].tiles;
      table[0] = GameRandom() % kTileVariantCount;
      for (int r = 0; r < kLayerTableSize; ++r)
        for (int c = 0; c < kLayerTableSize; ++c)
          if (r || c)
            table[r * kLayerTableSize + c] = c == 0 ? ContinuationTile(1, table[(r - 1) * kLayerTableSize])
                                                    : ContinuationTile(4, table[r * kLayerTableSize + c - 1]);
      // All eight layers share one table; their random starting offsets and different speeds keep
      // them from lying exactly over one another.
      for (int layer = 2; layer <= 8; ++layer) tileLayers[layer] = tileLayers[1];
      for (int layer = 1; layer <= 8; ++layer) {
        layerX[layer] = GameRandom() % kLayerTileWidth;
        layerY[layer] = GameRandom() % kLayerTileHeight;
        layerCarry[layer][0] = layerCarry[layer][1] = 0.0f;
      }
      // Each tile kind gets a scatter of clouds with a random picture and height. The clouds step
      // 24 pixels to the right with up to 31 more at random, so record 2 lies between 48 and 79.
      // Without cloud pictures the records stay zeroed.
      for (int row = 0; row < kLayerTileKinds; ++row) {
        for (int k = 0; k < kLayerTileRecords; ++k) {
          Sprite& tile = starTiles[0][row][k];
          std::memset(&tile, 0, sizeof tile);
          if (!sprites[0].frames[0]) continue;
          CopySpriteShallow(&sprites[0], &tile);
          tile.frame = GameRandom() % kAlpineTiles;
          tile.dx = 24 * k + GameRandom() % 32;
          tile.dy = GameRandom() % kLayerTileHeight;
        }
      }
      BuildPictureSprite(&sprites[1], kAlpineFall, g.left, g.top, kRiseWidth, kRiseHeight, g.width, 2 * g.width, 0);
      ResetPictureLayer(&riseLayer, &risePosition, &riseAccumulator, 0);
      // The one 800 x 600 picture is stretched to the height of the board, 780 design pixels on
      // the tallest, with its foot still at footY.
      const int backHeight = S(kAlpineHeights[g.board]);
      const int backY = footY - backHeight;
      BuildPictureSprite(&sprites[2], kAlpineBack, 0, backY, kDesignWidth, kDesignHeight, width, backHeight, 0);
      // The strips stand on the background, however tall it is drawn.
      auto onBackground = [&](int designY) {
        // Scales a design height by the same stretch as the background: at 780 pixels, 167 becomes
        // 217. The product is taken in long long so that large sizes cannot overflow int.
        return backY + static_cast<int>(static_cast<long long>(backHeight) * designY / kDesignHeight);
      };
      const int stripRate = sceneSettings[kStripRate];
      BuildStrip(&sprites[3], kAlpineStrips[0], S(kAlpineStripA.x), onBackground(kAlpineStripA.y), kStripAWidth,
                 kStripAHeight, S(kStripAWidth), 0, stripRate);
      BuildStrip(&sprites[4], kAlpineStrips[1], S(kAlpineStripB.x), onBackground(kAlpineStripB.y), kStripBWidth,
                 kStripBHeight, S(kStripBWidth), 0, stripRate);
      BuildStrip(&sprites[5], kAlpineStrips[2], g.left, g.top - S(kDesignWellTop - kAlpineStripCY), kStripCWidth,
                 kStripCHeight, g.width, 1, stripRate);
      const int tallFrame = wellFrameStyle != 0;
      BuildPictureSprite(&sprites[6], tallFrame ? kAlpineFrameTall : kAlpineFrame, g.left - S(kAlpineFrameMargin),
                         g.top - S(kAlpineFrameTop), kAlpineFrameWidth,
                         tallFrame ? kAlpineFrameTallHeight : kAlpineFrameHeight,
                         g.width + 2 * S(kAlpineFrameMargin), g.height + 2 * S(kAlpineFrameTop), 0);
      // Starts at 1 because sprite 0 is only the store of cloud frames and has no place on the
      // screen.
      for (int i = 1; i <= 6; ++i) follow(i);
      soundLatch[0] = 1;
      lastSprite = 7;
      break;
    }
    case kSceneNight: {
      buildWellFrame(0, 1, 2, kNightFloor, kNightWalls);
      const int columns[kNightFigureFrames] = {0, 1, 2, 3, 4, 5, 6, 7};
      const int rows[kNightFigureFrames] = {};
      const int lanternWidth = S(kNightFigureWidth);
      // The lantern's own width is subtracted too, so its right side ends at the gap beside the
      // left wall. At design size x is 260 - 21 - 28 = 211.
      BuildCells(&sprites[3], kNightFigure, g.left - S(kWallOutside + kNightLanternGap) - lanternWidth,
                 g.top + S(kNightLanternDrop), kNightFigureWidth, kNightFigureHeight, kNightFigureFrames, columns,
                 rows, lanternWidth, S(kNightFigureHeight));
      SetSpriteRate(&sprites[3], 3);
      ReleaseRecord(&sprites[4]);
      // The right lantern shares the left one's frames and starts at frame 4 of 8, half a cycle
      // away.
      if (sprites[3].frames[0]) {
        CopySpriteShallow(&sprites[3], &sprites[4]);
        SetSpritePosition(&sprites[4], g.right + S(kWallWidth - kRightWallInset + kWallOutside + kNightLanternGap),
                          sprites[3].y);
        sprites[4].frame = 4;
      }
      for (int i = 3; i <= 4; ++i) follow(i);
      BuildStarTiles();
      lastSprite = 4;
      break;
    }
    case kSceneWorks: {
      char path[64];
      // Each build picks one of the four fronts at random, so building the scene again may change
      // its look.
      FormNumberedPath(kWorksFrontPattern, GameRandom() % kWorksFronts, path, sizeof path);
      const int margin = S(kWorksFrontMargin);
      BuildPictureSprite(&sprites[0], path, g.left - margin, g.top - margin, kWorksFrontWidth, kWorksFrontHeight,
                         g.width + 2 * margin, g.height + 2 * margin, 0);
      const int panelWidth = S(kWorksPanelWidth), panelHeight = S(kWorksPanelHeight);
      for (int p = 0; p < 2; ++p) {
        Sprite* panelSprite = &sprites[1 + p];
        ReleaseRecord(panelSprite);
        // A temporary sprite at the picture's own size. It takes the pixels out of the shared
        // bitmap, which is then freed, and serves as the source for the stretched panel until it
        // is released at the end of the pass.
        Sprite picture{};
        const int loaded = LoadBackdropPicture(kWorksPanels[p]) &&
                           CreateSprite(&picture, 0, 0, kWorksPanelWidth, kWorksPanelHeight, 1, kSpriteVisible,
                                        kMemorySystem, kPanelKey, 16);
        if (loaded) CopyBitmapToFrame(&picture, &g_sharedBitmap, 0, 0, 0, 1);
        FreeBitmapPixels(&g_sharedBitmap);
        if (loaded && CreateSprite(panelSprite, 0, 0, panelWidth, panelHeight, 4, kSpriteVisible | kSpriteStill,
                                   kMemorySystem, kPanelKey, 16)) {
          // Frame 0 must be composed first, because the three mirrored frames are made from it.
          ComposeBackdropPanel(panelSprite->frames[0], picture.frames[0], kWorksPanelWidth, kWorksPanelHeight, 0,
                               0, panelWidth, panelHeight);
          MirrorFrame(panelSprite, 0, 1, kMirrorLeftRight);
          MirrorFrame(panelSprite, 0, 2, kMirrorBoth);
          MirrorFrame(panelSprite, 0, 3, kMirrorTopDown);
        } else {
          ReleaseRecord(panelSprite);
        }
        ReleaseSprite(&picture);
      }
      // Of the two panels, sprite 1 supplies the tiles of the wall and sprite 2 is the machine.
      // Its position has to be set before follow reads it below.
      SetSpritePosition(&sprites[2], S(kWorksMachineLeft.x), backgroundY + S(kWorksMachineLeft.y));
      const int lampColumns[kWorksLampFrames] = {0, 1, 2, 3, 4, 5}, lampRows[kWorksLampFrames] = {};
      const int lampSide = std::max(S(kWorksLampSide), 1);
      // The lamps sit in the upper corners of the front, equally far from its edges: at design
      // size the left one covers 248 to 252 and the right one 548 to 552, on a front from 240 to
      // 560.
      BuildCells(&sprites[7], kWorksLamp, g.left - margin + S(kWorksLampInset), g.top - margin + S(kWorksLampInset),
                 kWorksLampSide, kWorksLampSide, kWorksLampFrames, lampColumns, lampRows, lampSide, lampSide);
      SetSpriteRate(&sprites[7], 1);
      ReleaseRecord(&sprites[3]);
      if (sprites[7].frames[0]) {
        CopySpriteShallow(&sprites[7], &sprites[3]);
        SetSpritePosition(&sprites[3], g.right + margin - S(kWorksLampInset) - lampSide, sprites[7].y);
        sprites[3].frame = 3;
      }
      for (int i : {0, 2, 3, 7}) follow(i);
      // The tiled wall starts as the match start puts it and follows the view to where it stands.
      layerX[0] = 0;
      layerY[0] = kWorksLayerStartY;
      const int rows = playfield->Rows;
      // Replays the scroll one row at a time from the starting position set above. With 38 rows
      // and ScrollRow 4 it makes four steps; with 48 rows and ScrollRow 25 it stops at 20. Other
      // row counts make none.
      const int n = rows == 38 ? std::min(playfield->ScrollRow, 10) : rows == 48 ? std::min(playfield->ScrollRow, 20) : 0;
      for (int step = 0; step < n; ++step) ScrollWithWell(1, playfield->CellSize);
      lastSprite = 7;
      break;
    }
    default:
      break;
  }
}

// Moves the marked sprites and the well's clip to a new well top. An offset of -9 and a top of
// -100 give y = -109. Positions are computed from the stored offsets, not from the last y, so
// repeated calls do not add up errors.
void CBackdrop::FollowScene(int top) {
  for (int i = 0; i < 8; ++i)
    if (sceneFollows[i]) sprites[i].y = top + sceneOffsetY[i];
  if (mode == kSceneReef) return;  // its water column spans the screen
  const int height = wellClip.bottom - wellClip.top;
  wellRect.top = top;
  wellRect.bottom = top + height;
}

// Draws back to front and advances the animation in the same pass, so each call moves the scene on
// by a frame. It needs a playfield and a mode from 0 to 4, which indexes the ground colours. The
// flag affects only two scenes: it lets the alpine clouds move and the works front be drawn.
// fromDraw matters only at night.
void CBackdrop::DrawBuiltInScene(HostSurface* target, int flag, int fromDraw) {
  const int board = BackdropBoardHeight(playfield);
  FillSurface(target, Colour565(kSceneGroundColours[mode]), nullptr);
  // Following comes before any drawing so that sprites and clip match the current scroll. Night
  // has its own test: called with fromDraw it follows on both taller boards, otherwise on board 1
  // or whenever wellFrameStyle is set. The other scenes follow on both taller boards.
  const int follows = mode == kSceneNight ? (fromDraw ? board != 0 : wellFrameStyle != 0 || board == 1)
                                          : board != 0;
  if (follows) FollowPlayfieldScroll();
  const HostRect& all = g_drawRect;
  GameSettings* options = playfield->Settings;
  if (options) g_layerSpeed = sceneSettings[kLayerSpeed];

  switch (mode) {
    case kSceneMeadow: {
      // A drift setting of 2 asks for 12 pixels a second. Both copies use this one step, since a
      // second call would advance skyCarry twice.
      const int step = StepAccumulate(sceneSettings[kSkyDrift] * kSkyPixelsPerUnit, &skyCarry);
      for (int i = 0; i < 2; ++i) {
        Sprite& sky = sprites[i];
        const int w = std::max(sky.width, 1);
        // Two copies, the picture and its mirror, each one width long: the pair wraps as one.
        sky.x = PositiveModulo(sky.x + step + w, 2 * w) - w;
      }
      for (int i = 4; i <= 6; ++i) AdvanceAtRate(&sprites[i], static_cast<float>(sceneSettings[kStripRate]));
      UseSoundLatch(&soundLatch[0], playfield, kSoundBackdropLoop);
      const int rise = StepAccumulate(sceneSettings[kSceneRiseSpeed] * kRisePixelsPerUnit, &riseAccumulator);
      // Direction 2 is used for the rising pictures and 1 for falling ones. The sprite's height is
      // passed as the length of one repeat.
      ScrollLayerBy(&riseLayer, 2, rise, &risePosition, 3, sprites[2].height);
      // Both sky copies come first and the hills over them; the rising picture then covers the
      // background inside the well, and the frame and strips go on top.
      for (int i : {0, 1, 3}) DrawClipped(&sprites[i], target, all, 0);
      DrawLayerSprite(&riseLayer, 3, &risePosition, &sprites[2], &wellRect, target, 1);
      for (int i : {7, 4, 5, 6}) DrawClipped(&sprites[i], target, all, 0);
      break;
    }
    case kSceneReef: {
      // Each latch belongs to a sound: 0 serves the meadow and the alpine scene, 1 the reef and 2
      // the night.
      UseSoundLatch(&soundLatch[1], playfield, kSoundBackdropLoopB);
      const int rise = StepAccumulate(sceneSettings[kScene1RiseSpeed] * kRisePixelsPerUnit, &riseAccumulator);
      ScrollLayerBy(&riseLayer, 2, rise, &risePosition, 3, sprites[0].height);
      for (int i = 2; i <= 3; ++i) AdvanceAtRate(&sprites[i], static_cast<float>(sceneSettings[kScene1Rate]));
      DrawClipped(&sprites[1], target, all, 0);
      DrawLayerSprite(&riseLayer, 3, &risePosition, &sprites[0], &wellRect, target, 1);
      for (int i = 2; i <= 3; ++i) DrawClipped(&sprites[i], target, all, 0);
      // The walls and floor come after the water, so they cover its cut edges at the sides of the
      // well.
      DrawWellFrame(&sprites[5], &sprites[6], &sprites[4], target);
      break;
    }
    case kSceneAlpine: {
      // Only the clouds stop when flag is 0; the strips and the fall in the well keep moving.
      if (flag) {
        const float speed = static_cast<float>(sceneSettings[kCloudSpeed]);
        for (int layer = 1; layer <= 8; ++layer) {
          const LayerDrift& drift = kAlpineLayers[layer - 1];
          // Fall and drift have separate carries, so neither loses its fraction to the other. A
          // negative side step moves the layer to the left.
          const int fall = StepAccumulateF(speed * drift.fall, &layerCarry[layer][0]);
          const int side = StepAccumulateF(speed * drift.drift, &layerCarry[layer][1]);
          ScrollLayerWrapped(&tileLayers[layer], 1, fall, &layerX[layer], &layerY[layer], kLayerTileWidth,
                             kLayerTileHeight);
          ScrollLayerWrapped(&tileLayers[layer], 4, side, &layerX[layer], &layerY[layer], kLayerTileWidth,
                             kLayerTileHeight);
        }
      }
      // The clouds are drawn before the background and show where that picture is keyed out or
      // does not reach.
      for (int layer = 1; layer <= 8; ++layer)
        DrawLayerTileTableTo(&tileLayers[layer], &layerX[layer], &layerY[layer], &starTiles[0][0][0],
                             kLayerTileWidth, kLayerTileHeight, 0, target);
      for (int i = 3; i <= 5; ++i) AdvanceAtRate(&sprites[i], static_cast<float>(sceneSettings[kStripRate]));
      UseSoundLatch(&soundLatch[0], playfield, kSoundBackdropLoop);
      const int fall = StepAccumulate(sceneSettings[kSceneRiseSpeed] * kFallPixelsPerUnit, &riseAccumulator);
      ScrollLayerBy(&riseLayer, 1, fall, &risePosition, 3, sprites[1].height);
      DrawClipped(&sprites[2], target, all, 0);
      DrawLayerSprite(&riseLayer, 3, &risePosition, &sprites[1], &wellRect, target, 1);
      // The frame is built whatever the setting is, but it is shown only for style 1.
      if (sceneSettings[kFrameStyle] == 1) DrawClipped(&sprites[6], target, all, 0);
      for (int i = 3; i <= 5; ++i) DrawClipped(&sprites[i], target, all, 0);
      break;
    }
    case kSceneNight: {
      // The setting replaces the rate of 3 given at the build from the first drawn frame on.
      for (int i = 3; i <= 4; ++i) AdvanceAtRate(&sprites[i], static_cast<float>(sceneSettings[kScene3Rate]));
      UseSoundLatch(&soundLatch[2], playfield, kSoundBackdropLoopC);
      // The stars are drawn straight onto the ground colour, with the well frame and lanterns over
      // them.
      ScrollLayers(3, kNightStarSpeed, kNightStarSet);
      DrawStarLayers(kNightStarSet, target);
      DrawWellFrame(&sprites[1], &sprites[2], &sprites[0], target);
      for (int i = 3; i <= 4; ++i) DrawClipped(&sprites[i], target, all, 0);
      break;
    }
    case kSceneWorks: {
      for (int i : {7, 3}) AdvanceAtRate(&sprites[i], kLampRate);
      // A setting of 4 leaves the tiled wall out, and the ground colour shows in its place.
      if (sceneSettings[kLayerToggle] != 4) DrawLayerTiledVariants(&layerX[0], &layerY[0], &sprites[1], target);
      // One sprite serves as both machines: frame 0 on the left, then its left-right mirror, frame
      // 1, on the right at the same y. x and frame must be put back, since the next call takes the
      // left position from x.
      Sprite& machine = sprites[2];
      const int left = machine.x;
      DrawClipped(&machine, target, all, 0);
      machine.x = S(kWorksMachineRight.x);
      machine.frame = 1;
      DrawClipped(&machine, target, all, 0);
      machine.x = left;
      machine.frame = 0;
      if (flag) DrawClipped(&sprites[0], target, all, 0);
      for (int i : {7, 3}) DrawClipped(&sprites[i], target, all, 0);
      break;
    }
    default:
      break;
  }
}

// Only board height 2 gets the panel of 760; height 1 keeps the standard 560. The rectangle is
// larger than the picture: at design size it runs from x 556 to 800 over the full 600 height, and
// the scroll rectangle starts out equal to it.
void CBackdrop::BuildPanel() {
  ReleaseRecord(&panel);
  const int tall = BackdropBoardHeight(playfield) == 2;
  BuildPictureSprite(&panel, kSidePanelPicture, S(kPanelX), S(kPanelY), kSidePanelWidth, kSidePanelHeight,
                     S(kPanelWidth), S(tall ? kPanelTallHeight : kPanelHeight), 0);
  panelRect = HostRect{S(kPanelX), 0, S(kPanelRectWidth), S(kPanelBottom)};
  panelScrollRect = panelRect;
}
