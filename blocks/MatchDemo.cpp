// The demo file: recording and playback of the multi-seat match, one 2,340-byte block a frame.
#include "MatchDemo.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "GameFlow.h"
#include "Input.h"
#include "Log.h"

namespace {

enum DemoMode { kDemoOff, kDemoRecording, kDemoPlaying };

// The one demo under way: its file (opened and closed here for the game flow), the match it
// belongs to, the frames transferred so far and, during a playback, the seats' records as they
// were before it, given back when it ends.
struct DemoSession {
  DemoMode mode = kDemoOff;
  CBlockMatch* match = nullptr;
  // Counts complete blocks only, so log lines about a block that failed name frame frames + 1.
  long frames = 0;
  // Filled by StartDemoPlayback and read back by RestoreSeats. EndSession leaves the old images in
  // place, so they mean something only while mode is kDemoPlaying.
  uint8_t savedRecords[kMatchSeats][kControlBindingsImageBytes] = {};
};
// Set while a demo is under way and null otherwise: both starts fill it, and StopDemo closes the
// file and clears it.
std::FILE* g_demoFileHandle = nullptr;
DemoSession g_demo;

const char* ModeName(DemoMode mode) { return mode == kDemoRecording ? "recording" : "playback"; }

// StartDemoPlayback needs this because it dereferences all the seats' records when it saves them.
int SeatsMade(const CBlockMatch& match) {
  for (const CControlBindings* record : match.Players)
    if (!record) return 0;
  return 1;
}

// ---- Checking a block before anything of it is taken ----

// A code the device has: the keyboard's keys; the joystick's and the mouse's axis or motion codes
// and their buttons.
int CodeFitsDevice(int32_t code, int32_t device) {
  if (device == kDeviceKeyboard) return code >= 0 && code < kKeyStateBytes;
  if (device != kDeviceJoystick && device != kDeviceMouse) return 0;
  // The four direction codes are accepted before the button range is looked at, so they pass
  // whatever their values are.
  if (code == kCodeRight || code == kCodeLeft || code == kCodeDown || code == kCodeUp) return 1;
  const int buttons = device == kDeviceJoystick ? kJoystickButtonCount : kMouseButtonCount;
  return code >= 0 && code < buttons;
}

// The statistics' counters, stamps and times: the locks add to them, so a value from a file must
// leave room to grow (a count near INT_MAX would overflow at the next lock); times and parts are
// finite.
constexpr int32_t kCountLimit = int32_t{1} << 30;
// The same headroom for 64-bit values. A count at its limit of 1,073,741,824 can still grow by
// 1,073,741,823 before it overflows, and a stamp at 2^62 by 2^62 - 1.
constexpr int64_t kStampLimit = int64_t{1} << 62;

// These three pair a pointer with a length, so that single fields and arrays go through the same
// loop. They point into the record under test and own nothing.
struct CountField { const int32_t* values; int count; };
struct StampField { const int64_t* values; int count; };
struct TimeField { const float* values; int count; };

int StatsFit(const StatsRecord& stats) {
  // A single field is listed as an array of one. A counter that is in none of these tables or
  // loops goes unchecked into the live record.
  const CountField counts[] = {
      {&stats.secondsPlayed, 1}, {stats.piecesByType, 7}, {stats.rowsByType, 7},
      {stats.scoreByType, 7},    {stats.poorByType, 7},   {&stats.typeLocks0, 1},
      {&stats.typeLockRows0, 1}, {&stats.score, 1},       {stats.clears, 4},
      {&stats.rowsCleared, 1},   {&stats.piecesLocked, 1}, {&stats.poorPlacements, 1},
      {stats.poorByTypeAgain, 7}, {&stats.placementValue, 1}};
  const StampField stamps[] = {{&stats.gameStartStamp, 1}, {&stats.previousLockStamp, 1},
                               {&stats.lockStamp, 1},      {&stats.lockTicks, 1},
                               {&stats.typeLockTicks0, 1}};
  const TimeField times[] = {{&stats.fallRate, 1}, {stats.secondsByType, 7}, {&stats.scoreSum, 1},
                             {&stats.rowsPart, 1}, {&stats.pacePart, 1},      {&stats.heightPart, 1},
                             {&stats.lockSeconds, 1}};
  for (const CountField& field : counts)
    for (int i = 0; i < field.count; ++i)
      if (field.values[i] < -kCountLimit || field.values[i] > kCountLimit) return 0;
  for (const StampField& field : stamps)
    for (int i = 0; i < field.count; ++i)
      if (field.values[i] < -kStampLimit || field.values[i] > kStampLimit) return 0;
  // Infinities and NaN are both refused. A range test written like the ones above would let NaN
  // through, since its comparisons are all false.
  for (const TimeField& field : times)
    for (int i = 0; i < field.count; ++i)
      if (!std::isfinite(field.values[i])) return 0;
  // Each block mixes counts with a 64-bit tick total, so its fields are tested one by one against
  // the limit of their kind.
  for (const TypeLockBlock& block : stats.typeBlocks) {
    if (block.locks < -kCountLimit || block.locks > kCountLimit) return 0;
    if (block.rows < -kCountLimit || block.rows > kCountLimit) return 0;
    if (block.ticks < -kStampLimit || block.ticks > kStampLimit) return 0;
  }
  return 1;
}

int IsFlag(int32_t value) { return value == 0 || value == 1; }

// One seat's record as the file gives it: 1 when every field may be taken.
int CheckRecord(const CControlBindings& record, int seat, char* reason, size_t reasonSize) {
  // Every slot is checked, even for a seat that is disabled or steered by the computer, because
  // the whole record would be taken.
  for (int slot = 0; slot < kBindingCount; ++slot) {
    const InputBinding& binding = record.bindings[slot];
    if (!CodeFitsDevice(binding.code, binding.device)) {
      std::snprintf(reason, reasonSize, "seat %d binding %d: code %d on device %d", seat, slot,
                    binding.code, binding.device);
      return 0;
    }
  }
  if (!IsFlag(record.enabled) || !IsFlag(record.computerControlled) || !IsFlag(record.actionLatch)) {
    std::snprintf(reason, reasonSize, "seat %d: a switch is not 0 or 1", seat);
    return 0;
  }
  const int sidewaysFit = record.left >= 0 && record.left <= 2 && record.right >= 0 && record.right <= 2;
  if (!sidewaysFit || !IsFlag(record.up) || !IsFlag(record.down) || !IsFlag(record.action)) {
    std::snprintf(reason, reasonSize, "seat %d: an output out of range", seat);
    return 0;
  }
  if (!StatsFit(record.stats)) {
    std::snprintf(reason, reasonSize, "seat %d: statistics out of range", seat);
    return 0;
  }
  return 1;
}

// The rate is the first field of a block. Copying the bytes avoids reading a float through a byte
// pointer that may not be aligned for it.
float BlockFrameRate(const uint8_t* bytes) {
  float rate = 0.0f;
  std::memcpy(&rate, bytes, sizeof rate);
  return rate;
}

// ---- The session ----

void EndSession() {
  g_demo.mode = kDemoOff;
  g_demo.match = nullptr;
  g_demo.frames = 0;
}

// The records the seats had before the playback, but the outputs, which are this frame's.
void RestoreSeats(CBlockMatch& match) {
  for (int s = 0; s < kMatchSeats; ++s) {
    CControlBindings* record = match.Players[s];
    if (!record) continue;
    // Set aside first because the saved image carries outputs of its own. When the file ends
    // inside a frame's transfer, these are the outputs polled for that frame, and the pieces still
    // have to act on them.
    const int32_t outputs[5] = {record->left, record->right, record->up, record->down, record->action};
    ReadControlBindingsImage(g_demo.savedRecords[s], record);
    record->left = outputs[0];
    record->right = outputs[1];
    record->up = outputs[2];
    record->down = outputs[3];
    record->action = outputs[4];
  }
}

void RecordFrame(CBlockMatch& match) {
  uint8_t block[kDemoBlockBytes];
  WriteDemoBlock(match, g_frameRate, block);
  // A short write can leave part of a block at the end of the file. PlayFrame leaves such a tail
  // out, so the frames before it still play.
  if (std::fwrite(block, 1, sizeof block, g_demoFileHandle) != sizeof block) {
    WriteLog("demo: writing frame %ld failed; the recording stops", g_demo.frames + 1);
    StopDemo(match);
    return;
  }
  ++g_demo.frames;
}

// Reads, checks and only then takes, so a refused block has changed neither the records nor the
// frame rate. In a file of 5,000 bytes two blocks play (4,680 bytes), and the third read gets 320
// and ends the playback.
void PlayFrame(CBlockMatch& match) {
  uint8_t block[kDemoBlockBytes];
  const size_t got = std::fread(block, 1, sizeof block, g_demoFileHandle);
  // A read error and a partial block are logged here. Zero bytes without an error is the ordinary
  // end of the file and gets only StopDemo's message.
  if (got != sizeof block) {
    if (std::ferror(g_demoFileHandle))
      WriteLog("demo: reading frame %ld failed", g_demo.frames + 1);
    else if (got > 0)
      WriteLog("demo: the last %zu bytes are no whole frame: left out", got);
    StopDemo(match);
    return;
  }
  char reason[64];
  if (!CheckDemoBlock(block, reason, sizeof reason)) {
    WriteLog("demo: frame %ld refused: %s", g_demo.frames + 1, reason);
    StopDemo(match);
    return;
  }
  TakeDemoBlock(block, match);
  ++g_demo.frames;
}

}  // namespace

