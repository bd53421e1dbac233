// The well of the falling-block game and the program-wide state that rides on it: the screen code,
// the tile grid and its cell records, the view of the grid (origin, cell size, scroll), the piece-
// type chooser with its weights and bag, the tile set, the cells' particle effects and the options
// record.
//
// Two exist. The start-up makes the main playfield before the display, because its options choose
// the display size; its ScreenMode is the program's screen code. The static g_playfield is built
// before the start-up and becomes the card games' grid. A playfield is about 16 MB: make it with
// new or in static storage, never on the stack.
#pragma once

#include <cstdint>

#include "GameSettings.h"
#include "HostSurface.h"
#include "LevelFile.h"
#include "ParticleEffect.h"
#include "Sprite.h"
#include "SpriteInstance.h"

constexpr int kPieceTypes = 7;
constexpr int kTileSprites = 112;         // tile values 1 to 112: sixteen per piece type
constexpr int kGridRows = 100;            // the grid's capacity
constexpr int kGridColumns = 1500;        // also the row stride of Grid and g_cellSprites
constexpr int kGridCells = kGridRows * kGridColumns;
constexpr int kCellEffectSide = 50;       // cell effects and fall offsets cover rows and columns 0..49
constexpr int kCellEffects = kCellEffectSide * kCellEffectSide;
constexpr int kGeneralEffects = 98;
constexpr int kPlayfieldEffects = kGeneralEffects + kCellEffects;
constexpr int kLayerTypes = 50;
constexpr int kSavedOptions = 6;
constexpr int kScrollWords = 10;          // ScrollColumn, ScrollRow, ScrollSubX, ScrollSubY, ScrollExtra
constexpr int kScrollSlots = 2;
constexpr int kPlayfieldSeats = 4;

// The map and the pieces are drawn while it is non-zero (1 from the start).
extern int32_t g_drawEnabled;

// One piece type's share of the weighted draw: the draw v picks the type when
// RangeStart <= v < RangeEnd.
struct PieceWeight {
  int32_t RangeStart;
  int32_t RangeEnd;
  int32_t Weight;
};

class CPlayfield {
 public:
  int32_t ScreenMode;        // the screen code (main playfield); 1 after construction
  int32_t ListOrder;         // which of two orders the front end's table lists use
  // A playfield track the game flow keeps open (its handle) while TrackActive is 1; the table
  // chooser has it released before a game starts. 0 after construction.
  int32_t TrackActive = 0, TrackHandle = 0;
  int32_t TileSet;           // the tile set in use
  int32_t Rows, Columns;     // the well: at most kGridRows x kGridColumns
  int32_t CellSize;          // pixels per cell as drawn
  int32_t PieceStyle;        // 3 turns a piece through its character's animation, 1 shows the frame
  int32_t ScreenHeight, ScreenWidth;  // the screen area around the well
  int32_t OriginX, OriginY;  // the top-left cell's screen position in the unscrolled view
  int32_t CurrentPieceType;  // the type of the next spawn, and so the preview
  int32_t AnimatedTiles;     // tile sprites get their mirrored animation frames
  int32_t SheetType;         // layout of the tile set's pictures
  PieceWeight PieceWeights[kPieceTypes];
  float CellFallOffset[kCellEffects];  // pixels a falling cell is still drawn above its place
  float RowFallOffset[kCellEffectSide];  // pixels a row and all above it are drawn above theirs
  int32_t ActiveCellEffects;  // cell effects running at the last map draw
  int32_t LowestEffectCount;  // smallest draw mark among the cell effects drawn; 9999 for none
  int32_t RowSpeedMode, RowSpeedValue;
  int32_t SeatZeroCpu;        // non-zero: a match start makes seat 0 a computer seat
  int32_t PieceBag[kPieceTypes];  // types still to be dealt; -1 marks a dealt entry
  // The scroll state: a cell (row, column) is drawn at
  // x = (column - ScrollColumn) * CellSize - ScrollSubX + OriginX and likewise for y. The offsets
  // stay within -(CellSize - 1)..CellSize - 1. The six further words travel with the four.
  int32_t ScrollColumn, ScrollRow, ScrollSubX, ScrollSubY;
  int32_t ScrollExtra[6];
  int32_t VoiceRequest;       // the backdrop theme's voice: 1 play looped, 2 stop
  int32_t ScrollSaves[kScrollSlots][kScrollWords];
  Sprite CharacterSprites[kPieceTypes];  // one carrying character per piece type
  Sprite TileSprites[kTileSprites];      // tile value v is TileSprites[v - 1]
  int32_t LayerTypes[kLayerTypes];       // the tile type each layer of a level was stamped with
  // The general effects, then one effect per cell of the 50 x 50 corner (CellEffect).
  CParticleEffect Effects[kPlayfieldEffects];
  int32_t Grid[kGridCells];   // row * kGridColumns + column; 0 empty, else the cell's tile value
  GameSettings* Settings;     // the options in force; the playfield makes its own record
  int32_t SavedOptions[kSavedOptions];
  LevelFile LevelImage;
  int32_t SeatPairRule[kPlayfieldSeats];
  int32_t SeatPairRuleOn;

  CPlayfield();
  virtual ~CPlayfield();
  CPlayfield(const CPlayfield&) = delete;
  CPlayfield& operator=(const CPlayfield&) = delete;

