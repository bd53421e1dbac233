#include "HostAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>

#include "Host.h"
#include "HostClock.h"
#include "HostMixer.h"
#include "HostMusic.h"

struct HostVoice {
  int used;
  std::shared_ptr<const std::vector<uint8_t>> data;  // shared with the voice's duplicates
};

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceFrames = 1024;  // about 23 ms at 44,100 Hz
constexpr size_t kMaxCallLines = 4096;

enum DeviceKind { kNoDevice = 0, kNullDevice = 1, kSdlDevice = 2 };

struct Audio {
  DeviceKind kind;
  int rate, channels;
  // SDL2_mixer owns the device and keeps its id to itself, so the voices have a mutex of their
  // own: the audio callback holds it while it mixes, the main thread while it changes a voice.
  SDL_mutex* lock;
  int64_t lastTicks;  // null device: the clock when the voices were last moved on
  int simulateNoDevice;
  char error[160];
};

Audio g_audio;
HostVoice g_voices[kHostMaxVoices];
// What the mixer reads and moves, one record per voice; only touched under the lock.
HostMixVoice g_mix[kHostMaxVoices];
std::deque<std::string> g_calls;

class VoiceLock {
 public:
  VoiceLock() {
    if (g_audio.lock) SDL_LockMutex(g_audio.lock);
  }
  ~VoiceLock() {
    if (g_audio.lock) SDL_UnlockMutex(g_audio.lock);
  }
  VoiceLock(const VoiceLock&) = delete;
  VoiceLock& operator=(const VoiceLock&) = delete;
};

void SetError(const char* reason) {
  std::snprintf(g_audio.error, sizeof(g_audio.error), "%s", reason ? reason : "unknown");
}

void SDLCALL MixCallback(void*, Uint8* stream, int length) {
  const int frames = length / (2 * g_audio.channels);
  SDL_LockMutex(g_audio.lock);
  HostMixVoices(g_mix, kHostMaxVoices, reinterpret_cast<int16_t*>(stream), frames, g_audio.channels,
                g_audio.rate);
  SDL_UnlockMutex(g_audio.lock);
}

int64_t SourceSamplesAt(int64_t ticks) { return ticks * kHostSampleRate / kHostTickFrequency; }

// The null device plays in step with the fake clock: before each call the voices are moved on
// by the source samples that fell due since the last call.
void CatchUpNullDevice() {
  if (g_audio.kind != kNullDevice) return;
  const int64_t now = HostTicks();
  if (now > g_audio.lastTicks) {
    const int64_t due = SourceSamplesAt(now) - SourceSamplesAt(g_audio.lastTicks);
    if (due > 0) HostAdvanceVoices(g_mix, kHostMaxVoices, static_cast<uint64_t>(due));
  }
  g_audio.lastTicks = now;
}

int IndexOf(const HostVoice* voice) {
  std::less<const HostVoice*> before;
  if (!voice || before(voice, g_voices) || !before(voice, g_voices + kHostMaxVoices)) return -1;
  const int index = static_cast<int>(voice - g_voices);
  return g_voices[index].used ? index : -1;
}

// The first free entry, passing over released voices that still fade out unless nothing else is
// free (their fade is then cut short).
HostVoice* AttachVoice(std::shared_ptr<const std::vector<uint8_t>> data) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < kHostMaxVoices; ++i) {
      if (g_voices[i].used) continue;
      {
        VoiceLock lock;
        if (pass == 0 && g_mix[i].playing) continue;
        g_mix[i] = HostMixVoice{data->data(), static_cast<uint32_t>(data->size()), 0, kHostFullVolume, 0, 0, 0};
      }
      // The data of a voice that faded out after its release goes here, outside the lock.
      std::shared_ptr<const std::vector<uint8_t>> faded = std::move(g_voices[i].data);
      g_voices[i].used = 1;
      g_voices[i].data = std::move(data);
      HostNoteAudioCall("voice %d create %zu", i, g_voices[i].data->size());
      return &g_voices[i];
    }
  }
  return nullptr;
}

// A voice released while it sounds fades out like a stopped one: its entry keeps the data until
// the mixer is done with it and the entry is taken again.
void ReleaseVoiceAt(int index) {
  int fading = 0;
  {
    VoiceLock lock;
    HostMixVoice& mix = g_mix[index];
    if (mix.playing && g_audio.kind == kSdlDevice) {
      if (mix.fadeFrames == 0) mix.fadeFrames = kHostStopFadeFrames;
      fading = 1;
    } else {
      mix = HostMixVoice{};
    }
  }
  g_voices[index].used = 0;
  if (!fading) g_voices[index].data.reset();  // its last voice frees the data, outside the lock
}

}  // namespace

