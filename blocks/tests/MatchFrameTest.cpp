// The match frame: the cell-step gravity tick, the sideways rule of each kind of play, the turn
// rounds, the camera and scenery step, the outside-the-well sound, the debug search key and the
// one-seat copy deals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "BlocksTestSupport.h"
#include "DebugSwitch.h"
#include "FrameStep.h"
#include "GameFlow.h"
#include "HostClock.h"
#include "Input.h"
#include "Match.h"
#include "MatchFrame.h"
#include "Playfield.h"
#include "Random.h"
#include "SeatsFixture.h"

namespace {

int g_sceneryDraws = 0;
void CountSceneryDraw() { ++g_sceneryDraws; }

// A loaded match on a headless display with a 28-row, 14-column well of 20-pixel cells: seat 0 a
// human seat, the others disabled, the free-move rule, no wrap, spawns held back (tests put the
// pieces where they need them), the frame rate 60.
class CMatchFrame {
 public:
  CMatchFrame()
      : display_(800, 600), field_(std::make_unique<CPlayfield>()), match_(std::make_unique<CBlockMatch>()) {
    match_->Playfield = field_.get();
    field_->Rows = 28;
    field_->Columns = 14;
    field_->CellSize = 20;
    loaded_ = match_->Load();
    GameSettings& options = settings();
    options.Seats = 1;
    options.HumanSeats = 1;
    options.CpuSeats = 0;
    options.FreeMove = 1;
    options.ColumnWrap = 0;
    options.SpawnMode = 0;
    options.SecondaryPieces = 0;
    options.PairedTypes = 0;
    options.FallSpeed = 1.0f;
    g_holdSpawns = 1;
    g_clockRunning = 1;
    g_gameOver = 0;
    g_gravityTicks = 0;
    g_gravityAccumulator = 0.0f;
    g_debugKeys = 0;
    std::memset(g_keyState, 0, sizeof g_keyState);
    g_frameRate = 60.0f;
    g_sceneryDraws = 0;
    SetSceneryHooks(SceneryHooks{CountSceneryDraw, nullptr});
    SeedGameRandom(7);
    HostUseFakeClock(1000000, 0);
    for (int s = 0; s < kMatchSeats; ++s) {
      match_->Pieces[s]->SpawnRow = -3;
      match_->Players[s]->enabled = s == 0;
      match_->Players[s]->computerControlled = 0;
    }
  }
  ~CMatchFrame() {
    SetSceneryHooks(SceneryHooks{});
    HostUseRealClock();
    g_holdSpawns = 0;
    g_debugKeys = 0;
    std::memset(g_keyState, 0, sizeof g_keyState);
    match_->ReleaseMatchSprites();
    // Load's seats live as long as the program; a test lets them go with its match.
    for (int s = 0; s < kMatchSeats; ++s) {
      if (match_->Pieces[s]) delete match_->Pieces[s]->Shadow;
      delete match_->Pieces[s];
      delete match_->Players[s];
    }
  }

  int loaded() const { return loaded_ && display_.ok(); }
  CBlockMatch& match() { return *match_; }
  CPlayfield& field() { return *field_; }
  GameSettings& settings() { return *field_->Settings; }
  CPiece& piece(int s) { return *match_->Pieces[s]; }
  CControlBindings& player(int s) { return *match_->Players[s]; }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      match_->UpdateMulti();
      HostAdvanceFakeClock(1000000 / 60);
    }
  }

 private:
  CHeadlessDisplay display_;
  std::unique_ptr<CPlayfield> field_;
  std::unique_ptr<CBlockMatch> match_;
  int loaded_ = 0;
};

TEST(MatchFrame, GravityDivisorStaysAtLeastTwo) {
  struct Row {
    float speed;
    int divisor;
  };
  const Row rows[] = {{1.0f, 20}, {1.9f, 20}, {5.0f, 12}, {9.5f, 4}, {10.0f, 2}, {11.0f, 2},
                      {40.0f, 2}, {-3.0f, 22}, {std::numeric_limits<float>::infinity(), 2},
                      {std::numeric_limits<float>::quiet_NaN(), 2}};
  for (const Row& row : rows) EXPECT_EQ(GravityDivisor(row.speed), row.divisor) << row.speed;
}

