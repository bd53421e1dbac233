/*
 * Runs play on a custom card table one frame at a time: the opening deal, lifting, dropping,
 * flights and clicks on the stock. Begin chooses the first state, RunDealing steps the deal and
 * gathering states, and Play does a frame of pointer play. Cards on the move stand in
 * table.workPiles[0]; `carried` says whether the pointer holds them, `flight` and `returnPile`
 * where they go once it does not. TrackPointer must run before Play in a frame, because Play makes
 * its throw from the movement measured there. A click or key that is acted on clears its latch, so
 * one press does not count twice.
 */
#include "TablePlay.h"

#include <algorithm>
#include <cmath>

#include "CardTable.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "SpriteInstance.h"
#include "TableKeys.h"

namespace {

constexpr int kRestartCommand = 100;
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;

// The throw's shape, in design units per sixtieth of a second.
constexpr float kFlickLow = 2.0f, kFlickHigh = 9.0f;
constexpr float kFlickThrow = 14.0f;
constexpr float kFlickCrossX = 7.0f;   // a flick to the right stays one while |vy| is below this
constexpr float kFlickCrossXLeft = 5.0f;
// A flick up or down counts only while |vx| is below this, tested after the sideways step has set
// vx.
constexpr float kFlickCrossY = 7.0f;
constexpr float kThrowLimit = 45.0f;
// A release slower than this on both axes lets cards go where the rules are not enforced.
constexpr float kGentleRelease = 1.0f;

int LeftDown() { return g_mouseState.buttons[kLeftButton] != 0; }
int RightDown() { return g_mouseState.buttons[kRightButton] != 0; }

float PointerUnitsX() { return PileUnits(g_pointerX); }
float PointerUnitsY() { return PileUnits(g_pointerY); }

int Floor(float value) { return static_cast<int>(std::floor(value)); }

// The overlap area of two design rectangles, 0 when they do not meet.
long long OverlapArea(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  const long long w = std::min<long long>(x1 + w1, x2 + w2) - std::max(x1, x2);
  const long long h = std::min<long long>(y1 + h1, y2 + h2) - std::max(y1, y2);
  // Both spans are tested before multiplying, since two rectangles apart on both axes give two
  // negative spans whose product would look like a real area.
  return w > 0 && h > 0 ? w * h : 0;
}

int LivePile(const CCardTable& table, int pile) { return pile >= 0 && pile < table.LivePileCount(); }

}  // namespace

// Lifts a slow flick to the fixed throw speed and caps fast ones. The sideways test runs first and
// its result feeds the vertical one, so one flick is not boosted on both axes: (5, 3) becomes (14,
// 3), because 14 is no longer below 7. (3, 8) keeps its x, as 8 is too much cross movement, and
// becomes (3, 14). Infinite input is clamped to 45, while a NaN passes through the clamp and is
// turned into 0 at the end.
void ShapeThrow(float* vx, float* vy) {
  float x = *vx, y = *vy;
  if (x >= kFlickLow && x <= kFlickHigh && std::fabs(y) < kFlickCrossX)
    x = kFlickThrow;
  else if (x >= -kFlickHigh && x <= -kFlickLow && std::fabs(y) < kFlickCrossXLeft)
    x = -kFlickThrow;
  x = std::clamp(x, -kThrowLimit, kThrowLimit);
  if (std::fabs(x) < kFlickCrossY) {
    if (y >= kFlickLow && y <= kFlickHigh)
      y = kFlickThrow;
    else if (y >= -kFlickHigh && y <= -kFlickLow)
      y = -kFlickThrow;
  }
  y = std::clamp(y, -kThrowLimit, kThrowLimit);
  *vx = std::isfinite(x) ? x : 0.0f;
  *vy = std::isfinite(y) ? y : 0.0f;
}

