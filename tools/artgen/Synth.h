// A small synthesiser for the game's samples: float waves at 11,025 Hz, tones with pitch glides
// and decays, seeded noise, filters that can run round a loop, and the cut to unsigned 8 bits.
//
// A looped sample is made as one period of a periodic sound: its tones have whole numbers of
// cycles in the loop, its events wrap round the end, and its filters run "circular" (twice round
// the loop, keeping the second pass), so the last sample runs on into the first without a step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using Wave = std::vector<float>;

constexpr int kSynthRate = 11025;

int SamplesFor(double seconds);

enum ToneShape { kToneSine, kToneTriangle, kToneSoftSquare, kToneBrass };

struct Tone {
  double startHz, endHz;  // an exponential glide from one to the other over the tone
  double amplitude;
  double attackSeconds;   // a linear rise
  double decaySeconds;    // the time constant of the exponential fall; 0 holds the level
  double releaseSeconds;  // a linear fall at the tone's end (0: none)
  ToneShape shape;
  double vibratoHz, vibratoDepth;  // depth as a fraction of the pitch
};

// Adds `length` samples of the tone at `start`; with `wrap` the part past the end goes on at the
// start of the wave. Partials above the Nyquist limit are left out.
void AddTone(Wave& wave, int start, int length, const Tone& tone, int wrap);

// White noise in -1..1 from the game's generator seeded with `seed`.
Wave MakeNoise(int length, uint32_t seed);

// Filters in place. With `circular` the wave is taken as one period of a loop.
void LowPass(Wave& wave, double cutoffHz, int circular);
void HighPass(Wave& wave, double cutoffHz, int circular);
void BandPass(Wave& wave, double centreHz, double q, int circular);

// Multiplies the wave by envelope(i), i the sample index.
template <typename Envelope>
void Shape(Wave& wave, Envelope envelope) {
  for (size_t i = 0; i < wave.size(); ++i)
    wave[i] = static_cast<float>(wave[i] * envelope(static_cast<int>(i)));
}

// Adds `from` times `gain` at `start` (wrapping round the end with `wrap`).
void Mix(Wave& to, const Wave& from, int start, double gain, int wrap);
// Fades the first `in` and the last `out` samples from and to silence.
void FadeEnds(Wave& wave, int in, int out);
void RemoveMean(Wave& wave);
// Turns a loop round (its last sample runs on into its first) so that it starts at the sample
// where it and the one before it lie closest to silence together.
void StartAtQuietestCrossing(Wave& wave);
// Scales the wave so its largest magnitude is `peak` (0..1).
void Normalise(Wave& wave, double peak);

// Unsigned 8-bit samples, 128 for silence.
std::vector<uint8_t> ToUnsigned8(const Wave& wave);
