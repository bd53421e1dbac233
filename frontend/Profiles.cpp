/*
 * Converts profile records to and from bytes at the offsets of ProfileRecord's own fields, so
 * changing that struct changes the file format. LoadProfiles and SaveProfiles move all three
 * records through one buffer. Progress takes another path: ReadMenuLevelImage fills
 * g_menuLevelImage, g_progressRow selects a row, and ProfileProgressOf adds that row's values for
 * the levels flagged in a record.
 */
#include "Profiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ExactFile.h"
#include "HostFiles.h"
#include "Log.h"

ProfileRecord g_profiles[kProfileCount];
LevelFile g_menuLevelImage;
int32_t g_progressRow = 0;
int32_t g_activeProfile = 0;
int32_t g_profileChosen = 0;
int32_t g_nameCursor = 0;
int32_t g_letterLatch = 1;

namespace {

// Shifting puts the low byte first whatever the machine's own byte order: 908, or 0x38C, is stored
// as 8C 03 00 00.
void PutWord(uint8_t* bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetWord(const uint8_t* bytes, size_t offset) {
  uint32_t value = 0;
  // The cast comes before the shift because a plain byte would widen to a signed int, and a top
  // byte of 128 or more would then reach the sign bit.
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
  return value;
}

// Copies the bit pattern rather than converting the value: 1.0f becomes 0x3F800000, not 1.
uint32_t FloatBits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float BitsFloat(uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

int32_t OneOrZero(uint32_t word) { return word == 1 ? 1 : 0; }

}  // namespace

void WriteProfileImage(const ProfileRecord& record, uint8_t* bytes) {
  PutWord(bytes, offsetof(ProfileRecord, inUse), static_cast<uint32_t>(record.inUse));
  for (int j = 0; j < kProfileLevels; ++j) {
    PutWord(bytes, offsetof(ProfileRecord, flagsA) + 4 * j, static_cast<uint32_t>(record.flagsA[j]));
    PutWord(bytes, offsetof(ProfileRecord, flagsB) + 4 * j, static_cast<uint32_t>(record.flagsB[j]));
  }
  std::memcpy(bytes + offsetof(ProfileRecord, unused), record.unused, kProfileUnusedBytes);
  std::memcpy(bytes + offsetof(ProfileRecord, name), record.name, kProfileNameBytes);
  PutWord(bytes, offsetof(ProfileRecord, storedProgress), FloatBits(record.storedProgress));
  PutWord(bytes, offsetof(ProfileRecord, number), static_cast<uint32_t>(record.number));
}

void ReadProfileImage(const uint8_t* bytes, ProfileRecord* record) {
  // Built in a zeroed local and assigned at the end, so nothing of the record's former contents
  // survives.
  ProfileRecord r{};
  r.inUse = OneOrZero(GetWord(bytes, offsetof(ProfileRecord, inUse)));
  for (int j = 0; j < kProfileLevels; ++j) {
    r.flagsA[j] = OneOrZero(GetWord(bytes, offsetof(ProfileRecord, flagsA) + 4 * j));
    r.flagsB[j] = OneOrZero(GetWord(bytes, offsetof(ProfileRecord, flagsB) + 4 * j));
  }
  std::memcpy(r.unused, bytes + offsetof(ProfileRecord, unused), kProfileUnusedBytes);
  // The name is taken up to its first NUL, at most the 19 characters a player can type; the rest
  // of the field is zero, so the name always ends within it.
  const char* name = reinterpret_cast<const char*>(bytes + offsetof(ProfileRecord, name));
  for (int i = 0; i < kProfileNameLimit && name[i]; ++i) r.name[i] = name[i];
  const float progress = BitsFloat(GetWord(bytes, offsetof(ProfileRecord, storedProgress)));
  // An infinity or NaN kept here would carry through the subtraction in the profile's details.
  r.storedProgress = std::isfinite(progress) ? progress : 0.0f;
  r.number = static_cast<int32_t>(GetWord(bytes, offsetof(ProfileRecord, number)));
  *record = r;
}

void ClearProfiles() {
  for (ProfileRecord& profile : g_profiles) profile = ProfileRecord{};
}

int LoadProfiles(const char* path) {
  ClearProfiles();
  if (!HostFileExists(path)) return 0;  // no profiles yet: the first one made writes the file
  std::vector<uint8_t> bytes(kProfileFileBytes);
  // Decoding starts only after the whole file has been read, so a failed read leaves the profiles
  // as ClearProfiles set them.
  if (!ReadExactFile(path, bytes.data(), kProfileFileBytes, "profile file")) return 0;
  for (int k = 0; k < kProfileCount; ++k) ReadProfileImage(&bytes[k * kProfileRecordBytes], &g_profiles[k]);
  return 1;
}

int SaveProfiles(const char* path) {
  std::vector<uint8_t> bytes(kProfileFileBytes);
  for (int k = 0; k < kProfileCount; ++k) WriteProfileImage(g_profiles[k], &bytes[k * kProfileRecordBytes]);
  if (HostWriteFileReplacing(path, bytes.data(), kProfileFileBytes)) return 1;
  WriteLog("profiles: %s could not be written; the old file stays", path);
  return 0;
}

int ReadMenuLevelImage() {
  char name[kExtraLevelNameBytes];
  std::snprintf(name, sizeof name, kLevelFileFormat, kProfileLevel);
  // Read into a scratch image: a refused file must not leave half a level behind.
  std::vector<uint8_t> bytes(kLevelFileSize);
  if (!ReadExactFile(name, bytes.data(), kLevelFileSize, "level file")) {
    std::memset(&g_menuLevelImage, 0, sizeof g_menuLevelImage);
    return 0;
  }
  std::memcpy(&g_menuLevelImage, bytes.data(), kLevelFileSize);
  return 1;
}

float LevelProgressValue(const LevelFile& image, int row, int entry, int which) {
  // Checked before any indexing: entry 40 or row -1 gives 0 instead of reading outside the blobs.
  if (row < 0 || row >= kLevelScoreRows || entry < 0 || entry >= kProfileLevels || which < 0 || which > 1) return 0.0f;
  // Entry j's two floats start at byte 4 + 200 j of the row's blob of the second table.
  constexpr int kEntryWords = 50;
  // For entry 2 and value 1 the word is 1 + 100 + 1 = 102, which is byte 408.
  const int32_t word = image.blobsB[row].words[1 + kEntryWords * entry + which];
  const float value = BitsFloat(static_cast<uint32_t>(word));
  return std::isfinite(value) ? value : 0.0f;
}

float ProfileProgressOf(const ProfileRecord& record, const LevelFile& image) {
  // Clamped here so that a row out of range measures against the nearest real one;
  // LevelProgressValue alone would give 0 for every level.
  const int row = std::clamp(g_progressRow, 0, kLevelScoreRows - 1);
  float sum = 0.0f;
  for (int j = 0; j < kProfileLevels; ++j) {
    // The two flags add separately, so a level done both ways counts both of its values.
    if (record.flagsA[j] == 1) sum += LevelProgressValue(image, row, j, 0);
    if (record.flagsB[j] == 1) sum += LevelProgressValue(image, row, j, 1);
  }
  return sum;
}

int ProfileLevelsDone(const ProfileRecord& record, int levelCount) {
  // Only the 40 flags the record has are counted, however many levels the game folder holds.
  const int levels = std::clamp(levelCount, 0, kProfileLevels);
  // A negative count has become 0 by now, so the loop does not run and the result is 0.
  int done = 0;
  for (int j = 0; j < levels; ++j) done += record.flagsA[j] == 1;
  return done;
}
