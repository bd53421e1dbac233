/*
 * Paints the match's pictures by formula, one pixel at a time, and writes them as 24-bit bitmaps.
 * WriteMatchArt lays out a sheet and gives CSheet a small function for each cell; CSheet calls it
 * with positions counted from the cell's own corner and stores the colours between the borders.
 * The badges use a bare pixel buffer instead. The pixel functions keep no state and return at the
 * first shape that matches, so the order of their tests is the stacking order. Exact black means a
 * hole, so painted colours must avoid it.
 */
#include "MatchArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "HostBmp.h"
#include "MatchPictures.h"
#include "Raster.h"

namespace {

// The fields follow the byte order of a 24-bit bitmap and leave no padding, which lets a pixel
// vector be passed on with rows of width * 3 bytes.
struct Bgr {
  uint8_t b, g, r;
};

constexpr Bgr kBorder{128, 128, 128};
constexpr Bgr kSeeThrough{0, 0, 0};
constexpr double kPi = 3.14159265358979323846;

// Takes red first, unlike the struct, and clamps before narrowing: 300 becomes 255 instead of
// wrapping round to 44.
Bgr FromRgb(int r, int g, int b) {
  return Bgr{static_cast<uint8_t>(std::clamp(b, 0, 255)),
             static_cast<uint8_t>(std::clamp(g, 0, 255)),
             static_cast<uint8_t>(std::clamp(r, 0, 255))};
}

// Lighter (factor above 1) or darker; never pure black, which the sprites key out.
Bgr Shade(Bgr c, double factor) {
  auto channel = [factor](uint8_t v) {
    // Above 1 the factor moves a channel part of the way to 255, below 1 it scales it: 100 becomes
    // 139 at 1.25 and 65 at 0.65.
    const double out = factor >= 1.0 ? v + (255 - v) * (factor - 1.0) : v * factor;
    return static_cast<int>(std::lround(out));
  };
  Bgr shaded = FromRgb(channel(c.r), channel(c.g), channel(c.b));
  // A touch of blue keeps a very dark pixel from turning into a hole in the sprite.
  if (shaded.r == 0 && shaded.g == 0 && shaded.b == 0) shaded.b = 8;
  return shaded;
}

// A sheet of cells of w x h, `columns` x `rows`, with the grey borders and black cells.
class CSheet {
 public:
  CSheet(int cellWidth, int cellHeight, int columns, int rows)
      : cellWidth_(cellWidth),
        cellHeight_(cellHeight),
        width_(SheetSide(cellWidth, columns)),
        height_(SheetSide(cellHeight, rows)),
        pixels_(static_cast<size_t>(width_) * height_, kBorder) {
    // The buffer starts all grey, so blacking out the cells leaves the border lines standing.
    for (int c = 0; c < columns; ++c)
      for (int r = 0; r < rows; ++r) FillCell(c, r, [](int, int) { return kSeeThrough; });
  }
  // Sets every pixel of cell (column, row) to paint(x, y), x and y inside the cell.
  void FillCell(int column, int row, const std::function<Bgr(int, int)>& paint) {
    // Neighbouring cells share one border line, so the pitch is the cell size plus 1: with cells
    // 10 wide, column 2 starts at 2 * 11 + 1 = 23. Column and row must lie within the counts given
    // to the constructor.
    const int left = column * (cellWidth_ + 1) + 1, top = row * (cellHeight_ + 1) + 1;
    for (int y = 0; y < cellHeight_; ++y)
      for (int x = 0; x < cellWidth_; ++x)
        pixels_[static_cast<size_t>(top + y) * width_ + left + x] = paint(x, y);
  }
  int Write(const std::string& path) const {
    return HostWriteBmp(path.c_str(), width_, height_, 24, pixels_.data(), width_ * 3, nullptr);
  }

