// The themes' pictures. Each theme is a full screen of scenery in slots: a sky with its moods, far
// and near ground, creatures and lights that animate, a quiet column inside the well and a frame
// round it. Weather overlays are the same for every theme, written under each theme's name.
#include "ThemeArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "BackdropPictures.h"
#include "HostFiles.h"
#include "Paint.h"
#include "SceneArtParts.h"
#include "ThemeArtParts.h"
#include "ThemeList.h"

namespace {

constexpr float kPi = 3.14159265f;

// The picture number names the slot, while variant and alternative pick another picture for the
// same slot: the harbour's rowing boat is variant 1 of picture 4, and its second sky is
// alternative 1 of picture 0.
std::string SlotPath(const std::string& folder, int theme, int picture, int variant = 0, int alternative = 0) {
  char path[160];
  FormSlotPicturePath(g_themeNames[theme], picture, variant, alternative, path, sizeof path);
  return folder + "/" + path;
}

// ---- Shared painters -----------------------------------------------------------------------

struct SkyMood {
  // The sky blends from top to horizon down the picture, and the clouds blend from cloud to
  // shadow.
  int top, horizon, cloud, shadow;
  float cloudiness;  // 0 clear .. 1 overcast
  float sunX, sunY;  // a glow, or sunY < 0 for none
  int sun;
};

// Two noise fields make the clouds: one decides where cloud covers the sky, the other, from seed +
// 1, how dark it is there. Both are sampled by position, so one seed and one mood describe the
// whole picture.
CPicture Sky(const SkyMood& mood, uint32_t seed) {
  CPicture sky(kThemeSkyWidth, kThemeSkyHeight);
  for (int y = 0; y < kThemeSkyHeight; ++y) {
    const float t = static_cast<float>(y) / (kThemeSkyHeight - 1);
    const Colour base = Mix(Hex(mood.top), Hex(mood.horizon), std::pow(t, 0.9f));
    for (int x = 0; x < kThemeSkyWidth; ++x) {
      const float n = FractalNoise(x / 110.0f, y / 40.0f, 5, seed);
      // The noise is weighted by 1.2 at the top and 0.7 at the horizon, so clouds thin out
      // downwards. A higher cloudiness lowers both thresholds: at 0.3 cloud starts at 0.53 and is
      // full at 0.705, at 0.9 it starts at 0.35 and is full at 0.555.
      const float cover = SmoothStep(0.62f - 0.3f * mood.cloudiness, 0.78f - 0.25f * mood.cloudiness,
                                     n * (0.7f + 0.5f * (1.0f - t)));
      const float shade = FractalNoise(x / 50.0f, y / 25.0f + 7.0f, 3, seed + 1);
      const Colour cloud = Mix(Hex(mood.cloud), Hex(mood.shadow), Clamp01(0.3f + (shade - 0.5f) + 0.4f * t));
      sky.Set(x, y, Mix(base, cloud, cover * 0.9f));
    }
  }
  // The glow is laid over the finished clouds. An overcast mood passes sunY as -1 and skips it, so
  // its sun colour is not used.
  if (mood.sunY >= 0) sky.Glow(mood.sunX, mood.sunY, 160, Hex(mood.sun), 0.55f);
  return sky;
}

// A silhouette band: ground below a ridge, shaded from `top` to `bottom`, see-through above.
CPicture Band(int width, int height, float base, float amplitude, float scale, uint32_t seed, Colour top,
              Colour bottom, float texture = 0.15f) {
  CPicture band(width, height);
  for (int x = 0; x < width; ++x) {
    // The edge follows from x and these arguments alone. The harbour's houses and the forest's
    // snow call Ridge again with the same values, the last 5 included, to find it, so a change
    // here must be made there too.
    const float ridge = Ridge(x, base, amplitude, scale, seed, 5);
    // A ridge above the picture starts at row 0. Cutting the fraction off can make the first row
    // lie slightly above the ridge, which is why the blend below is clamped.
    for (int y = std::max(0, static_cast<int>(ridge)); y < height; ++y) {
      const float n = FractalNoise(x / 12.0f, y / 8.0f, 3, seed + 3);
      // The noise moves the brightness evenly about 1: with the default texture of 0.15 it runs
      // from 0.925 at n = 0 to 1.075 at n = 1.
      band.Set(x, y, Scale(Mix(top, bottom, Clamp01((y - ridge) / (height - ridge + 1))), 1.0f - texture / 2 + texture * n));
    }
  }
  return band;
}

// A sheet's frames made by one painter: frame f of `count`.
std::vector<CPicture> Frames(int count, int width, int height, const std::function<void(CPicture&, int)>& paint) {
  std::vector<CPicture> frames;
  for (int f = 0; f < count; ++f) {
    // Each frame starts as a new picture, so a painter sets just the pixels of its own frame and
    // takes all movement from f.
    CPicture frame(width, height);
    paint(frame, f);
    frames.push_back(frame);
  }
  return frames;
}

// Flames in a small picture: tongues that rise and flicker with the frame.
void Flames(CPicture& picture, float cx, float base, float width, float height, int frame, uint32_t seed) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // u runs from -1 to 1 across the flame's width, and v from 0 at the base to 1 at its nominal
      // height. Strong noise may carry a tongue past that, up to 1.2.
      const float u = (x + 0.5f - cx) / (width / 2), v = (base - y) / height;
      if (v < 0.0f || v > 1.2f) continue;
      // Adding 5 rows a frame to the sampled position makes the pattern climb 5 rows a frame.
      const float n = FractalNoise(x / 4.0f, (y + frame * 5.0f) / 4.0f, 3, seed);
      // The flame narrows as it rises. With n at 0.5 the middle has shape 1 at the base and 0.2 at
      // v = 1, so its heat falls from 1 to 0.44; at the sides, where u is 1 or -1, it needs n
      // above 0.5 to show at all.
      const float shape = (1.0f - std::abs(u)) - v * 0.8f + (n - 0.5f) * 0.7f;
      if (shape <= 0.0f) continue;
      const float heat = Clamp01(shape * 2.2f);
      // Heat is used twice, so the rim stays dark red and the pale yellow is kept for the hottest
      // core.
      picture.Set(x, y, Mix(Hex(0xB03010), Mix(Hex(0xFF9A30), Hex(0xFFF2B0), heat), heat));
    }
  }
}

