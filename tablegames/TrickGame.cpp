/*
 * Runs a two-sided trick-taking card game in two phases, the choosing of hands from the deck and
 * then the play of tricks. Deal advances step from 0 to 2 and hands over to Play by setting state
 * to 2; Play sets state back to 1 when a finished game has been shown long enough. Both phases
 * work a frame at a time on the table's shared deck, cards and screenTimer. During play, trickStep
 * and turn decide who may act, and suitCounts must match the hands whenever a card is chosen,
 * because the follow-suit rule reads it.
 */
#include "TrickGame.h"

#include <algorithm>
#include <cstdio>

#include "Card.h"
#include "CardIds.h"
#include "CardTable.h"
#include "ControlBindings.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "Log.h"
#include "PanelKit.h"

namespace {

// Fixed text: the 13 cards, the clubs and the keys are written out here and do not follow the
// constants, so a change to the trump suit or the hand size needs these lines changed too.
const char* const kTrickRules[] = {
    "First choose your cards: take the card on offer with Keep, or Refuse it",
    "and take the unseen card under it instead. The computer chooses in turn.",
    "When the deck is spent, each side holds 13 cards.",
    "Then 13 tricks are played. Click a card of your hand to play it.",
    "You must follow the suit that was led while you hold a card of it.",
    "The higher card of the led suit takes the trick.",
    "Clubs are trumps: a club takes a trick led in any other suit.",
    "The winner of a trick leads the next one.",
    "The side with more tricks wins the game; a new deal follows.",
    "Escape opens the menu, F2 leaves the table.",
};
constexpr int kTrickRuleCount = sizeof(kTrickRules) / sizeof(kTrickRules[0]);

// The grid places (cells of 20 design units): the rows of the hands, the first column.
constexpr int kPlayerRow = 19, kComputerRow = 6, kFirstColumn = 2;
// Design points: the offer, the trick's two cards, the won tricks' columns, the stock, the boxes.
constexpr int kOfferX = 520, kOfferY = 240;
constexpr int kLedX = 440, kSecondX = 480, kTrickY = 240;
constexpr int kPlayerTricksX = 620, kComputerTricksX = 700;
constexpr int kTricksBaseY = 390, kTricksPairGap = 10, kTricksStep = 20;
constexpr int kStockX = 680, kStockY = 236, kStockImageX = 12, kStockImageY = 16;
constexpr int kKeepX = 500, kRefuseX = 600, kBoxY = 360;
// The size appears twice and must agree: DrawBox takes cells of 20 design units, the pointer test
// takes units, so 4 by 2 cells is 80 by 40.
constexpr int kBoxCellsWide = 4, kBoxCellsHigh = 2, kBoxWidth = 80, kBoxHeight = 40;
// The hover strips of the player's cards: 30 apart from x 40, the last card whole.
constexpr int kHandX = 40, kHandStep = 30, kHandY = 380;
// The delays, in seconds: a won trick stays this long (the timer stops at the limit), and a
// finished game this long before the next deal.
constexpr float kTrickDelay = 1.2f, kTrickTimerLimit = 2.0f;
constexpr float kGameOverDelay = 3.0f;
constexpr int kTextSize = 20, kSmallTextSize = 17;
// Hearts, spades, diamonds, clubs by the numbering of kSuitNames, so red and black groups
// alternate in a full hand.
constexpr int kSortedSuits[kSuitCount] = {0, 2, 1, 3};
const char* const kSuitNames[kSuitCount] = {"hearts", "diamonds", "spades", "clubs"};

// Index into the per-side arrays: 0 is the player, 1 the computer. Side constants themselves must
// not be used as indexes.
int SideIndex(int side) { return side == kSidePlayer ? 0 : 1; }
int OtherSide(int side) { return side == kSidePlayer ? kSideComputer : kSidePlayer; }

// An id of -1, an empty place in the trick, is passed over here and in DrawCard, so callers need
// not test for it.
void PlaceCard(CCardTable& table, int id, int designX, int designY) {
  if (ValidCardId(id)) table.cards[id].PlaceAt(Scaled(static_cast<float>(designX)), Scaled(static_cast<float>(designY)));
}

void DrawCard(CCardTable& table, int id) {
  if (ValidCardId(id)) table.cards[id].Draw(table.cards);
}

PanelRect DesignBox(int x, int y, int width, int height) {
  return PanelRect{Scaled(static_cast<float>(x)), Scaled(static_cast<float>(y)), Scaled(static_cast<float>(width)),
                   Scaled(static_cast<float>(height))};
}

}  // namespace

