// Keyboard text entry into a fixed field: the name entries of the high-score screens and the
// editors' name fields.
#include <cstring>

#include "Game.h"
#include "Input.h"
#include "TextEntryKeys.h"

namespace {

// The keys that edit, in the order they are looked at: the three letter rows, the digits 1 to 0,
// Backspace, then space, comma and full stop, and hyphen.
struct KeyRange {
  int first, last;
};
constexpr KeyRange kEditKeys[] = {{16, 25}, {30, 38}, {44, 50}, {2, 11}, {kKeyCodeBackspace, kKeyCodeBackspace},
                                  {kKeyCodeSpace, kKeyCodeSpace}, {kKeyCodeComma, kKeyCodePeriod},
                                  {kKeyCodeMinus, kKeyCodeMinus}};

// The key press this frame's entry takes: the first key of the table that went down, while the
// key latch is set. -1 when there is none.
int TakenKey() {
  if (!g_newKeyLatch) return -1;
  for (const KeyRange& range : kEditKeys)
    for (int code = range.first; code <= range.last; ++code)
      if (g_keyState[code] && g_keyWentDown[code]) return code;
  return -1;
}

}  // namespace

int CGame::EditTextField(char* text, int length) {
  if (!text || length <= 0) return 1;
  // The cursor starts at the field's 0; a field without one (a name from a file) keeps its first
  // length - 1 characters, so nothing below ever reaches past it.
  const void* end = std::memchr(text, 0, static_cast<size_t>(length));
  int cursor = end ? static_cast<int>(static_cast<const char*>(end) - text) : length - 1;
  text[cursor] = 0;

  const int code = TakenKey();
  if (code >= 0) {
    g_newKeyLatch = 0;
    if (code == kKeyCodeBackspace) {
      if (cursor > 0) text[--cursor] = 0;
    } else if (cursor < length - 1) {
      const char character =
          IsLetterKey(code) ? textLayers[kTextMain].ScanCodeToChar(code) : TextEntryCharacter(code);
      text[cursor++] = character;
      text[cursor] = 0;  // whatever followed the old end is no longer part of the text
    }
  } else if (g_newKeyLatch && g_keyState[kKeyCodeEnter] && g_keyWentDown[kKeyCodeEnter]) {
    g_newKeyLatch = 0;
    g_textCursor = 0;
    return 0;
  }
  g_textCursor = cursor;
  return 1;
}
