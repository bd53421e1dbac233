// A scene for the tests of the shared panels and menus: the game object of CGameScene with what its
// panels draw with (the two line pieces, the frame background, the arrows, every panel's line
// records), the pointer's hit-test box placed by the test, and the left button and click latch.
#pragma once

#include <functional>

#include "Game.h"
#include "GameTestSupport.h"

constexpr uint16_t kSceneBlack = 0x0000;
constexpr uint16_t kPieceInk = 0xFFE0;   // the line pieces' strokes
constexpr uint16_t kFrameFill = 0x001F;  // the frame background sprite
constexpr uint16_t kArrowInk = 0x07E0;   // both arrows

class CPanelScene {
 public:
  explicit CPanelScene(int width = 800, int height = 600);
  ~CPanelScene();
  int ok() const { return scene_.ok(); }
  CGame& game() { return scene_.game(); }
  CLineLayout& panel(int index) { return game().panels[index]; }
  // Black back buffer.
  void Clear();

 private:
  CGameScene scene_;
};

// The 10 x 10 hit-test box with its corner at x, y.
void PlacePointer(int x, int y);
// The left button down with a click waiting (the latch at `latch`), or held without one, or up.
void ClickLeft(int latch = 1);
void HoldLeft();
void ReleaseLeft();
// Runs `frame` until line `line` of the layout is done, at most `limit` frames; 1 when it is.
int RunUntilDone(const std::function<void()>& frame, const CLineLayout& layout, int line, int limit = 2000);
// Every line of the layout done (the panel stands whole).
void FinishLines(CLineLayout& layout);
// Pixels of the back buffer in the rectangle (right and bottom excluded) that are not black.
int InkIn(int left, int top, int right, int bottom);
