// Composing on a bar grid: a piece's chords, its melodies written note by note, and the parts
// that follow the chords (arpeggios, bass lines, pads, comping, a walking bass, drum patterns).
//
// Melodies are written as text: "A4q C5e E5e. |" is A4 for a quarter, C5 and E5 for eighths. A
// note is a letter, an optional # or b and an octave (C4 is middle C, MIDI 60), or r for a rest;
// its length is w h q e s (whole to sixteenth), x or t (quarter or eighth triplet), each with an
// optional dot, joined with + to tie ("C5h+e"). A trailing > accents the note, ~ softens it. A |
// marks a bar line and must fall on one, which catches a bar written too long or too short.
//
// Chords are one token a bar ("Am", "Fmaj7", "Dm7/G7" splits the bar in two halves). Patterns
// give one character a step, the steps dividing the bar evenly, bars separated by |:
//   .  rest            -  hold the note before       0-9  the chord's n-th tone from `low` up
//   R  the root         T F S O  its third, fifth, seventh (octave when none), octave
//   C  the whole chord in close position from `low`      a  a step into the next chord's root
// Drum patterns give per step: . rest, x hit, X accent, o soft, g ghost.
//
// Every call checks what it is given; the first fault is kept (ok, error) and the piece refused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MidiWriter.h"

struct ChordSpan {
  uint32_t start, end;     // ticks
  int root;                // pitch class 0..11, C = 0
  std::vector<int> tones;  // semitones above the root, ascending, starting with 0
};

struct DrumLine {
  int note;  // General MIDI percussion key
  const char* steps;
};

// General MIDI percussion keys.
enum DrumKey {
  kKick = 36,
  kSideStick = 37,
  kSnare = 38,
  kClap = 39,
  kLowTom = 45,
  kClosedHat = 42,
  kPedalHat = 44,
  kOpenHat = 46,
  kMidTom = 47,
  kHighTom = 50,
  kCrash = 49,
  kRide = 51,
  kRideBell = 53,
  kTambourine = 54,
  kShaker = 70,
  kTriangle = 81,
  kBassDrum = 35,
};

// A chord symbol; 0 when it cannot be read.
int ParseChord(const std::string& symbol, int* root, std::vector<int>* tones);
// A note name ("C#5") as a MIDI pitch, or -1.
int ParsePitch(const std::string& name);

class CScore {
 public:
  // beatTicks is the counted beat: a quarter (480) for 3/4 and 4/4, an eighth (240) for 6/8.
  CScore(CMidiSong* song, int beatsPerBar, int beatTicks, uint32_t seed);

  // Eighth notes swing (long-short, two to one) in everything written after this.
  void SetSwing(int on) { swing_ = on; }
  uint32_t BarTick(int bar) const { return static_cast<uint32_t>(bar) * barTicks_; }
  int BarTicks() const { return barTicks_; }

  // The chords from `bar` on; the number of bars read (0 on a fault).
  int Chords(int bar, const char* text);
  // The melody from `bar` on, `transpose` semitones up; the number of whole bars it spans.
  int Melody(int track, int bar, const char* notes, int velocity, int transpose = 0);
  // The pattern over `bars` bars from `bar`, repeating its bars; notes sound for gatePercent of
  // their steps.
  int Pattern(int track, int bar, int bars, const char* pattern, int low, int velocity, int gatePercent = 90);
  // Sustained chords of `voices` notes between low and high, each moving as little as it can
  // from the one before; a chord that repeats is held on.
  int Pad(int track, int bar, int bars, int low, int high, int voices, int velocity);
  // Four beats to a bar: the root, two chord tones, and a step into the next chord.
  int WalkingBass(int track, int bar, int bars, int low, int velocity);
  int Drums(int track, int bar, int bars, const std::vector<DrumLine>& lines, int velocity);
  // One note at a place given in beats from the bar's start.
  int Hit(int track, int bar, double beat, double beats, int pitch, int velocity);

  int ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  const ChordSpan* ChordAt(uint32_t tick) const;
  const ChordSpan* NextChord(uint32_t tick) const;
  uint32_t Swung(uint32_t tick) const;
  int Fail(const std::string& why);
  void Note(int track, uint32_t start, uint32_t end, int pitch, int velocity);
  int StepPitches(char step, const ChordSpan& chord, uint32_t tick, int low, std::vector<int>* pitches) const;

  CMidiSong* song_;
  int barTicks_, beatTicks_;
  int swing_ = 0;
  uint32_t seed_;
  std::vector<ChordSpan> chords_;
  std::string error_;
};
