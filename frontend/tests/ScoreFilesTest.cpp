/*
 * Checks the score files as a whole: which statistics file belongs to which main table, and how
 * the four score lists are read at start-up and written back by a later save. The tests put raw
 * record files into the scene's folder, load them with ReadScoreLists and compare the tables in
 * memory with the bytes. Then a score is qualified and entered, which rewrites the list of its
 * set, and the file is compared again. The table is chosen through g_currentMainTable before
 * qualifying and set back to 0 afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "DetailsLayout.h"
#include "GameFlow.h"
#include "RequestTable.h"
#include "ScoreTables.h"
#include "ScoreTestSupport.h"
#include "TableFrame.h"
#include "TextEntryKeys.h"

namespace {

// Reads `count` records in one run from the first. The tables of a set lie one after another in
// memory, so the rows of table 0 with a count of 800 cover all 80 tables.
std::vector<uint8_t> BytesOf(const HighScoreRecord* records, int count) {
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(records);
  return std::vector<uint8_t>(bytes, bytes + sizeof(HighScoreRecord) * static_cast<size_t>(count));
}

// A list file of `count` records, record i named "E<i>" with score 1000 - i (time i + 1 for a
// time-trial list).
std::vector<HighScoreRecord> ListOf(int count, int trial) {
  std::vector<HighScoreRecord> records(static_cast<size_t>(count));
  // The values start anew every ten records, so each table is sorted by itself: scores 1000 down
  // to 991, or times 1 up to 10. Record 204, for example, is row 4 of table 20 with the score 996,
  // while its name "E204" is unique in the list.
  for (int i = 0; i < count; ++i)
    records[i] = Entry(("E" + std::to_string(i)).c_str(), trial ? 0 : 1000 - i % 10, 1, trial ? 1.0f + i % 10 : 0.0f);
  return records;
}

// Stores the qualified record under an empty name. One call is enough, since Enter is taken in the
// entry's first frame. QualifyMain has to come first, because it sets entryRow.
void EnterAName(CGame& game) {
  PressKey(kKeyCodeEnter);
  game.EnterMainName(game.entryRow);
  ReleaseKeys();
}

}  // namespace

TEST(ScoreFiles, EachMainTableHasItsStatisticsFileOrNone) {
  struct Case {
    int table;
    const char* letter;  // null: no file
    int records;
  };
  const Case cases[] = {
      {0, nullptr, 0},    {1, nullptr, 0},    {2, nullptr, 0},    {3, nullptr, 0},    {4, nullptr, 0},
      {5, "A", 20},       {6, "B", 30},       {7, "C", 40},       {8, nullptr, 0},    {9, nullptr, 0},
      {10, nullptr, 0},   {11, nullptr, 0},   {12, "D", 20},      {13, "E", 20},      {14, "F", 20},
      {15, "G", 20},      {16, nullptr, 0},   {17, "H", 20},      {18, "I", 20},      {19, "J", 20},
      {20, "K", 20},      {21, nullptr, 0},   {22, nullptr, 0},   {23, nullptr, 0},   {24, "L", 20},
      {25, nullptr, 0},   {26, nullptr, 0},   {27, "M", 20},      {28, "P", 40},      {29, "O", 40},
      {30, nullptr, 0},   {31, nullptr, 0},   {32, nullptr, 0},   {33, "N", 20},      {34, "Q", 40},
      {35, "R", 40},      {36, "S", 40},      {37, "T", 40},      {38, "U", 40},      {39, "V", 40},
      {40, "W", 40},      {41, "X", 40},      {42, "Y", 40},      {43, "Z", 40},      {44, "C1", 40},
      {45, "C2", 40},     {46, "C3", 40},     {47, "C4", 40},     {48, "C5", 40},     {49, "C6", 40},
      {50, "C7", 40},     {51, "C8", 40},     {52, "C9", 40},     {53, "C10", 40},    {54, "C11", 40},
      {55, "C12", 40},    {56, nullptr, 0},   {57, "A1", 20},
  };
  // Adding a shown table without a line here stops the build.
  static_assert(sizeof cases / sizeof cases[0] == kMainTablesShown);
  int withFiles = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    char standard[32] = "", second[32] = "";
    // The answer says whether the table has a file at all, and it must be the same for both sets.
    const int has = StatsFileName(c.table, 1, standard, sizeof standard);
    EXPECT_EQ(StatsFileName(c.table, 0, second, sizeof second), has);
    // Records are players per row times 10 rows: table 6 has three players and so 30 records. A
    // table without a file has group size 0.
    EXPECT_EQ(StatsGroupSize(c.table) * kTableRows, c.records);
    if (!c.letter) {
      EXPECT_EQ(has, 0);
      continue;
    }
    ++withFiles;
    EXPECT_EQ(std::string(standard), std::string("hs/Stats") + c.letter + ".vho");
    EXPECT_EQ(std::string(second), std::string("hs/Stats") + c.letter + "O.vho");
    // Any set but 1 is the second set.
    EXPECT_TRUE(StatsFileName(c.table, 2, standard, sizeof standard));
    EXPECT_STREQ(standard, second);
  }
  // Counts the tables that were really checked for a name, so a letter lost from the list above is
  // noticed.
  EXPECT_EQ(withFiles, 39);
  char tiny[8];
  // "hs/StatsC12O.vho" needs 17 bytes with its ending zero. A buffer that is too small gives 0,
  // the same answer as for a table without a file, and not a shortened name.
  EXPECT_EQ(StatsFileName(55, 0, tiny, sizeof tiny), 0);
}

TEST(ScoreFiles, TheStartUpReadKeepsEveryEarlierEntryThroughTheNextSave) {
  CScoreScene scene;
  // A main list has 80 tables of 10 rows, the time-trial and mini lists 60 tables each.
  const std::vector<HighScoreRecord> standard = ListOf(800, 0), second = ListOf(800, 0);
  const std::vector<HighScoreRecord> trial = ListOf(600, 1), mini = ListOf(600, 0);
  WriteBytes(scene.folder().Path("hs/HighScore.vho"), standard.data(), standard.size() * 704);
  WriteBytes(scene.folder().Path("hs/HighScoreNo.vho"), second.data(), second.size() * 704);
  WriteBytes(scene.folder().Path("hs/HighScoreTr.vho"), trial.data(), trial.size() * 704);
  WriteBytes(scene.folder().Path("hs/MiniHighScore.vho"), mini.data(), mini.size() * 704);
  CGame& game = scene.game();
  ASSERT_EQ(ReadScoreLists(game), 1);
  // Compared before anything is entered, so a difference here lies in the reading and one further
  // down in the saving.
  EXPECT_EQ(BytesOf(game.MainTableRows(1, 0), 800), BytesOf(standard.data(), 800));
  EXPECT_EQ(BytesOf(game.MainTableRows(0, 0), 800), BytesOf(second.data(), 800));
  EXPECT_EQ(BytesOf(game.TrialTableRows(0), 600), BytesOf(trial.data(), 600));
  EXPECT_EQ(BytesOf(game.MiniTableRows(0), 600), BytesOf(mini.data(), 600));

  // One new score in table 20: it ties row 3 and goes below it; the rows below move down, every
  // other entry stays.
  g_currentMainTable = 20;
  ASSERT_EQ(game.QualifyMain(RecordWith(997)), 4);
  EnterAName(game);
  const std::vector<uint8_t> file = scene.File("hs/HighScore.vho");
  ASSERT_EQ(file.size(), 563200u);
  std::vector<HighScoreRecord> expected = standard;
  // Goes from the bottom up, so that each row is copied before it is overwritten: row 9 takes row
  // 8, and last row 5 takes row 4. The old row 9 is lost.
  for (int r = 9; r > 4; --r) expected[200 + r] = expected[200 + r - 1];
  // The new record is taken from memory, because the game fills in more than the score; the next
  // check makes sure it is the right one.
  expected[204] = game.MainTableRows(1, 20)[4];
  EXPECT_EQ(expected[204].stats.score, 997);
  EXPECT_STREQ(expected[205].name, "E204");
  EXPECT_EQ(file, BytesOf(expected.data(), 800));
  // The save rewrites the list of one set, so the other file must still hold exactly the bytes it
  // started with.
  EXPECT_EQ(scene.File("hs/HighScoreNo.vho"), BytesOf(second.data(), 800));
  g_currentMainTable = 0;
}

TEST(ScoreFiles, MissingListsAreCreatedEmptyAndLeaveTheTablesEmpty) {
  CScoreScene scene;
  CGame& game = scene.game();
  // Missing lists do not count as a failure: the read still returns 1.
  ASSERT_EQ(ReadScoreLists(game), 1);
  for (const char* name : {"hs/HighScore.vho", "hs/HighScoreNo.vho", "hs/HighScoreTr.vho", "hs/MiniHighScore.vho"})
    EXPECT_TRUE(scene.File(name).empty()) << name;
  const std::vector<HighScoreRecord> zeros(800);
  EXPECT_EQ(BytesOf(game.MainTableRows(1, 0), 800), BytesOf(zeros.data(), 800));
}

TEST(ScoreFiles, HostileListsLoadAndShowSaneRows) {
  CScoreScene scene;
  CGame& game = scene.game();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  std::vector<HighScoreRecord> hostile(10);
  // The whole name field is filled, so any code that looks for the ending zero would run on into
  // the next field.
  for (HighScoreRecord& record : hostile) std::memset(record.name, 'W', sizeof record.name);  // no ending zero
  hostile[0].stats.lockSeconds = kNaN;
  hostile[1].stats.lockSeconds = 3.0e38f;
  hostile[2].stats.lockSeconds = -std::numeric_limits<float>::infinity();
  hostile[3].stats.score = -5;
  hostile[3].stats.rowsCleared = -1000000000;
  hostile[4].stats.piecesLocked = std::numeric_limits<int>::min();
  // Each value is still a valid float, but two of them add up to 6.0e38, more than a float can
  // hold.
  for (float& seconds : hostile[5].stats.secondsByType) seconds = 3.0e38f;  // a sum past the float range
  hostile[6].stats.pacePart = kNaN;
  hostile[6].stats.heightPart = -3.0e38f;
  hostile[7].stats.clears[3] = std::numeric_limits<int>::max();
  // The main list a half record short, the others with a tail past their records.
  std::vector<uint8_t> shortList(reinterpret_cast<uint8_t*>(hostile.data()),
                                 reinterpret_cast<uint8_t*>(hostile.data()) + 10 * 704);
  // 7,040 - 352 = 6,688 bytes, which is nine and a half records. The nine whole ones are loaded
  // and the half one is left out.
  shortList.resize(shortList.size() - 352);
  WriteBytes(scene.folder().Path("hs/HighScore.vho"), shortList);
  // 600 full records and 77 bytes more. The bytes past the last record must not get in the way of
  // the load, and the records after the first ten consist of 0xEE throughout.
  std::vector<uint8_t> longList(600 * 704 + 77, 0xEE);
  std::memcpy(longList.data(), hostile.data(), 10 * 704);
  WriteBytes(scene.folder().Path("hs/HighScoreTr.vho"), longList);
  WriteBytes(scene.folder().Path("hs/MiniHighScore.vho"), longList);
  ASSERT_EQ(ReadScoreLists(game), 1);

  EXPECT_EQ(game.MainTableRows(1, 0)[9].name[0], 0);  // the cut record was not taken
  // Loading puts a zero in the last byte of the name, so the rows can be used as ordinary strings
  // from here on.
  for (int r = 0; r < 9; ++r) EXPECT_EQ(game.MainTableRows(1, 0)[r].name[kNameBytes - 1], 0) << r;
  EXPECT_TRUE(std::isnan(ShownSeconds(kNaN)));
  // 3.0e38 is finite but far beyond any time that can be shown, so it is treated like NaN; an
  // ordinary time such as 12.5 passes unchanged.
  EXPECT_TRUE(std::isnan(ShownSeconds(3.0e38f)));
  EXPECT_EQ(ShownSeconds(12.5f), 12.5f);

  // Every screen draws these rows, and the details draw every record, under the sanitizers.
  game.returnScreenMode = 1;
  // All three runs end on the same TableStands check, so the panels are laid out anew before each
  // screen.
  game.LayoutScorePanels();
  RunUntil([&] { game.MainTableScreen(0); }, [&] { return TableStands(game); });
  game.LayoutScorePanels();
  RunUntil([&] { game.TrialTableScreen(); }, [&] { return TableStands(game); });
  game.LayoutScorePanels();
  RunUntil([&] { game.MiniTableScreen(0); }, [&] { return TableStands(game); });
  game.currentMainTable = 0;
  game.tableScreenState = kTableDetails;
  for (int r = 0; r < 10; ++r) {
    // The details show the record of entryRow, so the loop takes each row of table 0 through them,
    // including the empty tenth.
    game.entryRow = r;
    game.LayoutScorePanels();
    ResetScoreScreens();
    RunUntil([&] { game.MainTableScreen(0); }, [&] { return DetailsPanelStands(game); });
    // One more frame with the panel standing, after the run that brought it in.
    game.MainTableScreen(0);
  }
  // The result screen gets the same damaged statistics, here from the time-trial list, with its
  // second argument going through 0 to 3.
  for (int r = 0; r < 10; ++r) game.ResultScreen(game.TrialTableRows(0)[r].stats, r % 4);

  // The short list is rewritten whole at the next save.
  g_currentMainTable = 1;
  // The short file held nothing for table 1, so its rows are empty and even a score of 10 gets in.
  ASSERT_GE(game.QualifyMain(RecordWith(10)), 0);
  EnterAName(game);
  EXPECT_EQ(scene.File("hs/HighScore.vho").size(), 563200u);
  g_currentMainTable = 0;
}
