/*
 * Runs a four-pile solitaire on the card table: it deals, draws the piles, takes clicks and
 * decides how a game ended. Deal shuffles and lays the first four cards; Play then draws the
 * piles, finds the hovered top card and hands a fresh click to Click, which changes the piles and
 * tests for the end. counts tells how many entries of each row of piles are live, and the rules
 * depend on it. The deck, its next-card index and the timer of the end pause belong to the table.
 */
#include "FourPileGame.h"

#include <algorithm>
#include <iterator>

#include "Card.h"
#include "CardIds.h"
#include "CardTable.h"
#include "GamePointer.h"
#include "Input.h"
#include "Log.h"
#include "PanelKit.h"
#include "SolitaireKit.h"
#include "SpriteInstance.h"

namespace {

const char* const kFourPileRules[] = {
    "Four piles take their cards from the deck: one card each per click on it.",
    "Click a pile's top card to throw it away when the top card of another",
    "pile is of the same suit and ranks higher. The ace ranks highest.",
    "When no other pile shows a higher card of its suit, a click moves the",
    "card into the first empty pile instead, if one is empty.",
    "Only the top cards can be played; the cards under them wait their turn.",
    "Once the whole deck is dealt and four piles show four different suits",
    "with no empty pile, the game is over.",
    "You win when only the four aces are left, one on each pile.",
    "A new game deals itself a moment after the end.",
    "Escape opens the menu, F2 leaves the table.",
};
constexpr int kFourPileRuleCount = sizeof(kFourPileRules) / sizeof(kFourPileRules[0]);
constexpr int kBackgroundStyles = 2;

// The band under the frame's line 7: the wide first cell, then the cells lines 9, 10 and 11 open.
constexpr int kTextSize = 20;
constexpr FrameTextPlace kStatusPlace{7, 14, 28, kTextSize};
constexpr FrameTextPlace kStockPlace{9, 14, 28, kTextSize};
constexpr FrameTextPlace kWonPlace{10, 14, 28, kTextSize};
constexpr FrameTextPlace kLostPlace{11, 14, 28, kTextSize};

// Drawing and the pointer test share these two helpers, so the clickable place stays on the drawn
// card at any scale. Pile 2 stands at design x 60 + 2 x 80 = 220.
int PileX(int pile) { return Scaled(kFourPileX + kFourPileStep * pile); }
int CardY(int index) { return Scaled(kFourPileY + kFourPileCardStep * index); }

}  // namespace

CFourPileGame::CFourPileGame()
    : CClassicCardGame(kFourPileScreen),
      piles{},
      counts{},
      hoveredPile(0),
      hoveredCard(-1),
      result(kFourPilePlaying),
      ended(0),
      won(0),
      lost(0) {
  rules = kFourPileRules;
  ruleCount = kFourPileRuleCount;
  backgroundSteps = kBackgroundStyles;
}

void CFourPileGame::EmptyPiles() {
  std::fill(std::begin(counts), std::end(counts), 0);
  hoveredPile = 0;
  hoveredCard = -1;
}

void CFourPileGame::Reset(CCardTable& table) {
  EmptyPiles();
  result = kFourPilePlaying;
  ended = 0;
  won = lost = 0;
  table.screenTimer = 0.0f;
}

// Room is tested on all the piles before the first card moves, so a full pile stops the round
// before any pile has grown. The result tells Click whether the click was used.
int CFourPileGame::DealRound(CCardTable& table) {
  if (table.nextCard >= kPlayingCards) return 0;
  for (int p = 0; p < kFourPiles; ++p)
    if (counts[p] < 0 || counts[p] >= kFourPileCapacity) return 0;
  for (int p = 0; p < kFourPiles; ++p) {
    int id = -1;
    if (!table.NextDeckCard(&id)) break;
    piles[p][counts[p]++] = id;
  }
  return 1;
}

void CFourPileGame::Deal(CCardTable& table) {
  table.ShuffleDeck(1);
  // The piles must be empty before DealRound, which adds to whatever counts holds and refuses a
  // full pile.
  EmptyPiles();
  // The backs' step is scaled like the stock's box, so the box covers the stack on every display.
  const int backStep = std::max(1, Scaled(kFourPileStockBackStep));
  SetUpDeckStack(table, Scaled(kFourPileStockX), Scaled(kFourPileY), 0, backStep, {0, 1, 0}, 0);
  DealRound(table);
  state = 2;
  WriteLog("four piles: dealt");
}

int CFourPileGame::MayThrow(int pile) const {
  const int top = Top(pile);
  if (!PlayingCardId(top)) return 0;
  for (int other = 0; other < kFourPiles; ++other) {
    const int card = Top(other);
    if (other != pile && PlayingCardId(card) && CardSuitOfId(card) == CardSuitOfId(top) &&
        CardRankOfId(card) > CardRankOfId(top))
      return 1;
  }
  return 0;
}

