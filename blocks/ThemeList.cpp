#include "ThemeList.h"

// Themes 0 to 3 are the built-in scenes, which have no names of their own.
char g_themeNames[kThemeCount][kThemeNameBytes] = {
    "", "", "", "", "gfx/harbour", "gfx/forest", "gfx/cavern",
};
char g_themeLayoutFiles[kThemeCount][kThemeNameBytes] = {
    "", "", "", "", "harbour.bdl", "forest.bdl", "cavern.bdl",
};
int32_t g_themeHasVoice[kThemeCount] = {0, 0, 0, 0, 1, 1, 1};
int32_t g_backdropTheme = kFirstSlotTheme;
