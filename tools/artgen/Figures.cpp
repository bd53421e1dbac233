/*
 * Turns a creature's look and a pose into an ordered list of layers, each a group of simple
 * coloured shapes with one outline width, running from the back of the figure to its front. The
 * two pose functions come first and place head, body, hands and feet: one for a figure standing
 * beside or under a block of cells, one for a figure clinging to a piece. BuildFigure then runs
 * the builder, whose steps read look, pose and style and append to one shared list. Those steps
 * must keep their order, because it alone puts a face over its head and hands over arms. The
 * variant number is the idle phase that drives blinks, bobs and small swings; nothing is
 * remembered between calls.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>

#include "ShapeTable.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGround = 97.5;  // the bottom of a standing figure's feet

// Points are in picture units with y growing downward, so a negative y offset is up throughout.
Vec2 Add(Vec2 a, Vec2 b) { return Vec2{a.x + b.x, a.y + b.y}; }
Vec2 Sub(Vec2 a, Vec2 b) { return Vec2{a.x - b.x, a.y - b.y}; }
Vec2 Scale(Vec2 a, double f) { return Vec2{a.x * f, a.y * f}; }
Vec2 Lerp(Vec2 a, Vec2 b, double t) { return Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
double Len(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
// The unit vector at a right angle to a: (1, 0) gives (0, 1), which points down in the picture. A
// vector of almost no length gives zero instead of a division by zero, so a bend along it simply
// vanishes.
Vec2 Normal(Vec2 a) {
  const double l = Len(a);
  return l > 1e-9 ? Vec2{-a.y / l, a.x / l} : Vec2{0, 0};
}

const Rgb kDarkEye{34, 26, 36};
const Rgb kGlint{236, 236, 240};
const Rgb kMetal{150, 158, 170};
const Rgb kMetalDark{92, 98, 112};
const Rgb kPink{236, 140, 160};

// A curved limb: a chain of capsules along a sine-bent path from `from` to `to`.
void AddCurl(Layer& layer, Vec2 from, Vec2 to, double r0, double r1, double bend, double waves,
             double phase, Rgb colour, int segments = 6) {
  const Vec2 n = Normal(Sub(to, from));
  Vec2 last = from;
  for (int i = 1; i <= segments; ++i) {
    const double t = static_cast<double>(i) / segments;
    // The second sine is 0 at both ends of the path, so whatever the phase, the curl starts
    // exactly at `from` and ends at `to`; only the part between them sways, by `bend` at most.
    const double off = bend * std::sin(t * kPi * waves + phase) * std::sin(t * kPi);
    const Vec2 p = Add(Lerp(from, to, t), Scale(n, off));
    // The radii at the start and the end of this segment, so neighbouring capsules meet with the
    // same width. From 1.3 to 0.9 in 5 segments, the first runs from 1.3 to 1.22.
    const double ra = r0 + (r1 - r0) * (t - 1.0 / segments), rb = r0 + (r1 - r0) * t;
    layer.shapes.push_back(Capsule(last, p, ra, rb, colour));
    last = p;
  }
}

// Walks round the centre through points * 2 corners, alternately on the outer and the inner
// radius, which gives a ready polygon. The quarter turn taken off puts the first tip straight up
// when `turn` is 0; a five-pointed star then has a corner every 36 degrees.
std::vector<Vec2> StarPoints(Vec2 c, double outer, double inner, int points, double turn) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const double a = turn + i * kPi / points - kPi / 2;
    const double r = (i % 2) ? inner : outer;
    v.push_back(Vec2{c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return v;
}

// Draws one figure. Look, pose and style are held by reference, so they must outlive the builder;
// BuildFigure uses it within a single expression. Each step opens its own layers at the end of
// layers_ and fills them before the next step starts.
class CFigureBuilder {
 public:
  CFigureBuilder(const CreatureLook& creature, const FigurePose& pose, const FigureStyle& style)
      : s_(creature), p_(pose), st_(style) {}

  // The order is the drawing order. Wings, tails and hoods go behind the body, arms lie under the
  // head, and the hands come last so that they cover whatever they overlap. The finished list is
  // moved out, which leaves the member empty.
  std::vector<Layer> Build() {
    Back();
    Legs();
    Body();
    Arms();
    Ears();
    Head();
    Spots();
    Face();
    Hat();
    Hands();
    return std::move(layers_);
  }

 private:
  // The reference returned points into layers_, and the next call may move the whole vector to new
  // memory. A step must therefore be done with an earlier layer before it asks for another, or
  // open both first and take the references afterwards, as Face does.
  Layer& New(double outline) {
    layers_.push_back(Layer{});
    layers_.back().outline = outline;
    layers_.back().outlineColour = st_.outline;
    return layers_.back();
  }
  Layer& Outlined() { return New(st_.outlineWidth); }
  Layer& Plain() { return New(0); }
  double R() const { return p_.headR; }
  // A point relative to the centre of the head; B does the same for the body. The offsets are
  // plain picture units, so callers multiply by R() or the body's radii wherever a part should
  // grow with the creature.
  Vec2 H(double dx, double dy) const { return Vec2{p_.head.x + dx, p_.head.y + dy}; }
  Vec2 B(double dx, double dy) const { return Vec2{p_.body.x + dx, p_.body.y + dy}; }
  // The idle phase, compared below with 0, 1 and 2. Several formulas subtract 1 from it to swing
  // evenly to both sides of the middle.
  int Wave() const { return p_.variant; }
  // A clinging figure's head has little room above it: its ears and antennae stay short.
  double Reach() const { return p_.clinging ? 0.55 : 1.0; }

  // Gathers everything that must lie behind legs, body and head into one layer: tail, wings,
  // spikes, the rear of some hats and a pack. None of these is required, so a layer that stays
  // empty is taken off again at the end; that works because no other layer is opened in between.
  void Back() {
    Layer& L = Outlined();
    const double side = p_.look != 0 ? -p_.look : 1;  // tails trail away from where it looks
    switch (s_.tail) {
      case TailKind::kBushy:
        L.shapes.push_back(
            Ellipse(B(side * (p_.bodyRx + 4), 1), 7.5, 4.2, s_.main, st_.shade, side * -0.7));
        L.shapes.push_back(Ellipse(B(side * (p_.bodyRx + 9), -3.5), 3.2, 2.6, s_.second,
                                   ShadeKind::kFlat, side * -0.7));
        break;
      case TailKind::kPuff:
        L.shapes.push_back(Circle(B(side * (p_.bodyRx - 0.5), 3), 3.6, s_.second));
        break;
      // The phase shifts only the bend between the two fixed ends, so the tail swishes without
      // coming off the body or moving its tip.
      case TailKind::kThin:
        AddCurl(L, B(side * (p_.bodyRx - 1), 4), B(side * (p_.bodyRx + 9), -6), 1.3, 0.9, 3.0, 1.0,
                0.4 * Wave(), s_.skin, 5);
        break;
      case TailKind::kFish:
        L.shapes.push_back(Polygon({B(-side * (p_.bodyRx - 3), 0), B(-side * (p_.bodyRx + 9), -8),
                                    B(-side * (p_.bodyRx + 7), 0), B(-side * (p_.bodyRx + 9), 8)},
                                   s_.accent));
        break;
      case TailKind::kComet: {
        // Both polygons reach 2 units further left with each phase: the long one ends 14, 16 and
        // then 18 units beyond the head's edge. They are anchored to the head and ignore `side`.
        const double flick = 2.0 * Wave();
        L.shapes.push_back(Polygon(
            {H(-R() * 0.9, -2), H(-R() - 14 - flick, 14), H(-R() * 0.2, R() * 0.9)}, s_.accent));
        L.shapes.push_back(Polygon(
            {H(-R() * 0.6, 1), H(-R() - 9 - flick, 10), H(-R() * 0.1, R() * 0.6)}, s_.second));
        break;
      }
      case TailKind::kNone:
        break;
    }
    // Wings belong to the back layer, which is why Arms and Hands draw nothing for this kind. The
    // hand's position serves as the wing tip.
    if (s_.arms == ArmKind::kWing) {
      for (int i = 0; i < 2; ++i) {
        const double sx = i == 0 ? -1 : 1;
        const Vec2 root = p_.shoulder[i];
        // A clinging figure's wing is stretched 10 units outward and 9 up beyond its hand, so the
        // tip stands clear of the grip.
        const Vec2 tip = p_.clinging ? Add(p_.hand[i], Vec2{sx * 10, -9}) : p_.hand[i];
        // The lowest inner corner of the wing, halfway between the root and a point 10 below the
        // root under the tip. The scalloped lower edge is built from shares of the line between
        // tip and this point.
        const Vec2 low = Lerp(root, Vec2{tip.x, root.y + 10}, 0.5);
        L.shapes.push_back(
            Polygon({root, Add(tip, Vec2{0, -2}), Add(tip, Vec2{-sx * 1, 5}),
                     Add(Lerp(tip, low, 0.4), Vec2{0, 1}), Add(Lerp(tip, low, 0.6), Vec2{0, 6}),
                     low, Add(root, Vec2{0, 6})},
                    ScaleRgb(s_.main, 0.8)));
      }
    }
    if (s_.body == BodyKind::kSpiky) {
      const Vec2 c = Lerp(p_.body, p_.head, 0.35);
      // The ring of spikes must stand out beyond body and head alike, so it starts from the larger
      // radius. With a body of 8 and a head of 10, r is 14.5, the tips lie at 19 and the notches
      // at 13.5; each phase turns the ring by 0.12 radians.
      const double r = std::max(p_.bodyRx, R()) + 4.5;
      L.shapes.push_back(Polygon(StarPoints(c, r + 4.5, r - 1, 13, 0.12 * Wave()), s_.accent));
    }
    // The whole hood is drawn here, a pointed polygon and then a disc, and Hat skips this kind.
    // Head shrinks a round face to 0.8 of its radius so that the hood shows all round it.
    if (s_.hat == HatKind::kHood)
      L.shapes.push_back(
          Polygon({H(-R() - 2.2, 2), H(0, -R() - 7), H(R() + 2.2, 2), H(0, R())}, s_.accent));
    if (s_.hat == HatKind::kHood || s_.hat == HatKind::kMonk)
      L.shapes.push_back(
          Circle(H(0, -0.5), R() + 2.4, s_.hat == HatKind::kHood ? s_.accent : s_.main, st_.shade));
    if (s_.hat == HatKind::kHennin)
      L.shapes.push_back(Ellipse(H(0, 3), R() + 1.5, R() + 3.5, s_.second, st_.shade));
    // A box a little larger than the body, of which only the margin shows once the body is drawn
    // over it.
    if (s_.head == HeadKind::kBubble)
      L.shapes.push_back(
          Box(B(0, -2), p_.bodyRx + 2, p_.bodyRy + 1, 3, kMetal, ShadeKind::kVertical));
    if (L.shapes.empty()) layers_.pop_back();
  }

  // Draws whatever carries the figure, from the hips or the body down to the feet of the pose.
  // Kinds that need a second, unoutlined layer leave by return: opening that layer may have moved
  // the list, so L must not be touched again, not even for the emptiness test at the end.
  void Legs() {
    Layer& L = Outlined();
    const Rgb limb = s_.leg;
    switch (s_.legs) {
      case LegKind::kLegs:
      case LegKind::kBoots:
        for (int i = 0; i < 2; ++i) {
          L.shapes.push_back(Capsule(p_.hip[i], p_.foot[i], 2.5, 2.3, limb));
          // -1 for the left side and 1 for the right. The same sign mirrors the paired parts in
          // the other steps, here pushing each foot 1.2 units outward.
          const double sx = i == 0 ? -1 : 1;
          if (s_.legs == LegKind::kBoots)
            L.shapes.push_back(
                Box(Add(p_.foot[i], Vec2{sx * 1.2, 0.2}), 3.6, 2.4, 1.2, ScaleRgb(limb, 0.7)));
          else
            L.shapes.push_back(
                Ellipse(Add(p_.foot[i], Vec2{sx * 1.2, 0.4}), 3.6, 2.2, limb, st_.shade));
        }
        break;
      case LegKind::kWheel: {
        const Vec2 c = Lerp(p_.foot[0], p_.foot[1], 0.5);
        L.shapes.push_back(Capsule(B(0, 0), Add(c, Vec2{0, -2}), 2.0, 2.0, kMetalDark));
        L.shapes.push_back(Circle(Add(c, Vec2{0, -2.5}), 5.2, Rgb{60, 62, 70}));
        // Everything for L has to be pushed before this line, as L may dangle once the hub's layer
        // exists.
        Layer& hub = Plain();
        hub.shapes.push_back(Circle(Add(c, Vec2{0, -2.5}), 2.2, s_.accent));
        return;
      }
      case LegKind::kTreads: {
        const Vec2 c = Lerp(p_.foot[0], p_.foot[1], 0.5);
        L.shapes.push_back(Box(Add(c, Vec2{0, -2.8}), 10, 3.8, 3.5, Rgb{66, 68, 76}));
        Layer& wheels = Plain();
        // The three wheels slide by -0.6, 0 and 0.6 units over the phases 0, 1 and 2, which makes
        // the treads seem to run while the figure stays put.
        for (int k = -1; k <= 1; ++k)
          wheels.shapes.push_back(
              Circle(Add(c, Vec2{k * 6.0 + (Wave() - 1) * 0.6, -2.8}), 1.8, kMetal));
        return;
      }
      case LegKind::kSpring:
        for (int i = 0; i < 2; ++i) {
          const Vec2 a = p_.hip[i], b = Add(p_.foot[i], Vec2{0, -2});
          Vec2 last = a;
          for (int k = 1; k <= 4; ++k) {
            // Odd joints go 2.2 to the right and even ones 2.2 to the left of the straight line
            // from hip to foot, giving the zigzag of a coil in four pieces.
            const Vec2 q = Add(Lerp(a, b, k / 4.0), Vec2{(k % 2 ? 2.2 : -2.2), 0});
            L.shapes.push_back(Capsule(last, q, 1.0, 1.0, kMetal));
            last = q;
          }
          L.shapes.push_back(Box(Add(p_.foot[i], Vec2{0, -0.8}), 3.6, 1.6, 1, s_.accent));
        }
        break;
      case LegKind::kTripod:
        for (int k = -1; k <= 1; ++k) {
          const Vec2 top = B(k * 3.0, p_.bodyRy - 2);
          // k of -1, 0 and 1 becomes a share of 0, 0.5 and 1 along the line between the two feet,
          // which gives the third leg its place in the middle. A further k * 3 then spreads the
          // outer feet.
          const Vec2 foot = Lerp(p_.foot[0], p_.foot[1], (k + 1) / 2.0);
          L.shapes.push_back(Capsule(top, Add(foot, Vec2{k * 3.0, -1.5}), 1.2, 1.0, kMetal));
          L.shapes.push_back(
              Ellipse(Add(foot, Vec2{k * 3.0, -0.8}), 2.4, 1.3, kMetalDark, ShadeKind::kFlat));
        }
        break;
      case LegKind::kTentacles: {
        const double span = p_.bodyRx * 0.8;
        for (int k = 0; k < 4; ++k) {
          // Four roots spread evenly over 0.8 of the body's width, with f at 0, 1/3, 2/3 and 1.
          // The tips follow the same share of the line between the feet, pushed outward by up to
          // 4.
          const double f = k / 3.0;
          const Vec2 from = B(-span + 2 * span * f, p_.bodyRy * 0.5);
          const double sx = (f - 0.5) * 2;
          const Vec2 to = Add(Lerp(p_.foot[0], p_.foot[1], f), Vec2{sx * 4, 2});
          // The k * 1.3 in the phase puts each tentacle at another point of its swing, so that
          // they do not all bend alike.
          AddCurl(L, from, to, 2.6, 1.1, 2.4, 1.5, Wave() * 0.9 + k * 1.3, s_.main, 6);
        }
        break;
      }
      case LegKind::kFlippers:
        for (int i = 0; i < 2; ++i) {
          const double sx = i == 0 ? -1 : 1;
          L.shapes.push_back(Ellipse(p_.foot[i], 4.5, 2.2, s_.skin, st_.shade, sx * 0.5));
        }
        break;
      case LegKind::kSpider:
        for (int i = 0; i < 2; ++i) {
          const double sx = i == 0 ? -1 : 1;
          // Crabs walk on three stout legs a side, spiders on four thin ones.
          const int legs = s_.ears == EarKind::kStalks ? 3 : 4;
          const double thick = legs == 3 ? 1.9 : 1.3;
          for (int k = 0; k < legs; ++k) {
            // Spaces the legs 7 apart around the body's middle, then moves neighbours in opposite
            // directions as the phase grows. Four legs rest at -10.5, -3.5, 3.5 and 10.5; in phase
            // 2 they stand at -11.5, -2.5, 2.5 and 11.5. The pose's feet are not used for this
            // kind.
            const double lift = (k - (legs - 1) / 2.0) * 7 + (k % 2 ? Wave() * 0.5 : -Wave() * 0.5);
            const Vec2 root = B(sx * p_.bodyRx * 0.6, lift * 0.4 + 4);
            const Vec2 knee = B(sx * (p_.bodyRx + 4), lift);
            const Vec2 tip = B(sx * (p_.bodyRx + 7), lift + 8);
            L.shapes.push_back(Capsule(root, knee, thick, thick * 0.85, s_.skin));
            L.shapes.push_back(Capsule(knee, tip, thick * 0.85, thick * 0.55, s_.skin));
          }
        }
        break;
      case LegKind::kFlame: {
        const Vec2 c = Lerp(p_.foot[0], p_.foot[1], 0.5);
        // The tip leans 1.5 left, stands straight, then leans 1.5 right over the three phases. The
        // bright core leans half as far, so it stays within the flame.
        const double flick = (Wave() - 1) * 1.5;
        L.shapes.push_back(
            Polygon({B(-5, p_.bodyRy - 2), B(5, p_.bodyRy - 2), Add(c, Vec2{flick, 6})},
                    Rgb{240, 120, 40}));
        Layer& core = Plain();
        core.shapes.push_back(
            Polygon({B(-2.5, p_.bodyRy - 1), B(2.5, p_.bodyRy - 1), Add(c, Vec2{flick * 0.5, 1})},
                    Rgb{250, 220, 90}));
        return;
      }
      // These kinds draw nothing here and leave the layer to be removed below. A sheet's hem comes
      // from Body.
      case LegKind::kSheetTail:
      case LegKind::kNone:
        break;
    }
    if (L.shapes.empty()) layers_.pop_back();
  }

  // Draws the torso in one layer, later shapes over earlier ones, so markings have to be pushed
  // after the form they lie on.
  void Body() {
    if (s_.body == BodyKind::kNone) return;
    Layer& L = Outlined();
    const double rx = p_.bodyRx, ry = p_.bodyRy;
    switch (s_.body) {
      case BodyKind::kRound:
      case BodyKind::kSpiky:
      case BodyKind::kBlob:
        L.shapes.push_back(Ellipse(p_.body, rx, ry, s_.main, st_.shade));
        // A belly patch in the body's own colour would add nothing but a flat area over the
        // shading, so it is left out when the two colours are equal.
        if (!(s_.second == s_.main))
          L.shapes.push_back(
              Ellipse(B(0, ry * 0.22), rx * 0.6, ry * 0.66, s_.second, ShadeKind::kFlat));
        break;
      case BodyKind::kBox:
        L.shapes.push_back(Box(p_.body, rx, ry, 2.5, s_.main, ShadeKind::kVertical));
        L.shapes.push_back(Box(B(0, 0.5), rx * 0.55, ry * 0.45, 1.2, s_.second, ShadeKind::kFlat));
        L.shapes.push_back(Circle(B(-rx * 0.25, 0.5), 1.1, s_.accent, ShadeKind::kFlat));
        L.shapes.push_back(
            Circle(B(rx * 0.25, 0.5), 1.1, Wave() == 1 ? kGlint : s_.accent, ShadeKind::kFlat));
        break;
      case BodyKind::kTunic:
        L.shapes.push_back(
            Polygon({B(-rx * 0.8, -ry), B(rx * 0.8, -ry), B(rx * 1.2, ry), B(-rx * 1.2, ry)},
                    s_.main, ShadeKind::kVertical));
        L.shapes.push_back(Box(B(0, ry * 0.15), rx * 0.98, 1.3, 0.5, s_.second, ShadeKind::kFlat));
        break;
      case BodyKind::kShell:
        L.shapes.push_back(Ellipse(p_.body, rx, ry, s_.main, st_.shade));
        for (int k = 0; k < 6; ++k) {
          // Six plates at steps of 60 degrees, turned a little by 0.3 radians and set at 0.6 of
          // the body's radii, so that the ring follows an oval body. One more plate fills the
          // centre.
          const double a = k * kPi / 3 + 0.3;
          L.shapes.push_back(Circle(B(std::cos(a) * rx * 0.6, std::sin(a) * ry * 0.6), 3.2,
                                    s_.second, ShadeKind::kFlat));
        }
        L.shapes.push_back(Circle(p_.body, 3.6, s_.second, ShadeKind::kFlat));
        break;
      case BodyKind::kStar:
        // The star rocks by 0.05 radians to either side, upright in phase 1. With body radii of 8
        // and 7.5 its tips reach 17 and its notches 4.4.
        L.shapes.push_back(Polygon(StarPoints(p_.body, std::max(rx, ry) + 9,
                                              std::max(rx, ry) * 0.55, 5, 0.05 * (Wave() - 1)),
                                   s_.main, st_.shade));
        break;
      case BodyKind::kSaucer:
        L.shapes.push_back(Ellipse(p_.body, rx * 1.25, ry * 0.42, s_.main, st_.shade));
        // Every third lamp is lit and the light moves with the phase: lamps -2 and 1 in phase 0,
        // -1 and 2 in phase 1, only 0 in phase 2. Adding 2 keeps the left side of % from being
        // negative, where C++ would give a negative remainder.
        for (int k = -2; k <= 2; ++k)
          L.shapes.push_back(Circle(B(k * rx * 0.42, ry * 0.1), 1.3,
                                    (k + 2) % 3 == Wave() ? kGlint : s_.accent, ShadeKind::kFlat));
        break;
      case BodyKind::kSheet: {
        // A dome over the head, straight sides and a hem that flutters with the idle phase.
        std::vector<Vec2> v;
        // Wide enough for both the body and the head with a margin of 2, since the same width
        // serves the dome above and the hem below.
        const double dome = std::max(rx, R() + 2);
        for (int k = 0; k <= 10; ++k) {
          // Angles from pi to 2 pi run from the left over the top to the right, because y grows
          // downward. The outline then goes on down the right side and back along the hem, and
          // closes up the left side by itself.
          const double a = kPi + k * kPi / 10;
          v.push_back(Vec2{p_.head.x + std::cos(a) * dome, p_.head.y + std::sin(a) * (R() + 2)});
        }
        const double bottom = p_.body.y + ry;
        v.push_back(Vec2{p_.body.x + dome, bottom - 2});
        for (int k = 1; k <= 6; ++k) {
          const double x = p_.body.x + dome - k * (2 * dome / 6);
          // Every other hem point is raised by 4, and the next phase raises the others instead:
          // points 1, 3 and 5 in phase 0, points 2, 4 and 6 in phase 1.
          const double wave = ((k + Wave()) % 2) ? 4.0 : 0.0;
          v.push_back(Vec2{x, bottom - wave});
        }
        L.shapes.push_back(Polygon(v, s_.main, ShadeKind::kVertical));
        break;
      }
      case BodyKind::kNone:
        break;
    }
  }

  // Draws the arms from shoulder to hand, before the head, so the head covers them where they
  // cross. Hands adds the ends later in a layer of its own, from the same hand points, so both
  // steps stay joined as long as they read the same pose.
  void Arms() {
    if (s_.arms == ArmKind::kWing || s_.arms == ArmKind::kNone) return;
    Layer& L = Outlined();
    for (int i = 0; i < 2; ++i) {
      const Vec2 a = p_.shoulder[i], b = p_.hand[i];
      switch (s_.arms) {
        case ArmKind::kArm:
          L.shapes.push_back(Capsule(a, b, 2.4, 2.1, s_.skin));
          break;
        case ArmKind::kSleeve:
          // The sleeve stops at 0.8 of the way, leaving the last stretch to the skin-coloured
          // hand.
          L.shapes.push_back(Capsule(a, Lerp(a, b, 0.8), 2.7, 2.3, s_.main));
          break;
        case ArmKind::kMech: {
          // The elbow is pushed 2.5 units off the middle of the arm, with opposite signs for the
          // two arms. For arms hanging straight down, Normal gives (-1, 0), so the left elbow goes
          // left and the right one right.
          const Vec2 elbow = Add(Lerp(a, b, 0.5), Scale(Normal(Sub(b, a)), i == 0 ? 2.5 : -2.5));
          L.shapes.push_back(Capsule(a, elbow, 1.6, 1.5, kMetal));
          L.shapes.push_back(Capsule(elbow, b, 1.5, 1.4, kMetal));
          L.shapes.push_back(Circle(elbow, 2.1, kMetalDark));
          break;
        }
        case ArmKind::kClaw:
          L.shapes.push_back(Capsule(a, b, 2.1, 1.8, s_.skin));
          break;
        case ArmKind::kFin:
          L.shapes.push_back(Ellipse(Lerp(a, b, 0.6), 4.8, 2.4, s_.accent, st_.shade,
                                     std::atan2(b.y - a.y, b.x - a.x)));
          break;
        case ArmKind::kTentacle:
          // The two phases start at -0.6 and 0.6 so the arms are not bent in step, and both move
          // on by 0.3 with each idle phase.
          AddCurl(L, a, b, 2.8, 1.8, 3.0, 1.0, (i ? 0.6 : -0.6) + 0.3 * Wave(), s_.main, 7);
          break;
        case ArmKind::kWing:
        case ArmKind::kNone:
          break;
      }
    }
  }

  // Draws what stands on top of the head or beside it. This runs before Head, so the roots
  // disappear under the head's edge and need not fit it exactly.
  void Ears() {
    if (s_.ears == EarKind::kNone) return;
    const double r = R();
    const double up = Reach();
    Layer& L = Outlined();
    // The inner parts are collected here and get their own unoutlined layer after the loop.
    // Opening that layer earlier could leave L dangling while the second ear still needs it.
    std::vector<Shape> inner;
    for (int i = 0; i < 2; ++i) {
      const double sx = i == 0 ? -1 : 1;
      switch (s_.ears) {
        case EarKind::kRound:
          L.shapes.push_back(Circle(H(sx * r * 0.72, -r * 0.7), r * 0.42, s_.main, st_.shade));
          inner.push_back(
              Circle(H(sx * r * 0.78, -r * 0.76), r * 0.22, s_.accent, ShadeKind::kFlat));
          break;
        case EarKind::kLong: {
          // Under a piece the ears would be hidden: they droop down the sides of the head.
          if (p_.under) {
            const Vec2 c = H(sx * (r + 1.2), r * 0.05);
            L.shapes.push_back(Ellipse(c, 2.9, 7.5, s_.main, st_.shade, -sx * 0.3));
            inner.push_back(Ellipse(c, 1.3, 5.2, s_.accent, ShadeKind::kFlat, -sx * 0.3));
            break;
          }
          const double tilt = sx * (p_.clinging ? 0.25 : 0.55);
          // The centre moves outward and slightly down as the ear tilts, which keeps its root on
          // the head. With r at 10 and a tilt of 0.55, the right ear sits about 7.6 to the side
          // and 14.9 above the head's centre.
          const Vec2 c =
              H(sx * (r * 0.45 + 6 * std::sin(std::fabs(tilt))), -r - 6 * up + 2 * std::fabs(tilt));
          L.shapes.push_back(Ellipse(c, 2.9, 8.5, s_.main, st_.shade, tilt));
          inner.push_back(Ellipse(c, 1.3, 6.0, s_.accent, ShadeKind::kFlat, tilt));
          break;
        }
        case EarKind::kPointy:
        case EarKind::kBat: {
          // Stretches only the tip, not the base, so a bat's ear is taller and wider-set on the
          // same footing. With r at 10 and full reach the tip is 18.1 above the centre instead of
          // 16.
          const double big = s_.ears == EarKind::kBat ? 1.35 : 1.0;
          L.shapes.push_back(Polygon({H(sx * r * 0.25, -r * 0.85), H(sx * r * 0.95, -r * 0.35),
                                      H(sx * r * 0.85 * big, -r - 6 * up * big)},
                                     s_.main));
          inner.push_back(Polygon({H(sx * r * 0.45, -r * 0.8), H(sx * r * 0.85, -r * 0.5),
                                   H(sx * r * 0.8 * big, -r - 3.5 * up * big)},
                                  s_.accent));
          break;
        }
        case EarKind::kTufts:
          L.shapes.push_back(Polygon({H(sx * r * 0.35, -r * 0.9), H(sx * r * 0.85, -r * 0.55),
                                      H(sx * r * 0.95, -r - 4 * up)},
                                     s_.main));
          break;
        case EarKind::kAntenna:
          // There is a single antenna in the middle, so only one pass of the two-sided loop may
          // draw it. The stem below works the same way.
          if (i == 1) {
            L.shapes.push_back(Capsule(H(0, -r + 1), H(2, -r - 7 * up), 0.9, 0.9, kMetalDark));
            L.shapes.push_back(Circle(H(2, -r - 8 * up), 2.2, Wave() == 1 ? kGlint : s_.accent));
          }
          break;
        case EarKind::kAntennae:
          L.shapes.push_back(
              Capsule(H(sx * r * 0.35, -r + 1), H(sx * r * 0.7, -r - 6 * up), 0.9, 0.8, s_.main));
          // The left tip glints in phase 1 and the right one in phase 2; in phase 0 neither does.
          L.shapes.push_back(
              Circle(H(sx * r * 0.72, -r - 7 * up), 1.9, Wave() == i + 1 ? kGlint : s_.accent));
          break;
        case EarKind::kHorns:
          L.shapes.push_back(Polygon(
              {H(sx * r * 0.3, -r * 0.8), H(sx * r * 0.7, -r * 0.6), H(sx * r * 0.85, -r - 5 * up)},
              s_.accent));
          break;
        case EarKind::kStalks:
          // Only the stalks are drawn here. Face puts the eyes on their ends using the same 0.55
          // and Reach(), so a change to the stalks' ends has to be made there too.
          L.shapes.push_back(Capsule(H(sx * r * 0.35, -r * 0.6), H(sx * r * 0.55, -r - 5 * up), 1.2,
                                     1.1, s_.main));
          break;
        case EarKind::kStem:
          if (i == 1) {
            L.shapes.push_back(
                Capsule(H(0, -r * 0.8), H(2.5, -r - 4 * up), 1.6, 1.2, Rgb{80, 130, 50}));
            L.shapes.push_back(
                Ellipse(H(5, -r - 2.5 * up), 3, 1.5, Rgb{90, 160, 60}, ShadeKind::kFlat, -0.4));
          }
          break;
        case EarKind::kNone:
          break;
      }
    }
    if (!inner.empty()) {
      Layer& I = Plain();
      I.shapes = std::move(inner);
    }
  }

  // Draws the bare head; the face is laid over it in later layers.
  void Head() {
    Layer& L = Outlined();
    const double r = R();
    const bool hooded = s_.hat == HatKind::kHood;
    switch (s_.head) {
      case HeadKind::kRound: {
        // A helmet turns the whole head to metal whatever the creature is. Otherwise folk and
        // shell-bodied creatures show their skin colour, and the rest have a head in the body's
        // main colour.
        const Rgb face = s_.hat == HatKind::kHelmet                ? kMetal
                         : IsFolk() || s_.body == BodyKind::kShell ? s_.skin
                                                                   : s_.main;
        L.shapes.push_back(Circle(p_.head, hooded ? r * 0.8 : r, face, st_.shade));
        break;
      }
      case HeadKind::kMerged:
        L.shapes.push_back(Ellipse(p_.head, r, r * 0.92,
                                   s_.body == BodyKind::kShell ? s_.skin : s_.main, st_.shade));
        break;
      case HeadKind::kNone:
        break;
      case HeadKind::kBox:
        L.shapes.push_back(Box(p_.head, r, r * 0.82, 3, s_.main, ShadeKind::kVertical));
        break;
      case HeadKind::kDome:
        L.shapes.push_back(
            Box(H(0, r * 0.45), r * 1.05, r * 0.3, 1.5, kMetalDark, ShadeKind::kFlat));
        L.shapes.push_back(Ellipse(H(0, 0), r * 0.95, r * 0.85, s_.main, st_.shade));
        break;
      case HeadKind::kBubble:
        L.shapes.push_back(Circle(p_.head, r, s_.second, st_.shade));
        break;
      case HeadKind::kPumpkin:
        // The two outer lobes are pushed first and darker, so the middle lobe overlaps them and
        // the creases show as ribs.
        L.shapes.push_back(
            Ellipse(H(-r * 0.42, 0.5), r * 0.62, r * 0.85, ScaleRgb(s_.main, 0.88), st_.shade));
        L.shapes.push_back(
            Ellipse(H(r * 0.42, 0.5), r * 0.62, r * 0.85, ScaleRgb(s_.main, 0.88), st_.shade));
        L.shapes.push_back(Ellipse(H(0, 0), r * 0.6, r * 0.92, s_.main, st_.shade));
        break;
    }
  }

  // Sleeved arms are the mark of folk: it decides the face's colour in Head and keeps the pink
  // cheeks off in Mouth.
  bool IsFolk() const { return s_.arms == ArmKind::kSleeve; }

  void Spots() {
    if (s_.spots <= 0) return;
    Layer& L = New(st_.outlineWidth * 0.6);
    // Offset and radius of each spot as shares of the head's radius, so they scale with the head.
    // Counts above 6 are cut off by the loop, which must not read past this table.
    static const double kSpots[6][3] = {{-0.5, -0.45, 0.22}, {0.45, 0.5, 0.18}, {0.55, -0.3, 0.13},
                                        {-0.55, 0.45, 0.12}, {0.05, -0.7, 0.1}, {-0.1, 0.75, 0.1}};
    for (int k = 0; k < s_.spots && k < 6; ++k)
      L.shapes.push_back(Circle(H(kSpots[k][0] * R(), kSpots[k][1] * R()), kSpots[k][2] * R(),
                                ScaleRgb(s_.main, 0.8), ShadeKind::kFlat));
  }

  // Adds one eye to two layers the caller has already opened: the white goes into the outlined
  // one, the pupil and its glint into the plain one above. A blinking eye is just a short line and
  // leaves no white behind.
  void Eye(Layer& whites, Layer& pupils, Vec2 c, double scale) {
    const double look = p_.look * 1.1 * scale;
    if (p_.blink) {
      pupils.shapes.push_back(Capsule(Add(c, Vec2{-2.0 * scale, 0.5}),
                                      Add(c, Vec2{2.0 * scale, 0.5}), 0.7, 0.7, st_.pupil));
      return;
    }
    whites.shapes.push_back(Ellipse(c, 2.5 * scale, 3.0 * scale, st_.eyeWhite, ShadeKind::kFlat));
    pupils.shapes.push_back(
        Circle(Add(c, Vec2{look, 0.4 * scale}), 1.5 * scale, st_.pupil, ShadeKind::kFlat));
    pupils.shapes.push_back(
        Circle(Add(c, Vec2{look - 0.6 * scale, -0.4 * scale}), 0.6, kGlint, ShadeKind::kFlat));
  }

  void Face() {
    const double r = R();
    const double look = p_.look * 1.3;
    // Both layers are opened before either reference is taken, since the second call may move the
    // first layer. From here until the face is done no other layer may be opened; Eye, Mouth and
    // FaceHelmet only add shapes to the two they are given. W can stay empty, as with dot eyes and
    // a smile.
    New(st_.outlineWidth * 0.7);
    Plain();
    Layer& W = layers_[layers_.size() - 2];  // eye whites, outlined
    Layer& P = layers_.back();               // pupils and marks
    const double ex = r * 0.37, ey = s_.head == HeadKind::kMerged ? r * 0.05 : -r * 0.05;
    // A helmet, and the visor of a bubble head below, replace eyes and mouth completely, so both
    // leave before the look's own eye and mouth kinds are read.
    if (s_.hat == HatKind::kHelmet) return FaceHelmet(W, P);
    if (s_.head == HeadKind::kBubble) {
      // A gold visor with the sky's glint on it.
      W.shapes.push_back(
          Ellipse(H(look * 0.6, r * 0.08), r * 0.72, r * 0.52, s_.accent, ShadeKind::kSphere));
      P.shapes.push_back(Ellipse(H(look * 0.6 - r * 0.3, -r * 0.12), r * 0.18, r * 0.1, kGlint,
                                 ShadeKind::kFlat, -0.5));
      return;
    }
    // Eyes on stalks sit above the head, at the ends of the stalks drawn by Ears. The look's eye
    // kind is ignored, but the mouth is still drawn.
    if (s_.ears == EarKind::kStalks) {
      for (int i = 0; i < 2; ++i) Eye(W, P, H((i ? 1 : -1) * r * 0.55, -r - 5.5 * Reach()), 0.9);
      return Mouth(W, P);
    }
    switch (s_.eyes) {
      case EyeKind::kNone:
        break;
      case EyeKind::kCarved:
        for (int i = 0; i < 2; ++i) {
          const double sx = i ? 1 : -1;
          // Carved eyes have no lids to close, so a blink dims their glow to 0.7 instead.
          const Rgb glow = p_.blink ? ScaleRgb(s_.eye, 0.7) : s_.eye;
          P.shapes.push_back(Polygon(
              {H(sx * r * 0.18 + look * 0.4, -r * 0.02), H(sx * r * 0.62 + look * 0.4, -r * 0.02),
               H(sx * r * 0.42 + look * 0.4, -r * 0.42)},
              glow));
        }
        break;
      case EyeKind::kDots:
        for (int i = 0; i < 2; ++i) {
          const Vec2 c = H((i ? ex : -ex) + look, ey);
          if (p_.blink)
            P.shapes.push_back(
                Capsule(Add(c, Vec2{-1.6, 0.3}), Add(c, Vec2{1.6, 0.3}), 0.7, 0.7, st_.pupil));
          else {
            P.shapes.push_back(Circle(c, 1.6, st_.pupil, ShadeKind::kFlat));
            P.shapes.push_back(Circle(Add(c, Vec2{-0.5, -0.6}), 0.6, kGlint, ShadeKind::kFlat));
          }
        }
        break;
      case EyeKind::kBig:
        // Eye's measures are meant for a head of radius 10, so r / 10 scales them: a head of 13
        // gets eyes 1.3 times as large.
        for (int i = 0; i < 2; ++i) Eye(W, P, H((i ? ex : -ex) + look * 0.6, ey), r / 10.0);
        break;
      case EyeKind::kOwl:
        for (int i = 0; i < 2; ++i) {
          const Vec2 c = H((i ? r * 0.42 : -r * 0.42) + look * 0.4, -r * 0.1);
          // The coloured ring stays during a blink; only the white and the pupil within it give
          // way to the closed line.
          W.shapes.push_back(Circle(c, r * 0.42, s_.eye, ShadeKind::kFlat));
          if (p_.blink) {
            P.shapes.push_back(
                Capsule(Add(c, Vec2{-2.2, 0}), Add(c, Vec2{2.2, 0}), 0.8, 0.8, st_.pupil));
          } else {
            W.shapes.push_back(Circle(c, r * 0.3, st_.eyeWhite, ShadeKind::kFlat));
            P.shapes.push_back(
                Circle(Add(c, Vec2{look * 0.6, 0.3}), 1.7, st_.pupil, ShadeKind::kFlat));
            P.shapes.push_back(
                Circle(Add(c, Vec2{look * 0.6 - 0.6, -0.4}), 0.6, kGlint, ShadeKind::kFlat));
          }
        }
        break;
      case EyeKind::kVisor: {
        W.shapes.push_back(
            Box(H(0, -r * 0.08), r * 0.78, r * 0.24, 1.5, Rgb{30, 40, 52}, ShadeKind::kFlat));
        const Rgb lamp = p_.blink ? ScaleRgb(s_.eye, 0.55) : s_.eye;
        for (int i = 0; i < 2; ++i)
          P.shapes.push_back(
              Circle(H((i ? r * 0.36 : -r * 0.36) + look, -r * 0.08), 1.5, lamp, ShadeKind::kFlat));
        break;
      }
      case EyeKind::kLamps:
        for (int i = 0; i < 2; ++i) {
          const Vec2 c = H((i ? ex : -ex) + look * 0.5, ey);
          W.shapes.push_back(
              Circle(c, r * 0.27, p_.blink ? ScaleRgb(s_.eye, 0.5) : s_.eye, ShadeKind::kFlat));
          if (!p_.blink)
            P.shapes.push_back(Circle(Add(c, Vec2{-0.6, -0.6}), 0.9, kGlint, ShadeKind::kFlat));
        }
        break;
      case EyeKind::kScreen: {
        W.shapes.push_back(
            Box(H(0, 0.5), r * 0.78, r * 0.6, 1.5, Rgb{24, 56, 60}, ShadeKind::kFlat));
        const Rgb pix = s_.eye;
        for (int i = 0; i < 2; ++i) {
          const Vec2 c = H((i ? r * 0.32 : -r * 0.32) + look * 0.6, -r * 0.1);
          if (p_.blink)
            P.shapes.push_back(Box(c, 1.6, 0.5, 0, pix, ShadeKind::kFlat));
          else
            P.shapes.push_back(Box(c, 1.2, 1.6, 0, pix, ShadeKind::kFlat));
        }
        // A mouth line on the screen itself. The look's mouth kind is still drawn after the
        // switch, over the screen.
        P.shapes.push_back(Box(H(look * 0.6, r * 0.35), r * 0.3, 0.6, 0, pix, ShadeKind::kFlat));
        break;
      }
      case EyeKind::kCyclops: {
        const Vec2 c = H(look * 0.5, -r * 0.05);
        if (p_.blink) {
          P.shapes.push_back(
              Capsule(Add(c, Vec2{-r * 0.4, 0}), Add(c, Vec2{r * 0.4, 0}), 0.9, 0.9, st_.pupil));
        } else {
          W.shapes.push_back(Circle(c, r * 0.45, st_.eyeWhite, ShadeKind::kFlat));
          // Iris, pupil and glint must be pushed in this order, each covering part of the one
          // before. They shift by look * 0.7 within the white, on top of the white's own shift, so
          // the eye turns and the head seems to follow.
          P.shapes.push_back(
              Circle(Add(c, Vec2{look * 0.7, 0.4}), r * 0.24, s_.eye, ShadeKind::kFlat));
          P.shapes.push_back(
              Circle(Add(c, Vec2{look * 0.7, 0.4}), r * 0.12, st_.pupil, ShadeKind::kFlat));
          P.shapes.push_back(
              Circle(Add(c, Vec2{look * 0.7 - 1.2, -0.8}), 0.8, kGlint, ShadeKind::kFlat));
        }
        break;
      }
      case EyeKind::kSlits:
        for (int i = 0; i < 2; ++i) {
          const Vec2 c = H((i ? ex : -ex) + look * 0.6, ey);
          if (p_.blink) {
            P.shapes.push_back(
                Capsule(Add(c, Vec2{-1.8, 0}), Add(c, Vec2{1.8, 0}), 0.7, 0.7, st_.pupil));
          } else {
            W.shapes.push_back(Ellipse(c, 2.4, 2.8, s_.eye, ShadeKind::kFlat));
            P.shapes.push_back(
                Ellipse(Add(c, Vec2{look * 0.5, 0}), 0.6, 2.2, st_.pupil, ShadeKind::kFlat));
          }
        }
        break;
      case EyeKind::kMany:
        for (int i = 0; i < 2; ++i) {
          const double sx = i ? 1 : -1;
          if (p_.blink) {
            P.shapes.push_back(
                Capsule(H(sx * r * 0.3 - 1.4, 0), H(sx * r * 0.3 + 1.4, 0), 0.7, 0.7, st_.pupil));
          } else {
            W.shapes.push_back(
                Circle(H(sx * r * 0.3 + look * 0.5, 0), 2.2, st_.eyeWhite, ShadeKind::kFlat));
            P.shapes.push_back(
                Circle(H(sx * r * 0.3 + look * 0.9, 0.3), 1.1, st_.pupil, ShadeKind::kFlat));
          }
          // The four small eyes stand outside the blink test: they stay open while the two main
          // ones close.
          P.shapes.push_back(Circle(H(sx * r * 0.62, -r * 0.32), 1.0, s_.eye, ShadeKind::kFlat));
          P.shapes.push_back(Circle(H(sx * r * 0.18, -r * 0.45), 0.9, s_.eye, ShadeKind::kFlat));
        }
        break;
    }
    Mouth(W, P);
  }

  void FaceHelmet(Layer& W, Layer& P) {
    (void)W;
    const double r = R();
    P.shapes.push_back(
        Box(H(p_.look * 1.2, -r * 0.05), r * 0.66, 1.3, 0.5, Rgb{26, 22, 34}, ShadeKind::kFlat));
    P.shapes.push_back(
        Box(H(p_.look * 1.2, r * 0.3), 0.9, r * 0.32, 0.3, Rgb{26, 22, 34}, ShadeKind::kFlat));
  }

  // Adds the mouth to the face's two layers. Parts that need an outline, such as beak, snout and
  // beard, go into W; thin dark lines go into P, which lies above.
  void Mouth(Layer& W, Layer& P) {
    const double r = R();
    const double look = p_.look * 1.3;
    const Rgb dark = st_.pupil;
    switch (s_.mouth) {
      case MouthKind::kSmile:
        P.shapes.push_back(Capsule(H(look - 2.2, r * 0.36), H(look, r * 0.48), 0.65, 0.65, dark));
        P.shapes.push_back(Capsule(H(look, r * 0.48), H(look + 2.2, r * 0.36), 0.65, 0.65, dark));
        break;
      case MouthKind::kBeak:
        W.shapes.push_back(Polygon(
            {H(look - 2.6, r * 0.18), H(look + 2.6, r * 0.18), H(look, r * 0.62)}, s_.accent));
        break;
      case MouthKind::kSnout:
        // Snout, mouth line and nose shift by 1.1, 1.2 and 1.4 times the look, so the nose moves
        // furthest and the face seems to turn.
        W.shapes.push_back(
            Ellipse(H(look * 1.1, r * 0.38), r * 0.42, r * 0.3, s_.second, ShadeKind::kFlat));
        P.shapes.push_back(Ellipse(H(look * 1.4, r * 0.24), 1.6, 1.2, dark, ShadeKind::kFlat));
        P.shapes.push_back(
            Capsule(H(look * 1.2 - 1.2, r * 0.52), H(look * 1.2 + 1.2, r * 0.52), 0.5, 0.5, dark));
        break;
      case MouthKind::kWide:
        P.shapes.push_back(Capsule(H(look - r * 0.55, r * 0.38), H(look, r * 0.5), 0.7, 0.7, dark));
        P.shapes.push_back(Capsule(H(look, r * 0.5), H(look + r * 0.55, r * 0.38), 0.7, 0.7, dark));
        break;
      case MouthKind::kBeard:
        W.shapes.push_back(
            Polygon({H(-r * 0.7, r * 0.25), H(-r * 0.2, r * 0.35), H(r * 0.2, r * 0.35),
                     H(r * 0.7, r * 0.25), H(r * 0.15, r * 1.35), H(-r * 0.15, r * 1.35)},
                    s_.second));
        P.shapes.push_back(
            Capsule(H(look - 1.2, r * 0.5), H(look + 1.2, r * 0.5), 0.55, 0.55, dark));
        break;
      case MouthKind::kFangs:
        P.shapes.push_back(
            Ellipse(H(look, r * 0.45), r * 0.28, r * 0.16, Rgb{90, 24, 40}, ShadeKind::kFlat));
        P.shapes.push_back(Polygon(
            {H(look - 1.8, r * 0.33), H(look - 0.4, r * 0.33), H(look - 1.1, r * 0.62)}, kGlint));
        P.shapes.push_back(Polygon(
            {H(look + 0.4, r * 0.33), H(look + 1.8, r * 0.33), H(look + 1.1, r * 0.62)}, kGlint));
        break;
      case MouthKind::kGrin: {
        const Rgb glow{252, 214, 90};
        P.shapes.push_back(
            Polygon({H(-r * 0.55, r * 0.28), H(-r * 0.3, r * 0.45), H(-r * 0.1, r * 0.32),
                     H(r * 0.1, r * 0.47), H(r * 0.3, r * 0.32), H(r * 0.55, r * 0.28),
                     H(r * 0.3, r * 0.68), H(-r * 0.3, r * 0.68)},
                    glow));
        break;
      }
      case MouthKind::kNone:
        break;
    }
    // Pink cheeks are kept for round-headed creatures in the ball-like shading, with one of four
    // friendly mouths, and never for folk.
    if (st_.shade == ShadeKind::kSphere &&
        (s_.mouth == MouthKind::kSmile || s_.mouth == MouthKind::kSnout ||
         s_.mouth == MouthKind::kBeak || s_.mouth == MouthKind::kWide) &&
        s_.head == HeadKind::kRound && !IsFolk()) {
      P.shapes.push_back(Ellipse(H(-r * 0.62, r * 0.32), 1.7, 1.1, kPink, ShadeKind::kFlat));
      P.shapes.push_back(Ellipse(H(r * 0.62, r * 0.32), 1.7, 1.1, kPink, ShadeKind::kFlat));
    }
  }

  // Draws the parts of a hat that lie over the head and face. Some kinds also have a rear part
  // that Back has already drawn.
  void Hat() {
    const double r = R();
    if (s_.hat == HatKind::kNone || s_.hat == HatKind::kHood) return;
    Layer& L = Outlined();
    switch (s_.hat) {
      case HatKind::kHelmet:
        L.shapes.push_back(
            Ellipse(H(0.6 * p_.look, -r - 3), 2.6, 5.0, s_.accent, ShadeKind::kSphere, 0.35));
        break;
      case HatKind::kCrown:
        L.shapes.push_back(Polygon(
            {H(-r * 0.7, -r * 0.55), H(r * 0.7, -r * 0.55), H(r * 0.8, -r - 5),
             H(r * 0.35, -r - 1.5), H(0, -r - 6), H(-r * 0.35, -r - 1.5), H(-r * 0.8, -r - 5)},
            s_.accent, ShadeKind::kVertical));
        L.shapes.push_back(Circle(H(0, -r * 0.95), 1.2, Rgb{220, 50, 70}, ShadeKind::kFlat));
        break;
      case HatKind::kWizard:
        L.shapes.push_back(
            Polygon({H(-r * 0.82, -r * 0.5), H(r * 0.82, -r * 0.5), H(r * 0.55 + 1.5, -r - 13)},
                    s_.accent, ShadeKind::kVertical));
        L.shapes.push_back(Ellipse(H(0, -r * 0.5), r + 3, 2.0, s_.accent, ShadeKind::kFlat));
        L.shapes.push_back(
            Polygon(StarPoints(H(r * 0.05, -r - 3), 2.6, 1.1, 5, 0), Rgb{250, 220, 90}));
        break;
      case HatKind::kJester:
        for (int i = 0; i < 2; ++i) {
          const double sx = i ? 1 : -1;
          L.shapes.push_back(Polygon({H(sx * r * 0.1, -r * 0.6), H(sx * r * 0.9, -r * 0.35),
                                      H(sx * (r + 6), -r - 4), H(sx * r * 0.35, -r - 1)},
                                     i ? s_.accent : s_.second));
        }
        L.shapes.push_back(Box(H(0, -r * 0.55), r * 0.9, 1.6, 1, s_.second, ShadeKind::kFlat));
        L.shapes.push_back(
            Circle(H(-r - 6, -r - 4.5 + (Wave() == 1 ? 1 : 0)), 1.9, Rgb{250, 214, 60}));
        L.shapes.push_back(
            Circle(H(r + 6, -r - 4.5 + (Wave() == 2 ? 1 : 0)), 1.9, Rgb{250, 214, 60}));
        break;
      case HatKind::kHennin:
        L.shapes.push_back(
            Polygon({H(-r * 0.6, -r * 0.55), H(r * 0.6, -r * 0.55), H(r * 0.45, -r - 14)},
                    s_.accent, ShadeKind::kVertical));
        L.shapes.push_back(Polygon(
            {H(r * 0.45, -r - 14), H(r * 0.9, -r - 10), H(r + 3, -r * 0.1), H(r * 0.75, -r * 0.2)},
            Rgb{236, 226, 240}));
        break;
      case HatKind::kMonk:
        L.shapes.push_back(
            Capsule(H(-r * 0.95, -r * 0.1), H(-r * 0.7, -r * 0.65), 1.8, 1.6, s_.second));
        L.shapes.push_back(
            Capsule(H(r * 0.95, -r * 0.1), H(r * 0.7, -r * 0.65), 1.8, 1.6, s_.second));
        break;
      case HatKind::kWrap:
        // Seams between the bandages: lines across the head, leaving the eyes' band clear.
        for (int k = 0; k < 5; ++k) {
          const double y = -r * 0.72 + k * r * 0.36;
          // The seams would lie at -0.72, -0.36, 0, 0.36 and 0.72 of the radius. The one at 0 is
          // within 0.2 of the eyes' height at -0.05 and is skipped, which leaves four.
          if (std::fabs(y - (-r * 0.05)) < r * 0.2) continue;
          // Half the head's width at this height, less 1.2 so that the line ends inside the edge.
          // At r = 10 and y = -7.2 that is 6.9 - 1.2, about 5.7.
          const double half = std::sqrt(std::max(0.0, r * r - y * y)) - 1.2;
          const double tilt = (k % 2 ? 1.2 : -1.2);
          L.shapes.push_back(Capsule(H(-half, y - tilt), H(half, y + tilt), 0.45, 0.45,
                                     ScaleRgb(s_.main, 0.72), ShadeKind::kFlat));
        }
        // The layer was opened with an outline, which would thicken every seam, so it is switched
        // off here.
        L.outline = 0;
        break;
      case HatKind::kCap:
        L.shapes.push_back(
            Ellipse(H(0, -r * 0.62), r * 0.8, r * 0.45, s_.accent, ShadeKind::kSphere));
        L.shapes.push_back(Ellipse(H(p_.look * 3 + 2, -r * 0.42), r * 0.62, 1.4,
                                   ScaleRgb(s_.accent, 0.8), ShadeKind::kFlat));
        break;
      case HatKind::kNone:
      case HatKind::kHood:
        break;
    }
    if (L.shapes.empty()) layers_.pop_back();
  }

  // Draws the ends of the arms as the topmost layer, so a hand stays visible in front of body,
  // head or hat. Fins, wings and armless creatures have none, and their empty layer is removed.
  void Hands() {
    Layer& L = Outlined();
    for (int i = 0; i < 2; ++i) {
      const Vec2 h = p_.hand[i];
      const double sx = i ? 1 : -1;
      switch (s_.arms) {
        case ArmKind::kArm:
          L.shapes.push_back(Circle(h, 2.9, s_.skin, st_.shade));
          break;
        case ArmKind::kSleeve:
          L.shapes.push_back(Circle(h, 2.6, s_.skin, st_.shade));
          break;
        case ArmKind::kMech:
          L.shapes.push_back(
              Capsule(Add(h, Vec2{-2, 1.5}), Add(h, Vec2{-1.5, -1.5}), 0.9, 0.9, kMetalDark));
          L.shapes.push_back(
              Capsule(Add(h, Vec2{2, 1.5}), Add(h, Vec2{1.5, -1.5}), 0.9, 0.9, kMetalDark));
          break;
        case ArmKind::kClaw:
          // Two ovals turned against each other form the pincer; sx mirrors both the turn and the
          // offset so that the claws of both hands open outward.
          L.shapes.push_back(
              Ellipse(Add(h, Vec2{sx * 0.5, -1.6}), 3.4, 2.0, s_.accent, st_.shade, sx * 0.5));
          L.shapes.push_back(
              Ellipse(Add(h, Vec2{sx * 0.5, 1.6}), 3.0, 1.7, s_.accent, st_.shade, -sx * 0.5));
          break;
        case ArmKind::kTentacle:
          L.shapes.push_back(Circle(h, 2.0, s_.main, st_.shade));
          break;
        case ArmKind::kFin:
        case ArmKind::kWing:
        case ArmKind::kNone:
          break;
      }
    }
    if (L.shapes.empty()) layers_.pop_back();
  }

  const CreatureLook& s_;
  const FigurePose& p_;
  const FigureStyle& st_;
  std::vector<Layer> layers_;
};

}  // namespace

FigurePose UprightPose(const std::vector<FrameCell>& cells, double cellSize,
                       const CreatureLook& creature, int variant, double hop, int lean) {
  // The box round all cells starts inside out, so the first cell sets every side. `cells` must not
  // be empty: with none, the box stays at its starting values and the hands end up about a billion
  // units away.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const FrameCell& c : cells) {
    x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
    x1 = std::max(x1, c.x + cellSize), y1 = std::max(y1, c.y + cellSize);
  }
  FigurePose p{};
  p.headR = 10 * creature.headScale;
  p.bodyRx = 8 * creature.bodyScale;
  p.bodyRy = 7.5 * creature.bodyScale;
  p.variant = variant;
  p.blink = variant == 2;
  // Phases 1 and 2 lower the body by one unit. Head and shoulders are derived from the body and
  // sink with it, while hips and feet are fixed to the ground and stay.
  const double bob = variant == 0 ? 0 : 1;
  // A hop raises the ground line, and with it everything measured from it; a hand under a piece
  // stays at the piece.
  const double ground = kGround - hop;
  // Decides whether there is room to stand underneath. At normal size and without a hop, the
  // body's centre is at 86, the head's at 73.5 and its top at 63.5, just below a piece that ends
  // at 62.
  const bool below = y1 <= 62;
  double cx;
  int side = 0;  // -1: the figure stands left of the piece, 1: right
  if (below) {
    cx = std::clamp((x0 + x1) / 2, 16.0, 104.0);
  } else {
    const double leftRoom = x0, rightRoom = 120 - x1;
    // Takes the side with more room in a frame 120 wide. Differences of up to 1 count as equal,
    // and then `lean` decides, with 0 meaning right. A piece from 20 to 60 has 20 free on the left
    // and 60 on the right, so the figure stands right of it at 77.
    side = rightRoom > leftRoom + 1 ? 1 : leftRoom > rightRoom + 1 ? -1 : (lean < 0 ? -1 : 1);
    cx = std::clamp(side < 0 ? x0 - 17 : x1 + 17, 14.0, 106.0);
  }
  p.foot[0] = Vec2{cx - 4.5, ground - 2};
  p.foot[1] = Vec2{cx + 4.5, ground - 2};
  const double legTop = ground - 7;
  p.hip[0] = Vec2{cx - 3.5, legTop};
  p.hip[1] = Vec2{cx + 3.5, legTop};
  // Body, head and shoulders are built upward from the legs and have to be set in this order, each
  // using the one before. The 3 and the 5 make the parts overlap so that no gap shows between
  // them.
  p.body = Vec2{cx, legTop - p.bodyRy + 3 + bob};
  p.head = Vec2{cx, p.body.y - p.bodyRy - p.headR + 5};
  p.shoulder[0] = Vec2{cx - p.bodyRx * 0.75, p.body.y - p.bodyRy * 0.45};
  p.shoulder[1] = Vec2{cx + p.bodyRx * 0.75, p.body.y - p.bodyRy * 0.45};
  p.under = below;
  if (below) {
    // The width of the piece's lowest row only, because upper rows may stick out further where the
    // hands could not reach them from below. The 0.5 allows for rounding in the cell positions.
    double lx0 = 1e9, lx1 = -1e9;
    for (const FrameCell& c : cells)
      if (c.y + cellSize >= y1 - 0.5) lx0 = std::min(lx0, c.x), lx1 = std::max(lx1, c.x + cellSize);
    // The hands stay within 13 of the figure's middle and 3 inside the row's ends. For a row from
    // 40 to 80 and a middle of 60, they are at 47 and 73.
    p.hand[0] = Vec2{std::max(lx0 + 3, cx - 13), y1 + 1.5};
    p.hand[1] = Vec2{std::min(lx1 - 3, cx + 13), y1 + 1.5};
    p.look = 0;
  } else {
    // The near hand holds the lowest cell on the figure's side; the other hangs.
    const double edge = side < 0 ? x0 : x1;
    // Starts at the highest value a cell's lower edge can have, then grows to the lowest cell that
    // touches the side facing the figure.
    double bottom = y0 + cellSize;
    for (const FrameCell& c : cells) {
      const double cellEdge = side < 0 ? c.x : c.x + cellSize;
      if (std::fabs(cellEdge - edge) < 0.5) bottom = std::max(bottom, c.y + cellSize);
    }
    // A figure on the left reaches with its right hand, index 1, and one on the right with its
    // left hand, index 0.
    const int near = side < 0 ? 1 : 0;
    // The grip lies 1.5 inside the piece's edge. The smaller y wins, so the hand is never lower
    // than 2 below the head's centre, even when the piece reaches down to the feet.
    p.hand[near] = Vec2{edge - side * 1.5, std::min(bottom - 6, p.head.y + 2)};
    p.hand[1 - near] = Add(p.shoulder[1 - near], Vec2{side * 4.0, 8.5});
    // Looks toward the piece; Back turns most tails the other way from this value.
    p.look = -side;
  }
  return p;
}

FigurePose ClingingPose(int type, const CreatureLook& creature, int variant) {
  // All positions are offsets from the piece's turning centre, with y downward, before the
  // creature's own scales are applied.
  struct Anchor {
    double hx, hy, hr;      // head
    double brx, bry;        // body round the centre
    double lx, ly, rx, ry;  // hands
    double fx0, fx1, fy;    // feet
  };
  // One row for each piece type, in the order of the type numbers that also go to ShapeTurnCentre.
  static const Anchor kAnchors[kShapeTypes] = {
      {0, -21.5, 13, 17, 24, -43, 1, 43, 1, -9, 9, 29},
      {0, -26, 10.5, 27, 27, -25, 4, 25, 4, -10, 10, 28.5},
      {0, -26, 10.5, 33, 25, -34, 10, 34, 10, -12, 12, 28.5},
      {10, -26, 10.5, 33, 25, -34, 10, 34, -10, -20, 0, 28.5},
      {-10, -26, 10.5, 33, 25, -34, -10, 34, 10, 0, 20, 28.5},
      {-10, -11, 11, 33, 25, -34, 10, 34, -8, -12, 12, 28.5},
      {10, -11, 11, 33, 25, -34, -8, 34, 10, -12, 12, 28.5},
  };
  // A type out of range is moved to the nearest valid one, so it can neither read outside the
  // table nor reach ShapeTurnCentre.
  const int t = std::clamp(type, 0, kShapeTypes - 1);
  const Anchor& a = kAnchors[t];
  double cx = 0, cy = 0;
  ShapeTurnCentre(t, &cx, &cy);
  const Vec2 c{cx, cy};
  FigurePose p{};
  p.clinging = 1;
  p.variant = variant;
  p.blink = variant == 2;
  // Only the head nods, and only in phase 1. Body, hands and feet keep their places, since they
  // hold on to the piece.
  const double bob = variant == 1 ? 0.8 : 0;
  // The scale changes the head's size but not its position, so a larger head grows evenly round
  // the same point.
  p.headR = a.hr * creature.headScale;
  p.head = Add(c, Vec2{a.hx, a.hy + bob});
  p.body = c;
  p.bodyRx = a.brx * creature.bodyScale;
  p.bodyRy = a.bry * creature.bodyScale;
  p.hand[0] = Add(c, Vec2{a.lx, a.ly});
  p.hand[1] = Add(c, Vec2{a.rx, a.ry});
  // Each shoulder sits at half its hand's height, so when the hands are at different heights the
  // shoulders tilt with them.
  p.shoulder[0] = Add(c, Vec2{-p.bodyRx * 0.55, a.ly * 0.5});
  p.shoulder[1] = Add(c, Vec2{p.bodyRx * 0.55, a.ry * 0.5});
  p.hip[0] = Add(c, Vec2{a.fx0 * 0.7, p.bodyRy * 0.5});
  p.hip[1] = Add(c, Vec2{a.fx1 * 0.7, p.bodyRy * 0.5});
  p.foot[0] = Add(c, Vec2{a.fx0, a.fy});
  p.foot[1] = Add(c, Vec2{a.fx1, a.fy});
  p.look = 0;
  return p;
}

// The entry point for drawing: takes a pose from either function above and returns the layers in
// drawing order, the first one furthest back.
std::vector<Layer> BuildFigure(const CreatureLook& creature, const FigurePose& pose,
                               const FigureStyle& style) {
  return CFigureBuilder(creature, pose, style).Build();
}
