// The pointer and the click as the front-end pages read them.
//
// A click is pending while g_clickLatch is set and the left or the right mouse button is down; the
// page that acts on it consumes it (g_clickLatch 0). A hot spot is under the pointer when its
// rectangle meets the pointer's 10 x 10 box.
#pragma once

#include "Sprite.h"

// The left button is down.
int LeftButtonDown();
// The left or the right button is down.
int MouseButtonDown();
// g_clickLatch is set and the left or the right button is down.
int ClickPending();
// g_clickLatch is set and the left button is down.
int LeftClickPending();
void ConsumeClick();
// The sprite's rectangle (its position and frame size) meets the pointer's box.
int PointerOverSprite(const Sprite& sprite);
// The rectangle (back-buffer pixels) meets the pointer's box.
int PointerOverRect(int x, int y, int width, int height);
// Design units (800 x 600) in back-buffer pixels.
int FrontEndPixels(int design);
