// Quick taps through the real frame: the frame loop measures the frame rate from the clock (the
// headless present moves it on by one frame of 30, 60 or 240 a second), the input layer plays a
// script of key events, and the match polls the player's bindings and moves the piece, under the
// free-move rule (Narrow Well) and in cell-step play (Classic Steps).
//
// Every press the input saw acts: a turn of one to three frames turns the piece once; a sideways
// tap of two or three frames moves it one column (the first step waits a counter step or a whole
// pixel; a single frame of cell-step play ends within that wait and moves nothing, as designed).
#include <gtest/gtest.h>

#include <string>

#include "ControlBindings.h"
#include "GameFlow.h"
#include "HostClock.h"
#include "HostDisplay.h"
#include "HostInput.h"
#include "Input.h"
#include "MatchFixture.h"
#include "TileSet.h"

namespace {

constexpr int kClassicSteps = 6;  // one player, cell steps
constexpr int kNarrowWell = 10;   // one player, free moves
constexpr int kUpKey = 200, kRightKey = 205, kLeftKey = 203, kSpaceKey = 57;

CBlockMatch* g_tapMatch = nullptr;
int MatchScreen(int) { return g_tapMatch->UpdateStartedMatch(); }
const ScreenEntry kMatchScreenTable[] = {{1, kScreenPage, MatchScreen, 1}};

struct TapResult {
  int turns, columns, aligned, samePiece;
};

// Starts `variant`, lets its first piece come into play, taps `key` for `held` frames at `fps`
// and plays on for half a second: what the tap did to the piece.
TapResult Tap(int variant, int fps, int key, int held) {
  CMatchFixture fixture;
  EXPECT_TRUE(fixture.loaded());
  EXPECT_EQ(InitDirectInput(), 1);
  EXPECT_EQ(InitKeyboard(), 1);
  g_tapMatch = &fixture.match();
  SetScreenTable(kMatchScreenTable, 1);
  FrameServices services{};
  services.readDevices = ReadInputDevices;
  SetFrameServices(services);
  *g_screenMode = 1;
  HostSetHeadlessFrameTicks(kHostTickFrequency / fps);
  ResetFrameClock();

  // The carrying characters' walk and idle animations (frame lists only, no pictures), by which
  // the pieces turn.
  for (Sprite& character : fixture.playfield().CharacterSprites) {
    character.frameCount = kCharacterFrames;
    for (int k = 0; k < kWalkSequences; ++k) SetSpriteSequence(&character, k, kWalkLength, g_walkSequences[k]);
    for (int k = 0; k < kIdleSequences; ++k)
      SetSpriteSequence(&character, kWalkSequences + k, kIdleLength, g_idleSequences[k]);
  }
  fixture.Start(variant);
  CControlBindings& player = fixture.player(0);
  player.bindings[kBindAction] = InputBinding{kSpaceKey, kDeviceKeyboard};
  CPiece& piece = fixture.piece(0);
  for (int frame = 0; frame < fps / 4; ++frame) RunFrame();  // the piece spawns and settles
  EXPECT_EQ(piece.Active, 1);
  const int rotation = piece.Rotation, column = piece.Column;
  const int locked = player.stats.piecesLocked;

  const int64_t at = HostInputFrame();
  const std::string script = "frame " + std::to_string(at) + " key down " + std::to_string(key) +
                             "\nframe " + std::to_string(at + held) + " key up " + std::to_string(key) + "\n";
  EXPECT_EQ(HostSetInputScript(script, nullptr), 1);
  for (int frame = 0; frame < fps / 2; ++frame) RunFrame();

  const TapResult result{(piece.Rotation - rotation + 4) % 4, piece.Column - column, piece.SubX == 0,
                         piece.Active && player.stats.piecesLocked == locked};
  HostClearInputScript();
  ReleaseDirectInput();
  SetScreenTable(nullptr, 0);
  SetFrameServices(FrameServices{});
  HostSetHeadlessFrameTicks(kHostTickFrequency / 60);
  g_tapMatch = nullptr;
  for (Sprite& character : fixture.playfield().CharacterSprites) ReleaseSprite(&character);
  return result;
}

TEST(MatchTaps, EveryTurnTapTurnsOnceAndEverySideTapOfTwoFramesMovesOneColumn) {
  for (int variant : {kClassicSteps, kNarrowWell}) {
    for (int fps : {30, 60, 240}) {
      for (int held = 1; held <= 3; ++held) {
        for (int key : {kUpKey, kRightKey, kLeftKey}) {
          SCOPED_TRACE(std::string(variant == kClassicSteps ? "cell-step" : "free-move") + ", " +
                       std::to_string(fps) + " fps, key " + std::to_string(key) + " held " +
                       std::to_string(held) + " frames");
          const TapResult r = Tap(variant, fps, key, held);
          EXPECT_EQ(r.samePiece, 1);
          if (key == kUpKey) {
            EXPECT_EQ(r.turns, 1);
            continue;
          }
          const int way = key == kRightKey ? 1 : -1;
          EXPECT_EQ(r.turns, 0);
          EXPECT_EQ(r.aligned, 1);
          if (variant == kClassicSteps) {
            EXPECT_EQ(r.columns, held >= 2 ? way : 0);
          } else {
            // Whole columns, never lost; 100 ms at 30 frames a second slides a cell and a half at
            // the side speed and so ends in the second column.
            EXPECT_EQ(r.columns, fps == 30 && held == 3 ? 2 * way : way);
          }
        }
      }
    }
  }
}

}  // namespace
