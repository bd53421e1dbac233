// CGame: the card screens' dialog frame (panel 5) and the list frame (panel 4).
#include "Game.h"
#include "PanelKit.h"

namespace {

constexpr int kDialogFrameLines = 18;

// The dialog frame's design: 38 x 28 units from one unit in from the corner; a title band and a
// bottom band, each split into three or five boxes by short dividers; a mark under the title and a
// side box of five lines that the card screens may use for their own content.
constexpr int kFrameWidthUnits = 38, kFrameHeightUnits = 28;
// The bands are whole units deep (offset T: 4 units, style 3's bottom band 5), so that their
// dividers, one band deep, meet the band's lines exactly at every scale.
constexpr int kBandUnits = 4, kTallBandUnits = 5;
constexpr float kDivider = 152.0f;                       // offset S: between the dividers of a band
constexpr float kTitleDividerRight = 608.0f;             // the title band's second divider
constexpr float kTallBandDivider = 152.0f;               // style 3's first divider of its bottom band
constexpr float kMarkX = 390.0f, kMarkY = 74.0f;         // line 12: a short rule under the title
constexpr float kSideBoxX = 600.0f, kSideBoxY = 120.0f;  // lines 13 to 17: the point P
constexpr float kSideBoxRightX = 700.0f, kSideBoxBottomY = 240.0f, kSideBoxMiddleY = 180.0f;
constexpr int kSideBoxWidthUnits = 5, kSideBoxHeightUnits = 6;

// The chains of the five styles.
constexpr LineGroup kStyle1[] = {{4, Lines({5, 6, 8, 9, 10, 11})},
                                 {kChainAlways, Lines({0})},
                                 {0, Lines({1, 2})},
                                 {2, Lines({3, 4, 7})},
                                 {4, Lines({12})}};
constexpr LineGroup kStyle2[] = {
    {4, Lines({9, 10, 11})}, {kChainAlways, Lines({0})}, {0, Lines({1, 2})}, {2, Lines({3, 4, 7})}};
constexpr LineGroup kStyle3[] = {
    {4, Lines({8, 11})}, {kChainAlways, Lines({0})}, {0, Lines({1, 2})}, {2, Lines({3, 4, 7})}};
constexpr LineGroup kStyle4[] = {{kChainAlways, Lines({0})}, {0, Lines({1, 2})}, {2, Lines({3, 4})}};
constexpr LineGroup kStyle5[] = {{kChainAlways, Lines({0})}, {0, Lines({1, 2})}, {2, Lines({3})}};

struct Chain {
  const LineGroup* groups;
  int count;
};
constexpr Chain kDialogChains[] = {{kStyle1, 5}, {kStyle2, 4}, {kStyle3, 4}, {kStyle4, 3}, {kStyle5, 3}};

// The list frames. Styles -1 and 2: nine rows of 200 x 35 under one another, separated by lines,
// placed round the options menu's list of card games; style 1: four rows of 260 x 30.
constexpr float kCardListX = 170.0f, kCardListY = 226.0f;
constexpr float kCardRowWidth = 200.0f, kCardRowHeight = 35.0f;
constexpr int kCardRowCount = 9;
constexpr int kCardListWidthUnits = 10, kCardListHeightUnits = 16;
constexpr int kCardListLines = 12;
constexpr float kShortListX = 270.0f, kShortListY = 240.0f;
constexpr float kShortRowWidth = 260.0f, kShortRowHeight = 30.0f;
constexpr int kShortListWidthUnits = 13, kShortListHeightUnits = 6;
constexpr int kShortListLines = 7;

constexpr LineGroup kCardListChain[] = {
    {kChainAlways, Lines({0})}, {0, Lines({1})}, {1, Lines({2})}, {2, LineRange(3, 11)}};
constexpr LineGroup kShortListChain[] = {
    {kChainAlways, Lines({0})}, {0, Lines({1, 2})}, {2, Lines({3})}, {3, Lines({4, 5, 6})}};

}  // namespace