int HostOpenAudio() {
  if (g_audio.kind != kNoDevice) return 1;
  g_audio.error[0] = 0;
  if (HostIsHeadless()) {
    if (g_audio.simulateNoDevice) {
      SetError("no sound device on this machine");
      HostNoteAudioCall("open failed");
      return 0;
    }
    g_audio.kind = kNullDevice;
    g_audio.rate = kDeviceRate;
    g_audio.channels = kDeviceChannels;
    g_audio.lastTicks = HostTicks();
    HostNoteAudioCall("open null");
    return 1;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SetError(SDL_GetError());
    return 0;
  }
  if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
    SetError(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  SDL_mutex* lock = SDL_CreateMutex();
  if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || rate <= 0 || channels <= 0 ||
      !lock) {
    SetError(lock ? "the device offers no usable format" : SDL_GetError());
    if (lock) SDL_DestroyMutex(lock);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  g_audio.kind = kSdlDevice;
  g_audio.rate = rate;
  g_audio.channels = channels;
  g_audio.lock = lock;
  Mix_SetPostMix(MixCallback, nullptr);
  return 1;
}

void HostCloseAudio() {
  if (g_audio.kind == kNoDevice) return;
  HostCloseMusic();
  // Once this returns, the callback no longer runs our mixer (SDL2_mixer swaps it under its lock).
  if (g_audio.kind == kSdlDevice) Mix_SetPostMix(nullptr, nullptr);
  for (int i = 0; i < kHostMaxVoices; ++i) {
    g_mix[i] = HostMixVoice{};
    g_voices[i] = HostVoice{};
  }
  if (g_audio.kind == kSdlDevice) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_DestroyMutex(g_audio.lock);
    g_audio.lock = nullptr;
  }
  HostNoteAudioCall("close");
  g_audio.kind = kNoDevice;
  g_audio.rate = 0;
  g_audio.channels = 0;
}

int HostAudioIsOpen() { return g_audio.kind != kNoDevice; }
const char* HostAudioError() { return g_audio.error; }
int HostAudioRate() { return g_audio.rate; }
int HostAudioChannels() { return g_audio.channels; }

HostVoice* HostCreateVoice(const uint8_t* samples, uint32_t count) {
  if (g_audio.kind == kNoDevice || !samples || count == 0 || count > kHostMaxSampleLength) return nullptr;
  return AttachVoice(std::make_shared<const std::vector<uint8_t>>(samples, samples + count));
}

HostVoice* HostDuplicateVoice(const HostVoice* voice) {
  const int index = IndexOf(voice);
  if (index < 0) return nullptr;
  return AttachVoice(g_voices[index].data);
}

void HostReleaseVoice(HostVoice* voice) {
  const int index = IndexOf(voice);
  if (index < 0) return;
  ReleaseVoiceAt(index);
  HostNoteAudioCall("voice %d release", index);
}

int HostPlayVoice(HostVoice* voice, int looped) {
  const int index = IndexOf(voice);
  if (index < 0) return 0;
  CatchUpNullDevice();
  {
    VoiceLock lock;
    HostMixVoice& mix = g_mix[index];
    mix.position = 0;
    mix.fadeFrames = 0;
    mix.looping = looped ? 1 : 0;
    mix.playing = 1;
  }
  HostNoteAudioCall("voice %d play%s", index, looped ? " loop" : "");
  return 1;
}

int HostStopVoice(HostVoice* voice) {
  const int index = IndexOf(voice);
  if (index < 0) return 0;
  CatchUpNullDevice();
  {
    VoiceLock lock;
    HostMixVoice& mix = g_mix[index];
    if (mix.playing && g_audio.kind == kSdlDevice) {
      if (mix.fadeFrames == 0) mix.fadeFrames = kHostStopFadeFrames;
    } else {
      mix.playing = 0;
      mix.position = 0;
      mix.fadeFrames = 0;
    }
  }
  HostNoteAudioCall("voice %d stop", index);
  return 1;
}

int HostVoiceStatus(const HostVoice* voice) {
  const int index = IndexOf(voice);
  if (index < 0) return 0;
  CatchUpNullDevice();
  VoiceLock lock;
  const HostMixVoice& mix = g_mix[index];
  if (!mix.playing || mix.fadeFrames > 0) return 0;  // a fading voice has already been stopped
  return kHostVoicePlaying | (mix.looping ? kHostVoiceLooping : 0);
}

void HostSetVoiceVolume(HostVoice* voice, int volume) {
  const int index = IndexOf(voice);
  if (index < 0) return;
  if (volume < 0) volume = 0;
  if (volume > kHostFullVolume) volume = kHostFullVolume;
  VoiceLock lock;
  g_mix[index].volume = volume;
}

int HostVoiceCount() {
  int count = 0;
  for (const HostVoice& voice : g_voices) count += voice.used ? 1 : 0;
  return count;
}

void HostSimulateNoAudioDevice(int on) { g_audio.simulateNoDevice = on ? 1 : 0; }

std::vector<std::string> HostAudioCalls() { return std::vector<std::string>(g_calls.begin(), g_calls.end()); }
void HostClearAudioCalls() { g_calls.clear(); }

void HostNoteAudioCall(const char* format, ...) {
  if (!HostIsHeadless() || !format) return;
  char line[96];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof(line), format, arguments);
  va_end(arguments);
  g_calls.emplace_back(line);
  if (g_calls.size() > kMaxCallLines) g_calls.pop_front();
}
