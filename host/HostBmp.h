// Writing BMP files: screenshots, the generated art and test fixtures.
#pragma once

#include <cstdint>

#include "HostSurface.h"

// Writes an uncompressed bottom-up BMP from top-down rows. bitsPerPixel 8 (with a 256-entry
// palette of blue, green, red, 0 quadruples), 16 (RGB565 through bit-field masks) or 24 (blue,
// green, red bytes). 1 on success.
int HostWriteBmp(const char* path, int width, int height, int bitsPerPixel, const void* rows,
                 int rowBytes, const uint8_t* palette);

// Writes the surface as a 24-bit BMP.
int HostWriteSurfaceBmp(const char* path, const HostSurface* surface);
