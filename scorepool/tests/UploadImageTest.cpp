/*
 * Tests that BuildUploadImage packs a game folder's lists, statistics and levels into one master
 * image, and that a bad level stops it without touching an image already there. The fixture writes
 * a full set of levels with a different mark in each table and blob. The first test adds lists and
 * statistics, builds once and compares the image piece by piece. The second spoils one level at a
 * time, checks the refusal and repairs the level before the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordFile.h"
#include "ScorePool.h"
#include "ScorePoolTestSupport.h"
#include "UploadImage.h"

namespace {

namespace fs = std::filesystem;

// A folder with levels 0..81 whose tables and all ten blobs of each array carry marks.
class UploadImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 0; n < kUploadLevelCount; ++n) {
      std::unique_ptr<LevelFile> level = MakeLevel(n);
      // Table A is marked in its first row and table B in its last, so a copy that swaps the
      // tables or drops an end shows.
      level->tableA[0] = LevelRow(("A" + std::to_string(n)).c_str(), 10);
      level->tableB[9] = LevelRow(("B" + std::to_string(n)).c_str(), 20);
      // Level 3's blob 2 carries 3002 in array A and 6002 in array B. The B mark sits deep in the
      // blob to catch a copy cut short. Level 0's blob 0 has the mark 0, which looks the same as
      // an unpacked blob.
      for (int b = 0; b < kLevelScoreRows; ++b) {
        level->blobsA[b].words[0] = 1000 * n + b;
        level->blobsB[b].words[2500] = 2000 * n + b;
      }
      if (n == 9) level->levelNumber = 99;  // a wrong number with the right name is packed
      WriteLevel(*level, n);
    }
  }
  CGameFolder folder_;
};

int AllZero(const uint8_t* bytes, size_t size) {
  return std::all_of(bytes, bytes + size, [](uint8_t b) { return b == 0; });
}

TEST_F(UploadImageTest, PacksTheListsStatisticsAndLevels) {
  std::vector<HighScoreRecord> mini = EmptyList(kListMini);
  // Row 9 of table 59, the far end of the list.
  mini[599] = ScoreEntry("LastMini", 7);
  WriteList(kListMini, mini);
  std::vector<HighScoreRecord> main = EmptyList(kListMainSet0);
  main[0] = ScoreEntry("First", 9);
  WriteList(kListMainSet0, main);
  std::vector<StatsRecord> stats;
  // Tags 500 to 539. The second file takes the first 20 of these, so its last record is 519.
  for (int i = 0; i < 40; ++i) stats.push_back(TaggedStats(500 + i));
  ASSERT_TRUE(CRecordFile().WriteStats("hs/StatsC12O.vho", stats.data(), 40));
  ASSERT_TRUE(CRecordFile().WriteStats("hs/StatsA.vho", stats.data(), 20));

  ASSERT_EQ(BuildUploadImage(), 1);
  const std::vector<uint8_t> bytes = FileBytes(kMasterImageFile);
  // The size has to match before the memcpy, which copies as many bytes as the file has.
  ASSERT_EQ(bytes.size(), sizeof(MasterImage));
  auto image = std::make_unique<MasterImage>();
  std::memcpy(static_cast<void*>(image.get()), bytes.data(), bytes.size());

  EXPECT_STREQ(image->miniLists[599].name, "LastMini");
  EXPECT_STREQ(image->mainSet0[0].name, "First");
  // The offset is written out instead of asked from StatsSlotOffset, so a layout that moves
  // together with its helper is still caught.
  EXPECT_EQ(std::memcmp(bytes.data() + 2264320, stats.data(), 40 * sizeof(StatsRecord)), 0);
  EXPECT_EQ(StatsSlot(*image, 5, 1)[19].score, 519);  // "hs/StatsA.vho", whole
  // A missing statistics file, as every other one here, leaves its slot zero.
  const size_t slotA0 = static_cast<size_t>(StatsSlotOffset(5, 0));
  EXPECT_TRUE(AllZero(bytes.data() + slotA0, 20 * sizeof(StatsRecord)));

  for (int n = 0; n < kUploadLevelCount; ++n) {
    SCOPED_TRACE(n);
    const LevelSlice& slice = image->slices[n];
    char name[kLevelNameBytes];
    FormatLevelName(n, name);
    EXPECT_EQ(std::memcmp(slice.name, name, sizeof name), 0);
    // Holds for level 9 as well: its slice must say 9, not the 99 set in SetUp.
    EXPECT_EQ(slice.levelNumber, n);
    EXPECT_EQ(std::string(slice.tableA[0].name), "A" + std::to_string(n));
    EXPECT_EQ(std::string(slice.tableB[9].name), "B" + std::to_string(n));
    for (int b = 0; b < kUploadBlobCount; ++b) {
      EXPECT_EQ(slice.blobsA[b].words[0], 1000 * n + b);
      EXPECT_EQ(slice.blobsB[b].words[2500], 2000 * n + b);
    }
    // The seven blobs behind the packed ones must stay zero in both arrays.
    const auto* blobs = reinterpret_cast<const uint8_t*>(&slice.blobsA[kUploadBlobCount]);
    EXPECT_TRUE(AllZero(blobs, 7 * sizeof(LevelScoreBlob)));
    blobs = reinterpret_cast<const uint8_t*>(&slice.blobsB[kUploadBlobCount]);
    EXPECT_TRUE(AllZero(blobs, 7 * sizeof(LevelScoreBlob)));
  }
  EXPECT_TRUE(AllZero(bytes.data() + 19565480, 76727840 - 19565480));
  // Reading created no list or statistics file that was missing.
  EXPECT_FALSE(fs::exists(kMainListFile));
  EXPECT_FALSE(fs::exists("hs/StatsB.vho"));
}

TEST_F(UploadImageTest, ALevelThatFailsLeavesTheImageFileAlone) {
  // Three bytes that no build could produce, so any rewrite of the image file shows in the
  // comparison.
  const std::vector<uint8_t> old = {1, 2, 3};
  struct Case {
    const char* label;
    int level;
    void (*spoil)(int level);
    // Tells whether spoil deletes the level, and so whether the file should exist after the
    // refused build.
    bool removes;
  };
  const auto remove = [](int n) { fs::remove(LevelPath(n)); };
  const Case cases[] = {
      {"a missing first level", 0, remove, true},
      {"a missing unmerged level", 80, remove, true},
      {"a short level", 40, [](int n) { fs::resize_file(LevelPath(n), kLevelFileSize - 1); }, false},
      {"another level's name", 81,
       [](int n) { fs::copy_file(LevelPath(0), LevelPath(n), fs::copy_options::overwrite_existing); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Written anew for each case, so that one case's failure does not carry into the next.
    WriteBytes(kMasterImageFile, old);
    c.spoil(c.level);
    std::string failed;
    EXPECT_EQ(BuildUploadImage(&failed), 0);
    EXPECT_EQ(failed, LevelPath(c.level));  // the player is told which file stopped it
    EXPECT_EQ(FileBytes(kMasterImageFile), old);
    EXPECT_EQ(fs::exists(LevelPath(c.level)), !c.removes);  // a missing level is not created
    // Without the repair the earlier fault would still stop the build in later cases, and the last
    // case needs level 0 back to copy it. The fresh level lacks SetUp's marks, which this test
    // does not look at.
    WriteLevel(*MakeLevel(c.level), c.level);
  }
}

}  // namespace
