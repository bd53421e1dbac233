// Labelled pictures: text drawn into a canvas with the game's own font (DejaVu Sans, through the
// host's text service), rounded faces for buttons and panels, and sheets written as 16-bit RGB565
// pictures, so that a colour key such as 255 (which no 24-bit colour loads as) is an exact pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Raster.h"

struct LabelStyle {
  int size = 14;
  int bold = 0;
  Rgb colour{250, 240, 210};
  int shadow = 1;  // a dark copy one pixel to the lower right
  Rgb shadowColour{12, 14, 26};
};

// The label centred on (centreX, centreY), its size lowered until it is at most maxWidth wide;
// only pixels the canvas already covers are drawn on (text never reaches the see-through part).
void DrawLabel(CCanvas* canvas, const std::string& text, double centreX, double centreY, double maxWidth,
               LabelStyle style);
// The same with the label's left edge at x.
void DrawLabelLeft(CCanvas* canvas, const std::string& text, double x, double centreY, double maxWidth,
                   LabelStyle style);

// A rounded face filling the canvas: a vertical gradient from `top` to `bottom`, a one-pixel
// outline, a light rim along the top half, and (ringed) a gold ring just inside the outline.
void PaintFace(CCanvas* canvas, double corner, Rgb top, Rgb bottom, Rgb outline, Rgb rim, int ringed);
// A rounded box of the given size at (x, y) on a larger canvas, as PaintFace paints it.
void PaintFaceAt(CCanvas* canvas, double x, double y, double width, double height, double corner, Rgb top,
                 Rgb bottom, Rgb outline, Rgb rim, int ringed);

// A sheet of RGB565 pixels, all the key until canvases are put on it.
class CSheet565 {
 public:
  CSheet565(int width, int height, uint16_t key);
  // The canvas with its top-left at (x, y); uncovered pixels stay the key, covered ones never are.
  void Put(int x, int y, const CCanvas& canvas);
  int Write(const std::string& path) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  uint16_t key_;
  std::vector<uint16_t> pixels_;
};

// The 565 pixel of a colour at sheet pixel (x, y), dithered, and moved off the key by one step of
// blue when it would be the key.
uint16_t PixelOffKey(Rgb colour, uint16_t key, int x, int y);
