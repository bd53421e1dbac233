// CGame: the modal menu's four layouts on panel 6 and the yes/no question's on panel 7, and their
// drawing out.
#include <algorithm>

#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "MenuDesign.h"
#include "PanelKit.h"

using namespace menu_design;

namespace {

// The question frame (layout 1 and the yes/no question) from its corner; the line between the
// buttons starts at buttonY.
void LayOutQuestion(CLineLayout& layout, int x, int y, int buttonY) {
  SetPanelLine(layout, 0, kHorizontal, x, y, kQuestionWidthUnits, 0);
  SetPanelLine(layout, 1, kVertical, x, y, kQuestionHeightUnits, 0);
  SetPanelLine(layout, 2, kVertical, UnitsFrom(x, kQuestionWidthUnits) - kQuestionInset, y, kQuestionHeightUnits, 0);
  SetPanelLine(layout, 3, kHorizontal, x, UnitsFrom(y, kQuestionHeightUnits), kQuestionWidthUnits, 0);
  SetPanelLine(layout, 4, kHorizontal, x, ScaledFrom(y, kTitleBand), kQuestionWidthUnits, 0);
  SetPanelLine(layout, 5, kVertical, UnitsFrom(x, kQuestionWidthUnits * kSplit), buttonY, kQuestionHeightUnits - 1, 0);
  layout.lineCount = 6;
}

// A column menu's frame from its corner: line 0 the top, 1 the left side, 2 the right side (inset
// pixels in from the top's end), then the rows' lines 3 to lastRow, each one row below the one
// before (line 3 below line 0).
void LayOutColumn(CLineLayout& layout, int corner, int widthUnits, int heightUnits, int inset, int lastRow) {
  SetPanelLine(layout, 0, kHorizontal, corner, corner, widthUnits, 0);
  SetPanelLine(layout, 1, kVertical, corner, corner, heightUnits, 0);
  SetPanelLine(layout, 2, kVertical, UnitsFrom(corner, static_cast<float>(widthUnits)) - inset, corner, heightUnits, 0);
  for (int k = 3; k <= lastRow; ++k)
    SetPanelLine(layout, k, kHorizontal, corner, ScaledFrom(LineY(layout, k == 3 ? 0 : k - 1), kRowStep), widthUnits,
                 0);
}

void LayOutCardMenu(CLineLayout& layout) {
  const int corner = Scaled(kCardMenuCorner);
  LayOutColumn(layout, corner, kCardMenuWidthUnits, kCardMenuHeightUnits, 0, 10);
  const int column = ScaledFrom(UnitsFrom(corner, kCardMenuWidthUnits), -kCardMenuColumn);
  SetPanelLine(layout, 11, kVertical, column, corner, kCardMenuHeightUnits, 0);
  // The column's four short marks: beside lines 7 and 8, and beside lines 3 and 4.
  struct Mark {
    int slot, orientation;
    int xLine;
    float dx;
    int yLine;
    float dy;
  };
  const Mark marks[] = {
      {12, kVertical, 7, 5, 7, -12},    {13, kVertical, 8, 5, 8, -5},    {14, kHorizontal, 11, -10, 7, 5},
      {15, kHorizontal, 2, -10, 7, 5},  {16, kVertical, 3, 50, 3, -12},  {17, kVertical, 4, 5, 4, -5},
      {18, kHorizontal, 11, -10, 3, 5}, {19, kHorizontal, 2, -10, 3, 5},
  };
  for (const Mark& mark : marks)
    SetPanelLine(layout, mark.slot, mark.orientation, ScaledFrom(LineX(layout, mark.xLine), mark.dx),
                 ScaledFrom(LineY(layout, mark.yLine), mark.dy), 1, 0);
  layout.lineCount = 20;
}

void LayOutTableMenu(CLineLayout& layout) {
  LayOutColumn(layout, static_cast<int>(LineUnitPixels()), kTableMenuWidthUnits, kTableMenuHeightUnits,
               kTableMenuInset, 9);
  layout.lineCount = 10;
}

void LayOutGameMenu(CLineLayout& layout) {
  const int margin = Scaled(kGameMenuMargin);
  LayOutColumn(layout, margin, kGameMenuWidthUnits, kGameMenuHeightUnits, 0, 10);
  SetPanelLine(layout, 11, kVertical, ScaledFrom(UnitsFrom(margin, kGameMenuWidthUnits), -kHintColumnWidth), margin,
               kHintColumnUnits, 0);
  SetPanelLine(layout, 12, kHorizontal, margin, ScaledFrom(LineY(layout, 10), kRowStep), kGameMenuWidthUnits, 0);
  layout.lineCount = 13;
}

}  // namespace

int CGame::LayOutMenu(int layout) {
  CLineLayout& menu = panels[kPanelModalMenu];
  switch (layout) {
    case 1:
      LayOutQuestion(menu, Scaled(kQuestionX), Scaled(kQuestionY), Scaled(kButtonRowY));
      break;
    case 2:
      LayOutCardMenu(menu);
      break;
    case 3:
      LayOutTableMenu(menu);
      break;
    case 4:
      LayOutGameMenu(menu);
      break;
    default:
      return 0;
  }
  menuLayoutInUse = layout;
  return 1;
}

int CGame::SetMenuLayout(int layout) {
  if (LayOutMenu(layout)) withheldMenuResults = 0;
  return 1;
}

int CGame::CloseMenuLayout() { return panels[kPanelModalMenu].DrawAllOut(); }

int CGame::SetYesNoLayout() {
  const float s = g_uiScale;
  const auto keep = [s](int position, float low, float high) {
    int value = position;
    if (static_cast<float>(value) <= low * s) value = static_cast<int>(low * s);
    if (static_cast<float>(value) >= high * s) value = static_cast<int>(high * s);
    return value;
  };
  const int pointerX = g_pointer.x, pointerY = g_pointer.y;
  const int x = keep(ScaledFrom(pointerX, -kYesNoPointerX), kGameMenuMargin, kYesNoMaxX);
  const int y = keep(ScaledFrom(pointerY, -kYesNoPointerY), kGameMenuMargin, kYesNoMaxY);
  LayOutQuestion(panels[kPanelYesNo], x, y, UnitsFrom(y, 1));
  return 1;
}

int CGame::CloseYesNoLayout() { return panels[kPanelYesNo].DrawAllOut(); }
