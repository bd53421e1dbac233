// The computer's checkers player: what it chooses and why, that it leaves the board as it was, and
// a game of two computers played to its end and the next start.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CheckersFixture.h"
#include "HostBmp.h"
#include "Random.h"

namespace {

TEST(CheckersSearch, TheAdvanceTermByTable) {
  struct TermCase {
    int rows, d, term;
  };
  const TermCase cases[] = {{8, 1, 11}, {8, 4, 8}, {8, 7, 5}, {8, 0, 0}, {6, 1, 9}, {6, 5, 5}, {6, 0, 0}};
  for (const TermCase& c : cases)
    EXPECT_EQ(CheckersAdvanceTerm(c.rows, c.d), c.term) << c.rows << " rows, d " << c.d;
}

TEST(CheckersSearch, ACaptureIsPreferredAndTakenToItsGreedyEnd) {
  CCheckersFixture f;
  CCheckersGame& g = f.game();
  f.Clear();
  f.Man(6, 5, 1);  // has plain steps only
  f.Man(2, 5, 1);
  f.Man(3, 4, 2);
  // From (4, 3) the chain could go on up-left over (3, 2) or up-right over (5, 2): up-right first.
  f.Man(3, 2, 2);
  f.Man(5, 2, 2);
  f.Count();
  g.sideToMove = 1;
  ASSERT_EQ(g.ComputerMove(), 1);
  EXPECT_EQ(g.steps[0].column, 2);
  EXPECT_EQ(g.steps[0].row, 5);
  ASSERT_EQ(g.PathEnd(), 2);
  EXPECT_EQ(g.steps[2].column, 6);
  EXPECT_EQ(g.steps[2].row, 1);
  EXPECT_EQ(g.CaptureCount(), 2);
  EXPECT_EQ(g.movingPiece, &g.Cell(2, 5));
}

TEST(CheckersSearch, AStepIntoACaptureCostsSeventy) {
  CCheckersFixture f;
  CCheckersGame& g = f.game();
  f.Clear();
  f.Man(2, 5, 1);
  f.Man(4, 3, 2);  // takes a man that steps to (3, 4)
  f.Count();
  g.sideToMove = 1;
  ASSERT_EQ(g.ComputerMove(), 1);
  // Both steps: 100, the advance term 12 - 3 = 9, 10 for side 2 above. Up-right: -70 for the
  // reply that jumps one piece (reply score 2), 10 for side 2 to the right. Up-left: 20 for a
  // quiet reply, nothing to the left.
  const CheckersMoveNode& node = g.nodes[0][0];
  EXPECT_EQ(node.moves[kSlotUpRight]->score, 100 + 9 - 70 + 10 + 10);
  EXPECT_EQ(node.moves[kSlotUpLeft]->score, 100 + 9 + 20 + 10);
  EXPECT_EQ(g.steps[1].column, 1);
  // The reply ply alone, with the step made.
  g.PlacePiece(2, 5, 0, 1, 1);
  f.Man(3, 4, 1);
  EXPECT_EQ(g.LookAheadReplies(), 2);
}

TEST(CheckersSearch, TiesGoToTheEarlierPieceAndSlot) {
  struct TieCase {
    const char* name;
    std::vector<int> draws;  // per candidate its base draw, then its look-ahead draw
    int column, row;         // the chosen landing
  };
  // The candidates in the order they are scored: (2, 5) up-right, up-left, (4, 5) up-right, up-left.
  const TieCase cases[] = {
      {"all equal: the first piece, up-left before up-right", {}, 1, 4},
      {"the last candidate a point up", {0, 0, 0, 0, 0, 0, 1, 0}, 3, 4},
      {"the second piece's two equal: up-left first", {0, 0, 0, 0, 1, 0, 1, 0}, 3, 4},
      {"the second piece's up-right alone up", {0, 0, 0, 0, 1, 0, 0, 0}, 5, 4},
  };
  for (const TieCase& c : cases) {
    SCOPED_TRACE(c.name);
    CCheckersFixture f;
    CCheckersGame& g = f.game();
    f.Clear();
    f.Man(2, 5, 1);
    f.Man(4, 5, 1);
    f.Man(1, 0, 2);  // opponents to the left and to the right of both, far off
    f.Man(7, 0, 2);
    f.Count();
    g.sideToMove = 1;
    g_scriptedDraws.assign(c.draws.begin(), c.draws.end());
    ASSERT_EQ(g.ComputerMove(), 1);
    EXPECT_EQ(g.steps[1].column, c.column);
    EXPECT_EQ(g.steps[1].row, c.row);
  }
}

TEST(CheckersSearch, OnTheSmallBoardNoStepBackIsOffered) {
  for (int board : {kBoardSixByFive, kBoardEightByEight}) {
    CCheckersFixture f(board == kBoardSixByFive ? kSetupKings : kSetupClassic, board);
    CCheckersGame& g = f.game();
    f.Clear();
    f.King(2, 3, 1, 1);
    f.King(0, 0, 2, 1);
    f.Count();
    g.lastMoves[0][0] = 1;
    g.lastMoves[0][1] = 4;
    g.lastMoves[0][2] = 2;
    g.lastMoves[0][3] = 3;
    g.sideToMove = 1;
    ASSERT_EQ(g.ComputerMove(), 1);
    const int offered = g.nodes[0][0].moves[kSlotDownLeft]->score > 0;
    EXPECT_EQ(offered, board == kBoardEightByEight);
  }
}

TEST(CheckersSearch, TheBoardIsAsItWasAfterASearch) {
  CCheckersFixture f;
  CCheckersGame& g = f.game();
  f.Clear();
  // Captures and chains for both sides, kings among them.
  f.Man(2, 5, 1);
  f.Man(4, 5, 1);
  f.Man(6, 5, 1);
  f.King(1, 6, 1, 2);
  f.King(5, 6, 1, 1);
  f.Man(3, 4, 2);
  f.Man(5, 4, 2);
  f.Man(3, 2, 2);
  f.Man(5, 2, 2);
  f.King(6, 3, 2, 2);
  f.King(2, 1, 2, 1);
  f.Count();
  std::vector<int32_t> values;
  std::vector<SpriteInstance> cells;
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column) {
      values.push_back(g.Square(column, row));
      cells.push_back(g.Cell(column, row));
    }
  for (int side : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "side " << side);
    g.sideToMove = side;
    ASSERT_EQ(g.ComputerMove(), 1);
    int captures = 0;
    for (const CheckersMoveNode& node : g.nodes[0])
      for (const CheckersMove* move : node.moves)
        captures += node.inUse && move->kind == 1 && move->score > 0 && move->captureMarks[0] >= 0;
    EXPECT_GE(captures, 1) << "no capture was weighed";
    EXPECT_EQ(g.sideToMove, side);
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column) {
        const size_t i = static_cast<size_t>(row * 8 + column);
        EXPECT_EQ(g.Square(column, row), values[i]) << "column " << column << ", row " << row;
        EXPECT_EQ(std::memcmp(&g.Cell(column, row), &cells[i], sizeof(SpriteInstance)), 0)
            << "the cell record of column " << column << ", row " << row;
      }
  }
}

