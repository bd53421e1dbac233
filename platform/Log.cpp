#include "Log.h"

#include <cstdarg>
#include <cstring>
#include <mutex>

FILE* g_logFile = nullptr;

namespace {
// The score merge tool logs from its worker thread too; one line is written whole at a time.
std::mutex g_logLines;
}  // namespace

int OpenLogFile(const char* path) {
  CloseLogFile();
  g_logFile = path ? std::fopen(path, "w") : nullptr;
  return g_logFile != nullptr;
}

void CloseLogFile() {
  if (g_logFile) std::fclose(g_logFile);
  g_logFile = nullptr;
}

int WriteLog(const char* format, ...) {
  if (!format || !g_logFile) return 0;
  char line[80];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof(line), format, arguments);
  va_end(arguments);
  std::lock_guard<std::mutex> lock(g_logLines);
  std::fputs(line, g_logFile);
  size_t length = std::strlen(line);
  if (length == 0 || line[length - 1] != '\n') std::fputc('\n', g_logFile);
  std::fflush(g_logFile);
  return 1;
}
