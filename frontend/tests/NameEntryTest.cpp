/*
 * Drives the high-score name entry frame by frame and checks what it leaves in memory and on disk.
 * A score is first qualified, which stages a record and picks a row; the entry function is then
 * called once per frame with simulated keys until Enter or the back button stores the name. The
 * stored row is compared byte for byte with the list file in the scene's folder, and for tables
 * with statistics the matching statistics file is read back too. The main table is chosen through
 * the global g_currentMainTable, so the tests that change it set it back to 0 at their end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GameFlow.h"
#include "NameEntry.h"
#include "RequestTable.h"
#include "ScoreLayout.h"
#include "ScoreTables.h"
#include "ScoreTestSupport.h"
#include "TextEntryKeys.h"

namespace {

// The codes follow the keyboard's rows: kKeyQ + 0 to kKeyQ + 9 type QWERTYUIOP, which the length
// test relies on.
constexpr int kKeyA = 30, kKeyS = 31, kKeyQ = 16, kKeyM = 50, kKey7 = 8, kKey1 = 2;

// A frame of input for the name entry: keys pressed this frame, keys held from before.
struct Keys {
  std::vector<int> pressed;
  std::vector<int> held;
};

// A game in the name entry of main table `table`, row `row` of an empty table.
void StartMainEntry(CGame& game, int table, int score = 500) {
  // QualifyMain receives only the record, so the table has to be set before the call. The row
  // follows from the score and is read back from game.entryRow.
  g_currentMainTable = table;
  ASSERT_GE(game.QualifyMain(RecordWith(score)), 0);
}

// The entry's first frame takes the row in; the letters wait for a frame with every key up, so a
// key still held from the game types nothing.
std::string TypedName(CGame& game, const std::vector<Keys>& frames) {
  // Nothing here presses Enter, so the name comes from the staged entry and has not been stored in
  // a table row yet.
  ReleaseKeys();
  game.EnterMainName(game.entryRow);
  for (const Keys& keys : frames) {
    // Each frame is built from nothing: all keys up, then the held ones, then the new presses. A
    // key that should stay down must therefore be listed in `held` of every following frame.
    ReleaseKeys();
    for (int code : keys.held) HoldKey(code);
    for (int code : keys.pressed) PressKey(code);
    game.EnterMainName(game.entryRow);
    // Closes the frame after the entry has read it, so that a press counts as new in one frame
    // only.
    EndFrame();
  }
  ReleaseKeys();
  return game.stagedEntry.name;
}

// Each key pressed and released in turn.
std::vector<Keys> Taps(const std::vector<int>& codes) {
  // Every code gives two frames, the press and an empty one. The empty frame lets the key go;
  // without it the next letter would go down while another is held and would not be taken.
  std::vector<Keys> frames;
  for (int code : codes) {
    frames.push_back({{code}, {}});
    frames.push_back({});
  }
  return frames;
}

std::vector<Keys> operator+(std::vector<Keys> a, const std::vector<Keys>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The list files hold the records as they lie in memory, so a row can be compared with its slice
// of the file without decoding any field.
std::vector<uint8_t> RecordBytes(const HighScoreRecord& record) {
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&record);
  return std::vector<uint8_t>(bytes, bytes + sizeof record);
}

std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, size_t offset, size_t size) {
  // A range past the end gives an empty vector, so a file that is too short fails the comparison
  // instead of being read out of bounds.
  if (offset + size > bytes.size()) return {};
  return std::vector<uint8_t>(bytes.begin() + static_cast<long>(offset), bytes.begin() + static_cast<long>(offset + size));
}

std::vector<StatsRecord> ReadStatsFile(const CScoreScene& scene, const char* name) {
  const std::vector<uint8_t> bytes = scene.File(name);
  // The division drops an incomplete record at the end, so the callers check the number of whole
  // records.
  std::vector<StatsRecord> records(bytes.size() / sizeof(StatsRecord));
  // An empty vector may hand out a null pointer, which memcpy must not be given even for zero
  // bytes.
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(StatsRecord));
  return records;
}

}  // namespace

TEST(NameEntry, TypesOneCharacterPerPressUpToNineteen) {
  std::vector<int> letters;
  // 25 presses run through the row two and a half times. The first 19 stay (QWERTYUIOP, then
  // QWERTYUIO); the four further taps change nothing, Backspace takes the last O away, and 7 fills
  // the free place, which makes 19 again.
  for (int i = 0; i < 25; ++i) letters.push_back(kKeyQ + i % 10);
  struct Case {
    const char* name;
    std::vector<Keys> frames;
    std::string expected;
  };
  // In the second case S goes down while A is still held and is lost for good: holding both does
  // not type it later. M counts because an empty frame came before it. Shift is the exception in
  // the last case, where S is taken although Shift never went up.
  const Case cases[] = {
      {"25 letters keep 19, then nothing is taken until Backspace",
       Taps(letters) + Taps({kKey1, kKeyCodeSpace, kKeyCodeComma, kKeyA}) + Taps({kKeyCodeBackspace, kKey7}),
       "QWERTYUIOPQWERTYUI7"},
      {"a letter held while another goes down gives one character",
       std::vector<Keys>{{{kKeyA}, {}}, {{kKeyS}, {kKeyA}}, {{}, {kKeyA, kKeyS}}, {}, {{kKeyM}, {}}}, "AM"},
      {"a digit held over frames is typed once", std::vector<Keys>{{{kKey7}, {}}, {{}, {kKey7}}, {{}, {kKey7}}}, "7"},
      {"Backspace on an empty name does nothing", Taps({kKeyCodeBackspace, kKeyA}), "A"},
      {"punctuation and space", Taps({kKeyA, kKeyCodeSpace, kKeyCodePeriod, kKeyCodeMinus, kKeyCodeComma}), "A .-,"},
      {"Shift held for a capital does not hold the next letter back",
       std::vector<Keys>{{{kKeyA}, {kKeyCodeLeftShift}}, {{}, {kKeyCodeLeftShift}}, {{kKeyS}, {kKeyCodeLeftShift}}},
       "AS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case, so no typed text or stored row carries over into the next one.
    CScoreScene scene;
    StartMainEntry(scene.game(), 0);
    EXPECT_EQ(TypedName(scene.game(), c.frames), c.expected);
    EXPECT_EQ(NameEntryLength(kNameEntryMain), static_cast<int>(c.expected.size()));
  }
  g_currentMainTable = 0;
}

TEST(NameEntry, EnterStoresTheEntryAndRewritesTheWholeListOfItsSet) {
  // Both score sets go through the same steps; set 1 belongs to HighScore.vho and any change must
  // stay out of the other set's file.
  for (int set : {1, 0}) {
    SCOPED_TRACE(set);
    CScoreScene scene;
    CGame& game = scene.game();
    game.MainScoreSet = set;
    game.MainTableRows(set, 3)[0] = Entry("Best", 9000, 40);
    game.MainTableRows(set, 3)[1] = Entry("Second", 800, 5);
    game.MainTableRows(set, 79)[9] = Entry("Kept", 1, 1);  // tables no screen shows are saved too
    // 850 lies between 9000 and 800, so the new record belongs in row 1 and "Second" moves to row
    // 2.
    StartMainEntry(game, 3, 850);
    ASSERT_EQ(game.entryRow, 1);
    TypedName(game, Taps({kKeyA, kKeyS}));
    PressKey(kKeyCodeEnter);
    game.EnterMainName(game.entryRow);
    EndFrame();
    ReleaseKeys();

    HighScoreRecord* rows = game.MainTableRows(set, 3);
    EXPECT_STREQ(rows[1].name, "AS");
    EXPECT_EQ(rows[1].stats.score, 850);
    EXPECT_STREQ(rows[2].name, "Second");
    // Storing also ends the entry: the panel starts to close, the highlight goes, and the staged
    // name is emptied so that the next entry cannot inherit it.
    EXPECT_EQ(game.tableScreenState, kTablePanelClosing);
    EXPECT_EQ(game.mainNameEntered, 1);
    EXPECT_EQ(game.highlightedRow, -1);
    EXPECT_EQ(game.stagedEntry.name[0], 0);
    EXPECT_EQ(ScoreSaveFailed(), 0);
    const std::vector<uint8_t> file = scene.File(set == 1 ? "hs/HighScore.vho" : "hs/HighScoreNo.vho");
    // 563,200 bytes are 80 tables of 10 rows of 704 bytes: the whole set is written, not just the
    // changed table.
    ASSERT_EQ(file.size(), 563200u);
    // A row's offset is (table * 10 + row) * 704, here record 31 of the file.
    EXPECT_EQ(Slice(file, (3 * 10 + 1) * 704, 704), RecordBytes(rows[1]));
    EXPECT_EQ(Slice(file, (79 * 10 + 9) * 704, 704), RecordBytes(game.MainTableRows(set, 79)[9]));
    EXPECT_TRUE(scene.File(set == 1 ? "hs/HighScoreNo.vho" : "hs/HighScore.vho").empty());
  }
  g_currentMainTable = 0;
}

TEST(NameEntry, EnterOnAnEmptyNameStoresAnEmptyNameAndTheLastRowFallsOff) {
  CScoreScene scene;
  CGame& game = scene.game();
  HighScoreRecord* rows = game.MainTableRows(1, 3);
  // Scores run from 1000 down to 100 in steps of 100. 350 fits between 400 in row 6 and 300 in row
  // 7, so it takes row 7, and 300 and 200 each move down one row.
  for (int r = 0; r < 10; ++r) rows[r] = Entry(r == 9 ? "Last" : "Old", 1000 - 100 * r);
  StartMainEntry(game, 3, 350);
  ASSERT_EQ(game.entryRow, 7);
  // Enter is already down in the entry's very first call. Unlike the letters it does not wait for
  // a frame with every key up, so a single call takes the row in and stores it.
  PressKey(kKeyCodeEnter);
  game.EnterMainName(7);
  ReleaseKeys();
  EXPECT_EQ(rows[7].name[0], 0);
  EXPECT_EQ(rows[7].stats.score, 350);
  EXPECT_EQ(rows[8].stats.score, 300);
  EXPECT_EQ(rows[9].stats.score, 200);  // "Last" (100) is gone
  const std::vector<uint8_t> file = scene.File("hs/HighScore.vho");
  EXPECT_EQ(file.size(), 563200u);
  // Table 3, row 7: record 3 * 10 + 7 = 37.
  EXPECT_EQ(Slice(file, 37 * 704, 704), RecordBytes(rows[7]));
  g_currentMainTable = 0;
}

TEST(NameEntry, AMainEntryWithStatisticsShiftsItsFileByOneRow) {
  // Table 34 keeps four players a row ("hs/StatsQ.vho", 40 records).
  CScoreScene scene;
  CGame& game = scene.game();
  std::vector<StatsRecord> old(40);
  // Every old record gets its own score, so the check below can tell exactly where each one went.
  for (int i = 0; i < 40; ++i) old[i].score = 1000 + i;
  WriteBytes(scene.folder().Path("hs/StatsQ.vho"), old.data(), old.size() * sizeof(StatsRecord));
  // One staged record for each of the four players, with scores 50 to 53; they go into the file
  // together with the entry's row.
  for (int s = 0; s < 4; ++s) game.StoreStatsRecord(RecordWith(50 + s), s);
  StartMainEntry(game, 34, 700);
  PressKey(kKeyCodeEnter);
  game.EnterMainName(0);
  ReleaseKeys();
  const std::vector<StatsRecord> stats = ReadStatsFile(scene, "hs/StatsQ.vho");
  ASSERT_EQ(stats.size(), 40u);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(stats[s].score, 50 + s);
  // The new row 0 takes records 0 to 3, so each old record moves down by four: record 4 now holds
  // 1000 and record 39 holds 1035. The old last row, 1036 to 1039, falls off.
  for (int i = 4; i < 40; ++i) EXPECT_EQ(stats[i].score, 1000 + i - 4) << i;
  // The staged records are emptied once written, so they cannot turn up again in a later entry.
  for (const StatsRecord& staged : game.statsGroups[0].staged) EXPECT_EQ(staged.score, 0);
  EXPECT_TRUE(scene.File("hs/StatsQO.vho").empty());
  g_currentMainTable = 0;
}

TEST(NameEntry, AFirstEntryCreatesTheStatisticsFileWithOnlyItsRow) {
  CScoreScene scene;
  CGame& game = scene.game();
  game.MainScoreSet = 0;
  game.MainTableRows(0, 12)[0] = Entry("First", 900);
  game.MainTableRows(0, 12)[1] = Entry("Second", 800);
  // Four records are staged although the table keeps two players; the last two must not reach the
  // file.
  for (int s = 0; s < 4; ++s) game.StoreStatsRecord(RecordWith(7 + s), s);
  StartMainEntry(game, 12, 100);  // table 12 keeps two players: "hs/StatsDO.vho" in set 0
  ASSERT_EQ(game.entryRow, 2);
  PressKey(kKeyCodeEnter);
  game.EnterMainName(2);
  ReleaseKeys();
  const std::vector<StatsRecord> stats = ReadStatsFile(scene, "hs/StatsDO.vho");
  ASSERT_EQ(stats.size(), 20u);
  // Row 2 of a two-player table covers records 2 * 2 = 4 and 5, which get 7 and 8. The two older
  // entries never had statistics, so their records stay zero.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(stats[i].score, i == 4 ? 7 : i == 5 ? 8 : 0) << i;
  g_currentMainTable = 0;
}

TEST(NameEntry, AFailedSaveKeepsTheOldFilesWholeAndIsReported) {
  CScoreScene scene;
  CGame& game = scene.game();
  game.MainTableRows(1, 5)[0] = Entry("Standing", 300);
  // A first save that works gives the test an old list to protect.
  ASSERT_EQ(game.recordFile.WriteHighScores(game.MainTableRows(1, 0), 1), 1);
  std::vector<StatsRecord> stats(20);
  stats[0].score = 42;
  WriteBytes(scene.folder().Path("hs/StatsA.vho"), stats.data(), stats.size() * sizeof(StatsRecord));
  const std::vector<uint8_t> list = scene.File("hs/HighScore.vho");
  const std::vector<uint8_t> statsBytes = scene.File("hs/StatsA.vho");
  // The block comes after the old files are written and read, since from here on the list cannot
  // be replaced.
  BlockReplacingWrite(scene.folder().Path("hs/HighScore.vho"));
  StartMainEntry(game, 5, 900);
  PressKey(kKeyCodeEnter);
  game.EnterMainName(0);
  ReleaseKeys();
  EXPECT_EQ(ScoreSaveFailed(), 1);
  EXPECT_EQ(scene.File("hs/HighScore.vho"), list);
  // The list was not saved, so its statistics stay as they were too.
  EXPECT_EQ(scene.File("hs/StatsA.vho"), statsBytes);
  // The next entry starts with a clean report.
  g_currentMainTable = 6;
  ASSERT_GE(game.QualifyMain(RecordWith(5)), 0);
  // No key is down, so this frame only takes the row in; the failure from the last entry must be
  // gone before anything is saved again.
  game.EnterMainName(game.entryRow);
  EXPECT_EQ(ScoreSaveFailed(), 0);
  g_currentMainTable = 0;
}

TEST(NameEntry, LeavingTheTimeTrialScreenFinishesTheEntryAndTheNextStartsClean) {
  CScoreScene scene;
  CGame& game = scene.game();
  game.trialTable = 4;
  game.TrialTableRows(4)[0] = Entry("Quick", 0, 0, 20.0f);
  // Time-trial rows are ranked by lockSeconds with the shortest time first: 30 goes below 20 into
  // row 1, and the 10 further down goes to row 0.
  ASSERT_EQ(game.QualifyTrial(RecordWith(0, 30.0f)), 1);
  // Once the panel stands the entry takes its row in; type, then leave with the back button.
  RunUntil([&] { game.TrialTableScreen(); }, [&] { return game.TrialTableRows(4)[1].stats.lockSeconds == 30.0f; });
  ASSERT_EQ(game.trialScreenState, kTrialNameEntry);
  for (int code : {kKeyA, kKeyS}) {
    PressKey(code);
    game.TrialTableScreen();
    EndFrame();
    ReleaseKeys();
    game.TrialTableScreen();
    EndFrame();
  }
  // Leaving by the button stores the name just as Enter does, so what was typed is not lost. The
  // screen answers -1 and its state and new row are reset.
  ClickOn(game.buttons[kScoreBackButton]);
  EXPECT_EQ(game.TrialTableScreen(), -1);
  EXPECT_EQ(g_clickLatch, -2);
  EXPECT_EQ(game.trialNewRow, -1);
  EXPECT_EQ(game.trialScreenState, 0);
  EXPECT_EQ(game.trialNameEntered, 1);
  EXPECT_STREQ(game.TrialTableRows(4)[1].name, "AS");
  EXPECT_EQ(game.TrialTableRows(4)[1].stats.lockSeconds, 30.0f);
  EXPECT_EQ(Slice(scene.File("hs/HighScoreTr.vho"), 41 * 704, 704), RecordBytes(game.TrialTableRows(4)[1]));
  LiftMouse();
  // A later qualification begins a fresh entry: a new row taken in, nothing typed.
  ASSERT_EQ(game.QualifyTrial(RecordWith(0, 10.0f)), 0);
  game.EnterTrialName();
  EXPECT_EQ(NameEntryLength(kNameEntryTrial), 0);
  EXPECT_EQ(game.TrialTableRows(4)[0].stats.lockSeconds, 10.0f);
  // The new best time pushed both older rows down one place, so "AS" is now in row 2.
  EXPECT_STREQ(game.TrialTableRows(4)[2].name, "AS");
}

TEST(NameEntry, AnEntryWithoutARowWritesNothing) {
  CScoreScene scene;
  CGame& game = scene.game();
  game.trialScreenState = kTrialNameEntry;
  // -1 means that no row was won. The Enter press would store an entry if there were one; here the
  // call only returns the screen to its resting state.
  game.trialNewRow = -1;
  PressKey(kKeyCodeEnter);
  EXPECT_EQ(game.EnterTrialName(), 0);
  EXPECT_EQ(game.trialScreenState, 0);
  game.tableScreenState = kTableNameEntry;
  // Rows run from 0 to 9, so 10 is the first one outside the table and is turned down in the same
  // way.
  EXPECT_EQ(game.EnterMiniName(10), 0);
  EXPECT_EQ(game.tableScreenState, kTableBrowse);
  EXPECT_TRUE(scene.File("hs/HighScoreTr.vho").empty());
  EXPECT_TRUE(scene.File("hs/MiniHighScore.vho").empty());
}

TEST(NameEntry, EditingATimeTrialRowKeepsItsRecordAndGivesItANewName) {
  CScoreScene scene;
  CGame& game = scene.game();
  game.trialTable = 0;
  game.TrialTableRows(0)[3] = Entry("Old name", 0, 0, 44.0f);
  game.trialScreenState = kTrialNameEntry;
  // The edit keeps a typing state of its own. It is cleared by hand here because the test calls
  // the edit directly instead of coming through the screen.
  ResetNameEntry(kNameEntryTrialEdit);
  // This first frame has every key up, so the M of the next frame is taken as a new press. The
  // typed name starts empty and replaces the old one entirely.
  game.EditTrialName(3);
  PressKey(kKeyM);
  game.EditTrialName(3);
  ReleaseKeys();
  PressKey(kKeyCodeEnter);
  game.EditTrialName(3);
  ReleaseKeys();
  EXPECT_STREQ(game.TrialTableRows(0)[3].name, "M");
  EXPECT_EQ(game.TrialTableRows(0)[3].stats.lockSeconds, 44.0f);
  EXPECT_EQ(game.TrialTableRows(0)[4].name[0], 0);  // nothing shifted
  EXPECT_EQ(game.trialScreenState, 0);
}

TEST(NameEntry, NamesShrinkToTheirColumnAndStopAtTheSmallestSize) {
  CScoreScene scene;
  CTextLayer& text = scene.game().textLayers[kTextMain];
  const int limit = Scaled(kNameWidthLimit);
  int kept = 0;
  // The function returns the text size and gives the number of characters to draw through `kept`.
  // A short name keeps the wanted size and all its letters.
  const int shortSize = FittedNameSize(text, "Ann", 30, limit, 0, &kept);
  EXPECT_EQ(shortSize, 30);
  EXPECT_EQ(kept, 3);
  const char* longer = "Maximilian Fairweather";
  const int size = FittedNameSize(text, longer, 30, limit, 0, &kept);
  EXPECT_LT(size, 30);
  EXPECT_LT(text.TextWidth(longer, size), limit);
  // One size larger would reach the limit, so the name is shrunk no further than it has to be.
  EXPECT_GE(text.TextWidth(longer, size + 1), limit);
  // A 255-character name from a merged file (no terminating zero in its field) ends at the
  // smallest size, cut to fit.
  char hostile[kNameBytes];
  std::memset(hostile, 'W', sizeof hostile);
  // The field has no ending zero, so the length has to be bounded by the field and not by the
  // text. Once the smallest size is still too wide, characters are cut instead.
  const int smallest = FittedNameSize(text, hostile, 30, limit, 0, &kept);
  EXPECT_EQ(smallest, Scaled(kNameMinSize));
  EXPECT_GT(kept, 0);
  EXPECT_LT(kept, 255);
}
