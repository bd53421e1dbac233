#include "TileSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "Blitters.h"
#include "CharacterSprite.h"
#include "Display.h"
#include "GameFlow.h"
#include "HostBlit.h"
#include "Log.h"
#include "Random.h"
#include "RecordFile.h"
#include "Timing.h"

// clang-format off
const int g_walkSequences[kWalkSequences][kWalkLength] = {
    { 0,  1,  2, 15, 16, 17, 30, 31, 32, 21, 22, 23},
    {12, 13, 14,  3,  4,  5, 18, 19, 20, 33, 34, 35},
    {24, 25, 26, 27, 28, 29,  6,  7,  8,  9, 10, 11},
};
const int g_idleSequences[kIdleSequences][kIdleLength] = {
    {0, 12, 24, 12}, {3, 15, 27, 15}, {6, 18, 30, 18}, {9, 21, 33, 21},
};
const int g_tileAnimations[4][kTileSequenceLength] = {
    {0, 1, 2, 1}, {3, 4, 5, 4}, {6, 7, 8, 7}, {9, 10, 11, 10},
};
// clang-format on

BitmapFile g_packBitmaps[kPieceTypes];
int32_t g_panelTileSet = -1;
int32_t g_tileSetChanges = 0;

namespace {

constexpr int kFullTile = kFullCellSize;
constexpr int kSheetRegionWidth = kCharacterFrameWidth;
constexpr int kSheetRegionHeight = kCharacterFrameHeight;

// The frames where a turn or a rest can begin: for each, the animation that plays from it.
struct PoseJoin {
  int frame;
  int sequence;
};
constexpr PoseJoin kWalkJoins[] = {{0, 0}, {15, 0}, {30, 0}, {21, 0}, {12, 1},
                                   {3, 1}, {18, 1}, {33, 1}, {24, 2}, {6, 2}};
constexpr PoseJoin kIdleJoins[] = {{0, 3}, {12, 3}, {24, 3}, {3, 4}, {15, 4}, {27, 4},
                                   {6, 5}, {18, 5}, {30, 5}, {9, 6}, {21, 6}, {33, 6}};
// Where the 180-degree turn of a frame is placed so the piece lands on rotation r + 2's cells: the
// turn of the whole frame about its middle, moved onto the type's own turning centre.
void HalfTurnOffset(int type, int cell, int* x, int* y) {
  *x = type == 0 || type == 1 ? 0 : type == 2 ? cell : -cell;
  *y = type == 0 ? 0 : -cell;
}

// The turning centre of a sheet type 2 figure, in the pixels of a frame of frameWidth.
void TurnCentre(int type, int frameWidth, int frameHeight, int* x, int* y) {
  static const int kCentres[kPieceTypes][2] = {{-1, -1}, {59, 40}, {69, 40}, {49, 40},
                                               {49, 40}, {49, 40}, {49, 40}};
  if (kCentres[type][0] < 0) {
    *x = frameWidth / 2;
    *y = frameHeight / 2;
    return;
  }
  *x = kCentres[type][0] * frameWidth / kCharacterFrameWidth;
  *y = kCentres[type][1] * frameHeight / kCharacterFrameHeight;
}

void FillSurface(HostSurface* surface, uint32_t colour) {
  if (surface)
    HostBlit(surface, nullptr, nullptr, nullptr, kBlitFill, static_cast<uint16_t>(colour));
}

// Creates the sprite in video memory or, failing that, in system memory. A sprite that cannot be
// made at all is left empty (no frames), which every routine draws as nothing.
int CreateSpriteAnywhere(Sprite* sprite, int width, int height, int frames, uint32_t flags,
                         uint32_t key, int videoFirst) {
  if (videoFirst && CreateSprite(sprite, 0, 0, width, height, frames, flags, kMemoryVideo, key, 16))
    return 1;
  ReleaseSprite(sprite);
  if (CreateSprite(sprite, 0, 0, width, height, frames, flags, kMemorySystem, key, 16)) return 1;
  ReleaseSprite(sprite);
  std::memset(sprite, 0, sizeof(Sprite));
  WriteLog("tile set: no memory for a %d x %d sprite of %d frames", width, height, frames);
  return 0;
}

int HasFrame(const Sprite* sprite, int frame) {
  return frame >= 0 && frame < sprite->frameCount && frame < kSpriteMaxFrames &&
         sprite->frames[frame];
}

void FillAllFrames(Sprite* sprite, uint32_t colour) {
  for (int f = 0; f < sprite->frameCount && f < kSpriteMaxFrames; ++f)
    FillSurface(sprite->frames[f], colour);
}

// 1 when the picture is loaded as 16-bit pixels; otherwise its frames are left see-through.
int PictureUsable(const BitmapFile* picture, const char* what) {
  if (!picture->pixels || picture->loadFailed) {
    WriteLog("tile set: %s missing; its frames stay see-through", what);
    return 0;
  }
  if (picture->infoHeader.biBitCount != 16) {
    WriteLog("tile set: %s is %d-bit; its frames stay see-through", what,
             picture->infoHeader.biBitCount);
    return 0;
  }
  return 1;
}

// 1 when the picture holds the whole sheet cell (column, row) of 120 x 100 with its border.
int CellInPicture(const BitmapFile* picture, int column, int row) {
  const int64_t right = int64_t{column} * (kSheetRegionWidth + 1) + 1 + kSheetRegionWidth;
  const int64_t bottom = int64_t{row} * (kSheetRegionHeight + 1) + 1 + kSheetRegionHeight;
  return right <= picture->infoHeader.biWidth && bottom <= picture->infoHeader.biHeight;
}

// Frame f of the sprite from sheet cell (column, row): copied at full size, scaled from the
// 120 x 100 cell into smaller frames. A cell outside the picture leaves the frame as it is.
void CutFrame(Sprite* sprite, BitmapFile* picture, int frame, int column, int row) {
  if (!HasFrame(sprite, frame) || !CellInPicture(picture, column, row)) return;
  if (sprite->width == kSheetRegionWidth && sprite->height == kSheetRegionHeight)
    CopyBitmapToFrame(sprite, picture, frame, column, row, 0);
  else
    BuildSpriteFrame(sprite, picture, frame, column, row, 0, kSheetRegionWidth, kSheetRegionHeight);
}

void LogUncoveredCells(const BitmapFile* picture, const char* what, int columns, int rows) {
  if (!CellInPicture(picture, columns - 1, rows - 1))
    WriteLog("tile set: %s (%d x %d) lacks cells, left see-through", what,
             picture->infoHeader.biWidth, picture->infoHeader.biHeight);
}

// Frame `to` becomes frame `from` turned by 180 degrees, placed at the offset, over `clear`.
void HalfTurnFrame(Sprite* sprite, int from, int to, int dx, int dy, uint32_t clear) {
  if (!HasFrame(sprite, from) || !HasFrame(sprite, to)) return;
  FillSurface(sprite->frames[to], clear);
  sprite->frame = from;
  sprite->x = dx;
  sprite->y = dy;
  BlitSpriteMirrored(sprite, sprite->frames[to], 3);
  sprite->x = 0;
  sprite->y = 0;
}

// Frame `to` becomes frame `from` turned by `angle` degrees about (cx, cy), the centre staying
// where it is, over the key.
void TurnFrame(Sprite* sprite, int from, int to, int angle, int cx, int cy) {
  if (!HasFrame(sprite, from) || !HasFrame(sprite, to)) return;
  FillSurface(sprite->frames[to], sprite->colourKey);
  if (g_cosTable[0] == 0.0f) BuildSinCosTables();
  // The rotation writes the turned frame's bounding box from the target's corner; find the box
  // as it does and put the box back round the centre.
  const int turn = ((angle % 360) + 360) % 360;
  const int64_t one = int64_t{1} << 16;
  const int64_t c = std::llround(static_cast<double>(g_cosTable[turn]) * one);
  const int64_t s = std::llround(static_cast<double>(g_sinTable[turn]) * one);
  int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
  for (int corner = 0; corner < 4; ++corner) {
    const int64_t px = ((corner & 1) ? sprite->width - 1 : 0) - cx;
    const int64_t py = ((corner & 2) ? sprite->height - 1 : 0) - cy;
    const int64_t tx = px * c - py * s, ty = px * s + py * c;
    minX = std::min(minX, tx), maxX = std::max(maxX, tx);
    minY = std::min(minY, ty), maxY = std::max(maxY, ty);
  }
  const int left = static_cast<int>(minX >> 16), top = static_cast<int>(minY >> 16);
  const int width = static_cast<int>(-((-maxX) >> 16)) - left + 1;
  const int height = static_cast<int>(-((-maxY) >> 16)) - top + 1;
  HostSurface* box = CreateOffscreenSurface(width, height, kMemorySystem,
                                            static_cast<uint16_t>(sprite->colourKey));
  if (!box) {
    WriteLog("tile set: no memory to turn frame %d", from);
    return;
  }
  FillSurface(box, sprite->colourKey);
  sprite->frame = from;
  RotateSpriteFrame(sprite, box, angle, cx, cy);
  const HostRect toRect{cx + left, cy + top, cx + left + width, cy + top + height};
  HostBlit(sprite->frames[to], &toRect, box, nullptr, kBlitKeyed);
  ReleaseSurface(box);
}

void SetCharacterSequences(Sprite* sprite) {
  for (int k = 0; k < kWalkSequences; ++k)
    SetSpriteSequence(sprite, k, kWalkLength, g_walkSequences[k]);
  for (int k = 0; k < kIdleSequences; ++k)
    SetSpriteSequence(sprite, kWalkSequences + k, kIdleLength, g_idleSequences[k]);
}

// Where a set's picture and its colouring come from, per piece type.
struct TypeSource {
  int known;  // the set exists in the catalogue
  std::string path;
  int sheetType;
  uint32_t key;
};

TypeSource SourceOf(int set, int type) {
  TypeSource source{0, std::string(), 0, 0};
  if (set < 0 || set >= g_tileSetCount || set >= kMaxTileSets) return source;
  source.known = 1;
  source.sheetType = g_tileSetSheetTypes[set];
  source.key = g_tileSetKeyFlags[set] == 1 ? kTileSetKeyColour : 0;
  source.path = TileSetPicturePath(g_tileSetNames[set], type, source.sheetType);
  return source;
}

// Cuts the 36 frames of one character from its picture (loaded into g_sharedBitmap).
void CutCharacter(Sprite* sprite, int type, const TypeSource& source, int tile) {
  FillAllFrames(sprite, sprite->colourKey);
  if (!source.known) {
    WriteLog("tile set: type %d has no tile set; its frames stay see-through", type);
    return;
  }
  if (source.sheetType < 0 || source.sheetType > 2) {
    WriteLog("tile set: sheet type %d of type %d is unknown; frames see-through", source.sheetType,
             type);
    return;
  }
  BitmapFile* picture = &g_sharedBitmap;
  if (!LoadBitmapFile(picture, source.path.c_str())) {
    // Nothing may be cut from the picture loaded before.
    FreeBitmapPixels(picture);
  }
  if (!PictureUsable(picture, source.path.c_str())) {
    FreeBitmapPixels(picture);
    return;
  }
  if (source.sheetType == 0) {
    LogUncoveredCells(picture, source.path.c_str(), 4, 9);
    for (int f = 0; f < kCharacterFrames; ++f) CutFrame(sprite, picture, f, f % 4, f / 4);
  } else if (source.sheetType == 1) {
    LogUncoveredCells(picture, source.path.c_str(), 6, 3);
    int dx = 0, dy = 0;
    HalfTurnOffset(type, tile, &dx, &dy);
    for (int v = 0; v < 3; ++v) {
      for (int k = 0; k < 6; ++k) CutFrame(sprite, picture, 12 * v + k, k, v);
      for (int k = 0; k < 6; ++k)
        HalfTurnFrame(sprite, 12 * v + k, 12 * v + 6 + k, dx, dy, sprite->colourKey);
    }
  } else {
    LogUncoveredCells(picture, source.path.c_str(), 6, type + 1);
    int cx = 0, cy = 0, dx = 0, dy = 0;
    TurnCentre(type, sprite->width, sprite->height, &cx, &cy);
    // The 20-pixel offsets of the half turns are a cell of the frame; smaller frames have
    // smaller cells.
    HalfTurnOffset(type, kFullTile * sprite->width / kCharacterFrameWidth, &dx, &dy);
    for (int v = 0; v < 3; ++v) {
      for (int half = 0; half < 2; ++half) {
        const int rest = 12 * v + 3 * half;
        CutFrame(sprite, picture, rest, 2 * v + half, type);
        TurnFrame(sprite, rest, rest + 1, 330, cx, cy);
        TurnFrame(sprite, rest, rest + 2, 300, cx, cy);
      }
      for (int k = 0; k < 6; ++k)
        HalfTurnFrame(sprite, 12 * v + k, 12 * v + 6 + k, dx, dy, sprite->colourKey);
    }
  }
  FreeBitmapPixels(picture);
  sprite->frame = 0;
}

}  // namespace

