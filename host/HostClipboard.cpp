/*
 * Keeps the text in a process-wide string when headless and passes it to SDL otherwise.
 */
#include "HostClipboard.h"

#include <SDL.h>

#include "Host.h"

namespace {

std::string g_headlessClipboard;

}  // namespace

int HostSetClipboardText(const std::string& text) {
  if (HostIsHeadless()) {
    g_headlessClipboard = text;
    return 1;
  }
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string HostClipboardText() {
  if (HostIsHeadless()) return g_headlessClipboard;
  char* text = SDL_GetClipboardText();
  // SDL's buffer is copied before it is freed.
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}
