// The falling-card poker game's scoring: the poker hand of five cards, and the scan, flash and
// removal of the hands the grid holds.
#include <algorithm>
#include <cmath>

#include "Card.h"
#include "CardTable.h"
#include "Display.h"
#include "GameFlow.h"
#include "GameSettings.h"
#include "Log.h"
#include "PokerDrop.h"
#include "SpriteDrawing.h"

namespace {

constexpr int kHandCards = 5;

// A lower number is a better hand, and the rank less one is its place in pokerCounters: a flush,
// 5, counts in pokerCounters[4].
enum PokerRank {
  kRoyalFlush = 1,
  kStraightFlush = 2,
  kFourOfAKind = 3,
  kFullHouse = 4,
  kFlush = 5,
  kStraight = 6,
  kThreeOfAKind = 7,
  kTwoPair = 8,
  kNoHand = -1,
};
constexpr int kScoredRanks = 8;

// The flash before the removal: the timer grows by the rate a second and the cards go once it
// reaches the flash time; the frames' level pulses between the bounds at the pulse speed.
constexpr float kFlashTime = 1.0f;
constexpr float kFlashRate = 1.0f;
constexpr float kFlashStartLevel = 255.0f;
// Levels a second: the swing from 255 to 60 takes 195 / 700, about 0.28 seconds, so a flash of one
// second makes about three and a half swings.
constexpr float kPulseSpeed = 700.0f;
constexpr float kPulseLow = 60.0f, kPulseHigh = 255.0f;
constexpr uint16_t kFrameColour = 0xF800;
constexpr int kFrameThickness = 4;
constexpr float kFrameOutset = 3.0f;  // design units round the card
constexpr int kRemoved = -1;

// One line of the grid: the column and the place in it of each of its five cards.
struct GridLine {
  int column[kHandCards];
  int place[kHandCards];
};

// Collects the lines whose five places are all filled and returns their number; `lines` needs room
// for 5 + 5 + 2 = 12, which a full grid gives. A column has no gaps, so place k is filled just
// when the count exceeds k. Heights of 1, 2, 3, 4 and 5 give three lines: the last column, the
// bottom row and the rising diagonal.
int FullLines(CCardHand* columns, GridLine* lines) {
  int n = 0;
  auto holds = [&](int c, int k) { return columns[c].count > k; };
  for (int c = 0; c < kPokerColumns; ++c) {
    if (!holds(c, kPokerColumnCards - 1)) continue;
    for (int k = 0; k < kHandCards; ++k) lines[n].column[k] = c, lines[n].place[k] = k;
    ++n;
  }
  for (int r = 0; r < kPokerColumnCards; ++r) {
    int full = 1;
    for (int c = 0; c < kPokerColumns; ++c) full &= holds(c, r);
    if (!full) continue;
    for (int c = 0; c < kHandCards; ++c) lines[n].column[c] = c, lines[n].place[c] = r;
    ++n;
  }
  int rising = 1, falling = 1;
  for (int k = 0; k < kHandCards; ++k) {
    rising &= holds(k, k);
    falling &= holds(kPokerColumns - 1 - k, k);
  }
  if (rising) {
    for (int k = 0; k < kHandCards; ++k) lines[n].column[k] = k, lines[n].place[k] = k;
    ++n;
  }
  if (falling) {
    for (int k = 0; k < kHandCards; ++k) lines[n].column[k] = kPokerColumns - 1 - k, lines[n].place[k] = k;
    ++n;
  }
  return n;
}

// Needs the ids sorted by rising rank. A repeated rank breaks the run, and as the ace ranks high,
// ace to five is not a straight.
int Consecutive(const int32_t* byRank) {
  for (int i = 0; i + 1 < kHandCards; ++i)
    if (CardRankOfId(byRank[i + 1]) != CardRankOfId(byRank[i]) + 1) return 0;
  return 1;
}

}  // namespace

int EvaluatePokerCards(const int32_t ids[5], int32_t marks[5]) {
  std::fill(marks, marks + kHandCards, 0);
  for (int i = 0; i < kHandCards; ++i)
    if (!PlayingCardId(ids[i])) return kNoHand;
  int32_t byRank[kHandCards], bySuit[kHandCards];
  std::copy(ids, ids + kHandCards, byRank);
  std::copy(ids, ids + kHandCards, bySuit);
  SortCardIds(byRank, kHandCards, 0);
  SortCardIds(bySuit, kHandCards, 1);
  // Once sorted by suit, equal suits at both ends mean that all five are the same.
  const int flush = CardSuitOfId(bySuit[0]) == CardSuitOfId(bySuit[kHandCards - 1]);
  const int straight = Consecutive(byRank);
  int perRank[kRankSlots] = {};
  for (int i = 0; i < kHandCards; ++i) ++perRank[CardRankOfId(ids[i])];
  int pairs = 0, threes = 0, fours = 0;
  for (int count : perRank) {
    pairs += count == 2;
    threes += count == 3;
    fours += count == 4;
  }
  int rank = kNoHand, matched = 0;  // matched: the size of the groups that make the hand, 0 all five
  // The tests run from the best hand down, since a hand can pass several: a full house also holds
  // three of a kind. A straight that starts at 10 must end at the ace.
  if (flush && straight && CardRankOfId(byRank[0]) == 10) rank = kRoyalFlush;
  else if (flush && straight) rank = kStraightFlush;
  else if (fours) rank = kFourOfAKind, matched = 4;
  else if (threes && pairs) rank = kFullHouse;
  else if (flush) rank = kFlush;
  else if (straight) rank = kStraight;
  else if (threes) rank = kThreeOfAKind, matched = 3;
  else if (pairs == 2) rank = kTwoPair, matched = 2;
  if (rank == kNoHand) return kNoHand;
  // With 9 9 5 5 K matched is 2, so the four paired cards are marked and the king, alone in its
  // rank, is not.
  for (int i = 0; i < kHandCards; ++i) marks[i] = matched == 0 || perRank[CardRankOfId(ids[i])] == matched;
  return rank;
}

