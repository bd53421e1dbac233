// Scroll layers: a 5 x 5 table of tile numbers drawn with the owner's tile sprites over a 320 x 240
// area in which the layer's position wraps; and the one-picture layers of the backdrop's rising and
// drifting pictures and the front end's scrolling lists. The owners keep the positions and the step
// accumulators (StepAccumulate, SpriteSteppers.h) and pass pointers to them.
//
// No routine here allocates; each draws into the back buffer unless given a target, clipped.
#pragma once

#include <cstdint>

#include "HostSurface.h"
#include "Sprite.h"

constexpr int kLayerTableSize = 5;
constexpr int kLayerTileWidth = 320;
constexpr int kLayerTileHeight = 240;
// The owner's tile records: kLayerTileKinds rows of kLayerTileRow Sprite records; tile number t
// shows the first kLayerTileRecords records of row t.
constexpr int kLayerTileKinds = 4;
constexpr int kLayerTileRow = 25;
constexpr int kLayerTileRecords = 13;

struct ScrollLayer {
  // Tile numbers, row by row. A layer that shows one picture instead (the By, Step and Axis
  // scrolls with the DrawLayerSprite forms) keeps in bit 0 of tiles[0] the parity of its wraps and
  // in tiles[1] its mirror flag (SetPictureLayer).
  int32_t tiles[kLayerTableSize * kLayerTableSize];
};
static_assert(sizeof(ScrollLayer) == 100);

// Makes the layer a one-picture layer: parity 0 and the mirror flag. With the flag set the still
// forms (DrawLayerSprite, DrawLayerSpriteAlt) show the sprite's next frame, its mirror image, in
// every other copy, so a picture and its mirror alternate and meet without a seam.
void SetPictureLayer(ScrollLayer* layer, int mirrored);

// Moves the position by the pixels (direction 1 down, 2 up, 3 left, 4 right; others nothing) and
// wraps x into 0..wrapWidth - 1 and y into 0..wrapHeight - 1, however far it went either way. Each
// whole wrap turns the table by one tile the same way (columns for x, rows for y), so a table drawn
// with DrawLayerTileTable at the new position shows the picture moved on, without a jump. Nothing
// for a wrap size below 1 or a null position.
void ScrollLayerWrapped(ScrollLayer* layer, int direction, int pixels, int* x, int* y, int wrapWidth,
                        int wrapHeight);

// The vertical scroll of a one-picture layer: the position grows by the pixels for direction 1
// (down) and shrinks for 2 (up). Modes 3 and 7 (those the callers pass) wrap it into 0..limit - 1
// when the limit is at least 1, toggling the layer's wrap parity on every odd number of wraps; other
// modes leave it unwrapped. Nothing for a null position.
void ScrollLayerBy(ScrollLayer* layer, int direction, int pixels, int* position, int mode, int limit);
// The table chooser's form: ScrollLayerBy.
void ScrollLayerStep(ScrollLayer* layer, int direction, int pixels, int* position, int mode, int limit);
// The horizontal scroll of a one-picture layer: direction 4 right (the position grows), 3 left;
// mode and value as ScrollLayerBy's mode and limit.
void ScrollLayerAxis(ScrollLayer* layer, int direction, int pixels, int* position, int mode, int value);

// Draws the layer's table as tileWidth x tileHeight tiles repeated over the back buffer: the tile
// with its corner at (*x + k x tileWidth, *y + j x tileHeight) shows table cell
// ((j + 1) mod 5, (k + 1) mod 5): at a wrapped position the table's first row and column are the
// ones scrolling in at the top and left, and 5 x 5 tiles of 320 x 240 cover a 1024 x 768 screen. A
// tile shows the first
// kLayerTileRecords records of row `tile number` of `tiles`, each its current frame with its
// corner at the tile's corner plus (dx, dy), a point inside the tile; a tile number outside
// 0..kLayerTileKinds - 1 shows nothing. A non-zero flag draws the records translucent. Records whose visible
// flag is clear are skipped; their tileFlag changes nothing here.
void DrawLayerTileTable(const ScrollLayer* layer, const int* x, const int* y, const Sprite* tiles,
                        int tileWidth, int tileHeight, int flag);
// The same into a target surface (null: the back buffer), clipped to it.
void DrawLayerTileTableTo(const ScrollLayer* layer, const int* x, const int* y, const Sprite* tiles,
                          int tileWidth, int tileHeight, int flag, HostSurface* target);
// The sprite's current frame repeated over the back buffer at its own size, one copy with its
// corner at (*x, *y); a non-zero flag draws it translucent.
void DrawLayerTiledSprite(const ScrollLayer* layer, const int* x, const int* y, const Sprite* sprite,
                          int flag);
// A picture and its mirror images repeated over the target (null: the back buffer) from (*x, *y),
// colour-keyed: the sprite's frames 0 to 3 are the tile variants of SpriteInstance.h, and copy
// (row j, column k) shows variant PlacedTileVariant(j, k), so every copy meets its neighbours mirror
// to mirror and any picture tiles without a seam. The pattern repeats every two copies: a position
// wrapped at twice the sprite's size scrolls it without a jump. A sprite of fewer frames repeats
// its current frame.
void DrawLayerTiledVariants(const int* x, const int* y, const Sprite* sprite, HostSurface* target);

// The one-picture layers. DrawLayerSprite draws the sprite's current frame with its corner at
// (sprite x, sprite y + *position) and repeats it up and down every sprite height, so that a
// position wrapped at the picture's height scrolls the picture without a gap; mode bit 2 (4)
// repeats the copies across as well. A layer with its mirror flag shows the next frame in every
// other copy, counted as the To forms count. Everything is clipped to the clip rectangle (null: none) and
// drawn into the target (null: the back buffer); flag bit 1 (2) draws translucent, otherwise
// colour-keyed. A null position counts as 0.
void DrawLayerSprite(const ScrollLayer* layer, int mode, const int* position, const Sprite* sprite,
                     const HostRect* clip, HostSurface* target, int flag);
// The same along x: copies at (sprite x + *position + k x sprite width, sprite y).
void DrawLayerSpriteAlt(const ScrollLayer* layer, int mode, const int* position, const Sprite* sprite,
                        const HostRect* clip, HostSurface* target, int flag);
// As DrawLayerSprite for a picture whose mirrored frames lie `value` frames on (the backdrop's
// animated slots): every other copy, counted from the one at the position and with the layer's
// wrap parity, shows the current frame + value when the sprite has it, so the copies meet mirror to
// mirror.
void DrawLayerSpriteTo(const ScrollLayer* layer, int mode, const int* position, const Sprite* sprite,
                       const HostRect* clip, HostSurface* target, int flag, int value);
// The same along x.
void DrawLayerSpriteToAlt(const ScrollLayer* layer, int mode, const int* position, const Sprite* sprite,
                          const HostRect* clip, HostSurface* target, int flag, int value);
