/*
 * Draws text and rounded faces into a CCanvas and packs finished canvases into a 16-bit sheet. A
 * label is first shrunk towards its allowed width, then rendered to a coverage mask that is
 * blended over the canvas, shadow before letters. Because text lands just on pixels already
 * covered, a face has to be painted before its label. CSheet565 starts as solid key, and Put sends
 * each covered pixel through PixelOffKey so that it cannot turn into the key.
 */
#include "LabelArt.h"

#include <algorithm>
#include <cmath>

#include "HostBmp.h"
#include "HostText.h"
#include "TextMask.h"

namespace {

// Fitting stops here, so a text still too wide at size 7 is drawn at 7 and overhangs maxWidth.
constexpr int kSmallestLabel = 7;

void Blend(CCanvas* canvas, const TextMask& c, int left, int top, Rgb colour) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const int cx = left + x, cy = top + y;
      // The Covered test keeps letters inside the face; without it they would paint onto the
      // see-through corners.
      if (cx < 0 || cy < 0 || cx >= canvas->width() || cy >= canvas->height() || !canvas->Covered(cx, cy)) continue;
      const double a = c.At(x, y);
      if (a > 0.0) canvas->Set(cx, cy, MixRgb(canvas->At(cx, cy), colour, a));
    }
}

HostFontStyle Face(const LabelStyle& style) { return style.bold ? kHostFontBold : kHostFontRegular; }

// The largest size from style.size down that fits maxWidth.
TextMask FittedText(const std::string& text, double maxWidth, const LabelStyle& style) {
  const HostFontStyle face = Face(style);
  int size = style.size;
  for (; size > kSmallestLabel; --size) {
    int height = 0;
    const int width = HostMeasureText(text.c_str(), static_cast<int>(text.size()), size, face, kHostEdgeNone, &height);
    // A line the text service cannot draw stays empty at any size.
    if (width <= 0 || height <= 0 || width <= maxWidth) break;
  }
  return RenderText(text, size, face);
}

void DrawMask(CCanvas* canvas, const TextMask& c, int left, int top, const LabelStyle& style) {
  if (style.shadow) Blend(canvas, c, left + 1, top + 1, style.shadowColour);
  Blend(canvas, c, left, top, style.colour);
}

}  // namespace

void DrawLabel(CCanvas* canvas, const std::string& text, double centreX, double centreY, double maxWidth,
               LabelStyle style) {
  const TextMask c = FittedText(text, maxWidth, style);
  // lround takes halves away from zero: a mask 31 wide centred on 100 starts at 85.
  DrawMask(canvas, c, static_cast<int>(std::lround(centreX - c.width / 2.0)),
           static_cast<int>(std::lround(centreY - c.height / 2.0)), style);
}

void DrawLabelLeft(CCanvas* canvas, const std::string& text, double x, double centreY, double maxWidth,
                   LabelStyle style) {
  const TextMask c = FittedText(text, maxWidth, style);
  DrawMask(canvas, c, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(centreY - c.height / 2.0)), style);
}

void PaintFaceAt(CCanvas* canvas, double left, double top, double width, double height, double corner, Rgb topColour,
                 Rgb bottomColour, Rgb outline, Rgb rim, int ringed) {
  const Rgb gold{226, 186, 90};
  const int x0 = std::max(0, static_cast<int>(left)), y0 = std::max(0, static_cast<int>(top));
  // Rounding the far edges up keeps the last, partly covered row and column of a box at fractional
  // coordinates; the distance test below drops what lies outside.
  const int x1 = std::min(canvas->width(), static_cast<int>(std::ceil(left + width)));
  const int y1 = std::min(canvas->height(), static_cast<int>(std::ceil(top + height)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const double px = x + 0.5 - left, py = y + 0.5 - top;
      const double d = RoundedBoxDistance(px, py, width, height, corner);
      if (d > 0) continue;
      Rgb colour;
      // d is negative inside the box. Along a straight top edge on whole pixels the centres lie at
      // -0.5, -1.5 and -2.5, which gives outline, rim, then gold if ringed.
      if (d > -1.0) {
        colour = outline;
      } else if (ringed && d > -2.6 && d <= -1.6) {
        colour = gold;
      } else if (d > -2.0 && py < height / 2) {
        colour = rim;
      } else {
        colour = MixRgb(topColour, bottomColour, py / height);
      }
      canvas->Set(x, y, colour);
    }
}

void PaintFace(CCanvas* canvas, double corner, Rgb top, Rgb bottom, Rgb outline, Rgb rim, int ringed) {
  PaintFaceAt(canvas, 0, 0, canvas->width(), canvas->height(), corner, top, bottom, outline, rim, ringed);
}

uint16_t PixelOffKey(Rgb c, uint16_t key, int x, int y) {
  // An ordered dither spreads each channel's rounding over a 4 x 4 tile, so smooth gradients show
  // no bands at 16 bits.
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const double t = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
  auto quantise = [t](int value, int bits) {
    const int top = (1 << bits) - 1;
    // t runs from about 0.03 to 0.97. A value of 100 at 5 bits scales to 12.16, so 3 of the 16
    // tile cells give 13 and the rest 12, while 0 and 255 come out the same in all cells.
    return std::min(top, static_cast<int>(value / 255.0 * top + t));
  };
  uint16_t p = static_cast<uint16_t>(quantise(c.r, 5) << 11 | quantise(c.g, 6) << 5 | quantise(c.b, 5));
  if (p == key) p ^= 1;
  return p;
}

CSheet565::CSheet565(int width, int height, uint16_t key)
    : width_(width), height_(height), key_(key), pixels_(static_cast<size_t>(width) * height, key) {}

void CSheet565::Put(int left, int top, const CCanvas& canvas) {
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const int sx = left + x, sy = top + y;
      if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
      // Dithering by sheet position carries the pattern on across neighbouring canvases. Uncovered
      // pixels are written as the key, so they erase an earlier canvas beneath them.
      pixels_[static_cast<size_t>(sy) * width_ + sx] = canvas.Covered(x, y) ? PixelOffKey(canvas.At(x, y), key_, sx, sy) : key_;
    }
}

int CSheet565::Write(const std::string& path) const {
  return HostWriteBmp(path.c_str(), width_, height_, 16, pixels_.data(), width_ * 2, nullptr);
}
