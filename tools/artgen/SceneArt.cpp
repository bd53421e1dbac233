// The built-in scenes' pictures. Each scene stands on its ground colour (BackdropPictures.h): the
// skies fade into it, and whatever lies inside the well is dark and quiet, so the pieces stay the
// brightest thing on the screen.
#include "SceneArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "BackdropPictures.h"
#include "Paint.h"
#include "SceneArtParts.h"

namespace {

constexpr float kPi = 3.14159265f;

std::string Gfx(const std::string& folder, const char* name) { return folder + "/" + name; }

// ---- Scene 0, the meadow ---------------------------------------------------------------------

CPicture MeadowSky() {
  CPicture sky(kSkyWidth, kSkyHeight);
  // The ramp ends on the scene's ground colour in the last row, where t is 1. The 0.8 power below
  // brings it in a little early: half way down the mix is already 0.57.
  const Colour top = Hex(0x5C98D0), horizon = Hex(kSceneGroundColours[0]);
  for (int y = 0; y < kSkyHeight; ++y) {
    const float t = static_cast<float>(y) / (kSkyHeight - 1);
    const Colour base = Mix(top, horizon, std::pow(t, 0.8f));
    for (int x = 0; x < kSkyWidth; ++x) {
      // Cumulus: a band of puffs in the middle of the sky, none near the horizon.
      const float band = SmoothStep(0.02f, 0.3f, t) * (1.0f - SmoothStep(0.62f, 0.9f, t));
      // Dividing x by more than y stretches the noise sideways, so the puffs are wider than tall.
      const float n = FractalNoise(x / 90.0f, y / 55.0f, 5, 11);
      // The band works by moving the threshold: where it is 1, noise above about 0.45 starts a
      // cloud, and where it is 0 only noise above about 0.95 would, which leaves those rows
      // practically clear.
      const float cloud = SmoothStep(0.52f, 0.7f, n * (0.55f + 0.6f * band));
      const float shade = FractalNoise(x / 40.0f, y / 30.0f + 3.0f, 3, 12);
      // Adding 0.5 * t makes clouds greyer lower down, while the separate noise gives each one
      // light and dark parts.
      const Colour white = Mix(Hex(0xF4F7FA), Hex(0xC9D6E4), Clamp01(0.35f + 0.9f * (shade - 0.5f) + 0.5f * t));
      sky.Set(x, y, Mix(base, white, cloud * 0.92f));
    }
  }
  return sky;
}

// Rows above the far ridge are not painted and stay see-through. The rest is laid down from back
// to front: hills, trees, pond, stream, then flowers, each drawn over the one before.
CPicture MeadowBack() {
  CPicture back(kDesignWidth, kDesignHeight);
  const Colour farHill = Hex(0x93B4C6), midHill = Hex(0x79A267), nearField = Hex(0x5D8B45);
  for (int x = 0; x < kDesignWidth; ++x) {
    // y grows downwards, so a smaller number is a higher hill. The three ridges vary within
    // 284..352, 342..402 and 436..468, and each column takes its band by comparing y with them in
    // that order.
    const float far = Ridge(x, 318, 34, 170, 21);
    const float mid = Ridge(x, 372, 30, 140, 22);
    const float near = Ridge(x, 452, 16, 120, 23);
    for (int y = static_cast<int>(far); y < kDesignHeight; ++y) {
      Colour c;
      if (y < mid) {
        c = Mix(farHill, Hex(0x86A89A), Clamp01((y - far) / 60.0f));
      } else if (y < near) {
        const float shade = FractalNoise(x / 60.0f, y / 25.0f, 4, 24);
        c = Mix(midHill, Hex(0x5F8B55), Clamp01((y - mid) / 90.0f)) ;
        c = Scale(c, 0.88f + 0.24f * shade);
      } else {
        // Noise cells 9 wide and 3 high give short level streaks that read as grass.
        const float grass = FractalNoise(x / 9.0f, y / 3.0f, 3, 25);
        c = Mix(nearField, Hex(0x3C6530), Clamp01((y - near) / 150.0f));
        c = Scale(c, 0.86f + 0.28f * grass);
      }
      back.Set(x, y, c);
    }
  }
  // Trees on the middle hills, left and right of the well.
  const float trees[][3] = {{40, 0, 26}, {118, 0, 20}, {196, 0, 30}, {585, 0, 24}, {742, 0, 28}, {778, 0, 18}};
  for (const auto& tree : trees) {
    const float x = tree[0], r = tree[2];
    // The same Ridge arguments as the middle hills, so each tree stands on the drawn slope with
    // its foot 14 pixels below the crest. If the hill's numbers change, these must change too.
    const float foot = Ridge(x, 372, 30, 140, 22) + 14;
    for (int y = static_cast<int>(foot - r * 0.6f); y < foot + 4; ++y)
      for (int dx = -2; dx <= 2; ++dx) back.Set(static_cast<int>(x) + dx, y, Hex(0x4A3A2A));
    const Colour leaf = Hex(0x3F6E3A);
    // Five overlapping discs spaced 1.3 radians apart round the crown, each lighter than the last
    // from 0.85 to 1.17 of the leaf colour, so the crown looks like clumps and not one ball.
    for (int k = 0; k < 5; ++k) {
      const float a = k * 1.3f;
      back.Disc(x + std::cos(a) * r * 0.45f, foot - r * 1.1f + std::sin(a) * r * 0.3f, r * 0.62f,
                Scale(leaf, 0.85f + 0.08f * k), 1.0f, 1.0f);
    }
    back.Disc(x - r * 0.25f, foot - r * 1.35f, r * 0.35f, Hex(0x5E8E4C), 0.8f, 1.5f);
  }
  // A pond on the right, whose glints a strip draws, and a stream on the left.
  for (int y = 380; y < 412; ++y) {
    for (int x = 560; x < 780; ++x) {
      // Scales both axes so that the pond's rim is at d = 1: the water is an ellipse 108 by 15
      // round (672, 396). The blend below is full inside 0.85 and fades to nothing at the rim.
      const float d = std::hypot((x - 672.0f) / 108.0f, (y - 396.0f) / 15.0f);
      if (d >= 1.0f) continue;
      const Colour water = Mix(Hex(0xA9CDE0), Hex(0x6F9DB8), Clamp01((y - 380) / 30.0f));
      back.Blend(x, y, water, SmoothStep(1.0f, 0.85f, d));
    }
  }
  for (int x = 0; x < 250; ++x) {
    const float centre = 434 + 10 * std::sin(x / 38.0f) + (x - 125) * 0.05f;
    // The half width swings between 3.5 and 7.5 pixels, so it cannot reach zero, where the shading
    // below would divide by it.
    const float half = 5.5f + 2.0f * std::sin(x / 23.0f);
    for (int y = static_cast<int>(centre - half); y <= static_cast<int>(centre + half); ++y)
      back.Blend(x, y, Mix(Hex(0x9DC4D8), Hex(0x6890AA), Clamp01((y - centre + half) / (2 * half))), 0.9f);
  }
  // Flowers in the near meadow, more of them towards the front.
  const Colour petals[] = {Hex(0xF3F1E6), Hex(0xF2D45C), Hex(0xE89AB4), Hex(0xB9A3E3)};
  for (int i = 0; i < 900; ++i) {
    // The second argument of Hash01 numbers the property, here x, then height, then colour, so one
    // index gives unrelated values. Reusing a number with the same seed would tie two properties
    // together.
    const float x = Hash01(i, 1, 26) * kDesignWidth;
    // A power below 1 pushes values towards 1 and so down the picture: a hash of 0.5 becomes 0.62,
    // which is row 546 instead of 530.
    const float y = 460 + std::pow(Hash01(i, 2, 26), 0.7f) * 140;
    // Drops flowers that would float above the near meadow's edge. Skipping costs nothing else,
    // because the hashes depend on i and not on earlier draws.
    if (y < Ridge(x, 452, 16, 120, 23) + 4) continue;
    const Colour c = petals[static_cast<int>(Hash01(i, 3, 26) * 4) % 4];
    // Flowers grow from a radius of 0.7 at row 460 to 2.1 at row 600, which gives the field depth.
    const float r = 0.7f + (y - 460) / 140.0f * 1.4f;
    back.Disc(x, y, r, Scale(c, 0.82f), 1.0f, 0.6f);
  }
  return back;
}

}  // namespace

