// CGame: the falling-card poker game's score panel, with the rising label of the hand just scored
// and the list of the hands behind F3.
#include <algorithm>
#include <cstdint>

#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "MenuTexts.h"
#include "PanelKit.h"

namespace {

constexpr int kBreakdownKey = 61;  // F3

// Design points and sizes (times g_uiScale).
constexpr float kScoreX = 700.0f, kScoreY = 15.0f;
constexpr float kScoreSize = 26.0f;
constexpr float kLabelBaseX = 10.0f, kLabelBaseY = 575.0f;
constexpr float kLabelSize = 18.0f;
constexpr int kLabelStyle = 4;  // the bold face with the outline
constexpr float kValueX[kScoreCounters] = {190, 210, 200, 170, 100, 150, 210, 140, 200};
constexpr float kListLabelX = 560.0f, kListValueX = 750.0f;
constexpr float kListTop = 230.0f, kListStep = 40.0f;
constexpr float kListSize = 21.0f;
constexpr int kListRows = 8;  // counters 0 to 7; the ninth has a label but no row

// The label flies in from the upper right, large, and shrinks onto its place beside the value:
// its offset, rise and growth start at these design values and fall at their rates a second.
// Once one is at or below the minimum it is 0. The label shows for kLabelSeconds.
constexpr float kPopOffsetStart = 300.0f, kPopRiseStart = 240.0f, kPopGrowStart = 30.0f;
constexpr float kPopOffsetRate = 600.0f, kPopRiseRate = 480.0f, kPopGrowRate = 60.0f;
constexpr int kPopMinimum = 1;
constexpr float kLabelSeconds = 2.5f;

// The hands' weights: 5 x (9 x (3 c0 + 2 c2 + c5) + 11 x (c4 + 2 c1) + 4 c7 + 6 c6 + 14 c3 + c8).
int32_t ScoreOf(const int32_t counters[kScoreCounters]) {
  const int64_t c[kScoreCounters] = {counters[0], counters[1], counters[2], counters[3], counters[4],
                                     counters[5], counters[6], counters[7], counters[8]};
  const int64_t score =
      5 * (9 * (3 * c[0] + 2 * c[2] + c[5]) + 11 * (c[4] + 2 * c[1]) + 4 * c[7] + 6 * c[6] + 14 * c[3] + c[8]);
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(score)));
}

// A word that falls at `rate` design units a second: the whole pixels of this frame's fall come
// off the word, the fraction waits in the carry. At or below the minimum the word is 0.
void Fall(int32_t* word, float* carry, float rate) {
  if (*word == 0) return;
  if (g_frameRate > 0.0f) *carry += rate * g_uiScale / g_frameRate;
  const int32_t whole = static_cast<int32_t>(std::min(*carry, 1.0e6f));
  *carry -= static_cast<float>(whole);
  *word -= whole;
  if (*word <= kPopMinimum) {
    *word = 0;
    *carry = 0.0f;
  }
}

}  // namespace

int CGame::DrawScorePanel(const int32_t counters[kScoreCounters]) {
  CTextLayer& text = textLayers[kTextMain];
  ScorePanelState& state = scorePanel;
  const int32_t breakdownShown = scoreBreakdown;

  int changed = 0;
  const int allZero = std::all_of(counters, counters + kScoreCounters, [](int32_t c) { return c == 0; });
  if (allZero) {
    std::fill(state.previous, state.previous + kScoreCounters, 0);
    state.changedIndex = -1;
    state.labelActive = 0;
  } else {
    for (int k = 0; k < kScoreCounters; ++k)
      if (counters[k] != state.previous[k]) {
        changed = 1;
        state.changedIndex = k;
      }
  }

  if (changed) {
    std::copy(counters, counters + kScoreCounters, state.previous);
    popOffset = Scaled(kPopOffsetStart);
    popRise = Scaled(kPopRiseStart);
    popGrow = Scaled(kPopGrowStart);
    state.offsetCarry = state.riseCarry = state.growCarry = 0.0f;
    state.labelTimer = 0.0f;
    state.labelActive = 1;
  }
  const int index = state.changedIndex;
  if (state.labelActive) {
    if (g_frameRate > 0.0f) state.labelTimer += 1.0f / g_frameRate;
    if (state.labelTimer >= kLabelSeconds) state.labelActive = 0;
    Fall(&popOffset, &state.offsetCarry, kPopOffsetRate);
    Fall(&popRise, &state.riseCarry, kPopRiseRate);
    Fall(&popGrow, &state.growCarry, kPopGrowRate);
    if (index >= 0 && index < kScoreCounters) {
      const int y = Scaled(kLabelBaseY);
      if (popGrow == 0) text.DrawNumber(counters[index], Scaled(kValueX[index]), y, Scaled(kLabelSize), helpTextColour);
      text.DrawText(HandName(index), ScaledFrom(popOffset, kLabelBaseX), y - popRise, popGrow + Scaled(kLabelSize),
                    kLabelStyle, helpTextColour, 0);
    }
  }

  if (g_keyState[kBreakdownKey] && g_newKeyLatch) {
    g_newKeyLatch = 0;
    scoreBreakdown = scoreBreakdown + 1 >= 2 ? 0 : scoreBreakdown + 1;
  }

  if (breakdownShown) {
    for (int k = kListRows - 1; k >= 0; --k) {
      const int y = Scaled(kListTop + kListStep * static_cast<float>(k));
      text.DrawText(HandName(k), Scaled(kListLabelX), y, Scaled(kListSize), kTextStyleStandard, helpTextColour, 0);
      text.DrawNumber(counters[k], Scaled(kListValueX), y, Scaled(kListSize), helpTextColour);
    }
  }

  const int32_t score = ScoreOf(counters);
  text.DrawNumber(score, Scaled(kScoreX), Scaled(kScoreY), Scaled(kScoreSize), helpTextColour);
  return score;
}
