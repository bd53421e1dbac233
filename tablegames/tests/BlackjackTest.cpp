// Blackjack: the hands' values, the dealer's rule, the compare, splits and the money as tables;
// the shoe's deal and shares; a busted split hand and a shoe that runs out mid-hand; a hand
// played through the screen's frames.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "Blackjack.h"
#include "CardTestSupport.h"
#include "Display.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "PanelKit.h"
#include "Pixels.h"

namespace {

int Id(int rank, int suit) { return CardIdOf(rank, suit); }

TEST(BlackjackRules, HandValuesCountSoftAndHardAces) {
  struct Case {
    std::vector<int> ranks;
    int total, soft;
  };
  const Case cases[] = {
      {{14, 6}, 17, 1},      {{6, 14}, 17, 1},  {{14, 14}, 12, 1}, {{10, 6, 14}, 17, 0},
      {{14, 5, 10}, 16, 0},  {{13, 12}, 20, 0}, {{14, 14, 14, 14, 10}, 14, 0}, {{11, 2}, 12, 0},
  };
  for (const Case& c : cases) {
    int total = 0, soft = 0;
    for (int rank : c.ranks) BlackjackAddCard(&total, &soft, rank);
    EXPECT_EQ(total, c.total) << "cards " << c.ranks.size() << " first " << c.ranks[0];
    EXPECT_EQ(soft, c.soft) << "cards " << c.ranks.size() << " first " << c.ranks[0];
  }
}

TEST(BlackjackRules, TheDealerDrawsToSeventeenAndChasesWithASoftTotal) {
  struct Case {
    const char* name;
    int total, soft, player;
    BlackjackDealerAction action;
    int totalAfter;
  };
  const Case cases[] = {
      {"soft 18 against 19 turns the ace", 18, 1, 19, kDealerSoftens, 8},
      {"soft 18 against 18 stands", 18, 1, 18, kDealerStands, 18},
      {"hard 16 draws", 16, 0, 20, kDealerDraws, 16},
      {"17 stands", 17, 0, 20, kDealerStands, 17},
      {"soft 17 against 16 stands", 17, 1, 16, kDealerStands, 17},
      {"over with a soft ace turns it", 25, 1, 20, kDealerSoftens, 15},
      {"over without busts", 23, 0, 20, kDealerBusts, 23},
  };
  for (const Case& c : cases) {
    int total = c.total, soft = c.soft;
    EXPECT_EQ(BlackjackDealerStep(&total, &soft, c.player), c.action) << c.name;
    EXPECT_EQ(total, c.totalAfter) << c.name;
  }
  // The softened 18 goes on drawing against the 19.
  int total = 8, soft = 0;
  EXPECT_EQ(BlackjackDealerStep(&total, &soft, 19), kDealerDraws);
}

TEST(BlackjackRules, TheCompareAndTheSplitsAndTheDeckCount) {
  struct Compare {
    int player, dealer, flag, outcome;
  };
  const Compare compares[] = {
      {21, 21, 2, kOutcomeLose},  // 21 by three cards against the dealer's blackjack
      {21, 21, 1, kOutcomePush},  // both blackjacks
      {19, 22, 0, kOutcomeWin},   {22, 22, 0, kOutcomeLose}, {18, 18, 0, kOutcomePush},
      {17, 18, 0, kOutcomeLose},  {20, 18, 0, kOutcomeWin},  {23, 19, 0, kOutcomeLose},
  };
  for (const Compare& c : compares)
    EXPECT_EQ(BlackjackCompare(c.player, c.dealer, c.flag), c.outcome) << c.player << " against " << c.dealer;

  EXPECT_TRUE(BlackjackSplitAllowed(13, 11));
  EXPECT_FALSE(BlackjackSplitAllowed(13, 9));
  EXPECT_TRUE(BlackjackSplitAllowed(8, 8));
  EXPECT_TRUE(BlackjackSplitAllowed(14, 14));
  EXPECT_FALSE(BlackjackSplitAllowed(10, 14));

  EXPECT_EQ(BlackjackNextDeckCount(8), 1);
  EXPECT_EQ(BlackjackNextDeckCount(1), 2);
  EXPECT_EQ(BlackjackNextDeckCount(0), 1);
}

class BlackjackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    scene_.game()->LayoutDialogFrame(1);
    g_mouseState = MouseState{};
    std::fill(std::begin(g_keyState), std::end(g_keyState), 0);
    g_frameRate = 60.0f;
    bj_.deckCount = 1;
    bj_.rulesDismissed = 1;
    bj_.NewTable(table());
    bj_.NewHand(table());
  }
  void TearDown() override {
    g_mouseState = MouseState{};
    std::fill(std::begin(g_keyState), std::end(g_keyState), 0);
    g_frameRate = 60.0f;
  }
  CCardTable& table() { return scene_.table(); }
  // The next shoe cards are these, in this order.
  void Rig(std::initializer_list<int> ids) {
    int place = table().nextCard;
    for (int id : ids) table().shoeOrder[place++] = id;
  }
  // The bet made and the opening cards dealt.
  void StartHand(int bet) {
    bj_.bet = bet;
    bj_.phase = 2;
    bj_.dealStep = 1;
    bj_.PlayHand(table());
  }
  // The dealer plays until it has an outcome (or gives up after a minute of frames).
  void RunDealer() {
    for (int frame = 0; frame < 3600 && bj_.outcome == kOutcomeDealerActs; ++frame) bj_.DealerTurn(table());
    if (bj_.outcome == kOutcomeCompare)
      bj_.outcome = BlackjackCompare(bj_.playerTotal, bj_.dealerTotal, bj_.blackjackFlag);
  }

  CCardScene scene_{800, 600, CardArt::kGenerated, true};
  CBlackjack bj_;
};

