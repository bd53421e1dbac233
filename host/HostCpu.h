// What the processor offers.
#pragma once

// 1 when the SSE2 instructions are there (always on x86-64; 0 elsewhere).
int HostHasSse2();
