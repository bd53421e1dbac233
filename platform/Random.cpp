/*
 * Both generators share one step function but keep separate states, so draws or seeding of one
 * never disturb the other; unseeded, each starts from 1.
 */
#include "Random.h"

namespace {
uint32_t g_randomState = 1;
uint32_t g_lookState = 1;

int NextDraw(uint32_t* state) {
  *state = *state * 214013u + 2531011u;
  return static_cast<int>((*state >> 16) & 0x7FFF);
}
}  // namespace

int GameRandom() { return NextDraw(&g_randomState); }
void SeedGameRandom(uint32_t seed) { g_randomState = seed; }

int LookRandom() { return NextDraw(&g_lookState); }
void SeedLookRandom(uint32_t seed) { g_lookState = seed; }
