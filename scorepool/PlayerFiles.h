// The player's score files as the tool reads and writes them: the four list files, the statistics
// files and the level files, in the game's own formats and through the game's own readers and
// writers.
//
// Reading never creates a file: a list or statistics file that is not there reads as empty
// (zeros), a level file that is not there, or not exactly a level file's size, is refused. A file
// that is there but cannot be read is a failure (0, logged), so its image is never written back.
// Every write replaces the file through a temporary file and a rename: a failed write (0, logged)
// leaves the old file whole.
#pragma once

#include "LevelFile.h"
#include "RecordFile.h"
#include "ScoreRecords.h"

// The four list files, in the order the tool works through them.
enum ListFamily { kListMainSet1, kListMainSet0, kListTrial, kListMini };
constexpr int kListFamilyCount = 4;

struct ListFamilyEntry {
  const char* path;
  int records;
  int tables;
};
extern const ListFamilyEntry g_listFamilies[kListFamilyCount];

// The player's four lists, each table x 10 + row.
struct PlayerLists {
  HighScoreRecord mainSet1[kMainListRecords];
  HighScoreRecord mainSet0[kMainListRecords];
  HighScoreRecord trial[kTrialListRecords];
  HighScoreRecord mini[kMiniListRecords];
};
HighScoreRecord* ListOf(PlayerLists* lists, ListFamily family);

// Clears `records` (the family's record count) and reads the family's file into it.
int ReadListFile(ListFamily family, HighScoreRecord* records);
int ReadPlayerLists(PlayerLists* lists);
int WriteListFile(ListFamily family, const HighScoreRecord* records);

// Clears the file's records and reads the statistics file of `set` into them.
int ReadStatsFile(const StatsFileEntry& file, int set, StatsRecord* records);
int WriteStatsFile(const StatsFileEntry& file, int set, const StatsRecord* records);

// Reads "bo_level<n>.bol" whole; 0 (logged) when it is missing, of another size or unreadable.
int ReadPlayerLevel(int level, LevelFile* image);
int WritePlayerLevel(int level, const LevelFile* image);
