// Fixtures of the scorepool tests: a player's game folder made in a temporary folder, with list,
// statistics and level files written by the game's own writers or in its exact layout, and master
// images made in memory.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LevelFile.h"
#include "MasterImage.h"
#include "PlayerFiles.h"
#include "ScoreRecords.h"
#include "TestFixtures.h"

// The file's bytes, read at once (image-sized files too); empty when it is not there.
std::vector<uint8_t> FileBytes(const std::string& path);

// A fresh folder the test works inside, with the log written there; `tag` goes into its name.
class CGameFolder {
 public:
  explicit CGameFolder(const char* tag = "scorepool");
  ~CGameFolder();
  std::string Path(const std::string& name) const { return folder_.Path(name); }
  const std::string& folder() const { return folder_.folder(); }
  std::string LogText() const;
  // Every regular file below the folder but the log, by its relative path, with its bytes.
  std::map<std::string, std::vector<uint8_t>> Files() const;

 private:
  CTempFolder folder_;
};

HighScoreRecord ScoreEntry(const char* name, int score);
HighScoreRecord TrialEntry(const char* name, float seconds, int key);
LevelScoreRecord LevelRow(const char* name, float seconds);
// A statistics record told apart by its tag.
StatsRecord TaggedStats(int tag);

// The family's whole list with every row empty; row r of table t is [t * 10 + r].
std::vector<HighScoreRecord> EmptyList(ListFamily family);
void WriteList(ListFamily family, const std::vector<HighScoreRecord>& records);
std::vector<HighScoreRecord> ReadList(ListFamily family);

// A valid level with empty score tables, its own name and its number.
std::unique_ptr<LevelFile> MakeLevel(int level);
// Writes the image at its full size as "bo_level<level>.bol" (the unused middle left as a hole).
void WriteLevel(const LevelFile& image, int level);
// Writes MakeLevel(n) for every level from first to last.
void WriteEmptyLevels(int first, int last);
std::string LevelPath(int level);
// The level file read whole, or null when it is not there at its full size.
std::unique_ptr<LevelFile> ReadLevel(int level);

// A zero image whose slices 0..79 and 81 hold their own names and numbers.
std::unique_ptr<MasterImage> MakeMaster();
