// Small drawing services over sprites: a rectangle outline, a tile drawn into a rectangle, a box
// filled from a picture, and copies of a sprite's current frame into the particle effects' colour
// grids. A null target surface means the back buffer; everything is clipped to its target and
// nothing here allocates.
#pragma once

#include <cstdint>

#include "HostSurface.h"
#include "Sprite.h"

// The outline of the rectangle (right and bottom excluded; null: the whole surface), `thickness`
// pixels wide inside it, in the colour blended at `level`: each channel D + (S - D) x level / 256,
// level clamped to 0..256 (256 draws the colour itself, 0 nothing). A thickness below 1 draws
// nothing; one past half the rectangle fills it. 1, or 0 without a surface.
int DrawRectFrame(HostSurface* surface, const HostRect* rect, uint16_t colour, int thickness, int level);

// Draws the tile's frame stretched into the rectangle, colour-keyed. The option picks the tile
// animation (a tile sequence, 0..3; one the tile lacks falls back to sequence 0), and the frame is
// that animation's entry at the tile's sequencePosition; a tile without sequences shows its current
// frame. Nothing for a tile whose visible flag is clear. 0 for a null tile or target, else 1.
int DrawSpriteFrameAt(const Sprite* tile, HostSurface* surface, HostRect rect, int option);

// The alpha of FillBoxFromSprite's see-through fill.
constexpr int kFillBoxAlpha = 128;
// Fills a width x height box with the sprite's current frame repeated from the box's corner,
// blended at kFillBoxAlpha with the frame's key skipped: mode 0 with the corner at x, y, mode 1 at
// the sprite's own position (x, y unread); other modes draw nothing. 0 for a null sprite, else 1.
int FillBoxFromSprite(const Sprite* sprite, HostSurface* surface, int width, int height, int mode, int x,
                      int y);

// The particle effects' colour grid.
constexpr int kColourGridSize = 50;
// Copies the top-left min(width, 50) x min(height, 50) pixels of the current frame into the grid
// (grid[row][column]); the rest of the grid keeps its values. 0 when there is no frame to read.
int CopySpriteToGrid(const Sprite* sprite, int16_t grid[kColourGridSize][kColourGridSize]);

// The effect sets' picture buffer: 800 x 600 pixels, rows of 800.
constexpr int kPictureBufferWidth = 800;
constexpr int kPictureBufferHeight = 600;
// Copies the current frame into the buffer's top-left corner, clipped to 800 x 600; the rest of
// the buffer keeps its values. 0 when there is no frame to read or no buffer.
int CopySpriteToPicture(const Sprite* sprite, uint16_t* picture);
