// Klondike: one deck dealt into seven columns; the player builds the four foundations up by suit
// from the ace, drawing three cards at a time from the stock with unlimited redeals. A classic
// card screen (CardScreenFrame.h), screen code 20: CCardTable::RunKlondike.
//
// The stock is the card table's deck, shown by its deck stack. A press on the stock turns up to
// three cards onto the waste, or, once the stock is empty, turns the waste back over into it; a
// press on a face-down card at the foot of a column turns it up; a press on a face-up card lifts it
// with every card after it, and on the waste's top card lifts that card alone. Held cards follow the
// pointer and are let go over a foundation (one card: an ace on an empty one, else the next rank of
// its suit) or a column (a king on an empty one, else one rank lower in the other colour on a
// face-up card); cards that find no place glide back to where they came from. There are no
// automatic moves and no losing test: a deal is given up through the menu's new-game entry.
#pragma once

#include <cstdint>

#include "CardHand.h"
#include "CardScreenFrame.h"

struct CCard;

constexpr int kKlondikeScreen = 20;
constexpr int kKlondikeColumns = 7;
constexpr int kKlondikeFoundations = 4;

// The design layout (times g_uiScale): the top row of the stock, the waste and the foundations,
// the columns under it, their fan steps, and where the frame's line 4 is drawn.
constexpr int kKlondikeTopRowY = 86;
constexpr int kKlondikeStockX = 60;
constexpr int kKlondikeWasteX = 160;
constexpr int kKlondikeWasteFan = 18;
constexpr int kKlondikeColumnY = 204;
constexpr int kKlondikeFanDy = 24;
constexpr int kKlondikeMinFanDy = 10;   // a long column closes its fan up to this, to stay on the table
constexpr int kKlondikeTableBottom = 578;
constexpr int kKlondikeLine4 = 100;     // line 4 before drawing, where the frame's pieces expect it
constexpr int kKlondikeLine4Drawn = 76; // and as the frame draws it, between the caption and the cards
// The pause after a win, in seconds, before the next deal.
constexpr float kKlondikeWinPause = 3.0f;

// The drop rules: whether the held cards may be let go onto the foundation or the column.
int KlondikeFoundationTakes(const CCardHand& foundation, const CCardHand& held);
int KlondikeColumnTakes(const CCardHand& column, const CCardHand& held, const CCard* cards);

class CKlondike : public CClassicCardGame {
 public:
  CKlondike();

  // The counts go with the game; a new game counts the deal given up and keeps them.
  void Reset(CCardTable& table) override;
  void NewGame(CCardTable& table) override;
  void Deal(CCardTable& table) override;
  void Play(CCardTable& table) override;
  void DrawTableTexts(CCardTable& table) override;

  // The hands, built in this order.
  CCardHand columns[kKlondikeColumns];
  CCardHand foundations[kKlondikeFoundations];
  CCardHand waste;
  CCardHand held;
  // The words.
  int32_t won;       // 1 once this deal is won
  int32_t wonCount;
  int32_t givenUp;
  int32_t winPause;  // 1 during the pause after a win
  int32_t carrying;  // 1 while held cards follow the pointer
  CCardHand* source; // where the held cards came from

 private:
  void EmptyHands(CCardTable& table);
  void Redeal(CCardTable& table);
  void FitColumnFan(CCardHand& column);
  // The first foundation that overlaps the held cards, else the first column that does; null for
  // none.
  CCardHand* DropTarget();
  void LetGo(CCardTable& table, CCardHand* target);
};
