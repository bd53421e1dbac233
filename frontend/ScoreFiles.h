// The high-score screens' own file helpers: the statistics buffers of CGame and the save status.
#pragma once

#include "Game.h"

// The working image of a statistics file of g players a row (20, 30 or 40 records); null for any
// other group size.
StatsRecord* StatsBufferFor(CGame& game, int groupSize);
// Clears the main table's buffer and reads the table's statistics file of the set into it (a
// missing file is created empty and leaves the buffer zero). *records is the buffer (null for a
// table without a file). 1 when the read succeeded.
int ReadTableStats(CGame& game, int mainTable, int set, StatsRecord** records);
// Writes the buffer back whole as the table's statistics file of the set; 0 when it failed (the
// old file stays whole) or the table has no file.
int WriteTableStats(CGame& game, int mainTable, int set);
// What ScoreSaveFailed reports.
void SetScoreSaveFailed(int failed);