int EvaluatePokerHand(CCardHand& hand) {
  std::fill(hand.madeHands, hand.madeHands + kMadeHandFlags, 0);
  if (hand.count != kHandCards) return kNoHand;
  return EvaluatePokerCards(hand.cards, hand.madeHands);
}

// Reads pokerPhase but leaves changing it to the caller. Phase 1 returns 1 when it marked cards,
// else 0. Phase 2 returns 1 for a flash frame; on the removal it returns 1 if an animating column
// still holds cards and 2 if none does.
int CCardTable::ScorePokerGrid(CCardHand* columns) {
  if (!columns) return 0;
  if (pokerPhase == 1) {
    for (int c = 0; c < kPokerColumns; ++c) std::fill(columns[c].madeHands, columns[c].madeHands + kMadeHandFlags, 0);
    GridLine lines[kPokerColumns + kPokerColumnCards + 2];
    const int lineCount = FullLines(columns, lines);
    int counted = 0;
    // No card is removed until all lines are ranked, so a card where two scoring lines cross can
    // help both: each line adds to its own counter.
    for (int l = 0; l < lineCount; ++l) {
      int32_t ids[kHandCards], marks[kHandCards];
      for (int i = 0; i < kHandCards; ++i) ids[i] = columns[lines[l].column[i]].cards[lines[l].place[i]];
      const int rank = EvaluatePokerCards(ids, marks);
      if (rank < 1 || rank > kScoredRanks) continue;
      ++pokerCounters[rank - 1];
      counted = 1;
      WriteLog("poker drop: a line scores as hand %d", rank);
      for (int i = 0; i < kHandCards; ++i)
        if (marks[i]) columns[lines[l].column[i]].madeHands[lines[l].place[i]] = kRemoved;
    }
    if (!counted) return 0;
    screenTimer = 0.0f;
    RequestPokerSound(*this, kSoundRowRemoved, kRequestStart);
    for (int c = 0; c < kPokerColumns; ++c) {
      for (int k = 0; k < kMadeHandFlags; ++k) {
        if (columns[c].madeHands[k] != kRemoved) continue;
        columns[c].flashLevels[k] = kFlashStartLevel;
        columns[c].flashDirections[k] = -1;
      }
    }
    return 1;
  }
  if (pokerPhase != 2) return 0;

  // A call during a pause still flashes and adds time, but the cards stay until a call finds the
  // game unpaused.
  if (screenTimer >= kFlashTime && !pokerPaused) {
    // The marked cards go, from the highest place down; the cards above fall into place.
    for (int c = 0; c < kPokerColumns; ++c) {
      CCardHand& column = columns[c];
      int removed = 0;
      for (int k = std::min(column.count, kMadeHandFlags) - 1; k >= 0; --k) {
        if (column.madeHands[k] != kRemoved) continue;
        // Going down keeps the lower places valid: with 1 and 3 marked, taking 3 first leaves 1
        // where it was. cards and fall must lose the same entry, and both calls take the old
        // count, so it drops after them.
        RemoveHandEntry(column.cards, column.count, k);
        RemoveFloatEntry(column.fall, column.count, k);
        --column.count;
        ++removed;
      }
      std::fill(column.madeHands, column.madeHands + kMadeHandFlags, 0);
      if (removed == 0) continue;
      column.animating = 1;
      column.y = PokerColumnY(column.count);
    }
    int result = 2;
    for (int c = 0; c < kPokerColumns; ++c) {
      if (!columns[c].animating) continue;
      if (columns[c].count > 0)
        result = 1;
      else
        columns[c].animating = 0;
    }
    return result;
  }

  // The flash: a pulsing red frame round each marked card. The timer always grows, so the flash
  // ends at any frame rate.
  const float rate = CardFrameRate();
  const int outset = static_cast<int>(kFrameOutset * g_uiScale);
  for (int c = 0; c < kPokerColumns; ++c) {
    CCardHand& column = columns[c];
    for (int k = 0; k < std::min(column.count, kMadeHandFlags); ++k) {
      if (column.madeHands[k] != kRemoved) continue;
      float& level = column.flashLevels[k];
      int32_t& direction = column.flashDirections[k];
      // At 70 frames a second a step is 10 levels; the clamps hold the level within 60 to 255
      // however long a frame is.
      level += kPulseSpeed * static_cast<float>(direction) / rate;
      if (level > kPulseHigh) level = kPulseHigh, direction = -1;
      if (level < kPulseLow) level = kPulseLow, direction = 1;
      const int left = static_cast<int>(column.x) - outset;
      // A column of k + 1 cards has its top at the card in place k, so this finds the marked card
      // whatever lies above it.
      const int top = static_cast<int>(PokerColumnY(k + 1)) - outset;
      const HostRect frame{left, top, left + SmallCardWidth() + 2 * outset, top + SmallCardHeight() + 2 * outset};
      DrawRectFrame(g_backBuffer, &frame, kFrameColour, kFrameThickness, static_cast<int>(level));
    }
  }
  screenTimer += kFlashRate / rate;
  return 1;
}
