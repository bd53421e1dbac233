// The computer players' move choice: the opening, the greedy choice by follow-up pips, rule set 3's
// moves that join two ends and their points (given once, when the tile is played), rule set 4's
// sums of 7 and its alternation words.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "DominoTestSupport.h"

namespace {

class DominoMoveChoiceTest : public ::testing::Test {
 protected:
  CDominoBoard& Board(int variant, int mover = 1) {
    board_ = std::make_unique<CDominoBoard>();
    board_->variant = variant;
    board_->current = mover;
    board_->players = 4;
    return *board_;
  }
  // A line of one tile (one the mover does not hold) whose open ends offer these pips.
  void Ends(std::initializer_list<int> pips) {
    CDominoBoard& board = *board_;
    int lineTile = 0;
    while (std::count(board.hands[board.current], board.hands[board.current] + kDominoTiles, lineTile)) ++lineTile;
    board.tiles[lineTile].x = board.tiles[lineTile].targetX = kFirstTileX;
    board.tiles[lineTile].y = board.tiles[lineTile].targetY = kFirstTileY;
    board.tiles[lineTile].orientation = 3;
    board.line[0] = lineTile;
    board.lineLength = 1;
    board.endCount = 0;
    for (int pip : pips) {
      DominoEnd& end = board.ends[board.endCount];
      end = DominoEnd{lineTile, pip, 0, 0, board.endCount % 2 + 1};
      ++board.endCount;
    }
  }
  std::unique_ptr<CDominoBoard> board_;
};

TEST_F(DominoMoveChoiceTest, TheOpeningIsTheHighestDouble) {
  CDominoBoard& board = Board(0);
  SetHand(board, 1, {TileId(4, 4), TileId(6, 6), TileId(1, 2)});
  EXPECT_EQ(board.ChooseMove(-1, -1), 1);
  SetHand(board, 1, {TileId(6, 6), TileId(4, 4)});
  EXPECT_EQ(board.ChooseMove(-1, -1), 0);
  SetHand(board, 1, {TileId(1, 2), TileId(3, 5)});
  EXPECT_EQ(board.ChooseMove(-1, -1), 0);
}

// Rule set 3 gives a point for the opening, once, when the tile is played, however often the
// choice was asked for.
TEST_F(DominoMoveChoiceTest, TheOpeningsPointIsGivenOnceWhenPlayed) {
  CDominoBoard& board = Board(3);
  SetHand(board, 1, {TileId(1, 2), TileId(5, 5)});
  ASSERT_EQ(board.ChooseMove(-1, -1), 1);
  ASSERT_EQ(board.ChooseMove(-1, -1), 1);
  EXPECT_EQ(board.scores[1], 0);
  ASSERT_EQ(board.PlayTile(1, -1, -1), 1);
  EXPECT_EQ(board.scores[1], 1);
}

// Both ends offer 3: the 3-5 leaves a 5 that the 5-1 can follow (score 3), the 3-6 a 6 nobody
// can (score 2).
TEST_F(DominoMoveChoiceTest, TheTileWhoseOpenPipTheHandCanFollow) {
  for (int variant : {0, 1, 2, 3}) {
    CDominoBoard& board = Board(variant);
    SetHand(board, 1, {TileId(3, 6), TileId(3, 5), TileId(1, 5)});
    Ends({3, 3});
    EXPECT_EQ(board.ChooseMove(-1, -1), 1) << variant;
    // Of equal scores the later place wins; no fitting tile gives -1.
    SetHand(board, 1, {TileId(3, 4), TileId(3, 6)});
    EXPECT_EQ(board.ChooseMove(-1, -1), 1) << variant;
    SetHand(board, 1, {TileId(1, 2), TileId(4, 5)});
    EXPECT_EQ(board.ChooseMove(-1, -1), -1) << variant;
    // One place considered.
    SetHand(board, 1, {TileId(3, 6), TileId(3, 5), TileId(1, 5)});
    EXPECT_EQ(board.ChooseMove(-1, 0), 0) << variant;
    EXPECT_EQ(board.ChooseMove(-1, 2), -1) << variant;
  }
}

// Rule set 3: the 2-6 against ends offering 6 and 2 joins them: on end 0 (its 6 touching) it
// leaves the 2 that end 1 offers, for 2 points; a double joining two ends once the line holds
// more than one tile gets 3.
TEST_F(DominoMoveChoiceTest, AMoveJoiningTwoEndsScores) {
  struct Case {
    int a, b;
    std::initializer_list<int> ends;
    int lineLength, end, pip, award;
  };
  const Case cases[] = {{2, 6, {6, 2}, 1, 0, 2, 2}, {4, 4, {4, 4}, 2, 0, 4, 3}, {4, 4, {4, 4}, 1, 0, 4, 2},
                        {1, 3, {5, 3}, 2, 1, 1, 0}};
  for (const Case& c : cases) {
    CDominoBoard& board = Board(3);
    SetHand(board, 1, {TileId(c.a, c.b)});
    Ends(c.ends);
    board.lineLength = c.lineLength;
    const int chosen = board.ChooseMove(-1, -1);
    ASSERT_EQ(chosen, 0) << c.a << "-" << c.b;
    EXPECT_EQ(board.aiBridge, c.award > 0 ? 1 : 0) << c.a << "-" << c.b;
    if (c.award == 0) continue;
    EXPECT_EQ(board.aiEnd, c.end);
    EXPECT_EQ(board.aiPip, c.pip);
    board.ChooseMove(-1, -1);  // asked again: still one award
    ASSERT_EQ(board.PlayTile(chosen, board.aiEnd, 1), 1);
    EXPECT_EQ(board.scores[1], c.award) << c.a << "-" << c.b;
    EXPECT_EQ(board.ends[c.end].pip, c.pip);
  }
}

// The human's choice in rule sets 0 to 3 is -2, unless the tile joins two ends on its end.
TEST_F(DominoMoveChoiceTest, TheHumanIsAskedOnlyForMovesJoiningTwoEnds) {
  for (int variant : {0, 1, 2, 3}) {
    CDominoBoard& board = Board(variant, 0);
    SetHand(board, 0, {TileId(3, 5)});
    Ends({3, 4});
    EXPECT_EQ(board.ChooseMove(0, 0), -2) << variant;
  }
  CDominoBoard& board = Board(3, 0);
  SetHand(board, 0, {TileId(3, 5)});
  Ends({3, 5});
  EXPECT_EQ(board.ChooseMove(0, 0), 0);
  EXPECT_EQ(board.aiEnd, 0);
  EXPECT_EQ(board.aiPip, 5);
}

// Rule set 4: a tile fits where a side and the end's pip sum to 7, leaving the other side open;
// a tile whose pips sum to 7, and the 0-0, fit every end.
TEST_F(DominoMoveChoiceTest, SumsOfSeven) {
  struct Case {
    int a, b, p, fits, open;
  };
  const Case cases[] = {{2, 5, 2, 1, 2}, {2, 5, 5, 1, 5}, {1, 3, 4, 1, 1}, {1, 3, 6, 1, 3},
                        {1, 3, 2, 0, -1}, {6, 6, 1, 1, 6}, {0, 6, 0, 0, -1}};
  for (const Case& c : cases) {
    CDominoBoard& board = Board(4);
    SetHand(board, 1, {TileId(c.a, c.b)});
    Ends({c.p});
    EXPECT_EQ(board.ChooseMove(-1, -1), c.fits ? 0 : -1) << c.a << "-" << c.b << " on " << c.p;
    EXPECT_EQ(board.aiPip, c.open) << c.a << "-" << c.b << " on " << c.p;
    EXPECT_EQ(board.aiEnd, c.fits ? 0 : -1);
  }
  for (int pip = 0; pip <= 6; ++pip) {
    for (int wild : {TileId(3, 4), TileId(0, 0)}) {
      CDominoBoard& board = Board(4);
      SetHand(board, 1, {wild});
      Ends({pip});
      EXPECT_EQ(board.ChooseMove(-1, -1), 0) << wild << " on " << pip;
    }
  }
}

// The wild word sends a wild tile dropped on end 1 there (b open) and, the next time, to end 0
// (a open); the first-end word makes a tile that fits two ends take the first or the last.
TEST_F(DominoMoveChoiceTest, TheAlternationWordsVaryTheEnds) {
  CDominoBoard& board = Board(4);
  SetHand(board, 1, {TileId(2, 5)});
  Ends({3, 3});
  const int expected[][2] = {{1, 5}, {0, 2}, {1, 5}};
  for (const auto& e : expected) {
    ASSERT_EQ(board.ChooseMove(1, -1), 0);
    EXPECT_EQ(board.aiEnd, e[0]);
    EXPECT_EQ(board.aiPip, e[1]);
  }
  SetHand(board, 1, {TileId(1, 3)});
  Ends({4, 6});
  board.firstEndWord = 1;
  ASSERT_EQ(board.ChooseMove(-1, -1), 0);
  EXPECT_EQ(board.aiEnd, 0);
  board.firstEndWord = 0;
  ASSERT_EQ(board.ChooseMove(-1, -1), 0);
  EXPECT_EQ(board.aiEnd, 1);
  // The words only ever hold 0 or 1.
  SetHand(board, 1, {TileId(0, 0)});
  Ends({1, 2});
  for (int i = 0; i < 101; ++i) board.ChooseMove(-1, -1);
  EXPECT_TRUE(board.wildTileWord == 0 || board.wildTileWord == 1);
  EXPECT_TRUE(board.firstEndWord == 0 || board.firstEndWord == 1);
}

}  // namespace
