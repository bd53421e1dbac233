// A painter for the backdrop's scenery: soft RGB pictures with a see-through mask, smooth noise,
// gradients, glows and silhouettes, written as 24-bit BMPs whose see-through pixels are the
// loader's key (black, or magenta for the pictures keyed 0xF81F).
//
// Everything is drawn from hashes of the coordinates and a seed, so a picture is the same on every
// run. The writer dithers before the game's 16-bit packing, so skies keep smooth, and moves any
// visible pixel off the key colour, so nothing shown turns see-through.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Colour {
  float r, g, b;  // 0..255
};

Colour Hex(int rgb);  // 0xRRGGBB
Colour Mix(Colour a, Colour b, float t);
Colour Scale(Colour c, float factor);
Colour Add(Colour a, Colour b);
float Clamp01(float v);
float SmoothStep(float edge0, float edge1, float x);

// Smooth value noise in 0..1 with lattice cells of 1; periodX / periodY above 0 make it repeat
// after that many cells.
float ValueNoise(float x, float y, uint32_t seed, int periodX = 0, int periodY = 0);
// Fractal noise of `octaves` octaves (each twice the frequency, half the weight) in 0..1.
float FractalNoise(float x, float y, int octaves, uint32_t seed, int periodX = 0, int periodY = 0);
// A hash of the integers in 0..1.
float Hash01(int x, int y, uint32_t seed);
// The height of a skyline at x: base + amplitude x (fractal noise along x - 0.5) x 2, features
// about `scale` pixels wide.
float Ridge(float x, float base, float amplitude, float scale, uint32_t seed, int octaves = 4);

enum class PictureKey { kBlack, kMagenta };

class CPicture {
 public:
  CPicture(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  int Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  int Opaque(int x, int y) const { return Inside(x, y) && opaque_[Index(x, y)]; }
  Colour At(int x, int y) const { return pixels_[Index(x, y)]; }
  // Sets the pixel and makes it visible.
  void Set(int x, int y, Colour c);
  // Blends c over the pixel at alpha (0..1); a see-through pixel takes c and becomes visible only
  // when `cover` is set.
  void Blend(int x, int y, Colour c, float alpha, int cover = 1);
  void Clear(int x, int y);
  void Fill(Colour c);
  // Every visible pixel of `from` drawn at (x, y).
  void Paste(const CPicture& from, int x, int y);
  // A disc of radius r at (cx, cy): solid inside, `soft` pixels of fading edge (0: a hard edge).
  void Disc(float cx, float cy, float r, Colour c, float alpha = 1.0f, float soft = 1.0f);
  // A glow: alpha falls from `alpha` at the centre to 0 at radius r; added light, not covering.
  void Glow(float cx, float cy, float r, Colour c, float alpha);

  // The BMP; see-through pixels are the key.
  int Write(const std::string& path, PictureKey key = PictureKey::kBlack) const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  int width_, height_;
  std::vector<Colour> pixels_;
  std::vector<uint8_t> opaque_;
};

// Cells of one size into a sheet with one-pixel grey borders round each (the loaders' sheets),
// `columns` across, in the order given.
int WriteSheet(const std::vector<CPicture>& cells, int columns, const std::string& path,
               PictureKey key = PictureKey::kBlack);
