/*
 * Moves the player's lists, statistics and level files between disk and memory. Each list family
 * is looked up in g_listFamilies for its path and size and then handed to the matching CRecordFile
 * routine. List and statistics reads clear their records first and return 1 with zeros when
 * nothing stands at the path, so callers must check the result to tell that from a failed read.
 */
#include "PlayerFiles.h"

#include <cstdio>
#include <cstring>

#include "ExactFile.h"
#include "HostFiles.h"
#include "Log.h"

// Indexed by ListFamily, so the rows must keep the order of that enum; ListOf relies on the same
// order.
const ListFamilyEntry g_listFamilies[kListFamilyCount] = {
    {kMainListFile, kMainListRecords, kMainTableCount},
    {kMainListFileNo, kMainListRecords, kMainTableCount},
    {kTrialListFile, kTrialListRecords, kTrialTableCount},
    {kMiniListFile, kMiniListRecords, kMiniTableCount},
};

namespace {

// Anything standing at the path, a file or not: only a path with nothing there reads as empty.
int SomethingAt(const char* path) { return HostFileExists(path) || HostFolderExists(path); }

// Taking the array by reference keeps its size, so `sizeof name` is 32 here and not a pointer's
// size.
int StatsFileName(const StatsFileEntry& file, int set, char (&name)[32]) {
  if (FormatStatsFileName(name, sizeof name, file.letter, set)) return 1;
  WriteLog("statistics file of table %d has no name", file.mainTable);
  return 0;
}

void LevelName(int level, char (&name)[32]) {
  std::snprintf(name, sizeof name, kLevelFileFormat, level);
}

}  // namespace

HighScoreRecord* ListOf(PlayerLists* lists, ListFamily family) {
  HighScoreRecord* const lists_[kListFamilyCount] = {lists->mainSet1, lists->mainSet0, lists->trial,
                                                     lists->mini};
  return lists_[family];
}

int ReadListFile(ListFamily family, HighScoreRecord* records) {
  const ListFamilyEntry& entry = g_listFamilies[family];
  // Clears exactly `entry.records` records, so the caller's buffer must hold at least that many.
  std::memset(static_cast<void*>(records), 0, sizeof(HighScoreRecord) * entry.records);
  if (!SomethingAt(entry.path)) return 1;
  CRecordFile file;
  int ok = 0;
  switch (family) {
    case kListMainSet1:
    case kListMainSet0: ok = file.ReadHighScores(entry.path, records); break;
    case kListTrial: ok = file.ReadTrialHighScores(records); break;
    case kListMini: ok = file.ReadMiniHighScores(entry.path, records); break;
  }
  if (!ok) WriteLog("list file %s cannot be read", entry.path);
  return ok;
}

int ReadPlayerLists(PlayerLists* lists) {
  // Stops at the first list that fails; the lists after it are neither cleared nor read.
  for (int family = 0; family < kListFamilyCount; ++family)
    if (!ReadListFile(static_cast<ListFamily>(family), ListOf(lists, static_cast<ListFamily>(family))))
      return 0;
  return 1;
}

int WriteListFile(ListFamily family, const HighScoreRecord* records) {
  CRecordFile file;
  switch (family) {
    // The two main families share one writer, and the second argument chooses the set.
    case kListMainSet1: return file.WriteHighScores(records, 1);
    case kListMainSet0: return file.WriteHighScores(records, 0);
    case kListTrial: return file.WriteTrialHighScores(records);
    case kListMini: return file.WriteMiniHighScores(records);
  }
  // Reached only with a value outside the four families; nothing is written.
  return 0;
}

int ReadStatsFile(const StatsFileEntry& file, int set, StatsRecord* records) {
  std::memset(static_cast<void*>(records), 0, sizeof(StatsRecord) * file.records);
  char name[32];
  if (!StatsFileName(file, set, name)) return 0;
  if (!SomethingAt(name)) return 1;
  if (CRecordFile().ReadStats(name, records, file.records)) return 1;
  WriteLog("statistics file %s cannot be read", name);
  return 0;
}

int WriteStatsFile(const StatsFileEntry& file, int set, const StatsRecord* records) {
  char name[32];
  // Without a name the write is not tried.
  return StatsFileName(file, set, name) && CRecordFile().WriteStats(name, records, file.records);
}

int ReadPlayerLevel(int level, LevelFile* image) {
  char name[32];
  LevelName(level, name);
  // Unlike the lists, a missing level has no empty form: it is a failure.
  return ReadExactFile(name, image, kLevelFileSize, "level file");
}

int WritePlayerLevel(int level, const LevelFile* image) {
  char name[32];
  LevelName(level, name);
  return SaveLevelFile(image, name);
}
