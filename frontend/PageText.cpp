/*
 * Places captions, boxes and lines for the front end's pages by scaling design values to pixels
 * and passing them to a text layer or to the options panel. Each caption is measured at its scaled
 * size, so its centring and its pointer box match what is drawn. The hot captions report the
 * pointer but leave clicks to their caller.
 */
#include "PageText.h"

#include "Game.h"
#include "LineLayout.h"
#include "PanelKit.h"
#include "TextLayer.h"

namespace {

int Lit(int over) { return over ? kTextColourHighlight : kTextColourNormal; }

}  // namespace

int DrawHotCaption(CTextLayer& text, const char* caption, float x, float y, int size) {
  const int px = Scaled(x), py = Scaled(y), pixels = Scaled(static_cast<float>(size));
  const int over = PointerIn(PanelRect{px, py, text.TextWidth(caption, pixels), text.TextHeight(pixels)});
  text.DrawText(caption, px, py, pixels, kTextStyleStandard, Lit(over), 0);
  return over;
}

int DrawHotCaptionCentred(CTextLayer& text, const char* caption, float left, float width, float y, int size,
                          int chosen) {
  const int pixels = Scaled(static_cast<float>(size));
  // Half the spare width goes on the left: a caption 120 pixels wide in a band of 200 starts 40
  // in. One wider than the band overhangs it on both sides.
  const int px = Scaled(left) + (Scaled(width) - text.TextWidth(caption, pixels)) / 2, py = Scaled(y);
  const int over = PointerIn(PanelRect{px, py, text.TextWidth(caption, pixels), text.TextHeight(pixels)});
  text.DrawText(caption, px, py, pixels, kTextStyleStandard, Lit(over || chosen), 0);
  // Being chosen lights the caption but does not count as being pointed at.
  return over;
}

void DrawCentred(CTextLayer& text, const char* caption, float left, float width, float y, int size, int colour,
                 int style) {
  if (!caption) return;
  const int pixels = Scaled(static_cast<float>(size));
  text.DrawText(caption, Scaled(left) + (Scaled(width) - text.TextWidth(caption, pixels)) / 2, Scaled(y), pixels,
                style, colour, 0);
}

void DrawPageBox(CGame& game, float x, float y, int unitsWide, int unitsHigh, int mode) {
  game.panels[kPanelOptions].DrawBoxWithBackground(Scaled(x), Scaled(y), unitsWide, unitsHigh, &game.frameSprite, mode);
}

void DrawPageLine(CGame& game, float x, float y, int units, int orientation) {
  const int across = orientation == kHorizontal;
  // Just one length is non-zero: 5 units give (5, 0) across and (0, 5) down.
  game.panels[kPanelOptions].DrawStraightLine(Scaled(x), Scaled(y), across ? units : 0, across ? 0 : units, 1,
                                              orientation);
}
