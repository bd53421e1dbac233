// The text layer: strings, integers and real numbers drawn into the back buffer, the width of a
// string, long texts wrapped in a box, the letter keys' characters for text entry, and 40 text slots
// that a screen renders once and then draws, highlights and hit-tests every frame like buttons.
//
// Every drawing call takes a colour index, not a colour: 1 is the normal text colour, 3 the
// highlight of an item under the pointer (the other indexes are listed at kTextColourCount). Sizes,
// positions and boxes are back-buffer pixels: callers scale design values by g_uiScale, the layer
// never scales. A position is the top-left corner of the text's box (HostText.h defines the box:
// the ink of the first to the last character, a space counting with its advance).
//
// Styles (any other value draws as style 1):
//   1  the standard look: the regular face with a dark one-pixel shadow to the lower right
//   0  the regular face with a one-pixel outline all round (values on busy backgrounds)
//   3  the bold face with the shadow (page titles)
//   4  the bold face with the outline (the rising score labels)
//
// TextWidth gives exactly the width that DrawText in style 1 then draws (the columns from the
// box's left edge to its right edge), never grows when the size drops, and is 0 for an empty text
// and for a size below 4; StyledTextWidth does the same for any style. Both read at most
// kTextLineMax bytes, so a 256-byte name field without its terminating 0 is never read past.
//
// Every layer works right after construction; LoadGlyphs and BuildGlyphs only do the caching work
// ahead of time (the glyph cache is shared by all layers). Drawing and measuring cached glyphs make
// no surface, no font and no allocation. Without a back buffer the drawing calls draw nothing.
// Main thread only.
#pragma once

#include <cstdint>

#include "HostText.h"
#include "Sprite.h"

constexpr int kTextSlotCount = 40;
constexpr int kTextLineMax = 255;   // bytes of a one-line text read at most
constexpr int kTextBoxMax = 8191;   // bytes of a wrapped text read at most
constexpr int kTextPreparedSize = 64;  // LoadGlyphs and BuildGlyphs cache the sizes up to this

constexpr int kTextColourNormal = 1;
constexpr int kTextColourHighlight = 3;
constexpr int kTextColourCount = 8;  // 0 dark, 1 normal, 2 pale blue, 3 highlight, 4 red,
                                     // 5 green, 6 grey, 7 white; any other index draws as 1
constexpr int kTextStyleStandard = 1;

// One pre-rendered text: its rectangle on the screen, its flags and its picture.
struct TextSlot {
  int32_t textSize;     // the size the text was rendered at
  int32_t shown;        // 1 while the slot holds a rendered text
  int32_t x, y;         // the rectangle's top-left corner
  int32_t width, height;
  int32_t boxed;        // 1: rendered on a box
  int32_t highlighted;  // written by the screens only: 1 draws the highlight colour
  int32_t textX, textY;  // the text's corner inside the rectangle
  HostTextPicture picture;
  HostSurface* box;  // a boxed slot's background (keyed), else null
};

class CTextLayer {
 public:
  int32_t slotTextSize;                   // the size RenderSlot and RenderSlotBoxed render at
  int32_t slotEnabled[kTextSlotCount];    // 1: DrawSlots(-1) draws the slot; set by EnableSlots
  TextSlot* slots[kTextSlotCount];        // never null

  // 40 empty, disabled slots (shown 0, highlighted 0).
  CTextLayer();
  ~CTextLayer();
  CTextLayer(const CTextLayer&) = delete;
  CTextLayer& operator=(const CTextLayer&) = delete;

  // The caching work: LoadGlyphs the regular face, BuildGlyphs the bold face, both for the
  // printable characters at every size up to kTextPreparedSize.
  void LoadGlyphs();
  void BuildGlyphs();

  // One line of at most kTextLineMax bytes with its box's top-left at x, y. The flag (15 in the
  // name lists of two choosers, else 0) changes nothing.
  void DrawText(const char* text, int x, int y, int size, int style, int colour, int flag);
  int TextWidth(const char* text, int size);
  int StyledTextWidth(const char* text, int size, int style);
  // The height of a line in style 1: the font's line height plus the shadow's row; 0 below size 4.
  int TextHeight(int size);
  // The integer in decimal digits, in style 1.
  void DrawNumber(int value, int x, int y, int size, int colour);
  // The number with `decimals` digits after the point (0..6; more are drawn as 6), in style 1.
  // flag 1 puts a "+" before a positive value (the main menu shows a difference so); a value that
  // rounds to 0 drops its minus sign; a value that is not finite is drawn as "--". The last
  // argument changes nothing.
  void DrawReal(float value, int x, int y, int size, int colour, int decimals, int flag, int reserved);
  // A long text from x, y, broken at spaces (and at "\n") into lines no wider than `extent` pixels
  // (never less than one size, so a small extent still gives a line per few characters); a word
  // wider than that is broken between characters. Lines are `TextHeight` apart in style 1, colour
  // 1; lines from the back buffer's bottom edge on are not drawn. The flag changes nothing.
  void DrawTextBox(const char* text, int x, int y, int size, int extent, int flag);

  // Renders the text at slotTextSize into the slot (0..39; any other number is ignored) at x, y:
  // the rectangle is the text's box, shown := 1; nothing is drawn yet. A null text renders as an
  // empty one (a rectangle 0 wide). The mode (1 in every call) changes nothing.
  void RenderSlot(const char* text, int x, int y, int mode, int slot);
  // The same on a box of boxWidth x boxHeight (each at most 4096) filled with the background
  // sprite's current frame stretched over it (keyed pixels stay transparent; without a background
  // the box is transparent), the text at marginX, marginY inside it and cut at its edges; the
  // rectangle is the box. The mode and the last argument change nothing.
  void RenderSlotBoxed(const char* text, int x, int y, const Sprite* background, int marginX, int marginY,
                       int boxWidth, int boxHeight, int mode, int slot, int last);
  // -1: every slot that is enabled and shown; 0..39: that slot alone when shown. A highlighted slot
  // is drawn in colour 3, any other in colour 1.
  void DrawSlots(int slot);
  // Drops every slot's rendered text (shown := 0); the enabled and highlighted flags stay.
  void ClearSlots();
  // slotEnabled[first..last] (both included, cut to 0..39) := 1 for a non-zero flag, else 0.
  void EnableSlots(int flag, int first, int last);
  // The first enabled, shown slot whose rectangle shares a pixel with the box (x, y, width x
  // height), or -1 when none does.
  int SlotUnderBox(int x, int y, int width, int height) const;
  // Every enabled, shown slot gets highlighted := 1 if it is `hovered`, else 0.
  void HighlightSlots(int hovered);

  // The capital letter of a key of the three letter rows (codes 16-25, 30-38, 44-50); 0 for any
  // other code. TextEntryKeys.h maps the digits, space and punctuation.
  char ScanCodeToChar(int code);

  // Both release every rendered slot and its surfaces (shown := 0); the layer stays usable.
  void Release();
  void ReleaseUiObject();

 private:
  TextSlot* SlotAt(int slot) const;
  void DrawSlot(TextSlot& slot) const;

  TextSlot slotRecords_[kTextSlotCount];
};
