#include "SoundArt.h"

#include <cmath>

#include "Random.h"
#include "SoundCues.h"
#include "Synth.h"
#include "ThemeList.h"
#include "WavWriter.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

Tone Sine(double hz, double amplitude, double decaySeconds) {
  return Tone{hz, hz, amplitude, 0.0005, decaySeconds, 0, kToneSine, 0, 0};
}

// A one-shot sample: starts and ends in silence.
std::vector<uint8_t> FinishOneShot(Wave& wave, double peak, double fadeOutSeconds) {
  RemoveMean(wave);
  FadeEnds(wave, 8, SamplesFor(fadeOutSeconds));
  Normalise(wave, peak);
  return ToUnsigned8(wave);
}

// A loop: no offset, so its level sits on the 128 line the mixer starts and stops on. A loop has no
// first sample of its own, so it is turned round to start where it passes that line most quietly:
// it starts at silence, as a voice does, and its end steps into its start no more than a quiet
// stretch of the sound itself would, so neither the first play nor the seam clicks (a loop cut
// where a square wave's edge rises starts at silence but ends a fifth of full scale away).
std::vector<uint8_t> FinishLoop(Wave& wave, double peak) {
  RemoveMean(wave);
  Normalise(wave, peak);
  StartAtQuietestCrossing(wave);
  return ToUnsigned8(wave);
}

// A piece locks: a short wooden clack, a falling knock with a bright tap on top.
std::vector<uint8_t> Lock() {
  Wave wave(SamplesFor(0.20));
  const int n = static_cast<int>(wave.size());
  AddTone(wave, 0, n, Tone{230, 105, 0.75, 0.0006, 0.035, 0, kToneSine, 0, 0}, 0);
  AddTone(wave, 0, n, Sine(760, 0.25, 0.014), 0);
  Wave tap = MakeNoise(SamplesFor(0.05), 11);
  BandPass(tap, 1900, 1.3, 0);
  Shape(tap, [](int i) { return std::exp(-i / (0.006 * kSynthRate)); });
  Mix(wave, tap, 0, 1.4, 0);
  return FinishOneShot(wave, 0.85, 0.03);
}

// A row goes: a quick rising chime, C E G C, over a bright sweep.
std::vector<uint8_t> RowRemoved() {
  Wave wave(SamplesFor(0.75));
  const int n = static_cast<int>(wave.size());
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
  for (int k = 0; k < 4; ++k) {
    const int at = SamplesFor(0.055 * k);
    AddTone(wave, at, n - at, Sine(notes[k], 0.5, 0.20), 0);
    AddTone(wave, at, n - at, Sine(notes[k] * 2.0, 0.12, 0.07), 0);
    AddTone(wave, at, n - at, Sine(notes[k] * 2.76, 0.06, 0.03), 0);
  }
  Wave sweep = MakeNoise(SamplesFor(0.40), 12);
  HighPass(sweep, 2600, 0);
  const int rise = SamplesFor(0.12);
  Shape(sweep, [rise](int i) {
    return i < rise ? static_cast<double>(i) / rise : std::exp(-(i - rise) / (0.07 * kSynthRate));
  });
  Mix(wave, sweep, 0, 0.35, 0);
  return FinishOneShot(wave, 0.8, 0.12);
}

// A piece touches down: a soft, low thump.
std::vector<uint8_t> Landing() {
  Wave wave(SamplesFor(0.15));
  const int n = static_cast<int>(wave.size());
  AddTone(wave, 0, n, Tone{140, 70, 0.8, 0.002, 0.03, 0, kToneSine, 0, 0}, 0);
  Wave thud = MakeNoise(SamplesFor(0.04), 13);
  LowPass(thud, 700, 0);
  Shape(thud, [](int i) { return std::exp(-i / (0.008 * kSynthRate)); });
  Mix(wave, thud, 0, 0.9, 0);
  return FinishOneShot(wave, 0.6, 0.03);
}

// A piece outside the well, looped: a soft warbling two-voice alarm, one second round.
// 520 Hz and 780 Hz have whole cycles in the second, and the 4 Hz warble and pulse do too.
std::vector<uint8_t> OutsideLoop() {
  Wave wave(kSynthRate);
  const int n = static_cast<int>(wave.size());
  AddTone(wave, 0, n, Tone{520, 520, 0.5, 0, 0, 0, kToneSoftSquare, 4, 0.05}, 1);
  AddTone(wave, 0, n, Tone{780, 780, 0.25, 0, 0, 0, kToneSine, 4, 0.05}, 1);
  Shape(wave, [](int i) { return 0.55 + 0.45 * std::sin(2 * kPi * 4.0 * i / kSynthRate); });
  return FinishLoop(wave, 0.45);
}

