// CGame: the main menu's two button panels, the ten-button panel (panel 9) and the three-button
// panel (panel 10): a column of buttons in a frame that grows, and the button that is clicked.
#include "Game.h"
#include "MenuTexts.h"
#include "PanelKit.h"

namespace {

// Design values (times g_uiScale): the buttons are 260 x 40, one under the other, every label 10
// in from the button's corner, its hover and click rectangle the button's lower 30 rows. The labels
// are 22 high, so that they sit inside their row.
constexpr float kButtonWidth = 260.0f, kButtonHeight = 40.0f;
constexpr float kLabelInset = 10.0f;
constexpr float kHitTop = 10.0f, kHitHeight = 30.0f;
constexpr float kLabelSize = 22.0f;
constexpr int kPanelWidthUnits = 13;

// One button panel: where it stands, its lines and which line opens its buttons.
struct ButtonPanel {
  GamePanel panel;
  float x, y;
  int buttons;                // buttons on lines 0, 3, 4, ...
  int readyLine;              // the buttons show, and take clicks, once it is done
  const int* codes;           // the result of each button, top to bottom
  const char* (*label)(int);  // the label of each button, top to bottom
  const LineGroup* chain;
  int chainLength;
};

constexpr int kLargeCodes[kLargePanelButtons] = {6, 2, 3, 7, 10, 11, 4, 8, 5, 9};
constexpr int kSmallCodes[kSmallPanelButtons] = {2, 3, 4};
constexpr LineGroup kLargeChain[] = {{kChainAlways, Lines({0})}, {0, Lines({1, 2})}, {2, LineRange(3, 12)}};
constexpr LineGroup kSmallChain[] = {{kChainAlways, Lines({0})}, {0, Lines({1, 2})}, {2, Lines({3, 4, 5})}};
constexpr ButtonPanel kLargePanel{kPanelTenButtons, 270.0f,      100.0f, kLargePanelButtons, 6, kLargeCodes,
                                  LargePanelLabel,  kLargeChain, 3};
constexpr ButtonPanel kSmallPanel{kPanelTwoButtons, 270.0f,      240.0f, kSmallPanelButtons, 5, kSmallCodes,
                                  SmallPanelLabel,  kSmallChain, 3};

// Buttons stand on line 0 and then on lines 3, 4, ...; the last line closes the column.
int ButtonLine(int button) { return button == 0 ? 0 : button + 2; }
int LineCount(const ButtonPanel& design) { return design.buttons + 3; }

void LayOut(CLineLayout& layout, const ButtonPanel& design) {
  const int x = Scaled(design.x), y = Scaled(design.y);
  const int heightUnits = design.buttons * 2;  // 40 design pixels a button
  const int right = UnitsFrom(x, kPanelWidthUnits) - kLineStroke;
  const int bottom = UnitsFrom(y, heightUnits) - kLineStroke;
  SetPanelLine(layout, 0, kHorizontal, x, y, kPanelWidthUnits, 0);
  SetPanelLine(layout, 1, kVertical, x, y, heightUnits, 0);
  SetPanelLine(layout, 2, kVertical, right, y, heightUnits, 0);
  for (int button = 1; button < design.buttons; ++button)
    SetPanelLine(layout, ButtonLine(button), kHorizontal, x, ScaledFrom(y, button * kButtonHeight), kPanelWidthUnits,
                 0);
  SetPanelLine(layout, LineCount(design) - 1, kHorizontal, x, bottom, kPanelWidthUnits, 0);
  layout.lineCount = LineCount(design);
}

// One frame of a panel: 1, or the clicked button's code once the buttons show; a click while they
// show closes the panel.
int RunButtonPanel(CGame& game, const ButtonPanel& design, int32_t* open) {
  CLineLayout& layout = game.panels[design.panel];
  if (layout.lineCount != LineCount(design)) LayOut(layout, design);
  const int ready = LineDone(layout, design.readyLine);
  PanelItem items[kLargePanelButtons];
  const int x = LineX(layout, 0);
  for (int b = 0; b < design.buttons; ++b) {
    const int y = LineY(layout, ButtonLine(b));
    const PanelRect hit{x, ScaledFrom(y, kHitTop), Scaled(kButtonWidth), Scaled(kHitHeight)};
    items[b] = PanelItem{PanelRect{x, y, Scaled(kButtonWidth), Scaled(kButtonHeight)},
                         design.label(b),
                         ScaledFrom(x, kLabelInset),
                         ScaledFrom(y, kLabelInset),
                         Scaled(kLabelSize),
                         kTextStyleStandard,
                         hit,
                         hit,
                         design.codes[b],
                         0};
  }
  if (ready) {
    DrawPanelItems(game.textLayers[kTextMain], &game.frameSprite, items, design.buttons, 1);
    if (ClickPending(kClickAnyLatch)) {
      TakeClick();
      *open = 0;
      return HitPanelItems(items, design.buttons, 1);
    }
  }
  DrawLineChain(layout, design.chain, design.chainLength);
  return 1;
}

}  // namespace

int CGame::LayoutMenuPanelLarge() {
  LayOut(panels[kPanelTenButtons], kLargePanel);
  return 1;
}

int CGame::LayoutMenuPanelSmall() {
  LayOut(panels[kPanelTwoButtons], kSmallPanel);
  return 1;
}

int CGame::DrawMenuPanelLarge() { return RunButtonPanel(*this, kLargePanel, &largeMenuPanelOpen); }

int CGame::DrawMenuPanelSmall() { return RunButtonPanel(*this, kSmallPanel, &smallMenuPanelOpen); }
