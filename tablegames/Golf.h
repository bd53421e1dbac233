// Golf: seven columns of four face-up cards above one foundation card. A click on a column's
// exposed card moves it onto the foundation when its rank is one above or one below (nothing goes
// on a king; an ace takes a king or a two, a two takes a three or an ace); a click on the
// foundation turns the next stock card onto it. The game is won when the columns are empty and
// lost when the stock is spent and a click plays no card. The screen keeps the games won and lost
// and a running score as in golf: the cards left on the columns at a loss add to it, the cards
// left in the stock at a win take from it. A new game deals itself a moment after the end. A
// classic card screen (CardScreenFrame.h), screen code 17: CCardTable::RunGolf.
//
// The cards are no hands: a table of card ids (-1 where a card has left), placed on the card grid
// and drawn one by one.
#pragma once

#include <cstdint>

#include "CardScreenFrame.h"

constexpr int kGolfScreen = 17;
constexpr int kGolfColumns = 7;
constexpr int kGolfRows = 4;

// The design layout: column c at x = 80 + 80 c, row r at y = 140 + 40 r (the exposed card of a
// column of n cards has its top at 100 + 40 n), the foundation at (480, 480) and the stock's
// deck stack at (400, 480), its backs stepping to the left. The OK button of the rules panel
// stands at its own height, above the tall band the foundation lies in.
constexpr int kGolfColumnX = 80, kGolfColumnStep = 80;
constexpr int kGolfRowY = 140, kGolfRowStep = 40;
constexpr int kGolfFoundationX = 480, kGolfFoundationY = 480;
constexpr int kGolfStockX = 400, kGolfStockY = 480;
constexpr int kGolfStockStep = 3;  // each back this far left of the one before
constexpr int kGolfRulesOkY = 280;
// The pause after a game before the next deals itself, in seconds.
constexpr float kGolfEndDelay = 2.5f;

// The result word.
enum GolfResult { kGolfPlaying = 0, kGolfWon = 1, kGolfLost = 2 };

// 1 when a card of `rank` goes onto a foundation of `foundationRank` (ranks 2..14, ace 14).
int GolfFits(int foundationRank, int rank);

class CGolf : public CClassicCardGame {
 public:
  CGolf();

  // The result, the end and the tallies go with a reset and with the menu's new game; the deal
  // that follows the end of a game keeps the tallies.
  void Reset(CCardTable& table) override;
  void Deal(CCardTable& table) override;
  void Play(CCardTable& table) override;
  void DrawTableTexts(CCardTable& table) override;

  // The column that holds the pointer on its exposed card, -1 none; an empty column has none.
  int HoveredColumn() const;
  // The cards still in the columns.
  int CardsOnColumns() const;
  // The status line for the result and the score.
  void StatusText(char* text, int size) const;

  int32_t columns[kGolfRows][kGolfColumns];  // card ids by row and column, -1 where one has left
  int32_t counts[kGolfColumns];
  int32_t foundation;  // the card on the foundation
  int32_t result;      // GolfResult
  int32_t ended;       // 1 from the end of a game until the next deal
  int32_t won, lost;
  int32_t score;       // the running score: negative is under par
  int32_t cardsLeft;   // the stock left at a win, plus the cards left on the columns at a loss

 private:
  void EndGame();
};