// A missing seat is written as zeros, so the offsets hold and no uninitialised bytes of the
// caller's buffer reach the file.
void WriteDemoBlock(const CBlockMatch& match, float frameRate, uint8_t* bytes) {
  std::memcpy(bytes, &frameRate, kDemoFrameRateBytes);
  for (int s = 0; s < kMatchSeats; ++s) {
    uint8_t* image = bytes + DemoRecordOffset(s);
    if (match.Players[s])
      WriteControlBindingsImage(*match.Players[s], image);
    else
      std::memset(image, 0, kControlBindingsImageBytes);
  }
}

int CheckDemoBlock(const uint8_t* bytes, char* reason, size_t reasonSize) {
  const float rate = BlockFrameRate(bytes);
  if (!std::isfinite(rate) || rate < kDemoLowestFrameRate || rate > kDemoHighestFrameRate) {
    std::snprintf(reason, reasonSize, "frame rate %g", static_cast<double>(rate));
    return 0;
  }
  for (int s = 0; s < kMatchSeats; ++s) {
    // The image is decoded into a scratch record, which keeps the live seats untouched until all
    // four have passed.
    CControlBindings record;
    ReadControlBindingsImage(bytes + DemoRecordOffset(s), &record);
    if (!CheckRecord(record, s, reason, reasonSize)) return 0;
  }
  return 1;
}

