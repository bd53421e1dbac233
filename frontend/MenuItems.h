// The main menu's twenty items: what each says, where it stands, which screen its left button
// leads to and which help topic its right button opens. The actions themselves are in MainMenu.cpp;
// this table is what the texts, the greying and the tests read.
#pragma once

#include "FrontEndLayout.h"

// The three groups the items are rendered in, each at a text size of its own.
enum MenuGroup { kMenuGroupMain = 0, kMenuGroupSub = 1, kMenuGroupQuit = 2 };
constexpr int kMenuGroupSizes[3] = {24, 21, 26};

constexpr int kRightActsAsLeft = -100;  // the right button does what the left does
constexpr int kNoScreen = -1;           // the item leads to no screen of its own

struct MenuItemRow {
  const char* caption;
  int group;
  DesignPoint place;
  int screen;      // the screen code the left button writes (kNoScreen: a popup, a switch, the question)
  int subChoice;   // with screen 26, the g_menuSubChoice it writes
  int helpTopic;   // the right button's help topic, or kRightActsAsLeft
};

extern const MenuItemRow kMenuItems[20];

// The screen codes the items write.
constexpr int kMenuTransitionScreen = 26;
constexpr int kHelpTopicScreen = 11;
