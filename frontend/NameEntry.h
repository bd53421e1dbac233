// The one name entry behind CGame's four entry routines (EditTrialName, EnterTrialName,
// EnterMiniName, EnterMainName): what each kind keeps across frames, and how an entry is reset or
// finished from outside (a qualification starts one clean; the time-trial screen's back button
// finishes one with the name typed so far, so neither the score nor the table is left half done).
#pragma once

#include "Game.h"

enum NameEntryKind {
  kNameEntryTrialEdit = 0,  // a new name for an existing time-trial row
  kNameEntryTrial,
  kNameEntryMini,
  kNameEntryMain,
  kNameEntryKinds,
};

// One frame of the entry of that kind into `row` of its table.
int RunNameEntry(CGame& game, int kind, int row);
// The entry's words back to their start: first frame next, nothing typed, the letters waiting for
// every key to be up. (The first frame clears the staged name.)
void ResetNameEntry(int kind);
void ResetNameEntries();
// An entry that has begun (its row taken in) ends as Enter would end it; one that has not begun is
// dropped, with its screen's words back to "no entry".
void FinishNameEntry(CGame& game, int kind);
// The characters typed so far into the entry of that kind.
int NameEntryLength(int kind);
