// The profile file and the progress the main menu measures from the level file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

#include "Profiles.h"
#include "TestFixtures.h"

namespace {

// Writes the lowest byte first whatever the machine's own byte order is. The caller must leave
// four bytes of room at `offset`.
void Put32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Copies the bit pattern, so NaN and infinity can be put into a file as they are.
uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Three profiles as a player's file holds them: the second empty.
std::vector<uint8_t> ProfileFile() {
  // Everything starts as zero, which leaves the second profile unused and gives the names their
  // ending zero. A record is 908 bytes: the in-use value at 0, 40 A flags at 4, 40 B flags at 164,
  // unused bytes at 324, the name at 644, the progress at 900 and the number at 904.
  std::vector<uint8_t> bytes(kProfileFileBytes, 0);
  for (int k : {0, 2}) {
    const size_t base = static_cast<size_t>(kProfileRecordBytes) * k;
    Put32(bytes, base, 1);
    Put32(bytes, base + 4 + 4 * 5, 1);     // A[5]
    Put32(bytes, base + 164 + 4 * 39, 1);  // B[39]
    // The unused bytes get a pattern that differs between the profiles, so the round trip fails if
    // saving drops them, clears them or mixes the records up.
    for (int i = 0; i < kProfileUnusedBytes; ++i) bytes[base + 324 + i] = static_cast<uint8_t>(i * 7 + k);
    std::memcpy(&bytes[base + 644], k == 0 ? "ANNA" : "BJORN", k == 0 ? 4 : 5);
    Put32(bytes, base + 900, Bits(12.5f + k));
    Put32(bytes, base + 904, 40 + k);
  }
  return bytes;
}

TEST(Profiles, TheFileMakesTheRoundTripByteForByte) {
  CTempFolder folder("profiles", true);
  const std::vector<uint8_t> original = ProfileFile();
  WriteBytes(folder.Path("profiles.vhp"), original);
  ASSERT_EQ(LoadProfiles(), 1);
  EXPECT_EQ(g_profiles[0].inUse, 1);
  EXPECT_EQ(g_profiles[1].inUse, 0);
  EXPECT_STREQ(g_profiles[2].name, "BJORN");
  EXPECT_EQ(g_profiles[0].flagsA[5], 1);
  EXPECT_EQ(g_profiles[2].flagsB[39], 1);
  EXPECT_EQ(g_profiles[2].storedProgress, 14.5f);
  EXPECT_EQ(g_profiles[0].number, 40);
  // Saved under a second name, so the comparison cannot succeed by reading the untouched first
  // file.
  ASSERT_EQ(SaveProfiles("again.vhp"), 1);
  EXPECT_EQ(ReadBytes(folder.Path("again.vhp")), original);
  // g_profiles is shared by all the tests in the program, so it is emptied again.
  ClearProfiles();
}

TEST(Profiles, ABadFileLeavesTheProfilesEmpty) {
  CTempFolder folder("profiles", true);
  struct Case {
    const char* name;
    size_t size;
  };
  // The right size is 3 * 908 = 2724 bytes; one byte less and one byte more are both refused.
  for (const Case& c : {Case{"short", 2723}, Case{"long", 2725}, Case{"empty", 0}, Case{"tiny", 100}}) {
    std::vector<uint8_t> bytes(c.size, 0x11);
    // Marks the first profile as in use, so a load that took the data in spite of its size would
    // show.
    if (c.size >= 4) Put32(bytes, 0, 1);
    WriteBytes(folder.Path("profiles.vhp"), bytes);
    // A profile left from before: a refused load must clear it too, not just skip the file.
    g_profiles[1].inUse = 1;
    EXPECT_EQ(LoadProfiles(), 0) << c.name;
    for (const ProfileRecord& profile : g_profiles) EXPECT_EQ(profile.inUse, 0) << c.name;
    EXPECT_EQ(ReadBytes(folder.Path("profiles.vhp")), bytes) << c.name << ": a refused file is left as it is";
  }
  // A missing file is no error and creates nothing.
  std::remove(folder.Path("profiles.vhp").c_str());
  EXPECT_EQ(LoadProfiles(), 0);
  EXPECT_FALSE(std::ifstream(folder.Path("profiles.vhp")).good());
}

TEST(Profiles, EveryFieldOfAGarbledFileIsBroughtIntoRange) {
  CTempFolder folder("profiles", true);
  std::vector<uint8_t> bytes(kProfileFileBytes);
  uint32_t state = 12345;
  for (uint8_t& byte : bytes) {
    // A fixed start value gives the same garbled bytes in every run, so a failure can be repeated.
    state = state * 1103515245u + 12345u;
    byte = static_cast<uint8_t>(state >> 16);
  }
  // No zero byte in the first name field: it must still end within 19 characters.
  std::memset(&bytes[644], 'x', kProfileNameBytes);
  Put32(bytes, 900, Bits(std::numeric_limits<float>::quiet_NaN()));
  // Offset 908 is the second record. NaN in the first and infinity in the second must both load as
  // 0.
  Put32(bytes, 908 + 900, Bits(std::numeric_limits<float>::infinity()));
  WriteBytes(folder.Path("profiles.vhp"), bytes);
  ASSERT_EQ(LoadProfiles(), 1);
  for (const ProfileRecord& profile : g_profiles) {
    EXPECT_TRUE(profile.inUse == 0 || profile.inUse == 1);
    for (int j = 0; j < kProfileLevels; ++j) {
      EXPECT_TRUE(profile.flagsA[j] == 0 || profile.flagsA[j] == 1);
      EXPECT_TRUE(profile.flagsB[j] == 0 || profile.flagsB[j] == 1);
    }
    EXPECT_LE(std::strlen(profile.name), static_cast<size_t>(kProfileNameLimit));
    EXPECT_TRUE(std::isfinite(profile.storedProgress));
  }
  // The field is full of 'x' with no zero, so the name is cut at exactly the limit.
  EXPECT_EQ(std::strlen(g_profiles[0].name), static_cast<size_t>(kProfileNameLimit));
  EXPECT_EQ(g_profiles[0].storedProgress, 0.0f);
  EXPECT_EQ(g_profiles[1].storedProgress, 0.0f);
  ClearProfiles();
}

TEST(Profiles, AFailedSaveKeepsTheOldFileWhole) {
  CTempFolder folder("profiles", true);
  const std::vector<uint8_t> original = ProfileFile();
  WriteBytes(folder.Path("profiles.vhp"), original);
  ASSERT_EQ(LoadProfiles(), 1);
  g_profiles[1].inUse = 1;
  // Blocked only after the load, so the save is the one step that fails.
  BlockReplacingWrite(folder.Path("profiles.vhp"));
  EXPECT_EQ(SaveProfiles(), 0);
  EXPECT_EQ(ReadBytes(folder.Path("profiles.vhp")), original);
  ClearProfiles();
}

TEST(Profiles, ProgressAddsTheFlaggedLevelsValuesOfOneRow) {
  static LevelFile image;
  std::memset(&image, 0, sizeof image);
  std::vector<uint8_t> bytes(kLevelFileSize, 0);
  // Row 2, entry 3: the two floats at 906,468 + 20,008 + 600 and + 604.
  const size_t at = 906468 + 20008 + 600;
  // The first float counts when the level's A flag is set, the second when its B flag is: 2.5 +
  // 0.75 = 3.25 with both, 2.5 with A alone. Rows lie 10,004 bytes apart and entries 200.
  Put32(bytes, at, Bits(2.5f));
  Put32(bytes, at + 4, Bits(0.75f));
  Put32(bytes, 906468 + 600, Bits(9.0f));  // row 0, entry 3
  Put32(bytes, 906468 + 20008 + 200 * 7, Bits(std::numeric_limits<float>::infinity()));  // row 2, entry 7
  std::memcpy(&image, bytes.data(), kLevelFileSize);
  ProfileRecord profile{};
  profile.flagsA[3] = 1;
  profile.flagsB[3] = 1;
  profile.flagsA[7] = 1;  // a value that is not finite counts as nothing
  g_progressRow = 2;
  EXPECT_FLOAT_EQ(ProfileProgressOf(profile, image), 3.25f);
  profile.flagsB[3] = 0;
  EXPECT_FLOAT_EQ(ProfileProgressOf(profile, image), 2.5f);
  g_progressRow = 0;
  EXPECT_FLOAT_EQ(ProfileProgressOf(profile, image), 9.0f);
  g_progressRow = 12;  // brought into range: row 9
  EXPECT_FLOAT_EQ(ProfileProgressOf(profile, image), 0.0f);
  g_progressRow = 0;
  // Entry 40 and row 10 are each one past the last valid index and give 0.
  EXPECT_EQ(LevelProgressValue(image, 2, 40, 0), 0.0f);
  EXPECT_EQ(LevelProgressValue(image, 10, 3, 0), 0.0f);
  EXPECT_FLOAT_EQ(ProfileProgressOf(ProfileRecord{}, image), 0.0f);
}

TEST(Profiles, TheLevelsDoneCountTheFirstFortyAtMost) {
  ProfileRecord profile{};
  for (int32_t& flag : profile.flagsA) flag = 1;
  profile.flagsB[0] = 1;
  EXPECT_EQ(ProfileLevelsDone(profile, 82), 40);
  // Level 0 has both flags, yet ten levels asked for still give 10. A negative count gives 0, and
  // 82 stops at the 40 flags a profile has.
  EXPECT_EQ(ProfileLevelsDone(profile, 10), 10);
  EXPECT_EQ(ProfileLevelsDone(profile, -5), 0);
}

TEST(Profiles, AMissingLevelFileMeansNoResultsAndIsNotCreated) {
  CTempFolder folder("profiles", true);
  // Filled with junk first, so the zeros checked below can only come from the failed read clearing
  // the image.
  std::memset(&g_menuLevelImage, 0x7F, sizeof g_menuLevelImage);
  EXPECT_EQ(ReadMenuLevelImage(), 0);
  EXPECT_EQ(g_menuLevelImage.tableA[0].used, 0);
  EXPECT_EQ(LevelProgressValue(g_menuLevelImage, 0, 0, 0), 0.0f);
  EXPECT_TRUE(folder.Entries().empty()) << "reading created a level file";
  WriteBytes(folder.Path("bo_level0.bol"), std::vector<uint8_t>(1000, 1));
  EXPECT_EQ(ReadMenuLevelImage(), 0) << "a short level file is no level file";
}

}  // namespace
