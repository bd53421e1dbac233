// The keys the table screens read, as keyboard scan codes, and the tests on them that the screens
// share. Main thread only.
#pragma once

#include "Input.h"

constexpr int kKeyEscape = 0x01;
constexpr int kKeyR = 0x13;
constexpr int kKeyD = 0x20;
constexpr int kKeyLeftShift = 0x2A;
constexpr int kKeyRightShift = 0x36;
constexpr int kKeyF1 = 0x3B;
constexpr int kKeyF2 = 0x3C;

// 1 while the key is held.
inline int KeyHeld(int code) { return g_keyState[code] != 0; }
// 1 while either Shift key is held.
inline int ShiftHeld() { return KeyHeld(kKeyLeftShift) || KeyHeld(kKeyRightShift); }
// 1 when the key is held and the new-key latch is set; the latch is then taken (0).
inline int TakeNewKey(int code) {
  if (!g_newKeyLatch || !KeyHeld(code)) return 0;
  g_newKeyLatch = 0;
  return 1;
}
