#include "ChooserPage.h"

#include <cstring>

#include "ArrowSprites.h"
#include "Blitters.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "LineLayout.h"
#include "ScoreLayout.h"
#include "ScoreRecords.h"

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
  const int x = rect.x + (rect.width - text.TextWidth(button.caption, size)) / 2;
  const int y = rect.y + (rect.height - text.TextHeight(size)) / 2;
  text.DrawText(button.caption, x, y, size, kTextStyleStandard, colour, 0);
  return over;
}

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

void DrawFramedBox(CGame& game, int x, int y, int unitsWide, int unitsHigh) {
  const int px = Scaled(x), py = Scaled(y);
  DrawPanelBackground(&game.frameSprite,
                      PanelRect{px, py, LineUnitsToPixels(unitsWide), LineUnitsToPixels(unitsHigh)});
  game.panels[kPanelOptions].DrawBox(px, py, unitsWide, unitsHigh);
}

void DrawPageLine(CGame& game, int x, int y, int units, int orientation) {
  const int horizontal = orientation == kHorizontal;
  game.panels[kPanelOptions].DrawStraightLine(Scaled(x), Scaled(y), horizontal ? units : 0, horizontal ? 0 : units, 1,
                                              orientation);
}

void DrawCentredText(CTextLayer& text, const char* line, int left, int width, int y, int size, int style,
                     int colour) {
  if (!line) return;
  const int pixels = Scaled(size);
  const int x = Scaled(left) + (Scaled(width) - text.StyledTextWidth(line, pixels, style)) / 2;
  text.DrawText(line, x, Scaled(y), pixels, style, colour, 0);
}

void DrawShrunkName(CTextLayer& text, const char* name, int x, int y, int size, int limit, int colour) {
  if (!name) return;
  int kept = 0;
  const int fitted = FittedNameSize(text, name, size, limit, 1, &kept);
  char shown[kNameBytes];
  std::memcpy(shown, name, static_cast<size_t>(kept));
  shown[kept] = 0;
  text.DrawText(shown, x, y + (size - fitted) / 2, fitted, kTextStyleStandard, colour, 0);
}
