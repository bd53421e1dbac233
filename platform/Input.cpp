/*
 * Copies the host layer's device readings into the global buffers and derives the frame's new key
 * presses from them. InitDirectInput must succeed before the device openers do anything, and
 * InitMouse also needs the display size. ReadInputDevices then runs once a frame, and screens such
 * as the text entry use up its latch. A failed read clears its buffer.
 */
#include "Input.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Display.h"
#include "HostInput.h"
#include "Log.h"

// The host fills these buffers directly or they are copied by size, so a differing count would
// overrun or cut off.
static_assert(kKeyStateBytes == kHostKeyCount);
static_assert(kMouseButtonCount == kHostMouseButtons);
static_assert(kJoystickButtonCount == kHostJoystickButtons);

int32_t g_directInput = 0;
int32_t g_keyboardDevice = 0;
int32_t g_mouseDevice = 0;
int32_t g_joystickDevice = 0;
int32_t g_joystickPresent = 0;
uint8_t g_keyState[kKeyStateBytes] = {};
MouseState g_mouseState = {};
JoystickState g_joyState = {
    0, 0, 0, 0, 0, 0, {0, 0}, {kHostHatCentred, kHostHatCentred, kHostHatCentred, kHostHatCentred}, {}};
int32_t g_newKeyLatch = 0;
uint8_t g_keyWentDown[kKeyStateBytes] = {};
int32_t g_pointerX = 0, g_pointerY = 0;

namespace {

// Cleared: every axis 0, no button, every hat centred (a hat at 0 would point up).
void ClearJoystickState() {
  std::memset(&g_joyState, 0, sizeof(g_joyState));
  for (uint32_t& pov : g_joyState.pov) pov = kHostHatCentred;
}

void PlacePointer(int x, int y) {
  // The inner max keeps the upper bound at 0 or more, as clamp requires; a width of 800 allows 0
  // to 799.
  g_pointerX = std::clamp(x, 0, std::max(g_displayWidth - 1, 0));
  g_pointerY = std::clamp(y, 0, std::max(g_displayHeight - 1, 0));
}

}  // namespace

int InitDirectInput() {
  g_directInput = HostOpenInput();
  return g_directInput;
}

void ReleaseDirectInput() {
  if (!g_directInput) return;
  // Devices close before the service they depend on.
  ReleaseKeyboard();
  ReleaseMouse();
  ReleaseJoystick();
  HostCloseInput();
  g_directInput = 0;
}

int InitKeyboard() {
  if (!g_directInput) return 0;
  std::memset(g_keyState, 0, sizeof(g_keyState));
  g_keyboardDevice = 1;
  return 1;
}

int InitMouse() {
  if (!g_directInput) return 0;
  std::memset(&g_mouseState, 0, sizeof(g_mouseState));
  PlacePointer(g_displayWidth / 2, g_displayHeight / 2);
  g_mouseDevice = 1;
  return 1;
}

int InitJoystick(int xMin, int xMax, int yMin, int yMax, int deadZonePercent) {
  g_joystickPresent = 0;
  if (!g_directInput || xMin >= xMax || yMin >= yMax) return 0;
  // Set even if no joystick is found, which is what lets ReadJoystick pick one up later.
  g_joystickDevice = 1;
  g_joystickPresent = HostOpenJoystick(xMin, xMax, yMin, yMax, deadZonePercent);
  return g_joystickPresent;
}

void ReleaseKeyboard() {
  g_keyboardDevice = 0;
  std::memset(g_keyState, 0, sizeof(g_keyState));
}

void ReleaseMouse() {
  g_mouseDevice = 0;
  std::memset(&g_mouseState, 0, sizeof(g_mouseState));
}

void ReleaseJoystick() {
  if (g_joystickDevice) HostCloseJoystick();
  g_joystickDevice = 0;
  g_joystickPresent = 0;
  ClearJoystickState();
}

int ReadKeyboard() {
  if (!g_keyboardDevice || !HostReadKeys(g_keyState)) {
    std::memset(g_keyState, 0, sizeof(g_keyState));
    return 0;
  }
  return 1;
}

int ReadMouse() {
  HostMouseReading reading;
  if (!g_mouseDevice || !HostReadMouse(&reading)) {
    std::memset(&g_mouseState, 0, sizeof(g_mouseState));
    return 0;
  }
  g_mouseState.lX = reading.dx;
  g_mouseState.lY = reading.dy;
  g_mouseState.lZ = reading.wheel;
  std::memcpy(g_mouseState.buttons, reading.buttons, sizeof(g_mouseState.buttons));
  // Without motion the pointer keeps its place, so a position set by keys or a screen survives.
  if (reading.moved) PlacePointer(reading.x, reading.y);
  return 1;
}

int ReadJoystick() {
  if (!g_joystickPresent) {
    // A joystick plugged in since InitJoystick is taken up here.
    if (!g_joystickDevice || !HostJoystickAttached()) return 0;
    g_joystickPresent = 1;
  }
  HostJoystickReading reading;
  if (!HostReadJoystick(&reading)) {
    ClearJoystickState();
    // g_joystickDevice stays 1, so the joystick is taken up again once it is reattached.
    g_joystickPresent = 0;
    return 0;
  }
  g_joyState.lX = reading.axes[0];
  g_joyState.lY = reading.axes[1];
  g_joyState.lZ = reading.axes[2];
  g_joyState.lRx = reading.axes[3];
  g_joyState.lRy = reading.axes[4];
  g_joyState.lRz = reading.axes[5];
  g_joyState.sliders[0] = reading.axes[6];
  g_joyState.sliders[1] = reading.axes[7];
  std::memcpy(g_joyState.pov, reading.hats, sizeof(g_joyState.pov));
  std::memcpy(g_joyState.buttons, reading.buttons, sizeof(g_joyState.buttons));
  return 1;
}

void ReadInputDevices() {
  uint8_t before[kKeyStateBytes];
  // The old state must be saved before ReadKeyboard overwrites it.
  std::memcpy(before, g_keyState, sizeof(before));
  HostBeginInputFrame();
  ReadKeyboard();
  ReadMouse();
  ReadJoystick();
  int pressed = 0;
  for (int code = 0; code < kKeyStateBytes; ++code) {
    // Only a change from up to down counts: a key held for three frames gives 1, 0, 0. After a
    // failed read cleared the state, a key still held counts as pressed again.
    g_keyWentDown[code] = !before[code] && g_keyState[code] ? 1 : 0;
    pressed |= g_keyWentDown[code];
  }
  // Assigned rather than accumulated, so an unused press expires here.
  g_newKeyLatch = pressed;
}

int LoadInputScript(const char* path) {
  std::vector<std::string> refusals;
  const int loaded = HostLoadInputScript(path, &refusals);
  // Refusals are logged even when loading fails.
  for (const std::string& reason : refusals) WriteLog("input script: %s", reason.c_str());
  if (loaded) WriteLog("input script: %d events", HostInputScriptEvents());
  return loaded;
}
