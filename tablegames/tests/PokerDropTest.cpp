// The falling-card poker game: the poker hands, the grid's scan, flash and removal, the score's
// weights, the landing, the fall speeds, the reserve, and scripted play at 30, 60 and 240 frames a
// second with the wrap, the pause and the sound requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "CardTestSupport.h"
#include "GameFlow.h"
#include "GameSettings.h"
#include "Input.h"
#include "Playfield.h"
#include "PokerDrop.h"

namespace {

int Id(int rank, int suit) { return CardIdOf(rank, suit); }

constexpr int kLeft = 0xCB, kRight = 0xCD, kUp = 0xC8, kDown = 0xD0, kPause = 0x19;

TEST(PokerHands, TheEvaluatorRanksEachHand) {
  struct Case {
    const char* name;
    int ranks[5];
    int suits[5];
    int rank, marks;
  };
  const Case cases[] = {
      {"royal flush", {10, 11, 12, 13, 14}, {2, 2, 2, 2, 2}, 1, 5},
      {"straight flush", {5, 6, 7, 8, 9}, {0, 0, 0, 0, 0}, 2, 5},
      {"four of a kind", {9, 9, 9, 9, 13}, {0, 1, 2, 3, 0}, 3, 4},
      {"full house", {3, 3, 3, 13, 13}, {0, 1, 2, 0, 1}, 4, 5},
      {"flush", {2, 5, 8, 11, 13}, {1, 1, 1, 1, 1}, 5, 5},
      {"straight", {5, 6, 7, 8, 9}, {0, 1, 2, 3, 0}, 6, 5},
      {"three of a kind", {7, 7, 7, 2, 13}, {0, 1, 2, 3, 0}, 7, 3},
      {"two pair", {4, 4, 9, 9, 13}, {0, 1, 2, 3, 0}, 8, 4},
      {"one pair", {4, 4, 9, 11, 13}, {0, 1, 2, 3, 0}, -1, 0},
      {"a five-high run is no straight", {14, 2, 3, 4, 5}, {0, 1, 2, 3, 0}, -1, 0},
      {"suited, it is a flush", {14, 2, 3, 4, 5}, {3, 3, 3, 3, 3}, 5, 5},
      {"ace-high run in mixed suits", {10, 11, 12, 13, 14}, {0, 1, 2, 3, 0}, 6, 5},
      {"shuffled order", {9, 13, 9, 2, 9}, {0, 0, 1, 3, 2}, 7, 3},
  };
  for (const Case& c : cases) {
    CCardHand hand;
    for (int i = 0; i < 5; ++i) hand.Append(Id(c.ranks[i], c.suits[i]));
    hand.madeHands[0] = 7;
    EXPECT_EQ(EvaluatePokerHand(hand), c.rank) << c.name;
    EXPECT_EQ(std::count_if(hand.madeHands, hand.madeHands + 5, [](int m) { return m != 0; }), c.marks) << c.name;
  }
  // The three of a kind marks the three sevens, not the others.
  CCardHand three;
  for (int id : {Id(7, 0), Id(2, 1), Id(7, 2), Id(13, 0), Id(7, 3)}) three.Append(id);
  EvaluatePokerHand(three);
  EXPECT_EQ(std::vector<int32_t>(three.madeHands, three.madeHands + 5), (std::vector<int32_t>{1, 0, 1, 0, 1}));
  CCardHand four;
  for (int id : {Id(7, 0), Id(2, 1), Id(7, 2), Id(13, 0)}) four.Append(id);
  EXPECT_EQ(EvaluatePokerHand(four), -1);
}

class PokerDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    field_ = std::make_unique<CPlayfield>();
    scene_.game()->playfield = field_.get();
    std::fill(std::begin(g_keyState), std::end(g_keyState), 0);
    g_mouseState = MouseState{};
    g_frameRate = 60.0f;
    g_escapeLatch = 0;
    drop_ = std::make_unique<CPokerDrop>();
    drop_->rulesDismissed = 1;
    drop_->Deal(table());
  }
  void TearDown() override {
    std::fill(std::begin(g_keyState), std::end(g_keyState), 0);
    g_frameRate = 60.0f;
    scene_.game()->playfield = nullptr;
    scene_.game()->inGameMenuOpen = 0;
  }
  CCardTable& table() { return scene_.table(); }
  CPokerDrop& drop() { return *drop_; }
  int32_t* sounds() { return field_->Settings->SoundRequest; }
  void Fill(int column, std::initializer_list<int> ids) {
    CCardHand& hand = drop().columns[column];
    hand.Clear();
    for (int id : ids) hand.Append(id);
    hand.y = PokerColumnY(hand.count);
  }
  // One frame at the frame rate; the sound requests it left are kept in `heard` and taken, as the
  // sound cues take them.
  int Frame() {
    const int result = drop().Run(table(), 0);
    for (int word = 0; word < 4; ++word) {
      if (sounds()[word]) heard.push_back(word * 10 + sounds()[word]);
      sounds()[word] = 0;
    }
    return result;
  }
  int Heard(int word, int value) const { return static_cast<int>(std::count(heard.begin(), heard.end(), word * 10 + value)); }

  CCardScene scene_{800, 600, CardArt::kGenerated, true};
  std::unique_ptr<CPlayfield> field_;
  std::unique_ptr<CPokerDrop> drop_;
  std::vector<int> heard;
};

