// The frame every classic card screen shares: the call shape, the background and caption inside
// the game object's dialog frame, the gate that holds play back while the in-game menu or the
// rules panel is open, the keys F1, F2 and Escape, the five-entry in-game menu, the rules panel
// with its OK button, and the release latch that turns a held mouse button into one action.
//
// A screen is a CClassicCardGame (its hands, words, deal and play) plus its row of the screen
// table below; its screen routine is one line: RunClassicCardScreen(table, game, reset), with the
// game a function-local static of the routine, so its hands are built on the first call and
// destroyed at exit. One frame, in order:
//   1. the release latch is set while the left button is up, and the click latch cleared then: the
//      table takes its presses through the release latch, so a click it acted on (or the 2 the
//      menu's background entry leaves for "taken, wait for the release") is over once the button
//      is let go, and never reaches the menu or a later screen as a new click;
//   2. once the awaited line of the dialog frame is done: the background (by the table's shared
//      background style: its own picture, the game object's page background, or none) in five
//      pieces inside the frame, the caption, the game's table texts, and the dialog frame as the
//      row says (every frame before or after the caption, or with the table after line 4 moved);
//   3. play (the deal in state 1, then the game's frame) while that line is done, the menu is
//      closed and the rules are dismissed; then the game's steering (Steer) while that line is done
//      and the menu is closed, whether or not the rules show;
//   4. F2 leaves, F1 leaves and asks for the help box, Escape opens the menu, each as the row's
//      key gate allows;
//   5. the menu's result: back, leave, new game, background, rules;
//   6. the rules panel and its OK button while the rules are not dismissed.
// Leaving resets the game first, so the next visit deals a new one. Main thread only.
#pragma once

#include <cstdint>

class CCardTable;

// When a screen draws the dialog frame.
enum CardFrameDrawing {
  kFrameCaptionAfter,   // every frame, between the background and the caption
  kFrameCaptionBefore,  // every frame, after the caption and the table texts
  kFrameWithTable,      // with the table only, after the caption, with line 4 moved first
};

// When F1, F2 and Escape are taken.
enum CardKeyGate {
  kKeysInPlay,          // only while play runs
  kKeysMenuClosed,      // while the awaited line is done and the menu is closed; Escape also
                        // needs the rules dismissed and takes the game flow's g_escapeLatch
  kKeysAlways,          // every frame
  kKeysAlwaysEscapeAfterRules,  // every frame; Escape only once the rules are dismissed
};

// A classic screen's row: its screen code, caption slot, dialog-frame style (drawing) and the
// style the card-game chooser lays the frame out with, the frame line it waits for, how it draws
// the frame and how it takes its keys.
struct CardScreenRow {
  int screenMode;
  int captionSlot;
  int frameStyle;
  int layoutStyle;
  int awaitedLine;
  CardFrameDrawing drawing;
  CardKeyGate keys;
};

// The classic screens with the shared frame, by screen code; null for any other code.
const CardScreenRow* FindCardScreenRow(int screenMode);

// The rules panel: the OK button's label at this design point and size, its box, and the rule
// lines' column, size and their sixteen shared heights (a game with n lines uses the first n).
constexpr int kRulesOkX = 720, kRulesOkY = 480, kRulesOkSize = 20;
constexpr int kRulesOkBoxWidth = 50, kRulesOkBoxHeight = 20;
constexpr int kRuleLineX = 60, kRuleLineSize = 18;
constexpr int kRuleLineHeights = 16;
extern const int kRuleLineY[kRuleLineHeights];

// The background pieces inside the frame, design sizes: the caption band at line 0, three bands
// from line 4 down (at 0, 1 and 2 band heights below it) and the counter band at line 7.
constexpr int kBackgroundPieceWidth = 760;
constexpr int kBackgroundBandHeight = 80;
constexpr int kBackgroundMiddleHeight = 134;

class CClassicCardGame {
 public:
  // The game of that screen code's row (which must exist). State 1 (deal), the rules shown on the
  // first visit, the release latch clear.
  explicit CClassicCardGame(int screenMode);
  virtual ~CClassicCardGame();
  CClassicCardGame(const CClassicCardGame&) = delete;
  CClassicCardGame& operator=(const CClassicCardGame&) = delete;

  // The game's own words cleared and its hands emptied (the reset argument, F1, F2 and the menu's
  // leave entry; the frame sets the state to 1 afterwards).
  virtual void Reset(CCardTable& table) = 0;
  // The menu's new-game entry: by default the same as Reset.
  virtual void NewGame(CCardTable& table) { Reset(table); }
  // State 1: deals the game and sets state 2.
  virtual void Deal(CCardTable& table) = 0;
  // Every later state: one frame of play (the pointer, the presses, the cards drawn).
  virtual void Play(CCardTable& table) = 0;
  // The game's labels and counters, drawn with the table.
  virtual void DrawTableTexts(CCardTable&) {}
  // The part of the game that goes on while the rules panel shows (blackjack bets and plays on,
  // without its cards drawn): each frame the awaited line is done and the menu is closed, after
  // Play. Nothing by default.
  virtual void Steer(CCardTable&) {}

  // A press that acts: the left button is down and the release latch set; the latch is taken.
  int TakePress();

  const CardScreenRow& row;
  int32_t state;           // 1 deal, 2 play (games add states of their own)
  int32_t rulesDismissed;  // 0 while the rules panel shows
  int32_t releaseLatch;    // 1 while the left button has been up since the last action
  // The game's part of the frame.
  const char* const* rules;  // its rule lines (at most kRuleLineHeights)
  int ruleCount;
  int backgroundSteps;       // the menu's background entry steps the style through 0..steps - 1
  int line4Before;           // design y of dialog-frame line 4 before anything is drawn; -1 unmoved
  int line4ForFrame;         // and just before the frame is drawn with the table; -1 unmoved
  int rulesOkY;              // design y of the rules panel's OK button (kRulesOkY but for Golf)
};

// One frame of the game's screen (reset == 0): 1 to stay, 0 to leave (the game reset already). With
// reset != 0 only the game's state is cleared: state 1, and 1 is returned.
int RunClassicCardScreen(CCardTable& table, CClassicCardGame& game, int reset);

// The frame's release latch step, as RunClassicCardScreen takes it (for screens and tests that
// drive a game's Play directly).
void UpdateReleaseLatch(CClassicCardGame& game);