// The computer judges the offer alone and never looks at the hidden card. A trump of rank 2 is
// kept, a card of rank 9 in another suit is refused.
int TrickComputerKeeps(int id) { return CardSuitOfId(id) == kTrumpSuit || CardRankOfId(id) >= 10; }

// Equal suits are compared first, so a trump answering a trump wins by rank only. With different
// suits the second card wins just when it is a trump: a low trump beats the highest heart led,
// while a higher spade on a led heart loses.
int TrickSecondWins(int ledCard, int secondCard) {
  const int ledSuit = CardSuitOfId(ledCard), secondSuit = CardSuitOfId(secondCard);
  if (secondSuit == ledSuit) return CardRankOfId(secondCard) > CardRankOfId(ledCard);
  return secondSuit == kTrumpSuit;
}

CTrickGame::CTrickGame()
    : CClassicCardGame(kTrickGameScreen),
      stock(),
      step(0),
      turn(kSidePlayer),
      keepRequest(0),
      refuseRequest(0),
      playerCards{},
      playerCount(0),
      computerCards{},
      computerCount(0),
      nextColumn{},
      nextRow{},
      discards{},
      discardCount(0),
      suitCounts{},
      led(-1),
      second(-1),
      leader(kSidePlayer),
      trickStep(1),
      resolved(0),
      tricks{},
      result(0),
      gameOver(0),
      gamesWon{},
      trickTotals{} {
  rules = kTrickRules;
  ruleCount = kTrickRuleCount;
  stock.cardsShown = 0;
  stock.stackFlag = 1;
  stock.stackStep = 30;
}

// Starts a new match: the games won and trick totals are cleared here only, so they carry over
// from one deal to the next. Step 0 makes the next Deal run SetUp, which resets the turn and the
// trick's progress.
void CTrickGame::Reset(CCardTable& table) {
  step = 0;
  result = 0;
  gameOver = 0;
  gamesWon[0] = gamesWon[1] = 0;
  trickTotals[0] = trickTotals[1] = 0;
  tricks[0] = tricks[1] = 0;
  playerCount = computerCount = discardCount = 0;
  led = second = -1;
  table.screenTimer = 0.0f;
}

// The tests are not exclusive, and their order matters: SetUp leaves step 1, so the first offer is
// shown in the same frame, and when Select finds the deck spent and sets step 2, the hands are
// sorted in that frame too.
void CTrickGame::Deal(CCardTable& table) {
  if (step == 0) SetUp(table);
  if (step == 1) Select(table);
  if (step == 2) SortHands(table);
}

void CTrickGame::SetUp(CCardTable& table) {
  table.ShuffleDeck(1);
  playerCount = computerCount = discardCount = 0;
  nextColumn[0] = nextColumn[1] = kFirstColumn;
  nextRow[0] = kPlayerRow;
  nextRow[1] = kComputerRow;
  led = second = -1;
  stock.SetImage(Scaled(kStockImageX), Scaled(kStockImageY), table.CardBackPicture());
  stock.stackX = Scaled(kStockX);
  stock.stackY = Scaled(kStockY);
  stock.cardsShown = kPlayingCards;
  stock.drawWords[0] = 0;
  stock.drawWords[1] = 0;
  stock.drawWords[2] = 3;
  SetSpriteVelocity(&stock, -1, 1);
  for (auto& counts : suitCounts) std::fill(counts, counts + kSuitCount, 0);
  trickStep = 1;
  resolved = 0;
  turn = kSidePlayer;
  keepRequest = refuseRequest = 0;
  table.screenTimer = 0.0f;
  step = 1;
}

