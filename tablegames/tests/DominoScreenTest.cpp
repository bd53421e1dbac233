// The dominoes screen, frame by frame with the mouse and keys as a player uses them: whole rounds
// of every set-up preset to their end and their scores, the set-up taken once, passing and drawing
// only on the human's turn, rule set 2's extra move, a block ending by pip count, the timers in
// seconds, the keys, and a drop beside every zone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "CardPictures.h"
#include "CardTestSupport.h"
#include "Display.h"
#include "DominoPictures.h"
#include "DominoScreen.h"
#include "DominoTestSupport.h"
#include "DominoesSetup.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "HostBmp.h"
#include "Input.h"

namespace {

constexpr int kKeyEscape = 0x01, kKeyW = 0x11, kKeyR = 0x13, kKeyP = 0x19, kKeyF1 = 0x3B, kKeyF2 = 0x3C;

uint32_t g_seed = 1;
int SeededRandom() {
  g_seed = g_seed * 1103515245u + 12345u;
  return static_cast<int>((g_seed >> 16) & 0x7FFF);
}

class DominoScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(800, 600, false); }
  void Start(int width, int height, bool withGame) {
    scene_.reset();
    scene_ = std::make_unique<CCardScene>(width, height, CardArt::kGenerated, withGame);
    ASSERT_TRUE(scene_->ok());
    table().LoadCardGraphics();
    table().dominoesSetup = words_;
    WriteDominoesPreset(words_, 0);
    g_frameRate = 15.0f;
    g_mouseState = MouseState{};
    g_clickLatch = 0;
    g_newKeyLatch = 0;
    PointAt(400, 5);
    g_seed = 7;
    SetCardRandom(SeededRandom);
  }
  void TearDown() override {
    g_mouseState = MouseState{};
    g_frameRate = 60.0f;
    ReleaseKeys();
  }
  CCardTable& table() { return scene_->table(); }
  CDominoBoard& board() { return scene_->table().dominoBoard; }

  // The pointer's hot spot at a layout point, its box around it.
  void PointAt(int x, int y) {
    g_pointerX = DisplayFromLayout(x);
    g_pointerY = DisplayFromLayout(y);
    g_pointer.x = g_pointerX - 5;
    g_pointer.y = g_pointerY - 5;
    g_pointer.width = g_pointer.height = 10;
  }
  void ReleaseKeys() {
    for (uint8_t& key : g_keyWentDown) key = 0;
    for (uint8_t& key : g_keyState) key = 0;
    g_newKeyLatch = 0;
  }
  int Frame() { return screen_.Frame(table()); }
  // A click of the button at the layout point: the button goes down with a click pending for one
  // frame, then up.
  int ClickAt(int x, int y, int button = 0) {
    PointAt(x, y);
    g_mouseState.buttons[button] = 0x80;
    g_clickLatch = 1;
    const int result = Frame();
    g_mouseState.buttons[button] = 0;
    g_clickLatch = 0;
    return result;
  }
  int Press(int key) {
    g_keyState[key] = 0x80;
    g_keyWentDown[key] = 1;
    g_newKeyLatch = 1;
    const int result = Frame();
    ReleaseKeys();
    return result;
  }
  int FramesUntil(bool (*done)(const CDominoBoard&), int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done(board())) return i;
      Frame();
    }
    return limit;
  }
  void ClickButton() { ClickAt(kDominoButtonX + 60, kDominoButtonY + 17); }

  // The human's move, as a player makes it: a tile that fits some end is picked up from the hand
  // and dropped where only that end's zone lies under it; with none, the shown button. 1 once a
  // tile went to the line.
  int HumanMove() {
    CDominoBoard& b = board();
    const int before = b.lineLength;
    for (int j = 0; j < b.handSizes[0]; ++j) {
      const int tile = b.hands[0][j];
      int dropX = 400, dropY = 200;
      if (b.lineLength > 0 && !FindDrop(j, &dropX, &dropY)) continue;
      ClickAt(CDominoBoard::HandPlaceX(j) + 30, kDominoHandY + 20);
      if (screen_.pickedPlace != j) return 0;
      ClickAt(dropX, dropY);
      if (b.lineLength > before) return 1;
      EXPECT_EQ(b.tiles[tile].y, kDominoHandY) << "a failed drop goes back to the hand";
    }
    ClickButton();
    return 0;
  }
  // One frame, or the human's move when it is the human's to make.
  void PlayOn() {
    const CDominoBoard& b = board();
    if (b.current == 0 && b.pendingTile < 0 && screen_.pickedPlace < 0 && b.roundState == kRoundPlay &&
        screen_.request == kRequestNone && b.EmptyHandPlayer() < 0 && !b.IsBlocked())
      HumanMove();
    else
      Frame();
  }
  // A point where the held tile j, hanging from it, lies over the zone of an end it fits and of no
  // end before it.
  bool FindDrop(int j, int* x, int* y) {
    CDominoBoard& b = board();
    const int tile = b.hands[0][j];
    DominoTile& t = b.tiles[tile];
    const int savedX = t.x, savedY = t.y;
    const bool armsInTurn = b.variant == 1 && b.lineLength <= kDominoEnds;
    bool found = false;
    for (int e = 0; e < b.endCount && !found; ++e) {
      if (armsInTurn && e != b.lineLength - 1) continue;
      if (!TileFits(b.variant, t.a, t.b, b.ends[e].pip)) continue;
      if (armsInTurn) {
        *x = 400, *y = 200, found = true;
        break;
      }
      b.chosenTile = j;
      for (int dy = -80; dy <= 160 && !found; dy += 5)
        for (int dx = -80; dx <= 160 && !found; dx += 5) {
          t.x = b.ends[e].zoneX + dx - 30;
          t.y = b.ends[e].zoneY + dy - 20;
          if (b.HitTestEnd() == e) *x = b.ends[e].zoneX + dx, *y = b.ends[e].zoneY + dy, found = true;
        }
    }
    b.chosenTile = -1;
    t.x = savedX, t.y = savedY;
    return found;
  }

  std::unique_ptr<CCardScene> scene_;
  CDominoesScreen screen_;
  int32_t words_[kSetupWordCount] = {};
};

