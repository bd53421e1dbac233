// A scene for the game object's tests: a headless display of a given size, the input state cleared,
// and a game object made on the heap as the start-up makes it.
#pragma once

#include <memory>

#include "Game.h"
#include "TestFixtures.h"

class CGameScene {
 public:
  explicit CGameScene(int width = 800, int height = 600);
  ~CGameScene();
  int ok() const { return display_.ok(); }
  CGame& game() { return *game_; }
  // Fills the back buffer with one colour.
  void FillScreen(uint16_t colour);

 private:
  CHeadlessDisplay display_;
  std::unique_ptr<CGame> game_;
};

// Clears the key and mouse state buffers and the key latch.
void ClearInput();
// Holds the key as one pressed this frame: down, gone down, and the latch set.
void PressKey(int code);
