// Gin Rummy: card values, the melds and the deadwood (the same in every card order), the scores of
// a deal, the computer's keep weights and choices, and the screen: a whole turn of each player, a
// refused knock, the piles the player may not touch, a stock run low, an empty discard pile and a
// table file that is missing or holds no Gin table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "GameFlow.h"
#include "GinRummy.h"
#include "HostFiles.h"
#include "Input.h"
#include "TableLayoutArt.h"
#include "TableTestSupport.h"
#include "TestFixtures.h"

namespace {

constexpr int kBudget = 5000;

class GinRummyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    UseRandomSequence({11, 5, 29, 3, 17, 8});
    g_frameRate = 60.0f;
    g_nextScreen = -1;
    ReleaseAll();
    PointerAt(780, 300);
  }
  void TearDown() override { ReleaseAll(); }
  static void ReleaseAll() { ReleaseTableInput(); }
  CCardTable& table() { return scene_.table(); }
  CCardPile& Pile(int pile) { return table().piles[pile]; }
  // A hand made of these cards, in order.
  CCardPile& Hand(std::initializer_list<int> ids) {
    CCardPile& hand = table().workPiles[1];
    hand.count = 0;
    for (int id : ids) hand.Append(id, 0);
    return hand;
  }
  // The shipped Gin table written where the screen reads it, and dealt at once.
  void Deal() {
    auto layout = std::make_unique<TableLayout>();
    MakeGinRummyTable(layout.get());
    gin_.layoutPath = folder_.Path("gin.tbl");
    ASSERT_EQ(WriteTableLayoutFile(gin_.layoutPath.c_str(), *layout), 1);
    ASSERT_EQ(Frame(1), 1);
    ASSERT_EQ(gin_.play.state, kPlayPlaying);
  }
  int Frame(int mode = 0) {
    const int result = gin_.Frame(table(), mode);
    if (!g_mouseState.buttons[0]) g_clickLatch = 0;
    return result;
  }
  void ClickAt(int x, int y) {
    PointerAt(x, y);
    Frame();
    HoldButtons(1, 0);
    Frame();
    HoldButtons(0, 0);
    Frame();
  }
  void DragTo(int x, int y, int toX, int toY) {
    PointerAt(x, y);
    Frame();
    HoldButtons(1, 0);
    Frame();
    PointerAt(toX, toY);
    Frame();
    Frame();
    HoldButtons(0, 0);
    Frame();
    for (int i = 0; i < kBudget && gin_.play.CardsMoving(table()); ++i) Frame();
  }
  // Swaps the card of that id, wherever it lies, into place `index` of the pile.
  void PutCard(int pile, int index, int id) {
    for (int p = 0; p < table().LivePileCount(); ++p) {
      CCardPile& other = Pile(p);
      for (int k = 0; k < other.Count(); ++k) {
        if (other.cards[k] != id) continue;
        std::swap(other.cards[k], Pile(pile).cards[index]);
        std::swap(other.shoePositions[k], Pile(pile).shoePositions[index]);
        return;
      }
    }
  }
  void RunUntil(int turn) {
    for (int i = 0; i < kBudget && gin_.turn != turn; ++i) Frame();
  }
  CCardScene scene_;
  CTempFolder folder_{"ginrummy"};
  CGinRummy gin_;
};

TEST(GinRummyRules, CardValues) {
  EXPECT_EQ(GinCardValue(CardIdOf(kAceRank, 0)), 1);
  EXPECT_EQ(GinCardValue(CardIdOf(2, 1)), 2);
  EXPECT_EQ(GinCardValue(CardIdOf(10, 2)), 10);
  EXPECT_EQ(GinCardValue(CardIdOf(11, 3)), 10);
  EXPECT_EQ(GinCardValue(CardIdOf(kKingRank, 0)), 10);
  EXPECT_EQ(GinCardValue(52), 0);
}

TEST(GinRummyRules, TheScoresOfADeal) {
  struct Row {
    const char* name;
    int knocker, computer, player, computerPoints, playerPoints;
  };
  const Row rows[] = {
      {"the computer gins with the player at 12", kGinComputerKnocks, 0, 12, 37, 0},
      {"the computer knocks 5 against 9", kGinComputerKnocks, 5, 9, 4, 0},
      {"the computer knocks 7 against 7: undercut", kGinComputerKnocks, 7, 7, 0, 25},
      {"the computer knocks 8 against 3: undercut", kGinComputerKnocks, 8, 3, 0, 30},
      {"the player gins with the computer at 20", kGinPlayerKnocks, 20, 0, 0, 45},
      {"the player knocks 4 against 9", kGinPlayerKnocks, 9, 4, 0, 5},
      {"the player knocks 8 against 3: undercut", kGinPlayerKnocks, 3, 8, 30, 0},
  };
  for (const Row& row : rows) {
    int computer = -1, player = -1;
    GinScoreDeal(row.knocker, row.computer, row.player, &computer, &player);
    EXPECT_EQ(computer, row.computerPoints) << row.name;
    EXPECT_EQ(player, row.playerPoints) << row.name;
  }
}

