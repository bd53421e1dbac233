#include "DominoesSetup.h"

#include <cstring>

// Variant, draw rule, tiles a hand, players, changed.
const int32_t kDominoesPresets[kDominoesPresetCount][kSetupWordCount] = {
    {0, 0, 5, 4, 1}, {2, 0, 3, 9, 1}, {1, 0, 7, 4, 1}, {0, 1, 5, 3, 1},
    {3, 1, 5, 3, 1}, {3, 0, 7, 4, 1}, {4, 1, 5, 3, 1},
};

int WriteDominoesPreset(int32_t* words, int preset) {
  if (!words || preset < 0 || preset >= kDominoesPresetCount) return 0;
  std::memcpy(words, kDominoesPresets[preset], sizeof kDominoesPresets[preset]);
  return 1;
}