TEST(CheckersSearch, TwoComputersPlayAGameToItsEndAndStartTheNext) {
  for (int setup : {kSetupClassic, kSetupKings}) {
    SCOPED_TRACE(testing::Message() << "set-up " << setup);
    CCheckersFixture f(setup, setup == kSetupKings ? kBoardSixByFive : kBoardEightByEight);
    CCheckersGame& g = f.game();
    SeedGameRandom(3);
    g.random = GameRandom;
    g.computerPlayers = 2;
    g.NewGame(1);
    // At the lowest frame rate a move is a few frames.
    g_frameRate = 10.0f;
    int frames = 0, ended = 0;
    for (; frames < 20000 && !(ended && !g.decided); ++frames) {
      g.Frame();
      ended |= g.decided;
    }
    ASSERT_TRUE(ended) << "no game ended in " << frames << " frames";
    EXPECT_EQ(g.wins[0] + g.wins[1], 1);
    EXPECT_EQ(g.decided, 0) << "the next game did not start";
    EXPECT_EQ(g.fullMoves, 0);
  }
}

// The screenshots for people to look at: each board in the middle of a game of two computers, at
// 640 x 480, 800 x 600 and 1024 x 768, with side 1's next move shown as a path and the pointer on
// its end. Run from the game folder (it loads gfx/) with --gtest_also_run_disabled_tests; it writes
// checkers-<board>-<width>.bmp there.
TEST(CheckersPicture, DISABLED_BothBoardsInMidGame) {
  const int sizes[][2] = {{640, 480}, {800, 600}, {1024, 768}};
  for (int board : {kBoardEightByEight, kBoardSixByFive})
    for (const auto& size : sizes) {
      CCheckersFixture f(board == kBoardSixByFive ? kSetupKings : kSetupClassic, board, size[0], size[1]);
      CCheckersGame& g = f.game();
      f.object().LoadUiGraphics();
      SeedGameRandom(5);
      g.random = GameRandom;
      g.computerPlayers = 2;
      g.NewGame(1);
      g_frameRate = 10.0f;
      for (int frame = 0; frame < 5000 && (g.fullMoves < 6 || g.sideToMove != 1 || g.decided); ++frame) g.Frame();
      g.computerPlayers = 1;
      g_frameRate = 60.0f;
      ASSERT_EQ(g.ComputerMove(), 1);
      g.selection = 1;
      const CheckersStep& end = g.steps[g.PathEnd()];
      f.PointAt(end.x + g.squareSize / 2, end.y + g.squareSize / 2);
      g.Frame();
      char name[64];
      std::snprintf(name, sizeof name, "checkers-%s-%d.bmp", board == kBoardSixByFive ? "6x5" : "8x8", size[0]);
      EXPECT_EQ(HostWriteSurfaceBmp(name, g_backBuffer), 1);
      f.object().ReleaseUiSurfaces();
      f.object().ReleasePointerSurfaces();
    }
}

}  // namespace
