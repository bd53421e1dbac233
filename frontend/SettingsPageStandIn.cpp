// The settings and piece-weights pages as far as they stand yet: the settings page leads to the
// controls page of each player, to the backdrop editor and back; its other buttons are shown but
// not offered (drawn translucent) until the pages are built, and the piece-weights page leads back.
#include "BackdropEditor.h"
#include "FrontEnd.h"
#include "FrontEndInput.h"
#include "Game.h"
#include "Playfield.h"

namespace {

constexpr int kControlsScreen = 5;
constexpr int kSettingsScreen = 3;
constexpr int kControlsRole = 4;  // the fifth of a player's buttons: the keys
constexpr int kBackdropEditorButton = 8;

}  // namespace

int CFrontEnd::SettingsButtonOffered(int index) const {
  const int playerButton = index >= kPlayerButtonsFirst && index < kPlayerButtonsFirst + kFrontEndSeats * kPlayerButtonsEach;
  return index == kBackButton || index == kBackdropEditorButton || index == 6 || index == 30 || playerButton;
}

int CFrontEnd::SettingsMarkOffered() const { return 0; }

void CFrontEnd::RunMascot() {}

int CFrontEnd::SettingsPage() {
  if (!Playfield || !ClickPending(kClickAnyLatch)) return 1;
  if (PointerOverSprite(OptionButtons[kBackButton])) {
    TakeClick();
    Playfield->ScreenMode = SettingsReturnMode == 1 ? 1 : 2;
    ReloadIfAsked();
    return 0;
  }
  if (Game && PointerOverSprite(OptionButtons[kBackdropEditorButton])) {
    // The editor comes back to this page: it keeps the screen code it was opened from.
    OpenBackdropEditor(*Game);
    TakeClick();
    return 1;
  }
  for (int p = 0; p < kFrontEndSeats; ++p) {
    Sprite& keys = OptionButtons[kPlayerButtonsFirst + kPlayerButtonsEach * p + kControlsRole];
    if (!keys.frame || !PointerOverSprite(keys)) continue;
    TakeClick();
    Playfield->ScreenMode = kControlsScreen;
    ControlsPlayer = p;
    return 1;
  }
  return 1;
}

void CFrontEnd::PieceWeightsPage() {
  if (!Playfield || !ClickPending(kClickAnyLatch) || !PointerOverSprite(OptionButtons[kBackButton])) return;
  TakeClick();
  Playfield->ScreenMode = kSettingsScreen;
}
