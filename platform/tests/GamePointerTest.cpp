#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "GameTestSupport.h"
#include "HostBlit.h"
#include "HostSurface.h"
#include "Input.h"
#include "SpriteFixtureSupport.h"
#include "SpriteInstance.h"

namespace {

constexpr uint8_t kDown = 0x80;

void SetLens(CGame& game, int width, int zoom) {
  g_pointerView.width = g_pointerView.height = width;
  game.lensZoom = zoom;
  game.lensInnerSize = static_cast<int>(width * kLensInnerFactor);  // as the last frame left it
}

// --- Lens size and zoom -------------------------------------------------------------------------

TEST(GameLens, TheKeysWheelAndButtonsSizeAndZoomTheLens) {
  const struct {
    const char* name;
    int width, zoom;
    std::vector<int> keys;
    int wheel, rightButton;
    int wantWidth, wantZoom;
  } cases[] = {
      {"= grows the lens and the zoom", 100, 8, {13}, 0, 0, 104, 12},
      {"- shrinks the lens only", 100, 8, {12}, 0, 0, 96, 8},
      {"= at the largest lens zooms only", 172, 0, {13}, 0, 0, 172, 4},
      {"= at the zoom's bound stops there", 172, 108, {13}, 0, 0, 172, 109},
      {"- at the smallest lens", 32, 0, {12}, 0, 0, 32, 0},
      {"Shift and = zoom only", 100, 8, {42, 13}, 0, 0, 100, 12},
      {"right Shift and - zoom out", 100, 8, {54, 12}, 0, 0, 100, 4},
      {"Shift and keypad minus", 100, 8, {42, 74}, 0, 0, 100, 4},
      {"Shift and keypad plus", 100, 8, {42, 78}, 0, 0, 100, 12},
      {"keypad plus alone does nothing", 100, 8, {78}, 0, 0, 100, 8},
      {"keypad minus alone does nothing", 100, 8, {74}, 0, 0, 100, 8},
      {"zooming out stops at 0", 100, 0, {42, 12}, 0, 0, 100, 0},
      {"a wheel notch up", 100, 8, {}, 120, 0, 104, 12},
      {"wheel beyond 10 counts", 100, 8, {}, 11, 0, 104, 12},
      {"wheel of 10 does not", 100, 8, {}, 10, 0, 100, 8},
      {"a wheel notch down", 100, 8, {}, -120, 0, 96, 8},
      {"wheel up with the right button zooms", 100, 8, {}, 120, 1, 100, 12},
      {"wheel down with Shift zooms out", 100, 8, {42}, -120, 0, 100, 4},
      {"the right button alone does nothing", 100, 8, {}, 0, 1, 100, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGameScene scene;
    ASSERT_TRUE(scene.ok());
    CGame& game = scene.game();
    SetLens(game, c.width, c.zoom);
    for (int key : c.keys) g_keyState[key] = kDown;
    g_mouseState.lZ = c.wheel;
    g_mouseState.buttons[1] = c.rightButton ? kDown : 0;
    game.UpdatePointer();
    EXPECT_EQ(g_pointerView.width, c.wantWidth);
    EXPECT_EQ(g_pointerView.height, c.wantWidth);
    EXPECT_EQ(game.lensZoom, c.wantZoom);
  }
}

TEST(GameLens, HeldKeysKeepTheLensAndItsZoomInBounds) {
  CGameScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  SetLens(game, 100, 0);
  g_keyState[13] = kDown;
  for (int frame = 0; frame < 60; ++frame) {
    game.UpdatePointer();
    ASSERT_LE(g_pointerView.width, kLensMaxSize);
    ASSERT_LE(game.lensZoom + kLensZoomBase, game.lensInnerSize);
  }
  EXPECT_EQ(g_pointerView.width, 172);
  EXPECT_EQ(game.lensInnerSize, 129);
  EXPECT_EQ(game.lensZoom, 109);
  g_keyState[13] = 0;
  g_keyState[12] = kDown;
  for (int frame = 0; frame < 60; ++frame) game.UpdatePointer();
  EXPECT_EQ(g_pointerView.width, 32);
  EXPECT_EQ(game.lensZoom, 4);  // the small glass magnifies again
  // Words written from outside are brought back into bounds.
  g_keyState[12] = 0;
  g_pointerView.width = 9000;
  g_pointerView.height = -3;
  game.lensZoom = -400;
  game.lensInnerSize = 1 << 30;
  game.UpdatePointer();
  EXPECT_EQ(g_pointerView.width, 172);
  EXPECT_EQ(g_pointerView.height, 32);
  EXPECT_EQ(game.lensZoom, 0);
}

TEST(GameLens, TheHotSpotSitsAtTheTunedOffsets) {
  const struct {
    int width;
    int offsetX, offsetY;
  } cases[] = {
      {32, 5, 9}, {48, 13, 17}, {52, 17, 21}, {53, 18, 22}, {100, 42, 48}, {140, 62, 71},
      {160, 72, 81}, {164, 74, 83}, {168, 77, 86}, {172, 79, 88},
  };
  CGameScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    SetLens(game, c.width, 0);
    game.UpdatePointer();
    EXPECT_EQ(game.lensOffsetX, c.offsetX);
    EXPECT_EQ(game.lensOffsetY, c.offsetY);
    // The hot spot is the pointer; the lens sits around it.
    EXPECT_EQ(g_hotSpotX, g_pointerX);
    EXPECT_EQ(g_hotSpotY, g_pointerY);
    EXPECT_EQ(g_hotSpotX - g_pointerView.x, c.offsetX + 14);
    EXPECT_EQ(g_hotSpotY - g_pointerView.y, c.offsetY + 14);
  }
  // Widths off the table's steps and outside it still find a row.
  EXPECT_EQ(LensTuningFor(53).offsetX, 17);
  EXPECT_EQ(LensTuningFor(-1000).offsetX, 21);
  EXPECT_EQ(LensTuningFor(100000).offsetY, 5);
}

// --- The arrow keys -----------------------------------------------------------------------------

TEST(GamePointer, HoldingAnArrowSpeedsThePointerUpInSteps) {
  CGameScene scene(1024, 768);
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  g_pointerX = 0;
  g_keyState[205] = kDown;
  std::vector<float> speeds;
  std::vector<int> reachedAt;
  for (int frame = 0; frame < 200 && g_pointerSpeed < 25.0f; ++frame) {
    game.UpdatePointer();
    if (speeds.empty() || speeds.back() != g_pointerSpeed) {
      speeds.push_back(g_pointerSpeed);
      reachedAt.push_back(g_arrowHeldX);
    }
  }
  EXPECT_EQ(speeds, (std::vector<float>{6, 8, 11, 13, 17, 20, 25}));
  const int thresholds[] = {0, 25, 50, 100, 200, 300, 400};
  for (size_t k = 1; k < reachedAt.size(); ++k) EXPECT_GE(reachedAt[k], thresholds[k]);
  EXPECT_EQ(g_pointerX, g_arrowHeldX);
  g_keyState[205] = 0;
  game.UpdatePointer();
  EXPECT_EQ(g_pointerSpeed, 6.0f);
  EXPECT_EQ(g_arrowHeldX, 0);

  // Both arrows of an axis hold it still.
  const int x = g_pointerX;
  g_keyState[203] = g_keyState[205] = kDown;
  for (int frame = 0; frame < 30; ++frame) game.UpdatePointer();
  EXPECT_EQ(g_pointerX, x);
  ClearInput();

  // On the match screen the arrows steer the pieces, not the pointer.
  *g_screenMode = 1;
  const int y = g_pointerY;
  g_keyState[208] = kDown;
  for (int frame = 0; frame < 30; ++frame) game.UpdatePointer();
  EXPECT_EQ(g_pointerY, y);
  *g_screenMode = 2;
  for (int frame = 0; frame < 30; ++frame) game.UpdatePointer();
  EXPECT_GT(g_pointerY, y);
}

// A screen played with the keys (pointer mode 0) keeps the arrows and shows neither the pointer
// nor the lens; its hot spot still follows the mouse for the menu it may open.
TEST(GamePointer, InPointerModeZeroTheArrowsStayWithTheScreenAndNothingIsDrawn) {
  CGameScene scene(800, 600);
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  *g_screenMode = 24;
  g_pointerX = 300;
  g_pointerY = 200;
  for (int frame = 0; frame < 3; ++frame) game.UpdatePointer();  // the lens made and drawn once
  g_pointerMode = 0;
  HostBlit(g_backBuffer, nullptr, nullptr, nullptr, kBlitFill, 0x1234);
  g_keyState[205] = kDown;
  for (int frame = 0; frame < 10; ++frame) game.UpdatePointer();
  EXPECT_EQ(g_pointerX, 300);
  for (int y = 0; y < 600; y += 7)
    for (int x = 0; x < 800; x += 7) ASSERT_EQ(PixelAt(g_backBuffer, x, y), 0x1234) << x << ", " << y;
  g_pointerMode = 1;
  for (int frame = 0; frame < 10; ++frame) game.UpdatePointer();
  EXPECT_GT(g_pointerX, 300);
  ClearInput();
  *g_screenMode = 2;
}

TEST(GamePointer, ThePointerAndItsBoxStayOnTheScreen) {
  const int sizes[][2] = {{640, 480}, {800, 600}, {1024, 768}};
  for (const auto& size : sizes) {
    const int w = size[0], h = size[1];
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    CGameScene scene(w, h);
    ASSERT_TRUE(scene.ok());
    CGame& game = scene.game();
    for (int lens : {32, 172}) {
      SetLens(game, lens, 0);
      // Written from outside, then pushed on by the arrows: the pointer stays on the screen, and
      // one frame later the box covers the corner pixel.
      const struct {
        int x, y, key;
        int cornerX, cornerY;
      } corners[] = {{-500, -500, 203, 0, 0}, {5000, 5000, 205, w - 1, h - 1}, {-1, h, 208, 0, h - 1},
                     {w, -1, 200, w - 1, 0}};
      for (const auto& c : corners) {
        g_pointerX = c.x;
        g_pointerY = c.y;
        g_keyState[c.key] = kDown;
        for (int frame = 0; frame < 20; ++frame) {
          game.UpdatePointer();
          ASSERT_GE(g_pointerX, 0);
          ASSERT_LT(g_pointerX, w);
          ASSERT_GE(g_pointerY, 0);
          ASSERT_LT(g_pointerY, h);
          ASSERT_EQ(g_hotSpotX, g_pointerX);
          ASSERT_EQ(g_hotSpotY, g_pointerY);
        }
        g_keyState[c.key] = 0;
        EXPECT_EQ(g_pointerX, c.cornerX);
        EXPECT_EQ(g_pointerY, c.cornerY);
        EXPECT_NE(SpriteInRect(&g_pointer, c.cornerX, c.cornerY, 1, 1), 0);
        EXPECT_EQ(g_pointer.width, 10);
        EXPECT_EQ(g_pointer.height, 10);
      }
    }
  }
}

// --- The lens picture ---------------------------------------------------------------------------

// The glass's background: black everywhere, so the whole square shows the copied screen.
void MakeBlackLensBackground() {
  ReleaseSprite(&g_pointerViewBackground);
  ASSERT_EQ(CreateSprite(&g_pointerViewBackground, 0, 0, 20, 20, 1, kSpriteVisible | kSpriteStill, kMemorySystem,
                         kLensBackgroundKey, 16),
            1);
  FillPixels(g_pointerViewBackground.frames[0], 0);
}

// The glass's rectangle on the screen, as the pointer routine computes it.
HostRect GlassRect(const CGame& game) {
  const float inner = static_cast<float>(game.lensInnerSize);
  const float x = static_cast<float>(g_pointerView.x) + inner * kLensSquareFactorA;
  const float y = static_cast<float>(g_pointerView.y) + inner * kLensSquareFactorB;
  return HostRect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + inner),
                  static_cast<int>(y + inner)};
}

