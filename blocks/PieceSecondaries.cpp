// The secondary pieces.
//
// The simple forms the secondary pieces replace: no secondary piece is ever dealt.
#include "Piece.h"

int CPiece::ClearSecondaries() { return 1; }
int CPiece::ChooseNextTypes() { return 1; }
int CPiece::ChooseNextTypesPaired() { return 1; }
int CPiece::SpawnSecondary(CPiece*, int, int, int, int) {
  Active = 0;
  return 0;
}
int CPiece::StepSecondary(int, int) { return 0; }
int CPiece::StepSecondaries() { return 1; }
int CPiece::UpdateSecondaries(int, int) { return 0; }
int CPiece::DrawSecondaries(HostSurface*) { return 1; }
