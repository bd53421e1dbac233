#include "HostBlit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "HostBlitVectors.h"
#include "HostScratchBuffer.h"
#include "KeySpans.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// The wider vectors are compiled for this one function and used only when the processor has them.
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define HOST_BLIT_AVX2 1
#endif

namespace {

// ---------------------------------------------------------------------------------------------------
// Vector levels.

int ProcessorVectorLevel() {
#if defined(HOST_BLIT_AVX2)
  static const int level = __builtin_cpu_supports("avx2") ? kBlitVectorsAvx2 : kBlitVectorsSse2;
  return level;
#elif defined(__SSE2__)
  return kBlitVectorsSse2;
#else
  return kBlitVectorsNone;
#endif
}

int g_vectorLimit = kBlitVectorsAvx2;

inline int BlitVectorLevel() { return std::min(g_vectorLimit, ProcessorVectorLevel()); }

// ---------------------------------------------------------------------------------------------------
// Working buffers, kept from one blit to the next.

CScratchBuffer<uint16_t> g_overlapRows;  // source rows of a blit within one surface
CScratchBuffer<int32_t> g_columnMap;     // source column of each destination column drawn
CScratchBuffer<int32_t> g_firstColumn;   // first destination offset of each source column
CScratchBuffer<int32_t> g_rowIntervals;  // destination columns drawn in the current keyed row

// ---------------------------------------------------------------------------------------------------
// Rectangles and rows.

inline HostRect Intersect(const HostRect& a, const HostRect& b) {
  return HostRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
}

inline int IsEmpty(const HostRect& r) { return r.left >= r.right || r.top >= r.bottom; }

// Destination coordinates are kept within +-2^29, so no size or offset worked out from them can
// overflow.
constexpr int kFarthestCoordinate = 1 << 29;

inline int WithinReach(const HostRect& r) {
  auto near = [](int v) { return v >= -kFarthestCoordinate && v <= kFarthestCoordinate; };
  return near(r.left) && near(r.top) && near(r.right) && near(r.bottom);
}

inline uint16_t* RowOf(HostSurface* s, int y) { return s->pixels + static_cast<size_t>(y) * (s->pitch / 2); }

// The pixels an unkeyed blit reads: the source surface itself or, for a blit within one surface
// whose rectangles overlap, a copy of the source rectangle's whole rows taken before anything is
// written. (Keyed blits read the packed pixels of the key spans, which are such a copy already.)
struct SourceRows {
  const uint16_t* first;  // row `firstRow`
  int firstRow;
  size_t pitch;  // in pixels
  const uint16_t* Row(int y) const { return first + static_cast<size_t>(y - firstRow) * pitch; }
};

// One blit, fully described: the unclipped rectangles fix the pixel mapping, `area` is the part of
// the destination that may be written.
struct BlitJob {
  HostSurface* dst;
  HostSurface* src;
  SourceRows rows;
  const HostKeySpans* spans;  // for keyed blits
  HostRect dstRect;
  HostRect srcRect;
  HostRect area;
  unsigned flags;
  uint16_t fillColour;
  int vectors;  // HostBlitVectorLevel
};

// Nearest neighbour sampled at the pixel's centre: destination offset u of dstSize takes source
// offset floor((u + 1/2) x srcSize / dstSize), mirrored when asked.
inline int SourceOffset(int u, int dstSize, int srcSize, int mirror) {
  if (mirror) u = dstSize - 1 - u;
  return static_cast<int>((2 * static_cast<int64_t>(u) + 1) * srcSize / (2 * static_cast<int64_t>(dstSize)));
}

// ---------------------------------------------------------------------------------------------------
// Pixel movers.

// Short runs are the rule in sprite art, so runs of up to 32 pixels are moved with two
// fixed-size copies, the second flush with the run's end (where they overlap both write the same
// values), instead of a call per run. Source and destination never overlap here.
inline void CopyPixels(uint16_t* dst, const uint16_t* src, int count) {
  if (count > 32) {
    std::memcpy(dst, src, static_cast<size_t>(count) * 2);
  } else if (count >= 16) {
    std::memcpy(dst, src, 32);
    std::memcpy(dst + count - 16, src + count - 16, 32);
  } else if (count >= 8) {
    std::memcpy(dst, src, 16);
    std::memcpy(dst + count - 8, src + count - 8, 16);
  } else if (count >= 4) {
    std::memcpy(dst, src, 8);
    std::memcpy(dst + count - 4, src + count - 4, 8);
  } else if (count >= 2) {
    std::memcpy(dst, src, 4);
    std::memcpy(dst + count - 2, src + count - 2, 4);
  } else if (count == 1) {
    *dst = *src;
  }
}

// dst[i] = src[count - 1 - i].
inline void CopyPixelsReversedPlain(uint16_t* dst, const uint16_t* src, int count) {
  for (int i = 0; i < count; ++i) dst[i] = src[count - 1 - i];
}

#if defined(__SSE2__)
void CopyPixelsReversedSse2(uint16_t* dst, const uint16_t* src, int count) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + count - 8 - i));
    v = _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
    v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));
    v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
  }
  CopyPixelsReversedPlain(dst + i, src, count - i);
}
#endif

