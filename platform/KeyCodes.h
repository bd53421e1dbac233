// The codes of the keys that answer or leave a window, in the PC scan-code numbering that
// g_keyState uses: Escape and the keypad's Enter. Enter itself, and the keys that type text, are in
// TextEntryKeys.h.
#pragma once

#include "TextEntryKeys.h"

constexpr int kKeyCodeEscape = 1;
constexpr int kKeyCodePadEnter = 0x9C;
