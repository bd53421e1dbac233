/*
 * Draws a line of text in white on a temporary surface and reads the pixels back as coverage from
 * 0 to 1; a face must be open before the first call, which CArtFonts sees to.
 */
#include "TextMask.h"

#include <cstdint>

#include "HostSurface.h"

TextMask RenderText(const std::string& text, int size, HostFontStyle face) {
  TextMask mask;
  mask.width = HostMeasureText(text.c_str(), static_cast<int>(text.size()), size, face, kHostEdgeNone, &mask.height);
  if (mask.width <= 0 || mask.height <= 0) return TextMask{};
  HostSurface* surface = HostCreateSurface(mask.width, mask.height, kHostMemoryAny, 0);
  if (!surface) return TextMask{};
  const HostTextLook look{face, kHostEdgeNone, 0xFFFF, 0};
  HostDrawStyledText(surface, text.c_str(), static_cast<int>(text.size()), 0, 0, size, look, nullptr);
  mask.cover.resize(static_cast<size_t>(mask.width) * mask.height);
  for (int y = 0; y < mask.height; ++y) {
    // The pitch counts bytes, so the row is reached through a byte pointer before it is read as
    // 16-bit pixels.
    const uint16_t* row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<size_t>(y) * surface->pitch);
    // White over black: the green channel's six bits are the coverage.
    for (int x = 0; x < mask.width; ++x) mask.cover[static_cast<size_t>(y) * mask.width + x] = ((row[x] >> 5) & 63) / 63.0;
  }
  HostReleaseSurface(surface);
  return mask;
}

// Text measures a height only while a face is open.
CArtFonts::CArtFonts() {
  if (HostTextHeight(12, kHostFontRegular) > 0) {
    // openedHere_ stays 0 on this path, so the destructor leaves the fonts open for whoever opened
    // them.
    ok_ = 1;
    return;
  }
  ok_ = HostOpenFonts();
  openedHere_ = 1;
}

CArtFonts::~CArtFonts() {
  if (openedHere_) HostCloseFonts();
}
