// Fills, locks and the pixel primitives that write locked 16-bit pixels directly.
//
// Every primitive is given the size of the pixels it writes and keeps inside them; a null pixel
// pointer draws nothing.
#pragma once

#include <cstdint>

#include "HostSurface.h"

// Colour fill of the rectangle (right and bottom excluded), or of the whole surface for null; 1.
int FillSurface(HostSurface* surface, uint16_t colour, const HostRect* rect);
int FillRectangle(int left, int top, int right, int bottom, uint32_t colour, HostSurface* surface);

// Locks the whole surface; stores the pitch in bytes. Null for a null or locked surface.
uint16_t* LockSurface(HostSurface* surface, int* pitch);
// 0 for a null surface, else 1.
int UnlockSurface(HostSurface* surface);
// Locks the back buffer into g_backBufferPixels / g_backBufferPitch unless it is locked already.
void LockBackBuffer();
// 0 when it was not locked; else unlocks and clears the pointer and pitch; 1.
int UnlockBackBuffer();

// A Bresenham line with both end points; pixels outside width x height are skipped. 1.
int DrawPixelLine(int x1, int y1, int x2, int y2, uint16_t colour, uint16_t* pixels, int pitchInBytes,
                  int width, int height);
// A triangle with its horizontal edge (x1..x2) on the top row y1 and its apex x3 on row y3.
int FillTriangleSpansA(int x1, int y1, int x2, int unusedY2, int x3, int y3, uint16_t colour,
                       uint16_t* pixels, int pitchInBytes, int width, int height);
// A triangle with its apex x1 on the top row y1 and its edge (x2..x3) on row y3.
int FillTriangleSpansB(int x1, int y1, int x2, int unusedY2, int x3, int y3, uint16_t colour,
                       uint16_t* pixels, int pitchInBytes, int width, int height);
