#include "MasterMerge.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "Log.h"
#include "PlayerFiles.h"
#include "TableRanking.h"

namespace {

constexpr int kMaxStatsRecords = 40;
constexpr int kLevelTableA = 0;
constexpr int kLevelTableB = 1;

// A statistics file, held from the first entry its table gains until it is written after its list.
struct StatsImage {
  int loaded = 0;
  int changed = 0;
  StatsRecord records[kMaxStatsRecords];
};

struct MergeRun {
  const MasterImage& master;
  CStatusCounter* status;
  std::unique_ptr<PlayerLists> lists = std::make_unique<PlayerLists>();
  int listChanged[kListFamilyCount] = {};
  std::vector<StatsImage> stats = std::vector<StatsImage>(2 * kMainTableCount);  // [set][table]

  StatsImage& StatsOf(int set, int table) { return stats[(set == 1) * kMainTableCount + table]; }
};

// The table's statistics file as it stands in memory, read on first use; null when it cannot be
// read.
StatsImage* LoadStats(MergeRun& run, const StatsFileEntry& file, int set) {
  StatsImage& image = run.StatsOf(set, file.mainTable);
  if (!image.loaded) {
    if (!ReadStatsFile(file, set, image.records)) return nullptr;
    image.loaded = 1;
  }
  return &image;
}

int GroupFinite(const StatsRecord* group, int count) {
  for (int i = 0; i < count; ++i)
    if (!StatsFinite(group[i])) return 0;
  return 1;
}

// The main lists of one set (statistics from the set's slots) or the mini lists (set -1, none).
// 0 when a statistics file cannot be read.
int MergeScoreTables(MergeRun& run, ListFamily family, const HighScoreRecord* masterList,
                     RankOrder order, int set) {
  HighScoreRecord* playerList = ListOf(run.lists.get(), family);
  for (int table = 0; table < g_listFamilies[family].tables; ++table) {
    const StatsFileEntry* file = set >= 0 ? FindStatsFile(table) : nullptr;
    const StatsRecord* slot = file ? StatsSlot(run.master, table, set) : nullptr;
    const int group = slot ? file->records / kTableRows : 0;
    HighScoreRecord* rows = playerList + table * kTableRows;
    for (int k = 0; k < kTableRows; ++k) {
      HighScoreRecord entry = masterList[table * kTableRows + k];
      BoundName(entry.name);
      const StatsRecord* masterGroup = slot ? slot + k * group : nullptr;
      if (!StatsFinite(entry.stats) || (masterGroup && !GroupFinite(masterGroup, group))) continue;
      const int row = FindEntryRow(entry, rows, order, run.status, entry.stats.score > 0);
      if (row < 0) continue;
      if (masterGroup) {
        StatsImage* stats = LoadStats(run, *file, set);
        if (!stats) return 0;
        const size_t groupBytes = sizeof(StatsRecord) * static_cast<size_t>(group);
        OpenRow(stats->records, groupBytes, row);
        std::memcpy(stats->records + row * group, masterGroup, groupBytes);
        stats->changed = 1;
      }
      InsertRow(rows, row, entry);
      run.listChanged[family] = 1;
      run.status->Count();
    }
  }
  return 1;
}

enum KeyPassResult { kKeyNoMatch, kKeyPlaced, kKeyBarred };

// The first used row holding the entry's player (name and key) decides: a better result replaces
// it, rising past slower rows; any other result bars the entry. The same result is left to the walk,
// which finds it already there.
KeyPassResult RunKeyPass(HighScoreRecord* rows, const HighScoreRecord& entry) {
  const float time = entry.stats.lockSeconds;
  for (int r = 0; r < kTableRows; ++r) {
    const float rowTime = rows[r].stats.lockSeconds;
    if (!std::isfinite(rowTime) || double{rowTime} <= kEmptyTime) continue;
    if (rows[r].stats.typeLocks0 != entry.stats.typeLocks0 || !SameName(rows[r].name, entry.name))
      continue;
    if (rowTime == time) return kKeyNoMatch;
    if (!(time < rowTime && double{time} >= kEmptyTime)) return kKeyBarred;
    rows[r] = entry;
    for (int i = r; i > 0 && rows[i].stats.lockSeconds < rows[i - 1].stats.lockSeconds; --i)
      std::swap(rows[i], rows[i - 1]);
    return kKeyPlaced;
  }
  return kKeyNoMatch;
}

void MergeTrialTables(MergeRun& run) {
  HighScoreRecord* playerList = run.lists->trial;
  for (int table = 0; table < kTrialTableCount; ++table) {
    HighScoreRecord* rows = playerList + table * kTableRows;
    for (int k = 0; k < kTableRows; ++k) {
      HighScoreRecord entry = run.master.trialLists[table * kTableRows + k];
      BoundName(entry.name);
      if (!StatsFinite(entry.stats)) continue;
      const KeyPassResult pass = RunKeyPass(rows, entry);
      if (pass == kKeyBarred) continue;
      if (pass == kKeyPlaced) {
        run.listChanged[kListTrial] = 1;
        run.status->Count();
        continue;
      }
      const int counted = double{entry.stats.lockSeconds} >= kEmptyTime;
      const int row = FindEntryRow(entry, rows, kRankLowerTime, run.status, counted);
      if (row < 0) continue;
      InsertRow(rows, row, entry);
      run.listChanged[kListTrial] = 1;
      run.status->Count();
    }
  }
}

// The lists, each main set's statistics files right after its list. 0 at the first failed write.
int WriteMergedLists(MergeRun& run) {
  for (int index = 0; index < kListFamilyCount; ++index) {
    const ListFamily family = static_cast<ListFamily>(index);
    if (run.listChanged[family] && !WriteListFile(family, ListOf(run.lists.get(), family)))
      return 0;
    if (family != kListMainSet1 && family != kListMainSet0) continue;
    const int set = family == kListMainSet1 ? 1 : 0;
    for (const StatsFileEntry& file : g_statsFiles) {
      const StatsImage& stats = run.StatsOf(set, file.mainTable);
      if (stats.changed && !WriteStatsFile(file, set, stats.records)) return 0;
    }
  }
  return 1;
}

LevelScoreRecord* TableOf(LevelFile* level, int table) {
  return table == kLevelTableB ? level->tableB : level->tableA;
}
const LevelScoreRecord* TableOf(const LevelSlice& slice, int table) {
  return table == kLevelTableB ? slice.tableB : slice.tableA;
}
LevelScoreBlob* BlobsOf(LevelFile* level, int table) {
  return table == kLevelTableB ? level->blobsB : level->blobsA;
}
const LevelScoreBlob* BlobsOf(const LevelSlice& slice, int table) {
  return table == kLevelTableB ? slice.blobsB : slice.blobsA;
}

// Row k of each of the master's tables that move together can be copied: finite times, and
// finite results in the second table's blob.
int MasterLevelRowUsable(const LevelSlice& slice, const int* tables, int count, int k) {
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(TableOf(slice, tables[i])[k].seconds)) return 0;
    if (tables[i] == kLevelTableB && !BlobFinite(slice.blobsB[k])) return 0;
  }
  return 1;
}

