#include "UiArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "GamePointer.h"
#include "Raster.h"
#include "UiPictures.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// The colours the pictures are made of.
constexpr Rgb kGoldLight{252, 226, 146};
constexpr Rgb kGold{224, 182, 82};
constexpr Rgb kGoldDeep{178, 132, 48};
constexpr Rgb kGoldShadow{92, 62, 22};
constexpr Rgb kInk{16, 18, 30};
constexpr Rgb kButtonBlue{38, 58, 112};
constexpr Rgb kButtonBlueLit{64, 98, 176};
constexpr Rgb kButtonRim{122, 146, 214};

// A colour that the loader would take for the key is nudged off it.
Rgb OffKey(Rgb c, Rgb key) {
  if (key == kMagenta && c.r >= 248 && c.g < 8 && c.b >= 248) return Rgb{c.r, 8, c.b};
  if (key == kWhite && c.r >= 248 && c.g >= 248 && c.b >= 248) return Rgb{240, 240, 240};
  if (key == kBlack && c.r < 8 && c.g < 4 && c.b < 8) return Rgb{8, 8, 8};
  return c;
}

// A sheet of cells, each with a one-pixel border, written as a 24-bit BMP. Pixels no cell covers
// stay the key, so nothing stray is ever drawn from them.
class CUiSheet {
 public:
  CUiSheet(const UiSheet& layout, Rgb key)
      : layout_(layout),
        key_(key),
        width_(UiSheetWidth(layout)),
        height_(UiSheetHeight(layout)),
        pixels_(static_cast<size_t>(width_) * height_, key) {}

  // The canvas into cell (column, row) of the sheet's cell size; its uncovered pixels are the key.
  void Put(int column, int row, const CCanvas& cell) {
    const int left = column * (layout_.cellWidth + 1) + 1, top = row * (layout_.cellHeight + 1) + 1;
    for (int y = 0; y < cell.height() && top + y < height_; ++y)
      for (int x = 0; x < cell.width() && left + x < width_; ++x)
        pixels_[static_cast<size_t>(top + y) * width_ + left + x] =
            cell.Covered(x, y) ? OffKey(cell.At(x, y), key_) : key_;
  }

  int Write(const std::string& gameFolder) const {
    return WriteRgbBmp(gameFolder + "/" + layout_.path, width_, height_, pixels_);
  }

 private:
  UiSheet layout_;
  Rgb key_;
  int width_, height_;
  std::vector<Rgb> pixels_;
};

// Calls paint(x, y) at every pixel centre; a pixel is set when it returns 1.
template <typename Paint>
void PaintPixels(CCanvas* canvas, Paint paint) {
  for (int y = 0; y < canvas->height(); ++y)
    for (int x = 0; x < canvas->width(); ++x) {
      Rgb colour{0, 0, 0};
      if (paint(x + 0.5, y + 0.5, &colour)) canvas->Set(x, y, colour);
    }
}

// Light from the upper left, in front of the picture.
struct Light {
  double x = -0.52, y = -0.62, z = 0.59;
};

// Diffuse and highlight of a surface normal, for a metal look.
Rgb ShadeMetal(Rgb base, double nx, double ny, double nz, double shine) {
  const Light light;
  const double diffuse = std::max(0.0, nx * light.x + ny * light.y + nz * light.z);
  const double reflected = 2 * diffuse * nz - light.z;
  const double highlight = std::pow(std::max(0.0, reflected), 18.0) * shine;
  const Rgb lit = ScaleRgb(base, 0.32 + 0.9 * diffuse);
  return MixRgb(lit, kWhite, std::min(1.0, highlight));
}

// --- The pointer -------------------------------------------------------------------------------

// A small twinkle: four poses played in a loop ('W' white core, 'Y' gold, 'o' dark rim).
const char* const kPointerPoses[4][5] = {
    {".....", ".oYo.", ".YWY.", ".oYo.", "....."},  // cell 0: the twinkle's smallest pose
    {"Y...Y", ".Y.Y.", "..W..", ".Y.Y.", "Y...Y"},  // cell 1: the diagonal flash
    {"..Y..", "..Y..", "YYWYY", "..Y..", "..Y.."},  // cell 2: the upright flash
    {"..o..", ".oYo.", "oYWYo", ".oYo.", "..o.."},  // cell 3: the full diamond, shown first
};

CCanvas PointerPose(int pose) {
  CCanvas canvas(5, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      const char c = kPointerPoses[pose][y][x];
      if (c == 'W') canvas.Set(x, y, Rgb{255, 252, 236});
      if (c == 'Y') canvas.Set(x, y, Rgb{255, 202, 64});
      if (c == 'o') canvas.Set(x, y, Rgb{120, 60, 10});
    }
  return canvas;
}

