// Helpers of the card-table tests: a headless display with a card table (and, where a test needs
// its caption layer, panels and menus, a game object with its pictures) whose pictures come from
// freshly generated art, and the few probes the tests read the cards with.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "CardTable.h"
#include "Game.h"
#include "TestFixtures.h"

// The scene's art: the generated card pictures in the game folder's layout, or none at all (every
// picture missing).
enum class CardArt { kGenerated, kMissing };

class CCardScene {
 public:
  explicit CCardScene(int width = 800, int height = 600, CardArt art = CardArt::kGenerated, bool withGame = false);
  ~CCardScene();
  int ok() const { return display_.ok(); }
  CCardTable& table() { return *table_; }
  CGame* game() { return game_.get(); }

 private:
  CHeadlessDisplay display_;
  std::string previousFolder_;
  std::unique_ptr<CTempFolder> emptyFolder_;
  std::unique_ptr<CGame> game_;
  std::unique_ptr<CCardTable> table_;
};

// The top-left display pixel at which the card's piece stands.
void CardPlace(const CCard& card, int* x, int* y);
// The pixels of a sprite's current frame, width x height of the sprite, row by row.
std::vector<uint16_t> FramePixels(const Sprite& sprite);
// A hand holding these cards, at (x, y).
void FillHand(CCardHand& hand, std::initializer_list<int> ids, float x = 0, float y = 0);
// A fixed source of random numbers for the shuffles: the values in turn, repeating.
void UseRandomSequence(std::vector<int> values);
