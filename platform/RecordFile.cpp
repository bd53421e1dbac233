/*
 * Moves arrays of fixed-size records between memory and disk. The score and statistics methods
 * pass a path, a record size and a count to two shared helpers, ReadRecords and WriteRecords. A
 * read fills a temporary buffer first and reaches the caller's array only once the transfer is
 * complete; a write builds the entire new file in memory and hands it over in one replacement.
 * Image packs are staged the same way, with decoded headers and malloc'd pixel blocks that change
 * owner at the end. CRecordFile keeps no data of its own, so its methods can be called in any
 * order.
 */
#include "RecordFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "HostFiles.h"
#include "Log.h"

// Each main table appears once, so the order of rows does not affect FindStatsFile. Keep the row
// count equal to kStatsFileCount: with fewer rows the rest of the array is zero-filled, and such
// an entry would answer for main table 0 with a null letter.
const StatsFileEntry g_statsFiles[kStatsFileCount] = {
    {5, "A", 20},    {6, "B", 30},    {7, "C", 40},    {12, "D", 20},   {13, "E", 20},
    {14, "F", 20},   {15, "G", 20},   {17, "H", 20},   {18, "I", 20},   {19, "J", 20},
    {20, "K", 20},   {24, "L", 20},   {27, "M", 20},   {33, "N", 20},   {57, "A1", 20},
    {29, "O", 40},   {28, "P", 40},   {34, "Q", 40},   {35, "R", 40},   {36, "S", 40},
    {37, "T", 40},   {38, "U", 40},   {39, "V", 40},   {40, "W", 40},   {41, "X", 40},
    {42, "Y", 40},   {43, "Z", 40},   {44, "C1", 40},  {45, "C2", 40},  {46, "C3", 40},
    {47, "C4", 40},  {48, "C5", 40},  {49, "C6", 40},  {50, "C7", 40},  {51, "C8", 40},
    {52, "C9", 40},  {53, "C10", 40}, {54, "C11", 40}, {55, "C12", 40},
};

