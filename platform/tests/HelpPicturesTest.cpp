#include <gtest/gtest.h>

#include <string>

#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "GameTestSupport.h"
#include "HelpBox.h"
#include "HelpTexts.h"
#include "HostBlit.h"
#include "HostBmp.h"
#include "ManualTexts.h"

namespace {

// The pictures for people to look at: every help topic, both sets of general-help pages and every
// manual page, drawn with the real art at the three display sizes. Run from the game folder (it
// loads gfx/) with --gtest_also_run_disabled_tests; it writes help-<name>-<width>.bmp there.
void Save(const std::string& name) {
  const std::string path = "help-" + name + "-" + std::to_string(g_backBuffer->width) + ".bmp";
  HostWriteSurfaceBmp(path.c_str(), g_backBuffer);
}

void Backdrop() { HostBlit(g_backBuffer, nullptr, nullptr, nullptr, kBlitFill, 0x0862); }

TEST(HelpPictures, DISABLED_EveryTopicPageAndManualPage) {
  for (int width : {640, 800, 1024}) {
    CGameScene scene(width, width * 3 / 4);
    ASSERT_TRUE(scene.ok());
    CGame& game = scene.game();
    game.LoadUiGraphics();
    SetSpritePosition(&g_pointer, -100, -100);
    g_pointer.width = g_pointer.height = 10;
    for (int k = 0; k < HelpTopicCount(); ++k) {
      const int topic = HelpTopicAt(k)->topic;
      Backdrop();
      game.DrawHelpBox(topic);
      Save("topic" + std::to_string(topic));
    }
    game.inGameMenuOpen = 0;
    for (int page = 0; page < kGeneralHelpPages; ++page) {
      g_helpPage = page;
      Backdrop();
      game.DrawHelpBox(kGeneralHelpTopic);
      Save("general" + std::to_string(page));
    }
    game.inGameMenuOpen = 1;
    for (int page = 0; page < kMenuHelpPages; ++page) {
      g_menuHelpPage = page;
      Backdrop();
      game.DrawHelpBox(kGeneralHelpTopic);
      Save("menu" + std::to_string(page));
    }
    game.inGameMenuOpen = 0;
    game.OpenManual();
    for (int frame = 0; frame < 400; ++frame) {
      Backdrop();
      game.ManualFrame(-1);
    }
    for (int page = 1; page <= kManualPages; ++page) {
      game.manualPage = page;
      for (int frame = 0; frame < 2; ++frame) {
        Backdrop();
        game.ManualFrame(-1);
      }
      Save("manual" + std::to_string(page));
    }
    game.ReleaseUiSurfaces();
    game.ReleasePointerSurfaces();
  }
}

}  // namespace