 private:
  // These stay declared before pixels_: members are initialised in declaration order, and the
  // buffer is sized from the width and height.
  int cellWidth_, cellHeight_, width_, height_;
  std::vector<Bgr> pixels_;
};

// A bevelled banner: lit edge at the top left, dark rim, body brighter when lit.
Bgr BannerPixel(int x, int y, Bgr body, int lit) {
  // Measured from the pixel's centre, hence the 0.5. The distance is positive outside the box and
  // falls inwards, so the tests below peel off a 1.5 pixel rim, then the bevel down to 3.
  const double d = RoundedBoxDistance(x + 0.5, y + 0.5, kPairWidth, kPairHeight, 7.0);
  if (d > 0) return kSeeThrough;
  const Bgr base = lit ? Shade(body, 1.25) : Shade(body, 0.65);
  if (d > -1.5) return Shade(base, 0.45);
  if (d > -3.0) return y < kPairHeight / 2 ? Shade(base, 1.35) : Shade(base, 0.8);
  // A row of three dots in the middle, bright when lit.
  for (int k = -1; k <= 1; ++k) {
    const double cx = kPairWidth / 2.0 + k * 12.0, cy = kPairHeight / 2.0;
    if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) < 3.2)
      return lit ? FromRgb(255, 250, 220) : Shade(base, 0.5);
  }
  return base;
}

// A chevron travelling across the strip: phase 0..7, pointing right or left.
Bgr StripPixel(int x, int y, int phase, int rightwards) {
  const double d = RoundedBoxDistance(x + 0.5, y + 0.5, kStripWidth, kStripHeight, 5.0);
  if (d > 0) return kSeeThrough;
  if (d > -1.5) return FromRgb(40, 60, 90);
  const Bgr field = y < kStripHeight / 2 ? FromRgb(70, 100, 150) : FromRgb(55, 80, 125);
  // Counting from the far edge mirrors the chevron, so one formula serves both directions.
  const double u = rightwards ? x : kStripWidth - 1 - x;
  // Eight equal steps span the strip less 8 pixels. Phase 7 stops one step short of the end, so
  // the jump back to phase 0 stands in for the eighth step.
  const double centre = 4.0 + phase * (kStripWidth - 8.0) / 8.0;
  const double across = std::fabs(y + 0.5 - kStripHeight / 2.0);
  // The back edge trails by 0.8 pixel for each pixel away from the middle line, which bends the
  // bar into an arrow: 5 pixels off the middle it starts 4 pixels further back.
  const double along = u - (centre - across * 0.8);
  if (along >= 0 && along < 5.0)
    return along < 1.5 ? FromRgb(255, 255, 200) : FromRgb(250, 200, 60);
  return field;
}

// The marks: a tick, a cross and a star.
Bgr MarkPixel(int x, int y, int mark) {
  const double px = x + 0.5, py = y + 0.5, c = kMarkSide / 2.0;
  const double ring = std::hypot(px - c, py - c);
  if (ring > 7.2) return kSeeThrough;
  const Bgr disc = mark == 0   ? FromRgb(40, 140, 60)
                   : mark == 1 ? FromRgb(170, 40, 40)
                               : FromRgb(60, 60, 150);
  if (ring > 6.2) return Shade(disc, 0.5);
  // Tests whether the pixel is within `width` of the segment, so a stroke is twice that thick.
  // Clamping t rounds the ends. For the tick's first stroke and the point (5.5, 8.5), t = (2 * 3 +
  // 1 * 3) / 18 = 0.5, the nearest point is (5, 9) and the distance 0.71 is inside 1.3. The two
  // ends must differ, or the division is by zero.
  auto nearSegment = [px, py](double ax, double ay, double bx, double by, double width) {
    const double vx = bx - ax, vy = by - ay;
    const double t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    return std::hypot(px - (ax + t * vx), py - (ay + t * vy)) < width;
  };
  const Bgr ink = FromRgb(245, 245, 235);
  if (mark == 0 &&
      (nearSegment(3.5, 7.5, 6.5, 10.5, 1.3) || nearSegment(6.5, 10.5, 11.5, 4.5, 1.3)))
    return ink;
  if (mark == 1 &&
      (nearSegment(4.5, 4.5, 10.5, 10.5, 1.3) || nearSegment(10.5, 4.5, 4.5, 10.5, 1.3)))
    return ink;
  if (mark == 2) {
    // The quarter turn puts angle 0 straight up, as y grows downwards. The cosine's size then
    // peaks every 72 degrees, giving five points that reach 5.4 with valleys at 2.2.
    const double angle = std::atan2(py - c, px - c) + kPi / 2;
    const double spoke = std::fabs(std::cos(2.5 * angle));
    if (ring < 2.2 + 3.2 * spoke) return FromRgb(255, 220, 70);
  }
  return px + py < 11 ? Shade(disc, 1.25) : disc;
}

