/*
 * Checks the help boxes: the texts are measured at three display sizes, then boxes are drawn,
 * paged and closed. A test sets the page globals and the pointer, calls DrawHelpBox, and reads
 * back pixels, pages, the click latch, *g_screenMode and any screen request. The general help has
 * two page sets, each with its own page global; the second is used while inGameMenuOpen is 1. Much
 * of this state is global and outlives a test, so the fixture sets it before each one.
 */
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
#include "Pixels.h"
#include "PanelKit.h"
#include "PanelTestSupport.h"
#include "ScreenRequests.h"

namespace {

using namespace help_design;

// Heights follow as three quarters of the width: 640 by 480, 800 by 600 and 1024 by 768.
constexpr int kDisplayWidths[] = {640, 800, 1024};
constexpr int kStrokeWidth = 4;  // the frame's line pieces draw a 4-pixel stroke

// The screens the close can go back to: the match, and the main menu when a test serves it.
int StayFrame(int) { return 1; }
// With no main menu in this table, a close has only screen 1 to go back to. SetScreenTable takes
// the entry count separately, so a changed table needs its count changed at the calls too.
const ScreenEntry kMatchOnly[] = {{1, kScreenPage, StayFrame, 1}, {kHelpScreen, kScreenPage, StayFrame, 1}};
const ScreenEntry kWithMainMenu[] = {{1, kScreenPage, StayFrame, 1},
                                     {kMainMenuScreen, kScreenPage, StayFrame, 2},
                                     {kHelpScreen, kScreenPage, StayFrame, 1}};

// Holds a scene at its default size, which the tests read as 800 by 600, and starts each test on
// the help screen with screen 1 as the one to go back to.
class HelpBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    SetScreenTable(kMatchOnly, 2);
    g_helpPage = g_menuHelpPage = 0;
    // Zero means that the second set has not yet seen the mouse button up, so a press acts only
    // after a call with the button released.
    g_helpButtonArmed = 0;
    g_helpReturnScreen = 1;
    // Topic 0 with null texts is the state without any replacement, in which every topic shows its
    // own words.
    g_helpDetail = HelpDetail{0, nullptr, {nullptr, nullptr}};
    game().helpPagesReset = 0;
    // The game gets pointers to the fixture's own members, so a close writes topOutRule_ and reads
    // listOrder_ directly. Both must outlive every call that may close the help.
    game().helpWords = HelpWords{&topOutRule_, &listOrder_};
    *g_screenMode = kHelpScreen;
    ClearScreenRequest();
  }
  // The table and the detail are globals and would carry over into the next test.
  void TearDown() override {
    SetScreenTable(nullptr, 0);
    ClearScreenRequest();
    g_helpDetail = HelpDetail{0, nullptr, {nullptr, nullptr}};
  }
  CGame& game() { return scene_.game(); }
  // A click in the middle of a first-set or second-set button, in one call of the general help.
  void ClickButton(float x, float y, float width, float height) {
    // The 5 pixels taken off put the pointer's hit-test box, rather than its corner, on the
    // button's middle.
    PlacePointer(Scaled(x + width / 2) - 5, Scaled(y + height / 2) - 5);
    ClickLeft();
    game().DrawHelpBox(kGeneralHelpTopic);
  }
  void ClickPageButton(float x) { ClickButton(x, kButtonY, kButtonWidth, kButtonHeight); }
  void ClickMenuButton(float x) { ClickButton(x, kMenuButtonY, kMenuButtonWidth, kMenuButtonHeight); }

  CPanelScene scene_;
  // The rule starts at 2, so a close that sets it to 0 can be told from one that leaves it alone.
  int32_t topOutRule_ = 2, listOrder_ = 0;
};

