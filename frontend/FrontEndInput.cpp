/*
 * Reads the shared mouse state, click latch and pointer; testing for a click does not consume it.
 */
#include "FrontEndInput.h"

#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "SpriteInstance.h"

int MouseButtonDown() { return g_mouseState.buttons[0] != 0 || g_mouseState.buttons[1] != 0; }

int MouseClickPending() { return g_clickLatch != 0 && MouseButtonDown(); }

int PointerOverSprite(const Sprite& sprite) { return SpritesOverlap(&sprite, &g_pointer); }
