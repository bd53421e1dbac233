// The falling piece's per-frame work, played as a headless single-seat game with scripted outputs:
// speeds and alignment, turning on the character's frames, sideways repeats, falling, sliding,
// locking, clearing rows, scoring and topping out, under the free-move rule and in cell-step
// play. 20-pixel cells at 60 frames a second unless a case says otherwise.
#include <gtest/gtest.h>

#include <vector>

#include "PieceTuning.h"
#include "SingleSeatGame.h"

namespace {

constexpr int kCell = 20;
constexpr FrameOutputs kNoKeys{};
constexpr FrameOutputs kLeft{1, 0, 0, 0};
constexpr FrameOutputs kRight{0, 1, 0, 0};
constexpr FrameOutputs kUp{0, 0, 1, 0};
constexpr FrameOutputs kDown{0, 0, 0, 1};

int PixelX(const CPiece& piece) {
  if (piece.SubX > 0) return (piece.Column - 1) * kCell + piece.SubX;
  if (piece.SubX < 0) return (piece.Column + 1) * kCell + piece.SubX;
  return piece.Column * kCell;
}

TEST(PieceTimersTest, SpeedsBecomeWholeStepsPerFrame) {
  struct SpeedCase {
    const char* name;
    int freeMove;
    float frameRate, fallSpeed;
    int softDrop, down, displayMode, computer;
    int fallStep, sideStep;
  };
  const SpeedCase cases[] = {
      {"free-move: pixels per sixtieth of a second", 1, 60, 1.0f, 5, 0, 1, 0, 1, 5},
      {"down adds the soft drop", 1, 60, 1.0f, 5, 1, 1, 0, 6, 5},
      {"half the frame rate, twice the step", 1, 30, 1.0f, 5, 1, 1, 0, 12, 10},
      {"a step stays inside a cell", 1, 10, 9.0f, 5, 1, 1, 0, kCell - 1, 30},
      {"a negative soft drop never lifts the piece", 1, 60, 1.0f, -20, 1, 1, 0, 0, 5},
      {"the small display scales the speeds", 1, 60, 2.5f, 5, 0, 0, 0, 2, 4},
      {"a computer seat moves sideways fast", 1, 60, 1.0f, 5, 0, 1, 1, 1, 10},
      {"cell-step: cells per second", 0, 60, 1.0f, 5, 0, 1, 0, 0, 0},
      {"cell-step at a low frame rate", 0, 10, 30.0f, 5, 0, 1, 0, 3, 0},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    CSingleSeatGame game(c.freeMove);
    g_frameRate = c.frameRate;
    GameSettings& options = game.settings();
    options.FallSpeed = c.fallSpeed;
    options.SoftDropSpeed = c.softDrop;
    options.DisplayMode = c.displayMode;
    game.controls(0).computerControlled = c.computer;
    game.controls(0).down = c.down;
    CPiece& piece = game.Place(0, 9, 0, 5, 4);
    piece.UpdateTimers();
    EXPECT_EQ(piece.FallStep, c.fallStep);
    if (c.freeMove) {
      EXPECT_EQ(piece.SideStep, c.sideStep);
    }
    EXPECT_GE(piece.FallCarry, 0.0f);
    EXPECT_LT(piece.FallCarry, 1.0f);
  }
}

TEST(PieceTimersTest, AlignmentDrivesAPieceBetweenColumnsIntoOne) {
  struct AlignCase {
    const char* name;
    int subX, alignDirection, autoAlign;
    FrameOutputs held;
    int left, right;  // the outputs after UpdateTimers
  };
  const AlignCase cases[] = {
      {"down alone aligns a negative offset leftwards", -8, 0, 0, kDown, 1, 0},
      {"down alone aligns a positive offset rightwards", 8, 0, 0, kDown, 0, 1},
      {"an aligned piece is left alone", 0, 0, 0, kDown, 0, 0},
      {"without down or auto-align nothing aligns", -8, 0, 0, kNoKeys, 0, 0},
      {"auto-align needs no key", -8, 0, 1, kNoKeys, 1, 0},
      {"a rightward slide carries on", 5, 1, 0, kNoKeys, 0, 1},
      {"a leftward slide carries on", -5, 2, 0, kNoKeys, 1, 0},
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(c.name);
    CSingleSeatGame game(1);
    game.settings().AutoAlign = c.autoAlign;
    CControlBindings& record = game.controls(0);
    record.left = c.held.left;
    record.right = c.held.right;
    record.up = c.held.up;
    record.down = c.held.down;
    CPiece& piece = game.Place(0, 9, 0, 5, 4, c.subX, 0);
    piece.AlignDirection = c.alignDirection;
    piece.UpdateTimers();
    EXPECT_EQ(record.left, c.left);
    EXPECT_EQ(record.right, c.right);
  }
}

// Under both rules the mask turns in the frame in which the character shows a last turning frame
// (3 k + 2), and the character goes back to idling at a rest frame once up is let go.
TEST(PieceTurnTest, TurnsLandOnTheCharactersLastTurningFrame) {
  for (int freeMove : {1, 0}) {
    SCOPED_TRACE(freeMove ? "free-move" : "cell-step");
    CSingleSeatGame game(freeMove);
    game.settings().FallSpeed = 0.0f;
    game.playfield().CurrentPieceType = 2;
    game.Frame(kNoKeys);
    CPiece& piece = game.seat();
    ASSERT_EQ(piece.Active, 1);
    const int turnSound = kSoundTurnLoop + 0;

    int turns = 0;
    for (int frame = 0; frame < 150; ++frame) {
      const int shown = game.CharacterFrame();
      const int rotation = piece.Rotation;
      game.Frame(kUp);
      if (frame == 0) {
        EXPECT_EQ(game.settings().SoundRequest[turnSound], kRequestStart);
      }
      if (piece.Rotation != rotation) {
        ++turns;
        EXPECT_EQ(shown % 3, 2) << "frame " << frame;
        EXPECT_EQ(piece.Rotation, (rotation + 1) % 4);
      }
    }
    EXPECT_GE(turns, 3);
    EXPECT_EQ(piece.Rotating, 1);

    game.FramesUntil(
        kNoKeys, [&] { return piece.Character.pose == 6; }, 60);
    EXPECT_EQ(piece.Character.pose, 6);
    EXPECT_EQ(game.CharacterFrame() % 3, 0);
    EXPECT_EQ(piece.Rotating, 0);
    EXPECT_EQ(game.settings().SoundRequest[turnSound], kRequestStop);
  }
}

TEST(PieceTurnTest, ABlockedTurnDoesNotHappen) {
  CSingleSeatGame game(0);
  game.playfield().CurrentPieceType = 0;
  game.Frame(kNoKeys);
  CPiece& piece = game.seat();
  game.SetCell(0, 4, 5);  // the standing bar's column, right above the flat bar
  game.SetCell(3, 4, 5);
  for (int frame = 0; frame < 60; ++frame) game.Frame(kUp);
  EXPECT_EQ(piece.Rotation, 0);
  EXPECT_EQ(piece.Column, 3);
}

// A held sideways key in cell-step play moves one cell at once, then one every
// 11 - int(SideSpeed) counter steps of 60 a second, and never less than every other frame. The
// first move waits one step after the key was up. At 30 or 20 frames a second two or three steps
// pass in a frame and the count still stops on every move, keeping the pace; at 240 a step takes
// four frames, and the frame that moves counts none of its quarter step.
TEST(PieceSideRepeatTest, HeldKeyRepeatsEveryCounterCycle) {
  struct RepeatCase {
    float sideSpeed, frameRate;
    int firstMove, period;
  };
  const RepeatCase cases[] = {{5.0f, 60, 1, 6},   {9.5f, 60, 1, 2}, {10.0f, 60, 1, 2}, {11.0f, 60, 1, 2},
                              {40.0f, 60, 1, 2},  {-3.0f, 60, 1, 14}, {5.0f, 30, 1, 3}, {8.0f, 20, 1, 1},
                              {5.0f, 240, 4, 21}};
  for (const RepeatCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sideSpeed << " at " << c.frameRate << " frames a second");
    CSingleSeatGame game(0, 20, 100);
    g_frameRate = c.frameRate;
    game.settings().SideSpeed = c.sideSpeed;
    CPiece& piece = game.Place(0, 9, 0, 5, 0);
    game.Frame(kNoKeys);
    std::vector<int> moves;
    for (int frame = 0; frame < 4 * static_cast<int>(c.frameRate); ++frame) {
      const int column = piece.Column;
      game.Frame(kRight);
      if (piece.Column != column) moves.push_back(frame);
    }
    ASSERT_GE(moves.size(), 3u);
    EXPECT_EQ(moves[0], c.firstMove);
    for (size_t i = 1; i < moves.size(); ++i) EXPECT_EQ(moves[i] - moves[i - 1], c.period) << i;
  }
}

