// The backdrop themes: each theme's name, its layout file and whether it has a voice sample.
//
// A theme's name starts the path of every picture of the theme (BackdropPictures.h) and gives its
// voice file its name (FormThemeVoicePath in SoundCues.h). Themes 0 to 3 have no names: the
// picture-slot scene uses themes 4 and above.
#pragma once

#include <cstdint>

constexpr int kThemeCount = 7;
constexpr int kThemeNameBytes = 64;
constexpr int kFirstSlotTheme = 4;

extern char g_themeNames[kThemeCount][kThemeNameBytes];
// The theme's layout file, relative to the game folder. A layout holds the player's edits once the
// backdrop editor saves it, so the art generator writes one only where none exists.
extern char g_themeLayoutFiles[kThemeCount][kThemeNameBytes];
// 1 when the theme has a voice sample (CPlayfield::LoadThemeVoice).
extern int32_t g_themeHasVoice[kThemeCount];
// The theme the picture-slot scene shows; the build raises it to kFirstSlotTheme and keeps it below
// kThemeCount.
extern int32_t g_backdropTheme;
