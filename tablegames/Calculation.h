// Calculation: four foundations start with an ace, a two, a three and a four and build, whatever
// the suit, in steps of one, two, three and four (a sum above the king wraps round: the ace counts
// 14 and 15 is the two), each to its king. The player turns the stock one card at a time and
// drags each card onto a foundation or one of four waste piles; a waste pile's top card can go on
// a foundation, or on an empty waste pile. A guide beside the table shows each foundation's whole
// sequence and where the carried card falls in it. A classic card screen (CardScreenFrame.h),
// screen code 21: CCardTable::RunCalculation.
//
// A card taken from the stock and let go where it may not stay glides back and lies on top of the
// stock as the returned card, which the next press on the stock picks up again. Once the stock is
// used up the game is lost when no card can move any more.
#pragma once

#include <cstdint>

#include "CardHand.h"
#include "CardScreenFrame.h"

constexpr int kCalculationScreen = 21;
constexpr int kCalculationPiles = 4;  // foundations, and waste piles
constexpr int kCalculationGuideCells = 13;
// CCardTable::CalcStepsFromTo's answer for a card the rest of a sequence does not hold.
constexpr int kCalcNotInSequence = 30;

// The design layout: the top row (stock and foundations), the waste row under the foundations
// with its two fan steps (the smaller from kCalculationCloseFanAt cards on, and closed further
// where a long pile would reach the band under the table), the guide's columns at
// x = 550 + 50 f with their cells, and the needed cards in the band.
constexpr int kCalculationTopY = 108;
constexpr int kCalculationStockX = 70;
constexpr int kCalculationFoundationX = 150, kCalculationFoundationStep = 80;
constexpr int kCalculationWasteY = 228;
constexpr int kCalculationFanDy = 12, kCalculationCloseFanDy = 8, kCalculationMinFanDy = 3;
constexpr int kCalculationCloseFanAt = 18;
constexpr int kCalculationTableBottom = 496;
constexpr int kCalculationGuideX = 550, kCalculationGuideStep = 50, kCalculationGuideY = 108;
constexpr int kCalculationGuideWidth = 40, kCalculationGuideHeight = 66;
constexpr int kCalculationGuideBuiltStep = 14, kCalculationGuideOpenStep = 26;
// The pause after a win, in seconds, before the next deal.
constexpr float kCalculationWinPause = 3.0f;

// The result word.
enum CalculationResult { kCalculationOpen = 0, kCalculationWon = 1, kCalculationLost = 2 };

// The rank foundation f (0..3) takes on a top card of `topRank`: top + f + 1, less 13 above 14.
int CalculationNextRank(int foundation, int topRank);
// The card-sheet column of guide cell `cell` of foundation f's column: f, then on by f + 1 mod 13.
int CalculationGuideColumn(int foundation, int cell);

class CCalculation : public CClassicCardGame {
 public:
  CCalculation();

  // The result and both counts go with a reset; the menu's new game keeps the counts.
  void Reset(CCardTable& table) override;
  void NewGame(CCardTable& table) override;
  void Deal(CCardTable& table) override;
  void Play(CCardTable& table) override;
  void DrawTableTexts(CCardTable& table) override;

  // The end test once the stock is used up and nothing is held: won, still open, or lost (the
  // count grows once; the result stays until the next deal).
  void TestEnd(CCardTable& table);
  // The guide cell the marker shows for foundation f, -1 when none (nothing held, or the held
  // card does not come in the rest of that sequence).
  int GuideMarkerCell(int foundation) const;
  // The cards the stock shows: the deck's undealt cards and the returned card.
  int StockCount(const CCardTable& table) const;

  // The hands, built in this order.
  CCardHand foundations[kCalculationPiles];
  CCardHand wastes[kCalculationPiles];
  CCardHand held;      // the card carried with the pointer
  CCardHand returned;  // a stock card let go nowhere: it lies on top of the stock
  // The words.
  int32_t result;      // CalculationResult
  int32_t wonCount, lostCount;
  int32_t winPause;    // 1 during the pause after a win
  int32_t carrying;    // 1 while the held card follows the pointer
  CCardHand* source;   // where the held card came from (the returned-card hand for the stock)
  int32_t needed[kCalculationPiles];  // the card-sheet column of the rank each foundation needs
  int32_t steps[kCalculationPiles];   // the held card's steps on each foundation
  int32_t guideRows[kCalculationPiles][kCalculationGuideCells];  // a sheet row for every guide cell

 private:
  void EmptyHands(CCardTable& table);
  void DrawGuide(CCardTable& table);
  void DrawNeededCards(CCardTable& table);
  // The first foundation that is not complete and overlaps the held card, else the first waste
  // pile that does; null for none.
  CCardHand* DropTarget();
  void LetGo(CCardHand* target);
};
