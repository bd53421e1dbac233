// Plays a generated sample and a generated MIDI piece on the real SDL audio device for a few
// frames and checks that both run their course. Run under xvfb-run, with SDL's dummy audio driver
// where the machine has no sound card (CTest sets SDL_AUDIODRIVER=dummy).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "Display.h"
#include "Host.h"
#include "HostAudio.h"
#include "HostMusic.h"
#include "Log.h"
#include "Music.h"
#include "TestFixtures.h"
#include "Sound.h"
#include "WavWriter.h"

namespace {

int Fail(const std::string& what) {
  std::fprintf(stderr, "sound device check: %s\n", what.c_str());
  return 1;
}

// A square wave of `hertz` for `seconds`, at a moderate level.
std::vector<uint8_t> Tone(double hertz, double seconds) {
  std::vector<uint8_t> samples(static_cast<size_t>(seconds * kSampleRate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = std::fmod(i * hertz / kSampleRate, 1.0) < 0.5 ? 128 + 40 : 128 - 40;
  return samples;
}

// Half a second of music: a piano chord at 480 ticks a quarter and 120 beats a minute.
std::vector<uint8_t> Chord() {
  const std::vector<uint8_t> track{0x00, 0xC0, 0x00,                                    // piano
                                   0x00, 0x90, 60, 90, 0x00, 64, 90, 0x00, 67, 90,      // three notes on
                                   0x83, 0x60, 0x80, 60, 0, 0x00, 64, 0, 0x00, 67, 0,  // a quarter later off
                                   0x00, 0xFF, 0x2F, 0x00};                             // end of track
  std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0};
  out.insert(out.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(track.size())});
  out.insert(out.end(), track.begin(), track.end());
  return out;
}

int Run(const CTempFolder& folder) {
  if (!InitDisplay(640, 480, 16, 1)) return Fail("the display did not open");
  if (!InitSound()) return Fail(std::string("no audio device: ") + HostAudioError());
  std::printf("audio device: %d Hz, %d channels\n", HostAudioRate(), HostAudioChannels());

  const std::string beepPath = folder.Path("beep.wav"), humPath = folder.Path("hum.wav");
  if (!WriteWav8(beepPath.c_str(), Tone(880, 0.25)) || !WriteWav8(humPath.c_str(), Tone(110, 0.1)))
    return Fail("the samples could not be written");
  const int beep = LoadWaveSound(beepPath.c_str(), 0);
  const int hum = LoadWaveSound(humPath.c_str(), 0);
  if (beep < 0 || hum < 0) return Fail("a sample did not load");
  if (!PlaySoundSlot(beep, 0) || !PlaySoundSlot(hum, kPlayLooping)) return Fail("a sample did not play");

  if (!InitMusic()) return Fail(std::string("no music: ") + HostMusicError());
  std::printf("SoundFont: %s\n", HostSoundFontPath());
  const std::string chordPath = folder.Path("chord.mid");
  WriteBytes(chordPath, Chord());
  const int piece = LoadMidiSegment(chordPath.c_str());
  if (piece < 0) return Fail(std::string("the MIDI file did not load: ") + HostMusicError());
  if (!PlayMidiSegment(piece) || IsMidiSegmentPlaying(piece) != kMusicPlaying)
    return Fail("the music did not start");

  // Frames at about 60 a second until the beep and the piece have ended (five seconds at most).
  const auto start = std::chrono::steady_clock::now();
  long beepEnded = -1, musicEnded = -1, frames = 0;
  while (beepEnded < 0 || musicEnded < 0) {
    const long elapsed = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count());
    if (elapsed > 5000) return Fail("the beep or the music never ended");
    PresentFrame();
    ++frames;
    if (beepEnded < 0 && GetSoundStatus(beep) == 0) beepEnded = elapsed;
    if (musicEnded < 0 && IsMidiSegmentPlaying(piece) == kMusicNotPlaying) musicEnded = elapsed;
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  if (GetSoundStatus(hum) != (kSoundStatusPlaying | kSoundStatusLooping)) return Fail("the loop stopped");
  // A stopped loop reports it at once (it fades out in the mixer); a slot released while it plays
  // takes the next load.
  StopSoundSlot(hum);
  if (GetSoundStatus(hum) != 0) return Fail("the stopped loop still plays");
  PlaySoundSlot(hum, kPlayLooping);
  ReleaseSoundSlot(hum);
  if (LoadWaveSound(humPath.c_str(), 0) != hum || !PlaySoundSlot(hum, kPlayLooping))
    return Fail("the released slot was not reused");
  std::printf("%ld frames: the beep ended after %ld ms, the music after %ld ms\n", frames, beepEnded,
              musicEnded);

  ShutdownMusic();
  ShutdownSound();
  ShutdownDisplay();
  return 0;
}

}  // namespace

int main() {
  if (!HostInit(kHostSdl)) return Fail("SDL did not start");
  CTempFolder folder;
  OpenLogFile(folder.Path("log.txt").c_str());
  const int result = Run(folder);
  CloseLogFile();
  const std::vector<uint8_t> log = ReadBytes(folder.Path("log.txt"));
  if (!log.empty()) std::printf("log:\n%s", std::string(log.begin(), log.end()).c_str());
  HostShutdown();
  if (result == 0) std::printf("sound device check: passed\n");
  return result;
}
