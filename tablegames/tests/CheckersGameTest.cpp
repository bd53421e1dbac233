// The checkers board: the set-ups, the well it leaves for the falling-block match, and how its
// pieces and its path are drawn.
#include <gtest/gtest.h>

#include "Blitters.h"
#include "CheckersArt.h"
#include "CheckersFixture.h"
#include "Pixels.h"

namespace {

struct SetupCase {
  const char* name;
  int setup, board;
  int rows, columns;
  int pieces2, pieces1;  // the start counts
  int rows2, rows1;      // rows each side fills from its own back row
  int kings2;            // side 2's pieces are kings
  int kingRows1;         // side 1's kings stand on its last kingRows1 rows
};

const SetupCase kSetups[] = {
    {"classic", kSetupClassic, kBoardEightByEight, 8, 8, 12, 12, 3, 3, 0, 0},
    {"short", kSetupShort, kBoardEightByEight, 8, 8, 8, 8, 2, 2, 0, 0},
    {"kings on 6 x 5", kSetupKings, kBoardSixByFive, 6, 5, 5, 5, 2, 2, 1, 2},
    {"handicap", kSetupHandicap, kBoardEightByEight, 8, 8, 12, 8, 3, 2, 0, 1},
    {"lone king", kSetupLoneKing, kBoardEightByEight, 8, 8, 1, 4, 1, 1, 1, 0},
};

TEST(CheckersSetups, EachSetupLaysOutItsPieces) {
  for (const SetupCase& c : kSetups) {
    SCOPED_TRACE(c.name);
    CCheckersFixture f(c.setup, c.board);
    CCheckersGame& g = f.game();
    ASSERT_EQ(f.playfield().Rows, c.rows);
    ASSERT_EQ(f.playfield().Columns, c.columns);
    EXPECT_EQ(g.pieceCounts[0], c.pieces2);
    EXPECT_EQ(g.pieceCounts[1], c.pieces1);
    int counted[3] = {0, 0, 0};
    for (int row = 0; row < c.rows; ++row)
      for (int column = 0; column < c.columns; ++column) {
        SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
        const int side = g.Square(column, row);
        const SpriteInstance& cell = g.Cell(column, row);
        ASSERT_GE(side, 0);
        ASSERT_LE(side, 2);
        ++counted[side];
        if (side == 0) {
          // An empty square's record: side 1's sprite, a king heading up.
          EXPECT_EQ(cell.templateSprite, &g.pieceSprites[0]);
          EXPECT_EQ(cell.ownerA, 1);
          EXPECT_EQ(cell.ownerB, 1);
          continue;
        }
        EXPECT_EQ((row + column) % 2, 1) << "a piece on a light square";
        EXPECT_EQ(cell.templateSprite, &g.pieceSprites[side - 1]);
        if (side == 2) {
          EXPECT_LT(row, c.rows2);
          EXPECT_EQ(cell.ownerA, c.kings2);
          EXPECT_EQ(cell.ownerB, c.kings2 ? 1 : 2);
        } else {
          EXPECT_GE(row, c.rows - c.rows1);
          const int king = row >= c.rows - c.kingRows1;
          EXPECT_EQ(cell.ownerA, king);
          EXPECT_EQ(cell.ownerB, king ? 2 : 1);
        }
      }
    EXPECT_EQ(counted[2], c.pieces2);
    EXPECT_EQ(counted[1], c.pieces1);
    EXPECT_EQ(g.PiecesLeft(1), c.pieces1);
    EXPECT_EQ(g.PiecesLeft(2), c.pieces2);
  }
  // The lone king stands on column 3 of row 0.
  CCheckersFixture lone(kSetupLoneKing, kBoardEightByEight);
  EXPECT_EQ(lone.game().Square(3, 0), 2);
}

TEST(CheckersSetups, ANewGameStartsClearAndDrawsTheFirstSide) {
  CCheckersFixture f;
  CCheckersGame& g = f.game();
  g.captured[0] = 3;
  g.fullMoves = 9;
  g.gameOver = 1;
  g.wins[0] = 2;
  g.lastMoves[0][0] = 4;
  g_scriptedDraws = {1};  // rand() % 2 + 1: side 2 first
  g.NewGame(1);
  EXPECT_EQ(g.sideToMove, 2);
  EXPECT_EQ(g.captured[0], 0);
  EXPECT_EQ(g.fullMoves, 0);
  EXPECT_EQ(g.gameOver, 0);
  EXPECT_EQ(g.wins[0], 2) << "the tallies count over the games";
  EXPECT_EQ(g.lastMoves[0][0], -1);
  EXPECT_EQ(g.pathMarks[0], -1);
  // With the computer on the side to move, its first move is ready at once.
  g.computerPlayers = 1;
  g.humanSide = 1;
  g_scriptedDraws = {1};
  g.NewGame(1);
  EXPECT_EQ(g.sideToMove, 2);
  EXPECT_GE(g.PathEnd(), 1);
  EXPECT_EQ(g.Square(g.steps[0].column, g.steps[0].row), 2);
}

TEST(CheckersBoard, TheMatchAfterCheckersPlaysOnItsOwnWell) {
  CCheckersFixture f;
  CBlockMatch& match = f.match();
  ASSERT_TRUE(match.Load());
  f.game().board = kBoardSixByFive;
  f.game().setup = kSetupKings;
  f.game().NewGame(1);
  ASSERT_EQ(f.playfield().Columns, 5);
  match.Variant = 0;
  match.StartMatch(1, 1, 0, 0);
  EXPECT_EQ(f.playfield().Rows, 28);
  EXPECT_EQ(f.playfield().Columns, kStandardColumns);
  int leftovers = 0;
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < 8; ++column) {
      const int index = row * kGridColumns + column;
      leftovers += f.playfield().Grid[index] != 0;
      leftovers += g_cellSprites[index].templateSprite == &f.game().pieceSprites[0] ||
                   g_cellSprites[index].templateSprite == &f.game().pieceSprites[1];
    }
  EXPECT_EQ(leftovers, 0) << "a checkers piece or cell record is left in the well";
  match.ReleaseMatchSprites();
  for (int i = 0; i < kMatchSeats; ++i) {
    if (match.Pieces[i]) delete match.Pieces[i]->Shadow;
    delete match.Pieces[i];
    delete match.Players[i];
    match.Pieces[i] = nullptr;
    match.Players[i] = nullptr;
  }
}