TEST_F(BlackjackTest, TheShoesDealRecordsItsPlaceAndTheShares) {
  CCardHand hand;
  table().ShuffleShoe(1, 1);
  Rig({Id(14, 0)});
  ASSERT_EQ(table().DealShoeCardToHand(&hand, 1), 1);
  EXPECT_EQ(hand.count, 1);
  EXPECT_EQ(hand.shoePositions[0], 0);
  EXPECT_EQ(table().shoeFaceUp[0], 0);
  EXPECT_EQ(table().rankTally[14], 1);
  EXPECT_NEAR(table().rankShare[14], 3.0f / 51.0f * 100.0f, 1e-3);  // 5.882
  EXPECT_NEAR(table().rankShare[5], 4.0f / 51.0f * 100.0f, 1e-3);
  // To the last card: the shares stay finite and the empty shoe deals nothing.
  while (table().nextCard < table().shoeSize) {
    hand.Clear();
    ASSERT_EQ(table().DealShoeCardToHand(&hand, 0), 1);
  }
  for (float share : table().rankShare) EXPECT_TRUE(std::isfinite(share));
  EXPECT_EQ(table().rankShare[14], 0.0f);
  hand.Clear();
  EXPECT_EQ(table().DealShoeCardToHand(&hand, 0), 0);
  EXPECT_EQ(hand.count, 0);
}

TEST_F(BlackjackTest, AnOpeningTwentyOneStandsRaisesTheBetAndWins) {
  Rig({Id(14, 0), Id(13, 1), Id(10, 2), Id(9, 3)});
  StartHand(40);
  EXPECT_EQ(bj_.playerTotal, 21);
  EXPECT_EQ(bj_.blackjackFlag, 1);
  EXPECT_EQ(bj_.bet, 60);
  EXPECT_EQ(bj_.outcome, kOutcomeDealerActs);
  RunDealer();
  EXPECT_EQ(bj_.outcome, kOutcomeWin);
  bj_.Settle();
  EXPECT_EQ(bj_.money, 560);
}

