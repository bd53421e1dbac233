// The two animations of a custom table: the deal out of the stock and the gathering onto one pile.
// Each flies one card at a time in the first work pile; every frame serves at most one pile and
// every flight ends, so both finish on any layout.
#include <algorithm>
#include <cmath>

#include "CardTable.h"
#include "GameFlow.h"
#include "Input.h"

namespace {

constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;

// A left click makes the flights faster (a smaller divisor), a right click slower; each takes the
// click.
void StepDivisor(float* divisor) {
  if (!g_clickLatch) return;
  if (g_mouseState.buttons[kLeftButton]) {
    *divisor -= kFlightDivisorStep;
    if (*divisor < kFlightDivisorFloor) *divisor = kFlightDivisorFloor;
    g_clickLatch = 0;
  } else if (g_mouseState.buttons[kRightButton]) {
    *divisor += kFlightDivisorStep;
    if (*divisor > kFlightDivisorCeiling) *divisor = kFlightDivisorCeiling;
    g_clickLatch = 0;
  }
}

}  // namespace

// The work pile leaves from a design place toward the target's top card: it takes the flight's
// look, and the speeds that bring it there in `divisor` sixtieths of a second on both axes.
void CCardTable::LaunchFlight(int fromX, int fromY, int target, float divisor) {
  CCardPile& work = workPiles[0];
  const CCardPile& to = piles[target];
  work.x = static_cast<float>(fromX);
  work.y = static_cast<float>(fromY);
  work.fanDx = work.fanDy = 0;
  work.unfanned = 1;
  work.velocityX = work.velocityY = work.flightTime = 0.0f;
  work.extentWidth = kCardDesignWidth;
  work.extentHeight = kCardDesignHeight;
  dealFlightTarget = target;
  const float d = std::clamp(std::isfinite(divisor) ? divisor : kDefaultFlightDivisor, kFlightDivisorFloor,
                             kFlightDivisorCeiling);
  flightSpeedX = std::max(std::fabs(GlideAimX(to) - work.x), 1.0f) / d;
  flightSpeedY = std::max(std::fabs(GlideAimY(to) - work.y), 1.0f) / d;
}

// One frame of the flight to dealFlightTarget: drawn while it moves; on arrival the cards join the
// target. 1 when they arrived in this frame.
int CCardTable::FlyWorkPile() {
  CCardPile& work = workPiles[0];
  if (work.Count() == 0) return 0;
  if (dealFlightTarget < 0 || dealFlightTarget >= LivePileCount()) {
    // No target to land on (the layout changed under the flight): the cards go home.
    const int home = work.source >= 0 && work.source < LivePileCount() ? work.source : 0;
    work.MoveAllTo(piles[home], 0, kFaceKeep);
    return 1;
  }
  CCardPile& target = piles[dealFlightTarget];
  if (work.GlideTo(target, 0, 0.0f, 0.0f, flightSpeedX, flightSpeedY)) {
    DrawPile(&work, -1, 0, 0, 0);
    return 0;
  }
  work.MoveAllTo(target, 0, kFaceKeep);
  return 1;
}

void CCardTable::DrawLivePiles() {
  DrawPileMarkers();
  for (int i = 0; i < LivePileCount(); ++i) DrawPile(&piles[i], -1, 0, 0, 0);
}