// Answers 1 once for a restart asked for by Shift+R or through g_nextScreen. Both requests are
// cleared together, so a key press and a command arriving in the same frame make one restart.
int TakeRestartCommand() {
  const int shiftR = g_newKeyLatch && KeyHeld(kKeyR) && ShiftHeld();
  if (!shiftR && g_nextScreen != kRestartCommand) return 0;
  g_nextScreen = -1;
  g_newKeyLatch = 0;
  return 1;
}

// Returns 1 while the message should stay. The caller owns the timer and starts it from zero; each
// call adds one frame's time. Escape or a left click ends the message early and is used up here,
// so the click that dismisses it does not also lift a card.
int StayForMessage(float* timer, float seconds) {
  *timer += 1.0f / CardFrameRate();
  const int escape = g_newKeyLatch && g_keyState[kKeyEscape];
  const int click = LeftDown() && g_clickLatch;
  if (escape) g_newKeyLatch = 0;
  if (click) g_clickLatch = 0;
  return !escape && !click && *timer <= seconds;
}

// The pointer history survives the reset, so the next TrackPointer still measures from the last
// known position.
void CTablePlay::Reset() {
  const int seen = pointerSeen, px = lastPointerX, py = lastPointerY;
  *this = CTablePlay{};
  pointerSeen = seen;
  lastPointerX = px;
  lastPointerY = py;
}

void CTablePlay::TrackPointer() {
  if (pointerSeen) {
    // Movement per frame is rescaled so that the same hand speed gives the same throw at any frame
    // rate. With a glide rate of 60, 3 units in one frame at 120 frames a second count as 6.
    const float perSixtieth = CardFrameRate() / kGlideFrameRate;
    moveX = PileUnits(g_pointerX - lastPointerX) * perSixtieth;
    moveY = PileUnits(g_pointerY - lastPointerY) * perSixtieth;
  } else {
    // The first call has no earlier position to measure from, and a difference from zero would
    // look like a violent throw.
    moveX = moveY = 0.0f;
  }
  lastPointerX = g_pointerX;
  lastPointerY = g_pointerY;
  pointerSeen = 1;
}

void CTablePlay::Begin(CCardTable& table, int dealtAtOnce) {
  Reset();
  table.dealCursor = 0;
  // Without a dealing pile there is nothing to animate from, so such a table goes straight to
  // play.
  state = dealtAtOnce || table.dealingPile < 0 ? kPlayPlaying : kPlayDealing;
}

// Returns 1 only in the frame the deal ends, even when the gathering of a rank still follows. A
// redeal passes through regathering and shuffling back into the dealing state, so it reports its
// end in the same way.
int CTablePlay::RunDealing(CCardTable& table) {
  if (state == kPlayDealing) {
    if (table.AnimateInitialDeal()) return 0;
    table.dealCursor = 0;
    state = table.layout.gatherRank != 0 && table.gatheringPile >= 0 ? kPlayGatheringRank : kPlayPlaying;
    return 1;
  }
  if (state == kPlayGatheringRank) {
    if (!table.AnimateGatherToPile(table.gatheringPile, table.layout.gatherRank, 0)) state = kPlayPlaying;
    return 0;
  }
  if (state == kPlayRegathering) {
    if (!table.AnimateGatherToPile(table.dealingPile, 0, 1)) {
      if (LivePile(table, table.dealingPile)) table.ShufflePile(&table.piles[table.dealingPile]);
      // The deal starts again from the first step; the cursor must be back at 0 before the dealing
      // state is entered.
      table.dealCursor = 0;
      state = kPlayDealing;
    }
  }
  return 0;
}

// Only later piles can cover this one, because DrawTable paints them in index order. The whole
// rectangles are compared, whatever the pointer's position.
int CTablePlay::Covered(const CCardTable& table, int pile) const {
  const CCardPile& p = table.piles[pile];
  for (int j = pile + 1; j < table.LivePileCount(); ++j) {
    const CCardPile& later = table.piles[j];
    if (later.Count() == 0) continue;
    if (RectsOverlap(Floor(p.x), Floor(p.y), p.Width(), p.Height(), Floor(later.x), Floor(later.y), later.Width(),
                     later.Height()))
      return 1;
  }
  return 0;
}

