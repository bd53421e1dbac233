// The match camera on the tall wells: the spawn row, the followed piece, rising and sinking with
// it, and the clamps at both ends of the well, with the backdrop kept in step.
#include <gtest/gtest.h>

#include <vector>

#include "FrameStep.h"
#include "GameFlow.h"
#include "MatchFixture.h"
#include "SeatsFixture.h"

namespace {

struct BackdropScroll {
  int direction, pixels;
};
std::vector<BackdropScroll> g_backdropScrolls;

// The scenery's view offset: down counts on, up counts back.
int BackdropOffset() {
  int offset = 0;
  for (const BackdropScroll& s : g_backdropScrolls)
    offset += s.direction == 1 ? s.pixels : -s.pixels;
  return offset;
}

class CCameraTest : public testing::Test {
 protected:
  void SetUp() override {
    g_backdropScrolls.clear();
    SetSceneryHooks(SceneryHooks{nullptr, [](int direction, int pixels) {
                                   g_backdropScrolls.push_back({direction, pixels});
                                 }});
    g_frameRate = 60.0f;
  }
  void TearDown() override { SetSceneryHooks(SceneryHooks{nullptr, nullptr}); }

  // A started match on the deep (48-row) or the 38-row well with the view at the top, every seat
  // inactive at row 0 with no fall step.
  void StartOn(int rows) {
    fixture_.Start(rows == 48 ? 13 : 15);  // 48 rows, three seats; 38 rows, four seats
    ASSERT_EQ(fixture_.playfield().Rows, rows);
    for (int s = 0; s < kMatchSeats; ++s) {
      CPiece& piece = fixture_.piece(s);
      piece.Row = 0;
      piece.FallStep = 0;
      piece.Rotating = 0;
      piece.SpawnRow = 0;
    }
    fixture_.playfield().SetScroll(0, 0, 0, 0);
    g_backdropScrolls.clear();
  }
  int ViewOffset() {
    const CPlayfield& field = fixture_.playfield();
    return field.ScrollRow * field.CellSize + field.ScrollSubY;
  }

  CMatchFixture fixture_;
};

}  // namespace

TEST_F(CCameraTest, SpawnRowFollowsSeatZerosStackOnBothTallWells) {
  struct Case {
    int rows, stackTop, fixedMode, spawnRow;
  };
  const Case cases[] = {
      {48, 20, 0, 0},  {48, 29, 0, 0},  {48, 30, 0, 0}, {48, 35, 0, 5}, {48, 39, 0, 9},
      {48, 40, 0, 16}, {48, 47, 0, 16}, {48, 35, 1, 0}, {48, 40, 1, 0}, {38, 20, 0, 0},
      {38, 29, 0, 0},  {38, 30, 0, 7},  {38, 35, 0, 7}, {38, 37, 0, 7}, {38, 30, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.rows << " rows, stack top " << c.stackTop << (c.fixedMode ? ", mode 2" : ""));
    StartOn(c.rows);
    CBlockMatch& match = fixture_.match();
    // Modes 1 and 3 give the same row: try both through seat 0's deepest top.
    for (int deepest : {40, 20}) {
      match.CameraMode = c.fixedMode ? 2 : 1;
      fixture_.piece(0).StackTop = c.stackTop;
      fixture_.piece(0).DeepestTop = deepest;
      fixture_.piece(3).SpawnRow = -9;
      match.UpdateCamera(1);
      const int seats = fixture_.settings().Seats;
      for (int s = 0; s < seats; ++s)
        EXPECT_EQ(fixture_.piece(s).SpawnRow, c.spawnRow) << "seat " << s;
      if (seats < 4) {
        EXPECT_EQ(fixture_.piece(3).SpawnRow, -9);  // a seat outside the match
      }
    }
  }
}

TEST_F(CCameraTest, ModeTurnsBetweenOneAndThreeByDeepestTopButTwoStays) {
  StartOn(48);
  CBlockMatch& match = fixture_.match();
  match.CameraMode = 1;
  fixture_.piece(0).DeepestTop = 32;
  match.UpdateCamera(1);
  EXPECT_EQ(match.CameraMode, 1);
  fixture_.piece(0).DeepestTop = 31;
  match.UpdateCamera(1);
  EXPECT_EQ(match.CameraMode, 3);
  fixture_.piece(0).DeepestTop = 45;
  match.UpdateCamera(1);
  EXPECT_EQ(match.CameraMode, 1);
  match.CameraMode = 2;
  fixture_.piece(0).DeepestTop = 10;
  match.UpdateCamera(1);
  EXPECT_EQ(match.CameraMode, 2);
}

