/*
 * Puts the input, display and pointer globals into a known state around a game object, so that one
 * test's keys or scale don't reach the next.
 */
#include "GameTestSupport.h"

#include <cstring>

#include "Display.h"
#include "GameFlow.h"
#include "HostBlit.h"
#include "Input.h"

void ClearInput() {
  std::memset(g_keyState, 0, sizeof(g_keyState));
  std::memset(g_keyWentDown, 0, sizeof(g_keyWentDown));
  std::memset(&g_mouseState, 0, sizeof(g_mouseState));
  g_newKeyLatch = 0;
}

void PressKey(int code) {
  g_keyState[code] = 0x80;
  g_keyWentDown[code] = 1;
  g_newKeyLatch = 1;
}

CGameScene::CGameScene(int width, int height) : display_(width, height) {
  g_drawRect = HostRect{0, 0, width, height};
  g_uiScale = static_cast<float>(width) / 800.0f;
  g_frameRate = 60.0f;
  g_clickFlag = 0;
  g_clickLatch = 0;
  *g_screenMode = 2;
  ClearInput();
  g_pointerX = width / 2;
  g_pointerY = height / 2;
  // Made last, when the display and the globals are already set.
  game_ = std::make_unique<CGame>();
}

CGameScene::~CGameScene() {
  // Destroyed by hand so that it goes before the globals are reset and the display closes.
  game_.reset();
  ClearInput();
  *g_screenMode = 1;
  g_uiScale = 1.0f;
  g_frameRate = 60.0f;
}

void CGameScene::FillScreen(uint16_t colour) {
  HostBlit(g_backBuffer, nullptr, nullptr, nullptr, kBlitFill, colour);
}
