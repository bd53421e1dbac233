#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "HelpBox.h"
#include "HelpDesign.h"
#include "HelpTexts.h"
#include "HostBlit.h"
#include "PanelKit.h"
#include "PanelTestSupport.h"
#include "ScreenRequests.h"

namespace {

using namespace help_design;

constexpr int kDisplayWidths[] = {640, 800, 1024};
constexpr int kStrokeWidth = 4;  // the frame's line pieces draw a 4-pixel stroke

// The screens the close can go back to: the match, and the main menu when a test serves it.
int StayFrame(int) { return 1; }
const ScreenEntry kMatchOnly[] = {{1, kScreenPage, StayFrame, 1}, {kHelpScreen, kScreenPage, StayFrame, 1}};
const ScreenEntry kWithMainMenu[] = {{1, kScreenPage, StayFrame, 1},
                                     {kMainMenuScreen, kScreenPage, StayFrame, 2},
                                     {kHelpScreen, kScreenPage, StayFrame, 1}};

class HelpBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    SetScreenTable(kMatchOnly, 2);
    g_helpPage = g_menuHelpPage = 0;
    g_helpButtonArmed = 0;
    g_helpReturnScreen = 1;
    g_helpDetail = HelpDetail{0, nullptr, {nullptr, nullptr}};
    game().helpPagesReset = 0;
    game().helpWords = HelpWords{&topOutRule_, &listOrder_};
    *g_screenMode = kHelpScreen;
    ClearScreenRequest();
  }
  void TearDown() override {
    SetScreenTable(nullptr, 0);
    ClearScreenRequest();
    g_helpDetail = HelpDetail{0, nullptr, {nullptr, nullptr}};
  }
  CGame& game() { return scene_.game(); }
  // A click in the middle of a first-set or second-set button, in one call of the general help.
  void ClickButton(float x, float y, float width, float height) {
    PlacePointer(Scaled(x + width / 2) - 5, Scaled(y + height / 2) - 5);
    ClickLeft();
    game().DrawHelpBox(kGeneralHelpTopic);
  }
  void ClickPageButton(float x) { ClickButton(x, kButtonY, kButtonWidth, kButtonHeight); }
  void ClickMenuButton(float x) { ClickButton(x, kMenuButtonY, kMenuButtonWidth, kMenuButtonHeight); }

  CPanelScene scene_;
  int32_t topOutRule_ = 2, listOrder_ = 0;
};

// The widest line of a text list drawn at `size`, from its x, against the frame's right stroke.
void ExpectInside(CTextLayer& text, const char* what, const char* line, int x, int size, int right) {
  if (!line) return;
  EXPECT_LE(x + text.TextWidth(line, size), right) << what << ": \"" << line << "\" at " << g_backBuffer->width;
}

TEST(HelpTexts, EveryTopicAndPageStaysInsideItsFrameAtEverySize) {
  for (int width : kDisplayWidths) {
    CPanelScene scene(width, width * 3 / 4);
    CTextLayer& text = scene.game().textLayers[kTextMain];
    const int margin = 2;
    const int topicRight = LineUnitsToPixels(kBoxWidthUnits) - margin;
    for (int k = 0; k < HelpTopicCount(); ++k) {
      const HelpTopicText& topic = *HelpTopicAt(k);
      const std::string what = "topic " + std::to_string(topic.topic);
      ExpectInside(text, what.c_str(), topic.title, Scaled(kTopicTitleX), Scaled(topic.titleSize), topicRight);
      for (int line = 0; line < topic.lineCount; ++line)
        ExpectInside(text, what.c_str(), topic.lines[line], Scaled(kLineX), Scaled(topic.lineSize), topicRight);
      // The last line's box (its descenders and shadow) ends within the frame's bottom stroke.
      const int lastBottom = Scaled(kBoxTop + kLineTop + kLineStep * topic.lineCount) +
                             text.TextHeight(Scaled(topic.lineSize));
      EXPECT_LE(lastBottom, Scaled(kBoxTop) + LineUnitsToPixels(topic.boxUnits) + kStrokeWidth) << what;
    }
    for (int page = 0; page < kGeneralHelpPages; ++page) {
      const HelpPageText& words = *GeneralHelpPage(page);
      ExpectInside(text, "general page", words.title, Scaled(kPageTitleX), Scaled(kPageTitleSize), topicRight);
      for (int line = 0; line < words.lineCount; ++line)
        ExpectInside(text, "general page", words.lines[line], Scaled(kLineX), Scaled(kPageLineSize), topicRight);
    }
    const int menuRight = Scaled(kMenuBoxX) + LineUnitsToPixels(kMenuBoxWidthUnits) - margin;
    for (int page = 0; page < kMenuHelpPages; ++page) {
      const HelpPageText& words = *MenuHelpPage(page);
      for (int line = 0; line < words.lineCount; ++line)
        ExpectInside(text, "menu page", words.lines[line], Scaled(kMenuLineX), Scaled(kMenuLineSize), menuRight);
    }
    const int lastMenuLine = Scaled(kMenuLineTop + kMenuLineStep * (kMenuHelpLines - 1)) +
                             text.TextHeight(Scaled(kMenuLineSize));
    EXPECT_LE(lastMenuLine, Scaled(kMenuBoxY) + LineUnitsToPixels(kMenuBoxHeightUnits)) << width;
    // The captions keep inside their buttons, and the buttons inside the screen.
    for (int caption = kHelpNext; caption <= kHelpManual; ++caption) {
      EXPECT_LE(text.TextWidth(HelpCaptionText(caption), static_cast<int>(LineUnitPixels())), Scaled(kButtonWidth));
      EXPECT_LE(text.TextWidth(HelpCaptionText(caption), Scaled(kMenuCaptionSize)), Scaled(kMenuButtonWidth));
    }
    EXPECT_LE(Scaled(kMenuManualX + kMenuButtonWidth), width);
    EXPECT_LE(Scaled(kMenuButtonY + kMenuButtonHeight), width * 3 / 4);
  }
}

}  // namespace
