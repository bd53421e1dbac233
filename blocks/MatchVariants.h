// The falling-block games: which match variant each screen request starts, with which start
// arguments, and the name of every variant's game.
//
// The front end requests the falling-block games as code 34 with a variant (0..8, 9, 10..22, 100;
// RequestTable.h), the information page's practice start as code 9, and the main menu's own
// games as codes 65, 67 and 68. Each of these starts its
// own match variant; the match variant numbers are the set-ups' (1..37, 100, 10001; 0 plays the
// player's own match), so a request's variant and the match's Variant need not be the same
// number. Other codes are not falling-block games of this table.
#pragma once

class CBlockMatch;

struct MatchGameStart {
  int variant;       // the match's Variant
  int resetOptions;  // StartMatch's arguments
  int startKind;
  int keepChoices;
  const char* name;  // the game's name
};

// The match game a screen request starts; 1 when (code, variant) names one.
int LookUpMatchGame(int code, int variant, MatchGameStart* start);
// The screen request that starts match variant `variant` (the other way round); 0 when no request
// starts it (a variant played only through --variant or the player's own set-up).
int FindMatchRequest(int variant, int* code, int* requestVariant);
// Writes the match's Variant and starts the requested game: StartMatch's result, or 0 (nothing
// changed) when the request names no match game.
int StartRequestedGame(CBlockMatch* match, int code, int variant);
// The name of the game a match variant plays; "" for a number without a set-up.
const char* MatchVariantName(int variant);
