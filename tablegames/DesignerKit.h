// The pieces every panel of the table designer is drawn with: the panel's background and box, a
// label, a value shown as a number or a word, the pair of arrows that steps it (once a click, or
// repeating while held), a separator line and a text button. Positions are display pixels unless a
// name says design units; the callers scale with Scaled / DesignerX.
#pragma once

#include "TableDesigner.h"

class CCardTable;

constexpr int kDesignerLabelSize = 16;
constexpr int kDesignerValueSize = 20;
constexpr int kDesignerButtonSize = 20;
constexpr int kDesignerTitleSize = 22;

// The panel background stretched over the box of cells at display (x, y), then the box's lines.
void DrawDesignerPanel(CCardTable& table, int x, int y, int cellsWide, int cellsHigh);
// A separator line of `cells` cells at display (x, y).
void DrawDesignerLine(CCardTable& table, int x, int y, int cells);
// The label wrapped in `width` display pixels (0: on one line).
void DrawDesignerLabel(CCardTable& table, const char* label, int x, int y, int width);
// The value as the field's word or as a number, smaller where it would be wider than `width`
// display pixels (0: any width).
void DrawDesignerValue(CCardTable& table, const DesignerField& field, int value, int x, int y, int width);
// The arrows keep their pixel size at every display, so on a small one the lowering arrow moves
// left to stay inside the box whose right edge is `boxRight` (and the raising one, when they would
// meet).
void KeepArrowsInBox(int* upX, int* downX, int boxRight);
// The raising arrow at (upX, y), the lowering one at (downX, y), drawn keyed. The direction a click
// asked for (1, -1; the click is taken) or 0.
int RunArrowPair(int upX, int downX, int y);
// The same, stepping while an arrow is held: 1 or -1 in the frames the repeat steps (the press
// itself, then every repeat period; faster with Shift), else 0.
int RunHeldArrowPair(int upX, int downX, int y);
// A caption in colour 3 while the pointer is in its rectangle and `active`, else 1: 1 when a left
// click lands in it while `active` (the click is taken).
int RunDesignerButton(CCardTable& table, const char* caption, int x, int y, int size, int active);
// The text as it is being typed: with a caret after it while `typing` (a copy, cut within `length`).
const char* WithCaret(const char* text, int length, int typing);
// Shows the message for kDesignerNoticeSeconds (it is also logged).
void TellDesigner(const char* text);
