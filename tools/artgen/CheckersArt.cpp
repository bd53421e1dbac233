#include "CheckersArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "CheckersPictures.h"
#include "Raster.h"

namespace {

constexpr Rgb kKey{255, 0, 255};

// The pieces.
constexpr Rgb kIvory{238, 226, 198};
constexpr Rgb kCrimson{182, 34, 46};
constexpr Rgb kShadow{26, 22, 20};
constexpr Rgb kGold{240, 190, 64};
constexpr Rgb kGoldDark{122, 80, 18};
constexpr double kPieceRadius = 25.0;
constexpr double kRimInner = 21.5;
constexpr double kShadowShift = 2.5;

// The boards.
constexpr Rgb kLightSquare{232, 212, 168};
constexpr Rgb kDarkSquare{46, 96, 66};
constexpr Rgb kLip{198, 148, 94};
constexpr Rgb kSideFace{124, 78, 42};
constexpr Rgb kFrontFace{98, 60, 32};
constexpr Rgb kInlayLine{64, 38, 20};
constexpr Rgb kOutline{38, 22, 12};

constexpr int kSamples = 4;  // per pixel and axis

// A picture painted from paint(x, y, &colour) -> covered, at 4 x 4 points a pixel: a pixel most of
// whose points are uncovered is the key (so the outline stays hard against what is behind), any
// other the mean of its covered points (so the edges inside the picture are smooth).
template <typename Paint>
std::vector<Rgb> PaintPicture(int width, int height, Paint paint) {
  std::vector<Rgb> pixels(static_cast<size_t>(width) * height, kKey);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int covered = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          Rgb colour{0, 0, 0};
          if (!paint(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples, &colour)) continue;
          ++covered;
          r += colour.r;
          g += colour.g;
          b += colour.b;
        }
      if (covered * 2 <= kSamples * kSamples) continue;
      Rgb mean{static_cast<uint8_t>(r / covered), static_cast<uint8_t>(g / covered), static_cast<uint8_t>(b / covered)};
      // Keep clear of the key, which the loader would make see-through.
      if (mean.r >= 248 && mean.g < 8 && mean.b >= 248) mean.g = 8;
      pixels[static_cast<size_t>(y) * width + x] = mean;
    }
  return pixels;
}

