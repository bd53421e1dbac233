/*
 * Pins down the byte layout of the master image and the rules for accepting a slice or a whole
 * file. The layout tests compare computed offsets with fixed numbers and then show that the
 * statistics slots fill their region without gaps. The other tests start from a valid image and
 * damage it, or its file, to see that it is refused.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "MasterImage.h"
#include "RecordFile.h"
#include "ScorePoolTestSupport.h"

namespace {

// Every statistics file by name, with the byte offset of its slot.
std::map<std::string, long> SlotsByName() {
  std::map<std::string, long> slots;
  for (int set : {1, 0}) {
    for (const StatsFileEntry& file : g_statsFiles) {
      char name[32];
      FormatStatsFileName(name, sizeof name, file.letter, set);
      slots[name] = StatsSlotOffset(file.mainTable, set);
    }
  }
  return slots;
}

TEST(MasterImage, OffsetsOfRowsSlotsAndSlices) {
  // Row 9 of table 57 is record 579, and at 704 bytes a record it starts at 407616. Set 0 follows
  // set 1 after 800 records, which is 563200 bytes.
  EXPECT_EQ(MainListRowOffset(1, 57, 9), 407616);
  EXPECT_EQ(MainListRowOffset(0, 57, 9), 563200 + 407616);

  const std::map<std::string, long> slots = SlotsByName();
  const std::pair<const char*, long> expected[] = {
      {"hs/StatsA1.vho", 1233920}, {"hs/StatsW.vho", 1547520}, {"hs/StatsC12O.vho", 2264320},
      {"hs/StatsB.vho", 1359360},  {"hs/StatsBO.vho", 1372800}, {"hs/StatsD.vho", 1126400},
      {"hs/StatsDO.vho", 1242880}, {"hs/StatsC.vho", 1386240},  {"hs/StatsCO.vho", 1834240},
  };
  for (const auto& [name, offset] : expected) EXPECT_EQ(slots.at(name), offset) << name;
  // Tables 0 and 58 have no statistics slot, and the offset says so with -1.
  EXPECT_EQ(StatsSlotOffset(0, 1), -1);
  EXPECT_EQ(StatsSlotOffset(58, 0), -1);

  EXPECT_EQ(offsetof(MasterImage, slices) + 82 * sizeof(LevelSlice), 19565480u);
  // The mini lists are the last region, so their end is the size of the whole file.
  EXPECT_EQ(offsetof(MasterImage, miniLists) + sizeof(MasterImage::miniLists), 77150240u);
}

// The 78 slots are distinct, each as large as its file, and together tile the region exactly.
TEST(MasterImage, StatisticsSlotsTileTheirRegion) {
  std::map<long, long> extents;  // offset -> size
  for (int set : {1, 0}) {
    for (const StatsFileEntry& file : g_statsFiles) {
      const long offset = StatsSlotOffset(file.mainTable, set);
      ASSERT_GE(offset, 0) << file.letter;
      // emplace fails on an offset already present, which catches two slots at the same place. A
      // statistics record takes 448 bytes.
      EXPECT_TRUE(extents.emplace(offset, long{file.records} * 448).second) << file.letter << set;
    }
  }
  ASSERT_EQ(extents.size(), 78u);
  // The map is sorted by offset, so each slot must start exactly where the one before it ended; a
  // gap or an overlap breaks the chain.
  long next = offsetof(MasterImage, statsRegion);
  for (const auto& [offset, size] : extents) {
    EXPECT_EQ(offset, next);
    next = offset + size;
  }
  EXPECT_EQ(next, 2282240);
  // The slot blocks and the game's statistics table agree on every group size.
  for (const StatsSlotBlock& block : g_statsSlotBlocks)
    for (int slot = 0; slot < block.slotCount; ++slot)
      EXPECT_EQ(FindStatsFile(block.tables[slot])->records, block.groupSize * 10);
}

TEST(MasterImage, SliceValidity) {
  std::unique_ptr<MasterImage> image = MakeMaster();
  // Levels 0 to 79 and 81 have usable slices; 80 and 82 are refused even in an undamaged image.
  for (int level : {0, 12, 79, 81}) EXPECT_TRUE(MasterSliceValid(*image, level)) << level;
  EXPECT_FALSE(MasterSliceValid(*image, 80));
  EXPECT_FALSE(MasterSliceValid(*image, 82));

  image->slices[0].name[0] = 0;  // an empty name
  image->slices[12].levelNumber = 13;
  // The 15 bytes are the right name plus an X, so a test that compared just the right name's
  // length would wrongly accept it.
  std::memcpy(image->slices[13].name, "bo_level13.bolX", 15);  // a longer name
  std::memset(image->slices[81].name, 'Z', kLevelNameBytes);   // no name at all, unterminated
  std::memset(image->slices[79].name, 'Z', kLevelNameBytes);
  EXPECT_FALSE(MasterSliceValid(*image, 0));
  EXPECT_FALSE(MasterSliceValid(*image, 12));
  EXPECT_FALSE(MasterSliceValid(*image, 13));
  EXPECT_FALSE(MasterSliceValid(*image, 79));
  // Slice 81 is accepted on its number alone, so it survives a name that would sink slice 79.
  EXPECT_TRUE(MasterSliceValid(*image, 81));
  image->slices[81].levelNumber = 80;
  EXPECT_FALSE(MasterSliceValid(*image, 81));
}

TEST(MasterImage, LoadTakesOnlyAWholeImage) {
  CGameFolder folder;
  std::unique_ptr<MasterImage> image = MakeMaster();
  // A value other than zero, so that the comparison below cannot pass on an image that was never
  // filled.
  image->mainSet0[3].stats.score = 77;
  WriteBytes(kMasterImageFile, image.get(), sizeof(MasterImage));
  std::unique_ptr<MasterImage> loaded = MakeMasterImage();
  ASSERT_TRUE(LoadMasterImage(kMasterImageFile, loaded.get()));
  EXPECT_EQ(std::memcmp(loaded.get(), image.get(), sizeof(MasterImage)), 0);

  // An empty file, one cut short, and files one byte too small and one byte too large.
  const size_t sizes[] = {0, 1 << 20, sizeof(MasterImage) - 1, sizeof(MasterImage) + 1};
  for (size_t size : sizes) {
    std::vector<uint8_t> bytes(size, 0);
    WriteBytes(kMasterImageFile, bytes);
    EXPECT_FALSE(LoadMasterImage(kMasterImageFile, loaded.get())) << size;
  }
  EXPECT_FALSE(LoadMasterImage("missing.hs", loaded.get()));
  EXPECT_NE(folder.LogText().find("not 77150240"), std::string::npos);
}

}  // namespace
