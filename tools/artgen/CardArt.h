// The card table's pictures (tablegames/CardPictures.h gives their names, cells and keys): the
// card sheet with the 52 faces, the card back and the selection marker; the felt of the card
// table; the rule-driven piles' marker frame; and the dominoes' table, leave button, score strip
// and separator.
//
// The faces are drawn four times finer than their cells and averaged down, so the pips and the
// corner indices have smooth edges, while each card's own outline stays hard against the key.
#pragma once

#include <string>

// Writes every picture into gameFolder/gfx (which must exist). 1 on success.
int WriteCardArt(const std::string& gameFolder);