// A frame round the well of the themes: rough posts and a sill in one material.
CPicture ThemeFrame(Colour material, Colour growth, uint32_t seed) {
  CPicture frame(kThemeFrameWidth, kThemeFrameHeight);
  // The posts and the sill take what the well leaves over: the left post is kThemeFrameLeft wide,
  // the right one fills the rest beyond the well, and the sill the rest below it. The well itself
  // is not painted.
  const CPicture left = FrameBeam(kThemeFrameLeft, kThemeFrameHeight, material, growth, seed, 1);
  const CPicture right = FrameBeam(kThemeFrameWidth - kThemeFrameLeft - kThemeWellWidth, kThemeFrameHeight, material,
                                   growth, seed + 1, 1);
  const CPicture sill = FrameBeam(kThemeFrameWidth, kThemeFrameHeight - kThemeFrameTop - kThemeWellHeight, material,
                                  growth, seed + 2, 0);
  frame.Paste(left, 0, 0);
  frame.Paste(right, kThemeFrameLeft + kThemeWellWidth, 0);
  // The sill goes on after the posts and so lies across their feet.
  frame.Paste(sill, 0, kThemeFrameTop + kThemeWellHeight);
  // The strip above the well is set last and runs the full width, over the tops of both posts.
  for (int x = 0; x < kThemeFrameWidth; ++x)
    for (int y = 0; y < kThemeFrameTop; ++y) frame.Set(x, y, Scale(material, 1.2f));
  return frame;
}

// ---- The weather overlays --------------------------------------------------------------------

// Rain: slanted streaks that repeat every 300 rows (the sky's height), so the sky's ten frames of
// falling rain loop without a jump.
CPicture Rain(int n) {
  const int w = kThemeSkyWidth, h = 2 * kThemeSkyHeight;
  CPicture rain(w, h);
  // The overlay's number picks the slant, from -0.35 columns a row at n = 0 to 0.35 at n = 7, and
  // on the next line the density, from 260 to 380 drops. The two cycles differ in length, so
  // neighbouring overlays differ in both.
  const float slant = -0.35f + 0.1f * (n % 8);
  const int drops = 260 + 40 * (n % 4);
  for (int i = 0; i < drops; ++i) {
    const float x0 = Hash01(i, 1, 400 + n) * w, y0 = Hash01(i, 2, 400 + n) * kThemeSkyHeight;
    const int length = 8 + static_cast<int>(Hash01(i, 3, 400 + n) * 14);
    for (int repeat = 0; repeat < 3; ++repeat)
      for (int k = 0; k < length; ++k) {
        const int y = static_cast<int>(y0) + k + repeat * kThemeSkyHeight;
        // Adding w before the remainder keeps a drop that leaves on the left from giving a
        // negative column. With x0 = 3, slant -0.35 and k = 20 the sum is w - 4, so the streak
        // goes on at the right edge.
        const int x = static_cast<int>(x0 + slant * k + w) % w;
        // The streak brightens from its upper end to its lower one.
        if (y < h) rain.Set(x, y, Mix(Hex(0x9AB0C8), Hex(0xE6EEF6), k / static_cast<float>(length)));
      }
  }
  return rain;
}

// The ninth overlay, of another family: flakes of snow.
CPicture Snow() {
  const int w = kThemeSkyWidth, h = 2 * kThemeSkyHeight;
  CPicture snow(w, h);
  for (int i = 0; i < 420; ++i) {
    const float x = Hash01(i, 1, 420) * w, y = Hash01(i, 2, 420) * kThemeSkyHeight;
    const float r = 0.7f + Hash01(i, 3, 420) * 1.6f;
    // The third copy starts at the bottom edge and matters for flakes that straddle it: one at y =
    // 1 with radius 2 reaches above its own half, and this copy paints that upper part in the last
    // row.
    for (int repeat = 0; repeat < 3; ++repeat) snow.Disc(x, y + repeat * kThemeSkyHeight, r, Hex(0xF4F8FC), 1.0f, 0.5f);
  }
  return snow;
}

// Flicker: a bolt of lightning with its branches, thin bright lines that need no soft edge.
CPicture Flicker(int n) {
  CPicture flash(kThemeSkyWidth, 2 * kThemeSkyHeight);
  // Walks from (x, y) in steps of 6 pixels, with heading 0 pointing straight down. Each turn is
  // taken from the fixed heading and not from the last step, so the line jitters by up to 0.55
  // radians but does not wander off. Depth 0 draws the thick trunk, depth 1 a thin branch.
  auto bolt = [&](float x, float y, float length, float heading, int depth, uint32_t seed) {
    // Length is measured along the crooked path: 220 gives 37 steps, which reach less far down
    // than a straight line would.
    for (int step = 0; step < static_cast<int>(length); step += 6) {
      const float turn = (Hash01(step, depth, seed) - 0.5f) * 1.1f;
      const float nx = x + std::sin(heading + turn) * 6.0f, ny = y + std::cos(heading + turn) * 6.0f;
      // Discs about a pixel apart join the two ends of the step without gaps.
      for (int k = 0; k <= 6; ++k) {
        const float px = x + (nx - x) * k / 6.0f, py = y + (ny - y) * k / 6.0f;
        flash.Disc(px, py, depth == 0 ? 1.2f : 0.7f, Hex(0xF4F6FF), 1.0f, 0.0f);
      }
      x = nx;
      y = ny;
    }
  };
  // Each bolt has its own part of the sky: n = 0, 1 and 2 start at columns 160, 400 and 640.
  const float x0 = 160.0f + 240.0f * n;
  // Both halves use the same seeds and differ by one sky height, so the same bolt is found
  // whichever half is in view.
  for (int copy = 0; copy < 2; ++copy) {
    const float y0 = 20.0f + copy * kThemeSkyHeight;
    bolt(x0, y0, 220, 0.15f * (n - 1), 0, 430 + n);
    // Branches lean left, right and left in turn, each starting 45 rows below the one before. The
    // seed steps by 3 for each n, so no two bolts share a branch shape.
    for (int branch = 0; branch < 3; ++branch)
      bolt(x0 + 10 * branch, y0 + 50 + 45 * branch, 70, 0.9f * (branch % 2 ? 1 : -1), 1, 440 + n * 3 + branch);
  }
  return flash;
}

