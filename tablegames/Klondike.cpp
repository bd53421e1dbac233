/*
 * Plays a patience of columns, foundations, a stock and a waste, with cards carried between them
 * by the pointer. Each frame Play settles a win, draws the stock, finds what the pointer is on,
 * draws the hands, takes a press and last moves the held cards. A drop goes through DropTarget and
 * LetGo, which ask the two rule functions whether the cards may land. Deal adds to the hands
 * without clearing them, so EmptyHands has to run before it. State 1 asks for a deal, and Deal
 * sets 2 once the table is laid.
 */
#include "Klondike.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Card.h"
#include "CardIds.h"
#include "CardTable.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "Log.h"
#include "PanelKit.h"
#include "SolitaireKit.h"
#include "SpriteInstance.h"

namespace {

const char* const kKlondikeRules[] = {
    "Build the four foundations up by suit, from the ace to the king.",
    "On the seven columns, lay each card on one a rank higher of the other colour.",
    "A king, or a run headed by a king, may fill an empty column.",
    "Click the stock to turn three cards onto the waste.",
    "When the stock is empty, click it to turn the waste over again.",
    "Drag the top card of the waste, or a face-up card and all below it.",
    "Click the face-down card at the foot of a column to turn it over.",
    "Cards go onto a foundation one at a time.",
    "Escape opens the menu, F2 leaves the table.",
};
// Follows the array, so the rules can grow or shrink without a second edit.
constexpr int kKlondikeRuleCount = sizeof(kKlondikeRules) / sizeof(kKlondikeRules[0]);
constexpr int kBackgroundStyles = 3;  // the table, the page background, none
constexpr int kStockDeal = 3;

// The foundations and the stock's redeal label, design units.
constexpr int kFoundationX = 400, kFoundationStep = 80;
// Column 0 stands at 60 and column 6 at 60 + 6 * 103 = 678.
constexpr int kColumnX = 60, kColumnStep = 103;
constexpr int kRedealOffsetX = 6, kRedealOffsetY = 40, kRedealSize = 17;
// The counters in the band under the frame's line 7: three cells, their text inset.
constexpr int kCounterOffsetX = 14, kCounterOffsetY = 28, kCounterSize = 20;
constexpr int kTextColourPale = 2;

}  // namespace

int KlondikeFoundationTakes(const CCardHand& foundation, const CCardHand& held) {
  // A run is refused whole, even when its first card would fit.
  if (held.count != 1 || !PlayingCardId(held.cards[0])) return 0;
  const int card = held.cards[0];
  // This compares the plain rank, in which the ace is kAceRank, while the test below uses the
  // ace-low rank. That lets a two follow the ace, as 2 = 1 + 1.
  if (foundation.count == 0) return CardRankOfId(card) == kAceRank;
  const int top = foundation.Last();
  return CardSuitOfId(card) == CardSuitOfId(top) &&
         AceLowRank(CardRankOfId(card)) == AceLowRank(CardRankOfId(top)) + 1;
}

// Only the first held card is matched against the column; the cards that follow it are not looked
// at here. Without cards a column that is not empty takes nothing, since the face of its last card
// can't be read.
int KlondikeColumnTakes(const CCardHand& column, const CCardHand& held, const CCard* cards) {
  if (held.count < 1 || !PlayingCardId(held.cards[0])) return 0;
  const int card = held.cards[0];
  if (column.count == 0) return CardRankOfId(card) == kKingRank;
  const int top = column.Last();
  // A face-down last card has to be turned over before anything can be laid on it.
  if (!PlayingCardId(top) || !cards || !cards[top].faceUp) return 0;
  // A red 9 goes on a black 10, as 9 = 10 - 1 and the colours differ. With the ace low, nothing
  // can be laid on an ace, because no rank is 0.
  return AceLowRank(CardRankOfId(card)) == AceLowRank(CardRankOfId(top)) - 1 &&
         SuitColour(CardSuitOfId(card)) != SuitColour(CardSuitOfId(top));
}

