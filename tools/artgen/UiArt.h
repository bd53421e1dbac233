// The game object's user-interface pictures: the pointer, the magnifying lens's frame and glass,
// the line layouts' pieces, the buttons, the panel backgrounds and the frame background, each
// drawn to the sheet cells the loader cuts (platform/UiPictures.h).
#pragma once

#include <string>

// Writes every UI picture under gameFolder/gfx (which must exist). 1 on success.
int WriteUiArt(const std::string& gameFolder);
