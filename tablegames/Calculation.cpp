/*
 * Runs the one-deck solitaire in which four foundations build up by steps of one, two, three and
 * four ranks, whatever the suits. Deal takes the four base cards out of the shuffled deck and lays
 * out the piles. After that, Play does a frame's work in a fixed order: guide and needed cards,
 * end test, stock and piles, then the pointer and the carried card. A card picked up passes
 * through the shared held hand, with source recording where it came from, until DropTarget and
 * LetGo find it a place. The step counts worked out at pick-up drive the guide's marker while the
 * card is carried.
 */
#include "Calculation.h"

#include <algorithm>
#include <iterator>

#include "Blitters.h"
#include "Card.h"
#include "CardIds.h"
#include "CardTable.h"
#include "Display.h"
#include "Game.h"
#include "GamePointer.h"
#include "Input.h"
#include "Log.h"
#include "PanelKit.h"
#include "SolitaireKit.h"
#include "SpriteInstance.h"

namespace {

const char* const kCalculationRules[] = {
    "Build all four foundations up to their kings, whatever the suits.",
    "The first builds one by one from its ace: A, 2, 3, 4 ... up to the king.",
    "The second goes in twos from its two: 2, 4, 6, 8, 10, Q, A, 3, 5 ... K.",
    "The third goes in threes from its three: 3, 6, 9, Q, 2, 5, 8, J ... K.",
    "The fourth goes in fours from its four: 4, 8, Q, 3, 7, J, 2, 6 ... K.",
    "Counting past the king starts again at the ace: the ace counts as one.",
    "Click the stock and drag its card onto a foundation or any waste pile.",
    "The top card of a waste pile may go onto a foundation or an empty pile.",
    "A card let go where it may not stay goes back where it came from;",
    "a stock card then waits on top of the stock for your next click.",
    "The guide on the right shows each foundation's whole sequence; while",
    "you carry a card, a mark shows where it falls in each of them.",
    "The game is lost once the stock is used up and no card can move.",
    "Escape opens the menu (also over these rules), F2 leaves the table.",
};
constexpr int kCalculationRuleCount = sizeof(kCalculationRules) / sizeof(kCalculationRules[0]);
constexpr int kBackgroundStyles = 3;  // the table, the page background, none

// The base card of each foundation: its rank and suit.
constexpr int kBaseRank[kCalculationPiles] = {kAceRank, 2, 3, 4};
constexpr int kBaseSuit[kCalculationPiles] = {3, 1, 2, 0};
// The card-sheet row each foundation's needed card is shown in.
constexpr int kNeededSheetRow[kCalculationPiles] = {0, 1, 3, 2};

// The band under the frame's line 7: the needed cards in its wide first cell, the counts in the
// cells lines 9, 10 and 11 open.
constexpr int kTextSize = 20;
constexpr FrameTextPlace kNeededLabel{7, 14, 28, kTextSize};
// The four pictures stand at design offsets 80, 130, 180 and 230 from the frame line's left end.
constexpr int kNeededX = 80, kNeededStep = 50, kNeededY = 7;
constexpr FrameTextPlace kWonPlace{9, 14, 28, kTextSize};
constexpr FrameTextPlace kLostPlace{10, 14, 28, kTextSize};
constexpr FrameTextPlace kResultPlace{11, 14, 28, kTextSize};

// The ace has the highest rank, 14, but the first picture column: 14 gives 0, 2 gives 1 and a
// king, 13, gives 12.
int RankColumn(int rank) { return rank == kAceRank ? 0 : rank - 1; }

// A card picture at the guide's size, with its top-left corner at (x, y).
void DrawGuidePicture(Sprite& picture, int x, int y, int mode) {
  SetSpritePosition(&picture, x, y);
  DrawSpriteSized(&picture, Scaled(kCalculationGuideWidth), Scaled(kCalculationGuideHeight), g_backBuffer, mode);
}

}  // namespace