// Tests nothing itself: the caller must have had a 1 from CheckDemoBlock for the same bytes.
void TakeDemoBlock(const uint8_t* bytes, CBlockMatch& match) {
  g_frameRate = BlockFrameRate(bytes);
  for (int s = 0; s < kMatchSeats; ++s)
    if (match.Players[s]) ReadControlBindingsImage(bytes + DemoRecordOffset(s), match.Players[s]);
}

int StartDemoRecording(CBlockMatch& match, const char* path) {
  if (!path || !*path) return 0;
  // Must come before the open: mode "wb" empties an existing file at once, which could be the very
  // one being played.
  if (g_demo.mode != kDemoOff) {
    WriteLog("demo: a %s is under way: recording refused", ModeName(g_demo.mode));
    return 0;
  }
  g_demoFileHandle = std::fopen(path, "wb");
  if (!g_demoFileHandle) {
    WriteLog("demo: %s cannot be written", path);
    return 0;
  }
  // Session and switches change only once the file is open, so a failed start leaves both as they
  // were.
  g_demo.mode = kDemoRecording;
  g_demo.match = &match;
  g_demo.frames = 0;
  match.DemoRecord = 1;
  match.DemoPlayback = 0;
  WriteLog("demo: recording to %s", path);
  return 1;
}

