// PENDING scores: stands in for the score tables' titles until they land.
#include "PendingTitles.h"
#include <cstdio>
const char* MainTableTitle(int table) {
  static char t[32];
  std::snprintf(t, sizeof t, "Game %d", table);
  return t;
}
const char* TrialTableTitle(int table) {
  static char t[32];
  std::snprintf(t, sizeof t, "Trial %d", table);
  return t;
}
const char* MiniTableTitle(int table) {
  static char t[32];
  std::snprintf(t, sizeof t, "Mini %d", table);
  return t;
}
