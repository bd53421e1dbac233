// The sample mixer's output, the null audio device and the MIDI file measure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "Host.h"
#include "HostAudio.h"
#include "HostClock.h"
#include "HostMidiFile.h"
#include "HostMixer.h"

namespace {

constexpr int kRate = 44100;  // four output frames to each source sample

HostMixVoice VoiceOf(const std::vector<uint8_t>& samples, int looping = 0, int volume = kHostFullVolume) {
  return HostMixVoice{
      samples.data(), static_cast<uint32_t>(samples.size()), 0, volume, 0, 1, static_cast<uint8_t>(looping)};
}

// Mono output of `frames` frames over a floor of `music`.
std::vector<int16_t> Mix(std::vector<HostMixVoice>& voices, int frames, int16_t music = 0, int rate = kRate) {
  std::vector<int16_t> out(static_cast<size_t>(frames), music);
  HostMixVoices(voices.data(), static_cast<int>(voices.size()), out.data(), frames, 1, rate);
  return out;
}

TEST(MixerTest, TwoVoicesAddExactlyOverTheMusicInEveryChannel) {
  const std::vector<uint8_t> high(8, 128 + 10), low(8, 128 - 4);
  std::vector<HostMixVoice> voices{VoiceOf(high), VoiceOf(low)};
  std::vector<int16_t> out(32 * 2, 1000);
  HostMixVoices(voices.data(), 2, out.data(), 32, 2, kRate);
  for (int i = 0; i < 28 * 2; ++i) EXPECT_EQ(out[i], 1000 + 10 * 256 - 4 * 256) << i;
  // Over the last source sample both voices lead into silence: a quarter of the way at frame 29.
  EXPECT_EQ(out[29 * 2], 1000 + (10 * 256 - 640) + (-4 * 256 + 256));
  EXPECT_EQ(out[29 * 2 + 1], out[29 * 2]);
  // Eight source samples last 32 output frames; then both voices have stopped and rewound.
  EXPECT_EQ(voices[0].playing, 0);
  EXPECT_EQ(voices[1].position, 0u);
  std::vector<int16_t> after(4, 7);
  HostMixVoices(voices.data(), 2, after.data(), 2, 2, kRate);
  EXPECT_EQ(after, std::vector<int16_t>(4, 7));  // nothing plays: the music passes untouched
}

TEST(MixerTest, InterpolatesBetweenSamplesAndIntoSilenceAtTheEnd) {
  const std::vector<uint8_t> ramp{128, 132};
  std::vector<HostMixVoice> voices{VoiceOf(ramp)};
  EXPECT_EQ(Mix(voices, 10), (std::vector<int16_t>{0, 256, 512, 768, 1024, 768, 512, 256, 0, 0}));
  EXPECT_EQ(voices[0].playing, 0);

  // At half volume every value halves.
  std::vector<HostMixVoice> quiet{VoiceOf(ramp, 0, kHostFullVolume / 2)};
  EXPECT_EQ(Mix(quiet, 5), (std::vector<int16_t>{0, 128, 256, 384, 512}));
}

TEST(MixerTest, AOneSecondSampleLastsOneSecondAtAnyRate) {
  const std::vector<uint8_t> second(kHostSampleRate, 200);
  for (int rate : {22050, 44100, 48000, 8000}) {
    std::vector<HostMixVoice> voices{VoiceOf(second)};
    std::vector<int16_t> out = Mix(voices, rate + 8, 0, rate);
    int sounding = 0;
    while (sounding < static_cast<int>(out.size()) && out[sounding] != 0) ++sounding;
    EXPECT_GE(sounding, rate) << rate;
    EXPECT_LE(sounding, rate + 1) << rate;
    EXPECT_EQ(voices[0].playing, 0) << rate;
  }
}

TEST(MixerTest, ThirtyTwoLoudVoicesBendTowardsFullScaleAndNeverWrap) {
  const std::vector<uint8_t> top(64, 255), bottom(64, 0);
  for (const std::vector<uint8_t>* samples : {&top, &bottom}) {
    std::vector<HostMixVoice> voices(32, VoiceOf(*samples, 1));
    for (int16_t value : Mix(voices, 256, samples == &top ? 30000 : -30000)) {
      if (samples == &top) {
        EXPECT_GT(value, 24576);
      } else {
        EXPECT_LT(value, -24576);
      }
    }
  }
  // The limiter keeps order and stays inside 16 bits for any sum 256 voices and the music make.
  int previous = HostLimitSample(-(256 * 32768 + 32768));
  for (int32_t sum = -(256 * 32768 + 32768); sum <= 256 * 32768 + 32767; sum += 97) {
    const int limited = HostLimitSample(sum);
    EXPECT_GE(limited, previous);
    previous = limited;
  }
  EXPECT_LT(HostLimitSample(256 * 32768 + 32767), 32767);
  EXPECT_GT(HostLimitSample(-(256 * 32768 + 32768)), -32768);
  EXPECT_EQ(HostLimitSample(24576), 24576);
  EXPECT_EQ(HostLimitSample(-24576), -24576);
}

TEST(MixerTest, ALoopWrapsWithoutAClick) {
  // A cosine that starts at its peak, 100 samples to a period: the seam is between 227 and 228.
  std::vector<uint8_t> wave(100);
  for (int i = 0; i < 100; ++i)
    wave[i] = static_cast<uint8_t>(std::lround(128 + 100 * std::cos(2 * std::numbers::pi * i / 100)));
  std::vector<HostMixVoice> voices{VoiceOf(wave, 1)};
  const std::vector<int16_t> out = Mix(voices, 4 * 100 * 5);  // five loops
  int largestStep = 0;
  for (size_t i = 1; i < out.size(); ++i) largestStep = std::max(largestStep, std::abs(out[i] - out[i - 1]));
  // The steepest part of the cosine moves at most 7 source units a sample (rounded): 448 a frame.
  // Leading the last sample into silence instead of the loop's start would step by 6,400.
  EXPECT_LE(largestStep, 448);
  EXPECT_EQ(voices[0].playing, 1);
}

TEST(MixerTest, AStoppedVoiceFadesOutThenRewinds) {
  const std::vector<uint8_t> loud(64, 128 + 80);
  std::vector<HostMixVoice> voices{VoiceOf(loud, 1)};
  voices[0].position = static_cast<uint64_t>(10) << 32;
  voices[0].fadeFrames = kHostStopFadeFrames;
  const std::vector<int16_t> out = Mix(voices, kHostStopFadeFrames + 8);
  EXPECT_EQ(out[0], 80 * 256);
  for (int i = 1; i < kHostStopFadeFrames; ++i) EXPECT_LT(out[i], out[i - 1]);
  for (int i = kHostStopFadeFrames; i < kHostStopFadeFrames + 8; ++i) EXPECT_EQ(out[i], 0);
  EXPECT_EQ(voices[0].playing, 0);
  EXPECT_EQ(voices[0].position, 0u);
}

// The null device: voices move with the fake clock, and every call is recorded.
TEST(NullAudioDeviceTest, VoicesPlayByTheFakeClockAndCallsAreRecorded) {
  ASSERT_EQ(HostInit(kHostHeadless), 1);
  HostUseFakeClock(0, 0);
  HostClearAudioCalls();
  ASSERT_EQ(HostOpenAudio(), 1);
  const std::vector<uint8_t> tenth(kHostSampleRate / 10, 140);
  HostVoice* once = HostCreateVoice(tenth.data(), static_cast<uint32_t>(tenth.size()));
  HostVoice* loop = HostDuplicateVoice(once);
  ASSERT_NE(once, nullptr);
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(HostCreateVoice(tenth.data(), 0), nullptr);
  EXPECT_EQ(HostPlayVoice(once, 0), 1);
  EXPECT_EQ(HostPlayVoice(loop, 1), 1);
  HostAdvanceFakeClock(99000);
  EXPECT_EQ(HostVoiceStatus(once), kHostVoicePlaying);
  HostAdvanceFakeClock(2000);
  EXPECT_EQ(HostVoiceStatus(once), 0);
  EXPECT_EQ(HostVoiceStatus(loop), kHostVoicePlaying | kHostVoiceLooping);
  EXPECT_EQ(HostStopVoice(loop), 1);
  EXPECT_EQ(HostVoiceStatus(loop), 0);
  HostReleaseVoice(once);
  EXPECT_EQ(HostPlayVoice(once, 0), 0);  // released: no longer there
  EXPECT_EQ(HostVoiceStatus(loop), 0);   // the duplicate keeps the shared data
  EXPECT_EQ(HostPlayVoice(loop, 0), 1);
  EXPECT_EQ(HostVoiceCount(), 1);
  HostShutdown();  // closes the device and frees the voice
  EXPECT_EQ(HostAudioIsOpen(), 0);
  EXPECT_EQ(HostVoiceCount(), 0);
  const std::vector<std::string> expected{"open null",       "voice 0 create 1102", "voice 1 create 1102",
                                          "voice 0 play",    "voice 1 play loop",   "voice 1 stop",
                                          "voice 0 release", "voice 1 play",        "close"};
  EXPECT_EQ(HostAudioCalls(), expected);
}

// A MIDI file builder: a header and tracks of raw event bytes.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

std::vector<uint8_t> Midi(uint16_t format, uint16_t division, const std::vector<std::vector<uint8_t>>& tracks,
                          int declaredTracks = -1) {
  std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, static_cast<uint8_t>(format)};
  const int count = declaredTracks < 0 ? static_cast<int>(tracks.size()) : declaredTracks;
  out.push_back(static_cast<uint8_t>(count >> 8));
  out.push_back(static_cast<uint8_t>(count));
  out.push_back(static_cast<uint8_t>(division >> 8));
  out.push_back(static_cast<uint8_t>(division));
  for (const std::vector<uint8_t>& track : tracks) {
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    Put32(out, static_cast<uint32_t>(track.size()));
    out.insert(out.end(), track.begin(), track.end());
  }
  return out;
}

