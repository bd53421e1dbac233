#include "HostMixer.h"

#include <algorithm>

namespace {

constexpr int kBlockFrames = 512;
// The limiter's knee and the room left above it on each side.
constexpr int32_t kKnee = 24576;
constexpr int64_t kRoomAbove = 32767 - kKnee;
constexpr int64_t kRoomBelow = 32768 - kKnee;

// One interpolated output value in 16-bit units, scaled by `gain` (0 .. kHostFullVolume).
inline int32_t Interpolate(int32_t s0, int32_t s1, uint64_t position, int32_t gain) {
  const int32_t fraction = static_cast<int32_t>((position >> 16) & 0xFFFF);
  const int32_t value = (s0 - 128) * 256 + (((s1 - s0) * fraction) >> 8);
  return (value * gain) >> 8;
}

// At or past the end a looping voice wraps, a one-shot voice stops and rewinds. 1 while it plays.
int WrapOrEnd(HostMixVoice& voice, uint64_t end) {
  if (voice.position < end) return voice.playing;
  if (voice.looping) {
    voice.position %= end;
    return voice.playing;
  }
  voice.playing = 0;
  voice.position = 0;
  voice.fadeFrames = 0;
  return 0;
}

// Adds one voice to the block's sum.
void MixVoice(HostMixVoice& voice, int32_t* sum, int frames, uint64_t step) {
  const uint8_t* samples = voice.samples;
  const uint64_t end = static_cast<uint64_t>(voice.length) << 32;
  // Below this position a sample's successor is still inside the sample.
  const uint64_t lastWithNext = static_cast<uint64_t>(voice.length - 1) << 32;
  int f = 0;
  while (f < frames && WrapOrEnd(voice, end)) {
    if (voice.fadeFrames == 0 && voice.position < lastWithNext) {
      // The bulk: every frame up to the last sample, without edge tests.
      const uint64_t untilLast = (lastWithNext - voice.position + step - 1) / step;
      const int n = static_cast<int>(std::min<uint64_t>(untilLast, static_cast<uint64_t>(frames - f)));
      const int32_t gain = voice.volume;
      uint64_t position = voice.position;
      for (int k = 0; k < n; ++k) {
        const uint32_t i = static_cast<uint32_t>(position >> 32);
        sum[f + k] += Interpolate(samples[i], samples[i + 1], position, gain);
        position += step;
      }
      voice.position = position;
      f += n;
      continue;
    }
    // One frame at the last sample (towards the loop's start or silence) or while fading.
    const uint32_t i = static_cast<uint32_t>(voice.position >> 32);
    const int32_t next = i + 1 < voice.length ? samples[i + 1] : (voice.looping ? samples[0] : 128);
    int32_t gain = voice.volume;
    if (voice.fadeFrames > 0) gain = gain * voice.fadeFrames / kHostStopFadeFrames;
    sum[f++] += Interpolate(samples[i], next, voice.position, gain);
    voice.position += step;
    if (voice.fadeFrames > 0 && --voice.fadeFrames == 0) {
      voice.playing = 0;
      voice.position = 0;
    }
  }
  // A voice that has just played its last sample reports that it ended.
  if (voice.playing) WrapOrEnd(voice, end);
}

}  // namespace

int16_t HostLimitSample(int32_t sum) {
  if (sum > kKnee) {
    const int64_t over = static_cast<int64_t>(sum) - kKnee;
    return static_cast<int16_t>(kKnee + kRoomAbove * over / (over + kRoomAbove));
  }
  if (sum < -kKnee) {
    const int64_t over = -static_cast<int64_t>(sum) - kKnee;
    return static_cast<int16_t>(-kKnee - kRoomBelow * over / (over + kRoomBelow));
  }
  return static_cast<int16_t>(sum);
}

void HostMixVoices(HostMixVoice* voices, int count, int16_t* out, int frames, int channels, int rate) {
  if (!voices || !out || frames <= 0 || channels <= 0 || rate <= 0) return;
  const uint64_t step = (static_cast<uint64_t>(kHostSampleRate) << 32) / static_cast<uint64_t>(rate);
  int32_t sum[kBlockFrames];
  for (int start = 0; start < frames; start += kBlockFrames) {
    const int n = std::min(kBlockFrames, frames - start);
    int any = 0;
    for (int v = 0; v < count; ++v) {
      HostMixVoice& voice = voices[v];
      if (!voice.playing) continue;
      if (!voice.samples || voice.length == 0) {
        voice.playing = 0;
        continue;
      }
      if (!any) std::fill(sum, sum + n, 0);
      any = 1;
      MixVoice(voice, sum, n, step);
    }
    if (!any) continue;
    int16_t* frame = out + static_cast<size_t>(start) * channels;
    for (int f = 0; f < n; ++f) {
      for (int c = 0; c < channels; ++c, ++frame) *frame = HostLimitSample(sum[f] + *frame);
    }
  }
}

void HostAdvanceVoices(HostMixVoice* voices, int count, uint64_t sourceSamples) {
  if (!voices) return;
  for (int v = 0; v < count; ++v) {
    HostMixVoice& voice = voices[v];
    if (!voice.playing) continue;
    if (voice.fadeFrames > 0 || voice.length == 0) {
      voice.playing = 0;
      voice.position = 0;
      voice.fadeFrames = 0;
      continue;
    }
    uint64_t whole = (voice.position >> 32) + sourceSamples;
    if (whole >= voice.length) {
      if (!voice.looping) {
        voice.playing = 0;
        voice.position = 0;
        continue;
      }
      whole %= voice.length;
    }
    voice.position = (whole << 32) | (voice.position & 0xFFFFFFFFu);
  }
}
