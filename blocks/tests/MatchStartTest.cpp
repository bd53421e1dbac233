// The start of a match: every variant's set-up in both list orders, the start's edge cases, the
// well left by another screen, and the games the screen requests start.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Backdrop.h"
#include "MatchFixture.h"
#include "MatchVariants.h"
#include "RequestTable.h"

namespace {

// What a fresh start (StartMatch (1, 1, 0, 0) over the default options) leaves for a variant.
struct VariantExpect {
  int variant;
  int seats;
  int humans[2], cpus[2];  // by ListOrder 0 and 1
  int words[8];            // SetupWords for ListOrder 0
  int wordTwoOrderOne;
  int board, camera;
  float startSpeed;
  int maxSpeed, stepRows;
  int wrap, freeMove, columns;
  int update;
  // SpawnMode, Cascade, PieceOrder, TopOutRule, SecondaryPieces, NoRotationBlock, PairedTypes,
  // FixedCpuSpeed, SpawnWaits.
  int rules[9];
};

constexpr int M = kUpdateMulti, A = kUpdateSoloA, B = kUpdateSoloB, C = kUpdateSoloC;
// clang-format off
const VariantExpect kExpected[] = {
  // Open Match: nothing reset (Cascade keeps its default 1); the player's counts made playable.
  {0, 1, {1, 1}, {0, 0}, {4, 4, 4, 2, 2, 0, 1, 4}, 4, 0, 0, 1.0f, 9, 15, 1, 1, 14, M, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
  {1, 1, {1, 1}, {0, 0}, {4, 4, 4, 2, 2, 0, 1, 4}, 4, 0, 0, 1.0f, 9, 15, 1, 1, 14, M, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
  {2, 1, {1, 1}, {0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}, 1, 0, 0, 3.0f, 10, 10, 1, 1, 14, B, {}},
  {3, 1, {1, 1}, {0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}, 1, 2, 1, 3.0f, 10, 10, 1, 1, 14, C, {}},
  {4, 1, {1, 1}, {0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}, 1, 2, 1, 2.0f, 10, 10, 1, 1, 14, A, {}},
  // Set-up 5 keeps the seat counts and every custom word.
  {5, 1, {0, 0}, {0, 0}, {4, 4, 4, 2, 2, 0, 1, 4}, 4, 0, 0, 1.0f, 9, 15, 1, 1, 14, M, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
  {6, 1, {1, 1}, {0, 0}, {1, 1, 1, 0, 0, 1, 1, 1}, 1, 0, 0, 1.0f, 10, 10, 0, 0, 10, M, {}},
  {7, 2, {1, 2}, {1, 0}, {2, 2, 1, 2, 2, 2, 2, 2}, 2, 1, 2, 1.5f, 9, 12, 0, 1, 14, M, {}},
  {8, 4, {1, 2}, {3, 2}, {4, 4, 1, 2, 2, 4, 4, 4}, 2, 1, 2, 1.0f, 7, 20, 1, 1, 14, M, {0, 0, 0, 2, 0, 0, 0, 0, 0}},
  {9, 4, {0, 0}, {4, 4}, {4, 4, 0, 2, 2, 4, 4, 4}, 0, 2, 2, 2.0f, 10, 10, 1, 1, 14, M, {}},
  {10, 1, {1, 1}, {0, 0}, {1, 1, 1, 2, 2, 1, 1, 1}, 1, 0, 0, 2.0f, 10, 10, 0, 1, 8, M, {}},
  {11, 4, {1, 4}, {3, 0}, {4, 4, 1, 2, 2, 0, 4, 4}, 4, 0, 0, 1.0f, 9, 15, 1, 1, 20, M, {}},
  {12, 2, {1, 2}, {1, 0}, {2, 2, 1, 2, 2, 2, 2, 2}, 2, 2, 1, 1.0f, 9, 15, 1, 1, 14, M, {0, 0, 0, 0, 2, 0, 0, 0, 0}},
  {13, 3, {1, 3}, {2, 0}, {3, 3, 1, 2, 2, 3, 3, 3}, 3, 2, 1, 1.5f, 9, 10, 1, 1, 14, M, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
  {14, 3, {1, 3}, {2, 0}, {3, 3, 1, 2, 2, 3, 3, 3}, 3, 2, 1, 1.5f, 9, 10, 1, 1, 14, M, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
  {15, 4, {1, 2}, {3, 2}, {4, 4, 1, 2, 2, 4, 4, 4}, 2, 1, 1, 1.0f, 9, 15, 1, 1, 14, M, {0, 0, 0, 0, 0, 1, 0, 0, 0}},
  {16, 4, {1, 2}, {3, 2}, {4, 4, 1, 2, 2, 4, 4, 4}, 2, 1, 2, 1.0f, 9, 15, 1, 1, 14, M, {2, 0, 1, 0, 0, 0, 0, 0, 0}},
  {17, 2, {1, 2}, {1, 0}, {2, 2, 1, 2, 2, 2, 2, 2}, 2, 2, 1, 1.0f, 9, 15, 1, 1, 14, M, {}},
  {18, 2, {1, 2}, {1, 0}, {2, 2, 1, 2, 2, 2, 2, 2}, 2, 2, 1, 1.0f, 9, 15, 1, 1, 14, M, {0, 0, 0, 0, 2, 0, 0, 0, 0}},
  {19, 4, {1, 2}, {3, 2}, {4, 4, 1, 2, 2, 4, 4, 4}, 2, 2, 1, 4.0f, 10, 6, 1, 1, 14, M, {}},
  {20, 2, {1, 2}, {1, 0}, {2, 2, 1, 2, 2, 2, 2, 2}, 2, 0, 0, 1.0f, 9, 15, 0, 1, 14, M, {2, 0, 1, 0, 0, 0, 0, 1, 0}},
  {21, 2, {1, 2}, {1, 0}, {2, 2, 1, 2, 2, 2, 2, 2}, 2, 1, 1, 1.0f, 9, 15, 1, 1, 14, M, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
  {22, 4, {1, 2}, {3, 2}, {4, 4, 1, 2, 2, 4, 4, 4}, 2, 2, 1, 4.0f, 10, 6, 1, 1, 14, M, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
  {23, 2, {1, 2}, {1, 0}, {2, 2, 1, 2, 2, 2, 2, 2}, 2, 2, 1, 1.0f, 9, 15, 1, 1, 14, M, {1, 0, 0, 0, 2, 0, 0, 0, 0}},
  // The written-out set-ups.
  {24, 2, {1, 1}, {0, 0}, {2, 1, 1, 2, 2, 2, 1, 1}, 1, 0, 0, 1.0f, 9, 15, 1, 1, 14, M, {}},
  {25, 4, {1, 2}, {1, 0}, {4, 2, 1, 2, 2, 4, 2, 2}, 2, 0, 0, 1.0f, 9, 15, 1, 1, 14, M, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
  {26, 2, {1, 2}, {1, 0}, {2, 2, 1, 2, 2, 2, 2, 2}, 2, 0, 0, 1.0f, 9, 15, 1, 1, 14, M, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
  {27, 1, {1, 1}, {0, 0}, {1, 1, 1, 2, 2, 1, 1, 1}, 1, 0, 0, 1.0f, 9, 15, 1, 1, 14, M, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
  {28, 1, {1, 1}, {0, 0}, {1, 1, 1, 2, 2, 1, 1, 1}, 1, 1, 1, 1.0f, 9, 15, 1, 1, 14, A, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
  {29, 1, {1, 1}, {0, 0}, {1, 1, 1, 2, 2, 1, 1, 1}, 1, 1, 1, 1.0f, 9, 15, 1, 1, 14, M, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
  {30, 4, {1, 1}, {0, 0}, {4, 1, 1, 2, 2, 4, 1, 1}, 1, 0, 0, 1.0f, 9, 15, 1, 1, 14, M, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
  {31, 2, {1, 1}, {1, 1}, {2, 2, 1, 2, 2, 2, 2, 2}, 1, 0, 0, 1.0f, 9, 15, 1, 1, 14, M, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
  {32, 4, {1, 2}, {3, 1}, {4, 4, 1, 2, 2, 4, 4, 4}, 2, 1, 2, 1.0f, 9, 15, 1, 1, 14, M, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
  {33, 4, {1, 2}, {3, 2}, {4, 4, 4, 2, 2, 4, 4, 4}, 4, 1, 2, 1.0f, 9, 15, 1, 1, 14, M, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
  {34, 4, {1, 1}, {0, 0}, {4, 1, 1, 2, 2, 4, 4, 4}, 1, 0, 0, 1.0f, 9, 15, 1, 1, 14, M, {0, 0, 0, 0, 0, 0, 1, 0, 0}},
  {35, 4, {1, 1}, {0, 0}, {4, 1, 1, 2, 2, 4, 4, 4}, 1, 1, 2, 1.0f, 9, 15, 1, 1, 14, M, {0, 0, 0, 0, 0, 0, 2, 0, 0}},
  {36, 4, {1, 2}, {1, 0}, {4, 2, 1, 2, 2, 4, 2, 2}, 2, 2, 2, 1.0f, 9, 15, 1, 1, 14, M, {2, 0, 0, 0, 0, 0, 0, 0, 0}},
  {37, 4, {1, 1}, {0, 0}, {4, 1, 1, 2, 2, 4, 1, 1}, 1, 0, 0, 1.0f, 9, 15, 1, 1, 14, M, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
  {100, 1, {1, 1}, {0, 0}, {1, 1, 1, 2, 2, 1, 1, 1}, 1, 2, 1, 1.0f, 10, 25, 1, 1, 14, M, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
  {10001, 1, {1, 1}, {0, 0}, {1, 1, 1, 2, 2, 1, 1, 1}, 1, 0, 0, 1.0f, 4, 30, 1, 1, 14, M, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
};
// clang-format on

void ExpectRules(const GameSettings& options, const int rules[9]) {
  EXPECT_EQ(options.SpawnMode, rules[0]);
  EXPECT_EQ(options.Cascade, rules[1]);
  EXPECT_EQ(options.PieceOrder, rules[2]);
  EXPECT_EQ(options.TopOutRule, rules[3]);
  EXPECT_EQ(options.SecondaryPieces, rules[4]);
  EXPECT_EQ(options.NoRotationBlock, rules[5]);
  EXPECT_EQ(options.PairedTypes, rules[6]);
  EXPECT_EQ(options.FixedCpuSpeed, rules[7]);
  EXPECT_EQ(options.SpawnWaits, rules[8]);
}

}  // namespace

// One match after another in both list orders, each over the default options, as a player would
// play them.
TEST(MatchStart, EveryVariantSetsItsSeatsWellSpeedsAndRules) {
  for (int order = 0; order < 2; ++order) {
    CMatchFixture fixture;
    CBlockMatch& match = fixture.match();
    GameSettings& options = fixture.settings();
    for (const VariantExpect& e : kExpected) {
      SCOPED_TRACE(testing::Message() << "variant " << e.variant << ", list order " << order);
      SetGameSettingsDefaults(&options);
      fixture.playfield().ListOrder = order;
      EXPECT_EQ(fixture.Start(e.variant), 1);
      EXPECT_EQ(match.Started, 1);
      const int humans = e.humans[order], cpus = e.cpus[order];
      EXPECT_EQ(options.Seats, e.seats);
      EXPECT_EQ(options.HumanSeats, humans);
      EXPECT_EQ(options.CpuSeats, cpus);
      int words[8];
      std::copy(e.words, e.words + 8, words);
      if (order == 1) words[2] = e.wordTwoOrderOne;
      for (int w = 0; w < 8; ++w) EXPECT_EQ(options.SetupWords[w], words[w]) << "word " << w;
      EXPECT_EQ(options.BoardHeight, e.board);
      static constexpr int kRows[3] = {28, 38, 48};
      EXPECT_EQ(fixture.playfield().Rows, kRows[e.board]);
      EXPECT_EQ(fixture.playfield().Columns, e.columns);
      EXPECT_EQ(match.CameraMode, e.camera);
      EXPECT_FLOAT_EQ(options.StartFallSpeed, e.startSpeed);
      // The written-out set-ups leave the start's 1.0, set-up 28 the one-seat rules' 2.0.
      const float fallSpeed = e.variant == 28                      ? 2.0f
                              : e.variant >= 24 && e.variant <= 37 ? 1.0f
                                                                   : e.startSpeed;
      EXPECT_FLOAT_EQ(options.FallSpeed, fallSpeed);
      EXPECT_EQ(options.MaxFallSpeed, e.maxSpeed);
      EXPECT_EQ(options.SpeedStepRows, e.stepRows);
      EXPECT_EQ(options.ColumnWrap, e.wrap);
      EXPECT_EQ(options.FreeMove, e.freeMove);
      EXPECT_EQ(match.FrameUpdate, e.update);
      ExpectRules(options, e.rules);
      for (int i = 0; i < kMatchSeats; ++i) {
        const CPiece& piece = fixture.piece(i);
        EXPECT_EQ(piece.SpawnRow, e.board == 0 ? -3 : 0) << "seat " << i;
        EXPECT_EQ(piece.Active, 0);
        EXPECT_EQ(piece.Controls, match.Players[i]);
        EXPECT_LT(piece.SpawnColumn, e.columns);
        // The cleared well's stacks start at its bottom (the deep one-seat well at row 37).
        const int bottom = kRows[e.board] - 1;
        EXPECT_EQ(piece.StackTop, e.variant == 3 && i == 0 ? 37 : bottom) << "seat " << i;
        EXPECT_EQ(piece.DeepestTop, bottom);
        const CControlBindings& record = fixture.player(i);
        if (e.variant == 5) {
          EXPECT_EQ(record.enabled, i == 0 ? 1 : 0);  // set-up 5 writes no seats
          continue;
        }
        EXPECT_EQ(record.enabled, i < humans + cpus ? 1 : 0) << "seat " << i;
        EXPECT_EQ(record.computerControlled, i >= humans && i < humans + cpus ? 1 : 0)
            << "seat " << i;
        EXPECT_EQ(record.seatIndex, i);
      }
      // Some seat plays whatever the order.
      int playing = 0;
      for (int i = 0; i < options.Seats; ++i) playing += fixture.player(i).enabled;
      EXPECT_GE(playing, 1);
    }
  }
}

TEST(MatchStart, SpawnColumnsFollowTheWellOfEachVariant) {
  struct Case {
    int variant;
    int columns[4];
  };
  const Case cases[] = {{24, {1, 7, 1, 7}},  {37, {5, 5, 5, 5}}, {6, {3, 3, 3, 3}},
                        {7, {2, 8, 1, 7}},   {10, {2, 2, 2, 2}}, {11, {1, 6, 11, 16}},
                        {13, {0, 5, 10, 7}}, {20, {2, 8, 1, 7}}};
  // One after another: a variant's own columns never carry into the next.
  CMatchFixture fixture;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    SetGameSettingsDefaults(&fixture.settings());
    fixture.Start(c.variant);
    for (int i = 0; i < kMatchSeats; ++i)
      EXPECT_EQ(fixture.piece(i).SpawnColumn, c.columns[i]) << i;
  }
}

TEST(MatchStart, AWellOfAnotherWidthIsCentredAndTheNextStartPutsTheOriginBack) {
  CMatchFixture fixture;
  CPlayfield& field = fixture.playfield();
  field.OriginX = 260;
  field.CellSize = 20;
  fixture.Start(11);  // twenty columns: three cells further left
  EXPECT_EQ(field.OriginX, 200);
  fixture.Start(10);  // eight columns: three cells further right
  EXPECT_EQ(field.OriginX, 320);
  fixture.Start(24);
  EXPECT_EQ(field.OriginX, 260);
  // A layout written in between (another display size) stands.
  fixture.Start(6);
  field.OriginX = 150;
  fixture.Start(24);
  EXPECT_EQ(field.OriginX, 150);
}

TEST(MatchStart, TheWellTakesTheCellSizeOfTheDisplaysLayout) {
  // The well the backdrop frames at 1024 x 768 has 26-pixel cells, so a match drawn there must too.
  CMatchFixture fixture;
  for (int mode : {kDisplayModeNormal, kDisplayModeLarge}) {
    fixture.settings().DisplayMode = mode;
    for (int variant : {1, 3, 6, 100}) {
      fixture.Start(variant);
      EXPECT_EQ(fixture.playfield().CellSize, LayoutCellSize(mode)) << mode << " " << variant;
    }
  }
  EXPECT_EQ(LayoutCellSize(kDisplayModeLarge), 26);
}

TEST(MatchStart, WithoutTheResetBlockTheCustomWordsAndBoardHeightStay) {
  CMatchFixture fixture;
  GameSettings& options = fixture.settings();
  options.BoardHeight = 1;
  options.Cascade = 1;
  options.SpawnMode = 1;
  options.PieceOrder = 2;
  options.SecondaryPieces = 3;
  options.NoRotationBlock = 1;
  options.TopOutRule = 3;
  options.CustomFlag = 1;
  fixture.Start(24, 0);
  EXPECT_EQ(options.BoardHeight, 1);
  EXPECT_EQ(fixture.playfield().Rows, 38);  // the rule set-up follows the kept height
  EXPECT_EQ(options.Cascade, 1);
  EXPECT_EQ(options.SpawnMode, 1);
  EXPECT_EQ(options.PieceOrder, 2);
  EXPECT_EQ(options.SecondaryPieces, 3);
  EXPECT_EQ(options.NoRotationBlock, 1);
  EXPECT_EQ(options.TopOutRule, 3);
  EXPECT_EQ(options.CustomFlag, 1);
  EXPECT_EQ(g_backdropSpy.rebuilds, 0);
  EXPECT_EQ(options.Seats, 2);  // the words after the reset block are written
  // The variants' own set-ups keep the custom words too.
  fixture.Start(13, 0);
  EXPECT_EQ(options.Cascade, 1);
  EXPECT_EQ(options.SecondaryPieces, 3);
  EXPECT_EQ(options.TopOutRule, 3);
  EXPECT_EQ(options.Seats, 3);
  // With the reset block the height changes and the backdrop is rebuilt once.
  fixture.Start(24, 1);
  EXPECT_EQ(options.BoardHeight, 0);
  EXPECT_EQ(g_backdropSpy.rebuilds, 1);
  EXPECT_EQ(options.TopOutRule, 0);
  fixture.Start(27, 1);  // the same height: no rebuild
  EXPECT_EQ(g_backdropSpy.rebuilds, 1);
}

TEST(MatchStart, KeptChoicesKeepBoardHeightScoreSetAndWeights) {
  CMatchFixture fixture;
  GameSettings& options = fixture.settings();
  CPlayfield& field = fixture.playfield();
  options.BoardHeight = 0;
  fixture.game().MainScoreSet = 0;
  field.PieceWeights[3].Weight = 99;
  fixture.Start(36, 1, 1, 1);
  EXPECT_EQ(options.BoardHeight, 0);
  EXPECT_EQ(field.Rows, 28);
  EXPECT_EQ(fixture.game().MainScoreSet, 0);
  EXPECT_EQ(field.PieceWeights[3].Weight, 99);
  EXPECT_EQ(g_backdropSpy.rebuilds, 0);
  EXPECT_EQ(fixture.match().CameraMode, 0);
  // The bar-heavy variant puts its weights in only when the standard ones were put back.
  fixture.Start(17, 1, 1, 1);
  EXPECT_EQ(field.PieceWeights[0].Weight, 14);
  fixture.Start(17, 1, 1, 0);
  EXPECT_EQ(fixture.game().MainScoreSet, 1);
  EXPECT_EQ(field.PieceWeights[0].Weight, 30);
  EXPECT_EQ(field.PieceWeights[3].Weight, 10);
  fixture.Start(24, 1, 1, 0);  // the reset block restores the standard weights
  EXPECT_EQ(field.PieceWeights[0].Weight, 20);
  EXPECT_EQ(field.PieceWeights[3].Weight, 14);
}

TEST(MatchStart, SetupFiveSetsTheScoreSetWithoutResettingTheWeights) {
  CMatchFixture fixture;
  CPlayfield& field = fixture.playfield();
  fixture.game().MainScoreSet = 0;
  field.PieceWeights[2].Weight = 77;
  field.SeatPairRule[0] = field.SeatPairRule[1] = 3;
  fixture.settings().PairedTypes = 2;
  fixture.settings().CustomFlag = 1;
  fixture.Start(5);
  EXPECT_EQ(fixture.game().MainScoreSet, 1);
  EXPECT_EQ(field.PieceWeights[2].Weight, 77);
  EXPECT_EQ(field.SeatPairRule[0], 0);
  EXPECT_EQ(field.SeatPairRule[1], 0);
  EXPECT_EQ(fixture.settings().PairedTypes, 0);
  EXPECT_EQ(fixture.settings().CustomFlag, 0);
  EXPECT_EQ(fixture.match().CameraMode, 0);
  // Not on a start that keeps the choices.
  fixture.game().MainScoreSet = 0;
  fixture.Start(5, 1, 1, 1);
  EXPECT_EQ(fixture.game().MainScoreSet, 0);
}

TEST(MatchStart, SavedOptionsOverrideOnlyWhenNonZero) {
  CMatchFixture fixture;
  CPlayfield& field = fixture.playfield();
  GameSettings& options = fixture.settings();
  // A start that keeps the saved options (a restart, not a new game).
  const int32_t saved[kSavedOptions] = {2, 1, 2, 3, 1, 3};
  std::copy(saved, saved + kSavedOptions, field.SavedOptions);
  fixture.Start(24, 1, 2, 0);
  EXPECT_EQ(options.SpawnMode, 2);
  EXPECT_EQ(options.Cascade, 1);
  EXPECT_EQ(options.PieceOrder, 2);
  EXPECT_EQ(options.SecondaryPieces, 3);
  EXPECT_EQ(options.NoRotationBlock, 1);
  EXPECT_EQ(options.TopOutRule, 3);
  // Zero words leave the variant's: set-up 25 deals in turn rounds.
  std::fill(field.SavedOptions, field.SavedOptions + kSavedOptions, 0);
  fixture.Start(25, 1, 2, 0);
  EXPECT_EQ(options.SpawnMode, 1);
  EXPECT_EQ(options.TopOutRule, 0);
  // A new game with the reset block clears them first.
  std::copy(saved, saved + kSavedOptions, field.SavedOptions);
  fixture.Start(24, 1, 1, 0);
  EXPECT_EQ(options.SpawnMode, 0);
  for (int32_t word : field.SavedOptions) EXPECT_EQ(word, 0);
}

TEST(MatchStart, StartKindTwoKeepsTheSetupsSpeedAndZeroRestoresTheSavedOneAndTheWell) {
  CMatchFixture fixture;
  GameSettings& options = fixture.settings();
  CPlayfield& field = fixture.playfield();
  options.FallSpeed = 5.0f;
  field.ScrollRow = 7;
  fixture.Cell(3, 4) = 12;
  fixture.Start(2, 1, 2, 0);
  EXPECT_FLOAT_EQ(options.FallSpeed, 3.0f);  // the one-seat set-up's
  EXPECT_EQ(field.ScrollRow, 7);             // the scroll is put back
  EXPECT_EQ(options.SpeedStepRows, 20);
  EXPECT_EQ(fixture.Cell(3, 4), 0);  // above 0: the well is cleared

  options.FallSpeed = 6.0f;
  fixture.Cell(3, 4) = 12;
  fixture.Start(2, 1, 0, 0);
  EXPECT_FLOAT_EQ(options.FallSpeed, 6.0f);
  EXPECT_EQ(fixture.Cell(3, 4), 12);
  EXPECT_EQ(options.SpeedStepRows, 20);

  // A saved speed of 11 or more comes back below 11.
  options.FallSpeed = 14.0f;
  fixture.Start(24, 1, 0, 0);
  EXPECT_LT(options.FallSpeed, 11.0f);
}

TEST(MatchStart, StartKindOtherThanOneWithoutHumansMakesSeatZeroAComputerSeat) {
  CMatchFixture fixture;
  GameSettings& options = fixture.settings();
  options.HumanSeats = 0;
  fixture.Start(31, 1, 2, 0);  // one human and one computer once set up
  EXPECT_EQ(fixture.player(0).enabled, 1);
  EXPECT_EQ(fixture.player(0).computerControlled, 1);
  EXPECT_EQ(options.HumanSeats, 0);
  EXPECT_EQ(options.CpuSeats, 2);
  // The game flow's switch does the same on a new game.
  fixture.playfield().SeatZeroCpu = 1;
  fixture.Start(24);
  EXPECT_EQ(fixture.player(0).computerControlled, 1);
  EXPECT_EQ(options.HumanSeats, 0);
  EXPECT_EQ(options.CpuSeats, 1);
}

TEST(MatchStart, UnknownVariantsRunOnlyTheCommonSteps) {
  for (int variant : {38, 99, 101, -1, 10000}) {
    SCOPED_TRACE(variant);
    CMatchFixture fixture;
    GameSettings& options = fixture.settings();
    CPlayfield& field = fixture.playfield();
    field.Rows = 20;
    field.Columns = 12;
    options.Seats = 3;
    options.FallSpeed = 4.0f;
    fixture.piece(1).Active = 1;
    fixture.Cell(5, 5) = 3;
    EXPECT_EQ(fixture.Start(variant), 0);
    EXPECT_EQ(fixture.match().Started, 1);
    EXPECT_EQ(field.Rows, 20);
    EXPECT_EQ(field.Columns, 12);
    EXPECT_EQ(options.Seats, 3);
    EXPECT_FLOAT_EQ(options.FallSpeed, 1.0f);
    EXPECT_EQ(fixture.piece(1).Active, 0);
    EXPECT_EQ(fixture.Cell(5, 5), 0);
    EXPECT_STREQ(MatchVariantName(variant), "");
  }
}

TEST(MatchStart, AWellLeftAtEightByEightIsClearedWholeWithItsRecordsAndEffects) {
  CMatchFixture fixture;
  CPlayfield& field = fixture.playfield();
  field.Rows = 8;
  field.Columns = 8;
  // Cells inside and far outside the small board, and the per-cell state around them.
  for (int row : {0, 7, 8, 40, 47, kGridRows - 1})
    for (int column : {0, 7, 8, 13, 500, kGridColumns - 1}) {
      fixture.Cell(row, column) = 5;
      g_cellSprites[row * kGridColumns + column].cellState = 6;
    }
  field.CellFallOffset[10 * kCellEffectSide + 12] = 30.0f;
  field.RowFallOffset[45] = 20.0f;
  field.ActiveCellEffects = 3;
  CParticleEffect* effect = field.CellEffect(9, 9);
  ASSERT_NE(effect, nullptr);
  effect->Active = 1;
  g_cameraLatches[kLatchesMulti] = CameraLatches{1, 1, 2};
  g_cameraLatches[kLatchesSoloC].settle = 1;
  fixture.match().CameraAccumulator = 0.75f;

  fixture.Start(36);  // 48 rows
  EXPECT_EQ(field.Rows, 48);
  EXPECT_EQ(field.Columns, 14);
  int leftover = 0, records = 0;
  for (int cell = 0; cell < kGridCells; ++cell) {
    leftover += field.Grid[cell] != 0;
    records += g_cellSprites[cell].cellState != 0;
  }
  EXPECT_EQ(leftover, 0);
  EXPECT_EQ(records, 0);
  EXPECT_EQ(field.CellFallOffset[10 * kCellEffectSide + 12], 0.0f);
  EXPECT_EQ(field.RowFallOffset[45], 0.0f);
  EXPECT_EQ(effect->Active, 0);
  EXPECT_EQ(field.ActiveCellEffects, 0);
  for (const CameraLatches& latches : g_cameraLatches) {
    EXPECT_EQ(latches.follow, 0);
    EXPECT_EQ(latches.catchUp, 0);
    EXPECT_EQ(latches.settle, 0);
  }
  EXPECT_EQ(fixture.match().CameraAccumulator, 0.0f);
}

TEST(MatchStart, TheTileBackdropGetsItsLayerPositionAndStatisticsStartOver) {
  CMatchFixture fixture;
  g_backdropSpy.mode = 4;
  fixture.player(2).stats.score = 500;
  fixture.Start(9);
  EXPECT_EQ(g_backdropSpy.layerY, 100);
  EXPECT_GE(g_backdropSpy.layerWrites, 2);
  EXPECT_EQ(fixture.player(2).stats.score, 0);
  // A restart keeps the statistics.
  fixture.player(2).stats.score = 40;
  fixture.Start(9, 1, 2, 0);
  EXPECT_EQ(fixture.player(2).stats.score, 40);
}

TEST(MatchStart, AFreshStartBeginsTheMatchFromNothing) {
  CMatchFixture fixture;
  CBlockMatch& match = fixture.match();
  CPlayfield& field = fixture.playfield();
  g_clockRunning = 1;
  g_gameOver = 1;
  std::fill(std::begin(field.PieceBag), std::end(field.PieceBag), -1);
  field.PieceBag[4] = 4;
  match.TurnState[2] = 3;
  match.BadgeViews[1].fade = 500.0f;
  fixture.settings().SpawnMode = 0;
  fixture.Start(27);  // the shuffled bag, one seat
  EXPECT_EQ(g_clockRunning, 0);
  EXPECT_EQ(g_gameOver, 0);
  EXPECT_EQ(match.TurnState[2], 0);
  EXPECT_EQ(match.BadgeViews[1].fade, 0.0f);
  for (int32_t armed : match.OutsideSoundArmed) EXPECT_EQ(armed, 1);
  // A new bag: six of the seven types are still to come after the first was drawn.
  int left = 0;
  for (int32_t entry : field.PieceBag) left += entry >= 0;
  EXPECT_EQ(left, 6);
  // Turn rounds deal the first type.
  fixture.Start(25);
  EXPECT_EQ(match.NextTypePending, 1);
}

TEST(MatchGames, EveryRequestedFallingBlockGameStartsAGameOfItsOwn) {
  std::set<int> variants;
  std::set<std::string> names;
  int requests = 0;
  CMatchFixture fixture;
  auto check = [&](int code, int variant) {
    SCOPED_TRACE(testing::Message() << "request (" << code << ", " << variant << ")");
    MatchGameStart start;
    ASSERT_EQ(LookUpMatchGame(code, variant, &start), 1);
    EXPECT_TRUE(variants.insert(start.variant).second)
        << "match variant " << start.variant << " twice";
    EXPECT_TRUE(names.insert(start.name).second) << start.name;
    EXPECT_STRNE(start.name, "");
    SetGameSettingsDefaults(&fixture.settings());
    EXPECT_EQ(StartRequestedGame(&fixture.match(), code, variant), 1);
    EXPECT_EQ(fixture.match().Variant, start.variant);
    int playing = 0;
    for (int i = 0; i < fixture.settings().Seats; ++i) playing += fixture.player(i).enabled;
    EXPECT_GE(playing, 1);
    EXPECT_LT(fixture.settings().FallSpeed, 11.0f);
    EXPECT_GE(fixture.playfield().Rows, 28);
    ++requests;
  };
  // Every variant of the falling-block request code the table of requests knows.
  for (int variant = 0; variant <= 200; ++variant) {
    GameRequestTarget target;
    if (LookUpGameRequest(34, variant, &target) && target.kind == kRequestVariantGame)
      check(34, variant);
  }
  check(9, 0);  // the information page's practice start
  EXPECT_EQ(requests, 25);
  EXPECT_EQ(LookUpMatchGame(34, 23, nullptr), 0);
  EXPECT_EQ(LookUpMatchGame(15, 0, nullptr), 0);
  EXPECT_EQ(StartRequestedGame(&fixture.match(), 34, 23), 0);
  // The practice start plays on after a top-out, as the information page asks.
  StartRequestedGame(&fixture.match(), 9, 0);
  EXPECT_EQ(fixture.settings().TopOutRule, 1);
}
