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

namespace {

// A count at or past `wrapAt` becomes `wrapTo`; then, with players at or past `holdAt` (0: never),
// the tiles are held at kHeldTiles.
struct StepRule {
  int wrapAt, wrapTo, holdAt;
};
struct VariantSteps {
  StepRule players, tiles;
};
constexpr int kHeldTiles = 5;
constexpr VariantSteps kVariantSteps[kDominoesPresetCount] = {
    {{6, 2, 5}, {8, 5, 5}},   // 0: 2..5 players, 5..7 tiles, 5 with five players
    {{10, 6, 0}, {4, 3, 0}},  // 1: 6..9 players, 3 tiles
    {{5, 4, 0}, {8, 7, 0}},   // 2: 4 x 7
    {{5, 2, 4}, {8, 5, 4}},   // 3: 2..4 players, 5..7 tiles, 5 with four players
    {{5, 2, 4}, {8, 5, 4}},   // 4: the same
    {{5, 4, 0}, {8, 7, 0}},   // 5: 4 x 7
    {{5, 2, 4}, {8, 5, 4}},   // 6: as 3
};

}  // namespace

int StepDominoesSetup(int32_t* words, int variant, int step) {
  if (!words || variant < 0 || variant >= kDominoesPresetCount) return 0;
  const VariantSteps& rules = kVariantSteps[variant];
  const StepRule& rule = step == kStepPlayers ? rules.players : rules.tiles;
  int32_t& count = words[step == kStepPlayers ? kSetupPlayers : kSetupTilesPerHand];
  ++count;
  if (count >= rule.wrapAt) count = rule.wrapTo;
  if (rule.holdAt > 0 && words[kSetupPlayers] >= rule.holdAt) words[kSetupTilesPerHand] = kHeldTiles;
  return 1;
}
