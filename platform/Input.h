// The input devices: the keyboard, the mouse and the first attached joystick, read once a frame
// into three state buffers that every screen reads.
//
// Keys are indexed by the program's key codes (the PC scan-code numbers that the profile and demo
// files store: 1 Esc, 28 Enter, 57 Space, 200 up, 203 left, 205 right, 208 down, ...); a held
// key's byte is non-zero. The mouse gives its motion since the last read and four button bytes
// (left, right, middle, extra); the joystick its axes in the ranges InitJoystick was given, four
// hats in hundredths of degrees (0xFFFFFFFF centred) and 32 button bytes.
//
// A device whose read fails, or that is gone, reads as all released, so no key stays stuck; losing
// the window's focus releases everything as well. A joystick plugged in while the game runs is
// taken up at the next read.
#pragma once

#include <cstddef>
#include <cstdint>

struct MouseState {
  int32_t lX, lY, lZ;  // motion since the last read: right, down, wheel (120 a notch)
  uint8_t buttons[4];  // left, right, middle, extra
};
static_assert(sizeof(MouseState) == 16);
static_assert(offsetof(MouseState, buttons) == 12);

struct JoystickState {
  int32_t lX, lY, lZ;
  int32_t lRx, lRy, lRz;  // the rotations: on a pad, the second stick
  int32_t sliders[2];
  uint32_t pov[4];        // hundredths of degrees clockwise from up; 0xFFFFFFFF centred
  uint8_t buttons[32];
};
static_assert(sizeof(JoystickState) == 80);
static_assert(offsetof(JoystickState, pov) == 32);
static_assert(offsetof(JoystickState, buttons) == 48);

constexpr int kKeyStateBytes = 256;
constexpr int kMouseButtonCount = 4;
constexpr int kJoystickButtonCount = 32;

extern int32_t g_directInput;      // 1 while the input service runs
extern int32_t g_keyboardDevice;   // 1 while the keyboard is open
extern int32_t g_mouseDevice;      // 1 while the mouse is open
extern int32_t g_joystickDevice;   // 1 while InitJoystick's ranges stand (a joystick may come later)
extern int32_t g_joystickPresent;  // 1 while a joystick is attached and read
extern uint8_t g_keyState[kKeyStateBytes];
extern MouseState g_mouseState;
extern JoystickState g_joyState;

// 1 in the frame in which a key went down; the routine that acts on the press writes 0, so one
// press gives one action. A press that no routine took is gone at the next read: the latch never
// carries an old press into a later frame, where a key held then would act on it.
extern int32_t g_newKeyLatch;
// 1 for each key that went down in this frame's read (the keys whose press set g_newKeyLatch), so
// that text entry types the key just pressed, not one held on from before.
extern uint8_t g_keyWentDown[kKeyStateBytes];

// The pointer in back-buffer pixels, kept from the mouse: whenever the mouse moves, the pointer
// goes to where the system cursor is (so in a window it stays under the cursor); between moves it
// keeps what the arrow keys or a screen wrote.
extern int32_t g_pointerX, g_pointerY;

// Starts the input service; 1 on success.
int InitDirectInput();
void ReleaseDirectInput();
// Open the keyboard and the mouse; 0 without the input service, else 1.
int InitKeyboard();
int InitMouse();
// Opens the first attached joystick with its X axis in xMin..xMax, its Y axis in yMin..yMax and a
// dead zone of deadZonePercent around the centre. 1 when a joystick is attached; 0 when none is
// (no error: one plugged in later is taken up) or the ranges are empty.
int InitJoystick(int xMin, int xMax, int yMin, int yMax, int deadZonePercent);
void ReleaseKeyboard();
void ReleaseMouse();
void ReleaseJoystick();

// Each reads its device into its buffer: 1 on success; 0 without the device, its buffer cleared.
int ReadKeyboard();
int ReadMouse();
// 0 at once while no joystick is present (g_joyState stays as it is); a joystick that went away
// clears g_joyState and returns 0.
int ReadJoystick();

// The frame's read step: the input script's events of this frame, then the keyboard, the mouse and
// the joystick, then g_newKeyLatch.
void ReadInputDevices();

// Loads the input script that drives the run (see host/HostInput.h); refused lines are logged.
// 0 when the file cannot be read.
int LoadInputScript(const char* path);
