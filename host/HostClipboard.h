// The desktop's clipboard, for text.
//
// The SDL backend uses the system clipboard (it needs the window's video service, so it is called
// on the window's thread). The headless backend keeps a clipboard of its own in memory, which the
// tests read back.
#pragma once

#include <string>

// Puts the text on the clipboard in place of what it held. 1 on success.
int HostSetClipboardText(const std::string& text);
// The clipboard's text; empty when it holds none.
std::string HostClipboardText();
