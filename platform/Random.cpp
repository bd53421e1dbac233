#include "Random.h"

namespace {
uint32_t g_randomState = 1;
}

int GameRandom() {
  g_randomState = g_randomState * 214013u + 2531011u;
  return static_cast<int>((g_randomState >> 16) & 0x7FFF);
}

void SeedGameRandom(uint32_t seed) { g_randomState = seed; }
