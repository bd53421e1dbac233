// Internet shortcut files (".url"): a small INI file whose [InternetShortcut] section names the
// page in its URL= line.
//
// A shortcut is data anyone can change, so only what the browser can safely be given is taken: an
// http or https address (HostIsWebAddress). A file: address (which could name a program to run),
// any other scheme, a file without the section or the line, and a missing or oversized file all
// give no address, and so open nothing.
#pragma once

#include <string>

// The address of the shortcut text; "" when it names none that may be opened. Section and key
// names are matched without case; the first URL= line of the section counts.
std::string ParseInternetShortcut(const std::string& text);
// The address of the shortcut file; "" when it is missing or names none.
std::string ReadInternetShortcut(const std::string& path);
// Opens the shortcut's page in the browser; 0 (nothing opened) when it names none.
int OpenInternetShortcut(const std::string& path);
