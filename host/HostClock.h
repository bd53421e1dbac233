// Clocks: a monotonic tick counter at 1 MHz, a 32-bit millisecond clock that wraps, and a sleep.
//
// The SDL backend reads the machine's monotonic clock. The headless backend and the tests use a
// fake clock that moves only when told to (and by a small step on each read, so busy waits end);
// a sleep on the fake clock moves it on by the time slept, at once. Both may be read from any
// thread.
#pragma once

#include <cstdint>

constexpr int64_t kHostTickFrequency = 1000000;

int64_t HostTicks();
uint32_t HostMilliseconds();

// Gives the processor away for `ticks` (the real clock may wake a little later; nothing happens
// for ticks <= 0). The total slept since the program started, for the tests.
void HostSleepTicks(int64_t ticks);
int64_t HostSleptTicks();

// Switches to the fake clock, starting at `ticks`; every read then advances it by `stepPerRead`.
void HostUseFakeClock(int64_t ticks, int64_t stepPerRead);
void HostSetFakeTicks(int64_t ticks);
void HostAdvanceFakeClock(int64_t ticks);
void HostUseRealClock();
int HostClockIsFake();
