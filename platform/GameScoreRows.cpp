// CGame: the high-score tables' header and ten row backgrounds on panel 0, with the highlighted
// row pulsing and the row buttons placed on their rows.
#include "Blitters.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "PanelKit.h"

namespace {

constexpr int kFirstRowLine = 4;  // rows k = 0..9 stand on lines 4..13
// Design sizes and offsets (times g_uiScale and panelScale).
constexpr float kHeaderWidth = 520.0f, kHeaderHeight = 60.0f;
constexpr float kRowWidth = 520.0f, kRowHeight = 50.0f;
constexpr float kDetailWidth = 480.0f;  // status 1: header and rows at this width
constexpr float kArrowOffsetX = 478.0f, kArrowOffsetY = 16.0f;
constexpr float kRowButtonInset = 23.0f;  // the row button stands this far in from the row's right end
constexpr float kRowButtonY = 16.0f;

int Sized(float design, float panelScale) { return Scaled(design * panelScale); }

// The highlighted row pulses: its alpha swings between kPulseLow and kPulseHigh at kPulseSpeed a
// second. The row is blended with its picture's own key, so its rounded corners stay see-through.
int StepRowPulse(float* level, int32_t* rising) {
  const float step = g_frameRate > 0.0f ? kPulseSpeed / g_frameRate : 0.0f;
  *level += *rising ? step : -step;
  if (*level >= kPulseHigh) {
    *level = kPulseHigh;
    *rising = 0;
  } else if (*level <= kPulseLow) {
    *level = kPulseLow;
    *rising = 1;
  }
  return static_cast<int>(*level);
}

void DrawPulsing(Sprite* sprite, int x, int y, int width, int height, int alpha) {
  // At the picture's own size the blend takes this alpha; stretched, the blitters' own pulse.
  BlitSpriteClippedBlended(sprite, g_backBuffer, x, y, x + width, y + height, 0, 0, sprite->width, sprite->height,
                           alpha, 1);
}

}  // namespace

void CGame::DrawScoreTableRows(int status) {
  if (status != 0 && status != 1) return;
  CLineLayout& table = panels[kPanelScoresA];
  const float p = panelScale;
  const int x0 = LineX(table, 0), y0 = LineY(table, 0);
  const int rowHeight = Sized(kRowHeight, p);

  if (status == 1) {
    const int width = Sized(kDetailWidth, p);
    DrawPanelBackground(&panelSprite, PanelRect{x0, y0, width, Sized(kHeaderHeight, p)});
    for (int k = 0; k < kGameRowButtons; ++k) {
      const int line = kFirstRowLine + k;
      DrawPanelBackground(&panelSpriteNarrow, PanelRect{LineX(table, line), LineY(table, line), width, rowHeight});
    }
    return;
  }

  DrawPanelBackground(&panelSprite, PanelRect{x0, y0, Sized(kHeaderWidth, p), Sized(kHeaderHeight, p)});
  buttons[kArrowButtonA].x = ScaledFrom(x0, kArrowOffsetX * p);
  buttons[kArrowButtonA].y = ScaledFrom(y0, kArrowOffsetY * p);

  const int rowWidth = Sized(kRowWidth, p);
  // The framed rows are drawn at their picture's own size, which is the row's only when nothing
  // scales them; otherwise every row is the narrow picture stretched to the row.
  const int ownSize = panelSpriteFramed.width == rowWidth && panelSpriteFramed.height == rowHeight;
  const int framed = highlightedRow >= 0 && p == 1.0f && ownSize;
  const int pulse = highlightedRow >= 0 ? StepRowPulse(&rowPulseLevel, &rowPulseRising) : 0;
  for (int k = 0; k < kGameRowButtons; ++k) {
    const int x = LineX(table, kFirstRowLine + k), y = LineY(table, kFirstRowLine + k);
    const int lit = k == highlightedRow;
    SpriteInstance& button = buttons[kRowButtonFirst + k];
    button.x = static_cast<int>((static_cast<float>(x) + (panelSpriteNarrow.width - kRowButtonInset) * g_uiScale) * p);
    button.y = ScaledFrom(y, kRowButtonY * p);
    Sprite* row = framed ? &panelSpriteFramed : &panelSpriteNarrow;
    if (lit)
      DrawPulsing(row, x, y, rowWidth, rowHeight, pulse);
    else
      DrawPanelBackground(row, PanelRect{x, y, rowWidth, rowHeight});
  }
}
