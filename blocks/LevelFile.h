// The level file: up to twenty tile patterns with their places and two score tables, read and
// written whole. The playfield keeps one level image in memory.
//
// Only the size is fixed here; the fields and their reader and writer come with the level module.
#pragma once

#include <cstdint>

constexpr int kLevelFileSize = 1006508;

struct LevelFile {
  uint8_t bytes[kLevelFileSize];
};
static_assert(sizeof(LevelFile) == kLevelFileSize);
