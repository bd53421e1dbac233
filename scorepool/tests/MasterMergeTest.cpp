/*
 * Tests the merge of a master image into the player's lists, statistics and levels, with real
 * files in a game folder. A typical test writes the player's files, puts entries into a master,
 * merges and reads the files back. Records carry small tags, in the score field or the first word
 * of a blob, so that a test can see which record ended up where. Later tests damage the master or
 * block files to fix how far a failed merge may get and in which order it writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HostClock.h"
#include "MasterMerge.h"
#include "Playfield.h"
#include "RecordFile.h"
#include "ScorePool.h"
#include "ScorePoolTestSupport.h"

namespace {

namespace fs = std::filesystem;

// The result is the number of entries merged, or -1 when the merge failed.
int Merge(const MasterImage& master) {
  CStatusCounter status(nullptr);
  return MergeMasterImage(master, &status);
}

std::vector<std::string> Names(const HighScoreRecord* rows) {
  std::vector<std::string> names;
  for (int r = 0; r < 10; ++r) names.emplace_back(rows[r].name);
  return names;
}

std::vector<std::string> Names(const LevelScoreRecord* rows) {
  std::vector<std::string> names;
  for (int r = 0; r < 10; ++r) names.emplace_back(rows[r].name);
  return names;
}

// Word 0 serves as the tag because the floats of a blob start at word 1, so a tag cannot make the
// blob unrankable.
std::vector<int> BlobMarks(const LevelScoreBlob* blobs, int count) {
  std::vector<int> marks;
  for (int r = 0; r < count; ++r) marks.push_back(blobs[r].words[0]);
  return marks;
}

// Reads the tags back from the score field; count must be the file's number of records, 30 for the
// groups of three used here.
std::vector<int> StatsTags(const char* path, int count) {
  std::vector<StatsRecord> records(static_cast<size_t>(count));
  EXPECT_TRUE(CRecordFile().ReadStats(path, records.data(), count));
  std::vector<int> tags;
  for (const StatsRecord& record : records) tags.push_back(record.score);
  return tags;
}

// Fills table `table` of a list with the names and scores given, best first.
void FillScores(std::vector<HighScoreRecord>& list, int table,
                const std::vector<std::pair<const char*, int>>& rows) {
  // Rows of a list lie table after table, so table 3 starts at index 30.
  for (size_t r = 0; r < rows.size(); ++r)
    list[table * 10 + r] = ScoreEntry(rows[r].first, rows[r].second);
}

TEST(MasterMerge, MainTiesGoBelowAndMiniTiesAbove) {
  CGameFolder folder;
  std::vector<HighScoreRecord> main = EmptyList(kListMainSet1);
  FillScores(main, 3, {{"P", 500}, {"Q", 300}, {"R", 200}, {"T3", 190}, {"T4", 180}, {"T5", 170},
                       {"T6", 160}, {"T7", 150}, {"T8", 140}, {"T9", 130}});
  std::vector<HighScoreRecord> mini = EmptyList(kListMini);
  // Z is a real row with score 0, the one kind of row that an empty master entry could tie with.
  FillScores(mini, 2, {{"P", 500}, {"Q", 300}, {"Z", 0}});
  WriteList(kListMainSet1, main);
  WriteList(kListMini, mini);

  std::unique_ptr<MasterImage> master = MakeMaster();
  master->mainSet1[30] = ScoreEntry("Q", 300);  // already there
  // S ties with Q at 300. In the main table it passes Q and beats R's 200, so it takes row 2 and
  // T9 drops out; in the mini table the tie is enough and it takes row 1.
  master->mainSet1[31] = ScoreEntry("S", 300);
  master->miniLists[20] = ScoreEntry("S", 300);
  // The master's empty rows 1..9 of the mini table meet the player's real score of 0: an empty
  // row never goes in, even on a tie.
  EXPECT_EQ(Merge(*master), 2);

  main = ReadList(kListMainSet1);
  EXPECT_EQ(Names(&main[30]), (std::vector<std::string>{"P", "Q", "S", "R", "T3", "T4", "T5", "T6",
                                                         "T7", "T8"}));
  EXPECT_EQ(main[32].stats.score, 300);
  mini = ReadList(kListMini);
  EXPECT_EQ(Names(&mini[20]), (std::vector<std::string>{"P", "S", "Q", "Z", "", "", "", "", "", ""}));
  // Lists that gained nothing are not written.
  EXPECT_FALSE(fs::exists(kMainListFileNo));
  EXPECT_FALSE(fs::exists(kTrialListFile));
}

// Table 6 keeps groups of three records in "hs/StatsB.vho" (set 1) and "hs/StatsBO.vho" (set 0).
TEST(MasterMerge, EntriesBringTheirStatisticsGroups) {
  CGameFolder folder;
  for (ListFamily family : {kListMainSet1, kListMainSet0}) {
    std::vector<HighScoreRecord> list = EmptyList(family);
    for (int r = 0; r < 10; ++r) list[60 + r] = ScoreEntry(("P" + std::to_string(r)).c_str(), 1000 - 100 * r);
    WriteList(family, list);
  }
  std::vector<StatsRecord> stats;
  for (int i = 0; i < 30; ++i) stats.push_back(TaggedStats(100 + i));
  // Only the set 1 file exists beforehand, so set 0 shows what happens when a statistics file has
  // to be created.
  ASSERT_TRUE(CRecordFile().WriteStats("hs/StatsB.vho", stats.data(), 30));

  std::unique_ptr<MasterImage> master = MakeMaster();
  // 850 first beats P2's 800 at row 2, so the three records of its group belong at index 6.
  master->mainSet1[60] = ScoreEntry("M", 850);  // goes in at row 2
  StatsRecord* slot1 = StatsSlot(master.get(), 6, 1);
  for (int j = 0; j < 3; ++j) slot1[j] = TaggedStats(9000 + j);
  master->mainSet0[60] = ScoreEntry("X", 5000);  // row 0
  master->mainSet0[61] = ScoreEntry("M", 850);   // then row 3, below X, P0, P1 and P2
  StatsRecord* slot0 = StatsSlot(master.get(), 6, 0);
  // Two groups, because the group follows its entry's row in the master: X brings 7000 to 7002 and
  // M brings 7003 to 7005.
  for (int j = 0; j < 6; ++j) slot0[j] = TaggedStats(7000 + j);
  EXPECT_EQ(Merge(*master), 3);

  std::vector<int> set1;
  for (int i = 0; i < 6; ++i) set1.push_back(100 + i);
  for (int j = 0; j < 3; ++j) set1.push_back(9000 + j);
  for (int i = 6; i < 27; ++i) set1.push_back(100 + i);  // groups 2..8 moved down, 9 lost
  EXPECT_EQ(StatsTags("hs/StatsB.vho", 30), set1);

  std::vector<int> set0(30, 0);  // the file was missing: zeros, with the master's groups
  for (int j = 0; j < 3; ++j) set0[j] = 7000 + j;
  // M lands in row 3, where P2's 800 is the first score it beats once X is on top, so its group
  // starts at index 9.
  for (int j = 0; j < 3; ++j) set0[9 + j] = 7003 + j;
  EXPECT_EQ(StatsTags("hs/StatsBO.vho", 30), set0);
  EXPECT_EQ(Names(&ReadList(kListMainSet0)[60])[3], "M");
}

// The key is stored with the time and, together with the name, finds the player's earlier row.
struct TrialRow {
  const char* name;
  float seconds;
  int key;
};

struct TrialCase {
  const char* label;
  std::vector<TrialRow> player;
  std::vector<TrialRow> master;
  std::vector<std::pair<std::string, float>> after;  // the table's used rows afterwards
};

TEST(MasterMerge, TimeTrialKeyPassAndWalk) {
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  // A full table with K in the middle, so that a better time can be seen to rise past rows while
  // those below stay put.
  const std::vector<TrialRow> full = {{"A", 10, 1}, {"B", 20, 2}, {"C", 55, 3}, {"D", 58, 4},
                                      {"K", 60, 7}, {"E", 70, 5}, {"F", 80, 6}, {"G", 90, 8},
                                      {"H", 100, 9}, {"I", 110, 10}};
  const std::vector<std::pair<std::string, float>> unchanged = {
      {"A", 10}, {"B", 20}, {"C", 55}, {"D", 58}, {"K", 60},
      {"E", 70}, {"F", 80}, {"G", 90}, {"H", 100}, {"I", 110}};
  // Each case fills one table of ten rows. The pass by key runs before the normal walk: K's 50
  // replaces K's 60 and climbs above C's 55, while K's 70 is dropped although it would beat F's
  // 80. The pass needs the same name as well as the same key, and it must ignore empty rows, whose
  // key 0 and empty name would otherwise match a newcomer.
  const TrialCase cases[] = {
      {"a better time of the same player replaces the row and rises", full, {{"K", 50, 7}},
       {{"A", 10}, {"B", 20}, {"K", 50}, {"C", 55}, {"D", 58},
        {"E", 70}, {"F", 80}, {"G", 90}, {"H", 100}, {"I", 110}}},
      {"a worse time of the same player is barred", full, {{"K", 70, 7}}, unchanged},
      {"times below 0.1 never enter", full, {{"K", 0.05f, 7}, {"N", 0.05f, 11}}, unchanged},
      {"a time that is not a number is passed over", full, {{"N", kNaN, 11}}, unchanged},
      {"empty rows bar nobody", {{"A", 10, 1}, {"B", 20, 2}, {"C", 30, 3}}, {{"New", 40, 0}},
       {{"A", 10}, {"B", 20}, {"C", 30}, {"New", 40}}},
      {"empty rows bar no nameless entry", {{"A", 10, 1}}, {{"", 40, 0}}, {{"A", 10}, {"", 40}}},
      {"a time of 0.1f is a result, not an empty row", {{"A", 0.1f, 1}}, {{"B", 50, 2}},
       {{"A", 0.1f}, {"B", 50}}},
      {"an empty row is taken by the first real time", {{"A", 10, 1}}, {{"N", 90, 2}, {"O", 80, 3}},
       {{"A", 10}, {"O", 80}, {"N", 90}}},
      {"only the first row of a player is replaced", {{"K", 30, 7}, {"A", 35, 1}, {"K", 60, 7}},
       {{"K", 20, 7}}, {{"K", 20}, {"A", 35}, {"K", 60}}},
      {"another player with the same key keeps the row", {{"A", 10, 1}, {"K", 60, 7}},
       {{"Other", 50, 7}}, {{"A", 10}, {"Other", 50}, {"K", 60}}},
      {"the same time of the same player is already there", {{"A", 10, 1}, {"K", 60, 7}},
       {{"K", 60, 7}}, {{"A", 10}, {"K", 60}}},
  };
  CGameFolder folder;
  std::vector<HighScoreRecord> trial = EmptyList(kListTrial);
  std::unique_ptr<MasterImage> master = MakeMaster();
  int expectedMerged = 0;
  for (int t = 0; t < static_cast<int>(std::size(cases)); ++t) {
    // The cases share one list and one merge, so the case number is also the table number.
    const TrialCase& c = cases[t];
    for (size_t r = 0; r < c.player.size(); ++r)
      trial[t * 10 + r] = TrialEntry(c.player[r].name, c.player[r].seconds, c.player[r].key);
    for (size_t k = 0; k < c.master.size(); ++k)
      master->trialLists[t * 10 + k] = TrialEntry(c.master[k].name, c.master[k].seconds, c.master[k].key);
    std::multiset<std::string> before, after;
    for (const TrialRow& row : c.player) before.insert(row.name + std::to_string(row.seconds));
    for (const auto& [name, seconds] : c.after) after.insert(name + std::to_string(seconds));
    // A row that was not there before must have been merged, which gives the expected count
    // without a number for each case. Here it adds up to 8, two of them from the case with N and
    // O.
    for (const std::string& row : after) expectedMerged += static_cast<int>(before.count(row) == 0);
  }
  WriteList(kListTrial, trial);
  EXPECT_EQ(Merge(*master), expectedMerged);

  trial = ReadList(kListTrial);
  for (int t = 0; t < static_cast<int>(std::size(cases)); ++t) {
    SCOPED_TRACE(cases[t].label);
    std::vector<std::pair<std::string, float>> rows;
    for (int r = 0; r < 10; ++r) {
      const HighScoreRecord& row = trial[t * 10 + r];
      // Rows are dropped by their time and not by their name, because one case expects a nameless
      // row of 40 seconds.
      if (row.stats.lockSeconds != 0) rows.emplace_back(row.name, row.stats.lockSeconds);
    }
    EXPECT_EQ(rows, cases[t].after);
  }
}

// A level row and its blob have to move together, or a result would end up with another row's
// data. Level 81 is different: table A alone is ranked, and table B and both blob arrays follow
// it.
TEST(MasterMerge, LevelRowsMoveWithTheirBlobs) {
  CGameFolder folder;
  std::unique_ptr<LevelFile> level0 = MakeLevel(0);
  const float timesA[] = {10, 20, 30};
  for (int r = 0; r < 3; ++r) {
    level0->tableA[r] = LevelRow(("a" + std::to_string(r)).c_str(), timesA[r]);
    level0->blobsA[r].words[0] = 100 + r;
  }
  level0->tableB[0] = LevelRow("b0", 10);
  level0->tableB[1] = LevelRow("b1", 20);
  level0->blobsB[0].words[0] = 200;
  level0->blobsB[1].words[0] = 201;
  WriteLevel(*level0, 0);
  std::unique_ptr<LevelFile> level81 = MakeLevel(81);
  for (int r = 0; r < 5; ++r) {
    level81->tableA[r] = LevelRow(("x" + std::to_string(r)).c_str(), 10.0f * (r + 1));
    // All of table B stands at 99, so MB's time of 1 would take row 0 if that table were ranked on
    // its own.
    level81->tableB[r] = LevelRow(("y" + std::to_string(r)).c_str(), 99);
    level81->blobsA[r].words[0] = 300 + r;
    level81->blobsB[r].words[0] = 400 + r;
  }
  WriteLevel(*level81, 81);

  std::unique_ptr<MasterImage> master = MakeMaster();
  LevelSlice& slice0 = master->slices[0];
  // 15 goes between 10 and 20. N's 5 then takes row 0 and pushes M down to row 2, so the second
  // insert has to work on the result of the first.
  slice0.tableA[0] = LevelRow("M", 15);  // row 1
  slice0.blobsA[0].words[0] = 900;
  slice0.tableA[1] = LevelRow("N", 5);  // then row 0
  slice0.blobsA[1].words[0] = 902;
  // 25 is slower than both rows of table B and takes the first empty one, row 2.
  slice0.tableB[0] = LevelRow("Q", 25);
  slice0.blobsB[0].words[0] = 901;
  LevelSlice& slice81 = master->slices[81];
  std::memset(slice81.name, 'Z', sizeof slice81.name);  // only its number is checked
  slice81.tableA[0] = LevelRow("M", 35);                // row 3
  slice81.tableB[0] = LevelRow("MB", 1);                // not compared, but moves with it
  slice81.blobsA[0].words[0] = 990;
  slice81.blobsB[0].words[0] = 991;
  // M, N and Q in level 0 make three; the pair M and MB in level 81 counts once.
  EXPECT_EQ(Merge(*master), 4);

  std::unique_ptr<LevelFile> merged = ReadLevel(0);
  ASSERT_TRUE(merged);
  EXPECT_EQ(Names(merged->tableA), (std::vector<std::string>{"N", "a0", "M", "a1", "a2", "", "", "", "", ""}));
  EXPECT_EQ(BlobMarks(merged->blobsA, 5), (std::vector<int>{902, 100, 900, 101, 102}));
  EXPECT_EQ(Names(merged->tableB)[2], "Q");
  EXPECT_EQ(BlobMarks(merged->blobsB, 3), (std::vector<int>{200, 201, 901}));
  merged = ReadLevel(81);
  ASSERT_TRUE(merged);
  EXPECT_EQ(Names(merged->tableA), (std::vector<std::string>{"x0", "x1", "x2", "M", "x3", "x4", "", "", "", ""}));
  EXPECT_EQ(Names(merged->tableB), (std::vector<std::string>{"y0", "y1", "y2", "MB", "y3", "y4", "", "", "", ""}));
  EXPECT_EQ(BlobMarks(merged->blobsA, 6), (std::vector<int>{300, 301, 302, 990, 303, 304}));
  EXPECT_EQ(BlobMarks(merged->blobsB, 6), (std::vector<int>{400, 401, 402, 991, 403, 404}));
  // The level file keeps its own name; the Z bytes of the slice are not copied into it.
  EXPECT_EQ(std::string(merged->name), "bo_level81.bol");

  // The game loads the merged files with its own reader.
  auto field = std::make_unique<CPlayfield>();
  EXPECT_NE(field->LoadLevel("bo_level0.bol", 1), nullptr);
  EXPECT_NE(field->LoadLevel("bo_level81.bol", 1), nullptr);
}

TEST(MasterMerge, AnInvalidSliceStopsTheLevels) {
  CGameFolder folder;
  // Levels on both sides of the bad slice, including 81, which follows different rules from the
  // rest but must also stay untouched.
  for (int n : {0, 5, 11, 12, 13, 81}) {
    std::unique_ptr<LevelFile> level = MakeLevel(n);
    level->tableA[0] = LevelRow("own", 10);
    WriteLevel(*level, n);
  }
  std::unique_ptr<MasterImage> master = MakeMaster();
  for (int n = 0; n <= 81; ++n) master->slices[n].tableA[0] = LevelRow("M", 5);
  // One wrong number is enough: slice 12 is refused, and the valid slices after it are no longer
  // used.
  master->slices[12].levelNumber = 99;
  master->mainSet1[0] = ScoreEntry("Early", 10);
  std::map<int, std::vector<uint8_t>> before;
  for (int n : {12, 13, 81}) before[n] = FileBytes(folder.Path(LevelPath(n)));

  // Reports failure although levels 0, 5 and 11 are already written; finished files are not rolled
  // back.
  EXPECT_EQ(Merge(*master), -1);
  for (int n : {0, 5, 11}) EXPECT_EQ(std::string(ReadLevel(n)->tableA[0].name), "M") << n;
  for (int n : {12, 13, 81}) EXPECT_EQ(FileBytes(folder.Path(LevelPath(n))), before[n]) << n;
  // The lists are saved before the levels begin, so a bad slice cannot take them back.
  EXPECT_EQ(std::string(ReadList(kListMainSet1)[0].name), "Early");  // the lists stay merged
  EXPECT_NE(folder.LogText().find("level slice 12"), std::string::npos);
}

// Unlike a bad slice, a level file that is missing or too short does not end the merge. It is
// skipped without being created or changed, and the levels after it are still merged.
TEST(MasterMerge, MissingAndShortLevelFilesArePassedOver) {
  CGameFolder folder;
  for (int n : {4, 6}) {
    std::unique_ptr<LevelFile> level = MakeLevel(n);
    level->tableA[0] = LevelRow(("own" + std::to_string(n)).c_str(), 10);
    // A tag that differs by level, so that data left over from level 4 would be noticed in level
    // 6.
    level->blobsA[0].words[0] = n;
    WriteLevel(*level, n);
  }
  const std::vector<uint8_t> shortFile(1000, 7);
  WriteBytes(folder.Path(LevelPath(7)), shortFile);
  std::unique_ptr<MasterImage> master = MakeMaster();
  for (int n = 4; n <= 7; ++n) master->slices[n].tableA[0] = LevelRow(("M" + std::to_string(n)).c_str(), 5);

  // Levels 4 and 6 take one entry each; 5 has no file and 7 is too short.
  EXPECT_EQ(Merge(*master), 2);
  EXPECT_FALSE(fs::exists(LevelPath(5)));
  EXPECT_EQ(FileBytes(folder.Path(LevelPath(7))), shortFile);
  std::unique_ptr<LevelFile> level6 = ReadLevel(6);
  ASSERT_TRUE(level6);
  EXPECT_EQ(std::string(level6->name), "bo_level6.bol");
  EXPECT_EQ(level6->levelNumber, 6);
  EXPECT_EQ(Names(level6->tableA)[0], "M6");
  EXPECT_EQ(Names(level6->tableA)[1], "own6");
  // The old blob moved down with own6 and still carries level 6's tag.
  EXPECT_EQ(level6->blobsA[1].words[0], 6);
}

TEST(MasterMerge, UntrustedMasterRows) {
  CGameFolder folder;
  WriteLevel(*MakeLevel(0), 0);
  std::unique_ptr<MasterImage> master = MakeMaster();
  const float kInfinity = std::numeric_limits<float>::infinity();
  master->mainSet1[10] = ScoreEntry("", 100);
  // Fills the whole field, so nothing inside it ends the name. The merge has to accept the row and
  // store it with its last byte set to 0.
  std::memset(master->mainSet1[10].name, 'X', kNameBytes);  // no end inside its field
  master->mainSet1[20] = ScoreEntry("Inf", 100);
  // Not the value the row is ranked by: a single float that is not finite keeps the whole record
  // out, even with a score that would go in.
  master->mainSet1[20].stats.pacePart = kInfinity;
  master->mainSet1[60] = ScoreEntry("Group", 100);  // its statistics group holds a NaN
  // The middle record of the group of three, so testing just the first one would miss it. The
  // entry stays out together with its group.
  StatsSlot(master.get(), 6, 1)[1].fallRate = std::numeric_limits<float>::quiet_NaN();
  master->slices[0].tableA[0] = LevelRow("NaN", std::numeric_limits<float>::quiet_NaN());
  master->slices[0].tableB[0] = LevelRow("Blob", 5);
  const float bad = kInfinity;
  // The first float of blob entry 3, at word 151. The row's own time of 5 is fine, so it is the
  // blob that keeps the entry out.
  std::memcpy(&master->slices[0].blobsB[0].words[1 + 50 * 3], &bad, sizeof bad);

  // Only the row with the long name goes in.
  EXPECT_EQ(Merge(*master), 1);
  const std::vector<HighScoreRecord> main = ReadList(kListMainSet1);
  EXPECT_EQ(std::string(main[10].name), std::string(255, 'X'));
  // Byte 7295 of the file: ten records of 704 bytes, then the last byte of the name field.
  EXPECT_EQ(FileBytes(kMainListFile).at(10 * sizeof(HighScoreRecord) + 255), 0);  // as stored
  EXPECT_EQ(main[20].name[0], 0);
  EXPECT_EQ(main[60].name[0], 0);
  // No group was merged, so the missing statistics file is not created either.
  EXPECT_FALSE(fs::exists("hs/StatsB.vho"));
  EXPECT_EQ(ReadLevel(0)->tableA[0].name[0], 0);
  EXPECT_EQ(ReadLevel(0)->tableB[0].name[0], 0);
}

// A player folder with something to merge in every kind of file, and the master that brings it.
void WriteSampleFolder() {
  // Table 6 is used because it has statistics groups, so a merge into it touches the list and its
  // statistics file together.
  for (ListFamily family : {kListMainSet1, kListMainSet0, kListMini}) {
    std::vector<HighScoreRecord> list = EmptyList(family);
    for (int r = 0; r < 10; ++r) list[60 + r] = ScoreEntry(("P" + std::to_string(r)).c_str(), 1000 - 100 * r);
    WriteList(family, list);
  }
  std::vector<HighScoreRecord> trial = EmptyList(kListTrial);
  for (int r = 0; r < 10; ++r) trial[r] = TrialEntry(("T" + std::to_string(r)).c_str(), 10.0f * (r + 1), r + 1);
  WriteList(kListTrial, trial);
  std::vector<StatsRecord> stats;
  for (int i = 0; i < 30; ++i) stats.push_back(TaggedStats(100 + i));
  for (const char* name : {"hs/StatsB.vho", "hs/StatsBO.vho"})
    ASSERT_TRUE(CRecordFile().WriteStats(name, stats.data(), 30));
  // Five levels are enough; the master offers a row for every level, and those without a file are
  // passed over.
  for (int n = 0; n <= 4; ++n) {
    std::unique_ptr<LevelFile> level = MakeLevel(n);
    level->tableA[0] = LevelRow("own", 10);
    WriteLevel(*level, n);
  }
}

// Brings one entry for each of the four lists and one for each of the five level files, 9 in all.
// The 850 takes row 2, and the times of 5 take row 0.
std::unique_ptr<MasterImage> SampleMaster() {
  std::unique_ptr<MasterImage> master = MakeMaster();
  master->mainSet1[60] = ScoreEntry("M1", 850);
  master->mainSet0[60] = ScoreEntry("M0", 850);
  master->miniLists[60] = ScoreEntry("Mm", 850);
  master->trialLists[0] = TrialEntry("Mt", 5, 99);
  for (int n = 0; n <= 81; ++n) master->slices[n].tableA[0] = LevelRow("M", 5);
  return master;
}

struct Sabotage {
  const char* label;
  std::function<void()> apply;
  std::set<std::string> kept;  // files left as they were; every other file must be fully merged
};

// First merges an undisturbed folder to learn what each file looks like when finished. Then each
// case disturbs one file in a new folder, and afterwards every file must equal either its state
// before the merge or that finished state, never a mixture.
TEST(MasterMerge, AFailedMergeLeavesEachFileAsItWasOrFullyMerged) {
  std::map<std::string, std::vector<uint8_t>> merged;
  {
    // The inner block ends this folder's life before the cases open their own.
    CGameFolder reference;
    WriteSampleFolder();
    ASSERT_EQ(Merge(*SampleMaster()), 9);
    merged = reference.Files();
  }
  // Levels are written in rising order and the merge stops at the failure, so level 4 stays as it
  // was while 0 to 2 are finished.
  const std::set<std::string> levels3and4 = {"bo_level3.bol", "bo_level4.bol"};
  // All the files of the sample. Nothing may change when the first write fails, and that write is
  // the set 1 list.
  const std::set<std::string> fromSet1 = {"hs/HighScore.vho",   "hs/StatsB.vho",  "hs/HighScoreNo.vho",
                                          "hs/StatsBO.vho",     "hs/HighScoreTr.vho",
                                          "hs/MiniHighScore.vho", "bo_level0.bol", "bo_level1.bol",
                                          "bo_level2.bol",      "bo_level3.bol",  "bo_level4.bol"};
  std::set<std::string> fromStats1 = fromSet1;
  // The list is written before its statistics, so when the statistics file fails the list is
  // already merged.
  fromStats1.erase("hs/HighScore.vho");
  // The last two cases put a directory in the place of a file, which cannot be read as one. Both
  // expect every file to be kept, even the set 1 list: the merge has to read all the lists and
  // statistics before it writes the first of them.
  const Sabotage cases[] = {
      {"a level file marked read-only",
       [] { fs::permissions("bo_level3.bol", fs::perms::owner_read | fs::perms::group_read); },
       levels3and4},
      {"a level file whose write fails", [] { BlockReplacingWrite("bo_level3.bol"); }, levels3and4},
      {"the set-1 list's write fails", [] { BlockReplacingWrite("hs/HighScore.vho"); }, fromSet1},
      {"a statistics file's write fails", [] { BlockReplacingWrite("hs/StatsB.vho"); }, fromStats1},
      {"a statistics file that cannot be read",
       [] {
         fs::remove("hs/StatsB.vho");
         fs::create_directory("hs/StatsB.vho");
       },
       fromSet1},
      {"a list that cannot be read",
       [] {
         fs::remove("hs/HighScoreTr.vho");
         fs::create_directory("hs/HighScoreTr.vho");
       },
       fromSet1},
  };
  for (const Sabotage& c : cases) {
    SCOPED_TRACE(c.label);
    CGameFolder folder;
    WriteSampleFolder();
    c.apply();
    // Taken after the disturbance, so that its own effect on the folder is not mistaken for work
    // of the merge.
    const std::map<std::string, std::vector<uint8_t>> before = folder.Files();
    EXPECT_EQ(Merge(*SampleMaster()), -1);
    const std::map<std::string, std::vector<uint8_t>> after = folder.Files();
    // The names from both snapshots, so that a file that vanished is noticed as well as one that
    // appeared.
    std::set<std::string> names;
    for (const auto& [name, bytes] : before) names.insert(name);
    for (const auto& [name, bytes] : after) names.insert(name);
    for (const std::string& name : names) {
      const auto& expected = c.kept.count(name) ? before : merged;
      const bool shouldExist = expected.count(name) > 0;
      // Stops here on a mismatch, because at() below would throw for a name that is not in the
      // map.
      ASSERT_EQ(after.count(name) > 0, shouldExist) << name;
      if (shouldExist) {
        EXPECT_TRUE(after.at(name) == expected.at(name)) << name;
      }
    }
  }
}

TEST(MasterMerge, MasterFileMustBeWholeAndCountsAreShown) {
  CGameFolder folder;
  WriteSampleFolder();
  const std::map<std::string, std::vector<uint8_t>> untouched = folder.Files();
  // One file far too short and one a single byte too long.
  for (size_t size : {size_t{1} << 20, sizeof(MasterImage) + 1}) {
    WriteBytes(kMasterImageFile, std::vector<uint8_t>(size, 0));
    // A value the merge does not produce here, so that a result left from an earlier run cannot
    // pass for the new one.
    g_mergeOutcome = 5;
    MergeMasterList();
    EXPECT_EQ(g_mergeOutcome, -1) << size;
    std::map<std::string, std::vector<uint8_t>> files = folder.Files();
    // The master lies in the same folder but was not there for the first snapshot, so it is taken
    // out before comparing.
    files.erase(kMasterImageFile);
    EXPECT_TRUE(files == untouched) << size;
  }

  std::vector<std::string> texts;
  // A lambda without captures, since the sink takes a plain function pointer; the vector comes in
  // through the context.
  g_statusSink = {[](void* context, const char* text) {
                    static_cast<std::vector<std::string>*>(context)->push_back(text);
                  },
                  &texts};
  HostUseFakeClock(0, 0);  // a clock that stands still: only the first and the final counts show
  WriteBytes(kMasterImageFile, SampleMaster().get(), sizeof(MasterImage));
  MergeMasterList();
  HostUseRealClock();
  // The sink is global and points at the local vector, so it must be cleared before this test
  // returns.
  g_statusSink = {nullptr, nullptr};
  ReleaseMasterImage();
  EXPECT_EQ(g_mergeOutcome, 9);
  ASSERT_GE(texts.size(), 2u);
  // The first comparison is counted before the text goes out and nothing is merged yet. The blank
  // at the end belongs to main set 1.
  EXPECT_EQ(texts.front(), "1 Scores processed ----- 0 Merged ");
  int processed = 0, count = 0;
  char blank = 0;
  // %c does not skip blanks, so a result of 3 proves that a character follows "Merged"; the last
  // level's text ends in one.
  ASSERT_EQ(std::sscanf(texts.back().c_str(), "%d Scores processed ----- %d Merged%c", &processed,
                        &count, &blank), 3);
  EXPECT_EQ(count, 9);
  EXPECT_EQ(blank, ' ');
  EXPECT_GT(processed, 9);
  // With the clock standing still no interval runs out, so the comparisons after the first add no
  // texts of their own.
  EXPECT_LT(texts.size(), 10u);
}

}  // namespace
