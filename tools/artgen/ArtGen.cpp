// artgen: makes every picture, sample and music file of the game folder.
//
// Everything is drawn, synthesised and composed here, deterministically, so the same build makes
// the same files. The numbered level files are made too, but only where the folder has none yet:
// a level file that exists holds the player's results and is never replaced (LevelArt.h); the
// themes' layout files likewise (ThemeArt.h).
// Usage: artgen GAME_FOLDER
#include <cstdio>
#include <initializer_list>
#include <string>

#include "CardArt.h"
#include "CheckersArt.h"
#include "DominoArt.h"
#include "FrontEndArt.h"
#include "HostFiles.h"
#include "LauncherArt.h"
#include "LevelArt.h"
#include "MarkerArt.h"
#include "MatchArt.h"
#include "MusicArt.h"
#include "SceneArt.h"
#include "ThemeArt.h"
#include "SoundArt.h"
#include "TableLayoutArt.h"
#include "TextMask.h"
#include "TileSetArt.h"
#include "UiArt.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen GAME_FOLDER\n");
    return 2;
  }
  // The fonts stay open for the whole run; the writers that draw words then find them open.
  const CArtFonts fonts;
  const std::string folder = argv[1];
  for (const char* sub : {"", "/gfx", "/sfx", "/music", "/hs"}) {
    const std::string path = folder + sub;
    if (!HostMakeFolder(path.c_str())) {
      std::fprintf(stderr, "artgen: cannot make %s\n", path.c_str());
      return 1;
    }
  }
  if (!WriteAllTileSetArt(folder)) {
    std::fprintf(stderr, "artgen: the tile sets' pictures could not all be written\n");
    return 1;
  }
  if (!WriteAllSoundArt(folder)) {
    std::fprintf(stderr, "artgen: the samples could not all be written\n");
    return 1;
  }
  std::string musicError;
  if (!WriteAllMusicArt(folder, &musicError)) {
    std::fprintf(stderr, "artgen: the music could not all be written (%s)\n", musicError.c_str());
    return 1;
  }
  if (!WriteUiArt(folder)) {
    std::fprintf(stderr, "artgen: the user interface's pictures could not all be written\n");
    return 1;
  }
  if (!WriteMatchArt(folder)) {
    std::fprintf(stderr, "artgen: the match's pictures could not all be written\n");
    return 1;
  }
  if (!WriteSceneArt(folder)) {
    std::fprintf(stderr, "artgen: the backdrop's pictures could not all be written\n");
    return 1;
  }
  // The themes' layout files hold the player's edits once the backdrop editor saves them: one that
  // exists is kept as it is, like a level file.
  int layoutsWritten = 0;
  if (!WriteThemeArt(folder, &layoutsWritten)) {
    std::fprintf(stderr, "artgen: the themes' pictures or layouts could not all be written\n");
    return 1;
  }
  if (!WriteCardArt(folder)) {
    std::fprintf(stderr, "artgen: the card table's pictures could not all be written\n");
    return 1;
  }
  if (!WriteDominoArt(folder)) {
    std::fprintf(stderr, "artgen: the dominoes' pictures could not all be written\n");
    return 1;
  }
  if (!WriteLauncherArt(folder)) {
    std::fprintf(stderr, "artgen: the small programs' pictures could not all be written\n");
    return 1;
  }
  if (!WritePiecePairMarker(folder)) {
    std::fprintf(stderr, "artgen: the piece pair's marker could not be written\n");
    return 1;
  }
  if (!WriteFrontEndArt(folder)) {
    std::fprintf(stderr, "artgen: the front end's pictures could not all be written\n");
    return 1;
  }
  if (!WriteCheckersArt(folder)) {
    std::fprintf(stderr, "artgen: the checkers pictures could not all be written\n");
    return 1;
  }
  // The custom tables may hold the player's edits once the designer saves them: one that exists is
  // kept as it is.
  int tablesWritten = 0;
  if (!WriteTableLayouts(folder, &tablesWritten)) {
    std::fprintf(stderr, "artgen: the card tables could not all be written\n");
    return 1;
  }
  // The level files hold the player's results: one that exists is kept as it is.
  int levelsWritten = 0, levelsKept = 0;
  if (!WriteLevelFiles(folder, &levelsWritten, &levelsKept)) {
    std::fprintf(stderr, "artgen: the level files could not all be written\n");
    return 1;
  }
  std::printf("artgen: %d level files written, %d kept; %d theme layouts and %d card tables written\n", levelsWritten,
              levelsKept, layoutsWritten, tablesWritten);
  return 0;
}
