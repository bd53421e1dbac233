/*
 * Keeps a numbered list of layout names and turns a chosen number back into a path.
 * FindStoredLayouts must run first, and running it again may renumber the entries. g_layoutPath
 * points into one static buffer, so the next successful choice overwrites the earlier path.
 */
#include "StoredLayouts.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "HostFiles.h"
#include "Log.h"

char g_layoutPathTexts[kLayoutPathTexts][kLayoutPathTextBytes] = {"tables"};
int32_t g_layoutPathTextIndex = 0;
const char* g_layoutPath = nullptr;
int32_t g_storedLayoutCount = 0;
char g_storedLayoutNames[kMaxStoredLayouts][kStoredLayoutNameBytes] = {};

namespace {

char g_chosenLayoutPath[512] = {};

}  // namespace

int FindStoredLayouts() {
  g_storedLayoutCount = 0;
  const size_t ending = std::strlen(kTableLayoutExtension);
  for (const std::string& file : HostListFiles(kTableLayoutFolder, kTableLayoutExtension)) {
    // Relies on the listing returning only names with the extension: "oak.tbl" becomes "oak".
    const std::string name = file.substr(0, file.size() - ending);
    // The terminator needs a byte too, so 63 characters is the longest name kept.
    if (name.size() >= kStoredLayoutNameBytes || g_storedLayoutCount >= kMaxStoredLayouts) {
      WriteLog("stored layouts: %s left out of the list", file.c_str());
      continue;
    }
    std::snprintf(g_storedLayoutNames[g_storedLayoutCount++], kStoredLayoutNameBytes, "%s", name.c_str());
  }
  return g_storedLayoutCount;
}

int LoadCustomTableLayout(int number) {
  if (number < 0 || number >= g_storedLayoutCount) return 0;
  const int length = std::snprintf(g_chosenLayoutPath, sizeof g_chosenLayoutPath, "%s/%s%s", kTableLayoutFolder,
                                   g_storedLayoutNames[number], kTableLayoutExtension);
  if (length < 0 || static_cast<size_t>(length) >= sizeof g_chosenLayoutPath) return 0;
  g_layoutPath = g_chosenLayoutPath;
  return 1;
}

// The first match wins; a null name ends the loop before any comparison and gives -1.
int FindStoredLayout(const char* name) {
  for (int i = 0; name && i < g_storedLayoutCount; ++i)
    if (!strcasecmp(g_storedLayoutNames[i], name)) return i;
  return -1;
}