TEST_F(PokerDropTest, TheScanCountsEachLineAndMarksItsCards) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> columns;
    int result;
    std::vector<int> counters;  // the nine counters after the scan
    int marked;                 // the cards marked for removal
  };
  const Case cases[] = {
      {"a straight flush on the bottom row",
       {{Id(5, 0)}, {Id(6, 0)}, {Id(7, 0)}, {Id(8, 0)}, {Id(9, 0)}}, 1, {0, 1, 0, 0, 0, 0, 0, 0, 0}, 5},
      {"a column and a row share a card",
       {{Id(2, 0), Id(3, 0), Id(4, 0), Id(5, 0), Id(6, 0)}, {Id(2, 2)}, {Id(2, 1)}, {Id(13, 3)}, {Id(13, 2)}},
       1, {0, 1, 0, 1, 0, 0, 0, 0, 0}, 9},
      {"the rising diagonal",
       {{Id(10, 2)}, {Id(2, 0), Id(11, 2)}, {Id(4, 1), Id(3, 3), Id(12, 2)},
        {Id(7, 3), Id(5, 1), Id(6, 0), Id(13, 2)}, {Id(9, 0), Id(8, 1), Id(2, 3), Id(3, 1), Id(14, 2)}},
       1, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 5},
      {"nothing to find",
       {{Id(10, 2)}, {Id(2, 0), Id(4, 0)}, {Id(4, 1), Id(3, 3), Id(12, 2)},
        {Id(7, 3), Id(5, 1), Id(6, 0), Id(13, 2)}, {Id(9, 0), Id(8, 1), Id(2, 3), Id(3, 1), Id(14, 2)}},
       0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    drop().Deal(table());
    for (int col = 0; col < kPokerColumns; ++col) {
      CCardHand& hand = drop().columns[col];
      hand.Clear();
      for (int id : c.columns[col]) hand.Append(id);
    }
    table().pokerPhase = 1;
    sounds()[kSoundRowRemoved] = 0;
    EXPECT_EQ(table().ScorePokerGrid(drop().columns), c.result) << c.name;
    EXPECT_EQ(std::vector<int>(table().pokerCounters, table().pokerCounters + 9), c.counters) << c.name;
    int marked = 0;
    for (const CCardHand& hand : drop().columns) marked += static_cast<int>(std::count(hand.madeHands, hand.madeHands + 5, -1));
    EXPECT_EQ(marked, c.marked) << c.name;
    EXPECT_EQ(sounds()[kSoundRowRemoved], c.result ? kRequestStart : 0) << c.name;
  }
}