// Cell-step play with a tick on every frame (the frame rate equals the tick rate) or on every
// other frame: the fall step each seat piece gets, frame by frame ('0' no tick, '1' a cell, '2' a
// held down key may drop one).
TEST(MatchFrame, CellStepGravityTick) {
  struct Row {
    const char* name;
    float speed;
    float frameRate;
    const char* steps;
  };
  const Row rows[] = {
      {"speed 1: a cell every tenth tick", 1.0f, kGravityTicksPerSecond, "222222222122222222212222222221"},
      {"speed 9: every second tick", 9.0f, kGravityTicksPerSecond, "212121212121"},
      {"speed 10: every tick", 10.0f, kGravityTicksPerSecond, "111111111111"},
      {"speed 11 and above: every tick", 11.0f, kGravityTicksPerSecond, "111111"},
      {"speed not a number: every tick", std::numeric_limits<float>::quiet_NaN(), kGravityTicksPerSecond,
       "111111"},
      {"a tick every other frame", 10.0f, 2.0f * kGravityTicksPerSecond, "010101"},
  };
  for (const Row& row : rows) {
    CMatchFrame game;
    ASSERT_TRUE(game.loaded());
    game.settings().FreeMove = 0;
    game.settings().Seats = 2;
    game.settings().FallSpeed = row.speed;
    g_frameRate = row.frameRate;
    std::string steps;
    for (size_t i = 0; i < std::strlen(row.steps); ++i) {
      game.match().UpdateMulti();
      EXPECT_EQ(game.piece(1).FallStep, game.piece(0).FallStep) << row.name;
      steps += static_cast<char>('0' + game.piece(0).FallStep);
    }
    EXPECT_EQ(steps, row.steps) << row.name;
    EXPECT_EQ(game.piece(2).FallStep, 0) << row.name << ": a seat outside Seats gets no step";
  }
}

// A held down key fills DropHold by its rate a second whatever the frame rate, and a stale value
// starts again at 0.
TEST(MatchFrame, CellStepDropHoldFollowsTheFrameRate) {
  for (float rate : {30.0f, 60.0f, 240.0f}) {
    CMatchFrame game;
    ASSERT_TRUE(game.loaded());
    game.settings().FreeMove = 0;
    g_frameRate = rate;
    CControlBindings held;  // a record the frame does not poll: its outputs stay as written
    held.enabled = 1;
    held.down = 1;
    game.piece(0).Controls = &held;
    const int frames = static_cast<int>(rate / 10.0f);  // a tenth of a second
    for (int i = 0; i < frames; ++i) game.match().UpdateMulti();
    EXPECT_NEAR(game.piece(0).DropHold, kDropHoldRate / 10.0f, 0.01f) << rate;
    game.piece(0).DropHold = -5.0f;
    held.down = 0;
    game.match().UpdateMulti();
    EXPECT_EQ(game.piece(0).DropHold, 0.0f);
    game.piece(0).DropHold = std::numeric_limits<float>::quiet_NaN();
    game.match().UpdateMulti();
    EXPECT_EQ(game.piece(0).DropHold, 0.0f);
  }
}

// Right and left at once: under the free-move rule right wins (a piece at the right wall stays),
// in cell-step play both act, right first (at the right wall the piece goes left; in the open it
// goes right and the left key, still waiting for its repeat, does not bring it back).
TEST(MatchFrame, RightWinsUnderFreeMoveBothActInCellSteps) {
  struct Row {
    int freeMove;
    int atWall;
    int expectedSign;  // of the change of the piece's x
  };
  const Row rows[] = {{1, 0, 1}, {1, 1, 0}, {0, 0, 1}, {0, 1, -1}};
  for (const Row& row : rows) {
    CMatchFrame game;
    ASSERT_TRUE(game.loaded());
    game.settings().FreeMove = row.freeMove;
    CControlBindings both;  // a record the frame does not poll: its outputs stay as written
    both.enabled = 1;
    both.right = both.left = 1;
    CPiece& p = game.piece(0);
    PlacePiece(&p, 1, 0, 10, 5);
    p.Controls = &both;
    if (row.atWall)
      for (int k = 0; k < 20 && p.CanMove(kMoveRight, 20) == 1; ++k) p.Move(kMoveRight, 20, 1);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    p.GetPixelPosition(&x0, &y0);
    game.Frames(3);
    p.GetPixelPosition(&x1, &y1);
    const int sign = x1 > x0 ? 1 : x1 < x0 ? -1 : 0;
    EXPECT_EQ(sign, row.expectedSign) << "freeMove " << row.freeMove << " atWall " << row.atWall;
  }
}