TEST_F(GinRummyTest, TheLeastDeadwoodOverEveryChoiceOfMelds) {
  struct Row {
    const char* name;
    std::vector<int> hand;
    int total, count;
  };
  const Row rows[] = {
      {"a run of three and a set of three sevens", {Card(5, 0), Card(6, 0), Card(7, 0), Card(7, 1), Card(7, 2), Card(7, 3)}, 0, 0},
      {"a seven wanted by the run and the set: the set wins", {Card(5, 0), Card(6, 0), Card(7, 0), Card(7, 1), Card(7, 2)}, 11, 2},
      {"the ace runs low", {Card(kAceRank, 1), Card(2, 1), Card(3, 1), Card(kKingRank, 3)}, 10, 1},
      {"no run round the king", {Card(12, 1), Card(kKingRank, 1), Card(kAceRank, 1)}, 21, 3},
      {"four of a kind", {Card(9, 0), Card(9, 1), Card(9, 2), Card(9, 3)}, 0, 0},
      {"a run of four and a set sharing nothing", {Card(3, 2), Card(4, 2), Card(5, 2), Card(6, 2), Card(6, 0), Card(6, 1), Card(6, 3)}, 0, 0},
      {"an empty hand", {}, 0, 0},
  };
  for (const Row& row : rows) {
    std::vector<int> order = row.hand;
    std::sort(order.begin(), order.end());
    // Every order of the cards gives the same deadwood.
    do {
      CCardPile& hand = table().workPiles[1];
      hand.count = 0;
      for (int id : order) hand.Append(id, 0);
      int total = -1, count = -1;
      const int knocks = table().GinFindMelds(hand, &total, &count, 0);
      ASSERT_EQ(total, row.total) << row.name;
      ASSERT_EQ(count, row.count) << row.name;
      ASSERT_EQ(knocks, total < 10 ? 1 : 0) << row.name;
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

TEST_F(GinRummyTest, TheKeepWeights) {
  // A lone nine: its own card 1 + A, its suit's neighbours A, B, C, the other nines 1.
  table().GinComputeWeights(Hand({Card(9, 2)}));
  EXPECT_EQ(table().GinKeepWeight(Card(9, 2)), 4.0f);
  EXPECT_EQ(table().GinKeepWeight(Card(8, 2)), 3.0f);
  EXPECT_EQ(table().GinKeepWeight(Card(7, 2)), 2.0f);
  EXPECT_EQ(table().GinKeepWeight(Card(kKingRank, 2)), 0.0f);
  EXPECT_EQ(table().GinKeepWeight(Card(6, 2)), 1.0f);
  EXPECT_EQ(table().GinKeepWeight(Card(9, 0)), 1.0f);
  // A set of three: each card adds three to its rank, nothing to its suit.
  table().GinComputeWeights(Hand({Card(9, 0), Card(9, 1), Card(9, 2)}));
  EXPECT_EQ(table().GinKeepWeight(Card(9, 3)), 9.0f);
  EXPECT_EQ(table().GinKeepWeight(Card(8, 0)), 0.0f);
  // The adjust step takes the neighbour weight off each deadwood card.
  CCardPile& hand = Hand({Card(2, 0), Card(kKingRank, 3)});
  table().GinComputeWeights(hand);
  table().GinFindMelds(hand, nullptr, nullptr, 1);
  EXPECT_EQ(table().GinKeepWeight(Card(kKingRank, 3)), 1.0f);
}

TEST_F(GinRummyTest, TheDiscardIsTheLowestWeightAndATieIsDrawn) {
  CCardPile& hand = Hand({Card(3, 0), Card(8, 1), Card(11, 2)});
  table().ginKeepWeights[(3 - 1) * 4 + 0] = 5.0f;
  table().ginKeepWeights[(8 - 1) * 4 + 1] = 2.7f;
  table().ginKeepWeights[(11 - 1) * 4 + 2] = 8.0f;
  EXPECT_EQ(table().GinChooseDiscard(hand), 1);
  table().ginKeepWeights[(3 - 1) * 4 + 0] = 2.2f;  // truncated, it ties with the 2.7
  UseRandomSequence({1});
  EXPECT_EQ(table().GinChooseDiscard(hand), 1);
  UseRandomSequence({4});
  EXPECT_EQ(table().GinChooseDiscard(hand), 0);
  EXPECT_EQ(table().GinChooseDiscard(Hand({})), 0);
}

TEST_F(GinRummyTest, TheDiscardIsTakenWhenItOutweighsACardOrOneTimeInFiveOnATie) {
  CCardPile& hand = Hand({Card(3, 0), Card(8, 1)});
  table().ginKeepWeights[(3 - 1) * 4 + 0] = 4.0f;
  table().ginKeepWeights[(8 - 1) * 4 + 1] = 6.0f;
  UseRandomSequence({1});
  EXPECT_EQ(table().GinTakeDiscard(hand, 5.0f), 1);
  EXPECT_EQ(table().GinTakeDiscard(hand, 3.0f), 0);
  for (int draw : {0, 5, 10, 1, 3, 9}) {
    UseRandomSequence({draw});
    EXPECT_EQ(table().GinTakeDiscard(hand, 4.0f), draw % 5 == 0 ? 1 : 0) << draw;
  }
}

TEST_F(GinRummyTest, AWholeTurnOfEachPlayer) {
  Deal();
  ASSERT_EQ(Pile(kGinComputerHand).Count(), 10);
  ASSERT_EQ(Pile(kGinPlayerHand).Count(), 10);
  ASSERT_EQ(Pile(kGinDiscard).Count(), 1);
  EXPECT_EQ(CardsOnceProblem(table()), "");
  // Draw from the stock, discard the first card, end the turn.
  ClickAt(290, 240);
  ASSERT_EQ(Pile(kGinPlayerHand).Count(), 11);
  EXPECT_EQ(gin_.playerStep, 1);
  const int discarded = Pile(kGinPlayerHand).cards[0];
  DragTo(140, 450, 400, 215);
  ASSERT_EQ(Pile(kGinPlayerHand).Count(), 10);
  EXPECT_EQ(Pile(kGinDiscard).Top(), discarded);
  ClickAt(270, 550);
  ASSERT_EQ(gin_.turn, kGinComputerTurn);
  // The computer draws, discards and hands the turn back (or knocks).
  RunUntil(kGinPlayerTurn);
  if (gin_.turn == kGinPlayerTurn) {
    EXPECT_EQ(Pile(kGinComputerHand).Count(), 10);
    // It drew from the stock (the discard pile holds both discards) or took the player's discard.
    EXPECT_EQ(Pile(kGinDiscard).Count() + Pile(kGinStock).Count(), 2 + 30);
    EXPECT_EQ(gin_.playerStep, 0);
  }
  EXPECT_EQ(CardsOnceProblem(table()), "");
}

TEST_F(GinRummyTest, AKnockWithDeadwoodTenIsRefusedAndTheTurnPasses) {
  Deal();
  // Three melds and a king.
  const int cards[] = {Card(2, 2), Card(3, 2), Card(4, 2), Card(5, 0), Card(5, 1), Card(5, 3),
                       Card(6, 3), Card(7, 3), Card(8, 3), Card(kKingRank, 0)};
  for (int i = 0; i < 10; ++i) PutCard(kGinPlayerHand, i, cards[i]);
  ASSERT_EQ(CardsOnceProblem(table()), "");
  gin_.playerStep = 1;  // drawn and discarded
  ClickAt(400, 550);
  EXPECT_EQ(gin_.turn, kGinComputerTurn);
  EXPECT_NE(std::string(gin_.message).find("10"), std::string::npos);
  EXPECT_EQ(table().ginPlayerTotal + table().ginComputerTotal, 0);
}

TEST_F(GinRummyTest, APlayersKnockIsScored) {
  Deal();
  const int cards[] = {Card(2, 2), Card(3, 2), Card(4, 2), Card(5, 0), Card(5, 1), Card(5, 3),
                       Card(6, 3), Card(7, 3), Card(8, 3), Card(3, 0)};
  for (int i = 0; i < 10; ++i) PutCard(kGinPlayerHand, i, cards[i]);
  gin_.playerStep = 1;
  ClickAt(400, 550);
  ASSERT_EQ(gin_.turn, kGinScoring);
  EXPECT_EQ(gin_.deadwood[1], 3);
  int computer = 0, player = 0;
  GinScoreDeal(kGinPlayerKnocks, gin_.deadwood[0], 3, &computer, &player);
  EXPECT_EQ(table().ginPlayerTotal, player);
  EXPECT_EQ(table().ginComputerTotal, computer);
  // A click deals again, with the totals kept.
  ClickAt(400, 300);
  for (int i = 0; i < kBudget && gin_.play.state != kPlayPlaying; ++i) Frame();
  EXPECT_EQ(gin_.turn, kGinPlayerTurn);
  EXPECT_EQ(Pile(kGinPlayerHand).Count(), 10);
  EXPECT_EQ(table().ginPlayerTotal, player);
}

TEST_F(GinRummyTest, TheRestartCommandAndShiftRStartANewMatch) {
  Deal();
  for (int way = 0; way < 2; ++way) {
    table().ginPlayerTotal = 30;
    table().ginComputerTotal = 12;
    if (way == 0) {
      g_nextScreen = 100;
    } else {
      g_keyState[0x2A] = 0x80;
      g_keyState[0x13] = 0x80;
      g_newKeyLatch = 1;
    }
    Frame();
    ReleaseAll();
    EXPECT_EQ(g_nextScreen, -1) << way;
    EXPECT_EQ(table().ginPlayerTotal + table().ginComputerTotal, 0) << way;
    EXPECT_EQ(gin_.play.state, kPlayDealing) << way;
  }
}

TEST_F(GinRummyTest, TheComputersHandAndTheStockGiveNoCardToThePointer) {
  Deal();
  ClickAt(200, 80);  // on the computer's hand
  EXPECT_EQ(table().workPiles[0].Count(), 0);
  EXPECT_EQ(Pile(kGinComputerHand).Count(), 10);
  // A hand card let go over the computer's hand or the stock glides home.
  DragTo(140, 450, 200, 60);
  DragTo(140, 450, 290, 230);
  EXPECT_EQ(Pile(kGinPlayerHand).Count(), 10);
  EXPECT_EQ(Pile(kGinComputerHand).Count(), 10);
  EXPECT_EQ(CardsOnceProblem(table()), "");
}

TEST_F(GinRummyTest, AStockDownToTwoCardsVoidsTheDeal) {
  Deal();
  CCardPile& stock = Pile(kGinStock);
  while (stock.Count() > 2) stock.MoveCardTo(Pile(kGinDiscard), stock.Count() - 1, kFaceUp);
  Frame();
  EXPECT_EQ(gin_.turn, kGinScoring);
  EXPECT_EQ(table().ginPlayerTotal + table().ginComputerTotal, 0);
  ClickAt(400, 300);
  for (int i = 0; i < kBudget && gin_.play.state != kPlayPlaying; ++i) Frame();
  EXPECT_EQ(gin_.turn, kGinPlayerTurn);
  EXPECT_EQ(Pile(kGinStock).Count(), 31);
  // The computer's draw from an emptied stock voids the deal too.
  while (stock.Count() > 0) stock.MoveCardTo(Pile(kGinDiscard), stock.Count() - 1, kFaceUp);
  gin_.turn = kGinComputerTurn;
  RunUntil(kGinScoring);
  EXPECT_EQ(gin_.turn, kGinScoring);
}

TEST_F(GinRummyTest, WithAnEmptyDiscardPileTheComputerDrawsFromTheStock) {
  Deal();
  Pile(kGinDiscard).MoveCardTo(Pile(kGinStock), 0, kFaceDown);
  const int stock = Pile(kGinStock).Count();
  gin_.turn = kGinComputerTurn;
  for (int i = 0; i < kBudget && gin_.computerStep < 2; ++i) Frame();
  EXPECT_EQ(Pile(kGinStock).Count(), stock - 1);
  EXPECT_EQ(CardsOnceProblem(table()), "");
}

TEST_F(GinRummyTest, AMissingOrWrongTableIsToldAndLeft) {
  const std::string wrong = folder_.Path("three.tbl");
  auto layout = std::make_unique<TableLayout>();
  ClearLayout(*layout);
  for (int i = 0; i < 3; ++i) AddPile(*layout, 100 * i, 100, 5);
  ASSERT_EQ(WriteTableLayoutFile(wrong.c_str(), *layout), 1);
  for (const std::string& path : {folder_.Path("missing.tbl"), wrong}) {
    gin_.layoutPath = path;
    table().layout.pileCount = 7;
    int result = 1, frames = 0;
    while (result == 1 && frames < 1000) {
      result = Frame();
      ++frames;
    }
    EXPECT_EQ(result, 0) << path;
    EXPECT_GT(frames, 30) << path;
    EXPECT_EQ(table().layout.pileCount, 7) << path;
    EXPECT_EQ(gin_.newDealRequest, 1) << path;
  }
}

}  // namespace
