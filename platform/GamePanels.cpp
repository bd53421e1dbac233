/*
 * Gives the shared menu globals their storage and zero start: card list closed, hover lighting on.
 */
#include "GamePanels.h"

int32_t g_cardListOpen = 0;
float g_menuRepeatTimer = 0.0f;
float g_panelRepeatTimer = 0.0f;
int32_t g_panelHoverOff = 0;
