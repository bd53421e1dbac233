/*
 * Ranks each of the player's own entries against the master's table of the same kind and number
 * and counts those that find a row. CheckAgainstMaster hands one status counter to CheckAll, which
 * takes the score lists first and the level files after them. The counter is shared by both
 * halves, so its final count is the result. Master rows are ranked only through local copies, so
 * the image stays unchanged.
 */
#include "MasterCheck.h"

#include <cstring>
#include <memory>

#include "Log.h"
#include "PlayerFiles.h"
#include "TableRanking.h"

namespace {

// A working copy of ten master rows, names cut inside their fields.
template <typename Row>
void CopyMasterRows(const Row* source, Row (&rows)[kTableRows]) {
  for (int i = 0; i < kTableRows; ++i) {
    rows[i] = source[i];
    rows[i].name[kNameBytes - 1] = 0;
  }
}

void CheckScoreTables(const HighScoreRecord* playerList, const HighScoreRecord* masterList,
                      int tables, RankOrder order, CStatusCounter* status) {
  for (int table = 0; table < tables; ++table) {
    HighScoreRecord rows[kTableRows];
    // A fresh copy per table keeps entries inserted for one table out of the next.
    CopyMasterRows(masterList + table * kTableRows, rows);
    for (int e = 0; e < kTableRows; ++e) {
      const HighScoreRecord& entry = playerList[table * kTableRows + e];
      // NaN compares false with every number, so an entry with such a value has no meaningful
      // rank.
      if (!StatsFinite(entry.stats)) continue;
      const int row = FindEntryRow(entry, rows, order, status, 1);
      if (row < 0) continue;
      status->Count();
      InsertRow(rows, row, entry);
    }
  }
}

void CountLevelRows(const LevelScoreRecord* playerRows, const LevelScoreRecord* masterRows,
                    CStatusCounter* status) {
  // Nothing is inserted here, but the copy is still needed to end the master's names inside their
  // fields.
  LevelScoreRecord rows[kTableRows];
  CopyMasterRows(masterRows, rows);
  for (int e = 0; e < kTableRows; ++e)
    if (FindEntryRow(playerRows[e], rows, kRankLowerTime, status, 1) >= 0) status->Count();
}

// The player's own level file of level n: 0 when it is missing, cut short or another level's.
int ReadOwnLevel(int n, LevelFile* level) {
  if (!ReadPlayerLevel(n, level)) return 0;
  char expected[kLevelNameBytes];
  FormatLevelName(n, expected);
  // The bounded compare stops at the field's end even if the file's name has no terminator.
  if (level->levelNumber == n && std::strncmp(level->name, expected, kLevelNameBytes) == 0) return 1;
  WriteLog("level file %s holds another level", expected);
  return 0;
}

// The check's result, from the lists and the levels.
int CheckAll(const MasterImage& master, CStatusCounter* status) {
  auto lists = std::make_unique<PlayerLists>();
  if (!ReadPlayerLists(lists.get())) return -1;
  status->UseText(kCheckStatus);
  CheckScoreTables(lists->mainSet1, master.mainSet1, kMainTableCount, kRankHigherScore, status);
  CheckScoreTables(lists->mainSet0, master.mainSet0, kMainTableCount, kRankHigherScore, status);
  CheckScoreTables(lists->trial, master.trialLists, kTrialTableCount, kRankLowerTime, status);
  CheckScoreTables(lists->mini, master.miniLists, kMiniTableCount, kRankScoreOrTie, status);
  // A level file is about a megabyte, so one heap buffer serves all the levels in turn.
  auto level = std::make_unique<LevelFile>();
  for (int n = 0; n <= kLastNumberedLevel; ++n) {
    // The count so far is dropped from the result: with level 5 missing, 0 is returned even if the
    // lists had counted entries.
    if (!ReadOwnLevel(n, level.get())) return 0;
    CountLevelRows(level->tableA, master.slices[n].tableA, status);
    CountLevelRows(level->tableB, master.slices[n].tableB, status);
  }
  if (!ReadOwnLevel(kFinalLevel, level.get())) return -1;
  CountLevelRows(level->tableA, master.slices[kFinalLevel].tableA, status);
  return status->counted();
}

}  // namespace

int CheckAgainstMaster(const MasterImage& master, CStatusCounter* status) {
  CStatusCounter quiet(nullptr);
  if (!status) status = &quiet;
  const int made = CheckAll(master, status);
  status->Show();
  WriteLog("check: %d entries made the master list", made);
  return made;
}