// Uses up two deck cards for each choice, one to the hand and one to the discards. With nextCard
// 0, keeping takes deckOrder[0] and discards deckOrder[1]; refusing does the reverse. The 52 cards
// thus give 26 choices, 13 for each side in turn.
void CTrickGame::TakeOffer(CCardTable& table, int keep) {
  if (table.nextCard + 1 >= kPlayingCards) return;
  const int offer = table.deckOrder[table.nextCard], hidden = table.deckOrder[table.nextCard + 1];
  table.nextCard += 2;
  const int taken = keep ? offer : hidden;
  discards[discardCount++] = keep ? hidden : offer;
  const int side = SideIndex(turn);
  int32_t& count = CountOf(turn);
  if (count < kTrickHandSize) {
    HandOf(turn)[count++] = taken;
    if (ValidCardId(taken)) {
      // Cards are set down in the order taken, one column further each time; SortHands lays the
      // row out again later.
      table.cards[taken].piece.SetCell(nextRow[side], nextColumn[side], 0, 0);
      table.cards[taken].faceUp = turn == kSidePlayer ? 1 : 0;
    }
    ++nextColumn[side];
  }
  turn = OtherSide(turn);
  keepRequest = refuseRequest = 0;
  // Select accepts a press only while this latch is set, so a button still held down cannot also
  // answer the next offer.
  releaseLatch = 0;
}

// One frame of the selection: the card on offer, the stock and the two boxes; the player's press
// or the computer's choice.
void CTrickGame::Select(CCardTable& table) {
  // The last choice leaves nextCard at 52. Testing before anything else keeps deckOrder from being
  // read past its end.
  if (table.nextCard >= kPlayingCards) {
    step = 2;
    return;
  }
  PlaceCard(table, table.deckOrder[table.nextCard], kOfferX, kOfferY);
  DrawCard(table, table.deckOrder[table.nextCard]);
  // The count includes the card on offer: 52 at the first choice, 50 at the second.
  stock.cardsShown = kPlayingCards - table.nextCard;
  stock.Draw();
  const PanelRect keep = DesignBox(kKeepX, kBoxY, kBoxWidth, kBoxHeight);
  const PanelRect refuse = DesignBox(kRefuseX, kBoxY, kBoxWidth, kBoxHeight);
  table.lineLayout.DrawBox(keep.x, keep.y, kBoxCellsWide, kBoxCellsHigh);
  table.lineLayout.DrawBox(refuse.x, refuse.y, kBoxCellsWide, kBoxCellsHigh);
  const int onKeep = PointerIn(keep), onRefuse = PointerIn(refuse);
  table.DrawDesignText("Keep", kKeepX + 16, kBoxY + 9, kTextSize, onKeep ? kTextColourHighlight : kTextColourNormal);
  table.DrawDesignText("Refuse", kRefuseX + 10, kBoxY + 9, kTextSize,
                       onRefuse ? kTextColourHighlight : kTextColourNormal);
  table.DrawDesignText(turn == kSidePlayer ? "Your choice" : "The computer chooses", kOfferX - 40, kOfferY - 30,
                       kSmallTextSize, kTextColourNormal);

  if (g_mouseState.buttons[0]) {
    if (releaseLatch && onKeep) keepRequest = 1;
    if (releaseLatch && onRefuse) refuseRequest = 1;
  } else {
    keepRequest = refuseRequest = 0;
  }
  // The computer chooses in the same frame its offer is drawn, without waiting for a click. A
  // request the player made in that frame is dropped, as TakeOffer clears both.
  if (turn == kSideComputer) {
    TakeOffer(table, TrickComputerKeeps(table.deckOrder[table.nextCard]));
  } else if (keepRequest || refuseRequest) {
    TakeOffer(table, keepRequest);
  }
  for (int i = 0; i < playerCount; ++i) DrawCard(table, playerCards[i]);
  for (int i = 0; i < computerCount; ++i) DrawCard(table, computerCards[i]);
}

// Recounts from the hand instead of adjusting, so it must run after every change to the hand.
void CTrickGame::CountSuits(int side) {
  int32_t* counts = suitCounts[SideIndex(side)];
  std::fill(counts, counts + kSuitCount, 0);
  const int32_t* hand = HandOf(side);
  for (int i = 0; i < CountOf(side); ++i) {
    const int suit = CardSuitOfId(hand[i]);
    if (suit >= 0) ++counts[suit];
  }
}

