#include "HostBlit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "KeySpans.h"

namespace {

inline uint16_t* RowOf(HostSurface* s, int y) {
  return s->pixels + static_cast<size_t>(y) * (s->pitch / 2);
}

inline HostRect Intersect(const HostRect& a, const HostRect& b) {
  return HostRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
}

inline int IsEmpty(const HostRect& r) { return r.left >= r.right || r.top >= r.bottom; }

// One blit, fully described: the unclipped rectangles fix the pixel mapping, `area` is the part of
// the destination that may be written.
struct BlitJob {
  HostSurface* dst;
  HostSurface* src;
  HostRect dstRect;
  HostRect srcRect;
  HostRect area;
  unsigned flags;
  uint16_t fillColour;
};

void FillArea(const BlitJob& job) {
  const int width = job.area.right - job.area.left;
  for (int y = job.area.top; y < job.area.bottom; ++y) {
    std::fill_n(RowOf(job.dst, y) + job.area.left, width, job.fillColour);
  }
}

// Source row for a destination row, through the unclipped rectangles (nearest neighbour, sampled at
// the pixel's centre), mirrored when asked.
inline int SourceIndex(int offset, int dstSize, int srcSize, int srcStart, int mirror) {
  if (mirror) offset = dstSize - 1 - offset;
  return srcStart + static_cast<int>((static_cast<int64_t>(2 * offset + 1) * srcSize) / (2 * dstSize));
}

void CopySameSize(const BlitJob& job) {
  const int width = job.area.right - job.area.left;
  const int srcX = job.srcRect.left + (job.area.left - job.dstRect.left);
  const int mirrorY = (job.flags & kBlitMirrorY) != 0;
  const int dstHeight = job.dstRect.bottom - job.dstRect.top;
  for (int y = job.area.top; y < job.area.bottom; ++y) {
    int offset = y - job.dstRect.top;
    int sy = job.srcRect.top + (mirrorY ? dstHeight - 1 - offset : offset);
    std::memmove(RowOf(job.dst, y) + job.area.left, RowOf(job.src, sy) + srcX, width * 2u);
  }
}

void CopyKeyedSameSize(const BlitJob& job, const HostKeySpans& spans) {
  const int mirrorY = (job.flags & kBlitMirrorY) != 0;
  const int dstHeight = job.dstRect.bottom - job.dstRect.top;
  const int shift = job.dstRect.left - job.srcRect.left;  // destination column = source column + shift
  const int windowLeft = job.area.left - shift;
  const int windowRight = job.area.right - shift;
  for (int y = job.area.top; y < job.area.bottom; ++y) {
    int offset = y - job.dstRect.top;
    int sy = job.srcRect.top + (mirrorY ? dstHeight - 1 - offset : offset);
    const uint16_t* srcRow = RowOf(job.src, sy);
    uint16_t* dstRow = RowOf(job.dst, y);
    const KeyRun* run = spans.runs + spans.rowFirst[sy];
    const KeyRun* end = spans.runs + spans.rowFirst[sy + 1];
    for (; run < end; ++run) {
      int left = std::max(run->start, windowLeft);
      int right = std::min(run->start + run->length, windowRight);
      if (left < right) std::memcpy(dstRow + left + shift, srcRow + left, (right - left) * 2u);
    }
  }
}

void CopyMapped(const BlitJob& job) {
  static std::vector<int> columns;
  const int dstWidth = job.dstRect.right - job.dstRect.left;
  const int dstHeight = job.dstRect.bottom - job.dstRect.top;
  const int srcWidth = job.srcRect.right - job.srcRect.left;
  const int srcHeight = job.srcRect.bottom - job.srcRect.top;
  const int width = job.area.right - job.area.left;
  columns.resize(width);
  for (int i = 0; i < width; ++i) {
    columns[i] = SourceIndex(job.area.left + i - job.dstRect.left, dstWidth, srcWidth,
                             job.srcRect.left, (job.flags & kBlitMirrorX) != 0);
  }
  const int* map = columns.data();
  const int keyed = (job.flags & kBlitKeyed) != 0;
  const uint16_t key = job.src->colourKey;
  int previousSy = -1;
  for (int y = job.area.top; y < job.area.bottom; ++y) {
    int sy = SourceIndex(y - job.dstRect.top, dstHeight, srcHeight, job.srcRect.top,
                         (job.flags & kBlitMirrorY) != 0);
    const uint16_t* srcRow = RowOf(job.src, sy);
    uint16_t* dstRow = RowOf(job.dst, y) + job.area.left;
    if (keyed) {
      for (int i = 0; i < width; ++i) {
        uint16_t p = srcRow[map[i]];
        if (p != key) dstRow[i] = p;
      }
    } else if (sy == previousSy) {
      std::memcpy(dstRow, RowOf(job.dst, y - 1) + job.area.left, width * 2u);
    } else {
      for (int i = 0; i < width; ++i) dstRow[i] = srcRow[map[i]];
    }
    previousSy = sy;
  }
}

void RunJob(const BlitJob& job) {
  if (job.flags & kBlitFill) {
    FillArea(job);
    return;
  }
  const int sameSize = job.dstRect.right - job.dstRect.left == job.srcRect.right - job.srcRect.left &&
                       job.dstRect.bottom - job.dstRect.top == job.srcRect.bottom - job.srcRect.top;
  if (sameSize && !(job.flags & kBlitMirrorX)) {
    if (!(job.flags & kBlitKeyed)) {
      CopySameSize(job);
      return;
    }
    if (const HostKeySpans* spans = GetKeySpans(job.src)) {
      CopyKeyedSameSize(job, *spans);
      return;
    }
  }
  CopyMapped(job);
}

// A copy of the source rectangle, for a blit whose source and destination overlap in one surface.
HostSurface* CopyOfRegion(HostSurface* src, const HostRect& rect) {
  HostSurface* copy = HostCreateSurface(rect.right - rect.left, rect.bottom - rect.top,
                                        kHostMemorySystem, src->colourKey);
  if (!copy) return nullptr;
  for (int y = rect.top; y < rect.bottom; ++y) {
    std::memcpy(RowOf(copy, y - rect.top), RowOf(src, y) + rect.left, (rect.right - rect.left) * 2u);
  }
  return copy;
}

}  // namespace