int CFourPileGame::FirstEmptyPile() const {
  for (int p = 0; p < kFourPiles; ++p)
    if (counts[p] == 0) return p;
  return -1;
}

int CFourPileGame::Stuck() const {
  int suits = 0;
  for (int p = 0; p < kFourPiles; ++p) {
    const int top = Top(p);
    if (!PlayingCardId(top)) return 0;
    // Each top card's suit sets one bit, so 0xF means four different suits. Suits 0, 1, 2 and 2
    // give 0x7: two cards share a suit, the lower can still be thrown, and the game goes on.
    suits |= 1 << CardSuitOfId(top);
  }
  return suits == 0xF;
}

void CFourPileGame::Click(CCardTable& table) {
  if (hoveredPile > 0) {
    const int pile = hoveredPile - 1;
    const int empty = FirstEmptyPile();
    // Throwing away is tried before moving, so a click never shifts a card that could go. Clearing
    // releaseLatch marks the click as used, since Play tests it before calling Click.
    if (MayThrow(pile)) {
      --counts[pile];
      releaseLatch = 0;
    } else if (empty >= 0) {
      piles[empty][0] = piles[pile][--counts[pile]];
      counts[empty] = 1;
      releaseLatch = 0;
    }
  }
  // The clickable box shrinks with the stack by 2 design pixels for each card dealt: 197 - 8 = 189
  // after the first round, 197 - 96 = 101 with 48 cards out.
  const int stockHeight = Scaled(static_cast<float>(kFourPileStockBox - 2 * table.nextCard));
  if (table.nextCard < kPlayingCards &&
      SpriteInRect(&g_pointer, Scaled(kFourPileStockX), Scaled(kFourPileY), Scaled(kCardDesignWidth), stockHeight) &&
      DealRound(table))
    releaseLatch = 0;
  // The end, once the whole deck is out and no move is left.
  if (table.nextCard >= kPlayingCards && Stuck() && !ended) {
    releaseLatch = 0;
    ended = 1;
    // Stuck has already ruled out empty piles. No card outranks an ace, so the aces never leave
    // the piles and four single cards can only be the aces; piles of 1, 1, 2 and 1 cards are a
    // loss.
    const int aces = std::all_of(std::begin(counts), std::end(counts), [](int n) { return n == 1; });
    result = aces ? kFourPileWon : kFourPileLost;
    ++(aces ? won : lost);
    WriteLog("four piles: %s", aces ? "won" : "lost");
  }
}

void CFourPileGame::Play(CCardTable& table) {
  // won and lost are left alone here, so the totals carry over into the next game.
  if (ended && RunOutScreenTimer(table, kFourPileEndDelay)) {
    state = 1;
    ended = 0;
    result = kFourPilePlaying;
    return;
  }

  CCard* cards = table.cards;
  for (int p = 0; p < kFourPiles; ++p) {
    for (int i = 0; i < counts[p]; ++i) {
      if (!PlayingCardId(piles[p][i])) continue;
      cards[piles[p][i]].PlaceAt(PileX(p), CardY(i));
      cards[piles[p][i]].Draw(cards);
    }
  }
  CStackSprite& stock = table.deckStack;
  stock.cardsShown = table.DeckCardsLeft();
  stock.Draw();

  // The hover: the last pile whose top card holds the pointer.
  hoveredPile = 0;
  hoveredCard = -1;
  for (int p = 0; p < kFourPiles; ++p) {
    if (counts[p] > 0 && PointerOnCard(PileX(p), CardY(counts[p] - 1))) {
      hoveredPile = p + 1;
      hoveredCard = Top(p);
    }
  }
  if (hoveredPile > 0) DrawCardMarker(table, PileX(hoveredPile - 1), CardY(counts[hoveredPile - 1] - 1));

  if (g_mouseState.buttons[0] && releaseLatch) Click(table);
}

void CFourPileGame::DrawTableTexts(CCardTable& table) {
  if (result == kFourPileWon)
    DrawFrameText(table, kStatusPlace, "Four aces: you won!", kTextColourHighlight);
  else if (result == kFourPileLost)
    DrawFrameText(table, kStatusPlace, "No move left: lost", kTextColourHighlight);
  else
    DrawFrameCount(table, kStatusPlace, "Games played: %d", won + lost, kTextColourNormal);
  DrawFrameCount(table, kStockPlace, "Stock: %d", table.DeckCardsLeft(),
                 kTextColourNormal);
  DrawFrameCount(table, kWonPlace, "Won: %d", won, kTextColourNormal);
  DrawFrameCount(table, kLostPlace, "Lost: %d", lost, kTextColourNormal);
}

int CCardTable::RunFourPileGame(int reset) {
  static CFourPileGame fourPiles;
  return RunClassicCardScreen(*this, fourPiles, reset);
}
