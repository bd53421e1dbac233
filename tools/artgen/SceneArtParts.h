// The parts of the backdrop's art that SceneArt.cpp writes along with the scenes.
#pragma once

#include <string>

// The fifteen well frames of scene 0 (FrameArt.cpp).
int WriteWellFrames(const std::string& gameFolder);
// The side panel, the star pictures and the random background's pictures (MenuArt.cpp).
int WriteMenuArt(const std::string& gameFolder);
