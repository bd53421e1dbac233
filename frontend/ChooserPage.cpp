/*
 * Turns design positions and line units into pixels for the chooser pages, draws their boxes,
 * buttons and captions there, and tests the pointer against the same rectangles. No state is kept
 * here and no click is taken, so a pending click stays visible to later tests until the caller
 * takes it. Each call paints straight away, so a page draws its background before its boxes and
 * captions.
 */
#include "ChooserPage.h"

#include "ArrowSprites.h"
#include "Blitters.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "LineLayout.h"
#include "ScoreLayout.h"

// Must convert as DrawFramedBoxAt does, or the hot spot drifts off the drawn box.
PanelRect PageButtonRect(const PageButton& button) {
  return PanelRect{Scaled(button.x), Scaled(button.y), LineUnitsToPixels(button.unitsWide),
                   LineUnitsToPixels(button.unitsHigh)};
}

int DrawPageButton(CGame& game, const PageButton& button, int withheld) {
  const PanelRect rect = PageButtonRect(button);
  DrawFramedBox(game, button.x, button.y, button.unitsWide, button.unitsHigh);
  const int over = !withheld && PointerIn(rect);
  CTextLayer& text = game.textLayers[kTextMain];
  const int size = Scaled(kPageButtonTextSize);
  const int colour = withheld ? kTextColourWithheld : over ? kTextColourHighlight : kTextColourNormal;
  // Measured at the scaled size it is drawn in: a 120 pixel caption in a 200 pixel box starts 40
  // pixels in.
  const int x = rect.x + (rect.width - text.TextWidth(button.caption, size)) / 2;
  const int y = rect.y + (rect.height - text.TextHeight(size)) / 2;
  text.DrawText(button.caption, x, y, size, kTextStyleStandard, colour, 0);
  return over;
}

// Knows nothing of withholding, nor does PageButtonClicked: the caller must check that itself.
int PageButtonHeld(const PageButton& button) { return LeftButtonDown() && PointerIn(PageButtonRect(button)); }

int ClickIn(const PanelRect& rect) { return ClickPending(kClickLatchOne) && PointerIn(rect); }

int PageButtonClicked(const PageButton& button) { return ClickIn(PageButtonRect(button)); }

void DrawArrowSprite(int arrow, int x, int y) {
  if (arrow < 0 || arrow > 1) return;
  Sprite& sprite = ArrowSprites[arrow];
  SetSpritePosition(&sprite, x, y);
  DrawSpriteBlended(&sprite, g_backBuffer, 0, 0, 0);
}

void DrawPageBackground(CGame& game, Sprite* picture, const PanelRect* designPanels, int count) {
  if (picture) {
    SetSpritePosition(picture, 0, 0);
    DrawSpriteBlended(picture, g_backBuffer, 0, 0, 0);
  }
  for (int i = 0; i < count; ++i) {
    const PanelRect& panel = designPanels[i];
    DrawPanelBackground(&game.frameSprite, PanelRect{Scaled(panel.x), Scaled(panel.y), Scaled(panel.width),
                                                     Scaled(panel.height)});
  }
}

void DrawFramedBoxAt(CGame& game, int px, int py, int unitsWide, int unitsHigh) {
  DrawPanelBackground(&game.frameSprite,
                      PanelRect{px, py, LineUnitsToPixels(unitsWide), LineUnitsToPixels(unitsHigh)});
  // The sides come after the background, which would otherwise be painted over them.
  game.panels[kPanelOptions].DrawBox(px, py, unitsWide, unitsHigh);
}

void DrawFramedBox(CGame& game, int x, int y, int unitsWide, int unitsHigh) {
  DrawFramedBoxAt(game, Scaled(x), Scaled(y), unitsWide, unitsHigh);
}

// Units are mixed: `rect` is already in pixels and gives only the horizontal span, while `y` and
// `size` are scaled here.
void DrawRowCaption(CTextLayer& text, const char* caption, const PanelRect& rect, int y, int size, int lit,
                    int option) {
  const int pixels = Scaled(size);
  text.DrawText(caption, rect.x + (rect.width - text.TextWidth(caption, pixels)) / 2, Scaled(y), pixels,
                kTextStyleStandard, lit ? kTextColourHighlight : kTextColourNormal, option);
}

void DrawShrunkName(CTextLayer& text, const char* name, int x, int y, int size, int limit, int colour) {
  DrawFittedName(text, name, x, y, size, limit, 1, colour, 1);
}
