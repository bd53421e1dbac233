// The four-pile game: four piles fed from the deck, one card to each pile per click on the stock.
// A click on a pile's top card throws it away when another pile shows a higher card of its suit,
// or, when none does, moves it into the first empty pile. Once the stock is spent and no move is
// left, the game ends: won when one card is left on each pile (the four aces, which can never be
// thrown away), lost otherwise. The screen counts the games won and lost and deals a new game a
// moment after the end. A classic card screen (CardScreenFrame.h), screen code 16:
// CCardTable::RunFourPileGame.
//
// The piles are no hands: four lists of card ids, bottom first, placed on the card grid and drawn
// one by one.
#pragma once

#include <cstdint>

#include "CardScreenFrame.h"

constexpr int kFourPileScreen = 16;
constexpr int kFourPiles = 4;
// A pile gets at most one card a deal and a move while it is empty: 13 cards.
constexpr int kFourPileCapacity = 13;

// The design layout: pile k (1..4) at x = 60, 140, 220, 300, its card i at y = 120 + 20 i; the
// stock's deck stack at (kFourPileStockX, 120), its backs 2 pixels apart downward (at 800 x 600;
// scaled like the rest), and its box 197 - 2 x next-card index high.
constexpr int kFourPileX = 60, kFourPileStep = 80;
constexpr int kFourPileY = 120, kFourPileCardStep = 20;
constexpr int kFourPileStockX = 440;
constexpr int kFourPileStockBackStep = 2;
constexpr int kFourPileStockBox = 197;
// The pause after a game before the next deals itself, in seconds.
constexpr float kFourPileEndDelay = 2.5f;

// The result word.
enum FourPileResult { kFourPilePlaying = 0, kFourPileWon = 2, kFourPileLost = 3 };

class CFourPileGame : public CClassicCardGame {
 public:
  CFourPileGame();

  // The result, the end and the counts go with a reset and with the menu's new game; the deal that
  // follows the end of a game keeps the counts.
  void Reset(CCardTable& table) override;
  void Deal(CCardTable& table) override;
  void Play(CCardTable& table) override;
  void DrawTableTexts(CCardTable& table) override;

  // The rules, on piles 0..3: whether pile p's top card may be thrown away (another pile's top
  // card of its suit ranks higher); the first empty pile, -1 none; whether the game is stuck
  // (every pile shows a card and the four top cards four suits).
  int MayThrow(int pile) const;
  int FirstEmptyPile() const;
  int Stuck() const;
  // Deals one card from the deck onto each pile; 0 (nothing dealt) when the deck is spent or a
  // pile is full.
  int DealRound(CCardTable& table);
  int Top(int pile) const { return counts[pile] > 0 ? piles[pile][counts[pile] - 1] : -1; }

  int32_t piles[kFourPiles][kFourPileCapacity];  // card ids, bottom first
  int32_t counts[kFourPiles];
  int32_t hoveredPile;  // 0 none, 1..4
  int32_t hoveredCard;  // the hovered pile's top card
  int32_t result;       // FourPileResult
  int32_t ended;        // 1 from the end of a game until the next deal
  int32_t won, lost;

 private:
  void EmptyPiles();
  void Click(CCardTable& table);
};