// A theme's sky (picture 0) and its two alternatives.
int WriteSkies(const std::string& folder, int theme, const SkyMood (&moods)[3], uint32_t seed) {
  int ok = 1;
  // The result is gathered with &= so that a failed write does not stop the ones after it; the
  // functions below do the same and report 1 when nothing failed.
  for (int a = 0; a < 3; ++a) ok &= Sky(moods[a], seed + a).Write(SlotPath(folder, theme, kThemeSky, 0, a));
  return ok;
}

// Each overlay is painted once and written under every slot theme's name.
int WriteOverlays(const std::string& folder) {
  int ok = 1;
  char path[160];
  // The loop runs one past the rain: index kRainOverlays is the snow, written under the path that
  // follows the last rain overlay.
  for (int i = 0; i <= kRainOverlays; ++i) {
    const CPicture overlay = i < kRainOverlays ? Rain(i) : Snow();
    for (int theme = kFirstSlotTheme; theme < kThemeCount; ++theme) {
      FormRainOverlayPath(g_themeNames[theme], i, path, sizeof path);
      ok &= overlay.Write(folder + "/" + path);
    }
  }
  for (int i = 0; i < kFlickerOverlays; ++i) {
    const CPicture overlay = Flicker(i);
    for (int theme = kFirstSlotTheme; theme < kThemeCount; ++theme) {
      FormFlickerOverlayPath(g_themeNames[theme], i, path, sizeof path);
      ok &= overlay.Write(folder + "/" + path);
    }
  }
  return ok;
}

// ---- The harbour -----------------------------------------------------------------------------

