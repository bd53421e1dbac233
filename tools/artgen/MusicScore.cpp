/*
 * Turns text descriptions of chords, melodies and step patterns into timed notes in a song, with
 * all positions counted in ticks on a bar grid. Chords fills the chord timeline that Pattern, Pad
 * and WalkingBass look up, so it has to cover their bars before they run; Melody, Drums and Hit do
 * not need it. All parts sound through Note, which applies swing and a small random change of
 * velocity, so the order of calls influences the dynamics. The first fault is kept by Fail, but
 * notes written before it stay in the song, so a caller has to check ok() before using the result.
 */
#include "MusicScore.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <map>
#include <sstream>

#include "Random.h"

namespace {

constexpr int kLetterSemitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G

// Empty text gives no parts and a trailing separator adds no empty one, but a leading or doubled
// separator does. ParseDuration relies on that to refuse "+q".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// The words of a melody or chord list; a bar line is a word of its own, spaces or not.
std::vector<std::string> Words(std::string text) {
  // The search resumes three characters on, past the padded bar line just written; resuming at the
  // same place would find that bar line again and loop forever.
  for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 3))
    text.replace(at, 1, " | ");
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// The pattern's bars, spaces removed.
std::vector<std::string> PatternBars(const char* pattern) {
  std::vector<std::string> bars;
  for (std::string bar : Split(pattern ? pattern : "", '|')) {
    bar.erase(std::remove_if(bar.begin(), bar.end(), [](unsigned char c) { return std::isspace(c); }),
              bar.end());
    // Dropping empty bars lets a pattern open or close with a bar line without gaining a silent
    // bar. It also means the callers can divide by a bar's size.
    if (!bar.empty()) bars.push_back(bar);
  }
  return bars;
}

// A duration such as "q", "q.", "h+e", "t"; 0 when it cannot be read.
uint32_t ParseDuration(const std::string& text) {
  // Tied parts add up to one length: "h+e" is 960 + 240 = 1200 ticks. Zero can stand for failure
  // because no readable part has zero length.
  uint32_t total = 0;
  for (const std::string& part : Split(text, '+')) {
    if (part.empty() || part.size() > 2 || (part.size() == 2 && part[1] != '.')) return 0;
    uint32_t ticks = 0;
    switch (part[0]) {
      case 'w':
        ticks = 1920;
        break;
      case 'h':
        ticks = 960;
        break;
      case 'q':
        ticks = 480;
        break;
      case 'e':
        ticks = 240;
        break;
      case 's':
        ticks = 120;
        break;
      case 'x':
        ticks = 320;
        break;
      case 't':
        ticks = 160;
        break;
      default:
        return 0;
    }
    // A dot adds half the length again, so "q." is 480 + 240 = 720.
    if (part.size() == 2) ticks += ticks / 2;
    total += ticks;
  }
  return total;
}

}  // namespace

// Reads a letter, one optional accidental, then looks up everything left as a single quality, so
// "Bb7" becomes root 10 with the tones of "7". Both outputs are written only on success; an
// unknown quality leaves them untouched.
int ParseChord(const std::string& symbol, int* root, std::vector<int>* tones) {
  static const std::map<std::string, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},
      {"m", {0, 3, 7}},
      {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}},
      {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},
      {"sus4", {0, 5, 7}},
      {"sus2", {0, 2, 7}},
      {"7sus4", {0, 5, 7, 10}},
      {"dim", {0, 3, 6}},
      {"m7b5", {0, 3, 6, 10}},
      {"aug", {0, 4, 8}},
      {"9", {0, 4, 7, 10, 14}},
      {"add9", {0, 4, 7, 14}},
      {"m9", {0, 3, 7, 10, 14}},
      {"maj9", {0, 4, 7, 11, 14}},
      {"dim7", {0, 3, 6, 9}},
  };
  if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G') return 0;
  int pc = kLetterSemitones[symbol[0] - 'A'];
  size_t at = 1;
  if (at < symbol.size() && (symbol[at] == '#' || symbol[at] == 'b')) {
    pc += symbol[at] == '#' ? 1 : -1;
    ++at;
  }
  // An empty remainder matches the first table entry, which makes a bare letter a major chord.
  const auto quality = kQualities.find(symbol.substr(at));
  if (quality == kQualities.end()) return 0;
  *root = (pc + 12) % 12;
  *tones = quality->second;
  return 1;
}

