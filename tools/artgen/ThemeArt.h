// The picture-slot themes: every picture of the harbour, the forest and the cavern with their
// alternatives, variants and weather overlays, and each theme's layout file, written through the
// game's own layout writer (blocks/BackdropLayout.h).
#pragma once

#include <string>

#include "BackdropLayout.h"

// The layout of theme 4, 5 or 6 (ThemeList.h); 0 for any other theme.
int MakeThemeLayout(int theme, BackdropLayout records[kLayoutRecords]);

// Writes the themes' pictures, and their layout files where none exists yet (a layout holds the
// player's edits once the backdrop editor saves one). `layoutsWritten` counts the files made.
int WriteThemeArt(const std::string& gameFolder, int* layoutsWritten);
