// The frame of the options screens (screen codes 3, 5 and 7): the background, the backdrop's side
// panel, the buttons of the page shown and the per-player buttons, then the page itself.
#include <algorithm>
#include <initializer_list>

#include "Blitters.h"
#include "Display.h"
#include "FrontEnd.h"
#include "FrontEndInput.h"
#include "FrontEndLayout.h"
#include "FrontEndNotices.h"
#include "Game.h"
#include "GameFlow.h"
#include "Piece.h"
#include "Playfield.h"
#include "SpriteInstance.h"

namespace {

constexpr int kControlsScreen = 5;
constexpr int kPieceWeightsScreen = 7;
constexpr int kNotDrawnButton = 31;
constexpr int kTranslucent = 1;  // DrawSpriteBlended's mode: alpha 100 of 256

// A button's frame is its state; a state past its frames shows the last one.
void DrawButton(Sprite& sprite, int mode = 0) {
  // A sprite without frames is skipped, which also keeps the clamp below valid: its upper bound
  // would be -1, under its lower bound.
  if (sprite.frameCount < 1) return;
  // The clamped value is stored back into the sprite: with 3 frames, a state of 5 becomes 2 and
  // stays 2 until someone sets it again.
  sprite.frame = std::clamp(sprite.frame, 0, sprite.frameCount - 1);
  DrawSpriteBlended(&sprite, g_backBuffer, mode, 0, 0);
}

// The character that carries a seat's pieces, beside the seat's buttons.
constexpr int kCharacterX = 372, kCharacterRise = 4, kCharacterWidth = 36, kCharacterHeight = 30;

}  // namespace

// Returns 0 only when SettingsPage does, and then the rest of the frame is skipped; without a
// playfield nothing is drawn and the result is 1.
int CFrontEnd::OptionsFrame() {
  if (!Playfield) return 1;
  CPlayfield& field = *Playfield;
  SetSpritePosition(&OptionsBackground, 0, 0);
  DrawButton(OptionsBackground);
  DrawBackdropPanel();

  if (field.ScreenMode == kSettingsScreen) {
    for (int i = 0; i < kOptionButtonCount; ++i)
      if (i != kNotDrawnButton) DrawButton(OptionButtons[i]);
    if (!SettingsPage()) return 0;
    // ScreenMode is read again here and below, so if it changes during SettingsPage the settings'
    // marks and values are left out and the new screen's part runs in this same frame.
    if (field.ScreenMode == kSettingsScreen) {
      for (int i = 0; i < kStepMarkCount; ++i) {
        DrawButton(StepMarksA[i]);
        DrawButton(StepMarksB[i]);
      }
      for (int i = 0; i < 2; ++i) {
        DrawButton(SmallMarksA[i]);
        DrawButton(SmallMarksB[i]);
      }
      DrawSettingsValues();
    }
  }
  // This sets the frames of OptionButtons but draws only the characters. The settings screen has
  // drawn its buttons already, so a new value shows there one frame later; screens 5 and 7 draw
  // theirs below and show it at once.
  DrawPlayerButtons();
  if (field.ScreenMode == kSettingsScreen) {
    if (OptionTogglesShown()) {
      for (int k = 0; k < kOptionToggleCount; ++k) {
        Sprite& toggle = OptionToggles[k];
        DrawButton(toggle);
        // The toggle is drawn before its click is tested, so the new state appears in the next
        // frame. A toggle without frames takes no click.
        if (toggle.frameCount < 1 || !PointerOverSprite(toggle) || !ClickPending(kClickAnyLatch)) continue;
        TakeClick();
        // Three states in a ring: 0, 1, 2, then (2 + 1) % 3 = 0.
        toggle.frame = (toggle.frame + 1) % 3;
        SetOptionToggle(k, toggle.frame);
      }
    }
    g_controlsPageOpen = 0;
    RunMascot();
  }
  if (field.ScreenMode == kControlsScreen || field.ScreenMode == kPieceWeightsScreen) {
    // The back button is left out because it is drawn by itself, translucent, after the loop.
    for (int i = 0; i <= kSliderKnobA; ++i)
      if (i != 8 && i != 9 && i != 30 && i != kNotDrawnButton && i != kBackButton) DrawButton(OptionButtons[i]);
    DrawButton(OptionButtons[kBackButton], kTranslucent);
    for (Sprite* marks : {StepMarksA, StepMarksB, SmallMarksA, SmallMarksB}) DrawButton(marks[0]);
  }
  if (field.ScreenMode == kControlsScreen) {
    g_controlsPageOpen = 1;
    for (Sprite& button : ControlsButtons) DrawButton(button);
    ControlsPage();
    return 1;
  }
  if (field.ScreenMode == kPieceWeightsScreen) {
    for (int i = 0; i < kWeightPageSpriteCount; ++i) {
      Sprite& sprite = WeightPageSprites[i];
      if (i != 8) {
        DrawButton(sprite);
        continue;
      }
      // This one is drawn without its two bottom rows.
      if (sprite.frameCount < 1) continue;
      // DrawButton is bypassed for this sprite, so its frame check and clamp are repeated here.
      sprite.frame = std::clamp(sprite.frame, 0, sprite.frameCount - 1);
      // Both heights lose the two rows, so nothing is stretched: a sprite 30 high is drawn from 28
      // rows into 28.
      BlitSpriteClippedBlended(&sprite, g_backBuffer, sprite.x, sprite.y, sprite.x + sprite.width,
                               sprite.y + sprite.height - 2, 0, 0, sprite.width, sprite.height - 2, 0, 0);
    }
    for (int i = 2; i < kSmallMarkCount; ++i) {
      DrawButton(SmallMarksA[i]);
      DrawButton(SmallMarksB[i]);
    }
    PieceWeightsPage();
    return 1;
  }
  return 1;
}

