/*
 * Builds the files and records that the score pool tests start from and reads back what the code
 * under test wrote. The record makers return zeroed structures with a few telling fields set; the
 * list and level helpers write them under relative names, so a CGameFolder must be alive to keep
 * them in its temporary folder. The void writers assert, which ends the helper but not the calling
 * test.
 */
#include "ScorePoolTestSupport.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ExactFile.h"
#include "Log.h"
#include "RecordFile.h"

std::vector<uint8_t> FileBytes(const std::string& path) {
  // Opening at the end makes tellg the file's size; the seek back to 0 must come before the read.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  // A missing file and an empty one both give an empty vector, so a test that must tell them apart
  // has to ask for existence itself.
  if (!file) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(file.tellg()));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// The log is opened by a relative name and read back through Path, so folder_ has to be the
// working folder before this body runs.
CGameFolder::CGameFolder(const char* tag) : folder_(tag, true) { OpenLogFile("test.log"); }

// The log is closed here because members are destroyed after this body: folder_ goes once the log
// is no longer open.
CGameFolder::~CGameFolder() { CloseLogFile(); }

std::string CGameFolder::LogText() const {
  // The log is read through a second handle, which would miss text still in the stream's buffer.
  std::fflush(g_logFile);
  std::vector<uint8_t> bytes = ReadBytes(Path("test.log"));
  return std::string(bytes.begin(), bytes.end());
}

std::map<std::string, std::vector<uint8_t>> CGameFolder::Files() const {
  namespace fs = std::filesystem;
  std::map<std::string, std::vector<uint8_t>> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_.folder())) {
    // Just the log at the top is left out; a test.log in a subfolder has a longer relative name
    // and is listed.
    const std::string name = fs::relative(entry.path(), folder_.folder()).string();
    if (name != "test.log" && entry.is_regular_file()) files[name] = FileBytes(entry.path().string());
  }
  return files;
}

HighScoreRecord ScoreEntry(const char* name, int score) {
  HighScoreRecord entry{};
  std::snprintf(entry.name, sizeof entry.name, "%s", name);
  entry.stats.score = score;
  // Integer division: a score of 57 gives 5 rows, a score of 7 gives none.
  entry.stats.rowsCleared = score / 10;
  return entry;
}

HighScoreRecord TrialEntry(const char* name, float seconds, int key) {
  HighScoreRecord entry = ScoreEntry(name, 0);
  entry.stats.lockSeconds = seconds;
  entry.stats.typeLocks0 = key;
  return entry;
}

LevelScoreRecord LevelRow(const char* name, float seconds) {
  LevelScoreRecord row{};
  row.used = 1;
  std::snprintf(row.name, sizeof row.name, "%s", name);
  row.seconds = seconds;
  return row;
}

StatsRecord TaggedStats(int tag) {
  StatsRecord stats{};
  stats.score = tag;
  stats.piecesLocked = tag * 3;
  return stats;
}

std::vector<HighScoreRecord> EmptyList(ListFamily family) {
  return std::vector<HighScoreRecord>(static_cast<size_t>(g_listFamilies[family].records));
}

void WriteList(ListFamily family, const std::vector<HighScoreRecord>& records) {
  // WriteListFile gets a bare pointer without a length, so a short vector has to be stopped here.
  ASSERT_EQ(records.size(), static_cast<size_t>(g_listFamilies[family].records));
  ASSERT_TRUE(WriteListFile(family, records.data()));
}

std::vector<HighScoreRecord> ReadList(ListFamily family) {
  std::vector<HighScoreRecord> records = EmptyList(family);
  // EXPECT instead of ASSERT, as a function that returns a value cannot use ASSERT. After a
  // failure the list is still returned.
  EXPECT_TRUE(ReadListFile(family, records.data()));
  return records;
}

std::unique_ptr<LevelFile> MakeLevel(int level) {
  auto image = std::make_unique<LevelFile>();
  std::memset(static_cast<void*>(image.get()), 0, sizeof(LevelFile));
  std::snprintf(image->name, sizeof image->name, kLevelFileFormat, level);
  image->levelNumber = level;
  return image;
}

std::string LevelPath(int level) {
  char name[32];
  std::snprintf(name, sizeof name, kLevelFileFormat, level);
  return name;
}

void WriteLevel(const LevelFile& image, int level) {
  const char* bytes = reinterpret_cast<const char*>(&image);
  // Whatever the image holds between its name and tableA does not reach the file; the seek past
  // the end leaves that stretch reading as zeros.
  constexpr size_t kTail = offsetof(LevelFile, tableA);
  std::ofstream file(LevelPath(level), std::ios::binary | std::ios::trunc);
  file.write(bytes, kLevelNameBytes);
  file.seekp(static_cast<std::streamoff>(kTail));
  file.write(bytes + kTail, static_cast<std::streamsize>(sizeof(LevelFile) - kTail));
  ASSERT_TRUE(file.good());
}

void WriteEmptyLevels(int first, int last) {
  for (int level = first; level <= last; ++level) WriteLevel(*MakeLevel(level), level);
}

std::unique_ptr<LevelFile> ReadLevel(int level) {
  auto image = std::make_unique<LevelFile>();
  // ReadExactFile fills the image directly, so on failure the partly filled image is dropped and
  // null returned.
  if (!ReadExactFile(LevelPath(level).c_str(), image.get(), kLevelFileSize, "test level"))
    return nullptr;
  return image;
}

std::unique_ptr<MasterImage> MakeMaster() {
  std::unique_ptr<MasterImage> image = MakeMasterImage();
  for (int level = 0; level <= kFinalLevel; ++level) {
    // This slice keeps what MakeMasterImage left in it, with no name or number of its own.
    if (level == kUnmergedLevel) continue;
    FormatLevelName(level, image->slices[level].name);
    image->slices[level].levelNumber = level;
  }
  return image;
}
