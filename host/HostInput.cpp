/*
 * Gathers keyboard, mouse and joystick input in one global record, g_input, which events fill and
 * the read calls drain. Window events enter through HostInputTakeEvent, and HostBeginInputFrame
 * applies the script's events for the frame; keys and buttons from the window pass through the
 * same setters the script can use. For keys and buttons the record holds both the present state
 * and a latch for presses since the last read. HostReadKeys and HostReadMouse join the two and
 * then clear the latch, so reading changes the state. Events and reads count only between
 * HostOpenInput and HostCloseInput, and nothing here locks the record.
 */
#include "HostInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Host.h"
#include "HostCursor.h"
#include "HostDisplay.h"
#include "HostInputEvents.h"

namespace {

// Motion is gathered between reads; a stalled frame must not overflow the game's 32-bit words.
constexpr int64_t kMotionLimit = 1 << 20;
constexpr int kRawAxisCentre = 0;

// The defaults are the state of a closed service; opening and closing both assign a fresh
// InputState, so a new field is reset along with the rest.
struct InputState {
  int open = 0;
  int focused = 1;
  int64_t frame = 0;
  uint8_t keysHeld[kHostKeyCount] = {};
  uint8_t keysPressed[kHostKeyCount] = {};  // went down since the last read
  uint8_t buttonsHeld[kHostMouseButtons] = {};
  uint8_t buttonsPressed[kHostMouseButtons] = {};
  int64_t dx = 0, dy = 0, wheel = 0;
  int moved = 0;
  int cursorX = 0, cursorY = 0;  // back-buffer pixels (the headless cursor; SDL's is read live)

  int joystickService = 0;  // SDL's joystick support started
  int joystickWanted = 0;   // the game opened the joystick: attach whatever comes
  int xMin = -100, xMax = 100, yMin = -100, yMax = 100;
  double deadZone = 0.0;    // fraction of each half of an axis
  SDL_Joystick* joystick = nullptr;

  // While this is set, the script's axes, hats and buttons are read in place of the real
  // joystick's.
  int scriptJoystick = 0;
  int scriptAxes[kHostJoystickAxes] = {};
  uint32_t scriptHats[kHostJoystickHats] = {kHostHatCentred, kHostHatCentred, kHostHatCentred,
                                            kHostHatCentred};
  uint8_t scriptButtons[kHostJoystickButtons] = {};
};

InputState g_input;

int32_t ClampMotion(int64_t value) {
  return static_cast<int32_t>(std::clamp(value, -kMotionLimit, kMotionLimit));
}

// A size below 1 is raised to 1, because the cursor is clamped to 0..width - 1 and std::clamp
// needs an upper bound that is not below the lower one.
void BackBufferSize(int* width, int* height) {
  HostBackBufferSize(width, height);
  if (*width < 1) *width = 1;
  if (*height < 1) *height = 1;
}

// While a script runs it alone drives the mouse, in a window too: the real cursor would otherwise
// put the pointer back wherever the system's mouse happens to be.
int ScriptDrivesMouse() { return HostInputScriptEvents() > 0; }

void CloseSdlJoystick() {
  if (g_input.joystick) SDL_JoystickClose(g_input.joystick);
  g_input.joystick = nullptr;
}

// Does nothing while a joystick is open, so it can be called on every device event. An index that
// fails to open gives null, and the loop goes on to the next.
void OpenFirstSdlJoystick() {
  if (!g_input.joystickService || !g_input.joystickWanted || g_input.joystick) return;
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count && !g_input.joystick; ++i) g_input.joystick = SDL_JoystickOpen(i);
}

// A raw axis (-32768..32767) in min..max. The steering axes have a dead zone around the centre,
// beyond which they cover the rest of the range, so a small push still reaches every value.
int32_t ScaleAxis(int raw, int min, int max, double deadZone) {
  // Each side has its own divisor because the raw range is lopsided: -32768 and 32767 become
  // exactly -1 and 1.
  double n = raw < 0 ? raw / 32768.0 : raw / 32767.0;
  const double magnitude = std::fabs(n);
  if (magnitude <= deadZone) {
    n = 0.0;
  } else if (deadZone > 0.0) {
    // Stretches the part beyond the dead zone over 0..1. With a range of -1000..1000 and a dead
    // zone of 0.1, raw 16384 is about 0.5, then (0.5 - 0.1) / 0.9 = 0.444, and the axis reads 444.
    // A dead zone of 1 ends in the branch above, so the divisor is not 0 here.
    n = std::copysign((magnitude - deadZone) / (1.0 - deadZone), n);
  }
  const double centre = (static_cast<double>(min) + max) / 2.0;
  const double half = (static_cast<double>(max) - min) / 2.0;
  return static_cast<int32_t>(std::lround(centre + n * half));
}