// The widest line of a text list drawn at `size`, from its x, against the frame's right stroke.
void ExpectInside(CTextLayer& text, const char* what, const char* line, int x, int size, int right) {
  // Lists may hold null entries, which have no width to measure.
  if (!line) return;
  EXPECT_LE(x + text.TextWidth(line, size), right) << what << ": \"" << line << "\" at " << g_backBuffer->width;
}

TEST(HelpTexts, EveryTopicAndPageStaysInsideItsFrameAtEverySize) {
  for (int width : kDisplayWidths) {
    // A new scene for each width, made before anything is measured, because positions and text
    // sizes are scaled to the display.
    CPanelScene scene(width, width * 3 / 4);
    CTextLayer& text = scene.game().textLayers[kTextMain];
    const int margin = 2;
    const int topicRight = LineUnitsToPixels(kBoxWidthUnits) - margin;
    for (int k = 0; k < HelpTopicCount(); ++k) {
      const HelpTopicText& topic = *HelpTopicAt(k);
      // Kept in a named string so that the pointer from c_str() stays valid through the checks
      // below.
      const std::string what = "topic " + std::to_string(topic.topic);
      ExpectInside(text, what.c_str(), topic.title, Scaled(kTopicTitleX), Scaled(topic.titleSize), topicRight);
      for (int line = 0; line < topic.lineCount; ++line)
        ExpectInside(text, what.c_str(), topic.lines[line], Scaled(kLineX), Scaled(topic.lineSize), topicRight);
      // The last line's box (its descenders and shadow) ends within the frame's bottom stroke.
      const int lastBottom = Scaled(kBoxTop + kLineTop + kLineStep * topic.lineCount) +
                             text.TextHeight(Scaled(topic.lineSize));
      // Topic lines count from one step below kLineTop: line n stands at kLineTop + n * kLineStep.
      // With three lines the last one starts three steps down, hence lineCount and not lineCount -
      // 1.
      EXPECT_LE(lastBottom, Scaled(kBoxTop) + LineUnitsToPixels(topic.boxUnits) + kStrokeWidth) << what;
    }
    for (int page = 0; page < kGeneralHelpPages; ++page) {
      const HelpPageText& words = *GeneralHelpPage(page);
      ExpectInside(text, "general page", words.title, Scaled(kPageTitleX), Scaled(kPageTitleSize), topicRight);
      for (int line = 0; line < words.lineCount; ++line)
        ExpectInside(text, "general page", words.lines[line], Scaled(kLineX), Scaled(kPageLineSize), topicRight);
    }
    // This box does not begin at the screen's left edge, so its x has to be added to its width.
    const int menuRight = Scaled(kMenuBoxX) + LineUnitsToPixels(kMenuBoxWidthUnits) - margin;
    for (int page = 0; page < kMenuHelpPages; ++page) {
      const HelpPageText& words = *MenuHelpPage(page);
      for (int line = 0; line < words.lineCount; ++line)
        ExpectInside(text, "menu page", words.lines[line], Scaled(kMenuLineX), Scaled(kMenuLineSize), menuRight);
    }
    // Here the first line stands at kMenuLineTop itself, so the last is kMenuHelpLines - 1 steps
    // down. The position is that of a full page, which makes one check enough for every page.
    const int lastMenuLine = Scaled(kMenuLineTop + kMenuLineStep * (kMenuHelpLines - 1)) +
                             text.TextHeight(Scaled(kMenuLineSize));
    EXPECT_LE(lastMenuLine, Scaled(kMenuBoxY) + LineUnitsToPixels(kMenuBoxHeightUnits)) << width;
    // The captions keep inside their buttons, and the buttons inside the screen.
    for (int caption = kHelpNext; caption <= kHelpManual; ++caption) {
      // Both sets share the captions but draw them at different sizes in buttons of different
      // widths, so each caption is measured twice.
      EXPECT_LE(text.TextWidth(HelpCaptionText(caption), static_cast<int>(LineUnitPixels())), Scaled(kButtonWidth));
      EXPECT_LE(text.TextWidth(HelpCaptionText(caption), Scaled(kMenuCaptionSize)), Scaled(kMenuButtonWidth));
    }
    EXPECT_LE(Scaled(kMenuManualX + kMenuButtonWidth), width);
    EXPECT_LE(Scaled(kMenuButtonY + kMenuButtonHeight), width * 3 / 4);
  }
}

