// The demo file: a recorded match is one 2,340-byte block a free-move frame and plays back to the
// same pieces, rows and scores; short, oversized and corrupt files end the playback cleanly and
// give the seats back their own records; one demo runs at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "TestFixtures.h"
#include "GameFlow.h"
#include "HostClock.h"
#include "Input.h"
#include "MatchDemo.h"
#include "MatchFixture.h"

namespace {

// Seat 1's keys (seat 0 keeps the arrows): L right, J left, I up, K down, L the action as well.
constexpr InputBinding kSeatOneKeys[kBindingCount] = {{38, kDeviceKeyboard}, {36, kDeviceKeyboard},
                                                      {23, kDeviceKeyboard}, {37, kDeviceKeyboard},
                                                      {38, kDeviceKeyboard}};

// What a playback must reproduce, frame by frame: each seat's piece and score, and the well.
struct SeatState {
  int32_t active, type, rotation, row, column, subX, subY, score, rows;
  bool operator==(const SeatState&) const = default;
};
struct FrameState {
  SeatState seats[kMatchSeats];
  uint64_t well;  // a hash of every cell of the well
  bool operator==(const FrameState&) const = default;
};

constexpr int kShowcaseVariant = 9;

// A started narrow-well match (free moves, the 28 x 8 well, where even aimless drops clear rows)
// made a match of two human seats.
class CDemoGame {
 public:
  // With `computers` the match is the showcase instead: four computer seats in the deep well.
  explicit CDemoGame(int computers = 0) {
    if (computers) {
      fixture_.Start(kShowcaseVariant);
      g_frameRate = 60.0f;
      return;
    }
    fixture_.Start(10);
    GameSettings& options = fixture_.settings();
    options.Seats = 2;
    options.HumanSeats = 2;
    options.CpuSeats = 0;
    CControlBindings& second = fixture_.player(1);
    second.enabled = 1;
    second.computerControlled = 0;
    std::memcpy(second.bindings, kSeatOneKeys, sizeof kSeatOneKeys);
    std::memset(g_keyState, 0, sizeof g_keyState);
    g_frameRate = 60.0f;
  }
  ~CDemoGame() {
    StopDemo(match());
    std::memset(g_keyState, 0, sizeof g_keyState);
    g_frameRate = 60.0f;
  }

  CBlockMatch& match() { return fixture_.match(); }
  CControlBindings& player(int seat) { return fixture_.player(seat); }

  void Frame() {
    match().UpdateMulti();
    HostAdvanceFakeClock(1000000 / 60);
  }

  FrameState State() {
    FrameState state{};
    for (int s = 0; s < kMatchSeats; ++s) {
      const CPiece& p = fixture_.piece(s);
      const StatsRecord& stats = fixture_.player(s).stats;
      state.seats[s] = {p.Active, p.Type,  p.Rotation,  p.Row,           p.Column,
                        p.SubX,   p.SubY,  stats.score, stats.rowsCleared};
    }
    uint64_t hash = 1469598103934665603ull;
    for (int row = 0; row < fixture_.playfield().Rows; ++row)
      for (int column = 0; column < fixture_.playfield().Columns; ++column)
        hash = (hash ^ static_cast<uint32_t>(fixture_.Cell(row, column))) * 1099511628211ull;
    state.well = hash;
    return state;
  }