TEST_F(BlackjackTest, LosingTheLastMoneyAndDoublingIntoABust) {
  // All the money on a losing hand: the bank gives 500 again.
  Rig({Id(10, 0), Id(7, 1), Id(10, 2), Id(9, 3)});
  StartHand(500);
  bj_.standRequest = 1;
  bj_.PlayHand(table());
  RunDealer();
  EXPECT_EQ(bj_.outcome, kOutcomeLose);
  bj_.Settle();
  EXPECT_EQ(bj_.money, 500);

  // A double that goes over loses twice the bet.
  bj_.NewHand(table());
  Rig({Id(10, 0), Id(6, 1), Id(10, 2), Id(7, 3), Id(13, 0)});
  StartHand(50);
  bj_.doubleRequest = bj_.hitRequest = 1;
  bj_.PlayHand(table());
  EXPECT_EQ(bj_.playerTotal, 26);
  EXPECT_EQ(bj_.outcome, kOutcomeLose);
  EXPECT_EQ(bj_.bet, 100);
  bj_.Settle();
  EXPECT_EQ(bj_.money, 400);
}

TEST_F(BlackjackTest, SplitAcesStartBothHandsAtASoftEleven) {
  Rig({Id(14, 0), Id(14, 1), Id(10, 2), Id(7, 3), Id(9, 0)});
  StartHand(20);
  bj_.splitState = 1;
  bj_.PlayHand(table());
  EXPECT_EQ(bj_.splitState, 2);
  EXPECT_EQ(bj_.split.count, 1);
  EXPECT_EQ(bj_.otherTotal, 11);
  EXPECT_EQ(bj_.otherSoft, 1);
  EXPECT_EQ(bj_.player.count, 2);  // the first hand took its card: ace and nine
  EXPECT_EQ(bj_.playerTotal, 20);
  EXPECT_EQ(bj_.playerSoft, 1);
}

TEST_F(BlackjackTest, ABustedSecondSplitHandIsNotPaidWhenTheDealerBusts) {
  // Eights split: the first hand makes 18, the second 8 + 9 + K goes over; the dealer's 16 draws
  // a ten and goes over too. Only the first hand is paid.
  Rig({Id(8, 0), Id(8, 2), Id(10, 3), Id(6, 1), Id(10, 1), Id(9, 3), Id(13, 2), Id(10, 0)});
  StartHand(50);
  bj_.splitState = 1;
  bj_.PlayHand(table());  // the split and the first hand's card
  EXPECT_EQ(bj_.playerTotal, 18);
  bj_.standRequest = 1;
  bj_.PlayHand(table());  // the second hand comes in
  bj_.PlayHand(table());  // and takes its card
  EXPECT_EQ(bj_.splitState, 3);
  EXPECT_EQ(bj_.playerTotal, 17);
  EXPECT_EQ(bj_.otherTotal, 18);
  bj_.hitRequest = 1;
  bj_.PlayHand(table());
  EXPECT_EQ(bj_.playerTotal, 27);
  EXPECT_EQ(bj_.outcome, kOutcomeDealerActs);  // the first hand still stands against the dealer
  RunDealer();
  EXPECT_EQ(bj_.dealerTotal, 26);
  EXPECT_EQ(bj_.outcome, kOutcomeLose);
  bj_.Settle();
  EXPECT_EQ(bj_.money, 500);  // + 50 for the first hand, - 50 for the busted second
}

TEST_F(BlackjackTest, AShoeThatRunsOutMidHandIsShuffledAnewAndTheDealerFinishes) {
  // One deck with two cards left: the opening cards empty it and the dealer draws on.
  table().nextCard = table().shoeSize - 4;
  Rig({Id(10, 0), Id(9, 1), Id(2, 2), Id(3, 3)});
  StartHand(10);
  EXPECT_EQ(table().nextCard, table().shoeSize);
  bj_.standRequest = 1;
  bj_.PlayHand(table());
  RunDealer();
  EXPECT_NE(bj_.outcome, kOutcomeDealerActs);
  EXPECT_GE(bj_.dealerTotal, 17);
  EXPECT_GE(bj_.dealer.count, 3);
  EXPECT_LT(table().nextCard, table().shoeSize);
}

