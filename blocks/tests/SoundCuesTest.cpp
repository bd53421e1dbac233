// The sound and music cues on the headless null device, whose call log shows every play and stop,
// and the samples and music pieces the art generator makes for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameSettings.h"
#include "Host.h"
#include "HostAudio.h"
#include "HostClock.h"
#include "HostFiles.h"
#include "HostMidiFile.h"
#include "Log.h"
#include "MidiWriter.h"
#include "Music.h"
#include "MusicArt.h"
#include "Playfield.h"
#include "Sound.h"
#include "SoundArt.h"
#include "SoundCues.h"
#include "TestFixtures.h"
#include "ThemeList.h"
#include "WavWriter.h"
#include "WaveFile.h"

namespace {

namespace fs = std::filesystem;

// Sample n of the fixture is 100 + 10 n bytes long, so a slot's size tells which sample it holds.
int FixtureLength(int sample) { return 100 + 10 * sample; }

void WriteFixtureSample(const std::string& path, int length) {
  ASSERT_EQ(WriteWav8(path.c_str(), std::vector<uint8_t>(static_cast<size_t>(length), 140)), 1) << path;
}

// A one-note piece of `seconds`.
void WriteFixturePiece(const std::string& path, int seconds) {
  CMidiSong song;
  song.SetTempo(0, 120);
  const int track = song.AddTrack("note", 0, 0, 100, 64, 0);
  song.AddNote(track, 0, static_cast<uint32_t>(2 * kTicksPerQuarter * seconds), 60, 90);
  ASSERT_EQ(WriteMidiFile(path.c_str(), song), 1) << path;
}

class SoundCuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = HostCurrentFolder();
    temp_.MakeSubfolders({"sfx", "music"});
    folder_ = temp_.folder();
    for (int sample = 0; sample < kCueSamples; ++sample)
      WriteFixtureSample(folder_ + "/" + kCueSampleFiles[sample], FixtureLength(sample));
    for (int piece = 0; piece < kMusicPieces; ++piece)
      WriteFixturePiece(folder_ + "/" + kMusicPieceFiles[piece], piece + 1);
    WriteFixtureSample(folder_ + "/sfx/voice_harbour.wav", 77);
    ASSERT_EQ(HostInit(kHostHeadless), 1);
    HostUseFakeClock(0, 0);
    ASSERT_TRUE(HostChangeFolder(folder_.c_str()));
    OpenLogFile("test.log");
    playfield_ = std::make_unique<CPlayfield>();
    settings_ = playfield_->Settings;
  }
  void TearDown() override {
    ShutdownMusic();
    ShutdownSound();
    CloseLogFile();
    HostShutdown();
    HostChangeFolder(home_.c_str());
  }

  void LoadAll() {
    ASSERT_EQ(playfield_->LoadSounds(), 1);
    ASSERT_EQ(playfield_->LoadMusic(), 1);
    HostClearAudioCalls();
  }
  // The calls of one frame's service.
  std::vector<std::string> ServeSounds() {
    HostClearAudioCalls();
    playfield_->UpdateSounds();
    return HostAudioCalls();
  }
  std::vector<std::string> ServeMusic() {
    HostClearAudioCalls();
    playfield_->UpdateMusic();
    return HostAudioCalls();
  }
  static std::string Play(int slot, int looped) {
    return "voice " + std::to_string(slot) + (looped ? " play loop" : " play");
  }
  static std::string Stop(int slot) { return "voice " + std::to_string(slot) + " stop"; }
  int* Word(int word) { return &settings_->SoundRequest[word]; }

  CTempFolder temp_{"cues"};
  std::string home_, folder_;
  std::unique_ptr<CPlayfield> playfield_;
  GameSettings* settings_ = nullptr;
};

using Calls = std::vector<std::string>;