TEST_F(PokerDropTest, TheFlashEndsAtAnyFrameRateAndTheCardsAboveFallIntoPlace) {
  for (float rate : {30.0f, 60.0f, 1000.0f}) {
    g_frameRate = rate;
    drop().Deal(table());
    // A straight flush on the bottom row, with a king on top of column 2.
    Fill(0, {Id(5, 0)});
    Fill(1, {Id(6, 0)});
    Fill(2, {Id(7, 0), Id(13, 3)});
    Fill(3, {Id(8, 0)});
    Fill(4, {Id(9, 0)});
    for (CCardHand& hand : drop().columns) hand.x = 300;
    table().pokerPhase = 1;
    ASSERT_EQ(table().ScorePokerGrid(drop().columns), 1);
    table().pokerPhase = 2;
    int frames = 0, result = 1;
    while (result == 1 && frames < 10 * static_cast<int>(rate)) {
      result = table().ScorePokerGrid(drop().columns);
      drop().columns[2].Draw(table().cards, -1, 1);
      ++frames;
    }
    EXPECT_EQ(result, 2) << rate;
    EXPECT_LT(frames, 2 * static_cast<int>(rate)) << rate;  // a second's flash and a short fall
    EXPECT_EQ(drop().columns[0].count, 0);
    ASSERT_EQ(drop().columns[2].count, 1);
    EXPECT_EQ(drop().columns[2].cards[0], Id(13, 3));
    EXPECT_EQ(drop().columns[2].y, PokerColumnY(1));
    EXPECT_EQ(drop().columns[2].drawnY, static_cast<int>(PokerColumnY(1)));
  }
  int32_t counters[9] = {1, 1, 1, 1, 1, 1, 1, 1, 0};
  EXPECT_EQ(scene_.game()->DrawScorePanel(counters), 555);
}

TEST_F(PokerDropTest, ACardLandsOnItsColumnOrEndsTheGameOnAFullOne) {
  CPokerDrop& game = drop();
  game.NextCard(table());
  ASSERT_EQ(game.falling.count, 1);
  EXPECT_EQ(game.falling.x, game.columns[2].x);
  EXPECT_EQ(game.falling.y, 0.0f);
  table().pokerPaused = 1;  // no fall of its own: the test puts the card where it wants it

  // Over the empty column it lands only below the base line.
  game.falling.y = PokerColumnY(0) - 10;
  EXPECT_EQ(game.FallAndLand(table()), 0);
  game.falling.y = PokerColumnY(0) + 1;
  EXPECT_EQ(game.FallAndLand(table()), 1);
  EXPECT_EQ(game.columns[2].count, 1);
  EXPECT_EQ(table().pokerPhase, 1);
  EXPECT_EQ(sounds()[kSoundLock], kRequestStart);
  EXPECT_EQ(sounds()[kSoundOutsideWell], kRequestStop);

  // Over a column of one to four it lands as soon as they touch.
  for (int n = 1; n <= 4; ++n) {
    table().pokerPhase = 0;
    Fill(2, {});
    for (int i = 0; i < n; ++i) game.columns[2].Append(Id(2 + i, 1));
    game.columns[2].y = PokerColumnY(n);
    game.falling.Clear();
    game.falling.Append(Id(14, 0));
    game.falling.y = game.columns[2].y - SmallCardHeight() - 1;
    EXPECT_EQ(game.FallAndLand(table()), 0) << n;
    game.falling.y += 2;
    EXPECT_EQ(game.FallAndLand(table()), 1) << n;
    EXPECT_EQ(game.columns[2].count, n + 1);
    EXPECT_EQ(game.columns[2].y, PokerColumnY(n + 1));
  }

  // Held against a column with a side key, it hovers and says so once per hold.
  game.falling.Clear();
  game.falling.Append(Id(14, 0));
  game.falling.y = game.columns[2].y - 10;
  g_keyState[kLeft] = 0x80;
  game.sideLatch = 1;
  sounds()[kSoundLanding] = 0;
  table().pokerPaused = 0;
  const float y = game.falling.y;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(game.FallAndLand(table()), 0);
  EXPECT_EQ(game.falling.y, y);
  EXPECT_EQ(sounds()[kSoundLanding], kRequestStart);
  EXPECT_EQ(game.sideLatch, 0);
  g_keyState[kLeft] = 0;

  // On a full column the game is over and the menu opens; its back entry starts a new game.
  EXPECT_EQ(game.FallAndLand(table()), 0);
  EXPECT_EQ(game.gameOver, 1);
  EXPECT_EQ(scene_.game()->inGameMenuOpen, 1);
  EXPECT_EQ(game.ActOnMenu(table(), 0), 1);
  EXPECT_EQ(game.state, 0);
  EXPECT_EQ(game.gameOver, 0);
  EXPECT_EQ(game.columns[2].count, 0);
  EXPECT_EQ(scene_.game()->inGameMenuOpen, 0);
}

