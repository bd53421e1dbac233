// The game's one source of randomness.
//
// A linear congruential generator: state = state x 214013 + 2531011 (mod 2^32), and each draw is
// bits 16..30 of the new state, so draws run 0..32767 on every machine and a seeded game plays the
// same everywhere. The start-up seeds it once (from --seed or the clock); tests seed it themselves.
#pragma once

#include <cstdint>

constexpr int kGameRandomMax = 32767;

int GameRandom();
void SeedGameRandom(uint32_t seed);

// Choices that only change how a frame looks (which pixels around a particle light up) draw from a
// second generator of the same kind. How many frames are drawn depends on the machine's speed; were
// those draws taken from the game's generator, a seeded game would be dealt other pieces at
// another frame rate. Seeded together with the game's generator at start-up.
int LookRandom();
void SeedLookRandom(uint32_t seed);