// --- The lens ----------------------------------------------------------------------------------

// The glass as the pointer routine places it in a lens of the largest size: its side, and its
// centre measured from the lens's corner.
struct LensGeometry {
  double side, centreX, centreY;
  double ringInner, ringOuter;
};

LensGeometry LargestLens() {
  LensGeometry g;
  const int side = static_cast<int>(kLensMaxSize * kLensInnerFactor);
  g.side = side;
  g.centreX = side * kLensSquareFactorA + side / 2.0;
  g.centreY = side * kLensSquareFactorB + side / 2.0;
  // The glass shows the screen through a 20-pixel disc stretched to the glass; its stepped edge
  // lies within the outer tenth of the radius, under the ring.
  g.ringInner = side / 2.0 * 0.915;
  g.ringOuter = side / 2.0 + 7.0;
  return g;
}

// The handle leaves the ring towards the lens's upper right corner.
struct Handle {
  double dx, dy;     // unit direction from the glass's centre
  double collarFrom, collarTo, gripTo;
};

Handle LensHandle(const LensGeometry& g) {
  const double ax = kLensMaxSize - g.centreX, ay = -g.centreY;
  const double length = std::hypot(ax, ay);
  Handle h;
  h.dx = ax / length;
  h.dy = ay / length;
  h.collarFrom = g.ringOuter - 4.0;
  h.collarTo = g.ringOuter + 9.0;
  // Far enough to read as a handle, short enough that its rounded end stays in the picture.
  h.gripTo = length - 22.0;
  return h;
}

// The part of a rod from `from` to `to` along the handle (radius `radius`, a rounded end when
// `rounded`): shaded like a cylinder lit from the upper left. 1 when (x, y) is on it.
int PaintRod(const LensGeometry& g, const Handle& h, double x, double y, double from, double to, double radius,
             int rounded, Rgb base, Rgb rim, Rgb* out) {
  const double px = x - g.centreX, py = y - g.centreY;
  double t = px * h.dx + py * h.dy;
  const double qx = px - t * h.dx, qy = py - t * h.dy;
  double across = std::hypot(qx, qy);
  double nx = 0, ny = 0, s = 0;
  if (t >= from && t <= to) {
    if (across > radius) return 0;
    s = across / radius;
    if (across > 1e-9) nx = qx / across * s, ny = qy / across * s;
  } else if (rounded && t > to) {
    const double ex = px - to * h.dx, ey = py - to * h.dy;
    across = std::hypot(ex, ey);
    if (across > radius) return 0;
    s = across / radius;
    if (across > 1e-9) nx = ex / across * s, ny = ey / across * s;
  } else {
    return 0;
  }
  if (s > 1.0 - 1.3 / radius) {
    *out = rim;
    return 1;
  }
  *out = ShadeMetal(base, nx, ny, std::sqrt(std::max(0.0, 1.0 - s * s)), 0.6);
  return 1;
}

