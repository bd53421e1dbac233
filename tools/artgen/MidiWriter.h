// Writing standard MIDI files: format 1, one tempo track and one track per instrument, General
// MIDI programs, drums on channel 10 (index 9).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kTicksPerQuarter = 480;
constexpr int kDrumChannel = 9;

class CMidiSong {
 public:
  // A new track playing `program` on `channel` at the volume, pan (64 centre) and reverb given.
  // Its index, for the note calls.
  int AddTrack(const std::string& name, int channel, int program, int volume, int pan, int reverb);
  void AddNote(int track, uint32_t tick, uint32_t length, int pitch, int velocity);
  void AddController(int track, uint32_t tick, int controller, int value);
  // Meta events of the tempo track.
  void SetTempo(uint32_t tick, double beatsPerMinute);
  void SetMeter(uint32_t tick, int numerator, int denominator);
  void SetTitle(const std::string& title) { title_ = title; }

  int TrackCount() const { return static_cast<int>(tracks_.size()); }
  // The tick of the last note's end.
  uint32_t EndTick() const { return endTick_; }
  // The file's bytes; every track ends with an end-of-track event at the song's end.
  std::vector<uint8_t> Bytes() const;

 private:
  struct Event {
    uint32_t tick;
    int order;  // at one tick: note-offs, then controllers, then note-ons
    std::vector<uint8_t> data;
  };
  struct Track {
    std::string name;
    int channel;
    std::vector<Event> events;
    // Per pitch: the last note's start and the index of its note-off, so that a note struck again
    // while it still rings ends first (one channel cannot sound a pitch twice).
    int64_t lastStart[128];
    int lastOff[128];
  };
  std::string title_;
  std::vector<Event> meta_;
  std::vector<Track> tracks_;
  uint32_t endTick_ = 0;
};

// Writes the song's bytes. 1 on success.
int WriteMidiFile(const char* path, const CMidiSong& song);