// Fills either the hover pair or the drop pair, depending on whether the work pile holds cards.
// Without moving cards the first pile hit wins and ends the search; with them all piles are
// compared.
void CTablePlay::FindTargets(CCardTable& table, const TablePlayStyle& style) {
  hoverPile = hoverCard = dropTarget = dropCard = -1;
  const CCardPile& work = table.workPiles[0];
  const int moving = work.Count() > 0;
  long long bestArea = 0;
  for (int i = 0; i < table.LivePileCount(); ++i) {
    if (table.PileOutOfPlay(i)) continue;
    CCardPile& p = table.piles[i];
    int index = -1;
    if (!moving) {
      if (!p.HitTestCard(g_pointer, &index, 0)) continue;
      // A pile that checks whether it is covered loses the hit to a later pile over it.
      if (p.coveredCheck == 1 && Covered(table, i)) continue;
      hoverPile = i;
      hoverCard = index;
      return;
    }
    if (!p.OverlapsDropTarget(work, &index, 0) || !Allows(style.mayDrop, i)) continue;
    if (p.coveredCheck == 1 && Covered(table, i)) continue;
    // The cards go where they cover most, so a card let go over a corner of a neighbour lands on
    // the pile it is mostly over.
    const long long area = OverlapArea(Floor(work.x), Floor(work.y), work.Width(), work.Height(), Floor(p.x),
                                       Floor(p.y), p.Width(), p.Height());
    // The first candidate is taken even with an area of 0. After that only a strictly larger area
    // wins, so on a tie the pile with the lower index stays the target.
    if (dropTarget < 0 || area > bestArea) {
      dropTarget = i;
      dropCard = index;
      bestArea = area;
    }
  }
}

void CTablePlay::DrawTable(CCardTable& table, const TablePlayStyle& style) {
  table.DrawPileMarkers();
  CCardPile& work = table.workPiles[0];
  for (int i = 0; i < table.LivePileCount(); ++i) {
    CCardPile& p = table.piles[i];
    // Piles beyond a closed gap hold nothing to show.
    if (p.Count() == 0 && table.PileOutOfPlay(i)) continue;
    int selected = -1, red = 0;
    if (i == hoverPile) selected = hoverCard;
    if (carried && i == dropTarget && p.type != kPileStock) {
      selected = dropCard;
      // Red marks a drop that CanDropOn refuses. It is also shown where the rules are not
      // enforced, although a gentle release can still place the cards there.
      red = !singleCard && !style.oneCardLifts && !table.CanDropOn(work, i);
    }
    table.DrawPile(&p, selected, 0, red, i == style.faceDownPile);
  }
}

int CTablePlay::CardsMoving(const CCardTable& table) const { return carried || table.workPiles[0].Count() > 0; }

// Nobody holds the cards after a load, so any left in the work pile count as flying home. With
// returnPile at -1, FlyOrGlide sends them to work.source, or to pile 0 if that is not live.
void CTablePlay::AfterLoad() {
  carried = singleCard = 0;
  returnPile = -1;
  flight = kFlightHome;
  hoverPile = hoverCard = dropTarget = dropCard = -1;
  state = kPlayPlaying;
}

