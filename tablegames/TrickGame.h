// The trick-taking game: the player against the computer, on one deck with clubs (suit 3) as the
// fixed trumps. A classic card screen (CardScreenFrame.h), screen code 15: CCardTable::RunTrickGame.
//
// The selection: the two sides take turns at the face-up top card of the deck, the player first.
// A side keeps it, and the card under it goes away unseen, or refuses it and takes the card under
// it unseen instead, until the deck is spent and each side holds 13 cards. The computer keeps
// every trump and every card from ten up. The hands are then sorted by suit (hearts, spades,
// diamonds, clubs), each suit from its highest rank down.
//
// The play: 13 tricks of two cards; the leader of the first is drawn at random, the winner of a
// trick leads the next. The second card must follow the led suit when it can; it wins with a
// higher card of that suit or with a trump on another suit's lead. The side with more tricks wins
// the game. The screen counts the games and the tricks of the visit and deals again by itself.
//
// A side's suit counts are counted from its hand whenever a card leaves it, so no rule ever
// reads a count that disagrees with the hand, and the computer, whose every rule can fall back
// on the next, always has a card to play while it holds one.
#pragma once

#include <cstdint>

#include "CardIds.h"
#include "CardScreenFrame.h"
#include "StackSprite.h"

class CCardTable;

constexpr int kTrickGameScreen = 15;
constexpr int kTrickHandSize = 13;
constexpr int kTrumpSuit = 3;

enum TrickSide { kSidePlayer = 1, kSideComputer = 2 };

// The computer's choice in the selection: 1 keeps the card, 0 refuses it.
int TrickComputerKeeps(int id);
// 1 when the second card of a trick takes it from the led card.
int TrickSecondWins(int led, int second);

class CTrickGame : public CClassicCardGame {
 public:
  CTrickGame();

  // The games and tricks of the visit go; the next frame deals.
  void Reset(CCardTable& table) override;
  // State 1: the set-up, then the selection frame by frame, then the sorting.
  void Deal(CCardTable& table) override;
  void Play(CCardTable& table) override;
  void Steer(CCardTable& table) override;
  void DrawTableTexts(CCardTable& table) override;

  // The game's steps, for the frame and the tests.
  void SetUp(CCardTable& table);
  // The side whose turn it is keeps (1) or refuses (0) the card on offer.
  void TakeOffer(CCardTable& table, int keep);
  void SortHands(CCardTable& table);
  // 1 when card `index` of the player's hand may be played now.
  int PlayerMayPlay(int index) const;
  // The card of its hand the computer plays now, by its rules; -1 only when its hand is empty.
  int ComputerChoice(CCardTable& table) const;
  // Card `index` of the side's hand goes onto the trick (led or second).
  void PlayCard(CCardTable& table, int side, int index);
  // The complete trick's winner takes it and leads next.
  void ResolveTrick();
  // The trick leaves the table; after the thirteenth the game is over and scored.
  void ClearTrick();

  int32_t* HandOf(int side) { return side == kSidePlayer ? playerCards : computerCards; }
  int32_t& CountOf(int side) { return side == kSidePlayer ? playerCount : computerCount; }

  CStackSprite stock;
  int32_t step;        // within state 1: 0 set-up, 1 selection, 2 sorting
  int32_t turn;        // TrickSide
  int32_t keepRequest, refuseRequest;
  int32_t playerCards[kTrickHandSize], playerCount;
  int32_t computerCards[kTrickHandSize], computerCount;
  int32_t nextColumn[2], nextRow[2];  // where each side's next selected card goes (player, computer)
  int32_t discards[kPlayingCards], discardCount;
  int32_t suitCounts[2][kSuitCount];  // of the cards still in each hand (player, computer)
  int32_t led, second;                // the trick's cards, -1 none
  int32_t leader;                     // the side that led the trick
  int32_t trickStep;                  // 1 waiting for the lead, 2 for the second card, 3 complete
  int32_t resolved;
  int32_t tricks[2];                  // this game's (player, computer)
  int32_t result;                     // 0 none, 1 the player won, 2 the computer
  int32_t gameOver;
  int32_t gamesWon[2], trickTotals[2];

 private:
  void CountSuits(int side);
  void Select(CCardTable& table);
  int HoveredCard() const;
  void DrawTrickCards(CCardTable& table);
};
