// Where the game's files live: the folder every program of the game works in.
#pragma once

#include <string>

// The game folder: `given` (from --game-dir) when it is set; else the folder "game" beside the
// running program; else `buildFolder` (the build's game folder) when it exists; else the
// program's own folder.
std::string FindGameFolder(const std::string& given, const char* buildFolder);