// The open-sky scenes' loop: three seconds of wind, a low rush that swells in gusts and a thin
// whistle above it.
std::vector<uint8_t> WindLoop() {
  const int n = SamplesFor(3.0);
  Wave rush = MakeNoise(n, 14);
  BandPass(rush, 420, 0.6, 1);
  Shape(rush, [n](int i) {
    const double t = static_cast<double>(i) / n;
    return 0.55 + 0.3 * std::sin(2 * kPi * t) + 0.15 * std::sin(2 * kPi * 2 * t + 1.3);
  });
  Wave whistle = MakeNoise(n, 15);
  BandPass(whistle, 1150, 7.0, 1);
  Shape(whistle, [n](int i) {
    const double s = std::sin(2 * kPi * static_cast<double>(i) / n + 2.0);
    return 0.2 + 0.8 * s * s;
  });
  Wave wave(n);
  Mix(wave, rush, 0, 1.0, 1);
  Mix(wave, whistle, 0, 1.6, 1);
  return FinishLoop(wave, 0.35);
}

// A piece turning, looped: the character's quick ratchet of five clicks over a low whirr, a third
// of a second round (150 Hz has whole cycles in it).
std::vector<uint8_t> TurnLoop() {
  const int n = kSynthRate / 3;
  Wave wave(n);
  AddTone(wave, 0, n, Tone{150, 150, 0.16, 0, 0, 0, kToneTriangle, 0, 0}, 1);
  Shape(wave, [n](int i) { return 0.6 + 0.4 * std::cos(2 * kPi * 5.0 * i / n); });
  const int step = n / 5;
  for (int k = 0; k < 5; ++k) {
    AddTone(wave, k * step, step, Tone{2400, 2300, 0.5, 0, 0.0025, 0, kToneSine, 0, 0}, 1);
    AddTone(wave, k * step, step, Tone{1200, 1150, 0.3, 0, 0.004, 0, kToneSine, 0, 0}, 1);
  }
  return FinishLoop(wave, 0.45);
}

// A top-out: three falling brass notes and a long, wavering last one over a low rumble.
std::vector<uint8_t> TopOut() {
  Wave wave(SamplesFor(2.0));
  const int n = static_cast<int>(wave.size());
  const double notes[] = {392.0, 370.0, 349.2};
  for (int k = 0; k < 3; ++k)
    AddTone(wave, SamplesFor(0.33 * k), SamplesFor(0.30),
            Tone{notes[k], notes[k] * 0.985, 0.55, 0.03, 0, 0.05, kToneBrass, 0, 0}, 0);
  const int last = SamplesFor(1.0);
  AddTone(wave, last, n - last, Tone{329.6, 311.1, 0.6, 0.04, 0.7, 0.25, kToneBrass, 5.5, 0.012}, 0);
  Wave rumble = MakeNoise(n - last, 16);
  LowPass(rumble, 180, 0);
  Shape(rumble, [](int i) { return std::exp(-i / (0.35 * kSynthRate)); });
  Mix(wave, rumble, last, 1.2, 0);
  return FinishOneShot(wave, 0.8, 0.2);
}

// A poor placement: a soft "uh-oh", two blips a fourth apart going down.
std::vector<uint8_t> PoorPlacement() {
  Wave wave(SamplesFor(0.36));
  AddTone(wave, 0, SamplesFor(0.11), Tone{392, 388, 0.5, 0.005, 0, 0.03, kToneTriangle, 0, 0}, 0);
  AddTone(wave, SamplesFor(0.13), SamplesFor(0.20),
          Tone{294, 277, 0.5, 0.005, 0.15, 0.06, kToneTriangle, 0, 0}, 0);
  return FinishOneShot(wave, 0.5, 0.02);
}

