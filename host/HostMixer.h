// The sample mixer: many voices of unsigned 8-bit mono samples at 11,025 Hz, added to a 16-bit
// output stream at the device's rate.
//
// Pure functions over plain voice records, so the mixer runs the same in the audio callback, in
// the tests and in the benchmark. Each output frame is interpolated linearly between two source
// samples; a looping voice interpolates from its last sample into its first, so a sample that was
// cut to loop cleanly plays without a click at the seam. The voices are summed in 32 bits and the
// sum goes through a soft limiter: a loud chord bends towards full scale and never wraps round.
#pragma once

#include <cstdint>

constexpr int kHostSampleRate = 11025;
constexpr int32_t kHostFullVolume = 256;
// A voice that is stopped while it sounds fades out over this many output frames (a few
// milliseconds), so stopping a loud loop does not click.
constexpr int32_t kHostStopFadeFrames = 128;
// The longest sample a voice can hold (positions are 32.32 fixed point).
constexpr uint32_t kHostMaxSampleLength = 0x7FFFFFFF;

struct HostMixVoice {
  const uint8_t* samples;  // 128 is silence
  uint32_t length;         // samples; 0 for an empty voice
  uint64_t position;       // 32.32 fixed point, in source samples
  int32_t volume;          // 0 .. kHostFullVolume
  int32_t fadeFrames;      // > 0 while a stop fades out
  uint8_t playing;
  uint8_t looping;
};

// Mixes the playing voices into `frames` interleaved frames of `channels` samples (the voices go
// into every channel), adding them to what `out` already holds (the music). Advances the voices:
// a one-shot voice that reaches its end stops and rewinds, a looping voice wraps, a fading voice
// stops and rewinds when its fade is done. Nothing is written while no voice plays.
void HostMixVoices(HostMixVoice* voices, int count, int16_t* out, int frames, int channels, int rate);

// Moves the playing voices on by `sourceSamples` without making sound (the null device).
void HostAdvanceVoices(HostMixVoice* voices, int count, uint64_t sourceSamples);

// The limiter applied to each summed output sample: the identity up to three quarters of full
// scale, then a smooth bend that approaches full scale and never passes it.
int16_t HostLimitSample(int32_t sum);