bool InPlay(const CDominoBoard& b) { return b.roundState == kRoundPlay; }
bool Over(const CDominoBoard& b) { return b.roundState == kRoundOver; }
bool ComputerPlayed(const CDominoBoard& b) { return b.pendingTile >= 0; }

// Every preset of the set-up page plays to the end of a round: an empty hand or a round nobody can
// go on with. The winner takes the pips left in all hands (rule set 3 scores only its joining
// moves); nobody else's score moves at the end.
TEST_F(DominoScreenTest, EveryPresetPlaysARoundToItsEnd) {
  for (int preset = 0; preset < kDominoesPresetCount; ++preset) {
    for (uint32_t seed : {3u, 11u}) {
      g_seed = seed;
      WriteDominoesPreset(words_, preset);
      board().roundState = kRoundNew;
      Frame();
      ASSERT_EQ(words_[kSetupChanged], 0);
      ASSERT_EQ(board().variant, words_[kSetupVariant]);
      ASSERT_EQ(board().players, words_[kSetupPlayers]);
      int32_t before[kDominoPlayers] = {};
      int ended = 0;
      for (int frame = 0; frame < 20000 && !ended; ++frame) {
        std::copy(board().scores, board().scores + kDominoPlayers, before);
        const int pips = [&] {
          int sum = 0;
          for (int p = 0; p < board().players; ++p) sum += board().PipTotal(p);
          return sum;
        }();
        PlayOn();
        if (!Over(board())) continue;
        ended = 1;
        const CDominoBoard& b = board();
        if (!screen_.byPipCount) {
          EXPECT_EQ(b.handSizes[b.winner], 0) << preset;
        } else {
          for (int p = 0; p < b.players; ++p) EXPECT_GE(b.PipTotal(p), b.PipTotal(b.winner)) << preset;
        }
        for (int p = 0; p < b.players; ++p)
          EXPECT_EQ(b.scores[p] - before[p], p == b.winner && b.variant != 3 ? pips : 0) << "preset " << preset;
      }
      ASSERT_TRUE(ended) << "preset " << preset << " seed " << seed;
      // After the pause the next round is dealt, the scores kept.
      std::copy(board().scores, board().scores + kDominoPlayers, before);
      EXPECT_LT(FramesUntil(InPlay, 200), 200);
      EXPECT_TRUE(std::equal(before, before + kDominoPlayers, board().scores));
    }
  }
}

TEST_F(DominoScreenTest, TheSetUpIsTakenOnceAndClearsTheScores) {
  Frame();
  board().scores[2] = 30;
  Frame();
  EXPECT_EQ(board().scores[2], 30);
  WriteDominoesPreset(words_, 4);
  Frame();
  EXPECT_EQ(board().scores[2], 0);
  EXPECT_EQ(board().variant, 3);
  EXPECT_EQ(board().drawRule, 1);
  EXPECT_EQ(board().players, 3);
  EXPECT_EQ(words_[kSetupChanged], 0);
  // Words out of range are brought into it: never more than the 28 tiles are dealt.
  words_[kSetupPlayers] = 9;
  words_[kSetupTilesPerHand] = 7;
  words_[kSetupChanged] = 1;
  Frame();
  EXPECT_EQ(board().players, 9);
  EXPECT_EQ(board().tilesPerHand, 3);
  EXPECT_EQ(board().boneyard, 1);
}