int WriteHarbour(const std::string& folder) {
  // The number given to SlotPath decides what a picture is for, not the order of writing, so
  // pictures may be moved about here as long as each keeps its number.
  const int t = kThemeHarbour;
  int ok = 1;
  ok &= WriteSkies(folder, t,
                   {{0x4E86C0, 0xC4DCEA, 0xF6F8FA, 0xB8C8D8, 0.3f, 560, 230, 0xFFF4D0},
                    {0x3A3A6E, 0xF2A870, 0xF6C8A0, 0x8A5A70, 0.45f, 600, 290, 0xFFC070},
                    {0x707E90, 0xB8C0C8, 0xD8DCE0, 0x8C949E, 0.9f, 0, -1, 0}},
                   500);
  // The far shore: hills with a little town on them, lit windows here and there.
  CPicture shore = Band(800, 110, 40, 22, 130, 503, Hex(0x7A8C9C), Hex(0x5A6A7C));
  for (int i = 0; i < 60; ++i) {
    const int x = 10 + static_cast<int>(Hash01(i, 1, 504) * 780);
    // Houses that would start in columns 241 to 559 are dropped, which leaves the middle of the
    // shore bare and fewer than 60 houses in all.
    if (x > 240 && x < 560) continue;
    // Ridge gets the arguments Band had above, so this is the height of the hill at x. The roof
    // starts 6 to 15 rows above it.
    const int top = static_cast<int>(Ridge(x, 40, 22, 130, 503, 5)) - 6 - static_cast<int>(Hash01(i, 2, 504) * 10);
    const Colour wall = Mix(Hex(0xC8B8A0), Hex(0x8A9AAA), Hash01(i, 3, 504));
    for (int y = top; y < top + 14; ++y)
      for (int dx = 0; dx < 10; ++dx) shore.Set(x + dx, y, y < top + 3 ? Hex(0x8A4A3A) : Scale(wall, 0.8f));
    if (Hash01(i, 4, 504) < 0.5f) shore.Set(x + 4, top + 7, Hex(0xFFE6A0)), shore.Set(x + 5, top + 7, Hex(0xFFE6A0));
  }
  ok &= shore.Write(SlotPath(folder, t, 1));
  // The sea: four frames of a gentle swell, darker towards the pier.
  ok &= WriteSheet(Frames(4, 800, 164,
                          [](CPicture& sea, int f) {
                            for (int y = 0; y < 164; ++y)
                              for (int x = 0; x < 800; ++x) {
                                const float v = y / 163.0f;
                                // The waves lengthen towards the viewer: the divisor grows from 9
                                // at the top to 39 at the bottom. Each frame adds a quarter turn
                                // and the noise does not depend on f, so a fifth frame would equal
                                // the first and the loop closes.
                                const float wave = std::sin(x / (9.0f + 30 * v) + f * kPi / 2 + y * 0.7f) *
                                                   FractalNoise(x / 40.0f, y / 6.0f, 3, 505);
                                Colour c = Mix(Hex(0x5E8EB0), Hex(0x1E4466), std::pow(v, 0.6f));
                                // Light falls on crests above 0.35, and it fades to nothing at the
                                // lower edge.
                                c = Mix(c, Hex(0xD8ECF6), Clamp01(wave - 0.35f) * (1.0f - v) * 0.9f);
                                sea.Set(x, y, c);
                              }
                          }),
                   1, SlotPath(folder, t, 2));
  // The lighthouse on its rocks; its lamp turns through eight frames.
  ok &= WriteSheet(Frames(8, 100, 220,
                          [](CPicture& tower, int f) {
                            for (int y = 40; y < 190; ++y) {
                              // The tower widens downwards, from 11 pixels either side at row 40
                              // to almost 20 at row 189.
                              const float half = 11 + (y - 40) * 0.06f;
                              for (int x = static_cast<int>(50 - half); x <= static_cast<int>(50 + half); ++x) {
                                // The stripes are 25 rows high and start with the pale one.
                                const int band = ((y - 40) / 25) % 2;
                                const Colour c = band ? Hex(0xB83A34) : Hex(0xECE6DA);
                                tower.Set(x, y, Scale(c, x < 50 ? 1.0f : 0.78f));
                              }
                            }
                            for (int y = 18; y < 40; ++y)
                              for (int x = 38; x <= 62; ++x) tower.Set(x, y, y < 24 ? Hex(0x2E2E34) : Hex(0xFFE8A0));
                            // The beam: a wedge of light to one side, thinned to every other pixel so
                            // the sky shows through it, swinging round with the lamp.
                            const float beam = std::cos(f * kPi / 4.0f);
                            for (int x = 0; x < 100; ++x) {
                              const float side = (x - 50) / 50.0f;
                              const float on = Clamp01(beam * side);
                              // Faint parts are left out, and so are the columns near the middle,
                              // where the beam would cover the lamp.
                              if (on < 0.15f || std::abs(side) < 0.2f) continue;
                              // The wedge opens outwards: in frame 0 at x = 75, side and on are
                              // both 0.5 and the spread is 4 rows. There the test below keeps row
                              // 30 solid and thins the others.
                              const int spread = static_cast<int>(2 + 9 * std::abs(side) * on);
                              for (int y = 30 - spread; y <= 30 + spread; ++y)
                                if ((x + y) % 2 == 0 || std::abs(y - 30) < spread / 3)
                                  tower.Set(x, y, Mix(Hex(0xC8C0A0), Hex(0xFFF6D0), on));
                            }
                            // The rocks come last so that they cover the foot of the tower. They
                            // stand highest in the middle and fall away by 12 rows to the sides.
                            for (int y = 185; y < 220; ++y)
                              for (int x = 0; x < 100; ++x) {
                                const float ridge = 185 + 12 * std::abs(x - 50) / 50.0f + 6 * FractalNoise(x / 8.0f, 1, 2, 506);
                                if (y >= ridge) tower.Set(x, y, Scale(Hex(0x4A4E56), 0.8f + 0.3f * FractalNoise(x / 5.0f, y / 5.0f, 2, 507)));
                              }
                          }),
                   4, SlotPath(folder, t, 3));
  // The boats bobbing on the swell.
  auto boat = [](int sails) {
    return Frames(6, 90, 80, [sails](CPicture& b, int f) {
      const float bob = 2.5f * std::sin(f * kPi / 3.0f), tilt = 0.04f * std::cos(f * kPi / 3.0f);
      for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 90; ++x) {
          // Turns the picture's row into a row of the boat itself, so the shapes below stay fixed
          // while the whole boat moves. The tilt is a shear, at most 1.8 rows at the ends, and six
          // frames make one full swing.
          const float yy = y - bob - (x - 45) * tilt;
          // The hull is 38 pixels either side at its top and narrows by 1.2 a row. It is tested
          // first when the colour is chosen, so it hides the foot of the mast and the part of the
          // oar behind it.
          const int hull = yy > 56 && yy < 68 && std::abs(x - 45) < 38 - (yy - 56) * 1.2f;
          const int mast = sails && std::abs(x - 44) < 1 && yy > 8 && yy <= 56;
          const int sail = sails && yy > 12 && yy < 54 && x > 46 && x < 46 + (yy - 12) * 0.7f;
          const int jib = sails && yy > 20 && yy < 54 && x < 43 && x > 43 - (yy - 20) * 0.6f;
          const int oar = !sails && std::abs((x - 45) * 0.5f - (yy - 62)) < 1.0f && std::abs(x - 45) < 40;
          if (hull) b.Set(x, y, Scale(Hex(0x6A4A32), yy < 59 ? 1.3f : 1.0f));
          else if (mast || oar) b.Set(x, y, Hex(0x4A3A2A));
          else if (sail || jib) b.Set(x, y, Scale(Hex(0xF0ECE0), x < 46 ? 0.85f : 1.0f));
        }
    });
  };
  ok &= WriteSheet(boat(1), 3, SlotPath(folder, t, 4));
  ok &= WriteSheet(boat(0), 3, SlotPath(folder, t, 4, 1));
  // Gulls, two of them, flapping out of step.
  ok &= WriteSheet(Frames(4, 70, 30,
                          [](CPicture& g, int f) {
                            for (int bird = 0; bird < 2; ++bird) {
                              const float cx = 20 + bird * 32, cy = 14 + bird * 4;
                              // The second bird is two frames, half a beat, ahead: in frame 1 the
                              // first has a lift of 5 and the second of -5. The lift grows with
                              // the distance from the body, so the wing tips move most.
                              const float lift = std::sin((f + bird * 2) * kPi / 2.0f) * 5.0f;
                              for (float s = -11; s <= 11; s += 0.5f) {
                                const float y = cy - lift * std::abs(s) / 11.0f + std::abs(s) * 0.15f;
                                g.Disc(cx + s, y, 0.9f, Hex(0xF4F4F0), 1.0f, 0.4f);
                              }
                              g.Disc(cx, cy + 1, 1.6f, Hex(0xE0E0DA), 1.0f, 0.4f);
                            }
                          }),
                   4, SlotPath(folder, t, 5));
  // The pier: planks, posts, rope and two lamps, see-through above.
  CPicture pier(800, 148);
  for (int y = 40; y < 148; ++y)
    for (int x = 0; x < 800; ++x) {
      const int plank = (y - 40) / 12;
      // The plank's number shifts the noise by 3, so the grain breaks off at each joint and does
      // not run on into the next plank.
      const float grain = FractalNoise(x / 40.0f, plank * 3.0f + y / 3.0f, 3, 508);
      Colour c = Mix(Hex(0x7A5A3E), Hex(0x4A3424), Clamp01((y - 40) / 108.0f));
      c = Scale(c, 0.85f + 0.3f * grain);
      // The first row of each plank, at 40, 52, 64 and so on, is darkened as the gap between
      // planks.
      if ((y - 40) % 12 == 0) c = Scale(c, 0.6f);
      pier.Set(x, y, c);
    }
  for (int post = 0; post < 9; ++post) {
    const int x0 = 20 + post * 96;
    for (int y = 14; y < 148; ++y)
      for (int x = x0; x < x0 + 14; ++x) pier.Set(x, y, Scale(Hex(0x5A4230), x < x0 + 5 ? 1.25f : 0.85f));
    // A rope hangs from each post to the next, so the ninth has none. It leaves the post at row 20
    // and sags to 28 halfway.
    if (post < 8)
      for (int x = x0 + 14; x < x0 + 96; ++x) {
        const float sag = 20 + 8 * std::sin((x - x0 - 14) / 82.0f * kPi);
        pier.Set(x, static_cast<int>(sag), Hex(0xC8B080));
      }
  }
  for (int lamp : {200, 600}) {
    for (int y = 0; y < 40; ++y) pier.Set(lamp, y, Hex(0x2A2A2E)), pier.Set(lamp + 1, y, Hex(0x2A2A2E));
    pier.Disc(lamp + 0.5f, 2, 4, Hex(0xFFE4A0), 1.0f, 1.0f);
  }
  ok &= pier.Write(SlotPath(folder, t, 6));
  // The fire basket on the pier.
  ok &= WriteSheet(Frames(4, 40, 44,
                          [](CPicture& b, int f) {
                            // The flames are painted first; the basket's slanting bars then cover
                            // their foot and let fire show between them.
                            Flames(b, 20, 30, 22, 26, f, 509);
                            for (int y = 28; y < 44; ++y)
                              for (int x = 8; x < 32; ++x)
                                if (y > 40 || (x + y) % 4 < 2 || y == 28)
                                  b.Set(x, y, Mix(Hex(0xFF7A30), Hex(0x7A3A20), (y - 28) / 16.0f));
                          }),
                   4, SlotPath(folder, t, 7));
  // The water in the well: green depths with caustic light near the top (mirrored as it rises).
  CPicture water(kThemeWellWidth, kThemeWellHeight);
  for (int y = 0; y < kThemeWellHeight; ++y)
    for (int x = 0; x < kThemeWellWidth; ++x) {
      const float v = y / static_cast<float>(kThemeWellHeight - 1);
      // The distance from 0.5 is small just along the lines where the noise crosses that value,
      // which turns soft blobs into thin veins.
      const float caustic = std::abs(FractalNoise(x / 22.0f, y / 22.0f, 3, 510) - 0.5f);
      Colour c = Mix(Hex(0x184A54), Hex(0x0C2A36), v);
      // The edges are given in reverse, so the light is full at 0 and gone from 0.04 on. It also
      // weakens with depth, from a share of 0.3 at the top to none at the bottom.
      c = Mix(c, Hex(0x3E7A82), SmoothStep(0.04f, 0.0f, caustic) * (1.0f - v) * 0.3f);
      water.Set(x, y, c);
    }
  ok &= water.Write(SlotPath(folder, t, 8));
  ok &= ThemeFrame(Hex(0x6E5038), Hex(0x8A9A6A), 511).Write(SlotPath(folder, t, 9));
  return ok;
}

