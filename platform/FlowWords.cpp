/*
 * Defines the shared flow words, all zero at start, so nothing is asked yet.
 */
#include "FlowWords.h"

int32_t g_menuSubChoice = 0;
int32_t g_frontEndRequest = 0;
int32_t g_reloadBeforeStart = 0;
int32_t g_difficulty = 0;
int32_t g_trialOption = 0;
int32_t g_topOutFlag = 0;
int64_t g_flowValue = 0;
int64_t g_flowValueSaved = 0;
int32_t g_flowWord = 0;
float g_startSetting = 0.0f;