int IsYAxis(int axis) { return axis == 1 || axis == 4; }
// The other axes (2, 5, 6 and 7) are scaled without a dead zone.
int IsSteeringAxis(int axis) { return axis == 0 || axis == 1 || axis == 3 || axis == 4; }

uint32_t HatDegrees(Uint8 hat) {
  switch (hat) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return kHostHatCentred;
  }
}

// SDL's button numbers in the order the game's button bytes use: left, right, middle, extra.
int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    default: return -1;
  }
}

}  // namespace

int HostOpenInput() {
  // A second open changes nothing: the script, the held keys and the frame count stay.
  if (g_input.open) return 1;
  g_input = InputState{};
  HostClearInputScript();
  g_input.open = 1;
  int width = 1, height = 1;
  BackBufferSize(&width, &height);
  g_input.cursorX = width / 2;
  g_input.cursorY = height / 2;
  if (!HostIsHeadless()) {
    g_input.joystickService = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (!g_input.joystickService) SDL_Log("No joystick support: %s", SDL_GetError());
  }
  // The game draws its own pointer where the cursor is.
  HostShowSystemCursor(0);
  return 1;
}

void HostCloseInput() {
  HostClearInputScript();
  if (!g_input.open) return;
  // The handle has to be closed before its subsystem is shut down below.
  CloseSdlJoystick();
  if (g_input.joystickService) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  if (!HostIsHeadless()) SDL_ShowCursor(SDL_ENABLE);
  g_input = InputState{};
}

int HostInputIsOpen() { return g_input.open; }

void HostBeginInputFrame() {
  if (!g_input.open) return;
  // The counter still holds the number of the frame being begun, so the first call applies frame 0
  // and the count moves on afterwards.
  HostApplyInputScriptFrame(g_input.frame);
  ++g_input.frame;
}

int64_t HostInputFrame() { return g_input.frame; }

int HostReadKeys(uint8_t keys[kHostKeyCount]) {
  if (!g_input.open || !keys) return 0;
  // A key tapped between two reads is no longer held but still latched, so this read gives
  // kHostDown and the next one gives 0.
  for (int code = 0; code < kHostKeyCount; ++code) {
    keys[code] = (g_input.keysHeld[code] | g_input.keysPressed[code]) ? kHostDown : 0;
  }
  std::memset(g_input.keysPressed, 0, sizeof(g_input.keysPressed));
  return 1;
}

int HostReadMouse(HostMouseReading* reading) {
  if (!g_input.open || !reading) return 0;
  reading->dx = ClampMotion(g_input.dx);
  reading->dy = ClampMotion(g_input.dy);
  reading->wheel = ClampMotion(g_input.wheel);
  for (int b = 0; b < kHostMouseButtons; ++b) {
    reading->buttons[b] = (g_input.buttonsHeld[b] | g_input.buttonsPressed[b]) ? kHostDown : 0;
  }
  int x = g_input.cursorX, y = g_input.cursorY;
  // Real motion events leave cursorX and cursorY alone, so in a window the position is asked from
  // SDL at this moment. Headless and scripted runs use the tracked position.
  if (!HostIsHeadless() && !ScriptDrivesMouse()) {
    int windowX = 0, windowY = 0;
    SDL_GetMouseState(&windowX, &windowY);
    HostWindowToBackBuffer(windowX, windowY, &x, &y);
  }
  reading->x = x;
  reading->y = y;
  reading->moved = g_input.moved;
  // Each reading carries only the motion since the one before, so two readers in one frame would
  // split it between them.
  g_input.dx = g_input.dy = g_input.wheel = 0;
  g_input.moved = 0;
  std::memset(g_input.buttonsPressed, 0, sizeof(g_input.buttonsPressed));
  return 1;
}

int HostOpenJoystick(int xMin, int xMax, int yMin, int yMax, int deadZonePercent) {
  // An empty or reversed range is refused before anything is stored, so the earlier settings stay
  // in force.
  if (!g_input.open || xMin >= xMax || yMin >= yMax) return 0;
  g_input.xMin = xMin;
  g_input.xMax = xMax;
  g_input.yMin = yMin;
  g_input.yMax = yMax;
  g_input.deadZone = std::clamp(deadZonePercent, 0, 100) / 100.0;
  // Set before the search, which returns at once without it. It stays set when no joystick is
  // found, so that a later device event can open one.
  g_input.joystickWanted = 1;
  OpenFirstSdlJoystick();
  return HostJoystickAttached();
}

void HostCloseJoystick() {
  // With this cleared, a device event does not open the joystick again.
  g_input.joystickWanted = 0;
  CloseSdlJoystick();
}

int HostJoystickAttached() {
  if (!g_input.open || !g_input.joystickWanted) return 0;
  if (g_input.scriptJoystick) return 1;
  return g_input.joystick && SDL_JoystickGetAttached(g_input.joystick) ? 1 : 0;
}