// ---- The forest -----------------------------------------------------------------------------

int WriteForest(const std::string& folder) {
  const int t = kThemeForest;
  int ok = 1;
  ok &= WriteSkies(folder, t,
                   {{0x6C9CC8, 0xE6E4C8, 0xFAF8F0, 0xC8CCD0, 0.35f, 200, 260, 0xFFF0C0},
                    {0x2E2A58, 0xD8886A, 0xE6A890, 0x6A4A68, 0.4f, 180, 300, 0xFF9A60},
                    {0x8A9AA4, 0xD0D6D0, 0xE8ECEA, 0xAAB4B6, 0.95f, 0, -1, 0}},
                   520);
  CPicture mountains = Band(800, 150, 60, 45, 120, 523, Hex(0x8A9CB4), Hex(0x6E8296));
  for (int x = 0; x < 800; ++x) {
    // Found again with the arguments of the Band call above. Snow lies on the first ten rows or
    // so, and just where the peak rises above row 50; lower ridges stay bare.
    const float ridge = Ridge(x, 60, 45, 120, 523, 5);
    for (int y = static_cast<int>(ridge); y < ridge + 10; ++y)
      if (mountains.Opaque(x, y) && ridge < 50) mountains.Set(x, y, Mix(mountains.At(x, y), Hex(0xF0F4F8), 0.7f));
  }
  ok &= mountains.Write(SlotPath(folder, t, 1));
  // The forest: three rows of firs, the far ones paler.
  CPicture forest(800, 240);
  // Rows are painted from far to near, so the darker, taller firs cover the paler ones behind.
  for (int row = 0; row < 3; ++row) {
    const Colour fir = Mix(Hex(0x5E7A6A), Hex(0x23402E), row / 2.0f);
    for (int i = 0; i < 90; ++i) {
      const float x = Hash01(i, row, 524) * 800;
      const float foot = 110 + row * 50 + Hash01(i, row + 5, 524) * 30;
      const float tall = 60 + row * 18 + Hash01(i, row + 9, 524) * 40;
      for (int y = static_cast<int>(foot - tall); y < 240; ++y) {
        // The tree widens by 0.22 pixels a row down to its foot, to 17.6 either side for one 80
        // rows tall. Below the foot it keeps that width to the bottom edge, so neighbouring trees
        // close up into solid forest.
        const float half = y < foot ? (y - (foot - tall)) / tall * tall * 0.22f : tall * 0.22f;
        for (int dx = static_cast<int>(-half); dx <= static_cast<int>(half); ++dx)
          forest.Set(static_cast<int>(x) + dx, y, Scale(fir, dx < 0 ? 1.1f : 0.9f));
      }
    }
  }
  ok &= forest.Write(SlotPath(folder, t, 2));
  // The waterfall: white water pouring over a mossy lip, its edges ragged, foam at its foot.
  ok &= WriteSheet(Frames(4, 70, 260,
                          [](CPicture& fall, int f) {
                            for (int y = 0; y < 260; ++y) {
                              const float half = 17 + 4 * FractalNoise(0.5f, y / 30.0f, 2, 524) + y * 0.04f;
                              for (int x = 0; x < 70; ++x) {
                                const float d = std::abs(x - 35.0f);
                                const float lip = 16 + 7 * FractalNoise(x / 6.0f, 0.3f, 2, 527);
                                if (y < lip) {
                                  // The lip narrows upwards by half a pixel a row on each side,
                                  // which rounds it off.
                                  if (d > 30 - (lip - y) * 0.5f) continue;
                                  const float moss = FractalNoise(x / 4.0f, y / 4.0f, 2, 528);
                                  fall.Set(x, y, Mix(Hex(0x4A5048), Hex(0x4E7A3A), SmoothStep(0.45f, 0.6f, moss) * (y < lip - 6 ? 1.0f : 0.3f)));
                                  continue;
                                }
                                if (d > half) continue;
                                // The noise is stretched ten times as far down as across, which
                                // gives long streaks, and subtracting f * 16 moves them 16 rows
                                // down a frame.
                                const float streak = FractalNoise(x / 3.0f, (y - f * 16) / 30.0f, 3, 525);
                                Colour c = Mix(Hex(0x8CB4CC), Hex(0xF4FAFC), Clamp01(streak * 1.2f - d / half * 0.3f));
                                if (y > 236) c = Mix(c, Hex(0xF6FAFC), SmoothStep(236, 252, y) * (0.6f + 0.4f * streak));
                                fall.Set(x, y, c);
                              }
                            }
                          }),
                   4, SlotPath(folder, t, 3));
  auto birds = [](int count) {
    return Frames(4, 60, 30, [count](CPicture& g, int f) {
      for (int bird = 0; bird < count; ++bird) {
        // Keeps the group centred on column 30: one bird flies at 30, two at 20 and 40.
        const float cx = 30 - (count - 1) * 10 + bird * 20, cy = 14 + bird * 3;
        const float lift = std::sin((f + bird) * kPi / 2.0f) * 4.0f;
        for (float s = -8; s <= 8; s += 0.5f)
          g.Disc(cx + s, cy - lift * std::abs(s) / 8.0f + std::abs(s) * 0.2f, 0.8f, Hex(0x2E2A30), 1.0f, 0.4f);
      }
    });
  };
  ok &= WriteSheet(birds(1), 4, SlotPath(folder, t, 4));
  ok &= WriteSheet(birds(2), 4, SlotPath(folder, t, 4, 1));
  // Ferns and grass in front.
  CPicture ferns(800, 130);
  for (int x = 0; x < 800; ++x) {
    const float ridge = Ridge(x, 40, 14, 60, 527, 4);
    for (int y = static_cast<int>(ridge); y < 130; ++y)
      ferns.Set(x, y, Scale(Mix(Hex(0x3A5A2E), Hex(0x1E3418), (y - ridge) / 90.0f), 0.85f + 0.3f * FractalNoise(x / 5.0f, y / 5.0f, 3, 528)));
  }
  for (int i = 0; i < 40; ++i) {
    const float x0 = Hash01(i, 1, 529) * 800, y0 = 60 + Hash01(i, 2, 529) * 40;
    const float dir = Hash01(i, 3, 529) < 0.5f ? -1.0f : 1.0f;
    for (float s = 0; s < 40; s += 0.5f) {
      // The frond climbs 22 rows, reaches its top at about s = 29 and droops by some 4 rows to its
      // tip.
      const float x = x0 + dir * s, y = y0 - std::sin(s / 40.0f * kPi * 0.7f) * 22;
      ferns.Disc(x, y, 1.0f, Hex(0x4E7A3A), 1.0f, 0.5f);
      // True once in 3 pixels of s, at 0, 3, 6 and so on, where a leaflet of 6 rows hangs down.
      if (static_cast<int>(s * 2) % 6 == 0)
        for (float l = 0; l < 6; l += 0.5f) ferns.Set(static_cast<int>(x), static_cast<int>(y + l), Hex(0x5A8A42));
    }
  }
  ok &= ferns.Write(SlotPath(folder, t, 5));
  ok &= WriteSheet(Frames(6, 60, 50,
                          [](CPicture& fire, int f) {
                            Flames(fire, 30, 40, 30, 34, f, 530);
                            // The two logs slope opposite ways, each falling about 7 rows over its
                            // length, and so cross in the middle. They are set after the flames
                            // and cover their base.
                            for (int log = 0; log < 2; ++log)
                              for (int x = 10; x < 50; ++x) {
                                const int y = static_cast<int>(40 + (log ? (x - 10) : (50 - x)) * 0.18f);
                                for (int k = 0; k < 5; ++k) fire.Set(x, y + k, Scale(Hex(0x5A3A24), k == 0 ? 1.3f : 1.0f));
                              }
                          }),
                   6, SlotPath(folder, t, 6));
  // Glowing mushrooms on the forest floor: pale stems, domed caps with bright spots.
  CPicture mushrooms(130, 56);
  for (int i = 0; i < 9; ++i) {
    const float x = 8 + i * 14 + Hash01(i, 1, 531) * 6, h = 10 + Hash01(i, 2, 531) * 16, r = 4 + Hash01(i, 3, 531) * 4;
    for (int y = static_cast<int>(56 - h); y < 56; ++y)
      for (int dx = -1; dx <= 1; ++dx) mushrooms.Set(static_cast<int>(x) + dx, y, Hex(0xC8D8C0));
    const float capY = 56 - h;
    for (int y = static_cast<int>(capY - r); y <= static_cast<int>(capY); ++y)
      for (int px = static_cast<int>(x - r); px <= static_cast<int>(x + r); ++px) {
        // The cap is half an ellipse test: v is not below 0 for the rows down to capY, so what
        // remains of the circle of radius r is its upper half, brightest at the top.
        const float u = (px + 0.5f - x) / r, v = (capY - y) / r;
        if (u * u + v * v > 1.0f) continue;
        mushrooms.Set(px, y, Mix(Hex(0x2E7A6A), Hex(0x8AF0D8), Clamp01(0.4f + v * 0.6f)));
      }
    mushrooms.Disc(x - r * 0.35f, capY - r * 0.55f, 1.0f, Hex(0xE8FFF8), 1.0f, 0.5f);
    mushrooms.Disc(x + r * 0.3f, capY - r * 0.3f, 0.8f, Hex(0xE8FFF8), 1.0f, 0.5f);
  }
  ok &= mushrooms.Write(SlotPath(folder, t, 7));
  ok &= WellMotes(kThemeWellWidth, kThemeWellHeight, Hex(0x16301E), Hex(0xE8F0B0), 532, 70).Write(SlotPath(folder, t, 8));
  ok &= ThemeFrame(Hex(0x5E4632), Hex(0x5A8A3A), 533).Write(SlotPath(folder, t, 9));
  return ok;
}

