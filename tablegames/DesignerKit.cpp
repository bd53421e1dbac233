/*
 * Draws the designer's controls and reads the pointer in the same call, so a control has no object
 * of its own and its result is good for the current frame. The arrow pairs share one set of
 * sprites, which are moved to a row, drawn and then tested before the next row moves them again. A
 * control that accepts a click takes it, so that controls run later in the frame do not act on it
 * too. Held repeats keep their state between frames in g_heldArrow and g_designerRepeat, which all
 * held pairs share.
 */
#include "DesignerKit.h"

#include <cstdio>
#include <cstring>

#include "ArrowSprites.h"
#include "Blitters.h"
#include "CardTable.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "Log.h"
#include "PanelKit.h"
#include "SpriteInstance.h"
#include "TableKeys.h"

namespace {

// The arrow the held repeat follows, so a press on the other arrow starts its own repeat.
int g_heldArrow = 0;

// Tests the sprite where it stands now, so PlaceArrows must have run for this row first. It
// reports a button that is down, not a new press; the callers tell these apart with the click
// latch.
int ArrowClicked(int k) {
  return SpritesOverlap(&g_pointer, &ArrowSprites[k]) && LeftButtonDown();
}

void PlaceArrows(int upX, int downX, int y) {
  SetSpritePosition(&ArrowSprites[kArrowUp], upX, y);
  SetSpritePosition(&ArrowSprites[kArrowDown], downX, y);
  for (Sprite& arrow : ArrowSprites) DrawSpriteBlended(&arrow, g_backBuffer, 0, 0, 0);
}

}  // namespace

void DrawDesignerPanel(CCardTable& table, int x, int y, int cellsWide, int cellsHigh) {
  if (!table.game) return;
  DrawPanelBackground(&table.game->frameSprite, {x, y, LineUnitsToPixels(cellsWide), LineUnitsToPixels(cellsHigh)});
  table.game->panels[kPanelOptions].DrawBox(x, y, cellsWide, cellsHigh);
}

void DrawDesignerLine(CCardTable& table, int x, int y, int cells) {
  if (table.game) table.game->panels[kPanelOptions].DrawStraightLine(x, y, cells, 0, 1, kHorizontal);
}

void DrawDesignerLabel(CCardTable& table, const char* label, int x, int y, int width) {
  CTextLayer* text = table.MainText();
  if (!text || !label) return;
  if (width > 0)
    text->DrawTextBox(label, x, y, Scaled(kDesignerLabelSize), width, 1);
  else
    text->DrawText(label, x, y, Scaled(kDesignerLabelSize), kTextStyleStandard, kTextColourNormal, 0);
}

void DrawDesignerValue(CCardTable& table, const DesignerField& field, int value, int x, int y, int width) {
  CTextLayer* text = table.MainText();
  if (!text) return;
  char number[16];
  std::snprintf(number, sizeof number, "%d", value);
  const char* word = DesignerValueWord(field, value);
  const char* shown = word ? word : number;
  // A long word steps down in size to keep clear of the arrows beside it.
  int size = Scaled(kDesignerValueSize);
  // With Scaled leaving sizes unchanged, text shrinks from 20 to 12 at the least, and a word still
  // too wide is drawn at 12. The y offset keeps it centred: size 14 is drawn 3 lower.
  const int smallest = Scaled(kDesignerLabelSize) * 3 / 4;
  while (width > 0 && size > smallest && text->StyledTextWidth(shown, size, 0) > width) --size;
  text->DrawText(shown, x, y + (Scaled(kDesignerValueSize) - size) / 2, size, 0, kTextColourNormal, 0);
}

void KeepArrowsInBox(int* upX, int* downX, int boxRight) {
  const int width = ArrowSprites[kArrowDown].width, gap = Scaled(4);
  // For example, with arrows 20 wide, a gap of 4 and the box ending at 150, a lowering arrow at
  // 130 moves to 126, and a raising arrow at 104 then moves to 102.
  const int over = *downX + width + gap - boxRight;
  if (over <= 0) return;
  *downX -= over;
  if (*upX + width + gap > *downX) *upX = *downX - width - gap;
}

int RunArrowPair(int upX, int downX, int y) {
  PlaceArrows(upX, downX, y);
  if (!g_clickLatch) return 0;
  for (int k = 0; k < kArrowSpriteCount; ++k) {
    if (!ArrowClicked(k)) continue;
    TakeClick();
    return k == kArrowUp ? 1 : -1;
  }
  return 0;
}

int RunHeldArrowPair(int upX, int downX, int y) {
  PlaceArrows(upX, downX, y);
  for (int k = 0; k < kArrowSpriteCount; ++k) {
    if (!ArrowClicked(k)) continue;
    const int direction = k == kArrowUp ? 1 : -1;
    // The press steps at once; holding on steps again each repeat period of real time.
    if (g_clickLatch || g_heldArrow != direction) {
      TakeClick();
      g_heldArrow = direction;
      g_designerRepeat = 0.0f;
      return direction;
    }
    // Time is counted from the frame rate, with 60 assumed while no rate is known, so the repeat
    // keeps its pace on slow and fast displays.
    g_designerRepeat += 1.0f / (g_frameRate > 0.0f ? g_frameRate : 60.0f);
    const float period = ShiftHeld() ? kDesignerRepeatShiftSeconds : kDesignerRepeatSeconds;
    if (g_designerRepeat < period) return 0;
    g_designerRepeat = 0.0f;
    return direction;
  }
  // Cleared on release and not when the pointer merely leaves, as the pairs of other rows also
  // come here while one arrow is held.
  if (!LeftButtonDown()) g_heldArrow = 0;
  return 0;
}

int RunDesignerButton(CCardTable& table, const char* caption, int x, int y, int size, int active) {
  CTextLayer* text = table.MainText();
  if (!text || !caption) return 0;
  const int height = text->TextHeight(size);
  const PanelRect rect = {x, y, text->TextWidth(caption, size), height};
  const int over = active && PointerIn(rect);
  text->DrawText(caption, x, y, size, kTextStyleStandard, over ? kTextColourHighlight : kTextColourNormal, 0);
  if (!over || !ClickPending(kClickAnyLatch)) return 0;
  TakeClick();
  return 1;
}

const char* WithCaret(const char* text, int length, int typing) {
  // One buffer serves all calls, so a result must be used before the next call. Its two extra
  // bytes leave room for the caret and the ending 0.
  static char shown[kTableDescriptionBytes + 2];
  const int limit = length < kTableDescriptionBytes ? length : kTableDescriptionBytes;
  std::snprintf(shown, sizeof shown, "%.*s%s", limit - 1, text ? text : "", typing ? "_" : "");
  return shown;
}

void TellDesigner(const char* text) {
  std::snprintf(g_designerNotice, sizeof g_designerNotice, "%s", text ? text : "");
  g_designerNoticeAge = 0.0f;
  WriteLog("table designer: %s", g_designerNotice);
}