std::vector<uint8_t> WithoutLast(std::vector<uint8_t> bytes, size_t count) {
  bytes.resize(bytes.size() - count);
  return bytes;
}

// Delta times as variable-length numbers: 480 = 83 60, 960 = 87 40.
const std::vector<uint8_t> kEndOfTrack{0x00, 0xFF, 0x2F, 0x00};
std::vector<uint8_t> Join(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(MidiFileTest, MeasuresLengthsAndRefusesBrokenFiles) {
  // A note of 960 ticks at 480 a quarter and the default 120 beats a minute: one second.
  const std::vector<uint8_t> note = Join({0x00, 0x90, 60, 100, 0x87, 0x40, 0x80, 60, 0}, kEndOfTrack);
  // Running status: the note-off as a note-on of velocity 0 without its status byte.
  const std::vector<uint8_t> running = Join({0x00, 0x90, 60, 100, 0x87, 0x40, 60, 0}, kEndOfTrack);
  // 960 ticks at 120 beats a minute, then a tempo of one second a quarter for 480 ticks.
  const std::vector<uint8_t> slowing =
      Join({0x00, 0x90, 60, 100, 0x87, 0x40, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40, 0x83, 0x60, 0x80, 60, 0},
           kEndOfTrack);
  const std::vector<uint8_t> tempoTrack =
      Join({0x00, 0xFF, 0x51, 3, 0x03, 0xD0, 0x90}, kEndOfTrack);  // 250,000
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int ok;
    int64_t microseconds;
  };
  const std::vector<Case> cases{
      {"one note", Midi(0, 480, {note}), 1, 1000000},
      {"running status", Midi(0, 480, {running}), 1, 1000000},
      {"tempo change", Midi(0, 480, {slowing}), 1, 2000000},
      {"format 1, tempo in its own track", Midi(1, 480, {tempoTrack, note}), 1, 500000},
      {"SMPTE 25 frames of 40 ticks", Midi(0, 0xE728, {note}), 1, 960000},
      {"no end-of-track event", Midi(0, 480, {{0x00, 0x90, 60, 100, 0x87, 0x40, 0x80, 60, 0}}), 1, 1000000},
      {"not a MIDI file", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0}, 0, 0},
      {"track cut short", WithoutLast(Midi(0, 480, {note}), 3), 0, 0},
      {"event cut inside its track", Midi(0, 480, {{0x00, 0x90, 60}}), 0, 0},
      {"data byte without a status", Midi(0, 480, {{0x00, 60, 100}}), 0, 0},
      {"meta event longer than its track", Midi(0, 480, {{0x00, 0xFF, 0x01, 0x20, 'a'}}), 0, 0},
      {"fewer tracks than the header names", Midi(1, 480, {note}, 2), 0, 0},
      {"no time division", Midi(0, 0, {note}), 0, 0},
  };
  for (const Case& c : cases) {
    int64_t length = -1;
    const char* reason = nullptr;
    EXPECT_EQ(HostMidiFileLength(c.bytes.data(), c.bytes.size(), &length, &reason), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(length, c.microseconds) << c.name;
    } else {
      EXPECT_NE(reason, nullptr) << c.name;
    }
  }
}

}  // namespace
