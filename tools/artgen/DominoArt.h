// The dominoes' tile pictures (tablegames/DominoPictures.h gives their names, cells and keys): the
// upright and the sideways sheets of the 28 tiles, with the tile back, and the sheet of the pass
// and draw button.
//
// A tile is ivory with a dark rim, a sunk line across its middle with a brass pin, and round pips
// coloured by their number (1 red, 2 green, 3 blue, 4 orange, 5 violet, 6 near black), so a tile
// reads at a glance even at the smallest display. The tiles are drawn four times finer than their
// cells and averaged, while their outline stays hard against the key.
#pragma once

#include <string>

// Writes the three sheets into gameFolder/gfx (which must exist). 1 on success.
int WriteDominoArt(const std::string& gameFolder);
