#include <gtest/gtest.h>

#include <string>

#include "ArrowSprites.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "GameTestSupport.h"
#include "HostBlit.h"
#include "HostBmp.h"
#include "Input.h"

namespace {

// The pictures for people to look at: the shared frames and panels drawn with the real art at the
// three display sizes. Run from the game folder (it loads gfx/) with
// --gtest_also_run_disabled_tests; it writes panels-<name>-<width>.bmp there.
void Save(const std::string& name) {
  const std::string path = "panels-" + name + "-" + std::to_string(g_backBuffer->width) + ".bmp";
  HostWriteSurfaceBmp(path.c_str(), g_backBuffer);
}

void Backdrop() { HostBlit(g_backBuffer, nullptr, nullptr, nullptr, kBlitFill, 0x0862); }

// Frames enough for every growing line to finish.
template <typename Draw>
void Settle(Draw draw) {
  for (int frame = 0; frame < 400; ++frame) {
    Backdrop();
    draw();
  }
}

TEST(PanelPictures, DISABLED_SharedFramesAndPanels) {
  for (int width : {640, 800, 1024}) {
    CGameScene scene(width, width * 3 / 4);
    ASSERT_TRUE(scene.ok());
    CGame& game = scene.game();
    game.LoadUiGraphics();
    LoadArrowSprites();
    SetSpritePosition(&g_pointer, -100, -100);
    g_pointer.width = g_pointer.height = 10;
    for (int style = 1; style <= 5; ++style) {
      game.LayoutDialogFrame(style <= 3 ? style : 1);
      Settle([&] { game.DrawDialogFrame(style); });
      Save("dialog" + std::to_string(style));
    }
    const int32_t counters[kScoreCounters] = {1, 0, 2, 1, 3, 2, 4, 6, 0};
    game.scoreBreakdown = 1;
    const int32_t none[kScoreCounters] = {};
    game.DrawScorePanel(none);
    for (int frame = 0; frame < 40; ++frame) {
      Backdrop();
      game.DrawScorePanel(counters);
    }
    Save("score");
    game.LayoutListFrame(-1);
    Settle([&] { game.DrawListFrame(-1); });
    Save("list");
    game.LayoutMenuPanelLarge();
    game.largeMenuPanelOpen = 1;
    Settle([&] { game.DrawMenuPanelLarge(); });
    Save("large");
    game.LayoutMenuPanelSmall();
    game.smallMenuPanelOpen = 1;
    Settle([&] { game.DrawMenuPanelSmall(); });
    Save("small");
    ReleaseArrowSprites();
    game.ReleaseUiSurfaces();
    game.ReleasePointerSurfaces();
  }
}

}  // namespace
