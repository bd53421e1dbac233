// The fifteen well frames of the meadow scene: a frame round the 280 x 560 well in fifteen
// materials, each one 303 x 572 cell with the sheets' one-pixel border.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BackdropPictures.h"
#include "Paint.h"
#include "SceneArtParts.h"
#include "ThemeArtParts.h"

namespace {

// Picks the texture formula in MaterialTexel. A new value needs its own case there, or its frames
// come out in the flat base colour. Only kMetal also gets rivets in WellFrame.
enum class Material { kWood, kStone, kMetal, kPolished };

// Both colours are 0xRRGGBB numbers that go through Hex before use.
struct FrameStyle {
  Material material;
  int colour, accent;
};

// The position in this table is the frame's number: it picks the file name and also seeds the
// noise, so moving a row changes its pattern as well.
constexpr FrameStyle kStyles[kWellFrameStyles] = {
    {Material::kWood, 0x8A5E3A, 0x5A3A22},     {Material::kWood, 0xC9B896, 0x8E7A5E},
    {Material::kStone, 0x8A8C90, 0x5A5C62},    {Material::kStone, 0xC2A47A, 0x8A7050},
    {Material::kStone, 0x7A8464, 0x5A7A3A},    {Material::kMetal, 0xB89A4E, 0x6E5A2A},
    {Material::kMetal, 0x5A5E66, 0x34363C},    {Material::kPolished, 0x4E8E72, 0x2E5E4A},
    {Material::kPolished, 0xD8D6CE, 0x9A9890}, {Material::kStone, 0x9A4E3E, 0x6A3A30},
    {Material::kPolished, 0xB4D4E4, 0x7EA8C4}, {Material::kMetal, 0xD2B048, 0x8A6E22},
    {Material::kMetal, 0x5E9A86, 0x8A5E3E},    {Material::kStone, 0x50596A, 0x363C4A},
    {Material::kWood, 0x4E6E9E, 0x2E4A72},
};

// The opening the well shows through, inside the cell: the well, where the theme frames leave it.
constexpr int kOpenLeft = kThemeFrameLeft, kOpenTop = kThemeFrameTop, kOpenWidth = kThemeWellWidth,
              kOpenHeight = kThemeWellHeight;

// Gives the unlit colour of one pixel from its place in the cell; WellFrame adds the light and
// shadow. The seed is 200 plus the index, so frames of the same material differ in grain.
Colour MaterialTexel(const FrameStyle& style, int x, int y, int index) {
  const Colour base = Hex(style.colour), accent = Hex(style.accent);
  const uint32_t seed = 200u + static_cast<uint32_t>(index);
  switch (style.material) {
    case Material::kWood: {
      // Planks running along the side: grain lines and knots.
      const int vertical = y > kOpenTop && y < kOpenTop + kOpenHeight;
      // The grain follows the rail: down the sides, across the top and bottom. Noise stretched
      // over 60 pixels one way and 1.6 the other gives long thin lines.
      const float along = vertical ? y : x, across = vertical ? x : y;
      const float grain = FractalNoise(along / 60.0f, across / 1.6f, 4, seed);
      return Mix(base, accent, SmoothStep(0.35f, 0.75f, grain) * 0.7f);
    }
    case Material::kStone: {
      // Courses are 14 pixels high and blocks 18 wide, with odd courses shifted by half a block.
      // At y = 20 the course is 1 and the offset 9, so upright joints fall at x = 9, 27 and so on.
      const int course = y / 14, offset = (course & 1) * 9;
      const int mortar = y % 14 == 0 || (x + offset) % 18 == 0;
      const float n = FractalNoise(x / 4.0f, y / 4.0f, 3, seed);
      return mortar ? Scale(accent, 0.8f) : Scale(Mix(base, accent, 0.3f * n), 0.85f + 0.3f * n);
    }
    case Material::kMetal: {
      const float sheen = 0.8f + 0.3f * std::sin(y / 37.0f + x / 5.0f);
      const float n = FractalNoise(x / 20.0f, y / 20.0f, 2, seed);
      return Scale(Mix(base, accent, 0.25f * n), sheen);
    }
    case Material::kPolished: {
      // The distance from 0.5 is near zero only along the line where the noise crosses that value,
      // which makes thin veins instead of patches.
      const float vein = std::abs(FractalNoise(x / 14.0f, y / 40.0f, 5, seed) - 0.5f);
      return Mix(base, accent, SmoothStep(0.06f, 0.0f, vein) * 0.8f);
    }
  }
  return base;
}

CPicture WellFrame(int index) {
  const FrameStyle& style = kStyles[index];
  CPicture frame(kWellFrameWidth, kWellFrameHeight);
  for (int y = 0; y < kWellFrameHeight; ++y) {
    for (int x = 0; x < kWellFrameWidth; ++x) {
      const int open = x >= kOpenLeft && x < kOpenLeft + kOpenWidth && y >= kOpenTop && y < kOpenTop + kOpenHeight;
      // Pixels of the opening are never set, so they keep whatever a new CPicture holds.
      if (open) continue;
      Colour c = MaterialTexel(style, x, y, index);
      // Lit from the top left: the outer left and top faces bright, the inner faces in shadow.
      const int outerLeft = x < 2, outerRight = x >= kWellFrameWidth - 2, outerBottom = y >= kWellFrameHeight - 2;
      const int innerLeft = x >= kOpenLeft - 2 && x < kOpenLeft && y >= kOpenTop;
      const int innerRight = x >= kOpenLeft + kOpenWidth && x < kOpenLeft + kOpenWidth + 2 && y >= kOpenTop;
      const int innerBottom = y >= kOpenTop + kOpenHeight && y < kOpenTop + kOpenHeight + 2;
      // These steps stack, so their order counts. In the bottom left corner the pixel is first
      // lightened as a left face and then scaled to 0.55, so the shadow has the last word.
      if (outerLeft || y < 1) c = Mix(c, Hex(0xFFFFFF), 0.35f);
      if (outerRight || outerBottom) c = Scale(c, 0.55f);
      if (innerLeft || innerBottom) c = Scale(c, 0.6f);
      if (innerRight) c = Mix(c, Hex(0xFFFFFF), 0.25f);
      frame.Set(x, y, c);
    }
  }
  if (style.material == Material::kMetal) {
    // Rivets come after the edge shading so that it does not tint them. They sit 30 pixels apart
    // from y = 14 to 14 + 18 * 30 = 554, inside the 572 rows.
    for (int k = 0; k < 19; ++k) {
      for (int x : {6, kWellFrameWidth - 6}) {
        frame.Disc(x, 14 + k * 30, 2.2f, Scale(Hex(style.accent), 0.8f), 1.0f, 0.6f);
        frame.Disc(x - 0.6f, 13.4f + k * 30, 1.0f, Mix(Hex(style.colour), Hex(0xFFFFFF), 0.5f), 1.0f, 0.5f);
      }
    }
  }
  return frame;
}

}  // namespace

int WriteWellFrames(const std::string& folder) {
  int ok = 1;
  // The bitwise and remembers a failed sheet while the remaining ones are still written.
  for (int i = 0; i < kWellFrameStyles; ++i)
    ok &= WriteSheet({WellFrame(i)}, 1, NumberedPicture(folder, kWellFramePattern, i));
  return ok;
}
