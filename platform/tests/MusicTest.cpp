// The music slots on the null audio device, which plays a piece for as long as its file says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Host.h"
#include "HostAudio.h"
#include "HostClock.h"
#include "Log.h"
#include "Music.h"
#include "Random.h"
#include "TestFixtures.h"
#include "Sound.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A format-0 file at 480 ticks a quarter and 120 beats a minute: one note of `seconds` (1 to 8).
Bytes Midi(int seconds) {
  // The file carries no tempo event, so MIDI's default of 120 beats a minute applies: two quarters
  // of 480 ticks make 960 ticks a second.
  const uint32_t ticks = 960u * static_cast<uint32_t>(seconds);
  // A variable-length number: seven bits a byte, high bit set on all but the last. One second is
  // 960 = 7 x 128 + 64, giving 0x80, 0x87, 0x40. Padding to three bytes keeps the track at 14
  // bytes for every length.
  const uint8_t delta[3] = {static_cast<uint8_t>(0x80 | (ticks >> 14)),
                            static_cast<uint8_t>(0x80 | ((ticks >> 7) & 0x7F)), static_cast<uint8_t>(ticks & 0x7F)};
  const Bytes track{0x00, 0x90, 60, 100,           // note on
                    delta[0], delta[1], delta[2],  // its length
                    0x80, 60, 0,                   // note off
                    0x00, 0xFF, 0x2F, 0x00};       // end of track
  // Header of 6 bytes: format 0, one track, and 0x01E0 = 480 ticks a quarter. The track's
  // big-endian length follows with only its low byte filled, enough for 14.
  Bytes out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0};
  out.insert(out.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(track.size())});
  out.insert(out.end(), track.begin(), track.end());
  return out;
}

// Gives each test its own host, log and clock. Time moves only through HostAdvanceFakeClock, so
// piece ends are exact and no test waits.
class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(HostInit(kHostHeadless), 1);
    HostUseFakeClock(0, 0);
    HostClearAudioCalls();
    OpenLogFile(folder_.Path("log.txt").c_str());
    // Sound comes before music, because InitMusic returns 0 without it.
    ASSERT_EQ(InitSound(), 1);
    ASSERT_EQ(InitMusic(), 1);
  }
  // Undoes SetUp in reverse, and also runs after a test that has already shut the sound down, so
  // both shutdowns must bear a second call.
  void TearDown() override {
    ShutdownMusic();
    ShutdownSound();
    CloseLogFile();
    HostShutdown();
  }
  // Returns the path by value; a c_str() taken from it in a call's argument lasts until that call
  // returns.
  std::string Write(const std::string& name, const Bytes& bytes) {
    WriteBytes(folder_.Path(name), bytes);
    return folder_.Path(name);
  }
  CTempFolder folder_;
};

TEST_F(MusicTest, APieceReplacesTheOneThatPlaysAndReportsItsEnd) {
  const int a = LoadMidiSegment(Write("a.mid", Midi(1)).c_str());
  const int b = LoadMidiSegment(Write("b.mid", Midi(2)).c_str());
  ASSERT_EQ(a, 0);
  ASSERT_EQ(b, 1);
  EXPECT_EQ(g_musicSegments[b].state, kMusicLoaded);
  EXPECT_EQ(PlayMidiSegment(a), 1);
  EXPECT_EQ(g_currentMusic, a);
  EXPECT_EQ(IsMidiSegmentPlaying(a), kMusicPlaying);
  EXPECT_EQ(PlayMidiSegment(b), 1);
  EXPECT_EQ(g_currentMusic, b);
  // The state is read before any query, so starting b must itself have marked a as not playing.
  EXPECT_EQ(g_musicSegments[a].state, kMusicNotPlaying);
  EXPECT_EQ(IsMidiSegmentPlaying(a), kMusicNotPlaying);
  // Microseconds: 1.9 s into the 2 s piece it still plays, and 0.2 s more takes it past its end.
  HostAdvanceFakeClock(1900000);
  EXPECT_EQ(IsMidiSegmentPlaying(b), kMusicPlaying);
  HostAdvanceFakeClock(200000);
  EXPECT_EQ(IsMidiSegmentPlaying(b), kMusicNotPlaying);
  EXPECT_EQ(g_musicSegments[b].state, kMusicNotPlaying);
  // Playing it again starts from the beginning.
  EXPECT_EQ(PlayMidiSegment(b), 1);
  EXPECT_EQ(IsMidiSegmentPlaying(b), kMusicPlaying);
}

