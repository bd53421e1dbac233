// The match's pictures (blocks/MatchPictures.h gives their names and cell geometry): the pair
// banners, the strip's moving chevrons, the three marks, the seven pulsing gems, the two spinners
// and the three seat badges, each cell inside a one-pixel grey border on the black that the
// sprites key out.
#pragma once

#include <string>

// Writes the eight pictures into gameFolder/gfx (which must exist). 1 on success.
int WriteMatchArt(const std::string& gameFolder);
