/*
 * Plays Gin Rummy between the player and the computer on the card table's piles, with running
 * totals over several deals. Frame is the way in: it handles restart and leaving, has NewDeal read
 * and check the table file, then feeds the mouse play's events to TakeEvents and runs PlayComputer
 * or PlayPlayer as turn says. Knock and VoidDeal both switch turn to scoring, which locks the
 * piles until a click asks for the next deal. The meld search, the card weights and the totals
 * belong to CCardTable; the turn, its steps and the remembered cards are kept here.
 */
#include "GinRummy.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "CardTable.h"
#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "Log.h"
#include "PageText.h"
#include "PanelKit.h"
#include "TableKeys.h"

namespace {

constexpr float kComputerPause = 0.6f;  // seconds the computer waits before each of its moves
constexpr float kMessageSeconds = 3.0f;
constexpr float kLeaveSeconds = 3.0f;
constexpr int kMaxHandDeal = 13;

// The texts' places, design units: the hints and the two buttons stand under the stock and the
// discard pile, the totals at the table's two edges.
constexpr int kHintY = 330, kFirstColumnX = 255, kSecondColumnX = 388, kHintSize = 18;
constexpr int kButtonY = 540, kButtonWidth = 110, kButtonHeight = 30, kButtonSize = 24;
constexpr int kTotalSize = 24, kComputerTotalX = 10, kComputerTotalY = 10, kPlayerTotalY = 566, kRightEdge = 790;
constexpr int kDeadwoodX = 530, kDeadwoodSize = 20;
constexpr int kMessageY = 365, kMessageSize = 20;
constexpr int kTextColourPale = 2;
constexpr int kTextColourRed = 4;

PanelRect ButtonRect(int x) {
  return {Scaled(static_cast<float>(x)), Scaled(static_cast<float>(kButtonY)), Scaled(kButtonWidth),
          Scaled(kButtonHeight)};
}

}  // namespace

// Gin is tested first, so a knocker without deadwood is never undercut, even by a defender who has
// none either. With 7 against 20 the knocker gets 13; with 8 against 5 the defender gets 3 plus
// kGinBonus, and equal hands count as an undercut worth the bonus alone. The other side gets 0,
// and either result pointer may be null.
void GinScoreDeal(int knocker, int computerDeadwood, int playerDeadwood, int* computerPoints, int* playerPoints) {
  const int d = std::abs(computerDeadwood - playerDeadwood);
  int computer = 0, player = 0;
  const int knockerWood = knocker == kGinComputerKnocks ? computerDeadwood : playerDeadwood;
  const int defenderWood = knocker == kGinComputerKnocks ? playerDeadwood : computerDeadwood;
  int* knockerPoints = knocker == kGinComputerKnocks ? &computer : &player;
  int* defenderPoints = knocker == kGinComputerKnocks ? &player : &computer;
  if (knockerWood == 0)
    *knockerPoints = d + kGinBonus;
  else if (knockerWood < defenderWood)
    *knockerPoints = d;
  else
    *defenderPoints = d + kGinBonus;
  if (computerPoints) *computerPoints = computer;
  if (playerPoints) *playerPoints = player;
}

// Checks that a layout has what the game's fixed pile numbers rely on and stops at the first
// mismatch. Further piles are accepted as long as none is a stock. The reason buffer may be null.
int GinLayoutFits(const TableLayout& layout, char* reason, size_t size) {
  auto refuse = [&](const char* text, int value) {
    if (reason && size > 0) std::snprintf(reason, size, "%s (%d)", text, value);
    return 0;
  };
  if (layout.pileCount < 4) return refuse("fewer than four piles", layout.pileCount);
  if (layout.decks != 1) return refuse("not one deck", layout.decks);
  for (int i = 0; i < layout.pileCount; ++i) {
    const int type = layout.piles[i].type;
    if (i == kGinStock && type != kPileStock) return refuse("pile 2 is not the stock", type);
    if (i != kGinStock && type == kPileStock) return refuse("a second stock", i);
    if ((i == kGinComputerHand || i == kGinPlayerHand || i == kGinDiscard) && type != kPileNormal)
      return refuse("a hand or the discard pile is not a normal pile", i);
  }
  for (int hand : {kGinComputerHand, kGinPlayerHand}) {
    const int deal = layout.piles[hand].dealCount;
    if (deal < 1 || deal > kMaxHandDeal) return refuse("a hand is dealt too few or too many cards", deal);
  }
  return 1;
}

void CGinRummy::Say(const char* text) {
  std::snprintf(message, sizeof message, "%s", text);
  messageTimer = 0.0f;
  WriteLog("gin rummy: %s", message);
}

