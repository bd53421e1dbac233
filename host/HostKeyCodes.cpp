// The program's key codes: the PC keyboard's scan-code numbers, with 128 added for the keys that
// the keyboard sends with an extended prefix (the right-hand Ctrl and Alt, the arrows and the
// editing block, keypad Enter and keypad /). The profile and demo files and the front end's tables
// hold these numbers, so this table is a contract with those files: a code never changes meaning.
#include <SDL.h>

#include <cctype>
#include <cstring>

#include "HostInput.h"

namespace {

const HostKeyEntry kKeys[] = {
    {SDL_SCANCODE_ESCAPE, 1, "Esc"},
    {SDL_SCANCODE_1, 2, "1"},
    {SDL_SCANCODE_2, 3, "2"},
    {SDL_SCANCODE_3, 4, "3"},
    {SDL_SCANCODE_4, 5, "4"},
    {SDL_SCANCODE_5, 6, "5"},
    {SDL_SCANCODE_6, 7, "6"},
    {SDL_SCANCODE_7, 8, "7"},
    {SDL_SCANCODE_8, 9, "8"},
    {SDL_SCANCODE_9, 10, "9"},
    {SDL_SCANCODE_0, 11, "0"},
    {SDL_SCANCODE_MINUS, 12, "-"},
    {SDL_SCANCODE_EQUALS, 13, "="},
    {SDL_SCANCODE_BACKSPACE, 14, "Backspace"},
    {SDL_SCANCODE_TAB, 15, "Tab"},
    {SDL_SCANCODE_Q, 16, "Q"},
    {SDL_SCANCODE_W, 17, "W"},
    {SDL_SCANCODE_E, 18, "E"},
    {SDL_SCANCODE_R, 19, "R"},
    {SDL_SCANCODE_T, 20, "T"},
    {SDL_SCANCODE_Y, 21, "Y"},
    {SDL_SCANCODE_U, 22, "U"},
    {SDL_SCANCODE_I, 23, "I"},
    {SDL_SCANCODE_O, 24, "O"},
    {SDL_SCANCODE_P, 25, "P"},
    {SDL_SCANCODE_LEFTBRACKET, 26, "["},
    {SDL_SCANCODE_RIGHTBRACKET, 27, "]"},
    {SDL_SCANCODE_RETURN, 28, "Enter"},
    {SDL_SCANCODE_LCTRL, 29, "Left Ctrl"},
    {SDL_SCANCODE_A, 30, "A"},
    {SDL_SCANCODE_S, 31, "S"},
    {SDL_SCANCODE_D, 32, "D"},
    {SDL_SCANCODE_F, 33, "F"},
    {SDL_SCANCODE_G, 34, "G"},
    {SDL_SCANCODE_H, 35, "H"},
    {SDL_SCANCODE_J, 36, "J"},
    {SDL_SCANCODE_K, 37, "K"},
    {SDL_SCANCODE_L, 38, "L"},
    {SDL_SCANCODE_SEMICOLON, 39, ";"},
    {SDL_SCANCODE_APOSTROPHE, 40, "'"},
    {SDL_SCANCODE_GRAVE, 41, "`"},
    {SDL_SCANCODE_LSHIFT, 42, "Left Shift"},
    {SDL_SCANCODE_BACKSLASH, 43, "\\"},
    {SDL_SCANCODE_Z, 44, "Z"},
    {SDL_SCANCODE_X, 45, "X"},
    {SDL_SCANCODE_C, 46, "C"},
    {SDL_SCANCODE_V, 47, "V"},
    {SDL_SCANCODE_B, 48, "B"},
    {SDL_SCANCODE_N, 49, "N"},
    {SDL_SCANCODE_M, 50, "M"},
    {SDL_SCANCODE_COMMA, 51, ","},
    {SDL_SCANCODE_PERIOD, 52, "."},
    {SDL_SCANCODE_SLASH, 53, "/"},
    {SDL_SCANCODE_RSHIFT, 54, "Right Shift"},
    {SDL_SCANCODE_KP_MULTIPLY, 55, "Keypad *"},
    {SDL_SCANCODE_LALT, 56, "Left Alt"},
    {SDL_SCANCODE_SPACE, 57, "Space"},
    {SDL_SCANCODE_CAPSLOCK, 58, "Caps Lock"},
    {SDL_SCANCODE_F1, 59, "F1"},
    {SDL_SCANCODE_F2, 60, "F2"},
    {SDL_SCANCODE_F3, 61, "F3"},
    {SDL_SCANCODE_F4, 62, "F4"},
    {SDL_SCANCODE_F5, 63, "F5"},
    {SDL_SCANCODE_F6, 64, "F6"},
    {SDL_SCANCODE_F7, 65, "F7"},
    {SDL_SCANCODE_F8, 66, "F8"},
    {SDL_SCANCODE_F9, 67, "F9"},
    {SDL_SCANCODE_F10, 68, "F10"},
    {SDL_SCANCODE_NUMLOCKCLEAR, 69, "Num Lock"},
    {SDL_SCANCODE_SCROLLLOCK, 70, "Scroll Lock"},
    {SDL_SCANCODE_KP_7, 71, "Keypad 7"},
    {SDL_SCANCODE_KP_8, 72, "Keypad 8"},
    {SDL_SCANCODE_KP_9, 73, "Keypad 9"},
    {SDL_SCANCODE_KP_MINUS, 74, "Keypad -"},
    {SDL_SCANCODE_KP_4, 75, "Keypad 4"},
    {SDL_SCANCODE_KP_5, 76, "Keypad 5"},
    {SDL_SCANCODE_KP_6, 77, "Keypad 6"},
    {SDL_SCANCODE_KP_PLUS, 78, "Keypad +"},
    {SDL_SCANCODE_KP_1, 79, "Keypad 1"},
    {SDL_SCANCODE_KP_2, 80, "Keypad 2"},
    {SDL_SCANCODE_KP_3, 81, "Keypad 3"},
    {SDL_SCANCODE_KP_0, 82, "Keypad 0"},
    {SDL_SCANCODE_KP_PERIOD, 83, "Keypad ."},
    {SDL_SCANCODE_NONUSBACKSLASH, 86, "< >"},  // the extra key beside the left Shift of ISO keyboards
    {SDL_SCANCODE_F11, 87, "F11"},
    {SDL_SCANCODE_F12, 88, "F12"},
    {SDL_SCANCODE_F13, 100, "F13"},
    {SDL_SCANCODE_F14, 101, "F14"},
    {SDL_SCANCODE_F15, 102, "F15"},
    {SDL_SCANCODE_KP_EQUALS, 141, "Keypad ="},
    {SDL_SCANCODE_KP_ENTER, 156, "Keypad Enter"},
    {SDL_SCANCODE_RCTRL, 157, "Right Ctrl"},
    {SDL_SCANCODE_KP_DIVIDE, 181, "Keypad /"},
    {SDL_SCANCODE_PRINTSCREEN, 183, "Print Screen"},
    {SDL_SCANCODE_RALT, 184, "Right Alt"},
    {SDL_SCANCODE_PAUSE, 197, "Pause"},
    {SDL_SCANCODE_HOME, 199, "Home"},
    {SDL_SCANCODE_UP, 200, "Up"},
    {SDL_SCANCODE_PAGEUP, 201, "Page Up"},
    {SDL_SCANCODE_LEFT, 203, "Left"},
    {SDL_SCANCODE_RIGHT, 205, "Right"},
    {SDL_SCANCODE_END, 207, "End"},
    {SDL_SCANCODE_DOWN, 208, "Down"},
    {SDL_SCANCODE_PAGEDOWN, 209, "Page Down"},
    {SDL_SCANCODE_INSERT, 210, "Insert"},
    {SDL_SCANCODE_DELETE, 211, "Delete"},
    {SDL_SCANCODE_LGUI, 219, "Left Windows"},
    {SDL_SCANCODE_RGUI, 220, "Right Windows"},
    {SDL_SCANCODE_APPLICATION, 221, "Menu"},
};
constexpr int kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);