// Moves one card, or the run from `first` up, into the work pile and starts carrying it. It
// refuses while the work pile still holds cards, since two lifts would mix there.
int CTablePlay::Lift(CCardTable& table, int pile, int first, int oneCard) {
  if (!LivePile(table, pile)) return 0;
  CCardPile& from = table.piles[pile];
  CCardPile& work = table.workPiles[0];
  if (work.Count() > 0 || first < 0 || first >= from.Count()) return 0;
  const int moved = oneCard ? from.MoveCardTo(work, first, kFaceUp) : from.MoveCardsTo(work, first, kFaceUp);
  if (!moved) return 0;
  work.x = static_cast<float>(from.grabX);
  work.y = static_cast<float>(from.grabY);
  work.fanDx = from.fanDx;
  work.fanDy = from.fanDy;
  work.unfanned = from.fanDx == 0 && from.fanDy == 0;
  // The work pile is reused for every lift, so values left by an earlier use are cleared; 0 here
  // fans all the carried cards.
  work.values[kValueFannedTop] = 0;
  work.values[kValueWholePile] = 0;
  work.extentWidth = kCardDesignWidth;
  work.extentHeight = kCardDesignHeight;
  work.velocityX = work.velocityY = work.flightTime = 0.0f;
  work.source = pile;
  returnPile = pile;
  flight = kFlightHome;
  singleCard = oneCard;
  // Keeps the distance from pointer to card so the card does not jump under the pointer. A card at
  // 100 gripped at 112 gives -12, and with the pointer at 150 it is placed at 138.
  grabX = work.x - PointerUnitsX();
  grabY = work.y - PointerUnitsY();
  carried = 1;
  return 1;
}

// Makes the gathering pile the new home of whatever the work pile holds. The throw is zeroed so it
// does not carry into this flight, and kFlightSending keeps the cards from being caught by the
// pointer or dropped on piles they pass.
void CTablePlay::SendToGathering(CCardTable& table) {
  CCardPile& work = table.workPiles[0];
  returnPile = table.gatheringPile;
  work.source = table.gatheringPile;
  work.velocityX = work.velocityY = work.flightTime = 0.0f;
  flight = kFlightSending;
}

// Puts the work pile on `pile` and carries out its drop action. Callers run CanDropOn for the same
// pile immediately before, and table.judgePile is read here on that footing. `accepted` is 0 for a
// gentle drop against the rules, which then does not pass on the lock.
void CTablePlay::DropOn(CCardTable& table, int pile, int accepted) {
  if (!LivePile(table, pile)) return;
  CCardPile& target = table.piles[pile];
  CCardPile& work = table.workPiles[0];
  carried = 0;
  // A drop judged by a kept-out pile locks the pile it lands on too.
  const int judge = table.judgePile;
  if (accepted && table.layout.rules[pile].words[kRuleInheritLock] == 1 && LivePile(table, judge) &&
      table.piles[judge].type == kPileKeptOut)
    target.type = kPileKeptOut;
  const int gathering = table.gatheringPile;
  const int action = target.values[kValueDropAction];
  // An empty target has no landed-on card, so every action falls back to a plain drop there, as it
  // does without a live gathering pile or on the gathering pile itself.
  const int sends = (action == 1 || action == 2 || action == 3) && target.Count() > 0 && LivePile(table, gathering) &&
                    gathering != pile;
  if (!sends) {
    table.MoveAllCards(&work, &target);
  } else if (action == 1) {
    SendToGathering(table);
  } else if (action == 2) {
    // The carried cards stay; the card they landed on goes on to the gathering pile.
    const int landedOn = target.Count() - 1;
    // Index and place are taken before the carried cards arrive. With 5 cards in the target the
    // landed-on card is 4, and it is still 4 when more lie above it.
    int fromX = 0, fromY = 0;
    target.CardPlace(landedOn, &fromX, &fromY);
    table.MoveAllCards(&work, &target);
    target.MoveCardTo(work, landedOn, kFaceUp);
    work.x = static_cast<float>(fromX);
    work.y = static_cast<float>(fromY);
    work.fanDx = work.fanDy = 0;
    work.unfanned = 1;
    SendToGathering(table);
  } else {
    // The card landed on goes first, the carried cards after it.
    work.InsertCardFrom(target, 0, kFaceUp);
    SendToGathering(table);
  }
  if (table.layout.closeGaps) table.CloseAllPileGaps();
}