void CTrickGame::SortHands(CCardTable& table) {
  for (int side : {kSidePlayer, kSideComputer}) {
    int32_t* hand = HandOf(side);
    const int n = CountOf(side);
    int32_t grouped[kTrickHandSize];
    int placed = 0;
    // Each suit is gathered behind the ones already placed, then only its own range is sorted.
    // With 4 hearts and 3 spades, the spades fill the range starting at 4 with length 3. A suit
    // not held gives a range of length 0.
    for (int suit : kSortedSuits) {
      const int first = placed;
      for (int i = 0; i < n; ++i)
        if (CardSuitOfId(hand[i]) == suit) grouped[placed++] = hand[i];
      table.SortHandRange(table.cards, first, placed - first, grouped, 0);
    }
    std::copy(grouped, grouped + placed, hand);
    CountSuits(side);
    table.LayOutHandRow(hand, n, side == kSidePlayer ? kPlayerRow : kComputerRow);
  }
  tricks[0] = tricks[1] = 0;
  // Draws 1 or 2 at random for the opening lead, which relies on the two side constants having
  // those values.
  turn = CardRandom() % 2 + 1;
  leader = turn;
  state = 2;
  step = 0;
  WriteLog("trick game: dealt, the %s leads", turn == kSidePlayer ? "player" : "computer");
}

// The leader may play anything. The second player must match the led suit unless suitCounts shows
// none of it: with a spade led and one spade in hand, only that spade is allowed.
int CTrickGame::PlayerMayPlay(int index) const {
  if (index < 0 || index >= playerCount || turn != kSidePlayer) return 0;
  if (trickStep == 1) return 1;
  if (trickStep != 2) return 0;
  const int ledSuit = CardSuitOfId(led);
  return suitCounts[0][ledSuit < 0 ? 0 : ledSuit] == 0 || CardSuitOfId(playerCards[index]) == ledSuit;
}

// Returns an index into the computer's hand, or -1 when it is empty or nothing is found.
int CTrickGame::ComputerChoice(CCardTable& table) const {
  const int32_t* hand = computerCards;
  const int n = computerCount;
  if (n <= 0) return -1;
  int choice = -1;
  if (trickStep == 1) {
    choice = table.ChooseTrickCard(hand, n, -1, 1, 0, kTrumpSuit);
    if (choice < 0) choice = table.ChooseTrickCard(hand, n, -1, 1, 0, -1);
    return choice;
  }
  const int ledSuit = CardSuitOfId(led);
  // Each rule falls back on the next when it finds nothing.
  if (ledSuit >= 0 && suitCounts[1][ledSuit] > 0) {
    choice = table.ChooseTrickCard(hand, n, ledSuit, 0, CardRankOfId(led), -1);
    if (choice < 0) choice = table.ChooseTrickCard(hand, n, ledSuit, 0, -1, -1);
  }
  if (choice < 0) choice = table.ChooseTrickCard(hand, n, kTrumpSuit, 0, -1, -1);
  if (choice < 0) choice = table.ChooseTrickCard(hand, n, -1, 0, -1, -1);
  return choice;
}

void CTrickGame::PlayCard(CCardTable& table, int side, int index) {
  int32_t* hand = HandOf(side);
  int32_t& count = CountOf(side);
  if (index < 0 || index >= count) return;
  // The card is read before the entry is removed, since its index no longer names it afterwards.
  // The count drops next, so that the suit count and the new row cover the shortened hand.
  const int card = hand[index];
  table.RemoveHandEntry(hand, count, index);
  --count;
  CountSuits(side);
  table.LayOutHandRow(hand, count, side == kSidePlayer ? kPlayerRow : kComputerRow);
  if (ValidCardId(card)) table.cards[card].faceUp = 1;
  // trickStep 1 awaits the lead, 2 the answer, and 3 means both cards lie on the table. The turn
  // passes on after a lead; after the answer it stays until ResolveTrick gives it to the winner.
  if (trickStep == 1) {
    led = card;
    leader = side;
    trickStep = 2;
    turn = OtherSide(side);
  } else {
    second = card;
    trickStep = 3;
  }
}

