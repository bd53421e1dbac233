// The game object's construction and destruction.
#include "Game.h"

#include "Random.h"

CGame::CGame() {
  // The idle animation's first pause between two tiles and the time before it first restarts.
  placeDelay = static_cast<int64_t>(GameRandom() % 30) * 1000;
  restartDelay = static_cast<int64_t>(GameRandom() % 30000 + 15000) * 1000;
  ResetPointerGlobals();
}

// The surfaces normally went at shutdown, while the display existed; whatever is left (a caller
// that skipped the release routines) goes now, so nothing outlives the object. Both routines can
// run any number of times.
CGame::~CGame() {
  ReleaseUiSurfaces();
  ReleasePointerSurfaces();
}
