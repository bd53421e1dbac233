// What the text pages of the front end (the options page, the dominoes set-up page, the
// information pages, the profile popup) draw with: captions that light under the pointer, texts
// centred in a band, and boxes of line units over the frame sprite. Positions and sizes are 800 x
// 600 design values, scaled here by g_uiScale.
#pragma once

class CGame;
class CTextLayer;

// The caption at x, y in design size `size`, in colour 3 while the pointer is in its box, else 1;
// 1 while the pointer is in it.
int DrawHotCaption(CTextLayer& text, const char* caption, float x, float y, int size);
// The same, centred in the band from `left` `width` wide; 1 while the pointer is in it. A chosen
// caption (the tab shown, the row picked) stays lit.
int DrawHotCaptionCentred(CTextLayer& text, const char* caption, float left, float width, float y, int size,
                          int chosen = 0);
// A text centred in the band, in the colour given; nothing for a null text.
void DrawCentred(CTextLayer& text, const char* caption, float left, float width, float y, int size, int colour,
                 int style = 1);
// A box of line units (20 design units each) with the frame sprite behind it: mode 0 stretched,
// mode 1 a see-through fill; the box's sides on the options panel's layout.
void DrawPageBox(CGame& game, float x, float y, int unitsWide, int unitsHigh, int mode);
// A straight line of `units` line units on the options panel's layout: across (kHorizontal) or down.
void DrawPageLine(CGame& game, float x, float y, int units, int orientation);