int HostBlit(HostSurface* dst, const HostRect* dstRect, HostSurface* src, const HostRect* srcRect,
             unsigned flags, uint16_t fillColour) {
  if (!dst || dst->locked) return 0;
  const int fill = (flags & kBlitFill) != 0;
  if (!fill && (!src || src->locked)) return 0;

  const HostRect dstBounds{0, 0, dst->width, dst->height};
  BlitJob job{dst, src, dstRect ? *dstRect : dstBounds, HostRect{}, HostRect{}, flags, fillColour};
  if (IsEmpty(job.dstRect)) return 0;
  if (!fill) {
    const HostRect srcBounds{0, 0, src->width, src->height};
    job.srcRect = srcRect ? *srcRect : srcBounds;
    if (IsEmpty(job.srcRect)) return 0;
    if (job.srcRect.left < 0 || job.srcRect.top < 0 || job.srcRect.right > src->width ||
        job.srcRect.bottom > src->height) {
      return 0;
    }
  }

  HostSurface* overlapCopy = nullptr;
  if (!fill && src == dst && !IsEmpty(Intersect(job.srcRect, job.dstRect))) {
    overlapCopy = CopyOfRegion(src, job.srcRect);
    if (!overlapCopy) return 0;
    job.src = overlapCopy;
    job.srcRect = HostRect{0, 0, overlapCopy->width, overlapCopy->height};
  }

  const int clipCount = dst->clipCount > 0 ? dst->clipCount : 1;
  for (int i = 0; i < clipCount; ++i) {
    HostRect clip = dst->clipCount > 0 ? Intersect(dst->clipRects[i], dstBounds) : dstBounds;
    job.area = Intersect(job.dstRect, clip);
    if (!IsEmpty(job.area)) RunJob(job);
  }
  HostTouchSurface(dst);
  HostReleaseSurface(overlapCopy);
  return 1;
}
