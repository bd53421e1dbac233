// A scene for the backdrop editor's tests: the backdrop fixture (a headless display, the main
// playfield and a backdrop in a scratch folder, the fixture theme) with a game object bound to them
// as the start-up binds them, its editor panel's lines made, and the pointer and the left button
// driven by the test.
#pragma once

#include <memory>

#include "BackdropSupport.h"
#include "Game.h"
#include "SpriteInstance.h"

class CEditorScene {
 public:
  explicit CEditorScene(int width = 800, int height = 600);
  ~CEditorScene();
  CGame& game() { return *game_; }
  CBackdrop& backdrop() { return fixture_.backdrop(); }
  CPlayfield& field() { return fixture_.field(); }
  CBackdropFixture& fixture() { return fixture_; }

  // The backdrop in `mode` (a built-in scene built, or the fixture theme's layout written and
  // built), the editor opened over it as the settings page opens it, and one frame drawn so that
  // every button stands where it takes clicks.
  void OpenOn(int mode, const BackdropLayout* records = nullptr);
  // One frame of the editor.
  void Frame();
  // The pointer's 10 x 10 box with its corner at x, y (the hot spot 8 further on).
  void PointAt(int x, int y);
  // A click there: the left button down with the latch set for one frame, then both let go.
  void ClickAt(int x, int y);
  // A click on the button where the last frame placed it.
  void ClickButton(const SpriteInstance& button);
  // The hot spot of a 20-high row at `top` (design units) of a panel at x (design units).
  void ClickRow(float x, float top, float hotY);
  void HoldShift(int left, int right);

 private:
  CBackdropFixture fixture_;
  std::unique_ptr<CGame> game_;
};
