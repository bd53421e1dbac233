// The help box's texts: the topic boxes, the two sets of general-help pages and the button captions.
// The help box (GameHelpBox.cpp) draws them; its tests check that every line fits its box.
#pragma once

constexpr int kHelpTopicMaxLines = 16;
constexpr int kGeneralHelpPages = 3;
constexpr int kMenuHelpPages = 4;
constexpr int kGeneralHelpMaxLines = 25;
constexpr int kMenuHelpLines = 8;

// One topic: its box height in length units (13 wide), its line and title sizes, its title and
// lines (line k at k = 1, 2, ...), and which lines the game flow's detail may replace (0: none).
struct HelpTopicText {
  int topic;
  int boxUnits;
  int lineSize, titleSize;
  const char* title;
  int lineCount;
  const char* lines[kHelpTopicMaxLines];
  int detailLines[2];
};

// The topic's text; null for a topic without a box.
const HelpTopicText* FindHelpTopic(int topic);
// Every topic with a box, in topic order, for the tests and the pictures.
const HelpTopicText* HelpTopicAt(int index);
int HelpTopicCount();

// A page of the general help: a title (the second set has none) and its lines.
struct HelpPageText {
  const char* title;
  int lineCount;
  const char* lines[kGeneralHelpMaxLines];
};
// Page 0..2 of the first set, 0..3 of the second; null outside.
const HelpPageText* GeneralHelpPage(int page);
const HelpPageText* MenuHelpPage(int page);

enum HelpCaption { kHelpNext = 0, kHelpPrevious = 1, kHelpClose = 2, kHelpManual = 3 };
const char* HelpCaptionText(int caption);