int HostReadJoystick(HostJoystickReading* reading) {
  if (!reading || !g_input.open || !g_input.joystickWanted) return 0;
  int raw[kHostJoystickAxes];
  uint32_t hats[kHostJoystickHats];
  uint8_t buttons[kHostJoystickButtons];
  if (g_input.scriptJoystick) {
    std::memcpy(raw, g_input.scriptAxes, sizeof(raw));
    std::memcpy(hats, g_input.scriptHats, sizeof(hats));
    std::memcpy(buttons, g_input.scriptButtons, sizeof(buttons));
  } else {
    // Notices a joystick that went away even when its removal event has not been handled yet, and
    // tries the next one.
    if (g_input.joystick && !SDL_JoystickGetAttached(g_input.joystick)) {
      CloseSdlJoystick();
      OpenFirstSdlJoystick();
    }
    if (!g_input.joystick) return 0;
    SDL_JoystickUpdate();
    // SDL gives a negative count on failure; the loops below then treat every axis, hat or button
    // as absent.
    const int axisCount = std::min(SDL_JoystickNumAxes(g_input.joystick), kHostJoystickAxes);
    const int hatCount = std::min(SDL_JoystickNumHats(g_input.joystick), kHostJoystickHats);
    const int buttonCount = std::min(SDL_JoystickNumButtons(g_input.joystick), kHostJoystickButtons);
    for (int a = 0; a < kHostJoystickAxes; ++a) {
      raw[a] = a < axisCount ? SDL_JoystickGetAxis(g_input.joystick, a) : kRawAxisCentre;
    }
    for (int h = 0; h < kHostJoystickHats; ++h) {
      hats[h] = h < hatCount ? HatDegrees(SDL_JoystickGetHat(g_input.joystick, h)) : kHostHatCentred;
    }
    for (int b = 0; b < kHostJoystickButtons; ++b) {
      buttons[b] = b < buttonCount && SDL_JoystickGetButton(g_input.joystick, b) ? kHostDown : 0;
    }
  }
  // This holds for the script's joystick too, and the call still returns 1: the joystick is
  // attached, only at rest.
  if (!g_input.focused) {
    // Without focus the stick counts as let go, like the keys.
    for (int& value : raw) value = kRawAxisCentre;
    for (uint32_t& hat : hats) hat = kHostHatCentred;
    std::memset(buttons, 0, sizeof(buttons));
  }
  // A raw 0 becomes the middle of the range, not 0: with limits 0..1000 an axis at rest reads 500.
  for (int a = 0; a < kHostJoystickAxes; ++a) {
    const int min = IsYAxis(a) ? g_input.yMin : g_input.xMin;
    const int max = IsYAxis(a) ? g_input.yMax : g_input.xMax;
    reading->axes[a] = ScaleAxis(raw[a], min, max, IsSteeringAxis(a) ? g_input.deadZone : 0.0);
  }
  std::memcpy(reading->hats, hats, sizeof(hats));
  std::memcpy(reading->buttons, buttons, sizeof(buttons));
  return 1;
}

// The latches go too, or a key pressed just before the focus was lost would still read as down.
// Gathered motion stays.
void HostReleaseHeldInput() {
  std::memset(g_input.keysHeld, 0, sizeof(g_input.keysHeld));
  std::memset(g_input.keysPressed, 0, sizeof(g_input.keysPressed));
  std::memset(g_input.buttonsHeld, 0, sizeof(g_input.buttonsHeld));
  std::memset(g_input.buttonsPressed, 0, sizeof(g_input.buttonsPressed));
}

// ---- Events, from the display's pump and from the script ----

void HostInputSetKey(int code, int down) {
  // Code 0 is refused because HostKeyCodeForScancode returns it for a key the program does not
  // know.
  if (!g_input.open || code <= 0 || code >= kHostKeyCount) return;
  g_input.keysHeld[code] = down ? 1 : 0;
  if (down) g_input.keysPressed[code] = 1;
}

void HostInputMoveMouse(int dx, int dy) {
  if (!g_input.open) return;
  g_input.dx = std::clamp<int64_t>(g_input.dx + dx, -kMotionLimit, kMotionLimit);
  g_input.dy = std::clamp<int64_t>(g_input.dy + dy, -kMotionLimit, kMotionLimit);
  int width = 1, height = 1;
  BackBufferSize(&width, &height);
  // The cursor stops at the edge while the motion counts in full: at x 630 in a back buffer 640
  // wide, a dx of 20 adds 20 to the motion and leaves the cursor at 639.
  g_input.cursorX = static_cast<int>(std::clamp<int64_t>(int64_t{g_input.cursorX} + dx, 0, width - 1));
  g_input.cursorY = static_cast<int>(std::clamp<int64_t>(int64_t{g_input.cursorY} + dy, 0, height - 1));
  g_input.moved = 1;
}