TEST(PieceSideRepeatTest, BlockedSideMoveDoesNotMove) {
  CSingleSeatGame game(0);
  CPiece& piece = game.Place(0, 9, 0, 5, 9);
  game.Frame(kNoKeys);
  for (int frame = 0; frame < 20; ++frame) game.Frame(kRight);
  EXPECT_EQ(piece.Column, 9);
  for (int frame = 0; frame < 20; ++frame) game.Frame(kLeft);
  EXPECT_LT(piece.Column, 9);
}

// Cell-step falls by the match's fall step: 1 a cell now, 2 a cell for a held down key once
// DropHold passes its threshold, more (a very low frame rate) that many whole cells.
TEST(PieceFallTest, CellStepFallsByTheFrameStep) {
  struct FallCase {
    const char* name;
    int fallStep, down;
    float dropHold;
    int startRow;
    int row, active;
    float dropHoldAfter;
  };
  const FallCase cases[] = {
      {"a step of 1 falls a cell", 1, 0, 0.0f, 5, 6, 1, 0.0f},
      {"a step of 1 on the floor locks", 1, 0, 0.0f, 19, 19, 0, 0.0f},
      {"a step of 2 waits for down", 2, 0, 0.0f, 5, 5, 1, 0.0f},
      {"a held down waits for the hold", 2, 1, 0.5f, 5, 5, 1, 0.5f},
      {"a held down drops a cell", 2, 1, 1.5f, 5, 6, 1, 0.0f},
      {"a held down on the floor locks", 2, 1, 1.5f, 19, 19, 0, 0.0f},
      {"a large step falls whole cells", 5, 0, 0.0f, 5, 10, 1, 0.0f},
      {"a large step stops on the floor and locks", 5, 0, 0.0f, 17, 19, 0, 0.0f},
      {"no step, no fall", 0, 0, 0.0f, 5, 5, 1, 0.0f},
  };
  for (const FallCase& c : cases) {
    SCOPED_TRACE(c.name);
    CSingleSeatGame game(0);
    CPiece& piece = game.Place(0, 9, 0, c.startRow, 4, 0, 0);
    piece.DropHold = c.dropHold;
    piece.FallStep = c.fallStep;
    game.controls(0).down = c.down;
    piece.Act(kActFall);
    EXPECT_EQ(piece.Row, c.row);
    EXPECT_EQ(piece.Active, c.active);
    EXPECT_EQ(piece.DropHold, c.dropHoldAfter);
    if (!c.active) {
      EXPECT_EQ(game.Cell(19, 4), 1);
    }
    if (c.fallStep == 2 && c.row != c.startRow) {
      EXPECT_EQ(piece.FallStep, kCell);
    }
  }
}

