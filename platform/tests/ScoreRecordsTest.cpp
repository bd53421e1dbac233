/*
 * Pins the byte layout of the score records: values written through named fields or per-type
 * accessors are read back at fixed offsets, so a field that is moved or resized fails here even
 * though code using its name still compiles.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ScoreRecords.h"

namespace {

template <typename T>
T At(const void* record, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const uint8_t*>(record) + offset, sizeof(T));
  return value;
}

}  // namespace

TEST(ScoreRecords, PerTypeLockFieldsSitAtTheirOffsets) {
  // Locks and rows of type 1 lie 20 bytes after those of type 0 and later ones 24 apart, so no
  // single stride fits them.
  const size_t locks[7] = {196, 216, 240, 264, 288, 312, 336};
  const size_t rows[7] = {200, 220, 244, 268, 292, 316, 340};
  const size_t ticks[7] = {208, 232, 256, 280, 304, 328, 352};
  StatsRecord record{};
  for (int t = 0; t < 7; ++t) {
    *TypeLocks(&record, t) = 100 + t;
    *TypeLockRows(&record, t) = 200 + t;
    *TypeLockTicks(&record, t) = 3000000000LL + t;
  }
  for (int t = 0; t < 7; ++t) {
    EXPECT_EQ(At<int32_t>(&record, locks[t]), 100 + t) << t;
    EXPECT_EQ(At<int32_t>(&record, rows[t]), 200 + t) << t;
    EXPECT_EQ(At<int64_t>(&record, ticks[t]), 3000000000LL + t) << t;
  }
  // A type outside 0..6 stays inside the record.
  EXPECT_EQ(TypeLocks(&record, 9), &record.typeLocks0);
  EXPECT_EQ(TypeLockTicks(&record, -1), &record.typeLockTicks0);
}

TEST(ScoreRecords, HighScoreEntryCarriesTheStatisticsAfterTheName) {
  HighScoreRecord entry{};
  entry.stats.score = 123456;
  entry.stats.rowsCleared = 77;
  entry.stats.lockSeconds = 61.5f;
  *TypeLocks(&entry.stats, 0) = 9;
  EXPECT_EQ(At<int32_t>(&entry, 616), 123456);
  EXPECT_EQ(At<int32_t>(&entry, 636), 77);
  EXPECT_FLOAT_EQ(At<float>(&entry, 692), 61.5f);
  // The statistics start behind the 256-byte name, so the first lock field sits at 256 + 196 =
  // 452.
  EXPECT_EQ(At<int32_t>(&entry, 452), 9);
  std::memset(entry.name, 'A', sizeof(entry.name));
  BoundName(entry.name);
  EXPECT_EQ(std::strlen(entry.name), 255u);
}
