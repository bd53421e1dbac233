/*
 * Draws styled text straight into the back buffer, or renders it once into slots that are redrawn
 * each frame. For slots, slotTextSize must be set before RenderSlot or RenderSlotBoxed, which
 * replace the slot's picture and mark it shown. EnableSlots then decides which slots take part in
 * hover tests and in drawing all at once. SlotUnderBox finds the hovered slot, HighlightSlots
 * marks it, and DrawSlots picks the ink from that mark, so a highlight needs no new rendering.
 */
#include "TextLayer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "Display.h"
#include "HostBlit.h"
#include "TextEntryKeys.h"

static_assert(offsetof(TextSlot, shown) == 4 && offsetof(TextSlot, x) == 8 && offsetof(TextSlot, y) == 12);
static_assert(offsetof(TextSlot, width) == 16 && offsetof(TextSlot, height) == 20);
static_assert(offsetof(TextSlot, highlighted) == 28);

namespace {

constexpr uint16_t Rgb(int r, int g, int b) {
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

constexpr uint16_t kSlotKey = 0xF81F;  // the transparent colour of a box without a background
// Limits the sides of a box, and so the surface allocated for it, and also the text margins inside
// it.
constexpr int kMaxBoxSide = 4096;

struct TextColour {
  uint16_t ink;
  uint16_t edge;
};

// Light inks over a near-black edge read on the dark and the light panels alike; index 0 is the
// reverse, for light backgrounds.
constexpr TextColour kColours[kTextColourCount] = {
    {Rgb(28, 28, 40), Rgb(232, 232, 224)},   // 0 dark
    {Rgb(246, 242, 230), Rgb(16, 14, 28)},   // 1 normal
    {Rgb(168, 200, 240), Rgb(16, 14, 28)},   // 2 pale blue
    {Rgb(255, 206, 64), Rgb(40, 20, 0)},     // 3 highlight
    {Rgb(240, 96, 80), Rgb(24, 8, 8)},       // 4 red
    {Rgb(120, 220, 120), Rgb(8, 24, 8)},     // 5 green
    {Rgb(160, 160, 170), Rgb(16, 14, 28)},   // 6 grey
    {Rgb(255, 255, 255), Rgb(0, 0, 0)},      // 7 white
};

struct StyleShape {
  HostFontStyle face;
  HostTextEdge edge;
};

constexpr StyleShape kStyles[] = {
    {kHostFontRegular, kHostEdgeOutline},  // 0
    {kHostFontRegular, kHostEdgeShadow},   // 1, the standard look
    {kHostFontRegular, kHostEdgeShadow},   // 2 (not in use: as 1)
    {kHostFontBold, kHostEdgeShadow},      // 3
    {kHostFontBold, kHostEdgeOutline},     // 4
};

// A style outside the table falls back to the standard look, so callers' numbers need no check;
// ColourOf does the same with the normal colour.
const StyleShape& StyleOf(int style) {
  const int count = static_cast<int>(sizeof(kStyles) / sizeof(kStyles[0]));
  return kStyles[style >= 0 && style < count ? style : kTextStyleStandard];
}

const TextColour& ColourOf(int index) {
  return kColours[index >= 0 && index < kTextColourCount ? index : kTextColourNormal];
}

HostTextLook LookOf(int style, int colour) {
  const StyleShape& shape = StyleOf(style);
  const TextColour& c = ColourOf(colour);
  return HostTextLook{shape.face, shape.edge, c.ink, c.edge};
}

int BoundedLength(const char* text, int limit) {
  int n = 0;
  while (n < limit && text[n]) ++n;
  return n;
}

// Run before each new rendering so that the old picture and box are released. The highlight mark
// and the enabled flag are not touched and carry over to the new text.
void DropSlot(TextSlot& slot) {
  HostFreeTextPicture(&slot.picture);
  HostReleaseSurface(slot.box);
  // Nulled because the destructor drops the slots again after an earlier Release or ClearSlots.
  slot.box = nullptr;
  slot.shown = 0;
}

// The box of a boxed slot: the background's current frame stretched over it, keyed pixels kept.
HostSurface* MakeBox(int width, int height, const Sprite* background) {
  HostSurface* frame = CurrentFrameSurface(background);
  // The box takes over the frame's own key, so see-through pixels copied from the frame stay
  // see-through when DrawSlot blits the box keyed.
  const uint16_t key = frame ? frame->colourKey : kSlotKey;
  HostSurface* box = HostCreateSurface(width, height, kHostMemorySystem, key);
  if (!box) return nullptr;
  HostBlit(box, nullptr, nullptr, nullptr, kBlitFill, key);
  if (frame) {
    // The sprite's size may differ from its surface's; the smaller of each keeps the read inside
    // the frame.
    const HostRect source{0, 0, std::min(background->width, frame->width), std::min(background->height, frame->height)};
    if (source.right > 0 && source.bottom > 0) HostBlit(box, nullptr, frame, &source, 0);
  }
  return box;
}

// Whether the slot's rectangle shares a pixel with the box (in 64 bits: positions come from callers).
int Reaches(const TextSlot& slot, int x, int y, int width, int height) {
  // The comparisons are strict, so touching edges do not count: a slot at x 10 with width 20
  // covers 10 to 29, and a box starting at 30 misses it.
  const int64_t sx = slot.x, sy = slot.y, bx = x, by = y;
  return bx < sx + slot.width && sx < bx + width && by < sy + slot.height && sy < by + height;
}

}  // namespace

CTextLayer::CTextLayer() : slotTextSize(0), slotEnabled{}, slots{}, slotRecords_{} {
  for (int i = 0; i < kTextSlotCount; ++i) slots[i] = &slotRecords_[i];
}

CTextLayer::~CTextLayer() { Release(); }

void CTextLayer::LoadGlyphs() { HostPrepareGlyphs(kHostFontRegular, kTextPreparedSize); }

void CTextLayer::BuildGlyphs() { HostPrepareGlyphs(kHostFontBold, kTextPreparedSize); }

void CTextLayer::DrawText(const char* text, int x, int y, int size, int style, int colour, int) {
  if (!g_backBuffer || !text) return;
  HostDrawStyledText(g_backBuffer, text, kTextLineMax, x, y, size, LookOf(style, colour), nullptr);
}

int CTextLayer::TextWidth(const char* text, int size) { return StyledTextWidth(text, size, kTextStyleStandard); }

int CTextLayer::StyledTextWidth(const char* text, int size, int style) {
  const StyleShape& shape = StyleOf(style);
  return HostMeasureText(text, kTextLineMax, size, shape.face, shape.edge, nullptr);
}

int CTextLayer::TextHeight(int size) {
  int height = 0;
  const StyleShape& shape = StyleOf(kTextStyleStandard);
  // Measures no characters at all; only the height output is wanted.
  HostMeasureText(nullptr, 0, size, shape.face, shape.edge, &height);
  return height;
}

void CTextLayer::DrawNumber(int value, int x, int y, int size, int colour) {
  char digits[16];
  std::snprintf(digits, sizeof(digits), "%d", value);
  DrawText(digits, x, y, size, kTextStyleStandard, colour, 0);
}

void CTextLayer::DrawReal(float value, int x, int y, int size, int colour, int decimals, int flag, int) {
  char text[64];
  const int places = std::clamp(decimals, 0, 6);
  if (!std::isfinite(value)) {
    std::snprintf(text, sizeof(text), "--");
  } else {
    // The threshold is half of the last printed place. With one decimal it is 0.05, so -0.04
    // prints as "0.0", and 0.04 gets no plus sign even with flag 1.
    double shown = value;
    if (std::fabs(shown) < 0.5 * std::pow(10.0, -places)) shown = 0.0;  // no "-0.0"
    std::snprintf(text, sizeof(text), flag == 1 && shown > 0 ? "+%.*f" : "%.*f", places, shown);
  }
  DrawText(text, x, y, size, kTextStyleStandard, colour, 0);
}

// Wraps greedily: each line takes words until the next would pass the wrap width. If "AB" fits but
// "AB CD" does not, the first pass sets lineEnd to 2 and pos to 3, the second finds the line too
// wide, and the next line starts at 3 with "CD".
void CTextLayer::DrawTextBox(const char* text, int x, int y, int size, int extent, int) {
  if (!g_backBuffer || !text) return;
  const int lineHeight = TextHeight(size);
  if (lineHeight <= 0) return;
  const int wrap = std::max(extent, size);
  const int length = BoundedLength(text, kTextBoxMax);
  const HostTextLook look = LookOf(kTextStyleStandard, kTextColourNormal);
  int start = 0;
  for (int lineY = y; start < length && lineY < g_backBuffer->height; lineY += lineHeight) {
    int lineEnd = start, next = length, pos = start;
    for (;;) {
      int wordEnd = pos;
      while (wordEnd < length && text[wordEnd] != ' ' && text[wordEnd] != '\n') ++wordEnd;
      // Measured from the line's start rather than by adding up words, so the spaces between them
      // are counted.
      const int width = HostMeasureText(text + start, wordEnd - start, size, look.face, look.edge, nullptr);
      if (width > wrap && lineEnd > start) {
        next = pos;  // the word starts the next line
        break;
      }
      if (width > wrap) {  // one word wider than the box: break it between characters
        // At least one character is taken even when it is wider than the box; otherwise start
        // would not move and the same text would be tried on each line.
        int cut = start + 1;
        while (cut < wordEnd &&
               HostMeasureText(text + start, cut + 1 - start, size, look.face, look.edge, nullptr) <= wrap) {
          ++cut;
        }
        lineEnd = next = cut;
        break;
      }
      lineEnd = wordEnd;
      if (wordEnd >= length) {
        next = length;
        break;
      }
      if (text[wordEnd] == '\n') {
        next = wordEnd + 1;
        break;
      }
      pos = wordEnd + 1;
    }
    // Two newlines in a row give an empty line: nothing is drawn, but lineY still moves down.
    if (lineEnd > start) HostDrawStyledText(g_backBuffer, text + start, lineEnd - start, x, lineY, size, look, nullptr);
    // Spaces are skipped only after a wrap. After a newline they are kept, so an indented line
    // stays indented.
    const int wrapped = next > 0 && text[next - 1] != '\n';
    start = next;
    while (wrapped && start < length && text[start] == ' ') ++start;
  }
}

TextSlot* CTextLayer::SlotAt(int slot) const {
  if (slot < 0 || slot >= kTextSlotCount) return nullptr;
  return slots[slot];
}

// Null text renders as an empty string and the slot still counts as shown. The slot's size becomes
// that of the rendered picture, which is what hover tests then use.
void CTextLayer::RenderSlot(const char* text, int x, int y, int, int slot) {
  TextSlot* s = SlotAt(slot);
  if (!s) return;
  DropSlot(*s);
  const StyleShape& shape = StyleOf(kTextStyleStandard);
  HostRenderTextPicture(&s->picture, text ? text : "", kTextLineMax, slotTextSize, shape.face, shape.edge);
  s->textSize = slotTextSize;
  s->x = x;
  s->y = y;
  s->width = s->picture.width;
  s->height = s->picture.height;
  s->boxed = 0;
  s->textX = 0;
  s->textY = 0;
  s->shown = 1;
}

void CTextLayer::RenderSlotBoxed(const char* text, int x, int y, const Sprite* background, int marginX, int marginY,
                                 int boxWidth, int boxHeight, int, int slot, int) {
  TextSlot* s = SlotAt(slot);
  if (!s) return;
  DropSlot(*s);
  const StyleShape& shape = StyleOf(kTextStyleStandard);
  HostRenderTextPicture(&s->picture, text ? text : "", kTextLineMax, slotTextSize, shape.face, shape.edge);
  const int width = std::clamp(boxWidth, 0, kMaxBoxSide), height = std::clamp(boxHeight, 0, kMaxBoxSide);
  // If the box cannot be made, s->box stays null and DrawSlot draws the text without a background.
  if (width > 0 && height > 0) s->box = MakeBox(width, height, background);
  s->textSize = slotTextSize;
  s->x = x;
  s->y = y;
  s->width = width;
  s->height = height;
  s->boxed = 1;
  s->textX = std::clamp(marginX, -kMaxBoxSide, kMaxBoxSide);
  s->textY = std::clamp(marginY, -kMaxBoxSide, kMaxBoxSide);
  s->shown = 1;
}

void CTextLayer::DrawSlot(TextSlot& slot) const {
  // Turning away slots wholly outside the buffer also bounds the positions before the int sums
  // below.
  if (!g_backBuffer || !Reaches(slot, 0, 0, g_backBuffer->width, g_backBuffer->height)) return;
  const HostRect rect{slot.x, slot.y, slot.x + slot.width, slot.y + slot.height};
  if (slot.box) HostBlit(g_backBuffer, &rect, slot.box, nullptr, kBlitKeyed);
  const TextColour& c = ColourOf(slot.highlighted == 1 ? kTextColourHighlight : kTextColourNormal);
  // Boxed text is cut at the box's edges; unboxed text is clipped by no rectangle of its own.
  HostDrawTextPicture(g_backBuffer, &slot.picture, slot.x + slot.textX, slot.y + slot.textY, c.ink, c.edge,
                      slot.boxed ? &rect : nullptr);
}

void CTextLayer::DrawSlots(int slot) {
  if (slot == -1) {
    for (int i = 0; i < kTextSlotCount; ++i) {
      TextSlot* s = slots[i];
      if (s && slotEnabled[i] == 1 && s->shown == 1) DrawSlot(*s);
    }
    return;
  }
  // A slot asked for by number is drawn even when it is disabled; the enabled flag counts only in
  // the -1 pass.
  TextSlot* s = SlotAt(slot);
  if (s && s->shown == 1) DrawSlot(*s);
}

void CTextLayer::ClearSlots() {
  for (TextSlot* s : slots)
    if (s) DropSlot(*s);
}

// The range is inclusive and cut to the existing slots; first above last changes nothing.
void CTextLayer::EnableSlots(int flag, int first, int last) {
  const int from = std::max(first, 0), to = std::min(last, kTextSlotCount - 1);
  for (int i = from; i <= to; ++i) slotEnabled[i] = flag ? 1 : 0;
}

// Where slots overlap, the lowest number wins, although DrawSlots paints the higher one on top.
int CTextLayer::SlotUnderBox(int x, int y, int width, int height) const {
  for (int i = 0; i < kTextSlotCount; ++i) {
    const TextSlot* s = slots[i];
    if (!s || slotEnabled[i] != 1 || s->shown != 1) continue;
    if (Reaches(*s, x, y, width, height)) return i;
  }
  return -1;
}

// Passing SlotUnderBox's -1 clears the mark on the enabled, shown slots. Disabled or hidden ones
// keep their old mark.
void CTextLayer::HighlightSlots(int hovered) {
  for (int i = 0; i < kTextSlotCount; ++i) {
    TextSlot* s = slots[i];
    if (s && slotEnabled[i] == 1 && s->shown == 1) s->highlighted = i == hovered ? 1 : 0;
  }
}

// Digits, space and punctuation give 0 here, though TextEntryCharacter knows them.
char CTextLayer::ScanCodeToChar(int code) { return IsLetterKey(code) ? TextEntryCharacter(code) : 0; }

void CTextLayer::Release() { ClearSlots(); }

void CTextLayer::ReleaseUiObject() { ClearSlots(); }