TEST_F(MusicTest, StoppingAnotherPieceLeavesThePlayingOneTracked) {
  const int a = LoadMidiSegment(Write("a.mid", Midi(1)).c_str());
  const int b = LoadMidiSegment(Write("b.mid", Midi(4)).c_str());
  ASSERT_EQ(PlayMidiSegment(b), 1);
  // Stopping a loaded piece that isn't playing still succeeds, but must not reset g_currentMusic,
  // which belongs to b.
  EXPECT_EQ(StopMidiSegment(a), 1);
  EXPECT_EQ(g_currentMusic, b);
  EXPECT_EQ(IsMidiSegmentPlaying(b), kMusicPlaying);
  EXPECT_EQ(StopMidiSegment(b), 1);
  EXPECT_EQ(g_currentMusic, -1);
  EXPECT_EQ(IsMidiSegmentPlaying(b), kMusicNotPlaying);
}

TEST_F(MusicTest, EmptyAndOutOfRangeSlotsGiveZero) {
  ASSERT_EQ(LoadMidiSegment(Write("a.mid", Midi(1)).c_str()), 0);
  // Below the range, one past the last slot, in range but empty, and far outside.
  for (int slot : {-1, 64, 5, 100000}) {
    EXPECT_EQ(PlayMidiSegment(slot), 0) << slot;
    EXPECT_EQ(StopMidiSegment(slot), 0) << slot;
    EXPECT_EQ(IsMidiSegmentPlaying(slot), 0) << slot;
  }
  EXPECT_EQ(g_currentMusic, -1);
}

TEST_F(MusicTest, SixtyFourSlotsAndFilesThatAreNotMidiAreRefused) {
  const std::string path = Write("a.mid", Midi(1));
  // Loading one path repeatedly takes a new slot each time, lowest first; nothing is shared.
  for (int i = 0; i < kMusicSlotCount; ++i) ASSERT_EQ(LoadMidiSegment(path.c_str()), i);
  EXPECT_EQ(LoadMidiSegment(path.c_str()), -1);
  ASSERT_EQ(PlayMidiSegment(10), 1);
  EXPECT_EQ(UnloadAllMidiSegments(), 1);
  EXPECT_EQ(g_currentMusic, -1);
  EXPECT_EQ(g_musicSegments[10].state, kMusicFree);

  Bytes cut = Midi(1);
  // The track still declares 14 bytes but only 9 are left.
  cut.resize(cut.size() - 5);
  EXPECT_EQ(LoadMidiSegment(Write("cut.mid", cut).c_str()), -1);
  EXPECT_EQ(LoadMidiSegment(Write("noise.mid", Bytes(40, 0x55)).c_str()), -1);
  EXPECT_EQ(LoadMidiSegment(folder_.Path("missing.mid").c_str()), -1);
  // Slot 0 again, so the three refused loads kept no slot.
  EXPECT_EQ(LoadMidiSegment(path.c_str()), 0);
  const Bytes log = ReadBytes(folder_.Path("log.txt"));
  EXPECT_NE(std::string(log.begin(), log.end()).find("music: refused (not a MIDI file)"), std::string::npos);
}

TEST_F(MusicTest, ShuttingTheSoundDownStopsTheMusicFirst) {
  ASSERT_EQ(PlayMidiSegment(LoadMidiSegment(Write("a.mid", Midi(3)).c_str())), 1);
  ShutdownSound();  // without ShutdownMusic first
  EXPECT_EQ(g_musicPerformance, 0);
  EXPECT_EQ(g_musicSegments[0].segment, nullptr);
  const std::vector<std::string> calls = HostAudioCalls();
  // Index of the first call that starts with the text, so "close" doesn't match "music close". An
  // absent call gives calls.size(), which is why the last comparison below, chained with the other
  // two, proves that all three were made.
  const auto at = [&](const std::string& call) {
    return std::find_if(calls.begin(), calls.end(),
                        [&](const std::string& line) { return line.rfind(call, 0) == 0; }) -
           calls.begin();
  };
  EXPECT_LT(at("music stop "), at("music close"));
  EXPECT_LT(at("music close"), at("close"));
  EXPECT_LT(at("close"), static_cast<long>(calls.size()));
  EXPECT_EQ(InitMusic(), 0);  // music needs the sound layer
}

