// Clocks and angle tables.
//
// The counter runs at g_counterFrequency = 1,000,000 ticks per second, so a duration kept in
// counter ticks is microseconds on every machine. The millisecond clock is 32 bits and wraps.
#pragma once

#include <cstdint>

extern int64_t g_counterFrequency;
extern float g_sinTable[360];
extern float g_cosTable[360];
extern uint32_t g_timerStart;

void BuildSinCosTables();
void ReadTimeStamp(int64_t* slot);
int64_t ReadTimeStampValue();
uint32_t GetMilliseconds();
uint32_t StartMillisecondTimer();
// Busy-waits until the unsigned time since StartMillisecondTimer is at least n; returns the clock.
uint32_t WaitMilliseconds(uint32_t n);