void CTablePlay::InsertOn(CCardTable& table, int pile, int below) {
  if (!LivePile(table, pile)) return;
  CCardPile& target = table.piles[pile];
  CCardPile& work = table.workPiles[0];
  carried = 0;
  // With `below` at -1 the cards go in at the bottom, which also serves an empty pile. The index
  // does not advance, so each card goes in beneath the one inserted before it. Cards that
  // InsertCardFrom refuses stay in the work pile and fly home.
  int at = below + 1;
  while (work.Count() > 0 && target.InsertCardFrom(work, at, kFaceKeep)) {
  }
  // A pile emptied by the lift leaves a gap to close.
  if (work.Count() == 0 && table.layout.closeGaps) table.CloseAllPileGaps();
}

void CTablePlay::Release(CCardTable& table, const TablePlayStyle& style, TablePlayEvents* events) {
  carried = 0;
  CCardPile& work = table.workPiles[0];
  const int single = singleCard || style.oneCardLifts;
  // Returning here leaves the cards in the work pile, and Play sends them home in the same frame.
  // A run let go over its own pile takes that way too, while a single card may be put back at
  // another place in it.
  if (dropTarget < 0 || (dropTarget == returnPile && !single) || !Allows(style.mayDrop, dropTarget)) return;
  if (single) {
    // Above the card under the pointer, else above the card the cards cover.
    int below = dropCard;
    int pointed = -1;
    if (table.piles[dropTarget].HitTestCard(g_pointer, &pointed, 1)) below = pointed;
    InsertOn(table, dropTarget, below);
    events->landedOn = dropTarget;
    return;
  }
  const int accepted = table.CanDropOn(work, dropTarget);
  // The velocity is the one stored in the last frame the button was down, so cards thrown across a
  // pile are not placed against its rules.
  const int gentle = !table.layout.rulesEnforced && std::fabs(work.velocityX) < kGentleRelease &&
                     std::fabs(work.velocityY) < kGentleRelease;
  if (accepted || gentle) {
    DropOn(table, dropTarget, accepted);
    events->landedOn = dropTarget;
  }
}

void CTablePlay::FlyOrGlide(CCardTable& table, const TablePlayStyle& style, TablePlayEvents* events) {
  CCardPile& work = table.workPiles[0];
  if (flight == kFlightDealt) {
    if (table.FlyWorkPile()) events->cameHome = table.dealFlightTarget;
    return;
  }
  const int live = table.LivePileCount();
  if (live == 0) {
    // With no live pile there is no home to reach, so the cards are discarded.
    work.count = 0;
    return;
  }
  int home = LivePile(table, returnPile) ? returnPile : work.source;
  if (!LivePile(table, home)) home = 0;
  // Cards on their way home drop on a pile they pass that takes them.
  const int single = singleCard || style.oneCardLifts;
  if (flight == kFlightHome && !single && dropTarget >= 0 && dropTarget != work.source &&
      Allows(style.mayDrop, dropTarget) && table.CanDropOn(work, dropTarget)) {
    DropOn(table, dropTarget, 1);
    events->landedOn = dropTarget;
    if (work.Count() == 0) return;
  }
  if (work.GlideTo(table.piles[home], 1, 0.0f, 0.0f, 0.0f, 0.0f)) return;
  table.MoveAllCards(&work, &table.piles[home]);
  events->cameHome = home;
}

