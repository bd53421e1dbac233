// The players' control bindings: the defaults and presets, the copies into the seats' records, the
// conflict check and the capture of a new binding.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "FrontEnd.h"
#include "Input.h"
#include "Playfield.h"

namespace {

constexpr int32_t K = kDeviceKeyboard, J = kDeviceJoystick, M = kDeviceMouse;

// Up, down, left, right, action.
constexpr BindingRecord kArrowSet{kKindArrows, {{200, K}, {208, K}, {203, K}, {205, K}, {57, K}}};
constexpr BindingRecord kJoystickAxes{kKindJoystick, {{kCodeUp, J}, {kCodeDown, J}, {kCodeLeft, J}, {kCodeRight, J}, {1, J}}};
constexpr BindingRecord kMouseSet{kKindMouse, {{1, M}, {0, M}, {kCodeLeft, M}, {kCodeRight, M}, {156, K}}};
constexpr BindingRecord kWasdSet{kKindWasd, {{17, K}, {31, K}, {30, K}, {32, K}, {42, K}}};
// The joystick preset turns with button 0, where player 1's default pushes the stick up.
constexpr BindingRecord kJoystickButtons{kKindJoystick, {{0, J}, {kCodeDown, J}, {kCodeLeft, J}, {kCodeRight, J}, {1, J}}};
constexpr BindingRecord kEmptyA{kKindEmptyA, {{0, K}, {0, K}, {0, K}, {0, K}, {0, K}}};
constexpr BindingRecord kEmptyB{kKindEmptyB, {{0, K}, {0, K}, {0, K}, {0, K}, {0, K}}};
constexpr BindingRecord kEmptyPreset{kKindArrows, {{0, K}, {0, K}, {0, K}, {0, K}, {0, K}}};

constexpr BindingRecord kPlayerDefaults[kPlayerRecords] = {kArrowSet, kJoystickAxes, kMouseSet, kWasdSet, kEmptyA, kEmptyB};
constexpr BindingRecord kPresetDefaults[kPresetRecords] = {kArrowSet, kMouseSet, kJoystickButtons, kWasdSet,
                                                           kEmptyPreset, kArrowSet, kWasdSet};

// Where each command of a binding record sits in a seat's record (right, left, up, down, action).
constexpr int kSeatSlot[kCommandCount] = {kBindUp, kBindDown, kBindLeft, kBindRight, kBindAction};

// The capture's limits: keys 1..220, joystick buttons 0..6, mouse buttons 0..2, and a push of
// more than 10 on an axis or a motion.
constexpr int kFirstKey = 1, kLastKey = 220;
constexpr int kCaptureJoystickButtons = 7;
constexpr int kCaptureMouseButtons = 3;
constexpr int kCapturePush = 10;

int Same(const InputBinding& a, const InputBinding& b) { return a.code == b.code && a.device == b.device; }

// An axis or a motion pushed beyond the capture's threshold: the code for its direction, else 0.
int32_t PushedDirection(int32_t y, int32_t x) {
  if (y > kCapturePush) return kCodeDown;
  if (y < -kCapturePush) return kCodeUp;
  if (x > kCapturePush) return kCodeRight;
  if (x < -kCapturePush) return kCodeLeft;
  return 0;
}

}  // namespace

void CFrontEnd::DefaultBindings() {
  std::copy(std::begin(kPlayerDefaults), std::end(kPlayerDefaults), PlayerBindings);
  std::copy(std::begin(kPresetDefaults), std::end(kPresetDefaults), PresetBindings);
}

void CFrontEnd::ResetKeyboardPresets() {
  PresetBindings[5] = kPresetDefaults[5];
  PresetBindings[6] = kPresetDefaults[6];
}

void CFrontEnd::CopyPreset(int preset, int player) {
  if (preset < 0 || preset >= kPresetRecords || player < 0 || player >= kPlayerRecords) return;
  PlayerBindings[player] = PresetBindings[preset];
}

int CFrontEnd::IsHumanPlayer(int player) const {
  if (player < 0 || player >= kFrontEndSeats) return 0;
  const int humans = Playfield && Playfield->Settings ? Playfield->Settings->HumanSeats : 0;
  const CControlBindings* record = PlayerControls[player];
  return player < humans || (record && record->enabled && !record->computerControlled);
}

