// A headless multi-seat match of computer seats for the computer player's tests: the well of
// SingleSeatGame.h (characters that walk, 60 frames a second) with the seats made computer seats
// at the match's spawn places (columns 1 and 7, three rows above the well) under the standard
// rules: free-move play, column wrap, a fall speed of 1 rising by a step every 15 rows up to 9,
// every drawn type from the weighted draw, the game over at a top-out.
//
// Frame() plays one frame the way the multi-seat match frame does under the free-move rule: the
// records polled, each active computer seat steered, the timers, the turn (which spawns an
// inactive seat's piece) and the sideways action of each seat, the sideways push pass, the fall of
// each seat and the fall push pass, then each seat's look-ahead. The fake clock moves a sixtieth
// of a second.
//
// Header-only, like the fixtures it builds on.
#pragma once

#include "SingleSeatGame.h"

class CCpuMatch : public CSingleSeatGame {
 public:
  explicit CCpuMatch(int seats = 4, int rows = 28, int columns = 14)
      : CSingleSeatGame(1, rows, columns) {
    GameSettings& options = settings();
    options.Seats = seats;
    options.HumanSeats = 0;
    options.CpuSeats = seats;
    options.ColumnWrap = 1;
    options.SpawnMode = 0;
    options.PieceOrder = 0;
    options.FallSpeed = 1.0f;
    options.MaxFallSpeed = 9;
    options.SpeedStepRows = 15;
    options.Cascade = 0;
    options.LockExplosions = 0;
    options.RowExplosions = 0;
    options.TopOutRule = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      controls(seat).enabled = seat < seats;
      controls(seat).computerControlled = 1;
      piece(seat).SpawnColumn = seat % 2 ? 7 : 1;
      piece(seat).SpawnRow = -3;
    }
  }

  int seats() { return settings().Seats; }

  void Frame() {
    const int count = seats();
    for (int s = 0; s < kSeatCount; ++s) controls(s).Poll();
    for (int s = 0; s < count; ++s)
      if (piece(s).Active && controls(s).computerControlled) piece(s).SteerCpu(0);
    for (int s = 0; s < count; ++s)
      if (piece(s).Active) piece(s).UpdateTimers();
    for (int s = 0; s < count; ++s) {
      CPiece& p = piece(s);
      p.Act(kActTurn);
      if (!p.Active) continue;
      if (controls(s).right)
        p.Act(kActRight);
      else if (controls(s).left)
        p.Act(kActLeft);
    }
    for (int s = 0; s < count; ++s) piece(s).PushOthers(3);
    for (int s = 0; s < count; ++s)
      if (piece(s).Active) piece(s).Act(kActFall);
    for (int s = 0; s < count; ++s) piece(s).PushOthers(1);
    for (int s = 0; s < kSeatCount; ++s) {
      if (!controls(s).enabled || !piece(s).Active) continue;
      piece(s).LookAhead();
      piece(s).AlwaysTrue(0, 1);
    }
    HostAdvanceFakeClock(1000000 / 60);
  }

  int PiecesLocked() {
    int pieces = 0;
    for (int s = 0; s < kSeatCount; ++s) pieces += controls(s).stats.piecesLocked;
    return pieces;
  }
  int RowsCleared() {
    int rows = 0;
    for (int s = 0; s < kSeatCount; ++s) rows += controls(s).stats.rowsCleared;
    return rows;
  }
};
