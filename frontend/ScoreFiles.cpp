// The tables in memory and their files: the accessors that bound every table index, the start-up
// read of the four list files, and the statistics files' names and group sizes.
#include <cstring>

#include "Log.h"
#include "ScoreFiles.h"
#include "ScoreTables.h"

namespace {

// Holds only 0 or 1, because SetScoreSaveFailed turns any nonzero value into 1, and keeps its
// value across frames until the next call.
int g_saveFailed = 0;

// An index outside 0..count - 1 gives null instead of a pointer past the array, so callers must
// test the result: with 60 tables, both -1 and 60 give null.
HighScoreRecord* RowsOf(HighScoreRecord (*tables)[kTableRows], int count, int table) {
  return table >= 0 && table < count ? tables[table] : nullptr;
}

}  // namespace

HighScoreRecord* CGame::MainTableRows(int set, int table) {
  return RowsOf(set == 1 ? mainScoresSet1 : mainScoresSet0, kMainTableCount, table);
}

HighScoreRecord* CGame::TrialTableRows(int table) { return RowsOf(trialScores, kTrialTableCount, table); }

HighScoreRecord* CGame::MiniTableRows(int table) { return RowsOf(miniScores, kMiniTableCount, table); }

// The results are joined with &= and not &&, so a list that fails does not keep the later ones
// from being read.
int ReadScoreLists(CGame& game) {
  CRecordFile& files = game.recordFile;
  int ok = files.ReadHighScores(kMainListFile, &game.mainScoresSet1[0][0]);
  ok &= files.ReadHighScores(kMainListFileNo, &game.mainScoresSet0[0][0]);
  ok &= files.ReadMiniHighScores(kMiniListFile, &game.miniScores[0][0]);
  ok &= files.ReadTrialHighScores(&game.trialScores[0][0]);
  if (!ok) WriteLog("score lists: not every list file could be read");
  return ok;
}

// The entry counts records for the whole file, so 30 records over ten rows give a group size of 3.
int StatsGroupSize(int mainTable) {
  const StatsFileEntry* entry = FindStatsFile(mainTable);
  return entry ? entry->records / kTableRows : 0;
}

int StatsFileName(int mainTable, int set, char* name, int size) {
  const StatsFileEntry* entry = FindStatsFile(mainTable);
  return entry && FormatStatsFileName(name, size, entry->letter, set == 1 ? 1 : 0);
}

int ScoreSaveFailed() { return g_saveFailed; }
void SetScoreSaveFailed(int failed) { g_saveFailed = failed ? 1 : 0; }

// Tables with the same group size share one buffer inside the game object, so reading one of them
// replaces the records of another. The caller does not own the result.
StatsRecord* StatsBufferFor(CGame& game, int groupSize) {
  StatsBufferGroup& group = game.statsGroups[0];
  switch (groupSize) {
    case 2: return group.shortList;
    case 3: return group.middleList;
    case 4: return group.longList;
    default: return nullptr;
  }
}

int ReadTableStats(CGame& game, int mainTable, int set, StatsRecord** records) {
  const int groupSize = StatsGroupSize(mainTable);
  StatsRecord* buffer = StatsBufferFor(game, groupSize);
  char name[64];
  *records = buffer;
  if (!buffer || !StatsFileName(mainTable, set, name, sizeof name)) return 0;
  // Cleared only once the table is known to have a file. Without this, records of the table read
  // before could remain wherever the file is shorter.
  std::memset(buffer, 0, sizeof(StatsRecord) * static_cast<size_t>(groupSize * kTableRows));
  return game.recordFile.ReadStats(name, buffer, groupSize * kTableRows);
}

// Writes whatever the shared buffer holds, so the same table and set must have been read into it
// first and no other table of that group size since.
int WriteTableStats(CGame& game, int mainTable, int set) {
  const int groupSize = StatsGroupSize(mainTable);
  StatsRecord* buffer = StatsBufferFor(game, groupSize);
  char name[64];
  if (!buffer || !StatsFileName(mainTable, set, name, sizeof name)) return 0;
  return game.recordFile.WriteStats(name, buffer, groupSize * kTableRows);
}
