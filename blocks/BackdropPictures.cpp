/*
 * Writes picture paths into the caller's buffer with snprintf and returns 1 only when the whole
 * path fitted. A null pointer or a zero size returns 0 before anything is written.
 */
#include "BackdropPictures.h"

#include <cstdio>

namespace {

// snprintf returns the length the full text needs without its terminator, so a length equal to
// size already means a cut path. A negative length is a formatting error.
int Fits(int length, size_t size) { return length > 0 && static_cast<size_t>(length) < size ? 1 : 0; }

}  // namespace

int FormSlotPicturePath(const char* themeName, int picture, int variant, int alternative, char* path,
                        size_t size) {
  if (!themeName || !path || size == 0) return 0;
  // Empty suffixes drop out: theme "t", picture 3, variant 2 and alternative 0 give t_p3_v2.bmp.
  char v[16] = "", a[16] = "";
  if (variant > 0) std::snprintf(v, sizeof v, "_v%d", variant);
  if (alternative > 0) std::snprintf(a, sizeof a, "_a%d", alternative);
  return Fits(std::snprintf(path, size, "%s_p%d%s%s.bmp", themeName, picture, v, a), size);
}

int FormRainOverlayPath(const char* themeName, int overlay, char* path, size_t size) {
  if (!themeName || !path || size == 0) return 0;
  if (overlay == kRainOverlays) return Fits(std::snprintf(path, size, "%s_rainx.bmp", themeName), size);
  return Fits(std::snprintf(path, size, "%s_rain%d.bmp", themeName, overlay), size);
}

int FormFlickerOverlayPath(const char* themeName, int overlay, char* path, size_t size) {
  if (!themeName || !path || size == 0) return 0;
  return Fits(std::snprintf(path, size, "%s_flicker%d.bmp", themeName, overlay), size);
}

int FormNumberedPath(const char* pattern, int number, char* path, size_t size) {
  if (!pattern || !path || size == 0) return 0;
  // The patterns are the program's own constants, each with one number.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  return Fits(std::snprintf(path, size, pattern, number), size);
#pragma GCC diagnostic pop
}
