// What the front end asks of the backdrop and the tile sets when it leaves to a game: the scenery
// released and built, the star field and a random background, a random tile set.
#include <algorithm>

#include "Backdrop.h"
#include "FrontEnd.h"
#include "Playfield.h"
#include "Random.h"
#include "TileSetCatalogue.h"

void CFrontEnd::ReleaseBackdrop() {
  if (Backdrop) Backdrop->Release(0, -1);
}

void CFrontEnd::BuildBackdrop() {
  if (Backdrop) Backdrop->Build(-1, 0, -1);
}

void CFrontEnd::StartGameScenery(int rerandomiseStars) {
  if (!Backdrop) return;
  Backdrop->Release(0, -1);
  Backdrop->SetupStarfield();
  Backdrop->ComposeRandomBackground(rerandomiseStars);
}

int RandomTileSet(int avoidThree) {
  const int count = g_tileSetCount;
  if (count < 1) return 0;
  int set = GameRandom() % count;
  // Tile set 3 does not suit a quick game: the next one takes its place where there is one.
  if (avoidThree && set == 3) set = count > 4 ? 4 : 0;
  return set;
}

void CFrontEnd::LoadTileSetNumber(int set) {
  if (!Playfield) return;
  Playfield->TileSet = std::clamp(set, 0, std::max(g_tileSetCount - 1, 0));
  Playfield->FreeTileSet();
  Playfield->LoadTileSet(0);
}

void CFrontEnd::StepTileSet(int step) {
  if (!Playfield || g_tileSetCount < 1) return;
  const int count = g_tileSetCount;
  Playfield->FreeTileSet();
  Playfield->TileSet = ((Playfield->TileSet + step) % count + count) % count;
  Playfield->LoadTileSet(0);
}

void CFrontEnd::DrawBackdropPanel() {
  // The backdrop places its side panel from the well's scroll itself.
  if (Backdrop) Backdrop->DrawPanelAtScroll();
}
