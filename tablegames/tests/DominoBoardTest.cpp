// The dominoes board: the tile table, the first tile and its ends per rule set, matching, the
// line's growth and its turns round the board, the drop zones, the hand closing up, the glide, and
// the tile pictures the board cuts from the generated sheets.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "CardTestSupport.h"
#include "Display.h"
#include "DominoPictures.h"
#include "DominoTestSupport.h"
#include "GameFlow.h"
#include "Pixels.h"

namespace {

std::unique_ptr<CDominoBoard> NewBoard(int variant) {
  auto board = std::make_unique<CDominoBoard>();
  board->variant = variant;
  board->current = 0;
  return board;
}

TEST(DominoTileTest, TheDoubleSixSetInOrder) {
  CDominoBoard board;
  struct Case {
    int id, a, b;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{6, 0, 6}, Case{7, 1, 1}, Case{8, 1, 2}, Case{13, 2, 2},
                        Case{16, 2, 5}, Case{27, 6, 6}}) {
    EXPECT_EQ(board.tiles[c.id].a, c.a) << c.id;
    EXPECT_EQ(board.tiles[c.id].b, c.b) << c.id;
    EXPECT_EQ(TileId(c.a, c.b), c.id);
  }
  std::set<int> doubles;
  for (int id = 0; id < kDominoTiles; ++id) {
    EXPECT_LE(board.tiles[id].a, board.tiles[id].b);
    if (board.IsDouble(id)) doubles.insert(id);
  }
  EXPECT_EQ(doubles, (std::set<int>{0, 7, 13, 18, 22, 25, 27}));
  EXPECT_EQ(board.IsDouble(-1), 0);
  EXPECT_EQ(board.IsDouble(28), 0);
}

// The first tile lies across at (380, 290) whatever it is and wherever it is dropped; its ends:
// two, one (rule set 2) or four (rule set 1, with the two side arms).
TEST(DominoPlacementTest, TheFirstTileOpensTheEndsOfItsRuleSet) {
  struct End {
    int pip, zoneX, zoneY, direction;
  };
  struct Case {
    int variant;
    std::vector<End> ends;
  };
  const End left{2, 315, 230, 1}, right{5, 441, 230, 2};
  const Case cases[] = {{0, {left, right}},
                        {1, {left, right, {5, 411, 229, 3}, {5, 411, 331, 4}}},
                        {2, {left}},
                        {3, {left, right}},
                        {4, {left, right}}};
  for (const Case& c : cases) {
    auto board = NewBoard(c.variant);
    const int tile = TileId(2, 5);
    SetHand(*board, 0, {TileId(1, 1), tile});
    board->tiles[tile].x = 700;  // dropped far from the middle
    board->tiles[tile].y = 100;
    ASSERT_EQ(board->PlayTile(1, -1, -1), 1) << c.variant;
    EXPECT_EQ(board->tiles[tile].targetX, 380);
    EXPECT_EQ(board->tiles[tile].targetY, 290);
    EXPECT_EQ(board->tiles[tile].orientation % 2, 1) << "lying across";
    ASSERT_EQ(board->endCount, static_cast<int>(c.ends.size())) << c.variant;
    for (int e = 0; e < board->endCount; ++e) {
      EXPECT_EQ(board->ends[e].tile, tile);
      EXPECT_EQ(board->ends[e].pip, c.ends[e].pip) << c.variant << " end " << e;
      EXPECT_EQ(board->ends[e].zoneX, c.ends[e].zoneX) << c.variant << " end " << e;
      EXPECT_EQ(board->ends[e].zoneY, c.ends[e].zoneY) << c.variant << " end " << e;
      EXPECT_EQ(board->ends[e].direction, c.ends[e].direction) << c.variant << " end " << e;
    }
    EXPECT_EQ(board->lineLength, 1);
    EXPECT_EQ(board->line[0], tile);
    EXPECT_EQ(board->pendingTile, tile);
    EXPECT_EQ(board->handSizes[0], 1);
    EXPECT_EQ(board->hands[0][0], TileId(1, 1));
  }
}