// Turn rounds: a seat whose piece locked waits, without spawning, until the slowest seat's piece
// locked too; then a new round begins and both spawn.
TEST(MatchFrame, TurnRoundsHoldALockedSeatUntilAllLocked) {
  CMatchFrame game;
  ASSERT_TRUE(game.loaded());
  GameSettings& options = game.settings();
  options.SpawnMode = 1;
  options.Seats = 2;
  options.HumanSeats = 2;
  options.SoftDropSpeed = 7;
  game.player(1).enabled = 1;
  g_holdSpawns = 0;
  game.field().CurrentPieceType = 2;
  for (int s = 0; s < 2; ++s) game.piece(s).SpawnColumn = s == 0 ? 1 : 7;
  PlacePiece(&game.piece(1), 1, 0, 2, 8);
  game.match().TurnState[0] = 2;  // seat 0's piece just locked
  game.match().TurnState[1] = 2;  // seat 1's is still falling
  game.piece(1).CpuDropBonus = 0.0f;

  game.Frames(1);
  EXPECT_EQ(game.match().TurnState[0], 3);
  EXPECT_EQ(game.piece(1).CpuDropBonus, 7.0f) << "a lock hands every seat the drop bonus";
  for (int i = 0; i < 30; ++i) {
    game.Frames(1);
    EXPECT_EQ(game.piece(0).Active, 0) << "frame " << i;
    EXPECT_EQ(game.match().TurnState[0], 3);
  }
  ASSERT_EQ(game.piece(1).Active, 1);
  game.piece(1).Active = 0;  // the slowest seat locks

  game.Frames(1);
  EXPECT_EQ(game.match().TurnState[0], 0);
  EXPECT_EQ(game.match().TurnState[1], 0);
  game.Frames(1);
  // A new round: both seats spawn again (a drawn type the resting-cells rule refuses is redrawn
  // in the next frame).
  int frames = 0;
  while (frames < 10 && !(game.piece(0).Active && game.piece(1).Active)) {
    game.Frames(1);
    ++frames;
  }
  EXPECT_EQ(game.piece(0).Active, 1);
  EXPECT_EQ(game.piece(1).Active, 1);
}

// SpawnMode 2: every seat spawns the playfield's current type, and the next type is drawn once,
// after all the waiting seats spawned.
TEST(MatchFrame, CommonDealDrawsTheNextTypeOnceAllSpawned) {
  CMatchFrame game;
  ASSERT_TRUE(game.loaded());
  GameSettings& options = game.settings();
  options.SpawnMode = 2;
  options.Seats = 2;
  options.HumanSeats = 2;
  game.player(1).enabled = 1;
  g_holdSpawns = 0;
  game.field().CurrentPieceType = 3;
  for (int s = 0; s < 2; ++s) game.piece(s).SpawnColumn = s == 0 ? 1 : 7;
  game.Frames(1);  // a new round: both seats wait for a piece and spawn the current type
  EXPECT_EQ(game.piece(0).Type, 3);
  EXPECT_EQ(game.piece(1).Type, 3);
  EXPECT_EQ(game.match().NextTypePending, 1) << "the draw waits until no seat waits";
  game.Frames(1);
  EXPECT_EQ(game.match().NextTypePending, 0);
}

// With the camera off (the 28-row well) neither the camera nor the scenery step runs; on a
// 48-row well with the camera on both run, except while the match plays itself.
TEST(MatchFrame, CameraAndSceneryOnlyWithTheCameraOn) {
  CMatchFrame game;
  ASSERT_TRUE(game.loaded());
  game.match().CameraMode = 0;
  game.Frames(20);
  EXPECT_EQ(g_sceneryDraws, 0);
  EXPECT_EQ(game.field().ScrollRow, 0);
  EXPECT_EQ(game.piece(0).SpawnRow, -3) << "the camera chooses the spawn row: it did not run";

  game.field().Rows = 48;
  game.piece(0).StackTop = 47;
  game.match().CameraMode = 1;
  game.Frames(5);
  EXPECT_EQ(g_sceneryDraws, 5);
  EXPECT_EQ(game.piece(0).SpawnRow, 16) << "the camera ran";

  game.match().Autoplay = 1;
  game.Frames(5);
  EXPECT_EQ(g_sceneryDraws, 5) << "no scenery step in autoplay";
  game.match().Autoplay = 0;
  game.field().ScreenMode = kBackdropEditorScreen;
  game.Frames(5);
  EXPECT_EQ(g_sceneryDraws, 5) << "no scenery step under the backdrop editor";
}

// While the match plays itself a human seat's outputs are dropped after the poll.
TEST(MatchFrame, AutoplayClearsHumanOutputs) {
  CMatchFrame game;
  ASSERT_TRUE(game.loaded());
  game.match().Autoplay = 1;
  g_keyState[205] = 1;  // seat 0's right key
  game.Frames(1);
  EXPECT_EQ(game.player(0).right, 0);
  game.match().Autoplay = 0;
  game.Frames(1);
  EXPECT_EQ(game.player(0).right, 1);
}