// A copy of the back buffer, to compare two frames pixel for pixel.
std::vector<uint16_t> Screen() {
  // Filled row by row, so the pixel at x, y has the index y * width + x; the detail test below
  // relies on this order.
  std::vector<uint16_t> pixels;
  for (int y = 0; y < g_backBuffer->height; ++y)
    for (int x = 0; x < g_backBuffer->width; ++x) pixels.push_back(PixelAt(g_backBuffer, x, y));
  return pixels;
}

TEST_F(HelpBoxTest, TopicsWithoutABoxDrawNothingAndGoToTheGeneralHelp) {
  // 8, 17 and 32 are gaps within the range 1 to 34; the others lie outside it. DrawHelpBox still
  // returns 1 for them, so its result does not tell whether anything was drawn.
  for (int topic : {8, 17, 32, 0, 121, -1, 35}) {
    scene_.Clear();
    EXPECT_EQ(game().DrawHelpBox(topic), 1) << topic;
    EXPECT_EQ(InkIn(0, 0, 800, 600), 0) << topic;
    EXPECT_FALSE(HelpTopicHasBox(topic));
    EXPECT_EQ(HelpBoxTopic(topic), kGeneralHelpTopic) << topic;
  }
  // The general help has no page set while the in-game menu draws out.
  game().inGameMenuOpen = -1;
  scene_.Clear();
  game().DrawHelpBox(kGeneralHelpTopic);
  EXPECT_EQ(InkIn(0, 0, 800, 600), 0);
  int boxes = 0;
  for (int topic = 1; topic <= 34; ++topic) {
    boxes += HelpTopicHasBox(topic);
    EXPECT_EQ(HelpBoxTopic(topic), HelpTopicHasBox(topic) ? topic : kGeneralHelpTopic);
  }
  // 34 topics less the gaps 8, 17 and 32 leave 31. Adding or removing a box changes this number.
  EXPECT_EQ(boxes, 31);
  scene_.Clear();
  game().DrawHelpBox(kTopicBlackjack);
  EXPECT_GT(InkIn(0, 0, LineUnitsToPixels(kBoxWidthUnits), LineUnitsToPixels(18)), 0);
  // The 20 pixels leave room for the frame's stroke; nothing may be drawn further right.
  EXPECT_EQ(InkIn(LineUnitsToPixels(kBoxWidthUnits) + 20, 0, 800, 600), 0);
}

TEST(HelpTopics, EveryGameScreenAndMainMenuItemReachesABox) {
  // The card screens, dominoes and checkers: each its own game's box.
  for (int screen : {15, 16, 17, 19, 20, 21, 22, 23, 24, 124, 125, 131, 132}) {
    const int topic = HelpTopicForScreen(screen);
    EXPECT_TRUE(HelpTopicHasBox(topic)) << screen;
    // Every screen is compared with every other, so two games sharing one box fail here even
    // though each has a box.
    for (int other : {15, 16, 17, 19, 20, 21, 22, 23, 24, 124, 125, 131, 132}) {
      if (other == screen) continue;
      EXPECT_NE(HelpTopicForScreen(other), topic) << screen << " and " << other;
    }
  }
  // A screen without a topic gives -1, which HelpBoxTopic turns into the general help.
  EXPECT_EQ(HelpTopicForScreen(2), -1);
  // The main menu's items: a box of their own or the general help, never a blank screen.
  for (int topic : {-1, 0, 2, 4, 6, 8, 9}) {
    const int shown = HelpBoxTopic(topic);
    EXPECT_TRUE(shown == kGeneralHelpTopic || HelpTopicHasBox(shown)) << topic;
  }
  // These four must have a box of their own; the loop above would also accept the general help for
  // them.
  for (int topic : {2, 4, 6, 9}) EXPECT_TRUE(HelpTopicHasBox(topic)) << topic;
}

