// Sound voices: the audio device and the samples the game plays on it.
//
// A voice holds an unsigned 8-bit mono sample at 11,025 Hz and plays it once or looped at a
// volume. Duplicated voices share their sample data and play independently. The SDL backend opens
// one device for samples and music (SDL2_mixer owns it and plays the music; our own mixer adds the
// voices after it, in the audio callback). The headless backend has a null device: it accepts
// every call, moves the voices on by the fake clock, so a one-shot voice stops after its length,
// and records each call in a small log the tests read.
//
// Every function is harmless while no device is open: creation gives null, the rest does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// As many voices as the sound bank has slots.
constexpr int kHostMaxVoices = 256;

// HostVoiceStatus bits.
constexpr int kHostVoicePlaying = 1;
constexpr int kHostVoiceLooping = 4;

struct HostVoice;

// Opens the device of the current backend. 1 on success; 0 when no device can be opened (the
// reason is in HostAudioError), and the game then runs silently.
int HostOpenAudio();
// Stops the music (HostCloseMusic) and then the voices, releases every voice, closes the device.
void HostCloseAudio();
int HostAudioIsOpen();
const char* HostAudioError();
// The output stream's rate and channel count while open (the null device reports 44,100 Hz stereo).
int HostAudioRate();
int HostAudioChannels();

// A voice of `count` samples, copied. Null when no device is open, the count is 0 or too large,
// or every voice is taken.
HostVoice* HostCreateVoice(const uint8_t* samples, uint32_t count);
// A new voice on the same sample data, stopped, at full volume. Null as for HostCreateVoice.
HostVoice* HostDuplicateVoice(const HostVoice* voice);
// Stops the voice (fading out, as HostStopVoice) and frees it; the sample data goes with the last
// voice that uses it.
void HostReleaseVoice(HostVoice* voice);
// Rewinds and plays (a playing voice starts again). 1, or 0 for a voice that is not there.
int HostPlayVoice(HostVoice* voice, int looped);
// Halts and rewinds (the sound fades out over a few milliseconds). 1, or 0 as above.
int HostStopVoice(HostVoice* voice);
// kHostVoicePlaying and kHostVoiceLooping while it plays; 0 when stopped or not there.
int HostVoiceStatus(const HostVoice* voice);
// 0 (silent) .. 256 (as recorded); the default is 256.
void HostSetVoiceVolume(HostVoice* voice, int volume);
int HostVoiceCount();

// Headless: pretend the machine has no sound device, so HostOpenAudio fails (1) or works (0).
void HostSimulateNoAudioDevice(int on);

// The null device's record of calls, one short line each ("voice 3 play loop", "music stop"),
// oldest first; the oldest lines go when it holds more than a few thousand.
std::vector<std::string> HostAudioCalls();
void HostClearAudioCalls();
// Adds a line to that record (the music service writes there too). Headless only.
void HostNoteAudioCall(const char* format, ...) __attribute__((format(printf, 1, 2)));
