// The score merge tool's work on a full game folder: the merge of a full master image (every list
// table, every statistics slot and levels 0..79 and 81, each table gaining entries) into a full
// player folder, then the check against it. Each iteration starts from the same player folder,
// restored outside the timing.
//
// Beside it, a plain copy of the same bytes (the master image and the player's folder) with a
// read/write loop: the floor for work that must read all of them and write most of them. The merge
// flushes every file it replaces to the disk before the rename, which the plain copy does not, so
// a third figure copies the same bytes through that same replacing write.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "HostFiles.h"
#include "LevelFile.h"
#include "MasterImage.h"
#include "PlayerFiles.h"
#include "RecordFile.h"
#include "ScorePool.h"

namespace {

namespace fs = std::filesystem;

HighScoreRecord Entry(int row, int score, float seconds, int player) {
  HighScoreRecord entry{};
  std::snprintf(entry.name, sizeof entry.name, "Player %d", player);
  entry.stats.score = score;
  entry.stats.lockSeconds = seconds;
  entry.stats.typeLocks0 = player;
  entry.stats.rowsCleared = row;
  return entry;
}

// Ten rows, best first; the master's rows fall between the player's, so every one goes in.
void FillTables(HighScoreRecord* records, int tables, int offset) {
  for (int t = 0; t < tables; ++t)
    for (int r = 0; r < kTableRows; ++r)
      records[t * kTableRows + r] =
          Entry(r, 10000 - 200 * r - offset, 10.0f + 2 * r + offset / 100.0f, 1000 * offset + r);
}

void FillLevelRows(LevelScoreRecord* rows, LevelScoreBlob* blobs, int offset) {
  for (int r = 0; r < kLevelScoreRows; ++r) {
    rows[r].used = 1;
    std::snprintf(rows[r].name, sizeof rows[r].name, "Runner %d-%d", offset, r);
    rows[r].seconds = 20.0f + 4 * r + offset;
    for (int w = 0; w < kLevelBlobWords; w += 50) blobs[r].words[w] = r + w;
  }
}

// A game folder with full lists, all 78 statistics files, levels 0..81 and the master image.
struct ScorePoolStage {
  fs::path root;
  fs::path player, work, copy;
  std::vector<std::string> files;  // relative to a folder, mainhs.hs first

  ScorePoolStage() {
    root = fs::temp_directory_path() / ("varnholt-bench-scorepool-" + std::to_string(std::random_device()()));
    player = root / "player";
    work = root / "work";
    copy = root / "copy";
    for (const fs::path& folder : {player / "hs", work, copy / "hs"}) fs::create_directories(folder);
    const std::string home = HostCurrentFolder();
    HostChangeFolder(player.c_str());
    WritePlayerFolder();
    WriteMaster();
    HostChangeFolder(home.c_str());
    files.push_back(kMasterImageFile);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(player))
      if (entry.is_regular_file() && entry.path().filename() != kMasterImageFile)
        files.push_back(fs::relative(entry.path(), player).string());
  }
  ~ScorePoolStage() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  void WritePlayerFolder() {
    auto lists = std::make_unique<PlayerLists>();
    for (int family = 0; family < kListFamilyCount; ++family) {
      const ListFamily f = static_cast<ListFamily>(family);
      FillTables(ListOf(lists.get(), f), g_listFamilies[f].tables, 100);
      WriteListFile(f, ListOf(lists.get(), f));
    }
    std::vector<StatsRecord> stats(40);
    for (size_t i = 0; i < stats.size(); ++i) stats[i].score = static_cast<int32_t>(i);
    for (int set : {1, 0})
      for (const StatsFileEntry& file : g_statsFiles) WriteStatsFile(file, set, stats.data());
    auto level = std::make_unique<LevelFile>();
    for (int n = 0; n < kUploadLevelCount; ++n) {
      std::memset(static_cast<void*>(level.get()), 0, sizeof(LevelFile));
      FormatLevelName(n, level->name);
      level->levelNumber = n;
      FillLevelRows(level->tableA, level->blobsA, 2);
      FillLevelRows(level->tableB, level->blobsB, 2);
      WritePlayerLevel(n, level.get());
    }
  }

