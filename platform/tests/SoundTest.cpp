// The WAV reader and the sound bank on the null audio device.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "Host.h"
#include "HostAudio.h"
#include "HostClock.h"
#include "Log.h"
#include "Music.h"
#include "TestFixtures.h"
#include "Sound.h"
#include "WaveFile.h"

namespace {

using Bytes = std::vector<uint8_t>;

// WAV fields are little-endian, so the low byte goes first. Writing single bytes keeps the result
// independent of the host's own byte order.
void Put16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// The low half goes first: 11025, which is 0x2B11, becomes the bytes 11 2B 00 00.
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A chunk: its tag, its size (the body's unless given) and body, and the pad byte of an odd size.
Bytes Chunk(const char* tag, const Bytes& body, int64_t claimedSize = -1) {
  Bytes out(tag, tag + 4);
  // The parameter is signed and 64 bits wide so that -1 can mean "not given". A false size changes
  // the header alone; the body and its pad byte keep to the real length.
  Put32(out, claimedSize < 0 ? static_cast<uint32_t>(body.size()) : static_cast<uint32_t>(claimedSize));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() & 1) out.push_back(0);
  return out;
}

Bytes Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int extraBytes = 0) {
  Bytes out;
  // Bits round up to whole bytes: 16-bit stereo gives a block of 2 * 2 = 4 bytes, and at 11025
  // frames a second 44100 bytes a second.
  const uint16_t block = static_cast<uint16_t>(channels * ((bits + 7) / 8));
  Put16(out, tag);
  Put16(out, channels);
  Put32(out, rate);
  Put32(out, rate * block);
  Put16(out, block);
  Put16(out, bits);
  for (int i = 0; i < extraBytes; ++i) out.push_back(0);
  return out;
}

// The WAVE tag counts towards the RIFF size: with ten 8-bit samples that is 4 + 24 + 18 = 46, in a
// file of 54 bytes.
Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes body{'W', 'A', 'V', 'E'};
  for (const Bytes& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
  return Chunk("RIFF", body);
}

Bytes Samples(size_t count, uint8_t first = 100) {
  Bytes out(count);
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(first + i);
  return out;
}

Bytes Wave8(const Bytes& samples) {
  return Riff({Chunk("fmt ", Format(1, 1, 11025, 8)), Chunk("data", samples)});
}

// Shortens the bytes without touching a size field, so the headers go on claiming what the file
// held before.
Bytes Cut(Bytes bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

// Gives each test a headless host, a clock moved by HostAdvanceFakeClock, a log in a temporary
// folder and an empty sound bank.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(HostInit(kHostHeadless), 1);
    HostUseFakeClock(0, 0);
    HostClearAudioCalls();
    // Opened before InitSound, so that messages from starting the sound layer land in this test's
    // log.
    OpenLogFile(folder_.Path("log.txt").c_str());
    ASSERT_EQ(InitSound(), 1);
  }
  void TearDown() override {
    ShutdownSound();
    CloseLogFile();
    // Reset here as well as in the test, so a test that stops halfway does not leave the next one
    // without a device.
    HostSimulateNoAudioDevice(0);
    HostShutdown();
  }
  std::string Write(const std::string& name, const Bytes& bytes) {
    WriteBytes(folder_.Path(name), bytes);
    return folder_.Path(name);
  }
  std::string Log() {
    // The log is still open when the tests read it, so they rely on each line reaching the file as
    // it is written.
    const Bytes bytes = ReadBytes(folder_.Path("log.txt"));
    return std::string(bytes.begin(), bytes.end());
  }
  CTempFolder folder_;
};

