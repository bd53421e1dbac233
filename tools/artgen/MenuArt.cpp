// The side panel, the star field's fourteen stars and the pictures of the front end's random
// background: base pictures, whole pictures, decorations and clouds.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BackdropPictures.h"
#include "Paint.h"
#include "SceneArtParts.h"

namespace {

// Lays a vertical gradient mottled with noise, then overrides it near the sides by distance to the
// nearest edge, 0 being the outermost pixel.
CPicture SidePanel() {
  CPicture panel(kSidePanelWidth, kSidePanelHeight);
  for (int y = 0; y < kSidePanelHeight; ++y) {
    for (int x = 0; x < kSidePanelWidth; ++x) {
      const float t = static_cast<float>(y) / kSidePanelHeight;
      const float n = FractalNoise(x / 80.0f, y / 80.0f, 3, 300);
      Colour c = Scale(Mix(Hex(0x1E2846), Hex(0x121830), t), 0.94f + 0.12f * n);
      const int edge = std::min({x, y, kSidePanelWidth - 1 - x, kSidePanelHeight - 1 - y});
      // A raised frame 3 pixels wide: light at the top and left, dark at the right and bottom. The
      // right and bottom limits are tested first, so the top right and bottom left corners go
      // dark. Pixels 3 to 6 stay plain, which sets the thin line at 7 apart from the frame.
      if (edge < 3) c = (x < kSidePanelWidth - 3 && y < kSidePanelHeight - 3 && (x < 3 || y < 3)) ? Hex(0x8C9AC8) : Hex(0x0A0E1C);
      else if (edge == 7) c = Mix(c, Hex(0x6A78A8), 0.6f);
      panel.Set(x, y, c);
    }
  }
  return panel;
}

// Star i: a core and a soft halo, most of them small and faint, a few bright with four thin rays;
// on black, which is see-through, so the halo fades into any night.
CPicture Star(int i) {
  static constexpr float kSizes[kStarPictures] = {0.5f, 0.6f, 0.5f, 0.7f, 1.3f, 0.6f, 0.9f,
                                                  0.5f, 0.8f, 0.6f, 0.5f, 1.1f, 0.7f, 0.6f};
  static constexpr float kBrightness[kStarPictures] = {0.3f, 0.42f, 0.28f, 0.5f, 0.95f, 0.36f, 0.6f,
                                                       0.3f, 0.48f, 0.38f, 0.32f, 0.85f, 0.44f, 0.5f};
  CPicture star(kStarSide, kStarSide);
  const Colour tints[] = {Hex(0xFFFFFF), Hex(0xCFE0FF), Hex(0xFFF2C8), Hex(0xFFD8B4), Hex(0xD8D0FF)};
  const Colour tint = tints[i % 5];
  const float size = kSizes[i], bright = kBrightness[i];
  // These two have the largest size and brightness in the tables above; the choice is by index, so
  // reordering the tables means changing it too.
  const int rays = i == 4 || i == 11;
  const float c = kStarSide / 2.0f;
  for (int y = 0; y < kStarSide; ++y) {
    for (int x = 0; x < kStarSide; ++x) {
      const float dx = x + 0.5f - c, dy = y + 0.5f - c;
      const float d = std::hypot(dx, dy);
      // A steep bell curve forms the core, and a weaker term that fades more slowly adds the halo.
      float light = bright * std::exp(-d * d / (2.0f * size * size));
      light += 0.18f * bright * std::exp(-d / (size * 2.2f));
      if (rays) {
        // The smaller offset is near zero along both axes, which yields four arms; the second
        // factor fades them with distance.
        const float ray = std::exp(-std::min(std::abs(dx), std::abs(dy)) * 2.4f) * std::exp(-d / (size * 3.5f));
        light += 0.4f * bright * ray;
      }
      light = Clamp01(light);
      // Faint pixels are left unset so the halo ends cleanly. For star 2, light is about 0.058 at
      // distance 1 and is kept, but about 0.008 at distance 2 and is skipped.
      if (light < 0.05f) continue;
      star.Set(x, y, Scale(tint, light));
    }
  }
  return star;
}

// A base picture: a soft sky with a low horizon of hills, in three moods.
CPicture RandomBase(int mood) {
  // The three tables are indexed by mood, which must stay below kRandomBases.
  const int tops[kRandomBases] = {0x2A2450, 0x1E4A5E, 0x3E5A3A};
  const int lows[kRandomBases] = {0xD88A6A, 0x8ACAC4, 0xCFD9A0};
  const int hills[kRandomBases] = {0x3A2A48, 0x1C3A46, 0x2E4A2C};
  CPicture base(kDesignWidth, kDesignHeight);
  for (int y = 0; y < kDesignHeight; ++y)
    for (int x = 0; x < kDesignWidth; ++x) {
      const float t = static_cast<float>(y) / kDesignHeight;
      const float n = FractalNoise(x / 160.0f, y / 90.0f, 4, 310 + mood);
      // The exponent holds the upper colour longer: halfway down, the mix is 0.41 instead of 0.5.
      base.Set(x, y, Scale(Mix(Hex(tops[mood]), Hex(lows[mood]), std::pow(t, 1.3f)), 0.92f + 0.16f * n));
    }
  for (int x = 0; x < kDesignWidth; ++x) {
    // The hills overwrite the finished sky column by column. Above the near ridge the hill colour
    // takes 45% of the horizon colour, as if through haze; below it the plain colour brightens
    // slowly, from 0.9 at the ridge to 0.95 fifty rows lower.
    const float far = Ridge(x, 430, 40, 180, 320 + mood), near = Ridge(x, 500, 30, 120, 330 + mood);
    for (int y = static_cast<int>(far); y < kDesignHeight; ++y) {
      const Colour hill = Hex(hills[mood]);
      base.Set(x, y, y < near ? Mix(hill, Hex(lows[mood]), 0.45f) : Scale(hill, 0.9f + 0.1f * ((y - near) / 100.0f)));
    }
  }
  return base;
}

// A whole picture: a night lake under the moon, or dunes at sunset.
CPicture RandomWhole(int n) {
  // Painted back to front: sky, stars, glow, moon or sun, then land, which hides whatever of them
  // lies below the far ridge. Any n other than 0 gives the dunes.
  CPicture whole(kDesignWidth, kDesignHeight);
  const Colour skyTop = n == 0 ? Hex(0x0C1430) : Hex(0x4A2A5A), skyLow = n == 0 ? Hex(0x2A3E6E) : Hex(0xF0A060);
  for (int y = 0; y < kDesignHeight; ++y)
    for (int x = 0; x < kDesignWidth; ++x) {
      // The gradient is complete at row 380, the lake's shoreline, and the clamp holds the low
      // colour from there down.
      const float t = static_cast<float>(y) / 380.0f;
      whole.Set(x, y, Mix(skyTop, skyLow, Clamp01(t)));
    }
  const float moonX = n == 0 ? 600.0f : 400.0f, moonY = n == 0 ? 130.0f : 330.0f;
  if (n == 0) {
    // The second hash argument separates the properties of star i, so its place, size and
    // brightness are not tied to each other.
    for (int i = 0; i < 220; ++i)
      whole.Disc(Hash01(i, 1, 340) * kDesignWidth, Hash01(i, 2, 340) * 330, 0.6f + Hash01(i, 3, 340),
                 Hex(0xE8F0FF), 0.4f + 0.6f * Hash01(i, 4, 340), 0.6f);
    whole.Glow(moonX, moonY, 110, Hex(0xA8B8E8), 0.5f);
    whole.Disc(moonX, moonY, 34, Hex(0xF2F0E0), 1.0f, 1.2f);
  } else {
    whole.Glow(moonX, moonY, 200, Hex(0xFFD890), 0.6f);
    whole.Disc(moonX, moonY, 46, Hex(0xFFE6A8), 1.0f, 1.5f);
  }
  for (int x = 0; x < kDesignWidth; ++x) {
    const float far = n == 0 ? Ridge(x, 360, 50, 150, 341) : Ridge(x, 350, 20, 260, 342);
    const float near = n == 0 ? 380.0f : Ridge(x, 440, 45, 200, 343);
    for (int y = static_cast<int>(far); y < kDesignHeight; ++y) {
      Colour c;
      if (n == 0) {
        if (y < near) {
          c = Hex(0x141C34);
        } else {
          // The lake: the sky's colours mirrored, with the moon's path.
          const float t = Clamp01((y - near) / 220.0f);
          c = Mix(Hex(0x24345E), Hex(0x0A1024), t);
          // The moon's path widens from 18 pixels at the shore to 78 at 220 rows below it. At row
          // 490, t is 0.5 and the width 48, so 48 pixels to the side the path has dropped to 0.37.
          const float path = std::exp(-std::pow((x - moonX) / (18.0f + 60.0f * t), 2.0f));
          // The noise shifts the sine's phase, which breaks up what would otherwise be straight
          // level bands.
          const float ripple = 0.5f + 0.5f * std::sin(y * 0.9f + FractalNoise(x / 30.0f, y / 4.0f, 2, 344) * 8.0f);
          c = Mix(c, Hex(0xE8E4C8), path * ripple * 0.6f);
        }
      } else {
        const float shade = FractalNoise(x / 120.0f, y / 30.0f, 3, 345);
        c = y < near ? Mix(Hex(0x8A4A4A), Hex(0xC87A5A), shade) : Mix(Hex(0xB86A48), Hex(0x6A3A3A), Clamp01((y - near) / 160.0f));
      }
      whole.Set(x, y, c);
    }
  }
  return whole;
}

// Small motifs scattered over a base picture, blended faintly: a leaf, a flower, a shell, a star,
// a feather and a snowflake.
CPicture Decoration(int n) {
  const int size = 56;
  CPicture deco(size, size);
  const float c = size / 2.0f;
  const Colour colours[kRandomDecorations] = {Hex(0x8AC070), Hex(0xF0A0C0), Hex(0xF0D8B0),
                                              Hex(0xFFF0A0), Hex(0xC8D8F0), Hex(0xE8F4FF)};
  const Colour colour = colours[n];
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = x + 0.5f - c, dy = y + 0.5f - c;
      const float r = std::hypot(dx, dy), a = std::atan2(dy, dx);
      float inside = 0.0f;
      // Each case answers inside or outside from the offsets or from radius and angle; pixels
      // outside are never set. The factor 2.5 inside an absolute cosine gives five lobes.
      switch (n) {
        case 0: inside = std::hypot(dx / 10.0f, (dy) / 22.0f) < 1.0f ? 1.0f : 0.0f; break;
        case 1: inside = r < 9.0f + 9.0f * std::abs(std::cos(2.5f * a)) ? 1.0f : 0.0f; break;
        case 2: inside = dy > -4 && r < 20 - 2 * std::abs(std::sin(a * 6)) ? 1.0f : 0.0f; break;
        // The sixth power thins the lobes into spikes: where the cosine is 0.5 the radius is just
        // 7.2, against 22 at a tip.
        case 3: inside = r < 7.0f + 15.0f * std::pow(std::abs(std::cos(2.5f * a)), 6.0f) ? 1.0f : 0.0f; break;
        // The term in dy slants the feather, and its half-width shrinks from 7 to 3.5 at 18 rows
        // from the middle. The clamp keeps the square root from a negative value beyond 24 rows.
        case 4: inside = std::abs(dx + dy * 0.2f) < 7.0f * std::sqrt(Clamp01(1.0f - std::abs(dy) / 24.0f)) ? 1.0f : 0.0f; break;
        // The sine vanishes every 60 degrees, giving six arms. Multiplying by r keeps them about
        // one pixel wide along their length instead of spreading like wedges.
        default: inside = (r < 22 && std::abs(std::sin(3.0f * a)) * r < 1.5f) || r < 3.0f ? 1.0f : 0.0f; break;
      }
      if (inside > 0.0f) deco.Set(x, y, Scale(colour, 0.8f + 0.2f * (1.0f - r / c)));
    }
  }
  return deco;
}