TEST_F(HelpBoxTest, TheGameFlowsDetailReplacesOnlyItsOwnTopicsTitleAndLines) {
  const HelpTopicText& topic = *FindHelpTopic(kTopicManyPieces);
  scene_.Clear();
  game().DrawHelpBox(kTopicManyPieces);
  const std::vector<uint16_t> own = Screen();
  g_helpDetail = HelpDetail{kTopicManyPieces, "Paired Four", {"Four pieces, all yours.", nullptr}};
  scene_.Clear();
  game().DrawHelpBox(kTopicManyPieces);
  EXPECT_NE(Screen(), own);
  // Only the title and line 1 changed: the rows below line 1's box are the same.
  const int line2Top = Scaled(kLineTop + kLineStep) + game().textLayers[kTextMain].TextHeight(topic.lineSize);
  const int lineCount = topic.lineCount;
  // Every third column is enough to notice a changed line. The index uses the 800-pixel width and
  // the row order of Screen(), and the first difference ends the test instead of reporting one
  // failure per pixel.
  for (int y = line2Top; y < Scaled(kLineTop + kLineStep * (lineCount + 1)); ++y)
    for (int x = 0; x < 800; x += 3)
      if (own[static_cast<size_t>(y) * 800 + x] != PixelAt(g_backBuffer, x, y)) {
        ADD_FAILURE() << "line below 1 changed at " << x << ", " << y;
        return;
      }
  // Another topic keeps its own texts.
  scene_.Clear();
  // Drawn while the detail still names the other topic, then again with the detail cleared: equal
  // frames show that it had no effect here.
  game().DrawHelpBox(kTopicSharedWell);
  const std::vector<uint16_t> shared = Screen();
  g_helpDetail = HelpDetail{0, nullptr, {nullptr, nullptr}};
  scene_.Clear();
  game().DrawHelpBox(kTopicSharedWell);
  EXPECT_EQ(Screen(), shared);
}

