/*
 * Loads a file of known length into the caller's buffer, measuring it by a seek to the end before
 * reading any of it, and logs a single reason for each failure.
 */
#include "ExactFile.h"

#include <cstdio>

#include "HostFiles.h"
#include "Log.h"

int ReadExactFile(const char* path, void* bytes, long size, const char* what) {
  if (!path || !bytes || size <= 0) {
    WriteLog("%s: read without a path or a buffer", what);
    return 0;
  }
  if (!HostFileExists(path)) {
    WriteLog("%s %s: missing", what, path);
    return 0;
  }
  FILE* file = std::fopen(path, "rb");
  if (!file) {
    WriteLog("%s %s: cannot be opened", what, path);
    return 0;
  }
  // If the seek or ftell fails this is -1, which no accepted size equals, so it is logged as a
  // wrong length.
  long found = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) found = std::ftell(file);
  int ok = found == size && std::fseek(file, 0, SEEK_SET) == 0;
  if (found != size)
    WriteLog("%s %s: %ld bytes, not %ld", what, path, found, size);
  else if (ok)
    ok = std::fread(bytes, 1, static_cast<size_t>(size), file) == static_cast<size_t>(size);
  std::fclose(file);
  if (!ok && found == size) WriteLog("%s %s: cannot be read", what, path);
  return ok;
}