// Both hands by suit, each suit from the ace up; every card keeps its shoe position, so its face.
void CGinRummy::SortHands(CCardTable& table) {
  for (int hand : {kGinComputerHand, kGinPlayerHand}) {
    CCardPile& pile = table.piles[hand];
    std::vector<std::pair<int, int>> cards;
    for (int i = 0; i < pile.Count(); ++i) cards.emplace_back(pile.cards[i], pile.shoePositions[i]);
    std::stable_sort(cards.begin(), cards.end(), [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
      const int suitA = CardSuitOfId(a.first), suitB = CardSuitOfId(b.first);
      if (suitA != suitB) return suitA > suitB;
      return AceLowRank(CardRankOfId(a.first)) < AceLowRank(CardRankOfId(b.first));
    });
    for (size_t i = 0; i < cards.size(); ++i) {
      pile.cards[i] = cards[i].first;
      pile.shoePositions[i] = cards[i].second;
    }
  }
}

int CGinRummy::NewDeal(CCardTable& table, int mode) {
  newDealRequest = 0;
  table.workPiles[0].count = 0;
  // The file is read into a separate object, so the table keeps its old layout when the file
  // cannot be used.
  auto read = std::make_unique<TableLayout>();
  char reason[160] = {};
  const int fits = ReadTableLayoutFile(layoutPath.c_str(), read.get());
  if (!fits || !GinLayoutFits(*read, reason, sizeof reason)) {
    if (fits) WriteLog("gin rummy: %s holds no Gin table: %s", layoutPath.c_str(), reason);
    Say(fits ? "Gin Rummy's table file holds no Gin table" : "Gin Rummy's table is missing");
    leaving = 1;
    leaveTimer = 0.0f;
    // The request is raised again so that the next visit, after the message has run out, tries the
    // file once more.
    newDealRequest = 1;
    return 0;
  }
  table.layout = *read;
  table.SetupFromLayout(mode == 1 ? 2 : 0);
  play.Begin(table, mode == 1);
  if (matchResetRequest) {
    table.ginComputerTotal = table.ginPlayerTotal = 0;
    matchResetRequest = 0;
  }
  turn = kGinPlayerTurn;
  playerStep = computerStep = 0;
  scored = 0;
  takenDiscard = playerDiscard = -1;
  // One more than a full hand, so the small-count test in PlayComputer stays false until the
  // computer has counted its hand in this deal.
  deadwoodCards[0] = deadwoodCards[1] = kGinHandCards + 1;
  thinkTimer = 0.0f;
  message[0] = '\0';
  // When Begin goes straight into play the hands are sorted here; otherwise Frame sorts them once
  // the dealing has finished.
  if (play.state == kPlayPlaying) SortHands(table);
  WriteLog("gin rummy: dealt");
  return 1;
}

// playerStep is 0 until the player has drawn. The hand can be lifted from during the computer's
// turn too, so the player may rearrange it, while the discard pile opens only in the player's own
// turn.
int CGinRummy::MayLift(const CCardTable& table, int pile) const {
  if (turn == kGinScoring) return 0;
  if (pile == kGinPlayerHand) return 1;
  if (pile != kGinDiscard || turn != kGinPlayerTurn) return 0;
  // The discard pile gives its top card as the draw, or the player's own discard back.
  return playerStep == 0 || (playerDiscard >= 0 && table.piles[kGinDiscard].Top() == playerDiscard);
}

// The count test allows a single discard: hand and carried card make kGinHandCards + 1 only while
// the drawn card is still among them. After a discard the sum is one less, and a second one is
// refused.
int CGinRummy::MayDrop(const CCardTable& table, int pile) const {
  if (turn == kGinScoring) return 0;
  const CCardPile& work = table.workPiles[0];
  if (pile == kGinPlayerHand) return 1;
  if (pile != kGinDiscard) return 0;
  // Back where it came from, or the one discard after the draw.
  return work.source == kGinDiscard ||
         (turn == kGinPlayerTurn && playerStep != 0 && work.source == kGinPlayerHand &&
          table.piles[kGinPlayerHand].Count() + work.Count() == kGinHandCards + 1);
}

// Setting scored keeps the message up, and the scoring turn lets Frame take a click for the next
// deal. The totals stay as they are.
void CGinRummy::VoidDeal() {
  turn = kGinScoring;
  scored = 1;
  Say("The stock is down to two cards: no points. Click to deal again.");
}