// The two button places change their meaning with the page: the left one is next on pages 0 and 1
// but close on page 2, the right one is close on page 0 and previous on pages 1 and 2. A close
// also sets the page back to 0, so page 2 ends at 0 and not at 2.
TEST_F(HelpBoxTest, TheFirstSetsButtonsTurnItsPagesOnAClick) {
  struct Case {
    const char* name;
    int page;
    float buttonX;
    int pageAfter, closed;
  };
  const Case cases[] = {
      {"page 0, next", 0, kLeftButtonX, 1, 0},   {"page 0, close", 0, kRightButtonX, 0, 1},
      {"page 1, next", 1, kLeftButtonX, 2, 0},   {"page 1, previous", 1, kRightButtonX, 0, 0},
      {"page 2, close", 2, kLeftButtonX, 0, 1},  {"page 2, previous", 2, kRightButtonX, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_helpPage = c.page;
    *g_screenMode = kHelpScreen;
    ClickPageButton(c.buttonX);
    EXPECT_EQ(g_helpPage, c.pageAfter);
    // The click is used up, so the same press cannot act again in a later call.
    EXPECT_EQ(g_clickLatch, 0);
    EXPECT_EQ(*g_screenMode, c.closed ? 1 : kHelpScreen);
  }
  // Without a click waiting nothing acts.
  g_helpPage = 1;
  PlacePointer(Scaled(kLeftButtonX + 10), Scaled(kButtonY + 5));
  HoldLeft();
  // The first set goes by the click latch: a button merely held over "next" must leave page 1 as
  // it is.
  g_clickLatch = 0;
  game().DrawHelpBox(kGeneralHelpTopic);
  EXPECT_EQ(g_helpPage, 1);
}

TEST_F(HelpBoxTest, AStepForwardShowsTheNewPageAtOnceAStepBackFromTheNextCall) {
  // A page drawn with the pointer on a button and no click: the picture a click's call must leave.
  auto drawn = [&](int page, float buttonX) {
    g_helpPage = page;
    scene_.Clear();
    PlacePointer(Scaled(buttonX + kButtonWidth / 2) - 5, Scaled(kButtonY + kButtonHeight / 2) - 5);
    ReleaseLeft();
    g_clickLatch = 0;
    game().DrawHelpBox(kGeneralHelpTopic);
    return Screen();
  };
  // Each picture is taken with the pointer where the later click will be, so that the page is the
  // only thing that can differ.
  const std::vector<uint16_t> page1 = drawn(1, kLeftButtonX), page2 = drawn(2, kRightButtonX);
  g_helpPage = 0;
  scene_.Clear();
  ClickPageButton(kLeftButtonX);  // next
  ASSERT_EQ(g_helpPage, 1);
  EXPECT_TRUE(Screen() == page1);
  g_helpPage = 2;
  scene_.Clear();
  ClickPageButton(kRightButtonX);  // previous
  ASSERT_EQ(g_helpPage, 1);
  // The page number is already 1, yet this call's picture is still page 2: a step back is applied
  // after the page has been drawn, a step forward before it.
  EXPECT_TRUE(Screen() == page2);
}

// This set goes by the held button and an armed flag instead of the latch. A call with the button
// up arms it and the next press acts once: 30 held frames turn page 0 to 1, and only a release and
// a new press reach page 2.
TEST_F(HelpBoxTest, TheSecondSetsButtonsActOncePerPress) {
  game().inGameMenuOpen = 1;
  g_menuHelpPage = 0;
  PlacePointer(Scaled(kMenuNextX + kMenuButtonWidth / 2) - 5, Scaled(kMenuButtonY + kMenuButtonHeight / 2) - 5);
  ReleaseLeft();
  game().DrawHelpBox(kGeneralHelpTopic);  // the button seen up arms it
  HoldLeft();
  for (int frame = 0; frame < 30; ++frame) game().DrawHelpBox(kGeneralHelpTopic);
  EXPECT_EQ(g_menuHelpPage, 1);
  ReleaseLeft();
  game().DrawHelpBox(kGeneralHelpTopic);
  HoldLeft();
  game().DrawHelpBox(kGeneralHelpTopic);
  EXPECT_EQ(g_menuHelpPage, 2);
  // A press held from before the help opened (arming cleared) does nothing.
  g_helpButtonArmed = 0;
  for (int frame = 0; frame < 5; ++frame) game().DrawHelpBox(kGeneralHelpTopic);
  EXPECT_EQ(g_menuHelpPage, 2);
  // Previous, then close from page 1: the menu closes with it.
  ReleaseLeft();
  game().DrawHelpBox(kGeneralHelpTopic);
  ClickMenuButton(kMenuPreviousX);
  EXPECT_EQ(g_menuHelpPage, 1);
  // ClickMenuButton makes just the call with the button down, so each click needs a release and a
  // drawn frame before it to arm the button again.
  ReleaseLeft();
  game().DrawHelpBox(kGeneralHelpTopic);
  ClickMenuButton(kMenuCloseX);
  EXPECT_EQ(g_menuHelpPage, 0);
  EXPECT_EQ(game().inGameMenuOpen, 0);
  EXPECT_EQ(*g_screenMode, 1);
}

TEST_F(HelpBoxTest, TheManualButtonClosesTheHelpAndOpensTheManual) {
  game().inGameMenuOpen = 1;
  g_menuHelpPage = 3;
  // Armed by hand, which spares the frame with the button up that a real press would need.
  g_helpButtonArmed = 1;
  ClickMenuButton(kMenuManualX);
  EXPECT_EQ(game().inGameMenuOpen, 0);
  EXPECT_EQ(g_menuHelpPage, 0);
  EXPECT_EQ(*g_screenMode, 1);
  EXPECT_EQ(game().manualOpen, 1);
  EXPECT_EQ(game().manualPage, 1);
  // The manual is opened at page 1 but shows none yet; 0 stands for no page shown.
  EXPECT_EQ(game().manualShownPage, 0);
}

// An opener that is still served and is not the main menu gets the screen back with the rule kept
// at 2. Otherwise the main menu comes up, the rule becomes 0 and a request is left: list order 0
// gives code 34 with variant 3, order 1 gives code 5 with variant 0. Screen 77 is in no table and
// so takes the main menu's way.
TEST_F(HelpBoxTest, ClosingGoesBackToTheOpenerAndFromTheMainMenuAsksForItsListOrder) {
  struct Case {
    const char* name;
    int mainMenuServed, opener, listOrder, menuSet;
    int screen, topOutRule;
    ScreenRequest request;  // code 0: none
  };
  const Case cases[] = {
      {"from the match, no main menu", 0, 1, 0, 0, 1, 2, {0, 0}},
      {"from the match's menu, no main menu", 0, 1, 0, 1, 1, 2, {0, 0}},
      {"from the match with a main menu", 1, 1, 0, 0, 1, 2, {0, 0}},
      {"from the main menu, list order 0", 1, kMainMenuScreen, 0, 0, kMainMenuScreen, 0, {34, 3}},
      {"from the main menu, list order 1", 1, kMainMenuScreen, 1, 1, kMainMenuScreen, 0, {5, 0}},
      {"from a screen no longer served", 1, 77, 0, 0, kMainMenuScreen, 0, {34, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.mainMenuServed)
      SetScreenTable(kWithMainMenu, 3);
    else
      SetScreenTable(kMatchOnly, 2);
    g_helpReturnScreen = c.opener;
    listOrder_ = c.listOrder;
    topOutRule_ = 2;
    // Set in each case so that the clearing by the close can be seen.
    game().smallPanelGame = 1;
    game().inGameMenuOpen = c.menuSet;
    (c.menuSet ? g_menuHelpPage : g_helpPage) = c.menuSet ? 3 : 2;
    *g_screenMode = kHelpScreen;
    ClearScreenRequest();
    // The argument picks the set being closed: it decides which page global goes back to 0 and
    // whether the in-game menu closes too.
    game().CloseGeneralHelp(c.menuSet);
    EXPECT_EQ(*g_screenMode, c.screen);
    EXPECT_EQ(topOutRule_, c.topOutRule);
    EXPECT_EQ(game().smallPanelGame, 0);
    EXPECT_EQ(c.menuSet ? g_menuHelpPage : g_helpPage, 0);
    if (c.menuSet) {
      EXPECT_EQ(game().inGameMenuOpen, 0);
    }
    // Starts at zero, so a case that leaves no request compares as code 0.
    ScreenRequest request{0, 0};
    TakeScreenRequest(&request);
    EXPECT_EQ(request.code, c.request.code);
    EXPECT_EQ(request.variant, c.request.variant);
  }
}

// The flag works once and for any topic, not just the general help: the first call sets both pages
// to 0 and clears it, and the second call leaves page 2 alone.
TEST_F(HelpBoxTest, TheFirstCallAfterConstructionResetsBothPages) {
  game().helpPagesReset = 1;
  g_helpPage = 2;
  g_menuHelpPage = 3;
  game().DrawHelpBox(kTopicVersus);
  EXPECT_EQ(g_helpPage, 0);
  EXPECT_EQ(g_menuHelpPage, 0);
  EXPECT_EQ(game().helpPagesReset, 0);
  g_helpPage = 2;
  game().DrawHelpBox(kTopicVersus);
  EXPECT_EQ(g_helpPage, 2);
}

}  // namespace