// Counts the cards that must still go on before target can, so 0 means target is the very next
// card. From 6 in steps of 2 to a queen, the values run 8, 10, 12 and the answer is 2. The target
// is tested before the king ends the search, so a king can be found, but nothing lies beyond it.
int CCardTable::CalcStepsFromTo(int start, int step, int target) {
  if (start == kKingRank) return kCalcNotInSequence;
  int value = start;
  for (int additions = 0; additions < kRanksPerSuit; ++additions) {
    value += step;
    // Ranks run from 2 to 14, so 14 stays as the ace and only larger values wrap: an ace plus 2 is
    // 16, which becomes 3.
    if (value > kAceRank) value -= kRanksPerSuit;
    if (value == target) return additions;
    if (value == kKingRank) break;
  }
  return kCalcNotInSequence;
}

// The step is the foundation's index plus one. On the third foundation a queen gives 12 + 3 = 15,
// which wraps to 2. A king gets an answer too (on the first foundation 14, the ace), so callers
// must rule out complete foundations themselves.
int CalculationNextRank(int foundation, int topRank) {
  const int next = topRank + foundation + 1;
  return next > kAceRank ? next - kRanksPerSuit : next;
}

// Columns count from 0 for the ace, so the base card's column equals the foundation's index. For
// the second foundation the columns run 1, 3, 5, 7, 9, 11, 0, 2 and on to 12. As 13 is prime, the
// thirteen cells show each rank once and end on the king.
int CalculationGuideColumn(int foundation, int cell) {
  int column = foundation;
  for (int r = 0; r < cell; ++r) column = (column + foundation + 1) % kRanksPerSuit;
  return column;
}

CCalculation::CCalculation()
    : CClassicCardGame(kCalculationScreen),
      result(kCalculationOpen),
      wonCount(0),
      lostCount(0),
      winPause(0),
      carrying(0),
      source(nullptr),
      needed{},
      steps{},
      guideRows{} {
  rules = kCalculationRules;
  ruleCount = kCalculationRuleCount;
  backgroundSteps = kBackgroundStyles;
  // Zero would mean that the carried card is the next one needed, so the entries must not start at
  // zero.
  std::fill(std::begin(steps), std::end(steps), kCalcNotInSequence);
}

// Shared by Reset, NewGame, Deal and the end of the pause after a win. The won and lost counts and
// the result are left alone, so each caller sets those it needs to change.
void CCalculation::EmptyHands(CCardTable& table) {
  for (CCardHand& foundation : foundations) foundation.Clear();
  for (CCardHand& waste : wastes) waste.Clear();
  ClearCarry(held, source, carrying);
  returned.Clear();
  winPause = 0;
  table.screenTimer = 0.0f;
}

void CCalculation::Reset(CCardTable& table) {
  EmptyHands(table);
  result = kCalculationOpen;
  wonCount = lostCount = 0;
}

// Unlike Reset, this keeps the won and lost counts, so a fresh game carries the score on.
void CCalculation::NewGame(CCardTable& table) {
  EmptyHands(table);
  result = kCalculationOpen;
}

