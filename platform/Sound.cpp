/*
 * Keeps a fixed bank of slots, each holding one host voice, and the state that says whether the
 * audio device is open. InitSound must succeed before a load; a load then reads the file, parses
 * it, converts it to 8-bit mono and hands the samples to a new voice. Playing, stopping,
 * duplicating, releasing and status queries find their slot through LoadedSlot, which turns bad
 * numbers and a closed layer into the same null. ShutdownSound undoes it all and clears a
 * remembered failure.
 */
#include "Sound.h"

#include <cstdio>
#include <vector>

#include "HostAudio.h"
#include "Log.h"
#include "Music.h"
#include "WaveFile.h"

SoundSlot g_soundBank[kSoundSlotCount];
int32_t g_directSound = 0;

namespace {

enum SoundLayerState { kSoundIdle = 0, kSoundRunning = 1, kSoundFailed = -1 };

// A failed start is remembered, so a machine without sound says so once and then stays quiet.
int g_soundState = kSoundIdle;

// Far above any sample of the game; a bigger file is refused before it is read.
constexpr long kMaxWaveFileBytes = 64L << 20;

// The slot when it holds a sample, else null (out of range, empty, or the layer is not running).
SoundSlot* LoadedSlot(int slot) {
  // The range tests come before the bank is indexed. With the state tested here too, the callers
  // need no check of their own.
  if (g_soundState != kSoundRunning || slot < 0 || slot >= kSoundSlotCount) return nullptr;
  return g_soundBank[slot].buffer ? &g_soundBank[slot] : nullptr;
}

// Only overwrites the record: a voice still in it must be released first, or its pointer is lost.
void EmptySlot(int slot) { g_soundBank[slot] = SoundSlot{nullptr, 0, 0, slot}; }

int FirstFreeSlot() {
  // The lowest free number wins, so a released slot is handed out again before higher ones.
  for (int slot = 0; slot < kSoundSlotCount; ++slot) {
    if (!g_soundBank[slot].inUse) return slot;
  }
  return -1;
}

int ReadWholeFile(const char* path, std::vector<uint8_t>* bytes, const char** reason) {
  FILE* file = std::fopen(path, "rb");
  if (!file) {
    *reason = "the file cannot be opened";
    return 0;
  }
  long size = -1;
  // A failed seek leaves the size at -1, which the next line rejects.
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  int ok = size >= 0 && size <= kMaxWaveFileBytes && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    bytes->resize(static_cast<size_t>(size));
    // A short read counts as a failure. An empty file passes here, 0 bytes of 0, and is left to
    // the parser.
    ok = std::fread(bytes->data(), 1, bytes->size(), file) == bytes->size();
  }
  std::fclose(file);
  if (!ok) *reason = size > kMaxWaveFileBytes ? "the file is too large" : "the file cannot be read";
  return ok;
}

}  // namespace

int InitSound() {
  if (g_soundState == kSoundFailed) return 0;
  if (g_soundState == kSoundIdle) {
    // Runs before the device is opened, so the records carry their own index even when the game
    // stays silent.
    for (int slot = 0; slot < kSoundSlotCount; ++slot) EmptySlot(slot);
    if (!HostOpenAudio()) {
      g_soundState = kSoundFailed;
      WriteLog("sound: no audio device, the game runs silently (%s)", HostAudioError());
      return 0;
    }
    g_soundState = kSoundRunning;
    g_directSound = 1;
  }
  // On a repeated call the device stays open and only the bank is cleared, so slot numbers handed
  // out earlier no longer hold their samples.
  for (int slot = 0; slot < kSoundSlotCount; ++slot) {
    if (g_soundBank[slot].buffer) {
      HostStopVoice(g_soundBank[slot].buffer);
      HostReleaseVoice(g_soundBank[slot].buffer);
    }
    EmptySlot(slot);
  }
  return 1;
}