// Samples 0 to 8, then the copies 3, 5, 3, 5, 3, 5, then sample 9: with a fresh bank the slots
// are handed out in that order, so sample 9 sits in slot 15.
TEST_F(SoundCuesTest, LoadSoundsFillsTheSlotsInItsOrder) {
  playfield_->VoiceRequest = 1;
  ASSERT_EQ(playfield_->LoadSounds(), 1);
  for (int sample = 0; sample < kCueSamples - 1; ++sample) EXPECT_EQ(g_cueSamples[sample], sample);
  EXPECT_EQ(g_cueSamples[kCueDeepLoop], 15);
  EXPECT_EQ(std::vector<int>(g_outsideLoopCopies, g_outsideLoopCopies + 4), (std::vector<int>{3, 9, 11, 13}));
  EXPECT_EQ(std::vector<int>(g_turnLoopCopies, g_turnLoopCopies + 4), (std::vector<int>{5, 10, 12, 14}));
  for (int slot : g_outsideLoopCopies) EXPECT_EQ(g_soundBank[slot].dataBytes, FixtureLength(kCueOutsideLoop));
  for (int slot : g_turnLoopCopies) EXPECT_EQ(g_soundBank[slot].dataBytes, FixtureLength(kCueTurnLoop));
  EXPECT_EQ(g_soundBank[15].dataBytes, FixtureLength(kCueDeepLoop));
  EXPECT_EQ(g_extraCueSamples[0], 0);
  EXPECT_EQ(g_extraCueSamples[1], 0);
  EXPECT_EQ(playfield_->VoiceRequest, 0);
  // A second start-up begins again from an empty bank.
  ASSERT_EQ(playfield_->LoadSounds(), 1);
  EXPECT_EQ(g_cueSamples[kCueDeepLoop], 15);
}

// Every served word plays its slot, once or looped, and is cleared in the frame; a looped word
// then stops its slot with 2. A once-word leaves a 2 where it is, and so does the unserved word.
TEST_F(SoundCuesTest, EachRequestWordPlaysItsSlotAndIsCleared) {
  LoadAll();
  struct Row {
    int word, slot, looped;
  };
  const std::vector<Row> rows = {
      {kSoundLock, 0, 0},
      {kSoundRowRemoved, 1, 0},
      {kSoundLanding, 2, 0},
      {3, 3, 1},
      {4, 9, 1},
      {5, 11, 1},
      {6, 13, 1},
      {kSoundBackdropLoop, 4, 1},
      {8, 5, 1},
      {9, 10, 1},
      {10, 12, 1},
      {11, 14, 1},
      {kSoundBackdropLoopB, 15, 1},
      {kSoundTopOut, 6, 0},
      {kSoundExtraOnce, 0, 0},
      {kSoundPoorPlacement, 7, 0},
      {kSoundExtraLoop, 0, 1},
      {kSoundBackdropLoopC, 8, 1},
  };
  ASSERT_EQ(rows.size(), static_cast<size_t>(kSoundRequestWords - 1));
  for (const Row& row : rows) {
    SCOPED_TRACE("word " + std::to_string(row.word));
    *Word(row.word) = kRequestStart;
    EXPECT_EQ(ServeSounds(), Calls{Play(row.slot, row.looped)});
    EXPECT_EQ(*Word(row.word), 0);
    EXPECT_EQ(GetSoundStatus(row.slot),
              row.looped ? kSoundStatusPlaying | kSoundStatusLooping : kSoundStatusPlaying);
    *Word(row.word) = kRequestStop;
    if (row.looped) {
      EXPECT_EQ(ServeSounds(), Calls{Stop(row.slot)});
      EXPECT_EQ(*Word(row.word), 0);
      EXPECT_EQ(GetSoundStatus(row.slot), 0u);
    } else {
      EXPECT_EQ(ServeSounds(), Calls{});
      EXPECT_EQ(*Word(row.word), kRequestStop);
      *Word(row.word) = 0;
    }
    StopAllSounds();
  }
  // Word 17 belongs to the backdrop and is never served; values other than 1 and 2 stay too.
  *Word(kSoundBackdropUnserved) = kRequestStart;
  *Word(kSoundLock) = 3;
  *Word(kSoundTurnLoop) = -1;
  EXPECT_EQ(ServeSounds(), Calls{});
  EXPECT_EQ(*Word(kSoundBackdropUnserved), kRequestStart);
  EXPECT_EQ(*Word(kSoundLock), 3);
  EXPECT_EQ(*Word(kSoundTurnLoop), -1);
}

