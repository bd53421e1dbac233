// The master high-score image: every score of a game folder in one file of 77,150,240 bytes, the
// one format that travels between a player's folder and the web host. The host serves the master
// list in it ("mainhs.hs", unpacked from "mainhs.hs.gz"); an upload packs the player's own scores
// into it under the same name.
//
// The image is the game's own records back to back, little-endian, at fixed offsets: the two main
// sets (images of "hs/HighScore.vho" and "hs/HighScoreNo.vho"), a region holding the 78 statistics
// files at fixed slots, the time-trial lists, 360 level slices and the mini lists. Row r of table t
// of a list region is record t x 10 + r. The struct below is that byte layout exactly (no padding;
// every offset is asserted), so the image is read and written whole.
//
// Everything in a downloaded image is untrusted: its names may be unterminated and its numbers
// anything. Callers cut names (BoundName) and check floats before they compare or copy a row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "LevelFile.h"
#include "RecordFile.h"
#include "ScoreRecords.h"

constexpr long kMasterImageSize = 77150240;
constexpr const char* kMasterImageFile = "mainhs.hs";

constexpr int kLevelSliceCount = 360;
constexpr int kUploadLevelCount = 82;  // an upload fills slices 0..81, the rest stay zero
constexpr int kUploadBlobCount = 3;    // and only blobs 0..2 of each blob array
constexpr int kLastNumberedLevel = 79;  // levels 0..79 are merged with their name and number
constexpr int kUnmergedLevel = 80;      // packed into uploads, never read from a master
constexpr int kFinalLevel = 81;         // merged on its number alone

// The score part of one level file: its name, then bytes 801,144..1,006,507 of the file (both
// score tables, both blob arrays and the level number).
struct LevelSlice {
  char name[kLevelNameBytes];
  LevelScoreRecord tableA[kLevelScoreRows];
  LevelScoreRecord tableB[kLevelScoreRows];
  LevelScoreBlob blobsA[kLevelScoreRows];
  LevelScoreBlob blobsB[kLevelScoreRows];
  int32_t levelNumber;
};
static_assert(sizeof(LevelSlice) == 205620);
static_assert(offsetof(LevelSlice, tableA) == 256);
static_assert(offsetof(LevelSlice, tableB) == 2896);
static_assert(offsetof(LevelSlice, blobsA) == 5536);
static_assert(offsetof(LevelSlice, blobsB) == 105576);
static_assert(offsetof(LevelSlice, levelNumber) == 205616);
// The slice's tail is the level file's tail, byte for byte.
static_assert(offsetof(LevelSlice, levelNumber) - offsetof(LevelSlice, tableA) ==
              offsetof(LevelFile, levelNumber) - offsetof(LevelFile, tableA));
static_assert(offsetof(LevelSlice, blobsB) - offsetof(LevelSlice, tableA) ==
              offsetof(LevelFile, blobsB) - offsetof(LevelFile, tableA));

constexpr int kStatsRegionRecords = 2580;  // 1,155,840 bytes

struct MasterImage {
  HighScoreRecord mainSet1[kMainListRecords];
  HighScoreRecord mainSet0[kMainListRecords];
  StatsRecord statsRegion[kStatsRegionRecords];  // the statistics slots, see StatsSlot
  HighScoreRecord trialLists[kTrialListRecords];
  LevelSlice slices[kLevelSliceCount];
  HighScoreRecord miniLists[kMiniListRecords];
};
static_assert(sizeof(MasterImage) == kMasterImageSize);
static_assert(offsetof(MasterImage, mainSet0) == 563200);
static_assert(offsetof(MasterImage, statsRegion) == 1126400);
static_assert(offsetof(MasterImage, trialLists) == 2282240);
static_assert(offsetof(MasterImage, slices) == 2704640);
static_assert(offsetof(MasterImage, miniLists) == 76727840);

// The statistics region holds one block per group size and set; within a block the slots follow
// the block's table order, each as large as its file (ten groups of groupSize records).
struct StatsSlotBlock {
  int groupSize;
  int slotCount;
  const int* tables;  // the main table of each slot, in slot order
  long set1Offset;    // byte offsets in the image
  long set0Offset;
};
constexpr int kStatsSlotBlockCount = 3;
extern const StatsSlotBlock g_statsSlotBlocks[kStatsSlotBlockCount];

// Byte offset in the image of the statistics slot of main table `mainTable` in `set` (1 set 1,
// anything else set 0), or -1 when the table keeps no statistics.
long StatsSlotOffset(int mainTable, int set);
// The slot's first record, or null when the table keeps no statistics.
StatsRecord* StatsSlot(MasterImage* image, int mainTable, int set);
const StatsRecord* StatsSlot(const MasterImage& image, int mainTable, int set);

// Byte offset of row `row` of main table `table` in `set`.
long MainListRowOffset(int set, int table, int row);
HighScoreRecord* MainListOf(MasterImage* image, int set);
const HighScoreRecord* MainListOf(const MasterImage& image, int set);

// The name "bo_level%d.bol" gives for level n, zero-filled to the field's end.
void FormatLevelName(int level, char (&name)[kLevelNameBytes]);

// 1 when a downloaded slice may be merged: slices 0..79 must hold their own name and number, slice
// 81 its number (its name is not compared); any other slice is never merged.
int MasterSliceValid(const MasterImage& image, int level);

// A fresh, zero-filled image on the heap.
std::unique_ptr<MasterImage> MakeMasterImage();
// Reads the image file, which must hold exactly kMasterImageSize bytes: a part-downloaded or
// oversized file is refused (0, logged) and the image may then hold part of it.
int LoadMasterImage(const char* path, MasterImage* image);