#if defined(HOST_BLIT_AVX2)
__attribute__((target("avx2"))) void CopyPixelsReversedAvx2(uint16_t* dst, const uint16_t* src, int count) {
  // Reverses the pixels within each 128-bit half, then swaps the halves.
  const __m256i order = _mm256_setr_epi8(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1,  //
                                         14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1);
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + count - 16 - i));
    v = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, order), _MM_SHUFFLE(1, 0, 3, 2));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), v);
  }
  CopyPixelsReversedPlain(dst + i, src, count - i);
}
#endif

inline void CopyPixelsReversed(uint16_t* dst, const uint16_t* src, int count, int vectors) {
#if defined(HOST_BLIT_AVX2)
  if (vectors >= kBlitVectorsAvx2) return CopyPixelsReversedAvx2(dst, src, count);
#endif
#if defined(__SSE2__)
  if (vectors >= kBlitVectorsSse2) return CopyPixelsReversedSse2(dst, src, count);
#endif
  (void)vectors;
  CopyPixelsReversedPlain(dst, src, count);
}

// ---------------------------------------------------------------------------------------------------
// The blit kinds.

void FillArea(const BlitJob& job) {
  const int width = job.area.right - job.area.left;
  for (int y = job.area.top; y < job.area.bottom; ++y) {
    std::fill_n(RowOf(job.dst, y) + job.area.left, width, job.fillColour);
  }
}

// Source row of a same-size blit for destination row y.
inline int SameSizeSourceRow(const BlitJob& job, int y) {
  const int offset = y - job.dstRect.top;
  const int height = job.dstRect.bottom - job.dstRect.top;
  return job.srcRect.top + ((job.flags & kBlitMirrorY) ? height - 1 - offset : offset);
}

void CopySameSize(const BlitJob& job) {
  const int width = job.area.right - job.area.left;
  const int mirrorX = (job.flags & kBlitMirrorX) != 0;
  // Leftmost source column read; mirrored, destination column x reads column edge - x.
  const int edge = job.dstRect.left + job.srcRect.right - 1;
  const int srcX =
      mirrorX ? edge - (job.area.right - 1) : job.srcRect.left + (job.area.left - job.dstRect.left);
  for (int y = job.area.top; y < job.area.bottom; ++y) {
    const uint16_t* from = job.rows.Row(SameSizeSourceRow(job, y)) + srcX;
    uint16_t* to = RowOf(job.dst, y) + job.area.left;
    if (mirrorX) {
      CopyPixelsReversed(to, from, width, job.vectors);
    } else {
      std::memcpy(to, from, static_cast<size_t>(width) * 2);
    }
  }
}