TEST_F(SoundCuesTest, WordsServedTogetherInOneFrame) {
  LoadAll();
  // Four seats turn at once: four copies loop, and seat 1's stop ends only its own.
  for (int seat = 0; seat < 4; ++seat) *Word(kSoundTurnLoop + seat) = kRequestStart;
  *Word(kSoundLock) = kRequestStart;
  *Word(kSoundRowRemoved) = kRequestStart;
  EXPECT_EQ(ServeSounds(),
            (Calls{Play(0, 0), Play(1, 0), Play(5, 1), Play(10, 1), Play(12, 1), Play(14, 1)}));
  *Word(kSoundTurnLoop + 1) = kRequestStop;
  EXPECT_EQ(ServeSounds(), Calls{Stop(10)});
  for (int slot : {5, 12, 14}) EXPECT_EQ(GetSoundStatus(slot), kSoundStatusPlaying | kSoundStatusLooping);
  // A once-word asked again while its sample sounds starts it again.
  *Word(kSoundLock) = kRequestStart;
  EXPECT_EQ(ServeSounds(), Calls{Play(0, 0)});
  // The second extra slot stands for slot 0 until something loads it: its stop stops the lock.
  *Word(kSoundExtraLoop) = kRequestStop;
  EXPECT_EQ(ServeSounds(), Calls{Stop(0)});
}

// The poor-placement word does not restart its sample while it is playing once; a looping or
// stopped sample plays. The word is cleared either way.
TEST_F(SoundCuesTest, PoorPlacementWaitsForItsSampleToEnd) {
  LoadAll();
  const int slot = g_cueSamples[kCuePoorPlacement];
  *Word(kSoundPoorPlacement) = kRequestStart;
  EXPECT_EQ(ServeSounds(), Calls{Play(slot, 0)});
  *Word(kSoundPoorPlacement) = kRequestStart;
  EXPECT_EQ(ServeSounds(), Calls{});
  EXPECT_EQ(*Word(kSoundPoorPlacement), 0);
  PlaySoundSlot(slot, kPlayLooping);
  *Word(kSoundPoorPlacement) = kRequestStart;
  EXPECT_EQ(ServeSounds(), Calls{Play(slot, 0)});
  // Once its length has played, the null device has stopped it and it plays again.
  HostAdvanceFakeClock(1000000);
  ASSERT_EQ(GetSoundStatus(slot), 0u);
  *Word(kSoundPoorPlacement) = kRequestStart;
  EXPECT_EQ(ServeSounds(), Calls{Play(slot, 0)});
}

// A missing file leaves its slot empty (-1); its copies are empty too, the next files take the
// slots that are free, and every request on the empty slots is cleared without a call.
TEST_F(SoundCuesTest, AMissingSampleLeavesItsSlotEmpty) {
  fs::remove(folder_ + "/" + kCueSampleFiles[kCueTurnLoop]);
  LoadAll();
  EXPECT_EQ(g_cueSamples[kCueTurnLoop], kEmptySlot);
  for (int slot : g_turnLoopCopies) EXPECT_EQ(slot, kEmptySlot);
  EXPECT_EQ(g_cueSamples[kCueTopOut], 5);
  EXPECT_EQ(g_soundBank[g_cueSamples[kCueTopOut]].dataBytes, FixtureLength(kCueTopOut));
  for (int seat = 0; seat < 4; ++seat) *Word(kSoundTurnLoop + seat) = kRequestStart;
  EXPECT_EQ(ServeSounds(), Calls{});
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(*Word(kSoundTurnLoop + seat), 0);
    *Word(kSoundTurnLoop + seat) = kRequestStop;
  }
  EXPECT_EQ(ServeSounds(), Calls{});
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(*Word(kSoundTurnLoop + seat), 0);
  *Word(kSoundTopOut) = kRequestStart;
  EXPECT_EQ(ServeSounds(), Calls{Play(g_cueSamples[kCueTopOut], 0)});
}

