/*
 * Checks the reading and writing of high-score lists, statistics files, image packs and file
 * trailers against real files in a scratch folder. Most tests follow one pattern: make records
 * from a seed, write them, compare the file's raw bytes, then read into memory prefilled with a
 * marker value so that untouched records can be told from read ones. The rest plant short,
 * oversized or blocked files and check the return value, the log and what stayed unchanged. Paths
 * given to the code under test are relative, so they depend on the folder change in SetUp.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "HostFiles.h"
#include "Log.h"
#include "TestFixtures.h"
#include "RecordFile.h"

namespace {

// Every test runs inside its own temporary folder, with the log written there.
class RecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old folder is noted before the change, as TearDown needs it. The log is opened after the
    // change because its name is relative.
    home_ = HostCurrentFolder();
    ASSERT_TRUE(HostChangeFolder(folder_.folder().c_str()));
    ASSERT_TRUE(OpenLogFile("test.log"));
  }
  void TearDown() override {
    // This runs before folder_ is destroyed, so the log is closed and the process has left the
    // folder by the time it is removed.
    CloseLogFile();
    HostChangeFolder(home_.c_str());
  }
  std::string LogText() const {
    // The log is still open while it is read, so a message counts only once it has reached the
    // file.
    std::vector<uint8_t> bytes = ReadBytes(folder_.Path("test.log"));
    return std::string(bytes.begin(), bytes.end());
  }

  CTempFolder folder_;
  std::string home_;
  CRecordFile records_;
};

// Distinct records: a readable name and statistics bytes that differ from record to record.
template <typename Record>
std::vector<Record> MakeRecords(int count, uint32_t seed) {
  std::vector<Record> records(static_cast<size_t>(count));
  // The bytes come from a seeded generator, so a test can build the same records again, and
  // another seed gives other contents.
  uint32_t state = seed * 2654435761u + 7;
  uint8_t* bytes = reinterpret_cast<uint8_t*>(records.data());
  for (size_t i = 0; i < records.size() * sizeof(Record); ++i) {
    state = state * 1664525u + 1013904223u;
    bytes[i] = static_cast<uint8_t>(state >> 24);
  }
  if constexpr (std::is_same_v<Record, HighScoreRecord>) {
    for (int i = 0; i < count; ++i) {
      // Random bytes would not do for a name: the list readers put a zero in its last byte, and a
      // byte-for-byte comparison would then fail. The field is cleared first so that the bytes
      // after the text are zero too. Seed 1 gives "Player 1-0", "Player 1-1" and so on.
      std::memset(records[i].name, 0, kNameBytes);
      std::snprintf(records[i].name, kNameBytes, "Player %u-%d", seed, i);
    }
  }
  return records;
}

template <typename Record>
std::vector<uint8_t> BytesOf(const std::vector<Record>& records, size_t first = 0) {
  // Covers the records from `first` to the end, so BytesOf(read, 800) on 801 records is the last
  // one alone.
  const uint8_t* begin = reinterpret_cast<const uint8_t*>(records.data()) + first * sizeof(Record);
  const uint8_t* end = reinterpret_cast<const uint8_t*>(records.data() + records.size());
  return std::vector<uint8_t>(begin, end);
}

template <typename Record>
std::vector<Record> Filled(int count, uint8_t value) {
  std::vector<Record> records(static_cast<size_t>(count));
  // The callers choose a value that marks memory a read should leave alone.
  std::memset(static_cast<void*>(records.data()), value, records.size() * sizeof(Record));
  return records;
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST_F(RecordFileTest, ListFilesRoundTripWholeAndCreateTheFolder) {
  using Write = std::function<int(const HighScoreRecord*)>;
  using Read = std::function<int(HighScoreRecord*)>;
  struct Case {
    const char* name;
    Write write;
    Read read;
    const char* path;
    int records;
  };
  CRecordFile& r = records_;
  // Sets 0 and 2 of the main list share one file, while set 1 has its own. A main list holds 800
  // records and the other two lists 600, at 704 bytes each: 563200 and 422400 bytes.
  const Case cases[] = {
      {"main set 1", [&](auto p) { return r.WriteHighScores(p, 1); },
       [&](auto p) { return r.ReadHighScores("hs/HighScore.vho", p); }, "hs/HighScore.vho", 800},
      {"main set 0", [&](auto p) { return r.WriteHighScores(p, 0); },
       [&](auto p) { return r.ReadHighScores("hs/HighScoreNo.vho", p); }, "hs/HighScoreNo.vho", 800},
      {"main set 2", [&](auto p) { return r.WriteHighScores(p, 2); },
       [&](auto p) { return r.ReadHighScores("hs/HighScoreNo.vho", p); }, "hs/HighScoreNo.vho", 800},
      {"mini", [&](auto p) { return r.WriteMiniHighScores(p); },
       [&](auto p) { return r.ReadMiniHighScores("hs/MiniHighScore.vho", p); },
       "hs/MiniHighScore.vho", 600},
      {"trial", [&](auto p) { return r.WriteTrialHighScores(p); },
       [&](auto p) { return r.ReadTrialHighScores(p); }, "hs/HighScoreTr.vho", 600},
  };
  // The folder must be absent here, or the first write would not show that it gets created.
  ASSERT_FALSE(HostFolderExists("hs"));
  uint32_t seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new seed for each case matters where two cases share a file: if set 2 wrote nothing, the
    // records left by set 0 would not match.
    std::vector<HighScoreRecord> written = MakeRecords<HighScoreRecord>(c.records, seed++);
    ASSERT_EQ(c.write(written.data()), 1);
    EXPECT_EQ(ReadBytes(folder_.Path(c.path)), BytesOf(written));
    EXPECT_EQ(ReadBytes(folder_.Path(c.path)).size(), static_cast<size_t>(c.records) * 704);
    // A record that the read skipped would keep 0xA5 and fail the comparison.
    std::vector<HighScoreRecord> read = Filled<HighScoreRecord>(c.records, 0xA5);
    ASSERT_EQ(c.read(read.data()), 1);
    EXPECT_EQ(BytesOf(read), BytesOf(written));
  }
  // No temporary file is left behind.
  EXPECT_FALSE(HostFileExists("hs/HighScore.vho.tmp"));
}

// A missing record file is no error. The read returns 1, leaves the caller's records as they were,
// and makes an empty file, along with the "hs" folder, which does not exist when this test starts.
TEST_F(RecordFileTest, MissingFilesLeaveMemoryAndAreCreatedEmpty) {
  std::vector<HighScoreRecord> tables = Filled<HighScoreRecord>(800, 0x5C);
  EXPECT_EQ(records_.ReadHighScores("hs/HighScore.vho", tables.data()), 1);
  EXPECT_EQ(BytesOf(tables), BytesOf(Filled<HighScoreRecord>(800, 0x5C)));
  EXPECT_TRUE(HostFileExists("hs/HighScore.vho"));
  EXPECT_TRUE(ReadBytes(folder_.Path("hs/HighScore.vho")).empty());

  std::vector<StatsRecord> stats = Filled<StatsRecord>(20, 0x3E);
  EXPECT_EQ(records_.ReadStats("hs/StatsA.vho", stats.data(), 20), 1);
  EXPECT_EQ(BytesOf(stats), BytesOf(Filled<StatsRecord>(20, 0x3E)));
  // A count of 0 still opens the file, creating it, and reads nothing.
  EXPECT_EQ(records_.ReadStats("hs/StatsB.vho", stats.data(), 0), 1);
  EXPECT_TRUE(HostFileExists("hs/StatsB.vho"));
  EXPECT_EQ(BytesOf(stats), BytesOf(Filled<StatsRecord>(20, 0x3E)));
}

TEST_F(RecordFileTest, AllStatisticsFilesRoundTripAtTheirSizes) {
  struct Expected {
    const char* letter;
    int mainTable;
    int records;
  };
  // Each row pairs a main table number with its file letters and record count. At 448 bytes a
  // record, 20, 30 and 40 records make files of 8960, 13440 and 17920 bytes.
  const Expected expected[] = {
      {"A", 5, 20},   {"B", 6, 30},   {"C", 7, 40},   {"D", 12, 20},  {"E", 13, 20},
      {"F", 14, 20},  {"G", 15, 20},  {"H", 17, 20},  {"I", 18, 20},  {"J", 19, 20},
      {"K", 20, 20},  {"L", 24, 20},  {"M", 27, 20},  {"N", 33, 20},  {"A1", 57, 20},
      {"O", 29, 40},  {"P", 28, 40},  {"Q", 34, 40},  {"R", 35, 40},  {"S", 36, 40},
      {"T", 37, 40},  {"U", 38, 40},  {"V", 39, 40},  {"W", 40, 40},  {"X", 41, 40},
      {"Y", 42, 40},  {"Z", 43, 40},  {"C1", 44, 40}, {"C2", 45, 40}, {"C3", 46, 40},
      {"C4", 47, 40}, {"C5", 48, 40}, {"C6", 49, 40}, {"C7", 50, 40}, {"C8", 51, 40},
      {"C9", 52, 40}, {"C10", 53, 40}, {"C11", 54, 40}, {"C12", 55, 40},
  };
  std::set<std::string> names;
  uint32_t seed = 100;
  for (const Expected& e : expected) {
    const StatsFileEntry* entry = FindStatsFile(e.mainTable);
    // The entry is dereferenced below, so a null has to end the test here.
    ASSERT_NE(entry, nullptr) << e.letter;
    EXPECT_STREQ(entry->letter, e.letter);
    EXPECT_EQ(entry->records, e.records) << e.letter;
    // Set 1 has the plain name and set 0 an added O, so letter C12 gives hs/StatsC12.vho and
    // hs/StatsC12O.vho.
    for (int set : {1, 0}) {
      char name[32];
      ASSERT_TRUE(FormatStatsFileName(name, sizeof(name), entry->letter, set));
      EXPECT_EQ(std::string(name), std::string("hs/Stats") + e.letter + (set == 1 ? "" : "O") + ".vho");
      names.insert(name);
      std::vector<StatsRecord> written = MakeRecords<StatsRecord>(entry->records, seed++);
      ASSERT_EQ(records_.WriteStats(name, written.data(), entry->records), 1) << name;
      EXPECT_EQ(ReadBytes(folder_.Path(name)).size(), static_cast<size_t>(e.records) * 448) << name;
      std::vector<StatsRecord> read = Filled<StatsRecord>(entry->records, 0x77);
      ASSERT_EQ(records_.ReadStats(name, read.data(), entry->records), 1) << name;
      EXPECT_EQ(BytesOf(read), BytesOf(written)) << name;
    }
  }
  // 39 rows with two sets each. A set drops duplicates, so 78 also shows that no two tables share
  // a file, not even letter O, whose names are StatsO and StatsOO.
  EXPECT_EQ(names.size(), 78u);
  EXPECT_TRUE(names.count("hs/StatsC12O.vho"));
  EXPECT_TRUE(names.count("hs/StatsA1.vho"));
  // The tables without statistics have no file.
  for (int table : {0, 4, 8, 11, 16, 21, 23, 25, 26, 30, 32, 56, 58, 79, -1})
    EXPECT_EQ(FindStatsFile(table), nullptr) << table;
}

TEST_F(RecordFileTest, FailedWriteReturnsZeroIsLoggedAndKeepsTheOldFile) {
  // Permissions do not stop root, so the writes are made to fail by folders in the way.
  // The "hs" folder cannot be made where a plain file has that name.
  WriteBytes(folder_.Path("hs"), {1, 2, 3});
  // The write needs a folder where the plain file stands, so it has to return 0, leave those three
  // bytes alone and name the target in the log.
  std::vector<HighScoreRecord> tables = MakeRecords<HighScoreRecord>(800, 9);
  EXPECT_EQ(records_.WriteHighScores(tables.data(), 1), 0);
  EXPECT_EQ(ReadBytes(folder_.Path("hs")), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_NE(LogText().find("hs/HighScore.vho"), std::string::npos) << LogText();

  // The temporary file beside the old list cannot be made where a folder has its name.
  std::remove(folder_.Path("hs").c_str());
  // The mini list takes the first 600 of the 800 records. This write succeeds and sets up the old
  // file that the failing one must preserve.
  ASSERT_EQ(records_.WriteMiniHighScores(tables.data()), 1);
  const std::vector<uint8_t> old = ReadBytes(folder_.Path("hs/MiniHighScore.vho"));
  ASSERT_TRUE(HostMakeFolder("hs/MiniHighScore.vho.tmp"));
  // The inner folder keeps the outer one from being empty, so a simple remove cannot clear the way
  // for the temporary file.
  ASSERT_TRUE(HostMakeFolder("hs/MiniHighScore.vho.tmp/inside"));
  std::vector<HighScoreRecord> newer = MakeRecords<HighScoreRecord>(600, 10);
  EXPECT_EQ(records_.WriteMiniHighScores(newer.data()), 0);
  // The new list has other contents, so equal bytes mean that the failed write never reached the
  // old file.
  EXPECT_EQ(ReadBytes(folder_.Path("hs/MiniHighScore.vho")), old);
  EXPECT_NE(LogText().find("cannot write record file hs/MiniHighScore.vho"), std::string::npos)
      << LogText();
}

TEST_F(RecordFileTest, ShortFilesFillOnlyTheWholeRecordsPresent) {
  // Three and a half statistics records read with a count of 20.
  const std::vector<StatsRecord> present = MakeRecords<StatsRecord>(4, 3);
  std::vector<uint8_t> file = BytesOf(present);
  // 1568 bytes: three whole records of 448 and half of the fourth.
  file.resize(3 * 448 + 224);
  ASSERT_TRUE(HostMakeFolder("hs"));
  WriteBytes(folder_.Path("hs/StatsC.vho"), file);
  std::vector<StatsRecord> read = Filled<StatsRecord>(20, 0x11);
  EXPECT_EQ(records_.ReadStats("hs/StatsC.vho", read.data(), 20), 1);
  // The half record is dropped and not copied in part, so records 3 to 19, 17 in all, keep the
  // marker 0x11.
  std::vector<uint8_t> expected(file.begin(), file.begin() + 3 * 448);
  expected = Concat(expected, BytesOf(Filled<StatsRecord>(17, 0x11)));
  EXPECT_EQ(BytesOf(read), expected);

  // A short list file: its names are bounded too, even the one that runs to the end of its field.
  std::vector<HighScoreRecord> list = MakeRecords<HighScoreRecord>(5, 4);
  // This name has no terminator. The reader replaces its last byte with zero and keeps the Q
  // before it, so a name can be handled as a string without running into the next field.
  std::memset(list[2].name, 'Q', kNameBytes);
  WriteBytes(folder_.Path("hs/HighScoreTr.vho"), BytesOf(list));
  std::vector<HighScoreRecord> trial = Filled<HighScoreRecord>(600, 0x22);
  EXPECT_EQ(records_.ReadTrialHighScores(trial.data()), 1);
  EXPECT_STREQ(trial[0].name, list[0].name);
  EXPECT_EQ(trial[2].name[kNameBytes - 1], 0);
  EXPECT_EQ(trial[2].name[kNameBytes - 2], 'Q');
  // Record 4 is the last one in the file, so this shows that the read went right up to the end;
  // the 595 records after it keep their marker.
  EXPECT_EQ(std::memcmp(&trial[4].stats, &list[4].stats, sizeof(StatsRecord)), 0);
  EXPECT_EQ(BytesOf(trial, 5), BytesOf(Filled<HighScoreRecord>(595, 0x22)));
}

TEST_F(RecordFileTest, OversizedFilesReadOnlyTheDesignedRecordsAndKeepTheirTail) {
  // 805 records in a main list: the array of 800 (and the sentinel after it) sees only 800.
  const std::vector<HighScoreRecord> file = MakeRecords<HighScoreRecord>(805, 5);
  ASSERT_TRUE(HostMakeFolder("hs"));
  WriteBytes(folder_.Path("hs/HighScoreNo.vho"), BytesOf(file));
  // One record more than the reader may fill, so a write past the 800th would change the marker in
  // the last.
  std::vector<HighScoreRecord> read = Filled<HighScoreRecord>(801, 0x33);
  EXPECT_EQ(records_.ReadHighScores("hs/HighScoreNo.vho", read.data()), 1);
  EXPECT_EQ(std::memcmp(read.data(), file.data(), 800 * sizeof(HighScoreRecord)), 0);
  EXPECT_EQ(BytesOf(read, 800), BytesOf(Filled<HighScoreRecord>(1, 0x33)));

  // Writing 20 records into a 40-record file replaces the first 20 and keeps records 20 to 39.
  const std::vector<StatsRecord> old = MakeRecords<StatsRecord>(40, 6);
  WriteBytes(folder_.Path("hs/StatsQ.vho"), BytesOf(old));
  const std::vector<StatsRecord> newer = MakeRecords<StatsRecord>(20, 7);
  EXPECT_EQ(records_.WriteStats("hs/StatsQ.vho", newer.data(), 20), 1);
  // The file keeps its full length of 17920 bytes, the first half new and the second half old. A
  // write that truncated the file would lose records 20 to 39.
  EXPECT_EQ(ReadBytes(folder_.Path("hs/StatsQ.vho")), Concat(BytesOf(newer), BytesOf(old, 20)));

  // A count of 0 writes nothing and leaves the file as it was.
  EXPECT_EQ(records_.WriteStats("hs/StatsQ.vho", newer.data(), 0), 1);
  EXPECT_EQ(ReadBytes(folder_.Path("hs/StatsQ.vho")).size(), 40u * 448);
}

namespace {

// One picture of a pack: the two headers (only the size fields matter) and its 16-bit pixels.
std::vector<uint8_t> PackEntry(int32_t width, int32_t height, const std::vector<uint16_t>& pixels) {
  // 54 bytes are the 14-byte file header and the 40-byte info header of a BMP file. Width and
  // height are stored as given, without a check against the number of pixels, which lets the tests
  // below build entries that contradict themselves.
  std::vector<uint8_t> bytes(54, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  // Stores the value with its lowest byte first, as BMP headers have it.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  put32(2, static_cast<uint32_t>(54 + pixels.size() * 2));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 16;
  // Rows follow each other without padding: a 3 x 2 picture has 12 pixel bytes, so its entry is 66
  // bytes long. An ordinary BMP would pad each 6-byte row to 8.
  for (uint16_t p : pixels) {
    bytes.push_back(static_cast<uint8_t>(p));
    bytes.push_back(static_cast<uint8_t>(p >> 8));
  }
  return bytes;
}

std::vector<uint16_t> PackPixels(const BitmapFile& image) {
  const uint16_t* p = static_cast<const uint16_t*>(image.pixels);
  // The count comes from the header that was read, so the tests check width and height before they
  // call this.
  return std::vector<uint16_t>(p, p + image.infoHeader.biWidth * image.infoHeader.biHeight);
}

}  // namespace

TEST_F(RecordFileTest, ImagePackGivesExactPixelsAndFreesEarlierBlocks) {
  const std::vector<uint16_t> first = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0xF81F};
  WriteBytes(folder_.Path("pack.bin"),
             Concat(PackEntry(3, 2, first), PackEntry(1, 1, {0x1234})));
  // Zeroed, so the second picture starts with no block to free, while the first gets one below.
  BitmapFile images[2] = {};
  images[0].pixels = std::malloc(16);  // an earlier picture's block: freed, not leaked
  images[1].extra[0] = 42;
  ASSERT_EQ(records_.ReadImagePack("pack.bin", images, 2), 1);
  // 0x4D42 is the letters B and M read as a little-endian word.
  EXPECT_EQ(images[0].fileHeader.bfType, 0x4D42);
  EXPECT_EQ(images[0].fileHeader.bfOffBits, 54u);
  EXPECT_EQ(images[0].infoHeader.biWidth, 3);
  EXPECT_EQ(images[0].infoHeader.biHeight, 2);
  EXPECT_EQ(images[0].infoHeader.biBitCount, 16);
  EXPECT_EQ(PackPixels(images[0]), first);
  EXPECT_EQ(images[1].infoHeader.biWidth, 1);
  EXPECT_EQ(PackPixels(images[1]), (std::vector<uint16_t>{0x1234}));
  // `extra` has no place in the file, so reading a pack must leave it as the caller set it.
  EXPECT_EQ(images[1].extra[0], 42);
  // The blocks belong to the caller after a successful read and are released with free, which
  // matches the malloc above.
  std::free(images[0].pixels);
  std::free(images[1].pixels);
}

TEST_F(RecordFileTest, BadImagePacksAreRefusedAndChangeNothing) {
  // The good pack is 66 + 56 = 122 bytes, and the first two cases are cut from it: one loses its
  // last byte, the other keeps 20 of the second picture's 54 header bytes.
  const std::vector<uint8_t> good = Concat(PackEntry(3, 2, {1, 2, 3, 4, 5, 6}), PackEntry(1, 1, {7}));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;  // logged, so the refusal comes before any allocation
  };
  // The expected reason shows which test stops each pack. 100000 x 100000 needs 20000000000 bytes
  // of pixels where four are present, so it counts as cut short; a zero width or a negative height
  // counts as having no size.
  const Case cases[] = {
      {"second picture cut short", std::vector<uint8_t>(good.begin(), good.end() - 1),
       "picture 1 pixels cut short"},
      {"second headers cut short", std::vector<uint8_t>(good.begin(), good.begin() + 66 + 20),
       "picture 1 headers cut short"},
      {"one picture for two", PackEntry(3, 2, {1, 2, 3, 4, 5, 6}), "picture 1 headers cut short"},
      {"empty", {}, "picture 0 headers cut short"},
      {"100000 x 100000", Concat(PackEntry(100000, 100000, {1, 2}), PackEntry(1, 1, {7})),
       "picture 0 pixels cut short"},
      {"huge and negative", Concat(PackEntry(0x7FFFFFFF, -0x7FFFFFFF, {}), PackEntry(1, 1, {7})),
       "picture 0 has no size"},
      {"no width", Concat(PackEntry(0, 5, {}), PackEntry(1, 1, {7})), "picture 0 has no size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(folder_.Path("bad.bin"), c.bytes);
    BitmapFile images[2] = {};
    // These blocks were not allocated with malloc, so the reader may not free them. The whole pack
    // has to be checked before the first old block is released, even when only the second picture
    // is bad.
    uint16_t kept[2] = {0xBEEF, 0xCAFE};
    images[0].pixels = &kept[0];
    images[1].pixels = &kept[1];
    images[0].infoHeader.biWidth = 77;
    // The log grows from case to case, so its length is noted and only the text added since is
    // compared. It must be exactly one line.
    const size_t logged = LogText().size();
    EXPECT_EQ(records_.ReadImagePack("bad.bin", images, 2), 0);
    EXPECT_EQ(images[0].pixels, &kept[0]);
    EXPECT_EQ(images[1].pixels, &kept[1]);
    EXPECT_EQ(images[0].infoHeader.biWidth, 77);
    EXPECT_EQ(LogText().substr(logged), std::string("image pack bad.bin: ") + c.reason + "\n");
  }

  BitmapFile image = {};
  // Unlike the record readers, this one treats a missing file as a failure and does not create it.
  EXPECT_EQ(records_.ReadImagePack("missing.bin", &image, 1), 0);
  EXPECT_FALSE(HostFileExists("missing.bin"));
}

TEST_F(RecordFileTest, TrailerIsTheLastSixBytes) {
  // The trailer is a four-byte value followed by a two-byte one, lowest byte first: 44 33 22 11
  // gives 0x11223344 and 66 55 gives 0x5566. The three leading nines are not part of it.
  WriteBytes(folder_.Path("level.bin"), {9, 9, 9, 0x44, 0x33, 0x22, 0x11, 0x66, 0x55});
  int32_t value = 0;
  int16_t shortValue = 0;
  EXPECT_EQ(ReadFileTrailer("level.bin", &value, &shortValue), 1);
  EXPECT_EQ(value, 0x11223344);
  EXPECT_EQ(shortValue, 0x5566);

  WriteBytes(folder_.Path("short.bin"), {1, 2, 3});
  // Three bytes cannot hold a six-byte trailer. These values differ from what was read above and
  // must survive both failing calls.
  value = -5;
  shortValue = -6;
  EXPECT_EQ(ReadFileTrailer("short.bin", &value, &shortValue), 0);
  EXPECT_EQ(ReadFileTrailer("missing.bin", &value, &shortValue), 0);
  EXPECT_EQ(value, -5);
  EXPECT_EQ(shortValue, -6);
  EXPECT_FALSE(HostFileExists("missing.bin"));
}
