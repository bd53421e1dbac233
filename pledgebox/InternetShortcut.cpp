/*
 * Passes a shortcut from file to text to address to browser, each function building on the one
 * before. An empty string stands for no address throughout, so a failed read or a refused address
 * ends in OpenInternetShortcut returning 0.
 */
#include "InternetShortcut.h"

#include <cctype>

#include "HostHttp.h"
#include "HostProcess.h"
#include "SettingsText.h"

namespace {

// A shortcut is a few lines; a larger file is not one.
constexpr size_t kMaxShortcutBytes = 16384;

std::string Lower(std::string text) {
  // The cast matters because tolower is undefined for negative values other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string ParseInternetShortcut(const std::string& text) {
  const size_t bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a byte-order mark
  int inSection = 0;
  for (const std::string& line : TrimmedLines(text.substr(bom))) {
    if (!line.empty() && line[0] == '[') {
      inSection = Lower(line) == "[internetshortcut]";
      continue;
    }
    std::string key, address;
    if (!inSection || !SplitKeyValue(line, &key, &address) || Lower(key) != "url") continue;
    // The first url line decides: if its address is refused, later lines are not tried.
    return HostIsWebAddress(address.c_str()) ? address : "";
  }
  return "";
}

std::string ReadInternetShortcut(const std::string& path) {
  std::string text;
  return ReadSmallTextFile(path.c_str(), kMaxShortcutBytes, &text) == 1 ? ParseInternetShortcut(text) : "";
}

int OpenInternetShortcut(const std::string& path) {
  const std::string address = ReadInternetShortcut(path);
  return !address.empty() && HostOpenWebPage(address);
}
