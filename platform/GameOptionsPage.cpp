// CGame: the options page in its two forms, the options panel (six boxes: three entries and three
// value rows) and the options menu of the modal menu's mode 2 (nine boxes: five entries and four
// value rows, and the list of card games behind one of them); and the options panel's table frame
// on panel 3.
#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "MenuDesign.h"
#include "MenuTexts.h"
#include "PanelKit.h"

using namespace menu_design;

namespace {

constexpr int kPanelBoxes = 6;
constexpr int kMenuBoxes = 9;

// The page's value rows and their bounds.
constexpr float kTurnSpeedLow = 0.1f, kTurnSpeedHigh = 2.0f;
constexpr float kSideSpeedLow = 4.0f, kSideSpeedHigh = 10.0f;
constexpr float kFallSpeedLow = 0.1f, kFallSpeedHigh = 9.0f;
constexpr float kSoftDropLow = 1.0f, kSoftDropHigh = 15.0f;

int BoxY(int box) { return Scaled(kBoxTop + kBoxStep * static_cast<float>(box)); }

// The background's four tiles, then the boxes from the top: each the frame background stretched
// over it, framed by panel 3's box.
void DrawPage(CGame& game, int boxes) {
  const int width = Scaled(kTileWidth), height = Scaled(kTileHeight);
  const int corners[4][2] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  for (const auto& corner : corners)
    DrawPanelBackground(&game.frameSprite, PanelRect{corner[0], corner[1], width, height});
  const int x = Scaled(kBoxX);
  for (int box = 0; box < boxes; ++box) {
    DrawPanelBackground(&game.frameSprite, PanelRect{x, BoxY(box), Scaled(kBoxWidth), Scaled(kBoxHeight)});
    game.panels[kPanelOptions].DrawBox(x, BoxY(box), kBoxWidthUnits, kBoxHeightUnits);
  }
}

// An entry of the page in its box: lit and clicked in the band of its caption.
PanelItem PageEntry(int box, int caption, int result, int withheld) {
  const int x = Scaled(kColumnX), y = ScaledFrom(BoxY(box), kEntryTextY);
  return PanelItem{PanelRect{},
                   MenuCaption(caption),
                   x,
                   y,
                   Scaled(kPageEntrySize),
                   kTextStyleStandard,
                   PanelRect{x, y, Scaled(kBoxWidth), Scaled(kPageHoverHeight)},
                   PanelRect{x, y, Scaled(kBoxWidth), Scaled(kPageClickHeight)},
                   result,
                   withheld};
}

ValueRowPlace RowPlace(int k) {
  const float offset = kValueRowStep * static_cast<float>(k);
  const int x = Scaled(kArrowX);
  return ValueRowPlace{x, Scaled(kArrowUpY + offset), Scaled(kArrowDownY + offset),
                       PanelRect{x, Scaled(kArrowUpHitY + offset), Scaled(kArrowHitWidth), Scaled(kArrowHitHeight)},
                       PanelRect{x, Scaled(kArrowDownHitY + offset), Scaled(kArrowHitWidth), Scaled(kArrowHitHeight)}};
}

ValueRow FloatRow(float* value, float step, float low, float high, const float* lowestAbove = nullptr) {
  return ValueRow{value, nullptr, step, low, high, lowestAbove};
}
ValueRow NumberRow(int32_t* value) { return ValueRow{nullptr, value, 1.0f, kSoftDropLow, kSoftDropHigh, nullptr}; }

// A value row of the page with its label; row k stands in the box after the first two.
struct PageRow {
  int label;
  ValueRow row;
};

// The rows' labels and values, then the rows themselves on their shared repeat timer, which the
// released button resets.
void RunPageRows(CGame& game, const PageRow* rows, int count, float* timer) {
  CTextLayer& text = game.textLayers[kTextMain];
  for (int k = 0; k < count; ++k) {
    const int y = ScaledFrom(BoxY(k + 2), kLabelTextY);
    text.DrawText(MenuLabel(rows[k].label), Scaled(kColumnX), y, Scaled(kPageLabelSize), kTextStyleStandard,
                  kTextColourNormal, 0);
    if (rows[k].row.value)
      text.DrawReal(*rows[k].row.value, Scaled(kValueX), y, Scaled(kValueSize), kTextColourNormal, 2, 0, 0);
    else if (rows[k].row.number)
      text.DrawNumber(*rows[k].row.number, Scaled(kNumberX), y, Scaled(kValueSize), kTextColourNormal);
  }
  if (!LeftButtonDown()) *timer = 0.0f;
  for (int k = 0; k < count; ++k) RunValueRow(rows[k].row, RowPlace(k), timer);
}

// The options panel's frame beside the boxes: its columns, header and rows, as unscaled design
// lines (scaled where they are set).
struct FrameVariant {
  int lineCount;
  int sideUnits, widthUnits;
  float rightSideX;   // line 3: the wide frame's middle, the narrow frame's right side
  float lastRowStep;  // line 19 after line 18
};
constexpr FrameVariant kWideFrame{21, 26, 26, 530.0f, 30.0f};
constexpr FrameVariant kNarrowFrame{20, 24, 13, 527.0f, 27.0f};
constexpr float kFrameX = 270.0f, kFrameY = 43.0f;
constexpr float kHeaderStep = 32.0f, kRowStepY = 30.0f;
constexpr float kWideRightX = 790.0f;

}  // namespace