// Without a device the layer refuses every load: all slots stay empty and requests are no-ops.
TEST_F(SoundCuesTest, NoSoundDeviceLeavesEverySlotEmpty) {
  HostSimulateNoAudioDevice(1);
  LoadAll();
  HostSimulateNoAudioDevice(0);
  for (int slot : g_cueSamples) EXPECT_EQ(slot, kEmptySlot);
  for (int slot : g_musicPieces) EXPECT_EQ(slot, kEmptySlot);
  for (int word = 0; word < kSoundRequestWords; ++word) {
    if (word != kSoundBackdropUnserved) *Word(word) = kRequestStart;
  }
  settings_->MusicRequest[kMusicMatch] = kRequestStart;
  playfield_->UpdateSounds();
  playfield_->UpdateMusic();
  EXPECT_EQ(HostAudioCalls(), Calls{});
  for (int word = 0; word < kSoundRequestWords; ++word) {
    if (word != kSoundBackdropUnserved) {
      EXPECT_EQ(*Word(word), 0) << word;
    }
  }
  EXPECT_EQ(settings_->MusicRequest[kMusicMatch], 0);
}

TEST_F(SoundCuesTest, ThemeVoicePlaysLoopedStopsAndKeepsItsSlot) {
  LoadAll();
  const int voices = HostVoiceCount();
  const int slot = playfield_->LoadThemeVoice(4);
  ASSERT_EQ(slot, 16);
  EXPECT_EQ(g_themeVoice, slot);
  EXPECT_EQ(g_soundBank[slot].dataBytes, 77);
  playfield_->VoiceRequest = kRequestStart;
  EXPECT_EQ(ServeSounds(), Calls{Play(slot, 1)});
  EXPECT_EQ(playfield_->VoiceRequest, 0);
  playfield_->VoiceRequest = kRequestStop;
  EXPECT_EQ(ServeSounds(), Calls{Stop(slot)});
  EXPECT_EQ(playfield_->VoiceRequest, 0);
  // Every backdrop build loads the voice again, with or without a release between: the bank
  // never fills up.
  for (int build = 0; build < 300; ++build) {
    ASSERT_EQ(playfield_->LoadThemeVoice(4), slot) << build;
    if (build % 2) {
      playfield_->VoiceRequest = kRequestStart;
      EXPECT_EQ(playfield_->FreeThemeVoice(), 1);
      EXPECT_EQ(playfield_->VoiceRequest, 0);
      EXPECT_EQ(g_themeVoice, kEmptySlot);
    }
  }
  EXPECT_EQ(HostVoiceCount(), voices);
  ASSERT_EQ(playfield_->LoadThemeVoice(4), slot);
  EXPECT_EQ(HostVoiceCount(), voices + 1);
  // A freed voice is gone: its request is a no-op, and the slot is free for others.
  playfield_->FreeThemeVoice();
  playfield_->VoiceRequest = kRequestStart;
  EXPECT_EQ(ServeSounds(), Calls{});
  EXPECT_EQ(HostVoiceCount(), voices);
  // Themes outside the list, without a name or without a voice file load nothing.
  for (int theme : {-1, kThemeCount, 0, 5}) EXPECT_EQ(playfield_->LoadThemeVoice(theme), kEmptySlot) << theme;
  EXPECT_EQ(HostVoiceCount(), voices);
}

TEST_F(SoundCuesTest, MusicRequestsSwitchPiecesAndStop) {
  LoadAll();
  for (int piece = 0; piece < kMusicPieces; ++piece) EXPECT_EQ(g_musicPieces[piece], piece);
  EXPECT_EQ(g_requestedMusic, kEmptySlot);
  // Two requests in one frame: both start in turn, and the higher-numbered one plays on.
  playfield_->RequestMusic(kMusicMatchTense);
  playfield_->RequestMusic(kMusicCards);
  const Calls calls = ServeMusic();
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& c) { return c.rfind("music play", 0) == 0; }),
            2);
  EXPECT_EQ(g_currentMusic, g_musicPieces[kMusicCards]);
  EXPECT_EQ(g_requestedMusic, g_musicPieces[kMusicCards]);
  for (int piece = 0; piece < kMusicPieces; ++piece) EXPECT_EQ(settings_->MusicRequest[piece], 0);
  EXPECT_EQ(ServeMusic(), Calls{});
  // The match takes over from the front end's piece.
  playfield_->RequestMusic(kMusicMatch);
  ServeMusic();
  EXPECT_EQ(g_currentMusic, g_musicPieces[kMusicMatch]);
  EXPECT_EQ(IsMidiSegmentPlaying(g_musicPieces[kMusicCards]), kMusicNotPlaying);
  // Numbers outside 0..7 ask for nothing; a value other than 1 is left alone.
  playfield_->RequestMusic(kMusicPieces);
  playfield_->RequestMusic(-1);
  settings_->MusicRequest[kMusicWaltz] = 2;
  EXPECT_EQ(ServeMusic(), Calls{});
  EXPECT_EQ(settings_->MusicRequest[kMusicWaltz], 2);
  // Music switched off stops the piece the requests started last.
  EXPECT_EQ(StopMidiSegment(g_requestedMusic), 1);
  EXPECT_EQ(g_currentMusic, -1);
}