CKlondike::CKlondike()
    : CClassicCardGame(kKlondikeScreen),
      won(0),
      wonCount(0),
      givenUp(0),
      winPause(0),
      carrying(0),
      source(nullptr) {
  rules = kKlondikeRules;
  ruleCount = kKlondikeRuleCount;
  backgroundSteps = kBackgroundStyles;
  line4Before = kKlondikeLine4;
  line4ForFrame = kKlondikeLine4Drawn;
}

// Shared by Reset, NewGame and the end of the win pause, so it leaves the tallies to its callers.
// The carry is cleared along with the hands, or source could still name a hand whose cards are
// gone.
void CKlondike::EmptyHands(CCardTable& table) {
  for (CCardHand& column : columns) column.Clear();
  for (CCardHand& foundation : foundations) foundation.Clear();
  waste.Clear();
  ClearCarry(held, source, carrying);
  winPause = 0;
  table.screenTimer = 0.0f;
}

void CKlondike::Reset(CCardTable& table) {
  EmptyHands(table);
  won = 0;
  wonCount = 0;
  givenUp = 0;
}

// Counts the game being left as given up and keeps the games won. The deal after a win does not
// come through here, so it adds nothing to givenUp.
void CKlondike::NewGame(CCardTable& table) {
  EmptyHands(table);
  ++givenUp;
  won = 0;
}

void CKlondike::Deal(CCardTable& table) {
  table.ShuffleDeck(1);
  const int top = Scaled(kKlondikeTopRowY);
  // The places and layouts are set before any card is dealt, and are worked out again at each
  // deal.
  for (int f = 0; f < kKlondikeFoundations; ++f) {
    CCardHand& foundation = foundations[f];
    foundation.x = static_cast<float>(Scaled(kFoundationX + kFoundationStep * f));
    foundation.y = static_cast<float>(top);
    foundation.layoutKind = kHandStacked;
    foundation.stack.SetImage(0, 0, table.CardBackPicture());
  }
  for (int c = 0; c < kKlondikeColumns; ++c) {
    CCardHand& column = columns[c];
    column.x = static_cast<float>(Scaled(kColumnX + kColumnStep * c));
    column.y = static_cast<float>(Scaled(kKlondikeColumnY));
    column.layoutKind = kHandFanned;
    column.fanDx = 0;
    column.fanDy = Scaled(kKlondikeFanDy);
  }
  held.layoutKind = kHandFanned;
  held.fanDx = 0;
  held.fanDy = Scaled(kKlondikeFanDy);
  waste.layoutKind = kHandWaste;
  waste.fanDx = Scaled(kKlondikeWasteFan);
  waste.fanDy = 0;
  waste.x = static_cast<float>(Scaled(kKlondikeWasteX));
  waste.y = static_cast<float>(top);
  waste.stack.SetImage(0, 0, table.CardBackPicture());
  SetUpDeckStack(table, Scaled(kKlondikeStockX), top, -1, 1, {0, 0, 3}, 1);
  for (int c = 0; c < kKlondikeColumns; ++c) {
    // Column c gets c + 1 cards, 28 in all for seven columns, which leaves 24 of the 52 in the
    // stock.
    for (int k = 0; k <= c; ++k) {
      if (!table.DealDeckCardToHand(&columns[c])) break;
      // The face is written for covered cards too, since the table's cards keep their state from
      // one deal to the next. Last is the card just dealt, which is why a failed deal breaks off
      // first.
      table.cards[columns[c].Last()].faceUp = k == c ? 1 : 0;
    }
  }
  state = 2;
  WriteLog("klondike: dealt");
}

// A long column closes its fan so that its last card stays on the table.
void CKlondike::FitColumnFan(CCardHand& column) {
  column.fanDy = FittedFanStep(column, Scaled(kKlondikeFanDy), Scaled(kKlondikeMinFanDy), Scaled(kKlondikeTableBottom));
}

