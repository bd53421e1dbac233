/*
 * Deals and plays a solitaire in which cards worth 13 are taken off a pyramid and a waste.
 * RunPyramid hands one lasting game object to the shared classic screen, which works through
 * Reset, Deal and Play. Play draws the table, then turns presses into stock turns or choices, and
 * RemoveChosen acts on the choices before the flights move on. The choices are pointers to hands
 * rather than cards, so they follow a hand's top card and must be freed when the hand is emptied.
 */
#include "Pyramid.h"

#include <algorithm>

#include "Card.h"
#include "CardIds.h"
#include "CardTable.h"
#include "GamePointer.h"
#include "Log.h"
#include "PanelKit.h"
#include "SolitaireKit.h"

namespace {

const char* const kPyramidRules[] = {
    "Clear the pyramid by removing kings alone and pairs of cards worth 13.",
    "An ace counts 1, a jack 11 and a queen 12; the other cards their number.",
    "So an ace goes with a queen, a two with a jack, ... a six with a seven.",
    "Click a card to choose it, and click it again to let it go.",
    "A card of the pyramid can be chosen once no card of the row below it",
    "lies over it any more.",
    "Click the stock to turn a card onto the waste; the waste's top card",
    "may be paired too. An empty stock takes the waste back, in its order.",
    "Escape opens the menu, where you can deal again; F2 leaves the table.",
};
constexpr int kPyramidRuleCount = sizeof(kPyramidRules) / sizeof(kPyramidRules[0]);
constexpr int kPairSum = 13;

}  // namespace

// Finds the last row that starts at or before the place, then counts along it. Place 12 lies in
// row 4, which starts at 10, so its index is 2; at scale 1 that gives x = 370 - 4 * 35 + 2 * 70 =
// 370 and y = 110 + 4 * 52 = 318. A place past the end is held to the last one, and a null x or y
// is skipped.
void PyramidPlace(int place, int* x, int* y) {
  int row = 0;
  while (row + 1 < kPyramidRows && PyramidRowStart(row + 1) <= place) ++row;
  const int index = std::clamp(place - PyramidRowStart(row), 0, row);
  if (x) *x = Scaled(kPyramidApexX) - row * Scaled(kPyramidRowLeft) + index * Scaled(kPyramidPlaceStep);
  if (y) *y = Scaled(kPyramidApexY) + row * Scaled(kPyramidRowDown);
}

int PyramidValue(int id) { return PlayingCardId(id) ? AceLowRank(CardRankOfId(id)) : 0; }

CPyramid::CPyramid() : CClassicCardGame(kPyramidScreen), slots{} {
  rules = kPyramidRules;
  ruleCount = kPyramidRuleCount;
  line4Before = kPyramidLine4;
  line4ForFrame = kPyramidLine4;
}

void CPyramid::Reset(CCardTable& table) {
  for (CCardHand& place : places) place.Clear();
  waste.Clear();
  discard.Clear();
  // A slot left set would count as a choice in the next deal, because its hand is filled again.
  slots[0] = slots[1] = nullptr;
  table.CancelCardFlights(&discard);
}

void CPyramid::Deal(CCardTable& table) {
  Reset(table);
  table.ShuffleDeck(1);
  SetUpDeckStack(table, Scaled(kPyramidStockX), Scaled(kPyramidStockY), -1, 1, {0, 0, 3}, 1);
  waste.x = static_cast<float>(Scaled(kPyramidWasteX));
  waste.y = static_cast<float>(Scaled(kPyramidWasteY));
  waste.layoutKind = kHandFanned;
  waste.fanDx = 0;
  waste.fanDy = Scaled(kPyramidWasteFan);
  discard.x = static_cast<float>(Scaled(kPyramidDiscardX));
  discard.y = static_cast<float>(Scaled(kPyramidDiscardY));
  discard.layoutKind = kHandStacked;
  discard.stackLimit = kPyramidDiscardBacks;
  discard.stack.SetImage(0, 0, table.CardBackPicture());
  // The places are filled row by row from the apex, so a covering card has a higher number than
  // the card it covers; PointedPlace relies on this.
  for (int p = 0; p < kPyramidPlaces; ++p) {
    int x = 0, y = 0;
    PyramidPlace(p, &x, &y);
    places[p].x = static_cast<float>(x);
    places[p].y = static_cast<float>(y);
    places[p].layoutKind = kHandFanned;
    table.DealDeckCardToHand(&places[p]);
  }
  state = 2;
  WriteLog("pyramid: dealt");
}

