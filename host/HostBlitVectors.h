// The vector code the blit engine may use, internal to the host layer. The engine takes the best
// the processor has; tests lower the limit so that every path is checked for the same pixels.
#pragma once

enum HostBlitVectorLevel { kBlitVectorsNone = 0, kBlitVectorsSse2 = 1, kBlitVectorsAvx2 = 2 };

// Sets the highest level blits may use and returns the level they use from now on (never more
// than the processor offers).
int HostLimitBlitVectors(int level);
