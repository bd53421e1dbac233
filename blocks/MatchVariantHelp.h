// The help of each falling-block game: the help box topic of its kind of game (HelpBox.h) and the
// lines of its own that the topic shows under the game's name (HelpDetail), so that the help of a
// match says how that variant is played.
#pragma once

struct MatchVariantHelp {
  int variant;
  int topic;
  const char* lines[2];  // null where the topic's own line stands
};

// The help of a match variant; a number without a set-up gets the Open Match's.
const MatchVariantHelp& VariantHelp(int variant);
// Every entry, for the tests: count and entry i.
int VariantHelpCount();
const MatchVariantHelp& VariantHelpAt(int index);
