#include "ScoreRecords.h"

// Type numbers outside 0..6 land on type 0, so a bad type never writes outside the record.
int32_t* TypeLocks(StatsRecord* record, int type) {
  return type >= 1 && type <= 6 ? &record->typeBlocks[type - 1].locks : &record->typeLocks0;
}

int32_t* TypeLockRows(StatsRecord* record, int type) {
  return type >= 1 && type <= 6 ? &record->typeBlocks[type - 1].rows : &record->typeLockRows0;
}

int64_t* TypeLockTicks(StatsRecord* record, int type) {
  return type >= 1 && type <= 6 ? &record->typeBlocks[type - 1].ticks : &record->typeLockTicks0;
}