// The waste goes back under the stock in its own order: its first card is dealt next.
void CKlondike::Redeal(CCardTable& table) {
  const int n = TurnWasteBack(table, waste);
  if (n > 0) WriteLog("klondike: %d cards turned back into the stock", n);
}

// The first overlap wins, foundations before columns, whether or not that hand will accept the
// cards. With no overlap the result is null, and LetGo then moves nothing.
CCardHand* CKlondike::DropTarget() {
  for (CCardHand& foundation : foundations)
    if (held.Overlaps(foundation)) return &foundation;
  for (CCardHand& column : columns)
    if (held.Overlaps(column)) return &column;
  return nullptr;
}

void CKlondike::LetGo(CCardTable& table, CCardHand* target) {
  if (!target) return;
  // The target is one of this game's own hands, so its place in the foundations array tells which
  // of the two rules applies.
  const bool foundation = target >= foundations && target < foundations + kKlondikeFoundations;
  const int takes = foundation ? KlondikeFoundationTakes(*target, held) : KlondikeColumnTakes(*target, held, table.cards);
  // On a refusal held keeps its cards, which is what lets CarryHeld bring them back to their
  // source.
  if (takes) held.MoveCardsTo(*target, 0);
}

void CKlondike::Play(CCardTable& table) {
  CCard* cards = table.cards;

  // The win, and the pause after it before the next deal.
  if (!won && std::all_of(std::begin(foundations), std::end(foundations),
                          [](const CCardHand& f) { return f.count == kRanksPerSuit; })) {
    // won keeps the win from being counted again on each frame of the pause, while winPause alone
    // runs the timer.
    won = 1;
    winPause = 1;
    ++wonCount;
    WriteLog("klondike: won, %d won and %d given up", wonCount, givenUp);
  }
  if (winPause && RunOutScreenTimer(table, kKlondikeWinPause)) {
    EmptyHands(table);
    // EmptyHands does not touch won, so it is cleared here; otherwise the next win would go
    // unnoticed.
    won = 0;
    state = 1;
    return;
  }

  // The stock, and its redeal once it is empty.
  CStackSprite& stock = table.deckStack;
  // Read once for the whole frame. After a redeal below it is still 0, so onStock stays 0 and the
  // same press can't also deal three cards.
  const int stockLeft = table.DeckCardsLeft();
  stock.cardsShown = stockLeft;
  stock.Draw();
  const int stockX = stock.topCardX, stockY = stock.topCardY;
  // Held cards count as busy even when carrying is 0, as while they glide back, so no second
  // pick-up can start before held is empty.
  const int busy = carrying || held.count > 0;
  if (stockLeft == 0) {
    table.lineLayout.DrawBox(stockX, stockY, 3, 5);
    if (CTextLayer* text = table.MainText())
      text->DrawText("Redeal", stockX + Scaled(kRedealOffsetX), stockY + Scaled(kRedealOffsetY), Scaled(kRedealSize),
                     kTextStyleStandard, kTextColourHighlight, 0);
    if (!busy && PointerOnCard(stockX, stockY)) {
      DrawCardMarker(table, stockX, stockY);
      // Nothing limits the number of redeals.
      if (TakePress()) Redeal(table);
    }
  }

  // What the pointer is on.
  const int onStock = !busy && stockLeft > 0 && PointerOnCard(stockX, stockY);
  const int onWaste = !busy && waste.count > 0 && PointerOnCard(waste.drawnX, waste.drawnY);
  int hoverColumn = -1, hoverCard = -1;
  // The fans are fitted before the hit test and the drawing, so that both use the same card
  // positions.
  for (CCardHand& column : columns) FitColumnFan(column);
  for (int c = 0; c < kKlondikeColumns && !busy; ++c) {
    int index = -1;
    // The search stops at the first column hit, so at most one card is marked.
    if (columns[c].HitTestCard(g_pointer, &index, cards, 0) && index >= 0) {
      hoverColumn = c;
      hoverCard = index;
      break;
    }
  }

  // The table.
  for (int c = 0; c < kKlondikeColumns; ++c) columns[c].Draw(cards, c == hoverColumn ? hoverCard : -1, 0);
  for (CCardHand& foundation : foundations) foundation.Draw(cards, -1, 0);
  waste.Draw(cards, -1, 0);
  if (onStock) DrawCardMarker(table, stockX, stockY);
  if (onWaste) DrawCardMarker(table, waste.drawnX, waste.drawnY);

  // A press: on the stock, on a column's card, on the waste's top card.
  if (!busy && (onStock || hoverColumn >= 0 || onWaste) && TakePress()) {
    // The press is asked for last in the condition, so one that lands on none of these places is
    // not taken here. Foundations are not among them: a card laid there can't be picked up again.
    if (onStock) {
      // The result is not needed: with two cards left in the stock the third call deals nothing,
      // and the waste gets two.
      for (int i = 0; i < kStockDeal; ++i) table.DealDeckCardToHand(&waste);
    } else if (hoverColumn >= 0) {
      CCardHand& column = columns[hoverColumn];
      CCard* card = CardById(column.cards[hoverCard]) ? &cards[column.cards[hoverCard]] : nullptr;
      if (card && !card->faceUp) {
        // Turning a card uses up the press, so lifting it takes another one.
        card->faceUp = 1;
      } else if (card) {
        // Lifts from the card pointed at; the waste below gives only its last card.
        PickUp(held, source, carrying, column, hoverCard);
      }
    } else {
      PickUp(held, source, carrying, waste, waste.count - 1);
    }
  }

  // The held cards follow the pointer and are let go where they overlap; those not taken glide
  // back to their source.
  CarryHeld(table, held, source, carrying, [this] { return DropTarget(); },
            [this, &table](CCardHand* target) { LetGo(table, target); });
}

