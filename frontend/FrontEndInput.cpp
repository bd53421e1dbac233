#include "FrontEndInput.h"

#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "SpriteInstance.h"

int LeftButtonDown() { return g_mouseState.buttons[0] != 0; }

int MouseButtonDown() { return g_mouseState.buttons[0] != 0 || g_mouseState.buttons[1] != 0; }

int ClickPending() { return g_clickLatch != 0 && MouseButtonDown(); }

int LeftClickPending() { return g_clickLatch != 0 && LeftButtonDown(); }

void ConsumeClick() { g_clickLatch = 0; }

int PointerOverSprite(const Sprite& sprite) { return SpritesOverlap(&sprite, &g_pointer); }

int PointerOverRect(int x, int y, int width, int height) {
  return RectsOverlap(x, y, width, height, g_pointer.x, g_pointer.y, g_pointer.width, g_pointer.height);
}

int FrontEndPixels(int design) { return static_cast<int>(static_cast<float>(design) * g_uiScale); }