// A click on the pass button or P during a computer's turn does nothing, and the human's next turn
// is its own; on the human's turn the pass is honoured in the next frame.
TEST_F(DominoScreenTest, APassIsHonouredOnlyOnTheHumansTurn) {
  Frame();
  CDominoBoard& b = board();
  b.current = 1;
  b.timer = 0.0f;
  ClickButton();
  Press(kKeyP);
  EXPECT_EQ(screen_.request, kRequestNone);
  FramesUntil([](const CDominoBoard& board) { return board.current == 0; }, 2000);
  ASSERT_EQ(b.current, 0);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(b.current, 0) << "the human's turn waits for the human";
  ClickButton();
  EXPECT_EQ(screen_.request, kRequestPass);
  Frame();
  EXPECT_EQ(b.current, 1);
  EXPECT_EQ(screen_.request, kRequestNone);
  // P as well.
  FramesUntil([](const CDominoBoard& board) { return board.current == 0; }, 2000);
  Press(kKeyP);
  Frame();
  EXPECT_EQ(b.current, 1);
}

// The human draws with the draw button while two tiles lie in the boneyard; the tile comes to the
// next place of the hand.
TEST_F(DominoScreenTest, TheHumanDrawsByTheDrawButton) {
  WriteDominoesPreset(words_, 3);  // drawing allowed, three players
  Frame();
  CDominoBoard& b = board();
  b.current = 0;
  const int size = b.handSizes[0], boneyard = b.boneyard;
  ASSERT_EQ(b.DrawButtonShown(), 1);
  ClickButton();
  Frame();
  EXPECT_EQ(b.handSizes[0], size + 1);
  EXPECT_EQ(b.boneyard, boneyard - 1);
  EXPECT_EQ(b.tiles[b.hands[0][size]].x, 10 + 63 * size);
  EXPECT_EQ(b.current, 0) << "drawing is not passing";
}

// Rule set 2: a double gives its player another move, a second double in a row does not.
TEST_F(DominoScreenTest, ADoubleGivesOneMoreMove) {
  struct Case {
    std::vector<int> hand;
    int moves;
  };
  const Case cases[] = {{{TileId(3, 3), TileId(3, 5), TileId(1, 2)}, 2},
                        {{TileId(3, 3), TileId(0, 4), TileId(0, 0)}, 2},
                        {{TileId(1, 2), TileId(4, 6)}, 1}};
  for (const Case& c : cases) {
    WriteDominoesPreset(words_, 1);  // rule set 2
    Frame();
    CDominoBoard& b = board();
    b.players = 3;
    SetHand(b, 0, {TileId(6, 6)});
    SetHand(b, 1, c.hand);
    SetHand(b, 2, {TileId(5, 6)});
    b.current = 1;
    int moves = 0;
    for (int frame = 0; frame < 600 && b.current == 1; ++frame) {
      const int length = b.lineLength;
      Frame();
      moves += b.lineLength - length;
    }
    EXPECT_EQ(moves, c.moves) << c.hand[0] << ", " << c.hand[1];
    EXPECT_EQ(b.current, 2);
  }
}

// A round nobody can go on with asks for the pip count, at any length of the line, and ends by it
// in the next frame.
TEST_F(DominoScreenTest, ABlockEndsByPipCountInTheNextFrame) {
  Frame();  // preset 0: no drawing
  CDominoBoard& b = board();
  b.players = 3;
  SetHand(b, 0, {TileId(1, 2), TileId(3, 4)});
  SetHand(b, 1, {TileId(1, 3)});
  SetHand(b, 2, {TileId(6, 6), TileId(4, 6)});
  b.current = 1;
  OpenLine(b, TileId(5, 5));
  b.current = 1;
  Frame();
  EXPECT_EQ(screen_.request, kRequestPipCount);
  EXPECT_EQ(b.roundState, kRoundPlay);
  Frame();
  EXPECT_EQ(b.roundState, kRoundOver);
  EXPECT_EQ(screen_.byPipCount, 1);
  EXPECT_EQ(b.winner, 1);
  EXPECT_EQ(b.scores[1], 10 + 4 + 22);
  // W over the round's end gives nothing more.
  Press(kKeyW);
  EXPECT_EQ(b.scores[1], 36);
}

