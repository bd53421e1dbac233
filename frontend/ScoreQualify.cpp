// Qualification and staging: the row a finished game earns in its table, the staged entry and the
// players' records, and the row shifts that make room for an entry.
#include <cmath>

#include "NameEntry.h"
#include "RequestTable.h"
#include "ScoreTables.h"

namespace {

// Main and mini tables: the first row whose score the game beats strictly, so an equal score goes
// below the rows that have it and a score of 0 never enters a table of empty rows.
int RankByScore(const HighScoreRecord* rows, int score) {
  for (int r = 0; r < kTableRows; ++r)
    if (score > rows[r].stats.score) return r;
  return -1;
}

// A time is a run's time when it is a number above the empty mark.
int IsRunTime(float time) { return std::isfinite(time) && time > kEmptyTrialTime; }

// Time-trial tables: the first row that is slower than the run, or empty (at or below the empty
// mark, or not a number at all, as a damaged file may hold).
int RankByTime(const HighScoreRecord* rows, float time) {
  if (!IsRunTime(time)) return -1;
  for (int r = 0; r < kTableRows; ++r) {
    const float rowTime = rows[r].stats.lockSeconds;
    if (!IsRunTime(rowTime) || time < rowTime) return r;
  }
  return -1;
}

void ShiftRowsDown(HighScoreRecord* rows, int row) {
  if (!rows || row < 0 || row >= kTableRows) return;
  for (int r = kTableRows - 2; r >= row; --r) rows[r + 1] = rows[r];
}

}  // namespace

int CGame::QualifyMain(StatsRecord record) {
  HighScoreRecord* rows = MainTableRows(MainScoreSet, g_currentMainTable);
  entryRow = rows ? RankByScore(rows, record.score) : -1;
  if (entryRow >= 0) {
    tableScreenState = kTableNameEntry;
    stagedEntry.stats = record;
    ResetNameEntry(kNameEntryMain);
  }
  if (rows) currentMainTable = g_currentMainTable;
  return entryRow;
}

int CGame::QualifyMini(StatsRecord record) {
  HighScoreRecord* rows = MiniTableRows(currentMiniTable);
  entryRow = rows ? RankByScore(rows, record.score) : -1;
  if (entryRow >= 0) {
    tableScreenState = kTableNameEntry;
    stagedEntry.stats = record;
    ResetNameEntry(kNameEntryMini);
  }
  return entryRow;
}

int CGame::QualifyTrial(StatsRecord record) {
  HighScoreRecord* rows = TrialTableRows(trialTable);
  trialNewRow = rows ? RankByTime(rows, record.lockSeconds) : -1;
  if (trialNewRow >= 0) {
    trialNameEntered = 0;
    trialScreenState = kTrialNameEntry;
    stagedEntry.stats = record;
    ResetNameEntry(kNameEntryTrial);
  }
  return trialNewRow;
}

int CGame::SortTrialEntry(int row, int keep) {
  HighScoreRecord* rows = TrialTableRows(trialTable);
  // Only a real row opens a name entry; the entry would otherwise write outside the table.
  if (!rows || row < 0 || row >= kTableRows) return -1;
  trialScreenState = kTrialNameEntry;
  if (keep) return 0;
  int r = row;
  while (r > 0 && rows[r].stats.lockSeconds < rows[r - 1].stats.lockSeconds) {
    scratchScore = rows[r];
    rows[r] = rows[r - 1];
    rows[r - 1] = scratchScore;
    --r;
  }
  return r;
}

int CGame::StoreStatsRecord(StatsRecord record, int slot) {
  if (slot < 0 || slot >= 4) return 0;
  statsGroups[0].staged[slot] = record;
  return 1;
}

void CGame::ShiftMainRows(int row) { ShiftRowsDown(MainTableRows(MainScoreSet, currentMainTable), row); }
void CGame::ShiftMiniRows(int row) { ShiftRowsDown(MiniTableRows(currentMiniTable), row); }
void CGame::ShiftTrialRows(int row) { ShiftRowsDown(TrialTableRows(trialTable), row); }

void CGame::ShiftStatsRecords(int row, int groupSize, StatsRecord* buffer) {
  if (!buffer || row < 0 || row > kTableRows - 2 || groupSize < 1 || groupSize > 4) return;
  for (int e = kTableRows - 2; e >= row; --e)
    for (int s = 0; s < groupSize; ++s) buffer[(e + 1) * groupSize + s] = buffer[e * groupSize + s];
}