// The winner gets the turn at once but cannot lead yet: trickStep stays 3 until ClearTrick, and
// Play lets nobody play a card at 3.
void CTrickGame::ResolveTrick() {
  const int winner = TrickSecondWins(led, second) ? OtherSide(leader) : leader;
  ++tricks[SideIndex(winner)];
  turn = winner;
  resolved = 1;
}

void CTrickGame::ClearTrick() {
  led = second = -1;
  trickStep = 1;
  resolved = 0;
  if (playerCount > 0 || computerCount > 0) return;
  gameOver = 1;
  // With 13 tricks there is no tie. At 8 to 5 for the player, result is 1, gamesWon[0] rises, and
  // the log takes tricks[0] and then tricks[1] as the loser's.
  result = tricks[0] > tricks[1] ? 1 : 2;
  ++gamesWon[result - 1];
  trickTotals[0] += tricks[0];
  trickTotals[1] += tricks[1];
  WriteLog("trick game: %s wins %d tricks to %d", result == 1 ? "the player" : "the computer", tricks[result - 1],
           tricks[2 - result]);
}

// The player's card under the pointer: the last strip hit, each card 30 design units wide but the
// last, which shows whole.
int CTrickGame::HoveredCard() const {
  int hovered = -1;
  for (int i = 0; i < playerCount; ++i) {
    // With three cards the strips start at 40, 70 and 100, and the last one takes the full card
    // width. The row shrinks as cards are played, so the wide strip moves left with it.
    const int width = i == playerCount - 1 ? kCardDesignWidth : kHandStep;
    if (PointerIn(DesignBox(kHandX + kHandStep * i, kHandY, width, kCardDesignHeight))) hovered = i;
  }
  return hovered;
}

// The card games' control record is polled each frame the table stands; the game reads nothing
// of it.
void CTrickGame::Steer(CCardTable&) { g_tableControls.Poll(); }

void CTrickGame::Play(CCardTable& table) {
  // The result stays on show for 3 seconds, about 180 frames at 60 a second. Then state 1 and step
  // 0 start a new deal, with the match totals kept.
  if (gameOver) {
    table.screenTimer += 1.0f / CardFrameRate();
    if (table.screenTimer >= kGameOverDelay) {
      table.screenTimer = 0.0f;
      result = 0;
      gameOver = 0;
      state = 1;
      step = 0;
      return;
    }
  }

  // The player's hand with the hovered card marked, the computer's face down.
  const int hovered = gameOver ? -1 : HoveredCard();
  for (int i = 0; i < playerCount; ++i) {
    DrawCard(table, playerCards[i]);
    if (i == hovered) {
      int x = 0, y = 0;
      table.cards[playerCards[i]].piece.GetPixelPosition(&x, &y);
      // The marker is given the card's pixel position as it is, without scaling. It is drawn
      // straight after its card, before the cards to the right.
      table.cards[kCardMarker].PlaceAt(x, y);
      DrawCard(table, kCardMarker);
    }
  }
  for (int i = 0; i < computerCount; ++i) DrawCard(table, computerCards[i]);

  // TakePress stands last, so it is called only when the hovered card may really be played.
  // PlayCard changes the turn, so the computer's test below can answer in the same frame.
  if (!gameOver && turn == kSidePlayer && trickStep < 3 && hovered >= 0 && PlayerMayPlay(hovered) && TakePress())
    PlayCard(table, kSidePlayer, hovered);
  if (!gameOver && turn == kSideComputer && trickStep < 3 && releaseLatch) {
    const int choice = ComputerChoice(table);
    if (choice >= 0) PlayCard(table, kSideComputer, choice);
  }
  // trickStep stays 3 while the trick is on show; resolved keeps the trick from being counted
  // again on each of those frames.
  if (trickStep == 3 && !resolved) ResolveTrick();
  if (resolved) {
    table.screenTimer = std::min(table.screenTimer + 1.0f / CardFrameRate(), kTrickTimerLimit);
    if (table.screenTimer >= kTrickDelay || TakePress()) {
      // The timer is shared with the pause after a finished game, which must start from zero.
      // Clearing the latch holds back a computer lead until the latch is set again.
      table.screenTimer = 0.0f;
      releaseLatch = 0;
      ClearTrick();
    }
  }
  DrawTrickCards(table);
}

