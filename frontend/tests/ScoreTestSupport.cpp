/*
 * Sets up and takes down the scene of the score tests and fakes the input a frame reads. The scene
 * fills the display globals, the random seed and the fake clock before it makes the game object,
 * then loads the graphics and lays out the panels. The input helpers write straight into the key,
 * mouse and pointer globals: a test calls one before a frame and EndFrame after it.
 */
#include "ScoreTestSupport.h"

#include <cstdio>
#include <cstring>

#include "Display.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "HostClock.h"
#include "Input.h"
#include "Random.h"
#include "ScoreTables.h"

CScoreScene::CScoreScene(int width, int height) : display_(width, height), folder_("scores", true) {
  g_drawRect = HostRect{0, 0, width, height};
  // The layout is designed for a width of 800, so a 640 wide display gets a scale of 0.8. It has
  // to be set before the panels are laid out below.
  g_uiScale = static_cast<float>(width) / 800.0f;
  g_frameRate = 30.0f;
  g_clickLatch = 0;
  *g_screenMode = 1;
  folder_.MakeSubfolders({"hs"});  // as the start-up makes it
  SeedGameRandom(77);
  HostUseFakeClock(1000000, 1000);
  ReleaseKeys();
  LiftMouse();
  ResetScoreScreens();
  playfield_ = std::make_unique<CPlayfield>();
  game_ = std::make_unique<CGame>();
  // A plain pointer without ownership: the scene owns the playfield and must keep it alive as long
  // as the game object.
  game_->playfield = playfield_.get();
  game_->LoadUiGraphics();
  game_->LayoutScorePanels();
}

// The surfaces are released while the game object and the display still exist. The game object
// goes before the playfield it points to, and display_, declared first, is destroyed last.
CScoreScene::~CScoreScene() {
  game_->ReleaseUiSurfaces();
  game_->ReleasePointerSurfaces();
  game_.reset();
  playfield_.reset();
  ResetScoreScreens();
  ReleaseKeys();
  LiftMouse();
  HostUseRealClock();
  *g_screenMode = 1;
  g_uiScale = 1.0f;
  g_frameRate = 60.0f;
}

void ReleaseKeys() {
  std::memset(g_keyState, 0, sizeof g_keyState);
  std::memset(g_keyWentDown, 0, sizeof g_keyWentDown);
  g_newKeyLatch = 0;
}

// A press sets the held state, the went-down mark and the latch. HoldKey sets only the first, so
// the key reads as down without being new.
void PressKey(int code) {
  g_keyState[code] = 0x80;
  g_keyWentDown[code] = 1;
  g_newKeyLatch = 1;
}

void HoldKey(int code) { g_keyState[code] = 0x80; }

void ClickAt(int x, int y, int mouseButton) {
  g_pointer.x = x;
  g_pointer.y = y;
  g_pointer.width = kPointerBoxSize;
  g_pointer.height = kPointerBoxSize;
  std::memset(g_mouseState.buttons, 0, sizeof g_mouseState.buttons);
  g_mouseState.buttons[mouseButton] = 0x80;
  g_clickLatch = 1;
}

void ClickOn(const SpriteInstance& button, int mouseButton) {
  // Puts the centre of the pointer's box on the centre of the button, since g_pointer holds the
  // box's top left corner.
  ClickAt(button.x + button.width / 2 - kPointerBoxSize / 2, button.y + button.height / 2 - kPointerBoxSize / 2,
          mouseButton);
}

void LiftMouse() {
  std::memset(&g_mouseState, 0, sizeof g_mouseState);
  // Parks the pointer outside the display so it rests on no button. EndFrame does this too, so a
  // drag over several frames must not call it in between.
  g_pointer.x = -100;
  g_pointer.y = -100;
  g_pointer.width = kPointerBoxSize;
  g_pointer.height = kPointerBoxSize;
  g_clickLatch = 0;
}

void EndFrame() {
  std::memset(g_keyWentDown, 0, sizeof g_keyWentDown);
  g_newKeyLatch = 0;
  LiftMouse();
}

HighScoreRecord Entry(const char* name, int score, int rows, float time) {
  HighScoreRecord entry = {};
  // A name too long for the field is cut and still ends in a zero.
  std::snprintf(entry.name, sizeof entry.name, "%s", name);
  entry.stats.score = score;
  entry.stats.rowsCleared = rows;
  entry.stats.lockSeconds = time;
  return entry;
}

StatsRecord RecordWith(int score, float time) {
  StatsRecord record = {};
  record.score = score;
  record.lockSeconds = time;
  return record;
}