// Short pulses of a carrier at `hz`, `pulses` of them from `start` (an insect's chirp).
void AddChirp(Wave& wave, int start, double hz, int pulses, double amplitude) {
  const int pulse = SamplesFor(0.018), gap = SamplesFor(0.012);
  const int size = static_cast<int>(wave.size());
  for (int p = 0; p < pulses; ++p) {
    for (int i = 0; i < pulse; ++i) {
      const int at = ((start + p * (pulse + gap) + i) % size + size) % size;
      const double window = std::sin(kPi * i / pulse);
      // The carrier follows the loop's own clock, so the chirps keep whole cycles round it.
      wave[at] += static_cast<float>(amplitude * window * window * std::sin(2 * kPi * hz * at / kSynthRate));
    }
  }
}

// The night scene's loop: two crickets answering each other over a faint breeze, 2.4 s round.
std::vector<uint8_t> NightLoop() {
  const int n = SamplesFor(2.4);
  Wave wave(n);
  for (int k = 0; k < 4; ++k) {
    AddChirp(wave, SamplesFor(0.10 + 0.6 * k), 4000, 3, 0.6);
    AddChirp(wave, SamplesFor(0.38 + 0.6 * k), 3300, 4, 0.35);
  }
  Wave breeze = MakeNoise(n, 17);
  LowPass(breeze, 300, 1);
  Mix(wave, breeze, 0, 0.25, 1);
  return FinishLoop(wave, 0.3);
}

// The rising, underwater scene's loop: a low drone with bubbles rising through it, 2 s round.
std::vector<uint8_t> DeepLoop() {
  const int n = SamplesFor(2.0);
  Wave wave(n);
  AddTone(wave, 0, n, Tone{55, 55, 0.35, 0, 0, 0, kToneTriangle, 0, 0}, 1);
  AddTone(wave, 0, n, Tone{82.5, 82.5, 0.2, 0, 0, 0, kToneSine, 0, 0}, 1);
  AddTone(wave, 0, n, Tone{110.5, 110.5, 0.12, 0, 0, 0, kToneSine, 0, 0}, 1);
  Shape(wave, [n](int i) { return 0.75 + 0.25 * std::sin(2 * kPi * i / n); });
  SeedGameRandom(18);
  for (int k = 0; k < 9; ++k) {
    const int at = GameRandom() % n;
    const double hz = 320 + GameRandom() % 420;
    const double size = 0.25 + (GameRandom() % 100) / 400.0;
    AddTone(wave, at, SamplesFor(0.06), Tone{hz, hz * 1.7, size, 0.002, 0.018, 0, kToneSine, 0, 0}, 1);
  }
  Wave current = MakeNoise(n, 19);
  LowPass(current, 240, 1);
  Mix(wave, current, 0, 0.3, 1);
  return FinishLoop(wave, 0.4);
}

// A gull's cry: "kee-ow", a glide down with a rough edge.
void AddGull(Wave& wave, int start, double scale) {
  for (int k = 0; k < 3; ++k) {
    const int at = start + SamplesFor(0.2 * k);
    const double hz = 1450 * scale - 60 * k;
    AddTone(wave, at, SamplesFor(0.16), Tone{hz, hz * 0.62, 0.5, 0.01, 0, 0.05, kToneSoftSquare, 23, 0.02},
            1);
  }
}

// Theme voice "harbour": waves rolling in and out, gulls over them, 4 s round.
std::vector<uint8_t> HarbourVoice() {
  const int n = SamplesFor(4.0);
  Wave waves = MakeNoise(n, 20);
  LowPass(waves, 900, 1);
  Shape(waves, [n](int i) {
    const double t = static_cast<double>(i) / n;
    const double swell = 0.5 - 0.5 * std::cos(2 * kPi * t);
    return 0.15 + 0.85 * swell * swell;
  });
  Wave wave(n);
  Mix(wave, waves, 0, 1.0, 1);
  AddGull(wave, SamplesFor(0.7), 1.0);
  AddGull(wave, SamplesFor(2.9), 0.9);
  return FinishLoop(wave, 0.4);
}

// A bird's phrase: quick glides up and down between the given pitches.
void AddBirdPhrase(Wave& wave, int start, const double* notes, int count, double amplitude) {
  for (int k = 0; k < count; ++k) {
    const int at = start + SamplesFor(0.075 * k);
    AddTone(wave, at, SamplesFor(0.06),
            Tone{notes[k], notes[(k + 1) % count], amplitude, 0.006, 0, 0.02, kToneSine, 0, 0}, 1);
  }
}