// ---- The cavern ------------------------------------------------------------------------------

CPicture CavernWall(Colour tint) {
  CPicture wall(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      // The noise shifts the sine by up to 6 radians, which bends the level layers of rock into
      // folds.
      const float strata = std::sin(y / 13.0f + FractalNoise(x / 80.0f, y / 40.0f, 3, 540) * 6.0f);
      const float n = FractalNoise(x / 30.0f, y / 30.0f, 5, 541);
      // The tint has a share of 0.35, and the noise seeds are fixed, so both walls of the cavern
      // have the same rock and differ in colour alone.
      Colour c = Scale(Mix(Hex(0x2A2430), tint, 0.35f), 0.7f + 0.5f * n + 0.08f * strata);
      // The lava's glow from below, the crystals' from the sides.
      c = Mix(c, Hex(0xC0502A), SmoothStep(430, 600, y) * 0.45f);
      wall.Set(x, y, c);
    }
  return wall;
}

int WriteCavern(const std::string& folder) {
  const int t = kThemeCavern;
  int ok = CavernWall(Hex(0x4A3A5A)).Write(SlotPath(folder, t, 0));
  ok &= CavernWall(Hex(0x2A4A6A)).Write(SlotPath(folder, t, 0, 1));
  ok &= WriteSheet(Frames(4, 130, 110,
                          [](CPicture& c, int f) {
                            // The light goes through 0.6, 0.95, 0.95 and 0.6 over the four frames,
                            // so the crystals swell and dim once.
                            const float pulse = 0.6f + 0.4f * std::sin(f * kPi / 3.0f);
                            for (int k = 0; k < 7; ++k) {
                              const float bx = 20 + k * 15 + Hash01(k, 1, 542) * 8, height = 30 + Hash01(k, 2, 542) * 60;
                              const float lean = (Hash01(k, 3, 542) - 0.5f) * 0.5f;
                              // Here y counts upwards from the foot of the crystal and py turns it
                              // into a picture row. The width shrinks from 8 pixels either side
                              // towards 1 at the tip, while lean moves each row sideways.
                              for (int y = 0; y < static_cast<int>(height); ++y) {
                                const float half = 7 * (1.0f - y / height) + 1;
                                for (int dx = static_cast<int>(-half); dx <= static_cast<int>(half); ++dx) {
                                  const int px = static_cast<int>(bx + dx + lean * y), py = 109 - y;
                                  // Two faces: the lit one on the left, a darker one on the right.
                                  const float face = dx < 0 ? 1.0f : 0.45f;
                                  const float edge = std::abs(dx) >= half - 1 ? 0.6f : 1.0f;
                                  c.Set(px, py, Scale(Mix(Hex(0x3A2A6A), Hex(0xC8B0F0), Clamp01(pulse * face * (0.35f + 0.65f * y / height))), edge));
                                }
                              }
                            }
                            // The halo is scaled by the same pulse, so it dims together with the
                            // crystals.
                            c.Glow(65, 80, 60, Hex(0xC8A8FF), 0.3f * pulse);
                          }),
                   4, SlotPath(folder, t, 1));
  ok &= WriteSheet(Frames(4, 800, 66,
                          [](CPicture& lava, int f) {
                            for (int y = 0; y < 66; ++y)
                              for (int x = 0; x < 800; ++x) {
                                // The surface rolls between rows 3 and 13, a quarter turn a frame;
                                // what lies above it stays see-through.
                                const float top = 8 + 5 * std::sin(x / 37.0f + f * kPi / 2.0f);
                                if (y < top) continue;
                                // Dark crust broken by glowing cracks that creep along.
                                const float flow = FractalNoise((x - f * 12) / 30.0f, y / 10.0f, 4, 543);
                                // Cracks follow the lines where this noise crosses 0.5. They drift
                                // 6 pixels a frame and the flow 12, so hot patches slide along the
                                // cracks and the glow changes.
                                const float crack = std::abs(FractalNoise((x - f * 6) / 26.0f, y / 9.0f, 4, 544) - 0.5f);
                                const float glow = SmoothStep(0.08f, 0.0f, crack) * (0.6f + 0.4f * flow);
                                Colour c = Mix(Hex(0x2E1410), Hex(0x5A2218), flow * 0.6f);
                                c = Mix(c, Mix(Hex(0xD04A14), Hex(0xFFB040), flow), glow);
                                lava.Set(x, y, c);
                              }
                          }),
                   1, SlotPath(folder, t, 3));
  CPicture stalactites(800, 110);
  for (int x = 0; x < 800; ++x) {
    const float base = 20 + 12 * FractalNoise(x / 20.0f, 0.2f, 3, 545);
    // The twelfth power leaves just the peaks of the sine: 1 gives a spike of 80 rows, 0.9 about
    // 23 and 0.7 about 1. Negative values are clamped to 0 first, since an even power would turn
    // them into spikes too.
    const float spike = std::pow(Clamp01(std::sin(x / 11.0f + FractalNoise(x / 30.0f, 0.6f, 2, 546) * 9.0f)), 12.0f) * 80;
    for (int y = 0; y < base + spike; ++y)
      stalactites.Set(x, y, Scale(Hex(0x3A3040), 0.7f + 0.4f * FractalNoise(x / 4.0f, y / 9.0f, 3, 547) + (y > base ? 0.1f : 0.0f)));
  }
  ok &= stalactites.Write(SlotPath(folder, t, 4));
  ok &= WriteSheet(Frames(6, 60, 30,
                          [](CPicture& bat, int f) {
                            const float lift = std::sin(f * kPi / 3.0f) * 8.0f;
                            for (float s = -22; s <= 22; s += 0.5f) {
                              const float y = 15 - lift * std::abs(s) / 22.0f + std::abs(s) * 0.1f;
                              // The wing thins from a radius of 2.2 at the body to about 0.6 at
                              // the tips.
                              bat.Disc(30 + s, y, 2.2f - std::abs(s) / 14.0f, Hex(0x1A141E), 1.0f, 0.4f);
                            }
                            bat.Disc(30, 16, 3.0f, Hex(0x241C28), 1.0f, 0.4f);
                          }),
                   3, SlotPath(folder, t, 5));
  CPicture drip(24, 20);
  for (int y = 0; y < 12; ++y)
    for (int x = 12 - (12 - y); x < 12 + (12 - y); ++x) drip.Set(x, y, Hex(0x3E3448));
  drip.Disc(12, 15, 3, Hex(0x8AC0E8), 1.0f, 0.8f);
  ok &= drip.Write(SlotPath(folder, t, 6));
  CPicture vent(44, 24);
  for (int y = 10; y < 24; ++y)
    for (int x = 0; x < 44; ++x)
      if (std::abs(x - 22) < 8 + (y - 10) * 1.1f) vent.Set(x, y, Scale(Hex(0x4A4048), 0.8f + 0.3f * FractalNoise(x / 4.0f, y / 4.0f, 2, 548)));
  // The puffs shrink from a radius of 3 to 1.5 as they rise, and drift from column 16 to 26.
  for (int k = 0; k < 6; ++k) vent.Disc(22 + (k - 3) * 2.0f, 9 - k, 3 - k * 0.3f, Hex(0xD8D8E0), 0.8f, 1.0f);
  ok &= vent.Write(SlotPath(folder, t, 7));
  CPicture depths = WellMotes(kThemeWellWidth, kThemeWellHeight, Hex(0x22163A), Hex(0xD8B8FF), 549, 60);
  ok &= depths.Write(SlotPath(folder, t, 8));
  ok &= ThemeFrame(Hex(0x4A4250), Hex(0x8A70C0), 550).Write(SlotPath(folder, t, 9));
  return ok;
}

}  // namespace

int WriteThemeArt(const std::string& folder, int* layoutsWritten) {
  // The single & runs all three painters even when one fails, where && would skip the rest.
  int ok = WriteHarbour(folder) & WriteForest(folder) & WriteCavern(folder);
  ok &= WriteOverlays(folder);
  // The count may be null when the caller has no use for it. It is cleared before the loop, so it
  // is valid on the early returns below as well.
  if (layoutsWritten) *layoutsWritten = 0;
  for (int theme = kFirstSlotTheme; theme < kThemeCount; ++theme) {
    const std::string path = folder + "/" + g_themeLayoutFiles[theme];
    // A layout already in the folder is kept and not counted, whereas the pictures above are
    // written anew on each run.
    if (HostFileExists(path.c_str())) continue;
    BackdropLayout records[kLayoutRecords];
    // A layout that cannot be made or written ends the work at once, unlike a failed picture,
    // which is just noted in ok. Layouts written before it stay in place and in the count.
    if (!MakeThemeLayout(theme, records)) return 0;
    if (!WriteBackdropLayoutFile(path.c_str(), records)) return 0;
    if (layoutsWritten) ++*layoutsWritten;
  }
  return ok;
}
