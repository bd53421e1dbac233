/*
 * Plays a card game by writing the global mouse and pointer state and then running the game's
 * steps on it, so the pointer must be placed before the frame that should see it.
 */
#include "SolitaireTestSupport.h"

#include "GamePointer.h"
#include "Input.h"

CSolitaireDriver::CSolitaireDriver(CCardTable& table, CClassicCardGame& game) : table_(table), game_(game) {
  g_mouseState = MouseState{};
  MovePointer(0, 0);
}

CSolitaireDriver::~CSolitaireDriver() { g_mouseState = MouseState{}; }

void CSolitaireDriver::MovePointer(int x, int y) {
  g_pointerX = x;
  g_pointerY = y;
  g_pointer.x = x;
  g_pointer.y = y;
  g_pointer.width = g_pointer.height = 10;
}

void CSolitaireDriver::Frame(bool down) {
  g_mouseState.buttons[0] = down ? 0x80 : 0;
  UpdateReleaseLatch(game_);
  if (game_.state == 1) game_.Deal(table_);
  // Tests the state anew, so the frame whose deal leaves state 1 also plays.
  if (game_.state != 1) game_.Play(table_);
}

void CSolitaireDriver::ClickAt(int x, int y) {
  MovePointer(x, y);
  Frame(false);
  Frame(true);
  Frame(false);
}

void CSolitaireDriver::Drag(int x, int y, int toX, int toY) {
  MovePointer(x, y);
  Frame(false);
  Frame(true);
  MovePointer(toX, toY);
  // Holds the button for one frame at the target, so the game sees the move before the release.
  Frame(true);
  Frame(false);
}

int CountOfId(const std::vector<const CCardHand*>& hands, int id) {
  int n = 0;
  for (const CCardHand* hand : hands)
    for (int i = 0; i < hand->count; ++i) n += hand->cards[i] == id;
  return n;
}
