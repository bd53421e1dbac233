// The two arrow pictures of the value rows (the options panel, the options menu and the front
// end's pages): ArrowSprites[0] raises a value and is drawn above ArrowSprites[1], which lowers it.
// 27 x 13 pixels, one frame each, black (0) see-through, cut from the arrow sheet of UiPictures.h.
//
// The front end's button loader makes them with the rest of its buttons; until it exists the
// start-up calls LoadArrowSprites after the game object's graphics. They are released with the
// other sprites while the display still exists.
#pragma once

#include "Sprite.h"

constexpr int kArrowSpriteCount = 2;
constexpr int kArrowUp = 0;
constexpr int kArrowDown = 1;

extern Sprite ArrowSprites[kArrowSpriteCount];

// Cuts both arrows from the sheet; 1 when both were made. A sprite that cannot be made stays
// released and draws nothing.
int LoadArrowSprites();
void ReleaseArrowSprites();