// Every case goes through the reader, then through the bank: a refused file gives -1 and leaves
// the slot free for the next load.
TEST_F(SoundTest, WaveFilesAreAcceptedOrRefusedAsTheirChunksSay) {
  const Bytes ten = Samples(10);
  const Bytes good = Wave8(ten);
  const Bytes format = Chunk("fmt ", Format(1, 1, 11025, 8));
  const Bytes data = Chunk("data", ten);
  struct Case {
    const char* name;
    Bytes bytes;
    int accepted;
    size_t dataBytes;  // what the reader finds
    int cut;
  };
  // Too large a data size is cut to what is there, while damage before the data refuses the file.
  // The good file has 54 bytes with its samples from 44 on, so losing 4 leaves 6 of the 10;
  // cutting it at 30 leaves just 10 of the 16 format bytes.
  const std::vector<Case> cases{
      {"16-byte format chunk", good, 1, 10, 0},
      {"18-byte format chunk", Riff({Chunk("fmt ", Format(1, 1, 11025, 8, 2)), data}), 1, 10, 0},
      {"LIST and fact chunks before the data",
       Riff({format, Chunk("LIST", Samples(12)), Chunk("fact", Samples(4)), data}), 1, 10, 0},
      {"odd-sized chunk padded before the data", Riff({format, Chunk("junk", Samples(3)), data}), 1, 10, 0},
      {"odd-sized data", Wave8(Samples(7)), 1, 7, 0},
      {"data size larger than the file", Riff({format, Chunk("data", ten, 5000)}), 1, 10, 1},
      {"file cut inside the data", Cut(good, good.size() - 4), 1, 6, 1},
      {"16-bit stereo", Riff({Chunk("fmt ", Format(1, 2, 11025, 16)), Chunk("data", Samples(16))}), 1, 16, 0},
      {"first chunk not the format", Riff({Chunk("LIST", Samples(4)), format, data}), 0, 0, 0},
      {"format tag 3 (float)", Riff({Chunk("fmt ", Format(3, 1, 11025, 32)), data}), 0, 0, 0},
      {"format chunk of 14 bytes", Riff({Chunk("fmt ", Cut(Format(1, 1, 11025, 8), 14)), data}), 0, 0, 0},
      {"no data chunk", Riff({format, Chunk("LIST", ten)}), 0, 0, 0},
      {"chunk before the data runs past the end", Riff({format, Chunk("LIST", ten, 100000), data}), 0, 0, 0},
      {"empty data chunk", Wave8({}), 0, 0, 0},
      {"file cut inside the format", Cut(good, 30), 0, 0, 0},
      {"not a WAVE file", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, 0, 0, 0},
      {"empty file", Bytes{}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    WaveFile wave{};
    // Declared inside the loop, so a reason that is not null must come from this case's parse.
    const char* reason = nullptr;
    EXPECT_EQ(ParseWaveFile(c.bytes.data(), c.bytes.size(), &wave, &reason), c.accepted) << c.name;
    if (c.accepted) {
      EXPECT_EQ(wave.dataBytes, c.dataBytes) << c.name;
      EXPECT_EQ(wave.dataCut, c.cut) << c.name;
      // Holds for cut files too: a caller can read dataBytes from dataOffset on without running
      // past the end.
      EXPECT_LE(wave.dataOffset + wave.dataBytes, c.bytes.size()) << c.name;
    } else {
      EXPECT_NE(reason, nullptr) << c.name;
    }
    const int slot = LoadWaveSound(Write("case.wav", c.bytes).c_str(), 0);
    EXPECT_EQ(slot, c.accepted ? 0 : -1) << c.name;
    // The slot is -1 for a refused file, which ReleaseSoundSlot takes without harm; for an
    // accepted one this frees slot 0 for the next case.
    ReleaseSoundSlot(slot);
    EXPECT_EQ(g_soundBank[0].inUse, 0) << c.name;
  }
  EXPECT_EQ(LoadWaveSound(folder_.Path("missing.wav").c_str(), 0), -1);
  EXPECT_EQ(HostVoiceCount(), 0);
  const std::string log = Log();
  EXPECT_NE(log.find("refused (the first chunk is not the format)"), std::string::npos);
  EXPECT_NE(log.find("mixed down to 8-bit mono"), std::string::npos);
  EXPECT_NE(log.find("data cut to the 10 bytes it holds"), std::string::npos);
}

TEST_F(SoundTest, WideAndStereoSamplesAreMixedDownTo8BitMono) {
  // 16-bit stereo frames (left, right): both full, both lowest, opposite, one side only.
  Bytes data;
  for (int16_t v : {32512, 32512, -32768, -32768, 256, -256, 512, 0}) Put16(data, static_cast<uint16_t>(v));
  const Bytes wide = Riff({Chunk("fmt ", Format(1, 2, 11025, 16)), Chunk("data", data)});
  WaveFile wave{};
  ASSERT_EQ(ParseWaveFile(wide.data(), wide.size(), &wave, nullptr), 1);
  // Each frame is averaged, scaled to 8 bits and shifted by 128: 32512 / 256 + 128 = 255, -32768
  // gives 0, 256 and -256 cancel to 128, and 512 with 0 averages 256, giving 129.
  EXPECT_EQ(ConvertWaveTo8BitMono(wide.data(), wave), (Bytes{255, 0, 128, 129}));

  // 8-bit stereo averages about the middle; a trailing half frame is dropped.
  const Bytes narrow =
      Riff({Chunk("fmt ", Format(1, 2, 11025, 8)), Chunk("data", Bytes{200, 100, 0, 0, 77})});
  ASSERT_EQ(ParseWaveFile(narrow.data(), narrow.size(), &wave, nullptr), 1);
  EXPECT_EQ(ConvertWaveTo8BitMono(narrow.data(), wave), (Bytes{150, 0}));

  // Through the bank the slot holds the mixed-down size.
  const int slot = LoadWaveSound(Write("wide.wav", wide).c_str(), 0);
  ASSERT_EQ(slot, 0);
  // The 16 bytes of input are four stereo frames, hence four mono bytes.
  EXPECT_EQ(g_soundBank[0].dataBytes, 4);
}

TEST_F(SoundTest, SlotsLoadDuplicatePlayStopAndRelease) {
  const std::string tenth = Write("tenth.wav", Wave8(Bytes(1102, 150)));  // a tenth of a second
  EXPECT_EQ(LoadWaveSound(tenth.c_str(), 0), 0);
  EXPECT_EQ(LoadWaveSound(tenth.c_str(), 0), 1);
  EXPECT_EQ(DuplicateSound(0), 2);
  EXPECT_EQ(g_soundBank[2].index, 2);
  EXPECT_EQ(g_soundBank[2].dataBytes, 1102);
  // With a buffer of its own the copy can play beside slot 0 and outlive its release.
  EXPECT_NE(g_soundBank[2].buffer, g_soundBank[0].buffer);

  // The copy plays on its own.
  EXPECT_EQ(PlaySoundSlot(0, 0), 1);
  EXPECT_EQ(PlaySoundSlot(2, kPlayLooping), 1);
  EXPECT_EQ(GetSoundStatus(0), kSoundStatusPlaying);
  EXPECT_EQ(GetSoundStatus(1), 0u);
  EXPECT_EQ(GetSoundStatus(2), kSoundStatusPlaying | kSoundStatusLooping);
  // The 1102 samples last just under 100 ms and each step is 60 ms. Without the restart slot 0
  // would be over after two steps; with it, 60 ms have passed at the first check and 120 ms at the
  // second, when it has ended.
  HostAdvanceFakeClock(60000);
  EXPECT_EQ(PlaySoundSlot(0, 0), 1);  // starts again from the beginning
  HostAdvanceFakeClock(60000);
  EXPECT_EQ(GetSoundStatus(0), kSoundStatusPlaying);  // 60 ms into its second start
  HostAdvanceFakeClock(60000);
  EXPECT_EQ(GetSoundStatus(0), 0u);
  EXPECT_EQ(GetSoundStatus(2), kSoundStatusPlaying | kSoundStatusLooping);
  EXPECT_EQ(StopSoundSlot(2), 1);
  EXPECT_EQ(GetSoundStatus(2), 0u);

  // Releasing the source leaves the copy whole; the freed slot takes the next load.
  EXPECT_EQ(ReleaseSoundSlot(0), 1);
  EXPECT_EQ(GetSoundStatus(0), kSoundStatusEmpty);
  EXPECT_EQ(PlaySoundSlot(2, 0), 1);
  EXPECT_EQ(GetSoundStatus(2), kSoundStatusPlaying);
  EXPECT_EQ(LoadWaveSound(tenth.c_str(), 0), 0);

  // The host lists the calls it received; here the voice numbers match the slot numbers. The
  // search checks that a call was made, not its place in the order.
  const std::vector<std::string> calls = HostAudioCalls();
  for (const char* call : {"voice 2 play loop", "voice 2 stop", "voice 0 release"})
    EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;

  // InitSound empties the bank again.
  EXPECT_EQ(InitSound(), 1);
  // Slots 0 to 2 still hold sounds at this point, so InitSound has to release their voices and not
  // merely clear the flags.
  EXPECT_EQ(HostVoiceCount(), 0);
  for (const SoundSlot& slot : g_soundBank) EXPECT_EQ(slot.inUse, 0);
  EXPECT_EQ(g_soundBank[7].index, 7);
}

TEST_F(SoundTest, EmptyAndOutOfRangeSlotsGiveTheEmptySlotResults) {
  ASSERT_EQ(LoadWaveSound(Write("one.wav", Wave8(Samples(20))).c_str(), 0), 0);
  // Slot 5 is in range but empty, the others are out of range. 256 would become 0 if cut to a
  // byte, so the loaded slot 0 is there to show such a wrap.
  for (int slot : {-1, 256, 5, 1000, INT_MIN, INT_MAX}) {
    // Play gives 1 with nothing to play, so that result alone does not prove that a sound started.
    EXPECT_EQ(PlaySoundSlot(slot, kPlayLooping), 1) << slot;
    EXPECT_EQ(StopSoundSlot(slot), 1) << slot;
    EXPECT_EQ(GetSoundStatus(slot), kSoundStatusEmpty) << slot;
    EXPECT_EQ(DuplicateSound(slot), -1) << slot;
    EXPECT_EQ(ReleaseSoundSlot(slot), 1) << slot;
  }
  EXPECT_EQ(g_soundBank[0].inUse, 1);
  EXPECT_EQ(HostVoiceCount(), 1);
}

TEST_F(SoundTest, TheBankHolds256AndAReleasedSlotIsReused) {
  const std::string path = Write("short.wav", Wave8(Samples(4)));
  // Loads take free slots in ascending order until the bank is full; after that both loading and
  // duplicating give -1.
  for (int i = 0; i < kSoundSlotCount; ++i) ASSERT_EQ(LoadWaveSound(path.c_str(), 0), i);
  EXPECT_EQ(LoadWaveSound(path.c_str(), 0), -1);
  EXPECT_EQ(DuplicateSound(3), -1);
  // A backdrop rebuild loads and frees its theme voice each time: the bank never runs out.
  for (int rebuild = 0; rebuild < 300; ++rebuild) {
    // The bank is full, so after this release 17 is the one free slot and the load must land there
    // again.
    ASSERT_EQ(ReleaseSoundSlot(17), 1);
    ASSERT_EQ(LoadWaveSound(path.c_str(), 0), 17);
  }
  ReleaseSoundSlot(40);
  EXPECT_EQ(DuplicateSound(3), 40);
}

TEST_F(SoundTest, WithoutADeviceEverythingIsSilentAndSaidOnce) {
  ASSERT_EQ(LoadWaveSound(Write("one.wav", Wave8(Samples(20))).c_str(), 0), 0);
  ShutdownSound();
  HostSimulateNoAudioDevice(1);
  EXPECT_EQ(InitSound(), 0);
  // The device is back from here on, so the failures below come from the remembered result and not
  // from the simulation.
  HostSimulateNoAudioDevice(0);
  EXPECT_EQ(InitSound(), 0);  // the failure is remembered
  EXPECT_EQ(LoadWaveSound(folder_.Path("one.wav").c_str(), 0), -1);
  EXPECT_EQ(DuplicateSound(0), -1);
  EXPECT_EQ(PlaySoundSlot(0, 0), 1);
  EXPECT_EQ(GetSoundStatus(0), kSoundStatusEmpty);
  EXPECT_EQ(StopAllSounds(), 1);
  EXPECT_EQ(ReleaseAllSounds(), 1);
  EXPECT_EQ(InitMusic(), 0);
  EXPECT_EQ(LoadMidiSegment("any.mid"), -1);
  EXPECT_EQ(HostAudioIsOpen(), 0);
  const std::string log = Log();
  const std::string line = "sound: no audio device, the game runs silently";
  // Must hold before the next search, which starts one character past the first match. Two failed
  // InitSound calls may leave just one such line.
  ASSERT_NE(log.find(line), std::string::npos);
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos);
  ShutdownMusic();
  // After a shutdown the layer starts afresh.
  EXPECT_EQ(ShutdownSound(), 1);
  // The shutdown has cleared the remembered failure, so this call tries the device again and
  // loading starts at slot 0.
  EXPECT_EQ(InitSound(), 1);
  EXPECT_EQ(LoadWaveSound(folder_.Path("one.wav").c_str(), 0), 0);
}

}  // namespace
