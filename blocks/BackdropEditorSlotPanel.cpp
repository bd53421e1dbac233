// The backdrop editor's slot panel (the picture-slot scene): one slot at a time on one of four
// pages (its picture, its speed, its animation rate, its translucency), the page row, the rows that
// step through the slots, the rebuild, request and close rows, the slider above it and its
// dragging.
#include <algorithm>
#include <cstdio>

#include "BackdropEditor.h"
#include "BackdropEditorDesign.h"
#include "BackdropEditorParts.h"
#include "Display.h"
#include "GameFlow.h"
#include "GameSettings.h"
#include "LineLayout.h"
#include "PanelKit.h"
#include "Playfield.h"
#include "SurfaceText.h"

using namespace editor_design;

namespace {

// What a page edits of a slot: the alternative picture (page 0), a slot field, or nothing when the
// page does not list the slot.
constexpr int kNotListed = -1;
constexpr int kAlternative = -2;

int PageField(const CBackdrop& backdrop, int page, int i) {
  const BackdropLayout& t = backdrop.slotTable;
  switch (page) {
    case 0:
      return t.placement[i].alternatives >= 1 ? kAlternative : kNotListed;
    case 1:
      if (t.treatment[i] == kSlotDriftMirrored) return kFieldDriftSpeed;
      return t.treatment[i] == kSlotRiseMirrored ? kFieldRiseSpeed : kNotListed;
    case 2:
      return t.frameCount[i] >= 2 ? kFieldAnimationRate : kNotListed;
    case 3:
      return t.placement[i].translucent == 1 || backdrop.translucencyListed[i] ? kFieldTranslucent : kNotListed;
    default:
      return kNotListed;
  }
}

// Pages 1 to 3: a speed wraps through 0..200; a rate steps through -10..50 and wraps, and Shift adds
// its nine after the wrap (so it can leave that range); translucency toggles.
int32_t StepPageValue(int page, int32_t value, int direction, int shift) {
  int64_t v = value;
  if (page == 1) {
    v += direction * (1 + (shift ? kPanelShiftStep : 0));
    if (v > kSpeedTop) v = 0;
    if (v < 0) v = kSpeedTop;
  } else if (page == 2) {
    v += direction;
    if (direction > 0 && v > kRateHigh) v = kRateLow;
    if (direction < 0 && v < kRateLow) v = kRateWrapDown;
    if (shift) v += direction * kPanelShiftStep;
  } else {
    v += direction;
    if (v > 1) v = 0;
    if (v < 0) v = 1;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Page 0: the slot's alternatives, then the next layout variant that offers the slot, then a
// random choice; down from alternative 0 to the previous variant's last alternative. The slot is
// built again at once.
void StepAlternative(CBackdrop& backdrop, int i, int direction) {
  int32_t& alternative = backdrop.alternativeChoice[i];
  int32_t& variant = backdrop.variantChoice[i];
  if (direction > 0) {
    ++alternative;
    if (variant == -1) variant = 0;
    if (alternative > backdrop.slotTable.placement[i].alternatives || LeftShiftDown()) {
      int next = -1;
      for (int r = std::max(variant + 1, 1); r < kLayoutRecords && next < 0; ++r)
        if (backdrop.layout[r].placement[i].present == 1) next = r;
      variant = next;
      alternative = next < 0 ? -1 : 0;
    }
  } else {
    --alternative;
    if (alternative < 0) {
      const int v = std::min<int>(variant, kLayoutRecords);
      if (v >= 1) {
        alternative = backdrop.layout[v - 1].placement[i].alternatives;
        variant = v - 1;
      } else {
        alternative = variant = -1;
      }
    }
  }
  backdrop.Release(0, i);
  backdrop.Build(-1, 0, i);
}

void StepSlot(CGame& game, int page, int field, int i, int direction) {
  CBackdrop& backdrop = *game.backdrop;
  if (field == kAlternative) {
    StepAlternative(backdrop, i, direction);
    return;
  }
  const SlotField f = static_cast<SlotField>(field);
  const int32_t value = StepPageValue(page, SlotFieldOf(backdrop.slotTable, f, i), direction, ShiftDown());
  SetEditedSlotField(backdrop, i, f, value);
  // A slot turned opaque stays on the translucency page, so it can be turned back.
  if (f == kFieldTranslucent && value == 0) backdrop.translucencyListed[i] = 1;
}

// The panel's one slot row: thumbnail, buttons, value, then the clicks.
void RunSlotRow(CGame& game, RowStack& stack, int page, int field, int i) {
  CBackdrop& backdrop = *game.backdrop;
  const float top = AddSlotRow(stack);
  SpriteInstance& plus = RaiseButton(game, kSharedPair);
  SpriteInstance& minus = LowerButton(game, kSharedPair);
  const int bx = Scaled(stack.x + kPanelButtonX);
  PlaceEditorButton(plus, bx, Scaled(top + kPlusY));
  PlaceEditorButton(minus, bx, Scaled(top + kMinusY));
  CTextLayer& text = game.textLayers[kTextMain];
  const int y = Scaled(top + kSlotTextY), size = Scaled(kTextSize);
  const int32_t value = field == kAlternative ? backdrop.alternativeChoice[i]
                                              : SlotFieldOf(backdrop.slotTable, static_cast<SlotField>(field), i);
  if (field == kAlternative && value == -1)
    text.DrawText(kRandomWord, Scaled(stack.x + kPanelRandomX), y, Scaled(kRowTextSize), kTextStyleStandard,
                  kTextColourNormal, 0);
  else
    text.DrawNumber(value, Scaled(stack.x + kPanelValueX), y, size, kTextColourNormal);
  DrawThumbnail(game, &backdrop.sprites[i], stack.x + kPanelThumbX, top);
  if (TakeButtonClick(plus))
    StepSlot(game, page, field, i, 1);
  else if (TakeButtonClick(minus))
    StepSlot(game, page, field, i, -1);
}

// The page row: the page's title between the buttons that turn the pages.
void RunPageRow(CGame& game, RowStack& stack) {
  const int page = std::clamp<int>(game.slotPanelPage, 0, kPanelPages - 1);
  const float top = stack.top;
  AddTextRow(stack, kPageTitles[page], kPageTitleX[page], 0.0f, 0.0f);
  SpriteInstance& plus = RaiseButton(game, kSharedPair);
  SpriteInstance& minus = LowerButton(game, kSharedPair);
  PlaceEditorButton(plus, Scaled(stack.x + kPagePlusX), Scaled(top + kPageButtonY));
  PlaceEditorButton(minus, Scaled(stack.x + kPageMinusX), Scaled(top + kPageButtonY));
  int turn = 0;
  if (TakeButtonClick(plus))
    turn = 1;
  else if (TakeButtonClick(minus))
    turn = -1;
  if (!turn) return;
  game.slotPanelPage = (page + turn + kPanelPages) % kPanelPages;
  game.slotPanelItem = 1;
}

// The slider of EditorSlider on the knob line, above the panel.
void RunPanelSlider(CGame& game) {
  CLineLayout& layout = game.panels[kPanelBackdropEditor];
  if (layout.lineCount < 1) return;
  LayoutLine* knob = layout.lines[std::min(layout.lineCount, kLayoutLineCount) - 1];
  if (!knob) return;
  const float x = static_cast<float>(g_slotPanelX);
  const SliderTrack track{static_cast<float>(x + kPanelSliderLeft) * g_uiScale, Scaled(x + kPanelSliderLeft),
                          Scaled(x + kPanelSliderRight), Scaled(static_cast<float>(g_slotPanelY) - kPanelSliderAbove),
                          g_editorDragState != 2};
  if (RunSlider(*game.playfield->Settings, *knob, track)) g_editorDragState = 1;
  char value[16];
  std::snprintf(value, sizeof value, "%d", static_cast<int>(game.playfield->Settings->EditorSlider));
  DrawTextOnSurface(value, knob->x - kSliderValueLeft, knob->y + kSliderValueBelow, 0xFFFFFF, g_backBuffer);
  layout.DrawLine(knob, 1);
}

}  // namespace

void RunSlotPanel(CGame& game) {
  CBackdrop& backdrop = *game.backdrop;
  const int folded = game.slotPanelPage < 0;
  const int page = game.slotPanelPage;
  RowStack stack = StartRows(game, g_slotPanelX, g_slotPanelY, folded);
  const int count = std::clamp<int>(backdrop.slotTable.slotCount, 0, kLayoutSlots);
  int listed = 0, shown = -1, shownField = kNotListed;
  for (int i = 0; i < count && !folded; ++i) {
    const int field = PageField(backdrop, page, i);
    if (field == kNotListed) continue;
    if (++listed == game.slotPanelItem) {
      shown = i;
      shownField = field;
    }
  }
  g_slotPanelCount = listed;
  g_slotPanelShownSlot = shown;
  if (shown >= 0) RunSlotRow(game, stack, page, shownField, shown);
  if (!folded) RunPageRow(game, stack);
  auto acted = [&](int clicked) {
    if (clicked) g_editorDragState = 0;
    return clicked;
  };
  if ((listed != game.slotPanelItem || folded) &&
      acted(AddTextRow(stack, folded ? kPanelOpen : kPanelNext, kPanelNextX, kPanelHotY, kHotWidth))) {
    if (folded) {
      g_slotPanelX = static_cast<int32_t>(kPanelOpenX);
      g_slotPanelY = static_cast<int32_t>(kPanelOpenY);
      game.slotPanelPage = g_slotPanelSavedPage;
    } else {
      ++game.slotPanelItem;
    }
  }
  if (!folded && game.slotPanelItem >= 2 &&
      acted(AddTextRow(stack, kPanelPrevious, kPanelPreviousX, kPanelHotY, kHotWidth)))
    --game.slotPanelItem;
  if (acted(AddTextRow(stack, kPanelRebuild, kPanelRebuildX, kPanelHotY, kHotWidth))) g_nextScreen = 20;
  if (!folded && acted(AddTextRow(stack, kPanelRequest, kPanelRequestX, kPanelHotY, kHotWidth)))
    g_editorRequest = 1;
  if (!folded && acted(AddTextRow(stack, kPanelClose, kPanelCloseX, kPanelHotY, kHotWidth))) {
    g_slotPanelSavedPage = game.slotPanelPage;
    game.slotPanelPage = -1;
    g_slotPanelX = static_cast<int32_t>(kPanelFoldX);
    g_slotPanelY = static_cast<int32_t>(kPanelFoldY);
  }
  if (game.slotPanelPage < 0) return;
  if (g_uiScale == kSliderScale) RunPanelSlider(game);
  DragRows(stack, &g_slotPanelX, &g_slotPanelY, &g_slotPanelGrabX, &g_slotPanelGrabY, &g_editorDragState);
}