TEST(GameLens, TheCopyKeepsInsideBothSurfacesNearEveryEdge) {
  constexpr uint16_t kScreen = 0x3A6C;
  const int sizes[][2] = {{640, 480}, {1024, 768}};
  for (const auto& size : sizes) {
    const int w = size[0], h = size[1];
    CGameScene scene(w, h);
    ASSERT_TRUE(scene.ok());
    CGame& game = scene.game();
    MakeBlackLensBackground();
    const int xs[] = {0, 1, 13, 14, 15, 30, w / 2, w - 30, w - 16, w - 15, w - 2, w - 1};
    const int ys[] = {0, 1, 13, 14, 15, 30, h / 2, h - 30, h - 16, h - 15, h - 2, h - 1};
    for (int lens : {32, 100, 172}) {
      for (int zoomed = 0; zoomed < 2; ++zoomed) {
        for (int x : xs) {
          for (int y : ys) {
            SCOPED_TRACE(std::to_string(w) + " lens " + std::to_string(lens) + " at " + std::to_string(x) + ", " +
                         std::to_string(y));
            SetLens(game, lens, zoomed ? 1000 : 0);  // the zoom is lowered to its bound
            g_pointerX = x;
            g_pointerY = y;
            scene.FillScreen(kScreen);
            game.UpdatePointer();
            ASSERT_LE(game.lensZoom + kLensZoomBase, kLensSurfaceSize);
            // Away from the edges (nearer, the glass shows the black beyond them) the glass's
            // middle shows the screen: the copy reads the back buffer to its real edges, at
            // 640 x 480 and beyond 800 x 600 alike.
            if (x >= 30 && x <= w - 30 && y >= 30 && y <= h - 30) {
              const HostRect glass = GlassRect(game);
              ASSERT_EQ(PixelAt(g_backBuffer, (glass.left + glass.right) / 2, (glass.top + glass.bottom) / 2),
                        kScreen);
            }
          }
        }
      }
    }
  }
}

