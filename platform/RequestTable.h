// What a screen request names: the game of each request code and variant, its main high-score
// table, and the main table of the game being played (g_currentMainTable).
//
// The codes, as the pages issue them:
//   0..31, 33, 56, 57 (variant 0)  the single game whose main table has the same number
//   34, v                          the falling-block game in variant v: v 0..8 keep main tables
//                                  34..42, v 10..22 tables 43..55, v 100 table 32; v 9 (started
//                                  from the information pages) keeps no main table
//   65 (0), 67 (0), 68 (0)         main-menu entries that come with screen codes 32, 18 and 33
//   66, n (n 0..32)                time-trial game n, kept in time-trial table n, screen code 13
// Any other pair names nothing. Table 32 has no single game of its own: its game is (34, 100), and
// (32, 0) is not a request.
#pragma once

#include <cstdint>

constexpr int kMainTablesInUse = 58;  // main tables 0..57; the sets hold 80, 58..79 stay empty
constexpr int kTimeTrialGames = 33;

enum GameRequestKind {
  kRequestNothing = 0,    // not a request the program knows
  kRequestSingleGame,     // code c: the game of main table c
  kRequestVariantGame,    // code 34: the falling-block game in a variant
  kRequestTimeTrial,      // code 66: a time-trial game
  kRequestMenuEntry,      // codes 65, 67, 68
};

struct GameRequestTarget {
  GameRequestKind kind;
  int game;        // the single game's code, the variant of code 34, the time-trial game
  int mainTable;   // 0..57, or -1 for a game without a main table
  int trialTable;  // the time-trial table, or -1
  int screenMode;  // the screen code the page writes with the request, or -1 when it varies
};

// The main table of the game played last, which the main qualification ranks in: always within
// 0..57 (0 at start).
extern int32_t g_currentMainTable;
// The kind (GameRequestKind) of the last request the game flow took; kRequestNothing at start. A
// time-trial game is the one about to be played while it is kRequestTimeTrial (the backdrop
// editor lays out its shorter border then).
extern int32_t g_lastRequestKind;

// Fills *target for (code, variant); 0 (and a target of kind kRequestNothing) when the pair names
// nothing.
int LookUpGameRequest(int code, int variant, GameRequestTarget* target);
// g_currentMainTable := table when the table is one of those in use; 0 (unchanged) otherwise.
int SetCurrentMainTable(int table);
// The game flow's part of taking a request for now: a game with a main table makes that table the
// current one. 0, with a logged reason, for a pair that names nothing.
int ApplyGameRequest(int code, int variant);