// The targets found at the start serve the whole frame, for the lift as well as the release. The
// work pile is drawn after the table so that moving cards lie on top.
TablePlayEvents CTablePlay::Play(CCardTable& table, const TablePlayStyle& style) {
  TablePlayEvents events;
  CCardPile& work = table.workPiles[0];

  // a. and b. What the pointer or the cards in flight are over, and the table.
  FindTargets(table, style);
  DrawTable(table, style);

  // c. A click on the stock, or a lift.
  const int button = LeftDown() || RightDown();
  if (hoverPile >= 0 && button && g_clickLatch && !CardsMoving(table)) {
    CCardPile& pile = table.piles[hoverPile];
    if (hoverPile == table.dealingPile) {
      g_uiClickFlag = 1;
      g_clickLatch = 0;
      // The click is only reported; dealing from the stock is left to ClickStock.
      events.stockClicked = 1;
    } else if (pile.Count() > 0) {
      g_uiClickFlag = 1;
      g_clickLatch = 0;
      const int whole = pile.values[kValueWholePile] == 1;
      // The right button alone lifts one card out of a pile, unless the pile lifts only as a
      // whole.
      const int oneCard = !whole && (style.oneCardLifts || (RightDown() && !LeftDown()));
      const int first = whole ? 0 : hoverCard;
      // The click is already used up here, so a refused lift is not tried again while the button
      // stays down.
      const int allowed = !table.layout.rulesEnforced || style.oneCardLifts || table.CanMoveRun(hoverPile, first);
      if (allowed && Allows(style.mayLift, hoverPile) && Lift(table, hoverPile, first, oneCard))
        events.liftedFrom = hoverPile;
    }
  }

  // d. A press on cards in flight home carries them again.
  if (!carried && work.Count() > 0 && flight == kFlightHome && button &&
      SpriteInRect(&g_pointer, PilePixels(work.x), PilePixels(work.y), PilePixels(kCardDesignWidth),
                   PilePixels(kCardDesignHeight))) {
    carried = 1;
    grabX = work.x - PointerUnitsX();
    grabY = work.y - PointerUnitsY();
  }

  // e. and f. The carried cards follow the pointer with its movement as their throw, until they
  // are let go.
  if (carried) {
    if (button) {
      work.x = PointerUnitsX() + grabX;
      work.y = PointerUnitsY() + grabY;
      float vx = moveX, vy = moveY;
      ShapeThrow(&vx, &vy);
      work.velocityX = vx;
      work.velocityY = vy;
      work.flightTime = 0.0f;
    } else {
      Release(table, style, &events);
    }
  }

  // g. Cards nobody carries fly on.
  if (!carried && work.Count() > 0) FlyOrGlide(table, style, &events);
  if (work.Count() > 0 && flight != kFlightDealt) table.DrawPile(&work, -1, 0, 0, 0);
  if (work.Count() == 0) {
    flight = kFlightHome;
    if (!style.oneCardLifts) singleCard = 0;
  }
  return events;
}

// Returns 1 only when a redeal starts. Redeals come first: while any remain, an empty stock
// regathers the table, and piles give their cards back one by one only after that.
int CTablePlay::ClickStock(CCardTable& table) {
  if (!LivePile(table, table.dealingPile)) return 0;
  CCardPile& stock = table.piles[table.dealingPile];
  // Ruling: one click makes one redeal, and only once the stock is empty.
  if (stock.Count() == 0 && table.redealCount < table.layout.redealLimit) {
    ++table.redealCount;
    table.dealCursor = 0;
    state = kPlayRegathering;
    return 1;
  }
  // Decided once before the loop, because dealing can empty the stock midway. With 2 cards left
  // and piles taking 3 and 1, the first gets 2 and the second none, and no pile refills the stock
  // in the same click.
  const int dealing = stock.Count() > 0;
  for (int i = 0; i < table.LivePileCount(); ++i) {
    if (i == table.dealingPile) continue;
    CCardPile& pile = table.piles[i];
    const int perClick = pile.values[kValueCardsPerClick];
    if (perClick < 1) continue;
    if (dealing) {
      if (table.layout.onePilePerClick && pile.Count() > 0) continue;
      const int n = std::min(perClick, stock.Count());
      for (int k = 0; k < n; ++k) stock.MoveCardTo(pile, stock.Count() - 1, kFaceUp);
      if (table.layout.onePilePerClick) break;
    } else {
      const int limit = pile.values[kValueRefillLimit];
      // A limit of 1 lets the pile give its cards back once: the counter goes from 0 to 1 and then
      // blocks it. A limit of 0 blocks it from the start, and -1 does not count.
      if (pile.Count() == 0 || (limit != -1 && table.refillCounters[i] >= limit)) continue;
      if (pile.MoveAllTo(stock, 1, kFaceDown)) ++table.refillCounters[i];
    }
  }
  return 0;
}
