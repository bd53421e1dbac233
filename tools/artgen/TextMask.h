// A line of text as coverage, drawn by the game's own text service, for the pictures that carry a
// word.
#pragma once

#include <string>
#include <vector>

#include "HostText.h"

// The coverage of each pixel of the line's box, 0..1, row by row.
struct TextMask {
  int width = 0, height = 0;
  std::vector<double> cover;
  double At(int x, int y) const { return cover[static_cast<size_t>(y) * width + x]; }
};

// An empty mask (0 x 0) when the text service cannot draw the line.
TextMask RenderText(const std::string& text, int size, HostFontStyle face);

// Keeps the game's typeface open while it lives: it opens the fonts for the art and closes them
// again, unless they were open before (a test's display holds them for its own text).
class CArtFonts {
 public:
  CArtFonts();
  ~CArtFonts();
  CArtFonts(const CArtFonts&) = delete;
  CArtFonts& operator=(const CArtFonts&) = delete;
  int ok() const { return ok_; }

 private:
  int openedHere_ = 0;
  int ok_ = 0;
};
