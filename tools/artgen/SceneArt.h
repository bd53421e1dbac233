// The pictures of the backdrop's five built-in scenes, the fifteen well frames, the side panel, the
// star field and the front end's random background, to the geometry of blocks/BackdropPictures.h.
#pragma once

#include <string>

// Writes every picture under the game folder's gfx/. 1 when all were written.
int WriteSceneArt(const std::string& gameFolder);