// The accidental shifts the pitch without changing the octave number: "Cb4" is 60 - 1 = 59, just
// under C4. The octave is exactly one digit, so the highest name accepted is "G9" at 127, while
// "A9" would be 129 and gives -1.
int ParsePitch(const std::string& name) {
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int semitone = kLetterSemitones[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') {
    semitone += name[at] == '#' ? 1 : -1;
    ++at;
  }
  // This also catches a name that ends after its accidental, such as "C#", before the digit is
  // read.
  if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return -1;
  const int pitch = 12 * (name[at] - '0' + 1) + semitone;
  return pitch >= 0 && pitch <= 127 ? pitch : -1;
}

// A bar is the counted beats times their length, so 3/4 (3 x 480) and 6/8 (6 x 240) both give 1440
// ticks. Seeding here restarts a generator that lives outside the object, so creating another
// score in the middle of a piece would change the velocities that follow.
CScore::CScore(CMidiSong* song, int beatsPerBar, int beatTicks, uint32_t seed)
    : song_(song), barTicks_(beatsPerBar * beatTicks), beatTicks_(beatTicks), seed_(seed) {
  SeedGameRandom(seed_);
}

// Later faults often follow from the first, so only the first message is kept. The 0 lets callers
// record a fault and return in one statement.
int CScore::Fail(const std::string& why) {
  if (error_.empty()) error_ = why;
  return 0;
}

// Bends time inside each quarter while leaving the quarters themselves in place. With 480 ticks,
// the first 240 stretch over 320 and the last 240 shrink into 160: an offbeat at 240 moves to 320,
// and 360 moves to 400.
uint32_t CScore::Swung(uint32_t tick) const {
  if (!swing_) return tick;
  const uint32_t beat = tick / kTicksPerQuarter * kTicksPerQuarter, within = tick % kTicksPerQuarter;
  const uint32_t half = kTicksPerQuarter / 2, longPart = kTicksPerQuarter * 2 / 3;
  if (within < half) return beat + within * longPart / half;
  return beat + longPart + (within - half) * (kTicksPerQuarter - longPart) / half;
}

void CScore::Note(int track, uint32_t start, uint32_t end, int pitch, int velocity) {
  // Start and end are swung separately, so a length changes with its place in the beat and notes
  // that met before still meet. A note left without length is dropped before the random draw and
  // so does not disturb the velocities after it.
  const uint32_t from = Swung(start), to = Swung(end);
  if (to <= from) return;
  // A little life in the dynamics: the same for every run, as the seed fixes it.
  const int jitter = GameRandom() % 7 - 3;
  song_->AddNote(track, from, to - from, pitch, std::clamp(velocity + jitter, 1, 127));
}

// Spans are half open: a tick on the border between two chords belongs to the later one. The
// pointer leads into chords_, so it must not be kept across a call to Chords.
const ChordSpan* CScore::ChordAt(uint32_t tick) const {
  for (const ChordSpan& span : chords_)
    if (tick >= span.start && tick < span.end) return &span;
  return nullptr;
}

// Looks up the tick where the current chord ends. If no chord covers it, the current chord stands
// in as its own successor; null comes back only when the tick itself has no chord.
const ChordSpan* CScore::NextChord(uint32_t tick) const {
  const ChordSpan* here = ChordAt(tick);
  if (!here) return nullptr;
  const ChordSpan* next = ChordAt(here->end);
  return next ? next : here;
}

int CScore::Chords(int bar, const char* text) {
  int bars = 0;
  for (const std::string& token : Words(text ? text : "")) {
    if (token == "|") continue;
    const std::vector<std::string> parts = Split(token, '/');
    const uint32_t start = BarTick(bar + bars);
    for (size_t k = 0; k < parts.size(); ++k) {
      // Multiplying before dividing makes neighbouring spans share their border and the last one
      // end on the bar line. In a bar of 1920 ticks, "Dm7/G7" gives 0 to 960 and 960 to 1920.
      ChordSpan span{start + static_cast<uint32_t>(barTicks_ * k / parts.size()),
                     start + static_cast<uint32_t>(barTicks_ * (k + 1) / parts.size()),
                     0,
                     {}};
      if (!ParseChord(parts[k], &span.root, &span.tones)) return Fail("unknown chord " + parts[k]);
      // A chord written again at the same start replaces the earlier one; otherwise ChordAt could
      // go on finding the old one.
      chords_.erase(std::remove_if(chords_.begin(), chords_.end(),
                                   [&](const ChordSpan& old) { return old.start == span.start; }),
                    chords_.end());
      chords_.push_back(span);
    }
    ++bars;
  }
  // Pad walks this list in order and needs it sorted by start, even when bars were entered out of
  // order.
  std::sort(chords_.begin(), chords_.end(),
            [](const ChordSpan& a, const ChordSpan& b) { return a.start < b.start; });
  return bars;
}

