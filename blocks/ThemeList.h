// The backdrop themes: each theme's name and whether it has a voice sample.
//
// A theme's name starts the path of every picture of the theme and gives its voice file its name
// (FormThemeVoicePath in SoundCues.h). The picture-slot scenes use themes 4 and above.
#pragma once

#include <cstdint>

constexpr int kThemeCount = 8;
constexpr int kThemeNameBytes = 64;

extern char g_themeNames[kThemeCount][kThemeNameBytes];
// 1 when the theme has a voice sample (CPlayfield::LoadThemeVoice).
extern int32_t g_themeHasVoice[kThemeCount];
