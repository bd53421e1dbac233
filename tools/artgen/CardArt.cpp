#include "CardArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "CardIds.h"
#include "CardPictures.h"
#include "HostBmp.h"
#include "Raster.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The drawing is this many times finer than the picture.
constexpr int kFine = 4;
constexpr double kCardW = kCardCellWidth, kCardH = kCardCellHeight;
constexpr double kCorner = 5.5;

constexpr Rgb kPaper{252, 250, 243};
constexpr Rgb kCardRim{92, 94, 108};
constexpr Rgb kRed{204, 30, 40};
constexpr Rgb kRedDeep{140, 16, 26};
constexpr Rgb kBlack{30, 32, 44};
constexpr Rgb kGold{232, 186, 72};
constexpr Rgb kGoldDeep{160, 112, 30};
constexpr Rgb kSkin{250, 214, 178};
constexpr Rgb kInk{24, 24, 32};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBackBlue{26, 54, 132};
constexpr Rgb kBackBlueLight{70, 110, 196};

// RGB565 as the 16-bit pictures store it; a colour that would read as the card key is moved off
// it by one step of blue.
uint16_t Pack565(Rgb c) {
  uint16_t value = static_cast<uint16_t>((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3));
  if (value == kCardKey || value == kLeaveButtonKey) value ^= 1;
  return value;
}

Affine Scaled(double factor) {
  Affine m;
  m.m[0] = factor;
  m.m[4] = factor;
  return m;
}

// a after b.
Affine Compose(const Affine& a, const Affine& b) {
  Affine r;
  r.m[0] = a.m[0] * b.m[0] + a.m[1] * b.m[3];
  r.m[1] = a.m[0] * b.m[1] + a.m[1] * b.m[4];
  r.m[2] = a.m[0] * b.m[2] + a.m[1] * b.m[5] + a.m[2];
  r.m[3] = a.m[3] * b.m[0] + a.m[4] * b.m[3];
  r.m[4] = a.m[3] * b.m[1] + a.m[4] * b.m[4];
  r.m[5] = a.m[3] * b.m[2] + a.m[4] * b.m[5] + a.m[5];
  return r;
}

Layer Flat(std::vector<Shape> shapes, double outline = 0, Rgb outlineColour = kInk) {
  Layer layer;
  layer.shapes = std::move(shapes);
  layer.outline = outline;
  layer.outlineColour = outlineColour;
  return layer;
}

// --- A card drawn finely and averaged down -------------------------------------------------------

class CCardPainter {
 public:
  CCardPainter() : fine_(kCardCellWidth * kFine, kCardCellHeight * kFine) {}

  // Draws the layer in card coordinates; `turned` draws it turned half round the card's centre, as
  // the lower half of a card repeats the upper.
  void Draw(const Layer& layer, bool turned = false) {
    const Affine place = turned ? TurnAbout(Vec2{kCardW / 2, kCardH / 2}, 180) : IdentityAffine();
    fine_.DrawLayer(layer, Compose(Scaled(kFine), place));
  }

  // The cell: outside the card's rounded outline the key, inside the average of the fine pixels.
  std::vector<uint16_t> Cell(bool outlined = true) const {
    std::vector<uint16_t> cell(static_cast<size_t>(kCardCellWidth) * kCardCellHeight, kCardKey);
    const Shape outline = Box(Vec2{kCardW / 2, kCardH / 2}, kCardW / 2, kCardH / 2, kCorner, kWhite);
    for (int y = 0; y < kCardCellHeight; ++y)
      for (int x = 0; x < kCardCellWidth; ++x) {
        if (outlined && !InsideBox(outline, x + 0.5, y + 0.5)) continue;
        double r = 0, g = 0, b = 0;
        int covered = 0;
        for (int fy = 0; fy < kFine; ++fy)
          for (int fx = 0; fx < kFine; ++fx) {
            const int px = x * kFine + fx, py = y * kFine + fy;
            const Rgb c = fine_.Covered(px, py) ? fine_.At(px, py) : kCardRim;
            covered += fine_.Covered(px, py);
            r += c.r, g += c.g, b += c.b;
          }
        if (!outlined && covered == 0) continue;
        const double n = kFine * kFine;
        cell[static_cast<size_t>(y) * kCardCellWidth + x] =
            Pack565(Rgb{static_cast<uint8_t>(std::lround(r / n)), static_cast<uint8_t>(std::lround(g / n)),
                        static_cast<uint8_t>(std::lround(b / n))});
      }
    return cell;
  }

 private:
  static bool InsideBox(const Shape& box, double x, double y) {
    const double qx = std::fabs(x - box.a.x) - (box.rx - box.r);
    const double qy = std::fabs(y - box.a.y) - (box.ry - box.r);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - box.r <= 0;
  }