int StartDemoPlayback(CBlockMatch& match, const char* path) {
  if (!path || !*path) return 0;
  if (g_demo.mode != kDemoOff) {
    WriteLog("demo: a %s is under way: playback refused", ModeName(g_demo.mode));
    return 0;
  }
  if (!SeatsMade(match)) return 0;
  std::FILE* file = std::fopen(path, "rb");
  if (!file) {
    WriteLog("demo: %s cannot be read", path);
    return 0;
  }
  // Stays -1 when the seek fails, and ftell also gives -1 on failure, so the size test below
  // covers both. The second seek returns to the first block.
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  if (size < static_cast<long>(kDemoBlockBytes) || std::fseek(file, 0, SEEK_SET) != 0) {
    WriteLog("demo: %s holds no whole frame", path);
    std::fclose(file);
    return 0;
  }
  g_demoFileHandle = file;
  // Must happen before the first TakeDemoBlock overwrites these records.
  for (int s = 0; s < kMatchSeats; ++s) WriteControlBindingsImage(*match.Players[s], g_demo.savedRecords[s]);
  g_demo.mode = kDemoPlaying;
  g_demo.match = &match;
  g_demo.frames = 0;
  match.DemoPlayback = 1;
  match.DemoRecord = 0;
  // Whole division drops a partial last block: 5,000 bytes are announced as 2 frames.
  WriteLog("demo: playing %ld frames from %s", size / static_cast<long>(kDemoBlockBytes), path);
  return 1;
}

int StopDemo(CBlockMatch& match) {
  // Cleared even when no demo is under way for this match. A demo that belongs to another match
  // runs on.
  match.DemoRecord = 0;
  match.DemoPlayback = 0;
  if (g_demo.mode == kDemoOff || g_demo.match != &match) return 0;
  if (g_demo.mode == kDemoPlaying) {
    RestoreSeats(match);
    WriteLog("demo: playback ended after %ld frames", g_demo.frames);
  } else {
    WriteLog("demo: recorded %ld frames", g_demo.frames);
  }
  // The close comes first in the condition, so it happens in either mode. Buffered writes may fail
  // only here, which matters for a recording alone. The mode is still needed, so EndSession has to
  // come later.
  if (std::fclose(g_demoFileHandle) != 0 && g_demo.mode == kDemoRecording)
    WriteLog("demo: closing the file failed: its last frames may be lost");
  g_demoFileHandle = nullptr;
  EndSession();
  return 1;
}

// The switches are the match's request and g_demo is the actual state; a block moves only when
// mode, match and file all agree.
void TransferDemoFrame(CBlockMatch& match) {
  if (!match.DemoPlayback && !match.DemoRecord) return;
  if (match.DemoPlayback && match.DemoRecord) {
    WriteLog("demo: recording and playback at once on one file: refused");
    StopDemo(match);
    return;
  }
  const DemoMode wanted = match.DemoPlayback ? kDemoPlaying : kDemoRecording;
  if (g_demo.mode != wanted || g_demo.match != &match || !g_demoFileHandle) {
    WriteLog("demo: the match's %s has no demo file", ModeName(wanted));
    // With the switches off the next frame returns at the top, so the message is not logged again
    // every frame.
    match.DemoRecord = 0;
    match.DemoPlayback = 0;
    return;
  }
  if (wanted == kDemoPlaying)
    PlayFrame(match);
  else
    RecordFrame(match);
}
