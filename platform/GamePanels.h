// What the game object's shared panels and menus keep between frames, besides the panels' line
// layouts: the score panel's memory of the last counters and its rising label, the option words
// the options panel and the options menu edit, and the menus' globals. The routines are CGame's
// (Game.h); the panel kit they are drawn with is PanelKit.h.
#pragma once

#include <cstdint>

// The score panel's nine counters (the falling-card poker game's hands, best first).
constexpr int kScoreCounters = 9;

// The score panel across calls: the counters of the previous call, the counter that changed last
// (-1 none), the rising label's timer and whether it shows, and the fractions of a pixel the
// label's offset, rise and growth still owe their decrements.
struct ScorePanelState {
  int32_t previous[kScoreCounters];
  int32_t changedIndex;
  float labelTimer;  // seconds the label has shown
  int32_t labelActive;
  float offsetCarry, riseCarry, growCarry;
};

// The words of the main playfield's settings record that the options panel and the options menu
// step and read. The record belongs to the falling-block layer; the start-up points these at its
// words, so the menus need not know its layout. A null word is a row that is not shown.
struct MenuOptionWords {
  float* turnSpeed;
  float* sideSpeed;
  float* fallSpeed;
  int32_t* softDropSpeed;
  const float* startFallSpeed;  // the lowest fall speed the options menu steps down to
  const int32_t* topOutRule;    // 0: a top-out ends the game (the options menu's quit caption)
};

// 1 while the options menu (RunModalMenu mode 2) shows its list of card games; the game flow opens
// it, the list closes it on any press of the left button.
extern int32_t g_cardListOpen;
// The repeat timers of the value rows: the options menu's and the options panel's.
extern float g_menuRepeatTimer;
extern float g_panelRepeatTimer;
// While non-zero the options panel's entries are not lit under the pointer.
extern int32_t g_panelHoverOff;
