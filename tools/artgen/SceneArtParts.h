// The parts of the backdrop's art that SceneArt.cpp writes along with the scenes.
#pragma once

#include <cstdint>
#include <string>

#include "Paint.h"

// The path under the game folder of picture n of one of BackdropPictures.h's numbered patterns.
std::string NumberedPicture(const std::string& gameFolder, const char* pattern, int n);

// The fifteen well frames of scene 0 (FrameArt.cpp).
int WriteWellFrames(const std::string& gameFolder);
// The side panel, the star pictures and the random background's pictures (MenuArt.cpp).
int WriteMenuArt(const std::string& gameFolder);

// A quiet column for the inside of a well: the base colour with a faint texture that repeats every
// `height` rows, darker at the sides, and `count` soft motes of light.
CPicture WellMotes(int width, int height, Colour base, Colour mote, uint32_t seed, int count);
// A stone beam (a floor when `vertical` is 0, a wall when 1), lit on its outer face, with patches of
// growth (moss, frost, barnacles).
CPicture FrameBeam(int width, int height, Colour stone, Colour growth, uint32_t seed, int vertical);