void CCalculation::Deal(CCardTable& table) {
  EmptyHands(table);
  table.ShuffleDeck(1);
  // Suits do not matter in this game, so the guide's pictures get random ones, drawn once per deal
  // so that they hold still from frame to frame.
  for (int cell = 0; cell < kCalculationGuideCells; ++cell)
    for (int f = 0; f < kCalculationPiles; ++f) guideRows[f][cell] = CardRandom() % kSuitCount;
  int complete = 1;
  for (int f = 0; f < kCalculationPiles; ++f) {
    int base = -1;
    table.TakeDeckCard(&base, kBaseRank[f], kBaseSuit[f]);
    // The rank is read back before the card is used: a base of the wrong rank leaves its
    // foundation empty and the deal marked incomplete.
    if (CardRankOfId(base) == kBaseRank[f])
      foundations[f].Append(base);
    else
      complete = 0;
  }
  const int top = Scaled(kCalculationTopY);
  for (int f = 0; f < kCalculationPiles; ++f) {
    CCardHand& foundation = foundations[f];
    foundation.x = static_cast<float>(Scaled(kCalculationFoundationX + kCalculationFoundationStep * f));
    foundation.y = static_cast<float>(top);
    foundation.layoutKind = kHandStacked;
    foundation.stack.SetImage(0, 0, table.CardBackPicture());
    CCardHand& waste = wastes[f];
    waste.x = foundation.x;
    waste.y = static_cast<float>(Scaled(kCalculationWasteY));
    waste.layoutKind = kHandFanned;
    waste.fanDx = 0;
    waste.fanDy = Scaled(kCalculationFanDy);
  }
  held.layoutKind = returned.layoutKind = kHandFanned;
  SetUpDeckStack(table, Scaled(kCalculationStockX), top, -1, 1, {0, 0, 3}, 1);
  result = kCalculationOpen;
  // A deck that lacked a base card deals again in the next frame.
  state = complete ? 2 : 1;
  if (complete) WriteLog("calculation: dealt");
}

// A returned card still belongs to the stock, so the stock can show one back and take a click even
// after the deck itself has run out.
int CCalculation::StockCount(const CCardTable& table) const {
  return table.DeckCardsLeft() + returned.count;
}

// The cell is the number of cards built plus those still missing before the held one. With 2, 4, 6
// on the second foundation and a queen in hand, that is 3 + 2 = 5, the queen's cell in the guide.
// It gives -1 when nothing is held or the card has no place ahead.
int CCalculation::GuideMarkerCell(int foundation) const {
  if (held.count == 0 || foundation < 0 || foundation >= kCalculationPiles) return -1;
  if (steps[foundation] < 0 || steps[foundation] >= kRanksPerSuit) return -1;
  const int cell = foundations[foundation].count + steps[foundation];
  return cell < kCalculationGuideCells ? cell : -1;
}

// Waits until the deck is used up and no card is in hand, since a held card is missing from its
// pile and would distort the test. Once a result is set the test stops, so a game is counted once
// although this runs every frame.
void CCalculation::TestEnd(CCardTable& table) {
  if (table.nextCard < kPlayingCards || held.count > 0 || result != kCalculationOpen) return;
  if (std::all_of(std::begin(foundations), std::end(foundations),
                  [](const CCardHand& f) { return f.count == kRanksPerSuit; })) {
    ++wonCount;
    result = kCalculationWon;
    // Play holds the finished table for the pause, then empties it and asks for a new deal.
    winPause = 1;
    WriteLog("calculation: won, %d won and %d lost", wonCount, lostCount);
    return;
  }
  // Complete foundations are left out because the next rank after a king would wrap round and seem
  // to accept a card.
  auto fits = [&](int id) {
    for (int f = 0; f < kCalculationPiles; ++f)
      if (PlayingCardId(id) && foundations[f].count > 0 && foundations[f].count < kRanksPerSuit &&
          CardRankOfId(id) == CalculationNextRank(f, CardRankOfId(foundations[f].Last())))
        return 1;
    return 0;
  };
  int open = returned.count > 0 && fits(returned.Last());
  int emptyPile = 0, longPile = 0;
  for (const CCardHand& waste : wastes) {
    if (waste.count > 0 && fits(waste.Last())) open = 1;
    emptyPile = emptyPile || waste.count == 0;
    longPile = longPile || waste.count > 1;
  }
  // An empty pile helps only if another pile has more than one card, as moving a lone card merely
  // moves the gap. Piles of 3, 1, 1 and 0 keep the game open, while 1, 1, 1 and 0 do so only if a
  // card fits a foundation.
  if (open || (emptyPile && longPile)) return;
  ++lostCount;
  result = kCalculationLost;
  WriteLog("calculation: lost, %d won and %d lost", wonCount, lostCount);
}

