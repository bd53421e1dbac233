// A headless single-seat game for the piece tests: the four-seat well of SeatsFixture.h played by
// seat 0 alone (a human seat), 60 frames a second, with the seven carrying characters given their
// walk and idle animations (frame lists only, no pictures) so that turns run as in play.
//
// Frame() plays one match frame with the given outputs the way the match does: under the
// free-move rule UpdateTimers, the turn action, the sideways action (right wins) and the fall;
// in cell-step play the turn action, both sideways actions (right first), then the fall with the
// frame's fall step as the match's gravity tick sets it (0 none, 1 a cell, 2 a held-down drop).
//
// Header-only, like the fixture it builds on.
#pragma once

#include "GameFlow.h"
#include "PieceTuning.h"
#include "SeatsFixture.h"
#include "Sprite.h"
#include "TileSet.h"
#include "Wrap.h"

// The global cell records of the well's cells go back to zero: a record bound to an earlier test's
// playfield must not be burst by this one.
inline void ClearCellRecords(int rows, int columns) {
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      g_cellSprites[row * kGridColumns + column] = SpriteInstance{};
}

struct FrameOutputs {
  int left = 0, right = 0, up = 0, down = 0;
};

class CSingleSeatGame : public CSeatsFixture {
 public:
  explicit CSingleSeatGame(int freeMove, int rows = 20, int columns = 10)
      : CSeatsFixture(rows, columns) {
    g_frameRate = 60.0f;
    ClearCellRecords(rows, columns);
    GameSettings& options = settings();
    options.FreeMove = freeMove;
    options.ColumnWrap = 0;
    options.Seats = 1;
    options.HumanSeats = 1;
    options.SpawnMode = 2;  // the spawn takes CurrentPieceType: the tests choose every piece
    options.MaxFallSpeed = 9;
    for (int seat = 1; seat < kSeatCount; ++seat) controls(seat).enabled = 0;
    piece(0).SpawnColumn = 3;
    piece(0).SpawnRow = 0;
    for (Sprite& character : playfield().CharacterSprites) {
      character.frameCount = kCharacterFrames;
      for (int k = 0; k < kWalkSequences; ++k)
        SetSpriteSequence(&character, k, kWalkLength, g_walkSequences[k]);
      for (int k = 0; k < kIdleSequences; ++k)
        SetSpriteSequence(&character, kWalkSequences + k, kIdleLength, g_idleSequences[k]);
    }
  }
  ~CSingleSeatGame() {
    for (Sprite& character : playfield().CharacterSprites) ReleaseSprite(&character);
  }

  CPiece& seat() { return piece(0); }
  StatsRecord& stats() { return controls(0).stats; }
  int FreeMove() { return settings().FreeMove; }

  // One frame; `fallStep` is the gravity tick of cell-step play (ignored under the free-move rule).
  void Frame(const FrameOutputs& outputs, int fallStep = 0) {
    CControlBindings& record = controls(0);
    record.left = outputs.left;
    record.right = outputs.right;
    record.up = outputs.up;
    record.down = outputs.down;
    CPiece& p = seat();
    if (FreeMove()) {
      if (p.Active) p.UpdateTimers();
      p.Act(kActTurn);
      if (p.Active) {
        if (record.right)
          p.Act(kActRight);
        else if (record.left)
          p.Act(kActLeft);
      }
      if (p.Active) p.Act(kActFall);
      return;
    }
    p.Act(kActTurn);
    if (p.Active && record.right) p.Act(kActRight);
    if (p.Active && record.left) p.Act(kActLeft);
    p.FallStep = fallStep;
    if (p.Active) p.Act(kActFall);
  }

  // Frames with the same outputs until `done` holds (or `limit` frames); the frames played.
  template <typename Done>
  int FramesUntil(const FrameOutputs& outputs, Done done, int limit = 2000, int fallStep = 0) {
    for (int frame = 0; frame < limit; ++frame) {
      if (done()) return frame;
      Frame(outputs, fallStep);
    }
    return limit;
  }

  // The character frame the seat's piece shows now (0 to 35).
  int CharacterFrame() {
    const SpriteInstance& character = seat().Character;
    const Sprite* sprite = character.templateSprite;
    if (!sprite || character.frameId < 0 || character.frameId >= kSpriteMaxSequences) return -1;
    const int32_t* list = sprite->sequences[character.frameId];
    if (!list) return -1;
    int length = 0;
    while (list[length] != -1) ++length;
    return list[PositiveModulo(character.frameCounter, length)];
  }

  int CountCells() {
    int cells = 0;
    for (int row = 0; row < playfield().Rows; ++row)
      for (int column = 0; column < playfield().Columns; ++column) cells += Cell(row, column) != 0;
    return cells;
  }
};