// Dusk inside the well: a deep blue column with light motes drifting up, repeating every height.
std::string NumberedPicture(const std::string& folder, const char* pattern, int n) {
  char path[96];
  FormNumberedPath(pattern, n, path, sizeof path);
  return folder + "/" + path;
}

// Paints every pixel of the shaft first, which the glows need because Glow skips see-through
// pixels. With a count of 0 only the shaft is left.
CPicture WellMotes(int width, int height, Colour base, Colour mote, uint32_t seed, int count) {
  CPicture rise(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The noise repeats vertically after height / 70 whole cells, so a height that is a multiple
      // of 70 joins its own top without a seam: 560 rows make 8 cells. There is no repeat across.
      const float n = FractalNoise(x / 70.0f, y / 70.0f, 3, seed, 0, height / 70);
      // Darkens the shaft to 0.65 at both side edges, easing back to full brightness 30% of the
      // width in.
      const float edge = 1.0f - 0.35f * SmoothStep(0.3f, 0.0f, std::min(x, width - 1 - x) / static_cast<float>(width));
      rise.Set(x, y, Scale(base, (0.9f + 0.2f * n) * edge));
    }
  }
  for (int i = 0; i < count; ++i) {
    const float x = 6 + Hash01(i, 1, seed) * (width - 12);
    const float y = Hash01(i, 2, seed) * height;
    const float r = 0.8f + Hash01(i, 3, seed) * 1.6f;
    const float a = 0.25f + Hash01(i, 4, seed) * 0.45f;
    // Each mote is drawn a full height above and below as well, so one cut by the bottom edge
    // continues at the top. The copies that fall outside are dropped by the picture's own bounds
    // checks.
    for (float wrap : {-1.0f * height, 0.0f, 1.0f * height}) {
      rise.Glow(x, y + wrap, r * 3.0f, mote, a * 0.35f);
      rise.Disc(x, y + wrap, r * 0.7f, Mix(base, mote, a), 1.0f, 0.8f);
    }
  }
  return rise;
}