// Turns what the mouse play reports into draw and discard state. Taking the discard pile's top
// card counts as the draw as soon as it is lifted, and putting it back undoes that; lifting the
// player's own discard only forgets it, so another card can be chosen.
void CGinRummy::TakeEvents(CCardTable& table, const TablePlayEvents& events) {
  CCardPile& stock = table.piles[kGinStock];
  CCardPile& discard = table.piles[kGinDiscard];
  if (events.stockClicked && turn == kGinPlayerTurn && playerStep == 0) {
    if (stock.Count() <= kGinLastStockCards) {
      VoidDeal();
    } else {
      stock.MoveCardTo(table.piles[kGinPlayerHand], stock.Count() - 1, kFaceUp);
      playerStep = 1;
    }
  }
  if (events.liftedFrom == kGinDiscard) {
    const int card = table.workPiles[0].Count() > 0 ? table.workPiles[0].cards[0] : -1;
    if (card == playerDiscard) {
      playerDiscard = -1;
    } else {
      takenDiscard = card;
      playerStep = playerStep >= 2 ? 3 : 2;
    }
  }
  // A carried card that returns home counts like a dropped one; ignoring it would leave playerStep
  // set with no card drawn.
  if (events.landedOn == kGinDiscard || events.cameHome == kGinDiscard) {
    // The card taken from the discard pile put back is no draw; any other card is the discard.
    if (discard.Top() == takenDiscard) {
      takenDiscard = -1;
      playerStep = 0;
    } else if (turn == kGinPlayerTurn) {
      playerDiscard = discard.Top();
    }
  }
}

// Counts both hands afresh, since the stored figures can date from before the last draw.
// GinScoreDeal gives points to one side only, so 0 for the knocker means an undercut and picks the
// wording: a computer knock with 8 against 5 reads as your undercut.
void CGinRummy::Knock(CCardTable& table, int by) {
  table.GinFindMelds(table.piles[kGinComputerHand], &deadwood[0], &deadwoodCards[0], 0);
  table.GinFindMelds(table.piles[kGinPlayerHand], &deadwood[1], &deadwoodCards[1], 0);
  knocker = by;
  turn = kGinScoring;
  int computerPoints = 0, playerPoints = 0;
  GinScoreDeal(knocker, deadwood[0], deadwood[1], &computerPoints, &playerPoints);
  table.ginComputerTotal += computerPoints;
  table.ginPlayerTotal += playerPoints;
  scored = 1;
  char text[160];
  const int gin = (by == kGinComputerKnocks ? deadwood[0] : deadwood[1]) == 0;
  if (by == kGinComputerKnocks)
    std::snprintf(text, sizeof text, "%s %d against your %d: %s %d. Click to deal again.",
                  gin ? "Gin for the computer," : "The computer knocks with", deadwood[0], deadwood[1],
                  computerPoints > 0 ? "it scores" : "you undercut and score",
                  computerPoints > 0 ? computerPoints : playerPoints);
  else
    std::snprintf(text, sizeof text, "%s %d against %d: %s %d. Click to deal again.",
                  gin ? "Gin! You have" : "You knock with", deadwood[1], deadwood[0],
                  playerPoints > 0 ? "you score" : "the computer undercuts and scores",
                  playerPoints > 0 ? playerPoints : computerPoints);
  Say(text);
}

// The remembered cards must go along with the turn: TakeEvents compares the discard pile's top
// with takenDiscard in either turn, and a stale id could match.
void CGinRummy::EndPlayerTurn() {
  turn = kGinComputerTurn;
  computerStep = 0;
  playerStep = 0;
  thinkTimer = 0.0f;
  takenDiscard = playerDiscard = -1;
}

