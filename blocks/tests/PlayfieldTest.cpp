/*
 * Checks the playfield's starting state, how it chooses the next piece, and the bounds of its
 * per-cell lookups. Weights become ranges through ComputePieceRanges or ResetPieceWeights;
 * NextPieceType then matches a random draw against those ranges and leaves the chosen type in
 * CurrentPieceType. PieceOrder in the settings selects the weighted draw (0), a shuffled bag (1)
 * or an in-order bag (2). The random generator is global state that outlives each test, so the
 * tests whose results depend on draws seed it first, while each playfield is made fresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "GameSettings.h"
#include "Playfield.h"
#include "Random.h"

namespace {

std::unique_ptr<CPlayfield> MakePlayfield() { return std::make_unique<CPlayfield>(); }

// Half-open: a draw v belongs to the range when start <= v < end, so {0, 0} holds nothing.
struct Range {
  int start, end;
};

// Copies the bounds out, so a snapshot stays as it was when the weights are changed and the ranges
// recomputed.
std::vector<Range> Ranges(const CPlayfield& playfield) {
  std::vector<Range> ranges;
  for (const PieceWeight& weight : playfield.PieceWeights) ranges.push_back({weight.RangeStart, weight.RangeEnd});
  return ranges;
}

// A seed whose first draw gives v = draw % end + 1 == wanted.
uint32_t SeedForDraw(int end, int wanted) {
  // The search has no upper limit, so wanted must lie in 1 to end. For end 105 and wanted 21 it
  // stops at the first seed whose draw leaves remainder 20. The test draw has already been used up
  // on return, so the caller must seed again with the result to get it.
  for (uint32_t seed = 1;; ++seed) {
    SeedGameRandom(seed);
    if (GameRandom() % end + 1 == wanted) return seed;
  }
}

// Ignores the result of NextPieceType, so a weighted draw that hits no range is recorded as a
// repeat of the previous type.
std::vector<int> Deal(CPlayfield& playfield, int count) {
  std::vector<int> types;
  for (int i = 0; i < count; ++i) {
    playfield.NextPieceType();
    types.push_back(playfield.CurrentPieceType);
  }
  return types;
}

}  // namespace

TEST(PlayfieldTest, ConstructorDefaults) {
  auto playfield = MakePlayfield();
  const CPlayfield& p = *playfield;
  EXPECT_EQ(p.ScreenMode, 1);
  EXPECT_EQ(p.ListOrder, 0);
  EXPECT_EQ(p.TileSet, 0);
  EXPECT_EQ(p.Rows, 28);
  EXPECT_EQ(p.Columns, 14);
  EXPECT_EQ(p.CellSize, 20);
  EXPECT_EQ(p.PieceStyle, 3);
  EXPECT_EQ(p.OriginX, 260);
  EXPECT_EQ(p.OriginY, 20);
  EXPECT_EQ(p.CurrentPieceType, 0);
  EXPECT_EQ(p.AnimatedTiles, 1);
  EXPECT_EQ(p.SheetType, 0);
  EXPECT_EQ(p.ActiveCellEffects, 0);
  EXPECT_EQ(p.RowSpeedMode, 0);
  EXPECT_EQ(p.RowSpeedValue, 0);
  EXPECT_EQ(p.SeatZeroCpu, 0);
  EXPECT_EQ(p.SeatPairRuleOn, 0);
  for (const PieceWeight& weight : p.PieceWeights) EXPECT_EQ(weight.Weight, 14);
  for (int32_t entry : p.PieceBag) EXPECT_EQ(entry, -1);
  // The OR is 0 only when all four words are 0.
  EXPECT_EQ(p.ScrollColumn | p.ScrollRow | p.ScrollSubX | p.ScrollSubY, 0);
  for (int32_t word : p.ScrollExtra) EXPECT_EQ(word, 0);
  for (const auto& slot : p.ScrollSaves)
    for (int32_t word : slot) EXPECT_EQ(word, 0);
  // ASSERT stops at the first wrong element, which keeps a broken large array from printing a
  // failure per element.
  for (float offset : p.CellFallOffset) ASSERT_EQ(offset, 0.0f);
  for (float offset : p.RowFallOffset) ASSERT_EQ(offset, 0.0f);
  for (int32_t word : p.LayerTypes) ASSERT_EQ(word, 0);
  for (int32_t word : p.SavedOptions) EXPECT_EQ(word, 0);
  for (int32_t word : p.SeatPairRule) EXPECT_EQ(word, 0);
  for (int32_t value : p.Grid) ASSERT_EQ(value, 0);
  for (const CParticleEffect& effect : p.Effects) ASSERT_EQ(effect.Active, 0);

  // Must be fatal, since the next line dereferences the pointer.
  ASSERT_NE(p.Settings, nullptr);
  const GameSettings& s = *p.Settings;
  EXPECT_EQ(s.TurnSpeed, 2.0f);
  EXPECT_EQ(s.SoftDropSpeed, 5);
  EXPECT_EQ(s.SideSpeed, 5.0f);
  EXPECT_EQ(s.ShadowMode, 1);
  EXPECT_EQ(s.RestartCellAnimation, 1);
  EXPECT_EQ(s.FreeMove, 1);
  EXPECT_EQ(s.ColumnWrap, 1);
  EXPECT_EQ(s.AutoAlign, 0);
  EXPECT_EQ(s.FallSpeed, 1.0f);
  EXPECT_EQ(s.TileAnimationSpeed, 2.0f);
  EXPECT_EQ(s.OptionsPageFlag, 1);
  EXPECT_EQ(s.ShowCharacters, 0);
  EXPECT_EQ(s.Seats, 1);
  EXPECT_EQ(s.DisplayMode, 1);
  EXPECT_EQ(s.HumanSeats, 0);
  EXPECT_EQ(s.CpuSeats, 0);
  EXPECT_EQ(s.SpeedStepRows, 15);
  EXPECT_EQ(s.StartFallSpeed, 1.0f);
  const int32_t setup[kSetupWords] = {4, 4, 4, 1, 1, 0, 0, 4};
  for (int i = 0; i < kSetupWords; ++i) EXPECT_EQ(s.SetupWords[i], setup[i]) << "setup word " << i;
  EXPECT_EQ(s.LockExplosions, 1);
  EXPECT_EQ(s.RowExplosions, 1);
  EXPECT_EQ(s.Cascade, 1);
  EXPECT_EQ(s.PieceOrder, 0);
  EXPECT_EQ(s.TopOutRule, 0);
  for (int32_t word : s.MusicRequest) EXPECT_EQ(word, 0);
  for (int32_t word : s.SoundRequest) EXPECT_EQ(word, 0);

  // The static card grid is built before main with the same defaults.
  EXPECT_EQ(g_playfield.ScreenMode, 1);
  ASSERT_NE(g_playfield.Settings, nullptr);
  EXPECT_EQ(g_playfield.Settings->DisplayMode, 1);
}

TEST(PlayfieldTest, SettingsDefaultsClearEveryWordWithoutADefault) {
  GameSettings settings;
  // Fills the record with a non-zero pattern first, so a zero found afterwards must have been
  // written by SetGameSettingsDefaults.
  std::memset(&settings, 0x5A, sizeof(settings));
  SetGameSettingsDefaults(&settings);
  EXPECT_EQ(settings.EditorSlider, 0.0f);
  EXPECT_EQ(settings.MaxFallSpeed, 0);
  EXPECT_EQ(settings.BoardHeight, 0);
  EXPECT_EQ(settings.SpawnMode, 0);
  EXPECT_EQ(settings.CustomFlag, 0);
  EXPECT_EQ(settings.SecondaryPieces | settings.NoRotationBlock | settings.FixedCpuSpeed |
                settings.PairedTypes | settings.SpawnWaits,
            0);
  for (int32_t word : settings.BackdropWords) EXPECT_EQ(word, 0);
  for (int32_t word : settings.Reserved) EXPECT_EQ(word, 0);
  for (int32_t word : settings.SoundRequest) EXPECT_EQ(word, 0);
}

// A playfield frees the record it made, never one it was pointed at (the card grid's static one).
TEST(PlayfieldTest, DestructorLeavesAForeignSettingsRecordAlone) {
  static GameSettings cardSettings;
  auto playfield = MakePlayfield();
  // Settings now points at static storage instead of the record the constructor made, so a
  // destructor that simply freed whatever Settings holds would fail here.
  playfield->Settings = &cardSettings;
  playfield.reset();  // AddressSanitizer reports a free of the static record
  SUCCEED();
}

TEST(PlayfieldTest, PieceRanges) {
  auto playfield = MakePlayfield();
  const std::vector<Range> initial = Ranges(*playfield);
  for (int type = 0; type < kPieceTypes; ++type) {
    // The constructor gives equal weights of 14 and ranges that follow on from 1. Type 3, for
    // example, covers 43 to 56 and ends at 57.
    EXPECT_EQ(initial[type].start, 1 + 14 * type) << "type " << type;
    EXPECT_EQ(initial[type].end, 15 + 14 * type) << "type " << type;
  }

  // The reset makes the first range 20 wide and the other six 14, and refreshes the ranges itself:
  // 1 + 20 + 6 * 14 = 105 is the last end.
  EXPECT_EQ(playfield->ResetPieceWeights(), 1);
  const Range reset[kPieceTypes] = {{1, 21}, {21, 35}, {35, 49}, {49, 63}, {63, 77}, {77, 91}, {91, 105}};
  const std::vector<Range> after = Ranges(*playfield);
  for (int type = 0; type < kPieceTypes; ++type) {
    EXPECT_EQ(after[type].start, reset[type].start) << "type " << type;
    EXPECT_EQ(after[type].end, reset[type].end) << "type " << type;
  }

  // A zero weight gets the empty range; the next type starts where the previous range ended.
  playfield->PieceWeights[0].Weight = 0;
  // One gap at the front and one in the middle: type 1 then starts at 1, and type 4 takes over at
  // 29, where type 2 ended.
  playfield->PieceWeights[3].Weight = 0;
  playfield->ComputePieceRanges();
  const Range gaps[kPieceTypes] = {{0, 0}, {1, 15}, {15, 29}, {0, 0}, {29, 43}, {43, 57}, {57, 71}};
  const std::vector<Range> zero = Ranges(*playfield);
  for (int type = 0; type < kPieceTypes; ++type) {
    EXPECT_EQ(zero[type].start, gaps[type].start) << "type " << type;
    EXPECT_EQ(zero[type].end, gaps[type].end) << "type " << type;
  }
}

TEST(PlayfieldTest, WeightedDrawPicksTheTypeWhoseRangeHoldsTheDraw) {
  auto playfield = MakePlayfield();
  playfield->ResetPieceWeights();  // E = 105
  // The draws sit on both sides of range boundaries, such as 20 and 21, to catch an end treated as
  // inclusive.
  struct Case {
    int v, type;
  } cases[] = {{1, 0}, {20, 0}, {21, 1}, {34, 1}, {35, 2}, {62, 3}, {63, 4}, {90, 5}, {91, 6}, {104, 6}};
  for (const Case& c : cases) {
    SeedGameRandom(SeedForDraw(105, c.v));
    // -7 is no piece type, so the check below passes only if the draw really stored a type.
    playfield->CurrentPieceType = -7;
    EXPECT_EQ(playfield->NextPieceType(), 1) << "v = " << c.v;
    EXPECT_EQ(playfield->CurrentPieceType, c.type) << "v = " << c.v;
  }

  // v = E lies in no range: the previous type stays and the result is 0.
  SeedGameRandom(SeedForDraw(105, 105));
  // A draw with remainder 104 gives v = 105, which equals the exclusive end of the last range.
  // Type 4 is set beforehand to show that a miss leaves it untouched.
  playfield->CurrentPieceType = 4;
  EXPECT_EQ(playfield->NextPieceType(), 0);
  EXPECT_EQ(playfield->CurrentPieceType, 4);

  // With all weights 0, E is 1 and every draw keeps the type.
  for (PieceWeight& weight : playfield->PieceWeights) weight.Weight = 0;
  // The weights alone do not move the ranges. After this call they are all empty, and v is 1 for
  // any draw because a remainder by 1 is 0.
  playfield->ComputePieceRanges();
  SeedGameRandom(3);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(playfield->NextPieceType(), 0);
  EXPECT_EQ(playfield->CurrentPieceType, 4);
}

TEST(PlayfieldTest, WeightedDrawFollowsTheWeightsOverManyDraws) {
  auto playfield = MakePlayfield();
  playfield->PieceWeights[0].Weight = 30;
  playfield->PieceWeights[2].Weight = 0;
  playfield->PieceWeights[6].Weight = 4;
  playfield->ComputePieceRanges();  // weights 30, 14, 0, 14, 14, 14, 4: E = 1 + 90
  const int end = playfield->PieceWeights[6].RangeEnd;
  ASSERT_EQ(end, 91);
  SeedGameRandom(2024);
  // 1000 draws for each of the 91 possible values, so a weight of 14 should be chosen about 14000
  // times and the single value that hits no range about 1000 times.
  constexpr int kDraws = 91000;
  std::array<int, kPieceTypes> counts{};
  int repeats = 0;
  for (int i = 0; i < kDraws; ++i) {
    if (playfield->NextPieceType())
      ++counts[playfield->CurrentPieceType];
    else
      ++repeats;
  }
  // Exact, because an empty range can never be hit, while the tolerance below would let one stray
  // hit through.
  EXPECT_EQ(counts[2], 0);
  for (int type = 0; type < kPieceTypes; ++type) {
    // The conversion to double keeps the division from truncating.
    const double expected = kDraws * double(playfield->PieceWeights[type].Weight) / end;
    // Six percent of the expected count plus one: a weight of 4 may stray from 4000 by 241. The
    // fixed seed makes the outcome the same on each run.
    EXPECT_NEAR(counts[type], expected, 0.06 * expected + 1) << "type " << type;
  }
  EXPECT_NEAR(repeats, kDraws / end, 0.2 * kDraws / end);
}

TEST(PlayfieldTest, InOrderBagDealsTheTypesInTurnWhateverTheWeights) {
  auto playfield = MakePlayfield();
  playfield->Settings->PieceOrder = 2;
  // A zero weight would shut type 1 out of weighted draws, yet it must still come up in the bag.
  playfield->PieceWeights[1].Weight = 0;
  playfield->ComputePieceRanges();
  // Sixteen pieces are two full runs of seven and two more, so the deal crosses two refills.
  EXPECT_EQ(Deal(*playfield, 16), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1}));
}

TEST(PlayfieldTest, ShuffledBagHoldsEveryTypeOncePerRun) {
  auto playfield = MakePlayfield();
  playfield->Settings->PieceOrder = 1;
  SeedGameRandom(77);
  std::set<std::vector<int>> orders;
  for (int run = 0; run < 30; ++run) {
    // Dealing exactly seven at a time keeps each run lined up with one bag.
    std::vector<int> dealt = Deal(*playfield, kPieceTypes);
    // The order has to be stored before the sort below destroys it.
    orders.insert(dealt);
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << "run " << run;
  }
  // Seven types have 5040 possible orders, so 30 runs should seldom repeat; the limit of 20 leaves
  // room for some that do.
  EXPECT_GT(orders.size(), 20u);  // shuffled, not one order over and over
}

// The bag survives a spell of weighted draws: its leftovers are dealt before it is refilled.
TEST(PlayfieldTest, SwitchingOrdersKeepsTheBag) {
  auto playfield = MakePlayfield();
  playfield->Settings->PieceOrder = 1;
  SeedGameRandom(5);
  const std::vector<int> firstThree = Deal(*playfield, 3);
  std::vector<int> leftovers;
  // Dealt entries read -1. The rest are collected in array order, which is also the order they are
  // expected to be dealt in.
  for (int32_t entry : playfield->PieceBag)
    if (entry != -1) leftovers.push_back(entry);
  ASSERT_EQ(leftovers.size(), 4u);

  playfield->Settings->PieceOrder = 0;
  // The types drawn here do not matter; the ten weighted draws must neither take from the bag nor
  // refill it.
  Deal(*playfield, 10);
  playfield->Settings->PieceOrder = 1;
  EXPECT_EQ(Deal(*playfield, 4), leftovers);

  std::vector<int> firstRun = firstThree;
  firstRun.insert(firstRun.end(), leftovers.begin(), leftovers.end());
  std::sort(firstRun.begin(), firstRun.end());
  // The three dealt before the switch and the four after it together make one complete bag.
  EXPECT_EQ(firstRun, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  std::vector<int> next = Deal(*playfield, kPieceTypes);  // a fresh bag
  std::sort(next.begin(), next.end());
  EXPECT_EQ(next, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(PlayfieldTest, CellEffectsAndFallOffsetsOnlyInsideTheirCorner) {
  auto playfield = MakePlayfield();
  // The corner is 50 by 50 cells. Row and column each need their own check: (0, 50) would compute
  // index 50, which belongs to (1, 0), and (3, -1) would land on 149, the slot of (2, 49).
  struct Case {
    int row, column;
    bool inside;
  } cases[] = {{0, 0, true}, {49, 49, true}, {49, 0, true}, {50, 0, false},
               {0, 50, false}, {-1, 3, false}, {3, -1, false}, {99, 1499, false}};
  for (const Case& c : cases) {
    CParticleEffect* effect = playfield->CellEffect(c.row, c.column);
    float* offset = playfield->CellFallOffsetAt(c.row, c.column);
    // Outside the corner both lookups return null, so callers have to test the pointer before
    // using it.
    EXPECT_EQ(effect != nullptr, c.inside) << c.row << ", " << c.column;
    EXPECT_EQ(offset != nullptr, c.inside) << c.row << ", " << c.column;
    if (c.inside) {
      // The cell effects follow the first kGeneralEffects entries of the same array, whereas the
      // fall offsets start at index 0. Cell (49, 0) is entry 2450 of its block in both.
      EXPECT_EQ(effect, &playfield->Effects[kGeneralEffects + c.row * 50 + c.column]);
      EXPECT_EQ(offset, &playfield->CellFallOffset[c.row * 50 + c.column]);
    }
  }
}
