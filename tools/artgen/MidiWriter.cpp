/*
 * Builds a format 1 MIDI file in memory and writes it to disk. A song gathers events with absolute
 * ticks, in the order of the calls; Bytes then sorts a copy of each list, turns the ticks into
 * distances and wraps the list in a track chunk. Tempo, meter and title form a track of their own
 * in front of the instruments. AddNote pushes the common end tick forward, and the chunks are
 * padded up to it. AddTrack comes first, because the note and controller calls need its index.
 */
#include "MidiWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

// The values are sort keys: an off before an on lets a repeated pitch end before it restarts, and
// setup before notes gives the first note its program.
enum EventOrder { kOrderOff = 0, kOrderSetup = 1, kOrderOn = 2 };

uint8_t Byte7(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 127)); }

// Writes a MIDI variable-length number: seven bits a byte, highest group first, the top bit set on
// all but the last. 480 is 3 * 128 + 96 and becomes 83 60 in hex; 0 still gives one byte.
void PutNumber(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[5];
  int count = 0;
  do {
    bytes[count++] = static_cast<uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value && count < 5);
  while (count-- > 0) out.push_back(static_cast<uint8_t>(bytes[count] | (count ? 0x80 : 0)));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

std::vector<uint8_t> TextEvent(int type, const std::string& text) {
  std::vector<uint8_t> data{0xFF, static_cast<uint8_t>(type)};
  PutNumber(data, static_cast<uint32_t>(text.size()));
  data.insert(data.end(), text.begin(), text.end());
  return data;
}

// A template because Event is private to CMidiSong and cannot be named here. The list comes by
// value, so sorting leaves the song as it was.
template <typename Event>
std::vector<uint8_t> TrackChunk(std::vector<Event> events, uint32_t endTick) {
  // Stable, so events of equal tick and order keep their call order and the later of two
  // controller values wins.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<uint8_t> body;
  uint32_t now = 0;
  for (const Event& event : events) {
    PutNumber(body, event.tick - now);
    now = event.tick;
    body.insert(body.end(), event.data.begin(), event.data.end());
  }
  // A controller set after the last note can lie past endTick; the distance is then 0 rather than
  // a wrapped unsigned value.
  PutNumber(body, endTick > now ? endTick - now : 0);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
  Put32(chunk, static_cast<uint32_t>(body.size()));
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

}  // namespace

int CMidiSong::AddTrack(const std::string& name, int channel, int program, int volume, int pan, int reverb) {
  Track track{name, std::clamp(channel, 0, 15), {}, {}, {}};
  std::fill(std::begin(track.lastStart), std::end(track.lastStart), -1);
  std::fill(std::begin(track.lastOff), std::end(track.lastOff), -1);
  const uint8_t c = static_cast<uint8_t>(track.channel);
  track.events.push_back(Event{0, kOrderSetup, TextEvent(0x03, name)});
  // The drum channel gets no program change, so `program` has no effect there.
  if (track.channel != kDrumChannel)
    track.events.push_back(Event{0, kOrderSetup, {static_cast<uint8_t>(0xC0 | c), Byte7(program)}});
  track.events.push_back(Event{0, kOrderSetup, {static_cast<uint8_t>(0xB0 | c), 7, Byte7(volume)}});
  track.events.push_back(Event{0, kOrderSetup, {static_cast<uint8_t>(0xB0 | c), 10, Byte7(pan)}});
  track.events.push_back(Event{0, kOrderSetup, {static_cast<uint8_t>(0xB0 | c), 91, Byte7(reverb)}});
  tracks_.push_back(std::move(track));
  return static_cast<int>(tracks_.size()) - 1;
}

void CMidiSong::AddNote(int track, uint32_t tick, uint32_t length, int pitch, int velocity) {
  if (track < 0 || track >= TrackCount() || length == 0 || pitch < 0 || pitch > 127) return;
  Track& t = tracks_[track];
  const uint8_t c = static_cast<uint8_t>(t.channel);
  if (t.lastOff[pitch] >= 0) {
    // This reference is used up before the push_backs below, which may move the events.
    Event& off = t.events[static_cast<size_t>(t.lastOff[pitch])];
    if (t.lastStart[pitch] == tick) return;  // the same note twice at once: it sounds already
    // A note at 0 for 480 ticks, struck again at 240, now ends at 240. Notes of one pitch must
    // arrive in time order for this.
    if (t.lastStart[pitch] < tick && off.tick > tick) off.tick = tick;
  }
  t.lastStart[pitch] = tick;
  // The note-on goes in first, hence the + 1. Events are only appended, so the index stays right.
  t.lastOff[pitch] = static_cast<int>(t.events.size()) + 1;
  // Velocity is at least 1, since a note-on with 0 means note-off in MIDI.
  t.events.push_back(
      Event{tick, kOrderOn, {static_cast<uint8_t>(0x90 | c), Byte7(pitch), Byte7(std::max(velocity, 1))}});
  t.events.push_back(Event{tick + length, kOrderOff, {static_cast<uint8_t>(0x80 | c), Byte7(pitch), 64}});
  endTick_ = std::max(endTick_, tick + length);
}

void CMidiSong::AddController(int track, uint32_t tick, int controller, int value) {
  if (track < 0 || track >= TrackCount()) return;
  Track& t = tracks_[track];
  t.events.push_back(
      Event{tick, kOrderSetup, {static_cast<uint8_t>(0xB0 | t.channel), Byte7(controller), Byte7(value)}});
}

void CMidiSong::SetTempo(uint32_t tick, double beatsPerMinute) {
  // Microseconds a quarter: 120 beats give 500000. The tempo must be positive and above about 3.6
  // to fit three bytes.
  const uint32_t micros = static_cast<uint32_t>(std::lround(60000000.0 / beatsPerMinute));
  meta_.push_back(Event{tick,
                        kOrderSetup,
                        {0xFF, 0x51, 0x03, static_cast<uint8_t>(micros >> 16),
                         static_cast<uint8_t>(micros >> 8), static_cast<uint8_t>(micros)}});
}

void CMidiSong::SetMeter(uint32_t tick, int numerator, int denominator) {
  // The meter event stores the denominator as a power of two: 4 becomes 2, 8 becomes 3.
  uint8_t power = 0;
  while ((1 << power) < denominator && power < 6) ++power;
  meta_.push_back(Event{tick, kOrderSetup, {0xFF, 0x58, 0x04, Byte7(numerator), power, 24, 8}});
}

std::vector<uint8_t> CMidiSong::Bytes() const {
  std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  const uint16_t count = static_cast<uint16_t>(tracks_.size() + 1);
  out.push_back(static_cast<uint8_t>(count >> 8));
  out.push_back(static_cast<uint8_t>(count));
  out.push_back(static_cast<uint8_t>(kTicksPerQuarter >> 8));
  out.push_back(static_cast<uint8_t>(kTicksPerQuarter & 0xFF));
  std::vector<Event> meta = meta_;
  // The note-off order puts the title ahead of the tempo and meter at tick 0.
  if (!title_.empty()) meta.push_back(Event{0, kOrderOff, TextEvent(0x03, title_)});
  const std::vector<uint8_t> tempo = TrackChunk(meta, endTick_);
  out.insert(out.end(), tempo.begin(), tempo.end());
  for (const Track& track : tracks_) {
    const std::vector<uint8_t> chunk = TrackChunk(track.events, endTick_);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

int WriteMidiFile(const char* path, const CMidiSong& song) {
  const std::vector<uint8_t> bytes = song.Bytes();
  FILE* file = std::fopen(path, "wb");
  if (!file) return 0;
  const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  // Closing flushes buffered bytes, so a full disk may show only here.
  const int closed = std::fclose(file) == 0;
  return written == bytes.size() && closed ? 1 : 0;
}
