// A loaded match for the match tests: a headless 800 x 600 display, the main playfield with its
// options, the game object and the match on the heap, Load run (in a folder without the match's
// pictures unless the test chose one), and the backdrop services replaced by a spy that counts the
// rebuilds and records the layer position. The seats Load made are freed with the fixture, the
// badge table is emptied and the camera latches cleared, so no test leaves anything behind.
//
// Header-only, like the fixtures it sits beside.
#pragma once

#include <memory>

#include "BlocksTestSupport.h"
#include "Game.h"
#include "GameSettings.h"
#include "HostClock.h"
#include "Match.h"
#include "PieceDraw.h"
#include "Playfield.h"
#include "Random.h"

struct BackdropSpy {
  int rebuilds = 0;
  int mode = 0;
  int layerY = -1;
  int layerWrites = 0;
};
inline BackdropSpy g_backdropSpy;

// Stands for the backdrop: the match only hands the pointer to the hooks.
inline int g_fakeBackdropObject = 0;
inline CBackdrop* FakeBackdrop() { return reinterpret_cast<CBackdrop*>(&g_fakeBackdropObject); }

inline void InstallBackdropSpy() {
  g_backdropSpy = BackdropSpy{};
  MatchBackdropHooks hooks;
  hooks.mode = [](CBackdrop*) { return g_backdropSpy.mode; };
  hooks.setFirstLayerY = [](CBackdrop*, int y) {
    g_backdropSpy.layerY = y;
    ++g_backdropSpy.layerWrites;
  };
  hooks.rebuild = [](CBackdrop*) { ++g_backdropSpy.rebuilds; };
  SetMatchBackdropHooks(hooks);
}

class CMatchFixture {
 public:
  CMatchFixture()
      : playfield_(std::make_unique<CPlayfield>()),
        game_(std::make_unique<CGame>()),
        match_(std::make_unique<CBlockMatch>()) {
    SeedGameRandom(4321);
    HostUseFakeClock(1000000, 0);
    g_holdSpawns = 0;
    g_clockRunning = 1;
    g_gameOver = 0;
    for (CameraLatches& latches : g_cameraLatches) latches = CameraLatches{};
    InstallBackdropSpy();
    match_->Playfield = playfield_.get();
    match_->Game = game_.get();
    match_->Backdrop = FakeBackdrop();
    loaded_ = match_->Load();
  }
  ~CMatchFixture() {
    match_->ReleaseMatchSprites();
    for (int i = 0; i < kMatchSeats; ++i) {
      if (match_->Pieces[i]) delete match_->Pieces[i]->Shadow;
      delete match_->Pieces[i];
      delete match_->Players[i];
    }
    SetMatchBackdropHooks(MatchBackdropHooks{});
    for (CameraLatches& latches : g_cameraLatches) latches = CameraLatches{};
    HostUseRealClock();
  }
  CMatchFixture(const CMatchFixture&) = delete;
  CMatchFixture& operator=(const CMatchFixture&) = delete;

  int loaded() const { return loaded_; }
  int displayOk() const { return display_.ok(); }
  CBlockMatch& match() { return *match_; }
  CPlayfield& playfield() { return *playfield_; }
  GameSettings& settings() { return *playfield_->Settings; }
  CGame& game() { return *game_; }
  CPiece& piece(int seat) { return *match_->Pieces[seat]; }
  CControlBindings& player(int seat) { return *match_->Players[seat]; }

  // Starts variant v as a new game with the options reset: StartMatch (1, 1, 0, 0).
  int Start(int variant, int resetOptions = 1, int startKind = 1, int keepChoices = 0) {
    match_->Variant = variant;
    return match_->StartMatch(resetOptions, startKind, keepChoices, 0);
  }

  int32_t& Cell(int row, int column) { return playfield_->Grid[row * kGridColumns + column]; }

 private:
  CHeadlessDisplay display_;
  std::unique_ptr<CPlayfield> playfield_;
  std::unique_ptr<CGame> game_;
  std::unique_ptr<CBlockMatch> match_;
  int loaded_ = 0;
};
