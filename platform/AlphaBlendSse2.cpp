// The vector alpha blend: eight pixels at a time with SSE2 intrinsics, each channel in 16-bit
// lanes; a row's last (width mod 8) pixels are blended one by one. Every pixel equals the software
// path's: the signed difference times alpha fits a lane (|63 x 256| < 2^15) and the arithmetic
// shift floors it.
#include "AlphaBlendJob.h"
#include "Blitters.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)

// Eight pixels of one format. Red and blue: (S - D) x alpha, floored by the arithmetic shift.
// Green is taken in place (its difference is 32 times the channel's) and weighed with the high
// half of the product by alpha x 8, which floors the same (S - D) x alpha / 256. The three steps
// are added to the destination pixels as in BlendPixel.
template <int kFormat>
void BlendRowVector(const uint16_t* source, uint16_t* destination, int width, int16_t alpha, uint16_t key) {
  using L = BlendLayout<kFormat>;
  const __m128i vAlpha = _mm_set1_epi16(alpha);
  const __m128i vAlphaTimes8 = _mm_set1_epi16(static_cast<int16_t>(alpha * 8));
  const __m128i vKey = _mm_set1_epi16(static_cast<int16_t>(key));
  const __m128i blueBits = _mm_set1_epi16(0x1F);
  const __m128i greenInPlace = _mm_set1_epi16(static_cast<int16_t>(L::kGreenBits << 5));
  int i = 0;
  for (; i + 8 <= width; i += 8) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i keep = _mm_cmpeq_epi16(s, vKey);
    if (_mm_movemask_epi8(keep) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(destination + i));
    __m128i sr = _mm_srli_epi16(s, L::kRedShift), dr = _mm_srli_epi16(d, L::kRedShift);
    if constexpr (kFormat == 15) {  // bit 15 is not a channel
      sr = _mm_and_si128(sr, blueBits);
      dr = _mm_and_si128(dr, blueBits);
    }
    const __m128i red =
        _mm_slli_epi16(_mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(sr, dr), vAlpha), 8), L::kRedShift);
    const __m128i green = _mm_slli_epi16(
        _mm_mulhi_epi16(_mm_sub_epi16(_mm_and_si128(s, greenInPlace), _mm_and_si128(d, greenInPlace)),
                        vAlphaTimes8),
        5);
    const __m128i blue = _mm_srai_epi16(
        _mm_mullo_epi16(_mm_sub_epi16(_mm_and_si128(s, blueBits), _mm_and_si128(d, blueBits)), vAlpha), 8);
    const __m128i blended = _mm_add_epi16(d, _mm_add_epi16(red, _mm_add_epi16(green, blue)));
    const __m128i out = _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, blended));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), out);
  }
  BlendRow<kFormat>(source + i, destination + i, width - i, alpha, key);
}

#else

// Without SSE2 the start-up never sets g_mmxAvailable; this keeps the routine whole.
template <int kFormat>
void BlendRowVector(const uint16_t* source, uint16_t* destination, int width, int16_t alpha, uint16_t key) {
  BlendRow<kFormat>(source, destination, width, alpha, key);
}

#endif

}  // namespace

int AlphaBlendMmx(HostSurface* source, HostSurface* destination, int sl, int st, int sr, int sb, int x, int y,
                  int /*unused*/, uint16_t alpha, uint16_t key, uint16_t format) {
  if (!g_mmxAvailable) return 0;
  return RunBlend(source, destination, x, y, HostRect{sl, st, sr, sb}, alpha, key, format,
                  [](int rowFormat, const uint16_t* from, uint16_t* to, int width, int16_t alpha16,
                     uint16_t rowKey) {
                    if (rowFormat == 15)
                      BlendRowVector<15>(from, to, width, alpha16, rowKey);
                    else
                      BlendRowVector<16>(from, to, width, alpha16, rowKey);
                  });
}
