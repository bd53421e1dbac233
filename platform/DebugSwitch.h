// The debug switch. Debug aids that sit on ordinary keys during play (the computer player's step
// display on T, its forced re-planning on D) act only while it is non-zero. It is 0 unless a
// developer turns it on, so a player's key never opens a debug view.
#pragma once

#include <cstdint>

inline int32_t g_debugKeys = 0;
