// The secondary pieces.
//
// The simple form the secondary pieces replace: there is no deal to end yet.
#include "Piece.h"

int CPiece::ClearSecondaries() { return 1; }
