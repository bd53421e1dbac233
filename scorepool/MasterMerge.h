// The merge of a master image into the player's files in the current folder: the four list files,
// the statistics files of the main tables that gain an entry, and the level files 0..79 and 81.
//
// Each master table is merged into the player's table of the same kind and number, best master
// entry first (TableRanking.h), and later entries meet the table as it now stands:
//   - main lists, set 1 then set 0: a tie goes below; an entry that goes into a table with a
//     statistics file brings its group of records from the image's slot, and the groups below move
//     down with the rows;
//   - time-trial lists: a key pass first: the first used row that holds the entry's name and player
//     key (the int32 at record byte 452) with another time is replaced by the entry when the
//     entry's time is a result and better, and rises past slower rows; otherwise the entry is
//     barred from the table. Then the plain walk;
//   - mini lists: a tie goes above; no statistics;
//   - levels 0..79: each master slice must hold its own name and number, else the merge stops
//     there with -1 (the lists and the levels before stay merged). Score table A, then B, each row
//     with its blob. Level 81 (valid on its number alone) compares only table A, and both tables and
//     both blob arrays move together. Level 80 is never merged.
//
// All the reading is done before the first write: the player's lists and the statistics files of
// every table that gains an entry are read first, and a file that is there but cannot be read ends
// the merge with -1 before anything is written. Then the lists are written, each set's statistics
// files right after their list, and the level files one by one. Only files whose contents changed
// are written; a level file that is missing or of the wrong size is passed over and never created.
// The first failed write ends the merge with -1: each file is then either as it was or fully
// merged.
#pragma once

#include "MasterImage.h"
#include "StatusCounter.h"

// Returns the number of entries merged, or -1 (logged) when a slice was invalid or a player file
// could not be read or written. The status shows the running counts.
int MergeMasterImage(const MasterImage& master, CStatusCounter* status);
