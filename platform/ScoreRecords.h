// The score records that the score tables, the statistics files and the seats share.
//
// These are file images: little-endian fields at fixed offsets, the same bytes in memory and on
// disk. Nothing else in the program may depend on their layout beyond the fields named here.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the record files are little-endian");

// Locks, rows and counter ticks of the pieces of one type.
struct TypeLockBlock {
  int32_t locks;
  int32_t rows;
  int32_t reserved[2];
  int64_t ticks;
};
static_assert(sizeof(TypeLockBlock) == 24);

// One player's statistics in a finished game (448 bytes). `rowsPart` is also read as the
// placement points, `lockSeconds` as the time of a time-trial run: the game flow writes the run's
// time into it before the time-trial qualification.
struct StatsRecord {
  int32_t reserved0[2];
  int64_t gameStartStamp;     // counter stamp when the seat's clock started (first spawn)
  int64_t previousLockStamp;  // counter stamp of the previous lock
  int64_t lockStamp;          // counter stamp of this lock
  int64_t reserved32;
  int64_t lockTicks;          // counter ticks between the previous lock and this one
  int32_t secondsPlayed;
  float fallRate;
  int32_t piecesByType[7];
  int32_t rowsByType[7];
  int32_t scoreByType[7];
  float secondsByType[7];
  int32_t poorByType[7];      // placements valued below 90
  int32_t typeLocks0;         // the type-0 block sits 4 bytes off the others' 24-byte stride
  int32_t typeLockRows0;
  int32_t reserved204;
  int64_t typeLockTicks0;
  TypeLockBlock typeBlocks[6];  // types 1..6
  int32_t score;
  int32_t clears[4];          // clears of 1, 2, 3 and 4 rows
  int32_t rowsCleared;
  int32_t piecesLocked;
  float scoreSum;
  float rowsPart;
  float pacePart;
  float heightPart;
  int32_t poorPlacements;
  int32_t poorByTypeAgain[7];
  float lockSeconds;
  int32_t placementValue;
  int32_t reserved444;
};
static_assert(sizeof(StatsRecord) == 448);
static_assert(offsetof(StatsRecord, gameStartStamp) == 8);
static_assert(offsetof(StatsRecord, previousLockStamp) == 16);
static_assert(offsetof(StatsRecord, lockStamp) == 24);
static_assert(offsetof(StatsRecord, lockTicks) == 40);
static_assert(offsetof(StatsRecord, secondsPlayed) == 48);
static_assert(offsetof(StatsRecord, fallRate) == 52);
static_assert(offsetof(StatsRecord, piecesByType) == 56);
static_assert(offsetof(StatsRecord, rowsByType) == 84);
static_assert(offsetof(StatsRecord, scoreByType) == 112);
static_assert(offsetof(StatsRecord, secondsByType) == 140);
static_assert(offsetof(StatsRecord, poorByType) == 168);
static_assert(offsetof(StatsRecord, typeLocks0) == 196);
static_assert(offsetof(StatsRecord, typeLockRows0) == 200);
static_assert(offsetof(StatsRecord, typeLockTicks0) == 208);
static_assert(offsetof(StatsRecord, typeBlocks) == 216);
static_assert(offsetof(StatsRecord, score) == 360);
static_assert(offsetof(StatsRecord, clears) == 364);
static_assert(offsetof(StatsRecord, rowsCleared) == 380);
static_assert(offsetof(StatsRecord, piecesLocked) == 384);
static_assert(offsetof(StatsRecord, scoreSum) == 388);
static_assert(offsetof(StatsRecord, rowsPart) == 392);
static_assert(offsetof(StatsRecord, pacePart) == 396);
static_assert(offsetof(StatsRecord, heightPart) == 400);
static_assert(offsetof(StatsRecord, poorPlacements) == 404);
static_assert(offsetof(StatsRecord, poorByTypeAgain) == 408);
static_assert(offsetof(StatsRecord, lockSeconds) == 436);
static_assert(offsetof(StatsRecord, placementValue) == 440);

// The per-type lock fields of type 0..6 (the irregular offsets hide behind these).
int32_t* TypeLocks(StatsRecord* record, int type);
int32_t* TypeLockRows(StatsRecord* record, int type);
int64_t* TypeLockTicks(StatsRecord* record, int type);

constexpr int kNameBytes = 256;

// A score-table entry (704 bytes): a name and the game's statistics.
struct HighScoreRecord {
  char name[kNameBytes];
  StatsRecord stats;
};
static_assert(sizeof(HighScoreRecord) == 704);
static_assert(offsetof(HighScoreRecord, stats) + offsetof(StatsRecord, score) == 616);
static_assert(offsetof(HighScoreRecord, stats) + offsetof(StatsRecord, lockSeconds) == 692);
static_assert(offsetof(HighScoreRecord, stats) + offsetof(StatsRecord, typeLocks0) == 452);
static_assert(offsetof(HighScoreRecord, stats) + offsetof(StatsRecord, secondsPlayed) == 304);
static_assert(offsetof(HighScoreRecord, stats) + offsetof(StatsRecord, rowsCleared) == 636);
// The tick sum of type 6, the last word of the per-type blocks.
static_assert(offsetof(StatsRecord, typeBlocks) + 5 * sizeof(TypeLockBlock) + offsetof(TypeLockBlock, ticks) == 352);

// Ends a name read from a file inside its field.
inline void BoundName(char* name) { name[kNameBytes - 1] = 0; }
