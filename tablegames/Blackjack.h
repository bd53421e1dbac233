// Blackjack: one player against the computer dealer, from a shoe of 1 to 8 decks. A classic card
// screen (CardScreenFrame.h), screen code 19: CCardTable::RunBlackjack.
//
// The player starts a table with 500 in money and bets on each hand by typing digits, with Up and
// Down, with clicks (left raises, right lowers) or with the slider on the bet gauge (the dialog
// frame's line 12), and starts the hand with Enter or the Hit box. Then hit, stand, double (two
// cards: one more card for twice the bet) or split (two cards of one rank, or two of 10 to 13: two
// hands for one bet each). An opening 21 stands at once and raises the bet by half before it is
// paid; the dealer's opening 21 beats every other 21. The dealer draws to 17 and turns a soft ace
// to 1 while a soft total is below the player's. The money never ends: a player who loses the
// last of it gets 500 again when the hand is settled.
//
// The betting and the play go on while the rules panel shows (the frame's Steer), with the cards
// not drawn; the keys only take the mouse once the rules are dismissed. A shoe that runs out in
// the middle of a hand is shuffled anew at once (the cards on the table are left where they are),
// so every deal brings a card.
#pragma once

#include <cstdint>

#include "CardHand.h"
#include "CardScreenFrame.h"

constexpr int kBlackjackScreen = 19;
constexpr int kBlackjackStartMoney = 500;
constexpr int kBlackjackMaxDecks = 8;
constexpr int kBlackjackStartDecks = 2;

// The outcome of the hand.
enum BlackjackOutcome {
  kOutcomePlayerActs = 0,
  kOutcomeWin = 1,
  kOutcomeLose = 3,
  kOutcomeDealerActs = 4,
  kOutcomeCompare = 5,
  kOutcomePush = 6,
};

// What the dealer does at one of its steps.
enum BlackjackDealerAction {
  kDealerSoftens,  // a soft ace turns to 1 and the dealer goes on
  kDealerBusts,    // over 21: the player's hand wins if it is 21 or less
  kDealerStands,   // 17 to 21: compare
  kDealerDraws,    // 16 or less: one more card
};

// A card of that rank (2..14) added to a total and its soft-ace count: 2 to 10 count their rank,
// 11 to 13 count 10, an ace 11 while the total before it is 10 or less (one more soft ace) and 1
// otherwise; a total past 21 with soft aces takes 10 off for each and has none left.
void BlackjackAddCard(int* total, int* softAces, int rank);
// The value the card of that rank shows (10 for 10 to 13, 11 for an ace).
int BlackjackCardValue(int rank);
// The dealer's step with its total and soft aces against the player's total: over 21 it softens a
// soft ace or busts; 17 to 21 with a soft ace below the player's total it softens, else it stands;
// below 17 it draws. A softening step changes the total and the soft count.
BlackjackDealerAction BlackjackDealerStep(int* total, int* softAces, int playerTotal);
// The compare of a player's total with the dealer's: a hand over 21 always loses; equal totals
// push, except that the dealer's opening 21 (blackjack flag 2) wins them; a higher total, or any
// total of 21 or less against a dealer over 21, wins. kOutcomeWin, kOutcomeLose or kOutcomePush.
int BlackjackCompare(int playerTotal, int dealerTotal, int blackjackFlag);
// Whether two cards may be split: equal ranks, or both 10 to 13.
int BlackjackSplitAllowed(int rankA, int rankB);
// The next deck count of the label's cycle 1, 2, ..., 8, 1.
int BlackjackNextDeckCount(int decks);

class CBlackjack : public CClassicCardGame {
 public:
  CBlackjack();

  // The table starts again: a new shoe and 500 in money on the next frame of play.
  void Reset(CCardTable& table) override;
  void Deal(CCardTable& table) override;
  // While play runs: the table's set-up, the new hand, the cards and the shoe drawn.
  void Play(CCardTable& table) override;
  // The betting, the play and the dealer, the results and the statistics panel.
  void Steer(CCardTable& table) override;
  void DrawTableTexts(CCardTable& table) override;

  // The steps the frame runs, for the tests: one card from the shoe into the hand and onto its
  // total (a fresh shoe first when it is empty; 0 only when the hand is full); the betting step,
  // the playing step, the dealer's and the results' steps; the settlement of the hand.
  int DrawCard(CCardTable& table, CCardHand& hand, int* total, int* softAces);
  void Bet(CCardTable& table);
  void PlayHand(CCardTable& table);
  void DealerTurn(CCardTable& table);
  void ShowResult(CCardTable& table);
  void Settle();
  // 1 when the first hand of a split beats the dealer (21 or less, and above the dealer or
  // facing a dealer over 21).
  int FirstHandWins() const;
  void NewTable(CCardTable& table);
  void NewHand(CCardTable& table);

  // The hands, built in this order.
  CCardHand player;
  CCardHand dealer;
  CCardHand split;
  // The words.
  int32_t tableState;     // -1 new table, 0 new hand, 1 hand in progress
  int32_t phase;          // 1 betting, 2 playing, 0 the player's part is over
  int32_t deckCount;      // 1..8
  int32_t money;
  int32_t bet;
  int32_t mouseLatch;     // 1 while both mouse buttons have been up since the last click taken
  int32_t keyLatch;       // 1 while no betting key has been down since the last key taken
  int32_t dealStep;       // 1 the opening cards are due, 2 dealt, 0 otherwise
  int32_t playerTotal;    // the hand being played
  int32_t otherTotal;     // the other hand of a split
  int32_t dealerTotal;
  int32_t outcome;        // BlackjackOutcome
  int32_t hitRequest, standRequest, doubleRequest;
  int32_t splitState;     // 0 none, 1 asked, 2 playing the first hand, 3 playing the second
  int32_t dealerSoft, playerSoft, otherSoft;
  int32_t blackjackFlag;  // 0, 1 the player's opening 21, 2 the dealer's (and not the player's)
  int32_t panelShown;     // the statistics panel
  float timer;            // key repeat, the dealer's and the result's delays
  int32_t sliderHeld;     // 1 while the left button holds the bet gauge

 private:
  void StartPlay();
  void TakeBoxes(CCardTable& table);
  void Hit(CCardTable& table);
  void Stand(CCardTable& table);
  void StartSplit();
  void DrawHands(CCardTable& table);
  void DrawPlayTexts(CCardTable& table);
  void RunSlider(CCardTable& table);
  void TakeLabelClicks(CCardTable& table);
  int MouseReady() const;
};
