// Tile sets and character sprites: the program data and shared records behind CPlayfield's
// LoadTileSet, FreeTileSet, SetTileAnimations, LoadCharacterSprite and AdvanceCharacterPose
// (TileSet.cpp).
//
// A character sprite has 36 frames, 12 v + 3 r + p: variant v (0..2, which become the tiles'
// three frames), rotation r of the piece it holds, and p = 0 the rest frame of r, 1 and 2 the two
// turning frames from r towards r + 1. Its animations: sequences 0 to 2 turn the piece all the way
// round (walking), sequences 3 to 6 idle at rest in rotations 0 to 3. A tile sprite has frames 0 to
// 2 cut from the rest frames of its rotation in the three variants and, with AnimatedTiles, their
// mirror images in 3..5 (left-right), 6..8 (both ways) and 9..11 (top-bottom).
#pragma once

#include <cstdint>

#include "Bitmap.h"
#include "Playfield.h"
#include "ShapeTable.h"
#include "TileSetCatalogue.h"

constexpr int kCharacterFrames = 36;
constexpr int kTileFramesAnimated = 12;
constexpr int kTileFramesPlain = 3;
constexpr int kSmallTileSize = 16;
constexpr int kSmallFrameWidth = 96;
constexpr int kSmallFrameHeight = 80;
constexpr int kWalkSequences = 3;
constexpr int kWalkLength = 12;
constexpr int kIdleSequences = 4;
constexpr int kIdleLength = 4;
constexpr int kTileSequenceLength = 4;
constexpr uint32_t kTileSpriteKey = 255;
constexpr int kCharacterRate = 3;
constexpr int kTileRate = 3;
// Idling characters animate at int(2 x TileAnimationSpeed) + this.
constexpr int kIdleRateBase = 2;

// Each walking animation is a full turn of the piece: the rest and turning frames of rotations
// 0 to 3, each rotation taken from a different variant so every rest frame starts exactly one walk.
extern const int g_walkSequences[kWalkSequences][kWalkLength];
// Each idle animation rests in one rotation and breathes through the variants 0, 1, 2, 1.
extern const int g_idleSequences[kIdleSequences][kIdleLength];
// The tiles' own animations: 0 the glint of frames 0, 1, 2, 1; 1 to 3 the same over the mirrored
// frames.
extern const int g_tileAnimations[4][kTileSequenceLength];

// The seven pictures of an image pack (CRecordFile::ReadImagePack), kept between
// LoadCharacterSprite calls of load modes 3 and 0.
extern BitmapFile g_packBitmaps[kPieceTypes];
// The tile set the game object last built its character figures for (CGame::BuildCharacterSprites,
// also known as the character tile set); every LoadTileSet and FreeTileSet sets -1, since the
// figures are copies of the characters they release, and the figures are built again before they
// next draw.
extern int32_t g_panelTileSet;
// Counts every LoadTileSet and FreeTileSet: a copy of the playfield's characters taken at another
// count may point at released surfaces, even where the set's number is the same again.
extern int32_t g_tileSetChanges;