// One lens frame picture: the bottom layer (dark steel, drawn opaque) or the top layer (bright
// silver with the glass's sheen, drawn translucent over it); `glint` adds a sparkle on the rim.
CCanvas LensFrame(int topLayer, int glint) {
  const LensGeometry g = LargestLens();
  const Handle h = LensHandle(g);
  const Rgb steel = topLayer ? Rgb{206, 214, 236} : Rgb{96, 104, 128};
  const Rgb rim = topLayer ? Rgb{64, 70, 92} : kInk;
  const Rgb wood = topLayer ? Rgb{182, 104, 58} : Rgb{104, 52, 28};
  const double middle = (g.ringInner + g.ringOuter) / 2, half = (g.ringOuter - g.ringInner) / 2;
  const double glintX = g.centreX + middle * std::cos(-0.75 * kPi);
  const double glintY = g.centreY + middle * std::sin(-0.75 * kPi);
  CCanvas canvas(kLensMaxSize, kLensMaxSize);
  PaintPixels(&canvas, [&](double x, double y, Rgb* out) {
    const double dx = x - g.centreX, dy = y - g.centreY;
    const double r = std::hypot(dx, dy);
    if (glint) {
      const double gx = std::fabs(x - glintX), gy = std::fabs(y - glintY);
      if (gx / 1.4 + gy / 10.0 <= 1.0 || gx / 10.0 + gy / 1.4 <= 1.0 || std::hypot(gx, gy) <= 2.4) {
        *out = Rgb{255, 255, 238};
        return 1;
      }
    }
    if (r >= g.ringInner && r <= g.ringOuter) {
      if (r < g.ringInner + 1.3 || r > g.ringOuter - 1.3) {
        *out = rim;
        return 1;
      }
      const double s = (r - middle) / half;
      double shade = 1.0;
      if (std::fabs(s + 0.2) < 0.09) shade = 0.72;  // the groove between the two bands of the rim
      const double nz = std::sqrt(std::max(0.0, 1.0 - s * s));
      *out = ScaleRgb(ShadeMetal(steel, dx / r * s, dy / r * s, nz, 0.9), shade);
      return 1;
    }
    if (r > g.ringOuter) {
      if (PaintRod(g, h, x, y, h.collarFrom, h.collarTo, 6.5, 0, steel, rim, out)) {
        const double t = dx * h.dx + dy * h.dy;
        if (std::fabs(t - h.collarTo) < 1.2 || std::fabs(t - (h.collarFrom + h.collarTo) / 2) < 0.8) *out = rim;
        return 1;
      }
      return PaintRod(g, h, x, y, h.collarTo, h.gripTo, 8.0, 1, wood, rim, out);
    }
    // The sheen on the glass: a crescent near the upper left edge, only in the translucent layer.
    if (topLayer && r > g.side / 2 * 0.64 && r < g.side / 2 * 0.8) {
      const double angle = std::atan2(dy, dx) * 180.0 / kPi;
      const double from = -172.0, to = -104.0;
      if (angle > from && angle < to) {
        const double along = std::sin(kPi * (angle - from) / (to - from));
        const double band = (r - g.side / 2 * 0.72) / (g.side / 2 * 0.08);
        if (std::fabs(band) < along) {
          *out = Rgb{214, 228, 250};
          return 1;
        }
      }
    }
    return 0;
  });
  return canvas;
}

// Behind the glass: black (where the screen shows through) on a disc filling the square, white
// (the key) outside it.
CCanvas LensBackground() {
  CCanvas canvas(20, 20);
  PaintPixels(&canvas, [](double x, double y, Rgb* out) {
    *out = kBlack;
    return std::hypot(x - 10.0, y - 10.0) <= 10.0 ? 1 : 0;
  });
  return canvas;
}

// --- Line pieces -------------------------------------------------------------------------------

// A gilded four-pixel stroke lit from the upper left: along the top rows of the horizontal piece,
// down the left columns of the vertical piece; the rest is see-through.
CCanvas LinePiece(int vertical) {
  const Rgb stroke[4] = {kGoldLight, kGold, kGoldDeep, kGoldShadow};
  CCanvas canvas(20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const int across = vertical ? x : y;
      if (across < 4) canvas.Set(x, y, stroke[across]);
    }
  return canvas;
}

// --- Buttons -----------------------------------------------------------------------------------

// A rounded button face: a vertical gradient in `base`, a dark outline and a light rim along its
// top; `lift` brightens it (the hover and pulse frames).
void PaintButtonFace(CCanvas* canvas, double corner, Rgb base, double lift) {
  const double width = canvas->width(), height = canvas->height();
  PaintPixels(canvas, [&](double x, double y, Rgb* out) {
    const double d = RoundedBoxDistance(x, y, width, height, corner);
    if (d > 0) return 0;
    if (d > -1.0) {
      *out = kInk;
    } else if (d > -2.0 && y < height / 2) {
      *out = ScaleRgb(kButtonRim, lift);
    } else {
      const double t = y / height;
      *out = ScaleRgb(MixRgb(ScaleRgb(base, 1.25), ScaleRgb(base, 0.7), t), lift);
    }
    return 1;
  });
}

void DrawIcon(CCanvas* canvas, std::vector<Shape> shapes) {
  Layer layer;
  layer.shapes = std::move(shapes);
  layer.outline = 1.0;
  layer.outlineColour = kInk;
  canvas->DrawLayer(layer, IdentityAffine());
}

// The pulse of the four-frame buttons: dim, up, bright, down.
constexpr double kPulse[4] = {0.88, 1.0, 1.18, 1.0};

CCanvas RowButton(int frame) {
  CCanvas canvas(20, 18);
  PaintButtonFace(&canvas, 5.0, kButtonBlue, kPulse[frame]);
  DrawIcon(&canvas, {Circle(Vec2{10.0, 9.0}, 4.6, ScaleRgb(Rgb{70, 200, 210}, kPulse[frame]))});
  return canvas;
}

