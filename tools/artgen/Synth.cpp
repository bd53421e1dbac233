/*
 * Sums oscillators and noise into float waves, filters and levels them in place, then cuts them to
 * bytes. Tones and mixes add to what the wave already holds, so levels may pass 1 on the way;
 * Normalise brings the peak back before ToUnsigned8, which clips whatever still lies outside
 * -1..1. RemoveMean belongs before FadeEnds, since subtracting a mean afterwards would lift the
 * faded ends off silence. The one state kept between calls is the game's random generator, which
 * MakeNoise reseeds.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "Random.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNyquist = kSynthRate / 2.0;

// One cycle of the shape at phase p (radians), keeping partials below `limitHz` for a tone at hz.
double ShapeAt(ToneShape shape, double p, double hz) {
  switch (shape) {
    case kToneSine:
      return std::sin(p);
    case kToneTriangle: {
      double sum = 0;
      // Odd partials with alternating signs, falling as 1/k². At 1,000 Hz the limit is 4,961 Hz,
      // so k = 1 and 3 sound and 5 is dropped. The factor 8/π² brings the full series to a peak of
      // 1.
      for (int k = 1; k < 12 && k * hz < kNyquist * 0.9; k += 2)
        sum += ((k / 2) % 2 ? -1.0 : 1.0) * std::sin(k * p) / (k * k);
      return sum * 8.0 / (kPi * kPi);
    }
    case kToneSoftSquare: {
      double sum = 0;
      const double weights[] = {1.0, 0.33, 0.15, 0.07};
      for (int n = 0; n < 4; ++n) {
        const int k = 2 * n + 1;
        if (k * hz < kNyquist * 0.9) sum += weights[n] * std::sin(k * p);
      }
      return sum * 0.8;
    }
    case kToneBrass: {
      double sum = 0;
      for (int k = 1; k <= 8 && k * hz < kNyquist * 0.9; ++k)
        sum += std::sin(k * p) / (0.6 * k + 0.4 * k * k);
      return sum * 0.8;
    }
  }
  return 0;
}

struct Biquad {
  double b0, b1, b2, a1, a2;
};

// The coefficients must already be divided by a0. The input is copied because the output
// overwrites the wave. A circular run's first pass only loads the four history values, so sample 0
// is then filtered as if the loop's end came before it.
void RunBiquad(Wave& wave, const Biquad& f, int circular) {
  if (wave.empty()) return;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  const Wave input = wave;
  for (int pass = circular ? 0 : 1; pass < 2; ++pass) {
    for (size_t i = 0; i < input.size(); ++i) {
      const double x = input[i];
      const double y = f.b0 * x + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      if (pass == 1) wave[i] = static_cast<float>(y);
    }
  }
}

// The usual second-order sections, from the bilinear transform.
Biquad MakeFilter(int kind, double hz, double q) {
  // Holding the frequency below Nyquist keeps sin(w), and so alpha, above zero, which the filter
  // needs to stay stable; q must be positive for the same reason.
  const double w = 2 * kPi * std::min(hz, kNyquist * 0.95) / kSynthRate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
  const double a0 = 1 + alpha;
  Biquad f{};
  if (kind == 0) {  // low pass
    f = Biquad{(1 - c) / 2, 1 - c, (1 - c) / 2, -2 * c, 1 - alpha};
  } else if (kind == 1) {  // high pass
    f = Biquad{(1 + c) / 2, -(1 + c), (1 + c) / 2, -2 * c, 1 - alpha};
  } else {  // band pass, 0 dB at the centre
    f = Biquad{alpha, 0, -alpha, -2 * c, 1 - alpha};
  }
  f.b0 /= a0;
  f.b1 /= a0;
  f.b2 /= a0;
  f.a1 /= a0;
  f.a2 /= a0;
  return f;
}

}  // namespace

int SamplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSynthRate)); }

void AddTone(Wave& wave, int start, int length, const Tone& tone, int wrap) {
  const int size = static_cast<int>(wave.size());
  if (size == 0 || length <= 0) return;
  double phase = 0;
  const double attack = tone.attackSeconds * kSynthRate, release = tone.releaseSeconds * kSynthRate;
  const double decay = tone.decaySeconds * kSynthRate;
  // The glide is even in pitch, not in hertz: from 400 to 100 Hz the ratio is 0.25, and halfway
  // the tone is at 400 × 0.25^0.5 = 200 Hz. startHz must not be zero, even for a steady tone.
  const double ratio = tone.endHz / tone.startHz;
  for (int n = 0; n < length; ++n) {
    int at = start + n;
    if (wrap) {
      at %= size;
    } else if (at >= size) {
      break;
    }
    if (at < 0) continue;
    const double t = static_cast<double>(n) / length;
    double hz = tone.startHz * std::pow(ratio, t);
    if (tone.vibratoDepth > 0)
      hz *= 1 + tone.vibratoDepth * std::sin(2 * kPi * tone.vibratoHz * n / kSynthRate);
    double level = tone.amplitude;
    if (attack > 0 && n < attack) level *= n / attack;
    if (decay > 0) level *= std::exp(-n / decay);
    if (release > 0 && n > length - release) level *= (length - n) / release;
    wave[at] += static_cast<float>(level * ShapeAt(tone.shape, phase, hz));
    // Phase is summed step by step, so a changing pitch bends the wave without a jump; sin(hz ×
    // time) would not.
    phase += 2 * kPi * hz / kSynthRate;
  }
}

Wave MakeNoise(int length, uint32_t seed) {
  // Reseeding makes the noise the same on each run, but also restarts the sequence for any later
  // GameRandom call.
  SeedGameRandom(seed);
  Wave wave(static_cast<size_t>(std::max(length, 0)));
  for (float& v : wave) v = static_cast<float>(GameRandom() * (2.0 / kGameRandomMax) - 1.0);
  return wave;
}

void LowPass(Wave& wave, double cutoffHz, int circular) {
  RunBiquad(wave, MakeFilter(0, cutoffHz, 0.7071), circular);
}
void HighPass(Wave& wave, double cutoffHz, int circular) {
  RunBiquad(wave, MakeFilter(1, cutoffHz, 0.7071), circular);
}
void BandPass(Wave& wave, double centreHz, double q, int circular) {
  RunBiquad(wave, MakeFilter(2, centreHz, q), circular);
}

void Mix(Wave& to, const Wave& from, int start, double gain, int wrap) {
  const int size = static_cast<int>(to.size());
  if (size == 0) return;
  for (size_t i = 0; i < from.size(); ++i) {
    int at = start + static_cast<int>(i);
    if (wrap) {
      // The second modulo handles a negative start: in a wave of 10, -3 gives -3, then 7.
      at = ((at % size) + size) % size;
    } else if (at < 0 || at >= size) {
      continue;
    }
    to[at] += static_cast<float>(from[i] * gain);
  }
}

void FadeEnds(Wave& wave, int in, int out) {
  const int size = static_cast<int>(wave.size());
  for (int i = 0; i < in && i < size; ++i) wave[i] *= static_cast<float>(i) / in;
  // The outermost sample is multiplied by exactly 0. Where the two fades overlap in a short wave,
  // both apply.
  for (int i = 0; i < out && i < size; ++i) wave[size - 1 - i] *= static_cast<float>(i) / out;
}

void RemoveMean(Wave& wave) {
  if (wave.empty()) return;
  double sum = 0;
  for (float v : wave) sum += v;
  const float mean = static_cast<float>(sum / wave.size());
  for (float& v : wave) v -= mean;
}

void StartAtQuietestCrossing(Wave& wave) {
  const size_t n = wave.size();
  if (n < 2) return;
  size_t best = 0;
  // Rotation 0 is judged by the last and first samples, the pair that meets at the join; a tie
  // keeps the earliest place.
  float bestLevel = std::fabs(wave[n - 1]) + std::fabs(wave[0]);
  for (size_t i = 1; i < n; ++i) {
    const float level = std::fabs(wave[i - 1]) + std::fabs(wave[i]);
    if (level < bestLevel) {
      bestLevel = level;
      best = i;
    }
  }
  std::rotate(wave.begin(), wave.begin() + static_cast<long>(best), wave.end());
}

void Normalise(Wave& wave, double peak) {
  float largest = 0;
  for (float v : wave) largest = std::max(largest, std::fabs(v));
  // A silent wave stays as it is, which avoids dividing by zero.
  if (largest <= 0) return;
  const float scale = static_cast<float>(peak / largest);
  for (float& v : wave) v *= scale;
}

std::vector<uint8_t> ToUnsigned8(const Wave& wave) {
  std::vector<uint8_t> out(wave.size());
  for (size_t i = 0; i < wave.size(); ++i) {
    // Scaling by 127 keeps the range even about silence: -1 gives 1, 0 gives 128 and 1 gives 255,
    // so byte 0 is never written.
    const long v = std::lround(128.0 + 127.0 * std::clamp(static_cast<double>(wave[i]), -1.0, 1.0));
    out[i] = static_cast<uint8_t>(std::clamp(v, 1L, 255L));
  }
  return out;
}
