// Rovir Orav, the falling-card poker game: screen code 24, CCardTable::RunPokerDrop.
//
// The cards of a shuffled deck fall one at a time; the player steers each sideways into one of
// five columns of up to five cards, the 5 x 5 grid. A card leaving the grid at one side enters it
// at the other. After every landing each full column, each full row and the two full diagonals
// are ranked as poker hands; every hand of two pair or better is counted, framed in red, and taken
// off, the cards above fall down and the grid is ranked again. The score (CGame::DrawScorePanel)
// weighs the nine hand counters. Up parks the falling card in a reserve of two, or trades it
// with them; P pauses. The game ends when a card comes down on a full column: the menu opens, and
// closing it starts a new game.
//
// The game shares the classic screens' call shape, keys, menu and rules panel, but draws no frame
// of its own: the game flow draws the scenery behind the grid first. It is played with the keys
// alone (g_pointerMode 0 while it plays); the menu and the rules' OK take the mouse.
#pragma once

#include <cstdint>

#include "CardHand.h"

class CCardTable;

constexpr int kPokerDropScreen = 24;
constexpr int kPokerColumns = 5;
constexpr int kPokerColumnCards = 5;
constexpr int kPokerReserveCards = 2;

// The design geometry (times g_uiScale): the columns' left edge, spacing and base line (the top of
// the bottom row), the fan step between rows, the grid's width (which is the wrap distance), and
// the entry line above which a new card falls slowly.
constexpr float kPokerLeftEdge = 263.0f;
constexpr float kPokerColumnSpacing = 56.0f;
constexpr float kPokerBaseLine = 499.0f;
constexpr float kPokerFanStep = 90.0f;
constexpr float kPokerGridWidth = kPokerColumns * kPokerColumnSpacing;  // 280
constexpr float kPokerEntryLine = 40.0f;
// The fall speeds: the base speed at every deal, its rise at each reshuffle, the entry speed and
// Down's speed. A speed of 1.0 falls kPokerFallScale design units a second, twice the falling-block
// game's free-move scale: a card crosses the empty grid in about four seconds, and with Down held
// in a fifth of a second.
constexpr float kPokerBaseFallSpeed = 1.0f;
constexpr float kPokerSpeedStep = 0.25f;
constexpr float kPokerEntrySpeed = 0.35f;
constexpr float kPokerDropSpeed = 20.0f;
constexpr float kPokerFallScale = 120.0f;
// The sideways speed, design units a second.
constexpr float kPokerSideSpeed = 560.0f;

// The hand of five cards' rank: 1 royal flush, 2 straight flush, 3 four of a kind, 4 full house,
// 5 flush, 6 straight, 7 three of a kind, 8 two pair, -1 nothing better. The ace counts only high.
// The hand's five made-hand marks are set on the cards that make it (for four and three of a kind
// and two pair the cards of those ranks, else all five; none for -1). A hand that does not hold
// exactly five playing cards ranks -1.
int EvaluatePokerHand(CCardHand& hand);
// The same on five card ids, the marks written to `marks`.
int EvaluatePokerCards(const int32_t ids[5], int32_t marks[5]);
// The top of a column of `count` cards: the base line for one card or none, a fan step higher for
// each card more (display pixels).
float PokerColumnY(int count);
// The fan step between two rows, whole display pixels.
int PokerFanStep();
// A sound request of the game in the main playfield's settings (the card table's game object's
// playfield): word 0 a card lands, 1 hands were found, 2 the card is held against a column, 3 the
// wrap's loop (1 start, 2 stop).
void RequestPokerSound(CCardTable& table, int word, int value);

struct CPokerDrop {
  CPokerDrop();

  // One frame (reset == 0: 1 to stay, 0 to leave) or the game cleared (reset != 0: 1).
  int Run(CCardTable& table, int reset);
  // The steps of a frame, for the tests: the deal, the next card, the fall and the landing, the
  // sideways move and the settle, the reserve.
  void Deal(CCardTable& table);
  void NextCard(CCardTable& table);
  // The fall speed of this frame (before the division by the frame rate).
  float FallSpeed(const CCardTable& table) const;
  // The fall of this frame and the landing: 1 when the card landed.
  int FallAndLand(CCardTable& table);
  void MoveSideways(CCardTable& table);
  void UseReserve(CCardTable& table);
  // What the menu's entry does (back 0, leave 2, new game 3, scenery 4, rules 5); 0 when the
  // screen is left.
  int ActOnMenu(CCardTable& table, int result);
  // Back to the deal: the hands emptied, the pause and the game over cleared.
  void Clear(CCardTable& table);

  // The hands, built in this order.
  CCardHand columns[kPokerColumns];
  CCardHand falling;
  CCardHand reserve;
  // The words.
  int32_t state;          // 0 deal, 1 play
  int32_t pokerColumn;    // the column the falling card belongs to
  float pokerFallSpeed;
  int32_t wrapRight, wrapLeft;
  int32_t gameOver;
  int32_t rulesDismissed;
  int32_t downLatch, upLatch, pauseLatch, sideLatch;

 private:
  void Steer(CCardTable& table, int direction, float step);
  void EndWrap(CCardTable& table);
  void PlayFrame(CCardTable& table);
  void DrawLabels(CCardTable& table);
  void DrawFalling(CCardTable& table);
  void DrawRules(CCardTable& table);
  int ServeMenu(CCardTable& table);
  void Land(CCardTable& table, CCardHand& column);
  float Px(float design) const;
  // The frame's work values: the grid band and the screen's extent in pixels.
  int bandLeft_ = 0, bandRight_ = 0, wrapDistance_ = 0, screenRight_ = 0, screenBottom_ = 0;
  float stepY_ = 0.0f;  // this frame's fall, pixels
  int lastScore_ = 0;   // as the score panel drew it last
};