void CGinRummy::PlayComputer(CCardTable& table) {
  thinkTimer += 1.0f / CardFrameRate();
  if (thinkTimer < kComputerPause) return;
  thinkTimer = 0.0f;
  CCardPile& hand = table.piles[kGinComputerHand];
  CCardPile& stock = table.piles[kGinStock];
  CCardPile& discard = table.piles[kGinDiscard];
  CCardPile& work = table.workPiles[0];
  if (computerStep == 0) {
    // Ruling: a draw from a stock down to two cards voids the deal (and an empty stock gives
    // nothing to draw); an empty discard pile leaves the stock.
    if (stock.Count() <= kGinLastStockCards) {
      VoidDeal();
      return;
    }
    table.GinComputeWeights(hand);
    if (deadwoodCards[0] < 2) table.GinFindMelds(hand, nullptr, nullptr, 1);
    const int takes = discard.Count() > 0 && table.GinTakeDiscard(hand, table.GinKeepWeight(discard.Top()));
    CCardPile& from = takes ? discard : stock;
    // The start of the flight is read before the move takes the card off its pile. A card from the
    // discard pile travels face up, one from the stock keeps the face it has.
    const int fromX = from.lastCardX, fromY = from.lastCardY;
    from.MoveCardTo(work, from.Count() - 1, takes ? kFaceUp : kFaceKeep);
    work.source = takes ? kGinDiscard : kGinStock;
    play.flight = kFlightDealt;
    table.LaunchFlight(fromX, fromY, kGinComputerHand, table.dealDivisor);
    computerStep = 1;
    return;
  }
  if (computerStep == 1) {
    // A card drawn face down is shown like the rest of the hand, which is never shown at all.
    for (int i = 0; i < hand.Count(); ++i)
      if (hand.shoePositions[i] >= 0 && hand.shoePositions[i] < kShoeCapacity) table.shoeFaceUp[hand.shoePositions[i]] = 1;
    table.GinComputeWeights(hand);
    const int chosen = table.GinChooseDiscard(hand);
    if (chosen < 0 || chosen >= hand.Count()) return;
    int fromX = 0, fromY = 0;
    hand.CardPlace(chosen, &fromX, &fromY);
    hand.MoveCardTo(work, chosen, kFaceUp);
    work.source = kGinComputerHand;
    play.flight = kFlightDealt;
    table.LaunchFlight(fromX, fromY, kGinDiscard, table.dealDivisor);
    computerStep = 2;
    playerStep = 0;
    return;
  }
  table.GinFindMelds(hand, &deadwood[0], &deadwoodCards[0], 0);
  // Deadwood equal to the limit is already too much for a knock.
  if (deadwood[0] < kGinKnockLimit) {
    Knock(table, kGinComputerKnocks);
    return;
  }
  table.GinComputeWeights(hand);
  turn = kGinPlayerTurn;
  playerStep = computerStep = 0;
  takenDiscard = playerDiscard = -1;
}

void CGinRummy::PlayPlayer(CCardTable& table) {
  const CCardPile& hand = table.piles[kGinPlayerHand];
  // The test comes before the draw, so the deal is void even if the player would have taken from
  // the discard pile.
  if (playerStep == 0 && table.piles[kGinStock].Count() <= kGinLastStockCards && !play.CardsMoving(table)) {
    VoidDeal();
    return;
  }
  // The hand has kGinHandCards cards both before the draw and after the discard, so playerStep
  // must have left 0 as well. Lifting a card from the finished hand hides the buttons until it is
  // back.
  const int ready = playerStep != 0 && hand.Count() == kGinHandCards && !play.CardsMoving(table);
  if (!ready) {
    // Under the stock and under the discard pile, what to do there.
    if (playerStep == 0) table.DrawDesignText("Draw a card", kFirstColumnX, kHintY, kHintSize, kTextColourPale);
    const char* discard = playerStep == 0 ? "then discard here" : playerStep == 1 ? "Discard a card here" : "Discard another here";
    if (playerStep <= 2) table.DrawDesignText(discard, kSecondColumnX, kHintY, kHintSize, kTextColourPale);
    return;
  }
  const PanelRect endTurn = ButtonRect(kFirstColumnX), knock = ButtonRect(kSecondColumnX);
  table.DrawDesignText("End turn", kFirstColumnX, kButtonY, kButtonSize,
                       PointerIn(endTurn) ? kTextColourHighlight : kTextColourNormal);
  table.DrawDesignText("Knock", kSecondColumnX, kButtonY, kButtonSize,
                       PointerIn(knock) ? kTextColourHighlight : kTextColourNormal);
  const int click = ClickPending(kClickAnyLatch);
  if ((click && PointerIn(endTurn)) || TakeNewKey(kKeyD)) {
    if (click) TakeClick();
    EndPlayerTurn();
    return;
  }
  if (click && PointerIn(knock)) {
    TakeClick();
    const int total = PlayerDeadwood(table);
    // A refused knock still ends the player's turn.
    if (total < kGinKnockLimit) {
      Knock(table, kGinPlayerKnocks);
    } else {
      char text[96];
      std::snprintf(text, sizeof text, "Deadwood %d: a knock needs less than %d. The computer plays.", total,
                    kGinKnockLimit);
      Say(text);
      EndPlayerTurn();
    }
  }
}

