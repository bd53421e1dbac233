/*
 * Tests the check of the player's files against a master image, with real files in a game folder.
 * The fixture lays down the level files and an empty master; each test adds the entries it needs
 * and compares the number that made the list. The last test goes through the global entry points
 * instead, where the merge and the check share one loaded image and leave their results in
 * g_mergeOutcome and g_checkOutcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MasterCheck.h"
#include "MasterMerge.h"
#include "ScorePool.h"
#include "ScorePoolTestSupport.h"

namespace {

namespace fs = std::filesystem;

// The null sink keeps the counts silent. The result is the number of entries that made the list, 0
// when a level is not the player's own, or -1.
int Check(const MasterImage& master) {
  CStatusCounter status(nullptr);
  return CheckAgainstMaster(master, &status);
}

// Every level the check reads, each the player's own, with empty tables.
class MasterCheckTest : public ::testing::Test {
 protected:
  // Level 80 is left out on purpose: the check gives normal results without it.
  void SetUp() override {
    WriteEmptyLevels(0, 79);
    WriteEmptyLevels(81, 81);
  }
  CGameFolder folder_;
  std::unique_ptr<MasterImage> master_ = MakeMaster();
};

TEST_F(MasterCheckTest, EntriesThatCameFromTheMasterDoNotCount) {
  for (int r = 0; r < 10; ++r) {
    master_->mainSet1[40 + r] = ScoreEntry(("M" + std::to_string(r)).c_str(), 1000 - 50 * r);
    master_->trialLists[r] = TrialEntry(("T" + std::to_string(r)).c_str(), 10.0f + r, r + 1);
    master_->miniLists[r] = ScoreEntry(("N" + std::to_string(r)).c_str(), 500 - 10 * r);
  }
  master_->slices[3].tableA[0] = LevelRow("L", 12);
  // Three lists of ten entries and one level row all go into empty tables, which makes 31.
  // Afterwards each of them has its twin in the master, so none counts in the check.
  ASSERT_EQ(MergeMasterImage(*master_, nullptr), 31);
  EXPECT_EQ(Check(*master_), 0);
}

TEST_F(MasterCheckTest, EntriesThatMakeTheListMeetEachOther) {
  struct Case {
    int first, second;
    int made;
  };
  // Master rows 8 and 9 hold 200 and 100. 150 takes row 9 and then bars 140; 250 takes row 8,
  // which leaves 200 at row 9 for 210 to beat.
  const Case cases[] = {{150, 140, 1}, {250, 210, 2}, {90, 80, 0}};
  // In the third case 90 and 80 both stay below the last row's 100, so nothing counts.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
    std::unique_ptr<MasterImage> master = MakeMaster();
    for (int r = 0; r < 10; ++r) master->mainSet0[70 + r] = ScoreEntry(("M" + std::to_string(r)).c_str(), 1000 - 100 * r);
    std::vector<HighScoreRecord> list = EmptyList(kListMainSet0);
    list[70] = ScoreEntry("P", c.first);
    list[71] = ScoreEntry("Q", c.second);
    WriteList(kListMainSet0, list);
    EXPECT_EQ(Check(*master), c.made);
  }
}

TEST_F(MasterCheckTest, TimesAndLevelRows) {
  std::vector<HighScoreRecord> trial = EmptyList(kListTrial);
  trial[0] = TrialEntry("P", 40, 1);  // against a master table of 0.0 times: row 0
  trial[10] = TrialEntry("Q", 0.0f, 0);  // an empty row never counts, even against empty rows
  trial[20] = TrialEntry("R", 0.05f, 2);
  WriteList(kListTrial, trial);
  std::unique_ptr<LevelFile> level = MakeLevel(4);
  level->tableA[0] = LevelRow("A", 5);
  level->tableA[1] = LevelRow("B", 6);  // both beat master row 0; nothing is inserted
  level->tableB[0] = LevelRow("C", 50);
  WriteLevel(*level, 4);
  master_->slices[4].tableA[0] = LevelRow("M", 10);
  for (int r = 0; r < 10; ++r) master_->slices[4].tableB[r] = LevelRow("N", 20.0f + r);
  // P, A and B make three. Q and R lie below 0.1, and C's 50 is slower than every row from 20 to
  // 29.
  EXPECT_EQ(Check(*master_), 3);
}

TEST_F(MasterCheckTest, EveryLevelMustBeThePlayersOwn) {
  std::vector<HighScoreRecord> list = EmptyList(kListMainSet1);
  list[0] = ScoreEntry("P", 100);
  WriteList(kListMainSet1, list);
  ASSERT_EQ(Check(*master_), 1);

  struct Case {
    const char* label;
    int level;
    // P would count 1 in each case, so a 0 shows that the bad level overrides the list's result.
    int result;
    void (*spoil)(int level);
  };
  const Case cases[] = {
      {"a missing level", 37, 0, [](int n) { fs::remove(LevelPath(n)); }},
      {"a short level", 10, 0, [](int n) { fs::resize_file(LevelPath(n), 1000); }},
      {"another level's number", 79, 0,
       [](int n) {
         std::unique_ptr<LevelFile> level = MakeLevel(n);
         level->levelNumber = n - 1;
         WriteLevel(*level, n);
       }},
      {"another level's file", 0, 0, [](int n) { fs::copy_file(LevelPath(n + 1), LevelPath(n), fs::copy_options::overwrite_existing); }},
      {"a missing last level", 81, -1, [](int n) { fs::remove(LevelPath(n)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    c.spoil(c.level);
    EXPECT_EQ(Check(*master_), c.result);
    // Puts the spoiled level back, so that the next case has one fault at a time.
    WriteEmptyLevels(c.level, c.level);
  }
  fs::remove(LevelPath(37));
  Check(*master_);
  EXPECT_FALSE(fs::exists(LevelPath(37)));  // the check creates nothing
}

TEST_F(MasterCheckTest, CheckMasterListUsesTheMergedImage) {
  std::vector<HighScoreRecord> list = EmptyList(kListMini);
  list[0] = ScoreEntry("P", 300);
  WriteList(kListMini, list);
  master_->miniLists[0] = ScoreEntry("M", 300);  // a tie makes the mini list
  WriteBytes(kMasterImageFile, master_.get(), sizeof(MasterImage));
  MergeMasterList();
  EXPECT_EQ(g_mergeOutcome, 1);
  CheckMasterList();
  EXPECT_EQ(g_checkOutcome, 1);  // P, now below M in the player's table, still ties M's row
  // Drops the image kept by the merge, so the next check has to load the file, which at 100 bytes
  // is not whole.
  ReleaseMasterImage();
  fs::resize_file(kMasterImageFile, 100);
  CheckMasterList();
  EXPECT_EQ(g_checkOutcome, -1);
}

}  // namespace
