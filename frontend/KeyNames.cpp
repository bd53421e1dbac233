// The names of the inputs a binding can hold, as the controls and options pages show them.
#include <cstdio>

#include "FrontEnd.h"

namespace {

// Turns the code and device of an input binding into words for the player, left in the front end's
// KeyNameText. Keyboard codes go through a table of named keys, with a numbered fallback, while
// joystick and mouse codes are either one of four directions or a button number.
struct KeyNameEntry {
  int code;
  const char* name;
};

// The named keys, by their key code (the PC scan-code numbers, 128 added for the extended keys).
constexpr KeyNameEntry kKeyNames[] = {
    {0, "(none)"},
    {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"}, {9, "8"}, {10, "9"}, {11, "0"},
    {12, "Minus"}, {13, "Equals"}, {14, "Backspace"}, {15, "Tab"},
    {16, "Q"}, {17, "W"}, {18, "E"}, {19, "R"}, {20, "T"}, {21, "Y"}, {22, "U"}, {23, "I"}, {24, "O"}, {25, "P"},
    {26, "Left bracket"}, {27, "Right bracket"}, {28, "Enter"}, {29, "Left Ctrl"},
    {30, "A"}, {31, "S"}, {32, "D"}, {33, "F"}, {34, "G"}, {35, "H"}, {36, "J"}, {37, "K"}, {38, "L"},
    {39, "Semicolon"}, {40, "Apostrophe"}, {41, "Backquote"}, {42, "Left Shift"}, {43, "Backslash"},
    {44, "Z"}, {45, "X"}, {46, "C"}, {47, "V"}, {48, "B"}, {49, "N"}, {50, "M"},
    {51, "Comma"}, {52, "Full stop"}, {53, "Slash"}, {54, "Right Shift"}, {55, "Keypad *"}, {56, "Left Alt"},
    {57, "Space"}, {58, "Caps Lock"},
    {59, "F1"}, {60, "F2"}, {61, "F3"}, {62, "F4"}, {63, "F5"}, {64, "F6"}, {65, "F7"}, {66, "F8"}, {67, "F9"},
    {68, "F10"}, {69, "Num Lock"},
    {71, "Keypad 7"}, {72, "Keypad 8"}, {73, "Keypad 9"}, {74, "Keypad -"}, {75, "Keypad 4"}, {76, "Keypad 5"},
    {77, "Keypad 6"}, {78, "Keypad +"}, {79, "Keypad 1"}, {80, "Keypad 2"}, {81, "Keypad 3"}, {82, "Keypad 0"},
    {83, "Keypad ."},
    {87, "F11"}, {88, "F12"},
    {156, "Keypad Enter"}, {157, "Right Ctrl"}, {181, "Keypad /"}, {184, "Right Alt"},
    {199, "Home"}, {200, "Up arrow"}, {201, "Page Up"}, {203, "Left arrow"}, {205, "Right arrow"},
    {207, "End"}, {208, "Down arrow"}, {209, "Page Down"}, {210, "Insert"}, {211, "Delete"},
};

// Searches from the start and gives the first match, so a code should stand in the table once.
// Code 0 finds "(none)"; a code not listed, such as 70, gives null, which KeyName turns into "Key
// 70".
const char* NamedKey(int code) {
  for (const KeyNameEntry& entry : kKeyNames)
    if (entry.code == code) return entry.name;
  return nullptr;
}

}  // namespace

// Taken from the array itself, so it follows when entries are added. The "(none)" entry is counted
// too.
int NamedKeyCount() { return static_cast<int>(sizeof kKeyNames / sizeof kKeyNames[0]); }

// Each call writes over the text of the one before, so a caller must use or copy KeyNameText
// before asking for another name. Either of the two constants for a device is accepted; with any
// other device the old text stays. Text too long for the buffer is cut short by snprintf.
void CFrontEnd::KeyName(int code, int device) {
  char* text = KeyNameText;
  const int size = sizeof KeyNameText;
  if (device == kShownKeyboard || device == kDeviceKeyboard) {
    // A key without a name of its own still says which it is, rather than keep the last name shown.
    if (const char* name = NamedKey(code))
      std::snprintf(text, size, "%s", name);
    else
      std::snprintf(text, size, "Key %d", code);
  } else if (device == kShownJoystick || device == kDeviceJoystick) {
    // Opposite directions share one name, because the stick's axis is named and not the way it is
    // pushed. The directions must be tested before the fallback, which would show them as button
    // numbers. Buttons count from 0 in the code and from 1 on the page, so code 0 reads "Pad
    // button 1"; adding 1LL widens the sum, so the largest int does not overflow.
    if (code == kCodeLeft || code == kCodeRight)
      std::snprintf(text, size, "Stick left-right");
    else if (code == kCodeUp || code == kCodeDown)
      std::snprintf(text, size, "Stick up-down");
    else
      std::snprintf(text, size, "Pad button %lld", code + 1LL);
  } else if (device == kShownMouse || device == kDeviceMouse) {
    // Here each direction has its own name, unlike the stick's.
    if (code == kCodeRight)
      std::snprintf(text, size, "Mouse right");
    else if (code == kCodeLeft)
      std::snprintf(text, size, "Mouse left");
    else if (code == kCodeDown)
      std::snprintf(text, size, "Mouse down");
    else if (code == kCodeUp)
      std::snprintf(text, size, "Mouse up");
    else
      std::snprintf(text, size, "Mouse button %lld", code + 1LL);
  }
}
