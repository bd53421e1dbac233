// The move rule (TestStep) by the search's directions and by the pointer, and a move's end:
// captures, crowning and the last-move marks.
#include <gtest/gtest.h>

#include <vector>

#include "CheckersFixture.h"

namespace {

// Columns and rows count from 0 at the top left, so side 1 moves towards lower rows and side 2
// towards higher ones.
struct Piece {
  int column, row, side, king;
};
// One call of TestStep: `type` is the vertical direction, `kind` the horizontal one, `expected`
// the result it must return.
struct Try {
  int type, kind, expected;
};
// The tries run in order on one picked piece, and each goes on from the path the earlier ones
// left. `capturesAfter` is the path's capture count after the last try, not after each.
struct RuleCase {
  const char* name;
  std::vector<Piece> pieces;
  int pickColumn, pickRow;
  std::vector<Try> tries;
  int capturesAfter;
};

constexpr int U = kStepUp, D = kStepDown, L = kStepLeft, R = kStepRight;

// The longest row walks a king in a loop: from (0, 6) over (1, 5) to (2, 4), over (3, 3) to (4,
// 2), over (5, 3) to (6, 4), over (5, 5) to (4, 6) and over (3, 5) back to (2, 4). Landing on (2,
// 4) a second time is allowed; the sixth try would jump (3, 3) again and is refused, which leaves
// five captures.
const RuleCase kRules[] = {
    {"no capture is forced", {{2, 5, 1, 0}, {3, 4, 2, 0}}, 2, 5, {{U, L, kStepPlain}}, 0},
    {"a plain step ends the move", {{2, 5, 1, 0}, {4, 3, 2, 0}}, 2, 5, {{U, R, kStepPlain}, {U, R, kStepNone}}, 0},
    {"a capture takes no plain step after it",
     {{2, 5, 1, 0}, {3, 4, 2, 0}},
     2,
     5,
     {{U, R, kStepCapture}, {U, R, kStepNone}, {U, L, kStepNone}},
     1},
    {"a chain of two captures", {{2, 5, 1, 0}, {3, 4, 2, 0}, {3, 2, 2, 0}}, 2, 5, {{U, R, kStepCapture}, {U, L, kStepCapture}}, 2},
    {"a piece is jumped once in a move",
     {{0, 6, 1, 1}, {1, 5, 2, 0}, {3, 3, 2, 0}, {5, 3, 2, 0}, {5, 5, 2, 0}, {3, 5, 2, 0}},
     0,
     6,
     {{U, R, kStepCapture},
      {U, R, kStepCapture},
      {D, R, kStepCapture},
      {D, L, kStepCapture},
      {U, L, kStepCapture},
      {U, R, kStepNone}},
     5},
    {"side 1's man goes up only", {{3, 4, 1, 0}}, 3, 4, {{D, R, kStepNone}, {D, L, kStepNone}, {U, L, kStepPlain}}, 0},
    {"side 2's man goes down only", {{3, 3, 2, 0}}, 3, 3, {{U, R, kStepNone}, {U, L, kStepNone}, {D, R, kStepPlain}}, 0},
    {"a king goes down", {{3, 4, 1, 1}}, 3, 4, {{D, R, kStepPlain}}, 0},
    {"a king goes up", {{3, 3, 2, 1}}, 3, 3, {{U, L, kStepPlain}}, 0},
    {"no step off the board", {{0, 5, 1, 0}}, 0, 5, {{U, L, kStepNone}}, 0},
    {"no jump off the board", {{1, 6, 1, 0}, {0, 5, 2, 0}}, 1, 6, {{U, L, kStepNone}}, 0},
    {"no jump onto a piece", {{2, 5, 1, 0}, {3, 4, 2, 0}, {4, 3, 2, 0}}, 2, 5, {{U, R, kStepNone}}, 0},
    {"no jump over an own piece", {{2, 5, 1, 0}, {3, 4, 1, 0}}, 2, 5, {{U, R, kStepNone}}, 0},
};

TEST(CheckersRules, TheMoveRuleByTable) {
  for (const RuleCase& c : kRules) {
    SCOPED_TRACE(c.name);
    CCheckersFixture f;
    f.Clear();
    // Kings get their side's man heading here too, so the king rows show that the king flag alone
    // opens the way back.
    for (const Piece& p : c.pieces) f.game().PlacePiece(p.column, p.row, p.side, p.king, CheckersManHeading(p.side));
    f.Count();
    f.Pick(c.pickColumn, c.pickRow);
    for (size_t i = 0; i < c.tries.size(); ++i)
      EXPECT_EQ(f.game().TestStep(c.tries[i].type, c.tries[i].kind, kStepForSearch), c.tries[i].expected)
          << "try " << i;
    EXPECT_EQ(f.game().CaptureCount(), c.capturesAfter);
  }
}

// The king on (2, 3) came from (1, 4), so down-left is the step straight back and down-right, to
// (3, 4), is not. The larger board accepts both, which ties the ban to the small board.
TEST(CheckersRules, OnTheSmallBoardNoStepStraightBack) {
  for (int board : {kBoardSixByFive, kBoardEightByEight}) {
    CCheckersFixture f(board == kBoardSixByFive ? kSetupKings : kSetupClassic, board);
    CCheckersGame& g = f.game();
    f.Clear();
    f.King(2, 3, 1, 1);
    f.Man(0, 0, 2);
    f.Count();
    // Side 1's last move went from (1, 4) to (2, 3).
    g.lastMoves[0][0] = 1;
    g.lastMoves[0][1] = 4;
    g.lastMoves[0][2] = 2;
    g.lastMoves[0][3] = 3;
    f.Pick(2, 3);
    EXPECT_EQ(g.TestStep(kStepDown, kStepLeft, kStepForSearch), board == kBoardSixByFive ? kStepNone : kStepPlain);
    // Picking again starts a new path. On the larger board the first try has already made a plain
    // step, which ends the move, so a second try on the same path would be refused.
    f.Pick(2, 3);
    EXPECT_EQ(g.TestStep(kStepDown, kStepRight, kStepForSearch), kStepPlain) << "another step back is allowed";
  }
}

TEST(CheckersRules, ThePointerLeadsAndTakesBackThePath) {
  CCheckersFixture f;
  CCheckersGame& g = f.game();
  f.Clear();
  f.Man(2, 5, 1);
  f.Man(3, 4, 2);
  f.Man(3, 2, 2);
  f.Count();
  f.Pick(2, 5);
  const int size = g.squareSize;
  // Inside the end square nothing happens; beyond its top-right corner the path takes that way.
  f.PointAtSquare(2, 5);
  EXPECT_EQ(g.TestStep(0, 0, kStepByPointer), kStepNone);
  // This is one and a half squares right of column 2's left edge and half a square above row 5:
  // over the man on (3, 4), not the landing square (4, 3). Pointing that way is enough for the
  // jump.
  f.PointAt(f.SquareX(2) + size + size / 2, f.SquareY(2) - size / 2);
  EXPECT_EQ(g.TestStep(0, 0, kStepByPointer), kStepCapture);
  EXPECT_EQ(g.steps[1].column, 4);
  // Up-left of the new end (4, 3), and again not on the landing square: the jump goes over (3, 2)
  // to (2, 1).
  f.PointAt(f.SquareX(2) - size, f.SquareY(1));
  EXPECT_EQ(g.TestStep(0, 0, kStepByPointer), kStepCapture);
  EXPECT_EQ(g.PathEnd(), 2);
  // Back on the square before the end: the last square and its capture go.
  f.PointAtSquare(4, 3);
  // kStepNone does not mean that the path is unchanged: taking a square back returns it as well,
  // so the path's end and the capture count are checked separately.
  EXPECT_EQ(g.TestStep(0, 0, kStepByPointer), kStepNone);
  EXPECT_EQ(g.PathEnd(), 1);
  EXPECT_EQ(g.CaptureCount(), 1);
  // The right button held drops everything after the start; the piece stays picked.
  f.PointAt(f.SquareX(7), f.SquareY(7));
  g_mouseState.buttons[1] = 1;
  EXPECT_EQ(g.TestStep(0, 0, kStepByPointer), kStepNone);
  EXPECT_EQ(g.PathEnd(), 0);
  EXPECT_EQ(g.CaptureCount(), 0);
  EXPECT_EQ(g.selection, 1);
  // The button state is global and would go on clearing the path, so it is reset before the last
  // check.
  g_mouseState.buttons[1] = 0;
  // Without a picked piece the pointer builds nothing.
  g.selection = 0;
  // The same point gave a capture at the start of the test, and the path is back at its start, so
  // only the missing selection can explain the refusal.
  f.PointAt(f.SquareX(2) + size + size / 2, f.SquareY(2) - size / 2);
  EXPECT_EQ(g.TestStep(0, 0, kStepByPointer), kStepNone);
}

// Makes the picked piece's move of `steps` search-mode steps and lets Update apply it.
void MakeMove(CCheckersFixture& f, int column, int row, const std::vector<Try>& steps) {
  // A failed ASSERT_EQ leaves only this helper, not the test that called it; the caller's own
  // checks still run, on a move that was not applied.
  f.Pick(column, row);
  for (const Try& step : steps) ASSERT_EQ(f.game().TestStep(step.type, step.kind, kStepForSearch), step.expected);
  f.game().selection = kSelectionCommitted;
  f.game().Update(0, nullptr);
}

// From (4, 0) a king could go on over (5, 1) to (6, 2). That second man is there to show that
// reaching row 0 does not crown the piece while the move is still being built.
TEST(CheckersMoves, AManIsCrownedOnlyWhenItsMoveEnds) {
  CCheckersFixture f;
  CCheckersGame& g = f.game();
  f.Clear();
  f.Man(2, 2, 1);
  f.Man(3, 1, 2);
  f.Man(5, 1, 2);
  f.Count();
  f.Pick(2, 2);
  ASSERT_EQ(g.TestStep(kStepUp, kStepRight, kStepForSearch), kStepCapture);  // onto row 0 at (4, 0)
  EXPECT_EQ(g.TestStep(kStepDown, kStepRight, kStepForSearch), kStepNone) << "still a man mid-chain";
  g.selection = kSelectionCommitted;
  g.Update(0, nullptr);
  EXPECT_EQ(g.Square(4, 0), 1);
  EXPECT_EQ(g.Square(2, 2), 0);
  EXPECT_EQ(g.Square(3, 1), 0) << "the jumped piece is gone";
  // In a cell record ownerA is the king flag and ownerB the heading, 1 for up and 2 for down.
  EXPECT_EQ(g.Cell(4, 0).ownerA, 1);
  EXPECT_EQ(g.Cell(4, 0).ownerB, 1);
  // The indices differ: captured[0] counts side 2's lost pieces, while lastMoves[0] below holds
  // side 1's move as start column, start row, end column, end row.
  EXPECT_EQ(g.captured[0], 1);
  EXPECT_EQ(g.PiecesLeft(2), 1);
  EXPECT_EQ(g.sideToMove, 2);
  EXPECT_EQ(g.selection, 0);
  EXPECT_EQ(g.PathEnd(), 0);
  EXPECT_EQ(g.lastMoves[0][0], 2);
  EXPECT_EQ(g.lastMoves[0][3], 0);
  EXPECT_EQ(g.halfMove, 1);
}

TEST(CheckersMoves, CrowningAndHeadingsAtTheRowsEnds) {
  // `king` and `heading` describe the piece before the move, `crowned` and `headingAfter` the cell
  // it lands on. `crowned` is therefore also 1 for a piece that was a king already; those rows
  // test the turned heading, such as 1 becoming 2 on the last row.
  struct CrownCase {
    const char* name;
    int side, king, heading;
    int column, row, type, kind;
    int crowned, headingAfter;
  };
  const CrownCase cases[] = {
      {"side 1's man on row 0", 1, 0, 1, 2, 1, U, L, 1, 1},
      {"side 2's man on the last row", 2, 0, 2, 1, 6, D, R, 1, 2},
      {"side 1's king on its own back row", 1, 1, 1, 1, 6, D, L, 1, 2},
      {"side 2's king on its own back row", 2, 1, 2, 2, 1, U, L, 1, 1},
      {"a man in mid-board", 1, 0, 1, 2, 5, U, R, 0, 1},
  };
  for (const CrownCase& c : cases) {
    SCOPED_TRACE(c.name);
    CCheckersFixture f;
    CCheckersGame& g = f.game();
    f.Clear();
    g.PlacePiece(c.column, c.row, c.side, c.king, c.heading);
    // The turn has to pass to the opponent for the last check below, and a side without a move
    // would lose instead.
    f.Man(c.side == 1 ? 7 : 0, c.side == 1 ? 2 : 5, 3 - c.side);  // an opponent with a move
    f.Count();
    MakeMove(f, c.column, c.row, {{c.type, c.kind, kStepPlain}});
    // Each case makes a plain step, so the landing square is one column and one row away: (2, 1)
    // with U and L gives (1, 0).
    const int column = c.column + (c.kind == R ? 1 : -1), row = c.row + (c.type == D ? 1 : -1);
    ASSERT_EQ(g.Square(column, row), c.side);
    EXPECT_EQ(g.Cell(column, row).ownerA, c.crowned);
    EXPECT_EQ(g.Cell(column, row).ownerB, c.headingAfter);
    EXPECT_EQ(g.sideToMove, 3 - c.side);
  }
}

}  // namespace