// A piece that pokes out of the well asks for its seat's looped sound once, and stops it when it
// is back inside and when it is out of play.
TEST(MatchFrame, OutsideSoundStartsOnceAndStops) {
  CMatchFrame game;
  ASSERT_TRUE(game.loaded());
  GameSettings& options = game.settings();
  options.ColumnWrap = 1;
  options.Seats = 2;
  game.player(1).enabled = 1;
  int32_t* request = &options.SoundRequest[kSoundOutsideWell + 1];
  CPiece& p = game.piece(1);
  PlacePiece(&game.piece(0), 1, 0, 5, 4);
  PlacePiece(&p, 0, 0, 5, 8);
  ASSERT_EQ(p.IsOutsideBoard(), 0);
  game.Frames(1);
  EXPECT_EQ(*request, kRequestStop);
  PlacePiece(&p, 0, 0, 5, 12);  // the long bar across the wrap seam
  ASSERT_EQ(p.IsOutsideBoard(), 1);
  *request = 0;
  game.Frames(1);
  EXPECT_EQ(*request, kRequestStart);
  for (int i = 0; i < 5; ++i) {
    *request = 0;
    game.Frames(1);
    EXPECT_EQ(*request, 0) << "started once";
  }
  PlacePiece(&p, 0, 0, 5, 8);
  game.Frames(1);
  EXPECT_EQ(*request, kRequestStop);
  PlacePiece(&p, 0, 0, 5, 12);
  game.Frames(1);
  EXPECT_EQ(*request, kRequestStart) << "out again: started again";
  p.Active = 0;
  game.Frames(1);
  EXPECT_EQ(*request, kRequestStop);
  EXPECT_EQ(options.SoundRequest[kSoundOutsideWell + 0], kRequestStop) << "seat 0 is inside";
}

// The D key reruns the computer search of all four pieces, seats beyond Seats too, but only
// behind the debug switch.
TEST(MatchFrame, SearchKeyOnlyBehindTheDebugSwitch) {
  constexpr int32_t kUntouched = 0x7ABCDEF;
  for (int debug : {0, 1}) {
    CMatchFrame game;
    ASSERT_TRUE(game.loaded());
    CPiece& beyond = game.piece(3);  // not a seat of this match, its record disabled
    PlacePiece(&beyond, 2, 0, 6, 6);
    for (int32_t& score : beyond.BestScore) score = kUntouched;
    g_debugKeys = debug;
    g_keyState[kForceSearchKey] = 1;
    game.Frames(1);
    int touched = 0;
    for (int32_t score : beyond.BestScore) touched += score != kUntouched;
    if (debug)
      EXPECT_GT(touched, 0);
    else
      EXPECT_EQ(touched, 0);
  }
}

}  // namespace

// The first one-seat update deals copies of the piece's own type in rounds: two rounds for the
// long bar, one for any other type; the next round is asked for once the last copies are gone.
TEST(MatchFrame, SoloCopyRoundsByType) {
  struct Row {
    int type;
    int limit;
    int secondRound;
  };
  for (const Row& row : {Row{0, 2, 1}, Row{3, 1, 0}}) {
    CMatchFrame game;
    ASSERT_TRUE(game.loaded());
    CPiece& p = game.piece(0);
    PlacePiece(&p, row.type, 0, 4, 5);
    p.SpawnCopies = 0;
    p.SecondaryActive = 0;
    game.match().CopyRounds = 1;  // one round dealt, its copies gone
    game.match().UpdateSoloA();
    EXPECT_EQ(game.match().CopyRoundLimit, row.limit) << row.type;
    EXPECT_EQ(p.SpawnCopies, row.secondRound) << row.type;
  }
}

// A seat holds four secondary pieces: a deal with all four (or a count beyond them) dealt already
// deals nothing more and ends its round.
TEST(MatchFrame, SoloDealStaysWithinTheFourSecondaries) {
  for (int count : {4, 7, -2}) {
    for (int update = 0; update < 3; ++update) {
      CMatchFrame game;
      ASSERT_TRUE(game.loaded());
      CPiece& p = game.piece(0);
      PlacePiece(&p, 2, 0, 4, 5);
      p.SpawnCopies = 1;
      p.SecondaryCount = count;
      if (update == 0) game.match().UpdateSoloA();
      if (update == 1) game.match().UpdateSoloB();
      if (update == 2) game.match().UpdateSoloC();
      EXPECT_EQ(p.SecondaryCount, count);
      EXPECT_EQ(p.SpawnCopies, 0);
    }
  }
}