TEST_F(PokerDropTest, TheFallSpeedsAndDownHeldFromOneCardToTheNext) {
  CPokerDrop& game = drop();
  game.NextCard(table());
  struct Case {
    const char* name;
    float y;
    int down, latch, paused;
    float speed;
  };
  const Case cases[] = {
      {"above the entry line", 10, 0, 0, 0, 0.35f},  {"below it", 100, 0, 0, 0, 1.0f},
      {"Down with its latch", 10, 1, 1, 0, 20.0f},   {"Down without it", 100, 1, 0, 0, 1.0f},
      {"paused", 100, 1, 1, 1, 0.0f},
  };
  for (const Case& c : cases) {
    game.falling.y = c.y;
    g_keyState[kDown] = c.down ? 0x80 : 0;
    game.downLatch = c.latch;
    table().pokerPaused = c.paused;
    EXPECT_EQ(game.FallSpeed(table()), c.speed) << c.name;
  }
  table().pokerPaused = 0;
  g_keyState[kDown] = 0;

  // Down pressed and held: the card drops, lands, and the next falls at the base speed.
  game.Deal(table());
  Frame();
  g_keyState[kDown] = 0x80;
  int frames = 0;
  while (game.columns[2].count == 0 && frames++ < 600) Frame();
  ASSERT_EQ(game.columns[2].count, 1);
  EXPECT_LT(frames, 30);  // well under half a second
  while ((game.falling.count == 0 || game.falling.y < 60) && frames++ < 900) Frame();
  ASSERT_EQ(game.falling.count, 1);
  EXPECT_EQ(game.FallSpeed(table()), 1.0f);
  g_keyState[kDown] = 0;
}

TEST_F(PokerDropTest, TheReserveParksRotatesAndSwaps) {
  CPokerDrop& game = drop();
  const int order[] = {Id(2, 0), Id(3, 0), Id(4, 0), Id(5, 0)};
  std::copy(order, order + 4, table().deckOrder);
  game.NextCard(table());
  game.falling.x = 123;
  game.falling.y = 77;
  auto up = [&] {
    game.upLatch = 1;
    g_keyState[kUp] = 0x80;
    game.UseReserve(table());
    g_keyState[kUp] = 0;
  };
  up();
  EXPECT_EQ(std::vector<int32_t>(game.reserve.cards, game.reserve.cards + game.reserve.count),
            (std::vector<int32_t>{order[0]}));
  EXPECT_EQ(game.falling.cards[0], order[1]);
  EXPECT_EQ(game.falling.x, 123.0f);
  EXPECT_EQ(game.falling.y, 77.0f);
  up();
  EXPECT_EQ(game.falling.cards[0], order[2]);
  up();  // two reserved: the three cards rotate
  EXPECT_EQ(game.falling.cards[0], order[1]);
  EXPECT_EQ(std::vector<int32_t>(game.reserve.cards, game.reserve.cards + 2), (std::vector<int32_t>{order[2], order[0]}));
  // A held Up acts once.
  g_keyState[kUp] = 0x80;
  game.UseReserve(table());
  game.UseReserve(table());
  g_keyState[kUp] = 0;
  EXPECT_EQ(game.falling.cards[0], order[1]);
  // The deck used up, one card reserved: the two swap.
  game.reserve.count = 1;
  table().nextCard = kPlayingCards;
  const int falling = game.falling.cards[0], kept = game.reserve.cards[0];
  up();
  EXPECT_EQ(game.falling.cards[0], kept);
  EXPECT_EQ(game.reserve.cards[0], falling);
}

