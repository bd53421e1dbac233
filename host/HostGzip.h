// Packing and unpacking files in the gzip format (through zlib), in the program itself.
//
// Both work from file to file in small blocks, so a large file never sits in memory whole, and
// both finish before they return. The target is created or truncated; when the work fails it is
// removed again, so a target that exists after a call of 1 is whole. Both may run on any thread;
// their progress (the bytes of the source read of the source's size) is reported on it.
#pragma once

#include <cstdint>
#include <string>

#include "HostProgress.h"

struct HostGzipResult {
  int ok = 0;
  int stopped = 0;       // the progress callback stopped it
  int64_t written = 0;   // bytes in the target
  std::string error;     // a short reason when it failed
};

// Unpacks the gzip file `source` into `target`. Fails when the source is missing, is not gzip, is
// damaged or cut short, or would unpack to more than maxBytes (the work stops there, so a hostile
// file cannot fill the disk). Members packed one after the other are unpacked one after the other,
// as gzip does.
int HostGunzipFile(const char* source, const char* target, int64_t maxBytes,
                   const HostProgress& progress, HostGzipResult* result);

// Packs `source` into the gzip file `target` at `level` (1 fastest .. 9 smallest) and flushes it
// to the disk.
int HostGzipFile(const char* source, const char* target, int level, const HostProgress& progress,
                 HostGzipResult* result);
