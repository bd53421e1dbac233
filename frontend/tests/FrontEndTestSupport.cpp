/*
 * Builds the surroundings a front-end test runs in, takes them down again and puts the pointer on
 * things. The constructor resets the shared flow words, links the generated pictures if asked,
 * wires the front end to the scene's game, playfield and seats, and only then loads buttons,
 * backgrounds and texts. The destructor releases the front end before destroying it and resets the
 * words once more, so that nothing carries over into the next test.
 */
#include "FrontEndTestSupport.h"

#include <filesystem>
#include <string>

#include "FlowWords.h"
#include "FrontEndArt.h"
#include "GamePointer.h"
#include "GameFlow.h"
#include "Profiles.h"
#include "UiArt.h"

namespace {

// The generated pictures live for the whole test program.
struct GeneratedArt {
  CTempFolder folder{"frontendart"};
  int ok = 0;
  GeneratedArt() {
    folder.MakeSubfolders({"gfx"});
    ok = WriteFrontEndArt(folder.folder()) && WriteUiArt(folder.folder());
  }
};

GeneratedArt& Art() {
  // Built on the first call, so a run that needs no pictures never generates them.
  static GeneratedArt art;
  return art;
}

void ResetFrontEndWords() {
  g_frontEndRequest = 0;
  g_reloadBeforeStart = 0;
  g_helpTopic = 0;
  g_menuSubChoice = 0;
  g_screenOffered = nullptr;
  g_quitRequested = 0;
  g_progressRow = 0;
  g_nameCursor = 0;
  g_letterLatch = 1;
  g_profileChosen = 0;
  ClearProfiles();
}

}  // namespace

const char* GeneratedArtFolder() {
  static std::string gfx;
  // The string is static so that the returned pointer outlives the call.
  gfx = Art().folder.Path("gfx");
  return gfx.c_str();
}

CFrontEndScene::CFrontEndScene(int withArt, int width, int height) : scene_(width, height) {
  ResetFrontEndWords();
  // The link must exist before the loads further down, which look for the pictures in the scratch
  // folder.
  if (withArt) std::filesystem::create_directory_symlink(GeneratedArtFolder(), scene_.folder().Path("gfx"));
  front_ = std::make_unique<CFrontEnd>();
  CFrontEnd& front = *front_;
  front.Game = &scene_.game();
  front.Playfield = &scene_.playfield();
  for (int s = 0; s < kFrontEndSeats; ++s) front.PlayerControls[s] = &seats_[s];
  front.MatchPlayerRecords = staged_;
  front.DefaultBindings();
  MakeHuman(0);
  scene_.playfield().ScreenMode = 2;
  if (!withArt) return;
  front.LoadButtons();
  front.LoadBackgrounds(1, 1);
  front.BuildTexts(-1);
}

CFrontEndScene::~CFrontEndScene() {
  front_->ReleaseAll();
  front_->ReleaseMenuText();
  front_.reset();
  ResetFrontEndWords();
}

void CFrontEndScene::MakeHuman(int s) {
  seats_[s].enabled = 1;
  seats_[s].computerControlled = 0;
}

void CFrontEndScene::MakeComputer(int s) {
  seats_[s].enabled = 1;
  seats_[s].computerControlled = 1;
}

void ClickOnSprite(const Sprite& sprite, int mouseButton) {
  // The pointer's position is the corner of its box, so half the box is taken off the sprite's
  // centre to bring the two middles together.
  ClickAt(sprite.x + sprite.width / 2 - kPointerBoxSize / 2, sprite.y + sprite.height / 2 - kPointerBoxSize / 2,
          mouseButton);
}

void PointAtSlot(const CTextLayer& text, int slot) {
  const TextSlot& record = *text.slots[slot];
  g_pointer.x = record.x + record.width / 2 - kPointerBoxSize / 2;
  g_pointer.y = record.y + record.height / 2 - kPointerBoxSize / 2;
  g_pointer.width = kPointerBoxSize;
  g_pointer.height = kPointerBoxSize;
}
