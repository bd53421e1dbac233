// CGame: the help box. A topic's box, or a page of one of the two general-help sets with its
// buttons; the close of the general help. The texts are HelpTexts.cpp, the design HelpDesign.h.
#include "Game.h"
#include "GameFlow.h"
#include "HelpBox.h"
#include "HelpDesign.h"
#include "HelpTexts.h"
#include "PanelKit.h"
#include "ScreenRequests.h"

using namespace help_design;

int32_t g_helpPage = 0;
int32_t g_menuHelpPage = 0;
int32_t g_helpButtonArmed = 0;
HelpDetail g_helpDetail = {0, nullptr, {nullptr, nullptr}};

namespace {

// The requests the main menu makes for its two list orders, which closing the help from it repeats.
constexpr int kListOrderRequests[2][2] = {{34, 3}, {5, 0}};

// A general-help button: its caption and the rectangle it is lit and clicked in.
struct HelpButton {
  int caption;
  PanelRect rect;
  int textX, textY, textSize;
};

HelpButton PageButton(int caption, float x) {
  return HelpButton{caption, PanelRect{Scaled(x), Scaled(kButtonY), Scaled(kButtonWidth), Scaled(kButtonHeight)},
                    Scaled(x), Scaled(kCaptionY), static_cast<int>(LineUnitPixels())};
}

// The second set's buttons stand under its box, each on a tile of the frame's background.
HelpButton MenuButton(int caption, float x) {
  const PanelRect rect{Scaled(x), Scaled(kMenuButtonY), Scaled(kMenuButtonWidth), Scaled(kMenuButtonHeight)};
  return HelpButton{caption, rect, ScaledFrom(rect.x, kMenuCaptionInset), ScaledFrom(rect.y, kMenuCaptionDrop),
                    Scaled(kMenuCaptionSize)};
}

void DrawButton(CTextLayer& text, const HelpButton& button) {
  text.DrawText(HelpCaptionText(button.caption), button.textX, button.textY, button.textSize, kTextStyleStandard,
                PointerIn(button.rect) ? kTextColourHighlight : kTextColourNormal, 0);
}

}  // namespace

int HelpTopicForScreen(int screen) {
  struct ScreenTopic {
    int screen, topic;
  };
  static constexpr ScreenTopic kScreenTopics[] = {
      {15, kTopicTricks},      {16, kTopicFourPiles},    {17, kTopicGolf},      {19, kTopicBlackjack},
      {20, kTopicKlondike},    {21, kTopicCalculation},  {22, kTopicBlackHole}, {23, kTopicPyramid},
      {24, kTopicRovirOrav},   {124, kTopicGinRummy},    {125, kTopicCustomTable}, {131, kTopicDominoes},
      {132, kTopicCheckers},
  };
  for (const ScreenTopic& row : kScreenTopics)
    if (row.screen == screen) return row.topic;
  return -1;
}

int HelpTopicHasBox(int topic) { return FindHelpTopic(topic) != nullptr; }

int HelpBoxTopic(int topic) { return HelpTopicHasBox(topic) ? topic : kGeneralHelpTopic; }

int CGame::DrawHelpBox(int topic) {
  if (helpPagesReset == 1) {
    g_helpPage = 0;
    g_menuHelpPage = 0;
    helpPagesReset = 0;
  }
  if (!LeftButtonDown()) g_helpButtonArmed = 1;
  if (topic == kGeneralHelpTopic) {
    if (inGameMenuOpen == 0) RunGeneralHelpPages();
    if (inGameMenuOpen == 1) RunMenuHelpPages();
    return 1;
  }
  if (const HelpTopicText* text = FindHelpTopic(topic)) DrawTopicBox(*text);
  return 1;
}

void CGame::DrawHelpFrame(int x, int y, int widthUnits, int heightUnits) {
  DrawPanelBackground(&frameSprite,
                      PanelRect{x, y, LineUnitsToPixels(widthUnits), LineUnitsToPixels(heightUnits)});
  panels[kPanelTwoButtons].DrawBox(x, y, widthUnits, heightUnits);
}

void CGame::DrawTopicBox(const HelpTopicText& topic) {
  const int top = Scaled(kBoxTop);
  DrawHelpFrame(0, top, kBoxWidthUnits, topic.boxUnits);
  CTextLayer& text = textLayers[kTextMain];
  const int detailed = g_helpDetail.topic == topic.topic;
  const char* title = detailed && g_helpDetail.title ? g_helpDetail.title : topic.title;
  text.DrawText(title, Scaled(kTopicTitleX), ScaledFrom(top, kTitleY), Scaled(static_cast<float>(topic.titleSize)),
                kTextStyleStandard, helpTextColour, 0);
  for (int k = 1; k <= topic.lineCount; ++k) {
    const char* line = topic.lines[k - 1];
    for (int d = 0; d < kHelpDetailLines; ++d)
      if (detailed && topic.detailLines[d] == k && g_helpDetail.lines[d]) line = g_helpDetail.lines[d];
    text.DrawText(line, Scaled(kLineX), ScaledFrom(top, kLineTop + kLineStep * static_cast<float>(k)),
                  Scaled(static_cast<float>(topic.lineSize)), kTextStyleStandard, helpTextColour, 0);
  }
}