// Coverage comes from the cards' actual overlap, so emptying a place uncovers its neighbours above
// with no bookkeeping. A covered hit does not end the search: where places 0 and 1 overlap, 0 is
// passed over and 1 can still be returned.
int CPyramid::PointedPlace() {
  for (int p = 0; p < kPyramidPlaces; ++p) {
    int index = -1;
    if (places[p].count == 0 || !places[p].HitTestCard(g_pointer, &index, nullptr, 1)) continue;
    int covered = 0;
    for (int later = p + 1; later < kPyramidPlaces && !covered; ++later)
      covered = places[later].count > 0 && places[later].Overlaps(places[p]);
    if (!covered) return p;
  }
  return -1;
}

// Looking for a release first keeps a hand from filling both slots, so RemoveChosen can never pair
// a card with itself.
void CPyramid::Toggle(CCardHand* hand) {
  if (slots[0] == hand) {
    slots[0] = nullptr;
  } else if (slots[1] == hand) {
    slots[1] = nullptr;
  } else if (!slots[0]) {
    slots[0] = hand;
  } else if (!slots[1]) {
    slots[1] = hand;
  }
}

// A press on the stock turns its next card onto the waste, or, once it is empty, takes the waste
// back. A slot that chose the waste lets it go then: the waste is empty, so there is no card left
// to pair.
void CPyramid::TakeStockPress(CCardTable& table) {
  // If the waste is chosen it stays chosen here, and the choice now means the newly turned card.
  if (table.nextCard < kPlayingCards) {
    table.DealDeckCardToHand(&waste);
    return;
  }
  const int n = TurnWasteBack(table, waste);
  for (CCardHand*& slot : slots)
    if (slot == &waste) slot = nullptr;
  if (n > 0) WriteLog("pyramid: %d cards turned back into the stock", n);
}

// Kings leave alone, a pair worth 13 together, the second slot's card first. A slot whose hand has
// lost its card (nothing else should empty it) is freed rather than read.
void CPyramid::RemoveChosen(CCardTable& table) {
  for (CCardHand*& slot : slots)
    if (slot && slot->count == 0) slot = nullptr;
  for (int s = 0; s < kPyramidSlots; ++s) {
    CCardHand* hand = slots[s];
    if (!hand) continue;
    DrawCardMarker(table, hand->drawnX, hand->drawnY);
    if (CardRankOfId(hand->Last()) == kKingRank) {
      table.StartCardFlight(hand, &discard, hand->count - 1);
      slots[s] = nullptr;
      if (s == 1) return;
    }
  }
  // A queen and an ace, 12 + 1, leave together; a six and a nine make 15 and stay chosen until the
  // player lets one go.
  if (slots[0] && slots[1] && PyramidValue(slots[0]->Last()) + PyramidValue(slots[1]->Last()) == kPairSum) {
    table.StartCardFlight(slots[1], &discard, slots[1]->count - 1);
    table.StartCardFlight(slots[0], &discard, slots[0]->count - 1);
    slots[0] = slots[1] = nullptr;
  }
}

void CPyramid::Play(CCardTable& table) {
  CCard* cards = table.cards;
  CStackSprite& stock = table.deckStack;
  stock.cardsShown = table.DeckCardsLeft();

  const int pointed = PointedPlace();
  for (int p = 0; p < kPyramidPlaces; ++p) {
    if (places[p].count == 0) continue;
    // The marker under the pointer shows only where a press would choose the card; RemoveChosen
    // draws it on the cards already chosen.
    const int marked = p == pointed && !Chosen(&places[p]) && SlotFree();
    places[p].Draw(cards, marked ? 0 : -1, 0);
  }
  stock.Draw();
  const int stockX = stock.topCardX, stockY = stock.topCardY;
  if (stock.cardsShown == 0) table.lineLayout.DrawBox(stockX, stockY, 3, 5);
  waste.Draw(cards, -1, 0);
  discard.Draw(cards, -1, 0);

  if (PointerOnCard(stockX, stockY)) {
    DrawCardMarker(table, stockX, stockY);
    if (TakePress()) TakeStockPress(table);
  }
  int index = -1;
  if (waste.count > 0 && waste.HitTestCard(g_pointer, &index, cards, 1)) {
    if (TakePress()) Toggle(&waste);
    if (!Chosen(&waste) && SlotFree()) DrawCardMarker(table, waste.drawnX, waste.drawnY);
  }
  if (pointed >= 0 && TakePress()) Toggle(&places[pointed]);

  // Runs after the presses, so a king or a finished pair leaves in the same frame it is chosen.
  RemoveChosen(table);
  table.UpdateCardFlights();
}

int CCardTable::RunPyramid(int reset) {
  static CPyramid pyramid;
  return RunClassicCardScreen(*this, pyramid, reset);
}
