/*
 * Looks key codes up in rows of consecutive codes; a letter test is the same lookup over the
 * letter rows alone.
 */
#include "TextEntryKeys.h"

namespace {

struct KeyRow {
  int firstCode;
  const char* characters;  // one per code from firstCode on
};

// Q..P, A..L and Z..M are the letter rows; 2..11 the digits "1" to "0".
constexpr KeyRow kRows[] = {
    {2, "1234567890"}, {16, "QWERTYUIOP"}, {30, "ASDFGHJKL"}, {44, "ZXCVBNM"},
    {kKeyCodeMinus, "-"}, {kKeyCodeComma, ",."}, {kKeyCodeSpace, " "},
};

// Picked by index, so a row inserted ahead of these in kRows must shift the indices here.
constexpr KeyRow kLetterRows[] = {kRows[1], kRows[2], kRows[3]};

int Length(const char* text) {
  int n = 0;
  while (text[n]) ++n;
  return n;
}

// Code 18 is offset 2 in the row starting at 16, which gives 'E'.
char FindIn(const KeyRow* rows, int count, int keyCode) {
  if (keyCode < 0 || keyCode > 255) return 0;
  for (int i = 0; i < count; ++i) {
    const int offset = keyCode - rows[i].firstCode;
    if (offset >= 0 && offset < Length(rows[i].characters)) return rows[i].characters[offset];
  }
  return 0;
}

}  // namespace

char TextEntryCharacter(int keyCode) { return FindIn(kRows, sizeof(kRows) / sizeof(kRows[0]), keyCode); }

int IsLetterKey(int keyCode) {
  return FindIn(kLetterRows, sizeof(kLetterRows) / sizeof(kLetterRows[0]), keyCode) != 0;
}