// The followed piece is told apart by its fall step: the view sinks by the followed piece's.
TEST_F(CCameraTest, FollowsTheLowestActiveHumanPieceAndOtherwiseTheLowestOfAll) {
  StartOn(48);  // three seats
  CBlockMatch& match = fixture_.match();
  GameSettings& options = fixture_.settings();
  const int rows[3] = {5, 12, 20};
  const int steps[3] = {1, 3, 7};
  auto place = [&](int humans) {
    fixture_.playfield().SetScroll(0, 0, 0, 0);
    g_backdropScrolls.clear();
    for (CameraLatches& latches : g_cameraLatches) latches = CameraLatches{};
    options.HumanSeats = humans;
    options.CpuSeats = 3 - humans;
    for (int s = 0; s < 3; ++s) {
      CPiece& piece = fixture_.piece(s);
      piece.Active = 1;
      piece.Row = rows[s];
      piece.FallStep = steps[s];
      fixture_.player(s).enabled = 1;
      fixture_.player(s).computerControlled = s >= humans;
    }
  };
  place(2);  // seats 0 and 1 human, seat 2 a lower computer piece
  match.UpdateCamera(1);
  EXPECT_EQ(ViewOffset(), 3);
  place(0);  // no humans: the lowest of all
  fixture_.player(0).computerControlled = 1;
  match.UpdateCamera(1);
  EXPECT_EQ(ViewOffset(), 7);
  place(3);  // a tie keeps the earlier seat
  fixture_.piece(2).Row = 12;
  match.UpdateCamera(1);
  EXPECT_EQ(ViewOffset(), 3);
  place(3);  // an inactive or disabled piece is not followed
  fixture_.piece(2).Active = 0;
  fixture_.player(1).enabled = 0;
  match.UpdateCamera(1);
  EXPECT_EQ(ViewOffset(), 1);
  place(3);  // the one-seat updates follow seat 0's record's seat
  match.UpdateCamera(0);
  EXPECT_EQ(ViewOffset(), 1);
  EXPECT_EQ(BackdropOffset(), ViewOffset());
}

TEST_F(CCameraTest, APieceFarAboveTheViewPullsItUpByHalfACellASecond) {
  StartOn(48);
  CBlockMatch& match = fixture_.match();
  CPiece& piece = fixture_.piece(0);
  fixture_.piece(0).DeepestTop = 47;
  fixture_.piece(0).StackTop = 30;  // new pieces appear at row 0, so the view may rise to them
  piece.Active = 1;
  piece.Row = 2;
  piece.FallStep = 4;
  fixture_.playfield().SetScroll(10, 0, 0, 0);
  const int start = ViewOffset();  // 200
  for (int frame = 0; frame < 60; ++frame) match.UpdateCamera(1);
  EXPECT_NEAR(start - ViewOffset(), fixture_.playfield().CellSize / 2, 1);
  // Within three rows of the view's top it rises by the piece's own fall.
  fixture_.playfield().SetScroll(10, 0, 0, 0);
  g_backdropScrolls.clear();
  piece.Row = 8;
  match.UpdateCamera(1);
  EXPECT_EQ(ViewOffset(), 200 - 4);
  EXPECT_EQ(BackdropOffset(), -4);
}

TEST_F(CCameraTest, TheViewNeverPassesRowRowsLessTwentyEightNorRowZero) {
  for (int rows : {38, 48}) {
    SCOPED_TRACE(rows);
    StartOn(rows);
    CBlockMatch& match = fixture_.match();
    CPlayfield& field = fixture_.playfield();
    const int limit = (rows - 28) * field.CellSize;
    CPiece& piece = fixture_.piece(0);
    piece.Active = 1;
    piece.DeepestTop = 20;  // mode 3: the fast sink and the settle steps both run
    piece.StackTop = rows - 1;
    g_frameRate = 10.0f;  // large fast steps
    for (int frame = 0; frame < 400; ++frame) {
      piece.Row = std::min(4 + frame / 2, rows - 2);
      piece.FallStep = 19;
      match.UpdateCamera(1);
      ASSERT_GE(ViewOffset(), 0) << frame;
      ASSERT_LE(ViewOffset(), limit) << frame;
      ASSERT_LE(field.ScrollRow, rows - 28) << frame;
      ASSERT_EQ(BackdropOffset(), ViewOffset())
          << frame;  // a cut remainder goes back to the backdrop
    }
    EXPECT_EQ(ViewOffset(), limit);
    // Past the top: the remainder is handed down and the view stands at row 0.
    g_backdropScrolls.clear();
    field.SetScroll(0, 0, 0, -7);
    piece.Row = 0;
    match.UpdateCamera(1);
    EXPECT_EQ(ViewOffset(), 0);
    ASSERT_EQ(g_backdropScrolls.size(), 1u);
    EXPECT_EQ(g_backdropScrolls[0].direction, 1);
    EXPECT_EQ(g_backdropScrolls[0].pixels, 7);
    g_frameRate = 60.0f;
  }
}

TEST_F(CCameraTest, ATurningPieceKeepsTheFollowLatchInModeThree) {
  StartOn(48);
  CBlockMatch& match = fixture_.match();
  CPiece& piece = fixture_.piece(0);
  // A floor under row 10 so the piece lands high: its landing row stays at most 30.
  for (int column = 0; column < fixture_.playfield().Columns; ++column)
    fixture_.Cell(10, column) = 1;
  PlacePiece(&piece, 1, 0, 5, 4);
  piece.DeepestTop = 20;  // mode 3
  ASSERT_LE(piece.DropDistance(kMoveDown) + piece.Row, 30);
  g_cameraLatches[kLatchesMulti].follow = 1;
  piece.Rotating = 1;
  match.UpdateCamera(1);
  EXPECT_EQ(g_cameraLatches[kLatchesMulti].follow, 1);
  piece.Rotating = 0;
  match.UpdateCamera(1);
  EXPECT_EQ(g_cameraLatches[kLatchesMulti].follow, 0);
  // Each update keeps its own latches.
  match.CameraLatchSet = kLatchesSoloC;
  g_cameraLatches[kLatchesSoloC].follow = 1;
  g_cameraLatches[kLatchesMulti].follow = 1;
  match.UpdateCamera(0);
  EXPECT_EQ(g_cameraLatches[kLatchesSoloC].follow, 0);
  EXPECT_EQ(g_cameraLatches[kLatchesMulti].follow, 1);
}
