#include "ScrollingList.h"

#include <algorithm>

#include "ArrowSprites.h"
#include "Blitters.h"
#include "ChooserPage.h"
#include "Display.h"
#include "FrontEnd.h"
#include "Game.h"
#include "GameFlow.h"
#include "ScrollLayer.h"
#include "SpriteSteppers.h"

namespace {

constexpr int kScrollDown = 1, kScrollUp = 2;  // ScrollLayerBy's directions
constexpr int kLayerWrapMode = 7;
// The list layer: its wrap height and how it is drawn (DrawLayerSprite's mode, see-through).
constexpr int kLayerWrap = 128, kLayerMode = 7, kLayerTranslucent = 2;
// A row begun by less than this either way is at rest; beyond it, a released button lets the row
// finish in the direction it was going.
constexpr float kRestBand = 1.0f;

// The buttons beside the list column: the arrows at its top and bottom, the page buttons next to
// them (design units; the arrows' hot spots are larger than their 27 x 13 pictures).
constexpr int kButtonsX = 268;
constexpr int kButtonWidth = 30, kButtonHeight = 26;
constexpr int kUpArrowY = 6, kPageUpY = 36, kPageDownY = 538, kDownArrowY = 568;
constexpr int kPageArrowGap = 8;  // the two arrows of a page button, one above the other

PanelRect ButtonRect(int designY) {
  return PanelRect{Scaled(kButtonsX), Scaled(designY), Scaled(kButtonWidth), Scaled(kButtonHeight)};
}

void DrawArrow(int arrow, const PanelRect& rect, int dy) {
  const Sprite& sprite = ArrowSprites[arrow];
  DrawArrowSprite(arrow, rect.x + (rect.width - sprite.width) / 2, rect.y + (rect.height - sprite.height) / 2 + dy);
}

void Scroll(ListScrollState& list, int direction, int step, ScrollLayer* layer, int* position, int height) {
  list.offset += direction == kScrollUp ? static_cast<float>(step) : -static_cast<float>(step);
  if (layer && position) ScrollLayerBy(layer, direction, Scaled(static_cast<float>(step)), position, kLayerWrapMode, height);
}

}  // namespace

void ClampListTop(ListScrollState& list, const ListLimits& limits) {
  list.top = std::clamp(list.top, limits.firstTop, limits.lastTop);
}

int ListStepPixels(CFrontEnd& front, const ListScrollState& list) {
  const int speed = list.jumping ? kListJumpSpeed : kListArrowSpeed;
  return StepAccumulate(speed * kListSpeedUnit, &front.ListScrollAccumulator);
}

PanelRect ListUpArrowRect() { return ButtonRect(kUpArrowY); }
PanelRect ListDownArrowRect() { return ButtonRect(kDownArrowY); }
PanelRect ListPageUpRect() { return ButtonRect(kPageUpY); }
PanelRect ListPageDownRect() { return ButtonRect(kPageDownY); }

void TakeListButtons(ListScrollState& list, const ListLimits& limits) {
  list.upHeld = list.downHeld = 0;
  if (!LeftButtonDown()) return;
  if (PointerIn(ListUpArrowRect()) && list.top > limits.upArrowAbove) list.upHeld = 1;
  if (PointerIn(ListDownArrowRect()) && list.top <= limits.downArrowAtMost) list.downHeld = 1;
  if (ClickIn(ListPageDownRect()) && list.top <= limits.pageDownAtMost) {
    list.jumping = 1;
    list.target = std::min(list.top + kListPageRows, limits.lastTop);
    TakeClick();
  } else if (ClickIn(ListPageUpRect()) && list.top > limits.pageUpAbove) {
    list.jumping = 1;
    list.target = std::max(list.top - kListPageRows, limits.firstTop);
    TakeClick();
  }
}

void ScrollList(ListScrollState& list, const ListLimits& limits, int step, ScrollLayer* layer, int* layerPosition,
                int layerHeight) {
  const int released = !LeftButtonDown();
  const int up = list.upHeld || (released && !list.jumping && list.offset >= kRestBand) ||
                 (list.jumping && list.target < list.top);
  const int down = list.downHeld || (released && !list.jumping && list.offset <= -kRestBand) ||
                   (list.jumping && list.target > list.top);
  if (up && list.top >= limits.scrollUpAtLeast)
    Scroll(list, kScrollUp, step, layer, layerPosition, layerHeight);
  else if (down && list.top <= limits.scrollDownAtMost)
    Scroll(list, kScrollDown, step, layer, layerPosition, layerHeight);
  // A jump comes to rest on its target, without a row begun past it.
  if (list.jumping && list.target == list.top) {
    list.jumping = 0;
    list.offset = 0.0f;
  }
}

void StepListRows(ListScrollState& list, const ListLimits& limits) {
  const int released = !LeftButtonDown();
  const float pitch = static_cast<float>(kListRowPitch);
  if (list.offset <= -pitch) {
    const int from = list.top;
    ++list.top;
    list.offset += pitch;
    if (released || from == limits.restFrom) list.offset = 0.0f;
  } else if (list.offset >= pitch) {
    --list.top;
    list.offset -= pitch;
    if (released || list.top <= limits.firstTop) list.offset = 0.0f;
  }
  ClampListTop(list, limits);
  // At either end the list has nowhere further to go: no row is begun past it.
  if ((list.top == limits.firstTop && list.offset > 0.0f) || (list.top == limits.lastTop && list.offset < 0.0f))
    list.offset = 0.0f;
}

int ListEntryY(const ListScrollState& list, int entry, int firstRowY) {
  return firstRowY + kListRowPitch * (entry - list.top) + static_cast<int>(list.offset);
}

void DrawListButtons() {
  DrawArrow(kArrowUp, ListUpArrowRect(), 0);
  DrawArrow(kArrowDown, ListDownArrowRect(), 0);
  const int gap = Scaled(kPageArrowGap);
  const PanelRect pageUp = ListPageUpRect(), pageDown = ListPageDownRect();
  DrawArrow(kArrowUp, pageUp, -gap / 2);
  DrawArrow(kArrowUp, pageUp, gap / 2);
  DrawArrow(kArrowDown, pageDown, -gap / 2);
  DrawArrow(kArrowDown, pageDown, gap / 2);
}

void ScrollListColumn(CFrontEnd& front, ListScrollState& list, const ListLimits& limits, int step) {
  ScrollList(list, limits, step, &front.ListScroll, &front.ListScrollPosition, kLayerWrap);
  if (!front.Game) return;
  Sprite& frame = front.Game->frameSprite;
  const HostRect clip{Scaled(kListColumnSideX), 0, Scaled(kListColumnEdgeX), Scaled(600.0f)};
  SetSpritePosition(&frame, Scaled(kListColumnSideX), 0);
  DrawLayerSprite(&front.ListScroll, kLayerMode, &front.ListScrollPosition, &frame, &clip, nullptr, kLayerTranslucent);
  SetSpritePosition(&frame, 0, 0);
}

void DrawListColumnSides(CGame& game) {
  DrawPageLine(game, kListColumnSideX, 0, kListColumnUnits, kVertical);
  DrawPageLine(game, kListColumnEdgeX, 0, kListColumnUnits, kVertical);
}
