// The fixed texts of the shared panels and menus. A caption number means the same text wherever
// it is used: the modal menu's modes, the yes/no question and the options panel share them.
#pragma once

constexpr int kMenuCaptionCount = 20;   // 1..20
constexpr int kMenuLabelCount = 4;      // 1..4: the value rows
constexpr int kMenuHintCount = 4;       // 1..4: the game menu's shortcut column
constexpr int kCardNameCount = 9;       // 1..9: the options menu's list of card games
constexpr int kHandNameCount = 9;       // 0..8: the score panel's hands, best first
constexpr int kLargePanelButtons = 10;  // 0..9: the ten-button panel, top to bottom
constexpr int kSmallPanelButtons = 3;   // 0..2: the three-button panel, top to bottom

// Each gives "" for a number outside its range.
const char* MenuCaption(int number);
const char* MenuLabel(int number);
const char* MenuHint(int number);
const char* CardName(int number);
const char* HandName(int index);
const char* LargePanelLabel(int index);
const char* SmallPanelLabel(int index);