// Merges the slice's rows of tables[0] into the level's, moving the rows and blobs of every table
// listed together. 1 when an entry went in.
int MergeLevelRows(MergeRun& run, const LevelSlice& slice, LevelFile* level, const int* tables,
                   int count) {
  int changed = 0;
  for (int k = 0; k < kTableRows; ++k) {
    if (!MasterLevelRowUsable(slice, tables, count, k)) continue;
    LevelScoreRecord entry = TableOf(slice, tables[0])[k];
    entry.name[kLevelNameBytes - 1] = 0;
    const int row = FindEntryRow(entry, TableOf(level, tables[0]), kRankLowerTime, run.status, 1);
    if (row < 0) continue;
    for (int i = 0; i < count; ++i) {
      LevelScoreRecord copy = TableOf(slice, tables[i])[k];
      copy.name[kLevelNameBytes - 1] = 0;
      InsertRow(TableOf(level, tables[i]), row, copy);
      InsertRow(BlobsOf(level, tables[i]), row, BlobsOf(slice, tables[i])[k]);
    }
    run.status->Count();
    changed = 1;
  }
  return changed;
}

// Levels 0..79, then 81. 0 at an invalid slice or a failed write.
int MergeLevels(MergeRun& run) {
  static constexpr int kTableA[] = {kLevelTableA};
  static constexpr int kTableB[] = {kLevelTableB};
  static constexpr int kBothTables[] = {kLevelTableA, kLevelTableB};
  auto level = std::make_unique<LevelFile>();
  run.status->UseText(kMergeStatus);
  for (int n = 0; n <= kFinalLevel; ++n) {
    if (n == kUnmergedLevel) continue;
    if (n == kFinalLevel) run.status->UseText(kMergeStatusBlank);
    if (!MasterSliceValid(run.master, n)) {
      WriteLog("master image: level slice %d is not level %d", n, n);
      return 0;
    }
    if (!ReadPlayerLevel(n, level.get())) continue;
    const LevelSlice& slice = run.master.slices[n];
    int changed = 0;
    if (n == kFinalLevel) {
      changed = MergeLevelRows(run, slice, level.get(), kBothTables, 2);
    } else {
      changed = MergeLevelRows(run, slice, level.get(), kTableA, 1);
      changed |= MergeLevelRows(run, slice, level.get(), kTableB, 1);
    }
    if (changed && !WritePlayerLevel(n, level.get())) return 0;
  }
  return 1;
}

int MergeAll(MergeRun& run) {
  if (!ReadPlayerLists(run.lists.get())) return 0;
  run.status->UseText(kMergeStatusBlank);
  if (!MergeScoreTables(run, kListMainSet1, run.master.mainSet1, kRankHigherScore, 1)) return 0;
  run.status->UseText(kMergeStatus);
  if (!MergeScoreTables(run, kListMainSet0, run.master.mainSet0, kRankHigherScore, 0)) return 0;
  MergeTrialTables(run);
  MergeScoreTables(run, kListMini, run.master.miniLists, kRankScoreOrTie, -1);
  run.status->Show();
  return WriteMergedLists(run) && MergeLevels(run);
}

}  // namespace

int MergeMasterImage(const MasterImage& master, CStatusCounter* status) {
  CStatusCounter quiet(nullptr);
  MergeRun run{master, status ? status : &quiet};
  const int ok = MergeAll(run);
  run.status->Show();
  if (!ok) {
    WriteLog("merge stopped after %d entries", run.status->counted());
    return -1;
  }
  WriteLog("merge: %d entries merged", run.status->counted());
  return run.status->counted();
}