  void WriteMaster() {
    std::unique_ptr<MasterImage> master = MakeMasterImage();
    FillTables(master->mainSet1, kMainTableCount, 0);
    FillTables(master->mainSet0, kMainTableCount, 0);
    FillTables(master->trialLists, kTrialTableCount, 0);
    FillTables(master->miniLists, kMiniTableCount, 0);
    for (StatsRecord& record : master->statsRegion) record.score = 7;
    for (int n = 0; n <= kFinalLevel; ++n) {
      LevelSlice& slice = master->slices[n];
      FormatLevelName(n, slice.name);
      slice.levelNumber = n;
      FillLevelRows(slice.tableA, slice.blobsA, 0);
      FillLevelRows(slice.tableB, slice.blobsB, 0);
    }
    HostWriteFileReplacing(kMasterImageFile, master.get(), kMasterImageSize);
  }

  void RestoreWork() {
    for (const std::string& name : files) {
      fs::create_directories((work / name).parent_path());
      fs::copy_file(player / name, work / name, fs::copy_options::overwrite_existing);
    }
  }
};

ScorePoolStage& Stage() {
  static ScorePoolStage stage;
  return stage;
}

void BM_ScorePoolMergeAndCheck(benchmark::State& state) {
  ScorePoolStage& stage = Stage();
  const std::string home = HostCurrentFolder();
  for (auto _ : state) {
    state.PauseTiming();
    stage.RestoreWork();
    HostChangeFolder(stage.work.c_str());
    state.ResumeTiming();
    MergeMasterList();
    CheckMasterList();
    state.PauseTiming();
    HostChangeFolder(home.c_str());
    if (g_mergeOutcome <= 0) state.SkipWithError("the merge merged nothing");
    state.ResumeTiming();
  }
  state.counters["merged"] = g_mergeOutcome;
  state.counters["made"] = g_checkOutcome;
  ReleaseMasterImage();
}

void BM_ScorePoolPlainCopy(benchmark::State& state) {
  ScorePoolStage& stage = Stage();
  std::vector<char> buffer(1 << 20);
  int64_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& name : stage.files) {
      std::FILE* in = std::fopen((stage.player / name).c_str(), "rb");
      std::FILE* out = std::fopen((stage.copy / name).c_str(), "wb");
      if (!in || !out) state.SkipWithError("cannot copy");
      size_t got = 0;
      while (in && out && (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
        std::fwrite(buffer.data(), 1, got, out);
        bytes += static_cast<int64_t>(got);
      }
      if (in) std::fclose(in);
      if (out) std::fclose(out);
    }
  }
  state.SetBytesProcessed(bytes);
}

// The same copy through the replacing write the merge uses for every player file (a temporary file
// flushed to the disk, then renamed), so that both sides wait for the disk alike.
void BM_ScorePoolDurableCopy(benchmark::State& state) {
  ScorePoolStage& stage = Stage();
  std::vector<char> bytes;
  for (auto _ : state) {
    for (const std::string& name : stage.files) {
      std::FILE* in = std::fopen((stage.player / name).c_str(), "rb");
      if (!in) state.SkipWithError("cannot copy");
      bytes.resize(static_cast<size_t>(fs::file_size(stage.player / name)));
      const size_t got = in ? std::fread(bytes.data(), 1, bytes.size(), in) : 0;
      if (in) std::fclose(in);
      if (!HostWriteFileReplacing((stage.copy / name).c_str(), bytes.data(), static_cast<long>(got)))
        state.SkipWithError("cannot copy");
    }
  }
}

}  // namespace

BENCHMARK(BM_ScorePoolMergeAndCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(BM_ScorePoolPlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(BM_ScorePoolDurableCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
