// The backdrop editor's frame: its opening, its border layout, the strip with the leave buttons and
// the slider; the scene pages and the slot panels have their own files.
#include "BackdropEditor.h"

#include <algorithm>

#include "BackdropEditorDesign.h"
#include "BackdropEditorParts.h"
#include "Display.h"
#include "FrameStep.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "GameSettings.h"
#include "Input.h"
#include "LineLayout.h"
#include "PanelKit.h"
#include "Playfield.h"
#include "RequestTable.h"
#include "ThemeList.h"

using namespace editor_design;

int32_t g_editorLastTheme = 0;
int32_t g_editorHitBox[4] = {0, 0, kPointerBoxSize, kPointerBoxSize};
int32_t g_slotPanelX = static_cast<int32_t>(kPanelOpenX), g_slotPanelY = static_cast<int32_t>(kPanelOpenY);
int32_t g_editorDragState = 0;
int32_t g_slotListX = static_cast<int32_t>(kListOpenX), g_slotListY = static_cast<int32_t>(kListOpenY);
int32_t g_slotListDragState = 0;
int32_t g_slotListGrabX = 0, g_slotListGrabY = 0;
int32_t g_slotPanelGrabX = 0, g_slotPanelGrabY = 0;
int32_t g_slotPanelCount = 0;
int32_t g_slotPanelSavedPage = 0;
int32_t g_slotPanelShownSlot = -1;

namespace {

// The box of each mode: its bottom line, the length of its sides (box and strip) and the row lines
// under its top line.
struct BoxDesign {
  float bottom;
  int sides;
  int rowLines;
};
constexpr BoxDesign kFourRows{kBottomFourRows, kSidesFourRows, 3};
constexpr BoxDesign kTwoRows{kBottomTwoRows, kSidesTwoRows, 1};
constexpr BoxDesign kOneRow{kBottomOneRow, kSidesOneRow, 0};
constexpr BoxDesign kTimeTrialBox{kBottomTimeTrial, kSidesTimeTrial, 2};
constexpr const BoxDesign* kBoxByMode[kBuiltInScenes] = {&kFourRows, &kTwoRows, &kFourRows, &kOneRow, &kOneRow};
constexpr int kFirstRowLine = 4;

// Lines 0 to 3 (top, bottom, left, right) and the row lines; the count.
int LayOutBox(CLineLayout& layout, const BoxDesign& box) {
  SetPanelLine(layout, 0, kHorizontal, Scaled(kMargin), Scaled(kMargin), kBoxUnits, 0);
  SetPanelLine(layout, 1, kHorizontal, Scaled(kMargin), Scaled(box.bottom), kBoxUnits, 0);
  SetPanelLine(layout, 2, kVertical, Scaled(kMargin), Scaled(kMargin), box.sides, 0);
  SetPanelLine(layout, 3, kVertical, Scaled(kRight), Scaled(kMargin), box.sides, 0);
  for (int k = 1; k <= box.rowLines; ++k)
    SetPanelLine(layout, kFirstRowLine + k - 1, kHorizontal, Scaled(kMargin), Scaled(kMargin + kRowPitch * k),
                 kBoxUnits, 0);
  return kFirstRowLine + box.rowLines;
}

constexpr int kEscapeKey = 1;

int KnobY() { return static_cast<int>(2.0f * g_uiScale); }

// The slider is shown only at the scale its range was made for.
int SliderShown() { return g_uiScale == kSliderScale; }

}  // namespace

int OpenBackdropEditor(CGame& game) {
  if (!game.backdrop || !game.playfield) return 0;
  game.playfield->OriginX = game.backdrop->mapOriginX;
  game.editorReturnScreen = game.playfield->ScreenMode;
  game.playfield->ScreenMode = kBackdropEditorScreen;
  game.SetBackdropEditorLayout();
  g_clickLatch = 0;
  return 1;
}

int CGame::SetBackdropEditorLayout() {
  CLineLayout& layout = panels[kPanelBackdropEditor];
  const int mode = backdrop ? backdrop->mode : -1;
  if (g_lastRequestKind == kRequestTimeTrial) {
    // The time-trial games' border is the box alone; the slider then moves its last line.
    layout.lineCount = LayOutBox(layout, kTimeTrialBox);
    return 1;
  }
  // The picture-slot scene and the star field have no box: the strip stands at the top, and the
  // layout starts again each time, so opening the editor again never runs past its 30 lines.
  int stripY = KnobY();
  if (mode >= 0 && mode < kBuiltInScenes) {
    const BoxDesign& box = *kBoxByMode[mode];
    layout.lineCount = LayOutBox(layout, box);
    stripY = Scaled(box.bottom);
  } else {
    layout.lineCount = 0;
  }
  const int strip = layout.lineCount;
  SetPanelLine(layout, strip, kHorizontal, Scaled(kMargin), stripY + Scaled(kRowPitch), kBoxUnits, 0);
  SetPanelLine(layout, strip + 1, kVertical, Scaled(kSliderLeft), KnobY(), 1, 0);
  layout.lineCount = strip + 2;
  return 1;
}