int CPlayfield::LoadTileSet(int randomPerType) {
  const int small = g_smallGraphics ? 1 : 0;
  const int tile = small ? kSmallTileSize : kFullTile;
  const int frameWidth = small ? kSmallFrameWidth : kCharacterFrameWidth;
  const int frameHeight = small ? kSmallFrameHeight : kCharacterFrameHeight;

  const TypeSource setSource = SourceOf(TileSet, 0);
  if (!setSource.known)
    WriteLog("tile set: set %d is not in the catalogue of %d", TileSet, g_tileSetCount);
  SheetType = setSource.sheetType;
  TypeSource sources[kPieceTypes];
  for (int i = 0; i < kPieceTypes; ++i) {
    int set = TileSet;
    if (randomPerType) {
      // An empty catalogue has nothing to draw from.
      set = g_tileSetCount > 0 ? GameRandom() % std::min(g_tileSetCount, kMaxTileSets) : -1;
    }
    sources[i] = SourceOf(set, i);
  }

  // A set loaded before is released first, so loading again never leaks its surfaces.
  FreeTileSet();
  const int tileFrames = AnimatedTiles ? kTileFramesAnimated : kTileFramesPlain;
  for (Sprite& sprite : TileSprites)
    CreateSpriteAnywhere(&sprite, tile, tile, tileFrames, kSpriteVisible | kSpriteSequence,
                         kTileSpriteKey, 1);
  for (int i = 0; i < kPieceTypes; ++i)
    CreateSpriteAnywhere(&CharacterSprites[i], frameWidth, frameHeight, kCharacterFrames,
                         kSpriteVisible | kSpriteHold | kSpriteSequence, sources[i].key, 1);

  for (int i = 0; i < kPieceTypes; ++i) {
    SheetType = sources[i].sheetType;
    CutCharacter(&CharacterSprites[i], i, sources[i], tile);
  }
  for (Sprite& sprite : CharacterSprites) {
    SetCharacterSequences(&sprite);
    SetSpriteRate(&sprite, kCharacterRate);
  }

  // The tiles: each cell of each rotation from the rest frames of that rotation, at the cell's
  // place in the frame.
  for (int type = 0; type < kPieceTypes; ++type) {
    Sprite* character = &CharacterSprites[type];
    for (int rotation = 0; rotation < kShapeRotations; ++rotation)
      for (int row = 0; row < kShapeSide; ++row)
        for (int column = 0; column < kShapeSide; ++column) {
          const int value = ShapeCell(type, rotation, row, column);
          int x = 0, y = 0;
          if (value < 1 || value > kTileSprites ||
              !ShapeCellFramePlace(type, rotation, row, column, tile, &x, &y))
            continue;
          Sprite* tileSprite = &TileSprites[value - 1];
          for (int v = 0; v < kTileFramesPlain; ++v) {
            if (!HasFrame(tileSprite, v)) continue;
            FillSurface(tileSprite->frames[v], 0);
            character->frame = 3 * rotation + 12 * v;
            BlitSpriteClippedBlended(character, tileSprite->frames[v], 0, 0, tile, tile, x, y,
                                     x + tile, y + tile, 0, 0);
          }
        }
    character->frame = 0;
  }

  for (Sprite& sprite : TileSprites) {
    SetSpriteSequence(&sprite, 0, kTileSequenceLength, g_tileAnimations[0]);
    SetSpriteRate(&sprite, kTileRate);
  }
  if (AnimatedTiles) SetTileAnimations();
  for (Sprite& sprite : CharacterSprites)
    if (sprite.frameCount > 0) MakeBackupFrames(&sprite);
  g_panelTileSet = -1;
  ++g_tileSetChanges;
  return 1;
}