  CCanvas fine_;
};

// The white card with its rim.
Layer CardBody(Rgb paper = kPaper) {
  return Flat({Box(Vec2{kCardW / 2, kCardH / 2}, kCardW / 2 - 1.0, kCardH / 2 - 1.0, kCorner - 1.0, paper,
                   ShadeKind::kFlat)},
              1.2, kCardRim);
}

// --- The suits ----------------------------------------------------------------------------------

enum class SuitShape { kHeart, kDiamond, kSpade, kClub };

// Suits 0 and 1 are the red ones, 2 and 3 the black ones.
SuitShape ShapeOfSuit(int suit) {
  static const SuitShape shapes[kSuitCount] = {SuitShape::kHeart, SuitShape::kDiamond, SuitShape::kSpade,
                                               SuitShape::kClub};
  return shapes[std::clamp(suit, 0, kSuitCount - 1)];
}

Rgb ColourOfSuit(int suit) { return SuitColour(suit) ? kBlack : kRed; }

// A pip of height `size` centred on c.
std::vector<Shape> Pip(SuitShape shape, Vec2 c, double size, Rgb colour) {
  const double s = size;
  switch (shape) {
    case SuitShape::kHeart:
      return {Circle(Vec2{c.x - 0.24 * s, c.y - 0.17 * s}, 0.27 * s, colour, ShadeKind::kFlat),
              Circle(Vec2{c.x + 0.24 * s, c.y - 0.17 * s}, 0.27 * s, colour, ShadeKind::kFlat),
              Polygon({Vec2{c.x - 0.49 * s, c.y - 0.08 * s}, Vec2{c.x + 0.49 * s, c.y - 0.08 * s},
                       Vec2{c.x, c.y + 0.5 * s}},
                      colour)};
    case SuitShape::kDiamond:
      return {Polygon({Vec2{c.x, c.y - 0.5 * s}, Vec2{c.x + 0.38 * s, c.y}, Vec2{c.x, c.y + 0.5 * s},
                       Vec2{c.x - 0.38 * s, c.y}},
                      colour)};
    case SuitShape::kSpade:
      return {Circle(Vec2{c.x - 0.23 * s, c.y + 0.1 * s}, 0.25 * s, colour, ShadeKind::kFlat),
              Circle(Vec2{c.x + 0.23 * s, c.y + 0.1 * s}, 0.25 * s, colour, ShadeKind::kFlat),
              Polygon({Vec2{c.x - 0.47 * s, c.y + 0.03 * s}, Vec2{c.x + 0.47 * s, c.y + 0.03 * s},
                       Vec2{c.x, c.y - 0.5 * s}},
                      colour),
              Polygon({Vec2{c.x, c.y + 0.12 * s}, Vec2{c.x + 0.17 * s, c.y + 0.5 * s},
                       Vec2{c.x - 0.17 * s, c.y + 0.5 * s}},
                      colour)};
    case SuitShape::kClub:
      return {Circle(Vec2{c.x, c.y - 0.24 * s}, 0.22 * s, colour, ShadeKind::kFlat),
              Circle(Vec2{c.x - 0.25 * s, c.y + 0.08 * s}, 0.22 * s, colour, ShadeKind::kFlat),
              Circle(Vec2{c.x + 0.25 * s, c.y + 0.08 * s}, 0.22 * s, colour, ShadeKind::kFlat),
              Box(Vec2{c.x, c.y}, 0.1 * s, 0.15 * s, 0, colour, ShadeKind::kFlat),
              Polygon({Vec2{c.x, c.y + 0.05 * s}, Vec2{c.x + 0.16 * s, c.y + 0.5 * s},
                       Vec2{c.x - 0.16 * s, c.y + 0.5 * s}},
                      colour)};
  }
  return {};
}

// --- The corner indices: a stroke font of the rank letters --------------------------------------

using Stroke = std::vector<Vec2>;  // a polyline in the glyph's unit box, y down

