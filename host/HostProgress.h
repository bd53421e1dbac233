// How a long piece of host work (a download, packing or unpacking a file) reports as it goes.
#pragma once

#include <cstdint>

// Called now and then, on the working thread, with the work done so far and the whole of it (-1
// while unknown). Returning 0 stops the work, which then fails as stopped.
struct HostProgress {
  int (*step)(void* context, int64_t done, int64_t total) = nullptr;
  void* context = nullptr;

  int Report(int64_t done, int64_t total) const { return !step || step(context, done, total); }
};
