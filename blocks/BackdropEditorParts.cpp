// The backdrop editor's shared steps: buttons, stacked panel rows, thumbnails, the slider and the
// dragging of a panel.
#include "BackdropEditorParts.h"

#include <algorithm>

#include "BackdropEditor.h"
#include "BackdropEditorDesign.h"
#include "Blitters.h"
#include "Display.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "GameSettings.h"
#include "Input.h"
#include "LineLayout.h"
#include "PanelKit.h"
#include "TextEntryKeys.h"

using namespace editor_design;

namespace {

// The editor's instances among the game object's small buttons: four pairs for the scene rows and
// a fifth for the strip and the slot panels (the main table screen keeps the first two).
constexpr int kEditorRaiseFirst = kSmallButtonAMore;
constexpr int kEditorLowerFirst = kSmallButtonBMore;
static_assert(kSharedPair < kSmallButtonMoreCount);

int KeyDown(int code) { return g_keyState[code] != 0; }

}  // namespace

SpriteInstance& RaiseButton(CGame& game, int pair) {
  return game.buttons[kEditorRaiseFirst + std::clamp(pair, 0, kSharedPair)];
}

SpriteInstance& LowerButton(CGame& game, int pair) {
  return game.buttons[kEditorLowerFirst + std::clamp(pair, 0, kSharedPair)];
}

void PlaceEditorButton(SpriteInstance& button, int x, int y) {
  button.x = x;
  button.y = y;
  // Never smaller than its picture: a shrunk arrow would not read as one.
  button.width = std::max(Scaled(kButtonWidth), static_cast<int>(kButtonWidth));
  button.height = std::max(Scaled(kButtonHeight), static_cast<int>(kButtonHeight));
  RestartSpriteInstance(&button, 0);
  RefreshSpriteInstance(&button, 1);
}

int TakeButtonClick(const SpriteInstance& button) {
  if (!ClickPending(kClickAnyLatch)) return 0;
  if (!RectsOverlap(button.x, button.y, button.width, button.height, g_editorHitBox[0], g_editorHitBox[1],
                    g_editorHitBox[2], g_editorHitBox[3]))
    return 0;
  TakeClick();
  return 1;
}

int ShiftDown() { return KeyDown(kKeyCodeLeftShift) || KeyDown(kKeyCodeRightShift); }

int LeftShiftDown() { return KeyDown(kKeyCodeLeftShift); }

RowStack StartRows(CGame& game, int x, int y, int folded) {
  return RowStack{&game, static_cast<float>(x), static_cast<float>(y), static_cast<float>(y), folded, 0};
}

namespace {

// A row's background and box, unless the panel is folded; the stack moves on by its height.
float AddRow(RowStack& stack, float height, int units) {
  const float top = stack.top;
  if (!stack.folded) {
    const PanelRect rect{Scaled(stack.x), Scaled(top), Scaled(kRowWidth), Scaled(height)};
    DrawPanelBackground(&stack.game->panelSprite, rect);
    stack.game->panels[kPanelBackdropEditor].DrawBox(rect.x, rect.y, kBoxUnits, units);
  }
  stack.top += height;
  ++stack.rows;
  return top;
}

}  // namespace

float AddSlotRow(RowStack& stack) { return AddRow(stack, kSlotRowHeight, kSlotRowUnits); }

int AddTextRow(RowStack& stack, const char* text, float textX, float hotY, float hotWidth) {
  const float top = AddRow(stack, kTextRowHeight, kTextRowUnits);
  const PanelRect hot{Scaled(stack.x), Scaled(top + hotY), Scaled(hotWidth), Scaled(kHotHeight)};
  const int over = PointerIn(hot);
  stack.game->textLayers[kTextMain].DrawText(text, Scaled(stack.x + textX), Scaled(top + kRowTextY),
                                             Scaled(kRowTextSize), kTextStyleStandard,
                                             over ? kTextColourHighlight : kTextColourNormal, 0);
  if (!over || !ClickPending(kClickAnyLatch)) return 0;
  TakeClick();
  return 1;
}

