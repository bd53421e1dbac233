// A scene for the front end's tests: the score tests' scene (a headless display, the main
// playfield, the game object with its pictures and panels, a scratch folder the test works in),
// four seat records and their staged copies, and the front end on the heap, its pointers filled as
// the start-up fills them and its bindings at their defaults. With art, the front end's and the
// game object's pictures are generated once per test program and linked into the scratch folder,
// and the front end's buttons, backgrounds and texts are loaded.
#pragma once

#include <memory>

#include "ControlBindings.h"
#include "FrontEnd.h"
#include "ScoreTestSupport.h"

class CFrontEndScene {
 public:
  explicit CFrontEndScene(int withArt = 0, int width = 800, int height = 600);
  ~CFrontEndScene();
  CFrontEndScene(const CFrontEndScene&) = delete;
  CFrontEndScene& operator=(const CFrontEndScene&) = delete;

  int ok() const { return scene_.ok(); }
  CFrontEnd& front() { return *front_; }
  CGame& game() { return scene_.game(); }
  CPlayfield& playfield() { return scene_.playfield(); }
  const CTempFolder& folder() const { return scene_.folder(); }
  CControlBindings& seat(int s) { return seats_[s]; }
  CControlBindings& staged(int s) { return staged_[s]; }
  // Seat s plays as a human (enabled, not the computer's), or as the computer, or not at all.
  void MakeHuman(int s);
  void MakeComputer(int s);

 private:
  CScoreScene scene_;
  CControlBindings seats_[kFrontEndSeats];
  CControlBindings staged_[kFrontEndSeats];
  std::unique_ptr<CFrontEnd> front_;
};

// The front end's and the game object's pictures, made once in a folder of their own; the path of
// its gfx folder.
const char* GeneratedArtFolder();

// The pointer's box on the middle of a sprite, with a click of the button pending.
void ClickOnSprite(const Sprite& sprite, int mouseButton = 0);
// The pointer's box on the middle of a main-menu item's slot.
void PointAtSlot(const CTextLayer& text, int slot);