TEST(GameLens, TheLensMagnifiesTheScreenAroundTheHotSpot) {
  CGameScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  MakeBlackLensBackground();
  SetLens(game, 172, 0);
  g_pointerX = 400;
  g_pointerY = 300;
  // A 4 x 4 mark where the copied square has its middle: it fills the middle of the glass, at
  // 129 / 20 times its size.
  scene.FillScreen(0x0841);
  const int middleX = g_pointerX - 14 + 10, middleY = g_pointerY - 14 + 10;  // corner + half the square
  const HostRect mark{middleX - 2, middleY - 2, middleX + 2, middleY + 2};
  HostBlit(g_backBuffer, &mark, nullptr, nullptr, kBlitFill, 0xF800);
  game.UpdatePointer();
  const HostRect glass = GlassRect(game);
  EXPECT_EQ(glass.right - glass.left, 129);
  const int cx = (glass.left + glass.right) / 2, cy = (glass.top + glass.bottom) / 2;
  for (int d : {-10, -5, 0, 5, 10}) {
    EXPECT_EQ(PixelAt(g_backBuffer, cx + d, cy), 0xF800) << d;
    EXPECT_EQ(PixelAt(g_backBuffer, cx, cy + d), 0xF800) << d;
  }
  EXPECT_EQ(PixelAt(g_backBuffer, cx + 40, cy), 0x0841);
  // And the glass's middle is where the hot spot is, give or take the pointer's few pixels.
  EXPECT_LE(std::abs(cx - g_hotSpotX), 6);
  EXPECT_LE(std::abs(cy - g_hotSpotY), 6);
}