void HostInputPlaceCursor(int x, int y) {
  if (!g_input.open) return;
  int width = 1, height = 1;
  BackBufferSize(&width, &height);
  // The cursor travels there, as a real mouse would: the way counts as motion.
  const int targetX = std::clamp(x, 0, width - 1);
  const int targetY = std::clamp(y, 0, height - 1);
  // From 320, 240 in a 640 by 480 back buffer, a target of 700, 100 is clamped to 639, 100 and
  // gives a motion of 319, -140.
  HostInputMoveMouse(targetX - g_input.cursorX, targetY - g_input.cursorY);
}

void HostInputTurnWheel(int notches) {
  if (!g_input.open) return;
  // Widened to 64 bits before the multiplication, so a huge notch count cannot overflow; two
  // notches add 240.
  const int64_t wheel = g_input.wheel + int64_t{notches} * kHostWheelNotch;
  g_input.wheel = std::clamp(wheel, -kMotionLimit, kMotionLimit);
}

void HostInputSetButton(int button, int down) {
  // ButtonIndex returns -1 for a button the game has no place for, and it is dropped here.
  if (!g_input.open || button < 0 || button >= kHostMouseButtons) return;
  g_input.buttonsHeld[button] = down ? 1 : 0;
  if (down) g_input.buttonsPressed[button] = 1;
}

void HostInputSetFocus(int focused) {
  if (!g_input.open) return;
  g_input.focused = focused ? 1 : 0;
  // Gaining focus sets nothing back: a key or button reads as down again only after a new press
  // event.
  if (!focused) HostReleaseHeldInput();
}

void HostInputAttachScriptJoystick(int attached) {
  if (!g_input.open) return;
  g_input.scriptJoystick = attached ? 1 : 0;
  // A stick that is plugged in starts at rest.
  for (int& axis : g_input.scriptAxes) axis = kRawAxisCentre;
  for (uint32_t& hat : g_input.scriptHats) hat = kHostHatCentred;
  std::memset(g_input.scriptButtons, 0, sizeof(g_input.scriptButtons));
}

void HostInputSetScriptAxis(int axis, int value) {
  if (axis < 0 || axis >= kHostJoystickAxes) return;
  // Kept to the raw range of a real stick, on which ScaleAxis relies to stay within -1..1.
  g_input.scriptAxes[axis] = std::clamp(value, -32768, 32767);
}

void HostInputSetScriptHat(int hat, uint32_t value) {
  if (hat < 0 || hat >= kHostJoystickHats) return;
  g_input.scriptHats[hat] = value;
}

void HostInputSetScriptJoystickButton(int button, int down) {
  if (button < 0 || button >= kHostJoystickButtons) return;
  g_input.scriptButtons[button] = down ? kHostDown : 0;
}

namespace {

// A real mouse event: motion, the wheel or a button.
void TakeMouseEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // Does not go through HostInputMoveMouse, which would also shift the tracked cursor;
      // HostReadMouse takes the real cursor's position from SDL.
      g_input.dx = std::clamp<int64_t>(g_input.dx + event.motion.xrel, -kMotionLimit, kMotionLimit);
      g_input.dy = std::clamp<int64_t>(g_input.dy + event.motion.yrel, -kMotionLimit, kMotionLimit);
      g_input.moved = 1;
      break;
    case SDL_MOUSEWHEEL:
      // SDL reports a flipped wheel with its sign reversed; negating it keeps positive as away
      // from the user.
      HostInputTurnWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HostInputSetButton(ButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      break;
    default:
      break;
  }
}

}  // namespace

void HostInputTakeEvent(const SDL_Event& event) {
  if (!g_input.open) return;
  switch (event.type) {
    case SDL_KEYDOWN:
      // The game sees a held key, not the keyboard's repeats.
      if (!event.key.repeat) HostInputSetKey(HostKeyCodeForScancode(event.key.keysym.scancode), 1);
      break;
    case SDL_KEYUP:
      HostInputSetKey(HostKeyCodeForScancode(event.key.keysym.scancode), 0);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ScriptDrivesMouse()) break;
      TakeMouseEvent(event);
      break;
    case SDL_JOYDEVICEADDED:
      OpenFirstSdlJoystick();
      break;
    case SDL_JOYDEVICEREMOVED:
      // In a removal event SDL's "which" is an instance id, not a device index, so it is compared
      // with the id of the open joystick. Removing another joystick changes nothing.
      if (g_input.joystick && SDL_JoystickInstanceID(g_input.joystick) == event.jdevice.which) {
        CloseSdlJoystick();
        OpenFirstSdlJoystick();
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) HostInputSetFocus(0);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) HostInputSetFocus(1);
      break;
    default:
      break;
  }
}