namespace {

// Four glinting frames of a strip of water: short bright dashes that come and go.
std::vector<CPicture> Glints(int width, int height, uint32_t seed, Colour light) {
  std::vector<CPicture> frames;
  for (int f = 0; f < kStripCells; ++f) {
    CPicture strip(width, height);
    // About one dash for every 7 pixels of width. Positions come from i and the seed but not the
    // frame, so dashes flash in place instead of jumping about.
    for (int i = 0; i < width / 7; ++i) {
      const float phase = Hash01(i, 1, seed) * 4.0f;
      // A cosine with a period of four frames, so the strip loops. A dash of phase 0 is full in
      // frame 0 and dark in the other three; a phase between two frames shows in both, dimmer.
      const float on = std::cos((f - phase) * kPi / 2.0f);
      if (on <= 0.1f) continue;
      const int x = static_cast<int>(Hash01(i, 2, seed) * (width - 4));
      const int y = static_cast<int>(Hash01(i, 3, seed) * (height - 1));
      // A brighter moment is also longer: 5 pixels when fully on, 2 when barely lit. The middle
      // pixel is the strongest.
      const int length = 2 + static_cast<int>(on * 3);
      for (int k = 0; k < length; ++k) strip.Set(x + k, y, Mix(Hex(0x7FA6BD), light, on * (k == length / 2 ? 1.0f : 0.7f)));
    }
    frames.push_back(strip);
  }
  return frames;
}

// Grass tips and small flowers along the well's top edge, swaying through four frames.
std::vector<CPicture> GrassFringe(int width, int height) {
  std::vector<CPicture> frames;
  for (int f = 0; f < kStripCells; ++f) {
    CPicture strip(width, height);
    for (int i = 0; i < width / 3; ++i) {
      // One blade every 3 pixels, moved by up to 2, so the row is irregular without gaps growing
      // large.
      const float x0 = i * 3 + Hash01(i, 1, 31) * 2;
      const float tall = 3 + Hash01(i, 2, 31) * (height - 3);
      // The blade's own offset in the sine keeps neighbours out of step. A quarter turn per frame
      // brings the fourth step back to the first.
      const float sway = std::sin(f * kPi / 2.0f + Hash01(i, 3, 31) * 6.0f) * 0.9f;
      for (int k = 0; k < static_cast<int>(tall); ++k) {
        // The shift grows with height, so the root stays put and only the tip moves.
        const float x = x0 + sway * k / tall;
        strip.Set(static_cast<int>(x), height - 1 - k, Mix(Hex(0x3E6B31), Hex(0x7FAE5A), k / tall));
      }
      // Roughly one blade in eight has a flower, set in the row of its topmost pixel: a blade 5
      // tall fills rows height - 1 to height - 5, and the flower is in height - 5.
      if (Hash01(i, 4, 31) < 0.12f)
        strip.Set(static_cast<int>(x0 + sway), height - static_cast<int>(tall), Hex(0xF2E06A));
    }
    frames.push_back(strip);
  }
  return frames;
}

// ---- Scene 1, the reef -----------------------------------------------------------------------

CPicture ReefBack() {
  const int w = kReefBackWidth, h = kReefBackHeight;
  CPicture back(w, h);
  const Colour surface = Hex(0x3B8DB4), deep = Hex(kSceneGroundColours[1]);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float t = static_cast<float>(y) / (h - 1);
      Colour c = Mix(surface, deep, std::pow(t, 0.7f));
      // Rays of light slanting down from the surface.
      const float ray = std::pow(Clamp01(std::sin((x + y * 0.35f) / 31.0f) * 0.5f + 0.5f), 6.0f) *
                        (1.0f - t) * (0.5f + 0.5f * FractalNoise(x / 50.0f, 0.0f, 2, 41));
      // The sixth power used for ray thins a soft wave into narrow shafts: a wave value of 0.5
      // leaves only 0.016. The factor 1 - t has faded them out by the bottom row.
      c = Mix(c, Hex(0x9FD7E8), ray * 0.35f);
      back.Set(x, y, c);
    }
  }
  // The reef: rocks and corals along the floor, taller at the sides.
  for (int x = 0; x < w; ++x) {
    const float side = std::abs(x - w / 2.0f) / (w / 2.0f);
    // side is 0 in the middle and 1 at the edges, so the mean top rises from row 420 to row 330,
    // leaving a hollow in the centre. The corals and seaweed repeat this formula to find their
    // footing, so all three must be changed together.
    const float top = Ridge(x, 420 - 90 * side * side, 18, 40, 42);
    for (int y = static_cast<int>(top); y < h; ++y) {
      const float n = FractalNoise(x / 14.0f, y / 14.0f, 4, 43);
      const Colour rock = Mix(Hex(0x1E4A5A), Hex(0x0F2C3C), Clamp01((y - top) / 70.0f));
      back.Set(x, y, Scale(rock, 0.8f + 0.4f * n));
    }
  }
  // Corals and sea fans, muted by the water.
  const Colour corals[] = {Hex(0xB0607A), Hex(0xC98A5A), Hex(0x7A6FB0), Hex(0x5E9E8A)};
  for (int i = 0; i < 26; ++i) {
    const float x = Hash01(i, 1, 44) * w;
    // Keeps coral roots out of the middle 240 pixels. Seaweed starts near the edges, and the fish
    // have a similar gap of 200.
    if (std::abs(x - w / 2.0f) < 120) continue;
    const float side = std::abs(x - w / 2.0f) / (w / 2.0f);
    const float foot = Ridge(x, 420 - 90 * side * side, 18, 40, 42) + 6;
    const Colour c = Mix(corals[i % 4], Hex(0x1C4D66), 0.45f);
    const int branches = 3 + i % 3;
    for (int b = 0; b < branches; ++b) {
      // -kPi / 2 points up, and branches spread from there in steps of 0.45 radians, about 26
      // degrees. Four branches lie at -0.9, -0.45, 0 and 0.45 from upright.
      const float angle = -kPi / 2 + (b - branches / 2.0f) * 0.45f;
      const float length = 18 + Hash01(i, b + 5, 44) * 26;
      // Steps of 0.7 are shorter than the smallest disc radius of about 1.2, so the discs merge
      // into an unbroken stem.
      for (float s = 0; s < length; s += 0.7f) {
        const float bend = std::sin(s / 9.0f + b) * 2.0f;
        back.Disc(x + std::cos(angle) * s + bend, foot + std::sin(angle) * s, 2.2f - s / length, c, 1.0f, 0.7f);
      }
    }
  }
  // Seaweed swaying up from the sides.
  for (int i = 0; i < 14; ++i) {
    // Seven strands from each side, 22 pixels apart: x = 10 to 142 on the left, and the same
    // spacing inwards from w - 12 on the right.
    const float x0 = i < 7 ? 10 + i * 22.0f : w - 12 - (i - 7) * 22.0f;
    const float side = std::abs(x0 - w / 2.0f) / (w / 2.0f);
    const float foot = Ridge(x0, 420 - 90 * side * side, 18, 40, 42) + 10;
    const float height = 90 + Hash01(i, 1, 45) * 110;
    for (float s = 0; s < height; s += 0.5f) {
      // Multiplying by s / height holds the root still and lets the tip swing the full 6 pixels.
      // The radius shrinks from 3.2 to 0.6 on the way up.
      const float x = x0 + std::sin(s / 18.0f + i) * 6.0f * (s / height);
      back.Disc(x, foot - s, 2.6f * (1.0f - s / height) + 0.6f, Mix(Hex(0x3E7A4A), Hex(0x1F4A46), s / height), 1.0f, 0.6f);
    }
  }
  // Far fish: small dark silhouettes.
  for (int i = 0; i < 16; ++i) {
    const float x = Hash01(i, 1, 46) * w, y = 60 + Hash01(i, 2, 46) * 220;
    if (std::abs(x - w / 2.0f) < 100) continue;
    const Colour fish = Mix(Hex(0x1C5675), Hex(0x2E7FA8), y / 400.0f);
    // Nine discs in a row whose radii follow half a sine, 0.8 at the ends and 2.6 in the middle,
    // form a spindle-shaped body. The extra disc at x - 1 thickens the left end into a tail.
    for (int k = 0; k < 9; ++k) back.Disc(x + k, y, 2.6f * std::sin((k + 1) / 10.0f * kPi), fish, 1.0f, 0.5f);
    back.Disc(x - 1, y, 1.6f, fish, 1.0f, 0.5f);
  }
  return back;
}

CPicture ReefRise() {
  const int w = kReefRiseWidth, h = kReefRiseHeight;
  CPicture rise(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float t = static_cast<float>(y) / (h - 1);
      const float n = FractalNoise(x / 60.0f, y / 60.0f, 3, 47);
      rise.Set(x, y, Scale(Mix(Hex(0x14405E), Hex(0x0B2840), t), 0.92f + 0.16f * n));
    }
  // Bubbles: thin bright rims with a glint, and a few larger ones.
  for (int i = 0; i < 150; ++i) {
    const float x = 60 + Hash01(i, 1, 48) * (w - 120), y = Hash01(i, 2, 48) * h;
    // Cubing the hash makes small bubbles common and large ones rare: 0.5 gives a radius of 1.9,
    // while the limit is 6.7.
    const float r = 1.2f + std::pow(Hash01(i, 3, 48), 3.0f) * 5.5f;
    const Colour rim = Mix(Hex(0x2A6A8A), Hex(0xB9E4F2), 0.35f + 0.4f * Hash01(i, 4, 48));
    // 48 points round the circle are enough for the largest bubble, whose rim is about 42 pixels
    // long. On small ones several points hit the same pixel and strengthen it.
    for (int a = 0; a < 48; ++a) {
      const float angle = a * kPi / 24.0f;
      rise.Blend(static_cast<int>(x + std::cos(angle) * r), static_cast<int>(y + std::sin(angle) * r), rim, 0.75f);
    }
    rise.Disc(x - r * 0.4f, y - r * 0.4f, std::max(r * 0.22f, 0.5f), Hex(0xDFF5FA), 0.8f, 0.5f);
  }
  return rise;
}

