#include "MenuTexts.h"

namespace {

// Where each caption shows (mode: result), so that a text fits every place it is used.
const char* const kCaptions[kMenuCaptionCount] = {
    "Quit the game?",   // 1: the question of mode 1 and of the yes/no dialog
    "Yes",              // 2: their first button
    "No",               // 3: their second button
    "Game menu",        // 4: mode 2: 2; the options panel's first entry
    "Card games",       // 5: mode 2: 3
    "Statistics",       // 6: mode 2: 4, mode 4: 3
    "End this game",    // 7: mode 2: 8 while a top-out does not end the game
    "Quit",             // 8: mode 2: 8 otherwise, mode 4: 9, mode 5: 6; the options panel's second entry
    "Back to game",     // 9: the entry that gives 0 in modes 2 to 6; the options panel's third entry
    "New game",         // 10: mode 4: 2
    "Options",          // 11: mode 4: 4
    "Controls & keys",  // 12: mode 4: 5 (small)
    "High scores",      // 13: mode 4: 6
    "Help & manual",    // 14: mode 4: 7 (small)
    "Main menu",        // 15: mode 4: 8
    "Leave the table",  // 16: modes 3, 5, 6: 2
    "Deal again",       // 17: modes 3, 5, 6: 3
    "Background",       // 18: modes 3, 6: 4
    "Another game",     // 19: mode 5: 4
    "Rules",            // 20: modes 3, 5, 6: 5
};
const char* const kLabels[kMenuLabelCount] = {"Turn speed", "Side speed", "Fall speed", "Drop speed"};
// The shortcut column: "F" before each function key's number, the main menu's key, and the quit
// keys in two lines.
const char* const kHints[kMenuHintCount] = {"F", "F9", "Ctrl +", "Q"};
const char* const kCardNames[kCardNameCount] = {"Blackjack", "Four Piles", "Black Hole",  "Pyramid",   "Klondike",
                                                "Tricks",    "Golf",       "Calculation", "Rovir Orav"};
const char* const kHandNames[kHandNameCount] = {"Royal flush", "Straight flush", "Four of a kind",
                                                "Full house",  "Flush",          "Straight",
                                                "Three of a kind", "Two pair",   "Pair"};
// The ten-button panel chooses one of ten timed challenges (its codes 2..11 give challenge
// code - 2); the buttons stand top to bottom in the panel's order of codes 6, 2, 3, 7, 10, 11, 4,
// 8, 5, 9.
const char* const kLargePanelLabels[kLargePanelButtons] = {
    "Challenge 5", "Challenge 1", "Challenge 2", "Challenge 6",  "Challenge 9",
    "Challenge 10", "Challenge 3", "Challenge 7", "Challenge 4", "Challenge 8"};
const char* const kSmallPanelLabels[kSmallPanelButtons] = {"Learn to play", "Watch a game", "Read the manual"};

const char* Pick(const char* const* texts, int count, int index) {
  return index >= 0 && index < count ? texts[index] : "";
}

}  // namespace

const char* MenuCaption(int number) { return Pick(kCaptions, kMenuCaptionCount, number - 1); }
const char* MenuLabel(int number) { return Pick(kLabels, kMenuLabelCount, number - 1); }
const char* MenuHint(int number) { return Pick(kHints, kMenuHintCount, number - 1); }
const char* CardName(int number) { return Pick(kCardNames, kCardNameCount, number - 1); }
const char* HandName(int index) { return Pick(kHandNames, kHandNameCount, index); }
const char* LargePanelLabel(int index) { return Pick(kLargePanelLabels, kLargePanelButtons, index); }
const char* SmallPanelLabel(int index) { return Pick(kSmallPanelLabels, kSmallPanelButtons, index); }
