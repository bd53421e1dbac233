// The pointer and the click as the front-end pages read them, beside the panel kit's (PanelKit.h:
// Scaled, PointerIn, LeftButtonDown, ClickPending, TakeClick).
//
// Most front-end pages take a click with either mouse button: a click is pending for them while
// g_clickLatch is set and the left or the right button is down.
#pragma once

#include "PanelKit.h"
#include "Sprite.h"

// The left or the right button is down.
int MouseButtonDown();
// g_clickLatch is set and the left or the right button is down.
int MouseClickPending();
// The sprite's rectangle (its position and frame size) meets the pointer's box.
int PointerOverSprite(const Sprite& sprite);