int CGame::SetOptionsPanelLayout(int variant) {
  if (variant != -1 && variant != 1) return 1;
  const FrameVariant& frame = variant == -1 ? kWideFrame : kNarrowFrame;
  CLineLayout& layout = panels[kPanelOptions];
  const int x = Scaled(kFrameX), y = Scaled(kFrameY);
  SetPanelLine(layout, 0, kVertical, x, y, frame.sideUnits, 0);
  SetPanelLine(layout, 1, kHorizontal, x, y, frame.widthUnits, 0);
  // The bottom stands on the sides' end, its stroke inside them.
  SetPanelLine(layout, 2, kHorizontal, x, y + LineUnitsToPixels(frame.sideUnits) - kLineStroke, frame.widthUnits, 0);
  SetPanelLine(layout, 3, kVertical, Scaled(frame.rightSideX), y, frame.sideUnits, 0);
  SetPanelLine(layout, 4, kHorizontal, x, Scaled(kFrameY + kHeaderStep), frame.widthUnits, 0);
  // The rows from the design's own points, so that they do not drift from truncated steps.
  for (int k = 5; k <= 19; ++k) {
    const float rows = static_cast<float>(k - 4);
    const float designY = k == 19 ? kFrameY + kHeaderStep + kRowStepY * 14.0f + frame.lastRowStep
                                  : kFrameY + kHeaderStep + kRowStepY * rows;
    SetPanelLine(layout, k, kHorizontal, x, Scaled(designY), frame.widthUnits, 0);
  }
  if (variant == -1) SetPanelLine(layout, 20, kVertical, Scaled(kWideRightX), y, frame.sideUnits, 0);
  layout.lineCount = frame.lineCount;
  return 1;
}

int CGame::DrawOptionsPanel() {
  DrawPage(*this, kPanelBoxes);
  const PanelItem entries[] = {PageEntry(0, 4, 2, 0), PageEntry(1, 8, 3, 0), PageEntry(5, 9, 4, 0)};
  DrawPanelItems(textLayers[kTextMain], nullptr, entries, 3, g_panelHoverOff == 0);
  const MenuOptionWords& words = menuOptions;
  const PageRow rows[] = {{1, FloatRow(words.turnSpeed, kTurnSpeedStep, kTurnSpeedLow, kTurnSpeedHigh)},
                          {2, FloatRow(words.sideSpeed, kSideSpeedStep, kSideSpeedLow, kSideSpeedHigh)},
                          {4, NumberRow(words.softDropSpeed)}};
  RunPageRows(*this, rows, 3, &g_panelRepeatTimer);
  if (ClickPending(kClickAnyLatch)) {
    TakeClick();
    return HitPanelItems(entries, 3, 1);
  }
  return 1;
}

int CGame::RunOptionsMenu() {
  DrawPage(*this, kMenuBoxes);
  const MenuOptionWords& words = menuOptions;
  const int quitCaption = words.topOutRule && *words.topOutRule != 0 && smallPanelGame != 1 ? 7 : 8;
  const PanelItem entries[] = {PageEntry(0, 4, 2, MenuResultWithheld(2)), PageEntry(1, 5, 3, MenuResultWithheld(3)),
                               PageEntry(6, 6, 4, MenuResultWithheld(4)),
                               PageEntry(7, quitCaption, 8, MenuResultWithheld(8)),
                               PageEntry(8, 9, 0, MenuResultWithheld(0))};
  DrawPanelItems(textLayers[kTextMain], nullptr, entries, 5, g_cardListOpen == 0);
  // The fall speed steps by the side speed's step, and never below where a match starts.
  const PageRow rows[] = {
      {1, FloatRow(words.turnSpeed, kTurnSpeedStep, kTurnSpeedLow, kTurnSpeedHigh)},
      {2, FloatRow(words.sideSpeed, kSideSpeedStep, kSideSpeedLow, kSideSpeedHigh)},
      {3, FloatRow(words.fallSpeed, kSideSpeedStep, kFallSpeedLow, kFallSpeedHigh, words.startFallSpeed)},
      {4, NumberRow(words.softDropSpeed)}};
  RunPageRows(*this, rows, 4, &g_menuRepeatTimer);
  if (ClickPending(kClickAnyLatch)) {
    TakeClick();
    const int result = HitPanelItems(entries, 5, 1);
    if (result != 1) return result;
  }

  if (!g_cardListOpen) {
    cardListLaidOut = 0;
    return 1;
  }
  CLineLayout& list = panels[kPanelListFrame];
  if (!cardListLaidOut) {
    LayoutListFrame(-1);
    cardListLaidOut = 1;
  }
  DrawListFrame(-1);
  if (LineDone(list, 4)) {
    struct CardGame {
      int screen, frameStyle;  // 0: the game draws no dialog frame
    };
    static constexpr CardGame kCardGames[kCardNameCount] = {{19, 1}, {16, 2}, {22, 1}, {23, 1}, {20, 1},
                                                            {15, 1}, {17, 3}, {21, 1}, {24, 0}};
    CTextLayer& text = textLayers[kTextMain];
    for (int n = 0; n < kCardNameCount; ++n) {
      const float y = kCardEntryTop + kCardEntryStep * static_cast<float>(n);
      const PanelRect spot{Scaled(kCardEntryX), Scaled(y), Scaled(kCardEntryWidth), Scaled(kCardEntryHeight)};
      const int last = n == kCardNameCount - 1;
      const int lit = PointerIn(spot);
      text.DrawText(CardName(n + 1), Scaled(last ? kLastCardNameX : kCardNameX), Scaled(y),
                    Scaled(last ? kLastCardNameSize : kCardNameSize), kTextStyleStandard,
                    lit ? kTextColourHighlight : kTextColourNormal, 0);
      if (lit && LeftButtonDown()) {
        inGameMenuOpen = 0;
        *g_screenMode = kCardGames[n].screen;
        if (kCardGames[n].frameStyle) LayoutDialogFrame(kCardGames[n].frameStyle);
      }
    }
  }
  if (LeftButtonDown()) g_cardListOpen = 0;
  return 1;
}
