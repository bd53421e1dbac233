// The small steps the backdrop's builds and draws share (Backdrop*.cpp only).
#pragma once

#include <cstdint>
#include <vector>

#include "HostSurface.h"
#include "ScrollLayer.h"
#include "Sprite.h"

class CPlayfield;

constexpr int kMirrorLeftRight = 1, kMirrorTopDown = 2, kMirrorBoth = 3;
// The well frame's parts (DrawWellFrame's places) sit this far outside the well (design pixels).
constexpr int kWallOutside = 13, kFloorBelow = 15, kTallWallRaise = 15, kRightWallInset = 17;

// GameSettings' BoardHeight when it is 1 or 2, else 0.
int BackdropBoardHeight(const CPlayfield* field);
// The pixels the well's view has scrolled down: ScrollRow x CellSize + ScrollSubY.
int WellScrollOffset(const CPlayfield& field);
// trunc(value x the backdrop scale), kept within +-2^28.
int ScaledLong(long long value);

// The picture into g_sharedBitmap: 1 when it loaded as a 16-bit image the frame cutters read.
int LoadBackdropPicture(const char* path);
// The picture at `path` stretched into a one-frame still sprite of width x height at (x, y),
// the sourceWidth x sourceHeight region at its top-left corner (exact) read. 1 when built.
int BuildPictureSprite(Sprite* sprite, const char* path, int x, int y, int sourceWidth, int sourceHeight,
                       int width, int height, uint32_t key);
// Frame `to` of the sprite := frame `from` mirrored (kMirrorLeftRight, kMirrorTopDown, both).
void MirrorFrame(Sprite* sprite, int from, int to, int mirror);
// Sequence 0 of the sprite from the list, selected, at the rate.
void PlaySequence(Sprite* sprite, const std::vector<int>& list, int rate);
// 0, 1, ..., frames - 1, frames - 2, ..., 1.
std::vector<int> ThereAndBack(int frames);
// A one-picture layer made anew, its position and carry at 0.
void ResetPictureLayer(ScrollLayer* layer, int* position, float* carry, int mirrored);
// Releases the record and leaves it zeroed: it owns and draws nothing.
void ReleaseRecord(Sprite* sprite);
// Draws the sprite clipped to the rectangle into the target: keyed with alpha 0, else blended.
void DrawClipped(Sprite* sprite, HostSurface* target, const HostRect& clip, int alpha);
