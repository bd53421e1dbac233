// The front end's texts: the main menu's items and the tables of names, captions and descriptions
// the pages show. A game's name is one text wherever a table lists it: the names come from the
// high-score tables' titles, which the falling-block variants share with the match screen.
#include <cstdio>
#include <cstring>

#include "FrontEnd.h"
#include "FrontEndInput.h"
#include "MenuItems.h"
#include "ScoreTables.h"
#include "TableList.h"

// clang-format off
const MenuItemRow kMenuItems[kMenuItemCount] = {
    // caption                group            place        screen  choice  right button
    {"Time trials",           kMenuGroupMain, {90, 214},   29,     0,      6},
    {"Choose a game",         kMenuGroupMain, {90, 150},   28,     0,      0},
    {"Profiles",              kMenuGroupMain, {90, 182},   kNoScreen, 0,   8},
    {"Mini game",             kMenuGroupMain, {90, 246},   32,     0,      4},
    {"Learn to play",         kMenuGroupMain, {90, 310},   30,     0,      9},
    {"Help",                  kMenuGroupMain, {90, 470},   11,     0,      kRightActsAsLeft},
    {"Sound and look",        kMenuGroupMain, {90, 406},   35,     0,      kRightActsAsLeft},
    {"High scores",           kMenuGroupMain, {90, 342},   36,     0,      kRightActsAsLeft},
    {"Options",               kMenuGroupMain, {90, 374},   31,     0,      kRightActsAsLeft},
    {"All the games",         kMenuGroupMain, {90, 502},   kNoScreen, 0,   kRightActsAsLeft},
    {"Fewer games",           kMenuGroupMain, {90, 502},   kNoScreen, 0,   kRightActsAsLeft},
    {"Versus the computer",   kMenuGroupMain, {90, 278},   33,     0,      2},
    {"Quit",                  kMenuGroupQuit, {670, 540},  kNoScreen, 0,   kRightActsAsLeft},
    {"About the game",        kMenuGroupMain, {90, 438},   40,     0,      kRightActsAsLeft},
    {"Card games",            kMenuGroupSub,  {500, 214},  26,     1,      kRightActsAsLeft},
    {"Surprise me",           kMenuGroupSub,  {500, 244},  26,     0,      kRightActsAsLeft},
    {"Dominoes",              kMenuGroupSub,  {500, 274},  26,     2,      kRightActsAsLeft},
    {"Checkers",              kMenuGroupSub,  {500, 304},  26,     3,      kRightActsAsLeft},
    {"Quick trials",          kMenuGroupSub,  {500, 334},  26,     4,      kRightActsAsLeft},
    {"More games",            kMenuGroupMain, {500, 214},  130,    0,      kRightActsAsLeft},
};
// clang-format on

namespace {

// The game value of each row of time-trial list 0 (list 1 repeats it); lists 2 and 3 count on
// from 13.
constexpr int kFirstListCodes[kTimeTrialListEntries] = {6, 2, 3, 7, 8, 4, 5, 9, 10, 11, 12};
// List 2 covers 13 to 23 and list 3 covers 24 to 34.
constexpr int kLaterListsFirstCode = 13;
// BuildTexts' argument that refills only the names of the single games.
constexpr int kRefillGameNames = 20;

// These stand in the order of kCardCategories in GameSelection.cpp: entry 4, Golf, lines up with
// screen 17 there. Reordering one table means reordering the other.
constexpr const char* kCardCategoryNames[kCardChooserTexts] = {
    "Trick Taking", "Blackjack", "Gin Rummy", "Rovir Orav", "Golf",
    "Calculation",  "Black Hole", "Pyramid",  "Klondike",   "Four Piles",
};

constexpr const char* kInfoTabNames[kInfoTabTexts] = {
    "Welcome", "How to play", "First games", "Scoring", "Controls", "Game facts", "Credits", "Back",
};

constexpr const char* kCaptions[kCaptionTexts] = {
    "Choose a game", "Time trials", "Card table", "High-score tables", "Player controls",
};

// The two texts are copied into slots of different sizes: the name into an ordinary text slot, the
// description into one of kDominoesDescriptionBytes.
struct DominoesText {
  const char* name;
  const char* description;
};
constexpr DominoesText kDominoesTexts[kDominoesVariants] = {
    {"Block Party",
     "Four players, five tiles each, and no boneyard to draw from. Match the pips at either end of the line; a "
     "blank matches anything. When nobody can play, the lowest hand wins the round and scores every pip left."},
    {"Long Line",
     "Nine players with three tiles each share one open end. Play a double and you move again at once. Empty your "
     "hand first to take the pips still held by everyone else."},
    {"The Cross",
     "Four players, seven tiles each. The first tile opens four arms, one to each side, and the next four tiles "
     "fill them in turn before the line may grow anywhere. A blank matches anything."},
    {"Draw Pile",
     "Three players, five tiles each. Match the pips at either end; when you cannot, draw from the boneyard until "
     "you can or it runs dry. The first to go out scores all the pips left in the other hands."},
    {"Point Maker",
     "Three players, five tiles each, with drawing allowed. Points come from the board, not the hands: a tile that "
     "joins both ends at once scores on the spot. Plan for the joins."},
    {"Point Maker Seven",
     "Four players, seven tiles each, and no boneyard. As in Point Maker, a tile that joins both ends scores at "
     "once, so every hand needs a plan for the long game."},
    {"Lucky Sevens",
     "Three players, five tiles each, with drawing allowed. A tile fits where its touching pips add up to seven; "
     "a double blank fits anywhere. The first to go out takes the pips left in the other hands."},
};

// Text too long for the slot is cut short but still terminated, and a null text becomes an empty
// one. The "%s" keeps a percent sign in a text from being read as a format. The size must be the
// slot's real size, so a slot that is not kTextSlotBytes long has to pass its own.
void PutText(char* slot, const char* text, int size = kTextSlotBytes) { std::snprintf(slot, size, "%s", text ? text : ""); }

// The name of the game at a position of the table list: the title of its main table (every
// position's game has one; an empty position has no name).
const char* ListGameName(int order, int position) {
  // The position becomes a request, the request a main table, and the table a title. The order
  // matters: position 8 is request 10 in the full list but 17 in the short one. A negative table
  // means that nothing stands at the position.
  const int table = ListPositionTable(order, position);
  return table >= 0 ? MainTableTitle(table) : "";
}

}  // namespace

