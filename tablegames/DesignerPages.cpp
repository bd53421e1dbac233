// The pile panel's pages after the first: the pile values, the more values, the four rule pages
// (each one loop over its table of fields, DesignerFields.cpp) and the pile's text.
#include "CardTable.h"
#include "DesignerKit.h"
#include "DesignerParts.h"
#include "Game.h"
#include "PanelKit.h"
#include "TableDesigner.h"
#include "TextLayer.h"

namespace {

// Design offsets from the panel's reference point.
constexpr int kFieldLabelX = -25, kFieldLabelY = 110, kFieldStep = 67, kFieldWidth = 190;
// Row n has its label at 110 + 67n, its arrows at 150 + 67n and its separator at 172 + 67n, so row
// 1 uses 177, 217 and 239.
constexpr int kFieldValueX = -20, kFieldArrowY = 150, kFieldUpX = 100, kFieldDownX = 140, kFieldLineDrop = 62;
constexpr int kPageCells = 10, kPageRows = 27, kTextPageRows = 20;
constexpr int kTextLabelY = 110, kTextLineY = 140, kTextBoxY = 160, kTextSize = 16;

// The offset is added before scaling, so the whole panel moves with its reference point at any
// display size.
int PanelPixelX(int dx) { return Scaled(static_cast<float>(g_designerPanelX + dx)); }
int PanelPixelY(int dy) { return Scaled(static_cast<float>(g_designerPanelY + dy)); }

// 1 to go on with the frame, 0 when a button that ends it was pressed.
int RunFieldPage(CCardTable& table, const DesignerPage& page) {
  DrawDesignerPanel(table, PanelPixelX(-30), PanelPixelY(105), kPageCells, kPageRows);
  for (int n = 0; n < page.fieldCount; ++n) {
    const DesignerField& field = page.fields[n];
    const int top = kFieldLabelY + kFieldStep * n;
    DrawDesignerLabel(table, field.label, PanelPixelX(kFieldLabelX), PanelPixelY(top), Scaled(kFieldWidth));
    int32_t* word = DesignerFieldWord(table, field, g_designerSelectedPile);
    const int arrowY = kFieldArrowY + kFieldStep * n;
    int upX = PanelPixelX(kFieldUpX), downX = PanelPixelX(kFieldDownX);
    // Must run before the arrows are drawn and tested. The corrected upX also sets the room left
    // for the value below.
    KeepArrowsInBox(&upX, &downX, PanelPixelX(-30) + LineUnitsToPixels(kPageCells));
    const int direction = RunArrowPair(upX, downX, PanelPixelY(arrowY));
    // Without a word to edit, the row keeps its label and arrows but shows no value, and a click
    // on it changes nothing.
    if (!word) continue;
    // Steps before drawing, so the new value shows in the frame of the click.
    if (direction) *word = StepDesignerValue(*word, direction, field.limit);
    DrawDesignerValue(table, field, *word, PanelPixelX(kFieldValueX), PanelPixelY(arrowY - 2),
                      upX - PanelPixelX(kFieldValueX) - Scaled(4));
    DrawDesignerLine(table, PanelPixelX(-30), PanelPixelY(top + kFieldLineDrop), kPageCells);
  }
  for (int b = 0; b < page.buttonCount; ++b) {
    const DesignerButton& button = page.buttons[b];
    if (!RunDesignerButton(table, button.caption, PanelPixelX(button.dx), PanelPixelY(button.dy),
                           Scaled(kDesignerButtonSize), 1))
      continue;
    // The new page appears from the next frame; the rest of this one still belongs to the old
    // page.
    g_designerPage = button.page;
    if (button.endsFrame) return 0;
  }
  return 1;
}

void RunTextPage(CCardTable& table) {
  DrawDesignerPanel(table, PanelPixelX(-30), PanelPixelY(105), kPageCells, kTextPageRows);
  DrawDesignerLabel(table, "Note (Enter ends it)", PanelPixelX(kFieldLabelX), PanelPixelY(kTextLabelY), 0);
  DrawDesignerLine(table, PanelPixelX(-30), PanelPixelY(kTextLineY), kPageCells);
  if (g_designerSelectedPile < 0 || g_designerSelectedPile >= kTablePiles) return;
  char* text = table.layout.piles[g_designerSelectedPile].text;
  // Editing comes before drawing: when the entry ends, the page has already changed, so the caret
  // test below draws the finished text without a caret.
  if (table.game && !table.game->EditTextField(text, kPileTextBytes)) {
    g_designerPage = kDesignerPageValues;
  }
  if (CTextLayer* layer = table.MainText())
    layer->DrawTextBox(WithCaret(text, kPileTextBytes, g_designerPage == kDesignerPageText), PanelPixelX(kFieldLabelX),
                       PanelPixelY(kTextBoxY), Scaled(kTextSize), Scaled(kFieldWidth), 1);
}

// The text page is tested first because it has no entry in the page table and would otherwise be
// closed as unknown.
int RunOtherPage(CCardTable& table, CCardPile&) {
  if (g_designerPage == kDesignerPageText) {
    RunTextPage(table);
    return 1;
  }
  const DesignerPage* page = FindDesignerPage(g_designerPage);
  if (!page) {
    g_designerPage = kDesignerPageClosed;
    return 1;
  }
  return RunFieldPage(table, *page);
}

}  // namespace

// The frame draws the first page itself and calls RunOtherPage for the rest.
int RunPilePanel(CCardTable& table) { return RunPilePanelFrame(table, RunOtherPage); }