TEST(GameLens, NoFrameAfterTheFirstMakesASurface) {
  CGameScene scene;
  ASSERT_TRUE(scene.ok());
  CGame& game = scene.game();
  MakeBlackLensBackground();
  ASSERT_EQ(MakeFilledSprite(&g_pointerViewSprite, 172, 172, 2), 1);
  ASSERT_EQ(MakeFilledSprite(&g_pointerViewSpriteAlt, 172, 172, 2), 1);
  for (HostSurface* top : {g_pointerViewSprite.frames[0], g_pointerViewSprite.frames[1]})
    FillPixels(top, FixtureColour(5));
  ASSERT_EQ(MakeFilledSprite(&game.pointerSprite, 5, 5, 4), 1);
  InitSpriteInstance(&g_pointerViewSprite, &g_pointerView);
  SetLens(game, 100, 8);
  auto frame = [&]() {
    scene.FillScreen(0x2104);
    game.UpdatePointer();
    return PixelsOf(g_backBuffer);
  };
  frame();
  const std::vector<uint16_t> expected = frame();
  // Every surface made from here on fails: a frame that needed one would draw differently.
  HostFailNextSurfaces(1 << 20, kHostMemoryAny);
  const std::vector<uint16_t> drawn = frame();
  HostFailNextSurfaces(0, kHostMemoryAny);
  EXPECT_TRUE(drawn == expected);
  // The translucent top layer did draw: the bottom layer's colour is mixed with it.
  EXPECT_NE(PixelAt(g_backBuffer, g_pointerView.x + 1, g_pointerView.y + 1), FixtureColour(0));
}

}  // namespace
