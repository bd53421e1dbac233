// The one blit routine: colour fill, copy, source-keyed copy, nearest-neighbour stretch and
// left-right / up-down mirror, in any combination that makes sense.
//
// The destination rectangle is clipped to the destination's clip list or, when it has none, to its
// bounds; nothing is ever written outside a surface. Stretching maps every destination pixel back
// to the source through the unclipped rectangles, so a clipped stretch draws exactly the pixels of
// the unclipped one that fall inside.
#pragma once

#include "HostSurface.h"

enum HostBlitFlags : unsigned {
  kBlitKeyed = 0x1,    // skip source pixels equal to the source's colour key
  kBlitMirrorX = 0x2,  // left-right
  kBlitMirrorY = 0x4,  // up-down
  kBlitFill = 0x8,     // fill the destination rectangle with fillColour; the source is not used
};

// Null rectangles mean the whole surface. Returns 1, also when clipping leaves nothing to draw;
// 0 for a null surface, an empty or inverted rectangle, a source rectangle outside its surface, a
// destination rectangle reaching beyond +-2^29, a locked surface, or when memory runs out.
int HostBlit(HostSurface* dst, const HostRect* dstRect, HostSurface* src, const HostRect* srcRect,
             unsigned flags, uint16_t fillColour = 0);

// A measuring aid for the benchmarks: when set, every blit that passes the checks above is told to
// the observer before it is done (null turns it off). The game never sets one.
using HostBlitObserver = void (*)(const HostSurface* dst, const HostRect& dstRect, const HostSurface* src,
                                  const HostRect& srcRect, unsigned flags, uint16_t fillColour);
void HostSetBlitObserver(HostBlitObserver observer);
