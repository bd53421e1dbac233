// The designer's table settings: the panel with the table's name and six table-wide values, the
// page the description is typed on, and the name's entry, which goes on taking keys while the panel
// is closed until Enter ends it.
#include <cstdio>

#include "CardTable.h"
#include "DesignerKit.h"
#include "DesignerParts.h"
#include "Game.h"
#include "PanelKit.h"
#include "StoredLayouts.h"
#include "TableDesigner.h"
#include "TextLayer.h"

namespace {

// Design units: the panel's box of 33 x 16 cells, its name line, its fields 38 apart and its two
// buttons; the description's page of 38 x 27 cells.
constexpr int kPanelX = 70, kPanelY = 80, kPanelCells = 33, kPanelRows = 16;
constexpr int kNameX = 90, kNameY = 92, kNameWidth = 620, kNameHeight = 30, kNameSize = 24, kNameLineY = 126;
constexpr int kFieldTop = 132, kFieldStep = 38, kLabelX = 90, kLabelDrop = 9, kValueX = 430, kValueDrop = 6;
constexpr int kUpX = 580, kDownX = 620, kArrowDrop = 12, kLineDrop = 36;
constexpr int kButtonY = 366, kDescriptionButtonX = 90, kCloseButtonX = 620;
constexpr int kPageX = 20, kPageY = 30, kPageCells = 38, kPageRows = 27;
constexpr int kPageTitleY = 42, kPageTextY = 78, kPageInset = 20, kPageTextSize = 18;
constexpr int kTextColourPale = 2;

// The name becomes the stem of the table's file name and the chooser's list keeps names of 63
// characters, so the entry takes no more.
constexpr int kNameEntryBytes = kStoredLayoutNameBytes;

void RunPanel(CCardTable& table) {
  DrawDesignerPanel(table, Scaled(kPanelX), Scaled(kPanelY), kPanelCells, kPanelRows);
  CTextLayer* text = table.MainText();
  TableLayout& layout = table.layout;
  const PanelRect nameRect = {Scaled(kNameX), Scaled(kNameY), Scaled(kNameWidth), Scaled(kNameHeight)};
  if (text) {
    const char* shown = !layout.name[0] && !g_designerNameEdit ? "Click here to name the table"
                                                               : WithCaret(layout.name, kTableNameBytes, g_designerNameEdit);
    text->DrawText(shown, nameRect.x, nameRect.y, Scaled(kNameSize), kTextStyleStandard,
                   PointerIn(nameRect) ? kTextColourHighlight : kTextColourNormal, 0);
  }
  if (PointerIn(nameRect) && ClickPending(kClickAnyLatch)) {
    TakeClick();
    g_designerNameEdit = 1;
  }
  DrawDesignerLine(table, Scaled(kPanelX), Scaled(kNameLineY), kPanelCells);
  int count = 0;
  const DesignerField* fields = DesignerSettingsFields(&count);
  for (int i = 0; i < count; ++i) {
    const DesignerField& field = fields[i];
    const int top = kFieldTop + kFieldStep * i;
    DrawDesignerLabel(table, field.label, Scaled(kLabelX), Scaled(top + kLabelDrop), 0);
    int32_t* word = DesignerFieldWord(table, field, -1);
    const int direction = RunArrowPair(Scaled(kUpX), Scaled(kDownX), Scaled(top + kArrowDrop));
    if (!word) continue;
    if (direction) *word = StepDesignerValue(*word, direction, field.limit);
    if (field.index == kLayoutDecks && text)
      text->DrawNumber(*word, Scaled(kValueX), Scaled(top + kValueDrop), Scaled(kDesignerValueSize), kTextColourNormal);
    else
      DrawDesignerValue(table, field, *word, Scaled(kValueX), Scaled(top + kValueDrop), Scaled(kUpX - kValueX - 4));
    DrawDesignerLine(table, Scaled(kPanelX), Scaled(top + kLineDrop), kPanelCells);
  }
  const int size = Scaled(kDesignerButtonSize);
  if (RunDesignerButton(table, "Description", Scaled(kDescriptionButtonX), Scaled(kButtonY), size, 1))
    g_designerSettings = kSettingsDescription;
  if (RunDesignerButton(table, "Close", Scaled(kCloseButtonX), Scaled(kButtonY), size, 1))
    g_designerSettings = kSettingsClosed;
}

void RunDescriptionPage(CCardTable& table) {
  DrawDesignerPanel(table, Scaled(kPageX), Scaled(kPageY), kPageCells, kPageRows);
  CTextLayer* text = table.MainText();
  if (text)
    text->DrawText("The table's description (Enter ends it)", Scaled(kPageX + kPageInset), Scaled(kPageTitleY),
                   Scaled(kDesignerTitleSize), kTextStyleStandard, kTextColourPale, 0);
  if (table.game && !table.game->EditTextField(table.layout.description, kTableDescriptionBytes)) {
    g_designerSettings = kSettingsOpen;
  }
  if (text)
    text->DrawTextBox(WithCaret(table.layout.description, kTableDescriptionBytes, g_designerSettings == kSettingsDescription),
                      Scaled(kPageX + kPageInset), Scaled(kPageTextY),
                      Scaled(kPageTextSize), Scaled(kPageCells * 20 - 2 * kPageInset), 1);
}

}  // namespace

void RunDesignerSettings(CCardTable& table) {
  if (g_designerSettings == kSettingsOpen) RunPanel(table);
  if (g_designerSettings == kSettingsDescription) RunDescriptionPage(table);
  if (g_designerNameEdit && table.game && !table.game->EditTextField(table.layout.name, kNameEntryBytes)) {
    g_designerNameEdit = 0;
  }
}
