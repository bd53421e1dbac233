// Drawing one frame surface at a point without touching the sprite it belongs to: the step shared
// by the layer, stack and fill routines, which draw const sprites at places of their own.
#pragma once

#include "HostSurface.h"

// The alpha of the translucent forms: the blitters' same-size alpha.
constexpr int kFrameTranslucentAlpha = 140;

// Draws the top-left width x height pixels of the frame at (x, y) into the target, clipped to the
// clip rectangle (null: none) and to the target: colour-keyed with the frame's key when alpha is 0,
// else blended at that alpha (1..256) with the key's pixels skipped. Allocates nothing. 0 when
// there is no frame or target, else 1 (also when nothing is left to draw).
int DrawFrameClipped(HostSurface* target, HostSurface* frame, int width, int height, int x, int y,
                     const HostRect* clip, int alpha);
