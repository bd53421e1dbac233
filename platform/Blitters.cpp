#include "Blitters.h"

int32_t g_mmxAvailable = 0;