CCanvas ArrowButton(int pointsRight, int frame) {
  CCanvas canvas(20, 18);
  PaintButtonFace(&canvas, 5.0, kButtonBlue, kPulse[frame]);
  const Rgb colour = ScaleRgb(kGold, kPulse[frame] * 1.08);
  const std::vector<Vec2> left = {{5.0, 9.0}, {13.5, 3.8}, {13.5, 14.2}};
  const std::vector<Vec2> right = {{15.0, 9.0}, {6.5, 3.8}, {6.5, 14.2}};
  DrawIcon(&canvas, {Polygon(pointsRight ? right : left, colour, ShadeKind::kVertical)});
  return canvas;
}

// The value rows' arrows: a small raised button with a gold arrow pointing up (raise the value)
// or down (lower it).
CCanvas ValueArrow(int pointsDown) {
  CCanvas canvas(kArrowSheet.cellWidth, kArrowSheet.cellHeight);
  PaintButtonFace(&canvas, 4.0, kButtonBlue, 1.0);
  const std::vector<Vec2> up = {{13.5, 2.2}, {20.5, 10.6}, {6.5, 10.6}};
  const std::vector<Vec2> down = {{13.5, 10.8}, {20.5, 2.4}, {6.5, 2.4}};
  DrawIcon(&canvas, {Polygon(pointsDown ? down : up, ScaleRgb(kGold, 1.1), ShadeKind::kVertical)});
  return canvas;
}

// The 35 x 30 buttons: confirm, close, next and back (the manual's page buttons are the last two).
enum class LargeIcon { kConfirm, kClose, kNext, kBack };

CCanvas LargeButton(LargeIcon icon, int lit) {
  CCanvas canvas(35, 30);
  PaintButtonFace(&canvas, 7.0, lit ? kButtonBlueLit : kButtonBlue, 1.0);
  const double glow = lit ? 1.15 : 1.0;
  switch (icon) {
    case LargeIcon::kConfirm: {
      const Rgb green = ScaleRgb(Rgb{92, 212, 104}, glow);
      DrawIcon(&canvas, {Capsule(Vec2{9.5, 15.5}, Vec2{15.0, 21.0}, 2.4, 2.4, green),
                         Capsule(Vec2{15.0, 21.0}, Vec2{25.5, 8.5}, 2.4, 2.4, green)});
      break;
    }
    case LargeIcon::kClose: {
      const Rgb red = ScaleRgb(Rgb{232, 84, 72}, glow);
      DrawIcon(&canvas, {Capsule(Vec2{11.0, 8.5}, Vec2{24.0, 21.5}, 2.4, 2.4, red),
                         Capsule(Vec2{24.0, 8.5}, Vec2{11.0, 21.5}, 2.4, 2.4, red)});
      break;
    }
    case LargeIcon::kNext: {
      // The back arrow turned round.
      const Rgb white = ScaleRgb(Rgb{226, 232, 244}, glow);
      DrawIcon(&canvas, {Capsule(Vec2{9.0, 15.0}, Vec2{22.0, 15.0}, 2.2, 2.2, white),
                         Polygon({{28.0, 15.0}, {19.5, 7.5}, {19.5, 22.5}}, white)});
      break;
    }
    case LargeIcon::kBack: {
      const Rgb white = ScaleRgb(Rgb{226, 232, 244}, glow);
      DrawIcon(&canvas, {Capsule(Vec2{13.0, 15.0}, Vec2{26.0, 15.0}, 2.2, 2.2, white),
                         Polygon({{7.0, 15.0}, {15.5, 7.5}, {15.5, 22.5}}, white)});
      break;
    }
  }
  return canvas;
}

CCanvas SmallButton(int pointsDown, int lit) {
  CCanvas canvas(14, 12);
  PaintButtonFace(&canvas, 3.0, lit ? kButtonBlueLit : kButtonBlue, 1.0);
  const Rgb colour = ScaleRgb(kGold, lit ? 1.15 : 1.0);
  const std::vector<Vec2> up = {{7.0, 2.8}, {11.2, 8.4}, {2.8, 8.4}};
  const std::vector<Vec2> down = {{7.0, 9.2}, {11.2, 3.6}, {2.8, 3.6}};
  DrawIcon(&canvas, {Polygon(pointsDown ? down : up, colour)});
  return canvas;
}

// --- Panels and the frame background ---------------------------------------------------------

