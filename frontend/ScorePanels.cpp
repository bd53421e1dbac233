// The lines of the two high-score panels: the table panel (17 lines: frame, row rules, column
// rules) and the details panel (21 lines: frame, section rules, column rules). Positions are design
// values scaled to the display, lengths are line units, so both panels keep their shape at every
// display size.
#include "ScoreLayout.h"
#include "ScoreTables.h"

namespace {

constexpr int kTableLines = 17, kDetailsLines = 21;
constexpr int kFirstLineRuleUnits = 4, kTypeRuleUnits = 8, kClearsRuleUnits = 9;

// One line in design coordinates with its length in units, not drawn yet.
void SetDesignLine(CLineLayout& panel, int slot, int orientation, int x, int y, int units) {
  SetPanelLine(panel, slot, orientation, Scaled(x), Scaled(y), units, 0);
}

// The four sides: 0 the left, 1 the top, 2 the bottom, 3 the right; the far sides sit where a line
// of that many units placed at the corner ends.
void SetFrame(CLineLayout& panel, int x, int y, int widthUnits, int heightUnits) {
  const int left = Scaled(x), top = Scaled(y);
  SetPanelLine(panel, 0, kVertical, left, top, heightUnits, 0);
  SetPanelLine(panel, 1, kHorizontal, left, top, widthUnits, 0);
  SetPanelLine(panel, 2, kHorizontal, left, top + LineUnitsToPixels(heightUnits), widthUnits, 0);
  SetPanelLine(panel, 3, kVertical, left + LineUnitsToPixels(widthUnits), top, heightUnits, 0);
}

void LayOutTablePanel(CLineLayout& panel) {
  SetFrame(panel, kTablePanelX, kTablePanelY, kTablePanelWidthUnits, kTablePanelHeightUnits);
  for (int r = 0; r < kTableRows; ++r)
    SetDesignLine(panel, 4 + r, kHorizontal, kTablePanelX, kRowLineY + kRowPitch * r, kTablePanelWidthUnits);
  for (int c = 0; c < 3; ++c)
    SetDesignLine(panel, 14 + c, kVertical, kColumnLineX[c], kRowLineY, kTableColumnLineUnits);
  panel.lineCount = kTableLines;
}

void LayOutDetailsPanel(CLineLayout& panel) {
  SetFrame(panel, kDetailsPanelX, kDetailsPanelY, kDetailsPanelWidthUnits, kDetailsPanelHeightUnits);
  for (int k = 0; k < 4; ++k)
    SetDesignLine(panel, 4 + k, kHorizontal, kDetailsPanelX, kDetailsRuleY[k], kDetailsPanelWidthUnits);
  for (int k = 0; k < 3; ++k)
    SetDesignLine(panel, 8 + k, kVertical, kFirstLineRuleX[k], kDetailsRuleY[0], kFirstLineRuleUnits);
  for (int k = 0; k < 8; ++k)
    SetDesignLine(panel, 11 + k, kVertical, kTypeRuleX[k], kDetailsRuleY[2], kTypeRuleUnits);
  // The row-clear column between the continuations of lines 12 and 13.
  for (int k = 0; k < 2; ++k)
    SetDesignLine(panel, 19 + k, kVertical, kTypeRuleX[1 + k], kDetailsRuleY[3], kClearsRuleUnits);
  panel.lineCount = kDetailsLines;
}

}  // namespace

void CGame::LayoutScorePanels() {
  LayOutTablePanel(panels[kPanelScoresA]);
  LayOutDetailsPanel(panels[kPanelScoresB]);
  // The figures are placed where the details layout draws them (DrawDetailsFigures); they own
  // nothing to place here.
}
