/*
 * Fills the sine and cosine tables, indexed by whole degrees, and reads the host's clocks.
 * StartMillisecondTimer sets g_timerStart, the start point WaitMilliseconds measures from.
 */
#include "Timing.h"

#include <cmath>

#include "HostClock.h"

int64_t g_counterFrequency = kHostTickFrequency;
float g_sinTable[360];
float g_cosTable[360];
uint32_t g_timerStart = 0;

void BuildSinCosTables() {
  for (int i = 0; i < 360; ++i) {
    double radians = i * M_PI / 180.0;
    g_sinTable[i] = static_cast<float>(std::sin(radians));
    g_cosTable[i] = static_cast<float>(std::cos(radians));
  }
}

void ReadTimeStamp(int64_t* slot) {
  if (slot) *slot = HostTicks();
}

int64_t ReadTimeStampValue() { return HostTicks(); }

uint32_t GetMilliseconds() { return HostMilliseconds(); }

uint32_t StartMillisecondTimer() {
  g_timerStart = HostMilliseconds();
  return g_timerStart;
}

uint32_t WaitMilliseconds(uint32_t n) {
  // Unsigned subtraction survives the clock's wrap: start 4294967290 and now 4 give 10 elapsed.
  uint32_t now = HostMilliseconds();
  while (now - g_timerStart < n) now = HostMilliseconds();
  return now;
}
