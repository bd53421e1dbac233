#include "HostMidiFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr uint64_t kMaxTicks = 0xFFFFFFFFull;
constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note: 120 beats a minute

struct TempoChange {
  uint64_t tick;
  uint32_t microsecondsPerQuarter;
};

uint32_t Read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}

uint32_t Read16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) << 8 | p[1]; }

int Refuse(const char** reason, const char* why) {
  *reason = why;
  return 0;
}

// A variable-length number of at most four bytes, inside [at, end).
int ReadNumber(const uint8_t* bytes, size_t end, size_t* at, uint32_t* value) {
  uint32_t result = 0;
  for (int n = 0; n < 4; ++n) {
    if (*at >= end) return 0;
    const uint8_t c = bytes[(*at)++];
    result = (result << 7) | (c & 0x7F);
    if (!(c & 0x80)) {
      *value = result;
      return 1;
    }
  }
  return 0;
}

// Walks one track's events, collecting its tempo changes and the tick of its last event.
int ReadTrack(const uint8_t* bytes, size_t at, size_t end, std::vector<TempoChange>* tempos,
              uint64_t* lastTick, const char** reason) {
  uint64_t tick = 0;
  uint8_t running = 0;
  while (at < end) {
    uint32_t delta = 0;
    if (!ReadNumber(bytes, end, &at, &delta)) return Refuse(reason, "a delta time runs past its track");
    tick += delta;
    if (tick > kMaxTicks) return Refuse(reason, "a track is too long");
    if (at >= end) return Refuse(reason, "a track ends inside an event");
    uint8_t status = bytes[at];
    if (status & 0x80) {
      ++at;
    } else {
      if (!running) return Refuse(reason, "a data byte has no status");
      status = running;
    }
    if (status == 0xFF) {
      uint32_t length = 0;
      if (at >= end) return Refuse(reason, "a meta event is cut off");
      const uint8_t type = bytes[at++];
      if (!ReadNumber(bytes, end, &at, &length) || length > end - at)
        return Refuse(reason, "a meta event runs past its track");
      if (type == 0x51 && length == 3) {
        const uint32_t tempo = static_cast<uint32_t>(bytes[at]) << 16 | bytes[at + 1] << 8 | bytes[at + 2];
        if (tempo > 0) tempos->push_back(TempoChange{tick, tempo});
      }
      at += length;
      running = 0;
      if (type == 0x2F) break;  // the end of the track
    } else if (status == 0xF0 || status == 0xF7) {
      uint32_t length = 0;
      if (!ReadNumber(bytes, end, &at, &length) || length > end - at)
        return Refuse(reason, "a system-exclusive event runs past its track");
      at += length;
      running = 0;
    } else if (status > 0xF0) {
      return Refuse(reason, "a track holds a system message");
    } else {
      const uint8_t kind = status & 0xF0;
      const size_t dataBytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
      if (end - at < dataBytes) return Refuse(reason, "a channel event is cut off");
      for (size_t i = 0; i < dataBytes; ++i) {
        if (bytes[at + i] & 0x80) return Refuse(reason, "a channel event has a bad data byte");
      }
      at += dataBytes;
      running = status;
    }
  }
  *lastTick = tick;
  return 1;
}

}  // namespace

int HostMidiFileLength(const uint8_t* bytes, size_t size, int64_t* microseconds, const char** reason) {
  const char* ignored = nullptr;
  if (!reason) reason = &ignored;
  if (!bytes || size < 14 || std::memcmp(bytes, "MThd", 4) != 0) return Refuse(reason, "not a MIDI file");
  const uint32_t headerLength = Read32(bytes + 4);
  if (headerLength < 6 || headerLength > size - 8) return Refuse(reason, "the MIDI header is cut off");
  const uint32_t format = Read16(bytes + 8);
  const uint32_t tracks = Read16(bytes + 10);
  const uint32_t division = Read16(bytes + 12);
  if (format > 2) return Refuse(reason, "unknown MIDI file format");
  if (tracks == 0) return Refuse(reason, "the MIDI file has no tracks");

  std::vector<TempoChange> tempos;
  uint64_t lastTick = 0;
  uint32_t found = 0;
  size_t at = 8 + static_cast<size_t>(headerLength);
  while (found < tracks && size - at >= 8) {
    const uint32_t length = Read32(bytes + at + 4);
    if (length > size - at - 8) return Refuse(reason, "a MIDI chunk runs past the end of the file");
    if (std::memcmp(bytes + at, "MTrk", 4) == 0) {
      uint64_t trackEnd = 0;
      if (!ReadTrack(bytes, at + 8, at + 8 + length, &tempos, &trackEnd, reason)) return 0;
      lastTick = std::max(lastTick, trackEnd);
      ++found;
    }
    at += 8 + static_cast<size_t>(length);
  }
  if (found < tracks) return Refuse(reason, "the MIDI file holds fewer tracks than it names");

  int64_t length = 0;
  if (division & 0x8000) {
    // SMPTE timing: frames a second (29 stands for 29.97) and ticks a frame.
    const int framesPerSecond = -static_cast<int>(static_cast<int8_t>(division >> 8));
    const uint64_t ticksPerFrame = division & 0xFF;
    if (framesPerSecond <= 0 || ticksPerFrame == 0) return Refuse(reason, "bad SMPTE timing");
    const uint64_t hundredthFrames =
        framesPerSecond == 29 ? 2997 : static_cast<uint64_t>(framesPerSecond) * 100;
    length = static_cast<int64_t>(lastTick * 100000000ull / (hundredthFrames * ticksPerFrame));
  } else {
    if (division == 0) return Refuse(reason, "the MIDI file has no time division");
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    uint64_t tick = 0;
    uint64_t tempo = kDefaultTempo;
    for (const TempoChange& change : tempos) {
      if (change.tick >= lastTick) break;
      length += static_cast<int64_t>((change.tick - tick) * tempo / division);
      tick = change.tick;
      tempo = change.microsecondsPerQuarter;
    }
    length += static_cast<int64_t>((lastTick - tick) * tempo / division);
  }
  if (microseconds) *microseconds = length;
  return 1;
}
