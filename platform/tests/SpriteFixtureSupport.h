// Small sprite fixtures for the tests of the sprite services: filled sprites and pictures loaded
// into the shared bitmap.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Sprite.h"

constexpr uint16_t kFixtureKey = 0xF81F;

// A distinct colour per index, never the fixture key, 0 or 0x00FF.
uint16_t FixtureColour(int index);
// A visible, looping system-memory sprite at (0, 0); frame i is filled with FixtureColour(i).
int MakeFilledSprite(Sprite* sprite, int width, int height, int frames, uint16_t key = kFixtureKey);
// Writes the RGB565 pixels (rows top to bottom) as a 16-bit BMP at the path and loads it into
// g_sharedBitmap. 1 on success.
int LoadSharedPicture(const std::string& path, int width, int height, const std::vector<uint16_t>& pixels);
