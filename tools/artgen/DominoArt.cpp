#include "DominoArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "DominoPictures.h"
#include "HostBmp.h"
#include "Raster.h"
#include "TextMask.h"

namespace {

constexpr int kFine = 4;
constexpr double kShort = kTileShortSide, kLong = kTileLongSide;
constexpr double kTileCorner = 5.0;
constexpr int kPipKinds = 7;
constexpr int kHighestPip = kPipKinds - 1;

constexpr Rgb kIvory{250, 246, 232};
constexpr Rgb kIvoryShade{214, 205, 182};
constexpr Rgb kRim{92, 80, 66};
constexpr Rgb kGroove{128, 112, 92};
constexpr Rgb kBrass{212, 164, 66};
constexpr Rgb kBackGreen{22, 96, 74};
constexpr Rgb kBackGold{226, 188, 96};
constexpr Rgb kCream{252, 236, 196};

// The pips' colours by their number (a blank half has none): 1 red, 2 green, 3 blue, 4 orange,
// 5 violet, 6 near black.
constexpr Rgb kPipColours[kPipKinds] = {{0, 0, 0},     {204, 34, 38},  {28, 132, 58},  {34, 78, 196},
                                        {214, 112, 16}, {124, 44, 156}, {34, 32, 40}};

// The pips of a half (40 x 30, upright) around its centre, in steps of the half's grid.
struct PipSpot {
  int dx, dy;
};
const std::vector<PipSpot>& PipSpots(int pips) {
  static const std::vector<PipSpot> spots[kPipKinds] = {
      {},
      {{0, 0}},
      {{-1, -1}, {1, 1}},
      {{-1, -1}, {0, 0}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
      {{-1, -1}, {0, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 1}},
  };
  return spots[std::clamp(pips, 0, kPipKinds - 1)];
}
constexpr double kPipStepX = 10.5, kPipStepY = 7.2, kPipRadius = 3.6;

// RGB565, moved off the sheets' keys by one step so that no drawn pixel reads as see-through.
uint16_t Pack565(Rgb c, uint16_t key) {
  uint16_t value = static_cast<uint16_t>((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3));
  if (value == key) value ^= 0x20;
  return value;
}

// A cell drawn finely: `sample` gives the colour at a point of the cell, or nothing outside the
// picture. A pixel mostly outside stays the key, so the outline is hard; the rest is the average.
template <typename Sample>
std::vector<uint16_t> FineCell(int width, int height, uint16_t key, Sample sample) {
  std::vector<uint16_t> cell(static_cast<size_t>(width) * height, key);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double r = 0, g = 0, b = 0;
      int covered = 0;
      for (int fy = 0; fy < kFine; ++fy)
        for (int fx = 0; fx < kFine; ++fx) {
          const std::optional<Rgb> c = sample(x + (fx + 0.5) / kFine, y + (fy + 0.5) / kFine);
          if (!c) continue;
          ++covered;
          r += c->r, g += c->g, b += c->b;
        }
      if (covered * 2 <= kFine * kFine) continue;
      cell[static_cast<size_t>(y) * width + x] =
          Pack565(Rgb{static_cast<uint8_t>(std::lround(r / covered)), static_cast<uint8_t>(std::lround(g / covered)),
                      static_cast<uint8_t>(std::lround(b / covered))},
                  key);
    }
  return cell;
}

// A tile's face at a point (u, v) of its upright form (40 x 60), `top` pips above the middle and
// `bottom` below; lit from the top left of the picture as it is shown (sx, sy in 0..1).
std::optional<Rgb> FaceAt(double u, double v, int top, int bottom, double sx, double sy) {
  const double edge = RoundedBoxDistance(u, v, kShort, kLong, kTileCorner);
  if (edge > 0) return std::nullopt;
  if (edge > -1.1) return kRim;
  // The pips, each a ball with a small light on its upper left.
  for (int half = 0; half < 2; ++half) {
    const int pips = half == 0 ? top : bottom;
    const double cx = kShort / 2, cy = kLong / 4 + half * kLong / 2;
    for (const PipSpot& spot : PipSpots(pips)) {
      const double px = cx + spot.dx * kPipStepX, py = cy + spot.dy * kPipStepY;
      const double d = std::hypot(u - px, v - py);
      if (d > kPipRadius) continue;
      const Rgb colour = kPipColours[pips];
      const double light = std::hypot(u - (px - 1.2), v - (py - 1.2));
      return light < 1.0 ? MixRgb(colour, Rgb{255, 255, 255}, 0.45) : ScaleRgb(colour, 1.0 - 0.25 * d / kPipRadius);
    }
  }
  // The sunk line across the middle with its brass pin.
  if (std::hypot(u - kShort / 2, v - kLong / 2) < 2.4) return kBrass;
  if (std::fabs(v - kLong / 2) < 0.8 && u > 4 && u < kShort - 4) return kGroove;
  // The face: a soft light across it, and a touch darker toward the rim.
  const double glow = 1.0 - 0.55 * (sx * 0.5 + sy * 0.5);
  const Rgb face = MixRgb(kIvoryShade, kIvory, std::clamp(glow + 0.35, 0.0, 1.0));
  return edge > -2.4 ? MixRgb(face, kRim, 0.25) : face;
}

std::vector<uint16_t> UprightCell(int top, int bottom) {
  return FineCell(kTileShortSide, kTileLongSide, static_cast<uint16_t>(kTileKey), [&](double x, double y) {
    return FaceAt(x, y, top, bottom, x / kShort, y / kLong);
  });
}

// Lying across: the upright form turned a quarter, its top to the left.
std::vector<uint16_t> SidewaysCell(int left, int right) {
  return FineCell(kTileLongSide, kTileShortSide, static_cast<uint16_t>(kTileKey), [&](double x, double y) {
    return FaceAt(kShort - y, x, left, right, x / kLong, y / kShort);
  });
}

// The back: deep green with a gold line inset and a gold diamond in the middle.
std::vector<uint16_t> BackCell() {
  return FineCell(kTileLongSide, kTileShortSide, static_cast<uint16_t>(kTileKey), [](double x, double y) {
    const double edge = RoundedBoxDistance(x, y, kLong, kShort, kTileCorner);
    if (edge > 0) return std::optional<Rgb>{};
    if (edge > -1.1) return std::optional<Rgb>{kRim};
    if (std::fabs(RoundedBoxDistance(x, y, kLong, kShort, kTileCorner) + 4.5) < 0.7) return std::optional<Rgb>{kBackGold};
    if (std::fabs(x - kLong / 2) / 9.0 + std::fabs(y - kShort / 2) / 7.0 < 1.0)
      return std::optional<Rgb>{ScaleRgb(kBackGold, 1.05 - 0.1 * (y / kShort))};
    return std::optional<Rgb>{ScaleRgb(kBackGreen, 1.15 - 0.3 * (y / kShort))};
  });
}

// A button plate: rounded, shaded from the top, a gold rim, the word in cream in its middle.
std::vector<uint16_t> ButtonCell(Rgb base, const char* word) {
  const TextMask mask = RenderText(word, 21, kHostFontBold);
  const double left = (kDominoButtonWidth - mask.width) / 2.0, top = (kDominoButtonHeight - mask.height) / 2.0;
  const uint16_t key = static_cast<uint16_t>(kDominoButtonKey);
  return FineCell(kDominoButtonWidth, kDominoButtonHeight, key, [&](double x, double y) {
    const double edge = RoundedBoxDistance(x, y, kDominoButtonWidth, kDominoButtonHeight, 11);
    if (edge > 0) return std::optional<Rgb>{};
    if (edge > -2) return std::optional<Rgb>{kBackGold};
    Rgb c = ScaleRgb(base, 1.2 - 0.4 * (y / kDominoButtonHeight));
    const int mx = static_cast<int>(std::floor(x - left)), my = static_cast<int>(std::floor(y - top));
    // The word's shadow one pixel down, then the word.
    if (mx >= 0 && mx < mask.width && my - 1 >= 0 && my - 1 < mask.height)
      c = MixRgb(c, ScaleRgb(base, 0.35), mask.At(mx, my - 1));
    if (mx >= 0 && mx < mask.width && my >= 0 && my < mask.height) c = MixRgb(c, kCream, mask.At(mx, my));
    return std::optional<Rgb>{c};
  });
}

// A sheet of bordered cells; the borders and everything outside the pictures are the key.
class CSheet {
 public:
  CSheet(int width, int height, int cellWidth, int cellHeight, uint16_t key)
      : width_(width), height_(height), cellWidth_(cellWidth), cellHeight_(cellHeight),
        pixels_(static_cast<size_t>(width) * height, key) {}
  void Put(int column, int row, const std::vector<uint16_t>& cell) {
    const int left = column * (cellWidth_ + 1) + 1, top = row * (cellHeight_ + 1) + 1;
    for (int y = 0; y < cellHeight_; ++y)
      for (int x = 0; x < cellWidth_; ++x)
        pixels_[static_cast<size_t>(top + y) * width_ + left + x] = cell[static_cast<size_t>(y) * cellWidth_ + x];
  }
  int Write(const std::string& path) const {
    return HostWriteBmp(path.c_str(), width_, height_, 16, pixels_.data(), width_ * 2, nullptr);
  }

