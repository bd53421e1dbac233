// The pictures of the game's two small programs: the donation launcher's appeal (550 x 385) with
// its three button faces ("Just Play" 220 x 50, "OK" and "Later" 100 x 50), and both programs'
// window icons (48 x 48). The faces and icons are keyed with magenta (0xF81F) round their edges.
#pragma once

#include <string>

// Writes the pictures under gameFolder/gfx (which must exist). 1 on success.
int WriteLauncherArt(const std::string& gameFolder);