TEST_F(BlackjackTest, TypedBetsStopAtTheMoneyWithoutOverflow) {
  // A key pressed for a frame, after a frame with no betting key down.
  auto type = [&](int code) {
    bj_.keyLatch = 1;
    g_keyState[code] = 0x80;
    bj_.Bet(table());
    g_keyState[code] = 0;
  };
  bj_.bet = 0;
  type(0x02);  // 1
  type(0x50);  // keypad 2
  EXPECT_EQ(bj_.bet, 12);
  type(0x0E);  // Backspace
  EXPECT_EQ(bj_.bet, 1);
  bj_.money = INT32_MAX - 5;
  for (int i = 0; i < 12; ++i) type(0x0A);  // 9, again and again
  EXPECT_EQ(bj_.bet, INT32_MAX - 5);
  type(0x1C);  // Enter
  EXPECT_EQ(bj_.phase, 2);
  EXPECT_EQ(bj_.dealStep, 1);
}

TEST_F(BlackjackTest, AHandPlaysThroughTheScreensFrames) {
  auto frame = [&] { return RunClassicCardScreen(table(), bj_, 0); };
  bj_.Reset(table());
  for (int i = 0; i < 5; ++i) ASSERT_EQ(frame(), 1);
  EXPECT_EQ(bj_.tableState, 1);
  EXPECT_EQ(bj_.money, 500);
  EXPECT_EQ(bj_.bet, 25);
  Rig({Id(10, 0), Id(9, 1), Id(10, 2), Id(7, 3)});
  g_keyState[0x1C] = 0x80;  // Enter deals
  frame();
  g_keyState[0x1C] = 0;
  frame();
  ASSERT_EQ(bj_.phase, 2);
  EXPECT_EQ(bj_.player.count, 2);
  EXPECT_EQ(bj_.dealer.count, 2);
  // A click on Stand (the second box on the bottom band), then the dealer and the result's delay.
  const LayoutLine* band = scene_.game()->panels[kPanelDialogFrame].lines[7];
  ASSERT_NE(band, nullptr);
  g_pointer.x = 172 + 40;
  g_pointer.y = band->y + 30;
  g_pointer.width = g_pointer.height = 10;
  g_mouseState.buttons[0] = 0x80;
  frame();
  g_mouseState.buttons[0] = 0;
  EXPECT_EQ(bj_.outcome, kOutcomeDealerActs);
  int frames = 0;
  while (bj_.tableState == 1 && frames < 60 * 30) {
    frame();
    ++frames;
  }
  EXPECT_LT(frames, 60 * 30);
  EXPECT_EQ(bj_.money, 525);  // 19 against 17
}

// The statistics panel at 640 x 480: black inside, red rules, and everything on the back buffer.
TEST(BlackjackStatistics, ThePanelFitsTheSmallDisplay) {
  CCardScene scene(640, 480, CardArt::kMissing, false);
  ASSERT_TRUE(scene.ok());
  g_uiScale = 0.8f;
  scene.table().ShuffleShoe(2, 1);
  FillSurface(g_backBuffer, 0x07E0, nullptr);
  scene.table().DrawShoeStatistics(1);
  EXPECT_EQ(PixelAt(g_backBuffer, 320, 360), 0x07E0);  // a non-zero flag draws nothing
  scene.table().DrawShoeStatistics(0);
  EXPECT_EQ(PixelAt(g_backBuffer, 20, 330), 0x0000);  // inside the box, left of the text
  EXPECT_EQ(PixelAt(g_backBuffer, 100, Scaled(398.0f)), 0xF800);  // the top rule
  EXPECT_EQ(PixelAt(g_backBuffer, 5, 330), 0x07E0);    // outside it
  g_uiScale = 1.0f;
}

}  // namespace