void DragRows(const RowStack& stack, int32_t* x, int32_t* y, int32_t* grabX, int32_t* grabY, int32_t* state) {
  if (g_clickLatch == 0 && *state != 2) return;
  const PanelRect area{Scaled(stack.x - kDragMargin), Scaled(stack.y - kDragMargin), Scaled(kDragWidth),
                       Scaled(kSlotRowHeight * static_cast<float>(stack.rows))};
  if (!PointerIn(area) || !LeftButtonDown()) return;
  TakeClick();
  if (*state != 2) {
    *grabX = g_pointer.x - Scaled(stack.x);
    *grabY = g_pointer.y - Scaled(stack.y);
  }
  // Pixels back to design units, so that the panel is drawn where the pointer holds it.
  const float scale = g_uiScale > 0.0f ? g_uiScale : 1.0f;
  *x = static_cast<int32_t>(static_cast<float>(g_pointer.x - *grabX) / scale + 0.5f);
  *y = static_cast<int32_t>(static_cast<float>(g_pointer.y - *grabY) / scale + 0.5f);
  *state = 2;
}

ThumbnailBox FitThumbnail(int w, int h) {
  float rHW = static_cast<float>(h) / static_cast<float>(w);
  float rWH = static_cast<float>(w) / static_cast<float>(h);
  const int offsetY = h >= kThumbTallPixels && rHW * kThumbHeight >= kThumbTall ? kThumbHighY : kThumbLowY;
  if (rWH >= kThumbRatioCap) rWH = 1.0f;
  if (rHW >= kThumbRatioCap) rHW = 1.0f;
  if (h < w) {
    if (h < kThumbShortPixels) return {kThumbWidth, static_cast<float>(h) * kThumbSmall, offsetY};
    return {kThumbWidth, rHW * kThumbHeight, offsetY};
  }
  if (w < kThumbNarrowPixels) return {static_cast<float>(w) * kThumbSmall, kThumbHeight, offsetY};
  return {rWH * kThumbWidth, kThumbHeight, offsetY};
}

void DrawThumbnail(CGame& game, const Sprite* sprite, float x, float rowTop) {
  // A slot that holds no picture, or one of no size, has nothing to show (and no ratio).
  if (!sprite || !sprite->frames[0] || sprite->width <= 0 || sprite->height <= 0) return;
  Sprite& thumb = game.thumbnailSprite;
  CopySpriteShallow(sprite, &thumb);
  const ThumbnailBox box = FitThumbnail(sprite->width, sprite->height);
  SetSpritePosition(&thumb, Scaled(x), Scaled(rowTop + static_cast<float>(box.offsetY)));
  DrawSpriteSized(&thumb, Scaled(box.width), Scaled(box.height), g_backBuffer, 0);
  ReleaseSprite(&thumb);
}

int RunSlider(GameSettings& settings, LayoutLine& knob, const SliderTrack& track) {
  knob.x = static_cast<int32_t>(settings.EditorSlider - kSliderOffset + track.base);
  knob.y = track.y;
  if (!track.mayFollow) return 0;
  // The knob's hot spot lies up and left of it by the pointer box's inset, so that it is the
  // pointer's hot spot that must be on the knob: the knob then stays under a pointer that drags it
  // either way.
  if (!SpriteInRect(&g_pointer, knob.x - kPointerBoxInset, knob.y - kPointerBoxInset, Scaled(kKnobWidth),
                    Scaled(kPiece)))
    return 0;
  if (LeftButtonDown())
    TakeClick();
  else if (g_clickLatch != 0)
    return 0;  // a click waits: the pointer may leave the knob's row
  knob.x = std::clamp<int32_t>(g_pointerX, track.low, track.high);
  g_pointerY = knob.y;
  settings.EditorSlider = static_cast<float>(knob.x) - track.base + kSliderOffset;
  return 1;
}
