#include "InternetShortcut.h"

#include <cctype>
#include <cstdio>

#include "HostHttp.h"
#include "HostProcess.h"

namespace {

// A shortcut is a few lines; a larger file is not one.
constexpr size_t kMaxShortcutBytes = 16384;

std::string Trim(const std::string& text) {
  const char* blanks = " \t\r";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string ParseInternetShortcut(const std::string& text) {
  int inSection = 0;
  size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a byte-order mark
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (!line.empty() && line[0] == '[') {
      inSection = Lower(line) == "[internetshortcut]";
      continue;
    }
    const size_t equals = line.find('=');
    if (!inSection || equals == std::string::npos || Lower(Trim(line.substr(0, equals))) != "url") continue;
    const std::string address = Trim(line.substr(equals + 1));
    return HostIsWebAddress(address.c_str()) ? address : "";
  }
  return "";
}

std::string ReadInternetShortcut(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "";
  std::string text(kMaxShortcutBytes + 1, '\0');
  const size_t read = std::fread(text.data(), 1, text.size(), file);
  std::fclose(file);
  if (read > kMaxShortcutBytes) return "";
  text.resize(read);
  return ParseInternetShortcut(text);
}

int OpenInternetShortcut(const std::string& path) {
  const std::string address = ReadInternetShortcut(path);
  return !address.empty() && HostOpenWebPage(address);
}