// The first set: one box of 13 x 29 units per page; its two buttons act on a click (the latch),
// the right one tested first. The pages are handled in ascending order, so a step forward shows
// the new page in the same call.
void CGame::RunGeneralHelpPages() {
  static constexpr int kButtons[kGeneralHelpPages][2] = {
      {kHelpNext, kHelpClose}, {kHelpNext, kHelpPrevious}, {kHelpClose, kHelpPrevious}};
  CTextLayer& text = textLayers[kTextMain];
  for (int page = 0; page < kGeneralHelpPages; ++page) {
    if (g_helpPage != page) continue;
    const HelpPageText* words = GeneralHelpPage(page);
    const int top = Scaled(kBoxTop);
    DrawHelpFrame(0, top, kBoxWidthUnits, kPageBoxUnits);
    text.DrawText(words->title, Scaled(kPageTitleX), ScaledFrom(top, kTitleY), Scaled(kPageTitleSize),
                  kTextStyleStandard, helpTextColour, 0);
    for (int k = 1; k <= words->lineCount; ++k)
      text.DrawText(words->lines[k - 1], Scaled(kLineX), ScaledFrom(top, kLineTop + kLineStep * static_cast<float>(k)),
                    Scaled(kPageLineSize), kTextStyleStandard, helpTextColour, 0);
    const HelpButton left = PageButton(kButtons[page][0], kLeftButtonX);
    const HelpButton right = PageButton(kButtons[page][1], kRightButtonX);
    DrawButton(text, left);
    DrawButton(text, right);
    for (const HelpButton* button : {&right, &left}) {
      if (!ClickPending(kClickAnyLatch) || !PointerIn(button->rect)) continue;
      TakeClick();
      ActOnHelpButton(button->caption, &g_helpPage, 0);
      break;
    }
  }
}

// The second set: a 26 x 7 unit box of eight lines, the buttons in a row under it; a button acts
// once per press (g_helpButtonArmed).
void CGame::RunMenuHelpPages() {
  static constexpr int kButtonCount[kMenuHelpPages] = {3, 4, 4, 3};
  static constexpr int kButtons[kMenuHelpPages][4] = {{kHelpNext, kHelpClose, kHelpManual, 0},
                                                      {kHelpNext, kHelpPrevious, kHelpClose, kHelpManual},
                                                      {kHelpNext, kHelpPrevious, kHelpClose, kHelpManual},
                                                      {kHelpPrevious, kHelpClose, kHelpManual, 0}};
  static constexpr float kButtonX[] = {kMenuNextX, kMenuPreviousX, kMenuCloseX, kMenuManualX};
  CTextLayer& text = textLayers[kTextMain];
  for (int page = 0; page < kMenuHelpPages; ++page) {
    if (g_menuHelpPage != page) continue;
    const HelpPageText* words = MenuHelpPage(page);
    DrawHelpFrame(Scaled(kMenuBoxX), Scaled(kMenuBoxY), kMenuBoxWidthUnits, kMenuBoxHeightUnits);
    for (int k = 0; k < words->lineCount; ++k)
      text.DrawText(words->lines[k], Scaled(kMenuLineX), Scaled(kMenuLineTop + kMenuLineStep * static_cast<float>(k)),
                    Scaled(kMenuLineSize), kTextStyleStandard, kTextColourNormal, 0);
    HelpButton buttons[4];
    for (int b = 0; b < kButtonCount[page]; ++b) {
      buttons[b] = MenuButton(kButtons[page][b], kButtonX[kButtons[page][b]]);
      DrawPanelBackground(&frameSprite, buttons[b].rect);
      DrawButton(text, buttons[b]);
    }
    for (int b = 0; b < kButtonCount[page]; ++b) {
      if (!LeftButtonDown() || !g_helpButtonArmed || !PointerIn(buttons[b].rect)) continue;
      g_helpButtonArmed = 0;
      ActOnHelpButton(buttons[b].caption, &g_menuHelpPage, 1);
      break;
    }
  }
}

void CGame::ActOnHelpButton(int caption, int32_t* page, int menuSet) {
  switch (caption) {
    case kHelpNext: ++*page; break;
    case kHelpPrevious: --*page; break;
    case kHelpClose: CloseGeneralHelp(menuSet); break;
    case kHelpManual:
      CloseGeneralHelp(menuSet);
      OpenManual();
      break;
    default: break;
  }
}

void CGame::CloseGeneralHelp(int menuSet) {
  (menuSet ? g_menuHelpPage : g_helpPage) = 0;
  smallPanelGame = 0;
  if (menuSet) inGameMenuOpen = 0;
  const int screen = HelpReturnScreen();
  *g_screenMode = screen;
  if (screen != kMainMenuScreen) return;
  // Back at the main menu: its list order asked for again, and the top-out rule a help start set
  // put back.
  if (helpWords.topOutRule) *helpWords.topOutRule = 0;
  const int order = helpWords.listOrder && *helpWords.listOrder == 1 ? 1 : 0;
  RequestScreen(kListOrderRequests[order][0], kListOrderRequests[order][1]);
}