// The shuffled loop plays every piece once a round, joins round to round without playing the
// same piece twice in a row, and leaves out the slots that hold nothing.
TEST_F(MusicTest, TheShuffledLoopPlaysEachPieceOnceARoundAndGoesOn) {
  // A fixed seed makes the shuffle repeatable.
  SeedLookRandom(7);
  std::vector<int32_t> slots;
  for (int k = 0; k < 4; ++k) slots.push_back(LoadMidiSegment(Write("p" + std::to_string(k) + ".mid", Midi(1)).c_str()));
  slots.insert(slots.begin() + 2, {-1, 40});  // no piece, and an empty slot
  ASSERT_EQ(StartMusicLoop(slots.data(), static_cast<int>(slots.size())), 1);
  std::vector<int> played;
  // 132 steps of 0.1 s: eleven for each of twelve 1 s pieces, leaving a step of slack for noticing
  // each end.
  for (int step = 0; step < 12 * 11; ++step) {
    // Only changes of slot are recorded, so a piece played twice running would give one entry and
    // shift the groups of four checked below.
    if (played.empty() || played.back() != MusicLoopSlot()) played.push_back(MusicLoopSlot());
    EXPECT_EQ(g_currentMusic, MusicLoopSlot());
    HostAdvanceFakeClock(100000);
    StepMusicLoop();
  }
  ASSERT_GE(played.size(), 12u);
  for (size_t round = 0; round + 4 <= 12; round += 4) {
    std::vector<int> pieces(played.begin() + round, played.begin() + round + 4);
    // Order within a round is random, so the round is sorted before comparing.
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (std::vector<int>{0, 1, 2, 3})) << "round " << round / 4;
  }
  for (size_t k = 1; k < played.size(); ++k) EXPECT_NE(played[k], played[k - 1]);
  EXPECT_EQ(MusicLoopStatus(), kMusicLoopPlaying);
}

TEST_F(MusicTest, ALoopWithNothingToPlayIsSilentUntilStartedAgain) {
  // Negative, empty and past the last slot: none can play, which leaves the loop silent rather
  // than off, and stepping doesn't change that.
  const int32_t empty[] = {-1, 12, 70};
  EXPECT_EQ(StartMusicLoop(empty, 3), 0);
  EXPECT_EQ(MusicLoopStatus(), kMusicLoopSilent);
  EXPECT_EQ(MusicLoopSlot(), -1);
  StepMusicLoop();
  EXPECT_EQ(MusicLoopStatus(), kMusicLoopSilent);
  EXPECT_EQ(g_currentMusic, -1);
  EXPECT_EQ(StartMusicLoop(nullptr, 5), 0);
  // A piece loaded since: the loop starts again on it.
  const int32_t one[] = {LoadMidiSegment(Write("a.mid", Midi(2)).c_str())};
  EXPECT_EQ(StartMusicLoop(one, 1), 1);
  EXPECT_EQ(g_currentMusic, one[0]);
}

TEST_F(MusicTest, TheStopCommandEndsTheLoopAndItsPiece) {
  const int32_t slots[] = {LoadMidiSegment(Write("a.mid", Midi(3)).c_str()),
                           LoadMidiSegment(Write("b.mid", Midi(3)).c_str())};
  ASSERT_EQ(StartMusicLoop(slots, 2), 1);
  // Kept now, since the slot is needed after the loop has ended.
  const int playing = MusicLoopSlot();
  const int sent = g_musicCommandsSent;
  EXPECT_EQ(SendMusicCommand("play everything"), 0);
  EXPECT_EQ(SendMusicCommand(nullptr), 0);
  EXPECT_EQ(MusicLoopStatus(), kMusicLoopPlaying);
  EXPECT_EQ(SendMusicCommand(kMusicLoopStopCommand), 1);
  // Unknown and null commands count as sent too, though they return 0 and leave the loop playing.
  EXPECT_EQ(g_musicCommandsSent, sent + 3);
  EXPECT_EQ(MusicLoopStatus(), kMusicLoopOff);
  EXPECT_EQ(IsMidiSegmentPlaying(playing), kMusicNotPlaying);
  EXPECT_EQ(g_currentMusic, -1);
  // Unloading the pieces takes the loop with them.
  ASSERT_EQ(StartMusicLoop(slots, 2), 1);
  UnloadAllMidiSegments();
  EXPECT_EQ(MusicLoopStatus(), kMusicLoopOff);
}

}  // namespace