// Noise eats into an ellipse centred low in the picture, with half-axes of 99 and 40, so the
// outline turns ragged.
CPicture Cloud(int n) {
  const int w = 220, h = 100;
  CPicture cloud(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float d = std::hypot((x - w / 2.0f) / (w * 0.45f), (y - h * 0.6f) / (h * 0.4f));
      const float puff = FractalNoise(x / 24.0f, y / 18.0f, 4, 350 + n);
      const float a = Clamp01((1.1f - d) * 2.0f * (0.4f + puff));
      // The value is a cut-off, not an opacity, so the edge is hard. With puff 0.5, a distance of
      // 0.8 gives 0.54 and is painted, while 0.9 gives 0.36 and is left out.
      if (a < 0.5f) continue;
      cloud.Set(x, y, Mix(Hex(0xC8D2E0), Hex(0xFFFFFF), Clamp01(1.0f - y / static_cast<float>(h) + 0.2f * puff)));
    }
  return cloud;
}

}  // namespace

// Every picture is attempted even after one fails; the bitwise joining needs each Write to return
// 0 or 1.
int WriteMenuArt(const std::string& folder) {
  int ok = SidePanel().Write(folder + "/" + kSidePanelPicture);
  for (int i = 0; i < kStarPictures; ++i) ok &= Star(i).Write(NumberedPicture(folder, kStarPattern, i));
  for (int i = 0; i < kRandomBases; ++i) ok &= RandomBase(i).Write(NumberedPicture(folder, kRandomBasePattern, i));
  for (int i = 0; i < kRandomWholes; ++i) ok &= RandomWhole(i).Write(NumberedPicture(folder, kRandomWholePattern, i));
  for (int i = 0; i < kRandomDecorations; ++i)
    ok &= Decoration(i).Write(NumberedPicture(folder, kRandomDecorationPattern, i));
  for (int i = 0; i < kRandomClouds; ++i) ok &= Cloud(i).Write(NumberedPicture(folder, kRandomCloudPattern, i));
  return ok;
}