TEST_F(SoundCuesTest, AMissingPieceAsksForNothing) {
  fs::remove(folder_ + "/" + kMusicPieceFiles[kMusicWaltz]);
  LoadAll();
  EXPECT_EQ(g_musicPieces[kMusicWaltz], kEmptySlot);
  EXPECT_EQ(g_musicPieces[kMusicGameOver], 6);
  playfield_->RequestMusic(kMusicMainMenu);
  ServeMusic();
  playfield_->RequestMusic(kMusicWaltz);
  EXPECT_EQ(ServeMusic(), Calls{});
  EXPECT_EQ(settings_->MusicRequest[kMusicWaltz], 0);
  EXPECT_EQ(g_currentMusic, g_musicPieces[kMusicMainMenu]);
  EXPECT_EQ(g_requestedMusic, g_musicPieces[kMusicMainMenu]);
}

// Off plays nothing, the shuffled mode keeps its loop going in place of the screens' pieces, and
// the screens' mode lets the loop go; a value outside the modes counts as the screens' mode.
TEST_F(SoundCuesTest, TheMusicModeChoosesWhatPlays) {
  LoadAll();
  settings_->MusicMode = kMusicModeOff;
  playfield_->RequestMusic(kMusicMatch);
  ServeMusic();
  EXPECT_EQ(g_currentMusic, -1);
  EXPECT_EQ(settings_->MusicRequest[kMusicMatch], 0) << "an unserved request is dropped, not kept";

  settings_->MusicMode = kMusicModeShuffled;
  ServeMusic();
  EXPECT_EQ(MusicLoopStatus(), kMusicLoopPlaying);
  const int first = MusicLoopSlot();
  EXPECT_EQ(g_currentMusic, first);
  playfield_->RequestMusic(kMusicGameOver);
  ServeMusic();
  EXPECT_EQ(g_currentMusic, first) << "the loop is not interrupted by a screen's piece";
  // Piece n of the fixture lasts n + 1 seconds: after 9 seconds the first piece has ended.
  HostAdvanceFakeClock(9000000);
  ServeMusic();
  EXPECT_NE(MusicLoopSlot(), first);
  EXPECT_EQ(g_currentMusic, MusicLoopSlot());

  for (int stray : {int{kMusicModeRequested}, 7, -1}) {
    settings_->MusicMode = kMusicModeShuffled;
    ServeMusic();
    settings_->MusicMode = stray;
    ServeMusic();
    EXPECT_EQ(MusicLoopStatus(), kMusicLoopOff) << stray;
    playfield_->RequestMusic(kMusicCards);
    ServeMusic();
    EXPECT_EQ(g_currentMusic, g_musicPieces[kMusicCards]) << stray;
  }
}

