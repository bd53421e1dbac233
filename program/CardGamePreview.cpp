// The picture of a card game that the card-game chooser shows beside its list: the card table's
// preview of the game, made on a surface of the display's size and drawn scaled into the chooser's
// rectangle. The preview runs the game's frames in the back buffer, so the chooser's drawing of
// this frame is put aside and brought back around it.
#include <string>

#include "CardTable.h"
#include "Display.h"
#include "HostBlit.h"
#include "HostSurface.h"
#include "Log.h"
#include "Program.h"
#include "StoredLayouts.h"

namespace {

HostSurface* g_previewPicture = nullptr;  // the game's picture, the display's size
HostSurface* g_previewSaved = nullptr;    // the chooser's frame while the preview draws
int g_previewMode = -1;                   // the game the picture shows; -1 none
std::string g_previewLayout;              // and, for a custom table, its layout

int FitsDisplay(const HostSurface* surface) {
  return surface && surface->width == g_backBuffer->width && surface->height == g_backBuffer->height;
}

int MakeSurfaces() {
  if (FitsDisplay(g_previewPicture) && FitsDisplay(g_previewSaved)) return 1;
  ReleaseCardGamePreview();
  g_previewPicture = HostCreateSurface(g_backBuffer->width, g_backBuffer->height, kHostMemorySystem, 0);
  g_previewSaved = HostCreateSurface(g_backBuffer->width, g_backBuffer->height, kHostMemorySystem, 0);
  if (g_previewPicture && g_previewSaved) return 1;
  WriteLog("card preview: no surfaces for the picture");
  ReleaseCardGamePreview();
  return 0;
}

}  // namespace

void DrawCardGamePreview(int mode, int x, int y, int width, int height) {
  CCardTable* table = MainCardTable();
  if (!table || !g_backBuffer || width <= 0 || height <= 0 || !MakeSurfaces()) return;
  // A custom table's picture is its layout's: another table chosen makes a new one.
  const std::string layout = mode == kCustomTableScreen && g_layoutPath ? g_layoutPath : "";
  if (mode != g_previewMode || layout != g_previewLayout) {
    HostBlit(g_previewSaved, nullptr, g_backBuffer, nullptr, 0);
    HostBlit(g_previewPicture, nullptr, nullptr, nullptr, kBlitFill, 0);
    table->RenderModePreview(mode, g_previewPicture);
    HostBlit(g_backBuffer, nullptr, g_previewSaved, nullptr, 0);
    g_previewMode = mode;
    g_previewLayout = layout;
  }
  const HostRect to = {x, y, x + width, y + height};
  HostBlit(g_backBuffer, &to, g_previewPicture, nullptr, 0);
}

void ReleaseCardGamePreview() {
  HostReleaseSurface(g_previewPicture);
  HostReleaseSurface(g_previewSaved);
  g_previewPicture = g_previewSaved = nullptr;
  g_previewMode = -1;
  g_previewLayout.clear();
}
