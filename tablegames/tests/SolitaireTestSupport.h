// Helpers of the one-player card screens' tests: a scene with the card pictures loaded and a
// game dealt, and a driver that plays the game's frames by hand (the pointer, the left button and
// the release latch as the classic frame keeps them).
#pragma once

#include <gtest/gtest.h>

#include "CardScreenFrame.h"
#include "CardTestSupport.h"
#include "GameFlow.h"

class CSolitaireDriver {
 public:
  // Clears the mouse and puts the pointer at (0, 0); the game's hands are left as they are.
  CSolitaireDriver(CCardTable& table, CClassicCardGame& game);
  ~CSolitaireDriver();

  // The pointer's hit-test box (10 x 10) with its corner at (x, y).
  void MovePointer(int x, int y);
  // One frame of play with the left button as given.
  void Frame(bool down);
  // Button up, down and up at (x, y).
  void ClickAt(int x, int y);
  // Pressed at (x, y), carried to (toX, toY) and let go there.
  void Drag(int x, int y, int toX, int toY);
  // Frames with the button up until `done` says so (at most `limit` frames): the frames run.
  template <typename Done>
  int FramesUntil(Done done, int limit = 2000) {
    int frames = 0;
    while (!done() && frames < limit) {
      Frame(false);
      ++frames;
    }
    return frames;
  }

 private:
  CCardTable& table_;
  CClassicCardGame& game_;
};

// How often the card id stands in these hands together (more than once is a fault).
int CountOfId(const std::vector<const CCardHand*>& hands, int id);

// A fixture with the game of type Game dealt on an 800 x 600 table at 60 frames a second.
template <typename Game>
class CSolitaireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    scene_.table().LoadCardGraphics();
    g_frameRate = 60.0f;
    game_.Reset(table());
    game_.Deal(table());
  }
  CCardTable& table() { return scene_.table(); }

  CCardScene scene_;
  Game game_;
  CSolitaireDriver driver_{scene_.table(), game_};
};