// Lookups both ways, built on first use.
struct KeyIndex {
  uint8_t codeOfScancode[SDL_NUM_SCANCODES];
  int16_t entryOfCode[kHostKeyCount];
  KeyIndex() {
    std::memset(codeOfScancode, 0, sizeof(codeOfScancode));
    for (int16_t& entry : entryOfCode) entry = -1;
    for (int i = 0; i < kKeyCount; ++i) {
      codeOfScancode[kKeys[i].scancode] = static_cast<uint8_t>(kKeys[i].code);
      entryOfCode[kKeys[i].code] = static_cast<int16_t>(i);
    }
  }
};

const KeyIndex& Index() {
  static const KeyIndex index;
  return index;
}

// Compares a name with a display name, ignoring case and blanks.
int SameName(const char* given, const char* name) {
  for (;;) {
    while (*given && std::isspace(static_cast<unsigned char>(*given))) ++given;
    while (*name == ' ') ++name;
    if (!*given || !*name) return !*given && !*name;
    const int a = std::tolower(static_cast<unsigned char>(*given));
    const int b = std::tolower(static_cast<unsigned char>(*name));
    if (a != b) return 0;
    ++given;
    ++name;
  }
}

}  // namespace

int HostKeyTableSize() { return kKeyCount; }

const HostKeyEntry* HostKeyTableEntry(int index) {
  return index >= 0 && index < kKeyCount ? &kKeys[index] : nullptr;
}

int HostKeyCodeForScancode(int scancode) {
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  return Index().codeOfScancode[scancode];
}

const char* HostKeyName(int code) {
  if (code < 0 || code >= kHostKeyCount) return nullptr;
  const int entry = Index().entryOfCode[code];
  return entry < 0 ? nullptr : kKeys[entry].name;
}

int HostKeyCodeFromName(const char* name) {
  if (!name) return -1;
  for (const HostKeyEntry& key : kKeys) {
    if (SameName(name, key.name)) return key.code;
  }
  return -1;
}
