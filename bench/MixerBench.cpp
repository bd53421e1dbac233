// The sample mixer: one second of 32 voices at once, mixed into 44,100 Hz stereo in the audio
// callback's 1,024-frame pieces. The counter cpu_per_audio_second is the fraction of real time
// the mixing takes (0.01 = one per cent of one processor core).
//
// Beside it, SDL2's own mixing of the same 32 voices (SDL_MixAudioFormat, which adds and clips),
// given streams that SDL has already converted to the output rate, so it does less work than ours
// (no resampling, no limiter): a floor to compare with.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "HostMixer.h"

namespace {

constexpr int kVoices = 32;
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kCallbackFrames = 1024;

// Loud, busy samples of different lengths (a saw on a square), so every voice works the mixer.
std::vector<std::vector<uint8_t>> MakeSamples() {
  std::vector<std::vector<uint8_t>> samples(kVoices);
  for (int v = 0; v < kVoices; ++v) {
    samples[v].resize(static_cast<size_t>(kHostSampleRate / 4 + v * 97));
    for (size_t i = 0; i < samples[v].size(); ++i) {
      const int saw = static_cast<int>((i * (3 + v)) % 200) - 100;
      const int square = (i / (20 + v)) % 2 ? 20 : -20;
      samples[v][i] = static_cast<uint8_t>(128 + saw + square);
    }
  }
  return samples;
}

void SetAudioSecondCounter(benchmark::State& state) {
  state.counters["cpu_per_audio_second"] =
      benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_MixVoices32(benchmark::State& state) {
  const std::vector<std::vector<uint8_t>> samples = MakeSamples();
  std::vector<HostMixVoice> voices(kVoices);
  for (int v = 0; v < kVoices; ++v) {
    voices[v] = HostMixVoice{
        samples[v].data(), static_cast<uint32_t>(samples[v].size()), 0, kHostFullVolume / 2, 0, 1, 1};
  }
  std::vector<int16_t> out(static_cast<size_t>(kCallbackFrames) * kChannels);
  for (auto _ : state) {
    for (int done = 0; done < kRate; done += kCallbackFrames) {
      const int frames = kRate - done < kCallbackFrames ? kRate - done : kCallbackFrames;
      std::fill(out.begin(), out.end(), 0);
      HostMixVoices(voices.data(), kVoices, out.data(), frames, kChannels, kRate);
      benchmark::DoNotOptimize(out.data());
    }
  }
  SetAudioSecondCounter(state);
}
BENCHMARK(BM_MixVoices32)->Unit(benchmark::kMillisecond);

void BM_SdlMixAudioFormat32(benchmark::State& state) {
  const std::vector<std::vector<uint8_t>> samples = MakeSamples();
  // Each voice as one second of 44,100 Hz stereo S16, converted by SDL beforehand.
  std::vector<std::vector<uint8_t>> streams(kVoices);
  for (int v = 0; v < kVoices; ++v) {
    SDL_AudioCVT convert;
    SDL_BuildAudioCVT(&convert, AUDIO_U8, 1, kHostSampleRate, AUDIO_S16SYS, kChannels, kRate);
    std::vector<uint8_t> source;
    while (source.size() < static_cast<size_t>(kHostSampleRate))
      source.insert(source.end(), samples[v].begin(), samples[v].end());
    source.resize(kHostSampleRate);
    std::vector<uint8_t> buffer(source.size() * static_cast<size_t>(convert.len_mult));
    std::copy(source.begin(), source.end(), buffer.begin());
    convert.buf = buffer.data();
    convert.len = static_cast<int>(source.size());
    if (SDL_ConvertAudio(&convert) != 0) {
      state.SkipWithError("SDL could not convert the samples");
      return;
    }
    buffer.resize(static_cast<size_t>(convert.len_cvt));
    streams[v] = std::move(buffer);
  }
  const size_t frameBytes = 2 * kChannels;
  std::vector<uint8_t> out(kCallbackFrames * frameBytes);
  for (auto _ : state) {
    for (int done = 0; done < kRate; done += kCallbackFrames) {
      const int frames = kRate - done < kCallbackFrames ? kRate - done : kCallbackFrames;
      std::fill(out.begin(), out.end(), 0);
      for (int v = 0; v < kVoices; ++v) {
        const size_t offset = static_cast<size_t>(done) * frameBytes;
        const size_t bytes =
            std::min(frames * frameBytes, streams[v].size() - std::min(offset, streams[v].size()));
        if (bytes)
          SDL_MixAudioFormat(out.data(), streams[v].data() + offset, AUDIO_S16SYS, static_cast<Uint32>(bytes),
                             SDL_MIX_MAXVOLUME / 2);
      }
      benchmark::DoNotOptimize(out.data());
    }
  }
  SetAudioSecondCounter(state);
}
BENCHMARK(BM_SdlMixAudioFormat32)->Unit(benchmark::kMillisecond);

}  // namespace