// Each foundation's sequence, base card first, king last; the built cells close up, and while a
// card is carried a translucent marker shows where it falls in each sequence.
void CCalculation::DrawGuide(CCardTable& table) {
  for (int f = 0; f < kCalculationPiles; ++f) {
    const int x = Scaled(kCalculationGuideX + kCalculationGuideStep * f);
    const int marker = GuideMarkerCell(f);
    int y = Scaled(kCalculationGuideY);
    for (int cell = 0; cell < kCalculationGuideCells; ++cell) {
      // A picture's id is 13 times its suit row plus its column, so row 2 and column 5 give 31.
      const int id = kRanksPerSuit * guideRows[f][cell] + CalculationGuideColumn(f, cell);
      if (PlayingCardId(id)) DrawGuidePicture(table.cardFaces[id], x, y, 0);
      if (cell == marker) DrawGuidePicture(table.cardFaces[kCardMarker], x, y, 2);
      y += Scaled(cell < foundations[f].count ? kCalculationGuideBuiltStep : kCalculationGuideOpenStep);
    }
  }
}

// The card each foundation needs next, in the band; a complete foundation shows the back. Then the
// needed columns are worked out again from the tops.
void CCalculation::DrawNeededCards(CCardTable& table) {
  if (!table.game) return;
  const CLineLayout& frame = table.game->panels[kPanelDialogFrame];
  const int y = ScaledFrom(LineY(frame, 7), kNeededY);
  for (int f = 0; f < kCalculationPiles; ++f) {
    const int x = ScaledFrom(LineX(frame, 7), static_cast<float>(kNeededX + kNeededStep * f));
    const int count = foundations[f].count;
    if (count >= kRanksPerSuit)
      DrawGuidePicture(table.cardFaces[kCardBack], x, y, 0);
    else if (count > 0)
      DrawGuidePicture(table.cardFaces[kRanksPerSuit * kNeededSheetRow[f] + needed[f]], x, y, 0);
  }
  // The pictures above use the columns left by the previous frame, so a new top card shows its
  // successor one frame later. A complete foundation gets a wrapped value here, which stays unseen
  // because its count selects the card back.
  for (int f = 0; f < kCalculationPiles; ++f)
    if (foundations[f].count > 0)
      needed[f] = RankColumn(CalculationNextRank(f, CardRankOfId(foundations[f].Last())));
}

// Foundations come before waste piles, and the first overlap found wins, so a card touching both
// kinds is offered to the foundation. The pile the card came from can be the answer too.
CCardHand* CCalculation::DropTarget() {
  for (CCardHand& foundation : foundations)
    if (foundation.count < kRanksPerSuit && held.Overlaps(foundation)) return &foundation;
  for (CCardHand& waste : wastes)
    if (held.Overlaps(waste)) return &waste;
  return nullptr;
}

// The held card stays where it was let go when the rules take it; else it glides back.
void CCalculation::LetGo(CCardHand* target) {
  // A card that is refused simply stays in held, and that is what tells the carrying code to send
  // it back to its source.
  if (!target || held.count != 1) return;
  const int rank = CardRankOfId(held.cards[0]);
  if (target >= foundations && target < foundations + kCalculationPiles) {
    const int f = static_cast<int>(target - foundations);
    // A stock card may go on any waste pile, and source is the returned hand for every stock card,
    // fresh or returned. A card from a waste pile needs an empty one, which includes its own pile
    // if it was the last card there.
    if (target->count > 0 && rank == CalculationNextRank(f, CardRankOfId(target->Last()))) held.MoveCardsTo(*target, 0);
  } else if (source == &returned || target->count == 0) {
    held.MoveCardsTo(*target, 0);
  }
}