 private:
  CMatchFixture fixture_;
};

// The recorded players: each seat walks through its own cycle of holding right, turning, holding
// left and dropping, out of step with the other.
void HoldScriptedKeys(int frame) {
  std::memset(g_keyState, 0, sizeof g_keyState);
  struct Cycle {
    int right, left, up, down, length, offset;
  };
  const Cycle cycles[] = {{205, 203, 200, 208, 102, 0}, {38, 36, 23, 37, 94, 30}};
  for (const Cycle& c : cycles) {
    const int phase = (frame + c.offset) % c.length;
    if (phase < 10)
      g_keyState[c.right] = 1;
    else if (phase == 14 || phase == 15)
      g_keyState[c.up] = 1;
    else if (phase >= 20 && phase < 32)
      g_keyState[c.left] = 1;
    else if (phase >= 40)
      g_keyState[c.down] = 1;
  }
}

// Other live input during the playback: seat 0 holds left, seat 1 right and up, all the time.
void HoldOtherKeys() {
  std::memset(g_keyState, 0, sizeof g_keyState);
  g_keyState[203] = g_keyState[38] = g_keyState[23] = 1;
}

float FloatAt(const std::vector<uint8_t>& bytes, size_t offset) {
  float value = 0.0f;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}
int32_t WordAt(const std::vector<uint8_t>& bytes, size_t offset) {
  int32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST(MatchDemo, ARecordingPlaysBackToTheSamePiecesRowsAndScores) {
  CTempFolder folder("demo");
  const std::string path = folder.Path("match.dem");
  constexpr int kFrames = 900;
  std::vector<FrameState> recorded;
  std::vector<float> rates;
  {
    CDemoGame game;
    ASSERT_EQ(StartDemoRecording(game.match(), path.c_str()), 1);
    for (int i = 0; i < kFrames; ++i) {
      HoldScriptedKeys(i);
      g_frameRate = 50.0f + static_cast<float>(i % 23);
      rates.push_back(g_frameRate);
      game.Frame();
      recorded.push_back(game.State());
    }
    EXPECT_EQ(StopDemo(game.match()), 1);
    EXPECT_EQ(game.match().DemoRecord, 0);
  }
  // The recorded play locked pieces and cleared rows, so there is something to reproduce.
  const FrameState& last = recorded.back();
  EXPECT_GT(last.seats[0].score + last.seats[1].score, 0);
  EXPECT_GT(last.seats[0].rows + last.seats[1].rows, 0);

  const std::vector<uint8_t> file = ReadBytes(path);
  ASSERT_EQ(file.size(), kFrames * kDemoBlockBytes);
  const size_t lastBlock = (kFrames - 1) * kDemoBlockBytes;
  EXPECT_EQ(FloatAt(file, 0), rates[0]);
  EXPECT_EQ(FloatAt(file, lastBlock), rates.back());
  for (int s = 0; s < kMatchSeats; ++s) {
    EXPECT_EQ(WordAt(file, lastBlock + DemoRecordOffset(s) + offsetof(ControlBindingsImage, seatIndex)), s);
    EXPECT_EQ(WordAt(file, lastBlock + DemoRecordOffset(s) + offsetof(ControlBindingsImage, enabled)), s < 2);
  }

  CDemoGame game;
  game.player(0).bindings[kBindRight] = {57, kDeviceKeyboard};  // the player's own set-up
  ASSERT_EQ(StartDemoPlayback(game.match(), path.c_str()), 1);
  for (int i = 0; i < kFrames; ++i) {
    HoldOtherKeys();
    g_frameRate = 144.0f;
    game.Frame();
    ASSERT_EQ(g_frameRate, rates[i]) << "frame " << i;
    ASSERT_TRUE(game.State() == recorded[i]) << "frame " << i;
  }
  EXPECT_EQ(game.match().DemoPlayback, 1);
  EXPECT_EQ(game.player(0).bindings[kBindRight].code, 205) << "the file's bindings during the playback";
  EXPECT_EQ(StopDemo(game.match()), 1);
  EXPECT_EQ(game.match().DemoPlayback, 0);
  EXPECT_EQ(game.player(0).bindings[kBindRight].code, 57) << "the player's own bindings after it";
}

// Computer seats replay as well: their steering runs in the playback as it did in the recording
// (it draws random numbers and keeps the targets), and the recorded outputs then replace its own.
TEST(MatchDemo, ComputerSeatsPlayBackToTheSameGame) {
  CTempFolder folder("demo-cpu");
  const std::string path = folder.Path("computers.dem");
  constexpr int kFrames = 1200;
  std::vector<FrameState> recorded;
  {
    CDemoGame game(1);
    ASSERT_EQ(StartDemoRecording(game.match(), path.c_str()), 1);
    for (int i = 0; i < kFrames; ++i) {
      std::memset(g_keyState, 0, sizeof g_keyState);
      game.Frame();
      recorded.push_back(game.State());
    }
    EXPECT_EQ(StopDemo(game.match()), 1);
  }
  int locked = 0;
  for (const SeatState& seat : recorded.back().seats) locked += seat.score > 0;
  EXPECT_GT(locked, 0) << "the computer seats scored, so there is something to reproduce";

  CDemoGame game(1);
  ASSERT_EQ(StartDemoPlayback(game.match(), path.c_str()), 1);
  for (int i = 0; i < kFrames; ++i) {
    game.Frame();
    ASSERT_TRUE(game.State() == recorded[i]) << "frame " << i;
  }
  EXPECT_EQ(StopDemo(game.match()), 1);
}

// Cell-step play and the one-seat updates transfer nothing: their recordings stay empty.
TEST(MatchDemo, OnlyFreeMoveFramesOfTheMultiSeatMatchAreRecorded) {
  struct Row {
    const char* name;
    int variant;
    size_t blocks;
  };
  const Row rows[] = {{"free moves, one to four seats", 1, 30}, {"cell steps", 6, 0}, {"one seat", 4, 0}};
  for (const Row& row : rows) {
    CTempFolder folder("demo");
    const std::string path = folder.Path("empty.dem");
    CMatchFixture fixture;
    fixture.Start(row.variant);
    ASSERT_EQ(StartDemoRecording(fixture.match(), path.c_str()), 1) << row.name;
    for (int i = 0; i < 30; ++i) fixture.match().UpdateStartedMatch();
    StopDemo(fixture.match());
    EXPECT_EQ(ReadBytes(path).size(), row.blocks * kDemoBlockBytes) << row.name;
  }
}

// A file of four blocks recorded straight from the seats' records at 50 to 53 frames a second,
// seat 0's right output set and the joystick's up on every seat's up binding; the player's own
// records hold the arrows and a score of 7.
class CDemoFileTest : public testing::Test {
 protected:
  static constexpr int kBlocks = 4;
  static constexpr float kLiveRate = 77.0f;

  void SetUp() override {
    path_ = folder_.Path("frames.dem");
    ASSERT_EQ(StartDemoRecording(match(), path_.c_str()), 1);
    for (int k = 0; k < kBlocks; ++k) {
      g_frameRate = 50.0f + static_cast<float>(k);
      for (int s = 0; s < kMatchSeats; ++s) {
        CControlBindings& record = fixture_.player(s);
        record.enabled = 1;
        record.bindings[kBindUp] = {kCodeUp, kDeviceJoystick};
        record.stats.score = 100 + k;
      }
      fixture_.player(0).right = 1;
      TransferDemoFrame(match());
    }
    StopDemo(match());
    recorded_ = ReadBytes(path_);
    ASSERT_EQ(recorded_.size(), kBlocks * kDemoBlockBytes);
    for (int s = 0; s < kMatchSeats; ++s) {
      CControlBindings& record = fixture_.player(s);
      record.bindings[kBindUp] = {200, kDeviceKeyboard};
      record.stats.score = 7;
      record.ClearOutputs();
    }
    g_frameRate = 60.0f;
  }
  void TearDown() override {
    StopDemo(match());
    g_frameRate = 60.0f;
  }

  CBlockMatch& match() { return fixture_.match(); }

  // The offset of a field of seat `seat`'s record in block `block`.
  static size_t RecordField(int block, int seat, size_t field) {
    return static_cast<size_t>(block) * kDemoBlockBytes + DemoRecordOffset(seat) + field;
  }

  // Five frames of a playback of `bytes`: 'T' where the frame took its block (the recorded frame
  // rate and seat 0's right output), '-' where it kept its own live values.
  std::string PlayFrames(const std::vector<uint8_t>& bytes, int* started) {
    WriteBytes(path_, bytes.data(), bytes.size());
    *started = StartDemoPlayback(match(), path_.c_str());
    std::string taken;
    for (int frame = 0; frame <= kBlocks; ++frame) {
      g_frameRate = kLiveRate;
      fixture_.player(0).ClearOutputs();
      TransferDemoFrame(match());
      const int tookRate = g_frameRate != kLiveRate;
      EXPECT_EQ(fixture_.player(0).right != 0, tookRate)
          << "frame " << frame << ": the rate and the records are taken together";
      taken += tookRate ? 'T' : '-';
    }
    return taken;
  }

  CTempFolder folder_{"demo"};
  CMatchFixture fixture_;
  std::string path_;
  std::vector<uint8_t> recorded_;
};

template <class T>
void Poke(std::vector<uint8_t>& bytes, size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

TEST_F(CDemoFileTest, ShortOversizedAndCorruptFilesEndThePlaybackCleanly) {
  using Edit = std::function<void(std::vector<uint8_t>&)>;
  const float inf = std::numeric_limits<float>::infinity();
  const auto rate = [](float value) { return Edit([value](auto& b) { Poke(b, kDemoBlockBytes, value); }); };
  const auto word = [](int seat, size_t field, int32_t value) {
    return Edit([=](auto& b) { Poke(b, RecordField(1, seat, field), value); });
  };
  const auto binding = [](int slot, size_t part) {
    return offsetof(ControlBindingsImage, bindings) + slot * sizeof(InputBinding) + part;
  };
  const size_t code = offsetof(InputBinding, code), device = offsetof(InputBinding, device);
  const auto stats = [](size_t field) { return offsetof(ControlBindingsImage, stats) + field; };
  struct Row {
    const char* name;
    Edit edit;
    int starts;
    const char* taken;
  };
  const Row rows[] = {
      {"the whole file, then its end: live values", [](auto&) {}, 1, "TTTT-"},
      {"a truncated last block is left out", [](auto& b) { b.resize(b.size() - 100); }, 1, "TTT--"},
      {"an oversized file plays its whole blocks", [](auto& b) { b.resize(b.size() + 1000, 0x5A); }, 1, "TTTT-"},
      {"less than one block is refused", [](auto& b) { b.resize(kDemoBlockBytes - 1); }, 0, "-----"},
      {"an empty file is refused", [](auto& b) { b.clear(); }, 0, "-----"},
      {"frame rate 0", rate(0.0f), 1, "T----"},
      {"frame rate -1", rate(-1.0f), 1, "T----"},
      {"frame rate NaN", rate(std::numeric_limits<float>::quiet_NaN()), 1, "T----"},
      {"frame rate inf", rate(inf), 1, "T----"},
      {"frame rate -inf", rate(-inf), 1, "T----"},
      {"frame rate 1e-30", rate(1e-30f), 1, "T----"},
      {"frame rate 4.99", rate(4.99f), 1, "T----"},
      {"frame rate 1000.5", rate(1000.5f), 1, "T----"},
      {"frame rate 1e30", rate(1e30f), 1, "T----"},
      {"frame rate 5", rate(5.0f), 1, "TTTT-"},
      {"frame rate 1000", rate(1000.0f), 1, "TTTT-"},
      {"device 9", word(2, binding(kBindLeft, device), 9), 1, "T----"},
      {"device 0", word(3, binding(kBindAction, device), 0), 1, "T----"},
      {"key code 256", word(2, binding(kBindRight, code), 256), 1, "T----"},
      {"key code -1", word(0, binding(kBindDown, code), -1), 1, "T----"},
      {"key code 255", word(0, binding(kBindDown, code), 255), 1, "TTTT-"},
      {"joystick button 32", word(1, binding(kBindUp, code), 32), 1, "T----"},
      {"joystick button 31", word(1, binding(kBindUp, code), 31), 1, "TTTT-"},
      {"mouse button 4", Edit([&](auto& b) {
         Poke(b, RecordField(1, 1, binding(kBindUp, device)), int32_t{kDeviceMouse});
         Poke(b, RecordField(1, 1, binding(kBindUp, code)), int32_t{4});
       }),
       1, "T----"},
      {"mouse motion left", Edit([&](auto& b) {
         Poke(b, RecordField(1, 1, binding(kBindUp, device)), int32_t{kDeviceMouse});
         Poke(b, RecordField(1, 1, binding(kBindUp, code)), kCodeLeft);
       }),
       1, "TTTT-"},
      {"enabled 2", word(1, offsetof(ControlBindingsImage, enabled), 2), 1, "T----"},
      {"computerControlled -1", word(2, offsetof(ControlBindingsImage, computerControlled), -1), 1, "T----"},
      {"actionLatch 7", word(3, offsetof(ControlBindingsImage, actionLatch), 7), 1, "T----"},
      {"right output 3", word(0, offsetof(ControlBindingsImage, right), 3), 1, "T----"},
      {"right output 2 (a strong mouse motion)", word(0, offsetof(ControlBindingsImage, right), 2), 1, "TTTT-"},
      {"up output 2", word(0, offsetof(ControlBindingsImage, up), 2), 1, "T----"},
      {"a score about to overflow", word(1, stats(offsetof(StatsRecord, score)), INT32_MAX), 1, "T----"},
      {"a fall rate that is not a number", Edit([&](auto& b) {
         Poke(b, RecordField(1, 0, stats(offsetof(StatsRecord, fallRate))), std::numeric_limits<float>::quiet_NaN());
       }),
       1, "T----"},
      {"a lock stamp at the bottom of the range", Edit([&](auto& b) {
         Poke(b, RecordField(1, 0, stats(offsetof(StatsRecord, previousLockStamp))), INT64_MIN);
       }),
       1, "T----"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<uint8_t> bytes = recorded_;
    row.edit(bytes);
    int started = 0;
    EXPECT_EQ(PlayFrames(bytes, &started), row.taken);
    EXPECT_EQ(started, row.starts);
    EXPECT_EQ(match().DemoPlayback, 0) << "the playback has ended";
    // However it ended, every seat has its own record back: the file's last block is gone.
    for (int s = 0; s < kMatchSeats; ++s) {
      const CControlBindings& record = fixture_.player(s);
      EXPECT_EQ(record.bindings[kBindUp].code, 200) << "seat " << s;
      EXPECT_EQ(record.bindings[kBindUp].device, kDeviceKeyboard) << "seat " << s;
      EXPECT_EQ(record.stats.score, 7) << "seat " << s;
    }
  }
}

// One demo at a time on the one file: a second start is refused and leaves the file as it was;
// switches set by hand end the demo without a transfer.
TEST_F(CDemoFileTest, RecordingAndPlaybackAtOnceAreRefused) {
  const std::string other = folder_.Path("other.dem");
  ASSERT_EQ(StartDemoRecording(match(), other.c_str()), 1);
  EXPECT_EQ(StartDemoPlayback(match(), path_.c_str()), 0);
  EXPECT_EQ(StartDemoPlayback(match(), other.c_str()), 0);
  EXPECT_EQ(match().DemoRecord, 1);
  EXPECT_EQ(match().DemoPlayback, 0);
  TransferDemoFrame(match());
  StopDemo(match());
  EXPECT_EQ(ReadBytes(other).size(), kDemoBlockBytes);

  ASSERT_EQ(StartDemoPlayback(match(), path_.c_str()), 1);
  EXPECT_EQ(StartDemoRecording(match(), path_.c_str()), 0);
  EXPECT_EQ(ReadBytes(path_), recorded_) << "the refused recording did not touch the file";
  match().DemoRecord = 1;
  g_frameRate = kLiveRate;
  TransferDemoFrame(match());
  EXPECT_EQ(match().DemoPlayback, 0);
  EXPECT_EQ(match().DemoRecord, 0);
  EXPECT_EQ(g_frameRate, kLiveRate) << "nothing was read";
  EXPECT_EQ(ReadBytes(path_), recorded_) << "nothing was written";
  EXPECT_EQ(fixture_.player(0).stats.score, 7) << "the seats have their records back";

  // A switch without its demo: cleared, nothing written.
  match().DemoRecord = 1;
  TransferDemoFrame(match());
  EXPECT_EQ(match().DemoRecord, 0);
  EXPECT_EQ(ReadBytes(path_), recorded_);
}

}  // namespace
