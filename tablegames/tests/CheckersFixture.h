// A checkers game for the tests: a headless display (800 x 600 unless told), the main playfield, the game object
// and an unloaded match on the heap (the game reaches the first two through the third), and the
// game with both sides played by hand, its random draws scripted (an empty script draws 0), its
// pictures and records made by a first NewGame. Helpers lay out positions and move the pointer.
//
// Header-only, like the fixtures it sits beside.
#pragma once

#include <deque>
#include <memory>

#include "CheckersGame.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "Match.h"
#include "Playfield.h"
#include "TestFixtures.h"

inline std::deque<int> g_scriptedDraws;
inline int ScriptedRandom() {
  if (g_scriptedDraws.empty()) return 0;
  const int draw = g_scriptedDraws.front();
  g_scriptedDraws.pop_front();
  return draw;
}

class CCheckersFixture {
  // First, so that the display outlives every sprite the objects below hold.
  CHeadlessDisplay display_;

 public:
  explicit CCheckersFixture(int setup = kSetupClassic, int board = kBoardEightByEight, int width = 800,
                            int height = 600)
      : display_(width, height),
        playfield_(std::make_unique<CPlayfield>()),
        game_(std::make_unique<CGame>()),
        match_(std::make_unique<CBlockMatch>()),
        checkers_(std::make_unique<CCheckersGame>()) {
    g_scriptedDraws.clear();
    ResetInput();
    match_->Playfield = playfield_.get();
    match_->Game = game_.get();
    checkers_->match = match_.get();
    checkers_->random = ScriptedRandom;
    checkers_->computerPlayers = 0;
    checkers_->setup = setup;
    checkers_->board = board;
    checkers_->NewGame(0);
  }
  ~CCheckersFixture() {
    ResetInput();
    checkers_->ReleasePictures();
  }
  CCheckersFixture(const CCheckersFixture&) = delete;
  CCheckersFixture& operator=(const CCheckersFixture&) = delete;

  CCheckersGame& game() { return *checkers_; }
  CPlayfield& playfield() { return *playfield_; }
  CGame& object() { return *game_; }
  CBlockMatch& match() { return *match_; }
  int displayOk() const { return display_.ok(); }

  // Every square of the board empty; the pieces counted again by Count.
  void Clear() {
    for (int row = 0; row < checkers_->Rows(); ++row)
      for (int column = 0; column < checkers_->Columns(); ++column) checkers_->PlacePiece(column, row, 0, 1, 1);
  }
  void Man(int column, int row, int side) { checkers_->PlacePiece(column, row, side, 0, CheckersManHeading(side)); }
  void King(int column, int row, int side, int heading) { checkers_->PlacePiece(column, row, side, 1, heading); }
  // The start counts are the pieces on the board, nothing captured.
  void Count() {
    CCheckersGame& g = *checkers_;
    g.pieceCounts[0] = g.pieceCounts[1] = 0;
    g.captured[0] = g.captured[1] = 0;
    for (int row = 0; row < g.Rows(); ++row)
      for (int column = 0; column < g.Columns(); ++column)
        if (g.Square(column, row) > 0) ++g.pieceCounts[g.Square(column, row) == 2 ? 0 : 1];
  }
  // The path is the piece on the square alone, picked by its side (as a click on it picks it).
  void Pick(int column, int row) {
    CCheckersGame& g = *checkers_;
    g.ClearPath(0);
    g.steps[0] = CheckersStep{column, row, SquareX(column), SquareY(row)};
    g.pathMarks[0] = 0;
    g.movingPiece = &g.Cell(column, row);
    g.selection = g.Square(column, row);
    g.sideToMove = g.selection;
  }
  int SquareX(int column) const { return checkers_->boardX + checkers_->squareSize * column; }
  int SquareY(int row) const { return checkers_->boardY + checkers_->squareSize * row; }
  // The pointer's aiming point (the middle of its box) at the middle of the square, or at a pixel.
  void PointAt(int x, int y) {
    g_pointer.width = g_pointer.height = kPointerBoxSize;
    g_pointer.x = x - kPointerBoxSize / 2;
    g_pointer.y = y - kPointerBoxSize / 2;
  }
  void PointAtSquare(int column, int row) {
    PointAt(SquareX(column) + checkers_->squareSize / 2, SquareY(row) + checkers_->squareSize / 2);
  }
  // A click of the left (0) or right (1) button, pending for the next screen routine.
  void Click(int button) {
    g_mouseState.buttons[0] = g_mouseState.buttons[1] = 0;
    g_mouseState.buttons[button] = 1;
    g_clickLatch = 1;
  }
  void Release() {
    g_mouseState.buttons[0] = g_mouseState.buttons[1] = 0;
    g_clickLatch = 0;
  }
  // Frames of the screen at 60 frames a second until `seconds` have passed.
  void RunFrames(float seconds) {
    for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames) checkers_->Frame();
  }

 private:
  static void ResetInput() {
    g_mouseState = MouseState{};
    std::fill(std::begin(g_keyState), std::end(g_keyState), 0);
    g_clickLatch = 0;
    g_newKeyLatch = 0;
    g_pointer.x = g_pointer.y = -1000;
    g_frameRate = 60.0f;
  }

  std::unique_ptr<CPlayfield> playfield_;
  std::unique_ptr<CGame> game_;
  std::unique_ptr<CBlockMatch> match_;
  std::unique_ptr<CCheckersGame> checkers_;
};