// The runs of source row sy that reach into source columns [left, right).
inline const KeyRun* FirstRunReaching(const HostKeySpans& spans, int sy, int left) {
  const KeyRun* first = spans.runs + spans.rowFirst[sy];
  const KeyRun* end = spans.runs + spans.rowFirst[sy + 1];
  if (first == end || first->start + first->length > left) return first;
  return std::partition_point(first, end,
                              [left](const KeyRun& run) { return run.start + run.length <= left; });
}

void CopyKeyedSameSize(const BlitJob& job) {
  // Everything the loops read is held in locals, which the copies cannot touch.
  const KeyRun* const runs = job.spans->runs;
  const int32_t* const rowFirst = job.spans->rowFirst;
  const uint16_t* const packed = job.spans->pixels;
  const size_t dstPitch = static_cast<size_t>(job.dst->pitch / 2);
  const int mirrorX = (job.flags & kBlitMirrorX) != 0;
  const int rowStep = (job.flags & kBlitMirrorY) ? -1 : 1;
  const int rows = job.area.bottom - job.area.top;
  int sy = SameSizeSourceRow(job, job.area.top);
  uint16_t* dstRow = job.dst->pixels + job.area.top * dstPitch;
  // Unmirrored, destination column = source column + shift; mirrored, = edge - source column.
  const int shift = job.dstRect.left - job.srcRect.left;
  const int edge = job.dstRect.left + job.srcRect.right - 1;
  const int windowLeft = mirrorX ? edge - (job.area.right - 1) : job.area.left - shift;
  const int windowRight = mirrorX ? edge - job.area.left + 1 : job.area.right - shift;
  if (!mirrorX && windowLeft <= 0 && windowRight >= job.src->width) {
    // Whole rows, as for a sprite frame drawn where it fits: every run in full.
    for (int i = 0; i < rows; ++i, sy += rowStep, dstRow += dstPitch) {
      const KeyRun* end = runs + rowFirst[sy + 1];
      for (const KeyRun* run = runs + rowFirst[sy]; run < end; ++run) {
        CopyPixels(dstRow + (shift + run->start), packed + run->pixel, run->length);
      }
    }
    return;
  }
  const int vectors = job.vectors;
  for (int i = 0; i < rows; ++i, sy += rowStep, dstRow += dstPitch) {
    const KeyRun* end = runs + rowFirst[sy + 1];
    for (const KeyRun* run = FirstRunReaching(*job.spans, sy, windowLeft);
         run < end && run->start < windowRight; ++run) {
      const int left = std::max<int>(run->start, windowLeft);
      const int right = std::min(run->start + run->length, windowRight);
      const uint16_t* from = packed + (run->pixel + (left - run->start));
      if (mirrorX) {
        CopyPixelsReversed(dstRow + (edge - (right - 1)), from, right - left, vectors);
      } else {
        CopyPixels(dstRow + (left + shift), from, right - left);
      }
    }
  }
}

// Source column of each destination column of the area.
const int32_t* MapColumns(const BlitJob& job) {
  const int width = job.area.right - job.area.left;
  int32_t* map = g_columnMap.Reserve(static_cast<size_t>(width));
  if (!map) return nullptr;
  const int dstWidth = job.dstRect.right - job.dstRect.left, srcWidth = job.srcRect.right - job.srcRect.left;
  const int mirrorX = (job.flags & kBlitMirrorX) != 0;
  for (int i = 0; i < width; ++i) {
    map[i] =
        job.srcRect.left + SourceOffset(job.area.left + i - job.dstRect.left, dstWidth, srcWidth, mirrorX);
  }
  return map;
}

inline int StretchedSourceRow(const BlitJob& job, int y) {
  return job.srcRect.top + SourceOffset(y - job.dstRect.top, job.dstRect.bottom - job.dstRect.top,
                                        job.srcRect.bottom - job.srcRect.top,
                                        (job.flags & kBlitMirrorY) != 0);
}

