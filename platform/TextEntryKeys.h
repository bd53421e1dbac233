// The characters that text entry takes from key codes (the PC scan-code numbering that g_keyState
// uses): the three letter rows, the digit row, space, comma, full stop and hyphen.
//
// Letters come out as capitals, in the positions of the US keyboard whatever the layout: the codes
// name key positions, not the labels on them.
#pragma once

constexpr int kKeyCodeMinus = 12;
constexpr int kKeyCodeBackspace = 14;
constexpr int kKeyCodeEnter = 28;
constexpr int kKeyCodeLeftShift = 42;
constexpr int kKeyCodeComma = 51;
constexpr int kKeyCodePeriod = 52;
constexpr int kKeyCodeRightShift = 54;
constexpr int kKeyCodeSpace = 57;

// The character the key types, or 0 for a key that types none (any code outside 0..255 included).
char TextEntryCharacter(int keyCode);
// 1 for the codes of the three letter rows: 16 to 25, 30 to 38 and 44 to 50.
int IsLetterKey(int keyCode);