void CCalculation::Play(CCardTable& table) {
  CCard* cards = table.cards;
  // The pause is handled before anything is drawn or clicked, and the frame ends here once the
  // hands are emptied, so the rest of Play does not run on a cleared table.
  if (winPause && RunOutScreenTimer(table, kCalculationWinPause)) {
    EmptyHands(table);
    result = kCalculationOpen;
    state = 1;
    return;
  }
  DrawGuide(table);
  DrawNeededCards(table);
  for (CCardHand& waste : wastes)
    waste.fanDy = FittedFanStep(waste, Scaled(waste.count < kCalculationCloseFanAt ? kCalculationFanDy
                                                                                  : kCalculationCloseFanDy),
                                Scaled(kCalculationMinFanDy), Scaled(kCalculationTableBottom));

  TestEnd(table);

  // The stock, with the returned card on it as one more back.
  CStackSprite& stock = table.deckStack;
  // The returned hand is not drawn by itself; it appears as this extra back, and its position is
  // set to the top of the stock below.
  stock.cardsShown = StockCount(table);
  stock.Draw();
  const int stockX = stock.topCardX, stockY = stock.topCardY;
  if (stock.cardsShown == 0) table.lineLayout.DrawBox(stockX, stockY, 3, 5);
  returned.x = static_cast<float>(stockX);
  returned.y = static_cast<float>(stockY);

  for (CCardHand& foundation : foundations) foundation.Draw(cards, -1, 0);
  for (CCardHand& waste : wastes) waste.Draw(cards, -1, 0);

  // What the pointer is on, while nothing is carried.
  const int idle = !carrying && held.count == 0;
  const int onStock = idle && stock.cardsShown > 0 && PointerOnCard(stockX, stockY);
  CCardHand* onWaste = nullptr;
  for (CCardHand& waste : wastes)
    if (idle && !onStock && !onWaste && waste.count > 0 && PointerOnCard(waste.drawnX, waste.drawnY)) onWaste = &waste;
  if (onStock) DrawCardMarker(table, stockX, stockY);
  if (onWaste) DrawCardMarker(table, onWaste->drawnX, onWaste->drawnY);

  // TakePress is asked only when the pointer is on a card that can be lifted, so a press elsewhere
  // is not taken here.
  if ((onStock || onWaste) && TakePress()) {
    if (onStock) {
      // The returned card goes out before a new one is dealt, so at most one card ever waits there
      // and the player cannot skip past it.
      if (returned.count > 0)
        returned.MoveCardsTo(held, returned.count - 1);
      else
        table.DealDeckCardToHand(&held);
      source = &returned;
    } else {
      onWaste->MoveCardsTo(held, onWaste->count - 1);
      source = onWaste;
    }
    carrying = held.count > 0;
    const int rank = CardRankOfId(held.Last());
    // The foundations cannot change while a card is in hand, so the distances are worked out once,
    // at pick-up, and serve until the card is let go.
    for (int f = 0; f < kCalculationPiles; ++f)
      steps[f] = foundations[f].count > 0
                     ? CCardTable::CalcStepsFromTo(CardRankOfId(foundations[f].Last()), f + 1, rank)
                     : kCalcNotInSequence;
  }

  CarryHeld(table, held, source, carrying, [this] { return DropTarget(); },
            [this](CCardHand* target) { LetGo(target); });
}

// Played is the sum of won and lost games, so a game given up before its end is not counted.
void CCalculation::DrawTableTexts(CCardTable& table) {
  DrawFrameText(table, kNeededLabel, "Next:", kTextColourNormal);
  DrawFrameCount(table, kWonPlace, "Won: %d", wonCount, kTextColourNormal);
  DrawFrameCount(table, kLostPlace, "Lost: %d", lostCount, kTextColourNormal);
  if (result == kCalculationWon)
    DrawFrameText(table, kResultPlace, "Well done!", kTextColourHighlight);
  else if (result == kCalculationLost)
    DrawFrameText(table, kResultPlace, "No moves left", kTextColourHighlight);
  else
    DrawFrameCount(table, kResultPlace, "Played: %d", wonCount + lostCount, kTextColourNormal);
}

int CCardTable::RunCalculation(int reset) {
  // The one game object is built at the first call and lasts until the program ends, so its piles
  // and counts outlive a single call.
  static CCalculation calculation;
  return RunClassicCardScreen(*this, calculation, reset);
}