int CPlayfield::FreeTileSet() {
  for (Sprite& sprite : CharacterSprites) ReleaseSprite(&sprite);
  for (Sprite& sprite : TileSprites) ReleaseSprite(&sprite);
  // The game object's figures are copies of the characters just released: they are built again.
  g_panelTileSet = -1;
  ++g_tileSetChanges;
  return 1;
}

int CPlayfield::SetTileAnimations() {
  for (Sprite& sprite : TileSprites) {
    if (sprite.frameCount < kTileFramesAnimated) continue;
    sprite.x = 0;
    sprite.y = 0;
    for (int c = 0; c < kTileFramesPlain; ++c) {
      sprite.frame = c;
      BlitSpriteMirrored(&sprite, sprite.frames[3 + c], 1);
      BlitSpriteMirrored(&sprite, sprite.frames[6 + c], 3);
      BlitSpriteMirrored(&sprite, sprite.frames[9 + c], 2);
    }
    sprite.frame = 0;
    for (int k = 1; k < 4; ++k)
      SetSpriteSequence(&sprite, k, kTileSequenceLength, g_tileAnimations[k]);
  }
  return 1;
}

int CPlayfield::LoadCharacterSprite(Sprite* sprite, int type, int tileSet, int videoMemory,
                                    int loadMode) {
  if (!sprite) return 0;
  if (loadMode == 1 || loadMode == 3) {
    CRecordFile reader;
    const std::string pack = TileSetPackPath(tileSet);
    if (reader.ReadImagePack(pack.c_str(), g_packBitmaps, kPieceTypes)) {
      for (int i = 0; i < kPieceTypes; ++i) {
        std::snprintf(g_packBitmaps[i].sourcePath, sizeof(g_packBitmaps[i].sourcePath), "%s #%d",
                      pack.c_str(), i);
        g_packBitmaps[i].loadFailed = 0;
      }
    } else {
      // What an earlier pack left must not be cut as this set's figures.
      for (BitmapFile& picture : g_packBitmaps) FreeBitmapPixels(&picture);
    }
  }
  SheetType = TileSetPackSheetType(tileSet);
  CreateSpriteAnywhere(sprite, kCharacterFrameWidth, kCharacterFrameHeight, kCharacterFrames,
                       kSpriteVisible | kSpriteSequence, 0, videoMemory);
  FillAllFrames(sprite, 0);
  if (type >= 0 && type < kPieceTypes) {
    BitmapFile* picture = &g_packBitmaps[type];
    char what[160];
    std::snprintf(what, sizeof(what), "pack picture %d of set %d", type, tileSet);
    if (PictureUsable(picture, what)) {
      if (SheetType == 0) {
        LogUncoveredCells(picture, what, 4, 9);
        for (int f = 0; f < kCharacterFrames; ++f) CutFrame(sprite, picture, f, f % 4, f / 4);
      } else {
        LogUncoveredCells(picture, what, 6, 3);
        int dx = 0, dy = 0;
        HalfTurnOffset(type, kFullTile, &dx, &dy);
        for (int v = 0; v < 3; ++v) {
          for (int k = 0; k < 6; ++k) CutFrame(sprite, picture, 12 * v + k, k, v);
          for (int k = 0; k < 6; ++k) HalfTurnFrame(sprite, 12 * v + k, 12 * v + 6 + k, dx, dy, 0);
        }
      }
    }
    FreeBitmapPixels(picture);
  } else {
    WriteLog("tile set: no character of type %d; its frames stay see-through", type);
  }
  sprite->frame = 0;
  SetCharacterSequences(sprite);
  SetSpriteRate(sprite, 0);
  if (loadMode == 1 || loadMode == 2)
    for (BitmapFile& picture : g_packBitmaps) FreeBitmapPixels(&picture);
  return 1;
}

int CPlayfield::AdvanceCharacterPose(Sprite* sprite) {
  if (!sprite) return 0;
  const int frame = sprite->frame;
  auto select = [sprite](int sequence, int frame, int pose) {
    SelectSpriteSequence(sprite, sequence);
    sprite->finished = pose;
    const int* list = sequence < kWalkSequences ? g_walkSequences[sequence]
                                                : g_idleSequences[sequence - kWalkSequences];
    const int length = sequence < kWalkSequences ? kWalkLength : kIdleLength;
    for (int i = 0; i < length; ++i)
      if (list[i] == frame) {
        sprite->sequencePosition = i;
        break;
      }
  };
  if (sprite->finished == kWalkPose || frame % 3 != 0) {
    for (const PoseJoin& join : kWalkJoins)
      if (join.frame == frame) select(join.sequence, frame, kWalkPose);
    SetSpriteRate(sprite, kCharacterRate);
  } else {
    for (const PoseJoin& join : kIdleJoins)
      if (join.frame == frame) select(join.sequence, frame, kIdlePose);
    const float speed = Settings ? Settings->TileAnimationSpeed : 0.0f;
    SetSpriteRate(sprite, static_cast<int>(2.0f * speed) + kIdleRateBase);
  }
  return 1;
}
