// Input: the keyboard by the program's key codes, the mouse, the first attached joystick, and the
// input script that drives a run without a player.
//
// Key codes are the PC keyboard's scan-code numbers (set 1, with 128 added for the extended keys:
// 200 up, 203 left, 205 right, 208 down, 156 keypad Enter, 157 right Ctrl, 184 right Alt, ...).
// The profile and demo files and the front end's tables store these numbers, so they are the
// program's key codes on every backend.
//
// The SDL backend learns the devices from the window's events (HostPumpEvents hands them here); a
// key or button pressed and released between two reads still reads as down once. Keys reach the
// game only while the window has focus; losing it releases every held key and button, and the
// joystick reads as centred until focus returns. The system cursor is hidden over the window,
// where the game draws its own pointer.
//
// Both backends take events from an input script (see HostLoadInputScript) at the start of each
// frame; the headless backend has no other input. While a script holds events the real mouse is
// ignored in a window too (its cursor, motion, wheel and buttons), so the script's mouse events
// alone move the pointer and a scripted run shows what the script says; the keyboard still counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kHostKeyCount = 256;
constexpr int kHostMouseButtons = 4;    // left, right, middle, the first extra button
constexpr int kHostJoystickAxes = 8;    // X, Y, Z, X and Y and Z rotation, two sliders
constexpr int kHostJoystickHats = 4;
constexpr int kHostJoystickButtons = 32;
constexpr uint8_t kHostDown = 0x80;     // the byte of a held key or button
constexpr uint32_t kHostHatCentred = 0xFFFFFFFFu;
constexpr int kHostWheelNotch = 120;    // wheel motion of one notch

// Starts the input service (on the SDL backend also SDL's joystick support), with no script and
// nothing held. 1 on success.
int HostOpenInput();
// Closes the joystick, shows the system cursor again and forgets the script and every held key
// and button.
void HostCloseInput();
int HostInputIsOpen();

// Applies the script's events of the next frame (frame 0 first). The read routines call it once
// a frame, before they read the devices.
void HostBeginInputFrame();
// The number of frames begun since the input service opened.
int64_t HostInputFrame();

// Keyboard: kHostDown for each key code that is held or was pressed since the last read, else 0.
// 0 when the input service is not open.
int HostReadKeys(uint8_t keys[kHostKeyCount]);
// The key's display name ("Left Shift", "Keypad Enter", "A"); null for a code no key has.
const char* HostKeyName(int code);
// The key code of a display name, compared without case and spaces ("left shift", "LeftShift");
// -1 when no key has the name.
int HostKeyCodeFromName(const char* name);

// The table from SDL scancodes (USB usage numbers) to key codes, for inspection by tests.
struct HostKeyEntry {
  int scancode;
  int code;
  const char* name;
};
int HostKeyTableSize();
const HostKeyEntry* HostKeyTableEntry(int index);
// The key code of an SDL scancode; 0 for a key the program does not know.
int HostKeyCodeForScancode(int scancode);

// Mouse: the motion gathered since the last read and the buttons held now (or pressed since the
// last read). `x`, `y` is the cursor in back-buffer pixels (it may lie outside the back buffer
// when the cursor has left the window); `moved` is 1 when the cursor moved since the last read.
struct HostMouseReading {
  int32_t dx, dy;  // motion in pixels: right and down are positive
  int32_t wheel;   // kHostWheelNotch per notch away from the user
  uint8_t buttons[kHostMouseButtons];
  int32_t x, y;
  int32_t moved;
};
int HostReadMouse(HostMouseReading* reading);

// Joystick: the first attached joystick. The X axis and the X rotation are scaled to xMin..xMax,
// the Y axis and the Y rotation to yMin..yMax, every other axis to xMin..xMax; within the dead
// zone (a percentage of each half of the axis) the steering axes read as the range's centre and
// outside it they cover the rest of the range. Hats read in hundredths of degrees clockwise from
// up, kHostHatCentred when centred or absent.
struct HostJoystickReading {
  int32_t axes[kHostJoystickAxes];
  uint32_t hats[kHostJoystickHats];
  uint8_t buttons[kHostJoystickButtons];
};
// Sets the ranges and opens the first attached joystick. 1 when one is attached now; with none it
// returns 0 and a joystick plugged in later is opened then. Joysticks that go away and come back
// are opened again.
int HostOpenJoystick(int xMin, int xMax, int yMin, int yMax, int deadZonePercent);
void HostCloseJoystick();
int HostJoystickAttached();
// 0 when no joystick is attached.
int HostReadJoystick(HostJoystickReading* reading);

// Focus: releases every held key and mouse button (the window lost focus).
void HostReleaseHeldInput();

// The input script: one event per line, each for a frame; frame 0 is the first frame. Blank
// lines and lines starting with '#' are ignored. Numbers are decimal; a key is a code (1..255) or
// a display name (a number is always a code, so the digit keys are given by their codes 2..11).
//
//   frame 12 key down 203           frame 12 key up Left Shift
//   frame 12 mouse move 5 -3        frame 12 mouse at 400 300     (cursor, back-buffer pixels)
//   frame 12 mouse wheel -1         (notches; away from the user is positive)
//   frame 14 mouse button 0 down    (0 left, 1 right, 2 middle, 3 extra)
//   frame 14 joystick attach        frame 30 joystick detach
//   frame 14 joystick axis 0 32767  (axis 0..7, raw -32768..32767: scaled like a real stick)
//   frame 14 joystick button 3 down frame 14 joystick hat 0 9000  (0..35999, or "centre")
//   frame 20 focus lost             frame 21 focus gained
//
// Events of one frame apply in the file's order, and frames may come in any order. A line that
// does not parse is refused and its reason ("line 7: key code out of range") added to
// `refusals`; the other lines still load. 0 when the file cannot be read or is too large (the
// old script then stays), else 1.
int HostLoadInputScript(const char* path, std::vector<std::string>* refusals);
// Parses script text (as a file would hold it) in place of the current script.
int HostSetInputScript(const std::string& text, std::vector<std::string>* refusals);
void HostClearInputScript();
// The number of events the current script holds.
int HostInputScriptEvents();