// The counters stand in the three cells the frame's lines 9, 10 and 11 open in the band under
// line 7; the wide cell before them holds a reminder of the keys.
void CKlondike::DrawTableTexts(CCardTable& table) {
  // Without a text layer, a game or the band's line there is nothing to place the texts by, so
  // none are drawn.
  CTextLayer* text = table.MainText();
  if (!text || !table.game) return;
  const CLineLayout& frame = table.game->panels[kPanelDialogFrame];
  const LayoutLine* band = frame.lines[7];
  if (!band) return;
  int cellX[4] = {band->x, band->x + Scaled(305), band->x + Scaled(458), band->x + Scaled(610)};
  for (int cell = 1; cell < 4; ++cell)
    if (const LayoutLine* divider = frame.lines[8 + cell]) cellX[cell] = divider->x;
  const int y = band->y + Scaled(kCounterOffsetY), size = Scaled(kCounterSize), inset = Scaled(kCounterOffsetX);
  char label[64];
  text->DrawText("Escape: menu    F2: leave", cellX[0] + inset, y + Scaled(3), Scaled(kCounterSize - 4),
                 kTextStyleStandard, kTextColourPale, 0);
  std::snprintf(label, sizeof label, "Won: %d", wonCount);
  text->DrawText(label, cellX[1] + inset, y, size, kTextStyleStandard, kTextColourNormal, 0);
  std::snprintf(label, sizeof label, "Given up: %d", givenUp);
  text->DrawText(label, cellX[2] + inset, y, size, kTextStyleStandard, kTextColourNormal, 0);
  // The praise takes the place of the count until the pause runs out. Played adds up finished
  // games only: 3 won and 2 given up show 5 while a sixth is on the table.
  if (won)
    std::snprintf(label, sizeof label, "Well done!");
  else
    std::snprintf(label, sizeof label, "Played: %d", wonCount + givenUp);
  text->DrawText(label, cellX[3] + inset, y, size, kTextStyleStandard, won ? kTextColourHighlight : kTextColourNormal, 0);
}

int CCardTable::RunKlondike(int reset) {
  // The game and its hands are built on the first call and live to the program's exit.
  static CKlondike klondike;
  return RunClassicCardScreen(*this, klondike, reset);
}
