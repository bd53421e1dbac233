// The dominoes round: the set-up brought into range, the deal and the boneyard after it, the first
// mover, drawing, the pass and draw buttons, the end by pip count and the block.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "CardTable.h"
#include "CardTestSupport.h"
#include "DominoTestSupport.h"
#include "DominoesSetup.h"

namespace {

std::unique_ptr<CDominoBoard> NewBoard() { return std::make_unique<CDominoBoard>(); }

class DominoRoundTest : public ::testing::Test {
 protected:
  void TearDown() override { SetCardRandom(nullptr); }
};

// Every preset of the set-up page deals distinct tiles, and the boneyard holds the rest.
TEST_F(DominoRoundTest, TheDealLeavesTheRestInTheBoneyard) {
  for (int preset = 0; preset < kDominoesPresetCount; ++preset) {
    const int32_t* words = kDominoesPresets[preset];
    auto board = NewBoard();
    board->TakeSetup(words[kSetupVariant], words[kSetupDrawRule], words[kSetupTilesPerHand], words[kSetupPlayers]);
    board->DealRound();
    std::set<int> dealt;
    for (int p = 0; p < board->players; ++p) {
      ASSERT_EQ(board->handSizes[p], words[kSetupTilesPerHand]) << preset;
      for (int j = 0; j < board->handSizes[p]; ++j) {
        const int tile = board->hands[p][j];
        dealt.insert(tile);
        EXPECT_EQ(board->inUse[tile], 1);
        EXPECT_EQ(board->tiles[tile].x, 10 + 63 * j);
        EXPECT_EQ(board->tiles[tile].y, 557);
        EXPECT_EQ(board->tiles[tile].orientation, 1);
      }
    }
    const int count = words[kSetupPlayers] * words[kSetupTilesPerHand];
    EXPECT_EQ(static_cast<int>(dealt.size()), count) << preset;
    EXPECT_EQ(board->boneyard, 28 - count) << preset;
    EXPECT_EQ(board->roundState, kRoundPlay);
    EXPECT_EQ(board->lineLength, 0);
  }
  // Preset 0 (four players, five tiles each, no drawing): eight in the boneyard, and the pass
  // button for every player, never the draw button.
  auto board = NewBoard();
  board->TakeSetup(0, 0, 5, 4);
  board->DealRound();
  EXPECT_EQ(board->boneyard, 8);
  for (board->current = 0; board->current < 4; ++board->current) EXPECT_EQ(board->DrawButtonShown(), 0);
}

TEST_F(DominoRoundTest, TheSetUpIsBroughtIntoRange) {
  struct Case {
    int variant, drawRule, tiles, players;
    int wantVariant, wantDrawRule, wantTiles, wantPlayers;
  };
  const Case cases[] = {{0, 0, 5, 4, 0, 0, 5, 4},       {9, 5, 99, 1, 4, 1, 14, 2},   {-3, -1, 0, 40, 0, 1, 1, 10},
                        {2, 0, 7, 9, 2, 0, 3, 9},       {1, 0, 7, 4, 1, 0, 7, 4}};
  for (const Case& c : cases) {
    auto board = NewBoard();
    board->scores[1] = 12;
    board->TakeSetup(c.variant, c.drawRule, c.tiles, c.players);
    EXPECT_EQ(board->variant, c.wantVariant);
    EXPECT_EQ(board->drawRule, c.wantDrawRule);
    EXPECT_EQ(board->tilesPerHand, c.wantTiles);
    EXPECT_EQ(board->players, c.wantPlayers);
    EXPECT_EQ(board->scores[1], 0);
    EXPECT_EQ(board->roundState, kRoundNew);
    board->DealRound();
    EXPECT_GE(board->boneyard, 0);
    EXPECT_EQ(board->boneyard, 28 - c.wantTiles * c.wantPlayers);
  }
}

// The player with the highest double moves first; nobody with a double: player 0.
TEST_F(DominoRoundTest, TheHighestDoubleMovesFirst) {
  struct Case {
    std::vector<int> deal;  // one tile a player, in player order
    int first;
  };
  const Case cases[] = {{{TileId(0, 1), TileId(2, 2), TileId(0, 2), TileId(5, 5)}, 3},
                        {{TileId(0, 1), TileId(4, 4), TileId(0, 2), TileId(1, 1)}, 1},
                        {{TileId(0, 0), TileId(0, 1), TileId(0, 2), TileId(0, 3)}, 0},
                        {{TileId(0, 1), TileId(0, 2), TileId(0, 3), TileId(0, 4)}, 0}};
  for (const Case& c : cases) {
    UseRandomSequence(c.deal);
    auto board = NewBoard();
    board->TakeSetup(0, 0, 1, 4);
    board->DealRound();
    EXPECT_EQ(board->current, c.first);
    for (int p = 0; p < 4; ++p)
      EXPECT_EQ(board->highestDouble[p], board->IsDouble(c.deal[p]) ? board->tiles[c.deal[p]].a : -1);
  }
}

// A draw takes a free tile even when the random draws keep finding tiles in use, and none from an
// empty boneyard.
TEST_F(DominoRoundTest, DrawingFromTheBoneyard) {
  auto board = NewBoard();
  board->current = 1;
  SetHand(*board, 1, {TileId(1, 1), TileId(2, 2)});
  for (int tile = 0; tile < kDominoTiles - 1; ++tile) board->inUse[tile] = 1;
  board->boneyard = 1;
  UseRandomSequence({0});
  ASSERT_EQ(board->DrawFromBoneyard(), 1);
  EXPECT_EQ(board->hands[1][2], kDominoTiles - 1);
  EXPECT_EQ(board->tiles[kDominoTiles - 1].x, 10 + 63 * 2);
  EXPECT_EQ(board->tiles[kDominoTiles - 1].y, 557);
  EXPECT_EQ(board->boneyard, 0);
  EXPECT_EQ(board->DrawFromBoneyard(), 0);
  EXPECT_EQ(board->handSizes[1], 3);
}

TEST_F(DominoRoundTest, ThePassOrTheDrawButton) {
  struct Case {
    int drawRule, boneyard, moverTiles, drawShown;
  };
  const Case cases[] = {{0, 10, 5, 0}, {1, 1, 5, 0}, {1, 2, 9, 1}, {1, 5, 10, 0}, {1, 0, 3, 0}};
  for (const Case& c : cases) {
    auto board = NewBoard();
    board->drawRule = c.drawRule;
    board->boneyard = c.boneyard;
    board->current = 2;
    board->handSizes[2] = c.moverTiles;
    EXPECT_EQ(board->DrawButtonShown(), c.drawShown) << c.drawRule << ", " << c.boneyard << ", " << c.moverTiles;
  }
  // A computer player draws while one tile is left, the human needs two.
  auto board = NewBoard();
  board->boneyard = 1;
  EXPECT_EQ(board->MayDraw(1), 1);
  EXPECT_EQ(board->MayDraw(0), 0);
}

// Totals 12, 7, 7 and 20: the first of the lowest wins and takes all 46 pips, except in rule set 3.
TEST_F(DominoRoundTest, TheLowestPipCountWins) {
  for (int variant : {0, 3}) {
    auto board = NewBoard();
    board->variant = variant;
    board->players = 4;
    board->roundState = kRoundPlay;
    SetHand(*board, 0, {TileId(6, 6)});
    SetHand(*board, 1, {TileId(3, 4)});
    SetHand(*board, 2, {TileId(1, 6)});
    SetHand(*board, 3, {TileId(4, 6), TileId(5, 5), TileId(0, 0)});
    ASSERT_EQ(board->PipTotal(3), 20);
    board->scores[1] = 5;
    board->EndByPipCount();
    EXPECT_EQ(board->winner, 1);
    EXPECT_EQ(board->roundState, kRoundOver);
    EXPECT_EQ(board->scores[1], variant == 3 ? 5 : 51);
    EXPECT_EQ(board->scores[0] + board->scores[2] + board->scores[3], 0);
  }
}

// No player can play or draw: blocked, at any length of the line.
TEST_F(DominoRoundTest, ABlockedRound) {
  struct Case {
    int variant, drawRule, boneyard;
    std::vector<int> ends;
    int blocked;
  };
  const Case cases[] = {
      {0, 0, 20, {5, 5}, 1},  // nothing fits a 5, and nobody may draw
      {0, 1, 20, {5, 5}, 0},  // the boneyard is there to draw from
      {0, 1, 0, {5, 5}, 1},
      {0, 0, 20, {5, 2}, 0},  // the 1-2 fits the 2
      {2, 0, 20, {0}, 0},     // anything fits a blank
      {4, 1, 0, {3, 3}, 1},   // 1-2 and 3-6 and 1-3: no side makes 7 with 3
      {4, 1, 0, {6, 3}, 0},   // 1 + 6
      {4, 1, 3, {3, 3}, 0},
  };
  for (const Case& c : cases) {
    auto board = NewBoard();
    board->variant = c.variant;
    board->drawRule = c.drawRule;
    board->boneyard = c.boneyard;
    board->players = 2;
    SetHand(*board, 0, {TileId(1, 2), TileId(3, 6)});
    SetHand(*board, 1, {TileId(1, 3)});
    board->lineLength = 1;
    board->endCount = static_cast<int>(c.ends.size());
    for (int e = 0; e < board->endCount; ++e) board->ends[e].pip = c.ends[e];
    EXPECT_EQ(board->IsBlocked(), c.blocked) << c.variant << ", " << c.drawRule << ", " << c.boneyard;
  }
}

}  // namespace