// Played through the frames at three frame rates: the first card takes the same game time to
// land; a card steered right past the last column wraps into the first, drawn at both edges
// meanwhile; the pause holds everything; every sound request comes when it should.
TEST_F(PokerDropTest, ScriptedPlayKeepsItsTimeAtEveryFrameRate) {
  for (float rate : {30.0f, 60.0f, 240.0f}) {
    g_frameRate = rate;
    heard.clear();
    drop().Deal(table());
    int frames = 0;
    while (drop().columns[2].count == 0 && frames < 20 * rate) {
      Frame();
      ++frames;
    }
    const float seconds = static_cast<float>(frames) / rate;
    EXPECT_GT(seconds, 4.5f) << rate;
    EXPECT_LT(seconds, 5.1f) << rate;
    EXPECT_EQ(Heard(kSoundLock, kRequestStart), 1) << rate;

    // The next card: steered right until it wraps, then let go; it settles in column 0.
    while (drop().falling.count == 0) Frame();
    for (int i = 0; i < 10; ++i) Frame();
    g_keyState[kRight] = 0x80;
    int wrapped = 0;
    for (int i = 0; i < rate * 0.25f; ++i) {
      Frame();
      wrapped |= drop().wrapRight;
    }
    g_keyState[kRight] = 0;
    EXPECT_TRUE(wrapped) << rate;
    EXPECT_EQ(Heard(kSoundOutsideWell, kRequestStart), 1) << rate;
    for (int i = 0; i < rate * 0.25f; ++i) Frame();
    EXPECT_EQ(drop().pokerColumn, 0) << rate;
    EXPECT_EQ(drop().falling.x, drop().columns[0].x) << rate;
    EXPECT_EQ(drop().wrapRight, 0) << rate;
    EXPECT_GE(Heard(kSoundOutsideWell, kRequestStop), 2) << rate;  // the landing's and the wrap's end

    // The pause: nothing falls until P is pressed again.
    g_keyState[kPause] = 0x80;
    Frame();
    g_keyState[kPause] = 0;
    EXPECT_EQ(table().pokerPaused, 1);
    const float y = drop().falling.y;
    for (int i = 0; i < rate; ++i) Frame();
    EXPECT_EQ(drop().falling.y, y) << rate;
    g_keyState[kPause] = 0x80;
    Frame();
    g_keyState[kPause] = 0;
    EXPECT_EQ(table().pokerPaused, 0);
    Frame();
    EXPECT_GT(drop().falling.y, y) << rate;

    // Into the reserve, and Escape opens the menu only with its latch.
    g_keyState[kUp] = 0x80;
    Frame();
    g_keyState[kUp] = 0;
    EXPECT_EQ(drop().reserve.count, 1) << rate;
    g_keyState[0x01] = 0x80;
    Frame();
    EXPECT_EQ(scene_.game()->inGameMenuOpen, 0);
    g_escapeLatch = 1;
    Frame();
    g_keyState[0x01] = 0;
    EXPECT_EQ(scene_.game()->inGameMenuOpen, 1);
    EXPECT_EQ(g_escapeLatch, 0);
    EXPECT_EQ(table().pokerPaused, 1);
    EXPECT_EQ(drop().ActOnMenu(table(), 2), 0);  // leave
    EXPECT_EQ(g_pointerMode, 1);
  }
}

// Steered left past the first column the card ends in the last; steered into a column that stands
// as high as the card, it is put back beside it.
TEST_F(PokerDropTest, SteeringWrapsLeftAndStopsAtAFilledColumn) {
  CPokerDrop& game = drop();
  game.NextCard(table());
  game.falling.y = 200;
  table().pokerPaused = 0;
  auto hold = [&](int key, float seconds) {
    g_keyState[key] = 0x80;
    for (int i = 0; i < seconds * 60; ++i) game.MoveSideways(table());
    g_keyState[key] = 0;
  };
  hold(kLeft, 0.25f);
  EXPECT_EQ(game.wrapLeft, 1);
  EXPECT_EQ(game.pokerColumn, 4);
  for (int i = 0; i < 30; ++i) game.MoveSideways(table());
  EXPECT_EQ(game.falling.x, game.columns[4].x);
  EXPECT_EQ(game.wrapLeft, 0);

  // Column 2 stands five cards high, up to the card: steering left from column 4 stops at 3.
  Fill(2, {Id(2, 0), Id(3, 0), Id(4, 0), Id(5, 0), Id(6, 0)});
  game.falling.y = game.columns[2].y + 10;
  hold(kLeft, 0.5f);
  EXPECT_EQ(game.falling.x, game.columns[3].x);
  EXPECT_EQ(game.pokerColumn, 3);
}

TEST_F(PokerDropTest, F2LeavesAndAWrapsLoopStopsWithIt) {
  drop().NextCard(table());
  drop().wrapRight = 1;
  g_keyState[0x3C] = 0x80;
  EXPECT_EQ(Frame(), 0);
  g_keyState[0x3C] = 0;
  EXPECT_EQ(drop().state, 0);
  EXPECT_EQ(drop().falling.count, 0);
  EXPECT_EQ(Heard(kSoundOutsideWell, kRequestStop), 1);
  EXPECT_EQ(g_pointerMode, 1);
}

}  // namespace
