// Whole headless matches of computer seats (CpuMatch.h): four seats on the standard well clear
// rows steadily without topping out early, and in a narrow well with wrap, where the seats' pieces
// push each other all the time, every frame ends and play goes on.
#include <gtest/gtest.h>

#include <cstdio>

#include "CpuMatch.h"

namespace {

TEST(CpuMatch, FourComputerSeatsClearRowsSteadily) {
  // 28 x 14 with wrap. Nine thousand frames are two and a half minutes of play, by which time
  // the fall speed has risen well past its start.
  CCpuMatch match;
  constexpr int kStretches = 3;
  constexpr int kStretchFrames = 3000;
  int rowsBefore = 0;
  for (int stretch = 0; stretch < kStretches; ++stretch) {
    for (int frame = 0; frame < kStretchFrames; ++frame) {
      match.Frame();
      ASSERT_EQ(g_gameOver, 0) << "topped out in frame " << stretch * kStretchFrames + frame;
    }
    const int rows = match.RowsCleared();
    EXPECT_GE(rows - rowsBefore, 3) << "stretch " << stretch;
    rowsBefore = rows;
  }
  const int pieces = match.PiecesLocked();
  const int rows = match.RowsCleared();
  ASSERT_GT(pieces, 0);
  const double perThousand = 1000.0 * rows / pieces;
  std::printf("four computer seats, %d frames: %d pieces, %d rows, %.0f rows per 1,000 pieces\n",
              kStretches * kStretchFrames, pieces, rows, perThousand);
  RecordProperty("RowsPerThousandPieces", static_cast<int>(perThousand));
  // A 14-column row takes 3.5 pieces, so 286 rows per 1,000 pieces would leave the well empty.
  EXPECT_GE(perThousand, 150.0);
  EXPECT_GT(match.settings().FallSpeed, 1.5f);
}

TEST(CpuMatch, ANarrowWellWithWrapKeepsPlaying) {
  // Eight columns with wrap and four seats: the pieces meet, push each other apart and lock.
  CCpuMatch match(4, 28, 8);
  for (int seat = 0; seat < kSeatCount; ++seat) match.piece(seat).SpawnColumn = seat % 2 ? 4 : 0;
  int frames = 0;
  for (; frames < 3000 && !g_gameOver; ++frames) match.Frame();
  EXPECT_GT(frames, 300);
  EXPECT_GT(match.PiecesLocked(), 10);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const CPiece& piece = match.piece(seat);
    if (!piece.Active) continue;
    EXPECT_GE(piece.Column, 0) << seat;  // wrap keeps every column inside the well
    EXPECT_LT(piece.Column, 8) << seat;
  }
}

}  // namespace
