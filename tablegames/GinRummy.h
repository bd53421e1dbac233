// Gin Rummy against the computer (screen code 124), on a rule-driven table of its own: piles 0 the
// computer's hand (always shown face down), 1 the player's hand, 2 the stock, 3 the discard pile,
// from Gin's layout file, which is read afresh for every deal.
//
// A turn: draw a card (a click on the stock, or take the discard pile's top card), discard one
// (drop it on the discard pile), then end the turn or knock. The player's hand is arranged by
// dragging its cards; the computer's hand and the stock give no cards to the pointer. With the
// stock down to two cards before a draw, the deal is void and dealt again. A knock needs deadwood
// below 10; the deal is scored (GinScoreDeal) and the totals shown, and a click deals again.
// Escape leaves (the match starts afresh next time), Shift+R starts a new match. A layout file that
// is missing or holds no Gin table shows a message and leaves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TablePlay.h"

class CCardTable;
struct TableLayout;

constexpr const char* kGinLayoutFile = "ginrummy.tbl";
constexpr int kGinComputerHand = 0;
constexpr int kGinPlayerHand = 1;
constexpr int kGinStock = 2;
constexpr int kGinDiscard = 3;
constexpr int kGinHandCards = 10;
constexpr int kGinKnockLimit = 10;  // a knock needs deadwood below this
constexpr int kGinBonus = 25;       // for gin, and for the defender's undercut
constexpr int kGinLastStockCards = 2;  // a draw from a stock this low voids the deal

enum GinTurn { kGinPlayerTurn = 0, kGinComputerTurn = 1, kGinScoring = 2 };
enum GinKnocker { kGinComputerKnocks = 0, kGinPlayerKnocks = 1 };

// The value a card adds to deadwood: the ace 1, 2 to 10 their rank, the pictures 10.
int GinCardValue(int id);
// The deal's points, d being the difference of the two deadwoods: a knocker with gin (0) scores
// d + 25, one with less deadwood d; otherwise (an undercut, or equal deadwood) the defender scores
// d + 25. The other side scores 0.
void GinScoreDeal(int knocker, int computerDeadwood, int playerDeadwood, int* computerPoints, int* playerPoints);
// 1 when the layout holds a Gin table: at least four piles, pile 2 the stock and piles 0, 1 and 3
// normal piles, one deck, and hands dealt 1 to 13 cards; else 0 with the fault in `reason`.
int GinLayoutFits(const TableLayout& layout, char* reason, size_t size);

class CGinRummy {
 public:
  // One frame (mode 0), a frame of a freshly loaded game dealt at once (1), or the reset (2: a new
  // match with the player first; 1 at once). 1 to stay, 0 to leave.
  int Frame(CCardTable& table, int mode);

  CTablePlay play;
  std::string layoutPath = kGinLayoutFile;
  int turn = kGinPlayerTurn;
  int playerStep = 0;    // 0 must draw, 1 drew from the stock, 2 took the discard
  int computerStep = 0;  // 0 draw, 1 discard, 2 look for a knock
  int knocker = kGinComputerKnocks;
  int deadwood[2] = {};  // the last totals found: [0] the computer's, [1] the player's
  int deadwoodCards[2] = {kGinHandCards + 1, kGinHandCards + 1};
  int newDealRequest = 1, matchResetRequest = 1;
  int takenDiscard = -1;   // the card the player took from the discard pile this turn
  int playerDiscard = -1;  // the card the player discarded this turn
  int scored = 0;          // the deal's points are in the totals; a click deals again
  float thinkTimer = 0.0f;
  char message[160] = {};
  float messageTimer = 0.0f;
  int leaving = 0;
  float leaveTimer = 0.0f;

 private:
  int NewDeal(CCardTable& table, int mode);
  void SortHands(CCardTable& table);
  int MayLift(const CCardTable& table, int pile) const;
  int MayDrop(const CCardTable& table, int pile) const;
  void TakeEvents(CCardTable& table, const TablePlayEvents& events);
  void PlayComputer(CCardTable& table);
  void PlayPlayer(CCardTable& table);
  void EndPlayerTurn();
  void Knock(CCardTable& table, int by);
  void VoidDeal();
  void DrawTexts(CCardTable& table);
  void Say(const char* text);
  // The deadwood of the player's hand, searched again only when its cards differ from those of the
  // last search.
  int PlayerDeadwood(CCardTable& table);

  std::vector<int32_t> deadwoodHand;  // the player's cards at the last search, in their order
  int deadwoodFound = 0;              // 1 once there has been a search
  int playerDeadwood = 0;             // what it found
};