 private:
  int width_, height_, cellWidth_, cellHeight_;
  std::vector<uint16_t> pixels_;
};

}  // namespace

int WriteDominoArt(const std::string& gameFolder) {
  const std::string folder = gameFolder + "/";
  const uint16_t tileKey = static_cast<uint16_t>(kTileKey);
  CSheet upright(kUprightSheetWidth, kUprightSheetHeight, kTileShortSide, kTileLongSide, tileKey);
  CSheet sideways(kSidewaysSheetWidth, kSidewaysSheetHeight, kTileLongSide, kTileShortSide, tileKey);
  int id = 0;
  for (int a = 0; a <= kHighestPip; ++a)
    for (int b = a; b <= kHighestPip; ++b, ++id) {
      upright.Put(id, 0, UprightCell(a, b));
      upright.Put(id, 1, UprightCell(b, a));
      sideways.Put(0, id, SidewaysCell(a, b));
      sideways.Put(1, id, SidewaysCell(b, a));
    }
  sideways.Put(0, kTileBackRow, BackCell());
  // The buttons' words are set in the game's own typeface.
  const CArtFonts fonts;
  CSheet buttons(kButtonsSheetWidth, kButtonsSheetHeight, kDominoButtonWidth, kDominoButtonHeight,
                 static_cast<uint16_t>(kDominoButtonKey));
  buttons.Put(0, 0, ButtonCell(Rgb{122, 40, 36}, "Pass"));
  buttons.Put(0, 1, ButtonCell(Rgb{30, 112, 62}, "Draw"));
  int ok = fonts.ok();
  ok &= upright.Write(folder + kUprightTilesPicture);
  ok &= sideways.Write(folder + kSidewaysTilesPicture);
  ok &= buttons.Write(folder + kDominoButtonsPicture);
  return ok;
}
