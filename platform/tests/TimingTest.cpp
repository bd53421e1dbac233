/*
 * Checks the sine tables, clock, log and random generator against fixed values. These modules keep
 * global state, so a test builds the tables, sets the fake clock, points g_logFile at a file or
 * seeds the generator before it reads results. The fake clock takes a start and a step per read,
 * both in microseconds.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "HostClock.h"
#include "Log.h"
#include "Random.h"
#include "Timing.h"

TEST(Timing, SineAndCosineTables) {
  BuildSinCosTables();
  EXPECT_FLOAT_EQ(g_sinTable[0], 0.0f);
  EXPECT_NEAR(g_sinTable[90], 1.0f, 1e-6);
  EXPECT_NEAR(g_cosTable[180], -1.0f, 1e-6);
  EXPECT_NEAR(g_sinTable[30], 0.5f, 1e-6);
  EXPECT_NEAR(g_cosTable[359], 0.99985f, 1e-5);
}

TEST(Timing, WaitEndsAcrossTheWrapOfTheMillisecondClock) {
  // The fake clock starts 16 ms before the 32-bit millisecond clock wraps and moves 1 ms a read.
  const int64_t start = static_cast<int64_t>(0xFFFFFFF0u) * 1000;
  HostUseFakeClock(start, 1000);
  EXPECT_EQ(StartMillisecondTimer(), 0xFFFFFFF0u);
  // The wait ends at 0xFFFFFFF0 + 0x20, which wraps to 0x10. Elapsed time must be an unsigned
  // difference: 0x10 - 0xFFFFFFF0 is 0x20 again, while comparing the times directly would fail.
  EXPECT_EQ(WaitMilliseconds(0x20), 0x10u);
  HostUseFakeClock(0, 1);
}

TEST(Timing, CounterRunsAtOneMegahertz) {
  EXPECT_EQ(g_counterFrequency, 1000000);
  // A step of 0 freezes the clock, so the three reads agree: 5000000 microseconds are 5000 ms.
  HostUseFakeClock(5000000, 0);
  int64_t stamp = 0;
  ReadTimeStamp(&stamp);
  EXPECT_EQ(stamp, 5000000);
  EXPECT_EQ(ReadTimeStampValue(), 5000000);
  EXPECT_EQ(GetMilliseconds(), 5000u);
  HostUseFakeClock(0, 1);
}

namespace {

std::string LoggedText(void (*writeLines)()) {
  FILE* file = std::tmpfile();
  g_logFile = file;
  writeLines();
  g_logFile = nullptr;
  // Reading starts at the file position, which writing left at the end.
  std::rewind(file);
  std::string text;
  int c;
  while ((c = std::fgetc(file)) != EOF) text.push_back(static_cast<char>(c));
  std::fclose(file);
  return text;
}

}  // namespace

TEST(Log, CutsLongLinesAndWritesPerCentSignsUnchanged) {
  EXPECT_EQ(LoggedText([] { WriteLog("%s", std::string(120, 'x').c_str()); }),
            std::string(79, 'x') + "\n");
  EXPECT_EQ(LoggedText([] { WriteLog("%s", "100% done"); }), "100% done\n");
  EXPECT_EQ(LoggedText([] { WriteLog("lines %d\n", 2); }), "lines 2\n");
}

TEST(Log, RefusesWithoutFormatOrFile) {
  g_logFile = nullptr;
  EXPECT_EQ(WriteLog("nothing"), 0);
  EXPECT_EQ(LoggedText([] { EXPECT_EQ(WriteLog(nullptr), 0); }), "");
}

TEST(Random, DrawsAFixedSequenceInTheLibraryRange) {
  SeedGameRandom(1);
  // The generator's first draws from seed 1, fixed so that a seeded game plays the same anywhere.
  EXPECT_EQ(GameRandom(), 41);
  EXPECT_EQ(GameRandom(), 18467);
  EXPECT_EQ(GameRandom(), 6334);
  SeedGameRandom(12345);
  // Both limits start at the opposite end, so the first draw replaces them.
  int low = kGameRandomMax, high = 0;
  for (int i = 0; i < 100000; ++i) {
    int value = GameRandom();
    low = std::min(low, value);
    high = std::max(high, value);
  }
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, kGameRandomMax);
}