int CopyStretched(const BlitJob& job) {
  const int32_t* map = MapColumns(job);
  if (!map) return 0;
  const int width = job.area.right - job.area.left;
  int previousSy = -1;
  for (int y = job.area.top; y < job.area.bottom; ++y) {
    const int sy = StretchedSourceRow(job, y);
    uint16_t* to = RowOf(job.dst, y) + job.area.left;
    if (sy == previousSy) {
      std::memcpy(to, RowOf(job.dst, y - 1) + job.area.left, static_cast<size_t>(width) * 2);
    } else {
      const uint16_t* from = job.rows.Row(sy);
      for (int i = 0; i < width; ++i) to[i] = from[map[i]];
    }
    previousSy = sy;
  }
  return 1;
}

// A keyed stretch draws, for each run of opaque source pixels, the destination columns that map
// into it: the mapping is monotonic, so they are one unbroken stretch of columns, found through
// the first destination offset of each source column. Rows that repeat a source row copy the
// stretches of the row above.
int CopyKeyedStretched(const BlitJob& job) {
  const HostKeySpans& spans = *job.spans;
  const int32_t* map = MapColumns(job);
  const int srcWidth = job.srcRect.right - job.srcRect.left, dstWidth = job.dstRect.right - job.dstRect.left;
  int32_t* firstOffset = g_firstColumn.Reserve(static_cast<size_t>(srcWidth) + 1);
  // At most one stretch per run, and the runs within the source rectangle alternate with the key.
  int32_t* intervals = g_rowIntervals.Reserve(static_cast<size_t>(srcWidth) + 2);
  if (!map || !firstOffset || !intervals) return 0;
  // firstOffset[c] = smallest unmirrored destination offset u whose source offset is at least c:
  // floor((2u + 1) srcWidth / (2 dstWidth)) >= c  <=>  u >= (2 c dstWidth - srcWidth) / (2 srcWidth).
  for (int c = 0; c <= srcWidth; ++c) {
    const int64_t above = 2 * static_cast<int64_t>(c) * dstWidth - srcWidth;
    const int64_t u = above <= 0 ? 0 : (above + 2 * srcWidth - 1) / (2 * srcWidth);
    firstOffset[c] = static_cast<int32_t>(std::min<int64_t>(u, dstWidth));
  }
  const int mirrorX = (job.flags & kBlitMirrorX) != 0;
  const int windowLeft = job.area.left - job.dstRect.left, windowRight = job.area.right - job.dstRect.left;
  int intervalCount = 0, previousSy = -1;
  for (int y = job.area.top; y < job.area.bottom; ++y) {
    const int sy = StretchedSourceRow(job, y);
    uint16_t* dstRow = RowOf(job.dst, y);
    if (sy == previousSy) {
      const uint16_t* above = RowOf(job.dst, y - 1);
      for (int i = 0; i < intervalCount; i += 2) {
        CopyPixels(dstRow + intervals[i], above + intervals[i], intervals[i + 1] - intervals[i]);
      }
      continue;
    }
    previousSy = sy;
    intervalCount = 0;
    const KeyRun* end = spans.runs + spans.rowFirst[sy + 1];
    for (const KeyRun* run = FirstRunReaching(spans, sy, job.srcRect.left);
         run < end && run->start < job.srcRect.right; ++run) {
      const int s = std::max<int>(run->start, job.srcRect.left) - job.srcRect.left;
      const int e = std::min(run->start + run->length, job.srcRect.right) - job.srcRect.left;
      int lo = mirrorX ? dstWidth - firstOffset[e] : firstOffset[s];
      int hi = mirrorX ? dstWidth - firstOffset[s] : firstOffset[e];
      lo = std::max(lo, windowLeft);
      hi = std::min(hi, windowRight);
      if (lo >= hi) continue;
      uint16_t* to = dstRow + (job.dstRect.left + lo);
      const int32_t* columns = map + (lo - windowLeft);
      const uint16_t* runPixels = spans.pixels + run->pixel;
      const int runStart = run->start;
      for (int i = 0; i < hi - lo; ++i) to[i] = runPixels[columns[i] - runStart];
      intervals[intervalCount++] = job.dstRect.left + lo;
      intervals[intervalCount++] = job.dstRect.left + hi;
    }
  }
  return 1;
}

