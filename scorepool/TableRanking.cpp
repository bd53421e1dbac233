/*
 * Finds the row of a ten-row table that an entry belongs in, and tests records for floats that
 * cannot be ranked. FindEntryRow turns away unrankable entries first, then walks down from row 0,
 * testing at each row for the same entry before asking whether it beats the row.
 */
#include "TableRanking.h"

#include <cmath>

namespace {

int IsEmptyScore(const RankKey& key) { return key.name[0] == 0 && key.score == 0; }

int AlreadyThere(const RankKey& entry, const RankKey& row, RankOrder order) {
  if (!SameName(entry.name, row.name)) return 0;
  return order == kRankLowerTime ? entry.time == row.time : entry.score == row.score;
}

// 1 when the entry goes in above the row.
int Beats(const RankKey& entry, const RankKey& row, RankOrder order) {
  switch (order) {
    case kRankHigherScore: return entry.score > row.score;
    case kRankScoreOrTie: return entry.score >= row.score;
    case kRankLowerTime:
      // The second test takes empty rows: 40 is not below 0.0, yet a row of 0.0 gives way to it. A
      // row of 0.1f widens to slightly more than 0.1 and so counts as a result.
      return std::isfinite(row.time) && (entry.time < row.time || double{row.time} <= kEmptyTime);
  }
  return 0;
}

// Blob entry j's two floats sit at byte 4 + 200 j.
constexpr int kBlobEntries = 40;
constexpr int kBlobEntryWords = 50;

int FloatsFinite(const float* values, int count) {
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(values[i])) return 0;
  return 1;
}

}  // namespace

int FindEntryRow(const RankKey& entry, const RankKey (&rows)[kTableRows], RankOrder order,
                 CStatusCounter* status, int counted) {
  if (order == kRankLowerTime ? !std::isfinite(entry.time) : IsEmptyScore(entry)) return -1;
  const int timed = order == kRankLowerTime;
  for (int i = 0; i < kTableRows; ++i) {
    if (status) status->Compare(counted);
    // Must come before Beats: under kRankScoreOrTie an entry would tie with its own copy and go in
    // twice.
    if (AlreadyThere(entry, rows[i], order)) return -1;
    // Such an entry can never go in, but it walks on so that its comparisons are still counted.
    if (timed && double{entry.time} < kEmptyTime) continue;
    if (Beats(entry, rows[i], order)) return i;
  }
  return -1;
}

int StatsFinite(const StatsRecord& stats) {
  const float singles[] = {stats.fallRate, stats.scoreSum,   stats.rowsPart,
                           stats.pacePart, stats.heightPart, stats.lockSeconds};
  return FloatsFinite(singles, 6) && FloatsFinite(stats.secondsByType, 7);
}

int BlobFinite(const LevelScoreBlob& blob) {
  for (int j = 0; j < kBlobEntries; ++j) {
    float pair[2];
    std::memcpy(pair, &blob.words[1 + kBlobEntryWords * j], sizeof pair);
    if (!FloatsFinite(pair, 2)) return 0;
  }
  return 1;
}