std::vector<CPicture> Jellyfish() {
  std::vector<CPicture> frames;
  const int w = kReefFigureWidth, h = kReefFigureHeight;
  for (int f = 0; f < 6; ++f) {
    CPicture jelly(w, h);
    // A sixth of a turn per frame, so the sixth step returns to the start and the animation loops.
    const float pulse = std::sin(f * kPi / 3.0f);
    // The bell widens as it flattens and narrows as it stretches, by up to about 3.5 pixels either
    // way, which reads as swimming strokes.
    const float bellW = 27 + 4 * pulse, bellH = 21 - 4 * pulse;
    const float cx = w / 2.0f, top = 8 + 2 * pulse;
    // Tentacles first, behind the bell.
    for (int t = 0; t < 6; ++t) {
      // Spreads the six roots evenly from -0.7 to 0.7 of the bell's half width, inside its rim, so
      // the bell drawn next hides where they begin.
      const float x0 = cx - bellW * 0.7f + t * bellW * 0.28f;
      for (float s = 0; s < 46 - 4 * pulse; s += 0.5f) {
        // Subtracting the frame's angle makes the wave travel down the tentacle, one full cycle in
        // six frames. The swing widens with s, so the ends move most.
        const float x = x0 + std::sin(s / 7.0f - f * kPi / 3.0f + t) * (1.5f + s / 14.0f);
        jelly.Set(static_cast<int>(x), static_cast<int>(top + bellH + s), Mix(Hex(0xC99BD6), Hex(0x5A6FA8), s / 50.0f));
      }
    }
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const float dx = (x + 0.5f - cx) / bellW, dy = (y + 0.5f - top - bellH) / bellH;
        // Keeps the upper half of the ellipse and a thin strip below its centre, giving a dome
        // with a nearly flat underside.
        if (dy > 0.15f || dx * dx + dy * dy > 1.0f) continue;
        const float rim = std::sqrt(dx * dx + dy * dy);
        Colour c = Mix(Hex(0x8E6FC2), Hex(0xE3A6D8), Clamp01(1.0f - rim * 0.9f + 0.2f * pulse));
        if (rim > 0.86f) c = Mix(c, Hex(0xF6DDF0), 0.6f);
        jelly.Set(x, y, c);
      }
    }
    // Comes last, because Glow brightens only pixels that are already visible; the ground round
    // the jellyfish stays see-through.
    jelly.Glow(cx - bellW * 0.25f, top + bellH * 0.55f, bellW * 0.5f, Hex(0xFFFFFF), 0.25f);
    frames.push_back(jelly);
  }
  return frames;
}

}  // namespace

// A stone ledge or pillar with moss or barnacles: the reef's and the night's well frames.
CPicture FrameBeam(int width, int height, Colour stone, Colour growth, uint32_t seed, int vertical) {
  CPicture beam(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Swapping the axes here lets one body serve ledges and pillars: the grain runs lengthwise,
      // and the light falls from the top of a ledge or the left of a pillar, from 1.15 down to
      // about 0.6.
      const float along = vertical ? y : x, across = vertical ? x : y;
      const float span = vertical ? width : height;
      const float n = FractalNoise(along / 11.0f, across / 5.0f, 4, seed);
      const float light = 1.15f - 0.55f * (across / span);
      Colour c = Scale(stone, (0.75f + 0.45f * n) * light);
      // Picks out the first two pixels across as a lit edge; the next line darkens only the last
      // one.
      if (across < 1.5f) c = Mix(c, Hex(0xE8E2D0), 0.35f);
      if (across > span - 1.5f) c = Scale(c, 0.55f);
      // A different seed keeps the growth from following the stone's own light and dark patches.
      // Only noise above 0.62 shows, so it forms separate patches with soft borders.
      const float g = FractalNoise(along / 17.0f, across / 6.0f, 3, seed + 5);
      if (g > 0.62f) c = Mix(c, growth, SmoothStep(0.62f, 0.75f, g) * 0.8f);
      beam.Set(x, y, c);
    }
  }
  return beam;
}

