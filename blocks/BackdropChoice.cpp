/*
 * Maps a choice number to a backdrop mode and theme, and back again. Showing a choice tears down
 * the old scene, sets mode and g_backdropTheme, then builds; the reverse lookup compares those
 * same two values.
 */
#include "BackdropChoice.h"

#include "Backdrop.h"
#include "Log.h"
#include "ThemeList.h"

// The position is the choice number, and kTileSetChoices refers to it, so reordering entries
// changes which scenery a tile set gets.
const BackdropChoice kBackdropChoices[kBackdropChoiceCount] = {
    {kSceneMeadow, -1, "meadow"}, {kSceneReef, -1, "reef"},   {kSceneAlpine, -1, "alpine"},
    {kSceneNight, -1, "night"},   {kSceneWorks, -1, "works"}, {kModePictureSlots, 4, "harbour"},
    {kModePictureSlots, 5, "forest"}, {kModePictureSlots, 6, "cavern"},
};

namespace {

// The tile sets of TileSetCatalogue.cpp in order: meadow, castle, workshop, reef, orbit, spooks.
constexpr int kTileSetChoices[] = {0, 2, 4, 1, 3, 6};

}  // namespace

int BackdropChoiceForTileSet(int tileSet) {
  const int count = static_cast<int>(sizeof kTileSetChoices / sizeof kTileSetChoices[0]);
  return tileSet >= 0 && tileSet < count ? kTileSetChoices[tileSet] : 0;
}

int ShowBackdropChoice(CBackdrop* backdrop, int choice) {
  if (!backdrop || choice < 0 || choice >= kBackdropChoiceCount) return 0;
  const BackdropChoice& entry = kBackdropChoices[choice];
  backdrop->Release(0, -1);
  backdrop->mode = entry.mode;
  if (entry.theme >= 0) g_backdropTheme = entry.theme;
  backdrop->Build(-1, 0, -1);
  WriteLog("backdrop: %s", entry.name);
  return 1;
}

int CurrentBackdropChoice(const CBackdrop* backdrop) {
  if (!backdrop) return -1;
  for (int choice = 0; choice < kBackdropChoiceCount; ++choice) {
    const BackdropChoice& entry = kBackdropChoices[choice];
    if (entry.mode != backdrop->mode) continue;
    // Built-in scenes match on mode alone; picture slots also need the theme, so theme 7 yields
    // -1.
    if (entry.theme < 0 || entry.theme == g_backdropTheme) return choice;
  }
  return -1;
}