TEST(DominoPlacementTest, MatchingRules) {
  struct Case {
    int variant, a, b, p, fits;
  };
  const Case cases[] = {
      {0, 3, 5, 3, 1}, {0, 0, 6, 3, 1}, {0, 4, 6, 0, 1}, {0, 4, 6, 3, 0}, {0, 5, 5, 5, 1},
      {4, 3, 4, 0, 1}, {4, 0, 0, 5, 1}, {4, 2, 5, 2, 1}, {4, 1, 3, 4, 1}, {4, 1, 3, 6, 1},
      {4, 1, 3, 2, 0}, {4, 0, 6, 0, 0}, {4, 6, 6, 1, 1}, {4, 6, 6, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TileFits(c.variant, c.a, c.b, c.p), c.fits) << c.variant << ": " << c.a << "-" << c.b << " on " << c.p;
  // The human's drop in rule sets 0 to 3: a tile that does not fit stays in the hand.
  for (int variant = 0; variant <= 3; ++variant) {
    for (const Case& c : cases) {
      if (c.variant != 0 || c.a == c.b) continue;
      auto board = NewBoard(variant);
      OpenLine(*board, TileId(1, 1), {c.p, 1, 1, 1});
      const int tile = TileId(c.a, c.b);
      SetHand(*board, 0, {tile});
      board->tiles[tile].x = board->ends[0].zoneX + 10;
      board->tiles[tile].y = board->ends[0].zoneY + 10;
      board->chosenTile = 0;
      ASSERT_EQ(board->HitTestEnd(), 0);
      EXPECT_EQ(board->PlayTile(0, -1, -1), c.fits) << variant << ": " << c.a << "-" << c.b << " on " << c.p;
      EXPECT_EQ(board->handSizes[0], c.fits ? 0 : 1);
      EXPECT_EQ(board->lineLength, c.fits ? 2 : 1);
    }
  }
}

// Plays, one after another, the first free tile that fits the end, as a computer player on that
// end; returns the tile.
int GrowEnd(CDominoBoard& board, int end) {
  for (int tile = 0; tile < kDominoTiles; ++tile) {
    if (board.inUse[tile] || !TileFits(board.variant, board.tiles[tile].a, board.tiles[tile].b, board.ends[end].pip))
      continue;
    SetHand(board, 1, {tile});
    board.current = 1;
    if (!board.PlayTile(0, end, -1)) return -1;
    Arrive(board);
    return tile;
  }
  return -1;
}

// A line that runs right from (380, 290) turns down at x 640 and across again at y 400; one that
// runs left turns up at x 120 and across again at y 140. Every tile shows the pip its end offers on
// its outer side.
TEST(DominoPlacementTest, TheLineTurnsAtTheEdgesOfTheBoard) {
  auto board = NewBoard(0);
  OpenLine(*board, TileId(0, 1));
  struct Step {
    int end, x, y, upright;
  };
  const Step steps[] = {
      {1, 441, 290, 0}, {1, 502, 290, 0}, {1, 563, 290, 0}, {1, 624, 290, 0}, {1, 685, 290, 0},
      {1, 746, 290, 1},  // x 685 >= 640: the line turns down, upright
      {1, 746, 351, 1}, {1, 746, 412, 1},
      {1, 706, 472, 0},  // y 412 >= 400 at x > 120: across, toward the left
      {1, 645, 472, 0},
      {0, 319, 290, 0}, {0, 258, 290, 0}, {0, 197, 290, 0}, {0, 136, 290, 0}, {0, 75, 290, 0},
      {0, 34, 260, 1},  // x 75 <= 120: the line turns up
      {0, 34, 199, 1}, {0, 34, 138, 1},
      {0, 44, 98, 0},  // y 138 <= 140 at x < 640: across, toward the right
      {0, 105, 98, 0},
  };
  for (const Step& step : steps) {
    const int tile = GrowEnd(*board, step.end);
    ASSERT_GE(tile, 0) << step.x << ", " << step.y;
    const DominoTile& t = board->tiles[tile];
    EXPECT_EQ(t.targetX, step.x);
    EXPECT_EQ(t.targetY, step.y);
    EXPECT_EQ(t.orientation % 2 == 0, step.upright == 1) << step.x << ", " << step.y;
    // The outer pip: b leads on the left (orientation 1) and at the top (2), a otherwise; toward
    // the smaller coordinate the leading pip is outside, toward the larger the other one.
    const DominoEnd& e = board->ends[step.end];
    const int leading = t.orientation == 1 || t.orientation == 2 ? t.b : t.a;
    const int trailing = leading == t.b ? t.a : t.b;
    EXPECT_EQ(e.direction == 1 ? leading : trailing, e.pip) << step.x << ", " << step.y;
    EXPECT_EQ(e.tile, tile);
  }
  // The zones follow the last tiles: across toward the left, across toward the right.
  EXPECT_EQ(board->ends[1].zoneX, 645 - 65);
  EXPECT_EQ(board->ends[1].zoneY, 472 - 60);
  EXPECT_EQ(board->ends[0].zoneX, 105 + 61);
  EXPECT_EQ(board->ends[0].zoneY, 98 - 60);
  EXPECT_EQ(board->lineLength, 21);
}

// Rule set 1's side arms leave the first tile's middle, upright, and run on up and down.
TEST(DominoPlacementTest, TheSideArmsRunUpAndDown) {
  auto board = NewBoard(1);
  OpenLine(*board, TileId(0, 0));
  ASSERT_GE(GrowEnd(*board, 2), 0);
  EXPECT_EQ(board->tiles[board->ends[2].tile].targetX, 411);
  EXPECT_EQ(board->tiles[board->ends[2].tile].targetY, 229);
  EXPECT_EQ(board->ends[2].direction, 1);
  EXPECT_EQ(board->ends[2].zoneY, 229 - 61);
  ASSERT_GE(GrowEnd(*board, 3), 0);
  EXPECT_EQ(board->tiles[board->ends[3].tile].targetY, 330);
  EXPECT_EQ(board->ends[3].direction, 2);
  ASSERT_GE(GrowEnd(*board, 3), 0);
  EXPECT_EQ(board->tiles[board->ends[3].tile].targetX, 411);
  EXPECT_EQ(board->tiles[board->ends[3].tile].targetY, 391);
}

// In rule set 1 the human's first four tiles after the first go to ends 0, 1, 2 and 3 in turn,
// wherever they are dropped.
TEST(DominoPlacementTest, TheHumansArmsAreTakenInTurn) {
  auto board = NewBoard(1);
  OpenLine(*board, TileId(0, 0));
  for (int end = 0; end < 4; ++end) {
    const int tile = TileId(0, end + 1);
    SetHand(*board, 0, {tile});
    board->tiles[tile].x = 5;
    board->tiles[tile].y = 5;
    ASSERT_EQ(board->PlayTile(0, -1, -1), 1) << end;
    EXPECT_EQ(board->ends[end].tile, tile);
    Arrive(*board);
  }
}

TEST(DominoPlacementTest, DropZonesByTheEndTilesOrientation) {
  auto board = NewBoard(0);
  const int held = TileId(1, 2);
  SetHand(*board, 0, {held});
  board->chosenTile = 0;
  board->endCount = 1;
  board->lineLength = 1;
  board->line[0] = TileId(3, 3);
  board->ends[0] = DominoEnd{TileId(3, 3), 3, 100, 100, 1};
  struct Case {
    int endOrientation, x, y, hit;
  };
  // The held tile lies across (60 x 40); a zone is 140 x 100 by an upright end tile, 100 x 140 by
  // one across. A tile touching the zone's edge from outside misses it.
  const Case cases[] = {
      {0, 239, 150, 1}, {0, 240, 150, 0}, {0, 150, 199, 1}, {0, 150, 200, 0}, {0, 41, 150, 1}, {0, 40, 150, 0},
      {1, 199, 150, 1}, {1, 200, 150, 0}, {1, 150, 239, 1}, {1, 150, 240, 0}, {1, 150, 61, 1}, {1, 150, 60, 0},
  };
  for (const Case& c : cases) {
    board->tiles[TileId(3, 3)].orientation = c.endOrientation;
    board->tiles[held].x = c.x;
    board->tiles[held].y = c.y;
    EXPECT_EQ(board->HitTestEnd(), c.hit ? 0 : -1) << c.endOrientation << ": " << c.x << ", " << c.y;
  }
  // A drop outside every zone fails and lets go of the tile.
  board->tiles[held].x = 600;
  EXPECT_EQ(board->PlayTile(0, -1, -1), 0);
  EXPECT_EQ(board->chosenTile, -1);
  EXPECT_EQ(board->handSizes[0], 1);
}

// The tiles after a played one close up by the step they were dealt with, so each keeps to its
// pick box.
TEST(DominoPlacementTest, TheHandClosesUpByItsOwnStep) {
  auto board = NewBoard(0);
  board->current = 1;
  OpenLine(*board, TileId(6, 6));
  SetHand(*board, 1, {TileId(1, 2), TileId(0, 6), TileId(3, 4), TileId(2, 2)});
  ASSERT_EQ(board->PlayTile(1, 0, -1), 1);
  ASSERT_EQ(board->handSizes[1], 3);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(board->tiles[board->hands[1][j]].x, 10 + 63 * j) << j;
    EXPECT_EQ(board->tiles[board->hands[1][j]].y, 557);
  }
  EXPECT_EQ(board->hands[1][3], -1);
  EXPECT_EQ(board->hands[1][1], TileId(3, 4));
}

