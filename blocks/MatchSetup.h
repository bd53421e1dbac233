// The steps the match's set-ups share (MatchStart.cpp), for the fixed set-ups there and the
// variants' own set-ups in MatchVariants.cpp. Not for use outside the match.
//
// A set-up with a reset block runs, in order: the reset block (when the start asked for it), the
// words written after it, its rule set-up, its own rules, and one of the two ends.
#pragma once

#include "Match.h"

// The custom words the reset block sets to other than 0, and the words written after it.
struct SetupResetWords {
  int board;       // the board height H the reset block puts in force
  int cascade;     // Cascade after the reset
  int spawnMode;   // SpawnMode after the reset
  int pieceOrder;  // PieceOrder after the reset
};
struct SetupAfterWords {
  int pairedTypes;
  int fixedCpuSpeed;
  int spawnWaits;
};

// How a set-up ends: end 1 leaves a camera on in mode 1, end 2 in mode 2; both rebuild the
// backdrop when the reset block changed the board height.
enum SetupEnd { kEndNone = 0, kEndOne = 1, kEndTwo = 2 };

// The reset block, when the start under way asked for it (StartResetOptions): the board height,
// the custom words, and on a fresh start without kept choices the score set and the weights.
// 1 when it ran.
int RunResetBlock(CBlockMatch& match, const SetupResetWords& words);
void WriteAfterWords(CBlockMatch& match, const SetupAfterWords& words);
void EndSetup(CBlockMatch& match, SetupEnd end);
// The piece weights were reset to the standard ones by this start's reset block (a set-up may
// then put in its own).
int WeightsWereReset(const CBlockMatch& match);

// The seats of a set-up: Seats, AssignSeats, the human and computer counts for the ListOrder
// (other orders keep the counts), SetHumanSeats, SetCpuSeats.
void WriteSeats(CBlockMatch& match, int seats, const int humans[2], const int cpus[2]);
// The eight SetupWords, word 2 by the ListOrder (2 for any other order when it has two values).
void WriteSetupWords(CBlockMatch& match, const int words[8], int wordTwoOrderOne);

// A well of another width than the standard one is centred on where the standard one stands;
// the next start puts the layout's origin back first.
void CentreWell(CBlockMatch& match);
void RestoreWellOrigin(CBlockMatch& match);

// The staging set back to the live seats: the pieces member-wise, the records from recordIndex on.
void CopyStagingToSeats(CBlockMatch& match);

// Fall speeds stay below 11 (the cell-step gravity divides by 2 x (11 - int(FallSpeed))).
float LimitFallSpeed(float speed);

// The backdrop's services through the hooks.
int BackdropMode(const CBlockMatch& match);
void SetBackdropLayerY(CBlockMatch& match, int y);

// MatchVariants.cpp: the set-up a variant number runs (1..37, 100, 10001; 0 none), the variants'
// own set-ups (a row of the design table each), and the end of a fresh start.
int SetupForVariant(int variant);
int RunVariantDesign(CBlockMatch& match, int design);
void FreshStartEnd(CBlockMatch& match);