// The seven gems, one colour per piece shape, pulsing through four brightnesses.
constexpr int kGemColours[kIconCount][3] = {{80, 210, 230}, {240, 210, 60}, {180, 90, 220},
                                            {90, 200, 90},  {220, 70, 70},  {240, 150, 50},
                                            {70, 110, 230}};

Bgr IconPixel(int x, int y, int icon, int frame) {
  const double px = x + 0.5, py = y + 0.5, c = kIconSide / 2.0;
  // The sum of the two offsets, not the straight distance, makes the outline a square standing on
  // its corner.
  const double diamond = std::fabs(px - c) + std::fabs(py - c);
  if (diamond > 7.0) return kSeeThrough;
  const int* rgb = kGemColours[icon];
  const Bgr body = FromRgb(rgb[0], rgb[1], rgb[2]);
  // The glow runs 0.8, 0.95, 1.1, 1.25 over frames 0 to 3. The rim below leaves it out, so the
  // outline holds still while the facets pulse.
  const double glow = 0.8 + 0.15 * frame;
  if (diamond > 6.0) return Shade(body, 0.45);
  if (px < c && py < c) return Shade(Shade(body, 1.3), glow);
  if (px >= c && py >= c) return Shade(Shade(body, 0.7), glow);
  return Shade(body, glow);
}

// A spinner: eight dots on a ring, the lit dot at the frame's place with a fading tail.
Bgr SpinPixel(int x, int y, int spinner, int frame) {
  const double px = x + 0.5, py = y + 0.5, c = kSpinSide / 2.0;
  const Bgr lit = spinner == 0 ? FromRgb(120, 230, 255) : FromRgb(255, 170, 80);
  for (int dot = 0; dot < kSpinFrames; ++dot) {
    // Dot 0 sits at the top and the numbers run clockwise, as y grows downwards.
    const double angle = dot * 2 * kPi / kSpinFrames - kPi / 2;
    const double dx = c + 5.0 * std::cos(angle), dy = c + 5.0 * std::sin(angle);
    if (std::hypot(px - dx, py - dy) >= 1.9) continue;
    // Counts how many places the dot trails the lit one; adding kSpinFrames keeps the remainder
    // from going negative. With eight frames, dot 7 in frame 0 gives 1. The brightness then falls
    // 0.82, 0.64, 0.46 and rests at 0.4.
    const int behind = (frame - dot + kSpinFrames) % kSpinFrames;
    return Shade(lit, behind == 0 ? 1.2 : std::max(0.4, 1.0 - 0.18 * behind));
  }
  return kSeeThrough;
}