void CFrontEnd::DrawPlayerButtons() {
  if (!Playfield || !Playfield->Settings) return;
  const GameSettings& options = *Playfield->Settings;
  // The clamp keeps p inside the per-seat arrays whatever Seats holds.
  const int players = std::clamp(options.Seats, 0, kFrontEndSeats);
  for (int p = players; p < kFrontEndSeats; ++p)
    for (int role = 0; role < kPlayerButtonsEach; ++role) OptionButtons[PlayerButtonIndex(p, role)].frame = 0;
  for (int p = 0; p < players; ++p) {
    if (CPiece* piece = SeatPieces[p]; piece && piece->Character.templateSprite) {
      // The position is written into the template sprite, not the instance, so each seat's figure
      // is prepared, placed and drawn before the next seat's turn.
      PrepareSpriteInstance(&piece->Character);
      Sprite* figure = piece->Character.templateSprite;
      SetSpritePosition(figure, Scaled(kCharacterX),
                        Scaled(OptionButtonPlace(PlayerButtonIndex(p, 0)).y - kCharacterRise));
      DrawSpriteStretched(figure, Scaled(kCharacterWidth), Scaled(kCharacterHeight), g_backBuffer, 0);
    }
    const CControlBindings* record = PlayerControls[p];
    // A seat without a record counts as neither computer nor enabled.
    const int computer = record && record->computerControlled;
    const int enabled = record && record->enabled;
    // Role 0 is always lit. A computer seat gives 1,0,1,0,0, an enabled player 1,1,0,0,1, and a
    // disabled or missing one 1,0,0,1,0.
    const int lit[kPlayerButtonsEach] = {1, !computer && enabled, computer, !computer && !enabled, !computer && enabled};
    for (int role = 0; role < kPlayerButtonsEach; ++role) OptionButtons[PlayerButtonIndex(p, role)].frame = lit[role];
  }
  // The settings' own buttons show their values.
  const int values[] = {options.AutoAlign, options.FreeMove, options.ShadowMode, options.ColumnWrap,
                        options.ShowCharacters, options.RestartCellAnimation};
  for (int i = 0; i < 6; ++i) OptionButtons[i].frame = values[i];
  // Button 6 is not set here. The height goes in unclamped; DrawButton limits it to the frames the
  // sprite has.
  OptionButtons[7].frame = options.BoardHeight;
}
