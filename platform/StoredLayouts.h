// The stored custom card-table layouts: the files of the layouts folder, as the card-game chooser
// lists them, and the path of the one the custom-table player is to load next.
//
// The game flow fills the list (FindStoredLayouts) and points g_layoutPath at the chosen layout's
// path before the custom-table player or the designer's load request runs; a screen reads the
// layout through the path and never names a layout file itself.
#pragma once

#include <cstdint>

// Where the layouts are kept, in the game folder, and the ending of their files.
constexpr const char* kTableLayoutFolder = "tables";
constexpr const char* kTableLayoutExtension = ".tbl";
constexpr int kStoredLayoutNameBytes = 64;
constexpr int kMaxStoredLayouts = 400;

// The zero-terminated path of the layout to load; null while none has been chosen.
extern const char* g_layoutPath;
// The stored layouts in their numbered order: each name is its file's name without the ending.
extern int32_t g_storedLayoutCount;
extern char g_storedLayoutNames[kMaxStoredLayouts][kStoredLayoutNameBytes];

// Lists the layouts folder into g_storedLayoutNames, sorted by name; a name that does not fit its
// field, or one beyond kMaxStoredLayouts, is left out (logged). The count.
int FindStoredLayouts();
// Points g_layoutPath at stored layout `number` (its place in g_storedLayoutNames); a number
// outside the list changes nothing. 1 when the path was set.
int LoadCustomTableLayout(int number);
// The number of the stored layout of that name (compared without case), or -1.
int FindStoredLayout(const char* name);