void DrawEditorStrip(CGame& game) {
  CLineLayout& layout = game.panels[kPanelBackdropEditor];
  // The strip stands under the box: at line 0's x and the box's bottom line.
  const int x0 = LineX(layout, 0);
  const int y1 = game.backdrop->mode >= 0 && game.backdrop->mode < kBuiltInScenes ? LineY(layout, 1) : KnobY();
  DrawPanelBackground(&game.panelSprite, PanelRect{x0, y1, Scaled(kRowWidth), Scaled(kRowPitch)});
  CTextLayer& text = game.textLayers[kTextMain];
  text.DrawText(kTitle, ScaledFrom(x0, kMargin), ScaledFrom(y1, kPiece), Scaled(kTextSize), kTextStyleStandard,
                kTextColourNormal, 0);
  // Scenes 0 and 1 count from 1, the others keep their numbers.
  const int mode = game.backdrop->mode;
  text.DrawNumber(mode == 0 || mode == 1 ? mode + 1 : mode, ScaledFrom(x0, kValueX), ScaledFrom(y1, kPiece),
                  Scaled(kTextSize), kTextColourNormal);
  SpriteInstance& first = RaiseButton(game, kSharedPair);
  SpriteInstance& second = LowerButton(game, kSharedPair);
  PlaceEditorButton(first, ScaledFrom(x0, kButtonX), ScaledFrom(y1, kMargin));
  PlaceEditorButton(second, ScaledFrom(x0, kButtonX), ScaledFrom(y1, kLeaveSecondY));
  if (TakeButtonClick(first))
    g_nextScreen = 8;
  else if (TakeButtonClick(second))
    g_nextScreen = 7;
}

int CGame::RunBackdropEditor() {
  if (!backdrop || !playfield || !playfield->Settings) return -1;
  g_editorHitBox[0] = g_pointerSpotX;
  g_editorHitBox[1] = g_pointerSpotY;
  g_editorHitBox[2] = g_editorHitBox[3] = kPointerBoxSize;
  if (!LeftButtonDown()) g_editorDragState = g_slotListDragState = 0;
  if (g_backdropTheme != g_editorLastTheme) {
    g_editorLastTheme = g_backdropTheme;
    slotPanelPage = 0;
  }
  g_slotPanelShownSlot = -1;
  // Escape leaves as the first leave button does; the picture-slot scene has no strip to leave by.
  if (g_newKeyLatch && g_keyWentDown[kEscapeKey]) {
    g_newKeyLatch = 0;
    g_nextScreen = 8;
  }
  const int mode = backdrop->mode;
  if (mode != kModePictureSlots) DrawEditorStrip(*this);
  // The list edits the slots the picture-slot scene of its theme was built from; over another
  // scene the slot table holds nothing it shows.
  if (g_backdropTheme == kSlotListTheme && mode == kModePictureSlots) RunSlotList(*this);
  if (mode == kModePictureSlots) RunSlotPanel(*this);
  if (mode >= 0 && mode < kBuiltInScenes) RunScenePage(*this);
  CLineLayout& layout = panels[kPanelBackdropEditor];
  if (mode != kModePictureSlots && SliderShown() && layout.lineCount >= 1) {
    LayoutLine* knob = layout.lines[std::min(layout.lineCount, kLayoutLineCount) - 1];
    if (knob) {
      const float base = static_cast<float>(Scaled(kSliderLeft));
      RunSlider(*playfield->Settings, *knob,
                SliderTrack{base, Scaled(kSliderLeft), Scaled(kSliderRight), knob->y, 1});
      textLayers[kTextMain].DrawNumber(static_cast<int>(playfield->Settings->EditorSlider),
                                       knob->x - kSliderValueLeft, knob->y + kSliderValueBelow,
                                       Scaled(kSliderValueSize), helpTextColour);
      layout.DrawLine(knob, 1);
    }
  }
  return -1;
}