TEST(PieceFallTest, FreeMoveSlideWaitsForTheLockDelay) {
  CSingleSeatGame game(1, 20, 40);
  game.Place(0, 0, 0, 17, 3);  // the flat bar on the floor
  CPiece& piece = game.seat();
  game.Frame(kRight);
  EXPECT_EQ(piece.Active, 1);
  EXPECT_EQ(piece.Sliding, 1);
  EXPECT_EQ(game.settings().SoundRequest[kSoundLanding], kRequestStart);
  game.settings().SoundRequest[kSoundLanding] = 0;

  const int frames = game.FramesUntil(
      kRight, [&] { return piece.Active == 0; }, 200);
  const int limitFrames = static_cast<int>(kLockDelayLimit * 60.0f);
  EXPECT_GE(frames, limitFrames - 2);
  EXPECT_LE(frames, limitFrames + 3);
  EXPECT_EQ(game.settings().SoundRequest[kSoundLanding], 0);  // the landing sounds once
  EXPECT_EQ(game.Cell(19, 3), 0);                             // it slid before it locked
  EXPECT_EQ(game.CountCells(), 4);

  // Without a sideways key a landed piece locks at once.
  game.Place(0, 0, 0, 17, 20);
  game.Frame(kNoKeys);
  EXPECT_EQ(piece.Active, 0);
  EXPECT_EQ(game.CountCells(), 8);
}

int RowsTerm(int rows) { return rows == 4 ? 512 : rows >= 2 ? 100 * rows + 10 : 103 * rows; }

