#include "LabelArt.h"

#include <algorithm>
#include <cmath>

#include "HostBmp.h"
#include "HostSurface.h"
#include "HostText.h"

namespace {

constexpr int kSmallestLabel = 7;

// The text's coverage (0..1 per pixel) at the size, as the host's text service draws it: white
// text on black, read back from its green channel.
struct Coverage {
  int width = 0, height = 0;
  std::vector<double> alpha;
};

Coverage RenderCoverage(const std::string& text, int size, int bold) {
  Coverage c;
  const HostFontStyle face = bold ? kHostFontBold : kHostFontRegular;
  c.width = HostMeasureText(text.c_str(), 255, size, face, kHostEdgeNone, &c.height);
  if (c.width <= 0 || c.height <= 0) return Coverage{};
  HostSurface* surface = HostCreateSurface(c.width, c.height, kHostMemorySystem, 0);
  if (!surface) return Coverage{};
  HostDrawStyledText(surface, text.c_str(), 255, 0, 0, size, HostTextLook{face, kHostEdgeNone, 0xFFFF, 0}, nullptr);
  c.alpha.resize(static_cast<size_t>(c.width) * c.height);
  const int stride = surface->pitch / 2;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const uint16_t p = surface->pixels[y * stride + x];
      c.alpha[static_cast<size_t>(y) * c.width + x] = ((p >> 5) & 0x3F) / 63.0;
    }
  HostReleaseSurface(surface);
  return c;
}

void Blend(CCanvas* canvas, const Coverage& c, int left, int top, Rgb colour) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const int cx = left + x, cy = top + y;
      if (cx < 0 || cy < 0 || cx >= canvas->width() || cy >= canvas->height() || !canvas->Covered(cx, cy)) continue;
      const double a = c.alpha[static_cast<size_t>(y) * c.width + x];
      if (a > 0.0) canvas->Set(cx, cy, MixRgb(canvas->At(cx, cy), colour, a));
    }
}

// The largest size from style.size down that fits maxWidth.
Coverage FittedCoverage(const std::string& text, double maxWidth, const LabelStyle& style) {
  for (int size = style.size; size > kSmallestLabel; --size) {
    Coverage c = RenderCoverage(text, size, style.bold);
    if (c.width <= maxWidth) return c;
  }
  return RenderCoverage(text, kSmallestLabel, style.bold);
}

void DrawCoverage(CCanvas* canvas, const Coverage& c, int left, int top, const LabelStyle& style) {
  if (style.shadow) Blend(canvas, c, left + 1, top + 1, style.shadowColour);
  Blend(canvas, c, left, top, style.colour);
}

}  // namespace

int OpenLabelFonts() { return HostOpenFonts(); }

void CloseLabelFonts() { HostCloseFonts(); }

void DrawLabel(CCanvas* canvas, const std::string& text, double centreX, double centreY, double maxWidth,
               LabelStyle style) {
  const Coverage c = FittedCoverage(text, maxWidth, style);
  DrawCoverage(canvas, c, static_cast<int>(std::lround(centreX - c.width / 2.0)),
               static_cast<int>(std::lround(centreY - c.height / 2.0)), style);
}

void DrawLabelLeft(CCanvas* canvas, const std::string& text, double x, double centreY, double maxWidth,
                   LabelStyle style) {
  const Coverage c = FittedCoverage(text, maxWidth, style);
  DrawCoverage(canvas, c, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(centreY - c.height / 2.0)),
               style);
}

double RoundedBoxDistance(double x, double y, double width, double height, double corner) {
  const double qx = std::fabs(x - width / 2) - (width / 2 - corner);
  const double qy = std::fabs(y - height / 2) - (height / 2 - corner);
  return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - corner;
}

void PaintFaceAt(CCanvas* canvas, double left, double top, double width, double height, double corner, Rgb topColour,
                 Rgb bottomColour, Rgb outline, Rgb rim, int ringed) {
  const Rgb gold{226, 186, 90};
  const int x0 = std::max(0, static_cast<int>(left)), y0 = std::max(0, static_cast<int>(top));
  const int x1 = std::min(canvas->width(), static_cast<int>(std::ceil(left + width)));
  const int y1 = std::min(canvas->height(), static_cast<int>(std::ceil(top + height)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const double px = x + 0.5 - left, py = y + 0.5 - top;
      const double d = RoundedBoxDistance(px, py, width, height, corner);
      if (d > 0) continue;
      Rgb colour;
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
      pixels_[static_cast<size_t>(sy) * width_ + sx] = canvas.Covered(x, y) ? PixelOffKey(canvas.At(x, y), key_, sx, sy) : key_;
    }
}

int CSheet565::Write(const std::string& path) const {
  return HostWriteBmp(path.c_str(), width_, height_, 16, pixels_.data(), width_ * 2, nullptr);
}
