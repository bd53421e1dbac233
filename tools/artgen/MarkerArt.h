// The piece pair's marker: a 12 x 12 sheet holding one 10 x 10 cell inside a one-pixel border, a
// small gold ring on black, which the pair's sprite keys out (blocks/PiecePair.h).
#pragma once

#include <string>

// Writes gameFolder/gfx/pairmarker.bmp (gfx/ must exist). 1 on success.
int WritePiecePairMarker(const std::string& gameFolder);