// Free-move: the piece moves, turns, drops with the down key, locks, and the next comes.
TEST(SingleSeatGameTest, FreeMovePieceMovesTurnsDropsAndLocks) {
  CSingleSeatGame game(1);
  game.playfield().CurrentPieceType = 0;
  game.Frame(kNoKeys);
  CPiece& piece = game.seat();
  ASSERT_EQ(piece.Active, 1);
  EXPECT_EQ(piece.Column, 3);

  const int x = PixelX(piece);
  for (int frame = 0; frame < 8; ++frame) game.Frame(kRight);
  EXPECT_EQ(PixelX(piece), x + 8 * 5);  // SideSpeed 5: five pixels a frame
  game.FramesUntil(
      kNoKeys, [&] { return piece.SubX == 0; }, 30);
  EXPECT_EQ(piece.SubX, 0);

  game.FramesUntil(
      kUp, [&] { return piece.Rotation == 1; }, 120);
  ASSERT_EQ(piece.Rotation, 1);
  const int frames = game.FramesUntil(
      kDown, [&] { return piece.Active == 0; }, 400);
  EXPECT_LT(frames, 400);

  // Standing in one column on the floor.
  int column = -1, cells = 0;
  for (int row = 16; row < 20; ++row)
    for (int c = 0; c < 10; ++c)
      if (game.Cell(row, c)) {
        ++cells;
        if (column < 0) column = c;
        EXPECT_EQ(c, column) << row;
      }
  EXPECT_EQ(cells, 4);
  EXPECT_EQ(game.CountCells(), 4);
  EXPECT_EQ(game.stats().piecesLocked, 1);
  EXPECT_EQ(game.settings().SoundRequest[kSoundLock], kRequestStart);

  game.Frame(kNoKeys);
  EXPECT_EQ(piece.Active, 1);
  EXPECT_LE(piece.Row, 1);  // the new piece, a pixel into its first fall
}

// Cell-step: a standing bar dropped into a gap clears one to four rows and scores them.
TEST(SingleSeatGameTest, CellStepBarClearsOneToFourRows) {
  for (int rows = 1; rows <= 4; ++rows) {
    SCOPED_TRACE(rows);
    CSingleSeatGame game(0);
    for (int row = 20 - rows; row < 20; ++row)
      for (int column = 0; column < 9; ++column) game.SetCell(row, column, 5);
    game.playfield().CurrentPieceType = 0;
    game.Frame(kNoKeys);
    CPiece& piece = game.seat();
    ASSERT_EQ(piece.Active, 1);

    game.FramesUntil(
        kUp, [&] { return piece.Rotation == 1; }, 200);
    ASSERT_EQ(piece.Rotation, 1);
    game.FramesUntil(
        kRight, [&] { return piece.Column == 8; }, 200);
    ASSERT_EQ(piece.Column, 8);
    game.FramesUntil(
        kNoKeys, [&] { return piece.Active == 0; }, 40, 1);
    ASSERT_EQ(piece.Active, 0);

    const StatsRecord& stats = game.stats();
    EXPECT_EQ(stats.clears[rows - 1], 1);
    EXPECT_EQ(stats.rowsCleared, rows);
    EXPECT_EQ(game.CountCells(), 4 - rows);
    for (int row = 16 + rows; row < 20; ++row) EXPECT_NE(game.Cell(row, 9), 0) << row;
    // Four resting cells, the right wall, one left contact per filled row.
    const int left = rows == 4 ? 28 : rows;
    const int base = stats.placementValue - RowsTerm(rows) - 36 - left;
    EXPECT_GE(base, 92);
    EXPECT_LE(base, 121);
    EXPECT_EQ(stats.score, static_cast<int>(stats.heightPart + stats.pacePart + stats.rowsPart));
  }
}

// The next piece tops out on a tile in row 0: rule 0 ends the game after the last lock was
// scored, rules 1 to 3 take the bottom 20, 14 or 8 rows away once and play goes on.
TEST(SingleSeatGameTest, TopOutEndsTheGameOrClearsTheBottomRows) {
  const int removed[4] = {0, 20, 14, 8};
  for (int rule = 0; rule < 4; ++rule) {
    SCOPED_TRACE(rule);
    CSingleSeatGame game(0, 28, 10);
    game.settings().TopOutRule = rule;
    game.SetCell(0, 5, 9);
    for (int row = 1; row < 28; ++row) game.SetCell(row, 0, 5);
    game.playfield().CurrentPieceType = 1;
    game.Place(0, 9, 0, 27, 9);
    game.Frame(kNoKeys, 1);  // lands on the floor and locks
    CPiece& piece = game.seat();
    ASSERT_EQ(piece.Active, 0);
    EXPECT_EQ(game.stats().piecesLocked, 1);

    game.Frame(kNoKeys);
    if (rule == 0) {
      EXPECT_EQ(game.playfield().ScreenMode, 8);
      EXPECT_EQ(game.settings().SoundRequest[kSoundTopOut], kRequestStart);
      EXPECT_EQ(g_gameOver, 1);
      EXPECT_EQ(game.stats().piecesLocked, 1);
    } else {
      const int k = removed[rule];
      EXPECT_EQ(g_gameOver, 0);
      EXPECT_EQ(game.playfield().ScreenMode, 1);
      EXPECT_EQ(game.Cell(k, 5), 9);
      EXPECT_EQ(game.CountCells(), 27 - k + 1);
      EXPECT_EQ(piece.Active, 1);
    }
  }
}

}  // namespace