// RGB565 channels blended as the translucent draws do: D + floor((S - D) x alpha / 256).
uint16_t Blend(uint16_t source, uint16_t destination, int alpha) {
  auto channel = [&](int shift, int mask) {
    const int s = source >> shift & mask, d = destination >> shift & mask;
    return (d + (s - d) * alpha / 256) << shift;
  };
  return static_cast<uint16_t>(channel(11, 31) | channel(5, 63) | channel(0, 31));
}

TEST(CheckersBoard, PiecesShowTheirFramesAndThePathItsGhost) {
  CTempFolder folder("checkers", true);
  folder.MakeSubfolders({"gfx"});
  ASSERT_TRUE(WriteCheckersArt(folder.folder()));
  CCheckersFixture f;
  CCheckersGame& g = f.game();
  ASSERT_EQ(g.squareSize, 60);
  f.Clear();
  f.Man(2, 5, 1);
  f.King(5, 2, 2, 2);
  f.Man(4, 5, 1);
  f.Man(5, 4, 2);
  f.Count();
  const int centre = 28;  // the disc's middle in its 60 x 60 cell
  auto drawn = [&](int column, int row) {
    return PixelAt(g_backBuffer, f.SquareX(column) + 2 + centre, f.SquareY(row) + 2 + centre);
  };
  const uint16_t man1 = PixelAt(g.pieceSprites[0].frames[0], centre, centre);
  const uint16_t king2 = PixelAt(g.pieceSprites[1].frames[1], centre, centre);
  ASSERT_NE(man1, PixelAt(g.pieceSprites[0].frames[1], centre, centre)) << "the king shows a crown";

  // Side 1's man at (4, 5) jumps side 2's man at (5, 4): the jumped piece fades, the mover's ghost
  // stands on the landing square.
  f.Pick(4, 5);
  ASSERT_EQ(g.TestStep(kStepUp, kStepRight, kStepForSearch), kStepCapture);
  FillSurface(g_backBuffer, 0, nullptr);
  g.DrawPieces(g_backBuffer);
  EXPECT_EQ(drawn(2, 5), man1);
  EXPECT_EQ(drawn(5, 2), king2);
  EXPECT_EQ(drawn(4, 5), man1) << "the moving piece stays on its square until the move is made";
  const uint16_t man2 = PixelAt(g.pieceSprites[1].frames[0], centre, centre);
  EXPECT_EQ(drawn(5, 4), Blend(man2, 0, 120));
  EXPECT_EQ(drawn(6, 3), Blend(man1, 0, 100));
  EXPECT_EQ(drawn(3, 4), 0) << "nothing on an empty square off the path";
}

}  // namespace