int CScore::Melody(int track, int bar, const char* notes, int velocity, int transpose) {
  const uint32_t origin = BarTick(bar);
  uint32_t at = 0;
  for (const std::string& word : Words(notes ? notes : "")) {
    if (word == "|") {
      // The position counts from the start of this melody, so the remainder is how far the bar
      // line lies past the last full bar.
      if (at % barTicks_)
        return Fail("a bar of a melody at bar " + std::to_string(bar + at / barTicks_) + " is " +
                    std::to_string(at % barTicks_) + " ticks off");
      continue;
    }
    std::string token = word;
    int level = velocity;
    // Marks are taken off the end before the length is read, and they add up: ">>" raises the
    // velocity by 28.
    while (!token.empty() && (token.back() == '>' || token.back() == '~')) {
      level += token.back() == '>' ? 14 : -18;
      token.pop_back();
    }
    // Splits pitch from length. No length letter is a digit, # or b, so the scan stops exactly
    // where the length begins: "Bb4q." splits into "Bb4" and "q.".
    size_t split = token[0] == 'r' ? 1 : 0;
    if (!split) {
      split = 1;
      while (split < token.size() && (token[split] == '#' || token[split] == 'b' ||
                                      std::isdigit(static_cast<unsigned char>(token[split]))))
        ++split;
    }
    const uint32_t length = ParseDuration(token.substr(split));
    if (!length) return Fail("cannot read the note " + word);
    if (token[0] != 'r') {
      const int pitch = ParsePitch(token.substr(0, split));
      if (pitch < 0) return Fail("cannot read the pitch " + word);
      // Legato, with a breath between notes so repeated pitches speak again.
      const uint32_t gap = std::min<uint32_t>(length / 10, 30);
      Note(track, origin + at, origin + at + length - gap, pitch + transpose, level);
    }
    at += length;
  }
  if (at % barTicks_) return Fail("a melody at bar " + std::to_string(bar) + " ends inside a bar");
  return static_cast<int>(at / barTicks_);
}

// Turns one pattern character into pitches for the given chord, replacing what the vector held. It
// returns 0 for an unknown character, which Pattern reports as a fault.
int CScore::StepPitches(char step, const ChordSpan& chord, uint32_t tick, int low,
                        std::vector<int>* pitches) const {
  pitches->clear();
  // The second +12 and %12 are needed because % keeps the sign in C++. For A (9) above a low of
  // 40, -31 % 12 is -7, which becomes 5 and gives 45.
  int root = low + ((chord.root - low) % 12 + 12) % 12;  // the lowest root at or above low
  auto has = [&](int interval) {
    return std::find(chord.tones.begin(), chord.tones.end(), interval) != chord.tones.end();
  };
  // Takes the first listed interval the chord has, so one letter suits many chords: T finds 4 in a
  // major chord, 3 in a minor one and 5 in a sus4.
  auto pick = [&](std::initializer_list<int> choices, int fallback) {
    for (int interval : choices)
      if (has(interval)) return root + interval;
    return root + fallback;
  };
  if (std::isdigit(static_cast<unsigned char>(step))) {
    // The chord's tones upwards from low, taking its pitch classes in every octave.
    std::vector<int> ladder;
    // Step 0 is the lowest chord tone from low up, which need not be the root: A minor from 40
    // gives 40, 45, 48, 52. Four octaves hold at least twelve tones of a triad, enough for the ten
    // digits.
    for (int pitch = low; pitch < low + 48 && static_cast<int>(ladder.size()) <= 9; ++pitch)
      for (int interval : chord.tones)
        if ((pitch - chord.root - interval) % 12 == 0 && (pitch - chord.root - interval) >= -120) {
          ladder.push_back(pitch);
          break;
        }
    pitches->push_back(ladder[step - '0']);
    return 1;
  }
  switch (step) {
    case 'R':
      pitches->push_back(root);
      return 1;
    case 'T':
      pitches->push_back(pick({4, 3, 5, 2}, 4));
      return 1;
    case 'F':
      pitches->push_back(pick({7, 6, 8}, 7));
      return 1;
    case 'S':
      pitches->push_back(pick({10, 11, 9}, 12));
      return 1;
    case 'O':
      pitches->push_back(root + 12);
      return 1;
    // Tones an octave or more above the root are left out, so C9 from 60 gives 60, 64, 67, 70. The
    // note count still comes from the full tone list, so Cadd9 gives 60, 64, 67 and the upper root
    // 72.
    case 'C': {
      // Close position from the lowest chord tone at or above low, at most four notes.
      for (int pitch = low;
           pitch < low + 12 + 12 && pitches->size() < std::min<size_t>(4, chord.tones.size()); ++pitch)
        for (int interval : chord.tones)
          if (((pitch - chord.root - interval) % 12 + 12) % 12 == 0 && interval < 12) {
            pitches->push_back(pitch);
            break;
          }
      return 1;
    }
    case 'a': {
      const ChordSpan* next = NextChord(tick);
      const int target = low + (((next ? next->root : chord.root) - low) % 12 + 12) % 12;
      // Approaches the next root by a semitone from the side the line comes from. With low at 36,
      // D (38) going to G (43) plays 42, and G going to C (36) plays 37.
      pitches->push_back(target > root ? target - 1 : target + 1);
      return 1;
    }
    default:
      return 0;
  }
}

