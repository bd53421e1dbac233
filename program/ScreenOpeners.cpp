#include <string>

#include "GameFlow.h"
#include "Program.h"

// What opens each screen when --screen names it: the same steps the page that normally opens it
// takes first (its request, its layout), then its screen code. One row per screen; a screen joins
// the table when it is built.
namespace {

struct ScreenOpener {
  int code;
  void (*open)();  // the opener's own steps before the screen code is written; may be null
};

const ScreenOpener kOpeners[] = {
    {1, nullptr},  // the falling-block match of --variant (the start-up asked for it)
    // The table screens open fresh on the --variant game's table (the time-trial and mini tables
    // on their first), and lead to a new game, as the high-score browser's would lead back to it.
    {kMainTableScreen, [] { OpenTableScreenDirectly(kMainScoreTable); }},
    {kTrialTableScreen, [] { OpenTableScreenDirectly(kTrialScoreTable); }},
    {kMiniTableScreen, [] { OpenTableScreenDirectly(kMiniScoreTable); }},
    {kResultScreen, OpenResultScreenDirectly},
    {kCheckersScreen, OpenCheckers},  // checkers against the computer, the classic game
    {20, OpenKlondike},               // Klondike, as the card-game chooser opens it
    {kCustomTableScreen, OpenCustomTable},  // a stored custom table, as the chooser's layout list opens it
    {kGinRummyScreen, nullptr},             // Gin Rummy reads its own table
    {kOptionsPageScreen, OpenOptionsPage},  // the match's options page, as its game menu opens it
};

}  // namespace

int OpenScreenDirectly(int code) {
  for (const ScreenOpener& opener : kOpeners) {
    if (opener.code != code) continue;
    if (opener.open) opener.open();
    *g_screenMode = code;
    return 1;
  }
  return 0;
}

const char* DirectScreenCodes() {
  static std::string codes;
  codes.clear();
  for (const ScreenOpener& opener : kOpeners) {
    if (!codes.empty()) codes += ", ";
    codes += std::to_string(opener.code);
  }
  return codes.c_str();
}