// The glide stops exactly on the target, and arrives however high the frame rate.
TEST(DominoPlacementTest, TheGlideArrivesAtAnyFrameRate) {
  for (float rate : {30.0f, 60.0f, 1000.0f}) {
    g_frameRate = rate;
    auto board = NewBoard(0);
    DominoTile& tile = board->tiles[5];
    tile.x = 10, tile.y = 557, tile.targetX = 380, tile.targetY = 290;
    board->pendingTile = 5;
    int steps = 0;
    while (board->GlideTile() && steps < 1000) ++steps;
    EXPECT_LT(steps, 1000) << rate;
    EXPECT_EQ(tile.x, 380);
    EXPECT_EQ(tile.y, 290);
  }
  g_frameRate = 60.0f;
}

// The pictures: every tile's two upright and two sideways frames at its design size times the
// scale, the back, the two-frame button and the board's pictures of the card table; a blank half and a six read as such in the frame each
// orientation draws.
TEST(DominoPicturesTest, TilesAreCutAtTheDisplaysScale) {
  for (int width : {640, 800, 1024}) {
    CCardScene scene(width, width * 3 / 4);
    CDominoBoard& board = scene.table().dominoBoard;
    scene.table().LoadCardGraphics();
    const int s = static_cast<int>(40 * g_uiScale), l = static_cast<int>(60 * g_uiScale);
    // The card table's three board pictures follow the scale too.
    EXPECT_EQ(board.leaveButton.width, static_cast<int>(128 * g_uiScale));
    EXPECT_EQ(board.leaveButton.x, static_cast<int>(670 * g_uiScale));
    EXPECT_EQ(board.scoreStrip.width, static_cast<int>(660 * g_uiScale));
    EXPECT_EQ(board.scoreSeparator.height, static_cast<int>(69 * g_uiScale));
    for (const DominoTile& tile : board.tiles) {
      EXPECT_EQ(tile.upright.frameCount, 2);
      EXPECT_EQ(tile.upright.width, s);
      EXPECT_EQ(tile.upright.height, l);
      EXPECT_EQ(tile.sideways.frameCount, 2);
      EXPECT_EQ(tile.sideways.width, l);
      EXPECT_EQ(tile.sideways.height, s);
      ASSERT_NE(tile.upright.frames[1], nullptr);
      ASSERT_NE(tile.sideways.frames[1], nullptr);
    }
    EXPECT_EQ(board.tileBack.width, l);
    EXPECT_EQ(board.passButton.frameCount, 2);
    EXPECT_EQ(board.passButton.width, static_cast<int>(128 * g_uiScale));
    EXPECT_EQ(board.passButton.height, static_cast<int>(35 * g_uiScale));
    EXPECT_EQ(board.passButton.colourKey, 0x00FFu);
  }
  // At 800 x 600, the 0-6 drawn in each orientation: its six pips on the side the orientation says.
  CCardScene scene;
  CDominoBoard& board = scene.table().dominoBoard;
  board.LoadTileSprites();
  const int tile = TileId(0, 6);
  struct Case {
    int orientation, sixX, sixY, blankX, blankY;
  };
  // A pip of the six: a corner pip of its half; the same place in the blank half is bare.
  const Case cases[] = {{3, 37, 30, 22, 30}, {1, 22, 30, 37, 30}, {0, 30, 52, 30, 22}, {2, 30, 22, 30, 52}};
  for (const Case& c : cases) {
    FillSurface(g_backBuffer, 0x001F, nullptr);
    board.tiles[tile].orientation = c.orientation;
    board.tiles[tile].x = 100;
    board.tiles[tile].y = 100;
    ASSERT_EQ(board.DrawTile(tile, 0), 1);
    const uint16_t six = PixelAt(g_backBuffer, 100 + c.sixX, 100 + c.sixY);
    const uint16_t blank = PixelAt(g_backBuffer, 100 + c.blankX, 100 + c.blankY);
    EXPECT_LT((six >> 11) + ((six >> 5) & 63) / 2 + (six & 31), 40) << c.orientation << ": a dark pip";
    EXPECT_GT((blank >> 11) + ((blank >> 5) & 63) / 2 + (blank & 31), 75) << c.orientation << ": bare ivory";
    EXPECT_EQ(PixelAt(g_backBuffer, 100, 100), 0x001F) << "the rounded corner is see-through";
  }
  // Face down: the back, whatever the tile.
  FillSurface(g_backBuffer, 0x001F, nullptr);
  board.DrawTile(tile, 1);
  EXPECT_NE(PixelAt(g_backBuffer, 130, 120), 0x001F);
}

TEST(DominoPicturesTest, WithoutTheSheetsNothingIsDrawn) {
  CCardScene scene(800, 600, CardArt::kMissing);
  CDominoBoard& board = scene.table().dominoBoard;
  board.LoadTileSprites();
  FillSurface(g_backBuffer, 0x1234, nullptr);
  for (int tile = 0; tile < kDominoTiles; ++tile) {
    board.tiles[tile].orientation = tile % 4;
    EXPECT_EQ(board.DrawTile(tile, tile % 2), 1);
  }
  EXPECT_EQ(board.DrawTile(kDominoTiles, 0), 0);
  EXPECT_EQ(PixelAt(g_backBuffer, 30, 30), 0x1234);
}

}  // namespace
