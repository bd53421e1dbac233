#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "GameTestSupport.h"
#include "HostInput.h"
#include "HostSurface.h"
#include "Input.h"

namespace {

constexpr uint8_t kDown = 0x80;

// --- Clicks -------------------------------------------------------------------------------------

struct ClickCase {
  const char* name;
  std::vector<std::string> frames;  // per frame: "" nothing, "L" left, "R" right, "LR" both
  std::vector<int> counted;         // clicks counted in each frame
};

TEST(GameClicks, AClickCountsOnceAPressAndBothButtonsCountTwo) {
  const ClickCase cases[] = {
      {"press, hold, release, press", {"", "L", "L", "L", "", "L"}, {0, 1, 0, 0, 0, 1}},
      {"both held", {"LR", "LR", "LR", "LR"}, {2, 0, 0, 0}},
      {"both, then both up, then left", {"LR", "LR", "", "L"}, {2, 0, 0, 1}},
      {"right alone", {"R", "R", ""}, {1, 0, 0}},
      {"left held, then right added", {"L", "LR", "R", ""}, {1, 0, 0, 0}},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    CGameScene scene;
    ASSERT_TRUE(scene.ok());
    for (size_t f = 0; f < c.frames.size(); ++f) {
      g_mouseState.buttons[0] = c.frames[f].find('L') != std::string::npos ? kDown : 0;
      g_mouseState.buttons[1] = c.frames[f].find('R') != std::string::npos ? kDown : 0;
      g_clickFlag = 0;
      const int before = scene.game().clickCount;
      scene.game().DetectClicks();
      EXPECT_EQ(scene.game().clickCount - before, c.counted[f]) << "frame " << f;
      EXPECT_EQ(g_clickFlag, c.counted[f] ? 1 : 0) << "frame " << f;
    }
  }
}

// Through the frame loop, as the program runs: a screen acts on "left button down and latch set"
// and takes the latch.
CGame* g_loopGame = nullptr;
std::vector<long> g_actedFrames;
long g_frame = 0;

int ClickingScreen(int) {
  if (g_mouseState.buttons[0] && g_clickLatch) {
    g_clickLatch = 0;
    g_actedFrames.push_back(g_frame);
  }
  return 1;
}

void LoopSpaceAsClick() { g_loopGame->SpaceAsClick(); }
void LoopUpdatePointer() { g_loopGame->UpdatePointer(); }

const ScreenEntry kClickingScreen[] = {{2, kScreenPage, ClickingScreen, 2}};

TEST(GameClicks, APressShorterThanAFrameIsActedOnInTheNextFrame) {
  CGameScene scene;
  ASSERT_TRUE(scene.ok());
  ASSERT_EQ(InitDirectInput(), 1);
  ASSERT_EQ(InitKeyboard(), 1);
  ASSERT_EQ(InitMouse(), 1);
  // Down and up between two reads: the read sees it once. Then a space tap, then a long press.
  ASSERT_EQ(HostSetInputScript("frame 3 mouse button 0 down\n"
                               "frame 3 mouse button 0 up\n"
                               "frame 6 key down 57\n"
                               "frame 6 key up 57\n"
                               "frame 9 mouse button 0 down\n"
                               "frame 15 mouse button 0 up\n",
                               nullptr),
            1);
  g_loopGame = &scene.game();
  g_actedFrames.clear();
  FrameServices services{};
  services.readDevices = ReadInputDevices;
  services.spaceAsClick = LoopSpaceAsClick;
  services.updatePointer = LoopUpdatePointer;
  SetFrameServices(services);
  SetScreenTable(kClickingScreen, 1);
  for (g_frame = 0; g_frame < 20; ++g_frame) RunFrame();
  EXPECT_EQ(g_actedFrames, (std::vector<long>{4, 7, 10}));
  EXPECT_EQ(scene.game().clickCount, 3);
  SetFrameServices(FrameServices{});
  SetScreenTable(nullptr, 0);
  ReleaseDirectInput();
}

TEST(GameClicks, SpaceCountsAsTheLeftButtonWhileItIsDown) {
  CGameScene scene;
  ASSERT_TRUE(scene.ok());
  g_keyState[57] = kDown;
  EXPECT_EQ(scene.game().SpaceAsClick(), 1);
  EXPECT_EQ(g_mouseState.buttons[0], kDown);
  scene.game().DetectClicks();
  EXPECT_EQ(scene.game().clickCount, 1);
  // Released: the counted click keeps the button down for the frame that acts on it, then not.
  g_keyState[57] = 0;
  g_mouseState.buttons[0] = 0;
  scene.game().SpaceAsClick();
  EXPECT_EQ(g_mouseState.buttons[0], kDown);
  g_mouseState.buttons[0] = 0;
  scene.game().SpaceAsClick();
  EXPECT_EQ(g_mouseState.buttons[0], 0);
}

// --- Text entry ---------------------------------------------------------------------------------

// One frame: the key pressed, the field edited, every key let go again.
int Type(CGame& game, char* text, int length, int code) {
  PressKey(code);
  const int result = game.EditTextField(text, length);
  ClearInput();
  return result;
}

TEST(GameTextEntry, AFieldKeepsItsEndingZero) {
  CGameScene scene;
  ASSERT_TRUE(scene.ok());
  char name[20] = {};
  for (int k = 0; k < 25; ++k) EXPECT_EQ(Type(scene.game(), name, 20, 30), 1);  // A
  EXPECT_EQ(std::string(name), std::string(19, 'A'));
  EXPECT_EQ(name[19], 0);
  EXPECT_EQ(g_textCursor, 19);

  // Backspace at the start does nothing.
  char empty[20] = {};
  Type(scene.game(), empty, 20, 14);
  EXPECT_EQ(g_textCursor, 0);
  EXPECT_EQ(std::memcmp(empty, std::string(20, '\0').data(), 20), 0);
}

TEST(GameTextEntry, EachKeyTypesItsCharacter) {
  CGameScene scene;
  ASSERT_TRUE(scene.ok());
  char text[40] = {};
  for (int code : {35, 18, 38, 38, 24, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 51, 52, 12, 57, 44})
    Type(scene.game(), text, 40, code);
  EXPECT_STREQ(text, "HELLO1234567890,.- Z");
  Type(scene.game(), text, 40, 14);
  EXPECT_STREQ(text, "HELLO1234567890,.- ");
  // Something after the old end is not carried into the text.
  char stale[8] = {'A', 0, 'X', 'Y', 0, 0, 0, 0};
  Type(scene.game(), stale, 8, 48);  // B
  EXPECT_STREQ(stale, "AB");
}

TEST(GameTextEntry, OneCharacterPerPressAndTheNewKeyWins) {
  CGameScene scene;
  ASSERT_TRUE(scene.ok());
  char text[20] = {};
  // Two letters pressed in one frame: one character, the first of the rows (Q before A).
  PressKey(30);
  PressKey(16);
  scene.game().EditTextField(text, 20);
  EXPECT_STREQ(text, "Q");
  EXPECT_EQ(g_newKeyLatch, 0);
  scene.game().EditTextField(text, 20);  // the latch is taken: nothing more this frame
  EXPECT_STREQ(text, "Q");
  // A held on while B goes down types B; a key held with nothing new types nothing.
  ClearInput();
  g_keyState[16] = kDown;
  PressKey(48);
  scene.game().EditTextField(text, 20);
  EXPECT_STREQ(text, "QB");
  ClearInput();
  g_keyState[16] = kDown;
  g_newKeyLatch = 1;  // set by Shift, say
  PressKey(42);
  scene.game().EditTextField(text, 20);
  EXPECT_STREQ(text, "QB");
}

TEST(GameTextEntry, EnterEndsTheEntryOnlyWithTheLatch) {
  CGameScene scene;
  ASSERT_TRUE(scene.ok());
  char text[20] = "AB";
  scene.game().EditTextField(text, 20);
  EXPECT_EQ(g_textCursor, 2);
  g_keyState[28] = kDown;
  g_keyWentDown[28] = 1;
  EXPECT_EQ(scene.game().EditTextField(text, 20), 1);  // no latch
  EXPECT_EQ(Type(scene.game(), text, 20, 28), 0);
  EXPECT_EQ(g_textCursor, 0);
  EXPECT_STREQ(text, "AB");
}

TEST(GameTextEntry, AFieldWithoutItsZeroIsNeverWrittenPast) {
  CGameScene scene;
  ASSERT_TRUE(scene.ok());
  // Exactly 20 bytes on the heap, none of them 0: the address checker sees any write past them.
  std::unique_ptr<char[]> field(new char[20]);
  std::memset(field.get(), 'X', 20);
  EXPECT_EQ(Type(scene.game(), field.get(), 20, 14), 1);  // Backspace
  EXPECT_EQ(std::string(field.get()), std::string(18, 'X'));
  Type(scene.game(), field.get(), 20, 16);
  Type(scene.game(), field.get(), 20, 16);  // the field is full again: dropped
  EXPECT_EQ(std::string(field.get()), std::string(18, 'X') + "Q");
  EXPECT_EQ(g_textCursor, 19);
  // A cursor left by another field does not carry over.
  g_textCursor = 500;
  std::unique_ptr<char[]> other(new char[4]);
  std::memset(other.get(), 'Y', 4);
  Type(scene.game(), other.get(), 4, 14);
  EXPECT_EQ(std::string(other.get()), "YY");
  EXPECT_EQ(scene.game().EditTextField(nullptr, 20), 1);
  EXPECT_EQ(scene.game().EditTextField(other.get(), 0), 1);
}

// --- The pictures -------------------------------------------------------------------------------

TEST(GameGraphics, LoadingBindsTheButtonsAndReleasingLeavesOnlyTheDisplay) {
  CGameScene scene(1024, 768);
  ASSERT_TRUE(scene.ok());
  const int displayOwn = HostLiveSurfaceCount();
  CGame& game = scene.game();
  // Video memory refused: the panel backgrounds are made in system memory.
  HostFailNextSurfaces(1000, kHostMemoryVideo);
  EXPECT_EQ(game.LoadUiGraphics(), 1);
  HostFailNextSurfaces(0, kHostMemoryAny);
  EXPECT_EQ(game.panelSprite.memoryCaps, kMemorySystem);
  EXPECT_NE(game.panelSprite.frames[0], nullptr);
  EXPECT_NE(game.panelSpriteNarrow.frames[0], nullptr);

  EXPECT_EQ(g_pointerView.width, 32);
  EXPECT_EQ(g_pointerView.height, 32);
  EXPECT_EQ(g_pointerView.templateSprite, &g_pointerViewSprite);
  for (int k = 0; k < kGameRowButtons; ++k) {
    EXPECT_EQ(game.buttons[k].templateSprite, &game.rowButtonSprite);
    EXPECT_TRUE(game.buttons[k].stepValue == 2 || game.buttons[k].stepValue == 3);
  }
  // Scaled by 1.28 at 1024 x 768.
  EXPECT_EQ(game.buttons[kArrowButtonA].width, 25);
  EXPECT_EQ(game.buttons[kArrowButtonA].height, 23);
  EXPECT_EQ(game.buttons[kSmallButtonA].width, 17);
  EXPECT_EQ(game.buttons[kSmallButtonB].height, 15);
  EXPECT_EQ(game.buttons[kArrowButtonB].width, 20);
  const struct {
    int instance;
    const Sprite* sprite;
  } bound[] = {{kButtonA, &game.buttonSpriteA}, {kButtonB, &game.buttonSpriteB}, {kButtonC, &game.buttonSpriteC},
               {kButtonD, &game.buttonSpriteD}, {22, &game.smallButtonSpriteA}, {30, &game.smallButtonSpriteA},
               {31, &game.smallButtonSpriteB}, {39, &game.smallButtonSpriteB}};
  for (const auto& b : bound) EXPECT_EQ(game.buttons[b.instance].templateSprite, b.sprite) << b.instance;
  for (int k = 16; k < 20; ++k) EXPECT_EQ(game.buttons[k].templateSprite, nullptr);
  EXPECT_EQ(game.buttonSpriteD.x, 150);
  EXPECT_EQ(game.buttonSpriteD.y, 25);
  for (const CLineLayout& panel : game.panels) {
    EXPECT_NE(panel.lines[0], nullptr);
    EXPECT_EQ(panel.horizontalPiece, &g_horizontalPieceSprite);
  }

  for (int frame = 0; frame < 3; ++frame) game.UpdatePointer();
  EXPECT_NE(game.lensSurface, nullptr);
  EXPECT_GT(HostLiveSurfaceCount(), displayOwn);
  game.ReleaseUiSurfaces();
  EXPECT_EQ(game.ReleasePointerSurfaces(), 1);
  EXPECT_EQ(HostLiveSurfaceCount(), displayOwn);
  EXPECT_EQ(game.lensSurface, nullptr);
  // Released twice (the destructor does it again): nothing happens.
  game.ReleaseUiSurfaces();
  game.ReleasePointerSurfaces();
  EXPECT_EQ(HostLiveSurfaceCount(), displayOwn);
}

TEST(GameObject, StartsWithItsDefaults) {
  CGameScene scene;
  ASSERT_TRUE(scene.ok());
  const CGame& game = scene.game();
  EXPECT_EQ(game.scoreBreakdown, 1);
  EXPECT_EQ(game.MainScoreSet, 1);
  EXPECT_EQ(game.idleState, 1);
  EXPECT_GE(game.placeDelay, 0);
  EXPECT_LT(game.placeDelay, 30000);
  EXPECT_GE(game.restartDelay, 15000000);
  EXPECT_LT(game.restartDelay, 45000000);
  EXPECT_EQ(game.waitTarget, 100.0f);
  EXPECT_EQ(game.lensInnerSize, 24);
  EXPECT_EQ(game.trialNewRow, -1);
  EXPECT_EQ(game.highlightedRow, -1);
  EXPECT_EQ(game.trialNameEntered, 1);
  EXPECT_EQ(game.panelScale, 1.0f);
  EXPECT_EQ(game.manualRedrawOnChange, 1);
  EXPECT_EQ(game.helpPagesReset, 1);
  EXPECT_EQ(game.slotListRows, 3);
  EXPECT_EQ(game.slotPanelItem, 1);
  EXPECT_EQ(game.stackSprites[49].stackStep, 30);
  EXPECT_EQ(game.statsGroups[1].staged[3].score, 0);
  EXPECT_EQ(game.piece, nullptr);
  EXPECT_EQ(g_pointerSpeed, 6.0f);
  EXPECT_EQ(g_clickArmed, 1);
}

}  // namespace
