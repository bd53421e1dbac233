// Standard MIDI files: checking one and measuring how long it plays.
//
// The music service reads every file through this before it plays it, and the null device uses
// the length to report when a piece has ended.
#pragma once

#include <cstddef>
#include <cstdint>

// 1 when the bytes hold a well-formed standard MIDI file (an "MThd" header and at least one
// "MTrk" chunk, every event inside its chunk), with the time from the start to its last event in
// microseconds (tempo changes and SMPTE timing followed); 0 otherwise, with a short reason.
int HostMidiFileLength(const uint8_t* bytes, size_t size, int64_t* microseconds, const char** reason);