// The seat badges: a gold or a blue disc with a player's head and shoulders, and a grey disc with
// a computer's square face.
Bgr BadgePixel(int x, int y, int badge) {
  const double px = x + 0.5, py = y + 0.5, c = kBadgePictureSide / 2.0;
  const double ring = std::hypot(px - c, py - c);
  if (ring > 19.0) return kSeeThrough;
  const Bgr disc = badge == 0   ? FromRgb(230, 180, 40)
                   : badge == 1 ? FromRgb(60, 120, 230)
                                : FromRgb(140, 145, 150);
  if (ring > 17.0) return Shade(disc, 0.4);
  if (ring > 15.0) return Shade(disc, py < c ? 1.35 : 0.75);
  const Bgr figure = FromRgb(250, 248, 240);
  if (badge < 2) {
    if (std::hypot(px - c, py - 15.0) < 5.5) return figure;
    // An ellipse with its top at 23, cut flat at 33; the head ends at 20.5, which leaves a strip
    // of disc as the neck gap.
    const double shoulders = std::hypot((px - c) / 10.0, (py - 31.0) / 8.0);
    if (shoulders < 1.0 && py < 33.0) return figure;
  } else {
    // Folding the face about its middle lets one test draw both eyes.
    const double fx = std::fabs(px - c), fy = std::fabs(py - 20.0);
    if (fx < 9.0 && fy < 8.0) {
      const int eye = fy < 3.0 && py < 20.0 && std::fabs(fx - 4.0) < 1.8;
      const int mouth = py > 23.0 && py < 25.0 && fx < 5.0;
      return eye || mouth ? FromRgb(40, 200, 230) : figure;
    }
    if (fx < 1.2 && py > 8.0 && py < 12.0) return figure;  // the aerial
  }
  return px + py < 2 * c - 6 ? Shade(disc, 1.15) : disc;
}

}  // namespace

int WriteMatchArt(const std::string& gameFolder) {
  const std::string base = gameFolder + "/";
  // The results are joined bitwise, so each writer must return 0 or 1; a failed picture clears the
  // result but the remaining ones are still written.
  int ok = 1;

  CSheet pair(kPairWidth, kPairHeight, 1, kPairCells);
  const Bgr gold = FromRgb(220, 170, 40), teal = FromRgb(40, 170, 170);
  // The rows come out as gold lit, gold dim, teal lit, teal dim.
  for (int row = 0; row < kPairCells; ++row)
    pair.FillCell(0, row, [&](int x, int y) {
      return BannerPixel(x, y, row < 2 ? gold : teal, row % 2 == 0);
    });
  ok &= pair.Write(base + kMatchPairPicture);

  CSheet strip(kStripWidth, kStripHeight, kStripColumns, kStripRows);
  // The row is the chevron's phase; column 0 travels right and any other column left.
  for (int column = 0; column < kStripColumns; ++column)
    for (int row = 0; row < kStripRows; ++row)
      strip.FillCell(column, row, [&](int x, int y) { return StripPixel(x, y, row, column == 0); });
  ok &= strip.Write(base + kMatchStripPicture);

  CSheet marks(kMarkSide, kMarkSide, 1, kMarkCells);
  for (int row = 0; row < kMarkCells; ++row)
    marks.FillCell(0, row, [&](int x, int y) { return MarkPixel(x, y, row); });
  ok &= marks.Write(base + kMatchMarksPicture);

  CSheet icons(kIconSide, kIconSide, kIconCount, kIconFrames);
  for (int icon = 0; icon < kIconCount; ++icon)
    for (int frame = 0; frame < kIconFrames; ++frame)
      icons.FillCell(icon, frame, [&](int x, int y) { return IconPixel(x, y, icon, frame); });
  ok &= icons.Write(base + kMatchIconsPicture);

  CSheet spin(kSpinSide, kSpinSide, kSpinCount, kSpinFrames);
  for (int spinner = 0; spinner < kSpinCount; ++spinner)
    for (int frame = 0; frame < kSpinFrames; ++frame)
      spin.FillCell(spinner, frame, [&](int x, int y) { return SpinPixel(x, y, spinner, frame); });
  ok &= spin.Write(base + kMatchSpinPicture);

  // The badges are cut exactly from (0, 0): a picture of the badge's size without borders.
  for (int badge = 0; badge < 3; ++badge) {
    std::vector<Bgr> pixels(kBadgePictureSide * kBadgePictureSide);
    for (int y = 0; y < kBadgePictureSide; ++y)
      for (int x = 0; x < kBadgePictureSide; ++x)
        pixels[y * kBadgePictureSide + x] = BadgePixel(x, y, badge);
    const std::string path = base + kMatchBadgePictures[badge];
    ok &= HostWriteBmp(path.c_str(), kBadgePictureSide, kBadgePictureSide, 24, pixels.data(),
                       kBadgePictureSide * 3, nullptr);
  }
  return ok;
}