// Theme voice "forest": leaves in the wind, a songbird and a cuckoo, 3 s round.
std::vector<uint8_t> ForestVoice() {
  const int n = SamplesFor(3.0);
  Wave leaves = MakeNoise(n, 21);
  HighPass(leaves, 2200, 1);
  Shape(leaves, [n](int i) { return 0.5 + 0.5 * std::sin(2 * kPi * 2.0 * i / n); });
  Wave wave(n);
  Mix(wave, leaves, 0, 0.25, 1);
  const double song[] = {2640, 3150, 2800, 3300, 2500};
  const double answer[] = {3000, 2600, 3200};
  AddBirdPhrase(wave, SamplesFor(0.3), song, 5, 0.5);
  AddBirdPhrase(wave, SamplesFor(1.9), answer, 3, 0.4);
  AddTone(wave, SamplesFor(1.1), SamplesFor(0.12), Tone{784, 770, 0.45, 0.01, 0, 0.04, kToneSine, 0, 0}, 1);
  AddTone(wave, SamplesFor(1.28), SamplesFor(0.22), Tone{622, 610, 0.45, 0.01, 0, 0.08, kToneSine, 0, 0}, 1);
  return FinishLoop(wave, 0.4);
}

// Theme voice "cavern": a low hum of moving air and water dripping into pools, 4 s round.
std::vector<uint8_t> CavernVoice() {
  const int n = SamplesFor(4.0);
  Wave air = MakeNoise(n, 22);
  LowPass(air, 260, 1);
  Shape(air, [n](int i) { return 0.7 + 0.3 * std::sin(2 * kPi * 1.0 * i / n); });
  Wave wave(n);
  Mix(wave, air, 0, 0.9, 1);
  AddTone(wave, 0, n, Tone{55, 55, 0.06, 0, 0, 0, kToneSine, 0, 0}, 1);
  // The drops: a short ping that falls in pitch, each with a softer echo.
  const double drops[][2] = {{0.35, 1480}, {1.45, 1180}, {2.2, 1660}, {3.3, 1320}};
  for (const auto& drop : drops) {
    const Tone ping{drop[1] * 1.25, drop[1], 0.5, 0.002, 0.05, 0.02, kToneSine, 0, 0};
    AddTone(wave, SamplesFor(drop[0]), SamplesFor(0.18), ping, 1);
    Tone echo = ping;
    echo.amplitude = 0.18;
    AddTone(wave, SamplesFor(drop[0] + 0.21), SamplesFor(0.18), echo, 1);
  }
  return FinishLoop(wave, 0.4);
}

}  // namespace

std::vector<uint8_t> SynthesiseCueSample(int sample) {
  switch (sample) {
    case kCueLock:
      return Lock();
    case kCueRowRemoved:
      return RowRemoved();
    case kCueLanding:
      return Landing();
    case kCueOutsideLoop:
      return OutsideLoop();
    case kCueWindLoop:
      return WindLoop();
    case kCueTurnLoop:
      return TurnLoop();
    case kCueTopOut:
      return TopOut();
    case kCuePoorPlacement:
      return PoorPlacement();
    case kCueNightLoop:
      return NightLoop();
    case kCueDeepLoop:
      return DeepLoop();
    default:
      return {};
  }
}

std::vector<uint8_t> SynthesiseThemeVoice(int theme) {
  if (theme < 0 || theme >= kThemeCount || !g_themeHasVoice[theme]) return {};
  switch (theme) {
    case 4:
      return HarbourVoice();
    case 5:
      return ForestVoice();
    case 6:
      return CavernVoice();
    default:
      return {};
  }
}

int WriteAllSoundArt(const std::string& gameFolder) {
  for (int sample = 0; sample < kCueSamples; ++sample) {
    const std::string path = gameFolder + "/" + kCueSampleFiles[sample];
    if (!WriteWav8(path.c_str(), SynthesiseCueSample(sample))) return 0;
  }
  for (int theme = 0; theme < kThemeCount; ++theme) {
    const std::vector<uint8_t> voice = SynthesiseThemeVoice(theme);
    char name[kThemeNameBytes + 32];
    if (voice.empty() || !FormThemeVoicePath(g_themeNames[theme], name, sizeof(name))) continue;
    if (!WriteWav8((gameFolder + "/" + name).c_str(), voice)) return 0;
  }
  return 1;
}
