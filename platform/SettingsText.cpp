/*
 * Reads a settings file whole, up to a size limit, and takes its text apart. TrimmedLines cuts the
 * text at line feeds and SplitKeyValue cuts one line at its first equals sign; both clean their
 * pieces with TrimBlanks. No state is shared, and failures come back as return codes.
 */
#include "SettingsText.h"

#include <cstdio>

int ReadSmallTextFile(const char* path, size_t maxBytes, std::string* text) {
  text->clear();
  FILE* file = path ? std::fopen(path, "rb") : nullptr;
  if (!file) return 0;
  // One byte beyond the limit is asked for, so an over-long file shows itself: with maxBytes 4, a
  // fifth byte read gives -1.
  std::string bytes(maxBytes + 1, '\0');
  const size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
  const int failed = std::ferror(file);
  std::fclose(file);
  if (failed) return 0;
  if (read > maxBytes) return -1;
  bytes.resize(read);
  *text = bytes;
  return 1;
}

std::string TrimBlanks(const std::string& text) {
  const char* blanks = " \t\r";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> TrimmedLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Empty lines inside the text are kept as empty strings, but a final line feed adds none:
  // "a\n\nb\n" gives "a", "" and "b".
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(TrimBlanks(text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

int SplitKeyValue(const std::string& line, std::string* key, std::string* value) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return 0;
  *key = TrimBlanks(line.substr(0, equals));
  *value = TrimBlanks(line.substr(equals + 1));
  return 1;
}
