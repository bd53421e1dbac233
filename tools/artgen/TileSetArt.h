// The tile sets' pictures: for every set of the catalogue its seven carrying characters, each
// holding its piece in every rotation, turning phase and idle variant, written as the set's sheets
// and as its image pack (see blocks/TileSetCatalogue.h for the names and layouts).
//
// The piece's cells are drawn last, exactly on the cut places of the tiles, so the tile frames
// the loader cuts from a rest frame are whole tiles. Upright sets (sheet type 0) stand their
// figures under or beside the piece in every rotation; the others cling behind the piece and turn
// with it, as the loader's half turns of their frames require.
#pragma once

#include <string>

#include "Raster.h"

// Renders frame f (0..35, numbered as the loader numbers a character's frames: 12 v + 3 r + p) of
// the type's character of the set into a 120 x 100 canvas; uncovered pixels are see-through.
// 0 for a set, type or frame outside the catalogue.
int RenderCharacterFrame(int tileSet, int type, int frame, CCanvas* canvas);

// Writes one set's pictures and image pack under gameFolder/gfx (which must exist). 1 on success.
int WriteTileSetArt(const std::string& gameFolder, int tileSet);
// Every set of the built-in catalogue.
int WriteAllTileSetArt(const std::string& gameFolder);
