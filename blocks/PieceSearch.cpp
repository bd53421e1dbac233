// The computer player's placement search.
//
// These are the simple forms the computer player replaces: the search takes the piece's own
// column as its target and reports four resting cells there (so no drawn type is ever refused),
// the look-ahead withdraws nothing, the steering leaves the outputs alone and no piece is pushed.
// The table reset is the real one.
#include "Piece.h"

int CPiece::SearchPlacement(int, int) {
  if (!Active) return 0;
  ResetSearchTables();
  const int column = Column < 0 ? 0 : Column < kSearchColumns ? Column : kSearchColumns - 1;
  TargetColumn = column;
  TargetRotation = Rotation;
  BestFloorContacts[column] = 4;
  TargetChosen = 1;
  return 1;
}

int CPiece::LookAhead() { return 1; }

int CPiece::ResetSearchTables() {
  for (int column = 0; column < kSearchColumns; ++column) {
    BestScore[column] = 0;
    BestRotation[column] = 0;
    BestTopRow[column] = 0;
    BestRows[column] = 0;
    for (int rotation = 0; rotation < 4; ++rotation) CandidateScore[rotation][column] = 0;
  }
  for (int32_t& bottom : TargetMaskBottom) bottom = -1;
  return 1;
}

int CPiece::ChooseCpuTarget(int, int) { return Active ? 1 : 0; }
int CPiece::SteerCpu(int) { return 1; }
int CPiece::TryPush(int, int) { return 1; }
int CPiece::IsWellSupported() { return 1; }
int CPiece::CanFallUntilTouch(CPiece*) { return 1; }
int CPiece::PushOthers(int) { return 1; }
int CPiece::PushHelper(int, CPiece*) { return 1; }
int CPiece::AlwaysTrue(int, int) { return 1; }