// The generated samples: 8-bit mono at 11,025 Hz with no offset; one-shots begin and end in
// silence; a loop starts at silence and its seam, from its last sample back to its first, steps no
// more than two levels of 128 (a step of a fifth of full scale there clicks at every turn).
TEST(GeneratedSoundArt, SamplesAreCleanAndLoopsJoinWithoutAClick) {
  CTempFolder temp("sfxart");
  temp.MakeSubfolders({"sfx"});
  const std::string& folder = temp.folder();
  ASSERT_EQ(WriteAllSoundArt(folder), 1);
  std::vector<std::pair<std::string, int>> files;
  for (int sample = 0; sample < kCueSamples; ++sample)
    files.push_back({kCueSampleFiles[sample], kCueSampleLoops[sample]});
  for (int theme = 0; theme < kThemeCount; ++theme) {
    char name[kThemeNameBytes + 32];
    if (g_themeHasVoice[theme] && FormThemeVoicePath(g_themeNames[theme], name, sizeof(name)))
      files.push_back({name, 1});
  }
  ASSERT_GE(files.size(), static_cast<size_t>(kCueSamples + 1));
  for (const auto& [name, looped] : files) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> bytes = ReadBytes(folder + "/" + name);
    WaveFile wave{};
    const char* reason = nullptr;
    ASSERT_EQ(ParseWaveFile(bytes.data(), bytes.size(), &wave, &reason), 1) << reason;
    EXPECT_TRUE(IsWave8BitMono(wave.format));
    EXPECT_EQ(wave.format.samplesPerSecond, 11025u);
    ASSERT_GT(wave.dataBytes, 1000u);
    std::vector<int> s(bytes.begin() + static_cast<long>(wave.dataOffset),
                       bytes.begin() + static_cast<long>(wave.dataOffset + wave.dataBytes));
    for (int& v : s) v -= 128;
    const size_t n = s.size();
    double mean = 0;
    int peak = 0;
    for (int v : s) {
      mean += v;
      peak = std::max(peak, std::abs(v));
    }
    mean /= static_cast<double>(n);
    EXPECT_LT(std::abs(mean), 1.0);
    EXPECT_GT(peak, 25);  // it is heard
    if (looped) {
      EXPECT_LE(std::abs(s.front()), 2);
      EXPECT_LE(std::abs(s[0] - s[n - 1]), 2) << "the seam";
    } else {
      EXPECT_LE(std::abs(s.front()), 2);
      EXPECT_LE(std::abs(s.back()), 2);
    }
  }
  // The same bytes on every run.
  EXPECT_EQ(SynthesiseCueSample(kCueWindLoop), SynthesiseCueSample(kCueWindLoop));
}

// The generated music: well-formed format-1 files of more than a minute with drums on channel 10,
// which the music layer loads.
TEST(GeneratedMusicArt, PiecesAreLongWellFormedMidiFiles) {
  CTempFolder temp("musicart");
  temp.MakeSubfolders({"sfx", "music"});
  const std::string& folder = temp.folder();
  std::string error;
  ASSERT_EQ(WriteAllMusicArt(folder, &error), 1) << error;
  for (int piece = 0; piece < kMusicPieces; ++piece) {
    SCOPED_TRACE(kMusicPieceFiles[piece]);
    const std::vector<uint8_t> bytes = ReadBytes(folder + "/" + kMusicPieceFiles[piece]);
    int64_t micros = 0;
    const char* reason = nullptr;
    ASSERT_EQ(HostMidiFileLength(bytes.data(), bytes.size(), &micros, &reason), 1) << reason;
    EXPECT_GT(micros, 60 * 1000000LL);
    ASSERT_GT(bytes.size(), 14u);
    EXPECT_EQ(bytes[9], 1);   // format 1
    EXPECT_GE(bytes[11], 4);  // the tempo track and at least three parts
    EXPECT_NE(std::find(bytes.begin(), bytes.end(), static_cast<uint8_t>(0x99)), bytes.end());
  }
  // The pieces are each their own.
  CMidiSong a, b;
  ASSERT_EQ(ComposeMusicPiece(kMusicMainMenu, &a, &error), 1);
  ASSERT_EQ(ComposeMusicPiece(kMusicMatch, &b, &error), 1);
  EXPECT_NE(a.Bytes(), b.Bytes());
  EXPECT_EQ(ComposeMusicPiece(kMusicPieces, &a, &error), 0);

  // The whole set loads through the cues, every slot filled.
  ASSERT_EQ(WriteAllSoundArt(folder), 1);
  const std::string home = HostCurrentFolder();
  ASSERT_EQ(HostInit(kHostHeadless), 1);
  ASSERT_TRUE(HostChangeFolder(folder.c_str()));
  auto playfield = std::make_unique<CPlayfield>();
  playfield->LoadSounds();
  playfield->LoadMusic();
  for (int slot : g_cueSamples) EXPECT_NE(slot, kEmptySlot);
  for (int slot : g_musicPieces) EXPECT_NE(slot, kEmptySlot);
  EXPECT_NE(playfield->LoadThemeVoice(4), kEmptySlot);
  ShutdownMusic();
  ShutdownSound();
  HostShutdown();
  HostChangeFolder(home.c_str());
}

}  // namespace
