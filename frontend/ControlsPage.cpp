// The controls page: one player's device and the five inputs that steer their pieces, each named
// and captured anew with a click on its button.
#include <algorithm>

#include "FrontEnd.h"
#include "FrontEndInput.h"
#include "FrontEndLayout.h"
#include "Game.h"
#include "Input.h"
#include "Playfield.h"

namespace {

// The device buttons: each shows one device (ControlsDevice) and gives its player a preset.
struct DeviceButton {
  int button;      // ControlsButtons index
  int shown;       // ControlsDevice
  int kind;        // the record kind of the device
  int preset;      // the preset the player gets (the keyboard: the first one free, below)
};
constexpr DeviceButton kDeviceButtons[] = {
    {1, kShownKeyboard, kKindArrows, 0},
    {2, kShownJoystick, kKindJoystick, 2},
    {3, kShownMouse, kKindMouse, 1},
};
constexpr int kKeyboardPresets[] = {0, 3, 4};  // arrows, W/S/A/D, then the empty preset
constexpr int kEmptyPreset = 4;

// The command buttons: which command each captures; left and right only for the keyboard (the
// mouse and the joystick keep the preset's sideways motion).
struct CommandButton {
  int button;
  int capture;  // ControlsCapture: 1 left, 2 right, 3 up, 4 down, 5 action
  int command;  // BindingCommand
  int keyboardOnly;
};
constexpr CommandButton kCommandButtons[] = {
    {4, 1, kCommandLeft, 1}, {5, 2, kCommandRight, 1}, {6, 3, kCommandUp, 0},
    {7, 4, kCommandDown, 0}, {8, 5, kCommandAction, 0},
};

}  // namespace

void CFrontEnd::ControlsPage() {
  if (!Game) return;
  CTextLayer& text = Game->textLayers[kTextMain];
  const int p = std::clamp(ControlsPlayer, 0, kFrontEndSeats - 1);
  BindingRecord& record = PlayerBindings[p];
  SetDeviceButtons();
  ControlsButtons[0].frame = p;

  // The names of the inputs, and in place of the one being captured what to do.
  const int size = Scaled(kKeyNameSize);
  for (const CommandButton& command : kCommandButtons) {
    const Sprite& button = ControlsButtons[command.button];
    const int y = button.y + (button.height - text.TextHeight(size)) / 2;
    const char* shown = KeyNameText;
    if (ControlsCapture == command.capture) {
      shown = ControlsDevice == kShownMouse ? "Move or click..." : "Press a key...";
    } else {
      const InputBinding& binding = record.commands[command.command];
      KeyName(binding.code, binding.device);
    }
    text.DrawText(shown, Scaled(kKeyNameColumn), y, size, kTextStyleStandard,
                  ControlsCapture == command.capture ? kTextColourHighlight : kTextColourNormal, 0);
  }

  // A key that a capture took may still count as a click (the space bar does): clicks wait until
  // the left button has been let go.
  if (ControlsClickHold && !LeftButtonDown()) ControlsClickHold = 0;
  const int click = MouseClickPending() && !ControlsClickHold;

  if (click && PointerOverSprite(OptionButtons[kBackButton])) {
    TakeClick();
    ControlsCapture = 0;
    Playfield->ScreenMode = kSettingsScreen;
    ApplyBindings();
    return;
  }
  for (const DeviceButton& device : kDeviceButtons) {
    if (!click || ControlsDevice == device.shown || !PointerOverSprite(ControlsButtons[device.button])) continue;
    TakeClick();
    ControlsDevice = device.shown;
    ControlsCapture = 0;
    auto otherHumanHas = [&](int kind) {
      for (int q = 0; q < kFrontEndSeats; ++q)
        if (q != p && IsHumanPlayer(q) && PlayerBindings[q].kind == kind) return 1;
      return 0;
    };
    if (device.shown == kShownKeyboard) {
      int preset = kEmptyPreset;
      for (int candidate : kKeyboardPresets) {
        if (candidate == kEmptyPreset || !otherHumanHas(PresetBindings[candidate].kind)) {
          preset = candidate;
          break;
        }
      }
      CopyPreset(preset, p);
    } else {
      // One device of a kind: the other human who held it is left with nothing.
      for (int q = 0; q < kFrontEndSeats; ++q)
        if (q != p && IsHumanPlayer(q) && PlayerBindings[q].kind == device.kind) CopyPreset(kEmptyPreset, q);
      CopyPreset(device.preset, p);
    }
    break;
  }

  for (const CommandButton& command : kCommandButtons) {
    if (!MouseClickPending() || ControlsClickHold || !PointerOverSprite(ControlsButtons[command.button])) continue;
    TakeClick();
    if (command.keyboardOnly && (record.kind == kKindMouse || record.kind == kKindJoystick)) break;
    ControlsCapture = command.capture;
    CaptureMouseLatch = 0;
    break;
  }

  if (ControlsCapture) {
    for (const CommandButton& command : kCommandButtons) {
      if (command.capture != ControlsCapture) continue;
      if (CaptureInput(&record.commands[command.command], command.command + 1)) {
        ControlsCapture = 0;
        ControlsClickHold = 1;
      }
      break;
    }
  }
}
