#include "Display.h"
#include "GameFlow.h"
#include "HostText.h"
#include "Pixels.h"
#include "Program.h"

namespace {

constexpr uint16_t Rgb(int r, int g, int b) {
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

}  // namespace

// A dusk-coloured stage with the game's name: what the window shows before the match screen
// takes code 1 over.
int StartScreenFrame(int) {
  const int bands = 32;
  for (int i = 0; i < bands; ++i) {
    const HostRect band{0, g_displayHeight * i / bands, g_displayWidth, g_displayHeight * (i + 1) / bands};
    FillSurface(g_backBuffer, Rgb(16 + i * 2, 20 + i * 3, 48 + i * 4), &band);
  }
  const int size = static_cast<int>(64 * g_uiScale);
  const char* title = "Varnholt";
  const int x = (g_displayWidth - HostTextWidth(title, size, kHostFontBold)) / 2;
  const int y = g_displayHeight / 3;
  HostDrawText(g_backBuffer, title, x + 3, y + 3, Rgb(8, 8, 24), size, kHostFontBold);
  HostDrawText(g_backBuffer, title, x, y, Rgb(240, 214, 140), size, kHostFontBold);
  return 1;
}
