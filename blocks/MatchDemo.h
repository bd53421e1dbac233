// The demo file: a multi-seat match played under the free-move rule, recorded frame by frame and
// played back.
//
// The file is a plain sequence of 2,340-byte frame blocks, no header and no end marker,
// little-endian:
//   0      float32  the frame rate the frame ran with (g_frameRate)
//   4      584      seat 0's player record (the CControlBindings image, ControlBindings.h)
//   588    584      seat 1's
//   1,172  584      seat 2's
//   1,756  584      seat 3's
// A recording of n frames is exactly n x 2,340 bytes. The one-seat updates and cell-step play
// transfer nothing, so a recording of them stays empty.
//
// The game flow starts a recording or a playback before the match's first frame (right after
// CBlockMatch::StartMatch) and stops it when the game ends; the start sets the match's DemoRecord
// or DemoPlayback switch and the stop clears it. One demo runs at a time, on one file: a recording
// while a playback runs (or the other way round) is refused, because both on the one file would
// write over the frames being played.
//
// Playback takes the outputs, switches, bindings and statistics of the four seats from each block
// (recordIndex and seatIndex stay the live seat's) and the block's frame rate replaces g_frameRate
// for the rest of the frame, so the pieces act on the recorded outputs at the recorded pace. The
// frame still steers the computer seats, as it did while recording (the steering draws from the
// game's generator and keeps the pieces' targets), and the recorded outputs then replace what the
// steering set. A block is taken whole or not at all: every
// field is checked first (the frame rate finite and 5 to 1,000; devices 12, 13 or 14 with a code
// their device has; enabled, computerControlled and actionLatch 0 or 1; the outputs 0 to 1, left
// and right 0 to 2; the statistics finite and far from overflowing), and a bad or short block ends
// the playback with a logged reason. At the end of the file the frame goes on with its own live
// input. When a playback ends, however it ends, each seat gets back the record it had before the
// playback (the player's bindings, switches and statistics; the frame's outputs stay).
//
// The file holds no seed: a playback follows the recording while the match starts from the same
// seed (GameRandom) and variant; then human and computer seats alike replay exactly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ControlBindings.h"
#include "Match.h"

constexpr size_t kDemoFrameRateBytes = 4;
constexpr size_t kDemoRecordsBytes = kMatchSeats * kControlBindingsImageBytes;  // 2,336
constexpr size_t kDemoBlockBytes = kDemoFrameRateBytes + kDemoRecordsBytes;     // 2,340
static_assert(kDemoBlockBytes == 2340);
// The offset of seat s's record in a block.
constexpr size_t DemoRecordOffset(int seat) {
  return kDemoFrameRateBytes + static_cast<size_t>(seat) * kControlBindingsImageBytes;
}
static_assert(DemoRecordOffset(1) == 588 && DemoRecordOffset(2) == 1172 && DemoRecordOffset(3) == 1756);

// The frame rates a playback takes from a file; anything else (or not a number) ends it.
constexpr float kDemoLowestFrameRate = 5.0f;
constexpr float kDemoHighestFrameRate = 1000.0f;

// Opens `path` for writing (an old file of that name is replaced) and sets match.DemoRecord. 1;
// 0 with a logged reason when a demo is already under way or the file cannot be made.
int StartDemoRecording(CBlockMatch& match, const char* path);
// Opens `path` for reading, keeps the four seats' records for the end of the playback and sets
// match.DemoPlayback. 1; 0 with a logged reason when a demo is already under way, the file cannot
// be read or holds no whole block.
int StartDemoPlayback(CBlockMatch& match, const char* path);
// Ends the recording (the file is closed; the frames written stay) or the playback (the seats get
// back their records) under way for `match`, and clears its switches. 1 when one was under way.
int StopDemo(CBlockMatch& match);

// The demo transfers of one free-move frame (step 8.1 of CBlockMatch::UpdateMulti, after the
// computer steering and the turn rounds, before any piece acts): while the match records, the
// frame rate and the four seats' records are appended to the file as one block; while it plays a
// demo back, the next block is read, checked and taken (or the playback ends). With both switches
// set, or a switch set without its demo under way, the demo ends and nothing is transferred.
void TransferDemoFrame(CBlockMatch& match);

// The block serializer. Write puts the frame rate and the four records' images into the
// kDemoBlockBytes at `bytes`. Check reads a block without changing anything: 1 when every field
// may be taken, else 0 with the reason (at most 63 characters) in `reason`. Take puts a checked
// block into g_frameRate and the four records.
void WriteDemoBlock(const CBlockMatch& match, float frameRate, uint8_t* bytes);
int CheckDemoBlock(const uint8_t* bytes, char* reason, size_t reasonSize);
void TakeDemoBlock(const uint8_t* bytes, CBlockMatch& match);
