// Helpers of the falling-block tests: sprite fixtures, and a target surface framed by canary pixels
// that shows any write outside it. The headless display and the surface helpers are the shared
// fixtures of TestFixtures.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "HostSurface.h"
#include "Playfield.h"
#include "Sprite.h"
#include "TestFixtures.h"

// A one-frame sprite of width x height whose pixel (x, y) is colourAt(x, y). 1 on success.
int MakeSpriteFixture(Sprite* sprite, int width, int height, uint16_t key,
                      const std::function<uint16_t(int, int)>& colourAt);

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

// Grid tests: the value at (row, column) of the grid, that cell's record, and how many cells hold a
// tile.
int At(const CPlayfield& field, int row, int column);
SpriteInstance& Record(int row, int column);
int Occupied(const CPlayfield& field);
// A playfield for grid tests: the standard 28 x 14 well, with every cell record cleared.
std::unique_ptr<CPlayfield> MakeGridField();