Stroke Arc(double cx, double cy, double rx, double ry, double fromDegrees, double toDegrees, int steps = 14) {
  Stroke points;
  for (int i = 0; i <= steps; ++i) {
    const double a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * kPi / 180.0;
    points.push_back(Vec2{cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return points;
}

Stroke Join(Stroke a, const Stroke& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Stroke Turned(const Stroke& s) {
  Stroke t;
  for (const Vec2& p : s) t.push_back(Vec2{1 - p.x, 1 - p.y});
  return t;
}

std::vector<Stroke> SixStrokes() {
  return {Arc(0.98, 0.66, 0.9, 0.64, -100, -180), Arc(0.52, 0.7, 0.44, 0.29, 0, 360, 24)};
}

// The strokes of a rank's index letter (2..14) in a unit box.
std::vector<Stroke> GlyphOf(int rank) {
  switch (rank) {
    case 2:
      return {Join(Arc(0.5, 0.28, 0.45, 0.27, -165, 20), Stroke{Vec2{0.04, 1.0}, Vec2{1.0, 1.0}})};
    case 3:
      return {Arc(0.5, 0.26, 0.42, 0.25, -160, 90), Arc(0.5, 0.73, 0.47, 0.27, -90, 160)};
    case 4:
      return {{Vec2{0.74, 1.0}, Vec2{0.74, 0.0}, Vec2{0.0, 0.7}, Vec2{1.0, 0.7}}};
    case 5:
      return {Join(Stroke{Vec2{0.92, 0.0}, Vec2{0.16, 0.0}, Vec2{0.1, 0.47}}, Arc(0.5, 0.68, 0.45, 0.31, -140, 150))};
    case 6:
      return SixStrokes();
    case 7:
      return {{Vec2{0.0, 0.0}, Vec2{1.0, 0.0}, Vec2{0.32, 1.0}}};
    case 8:
      return {Arc(0.5, 0.25, 0.37, 0.24, 0, 360, 24), Arc(0.5, 0.73, 0.46, 0.27, 0, 360, 24)};
    case 9: {
      std::vector<Stroke> six = SixStrokes();
      return {Turned(six[0]), Turned(six[1])};
    }
    case 10:
      return {{Vec2{-0.12, 0.18}, Vec2{0.12, 0.0}, Vec2{0.12, 1.0}}, Arc(0.78, 0.5, 0.3, 0.5, 0, 360, 28)};
    case 11:
      return {Join(Stroke{Vec2{0.3, 0.0}, Vec2{0.86, 0.0}, Vec2{0.86, 0.68}}, Arc(0.46, 0.68, 0.4, 0.32, 0, 165))};
    case 12:
      return {Arc(0.5, 0.47, 0.47, 0.47, 0, 360, 28), {Vec2{0.58, 0.68}, Vec2{1.0, 1.05}}};
    case 13:
      return {{Vec2{0.05, 0.0}, Vec2{0.05, 1.0}}, {Vec2{0.98, 0.0}, Vec2{0.05, 0.6}}, {Vec2{0.36, 0.4}, Vec2{1.0, 1.0}}};
    case kAceRank:
      return {{Vec2{0.0, 1.0}, Vec2{0.5, 0.0}, Vec2{1.0, 1.0}}, {Vec2{0.22, 0.64}, Vec2{0.78, 0.64}}};
  }
  return {};
}

// The glyph's strokes as round-ended pen lines in the box at (x, y) of w x h.
std::vector<Shape> Glyph(int rank, double x, double y, double w, double h, double pen, Rgb colour) {
  std::vector<Shape> shapes;
  for (const Stroke& stroke : GlyphOf(rank)) {
    for (size_t i = 0; i + 1 < stroke.size(); ++i) {
      const Vec2 a{x + stroke[i].x * w, y + stroke[i].y * h}, b{x + stroke[i + 1].x * w, y + stroke[i + 1].y * h};
      shapes.push_back(Capsule(a, b, pen / 2, pen / 2, colour));
    }
  }
  return shapes;
}

// The corner index: the rank letter and a small pip under it, in the top-left corner (and turned,
// in the bottom-right one).
void DrawIndex(CCardPainter& card, int rank, int suit) {
  const Rgb colour = ColourOfSuit(suit);
  const double width = rank == 10 ? 8.2 : 7.6;
  const double x = rank == 10 ? 5.2 : 3.6;
  for (bool turned : {false, true}) {
    card.Draw(Flat(Glyph(rank, x, 4.2, width, 11.5, 2.0, colour)), turned);
    card.Draw(Flat(Pip(ShapeOfSuit(suit), Vec2{7.4, 22.5}, 8.5, colour)), turned);
  }
}

// The pips of the number cards, as (x, y) in the card; those in the lower half are drawn upside
// down.
std::vector<Vec2> PipPlaces(int rank) {
  const double l = 20.5, m = 30, r = 39.5;
  const double t = 18, b = 82;
  const double upper = 39.3, lower = 60.7;  // the middle rows of the nine and the ten
  switch (rank) {
    case 2: return {{m, t}, {m, b}};
    case 3: return {{m, t}, {m, 50}, {m, b}};
    case 4: return {{l, t}, {r, t}, {l, b}, {r, b}};
    case 5: return {{l, t}, {r, t}, {m, 50}, {l, b}, {r, b}};
    case 6: return {{l, t}, {r, t}, {l, 50}, {r, 50}, {l, b}, {r, b}};
    case 7: return {{l, t}, {r, t}, {m, 34}, {l, 50}, {r, 50}, {l, b}, {r, b}};
    case 8: return {{l, t}, {r, t}, {m, 34}, {l, 50}, {r, 50}, {m, 66}, {l, b}, {r, b}};
    case 9: return {{l, t}, {r, t}, {l, upper}, {r, upper}, {m, 50}, {l, lower}, {r, lower}, {l, b}, {r, b}};
    case 10:
      return {{l, t}, {r, t}, {m, 28.6}, {l, upper}, {r, upper}, {l, lower}, {r, lower}, {m, 71.4}, {l, b}, {r, b}};
  }
  return {};
}

void DrawNumberPips(CCardPainter& card, int rank, int suit) {
  const double size = rank >= 9 ? 10.5 : 12;
  for (const Vec2& place : PipPlaces(rank)) {
    const bool lower = place.y > 50.5;
    const Vec2 c = lower ? Vec2{kCardW - place.x, kCardH - place.y} : place;
    card.Draw(Flat(Pip(ShapeOfSuit(suit), c, size, ColourOfSuit(suit))), lower);
  }
}

void DrawAce(CCardPainter& card, int suit) {
  const Vec2 centre{kCardW / 2, kCardH / 2};
  if (ShapeOfSuit(suit) == SuitShape::kSpade) {
    // The ace of spades carries the pack's flourish: a ring behind a large pip.
    card.Draw(Flat({Circle(centre, 17, kPaper, ShadeKind::kFlat)}, 1.6, kGoldDeep));
    card.Draw(Flat(Pip(SuitShape::kSpade, centre, 24, kBlack)));
    return;
  }
  card.Draw(Flat(Pip(ShapeOfSuit(suit), centre, 26, ColourOfSuit(suit))));
}

// --- The court cards ----------------------------------------------------------------------------

// A gold crown on the line `base`: its rim halfWidth to each side, side points reaching `sideTip`
// (sideX from the middle), notches down to `notch` and the middle point up to `tip`.
Layer Crown(double cx, double halfWidth, double sideX, double base, double sideTip, double notch, double tip,
            double outline) {
  const double notchX = sideX / 2;
  return Flat({Polygon({Vec2{cx - halfWidth, base}, Vec2{cx - sideX, sideTip}, Vec2{cx - notchX, notch}, Vec2{cx, tip},
                        Vec2{cx + notchX, notch}, Vec2{cx + sideX, sideTip}, Vec2{cx + halfWidth, base}},
                       kGold)},
              outline, kInk);
}

// The figure of the upper half: jack 11, queen 12, king 13, each with its own headwear, hair and
// the thing it holds; the lower half repeats it turned. Colours follow the suit.
void DrawCourtHalf(CCardPainter& card, int rank, int suit, bool turned) {
  const Rgb main = ColourOfSuit(suit);
  const Rgb second = SuitColour(suit) ? Rgb{52, 84, 170} : Rgb{36, 112, 70};
  const Rgb steel{186, 190, 204};
  const double cx = 30, head = 27;
  // The robe: shoulders rounding down to the divide, the sleeves, a gold front and a white collar.
  // Every part keeps above the divide, where the turned half takes over.
  card.Draw(Flat({Polygon(Arc(cx, 50, 15.5, 14.5, 180, 360, 24), main)}, 0.8, kInk), turned);
  card.Draw(Flat({Polygon(Arc(18.8, 50, 3.6, 7.5, 180, 360, 12), second),
                  Polygon(Arc(41.2, 50, 3.6, 7.5, 180, 360, 12), second)},
                 0.6, kInk),
            turned);
  card.Draw(Flat({Polygon({Vec2{26.5, 36.5}, Vec2{33.5, 36.5}, Vec2{32, 50}, Vec2{28, 50}}, kGold)}, 0.6, kInk), turned);
  // What the figure holds, on its right: the king's sword, the queen's flower, the jack's staff.
  if (rank == 13) {
    card.Draw(Flat({Capsule(Vec2{42.5, 22}, Vec2{42.5, 48}, 1.1, 1.1, steel)}, 0.5, kInk), turned);
    card.Draw(Flat({Capsule(Vec2{39.5, 38}, Vec2{45.5, 38}, 1.0, 1.0, kGold)}, 0.5, kInk), turned);
  } else if (rank == 12) {
    card.Draw(Flat({Capsule(Vec2{41.5, 31}, Vec2{39, 47}, 0.6, 0.6, Rgb{40, 110, 60})}), turned);
    card.Draw(Flat({Circle(Vec2{41.5, 29.5}, 3.2, kPaper, ShadeKind::kFlat),
                    Circle(Vec2{41.5, 29.5}, 1.3, kGold, ShadeKind::kFlat)},
                   0.6, kInk),
              turned);
  } else {
    card.Draw(Flat({Capsule(Vec2{42.5, 16}, Vec2{42.5, 49}, 0.9, 0.9, Rgb{120, 76, 36})}, 0.4, kInk), turned);
    card.Draw(Flat({Polygon({Vec2{42.5, 11.5}, Vec2{45, 17}, Vec2{42.5, 19.5}, Vec2{40, 17}}, steel)}, 0.5, kInk),
              turned);
  }
  card.Draw(Flat({Ellipse(Vec2{cx, 36}, 6, 2.4, kPaper, ShadeKind::kFlat)}, 0.5, kInk), turned);
  // Hair behind the face.
  if (rank == 12)
    card.Draw(Flat({Ellipse(Vec2{cx, head + 2}, 9.5, 10.5, kGoldDeep, ShadeKind::kFlat)}, 0.6, kInk), turned);
  if (rank == 11)
    card.Draw(Flat({Ellipse(Vec2{cx, head}, 7.8, 7.6, Rgb{120, 72, 34}, ShadeKind::kFlat)}, 0.6, kInk), turned);
  // The face.
  card.Draw(Flat({Ellipse(Vec2{cx, head}, 5.8, 6.8, kSkin, ShadeKind::kFlat)}, 0.7, kInk), turned);
  card.Draw(Flat({Circle(Vec2{cx - 2.2, head - 1}, 0.85, kInk, ShadeKind::kFlat),
                  Circle(Vec2{cx + 2.2, head - 1}, 0.85, kInk, ShadeKind::kFlat),
                  Capsule(Vec2{cx - 1.5, head + 3.4}, Vec2{cx + 1.5, head + 3.4}, 0.5, 0.5, kRedDeep)}),
            turned);
  if (rank == 13) {
    // The king: a beard and a crown of five points.
    card.Draw(Flat({Polygon({Vec2{cx - 5.6, head + 2}, Vec2{cx + 5.6, head + 2}, Vec2{cx + 4, head + 7.5},
                             Vec2{cx, head + 9.5}, Vec2{cx - 4, head + 7.5}},
                            Rgb{176, 176, 186})},
                   0.6, kInk),
              turned);
    card.Draw(Flat({Capsule(Vec2{cx - 1.5, head + 3.6}, Vec2{cx + 1.5, head + 3.6}, 0.5, 0.5, kRedDeep)}), turned);
    card.Draw(Crown(cx, 6.5, 7, head - 5, head - 14, head - 10, head - 15, 0.7), turned);
    card.Draw(Flat({Circle(Vec2{cx, head - 8.5}, 1.2, main, ShadeKind::kFlat)}), turned);
  } else if (rank == 12) {
    // The queen: a low tiara.
    card.Draw(Crown(cx, 6, 4.5, head - 5.5, head - 10, head - 8, head - 12, 0.6), turned);
    card.Draw(Flat({Circle(Vec2{cx, head - 8.8}, 1.0, main, ShadeKind::kFlat)}), turned);
  } else {
    // The jack: a cap with a feather sweeping back.
    card.Draw(Flat({Polygon({Vec2{cx - 7.5, head - 4}, Vec2{cx - 5.5, head - 10}, Vec2{cx + 5.5, head - 11},
                             Vec2{cx + 8, head - 5}},
                            second)},
                   0.6, kInk),
              turned);
    card.Draw(Flat({Capsule(Vec2{cx - 4, head - 10}, Vec2{cx - 11, head - 15.5}, 1.5, 0.5, kGold)}, 0.5, kInk),
              turned);
  }
  // The suit's pip beside the figure.
  card.Draw(Flat(Pip(ShapeOfSuit(suit), Vec2{18.5, 33}, 6.5, main)), turned);
}

void DrawCourt(CCardPainter& card, int rank, int suit) {
  // The frame the figure stands in, and the divide between its two halves.
  card.Draw(Flat({Box(Vec2{kCardW / 2, kCardH / 2}, 17, 40, 1.5, Rgb{250, 240, 214}, ShadeKind::kFlat)}, 0.9,
                 ColourOfSuit(suit)));
  DrawCourtHalf(card, rank, suit, false);
  DrawCourtHalf(card, rank, suit, true);
  card.Draw(Flat({Capsule(Vec2{13.5, 50}, Vec2{46.5, 50}, 0.45, 0.45, kInk)}));
}

std::vector<uint16_t> FaceCell(int rank, int suit) {
  CCardPainter card;
  card.Draw(CardBody());
  if (rank >= 11 && rank <= 13)
    DrawCourt(card, rank, suit);
  else if (rank == kAceRank)
    DrawAce(card, suit);
  else
    DrawNumberPips(card, rank, suit);
  DrawIndex(card, rank, suit);
  return card.Cell();
}

// The segment from a to b cut to the rectangle lo..hi (Liang-Barsky); false when none of it is in.
bool ClipSegment(Vec2* a, Vec2* b, Vec2 lo, Vec2 hi) {
  double t0 = 0, t1 = 1;
  const double dx = b->x - a->x, dy = b->y - a->y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a->x - lo.x, hi.x - a->x, a->y - lo.y, hi.y - a->y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  const Vec2 start{a->x + dx * t0, a->y + dy * t0};
  *b = Vec2{a->x + dx * t1, a->y + dy * t1};
  *a = start;
  return true;
}

// The back: a blue field of fine diamonds inside a white margin, a gold medallion in the middle.
std::vector<uint16_t> BackCell() {
  CCardPainter card;
  card.Draw(CardBody(kWhite));
  const Vec2 lo{5, 5}, hi{kCardW - 5, kCardH - 5};
  card.Draw(Flat({Box(Vec2{kCardW / 2, kCardH / 2}, (hi.x - lo.x) / 2, (hi.y - lo.y) / 2, 2.5, kBackBlue,
                      ShadeKind::kFlat)}));
  std::vector<Shape> lattice;
  for (double d = -100; d <= 160; d += 7) {
    for (int direction = 0; direction < 2; ++direction) {
      Vec2 a{d, direction ? hi.y : lo.y}, b{d + 95, direction ? lo.y - 4 : hi.y + 4};
      if (ClipSegment(&a, &b, Vec2{lo.x + 1, lo.y + 1}, Vec2{hi.x - 1, hi.y - 1}))
        lattice.push_back(Capsule(a, b, 0.45, 0.45, kBackBlueLight));
    }
  }
  card.Draw(Flat(std::move(lattice)));
  card.Draw(Flat({Ellipse(Vec2{kCardW / 2, kCardH / 2}, 11, 15, kGold, ShadeKind::kFlat)}, 1.0, kGoldDeep));
  card.Draw(Flat(Pip(SuitShape::kSpade, Vec2{kCardW / 2, kCardH / 2 - 0.5}, 13, kBackBlue)));
  return card.Cell();
}

// The selection marker, drawn translucent over a card: a warm gold card with a brighter rim.
std::vector<uint16_t> MarkerCell() {
  CCardPainter card;
  card.Draw(Flat({Box(Vec2{kCardW / 2, kCardH / 2}, kCardW / 2, kCardH / 2, kCorner, Rgb{255, 236, 140},
                      ShadeKind::kFlat)}));
  card.Draw(Flat({Box(Vec2{kCardW / 2, kCardH / 2}, kCardW / 2 - 3.5, kCardH / 2 - 3.5, kCorner - 2,
                      Rgb{255, 200, 40}, ShadeKind::kFlat)}));
  return card.Cell();
}

class CCardSheet {
 public:
  CCardSheet() : pixels_(static_cast<size_t>(kCardSheetWidth) * kCardSheetHeight, kCardKey) {}
  void Put(int column, int row, const std::vector<uint16_t>& cell) {
    const int left = column * (kCardCellWidth + 1) + 1, top = row * (kCardCellHeight + 1) + 1;
    for (int y = 0; y < kCardCellHeight; ++y)
      for (int x = 0; x < kCardCellWidth; ++x)
        pixels_[static_cast<size_t>(top + y) * kCardSheetWidth + left + x] =
            cell[static_cast<size_t>(y) * kCardCellWidth + x];
  }
  int Write(const std::string& path) const {
    return HostWriteBmp(path.c_str(), kCardSheetWidth, kCardSheetHeight, 16, pixels_.data(), kCardSheetWidth * 2,
                        nullptr);
  }

 private:
  std::vector<uint16_t> pixels_;
};

// --- The plain pictures -------------------------------------------------------------------------

// A repeatable hash of a pixel, 0..1.
double Noise(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFF) / 65535.0;
}

// Smooth noise: the hash on a coarse lattice, blended between its points.
double SmoothNoise(double x, double y, double cell, uint32_t seed) {
  const double gx = x / cell, gy = y / cell;
  const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  const double fx = gx - ix, fy = gy - iy;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = Noise(ix, iy, seed), b = Noise(ix + 1, iy, seed);
  const double c = Noise(ix, iy + 1, seed), d = Noise(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

class CPicture {
 public:
  CPicture(int width, int height, Rgb fill) : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}
  int width() const { return width_; }
  int height() const { return height_; }
  void Set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[size_t(y) * width_ + x] = c;
  }
  Rgb At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
  int Write24(const std::string& path) const { return WriteRgbBmp(path, width_, height_, pixels_); }
  // As RGB565, `keyed` pixels written as the key exactly.
  int Write16(const std::string& path, const std::vector<uint8_t>& keyed, uint16_t key) const {
    std::vector<uint16_t> rows(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); ++i) rows[i] = keyed[i] ? key : Pack565(pixels_[i]);
    return HostWriteBmp(path.c_str(), width_, height_, 16, rows.data(), width_ * 2, nullptr);
  }

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};

// No channel of a keyed-0 picture may fall to black, or it would show through.
Rgb AboveBlack(Rgb c) { return Rgb{std::max<uint8_t>(c.r, 10), std::max<uint8_t>(c.g, 10), std::max<uint8_t>(c.b, 10)}; }

// The felt of the card table: a deep green cloth with a fine weave and soft clouds of wear, even
// across the picture, because the card screens stretch it in bands.
CPicture TableFelt() {
  CPicture felt(kBackgroundWidth, kBackgroundHeight, Rgb{0, 0, 0});
  const Rgb base{22, 98, 58};
  for (int y = 0; y < felt.height(); ++y)
    for (int x = 0; x < felt.width(); ++x) {
      const double cloud = SmoothNoise(x, y, 90, 7) * 0.6 + SmoothNoise(x, y, 23, 8) * 0.4;
      const double weave = ((x + y) % 4 < 2 ? 0.02 : -0.02) + ((x - y + 1000) % 6 < 3 ? 0.015 : -0.015);
      const double grain = (Noise(x, y, 9) - 0.5) * 0.09;
      felt.Set(x, y, AboveBlack(ScaleRgb(base, 0.86 + 0.22 * cloud + weave + grain)));
    }
  return felt;
}

// The dominoes' table: warm planks of wood with their grain.
CPicture WoodTable() {
  CPicture wood(kBackgroundWidth, kBackgroundHeight, Rgb{0, 0, 0});
  const int plank = 75;
  for (int y = 0; y < wood.height(); ++y)
    for (int x = 0; x < wood.width(); ++x) {
      const int row = y / plank;
      const double shift = Noise(row, 0, 3) * 400;
      // The grain runs along the plank: rings across it, bent by a slow wobble, and fine streaks.
      const double wobble = SmoothNoise(x * 0.5 + shift, y, 45, 4 + row) * 5.0;
      const double rings = std::sin((y % plank) * 0.45 + wobble);
      const double streaks = (Noise(x / 6, y, 5) - 0.5) * 0.07;
      const double tone = 0.84 + 0.08 * rings + streaks + (Noise(row, 1, 6) - 0.5) * 0.16;
      Rgb c = ScaleRgb(Rgb{146, 92, 50}, tone);
      if (y % plank < 2) c = Rgb{62, 36, 20};
      wood.Set(x, y, AboveBlack(c));
    }
  return wood;
}

// The pile frame: a gold rim with a soft inner glow on the key black.
CPicture PileFrame() {
  CPicture frame(kPileFrameSide, kPileFrameSide, Rgb{0, 0, 0});
  const double corner = 60;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const double d = RoundedBoxDistance(x + 0.5, y + 0.5, kPileFrameSide, kPileFrameSide, corner);
      if (d > -2 || d < -34) continue;  // outside the rim, or the see-through middle
      const double t = (-d - 2) / 32;   // 0 outer edge .. 1 inner edge
      const double light = 0.75 + 0.35 * std::sin(t * kPi);
      frame.Set(x, y, AboveBlack(ScaleRgb(kGold, light)));
    }
  return frame;
}

// The leave button: a rounded wooden plate with the word in cream.
int WriteLeaveButton(const std::string& path) {
  CPicture button(kLeaveButtonWidth, kLeaveButtonHeight, Rgb{0, 0, 0});
  std::vector<uint8_t> keyed(size_t(kLeaveButtonWidth) * kLeaveButtonHeight, 1);
  CCanvas fine(kLeaveButtonWidth * kFine, kLeaveButtonHeight * kFine);
  const double w = kLeaveButtonWidth, h = kLeaveButtonHeight;
  fine.DrawLayer(Flat({Box(Vec2{w / 2, h / 2}, w / 2 - 2, h / 2 - 2, 12, Rgb{122, 40, 36}, ShadeKind::kVertical)}, 2,
                      kGoldDeep),
                 Scaled(kFine));
  // The word, drawn with the index letters' pen: L, E, A, V, E.
  std::vector<Shape> word;
  const Rgb cream{252, 236, 196};
  auto line = [&](double x0, double y0, double x1, double y1) {
    word.push_back(Capsule(Vec2{x0, y0}, Vec2{x1, y1}, 1.6, 1.6, cream));
  };
  const double top = 15, bottom = 35;
  double x = 25;
  line(x, top, x, bottom), line(x, bottom, x + 11, bottom);  // L
  x += 17;
  line(x, top, x, bottom), line(x, top, x + 11, top), line(x, 25, x + 9, 25), line(x, bottom, x + 11, bottom);  // E
  x += 17;
  line(x, bottom, x + 6.5, top), line(x + 6.5, top, x + 13, bottom), line(x + 2.5, 28, x + 10.5, 28);  // A
  x += 18;
  line(x, top, x + 6.5, bottom), line(x + 6.5, bottom, x + 13, top);  // V
  x += 19;
  line(x, top, x, bottom), line(x, top, x + 11, top), line(x, 25, x + 9, 25), line(x, bottom, x + 11, bottom);  // E
  fine.DrawLayer(Flat(std::move(word)), Scaled(kFine));
  for (int y = 0; y < kLeaveButtonHeight; ++y)
    for (int x2 = 0; x2 < kLeaveButtonWidth; ++x2) {
      int covered = 0;
      double r = 0, g = 0, b = 0;
      for (int fy = 0; fy < kFine; ++fy)
        for (int fx = 0; fx < kFine; ++fx) {
          const int px = x2 * kFine + fx, py = y * kFine + fy;
          if (!fine.Covered(px, py)) continue;
          ++covered;
          const Rgb c = fine.At(px, py);
          r += c.r, g += c.g, b += c.b;
        }
      // A pixel mostly covered is drawn; the rest stays see-through, so the edge stays hard.
      if (covered * 2 <= kFine * kFine) continue;
      keyed[size_t(y) * kLeaveButtonWidth + x2] = 0;
      button.Set(x2, y, Rgb{static_cast<uint8_t>(r / covered), static_cast<uint8_t>(g / covered),
                            static_cast<uint8_t>(b / covered)});
    }
  return button.Write16(path, keyed, static_cast<uint16_t>(kLeaveButtonKey));
}

// The score strip: a dark panel with a gold edge and rounded ends on white (the key).
CPicture ScoreStrip() {
  CPicture strip(kScoreStripWidth, kScoreStripHeight, kWhite);
  const double corner = 16;
  for (int y = 0; y < strip.height(); ++y)
    for (int x = 0; x < strip.width(); ++x) {
      const double d = RoundedBoxDistance(x + 0.5, y + 0.5, kScoreStripWidth, kScoreStripHeight, corner);
      if (d > 0) continue;
      if (d > -3) {
        strip.Set(x, y, kGold);
        continue;
      }
      const double shade = 1.0 - 0.25 * (y / double(kScoreStripHeight));
      strip.Set(x, y, ScaleRgb(Rgb{46, 30, 22}, shade + (Noise(x, y, 11) - 0.5) * 0.05));
    }
  return strip;
}

// The separator between two scores: a gold bar, lit on its left.
CPicture Separator() {
  CPicture bar(kSeparatorWidth, kSeparatorHeight, kWhite);
  const Rgb shades[kSeparatorWidth] = {Rgb{252, 226, 146}, kGold, kGoldDeep, Rgb{92, 62, 22}};
  for (int y = 0; y < kSeparatorHeight; ++y)
    for (int x = 0; x < kSeparatorWidth; ++x) bar.Set(x, y, shades[x]);
  return bar;
}

}  // namespace

int WriteCardArt(const std::string& gameFolder) {
  int ok = 1;
  const std::string gfx = gameFolder + "/";
  CCardSheet sheet;
  for (int row = 0; row < kSuitCount; ++row)
    for (int column = 0; column < kRanksPerSuit; ++column)
      sheet.Put(column, row, FaceCell(column == 0 ? kAceRank : column + 1, kSheetRowSuits[row]));
  sheet.Put(kCardBackColumn, kSpecialCardRow, BackCell());
  sheet.Put(kCardMarkerColumn, kSpecialCardRow, MarkerCell());
  ok &= sheet.Write(gfx + kCardSheetPicture);
  ok &= TableFelt().Write24(gfx + kTableBackgroundPicture);
  ok &= WoodTable().Write24(gfx + kDominoesBackgroundPicture);
  ok &= PileFrame().Write24(gfx + kPileFramePicture);
  ok &= WriteLeaveButton(gfx + kDominoesLeavePicture);
  ok &= ScoreStrip().Write24(gfx + kDominoesScorePicture);
  ok &= Separator().Write24(gfx + kDominoesSeparatorPicture);
  return ok;
}
