// The backdrop editor's slot list (theme 4): three slots a page with their thumbnails and two
// placement values each, the page rows, the save row and the close row; it folds into one row.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "BackdropEditor.h"
#include "BackdropEditorDesign.h"
#include "BackdropEditorParts.h"
#include "GameSettings.h"
#include "PanelKit.h"
#include "Playfield.h"

using namespace editor_design;

namespace {

// The two value columns for each board height; a board height outside 0 to 2 edits nothing.
constexpr SlotField kListColumns[3][2] = {
    {kFieldX, kFieldY}, {kFieldDy1, kFieldDh1}, {kFieldDy2, kFieldDh2}};

// The last save's outcome, shown under the list until the next save or until it is folded; a
// failure in red.
char g_saveStatus[160] = "";
int g_saveFailed = 0;
constexpr int kTextColourFailure = 4;

// One column of a slot row: its buttons placed and drawn; `act` then takes their clicks.
void PlaceColumn(CGame& game, const RowStack& stack, float top, int column) {
  const int x = Scaled(stack.x + kListButtonX[column]);
  PlaceEditorButton(RaiseButton(game, kSharedPair), x, Scaled(top + kPlusY));
  PlaceEditorButton(LowerButton(game, kSharedPair), x, Scaled(top + kMinusY));
}

void TakeColumnClicks(CGame& game, int slot, int board, int column) {
  const int plus = TakeButtonClick(RaiseButton(game, kSharedPair));
  const int minus = !plus && TakeButtonClick(LowerButton(game, kSharedPair));
  if ((!plus && !minus) || board < 0 || board > 2) return;
  const SlotField field = kListColumns[board][column];
  CBackdrop& backdrop = *game.backdrop;
  const int step = 1 + (ShiftDown() ? kShiftStep : 0);
  const int64_t value = SlotFieldOf(backdrop.slotTable, field, slot);
  const int64_t changed = std::clamp<int64_t>(plus ? value + step : value - step, INT32_MIN, INT32_MAX);
  SetEditedSlotField(backdrop, slot, field, static_cast<int32_t>(changed));
}

void DrawColumnTexts(CGame& game, const RowStack& stack, float top, int slot, int board) {
  if (board < 0 || board > 2) return;
  CTextLayer& text = game.textLayers[kTextMain];
  const int y = Scaled(top + kSlotTextY), size = Scaled(kRowTextSize);
  for (int column = 0; column < 2; ++column) {
    text.DrawText(kListLabels[board][column], Scaled(stack.x + kListLabelX[column]), y, size, kTextStyleStandard,
                  kTextColourNormal, 0);
    text.DrawNumber(SlotFieldOf(game.backdrop->slotTable, kListColumns[board][column], slot),
                    Scaled(stack.x + kListValueX[column]), y, size, kTextColourNormal);
  }
}

// The last save's outcome on a box of its own under the list: "Saved to ..." or "Not saved", and
// then why, broken into lines.
void DrawSaveStatus(CGame& game, const RowStack& stack) {
  const PanelRect box{Scaled(stack.x), Scaled(stack.top), Scaled(kRowWidth), Scaled(kSlotRowHeight)};
  DrawPanelBackground(&game.panelSprite, box);
  game.panels[kPanelBackdropEditor].DrawBox(box.x, box.y, kBoxUnits, kSlotRowUnits);
  char headline[sizeof g_saveStatus];
  std::snprintf(headline, sizeof headline, "%s", g_saveStatus);
  const char* detail = "";
  if (char* colon = std::strstr(headline, ": ")) {
    *colon = 0;
    detail = colon + 2;
  }
  CTextLayer& text = game.textLayers[kTextMain];
  const int x = Scaled(stack.x + kStatusInset);
  text.DrawText(headline, x, Scaled(stack.top + kRowTextY), Scaled(kRowTextSize), kTextStyleStandard,
                g_saveFailed ? kTextColourFailure : kTextColourNormal, 0);
  text.DrawTextBox(detail, x, Scaled(stack.top + kStatusDetailY), Scaled(kStatusDetailSize),
                   Scaled(kRowWidth - 2 * kStatusInset), 0);
}

}  // namespace

void RunSlotList(CGame& game) {
  CBackdrop& backdrop = *game.backdrop;
  const int board = game.playfield->Settings->BoardHeight;
  const int folded = game.slotListPage < 0;
  RowStack stack = StartRows(game, g_slotListX, g_slotListY, folded);
  const int count = std::clamp<int>(backdrop.slotTable.slotCount, 0, kLayoutSlots);
  const int rows = std::max<int>(game.slotListRows, 1);
  int pageFull = 0, next = 0;
  if (!folded) {
    for (int r = 0;; ++r) {
      const int i = game.slotListPage * rows + r;
      if (r >= rows) {
        pageFull = 1;
        next = i;
        break;
      }
      if (i >= count) break;
      const float top = AddSlotRow(stack);
      PlaceColumn(game, stack, top, 0);
      DrawColumnTexts(game, stack, top, i, board);
      DrawThumbnail(game, &backdrop.sprites[i], stack.x + kListThumbX, top);
      TakeColumnClicks(game, i, board, 0);
      PlaceColumn(game, stack, top, 1);
      TakeColumnClicks(game, i, board, 1);
    }
  }
  if ((pageFull && next < count) || folded) {
    if (AddTextRow(stack, folded ? kListOpen : kListNext, kListNextX, kListHotY, kHotWidth)) {
      if (folded) {
        g_slotListX = static_cast<int32_t>(kListOpenX);
        g_slotListY = static_cast<int32_t>(kListOpenY);
      }
      ++game.slotListPage;
      g_slotListDragState = 0;
    }
  }
  if (game.slotListPage >= 1 && AddTextRow(stack, kListPrevious, kListPreviousX, kListHotY, kHotWidth)) {
    --game.slotListPage;
    g_slotListDragState = 0;
  }
  if (!folded && AddTextRow(stack, kListSave, kListSaveX, kListHotY, kHotWidth))
    g_saveFailed = !SaveEditedLayout(backdrop, g_saveStatus, sizeof g_saveStatus);
  if (!folded && AddTextRow(stack, kListClose, kListCloseX, kListHotY, kHotWidth)) {
    game.slotListPage = -1;
    g_slotListX = static_cast<int32_t>(kListFoldX);
    g_slotListY = static_cast<int32_t>(kListFoldY);
    g_slotListDragState = 0;
    g_saveStatus[0] = 0;
  }
  if (!folded && g_saveStatus[0]) DrawSaveStatus(game, stack);
  DragRows(stack, &g_slotListX, &g_slotListY, &g_slotListGrabX, &g_slotListGrabY, &g_slotListDragState);
}
