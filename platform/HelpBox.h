// The help box: a short text about one topic, or the paged general help, drawn over the screen that
// opened it (CGame::DrawHelpBox, GameHelpBox.cpp; the texts are HelpTexts.cpp).
//
// The help screen (screen code 11) calls CGame::DrawHelpBox once a frame with the topic it shows.
// A topic box is a framed box in the top-left corner with a title and a few lines; the screen leaves
// it on a click or Escape. Topic kGeneralHelpTopic is the general help, in two sets of pages with
// next, previous and close buttons: three long pages while the in-game menu is closed
// (inGameMenuOpen 0), four short pages in a box of their own while it is open (1), with a fourth
// button that opens the manual. Closing the general help returns to the screen that opened the
// help box; from the main menu it also asks for the menu's list order again (RequestScreen (34, 3)
// or (5, 0)) and puts the top-out rule back to 0, as the main menu's own switch does.
//
// Positions and sizes are 800 x 600 design values scaled by g_uiScale, so every text stays inside
// its frame at every display size. Main thread only.
#pragma once

#include <cstdint>

constexpr int kGeneralHelpTopic = 120;
constexpr int kHelpDetailLines = 2;

// The topics and what each tells. The main menu's items open 6, 0, 8, 4, 9 and 2 (0 and 8 have no
// box: the general help); the card screens, dominoes and checkers theirs by their screen code; the
// match the topic of its variant's kind of game (MatchVariantHelp.h).
enum HelpTopic {
  kTopicOpenMatch = 1,     // the player's own match
  kTopicVersus = 2,        // a match against the computer (main-menu item 11)
  kTopicBlackHole = 3,
  kTopicMiniGames = 4,     // main-menu item 3
  kTopicOnePlayer = 5,     // one player, one piece
  kTopicTimeTrials = 6,    // main-menu item 0
  kTopicShowcase = 7,      // the computers play by themselves
  kTopicLearnToPlay = 9,   // the small panel: practice, showcase, manual (main-menu item 4)
  kTopicHelpers = 10,      // helper pieces and copies
  kTopicRovirOrav = 11,    // the falling-card poker game
  kTopicHighScores = 12,
  kTopicSharedWell = 13,   // several seats in one well
  kTopicManyPieces = 14,   // one player steering several pieces
  kTopicTurnRounds = 15,
  kTopicSettings = 16,     // the settings page
  kTopicOptionsPage = 18,  // the front end's options page
  kTopicKlondike = 19,
  kTopicPyramid = 20,
  kTopicGolf = 21,
  kTopicFourPiles = 22,
  kTopicBlackjack = 23,
  kTopicCustomTable = 24,
  kTopicCardGames = 25,    // the card-game chooser
  kTopicGinRummy = 26,
  kTopicCalculation = 27,
  kTopicControls = 28,     // the controls page
  kTopicCheckers = 29,
  kTopicDominoes = 30,
  kTopicStatistics = 31,
  kTopicDesigner = 33,     // the table designer
  kTopicTricks = 34,       // the trick-taking game
};

// The general help's page in each set: g_helpPage 0..2 while the in-game menu is closed,
// g_menuHelpPage 0..3 while it is open. Closing resets the set's page, so help opens on page 0.
extern int32_t g_helpPage;
extern int32_t g_menuHelpPage;
// 1 once the left button has been seen up: the second set's buttons act only while it is 1 and each
// action clears it, so one press acts once however long it is held. The help screen clears it as it
// opens, so the press that opened it never acts on a button.
extern int32_t g_helpButtonArmed;

// The topic of a game screen that asks for help with g_helpRequest (the card screens 15 to 24, 124
// and 125, dominoes 131 and checkers 132), by its screen code; -1 (the general help) for any other.
int HelpTopicForScreen(int screen);
// 1 when the topic has a box of its own (1..34 but 8, 17 and 32).
int HelpTopicHasBox(int topic);
// The topic the help screen shows for a topic word: the topic itself when it has a box, else the
// general help (-1, 0, 8 and every other number without a box).
int HelpBoxTopic(int topic);

// What the help box needs of the main playfield: its top-out rule, which the close from the main
// menu puts back to 0, and its list order, which chooses the request that close makes. The start-up
// points them at the playfield's words; null words are left alone.
struct HelpWords {
  int32_t* topOutRule;
  const int32_t* listOrder;
};

// The part of a topic that tells the game being played: while `topic` is the topic shown, its title
// and the topic's detail lines (HelpTexts.h) show these texts instead of the topic's own (a null
// text keeps the topic's). The game flow sets it when it opens the help of a game with variants.
struct HelpDetail {
  int topic;
  const char* title;
  const char* lines[kHelpDetailLines];
};
extern HelpDetail g_helpDetail;
