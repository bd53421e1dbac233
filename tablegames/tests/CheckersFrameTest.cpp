// The checkers screen: the end of a game and the next one, the player's clicks, the side menu, the
// rules popup and the buttons of Update's panel.
#include <gtest/gtest.h>

#include "CheckersFixture.h"
#include "CheckersLayout.h"

namespace {

void PointAtRect(CCheckersFixture& f, const HostRect& rect) {
  f.PointAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// Side 1's man at (2, 5) takes side 2's man at (3, 4); the frame applies the move.
void TakeOne(CCheckersFixture& f) {
  CCheckersGame& g = f.game();
  f.Pick(2, 5);
  ASSERT_EQ(g.TestStep(kStepUp, kStepRight, kStepForSearch), kStepCapture);
  g.selection = kSelectionCommitted;
  g.Frame();
}

TEST(CheckersEnd, ASideBelowTheThresholdLosesAndTheSameGameStartsAgain) {
  struct EndCase {
    const char* name;
    int setup, board, otherPieces2;  // side 2's pieces besides the one taken
    int decided;
  };
  const EndCase cases[] = {
      {"8 x 8 down to three", kSetupClassic, kBoardEightByEight, 3, 1},
      {"8 x 8 still four", kSetupClassic, kBoardEightByEight, 4, 0},
      {"6 x 5 down to one", kSetupKings, kBoardSixByFive, 1, 1},
      {"6 x 5 still two", kSetupKings, kBoardSixByFive, 2, 0},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    CCheckersFixture f(c.setup, c.board);
    CCheckersGame& g = f.game();
    f.Clear();
    f.Man(2, 5, 1);
    for (int k = 0; k < 4; ++k) f.Man(k, c.board == kBoardSixByFive ? 5 : 7, 1);
    f.Man(3, 4, 2);
    for (int k = 0; k < c.otherPieces2; ++k) f.Man(2 * k + 1, 0, 2);
    f.Count();
    // The game started with its set-up's full count: the pieces not on the board were taken.
    const int start = c.board == kBoardSixByFive ? 5 : 12;
    g.captured[0] = start - g.pieceCounts[0];
    g.captured[1] = start - g.pieceCounts[1];
    g.pieceCounts[0] = g.pieceCounts[1] = start;
    TakeOne(f);
    EXPECT_EQ(g.decided, c.decided);
    if (!c.decided) {
      EXPECT_EQ(g.gameOver, 0);
      EXPECT_EQ(g.wins[0] + g.wins[1], 0);
      continue;
    }
    EXPECT_EQ(g.gameOver, 1) << "the side that took the piece wins";
    EXPECT_EQ(g.wins[0], 1);
    EXPECT_EQ(g.wins[1], 0);
    // The result stays on the board a while; the play stops meanwhile.
    f.RunFrames(kDecidedSeconds - 0.1f);
    EXPECT_EQ(g.decided, 1);
    EXPECT_EQ(g.PiecesLeft(2), c.otherPieces2);
    f.RunFrames(0.2f);
    EXPECT_EQ(g.decided, 0);
    EXPECT_EQ(g.setup, c.setup);
    EXPECT_EQ(g.board, c.board);
    EXPECT_EQ(g.PiecesLeft(2), g.pieceCounts[0]);
    EXPECT_EQ(g.pieceCounts[0], c.board == kBoardSixByFive ? 5 : 12);
    EXPECT_EQ(g.wins[0], 1) << "the tally stays";
  }
}

TEST(CheckersEnd, ASideLeftWithoutAMoveLoses) {
  CCheckersFixture f;
  CCheckersGame& g = f.game();
  f.Clear();
  // Side 2's four men stand on the last row, where men of theirs cannot go on; side 1's four men
  // are far from them.
  for (int k = 0; k < 4; ++k) {
    f.Man(2 * k, 7, 2);
    f.Man(2 * k + 1, 3, 1);
  }
  f.Count();
  g.sideToMove = 2;
  ASSERT_EQ(g.ComputerMove(), 0);
  EXPECT_EQ(g.PathEnd(), 0);
  // Side 1 makes a quiet move; side 2 is left without one.
  f.Pick(1, 3);
  ASSERT_EQ(g.TestStep(kStepUp, kStepLeft, kStepForSearch), kStepPlain);
  g.selection = kSelectionCommitted;
  g.Frame();
  EXPECT_EQ(g.sideToMove, -1);
  EXPECT_EQ(g.gameOver, 0);
  EXPECT_EQ(g.wins[0], 1);
  EXPECT_EQ(g.decided, 1);
  f.RunFrames(kDecidedSeconds + 0.1f);
  EXPECT_EQ(g.decided, 0);
  EXPECT_GT(g.sideToMove, 0);
}

TEST(CheckersEnd, TheLoneKingIsPlayedToTheLastPiece) {
  CCheckersFixture f(kSetupLoneKing, kBoardEightByEight);
  CCheckersGame& g = f.game();
  EXPECT_EQ(g.PieceThreshold(), 1);
  g.captured[1] = 3;  // side 1 down to one man
  g.Frame();
  EXPECT_EQ(g.decided, 0);
  g.captured[1] = 4;
  g.gameOver = 2;
  g.Frame();
  EXPECT_EQ(g.decided, 1);
}

TEST(CheckersPlayer, PicksDropsAndCommitsByClicks) {
  CCheckersFixture f;
  CCheckersGame& g = f.game();
  g.sideToMove = 1;
  g.turnTimer = 1.0f;
  // A click on one of the side's men picks it.
  f.PointAtSquare(2, 5);
  f.Click(0);
  g.Frame();
  EXPECT_EQ(g.selection, 1);
  EXPECT_EQ(g.movingPiece, &g.Cell(2, 5));
  EXPECT_EQ(g_clickLatch, 0);
  // A right click puts it down.
  f.Click(1);
  g.Frame();
  EXPECT_EQ(g.selection, 0);
  // Picked again and led up-right; a left click on its own square puts it down and waits.
  f.PointAtSquare(2, 5);
  f.Click(0);
  g.Frame();
  f.Release();
  f.PointAtSquare(3, 4);
  g.Frame();
  EXPECT_EQ(g.PathEnd(), 1);
  f.PointAtSquare(2, 5);
  f.Click(0);
  g.Frame();
  EXPECT_EQ(g.selection, 0);
  EXPECT_LT(g.turnTimer, 0.1f);
  // After the delay: picked, led, and a click elsewhere makes the move on the next frame.
  f.Release();
  f.RunFrames(1.0f);
  f.PointAtSquare(2, 5);
  f.Click(0);
  g.Frame();
  f.Release();
  f.PointAtSquare(3, 4);
  g.Frame();
  f.Click(0);
  g.Frame();
  EXPECT_EQ(g.selection, kSelectionCommitted);
  f.Release();
  g.Frame();
  EXPECT_EQ(g.Square(3, 4), 1);
  EXPECT_EQ(g.Square(2, 5), 0);
  EXPECT_EQ(g.sideToMove, 2);
}

TEST(CheckersPlayer, TheRulesPopupTakesTheClicks) {
  CCheckersFixture f;
  CCheckersGame& g = f.game();
  g.sideToMove = 1;
  g.turnTimer = 1.0f;
  g.rulesOpen = g.timerPaused = 1;
  f.PointAtSquare(2, 5);
  f.Click(0);
  g.Frame();
  EXPECT_EQ(g.rulesOpen, 0);
  EXPECT_EQ(g.timerPaused, 0);
  EXPECT_EQ(g.selection, 0) << "the click that closed the popup picked a piece behind it";
  g.rulesOpen = 1;
  f.Release();
  g_keyState[0x01] = 0x80;
  g.Frame();
  EXPECT_EQ(g.rulesOpen, 0) << "Escape closes it";
}

TEST(CheckersMenu, EachEntryActs) {
  struct EntryCase {
    int entry, result, setup, board, rulesOpen;
  };
  const EntryCase cases[] = {
      {0, kCheckersStay, kSetupKings, kBoardSixByFive, 0},
      {1, kCheckersStay, kSetupClassic, kBoardEightByEight, 0},
      {2, kCheckersStay, kSetupShort, kBoardEightByEight, 0},
      {3, kCheckersStay, kSetupHandicap, kBoardEightByEight, 0},
      {4, kCheckersHelp, kSetupShort, kBoardEightByEight, 0},
      {5, kCheckersStay, kSetupShort, kBoardEightByEight, 1},
      {6, kCheckersLeave, kSetupShort, kBoardEightByEight, 0},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "entry " << c.entry);
    CCheckersFixture f(kSetupShort, kBoardEightByEight);
    CCheckersGame& g = f.game();
    g.captured[0] = 2;
    PointAtRect(f, CheckersMenuEntry(c.entry));
    f.Click(0);
    EXPECT_EQ(g.Frame(), c.result);
    EXPECT_EQ(g_clickLatch, 0);
    EXPECT_EQ(g.setup, c.setup);
    EXPECT_EQ(g.board, c.board);
    EXPECT_EQ(g.rulesOpen, c.rulesOpen);
    EXPECT_EQ(g.timerPaused, c.rulesOpen);
    EXPECT_EQ(g.captured[0], c.entry < 4 ? 0 : 2) << "a new game, or the game goes on";
  }
}

TEST(CheckersMenu, UpdatesPanelButtonsAndKeys) {
  CCheckersFixture f;
  CCheckersGame& g = f.game();
  g.captured[0] = 2;
  PointAtRect(f, CheckersPanelRect(kPanelNewGame));
  f.Click(0);
  EXPECT_EQ(g.Update(1, nullptr), 1);
  EXPECT_EQ(g.captured[0], 0);
  PointAtRect(f, CheckersPanelRect(kPanelSwapSides));
  f.Click(0);
  EXPECT_EQ(g.Update(1, nullptr), 1);
  EXPECT_EQ(g.humanSide, 2);
  PointAtRect(f, CheckersPanelRect(kPanelLeave));
  f.Click(0);
  EXPECT_EQ(g.Update(1, nullptr), 0);
  // Without the panel its place takes no click.
  f.Click(0);
  EXPECT_EQ(g.Update(0, nullptr), 1);
  f.Release();
  g_keyState[0x3C] = 0x80;  // F2 without a fresh press stays
  EXPECT_EQ(g.Update(0, nullptr), 1);
  g_newKeyLatch = 1;
  EXPECT_EQ(g.Update(0, nullptr), 0);
  EXPECT_EQ(g_newKeyLatch, 0);
  g_keyState[0x3C] = 0;
  g_keyState[0x01] = 0x80;
  EXPECT_EQ(g.Update(0, nullptr), 0);
  // Frame stays whatever Update says.
  EXPECT_EQ(g.Frame(), kCheckersStay);
}

}  // namespace