int RunJob(const BlitJob& job) {
  if (job.flags & kBlitFill) {
    FillArea(job);
    return 1;
  }
  const int sameSize = job.dstRect.right - job.dstRect.left == job.srcRect.right - job.srcRect.left &&
                       job.dstRect.bottom - job.dstRect.top == job.srcRect.bottom - job.srcRect.top;
  const int keyed = (job.flags & kBlitKeyed) != 0;
  if (sameSize) {
    if (keyed) {
      CopyKeyedSameSize(job);
    } else {
      CopySameSize(job);
    }
    return 1;
  }
  return keyed ? CopyKeyedStretched(job) : CopyStretched(job);
}

}  // namespace

namespace {

HostBlitObserver g_blitObserver = nullptr;

}  // namespace

void HostSetBlitObserver(HostBlitObserver observer) { g_blitObserver = observer; }

int HostBlit(HostSurface* dst, const HostRect* dstRect, HostSurface* src, const HostRect* srcRect,
             unsigned flags, uint16_t fillColour) {
  if (!dst || dst->locked) return 0;
  const int fill = (flags & kBlitFill) != 0;
  if (!fill && (!src || src->locked)) return 0;

  const HostRect dstBounds{0, 0, dst->width, dst->height};
  BlitJob job{};
  job.dst = dst;
  job.src = src;
  job.dstRect = dstRect ? *dstRect : dstBounds;
  job.flags = flags;
  job.fillColour = fillColour;
  job.vectors = BlitVectorLevel();
  if (IsEmpty(job.dstRect) || !WithinReach(job.dstRect)) return 0;
  if (fill && g_blitObserver) g_blitObserver(dst, job.dstRect, nullptr, job.dstRect, flags, fillColour);
  if (!fill) {
    job.srcRect = srcRect ? *srcRect : HostRect{0, 0, src->width, src->height};
    if (IsEmpty(job.srcRect)) return 0;
    if (job.srcRect.left < 0 || job.srcRect.top < 0 || job.srcRect.right > src->width ||
        job.srcRect.bottom > src->height) {
      return 0;
    }
    job.rows = SourceRows{src->pixels, 0, static_cast<size_t>(src->pitch / 2)};
    if (g_blitObserver) g_blitObserver(dst, job.dstRect, src, job.srcRect, flags, fillColour);
    if (flags & kBlitKeyed) {
      job.spans = GetKeySpans(src);
      if (!job.spans) return 0;
    }
    // Keyed blits read the packed pixels of the spans, taken before anything is written; the
    // others need a copy of the rows when they read what they write.
    if (!(flags & kBlitKeyed) && src == dst && !IsEmpty(Intersect(job.srcRect, job.dstRect))) {
      const size_t rowPixels = static_cast<size_t>(src->pitch / 2);
      const size_t rowCount = static_cast<size_t>(job.srcRect.bottom - job.srcRect.top);
      uint16_t* copy = g_overlapRows.Reserve(rowPixels * rowCount);
      if (!copy) return 0;
      std::memcpy(copy, job.rows.Row(job.srcRect.top), rowPixels * rowCount * 2);
      job.rows = SourceRows{copy, job.srcRect.top, rowPixels};
    }
  }

  const int clipCount = dst->clipCount > 0 ? dst->clipCount : 1;
  int result = 1;
  for (int i = 0; i < clipCount && result; ++i) {
    const HostRect clip = dst->clipCount > 0 ? Intersect(dst->clipRects[i], dstBounds) : dstBounds;
    job.area = Intersect(job.dstRect, clip);
    if (!IsEmpty(job.area)) result = RunJob(job);
  }
  HostTouchSurface(dst);
  return result;
}

int HostLimitBlitVectors(int level) {
  g_vectorLimit = std::clamp(level, int{kBlitVectorsNone}, int{kBlitVectorsAvx2});
  return BlitVectorLevel();
}
