// The dominoes set-up: the five words in which the set-up page hands its choice to the dominoes
// screen, and the page's seven presets. The words are the front end's; the dominoes screen reads
// them through the card table and, finding the changed word set, takes the other four and clears
// it.
#pragma once

#include <cstdint>

// The words, in their order.
enum DominoesSetupWord {
  kSetupVariant = 0,    // the rule set, 0..4
  kSetupDrawRule,       // 1: a player may draw from the boneyard
  kSetupTilesPerHand,   // 3..7
  kSetupPlayers,        // 2..9
  kSetupChanged,        // 1: a preset was written that the dominoes screen has not taken yet
  kSetupWordCount
};

// The page's variants and their presets, written whole; every preset keeps players x tiles
// within the 28 tiles of the set.
constexpr int kDominoesPresetCount = 7;
extern const int32_t kDominoesPresets[kDominoesPresetCount][kSetupWordCount];

// Writes preset `preset` (0..6) into the five words: 1; 0 for any other number (nothing written).
int WriteDominoesPreset(int32_t* words, int preset);

// The set-up page's two step buttons. Stepping adds one to the players (kStepPlayers) or to the
// tiles a hand (kStepTiles), then the variant's rule brings the pair back into its range: a count
// past its highest wraps to its lowest, and in the variants where the highest player count would
// not leave enough tiles, the tiles are held at 5 there. From any preset every step keeps players
// x tiles within the 28 tiles of the set. SetupChanged is left as it is. 1; 0 for a variant out of
// 0..6 or a null array (nothing changed).
enum DominoesStep { kStepPlayers = 0, kStepTiles = 1 };
int StepDominoesSetup(int32_t* words, int variant, int step);