namespace {

// The size of the two headers as stored in the file, 54 bytes. It is not taken from sizeof,
// because the structs in memory may be padded.
constexpr long kPackHeaderBytes = 14 + 40;

uint16_t LittleU16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

uint32_t LittleU32(const uint8_t* bytes) {
  // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
  // shifted by 24 would run into the sign bit.
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// Opens a regular file for reading and gives its size; null when it is missing, is a folder or
// cannot be measured.
FILE* OpenRegularFile(const char* path, long* size) {
  if (!HostFileExists(path)) return nullptr;
  FILE* file = std::fopen(path, "rb");
  if (!file) return nullptr;
  // The last seek rewinds the file, so callers start reading at byte 0 after the size has been
  // measured at the end.
  if (std::fseek(file, 0, SEEK_END) != 0 || (*size = std::ftell(file)) < 0 ||
      std::fseek(file, 0, SEEK_SET) != 0) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

int MakeParentFolder(const char* path) {
  const char* slash = std::strrchr(path, '/');
  // A bare file name, or one directly under the root, needs no folder. For "hs/HighScore.vho" the
  // folder is "hs"; one call is made for the complete folder path, not one per level.
  if (!slash || slash == path) return 1;
  std::string folder(path, static_cast<size_t>(slash - path));
  return HostFolderExists(folder.c_str()) || HostMakeFolder(folder.c_str());
}

// A record file that is missing is created empty, as the score files are on first use.
int TouchRecordFile(const char* path) {
  if (HostFileExists(path)) return 1;
  // Checked separately so that the log tells a folder in the way from a file that could not be
  // created.
  if (HostFolderExists(path)) {
    WriteLog("record file %s is a folder", path);
    return 0;
  }
  if (!MakeParentFolder(path) || !HostWriteFileReplacing(path, nullptr, 0)) {
    WriteLog("cannot create record file %s", path);
    return 0;
  }
  return 1;
}

// Reads the whole records that the file holds, at most count, into records and stores how many in
// *read. Memory is changed only after the whole transfer succeeded.
int ReadRecords(const char* path, void* records, size_t recordBytes, int count, int* read) {
  *read = 0;
  if (!path) {
    WriteLog("record file read without a path");
    return 0;
  }
  // Both cases transfer nothing: *read stays 0, and the result only tells whether the file exists
  // afterwards. This comes before the check of records, so a null array is accepted here.
  if (count <= 0 || !HostFileExists(path)) return TouchRecordFile(path);
  if (!records) {
    WriteLog("record file %s read into no memory", path);
    return 0;
  }
  long size = 0;
  FILE* file = OpenRegularFile(path, &size);
  if (!file) {
    WriteLog("cannot open record file %s", path);
    return 0;
  }
  const size_t designed = recordBytes * static_cast<size_t>(count);
  // An empty file is not logged as a wrong size, since that is the state TouchRecordFile leaves
  // behind. A wrong size is only reported; the read goes on with what is there.
  if (size != 0 && static_cast<size_t>(size) != designed)
    WriteLog("record file %s holds %ld bytes, not %zu", path, size, designed);
  // A partial record at the end is dropped. For 600 score records of 704 bytes, a file of 1500
  // bytes gives 1500 / 704 = 2 whole records; the last 92 bytes are ignored and entries 2..599 of
  // the caller's array keep their values.
  const size_t whole = std::min(static_cast<size_t>(size) / recordBytes, static_cast<size_t>(count));
  std::vector<uint8_t> bytes(whole * recordBytes);
  const int ok = bytes.empty() || std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  std::fclose(file);
  if (!ok) {
    WriteLog("cannot read record file %s", path);
    return 0;
  }
  if (!bytes.empty()) std::memcpy(records, bytes.data(), bytes.size());
  *read = static_cast<int>(whole);
  return 1;
}

// Replaces the file by count records followed by whatever the old file held beyond them.
int WriteRecords(const char* path, const void* records, size_t recordBytes, int count) {
  if (!path) {
    WriteLog("record file written without a path");
    return 0;
  }
  // Like a read of no records, this leaves an existing file alone and does not look at records.
  if (count <= 0) return TouchRecordFile(path);
  if (!records) {
    WriteLog("record file %s written from no memory", path);
    return 0;
  }
  if (!MakeParentFolder(path)) {
    WriteLog("cannot make the folder of record file %s", path);
    return 0;
  }
  const uint8_t* first = static_cast<const uint8_t*>(records);
  std::vector<uint8_t> bytes(first, first + recordBytes * static_cast<size_t>(count));
  // The replacement swaps the file as a whole, so a tail that should survive has to be collected
  // first. Writing 20 statistics records (20 x 448 = 8960 bytes) over a file of 17920 bytes
  // appends the old bytes 8960..17919 to the buffer.
  if (HostFileExists(path)) {
    long size = 0;
    FILE* file = OpenRegularFile(path, &size);
    int ok = file != nullptr;
    if (ok && static_cast<size_t>(size) > bytes.size()) {
      const size_t written = bytes.size();
      bytes.resize(static_cast<size_t>(size));
      ok = std::fseek(file, static_cast<long>(written), SEEK_SET) == 0 &&
           std::fread(bytes.data() + written, 1, bytes.size() - written, file) ==
               bytes.size() - written;
    }
    // Closed before the file is replaced, because Windows can refuse to replace a file that is
    // still open.
    if (file) std::fclose(file);
    // An old file that cannot be opened or read stops the write; going on would lose its tail.
    if (!ok) {
      WriteLog("cannot read the old record file %s", path);
      return 0;
    }
  }
  if (!HostWriteFileReplacing(path, bytes.data(), static_cast<long>(bytes.size()))) {
    WriteLog("cannot write record file %s", path);
    return 0;
  }
  return 1;
}

// Only the records just read have their names ended. When the read fails, read is 0 and the loop
// leaves the caller's array alone.
int ReadScoreList(const char* path, HighScoreRecord* records, int count) {
  int read = 0;
  const int ok = ReadRecords(path, records, sizeof(HighScoreRecord), count, &read);
  for (int i = 0; i < read; ++i) BoundName(records[i].name);
  return ok;
}

// Holds one picture until the whole pack has been read. It has no destructor, so ReadImagePack
// must either free pixels or pass the block on to a BitmapFile.
struct PackPicture {
  BitmapFileHeader fileHeader;
  BitmapInfoHeader infoHeader;
  void* pixels;
};

// Takes each field from its fixed file offset, with the info header starting at byte 14. Width and
// height are kept signed so that ReadPackPicture can turn down negative sizes.
void DecodePackHeaders(const uint8_t* bytes, PackPicture* picture) {
  BitmapFileHeader& file = picture->fileHeader;
  file.bfType = LittleU16(bytes);
  file.bfSize = LittleU32(bytes + 2);
  file.bfReserved1 = LittleU16(bytes + 6);
  file.bfReserved2 = LittleU16(bytes + 8);
  file.bfOffBits = LittleU32(bytes + 10);
  const uint8_t* info = bytes + 14;
  BitmapInfoHeader& header = picture->infoHeader;
  header.biSize = LittleU32(info);
  header.biWidth = static_cast<int32_t>(LittleU32(info + 4));
  header.biHeight = static_cast<int32_t>(LittleU32(info + 8));
  header.biPlanes = LittleU16(info + 12);
  header.biBitCount = LittleU16(info + 14);
  header.biCompression = LittleU32(info + 16);
  header.biSizeImage = LittleU32(info + 20);
  header.biXPelsPerMeter = static_cast<int32_t>(LittleU32(info + 24));
  header.biYPelsPerMeter = static_cast<int32_t>(LittleU32(info + 28));
  header.biClrUsed = LittleU32(info + 32);
  header.biClrImportant = LittleU32(info + 36);
}

// Reads the next picture of the pack; the reason of a refusal otherwise.
const char* ReadPackPicture(FILE* file, long* left, PackPicture* picture) {
  uint8_t headers[kPackHeaderBytes];
  // *left counts the unread bytes of the file and is lowered after each part, so every size is
  // checked against what really remains.
  if (*left < kPackHeaderBytes || std::fread(headers, 1, sizeof(headers), file) != sizeof(headers))
    return "headers cut short";
  *left -= kPackHeaderBytes;
  DecodePackHeaders(headers, picture);
  const int64_t width = picture->infoHeader.biWidth;
  const int64_t height = picture->infoHeader.biHeight;
  if (width <= 0 || height <= 0) return "has no size";
  // Both factors are below 2^31, so the product cannot overflow before it is compared.
  const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 2;
  // Checked before the allocation, so a damaged header cannot ask for more memory than the file
  // could fill. A 640 x 480 picture needs 614400 bytes.
  if (bytes > static_cast<uint64_t>(*left)) return "pixels cut short";
  picture->pixels = std::malloc(static_cast<size_t>(bytes));
  if (!picture->pixels) return "out of memory";
  // After a short read the block stays in picture->pixels, and ReadImagePack frees it with the
  // others.
  if (std::fread(picture->pixels, 1, static_cast<size_t>(bytes), file) != bytes) return "unreadable";
  *left -= static_cast<long>(bytes);
  return nullptr;
}

}  // namespace

CRecordFile::~CRecordFile() = default;

int CRecordFile::WriteHighScores(const HighScoreRecord* records, int set) {
  return WriteRecords(set == 1 ? kMainListFile : kMainListFileNo, records, sizeof(HighScoreRecord),
                      kMainListRecords);
}

int CRecordFile::ReadHighScores(const char* path, HighScoreRecord* records) {
  return ReadScoreList(path, records, kMainListRecords);
}

int CRecordFile::WriteMiniHighScores(const HighScoreRecord* records) {
  return WriteRecords(kMiniListFile, records, sizeof(HighScoreRecord), kMiniListRecords);
}

int CRecordFile::ReadMiniHighScores(const char* path, HighScoreRecord* records) {
  return ReadScoreList(path, records, kMiniListRecords);
}

int CRecordFile::ReadTrialHighScores(HighScoreRecord* records) {
  return ReadScoreList(kTrialListFile, records, kTrialListRecords);
}

int CRecordFile::WriteTrialHighScores(const HighScoreRecord* records) {
  return WriteRecords(kTrialListFile, records, sizeof(HighScoreRecord), kTrialListRecords);
}

// The number of records read is not passed on: a short or newly created file also gives 1. Entries
// beyond the file's records keep their old values, so callers who need known contents must set
// them beforehand.
int CRecordFile::ReadStats(const char* path, StatsRecord* records, int count) {
  int read = 0;
  return ReadRecords(path, records, sizeof(StatsRecord), count, &read);
}

int CRecordFile::WriteStats(const char* path, const StatsRecord* records, int count) {
  return WriteRecords(path, records, sizeof(StatsRecord), count);
}

int CRecordFile::ReadImagePack(const char* path, BitmapFile* images, int count) {
  if (!path || !images || count < 0) {
    WriteLog("image pack read without a path or records");
    return 0;
  }
  long left = 0;
  FILE* file = OpenRegularFile(path, &left);
  if (!file) {
    WriteLog("image pack %s is missing", path);
    return 0;
  }
  // Value-initialised, so pictures never reached have null pixels and the cleanup loop can free
  // every entry.
  std::vector<PackPicture> pictures(static_cast<size_t>(count), PackPicture{});
  const char* fault = nullptr;
  int index = 0;
  // The index also advances after a failure, hence index - 1 in the log: when picture 2 fails, the
  // loop ends with index 3.
  for (; index < count && !fault; ++index) fault = ReadPackPicture(file, &left, &pictures[index]);
  std::fclose(file);
  if (fault) {
    for (PackPicture& picture : pictures) std::free(picture.pixels);
    WriteLog("image pack %s: picture %d %s", path, index - 1, fault);
    return 0;
  }
  // Nothing can fail from here on, so either all images change or none. The old pixels are passed
  // to free, so they must be null or come from malloc.
  for (int i = 0; i < count; ++i) {
    std::free(images[i].pixels);
    images[i].fileHeader = pictures[i].fileHeader;
    images[i].infoHeader = pictures[i].infoHeader;
    images[i].pixels = pictures[i].pixels;
  }
  return 1;
}

int ReadFileTrailer(const char* path, int32_t* value, int16_t* shortValue) {
  if (!path || !value || !shortValue) return 0;
  long size = 0;
  FILE* file = OpenRegularFile(path, &size);
  if (!file) {
    WriteLog("no file %s to read a trailer from", path);
    return 0;
  }
  uint8_t bytes[6];
  // The size test comes first, because size - 6 would be negative for a shorter file. In a file of
  // 100 bytes the int32 is at 94..97 and the int16 at 98..99.
  const int ok = size >= 6 && std::fseek(file, size - 6, SEEK_SET) == 0 &&
                 std::fread(bytes, 1, sizeof(bytes), file) == sizeof(bytes);
  std::fclose(file);
  if (!ok) {
    WriteLog("file %s is too short for its trailer", path);
    return 0;
  }
  *value = static_cast<int32_t>(LittleU32(bytes));
  *shortValue = static_cast<int16_t>(LittleU16(bytes + 4));
  return 1;
}

const StatsFileEntry* FindStatsFile(int mainTable) {
  for (const StatsFileEntry& entry : g_statsFiles)
    if (entry.mainTable == mainTable) return &entry;
  return nullptr;
}

// Letter "A" gives "hs/StatsA.vho" for set 1 and "hs/StatsAO.vho" for any other set.
int FormatStatsFileName(char* name, int size, const char* letter, int set) {
  if (!name || size <= 0 || !letter) return 0;
  const int length = std::snprintf(name, static_cast<size_t>(size), "hs/Stats%s%s.vho", letter,
                                   set == 1 ? "" : "O");
  // snprintf returns the length the full name needs, without its terminator, so a length equal to
  // size is already too long: "hs/StatsA.vho" has 13 characters and needs size 14. On that failure
  // name holds a shortened, terminated text.
  return length > 0 && length < size ? 1 : 0;
}
