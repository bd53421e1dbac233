// Whole files of fixed-size records: the score lists, the statistics files of the main tables and
// the image packs of 16-bit pictures, plus the six-byte trailer some files end with.
//
// Every file is a plain sequence of records with no header, little-endian, exactly records x
// record size bytes. Paths are relative to the current folder (the game folder).
//
// Reading never trusts the file: only the whole records that are there are transferred, never more
// than the caller's array holds, and a name read from a file is ended inside its field. Reading a
// missing list or statistics file transfers nothing and creates it empty (its folder too), so the
// score files exist after the first start. Reading never changes memory when it fails.
//
// Writing replaces the file through a temporary file beside it, so a failed write (logged, result 0)
// leaves the old file whole. The folder (such as "hs/") is created when missing. Bytes of an old
// file beyond the records written are kept after them, as an in-place write would leave them.
//
// All results are 1 on success and 0 on failure; every failure is logged.
#pragma once

#include <cstdint>

#include "Bitmap.h"
#include "ScoreRecords.h"

constexpr int kTableRows = 10;
constexpr int kMainTableCount = 80;   // per set
constexpr int kTrialTableCount = 60;
constexpr int kMiniTableCount = 60;
constexpr int kMainListRecords = kMainTableCount * kTableRows;    // 800, table x 10 + row
constexpr int kTrialListRecords = kTrialTableCount * kTableRows;  // 600
constexpr int kMiniListRecords = kMiniTableCount * kTableRows;    // 600

constexpr const char* kMainListFile = "hs/HighScore.vho";      // main tables of set 1
constexpr const char* kMainListFileNo = "hs/HighScoreNo.vho";  // main tables of set 0
constexpr const char* kTrialListFile = "hs/HighScoreTr.vho";
constexpr const char* kMiniListFile = "hs/MiniHighScore.vho";

class CRecordFile {
 public:
  CRecordFile() = default;
  virtual ~CRecordFile();

  // The 800 records of one set's main tables: "hs/HighScore.vho" when set is 1, else
  // "hs/HighScoreNo.vho".
  int WriteHighScores(const HighScoreRecord* records, int set);
  int ReadHighScores(const char* path, HighScoreRecord* records);  // 800 records
  int WriteMiniHighScores(const HighScoreRecord* records);         // 600 to "hs/MiniHighScore.vho"
  int ReadMiniHighScores(const char* path, HighScoreRecord* records);  // 600 records
  int ReadTrialHighScores(HighScoreRecord* records);         // 600 from "hs/HighScoreTr.vho"
  int WriteTrialHighScores(const HighScoreRecord* records);  // 600 to "hs/HighScoreTr.vho"

  // count statistics records; a count of 0 or less transfers nothing (a missing file is still
  // created empty, an existing one is left as it is).
  int ReadStats(const char* path, StatsRecord* records, int count);
  int WriteStats(const char* path, const StatsRecord* records, int count);

  // Reads count pictures, one after the other: a 14-byte file header, a 40-byte info header whose
  // biWidth and biHeight give the size, then biWidth x biHeight 16-bit pixels, rows top to bottom.
  // Each record gets its headers and a new malloc'd pixel block; its palette and extra block are
  // left alone. The pack must exist (it is never created) and hold every picture whole; otherwise
  // nothing changes and the result is 0, so the caller can load the pictures another way. On
  // success the records' earlier pixel blocks are freed.
  int ReadImagePack(const char* path, BitmapFile* images, int count);
};

// Reads the int32 and then the int16 that end the file. 0, with both outputs left as they were,
// when the file is missing or shorter than six bytes (it is never created).
int ReadFileTrailer(const char* path, int32_t* value, int16_t* shortValue);

// The statistics files: one per main table with statistics and per set. The set-1 file of the
// table with letter L is "hs/Stats" L ".vho", the set-0 file "hs/Stats" L "O.vho". A file holds
// ten groups of records / 10 records, one group per table row.
struct StatsFileEntry {
  int mainTable;
  const char* letter;
  int records;  // 20, 30 or 40
};
constexpr int kStatsFileCount = 39;  // per set
extern const StatsFileEntry g_statsFiles[kStatsFileCount];

// The entry of a main table, or null when the table has no statistics file.
const StatsFileEntry* FindStatsFile(int mainTable);
// Formats the file name of the letter for the set (1 set 1, anything else set 0) into name;
// 0 when it does not fit in size bytes.
int FormatStatsFileName(char* name, int size, const char* letter, int set);
