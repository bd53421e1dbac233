#include "BlackHole.h"

#include <algorithm>

#include "Card.h"
#include "CardIds.h"
#include "CardTable.h"
#include "Game.h"
#include "GamePointer.h"
#include "Input.h"
#include "Log.h"
#include "PageText.h"
#include "PanelKit.h"
#include "SolitaireKit.h"

namespace {

const char* const kBlackHoleRules[] = {
    "Every card but the ace of clubs lies face up in seventeen fans of three.",
    "The ace of clubs starts the black hole in the middle of the table.",
    "Click the top card of a fan to drop it into the hole when its rank is",
    "one above or one below the card on top of the hole, whatever the suit.",
    "The ace sits between the king and the two: it takes both, and both take it.",
    "Try to get all 52 cards into the hole. Escape opens the menu, F2 leaves.",
};
constexpr int kBlackHoleRuleCount = sizeof(kBlackHoleRules) / sizeof(kBlackHoleRules[0]);

// The layout's design measures: the gaps beside and under a card that make the pitches, and how
// far the rows stand above the hole.
constexpr int kColumnGap = 50, kRowGap = 20;
constexpr int kColumns = 5;
constexpr int kHoleColumn = 2;
// Rows 1 and 2 skip the hole's column.
constexpr int kSideColumns[] = {0, 1, 3, 4};
// The line under the table once every card is in the hole.
constexpr int kDoneY = 470, kDoneSize = 24;

}  // namespace

int BlackHoleTakes(int holeRank, int rank) {
  if (holeRank < 2 || holeRank > kAceRank) return 0;
  const int above = holeRank == kAceRank ? 2 : holeRank + 1;
  const int below = holeRank == 2 ? kAceRank : holeRank - 1;
  return rank == above || rank == below;
}

void BlackHoleFanPlace(int fan, int* x, int* y) {
  const int cardWidth = Scaled(kCardDesignWidth), cardHeight = Scaled(kCardDesignHeight);
  const int columnPitch = Scaled(kColumnGap) + cardWidth;
  const int rowPitch = Scaled(kRowGap) + cardHeight;
  const int column0 = Scaled(kBlackHoleX) - kHoleColumn * columnPitch;
  const int row0 = Scaled(kBlackHoleY) - Scaled(kRowGap) - cardHeight -
                   Scaled(kBlackHoleK * (kCardDesignHeight - kRowGap));
  int column = 0, row = 0, left = column0;
  if (fan < kColumns) {
    column = fan;
  } else if (fan < kColumns + 8) {
    row = fan < kColumns + 4 ? 1 : 2;
    column = kSideColumns[(fan - kColumns) % 4];
  } else {
    // Row 3 stands between the columns above it.
    row = 3;
    column = std::clamp(fan - (kColumns + 8), 0, 3);
    left = column0 + cardWidth - Scaled(kBlackHoleK * (kCardDesignWidth - kColumnGap));
  }
  if (x) *x = left + column * columnPitch;
  if (y) *y = row0 + row * rowPitch;
}

CBlackHole::CBlackHole() : CClassicCardGame(kBlackHoleScreen), hovered(-1) {
  rules = kBlackHoleRules;
  ruleCount = kBlackHoleRuleCount;
  line4Before = kBlackHoleLine4;
  line4ForFrame = kBlackHoleLine4;
}

// The flight is emptied too: a card still gliding at a reset would otherwise land in the next
// game's hole, which deals that card again.
void CBlackHole::Reset(CCardTable&) {
  for (CCardHand& fan : fans) fan.Clear();
  hole.Clear();
  flight.Clear();
  hovered = -1;
}

void CBlackHole::Deal(CCardTable& table) {
  Reset(table);
  table.ShuffleDeck(1);
  hole.x = static_cast<float>(Scaled(kBlackHoleX));
  hole.y = static_cast<float>(Scaled(kBlackHoleY));
  hole.layoutKind = kHandStacked;
  hole.stackLimit = kBlackHoleBacks;
  hole.stack.SetImage(0, 0, table.CardBackPicture());
  hole.drawnX = static_cast<int>(hole.x);
  hole.drawnY = static_cast<int>(hole.y);
  int ace = -1;
  table.TakeDeckCard(&ace, kAceRank, 3);
  if (PlayingCardId(ace)) hole.Append(ace);
  for (int f = 0; f < kBlackHoleFans; ++f) {
    CCardHand& fan = fans[f];
    int x = 0, y = 0;
    BlackHoleFanPlace(f, &x, &y);
    fan.x = static_cast<float>(x);
    fan.y = static_cast<float>(y);
    fan.layoutKind = kHandFanned;
    fan.fanDx = Scaled(kBlackHoleFanStep);
    fan.fanDy = 0;
    for (int k = 0; k < kBlackHoleFanCards; ++k) table.DealDeckCardToHand(&fan);
    // The hover reads where each fan's top card was drawn: it stands there from the deal on, so
    // the first frame of play does not test the last game's places.
    fan.drawnX = x + (fan.count - 1) * fan.fanDx;
    fan.drawnY = y;
  }
  flight.layoutKind = kHandFanned;
  state = 2;
  WriteLog("black hole: dealt");
}

void CBlackHole::Play(CCardTable& table) {
  CCard* cards = table.cards;
  hovered = -1;
  for (int f = 0; f < kBlackHoleFans && hovered < 0; ++f)
    if (fans[f].count > 0 && PointerOnCard(fans[f].drawnX, fans[f].drawnY)) hovered = f;

  for (int f = 0; f < kBlackHoleFans; ++f)
    if (fans[f].count > 0) fans[f].Draw(cards, f == hovered ? fans[f].count - 1 : -1, 0);
  hole.Draw(cards, -1, 0);

  // A move: only one card is in flight at a time, and a card that does not fit keeps the press
  // for a slide onto one that does.
  if (hovered >= 0 && flight.count == 0 && g_mouseState.buttons[0] && releaseLatch) {
    CCardHand& fan = fans[hovered];
    if (BlackHoleTakes(CardRankOfId(hole.Last()), CardRankOfId(fan.Last()))) {
      flight.x = static_cast<float>(fan.drawnX);
      flight.y = static_cast<float>(fan.drawnY);
      fan.MoveCardsTo(flight, fan.count - 1);
      releaseLatch = 0;
    }
  }

  // The flight glides to the hole's top card and joins the hole on arrival.
  if (flight.count > 0) {
    if (flight.GlideToward(static_cast<float>(hole.drawnX), static_cast<float>(hole.drawnY))) {
      flight.Draw(cards, -1, 0);
    } else {
      flight.MoveCardsTo(hole, 0);
      if (hole.count == kPlayingCards) WriteLog("black hole: every card is in the hole");
    }
  }

  if (hole.count == kPlayingCards) {
    if (CTextLayer* text = table.MainText())
      DrawCentred(*text, "Every card is in the hole!", 0, 800, kDoneY, kDoneSize, kTextColourHighlight);
  }
}

int CCardTable::RunBlackHole(int reset) {
  static CBlackHole blackHole;
  return RunClassicCardScreen(*this, blackHole, reset);
}
