// The three player profiles: their records in memory and in the profile file, the level file the
// main menu measures their progress against, and the words of the profile popup.
//
// The profile file holds exactly three 908-byte ProfileRecords, profile k at byte 908 k, 2,724
// bytes, little-endian, no header. It is read once at start-up and written whole (through a
// temporary file renamed over it) whenever the popup changes a profile. A file of any other size
// is refused with a logged reason and the profiles stay empty; every field read is brought into
// range (ReadProfileImage), so nothing from the file is used unchecked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "LevelFile.h"

constexpr int kProfileCount = 3;
constexpr int kProfileLevels = 40;
constexpr int kProfileNameBytes = 256;
constexpr int kProfileNameLimit = 19;  // the characters a player types, and a name from the file keeps
constexpr int kProfileUnusedBytes = 320;
constexpr int kProfileRecordBytes = 908;
constexpr int kProfileFileBytes = kProfileCount * kProfileRecordBytes;  // 2,724
constexpr const char* kProfileFileName = "profiles.vhp";
// The level file the main menu reads: the first of the numbered levels.
constexpr int kProfileLevel = 0;

struct ProfileRecord {
  int32_t inUse;                          // 1 in use, 0 empty
  int32_t flagsA[kProfileLevels];         // 1: level j done the first way
  int32_t flagsB[kProfileLevels];         // 1: level j done the second way
  uint8_t unused[kProfileUnusedBytes];    // kept as the file had them
  char name[kProfileNameBytes];           // NUL-terminated
  float storedProgress;
  int32_t number;                         // a number shown with the profile
};
static_assert(sizeof(ProfileRecord) == kProfileRecordBytes);
static_assert(offsetof(ProfileRecord, flagsA) == 4);
static_assert(offsetof(ProfileRecord, flagsB) == 164);
static_assert(offsetof(ProfileRecord, unused) == 324);
static_assert(offsetof(ProfileRecord, name) == 644);
static_assert(offsetof(ProfileRecord, storedProgress) == 900);
static_assert(offsetof(ProfileRecord, number) == 904);

extern ProfileRecord g_profiles[kProfileCount];
extern LevelFile g_menuLevelImage;
extern int32_t g_progressRow;     // 0..9: the row of the level's first table progress is measured by
extern int32_t g_activeProfile;   // 0..2: the profile chosen or being named
extern int32_t g_profileChosen;   // 1 once a profile was chosen or made for the game being started
extern int32_t g_nameCursor;      // the length of the name being typed, 0..19
extern int32_t g_letterLatch;     // 1 while a letter key may be taken

// The record into its 908 file bytes, field by field.
void WriteProfileImage(const ProfileRecord& record, uint8_t* bytes);
// The record from its 908 file bytes, brought into range: in use and the flags 1 or 0 (any value
// but 1 reads as 0), the name cut to 19 characters and ended, a progress that is not finite 0; the
// unused bytes and the number as they are.
void ReadProfileImage(const uint8_t* bytes, ProfileRecord* record);

// Reads the profile file into g_profiles. A missing file leaves the three profiles empty; a file
// that is not 2,724 bytes is refused (logged) and leaves them empty too. 1 when the file was read.
int LoadProfiles(const char* path = kProfileFileName);
// Writes g_profiles whole: 1, or 0 (logged) with the old file left whole.
int SaveProfiles(const char* path = kProfileFileName);
// Every profile empty.
void ClearProfiles();

// Reads the level file whole into g_menuLevelImage, never creating it: 1, or 0 (logged) when it is
// missing or not a level file's size, and the image is then all zero (no results, no progress).
int ReadMenuLevelImage();
// Float value A or B (which 0 or 1) of entry j (0..39) of row r (0..9) of the image's progress
// blobs; 0 for anything out of range or not finite.
float LevelProgressValue(const LevelFile& image, int row, int entry, int which);
// The progress of the profile: the sum over its levels of value A where flag A is 1 and value B
// where flag B is 1, against row g_progressRow.
float ProfileProgressOf(const ProfileRecord& record, const LevelFile& image);
// The number of levels done the first way among the first min(level count, 40).
int ProfileLevelsDone(const ProfileRecord& record, int levelCount);