// Lists 0 and 1 share the table, and the later lists are counted: list 1 row 3 is 7, list 2 row 0
// is 13, and list 3 row 10 is 13 + 11 + 10 = 34, the last time-trial value. Out of range gives 0,
// which is below the time-trial values, so SelectGame requests no screen for it.
int TimeTrialCodeOf(int list, int row) {
  if (list < 0 || list >= kTimeTrialLists || row < 0 || row >= kTimeTrialListEntries) return 0;
  if (list < 2) return kFirstListCodes[row];
  return kLaterListsFirstCode + (list - 2) * kTimeTrialListEntries + row;
}

// With -1 it builds every text and renders the menu; with kRefillGameNames it rewrites only the
// single games' names and leaves the menu slots alone. Other values do nothing.
void CFrontEnd::BuildTexts(int which) {
  if (which == kRefillGameNames) {
    for (int position = 0; position < kSingleGameNames; ++position)
      PutText(GameNameTexts[position], ListGameName(kFullListOrder, position));
    return;
  }
  if (which != -1) return;

  // The text size is one setting on MenuText, not an argument of RenderSlot, so the items are
  // rendered group by group after the size is set. The slot number is still the item's row in
  // kMenuItems, whatever the order of rendering.
  for (int group = kMenuGroupMain; group <= kMenuGroupQuit; ++group) {
    MenuText.slotTextSize = Scaled(kMenuGroupSizes[group]);
    for (int item = 0; item < kMenuItemCount; ++item) {
      const MenuItemRow& row = kMenuItems[item];
      if (row.group != group) continue;
      MenuText.RenderSlot(row.caption, Scaled(row.place.x), Scaled(row.place.y), 1, item);
    }
  }
  // Everything is switched on first and the exceptions off afterwards; the other way round would
  // show them again.
  MenuText.EnableSlots(1, 0, kMenuItemCount - 1);
  // Slot 9, "All the games", stands at the same place as slot 10, "Fewer games", so only one of
  // them may show at a time.
  MenuText.EnableSlots(0, 9, 9);
  // The submenu's items start out hidden.
  MenuText.EnableSlots(0, kMenuSubFirst, kMenuSubLast);

  for (int position = 0; position < kTableListPositions; ++position)
    PutText(GameNameTexts[position], ListGameName(kFullListOrder, position));
  for (int position = 0; position < kShortNameTexts; ++position)
    PutText(ShortNameTexts[position], ListGameName(kShortListOrder, position));
  for (int list = 0; list < kTimeTrialLists; ++list) {
    for (int row = 0; row < kTimeTrialListEntries; ++row) {
      // The lists lie one after another in a flat array, the same numbering SelectGame uses for
      // TableListPosition: list 2 row 4 is entry 26.
      const int entry = list * kTimeTrialListEntries + row;
      TimeTrialCodes[entry] = TimeTrialCodeOf(list, row);
      // Trial tables count from 0 while the codes start at kTimeTrialValueBase, so the base comes
      // off first: code 17 takes the title of trial table 15.
      PutText(TimeTrialTexts[entry], TrialTableTitle(TimeTrialCodes[entry] - kTimeTrialValueBase));
    }
  }
  for (int i = 0; i < kCardChooserTexts; ++i) PutText(CardChooserTexts[i], kCardCategoryNames[i]);
  for (int i = 0; i < kInfoTabTexts; ++i) PutText(InfoTexts[i], kInfoTabNames[i]);
  for (int i = 0; i < kCaptionTexts; ++i) PutText(CaptionTexts[i], kCaptions[i]);
  for (int i = 0; i < kDominoesVariants; ++i) {
    PutText(DominoesNames[i], kDominoesTexts[i].name);
    // The descriptions are longer than an ordinary slot allows for, so their own size is passed
    // instead of the default.
    PutText(DominoesDescriptions[i], kDominoesTexts[i].description, kDominoesDescriptionBytes);
  }
  // The high-score browser's entries: the main tables 0..55, the time-trial tables 0..9 and the
  // mini tables 0..4.
  constexpr int kBrowserMainTables = 56, kBrowserTrialTables = 10;
  // The three table kinds share one run of entries, and each test takes off the kinds before it:
  // entry 55 is main table 55, entry 60 is trial table 4, and entry 66 is mini table 0.
  for (int e = 0; e < kScoreBrowserTitles; ++e) {
    const char* title = e < kBrowserMainTables                         ? MainTableTitle(e)
                        : e < kBrowserMainTables + kBrowserTrialTables ? TrialTableTitle(e - kBrowserMainTables)
                                                                       : MiniTableTitle(e - kBrowserMainTables - kBrowserTrialTables);
    PutText(g_scoreBrowserTitles[e], title);
  }
}
