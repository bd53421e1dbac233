#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

#include "BlocksTestSupport.h"
#include "Game.h"
#include "GameFlow.h"
#include "HostClock.h"
#include "Playfield.h"
#include "Random.h"
#include "SpriteInstance.h"

namespace {

// The idle well on a playfield whose 112 tile sprites are small plain squares, with the counter
// under the test's hand.
class IdleBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok());
    field_ = MakeGridField();
    for (int k = 0; k < kTileSprites; ++k)
      ASSERT_TRUE(MakeSpriteFixture(&field_->TileSprites[k], 20, 20, 0xF81F,
                                    [k](int, int) { return static_cast<uint16_t>(0x0841 * (k % 30 + 1)); }));
    game_ = std::make_unique<CGame>();
    game_->playfield = field_.get();
    HostUseFakeClock(0, 0);
    SeedGameRandom(7);
    g_idleStepDue = 0;
    g_idleClearing = 0;
    g_frameRate = 60.0f;
  }
  void TearDown() override {
    for (CParticleEffect& effect : field_->Effects) effect.Free();
    field_->FreeTileSet();
    HostUseRealClock();
    g_frameRate = 60.0f;
  }
  // A well of rows x columns with the fill starting over in `order`, a placement due at every step.
  void StartFill(int rows, int columns, int order) {
    field_->Rows = rows;
    field_->Columns = columns;
    CGame& game = *game_;
    game.idleState = 1;
    game.fillOrder = order;
    game.fillRow = game.fillColumn = game.fillRowStart = game.fillColumnStart = 0;
    game.placeDelay = 0;
    game.lastPlaceTime = 0;
  }
  // One fill step a millisecond later.
  void Step() {
    HostAdvanceFakeClock(1000);
    game_->IdleFillStep();
  }
  // Steps until the well is full, at most `limit`; the steps taken.
  int FillUp(int limit = 20000) {
    int steps = 0;
    while (game_->idleState == 1 && steps < limit) {
      Step();
      ++steps;
    }
    return steps;
  }

  CHeadlessDisplay display_;
  std::unique_ptr<CPlayfield> field_;
  std::unique_ptr<CGame> game_;
};

TEST_F(IdleBoardTest, EachTileContinuesTheOnePlacedBeforeItOneTileAStep) {
  for (int order : {0, 1}) {
    SCOPED_TRACE(order ? "by columns" : "by rows");
    StartFill(3, 3, order);
    Step();
    EXPECT_EQ(Occupied(*field_), 1);
    EXPECT_EQ(At(*field_, 0, 0), 1);
    EXPECT_EQ(Record(0, 0).frameId, 0);
    EXPECT_EQ(Record(0, 0).templateSprite, &field_->TileSprites[game_->tileKind]);
    for (int k = 2; k <= 9; ++k) {
      Step();
      EXPECT_EQ(Occupied(*field_), k);
    }
    EXPECT_EQ(game_->idleState, 2);
    // The first cell of a row (or, by columns, of the top row) continues its upper (left)
    // neighbour; any other its left (upper) one.
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) {
        if (row == 0 && column == 0) continue;
        const int fromAbove = order ? row > 0 : column == 0;
        const int expected = fromAbove ? ContinuationTile(1, Record(row - 1, column).frameId)
                                       : ContinuationTile(4, Record(row, column - 1).frameId);
        EXPECT_EQ(Record(row, column).frameId, expected) << row << ", " << column;
      }
    std::memset(field_->Grid, 0, sizeof field_->Grid);
  }
}

TEST_F(IdleBoardTest, NoTileGoesInBeforeThePlacementDelayHasPassed) {
  StartFill(3, 3, 0);
  game_->placeDelay = 5000;
  game_->lastPlaceTime = 0;
  HostSetFakeTicks(4000);
  game_->IdleFillStep();
  EXPECT_EQ(Occupied(*field_), 0);
  HostSetFakeTicks(5001);
  game_->IdleFillStep();
  EXPECT_EQ(Occupied(*field_), 1);
  game_->IdleFillStep();  // the delay counts again from the placement
  EXPECT_EQ(Occupied(*field_), 1);
}

TEST_F(IdleBoardTest, TheTallerBoardsLeaveTheTopElevenRowsEmpty) {
  for (int height : {1, 2}) {
    field_->Settings->BoardHeight = height;
    StartFill(height == 1 ? 38 : 48, 14, 0);
    FillUp();
    ASSERT_EQ(game_->idleState, 2);
    for (int row = 0; row < field_->Rows; ++row)
      for (int column = 0; column < 14; ++column)
        ASSERT_EQ(At(*field_, row, column), row <= 10 ? 0 : 1) << row << ", " << column;
    EXPECT_GE(game_->waitTarget, 100.0f);
    EXPECT_LT(game_->waitTarget, 3600.0f);
    EXPECT_EQ(game_->fillRow, 0);
    std::memset(field_->Grid, 0, sizeof field_->Grid);
  }
  field_->Settings->BoardHeight = 0;
}

