// Music: standard MIDI files played one at a time on the audio device.
//
// SDL backend: SDL2_mixer's MIDI player (FluidSynth) with a General MIDI SoundFont from the
// system's packages, named to SDL2_mixer explicitly. Headless: the null device, which plays a
// piece for as long as the file says (measured from its events and tempo changes) by the fake
// clock, and records each call with the voices' calls (HostAudioCalls).
//
// Music needs the audio device (HostOpenAudio) and goes with it (HostCloseAudio stops the music
// first). Every function is harmless while the music service is closed.
#pragma once

#include <cstdint>

struct HostMusicPiece;

// Starts the MIDI player. 1 on success; 0 without an open audio device, a SoundFont or MIDI
// support (the reason is in HostMusicError).
int HostOpenMusic();
// Stops the music and frees every piece that is still loaded.
void HostCloseMusic();
int HostMusicIsOpen();
const char* HostMusicError();
// The SoundFont the player uses ("" headless or before HostOpenMusic).
const char* HostSoundFontPath();

// Reads a standard MIDI file. Null when the music service is closed, or the file is missing, too
// large or not a well-formed MIDI file (the reason is in HostMusicError).
HostMusicPiece* HostLoadMusic(const char* path);
// Frees the piece, stopping it first when it plays.
void HostFreeMusic(HostMusicPiece* piece);
// The piece's length as its file gives it, in microseconds.
int64_t HostMusicLength(const HostMusicPiece* piece);

// Plays the piece once from its start, in place of whatever plays. A number for this play (> 0),
// or 0 when it cannot play.
int HostPlayMusic(HostMusicPiece* piece);
// 1 while that play is still sounding (it has not ended, been stopped or been replaced). The MIDI
// player counts the last notes' release, a few seconds after the last event; the null device
// ends the play at the last event.
int HostMusicPlaying(int play);
// Stops that play if it is the one sounding; another play is left alone.
void HostStopMusicPlay(int play);
// Stops whatever plays.
void HostStopMusic();
