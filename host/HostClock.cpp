#include "HostClock.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A worker thread may read the clock while the window's thread moves it, so the fake clock's words
// are atomic.
std::atomic<int> g_fake{0};
std::atomic<int64_t> g_fakeTicks{0};
std::atomic<int64_t> g_fakeStep{0};
std::atomic<int64_t> g_slept{0};

int64_t RealTicks() {
  static const uint64_t frequency = SDL_GetPerformanceFrequency();
  static const uint64_t start = SDL_GetPerformanceCounter();
  uint64_t elapsed = SDL_GetPerformanceCounter() - start;
  // Split the conversion so that long runs do not overflow 64 bits.
  return static_cast<int64_t>((elapsed / frequency) * kHostTickFrequency +
                              (elapsed % frequency) * kHostTickFrequency / frequency);
}

}  // namespace

int64_t HostTicks() {
  if (!g_fake) return RealTicks();
  return g_fakeTicks.fetch_add(g_fakeStep.load());
}

uint32_t HostMilliseconds() { return static_cast<uint32_t>(HostTicks() / 1000); }

void HostSleepTicks(int64_t ticks) {
  if (ticks <= 0) return;
  g_slept += ticks;
  if (g_fake) {
    g_fakeTicks += ticks;
    return;
  }
  std::this_thread::sleep_for(std::chrono::microseconds(ticks * 1000000 / kHostTickFrequency));
}

int64_t HostSleptTicks() { return g_slept; }

void HostUseFakeClock(int64_t ticks, int64_t stepPerRead) {
  g_fake = 1;
  g_fakeTicks = ticks;
  g_fakeStep = stepPerRead;
}

void HostSetFakeTicks(int64_t ticks) { g_fakeTicks = ticks; }
void HostAdvanceFakeClock(int64_t ticks) { g_fakeTicks += ticks; }
void HostUseRealClock() { g_fake = 0; }
int HostClockIsFake() { return g_fake; }