int LoadWaveSound(const char* path, uint32_t /*extraBufferFlags*/) {
  if (g_soundState != kSoundRunning || !path) return -1;
  const int slot = FirstFreeSlot();
  if (slot < 0) {
    WriteLog("sound: no free slot: %s", path);
    return -1;
  }
  std::vector<uint8_t> bytes;
  const char* reason = nullptr;
  WaveFile wave;
  if (!ReadWholeFile(path, &bytes, &reason) || !ParseWaveFile(bytes.data(), bytes.size(), &wave, &reason)) {
    WriteLog("sound: refused (%s): %s", reason, path);
    return -1;
  }
  // A different format or rate is only noted in the log; the load goes on.
  if (!IsWave8BitMono(wave.format))
    WriteLog("sound: mixed down to 8-bit mono (%u-bit, %u channels): %s",
             static_cast<unsigned>(wave.format.bitsPerSample), static_cast<unsigned>(wave.format.channels),
             path);
  if (wave.format.samplesPerSecond != 11025)
    WriteLog("sound: played at 11025 Hz (made at %u Hz): %s",
             static_cast<unsigned>(wave.format.samplesPerSecond), path);
  if (wave.dataCut) WriteLog("sound: data cut to the %zu bytes it holds: %s", wave.dataBytes, path);

  const std::vector<uint8_t> samples = ConvertWaveTo8BitMono(bytes.data(), wave);
  HostVoice* voice =
      samples.empty() ? nullptr : HostCreateVoice(samples.data(), static_cast<uint32_t>(samples.size()));
  if (!voice) {
    // With no samples no voice was asked for, so the empty vector tells the two causes apart.
    WriteLog("sound: refused (%s): %s", samples.empty() ? "not one whole sample" : "no voice free", path);
    return -1;
  }
  // The slot is filled only once the voice exists, so the failure returns above leave it free.
  g_soundBank[slot] = SoundSlot{voice, 1, static_cast<int32_t>(samples.size()), slot};
  return slot;
}

int DuplicateSound(int slot) {
  const SoundSlot* source = LoadedSlot(slot);
  if (!source) return -1;
  const int copy = FirstFreeSlot();
  if (copy < 0) return -1;
  HostVoice* voice = HostDuplicateVoice(source->buffer);
  if (!voice) {
    EmptySlot(copy);
    return -1;
  }
  // The whole record is copied, then the two fields that must differ are replaced. If the copy
  // kept the source's voice, releasing both slots would release one voice twice.
  g_soundBank[copy] = *source;
  g_soundBank[copy].buffer = voice;
  g_soundBank[copy].index = copy;
  return copy;
}

int PlaySoundSlot(int slot, uint32_t playFlags) {
  SoundSlot* entry = LoadedSlot(slot);
  // An empty slot counts as success, so 0 means that the host refused to play a loaded voice.
  if (!entry) return 1;
  return HostPlayVoice(entry->buffer, (playFlags & kPlayLooping) ? 1 : 0) ? 1 : 0;
}

int StopSoundSlot(int slot) {
  if (SoundSlot* entry = LoadedSlot(slot)) HostStopVoice(entry->buffer);
  return 1;
}

int StopAllSounds() {
  for (int slot = 0; slot < kSoundSlotCount; ++slot) StopSoundSlot(slot);
  return 1;
}

int ReleaseSoundSlot(int slot) {
  SoundSlot* entry = LoadedSlot(slot);
  if (!entry) return 1;
  StopSoundSlot(slot);
  // The voice is released before the record is emptied, as the pointer is read from that record. A
  // second release of the slot finds it empty and returns 1.
  HostReleaseVoice(entry->buffer);
  // Free for the next load: a backdrop loads and releases its theme voice on every rebuild.
  EmptySlot(slot);
  return 1;
}

int ReleaseAllSounds() {
  for (int slot = 0; slot < kSoundSlotCount; ++slot) ReleaseSoundSlot(slot);
  return 1;
}

uint32_t GetSoundStatus(int slot) {
  const SoundSlot* entry = LoadedSlot(slot);
  // This value has all its bits set, so callers must compare with it before testing single bits:
  // 0xFFFFFFFF & kSoundStatusPlaying is 1 although nothing plays.
  if (!entry) return kSoundStatusEmpty;
  const int status = HostVoiceStatus(entry->buffer);
  return ((status & kHostVoicePlaying) ? kSoundStatusPlaying : 0) |
         ((status & kHostVoiceLooping) ? kSoundStatusLooping : 0);
}

int ShutdownSound() {
  if (g_soundState == kSoundRunning) {
    // The music plays on the same device, so it stops first.
    if (g_musicPerformance) ShutdownMusic();
    // Stopping and releasing must come before the state goes back to idle, since LoadedSlot finds
    // nothing in a layer that is not running, and before the device is closed.
    StopAllSounds();
    ReleaseAllSounds();
    HostCloseAudio();
  }
  for (int slot = 0; slot < kSoundSlotCount; ++slot) EmptySlot(slot);
  g_soundState = kSoundIdle;
  g_directSound = 0;
  return 1;
}
