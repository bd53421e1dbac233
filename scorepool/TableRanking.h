// Ranking one ten-row score table, shared by the merge (master entries into the player's tables)
// and the check (the player's entries into a working copy of the master's).
//
// An entry walks the rows from the best down and goes in at the first row it beats; rows from
// there move down one and the last row is lost. It is already there when a row holds the same
// name with the same score (score tables) or the same time (time tables). Times below 0.1, widened
// to double, are no result: such an entry never goes in, and a row holding one is empty and taken
// by any real time. Scores and keys compare as signed integers.
//
// Rows whose floats are not finite cannot be ranked: such an entry never goes in, and such a row is
// passed over. An empty score entry (no name, score 0) never goes in either: under the mini rule a
// tie would otherwise push a real row out for nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "LevelFile.h"
#include "RecordFile.h"
#include "ScoreRecords.h"
#include "StatusCounter.h"

enum RankOrder {
  kRankHigherScore,  // main tables: a tie goes below the row it ties with
  kRankScoreOrTie,   // mini tables: a tie goes above
  kRankLowerTime,    // time-trial and level tables
};

constexpr double kEmptyTime = 0.1;

// What the walk compares of a row.
struct RankKey {
  const char* name;  // a field of kNameBytes, compared no further
  int32_t score;
  float time;
};

inline RankKey KeyOf(const HighScoreRecord& entry) {
  return {entry.name, entry.stats.score, entry.stats.lockSeconds};
}
inline RankKey KeyOf(const LevelScoreRecord& row) { return {row.name, 0, row.seconds}; }

inline int SameName(const char* a, const char* b) { return std::strncmp(a, b, kNameBytes) == 0; }

// The row the entry goes into, or -1 when it is already there or stays out. Before each comparison
// `status` is told, counting it when `counted`.
int FindEntryRow(const RankKey& entry, const RankKey (&rows)[kTableRows], RankOrder order,
                 CStatusCounter* status, int counted);

template <typename Row>
int FindEntryRow(const Row& entry, const Row* rows, RankOrder order, CStatusCounter* status,
                 int counted) {
  RankKey keys[kTableRows];
  for (int i = 0; i < kTableRows; ++i) keys[i] = KeyOf(rows[i]);
  return FindEntryRow(KeyOf(entry), keys, order, status, counted);
}

// Moves rows row..8 of a ten-row table (of rowBytes each) down one; row 9 is lost.
inline void OpenRow(void* rows, size_t rowBytes, int row) {
  uint8_t* first = static_cast<uint8_t*>(rows) + rowBytes * static_cast<size_t>(row);
  std::memmove(first + rowBytes, first, rowBytes * static_cast<size_t>(kTableRows - 1 - row));
}

template <typename Row>
void InsertRow(Row* rows, int row, const Row& entry) {
  OpenRow(rows, sizeof(Row), row);
  rows[row] = entry;
}

// 1 when every float of the record is finite.
int StatsFinite(const StatsRecord& stats);
// 1 when the results a blob of the second level table carries (two floats per entry) are finite.
int BlobFinite(const LevelScoreBlob& blob);