// DrawTexts asks for this every frame of play, so the meld search runs only when the hand's ids or
// their order differ from the remembered copy. A card being carried is not in the hand and is not
// counted.
int CGinRummy::PlayerDeadwood(CCardTable& table) {
  const CCardPile& hand = table.piles[kGinPlayerHand];
  const int32_t* cards = hand.cards;
  const int count = hand.Count();
  if (deadwoodFound && std::equal(deadwoodHand.begin(), deadwoodHand.end(), cards, cards + count))
    return playerDeadwood;
  deadwoodHand.assign(cards, cards + count);
  deadwoodFound = 1;
  playerDeadwood = 0;
  table.GinFindMelds(hand, &playerDeadwood, nullptr, 0);
  return playerDeadwood;
}

void CGinRummy::DrawTexts(CCardTable& table) {
  char text[64];
  std::snprintf(text, sizeof text, "Computer: %d", table.ginComputerTotal);
  table.DrawDesignText(text, kComputerTotalX, kComputerTotalY, kTotalSize, kTextColourNormal);
  std::snprintf(text, sizeof text, "You: %d", table.ginPlayerTotal);
  if (CTextLayer* layer = table.MainText()) {
    const int size = Scaled(static_cast<float>(kTotalSize));
    layer->DrawText(text, Scaled(static_cast<float>(kRightEdge)) - layer->TextWidth(text, size),
                    Scaled(static_cast<float>(kPlayerTotalY)), size, kTextStyleStandard, kTextColourNormal, 0);
  }
  if (play.state == kPlayPlaying && turn == kGinComputerTurn)
    table.DrawDesignText("The computer plays", kFirstColumnX, kHintY, kHintSize, kTextColourPale);
  if (play.state == kPlayPlaying && turn != kGinScoring) {
    std::snprintf(text, sizeof text, "Deadwood: %d", PlayerDeadwood(table));
    table.DrawDesignText(text, kDeadwoodX, kButtonY, kDeadwoodSize, kTextColourPale);
  }
  if (message[0]) {
    if (CTextLayer* layer = table.MainText())
      DrawCentred(*layer, message, 0, 800, kMessageY, kMessageSize, leaving ? kTextColourRed : kTextColourHighlight);
    messageTimer += 1.0f / CardFrameRate();
    // Results and the leaving message stay up, while other messages go after 3 seconds. NewDeal
    // clears a result.
    if (messageTimer > kMessageSeconds && !scored && !leaving) message[0] = '\0';
  }
}

int CGinRummy::Frame(CCardTable& table, int mode) {
  play.TrackPointer();
  if (TakeRestartCommand()) {
    matchResetRequest = 1;
    newDealRequest = 1;
  }
  // Mode 2 only leaves requests behind; the deal itself is made on the next call with another
  // mode.
  if (mode == 2) {
    matchResetRequest = 1;
    newDealRequest = 1;
    turn = kGinPlayerTurn;
    leaving = 0;
    return 1;
  }
  if (leaving) {
    table.DrawTableBackground();
    DrawTexts(table);
    if (StayForMessage(&leaveTimer, kLeaveSeconds)) return 1;
    leaving = 0;
    message[0] = '\0';
    return 0;
  }
  if (newDealRequest && !NewDeal(table, mode)) return 1;

  table.DrawTableBackground();
  TablePlayStyle style;
  // For scoring no pile is named as face down, so the computer's hand can be seen.
  style.faceDownPile = turn == kGinScoring ? -1 : kGinComputerHand;
  style.oneCardLifts = 1;
  style.mayLift = [&](int pile) { return MayLift(table, pile); };
  style.mayDrop = [&](int pile) { return MayDrop(table, pile); };
  if (play.state == kPlayPlaying) {
    // Decided before the turn can change below, so the click that ends a deal is not also the one
    // that starts the next.
    const int clickToDeal = turn == kGinScoring && ClickPending(kClickAnyLatch);
    TakeEvents(table, play.Play(table, style));
    if (turn == kGinComputerTurn && !play.CardsMoving(table)) PlayComputer(table);
    if (turn == kGinPlayerTurn) PlayPlayer(table);
    if (clickToDeal) {
      TakeClick();
      newDealRequest = 1;
    }
  } else if (play.RunDealing(table)) {
    SortHands(table);
  }
  DrawTexts(table);
  // Leaving drops the match: the next visit begins with a fresh deal and totals at 0.
  if (TakeNewKey(kKeyEscape)) {
    matchResetRequest = 1;
    newDealRequest = 1;
    return 0;
  }
  return 1;
}

int CCardTable::RunGinRummy(int mode) {
  // The game and its state are built on the first call and live to the program's exit.
  static CGinRummy gin;
  return gin.Frame(*this, mode);
}
