// Helpers shared by the falling-block tests: a headless display, sprite fixtures, and a target
// surface framed by canary pixels that shows any write outside it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "HostSurface.h"
#include "Sprite.h"

// The headless backend with a display of width x height for the life of the object; the drawing
// rectangle covers the display, the frame rate is 60 and the graphics are the normal size.
class CHeadlessDisplay {
 public:
  explicit CHeadlessDisplay(int width = 800, int height = 600);
  ~CHeadlessDisplay();
  int ok() const { return ok_; }

 private:
  int ok_;
};

// A one-frame sprite of width x height whose pixel (x, y) is colourAt(x, y). 1 on success.
int MakeSpriteFixture(Sprite* sprite, int width, int height, uint16_t key,
                      const std::function<uint16_t(int, int)>& colourAt);

HostSurface* MakeSurface(int width, int height, uint16_t key = 0);
uint16_t PixelAt(const HostSurface* surface, int x, int y);
void FillPixels(HostSurface* surface, uint16_t value);

// A width x height surface that is a window into a larger buffer: a frame of `margin` canary
// pixels surrounds it on every side, so a write past any edge lands on a canary.
class CFramedTarget {
 public:
  CFramedTarget(int width, int height, int margin = 8);
  HostSurface* surface() { return &surface_; }
  // 1 while every canary pixel holds its value.
  int CanariesIntact() const;
  uint16_t At(int x, int y) const;

  static constexpr uint16_t kCanary = 0xA5A5;

 private:
  int width_, height_, margin_, stride_;
  std::vector<uint16_t> buffer_;
  HostSurface surface_;
};