// Inside the polygon (even-odd rule).
int InPolygon(const std::vector<Vec2>& points, double x, double y) {
  int inside = 0;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[i], b = points[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// The king's crown, relative to the piece's centre: a band with three points, a ball on each.
const std::vector<Vec2>& CrownOutline() {
  static const std::vector<Vec2> crown = {{-9.5, 7.5}, {-9.5, 2.5}, {-11.0, -6.5}, {-4.8, -0.5}, {0.0, -9.5},
                                          {4.8, -0.5}, {11.0, -6.5}, {9.5, 2.5},   {9.5, 7.5}};
  return crown;
}
constexpr Vec2 kCrownBalls[] = {{-11.0, -7.5}, {0.0, -10.5}, {11.0, -7.5}};

int InCrown(double dx, double dy) {
  for (const Vec2& ball : kCrownBalls)
    if (std::hypot(dx - ball.x, dy - ball.y) < 2.2) return 1;
  return InPolygon(CrownOutline(), dx, dy);
}

int PiecePixel(double x, double y, int side, int king, Rgb* out) {
  const double dx = x - kCheckersPieceCentre, dy = y - kCheckersPieceCentre;
  const double r = std::hypot(dx, dy);
  const Rgb body = side == 1 ? kIvory : kCrimson;
  if (r > kPieceRadius) {
    // The shadow the piece throws to the lower right.
    if (std::hypot(dx - kShadowShift, dy - kShadowShift) > kPieceRadius) return 0;
    *out = kShadow;
    return 1;
  }
  // Light comes from the top left: -1 on the far side of the rim, +1 on the near side.
  const double light = r > 0 ? (-dx - dy) / (r * std::sqrt(2.0)) : 0.0;
  if (r > kPieceRadius - 1.2) {
    *out = ScaleRgb(body, 0.5);
  } else if (r > kRimInner) {
    *out = ScaleRgb(body, light > 0 ? 1.0 + 0.45 * light : 1.0 + 0.4 * light);
  } else if (king && InCrown(dx, dy)) {
    const int edge = !InCrown(dx - 0.9, dy) || !InCrown(dx + 0.9, dy) || !InCrown(dx, dy - 0.9) ||
                     !InCrown(dx, dy + 0.9);
    *out = edge ? kGoldDark : ScaleRgb(kGold, 1.15 - 0.025 * (dy + 10.0));
  } else {
    // The face with its two turned grooves, a little darker towards the bottom.
    double shade = 1.04 - 0.08 * dy / kRimInner;
    if (std::fabs(r - 16.5) < 0.9) shade *= 0.7;
    if (!king && std::fabs(r - 9.5) < 0.8) shade *= 0.76;
    if (r > kRimInner - 1.0) shade *= 0.62 + 0.2 * light;
    *out = ScaleRgb(body, shade);
  }
  return 1;
}

// A gentle wood grain: a brightness factor around 1.
double Grain(double x, double y, double phase) {
  return 1.0 + 0.05 * std::sin(0.11 * x + 2.4 * std::sin(0.027 * y + phase) + phase) +
         0.025 * std::sin(0.53 * x + 0.9 * std::sin(0.2 * y) + 2.0 * phase);
}

// A board of `columns` x `rows` squares of 60 from (left, top), in a picture of width x height:
// the squares, a thin lip above and left of them, and the board's thickness showing right of and
// below them.
int BoardPixel(double x, double y, int columns, int rows, int top, int width, int height, Rgb* out) {
  const int left = kCheckersPictureLeft, side = kCheckersPieceSide;
  const double right = left + side * columns, bottom = top + side * rows;
  if (x < 1 || y < 1 || x > width - 1 || y > height - 1) {
    *out = kOutline;
  } else if (x >= left && x < right && y >= top && y < bottom) {
    const int column = static_cast<int>((x - left) / side), row = static_cast<int>((y - top) / side);
    const int dark = (row + column) % 2 == 1;
    const double phase = column * 1.7 + row * 2.3;
    const double u = x - left - column * side, v = y - top - row * side;
    // Each square a little raised: lighter at its top and left edge, darker at its bottom and right.
    double edge = 1.0;
    if (u < 1.5 || v < 1.5) edge = 1.12;
    if (u > side - 1.5 || v > side - 1.5) edge = 0.86;
    *out = ScaleRgb(dark ? kDarkSquare : kLightSquare, Grain(dark ? y : x, dark ? x : y, phase) * edge);
  } else if (x >= right + 1 || y >= bottom + 1) {
    // The thickness: the right face lit a little more than the front face.
    const double grain = Grain(x * 0.5, y * 2.0, 0.3);
    const Rgb face = y >= bottom + 1 && (x < right + 1 || y - bottom > x - right) ? kFrontFace : kSideFace;
    *out = ScaleRgb(face, grain);
  } else if (x >= right || y >= bottom) {
    *out = kInlayLine;
  } else {
    *out = ScaleRgb(kLip, Grain(x, y, 0.8));
  }
  return 1;
}

}  // namespace

int WriteCheckersArt(const std::string& gameFolder) {
  const std::string base = gameFolder + "/";
  int ok = 1;

  // The pieces: 2 x 2 cells with one-pixel borders (key-coloured, never cut).
  const int sheet = kCheckersPiecesSheetSide;
  std::vector<Rgb> pieces(static_cast<size_t>(sheet) * sheet, kKey);
  for (int side = 1; side <= 2; ++side)
    for (int king = 0; king <= 1; ++king) {
      const std::vector<Rgb> cell = PaintPicture(
          kCheckersPieceSide, kCheckersPieceSide,
          [side, king](double x, double y, Rgb* out) { return PiecePixel(x, y, side, king, out); });
      const int left = king * (kCheckersPieceSide + 1) + 1, top = (side - 1) * (kCheckersPieceSide + 1) + 1;
      for (int y = 0; y < kCheckersPieceSide; ++y)
        std::copy_n(cell.begin() + static_cast<long>(y) * kCheckersPieceSide, kCheckersPieceSide,
                    pieces.begin() + static_cast<long>(top + y) * sheet + left);
    }
  ok &= WriteRgbBmp(base + kCheckersPiecesPicture, sheet, sheet, pieces);

  struct BoardPicture {
    const char* path;
    int width, height, columns, rows, top;
  };
  const BoardPicture boards[] = {
      {kCheckersBoard8Picture, kCheckersBoard8Width, kCheckersBoard8Height, 8, 8, kCheckersPictureUp8},
      {kCheckersBoard6Picture, kCheckersBoard6Width, kCheckersBoard6Height, 5, 6, kCheckersPictureUp6},
  };
  for (const BoardPicture& board : boards) {
    const std::vector<Rgb> pixels = PaintPicture(board.width, board.height, [&board](double x, double y, Rgb* out) {
      return BoardPixel(x, y, board.columns, board.rows, board.top, board.width, board.height, out);
    });
    ok &= WriteRgbBmp(base + board.path, board.width, board.height, pixels);
  }
  return ok;
}
