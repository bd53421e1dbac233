// The sound bank: WAV samples in 256 slots, addressed by slot number.
//
// Every sample plays as unsigned 8-bit mono at 11,025 Hz, the form the game's samples are made
// in; a 16-bit or stereo file is mixed down to that when it is loaded (with a note in the log). A
// sample that must overlap itself gets duplicated slots, which share its data and play on their
// own. The slots' voices are mixed by the host layer on the one audio device that music shares.
//
// An empty or out-of-range slot is harmless: playing and stopping it do nothing and return 1, its
// status is kSoundStatusEmpty. When the device cannot be opened, InitSound returns 0, says so once
// in the log, and until ShutdownSound every routine does nothing and gives those results.
#pragma once

#include <cstdint>

struct HostVoice;

constexpr int kSoundSlotCount = 256;

// PlaySoundSlot's flag: loop until stopped.
constexpr uint32_t kPlayLooping = 1;
// GetSoundStatus bits; an empty slot gives kSoundStatusEmpty.
constexpr uint32_t kSoundStatusPlaying = 1;
constexpr uint32_t kSoundStatusLooping = 4;
constexpr uint32_t kSoundStatusEmpty = 0xFFFFFFFF;

struct SoundSlot {
  HostVoice* buffer;  // null when empty
  int32_t inUse;      // 1 while a sample is loaded or duplicated into the slot
  int32_t dataBytes;  // the sample's size (8-bit mono bytes)
  int32_t index;      // the slot's own number
};

extern SoundSlot g_soundBank[kSoundSlotCount];
extern int32_t g_directSound;  // 1 while the sound layer holds the audio device

// First call: opens the device (0 when it cannot). Every call: stops, releases and empties every
// slot. 1 while the layer works.
int InitSound();
// Loads a WAV file into the first free slot: its number, or -1 (no slot free, the file is missing
// or refused; the reason goes to the log, and the slot stays free). The flags are not used.
int LoadWaveSound(const char* path, uint32_t extraBufferFlags);
// A copy of the slot's sample in the first free slot, sharing its data: the new slot, or -1.
int DuplicateSound(int slot);
// Rewinds and plays the slot (kPlayLooping to loop; a playing slot starts again). 0 when the play
// fails, else 1.
int PlaySoundSlot(int slot, uint32_t playFlags);
// Stops and rewinds the slot; 1.
int StopSoundSlot(int slot);
int StopAllSounds();
// Stops the slot and frees its sample; the slot is free for the next load. 1.
int ReleaseSoundSlot(int slot);
int ReleaseAllSounds();
// kSoundStatusPlaying and kSoundStatusLooping while the slot plays, 0 when stopped.
uint32_t GetSoundStatus(int slot);
// Stops the music if it is still running (ShutdownMusic), then every slot; releases the samples
// and closes the device. 1. Afterwards InitSound starts afresh.
int ShutdownSound();