// A dark glass panel with rounded corners and a light edge; `framed` adds a gilded inner frame.
CCanvas Panel(int width, int height, int framed) {
  CCanvas canvas(width, height);
  const Rgb top{46, 60, 112}, bottom{18, 24, 54}, edge{112, 132, 204};
  PaintPixels(&canvas, [&](double x, double y, Rgb* out) {
    const double d = RoundedBoxDistance(x, y, width, height, 10.0);
    if (d > 0) return 0;
    if (d > -1.0) {
      *out = edge;
    } else if (framed && d <= -3.0 && d > -5.0) {
      *out = d > -4.0 ? kGoldLight : kGoldDeep;
    } else if (framed && d <= -5.0 && d > -6.0) {
      *out = kInk;
    } else {
      const double t = y / height;
      Rgb c = MixRgb(top, bottom, t);
      if (y < 3.0) c = MixRgb(c, edge, 0.35);  // a sheen along the top
      *out = c;
    }
    return 1;
  });
  return canvas;
}

// The background the menus, dialogs and boxes are stretched from: a smooth deep blue, lighter at
// the top and darker at the sides and the bottom, so it reads at any stretch.
CCanvas FrameBackground() {
  const int size = kFrameBackgroundSheet.cellWidth;
  CCanvas canvas(size, size);
  const Rgb top{44, 56, 108}, bottom{14, 18, 44};
  PaintPixels(&canvas, [&](double x, double y, Rgb* out) {
    const double t = y / size, u = (x - size / 2.0) / (size / 2.0);
    Rgb c = MixRgb(top, bottom, std::pow(t, 0.85));
    if (t < 0.05) c = MixRgb(c, Rgb{92, 112, 178}, (0.05 - t) / 0.05 * 0.6);
    if (t > 0.95) c = ScaleRgb(c, 1.0 - (t - 0.95) / 0.05 * 0.35);
    *out = ScaleRgb(c, 1.0 - 0.16 * u * u);
    return 1;
  });
  return canvas;
}

}  // namespace

int WriteUiArt(const std::string& gameFolder) {
  int ok = 1;

  CUiSheet pointer(kPointerSheet, kMagenta);
  for (int cell = 0; cell < 4; ++cell) pointer.Put(cell, 0, PointerPose(cell));
  ok &= pointer.Write(gameFolder);

  CUiSheet background(kLensBackgroundSheet, kWhite);
  background.Put(0, 0, LensBackground());
  ok &= background.Write(gameFolder);

  CUiSheet frame(kLensFrameSheet, kMagenta);
  for (int layer = 0; layer < 2; ++layer)
    for (int glint = 0; glint < 2; ++glint) frame.Put(glint, layer, LensFrame(layer, glint));
  ok &= frame.Write(gameFolder);

  CUiSheet pieces(kLinePieceSheet, kMagenta);
  pieces.Put(0, 0, LinePiece(0));
  pieces.Put(1, 0, LinePiece(1));
  ok &= pieces.Write(gameFolder);

  CUiSheet rowButtons(kRowButtonSheet, kMagenta);
  for (int f = 0; f < 4; ++f) {
    rowButtons.Put(0, f, RowButton(f));
    rowButtons.Put(0, 4 + f, ArrowButton(0, f));
    rowButtons.Put(0, 8 + f, ArrowButton(1, f));
  }
  ok &= rowButtons.Write(gameFolder);

  CUiSheet arrows(kArrowSheet, kBlack);
  arrows.Put(0, 0, ValueArrow(0));
  arrows.Put(0, 1, ValueArrow(1));
  ok &= arrows.Write(gameFolder);

  CUiSheet buttons(kButtonSheet, kMagenta);
  const LargeIcon icons[4] = {LargeIcon::kConfirm, LargeIcon::kClose, LargeIcon::kNext, LargeIcon::kBack};
  for (int b = 0; b < 4; ++b)
    for (int lit = 0; lit < 2; ++lit) buttons.Put(0, b * 2 + lit, LargeButton(icons[b], lit));
  ok &= buttons.Write(gameFolder);

  CUiSheet smallButtons(kSmallButtonSheet, kMagenta);
  for (int lit = 0; lit < 2; ++lit) {
    smallButtons.Put(0, lit, SmallButton(0, lit));
    smallButtons.Put(0, 2 + lit, SmallButton(1, lit));
  }
  ok &= smallButtons.Write(gameFolder);

  CUiSheet panels(kPanelSheet, kMagenta);
  panels.Put(0, 0, Panel(kPanelSheet.cellWidth, kPanelSheet.cellHeight, 0));
  panels.Put(1, 0, Panel(kPanelSheet.cellWidth, kNarrowPanelHeight, 0));
  panels.Put(2, 0, Panel(kPanelSheet.cellWidth, kNarrowPanelHeight, 1));
  ok &= panels.Write(gameFolder);

  CUiSheet frameBackground(kFrameBackgroundSheet, kMagenta);
  frameBackground.Put(0, 0, FrameBackground());
  ok &= frameBackground.Write(gameFolder);
  return ok;
}
