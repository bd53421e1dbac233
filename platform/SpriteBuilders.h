// Sprite builders: sprites made from a loaded bitmap, cut from sheet cells or stretched from a
// picture at its top-left corner.
//
// Each builder fills a Sprite record the caller owns (whatever the record held is overwritten, as
// CreateSprite does) and makes its surfaces in video memory, else in system memory. When neither
// can be made the record is left released and zeroed: it draws nothing and releases safely. The
// caller frees the bitmap's pixels afterwards. A frame is filled with the sprite's colour key
// before the picture goes into it, so the picture's see-through pixels stay see-through whatever
// the key. 1 when the sprite was made, else 0 (logged).
#pragma once

#include <cstdint>

#include "Bitmap.h"
#include "Sprite.h"

// frameCount frames of frameWidth x frameHeight; frame i is the regionWidth x regionHeight sheet
// cell (columns[i], rows[i]) of the bitmap (cells with one-pixel borders; null: g_sharedBitmap),
// stretched to the frame. Flag 1 makes a still sprite (it shows frame 0 unless told otherwise),
// flag 0 one that loops through its frames. Visible.
int CreateFramedSprite(Sprite* sprite, int x, int y, int frameWidth, int frameHeight, uint32_t colourKey,
                       int frameCount, const int* columns, const int* rows, int regionWidth, int regionHeight,
                       const BitmapFile* bitmap, int flag);
// One visible frame of width x height at (x, y): the pictureWidth x pictureHeight picture at the
// bitmap's top-left corner (null: g_sharedBitmap), stretched. The flag is as CreateFramedSprite's.
int CreatePictureSprite(Sprite* sprite, int x, int y, int pictureWidth, int pictureHeight, int width,
                        int height, uint32_t colourKey, int flag, const BitmapFile* bitmap);
// The preview picture's builder: CreatePictureSprite for the 160 x 120 picture its callers pass.
int CreateThumbnailSprite(Sprite* sprite, int x, int y, int pictureWidth, int pictureHeight, int width,
                          int height, uint32_t colourKey, int flag, const BitmapFile* bitmap);

// The picture of g_sharedBitmap scaled to width x height: the sourceWidth x sourceHeight region at
// its top-left corner (with `exact` 0 the corner of sheet cell (0, 0), inside its border) is read
// through a sourceWidth x sourceHeight sprite keyed 0x00FF, whose key pixels therefore become the
// target's key. The target at (x, y) has `frames` frames, flags | visible and the colour key.
// Unless noCopy is set the picture goes into frame 0, with fill 1 also into frames 1 to
// frames / 2 - 1 and with fill 2 into every frame; the others stay as created (all 0). The last
// argument is not read.
constexpr uint16_t kScaledSourceKey = 0x00FF;
int BuildScaledSprite(Sprite* sprite, int x, int y, int sourceWidth, int sourceHeight, int width, int height,
                      int colourKey, int noCopy, int frames, int exact, int flags, int fill, int reserved);
// A visible sprite at (x, y) of `frames` frames of width x height that loops through them; frame i
// is the cellWidth x cellHeight sheet cell (columns[i], rows[i]) of g_sharedBitmap, scaled.
int BuildSpriteFromCells(Sprite* sprite, int x, int y, int cellWidth, int cellHeight, int colourKey,
                         int frames, const int columns[], const int rows[], int width, int height);