int CGame::LayoutDialogFrame(int style) {
  CLineLayout& frame = panels[kPanelDialogFrame];
  frame.lineCount = kDialogFrameLines;
  if (style < 1 || style > 3) return 1;
  const int x0 = static_cast<int>(LineUnitPixels()), y0 = x0;
  const int bottom = UnitsFrom(y0, kFrameHeightUnits);
  const int tall = style == 3;
  const int dividerUnits = tall ? kTallBandUnits : kBandUnits;
  const int bandY = bottom - LineUnitsToPixels(dividerUnits);
  const int firstDivider = tall ? ScaledFrom(x0, kTallBandDivider) : ScaledFrom(x0, kDivider);
  const int sideX = Scaled(kSideBoxX), sideY = Scaled(kSideBoxY);
  struct Row {
    int orientation, x, y, length;
  };
  const Row rows[kDialogFrameLines] = {
      {kVertical, x0, y0, kFrameHeightUnits},
      {kHorizontal, x0, y0, kFrameWidthUnits},
      {kHorizontal, x0, bottom - kLineStroke, kFrameWidthUnits},
      {kVertical, UnitsFrom(x0, kFrameWidthUnits), y0, kFrameHeightUnits},
      {kHorizontal, x0, y0 + LineUnitsToPixels(kBandUnits), kFrameWidthUnits},
      {kVertical, ScaledFrom(x0, kDivider), y0, kBandUnits},
      {kVertical, ScaledFrom(x0, kTitleDividerRight), y0, kBandUnits},
      {kHorizontal, x0, bandY, kFrameWidthUnits},
      {kVertical, firstDivider, bandY, dividerUnits},
      {kVertical, ScaledFrom(firstDivider, kDivider), bandY, kBandUnits},
      {kVertical, ScaledFrom(firstDivider, 2 * kDivider), bandY, kBandUnits},
      {kVertical, ScaledFrom(firstDivider, 3 * kDivider), bandY, dividerUnits},
      {kHorizontal, Scaled(kMarkX), Scaled(kMarkY), 1},
      {kVertical, sideX, sideY, kSideBoxHeightUnits},
      {kHorizontal, sideX, sideY, kSideBoxWidthUnits},
      {kHorizontal, sideX, Scaled(kSideBoxBottomY), kSideBoxWidthUnits},
      {kVertical, Scaled(kSideBoxRightX), sideY, kSideBoxHeightUnits},
      {kHorizontal, sideX, Scaled(kSideBoxMiddleY), kSideBoxWidthUnits},
  };
  for (int k = 0; k < kDialogFrameLines; ++k)
    SetPanelLine(frame, k, rows[k].orientation, rows[k].x, rows[k].y, rows[k].length, 1);
  return 1;
}

int CGame::DrawDialogFrame(int style) {
  if (style < 1 || style > 5) return 1;
  const Chain& chain = kDialogChains[style - 1];
  DrawLineChain(panels[kPanelDialogFrame], chain.groups, chain.count);
  return 1;
}

int CGame::LayoutListFrame(int style) {
  CLineLayout& list = panels[kPanelListFrame];
  if (style == -1 || style == 2) {
    const int x0 = Scaled(kCardListX), y0 = Scaled(kCardListY);
    SetPanelLine(list, 0, kHorizontal, x0, y0, kCardListWidthUnits, 0);
    SetPanelLine(list, 1, kVertical, x0, y0, kCardListHeightUnits, 0);
    SetPanelLine(list, 2, kVertical, UnitsFrom(x0, kCardListWidthUnits) - kLineStroke, y0, kCardListHeightUnits, 0);
    for (int row = 1; row < kCardRowCount; ++row)
      SetPanelLine(list, 2 + row, kHorizontal, x0, ScaledFrom(y0, row * kCardRowHeight), kCardListWidthUnits, 0);
    SetPanelLine(list, 11, kHorizontal, x0, UnitsFrom(y0, kCardListHeightUnits) - kLineStroke, kCardListWidthUnits, 0);
    list.lineCount = kCardListLines;
  } else if (style == 1) {
    const int x0 = Scaled(kShortListX), y0 = Scaled(kShortListY);
    SetPanelLine(list, 0, kVertical, x0, y0, kShortListHeightUnits, 0);
    SetPanelLine(list, 1, kHorizontal, x0, y0, kShortListWidthUnits, 0);
    SetPanelLine(list, 2, kVertical, UnitsFrom(x0, kShortListWidthUnits) - kLineStroke, y0, kShortListHeightUnits, 0);
    SetPanelLine(list, 3, kHorizontal, x0, UnitsFrom(y0, kShortListHeightUnits) - kLineStroke, kShortListWidthUnits, 0);
    for (int row = 1; row <= 3; ++row)
      SetPanelLine(list, 3 + row, kHorizontal, x0, ScaledFrom(y0, row * kShortRowHeight), kShortListWidthUnits, 0);
    list.lineCount = kShortListLines;
  }
  return 1;
}

int CGame::DrawListFrame(int style) {
  // Where each style's row backgrounds stand: at the start of its first line, then at that line's
  // x on each of its row lines.
  struct ListRows {
    int firstLine, fromLine, toLine;
    float width, height;
    const LineGroup* chain;
    int chainLength;
  };
  static constexpr ListRows kCardRows{0, 3, 10, kCardRowWidth, kCardRowHeight, kCardListChain, 4};
  static constexpr ListRows kShortRows{1, 4, 6, kShortRowWidth, kShortRowHeight, kShortListChain, 4};
  if (style != -1 && style != 1 && style != 2) return 1;
  const ListRows& rows = style == 1 ? kShortRows : kCardRows;
  CLineLayout& list = panels[kPanelListFrame];
  if (LineDone(list, 4) && LineDone(list, 5)) {
    const int x = LineX(list, rows.firstLine);
    const PanelRect first{x, LineY(list, rows.firstLine), Scaled(rows.width), Scaled(rows.height)};
    DrawPanelBackground(&frameSprite, first);
    for (int line = rows.fromLine; line <= rows.toLine; ++line)
      DrawPanelBackground(&frameSprite, PanelRect{x, LineY(list, line), first.width, first.height});
    // The card list marks its last line once its rows show.
    const int last = list.lineCount - 1;
    if (style != 1 && last >= 0 && last < kLayoutLineCount && list.lines[last])
      list.lines[last]->done = style == -1 ? 2 : 3;
  }
  DrawLineChain(list, rows.chain, rows.chainLength);
  return 1;
}