TEST_F(IdleBoardTest, TheFillKeepsToTheCellsThatHaveParticleEffects) {
  for (int order : {0, 1}) {
    StartFill(60, 70, order);
    FillUp();
    ASSERT_EQ(game_->idleState, 2);
    EXPECT_EQ(Occupied(*field_), kCellEffectSide * kCellEffectSide);
    for (int row = 0; row < 60; ++row) EXPECT_EQ(At(*field_, row, 55), 0);
    for (int column = 0; column < 70; ++column) EXPECT_EQ(At(*field_, 55, column), 0);
    std::memset(field_->Grid, 0, sizeof field_->Grid);
  }
}

TEST_F(IdleBoardTest, TheClearWaitsInModeZeroAndBurstsOneCellACallWithTheModesKind) {
  struct Case {
    int mode, kind, waits;
  };
  for (const Case& c : {Case{0, 2, 1}, Case{1, 1, 0}, Case{2, 6, 0}, Case{3, 1, 0}}) {
    SCOPED_TRACE(c.mode);
    StartFill(3, 3, 0);
    FillUp();
    ASSERT_EQ(game_->idleState, 2);
    game_->waitTarget = 500.0f;  // half a second at 1000 a second
    game_->IdleBoardAnimation(c.mode);
    if (c.waits) {
      EXPECT_EQ(Occupied(*field_), 9);
      for (int frame = 0; frame < 28; ++frame) game_->IdleBoardAnimation(c.mode);  // 29 frames < 0.5 s
      EXPECT_EQ(Occupied(*field_), 9);
      while (g_idleClearing == 0) game_->IdleBoardAnimation(c.mode);
    }
    // Row by row from the top-left, one cell a call, each with its cell's burst.
    for (int k = 0; k < 9; ++k) {
      const int row = k / 3, column = k % 3;
      if (k > 0) game_->IdleBoardAnimation(c.mode);
      EXPECT_EQ(At(*field_, row, column), 0) << k;
      EXPECT_EQ(Occupied(*field_), 8 - k) << k;
      EXPECT_TRUE(field_->CellEffect(row, column)->Active);
      EXPECT_EQ(field_->CellEffect(row, column)->Type, c.kind);
    }
    for (CParticleEffect& effect : field_->Effects) effect.Free();
    game_->IdleBoardAnimation(c.mode);  // no cell left
    game_->IdleBoardAnimation(c.mode);  // and no effect running: the fill starts over
    EXPECT_EQ(game_->idleState, 1);
    EXPECT_EQ(g_idleClearing, 0);
  }
}

TEST_F(IdleBoardTest, NoCellBurstsWhileThreeHundredAndFiftyEffectsRun) {
  StartFill(20, 20, 0);
  FillUp();
  g_frameRate = 1000.0f;  // the bursts last long in frames
  game_->IdleBoardAnimation(1);
  int calls = 1;
  while (Occupied(*field_) > 400 - 350 && calls < 1000) {
    game_->IdleBoardAnimation(1);
    ++calls;
  }
  ASSERT_EQ(Occupied(*field_), 50);
  game_->IdleBoardAnimation(1);  // the map counts 350 running
  EXPECT_EQ(field_->ActiveCellEffects, 350);
  EXPECT_EQ(Occupied(*field_), 50);
}

TEST_F(IdleBoardTest, TheRestartDrawsAFreshFill) {
  std::set<int> orders;
  for (int round = 0; round < 12; ++round) {
    StartFill(2, 2, 0);
    game_->fillOrder = round % 2;
    game_->randomTileKinds = 1;
    FillUp();
    game_->pickTileKind = 0;
    for (int call = 0; call < 20 && game_->idleState == 2; ++call) {
      game_->IdleBoardAnimation(1);
      for (CParticleEffect& effect : field_->Effects) effect.Free();
    }
    ASSERT_EQ(game_->idleState, 1);
    EXPECT_EQ(game_->pickTileKind, 1);
    EXPECT_EQ(game_->randomTileKinds, 0);
    EXPECT_EQ(game_->placeDelay % 1000, 0);
    EXPECT_LT(game_->placeDelay, 30000);
    EXPECT_GE(game_->restartDelay, 90000LL * 1000);
    EXPECT_TRUE(game_->fillOrder == 0 || game_->fillOrder == 1);
    orders.insert(game_->fillOrder);
  }
  EXPECT_EQ(orders.size(), 2u);
}

}  // namespace