int CScore::Pattern(int track, int bar, int bars, const char* pattern, int low, int velocity,
                    int gatePercent) {
  const std::vector<std::string> patternBars = PatternBars(pattern);
  if (patternBars.empty()) return Fail("an empty pattern");
  for (int b = 0; b < bars; ++b) {
    const std::string& steps = patternBars[b % patternBars.size()];
    const uint32_t start = BarTick(bar + b), step = barTicks_ / static_cast<uint32_t>(steps.size());
    // Integer division would silently shorten the bar. Seven steps in 1440 ticks give 205 each,
    // only 1435 together, so such a bar is refused.
    if (step * steps.size() != static_cast<uint32_t>(barTicks_))
      return Fail("a pattern bar does not divide the bar: " + steps);
    for (size_t s = 0; s < steps.size(); ++s) {
      const char c = steps[s];
      // A hold makes no note of its own; the note before it has already counted it in its length.
      // That count stops at the end of the bar.
      if (c == '.' || c == '-') continue;
      const uint32_t tick = start + step * static_cast<uint32_t>(s);
      const ChordSpan* chord = ChordAt(tick);
      if (!chord) return Fail("a pattern at bar " + std::to_string(bar + b) + " has no chord");
      std::vector<int> pitches;
      if (!StepPitches(c, *chord, tick, low, &pitches)) return Fail(std::string("unknown pattern step ") + c);
      size_t held = s + 1;
      while (held < steps.size() && steps[held] == '-') ++held;
      // The gate applies to the whole held length: two steps of 240 at 90 percent sound for 432
      // ticks. The floor of 30 keeps a very small gate audible.
      uint32_t end =
          tick + std::max<uint32_t>(
                     step * static_cast<uint32_t>(held - s) * static_cast<uint32_t>(gatePercent) / 100, 30);
      // A note left ringing stops where the harmony changes, so it never clouds the next chord.
      const ChordSpan* next = ChordAt(chord->end);
      if (end > chord->end && next && (next->root != chord->root || next->tones != chord->tones))
        end = chord->end;
      // The first step of a bar gets 8 extra, other counted beats get 3, and steps between beats
      // get none.
      const int accent = (tick % barTicks_ == 0) ? 8 : (tick % beatTicks_ == 0 ? 3 : 0);
      for (int pitch : pitches) Note(track, tick, end, pitch, velocity + accent);
    }
  }
  return bars;
}

int CScore::Pad(int track, int bar, int bars, int low, int high, int voices, int velocity) {
  const uint32_t from = BarTick(bar), to = BarTick(bar + bars);
  std::vector<int> previous;
  const ChordSpan* held = nullptr;
  uint32_t heldStart = from;
  std::vector<int> voicing;
  // Writes the chord being held, ending 20 ticks early so the next one is struck afresh. It reads
  // the voicing and start by reference, so it has to run before those are replaced.
  auto flush = [&](uint32_t end) {
    if (!held) return;
    for (int pitch : voicing) Note(track, heldStart, end - 20, pitch, velocity);
  };
  for (const ChordSpan& span : chords_) {
    if (span.end <= from || span.start >= to) continue;
    // A repeated chord leaves the held one untouched, so it rings on as one long note instead of
    // being struck again.
    if (held && held->root == span.root && held->tones == span.tones) continue;
    flush(std::max(span.start, from));
    // Every voicing of `voices` stacked chord tones inside the range; the nearest to the last.
    std::vector<int> best;
    int bestCost = INT_MAX;
    for (int base = low; base <= high; ++base) {
      std::vector<int> candidate;
      for (int pitch = base; pitch <= high && static_cast<int>(candidate.size()) < voices; ++pitch)
        for (int interval : span.tones)
          if (((pitch - span.root - interval) % 12 + 12) % 12 == 0) {
            candidate.push_back(pitch);
            break;
          }
      // Requiring the lowest note to sit on the base counts each voicing once, and one that runs
      // out of room below high is dropped.
      if (static_cast<int>(candidate.size()) < voices || candidate[0] != base) continue;
      int cost = 0;
      // The first chord is drawn to the middle of the range, later ones to the previous voicing,
      // voice by voice. With three voices from 48 to 72, C major starts as 55, 60, 64 (cost 9),
      // and F major then takes 57, 60, 65 (cost 3). On a tie the lower voicing wins.
      for (int v = 0; v < voices; ++v)
        cost += previous.empty() ? std::abs(candidate[v] - (low + high) / 2)
                                 : std::abs(candidate[v] - previous[v]);
      if (cost < bestCost) {
        bestCost = cost;
        best = candidate;
      }
    }
    if (best.empty()) return Fail("no voicing of a chord fits its range");
    voicing = best;
    previous = best;
    held = &span;
    heldStart = std::max(span.start, from);
  }
  flush(to);
  return bars;
}