int CCardTable::AnimateInitialDeal() {
  StepDivisor(&dealDivisor);
  const int live = LivePileCount();
  CCardPile& work = workPiles[0];
  const int stockIndex = dealingPile >= 0 && dealingPile < live ? dealingPile : -1;
  auto wants = [&](int i) { return i != stockIndex && piles[i].Count() < DealTarget(i); };

  // 2. The next pile that still waits for cards, round the table from the cursor.
  if (live > 0) {
    if (dealCursor < 0 || dealCursor >= live) dealCursor = 0;
    for (int pass = 0; pass < live && !wants(dealCursor); ++pass) dealCursor = (dealCursor + 1) % live;
  }

  // 3. Its card leaves the stock.
  if (work.Count() == 0 && stockIndex >= 0 && live > 0 && wants(dealCursor) && piles[stockIndex].Count() > 0) {
    CCardPile& stock = piles[stockIndex];
    CCardPile& target = piles[dealCursor];
    if (target.values[kValueNoRepeatRank] == 1) TurnStockToNewRank(dealCursor);
    const int rank = CardRankOfId(stock.Top());
    if (rank >= 0 && rank < kRankSlots) ++dealCounts[rank][dealCursor];
    const int deal = DealTarget(dealCursor);
    const int faceUp = target.faceUpCount == -1 ? deal : target.faceUpCount;
    const int fromX = stock.lastCardX, fromY = stock.lastCardY;
    stock.MoveCardTo(work, stock.Count() - 1, target.Count() >= deal - faceUp ? kFaceUp : kFaceKeep);
    work.source = stockIndex;
    LaunchFlight(fromX, fromY, dealCursor, dealDivisor);
    dealCursor = (dealCursor + 1) % live;
  }

  // 4. and 5. The table, and the end of the deal: every pile holds its deal count, or the stock has
  // run out (a layout may ask for more cards than the shoe holds).
  DrawLivePiles();
  if (work.Count() == 0) {
    int waiting = 0;
    for (int i = 0; i < live && !waiting; ++i) waiting = wants(i);
    if (!waiting || stockIndex < 0 || piles[stockIndex].Count() == 0) return 0;
  }

  // 6. The card in flight; on arrival the piles waiting for a first rank take its rank.
  const int arriving = work.Count() > 0 ? work.cards[0] : -1;
  if (FlyWorkPile() && dealFlightTarget >= 0 && dealFlightTarget < live &&
      layout.rules[dealFlightTarget].words[kRuleEmptyRank] == kAceRank) {
    const int fixed = AceLowRank(CardRankOfId(arriving));
    for (int i = 0; i < live; ++i)
      if (layout.rules[i].words[kRuleEmptyRank] == kAceRank) layout.rules[i].words[kRuleEmptyRank] = fixed;
  }
  return 1;
}

// A pile that takes no rank twice: the stock's top card goes to the bottom while the pile has had
// its rank. Ruling: when the stock holds no new rank for the pile, each card has been turned once
// and the top card is dealt anyway, so the deal goes on.
void CCardTable::TurnStockToNewRank(int pile) {
  CCardPile& stock = piles[dealingPile];
  const int n = stock.Count();
  for (int turns = 0; turns < n; ++turns) {
    const int rank = CardRankOfId(stock.Top());
    if (rank < 0 || rank >= kRankSlots || dealCounts[rank][pile] == 0) return;
    stock.MoveCardToBottom(n - 1);
  }
}

int CCardTable::AnimateGatherToPile(int target, int rank, int mode) {
  StepDivisor(&gatherDivisor);
  const int live = LivePileCount();
  if (target < 0 || target >= live) return 0;
  CCardPile& work = workPiles[0];
  const int wanted = rank == 1 ? kAceRank : rank;
  // Ruling: a rank gathers every card of that rank, wherever it lies in a pile (the topmost first);
  // the cards above it close up. Without a rank the top cards go.
  auto cardToTake = [&](int i) {
    const CCardPile& p = piles[i];
    if (i == target || p.Count() == 0 || (mode == 1 && p.type == kPileKeptOut)) return -1;
    if (wanted == 0) return p.Count() - 1;
    for (int k = p.Count() - 1; k >= 0; --k)
      if (CardRankOfId(p.cards[k]) == wanted) return k;
    return -1;
  };

  if (dealCursor < 0 || dealCursor >= live) dealCursor = 0;
  for (int pass = 0; pass < live && cardToTake(dealCursor) < 0; ++pass) dealCursor = (dealCursor + 1) % live;
  const int taken = cardToTake(dealCursor);
  if (work.Count() == 0 && taken >= 0) {
    CCardPile& from = piles[dealCursor];
    int fromX = 0, fromY = 0;
    from.CardPlace(taken, &fromX, &fromY);
    from.MoveCardTo(work, taken, kFaceKeep);
    work.source = dealCursor;
    LaunchFlight(fromX, fromY, target, gatherDivisor);
    dealCursor = (dealCursor + 1) % live;
  }

  DrawLivePiles();
  if (work.Count() == 0) {
    int left = 0;
    for (int i = 0; i < live && !left; ++i) left = cardToTake(i) >= 0;
    if (!left) return 0;
  }
  FlyWorkPile();
  return 1;
}
