// Which scenery stands behind the well: the built-in scenes and the picture-slot themes as one list
// the game flow and the settings page choose from, and the scenery that goes with each tile set.
#pragma once

class CBackdrop;

struct BackdropChoice {
  int mode;           // the backdrop's mode: a built-in scene, or the picture-slot scene
  int theme;          // the picture-slot theme (ThemeList.h); -1 for the built-in scenes
  const char* name;   // for the log and the settings page
};

constexpr int kBackdropChoiceCount = 8;
extern const BackdropChoice kBackdropChoices[kBackdropChoiceCount];

// The choice that goes with a tile set (its look and its creatures); 0 for a set outside the list.
int BackdropChoiceForTileSet(int tileSet);

// Releases the scene, sets the choice's mode and theme and builds it. 1, or 0 (nothing changed) for
// a choice outside the list or no backdrop.
int ShowBackdropChoice(CBackdrop* backdrop, int choice);
// The choice the backdrop now shows, or -1 when it shows none of them (the star field).
int CurrentBackdropChoice(const CBackdrop* backdrop);