int CScore::WalkingBass(int track, int bar, int bars, int low, int velocity) {
  const int beats = barTicks_ / beatTicks_;
  int last = -1;
  for (int b = 0; b < bars; ++b) {
    for (int beat = 0; beat < beats; ++beat) {
      const uint32_t tick = BarTick(bar + b) + static_cast<uint32_t>(beat * beatTicks_);
      const ChordSpan* chord = ChordAt(tick);
      if (!chord) return Fail("a walking bass at bar " + std::to_string(bar + b) + " has no chord");
      std::vector<int> pitches;
      const bool chordStarts = chord->start == tick;
      const bool lastBeat = chord->end == tick + static_cast<uint32_t>(beatTicks_);
      char step = 'R';
      // A chord of four beats starting on the bar line walks root, fifth, third, approach. The
      // start is tested first, so a chord of one beat plays its root and one of two beats plays
      // root and approach.
      if (!chordStarts) step = lastBeat ? 'a' : ((beat % 2) ? 'F' : 'T');
      StepPitches(step, *chord, tick, low, &pitches);
      int pitch = pitches[0];
      // Keep the line close: a leap of more than a sixth goes the other way round the octave.
      if (last >= 0 && pitch - last > 9 && pitch - 12 >= low - 5) pitch -= 12;
      if (last >= 0 && last - pitch > 9) pitch += 12;
      Note(track, tick, tick + static_cast<uint32_t>(beatTicks_ * 9 / 10), pitch,
           velocity + (beat == 0 ? 6 : 0));
      last = pitch;
    }
  }
  return bars;
}

// Writes each line through all its bars before the next line begins. Lines may have different
// numbers of bars and steps, since each repeats and divides the bar on its own.
int CScore::Drums(int track, int bar, int bars, const std::vector<DrumLine>& lines, int velocity) {
  for (const DrumLine& line : lines) {
    const std::vector<std::string> patternBars = PatternBars(line.steps);
    if (patternBars.empty()) return Fail("an empty drum line");
    for (int b = 0; b < bars; ++b) {
      const std::string& steps = patternBars[b % patternBars.size()];
      const uint32_t start = BarTick(bar + b), step = barTicks_ / static_cast<uint32_t>(steps.size());
      if (step * steps.size() != static_cast<uint32_t>(barTicks_))
        return Fail("a drum bar does not divide the bar: " + steps);
      for (size_t s = 0; s < steps.size(); ++s) {
        int level = 0;
        switch (steps[s]) {
          case '.':
            // This continues the loop over the steps, not the switch, so a rest writes no note.
            continue;
          case 'x':
            level = velocity;
            break;
          case 'X':
            level = velocity + 25;
            break;
          case 'o':
            level = velocity - 25;
            break;
          case 'g':
            level = velocity - 45;
            break;
          default:
            return Fail(std::string("unknown drum step ") + steps[s]);
        }
        const uint32_t tick = start + step * static_cast<uint32_t>(s);
        // Hits have a fixed length of 60 ticks, whatever the step size. A soft or ghost level may
        // fall below 1 here, as Note clamps it.
        Note(track, tick, tick + 60, line.note, level);
      }
    }
  }
  return bars;
}

// Beats count from 0 and may be fractional, with any part of a tick cut off: beat 1.5 with 480
// ticks to the beat starts 720 ticks into the bar.
int CScore::Hit(int track, int bar, double beat, double beats, int pitch, int velocity) {
  const uint32_t start = BarTick(bar) + static_cast<uint32_t>(beat * beatTicks_);
  Note(track, start, start + static_cast<uint32_t>(beats * beatTicks_), pitch, velocity);
  return 1;
}
