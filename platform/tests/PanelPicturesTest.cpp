/*
 * Draws the game's own frames, panels and menus into the back buffer and writes one bitmap for
 * each finished picture, with no check on the pixels. For each width a fresh scene is built, the
 * art is loaded, and then a layout call, a run of frames and Save follow one another. The sections
 * share one game object, the pointer and several globals, so what one section sets stays in force
 * for the next unless it is set again.
 */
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
  // The width in the name keeps the three passes from overwriting each other, as in
  // panels-score-640.bmp and panels-score-800.bmp.
  const std::string path = "panels-" + name + "-" + std::to_string(g_backBuffer->width) + ".bmp";
  HostWriteSurfaceBmp(path.c_str(), g_backBuffer);
}

void Backdrop() { HostBlit(g_backBuffer, nullptr, nullptr, nullptr, kBlitFill, 0x0862); }

// Frames enough for every growing line to finish.
template <typename Draw>
void Settle(Draw draw) {
  // The backdrop is painted again before every draw, so the saved picture holds the last frame
  // alone and not the earlier stages of growth.
  for (int frame = 0; frame < 400; ++frame) {
    Backdrop();
    draw();
  }
}

TEST(PanelPictures, DISABLED_SharedFramesAndPanels) {
  for (int width : {640, 800, 1024}) {
    // The height follows as three quarters of the width: 640 x 480, 800 x 600 and 1024 x 768.
    CGameScene scene(width, width * 3 / 4);
    ASSERT_TRUE(scene.ok());
    CGame& game = scene.game();
    game.LoadUiGraphics();
    LoadArrowSprites();
    // The 10 x 10 pointer box ends at -90, left of and above the screen, so no entry is under it
    // until the menu section moves it.
    SetSpritePosition(&g_pointer, -100, -100);
    g_pointer.width = g_pointer.height = 10;
    for (int style = 1; style <= 5; ++style) {
      // Styles 4 and 5 are drawn on the layout of style 1; styles 1 to 3 each have their own.
      game.LayoutDialogFrame(style <= 3 ? style : 1);
      Settle([&] { game.DrawDialogFrame(style); });
      Save("dialog" + std::to_string(style));
    }
    const int32_t counters[kScoreCounters] = {1, 0, 2, 1, 3, 2, 4, 6, 0};
    game.scoreBreakdown = 1;
    const int32_t none[kScoreCounters] = {};
    // One call with all counters at zero comes before the counted frames; the next Backdrop paints
    // over whatever it drew.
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
    // The score-table rows on a table laid out as the high-score screens lay it out, row 3 lit.
    CLineLayout& table = game.panels[kPanelScoresA];
    const float s = g_uiScale;
    table.SetLine(0, 0, static_cast<int>(140 * s), static_cast<int>(20 * s), 26, 0, 1, 1);
    for (int k = 0; k < 10; ++k)
      table.SetLine(4 + k, 0, static_cast<int>(140 * s), static_cast<int>((90 + 50 * k) * s), 26, 0, 1, 1);
    game.highlightedRow = 3;
    for (int frame = 0; frame < 20; ++frame) {
      Backdrop();
      game.DrawScoreTableRows(0);
    }
    Save("rows");

    // The modal menu's modes and the yes/no question, the pointer on one entry.
    float turn = 1.5f, side = 6.0f, fall = 2.5f, start = 1.0f;
    int32_t drop = 5, rule = 0;
    // The menu gets the addresses of these locals, so they must live as long as it runs.
    game.menuOptions = MenuOptionWords{&turn, &side, &fall, &drop, &start, &rule};
    // Indexed by mode. Entry 0 is a filler, and the 0 for mode 2 means no new layout, so mode 2
    // keeps layout 1 from mode 1.
    const int layouts[] = {0, 1, 0, 3, 4, 2, 3};
    for (int mode = 1; mode <= 6; ++mode) {
      if (layouts[mode]) game.SetMenuLayout(layouts[mode]);
      // Sets bits 3, 5, 6, 7 and 8, which is 0x1E8. The word is not cleared afterwards, so modes 5
      // and 6 run with it too.
      if (mode == 4) game.withheldMenuResults = 1u << 3 | 1u << 5 | 1u << 6 | 1u << 7 | 1u << 8;
      SetSpritePosition(&g_pointer, static_cast<int>(60 * g_uiScale), static_cast<int>(105 * g_uiScale));
      Settle([&] { game.RunModalMenu(mode); });
      Save("mode" + std::to_string(mode));
    }
    g_cardListOpen = 1;
    Settle([&] { game.RunModalMenu(2); });
    Save("mode2-cards");
    g_cardListOpen = 0;
    // Three eighths of the width is half the height, so this is the screen's centre: 400, 300 at
    // width 800.
    SetSpritePosition(&g_pointer, width / 2, width * 3 / 8);
    game.SetYesNoLayout();
    Settle([&] { game.RunYesNoDialog(); });
    Save("yesno");
    for (int variant : {-1, 1}) {
      game.SetOptionsPanelLayout(variant);
      SetSpritePosition(&g_pointer, static_cast<int>(60 * g_uiScale), static_cast<int>(28 * g_uiScale));
      CLineLayout& frame = game.panels[kPanelOptions];
      Settle([&] {
        game.DrawOptionsPanel();
        frame.DrawLine(frame.lines[0], 1);
        for (int k = 1; k < frame.lineCount; ++k)
          if (frame.lines[k - 1]->done || k == 1) frame.DrawLine(frame.lines[k], 1);
      });
      Save(variant == -1 ? "options-wide" : "options-narrow");
    }
    ReleaseArrowSprites();
    game.ReleaseUiSurfaces();
    game.ReleasePointerSurfaces();
  }
}

}  // namespace