// The thinking time and the pause are seconds, at any frame rate.
TEST_F(DominoScreenTest, TheTimersCountSeconds) {
  for (float rate : {30.0f, 240.0f}) {
    g_frameRate = rate;
    WriteDominoesPreset(words_, 0);
    Frame();
    CDominoBoard& b = board();
    b.current = 1;
    b.timer = 0.0f;
    const int thinking = FramesUntil(ComputerPlayed, 5000);
    EXPECT_NEAR(thinking, kDominoThinkSeconds * rate, 2) << rate;
    b.EndByPipCount();
    const int pause = FramesUntil(InPlay, 5000);
    EXPECT_NEAR(pause, kRoundOverSeconds * rate, 3) << rate;
  }
}

TEST_F(DominoScreenTest, Keys) {
  Frame();
  board().scores[1] = 9;
  board().lineLength = 3;
  EXPECT_EQ(Press(kKeyR), kDominoesStay);
  EXPECT_EQ(board().scores[1], 0);
  EXPECT_EQ(board().lineLength, 0) << "a new deal";
  struct Case {
    int key, result;
  };
  for (const Case& c : {Case{kKeyEscape, kDominoesLeave}, Case{kKeyF2, kDominoesLeave}, Case{kKeyF1, kDominoesHelp}}) {
    board().scores[1] = 4;
    EXPECT_EQ(Press(c.key), c.result) << c.key;
    EXPECT_EQ(board().roundState, kRoundNew) << "the next visit deals afresh";
    EXPECT_EQ(board().scores[1], 4) << "the scores stay";
    Frame();
  }
  // The leave button.
  EXPECT_EQ(ClickAt(kLeaveButtonX + 60, 30), kDominoesLeave);
  // W ends a round in play by pip count.
  Frame();
  Press(kKeyW);
  EXPECT_EQ(board().roundState, kRoundOver);
}

// A tile dropped beside every zone goes back to its place in the hand, lying across; a right click
// turns the held tile.
TEST_F(DominoScreenTest, ADropBesideEveryZoneReturnsTheTile) {
  Frame();
  CDominoBoard& b = board();
  b.current = 0;
  SetHand(b, 0, {TileId(1, 1), TileId(2, 2), TileId(3, 4), TileId(5, 6)});
  OpenLine(b, TileId(0, 1));
  const int tile = b.hands[0][2];
  g_uiClickFlag = 0;
  ClickAt(CDominoBoard::HandPlaceX(2) + 30, kDominoHandY + 20);
  ASSERT_EQ(screen_.pickedPlace, 2);
  EXPECT_EQ(g_uiClickFlag, 1);
  ClickAt(600, 150, 1);
  EXPECT_EQ(b.tiles[tile].orientation, 2);
  g_uiClickFlag = 0;
  ClickAt(700, 120);
  EXPECT_EQ(screen_.pickedPlace, -1);
  EXPECT_EQ(b.lineLength, 1);
  EXPECT_EQ(b.tiles[tile].x, CDominoBoard::HandPlaceX(2));
  EXPECT_EQ(b.tiles[tile].y, kDominoHandY);
  EXPECT_EQ(b.tiles[tile].orientation, 1);
  EXPECT_EQ(b.chosenTile, -1);
  EXPECT_EQ(g_uiClickFlag, 1);
  EXPECT_EQ(b.current, 0);
}

// Pictures of rounds in progress at the three display sizes: rule set 1's four arms and rule set
// 2's long single line with its narrow score columns, the human holding a tile over the zones.
TEST_F(DominoScreenTest, DISABLED_RoundsInProgress) {
  const int sizes[][2] = {{640, 480}, {800, 600}, {1024, 768}};
  for (int preset : {2, 1, 0}) {
    for (const auto& size : sizes) {
      Start(size[0], size[1], true);
      g_seed = 5;
      WriteDominoesPreset(words_, preset);
      Frame();
      const int wanted = preset == 1 ? 9 : 14;
      for (int frame = 0; frame < 20000; ++frame) {
        const CDominoBoard& b = board();
        if (b.roundState == kRoundPlay && b.lineLength >= wanted && b.current == 0 && b.pendingTile < 0 &&
            b.handSizes[0] > 1)
          break;
        PlayOn();
      }
      ClickAt(CDominoBoard::HandPlaceX(0) + 30, kDominoHandY + 20);
      int x = 400, y = 200;
      FindDrop(0, &x, &y);
      screen_.pickedPlace = 0;
      board().chosenTile = 0;
      PointAt(x, y);
      Frame();
      char name[64];
      std::snprintf(name, sizeof name, "/tmp/dominoes-%d-%d.bmp", preset, size[0]);
      EXPECT_EQ(HostWriteSurfaceBmp(name, g_backBuffer), 1);
      scene_->game()->ReleaseUiSurfaces();
      scene_->game()->ReleasePointerSurfaces();
    }
  }
}

}  // namespace