namespace {

// ---- Scene 2, the alpine heights -----------------------------------------------------------------

CPicture AlpineBack() {
  CPicture back(kDesignWidth, kDesignHeight);
  const Colour sky = Hex(kSceneGroundColours[2]);
  for (int x = 0; x < kDesignWidth; ++x) {
    // Raises the far range by up to 30 pixels round x = 420, fading sideways, so that one summit
    // stands out. Subtracting lifts it because y grows downwards.
    const float far = Ridge(x, 190, 70, 110, 51, 5) - 30 * std::exp(-std::pow((x - 420) / 120.0f, 2));
    const float near = Ridge(x, 300, 60, 150, 52, 5);
    const float forest = Ridge(x, 470, 10, 30, 53, 3);
    for (int y = static_cast<int>(far); y < kDesignHeight; ++y) {
      Colour c;
      if (y < near) {
        // Snow is full to 20 pixels below the ridge and gone at 45. The noise weakens it unevenly,
        // and the later step from 0.3 to 0.6 turns that into a ragged snow line instead of a level
        // one.
        const float snow = SmoothStep(far + 45, far + 20, y) * (0.6f + 0.4f * FractalNoise(x / 8.0f, y / 8.0f, 3, 54));
        const float face = FractalNoise(x / 30.0f, y / 18.0f, 4, 55);
        c = Mix(Mix(Hex(0x8FA3BE), Hex(0x7890AE), face), Hex(0xEEF3F8), SmoothStep(0.3f, 0.6f, snow));
        // A quarter of sky colour over the far range makes it look distant; the near range gets
        // none.
        c = Mix(c, sky, 0.25f);
      } else if (y < forest) {
        const float snow = SmoothStep(near + 30, near + 6, y) * (0.7f + 0.3f * FractalNoise(x / 7.0f, y / 7.0f, 3, 56));
        const float face = FractalNoise(x / 22.0f, y / 14.0f, 4, 57);
        c = Mix(Mix(Hex(0x5E7592), Hex(0x4B6080), face), Hex(0xE4ECF4), SmoothStep(0.35f, 0.6f, snow));
      } else {
        const float drift = FractalNoise(x / 40.0f, y / 20.0f, 3, 58);
        c = Mix(Hex(0xDCE6F0), Hex(0xB9C9DC), Clamp01((y - forest) / 130.0f + 0.3f * drift));
      }
      back.Set(x, y, c);
    }
  }
  // A frozen lake on the left, whose glints a strip draws.
  for (int y = 236; y < 256; ++y)
    for (int x = 0; x < 150; ++x) {
      const float d = std::hypot((x - 58.0f) / 95.0f, (y - 246.0f) / 9.0f);
      if (d < 1.0f) back.Blend(x, y, Mix(Hex(0xC6D8EA), Hex(0x9DB5CF), (y - 236) / 20.0f), SmoothStep(1.0f, 0.8f, d));
    }
  // Pine forest along the foot, a row behind a row.
  for (int row = 0; row < 3; ++row) {
    // Row 0 is the farthest and is drawn first. Later rows are darker, start 26 pixels lower and
    // are 10 pixels taller, so they overlap it like nearer trees.
    const Colour pine = Mix(Hex(0x3F5A66), Hex(0x24384A), row / 2.0f);
    for (int i = 0; i < 70; ++i) {
      const float x = Hash01(i, row, 59) * kDesignWidth;
      // Repeats the Ridge arguments of the forest line above, so the trees follow the snowfield's
      // edge.
      const float foot = Ridge(x, 470, 10, 30, 53, 3) + 20 + row * 26 + Hash01(i, row + 7, 59) * 12;
      const float tall = 26 + row * 10 + Hash01(i, row + 3, 59) * 16;
      for (int y = static_cast<int>(foot - tall); y < foot; ++y) {
        // The half width is 0.28 of the distance below the tip, so a pine 40 high is about 22 wide
        // at its foot.
        const float half = (y - (foot - tall)) / tall * tall * 0.28f;
        for (int dx = static_cast<int>(-half); dx <= static_cast<int>(half); ++dx) {
          // Marks the top one or two rows of every 8, on the left half only, which looks like snow
          // lying on layered branches.
          const float snow = (std::fmod(y - foot + tall, 8.0f) < 1.5f && dx < 0) ? 0.55f : 0.0f;
          back.Set(static_cast<int>(x) + dx, y, Mix(pine, Hex(0xE6EEF6), snow));
        }
      }
    }
  }
  // The castle on its crag, right of the well: towers, walls and a row of windows a strip lights.
  const Colour wall = Hex(0x7D8699), shade = Hex(0x5D6577);
  // x1 and y1 are exclusive. The left half keeps colour c and the right half is shaded, so each
  // block looks round and lit from the left.
  auto block = [&](int x0, int y0, int x1, int y1, Colour c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const float n = FractalNoise(x / 4.0f, y / 3.0f, 2, 60);
        back.Set(x, y, Scale(x < (x0 + x1) / 2 ? c : Mix(c, shade, 0.5f), 0.9f + 0.2f * n));
      }
  };
  // The crag the castle stands on: a rock wedge from under its walls down into the near range.
  for (int y = 205; y < 330; ++y) {
    // The wedge is 156 pixels wide at row 205 and widens by a little over one pixel per row.
    const float half = 78 + (y - 205) * 0.55f;
    for (int x = static_cast<int>(690 - half); x <= static_cast<int>(690 + half); ++x) {
      const float ridge = Ridge(x, 300, 60, 150, 52, 5);
      // Stops 4 pixels below the near ridge, so the near range seems to stand in front of the
      // crag. The Ridge arguments must match those of that range.
      if (y > ridge + 4) continue;
      const float edge = half - std::abs(x - 690.0f);
      const float n = FractalNoise(x / 9.0f, y / 6.0f, 3, 68);
      // Noise eats up to 6 pixels into each side, so the crag gets a broken edge instead of
      // straight lines.
      if (edge < 6 * n) continue;
      const float snow = y < 214 + 6 * n ? 0.7f : 0.0f;
      back.Set(x, y, Mix(Scale(Mix(Hex(0x66778F), Hex(0x4E5F78), (y - 205) / 110.0f), 0.85f + 0.3f * n),
                         Hex(0xE6EEF6), snow));
    }
  }
  // The long wall goes first and the towers over it. All of them overwrite the top of the crag,
  // which therefore has to be drawn earlier.
  block(620, 158, 760, 215, wall);
  block(612, 120, 648, 215, wall);
  block(730, 112, 762, 215, wall);
  block(668, 96, 700, 160, wall);
  // The left edges, widths and tops repeat the three tower blocks above and must be changed with
  // them. Each roof is 22 rows high and ends 2 pixels beyond the tower on both sides; its first
  // four rows carry snow.
  for (int t : {612, 668, 730}) {
    const int w = t == 668 ? 32 : (t == 612 ? 36 : 32);
    const int top = t == 668 ? 96 : (t == 612 ? 120 : 112);
    for (int y = 0; y < 22; ++y)
      for (int x = -2; x < w + 2; ++x)
        if (std::abs(x - w / 2.0f) < (y + 1) * (w / 2.0f + 2) / 22.0f)
          back.Set(t + x, top - 22 + y, Mix(Hex(0x8A5560), Hex(0xE9EEF4), y < 4 ? 0.6f : 0.0f));
  }
  // Battlements on the long wall: 3 columns of stone, then a gap of 5, in the six rows above its
  // top at 158.
  for (int x = 620; x < 760; x += 8)
    for (int y = 152; y < 158; ++y) back.Set(x, y, wall), back.Set(x + 1, y, wall), back.Set(x + 2, y, wall);
  return back;
}

// A faint cloud wisp on the alpine sky, its edge mixed with the sky colour it is drawn on. Eight
// layers of them drift at their own speeds, so most are empty and the rest only just show.
CPicture CloudWisp(int n) {
  CPicture wisp(kAlpineTileWidth, kAlpineTileHeight);
  // Returning the empty picture, rather than skipping the tile, still lets the caller write a file
  // for this number.
  if (n >= 3) return wisp;
  const Colour sky = Hex(kSceneGroundColours[2]);
  const float cx = kAlpineTileWidth / 2.0f, cy = kAlpineTileHeight / 2.0f;
  // The first three wisps shrink from 30 x 5 to 24 x 4 and 18 x 3 in radius.
  const float rx = 30 - n * 6.0f, ry = 5 - n * 1.0f;
  for (int y = 0; y < kAlpineTileHeight; ++y)
    for (int x = 0; x < kAlpineTileWidth; ++x) {
      const float d = std::hypot((x - cx) / rx, (y - cy) / ry);
      const float puff = FractalNoise(x / 9.0f, y / 4.0f, 3, 61 + n);
      const float a = Clamp01((1.0f - d) * 2.0f * (0.4f + puff)) * 0.4f;
      // Visibility is on or off, so strengths too weak to notice are left see-through and the rest
      // is stored already mixed with the sky, at no more than 0.4.
      if (a < 0.06f) continue;
      wisp.Set(x, y, Mix(sky, Hex(0xF4F7FB), a));
    }
  return wisp;
}

