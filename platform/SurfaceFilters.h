// The image filters of the filtered backdrop, applied in place to a 16-bit RGB565 surface (the
// backdrop's temporary copy, before it is blitted into the filter rectangle). Each keeps inside the
// surface's pixels and leaves the pixels of the surface's colour key alone, so what was
// see-through stays see-through. 0 (nothing changed) for a null or locked surface, else 1.
#pragma once

#include "HostSurface.h"

// Filter kind 1, the dimmed backdrop: every channel halved.
int FilterSurface(HostSurface* surface);

// Filter kind 2 (flag 1), the grey backdrop: every pixel becomes its brightness in grey. Filter
// kind 3 (flag 0), the soft backdrop: every pixel becomes the average of the 2 x 2 block it starts
// (a block's pixels outside the surface or of the key count as the pixel itself).
int FilterSurfaceEx(HostSurface* surface, int flag);