  // The piece-type chooser. Weights 20, 14, 14, 14, 14, 14, 14 and their ranges; 1.
  int ResetPieceWeights();
  // The ranges from the weights: from 1 up, each type with a non-zero weight takes the next
  // Weight values, a type with weight 0 gets the empty range 0, 0. 1.
  int ComputePieceRanges();
  // Sets CurrentPieceType: from the bag under a non-zero PieceOrder (refilled when empty), else by
  // the weighted draw. 1, or 0 when the draw hit no range and the type stayed as it was.
  int NextPieceType();

  // The cell effect and the fall offset of a cell; null outside the 50 x 50 corner they cover.
  CParticleEffect* CellEffect(int row, int column);
  float* CellFallOffsetAt(int row, int column);

  // The map: the well's cells bottom row first, gliding removed rows and falling cells, and the
  // cells' particle effects, into `target` (null: the back buffer), clipped to the well
  // (WellClipRect: the dust of a removed row never falls through the floor or over a wall). With
  // `update` the glides and the effects advance a frame; `stopAnimation` holds every cell this
  // draw; allColumns 1 walks every column and draws those near the view, 0 walks only the columns
  // near the view. 1.
  int DrawMap(HostSurface* target, int update, int stopAnimation, int allColumns);
  // Scrolls the view: 1 down (the tiles move up), 2 up, 3 left, 4 right by `pixels` (less than a
  // cell: a call moves at most one row or column); 5 zooms by `pixels` about the view. 1, or 0 for
  // any other direction.
  int ScrollBy(int direction, int pixels);
  int SetScroll(int row, int column, int subX, int subY);
  // op 2 saves the ten scroll words into slot 0 or 1, op 1 restores them; other ops do nothing. 1.
  int SaveOrRestoreScroll(int op, int slot);
  // Runs the running cell effects to their end with `parameter` as the grid size and stops them.
  // 40 runs the entries 7 i + j (i, j = 1..49) of Effects instead, which overlap, and does not mark
  // them. Nothing calls it with 40. 1.
  int FinishCellEffects(int parameter);

  // The tile set (TileSet.cpp).
  int LoadTileSet(int randomPerType);
  int FreeTileSet();
  int SetTileAnimations();
  int LoadCharacterSprite(Sprite* sprite, int type, int tileSet, int videoMemory, int loadMode);
  int AdvanceCharacterPose(Sprite* sprite);

  // Levels (LevelFiles.cpp, LevelPreviews.cpp; the contracts are in LevelFile.h).
  LevelFile* LoadLevel(const char* path, int fixedTypes);
  int PlaceLevelFromImage(const LevelFile* image);
  int BuildLevelPreviews(Sprite* previews[kLevelPreviewCount], int unused, int direction, int position);
  int ClearRegion(int row, int column, int rows, int columns);

  // Patterns on the grid (PatternStamp.cpp; the contracts are in PatternFile.h).
  int DrawPatternPreview(const PatternRecord* pattern, int x, int y);
  int PlacePattern(const PatternRecord* pattern, int row, int column, int value, int type,
                   int occupiedOnly, int orientation);
  int PlaceLargePattern(const LargePatternRecord* pattern, int row, int column, int value, int type,
                        int occupiedOnly, int orientation);
  int MaskWithPattern(const PatternRecord* pattern, int row, int column, int unused1, int type,
                      int unused2, int orientation);
  int CapturePattern(int row, int column, int columns, int rows, int layerFlag, int extra,
                     PatternRecord* pattern, int fillMode);

  // Tile blocks and the tile-map file (TileBlocks.cpp). A block of rows x columns cells from (row,
  // column), cut to the well, of tile sprite tileIndex (0..111, clamped) with the grid value
  // tileIndex + 1; skipOccupied leaves occupied cells, hollow stamps only the border. Its first
  // cell takes variant 0, the first cell of each later row continues the cell above, every other
  // cell the cell to its left (ContinuationTile); a neighbour outside the well starts anew at 0. 1.
  int StampTileBlock(int row, int column, int columns, int rows, int tileIndex, int hollow,
                     int skipOccupied, int unused);
  // The tile-map file: for each row 0..Rows - 1 and each of the 1,500 grid columns the int32 grid
  // value, followed by the cell record's frameId when it is not 0. Replaces the file whole; 1, or 0
  // (logged) with the old file left whole.
  int SaveTileMap(const char* path);

  // The sound and music cues (SoundCues.cpp; the slots are in SoundCues.h). The start-up loads the
  // samples, then the music; the frame loop serves the requests once a frame and clears them.
  int LoadSounds();
  int LoadMusic();
  // Sets MusicRequest[piece] for a piece 0..7; any other number does nothing. 1.
  int RequestMusic(int piece);
  int UpdateSounds();
  int UpdateMusic();
  // The theme's voice sample into g_themeVoice, in the slot of the voice before it: the slot, or -1.
  int LoadThemeVoice(int theme);
  // Releases the voice and clears VoiceRequest; ReleaseSoundSlot's result.
  int FreeThemeVoice();

 private:
  GameSettings* ownSettings_;  // the record this playfield made, whatever Settings points at
};

// The cell records of the grid, one per cell, index row * kGridColumns + column. Both playfields
// write them.
extern SpriteInstance g_cellSprites[kGridCells];

// The card games' grid, built by static initialisation before the start-up.
extern CPlayfield g_playfield;

// Where the scrolled view puts the well on the screen: its left and right walls and its top and
// floor lines, from the origin, the cell size and the scroll state (not clipped).
HostRect WellScreenRect(const CPlayfield& field);
// What belongs to the well (its cells and their particles, the pieces, their previews and badges)
// is drawn only here: between the walls and above the floor, up to the top of g_drawRect (pieces
// come into play above the well), within g_drawRect.
HostRect WellClipRect(const CPlayfield& field);