// Snow falling in the well: a deep blue shaft with flakes, repeating every height.
CPicture AlpineFall() {
  // A count of 0 asks for the shaft without motes. The flakes below mix from the same dark blue,
  // so the shaft colour has to be changed in both places.
  CPicture fall = WellMotes(kRiseWidth, kRiseHeight, Hex(0x1A2B44), Hex(0xE8F0F8), 62, 0);
  for (int i = 0; i < 260; ++i) {
    const float x = 4 + Hash01(i, 1, 63) * (kRiseWidth - 8), y = Hash01(i, 2, 63) * kRiseHeight;
    // Squaring the hash favours small flakes: 0.5 gives a radius of 1.05 out of a possible 2.4.
    const float r = 0.6f + std::pow(Hash01(i, 3, 63), 2.0f) * 1.8f;
    const float a = 0.3f + 0.5f * Hash01(i, 4, 63);
    // As with the motes, the extra copies carry flakes across the top and bottom edges so the
    // picture can repeat.
    for (float wrap : {-1.0f * kRiseHeight, 0.0f, 1.0f * kRiseHeight})
      fall.Disc(x, y + wrap, r, Mix(Hex(0x1A2B44), Hex(0xEAF2FA), a), 1.0f, 0.7f);
  }
  return fall;
}

// The castle-gate frame of the alpine well: stone blocks round a 280-pixel opening, snow on top.
CPicture AlpineFrame(int height) {
  CPicture frame(kAlpineFrameWidth, height);
  const int side = 20, top = 10, bottom = 10;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < kAlpineFrameWidth; ++x) {
      // Pixels of the opening are skipped and stay see-through, so what lies behind the frame
      // shows there. The sides are 20 wide, the top and bottom 10 high.
      const int inside = x >= side && x < kAlpineFrameWidth - side && y >= top && y < height - bottom;
      if (inside) continue;
      // Odd courses move by half of a 20-pixel block, so the upright joints fall at x = 0, 20, 40
      // in one course and 10, 30, 50 in the next.
      const int course = y / 16, offset = (course & 1) * 10;
      const int mortar = (y % 16 == 0) || ((x + offset) % 20 == 0);
      const float n = FractalNoise(x / 5.0f, y / 5.0f, 3, 64);
      Colour c = Scale(Hex(0x8791A3), 0.8f + 0.3f * n);
      if (mortar) c = Hex(0x555D6C);
      // Comes after the mortar, so snow covers the joints in the first four rows.
      if (y < 4) c = Mix(c, Hex(0xF0F4F8), 0.85f);
      frame.Set(x, y, c);
    }
  }
  return frame;
}

// Warm windows that flicker one after another (a strip's four frames).
std::vector<CPicture> Windows(int width, int height) {
  std::vector<CPicture> frames;
  for (int f = 0; f < kStripCells; ++f) {
    CPicture strip(width, height);
    for (int w = 0; w < 7; ++w) {
      const int x0 = 6 + w * 15;
      // The glow runs between 0.3 and 1 over a cycle of four frames. The step of 1.7 frames per
      // window puts neighbours out of phase, so they do not pulse together.
      const float glow = 0.65f + 0.35f * std::cos((f + w * 1.7f) * kPi / 2.0f);
      for (int y = 1; y < height - 1; ++y)
        for (int x = x0; x < x0 + 4 && x < width; ++x) strip.Set(x, y, Mix(Hex(0x6A4A2A), Hex(0xFFD37A), glow));
    }
    frames.push_back(strip);
  }
  return frames;
}

// Icicles along the well's top edge; a glint runs along them through four frames.
std::vector<CPicture> Icicles(int width, int height) {
  std::vector<CPicture> frames;
  for (int f = 0; f < kStripCells; ++f) {
    CPicture strip(width, height);
    for (int i = 0; i < width / 4; ++i) {
      const int x = i * 4 + static_cast<int>(Hash01(i, 1, 65) * 2);
      const int length = 2 + static_cast<int>(Hash01(i, 2, 65) * (height - 2));
      // The crest sits where i / 10 equals the frame, so it moves 10 icicles, or 40 pixels, to the
      // right each frame. It is back at the start after four, and max cuts off the negative half
      // of the wave.
      const float glint = std::max(0.0f, std::cos((i / 10.0f - f) * kPi / 2.0f));
      // The glint is strongest at the root and fades towards the tip, while the length stays the
      // same in every frame because its hash does not use f.
      for (int k = 0; k < length; ++k)
        strip.Set(x, k, Mix(Hex(0xB8CCE0), Hex(0xFFFFFF), glint * (1.0f - k / static_cast<float>(length))));
    }
    frames.push_back(strip);
  }
  return frames;
}

// ---- Scene 3, the night -----------------------------------------------------------------------

std::vector<CPicture> Lantern() {
  std::vector<CPicture> frames;
  const int w = kNightFigureWidth, h = kNightFigureHeight;
  for (int f = 0; f < kNightFigureFrames; ++f) {
    CPicture lantern(w, h);
    const Colour iron = Hex(0x2E2A30), rim = Hex(0x5A5258);
    // The hook and chain.
    for (int y = 0; y < 24; ++y) lantern.Set(w / 2, y, (y % 4 < 2) ? rim : iron);
    for (int x = w / 2 - 3; x <= w / 2 + 3; ++x) lantern.Set(x, 0, rim);
    // The roof, the glass and the base.
    for (int y = 24; y < 32; ++y)
      for (int x = w / 2 - (y - 22); x <= w / 2 + (y - 22); ++x) lantern.Set(x, y, y == 31 ? rim : iron);
    // A product of two waves of different speeds makes the light uneven. It stays within 0.6 and
    // 1.
    const float flicker = 0.8f + 0.2f * std::sin(f * kPi / 4.0f) * std::cos(f * 1.3f);
    for (int y = 32; y < 70; ++y) {
      for (int x = 3; x < w - 3; ++x) {
        const int bar = x == 3 || x == w - 4 || x == w / 2;
        // Light spreads from a point in the lower half of the glass, as an ellipse taller than
        // wide, roughly where the flame is drawn.
        const float d = std::hypot((x - w / 2.0f) / 9.0f, (y - 54.0f) / 16.0f);
        const Colour glass = Mix(Hex(0x7A4A1A), Hex(0xFFE2A0), Clamp01((1.1f - d) * flicker));
        lantern.Set(x, y, bar ? iron : glass);
      }
    }
    // The flame: taller and brighter through the frames.
    const float flame = 7 + 3 * std::sin(f * kPi / 4.0f + 0.6f);
    for (int y = 0; y < static_cast<int>(flame); ++y) {
      const float half = 2.2f * std::sin((y + 1) / flame * kPi) + 0.3f;
      // In every third frame, starting with frame 1, the upper part moves one pixel right and the
      // tip seems to lick sideways.
      for (int x = static_cast<int>(w / 2 - half); x <= static_cast<int>(w / 2 + half); ++x)
        lantern.Set(x + (f % 3 == 1 ? 1 : 0) * (y > flame / 2), 62 - y, Mix(Hex(0xFFF6D0), Hex(0xFFB040), y / flame));
    }
    for (int y = 70; y < 76; ++y)
      for (int x = 2; x < w - 2; ++x) lantern.Set(x, y, y == 70 ? rim : iron);
    for (int x = w / 2 - 2; x <= w / 2 + 2; ++x) lantern.Set(x, 76, iron);
    frames.push_back(lantern);
  }
  return frames;
}

