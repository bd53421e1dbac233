/*
 * Keeps the wanted arrow state and the wait state apart, so that ending the wait can bring back
 * the arrow as last asked for. Both are recorded even when headless.
 */
#include "HostCursor.h"

#include <SDL.h>

#include "Host.h"

namespace {

int g_waitShown = 0;
int g_systemShown = 0;  // the arrow is wanted shown (a window that draws no pointer)
SDL_Cursor* g_waitCursor = nullptr;

}  // namespace

void HostShowSystemCursor(int show) {
  g_systemShown = show ? 1 : 0;
  if (!HostIsHeadless()) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

// The state is a flag, not a count: one HostRestoreCursor ends several of these calls.
void HostShowWaitCursor() {
  g_waitShown = 1;
  if (HostIsHeadless() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (!g_waitCursor) g_waitCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
  if (g_waitCursor) SDL_SetCursor(g_waitCursor);
  SDL_ShowCursor(SDL_ENABLE);
}

void HostRestoreCursor() {
  g_waitShown = 0;
  if (HostIsHeadless() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  // The default cursor takes over before the wait cursor is freed.
  SDL_SetCursor(SDL_GetDefaultCursor());
  SDL_ShowCursor(g_systemShown ? SDL_ENABLE : SDL_DISABLE);
  if (g_waitCursor) {
    SDL_FreeCursor(g_waitCursor);
    g_waitCursor = nullptr;
  }
}

int HostWaitCursorShown() { return g_waitShown; }