void CFrontEnd::ApplyBindings() {
  for (int p = kFrontEndSeats - 1; p >= 0; --p)
    if (IsHumanPlayer(p)) CopyBindings(&PlayerBindings[p], p, 0);
}

int CFrontEnd::CopyBindings(BindingRecord* record, int player, int direction) {
  if (!record || player < 0 || player >= kFrontEndSeats) return 0;
  CControlBindings* seat = PlayerControls[player];
  CControlBindings* staged = MatchPlayerRecords ? &MatchPlayerRecords[player] : nullptr;
  for (int c = 0; c < kCommandCount; ++c) {
    if (direction == 0) {
      if (seat) seat->bindings[kSeatSlot[c]] = record->commands[c];
      if (staged) staged->bindings[kSeatSlot[c]] = record->commands[c];
    } else if (seat) {
      record->commands[c] = seat->bindings[kSeatSlot[c]];
    }
  }
  return 1;
}

int CFrontEnd::CheckBindingConflict(const InputBinding* binding, int slot) {
  if (!binding) return 0;
  const InputBinding taken = *binding;
  const int p = std::clamp(ControlsPlayer, 0, kPlayerRecords - 1);
  for (int q = kFrontEndSeats - 1; q >= 0; --q) {
    if (q == p || !IsHumanPlayer(q)) continue;
    for (const InputBinding& other : PlayerBindings[q].commands)
      if (Same(other, taken)) return 0;
  }
  // The same input on another command of this player would fire both: that one is let go. Only an
  // exact match goes, and it goes to an input that never fires: a code of 0 alone would still be
  // joystick button 0 or mouse button 0.
  for (int c = 0; c < kCommandCount; ++c) {
    InputBinding& own = PlayerBindings[p].commands[c];
    if (c + 1 != slot && &own != binding && Same(own, taken)) own = kUnboundInput;
  }
  return 1;
}

int CFrontEnd::CaptureInput(InputBinding* binding, int slot) {
  if (!binding) return 0;
  if (!g_mouseState.buttons[0]) CaptureMouseLatch = 1;
  const int device = ControlsDevice;
  const int keys = device == kShownKeyboard || device == kShownMouse || device == kShownJoystick ||
                   device == kShownKeyboardAndJoystick;
  if (keys) {
    for (int code = kFirstKey; code <= kLastKey; ++code) {
      if (!g_keyState[code]) continue;
      *binding = InputBinding{code, kDeviceKeyboard};
      CaptureMouseLatch = 0;
      return slot != -1 ? CheckBindingConflict(binding, slot) : 1;
    }
  }
  if (device == kShownJoystick || device == kShownKeyboardAndJoystick) {
    for (int button = 0; button < kCaptureJoystickButtons; ++button) {
      if (!g_joyState.buttons[button]) continue;
      *binding = InputBinding{button, kDeviceJoystick};
      return 1;
    }
    if (const int32_t code = PushedDirection(g_joyState.lY, g_joyState.lX)) {
      *binding = InputBinding{code, kDeviceJoystick};
      return 1;
    }
  }
  if (device == kShownMouse) {
    for (int button = 0; button < kCaptureMouseButtons && CaptureMouseLatch; ++button) {
      if (!g_mouseState.buttons[button]) continue;
      *binding = InputBinding{button, kDeviceMouse};
      CaptureMouseLatch = 0;
      return 1;
    }
    if (const int32_t code = PushedDirection(g_mouseState.lY, g_mouseState.lX)) {
      *binding = InputBinding{code, kDeviceMouse};
      CaptureMouseLatch = 0;
      return 1;
    }
  }
  return 0;
}

void CFrontEnd::SetDeviceButtons() {
  const int p = std::clamp(ControlsPlayer, 0, kPlayerRecords - 1);
  const int kind = PlayerBindings[p].kind;
  ControlsDevice = kind == kKindJoystick ? kShownJoystick : kind == kKindMouse ? kShownMouse : kShownKeyboard;
  ControlsButtons[1].frame = ControlsDevice == kShownKeyboard;
  ControlsButtons[2].frame = ControlsDevice == kShownJoystick;
  ControlsButtons[3].frame = ControlsDevice == kShownMouse;
}