// ---- Scene 4, the works -------------------------------------------------------------------------

CPicture WorksFront(int variant) {
  const Colour tints[kWorksFronts] = {Hex(0x5A636E), Hex(0x6E5646), Hex(0x4A6662), Hex(0x6A4A50)};
  // variant indexes the table unchecked, so it must lie in 0..kWorksFronts - 1. It also changes
  // the noise seed, so the fronts differ in wear as well as tint.
  const Colour steel = tints[variant];
  CPicture front(kWorksFrontWidth, kWorksFrontHeight);
  const int margin = 20;
  for (int y = 0; y < kWorksFrontHeight; ++y) {
    for (int x = 0; x < kWorksFrontWidth; ++x) {
      // The back plate is painted and not left see-through, so the whole front is visible.
      const int inside = x >= margin && x < kWorksFrontWidth - margin && y >= margin && y < kWorksFrontHeight - margin;
      const float n = FractalNoise(x / 30.0f, y / 30.0f, 3, 70 + variant);
      if (inside) {
        // The well's back plate: dark, with faint ribs every 40 pixels.
        const int rib = (y - margin) % 40 == 0 || (x - margin) % 70 == 0;
        Colour c = Scale(Mix(Hex(0x1A1E24), steel, 0.18f), 0.9f + 0.2f * n);
        if (rib) c = Scale(c, 1.25f);
        front.Set(x, y, c);
        continue;
      }
      const int edge = std::min({x, y, kWorksFrontWidth - 1 - x, kWorksFrontHeight - 1 - y});
      // Measures to the lines on which the opening's sides lie, not just to the sides themselves.
      // The dark groove therefore runs on to the outer edge and splits off the four corners as
      // square plates.
      const int inner = std::min({std::abs(x - margin), std::abs(y - margin), std::abs(kWorksFrontWidth - margin - 1 - x),
                                  std::abs(kWorksFrontHeight - margin - 1 - y)});
      Colour c = Scale(steel, 0.85f + 0.3f * n);
      // The outer bevel is bright only in the upper left quarter and dark elsewhere, as if lit
      // from that side.
      if (edge < 2) c = Scale(c, (x < kWorksFrontWidth / 2 && y < kWorksFrontHeight / 2) ? 1.45f : 0.6f);
      if (inner < 2) c = Scale(c, 0.55f);
      front.Set(x, y, c);
    }
  }
  // Rivets round the frame.
  for (int k = 0; k * 30 < kWorksFrontHeight; ++k)
    for (int x : {10, kWorksFrontWidth - 10}) {
      front.Disc(x, 15 + k * 30, 2.6f, Scale(steel, 0.6f), 1.0f, 0.6f);
      // A smaller bright disc, moved 0.8 up and left, turns the flat dot into a domed rivet.
      front.Disc(x - 0.8f, 14.2f + k * 30, 1.3f, Scale(steel, 1.6f), 1.0f, 0.5f);
    }
  return front;
}

// The wall plate the works tile over the screen in mirror images: a riveted, worn panel.
CPicture WorksWall() {
  CPicture wall(kWorksPanelWidth, kWorksPanelHeight);
  for (int y = 0; y < kWorksPanelHeight; ++y)
    for (int x = 0; x < kWorksPanelWidth; ++x) {
      const float n = FractalNoise(x / 25.0f, y / 25.0f, 4, 75);
      // Cells 2 wide and 40 high make long upright scratches, added faintly to the broad wear.
      const float scratch = FractalNoise(x / 2.0f, y / 40.0f, 2, 76);
      Colour c = Scale(Hex(0x35363D), 0.85f + 0.25f * n + 0.08f * scratch);
      // Only the left and top edges have the dark seam; the next line adds a lit one just inside
      // it, so the plate looks raised.
      const int seam = x < 2 || y < 2;
      if (seam) c = Scale(c, 0.55f);
      if (x == 2 || y == 2) c = Scale(c, 1.25f);
      wall.Set(x, y, c);
    }
  for (int rx : {10, kWorksPanelWidth - 10})
    for (int ry : {10, kWorksPanelHeight - 10}) {
      wall.Disc(rx, ry, 2.5f, Hex(0x26272C), 1.0f, 0.6f);
      wall.Disc(rx - 0.7f, ry - 0.7f, 1.1f, Hex(0x6A6C76), 1.0f, 0.5f);
    }
  return wall;
}

// A machine beside the well: pipes, a gauge and a valve wheel on a see-through ground.
CPicture WorksMachine() {
  CPicture machine(kWorksPanelWidth, kWorksPanelHeight);
  const Colour copper = Hex(0x8A5A3A), pipe = Hex(0x5A5E66);
  // Brightness peaks at row 88, above the pipe's middle, and drops to 0.88 at its lower edge,
  // which makes it look round. The copper pipe is shaded the same way and drawn after, so it
  // crosses in front.
  for (int x = 0; x < kWorksPanelWidth; ++x)
    for (int y = 84; y < 96; ++y) machine.Set(x, y, Scale(pipe, 1.3f - 0.06f * std::abs(y - 88)));
  for (int y = 0; y < kWorksPanelHeight; ++y)
    for (int x = 118; x < 130; ++x) machine.Set(x, y, Scale(copper, 1.3f - 0.07f * std::abs(x - 122)));
  // The gauge.
  machine.Disc(56, 48, 24, Hex(0x3A3C42), 1.0f, 0.8f);
  // Covers all but a ring 4 pixels wide of the darker disc, which is left as the gauge's rim.
  machine.Disc(56, 48, 20, Hex(0xC8C4B4), 1.0f, 0.8f);
  for (int k = 0; k < 9; ++k) {
    // Nine marks from 0.8 to 2.2 half turns. With y downwards 1.5 is straight up, so the fifth
    // mark is at the top and the gap is at the bottom.
    const float a = kPi * (0.8f + k * 0.175f);
    machine.Disc(56 + std::cos(a) * 16, 48 + std::sin(a) * 16, 1.0f, Hex(0x2A2A2A), 1.0f, 0.5f);
  }
  // (0.6, -0.8) has length 1, so the needle points up and right and ends 14 pixels from the
  // centre, short of the marks at 16.
  for (int s = 0; s < 15; ++s) machine.Set(56 + s * 0.6f, 48 - s * 0.8f, Hex(0xA03A2A));
  // The valve wheel on the copper pipe.
  for (int a = 0; a < 64; ++a) {
    // 64 points on a radius of 13 lie about 1.3 pixels apart, closer than the discs' radius, so
    // they join into a closed ring.
    const float angle = a * kPi / 32.0f;
    machine.Disc(124 + std::cos(angle) * 13, 40 + std::sin(angle) * 13, 1.6f, Hex(0xA04A36), 1.0f, 0.5f);
  }
  for (int k = 0; k < 4; ++k)
    for (int s = 0; s < 13; ++s) {
      // The eighth of a turn sets the four spokes on the diagonals, clear of the upright pipe
      // behind them.
      const float angle = k * kPi / 2.0f + kPi / 4.0f;
      machine.Disc(124 + std::cos(angle) * s, 40 + std::sin(angle) * s, 1.0f, Hex(0x8A3A2A), 1.0f, 0.4f);
    }
  return machine;
}

