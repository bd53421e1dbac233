// A scene for the high-score tests: a headless display, the main playfield and the game object on
// the heap with the UI graphics loaded (blank pictures: the tests bring no art), the game object's
// panels laid out, and a scratch folder the test works in, so the score files land there. Input,
// the click latch and the screen words are cleared on the way in and out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "Playfield.h"
#include "TestFixtures.h"

class CScoreScene {
 public:
  explicit CScoreScene(int width = 800, int height = 600);
  ~CScoreScene();
  CScoreScene(const CScoreScene&) = delete;
  CScoreScene& operator=(const CScoreScene&) = delete;
  int ok() const { return display_.ok(); }
  CGame& game() { return *game_; }
  CPlayfield& playfield() { return *playfield_; }
  const CTempFolder& folder() const { return folder_; }
  std::vector<uint8_t> File(const std::string& name) const { return ReadBytes(folder_.Path(name)); }

 private:
  CHeadlessDisplay display_;
  CTempFolder folder_;
  std::unique_ptr<CPlayfield> playfield_;
  std::unique_ptr<CGame> game_;
};

// Input of the next frame. Keys are held until ReleaseKeys; a press is a key that went down this
// frame (g_newKeyLatch set).
void ReleaseKeys();
void PressKey(int code);
void HoldKey(int code);
// The pointer's box on the button, a click pending and the left (or right) button down; Release
// lifts the buttons and drops the click.
void ClickOn(const SpriteInstance& button, int mouseButton = 0);
void ClickAt(int x, int y, int mouseButton = 0);
void LiftMouse();
// After a frame: what a frame loop does between two frames (the keys stay held, the presses and an
// untaken click go).
void EndFrame();

// Runs `frame` once a frame (at most `limit` frames) until `done` holds; the frames run.
template <typename Frame, typename Done>
int RunUntil(Frame frame, Done done, int limit = 2000) {
  int frames = 0;
  while (!done() && frames < limit) {
    frame();
    EndFrame();
    ++frames;
  }
  return frames;
}

// A table row with a name and numbers.
HighScoreRecord Entry(const char* name, int score, int rows = 0, float time = 0.0f);
StatsRecord RecordWith(int score, float time = 0.0f);
