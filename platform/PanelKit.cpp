/*
 * Turns tables built by the caller into one frame of a panel: chained lines, items with captions,
 * and value rows with arrows. Progress between frames lives in the caller's layout and timer,
 * while pointer, button and latch are globals. HitPanelItems and ClickPending only look at the
 * input; the latch is cleared by TakeClick, which StepValueRow calls for integer rows. A caller
 * that acts on an item takes the click itself.
 */
#include "PanelKit.h"

#include <cmath>

#include "ArrowSprites.h"
#include "Blitters.h"
#include "Display.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "SpriteInstance.h"
#include "TextLayer.h"

int Scaled(float design) { return static_cast<int>(design * g_uiScale); }

// The sum is truncated, not the offset, which matters for negative designs: base 100, design -3
// and scale 1.25 give 96.25, so 96, while 100 + Scaled(-3) is 97.
int ScaledFrom(int base, float design) { return static_cast<int>(static_cast<float>(base) + design * g_uiScale); }
int UnitsFrom(int base, float units) { return static_cast<int>(static_cast<float>(base) + units * LineUnitPixels()); }

namespace {

const LayoutLine* LineAt(const CLineLayout& layout, int line) {
  if (line < 0 || line >= kLayoutLineCount) return nullptr;
  return layout.lines[line];
}

}  // namespace

void DrawLineChain(CLineLayout& layout, const LineGroup* groups, int count) {
  for (int g = 0; g < count; ++g) {
    // A gate that names a missing line counts as not done, so its group stays undrawn.
    if (groups[g].gate != kChainAlways && !LineDone(layout, groups[g].gate)) continue;
    for (int line = 0; line < kLayoutLineCount; ++line)
      if (groups[g].lines & (1u << line)) layout.DrawLine(layout.lines[line], 1);
  }
}

int LineDone(const CLineLayout& layout, int line) {
  const LayoutLine* record = LineAt(layout, line);
  return record && record->done != 0;
}

int LineX(const CLineLayout& layout, int line) {
  const LayoutLine* record = LineAt(layout, line);
  return record ? record->x : 0;
}

int LineY(const CLineLayout& layout, int line) {
  const LayoutLine* record = LineAt(layout, line);
  return record ? record->y : 0;
}

int SetPanelLine(CLineLayout& layout, int slot, int orientation, int x, int y, int length, int done) {
  const int horizontal = orientation == kHorizontal;
  return layout.SetLine(slot, orientation, x, y, horizontal ? length : 0, horizontal ? 0 : length, 1, done);
}

int PointerIn(const PanelRect& rect) { return SpriteInRect(&g_pointer, rect.x, rect.y, rect.width, rect.height); }

int LeftButtonDown() { return g_mouseState.buttons[0] != 0; }

int ClickPending(ClickRule rule) {
  if (!LeftButtonDown()) return 0;
  // With the latch at 2, kClickAnyLatch accepts the click and kClickLatchOne does not.
  return rule == kClickLatchOne ? g_clickLatch == 1 : g_clickLatch != 0;
}

void TakeClick() { g_clickLatch = 0; }

void DrawPanelBackground(Sprite* background, const PanelRect& rect) {
  if (!background || rect.width <= 0 || rect.height <= 0) return;
  SetSpritePosition(background, rect.x, rect.y);
  DrawSpriteSized(background, rect.width, rect.height, g_backBuffer, 0);
  SetSpritePosition(background, 0, 0);
}

void DrawPanelItems(CTextLayer& text, Sprite* background, const PanelItem* items, int count, int hoverOn) {
  for (int i = 0; i < count; ++i) {
    const PanelItem& item = items[i];
    DrawPanelBackground(background, item.box);
    if (!item.text) continue;
    int colour = kTextColourNormal;
    if (item.withheld)
      colour = kTextColourWithheld;
    else if (hoverOn && PointerIn(item.hover))
      colour = kTextColourHighlight;
    text.DrawText(item.text, item.textX, item.textY, item.textSize, item.textStyle, colour, 0);
  }
}

int HitPanelItems(const PanelItem* items, int count, int none) {
  // The first match wins, although later items are drawn over earlier ones where they overlap.
  for (int i = 0; i < count; ++i)
    if (!items[i].withheld && PointerIn(items[i].hit)) return items[i].result;
  return none;
}

void StepValueRow(const ValueRow& row, int direction, float* timer) {
  if (row.number) {
    if (g_clickLatch == 0) return;
    // The click is used up even when the value already stands at its bound.
    TakeClick();
    int32_t value = *row.number + (direction > 0 ? 1 : -1);
    if (value >= static_cast<int32_t>(row.high)) value = static_cast<int32_t>(row.high);
    if (value <= static_cast<int32_t>(row.low)) value = static_cast<int32_t>(row.low);
    *row.number = value;
    return;
  }
  if (!row.value || !timer) return;
  // The exact comparison works because the wrap below stores exactly 0.0.
  if (*timer == 0.0f) {
    float value = *row.value + (direction > 0 ? row.step : -row.step);
    if (direction > 0 && value >= row.high - kValueBoundEpsilon) value = row.high;
    if (direction < 0) {
      if (value <= row.low + kValueBoundEpsilon) value = row.low;
      // Tested after the fixed low bound, so the higher floor wins: low 0.1 and *lowestAbove 0.4
      // stop the row at 0.4.
      if (row.lowestAbove && value <= *row.lowestAbove + kValueBoundEpsilon) value = *row.lowestAbove;
    }
    *row.value = value;
  }
  // At 60 frames a second each held frame adds about 0.0167, so the timer wraps after 8 frames and
  // the ninth steps again.
  if (g_frameRate > 0.0f) *timer += kValueRepeatRate / g_frameRate;
  if (!(*timer < kValueRepeatPeriod)) *timer = 0.0f;
}

void RunValueRow(const ValueRow& row, const ValueRowPlace& place, float* timer) {
  const int corners[kArrowSpriteCount][2] = {{place.arrowX, place.upY}, {place.arrowX, place.downY}};
  for (int k = 0; k < kArrowSpriteCount; ++k) {
    SetSpritePosition(&ArrowSprites[k], corners[k][0], corners[k][1]);
    DrawSpriteBlended(&ArrowSprites[k], g_backBuffer, 0, 0, 0);
  }
  if (!LeftButtonDown()) return;
  // The pointer box can touch both hot spots at once; an integer row then goes up, since that step
  // takes the latch before the down test.
  if (PointerIn(place.upHit)) StepValueRow(row, 1, timer);
  if (PointerIn(place.downHit)) StepValueRow(row, -1, timer);
}
