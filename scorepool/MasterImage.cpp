/*
 * Turns set, table, row and level numbers into places in the master image and checks level slices
 * before they are merged. The statistics slots are the involved part: three table lists fix the
 * slot order, the block offsets are summed from them at compile time, and StatsSlotOffset searches
 * them for both StatsSlot overloads. The remaining functions index the lists, format level names,
 * and create or load a whole image.
 */
#include "MasterImage.h"

#include <cstdio>
#include <cstring>

#include "ExactFile.h"

namespace {

constexpr long kStatsRegionOffset = offsetof(MasterImage, statsRegion);
constexpr long kRecordBytes = sizeof(StatsRecord);

// The order is the slot order in the image, not a sorted list: moving a table shifts its slot
// without tripping an assertion. The 39 tables listed here and below, in two sets, give the 78
// slots.
constexpr int kPairTables[] = {12, 13, 14, 15, 5, 17, 18, 19, 20, 24, 27, 33, 57};
constexpr int kTrioTables[] = {6};
constexpr int kQuadTables[] = {7,  29, 28, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
                               44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55};

constexpr int kPairSlots = sizeof(kPairTables) / sizeof(int);
constexpr int kTrioSlots = sizeof(kTrioTables) / sizeof(int);
constexpr int kQuadSlots = sizeof(kQuadTables) / sizeof(int);

// Each block lies right behind the one before it: set 1's slots, then set 0's, per group size.
constexpr long BlockBytes(int groupSize, int slots) {
  // With 448-byte records, 13 pair slots take 13 x 10 x 2 x 448 = 116,480 bytes.
  return long{slots} * kTableRows * groupSize * kRecordBytes;
}
constexpr long kPairSet1 = kStatsRegionOffset;
constexpr long kPairSet0 = kPairSet1 + BlockBytes(2, kPairSlots);
constexpr long kTrioSet1 = kPairSet0 + BlockBytes(2, kPairSlots);
constexpr long kTrioSet0 = kTrioSet1 + BlockBytes(3, kTrioSlots);
constexpr long kQuadSet1 = kTrioSet0 + BlockBytes(3, kTrioSlots);
constexpr long kQuadSet0 = kQuadSet1 + BlockBytes(4, kQuadSlots);
// Adding or dropping a table changes a block's size and stops the build here.
static_assert(kPairSet0 == 1242880 && kTrioSet1 == 1359360 && kTrioSet0 == 1372800);
static_assert(kQuadSet1 == 1386240 && kQuadSet0 == 1834240);
static_assert(kQuadSet0 + BlockBytes(4, kQuadSlots) == offsetof(MasterImage, trialLists),
              "the slots tile the statistics region");

}  // namespace

const StatsSlotBlock g_statsSlotBlocks[kStatsSlotBlockCount] = {
    {2, kPairSlots, kPairTables, kPairSet1, kPairSet0},
    {3, kTrioSlots, kTrioTables, kTrioSet1, kTrioSet0},
    {4, kQuadSlots, kQuadTables, kQuadSet1, kQuadSet0},
};

long StatsSlotOffset(int mainTable, int set) {
  for (const StatsSlotBlock& block : g_statsSlotBlocks) {
    for (int slot = 0; slot < block.slotCount; ++slot) {
      if (block.tables[slot] != mainTable) continue;
      const long first = set == 1 ? block.set1Offset : block.set0Offset;
      // The size of the slots in front is the distance into the block. Table 5 is pair slot 4, so
      // in set 1 it starts at 1,126,400 + 35,840 = 1,162,240.
      return first + BlockBytes(block.groupSize, slot);
    }
  }
  return -1;
}

StatsRecord* StatsSlot(MasterImage* image, int mainTable, int set) {
  const long offset = StatsSlotOffset(mainTable, set);
  // Pointer steps are whole records, so the byte distance is divided: 35,840 / 448 is record 80 of
  // the region.
  return offset < 0 ? nullptr : image->statsRegion + (offset - kStatsRegionOffset) / kRecordBytes;
}

const StatsRecord* StatsSlot(const MasterImage& image, int mainTable, int set) {
  // The cast lets both overloads share one lookup, which only computes an address; the result is
  // const again.
  return StatsSlot(const_cast<MasterImage*>(&image), mainTable, set);
}

// Arguments are not range-checked: row 10 of table 3 gives the offset of row 0 of table 4.
long MainListRowOffset(int set, int table, int row) {
  const long region = set == 1 ? offsetof(MasterImage, mainSet1) : offsetof(MasterImage, mainSet0);
  return region + (long{table} * kTableRows + row) * long{sizeof(HighScoreRecord)};
}

HighScoreRecord* MainListOf(MasterImage* image, int set) {
  return set == 1 ? image->mainSet1 : image->mainSet0;
}

const HighScoreRecord* MainListOf(const MasterImage& image, int set) {
  return set == 1 ? image.mainSet1 : image.mainSet0;
}

void FormatLevelName(int level, char (&name)[kLevelNameBytes]) {
  // snprintf writes nothing after the terminator, so old bytes in a reused buffer would otherwise
  // remain.
  std::memset(name, 0, sizeof name);
  std::snprintf(name, sizeof name, kLevelFileFormat, level);
}

int MasterSliceValid(const MasterImage& image, int level) {
  // Level 81 lies above the numbered range and must be accepted before the next test refuses it.
  if (level == kFinalLevel) return image.slices[level].levelNumber == kFinalLevel;
  if (level < 0 || level > kLastNumberedLevel) return 0;
  const LevelSlice& slice = image.slices[level];
  char expected[kLevelNameBytes];
  FormatLevelName(level, expected);
  return slice.levelNumber == level && std::strncmp(slice.name, expected, kLevelNameBytes) == 0;
}

// The parentheses matter: they value-initialise the plain struct, which zeroes it.
std::unique_ptr<MasterImage> MakeMasterImage() { return std::unique_ptr<MasterImage>(new MasterImage()); }

int LoadMasterImage(const char* path, MasterImage* image) {
  return image && ReadExactFile(path, image, kMasterImageSize, "master image");
}
