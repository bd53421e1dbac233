#include "FlowWords.h"

int32_t g_menuSubChoice = 0;
int32_t g_frontEndRequest = 0;
int32_t g_reloadBeforeStart = 0;
int32_t g_difficulty = 0;
