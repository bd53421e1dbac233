// The check: how many of the player's entries would make the master list. It runs after the
// merge, on the player's files as the merge left them, so entries that came from the master are
// already there and only the player's own better entries count. It writes no file and creates
// none.
//
// Each player entry walks a working copy of the master's table of the same kind and number
// (TableRanking.h): main tables, set 1 then set 0, and time-trial tables put an entry that makes
// the list into the copy, so the player's later entries meet it; mini tables likewise, a tie
// making the list. Levels 0..79 must each be the player's own level file (its name and number),
// and level 81 too; their rows are counted against the slice's rows (table A against A, B
// against B; only A for level 81) without changing them, so several rows may count against one.
#pragma once

#include "MasterImage.h"
#include "StatusCounter.h"

// The number of entries that made the list; 0 when a player level file 0..79 is missing or not
// its own level; -1 when level 81 is, or when the player's lists cannot be read.
int CheckAgainstMaster(const MasterImage& master, CStatusCounter* status);
