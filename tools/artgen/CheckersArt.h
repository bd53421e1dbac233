// The checkers pictures (tablegames/CheckersPictures.h gives their names and geometry): the
// pieces' sheet, ivory and crimson, a man and a king of each, and the two wooden boards, 8 x 8 and
// 6 rows by 5 columns, whose squares sit where the game draws its pieces.
#pragma once

#include <string>

// Writes the three pictures into gameFolder/gfx (which must exist). 1 on success.
int WriteCheckersArt(const std::string& gameFolder);