// The trick's cards in their places, and each side's won tricks as pairs of backs, stacked up
// from the foot of the table so that all thirteen stay on it.
void CTrickGame::DrawTrickCards(CCardTable& table) {
  PlaceCard(table, led, kLedX, kTrickY);
  DrawCard(table, led);
  PlaceCard(table, second, kSecondX, kTrickY);
  DrawCard(table, second);
  CCard& back = table.cards[kCardBack];
  for (int side = 0; side < 2; ++side) {
    const int x = side == 0 ? kPlayerTricksX : kComputerTricksX;
    for (int n = 0; n < tricks[side]; ++n) {
      for (int k = 0; k < 2; ++k) {
        // One back sprite is moved and drawn for every card. The thirteenth trick's upper back
        // lies at 390 - 240 - 10 = 140, the highest place a column reaches.
        back.PlaceAt(Scaled(static_cast<float>(x)),
                     Scaled(static_cast<float>(kTricksBaseY - kTricksStep * n - kTricksPairGap * k)));
        back.Draw(table.cards);
      }
    }
  }
}

// The labels in the frame's bands: each side's tricks in the title band, the games won and the
// trick totals (or the game's result) in the bottom band.
void CTrickGame::DrawTableTexts(CCardTable& table) {
  char text[64];
  table.DrawDesignText("You", 40, 30, kTextSize, kTextColourNormal);
  std::snprintf(text, sizeof text, "Tricks: %d", tricks[0]);
  table.DrawDesignText(text, 40, 58, kTextSize, kTextColourHighlight);
  table.DrawDesignText("Computer", 648, 30, kTextSize, kTextColourNormal);
  std::snprintf(text, sizeof text, "Tricks: %d", tricks[1]);
  table.DrawDesignText(text, 648, 58, kTextSize, kTextColourHighlight);
  // The frame line's y is in scaled pixels, so it is divided by the scale to give the design units
  // DrawDesignText is called with here; without that line the band is taken to start at 500.
  const int bandY = table.game && table.game->panels[kPanelDialogFrame].lines[7]
                        ? static_cast<int>(table.game->panels[kPanelDialogFrame].lines[7]->y / g_uiScale)
                        : 500;
  table.DrawDesignText("Games won", 36, bandY + 14, kSmallTextSize, kTextColourNormal);
  std::snprintf(text, sizeof text, "%d : %d", gamesWon[0], gamesWon[1]);
  table.DrawDesignText(text, 36, bandY + 40, kTextSize, kTextColourHighlight);
  table.DrawDesignText("Trumps", 188, bandY + 14, kSmallTextSize, kTextColourNormal);
  table.DrawDesignText(kSuitNames[kTrumpSuit], 188, bandY + 40, kTextSize, kTextColourHighlight);
  if (result != 0) {
    table.DrawDesignText(result == 1 ? "You win" : "The computer", 340, bandY + 14, kTextSize, kTextColourHighlight);
    table.DrawDesignText(result == 1 ? "this game!" : "wins this game", 340, bandY + 40, kTextSize,
                         kTextColourHighlight);
  } else {
    table.DrawDesignText("Tricks in all", 340, bandY + 14, kSmallTextSize, kTextColourNormal);
    std::snprintf(text, sizeof text, "%d : %d", trickTotals[0], trickTotals[1]);
    table.DrawDesignText(text, 340, bandY + 40, kTextSize, kTextColourNormal);
  }
  const char* whose = state == 1 ? "Choose" : turn == kSidePlayer ? "Your turn" : "The computer";
  if (state == 2 && !gameOver) table.DrawDesignText(whose, 492, bandY + 28, kTextSize, kTextColourNormal);
  table.DrawDesignText("Esc: menu", 644, bandY + 14, kSmallTextSize, 2);
  table.DrawDesignText("F2: leave", 644, bandY + 40, kSmallTextSize, 2);
}

// The game object is static, so hands, tricks and totals last from one call to the next, and every
// table calling this shares the one game.
int CCardTable::RunTrickGame(int reset) {
  static CTrickGame trickGame;
  return RunClassicCardScreen(*this, trickGame, reset);
}