std::vector<CPicture> Lamp() {
  std::vector<CPicture> frames;
  for (int f = 0; f < kWorksLampFrames; ++f) {
    CPicture lamp(kWorksLampSide, kWorksLampSide);
    // Goes from full to dark and back in six steps.
    const float on = 0.5f + 0.5f * std::cos(f * kPi / 3.0f);
    for (int y = 0; y < kWorksLampSide; ++y)
      for (int x = 0; x < kWorksLampSide; ++x) {
        // Leaves out the corner pixels of a 4 x 4 lamp so that it looks round. Pixel (1, 1) alone
        // gets the full brightness, as a highlight.
        const int corner = (x == 0 || x == 3) && (y == 0 || y == 3);
        if (!corner) lamp.Set(x, y, Mix(Hex(0x1A3A1A), Hex(0x9CFF7A), on * ((x == 1 && y == 1) ? 1.0f : 0.75f)));
      }
    frames.push_back(lamp);
  }
  return frames;
}

}  // namespace

int WriteSceneArt(const std::string& folder) {
  // The &= does not stop at a failure, so the later pictures are still attempted and one bad write
  // makes the result 0. It works on bits, so a writer has to report success as 1.
  int ok = 1;
  // Scene 0.
  ok &= MeadowSky().Write(Gfx(folder, kMeadowSky));
  ok &= MeadowBack().Write(Gfx(folder, kMeadowBack));
  ok &= WellMotes(kRiseWidth, kRiseHeight, Hex(0x162840), Hex(0xF4F0D8), 27, 90).Write(Gfx(folder, kMeadowRise));
  // One column per frame puts the frames side by side in a single row; the top-edge strip below
  // uses 1 column and stacks them instead.
  ok &= WriteSheet(Glints(kStripAWidth, kStripAHeight, 28, Hex(0xFFFFF0)), kStripCells, Gfx(folder, kMeadowStrips[0]));
  ok &= WriteSheet(Glints(kStripBWidth, kStripBHeight, 29, Hex(0xF0FAFF)), kStripCells, Gfx(folder, kMeadowStrips[1]));
  ok &= WriteSheet(GrassFringe(kStripCWidth, kStripCHeight), 1, Gfx(folder, kMeadowStrips[2]));
  ok &= WriteWellFrames(folder);
  // Scene 1.
  ok &= ReefBack().Write(Gfx(folder, kReefBack));
  ok &= ReefRise().Write(Gfx(folder, kReefRise));
  // Three columns arrange the six frames as two rows of three.
  ok &= WriteSheet(Jellyfish(), 3, Gfx(folder, kReefFigure));
  ok &= FrameBeam(kFloorWidth, kFloorHeight, Hex(0x4E6A72), Hex(0x9A5A6A), 80, 0).Write(Gfx(folder, kReefFloor));
  // The two walls share a size but have their own seeds, so the left and right sides are not
  // copies of each other.
  ok &= WriteSheet({FrameBeam(kWallWidth, kWallHeight, Hex(0x4E6A72), Hex(0x4E8A5A), 81, 1),
                    FrameBeam(kWallWidth, kWallHeight, Hex(0x4E6A72), Hex(0x9A5A6A), 82, 1)},
                   2, Gfx(folder, kReefWalls));
  // Scene 2.
  for (int i = 0; i < kAlpineTiles; ++i) ok &= CloudWisp(i).Write(NumberedPicture(folder, kAlpineTilePattern, i));
  ok &= AlpineFall().Write(Gfx(folder, kAlpineFall));
  ok &= AlpineBack().Write(Gfx(folder, kAlpineBack));
  ok &= WriteSheet(Windows(kStripAWidth, kStripAHeight), kStripCells, Gfx(folder, kAlpineStrips[0]));
  ok &= WriteSheet(Glints(kStripBWidth, kStripBHeight, 66, Hex(0xFFFFFF)), kStripCells, Gfx(folder, kAlpineStrips[1]));
  ok &= WriteSheet(Icicles(kStripCWidth, kStripCHeight), 1, Gfx(folder, kAlpineStrips[2]));
  ok &= AlpineFrame(kAlpineFrameHeight).Write(Gfx(folder, kAlpineFrame));
  ok &= AlpineFrame(kAlpineFrameTallHeight).Write(Gfx(folder, kAlpineFrameTall));
  // Scene 3.
  ok &= FrameBeam(kFloorWidth, kFloorHeight, Hex(0x4A3A34), Hex(0x8A96B8), 83, 0).Write(Gfx(folder, kNightFloor));
  ok &= WriteSheet({FrameBeam(kWallWidth, kWallHeight, Hex(0x4A3A34), Hex(0x8A96B8), 84, 1),
                    FrameBeam(kWallWidth, kWallHeight, Hex(0x4A3A34), Hex(0x8A96B8), 85, 1)},
                   2, Gfx(folder, kNightWalls));
  ok &= WriteSheet(Lantern(), kNightFigureFrames, Gfx(folder, kNightFigure));
  // Scene 4.
  for (int i = 0; i < kWorksFronts; ++i) ok &= WorksFront(i).Write(NumberedPicture(folder, kWorksFrontPattern, i));
  // With the magenta key, black is an ordinary colour and dark steel is not lifted off it.
  // Whatever loads these two pictures must expect that key.
  ok &= WorksWall().Write(Gfx(folder, kWorksPanels[0]), PictureKey::kMagenta);
  ok &= WorksMachine().Write(Gfx(folder, kWorksPanels[1]), PictureKey::kMagenta);
  ok &= WriteSheet(Lamp(), kWorksLampFrames, Gfx(folder, kWorksLamp));
  // The side panel, the stars and the front end's random background.
  ok &= WriteMenuArt(folder);
  return ok;
}
