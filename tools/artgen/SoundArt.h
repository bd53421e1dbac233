// The game's samples: the ten cue samples the playfield loads and the backdrop themes' voices,
// synthesised as unsigned 8-bit mono at 11,025 Hz into gameFolder/sfx under the names of
// blocks/SoundCues.h. One-shot samples fade in and out of silence; looped samples are whole
// periods of periodic sounds, turned round to start where they pass silence most quietly, so they
// start and join without a click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The samples of cue sample n (0..9, as CueSample numbers them); empty outside that range.
std::vector<uint8_t> SynthesiseCueSample(int sample);

// The themes that have a voice (ThemeList.h); the voice of theme t, empty for a theme without one.
std::vector<uint8_t> SynthesiseThemeVoice(int theme);

// Writes every sample and voice under gameFolder/sfx (which must exist). 1 on success.
int WriteAllSoundArt(const std::string& gameFolder);
