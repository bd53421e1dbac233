// A click on a game-choice page turned into the chosen game, and the table list in both
// directions.
#include "Backdrop.h"
#include "Choosers.h"
#include "FrontEndInput.h"
#include "FlowWords.h"
#include "FrontEnd.h"
#include "Game.h"
#include "GameFlow.h"
#include "Playfield.h"
#include "RequestTable.h"
#include "ScreenRequests.h"
#include "TableList.h"

namespace {

constexpr int kFirstVariantPosition = 36;
constexpr int kFirstLateVariantPosition = 45;  // variant 9 has no place in the list
constexpr int kShortOrderGames = 16;

// Positions 0..35 of the full order.
constexpr ListRequest kFullOrder[kSingleGameNames] = {
    {0, 0},  {5, 0},  {6, 0},  {7, 0},  {12, 0}, {13, 0}, {14, 0}, {15, 0}, {10, 0},
    {2, 0},  {3, 0},  {4, 0},  {9, 0},  {16, 0}, {11, 0}, {1, 0},  {17, 0}, {18, 0},
    {19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0},
    {28, 0}, {29, 0}, {30, 0}, {31, 0}, {34, 100}, {33, 0}, {8, 0}, {56, 0}, {57, 0},
};
// Positions 0..15 of the short order: the single games of these main tables.
constexpr int kShortOrderGamesTable[kShortOrderGames] = {0, 5, 6, 7, 12, 13, 14, 15, 17, 19, 18, 20, 27, 28, 29, 33};

// The card-game chooser's categories: the card screen each opens and the dialog frame it is laid
// out in (0: none).
struct CardCategory {
  int screenMode;
  int frameStyle;
};
constexpr CardCategory kCardCategories[] = {
    {15, 1},   // the trick-taking game
    {19, 1},   // blackjack
    {124, 0},  // Gin Rummy
    {24, 0},   // Rovir Orav, the falling-card poker game
    {17, 3},   // Golf
    {21, 1},   // Calculation
    {22, 1},   // Black Hole
    {23, 1},   // Pyramid
    {20, 1},   // Klondike
    {16, 2},   // the four-pile game
    {125, 0},  // a custom card table
};
constexpr int kCardCategoryCount = sizeof kCardCategories / sizeof kCardCategories[0];

// The difficulty of each time-trial game value 2..12; the values 13..34 are all 3.
constexpr int kTrialDifficulty[] = {2, 2, 2, 1, 3, 2, 1, 3, 3, 3, 2};
constexpr int kLastTrialEntry = kTimeTrialValueBase + kTimeTrialGames - 1, kFirstTallEntry = 13;
static_assert(kLastTrialEntry == 34);

}  // namespace

int ListPositionRequest(int order, int position, ListRequest* request) {
  ListRequest found{-1, -1};
  if (position >= kFirstVariantPosition && position < kTableListPositions) {
    found = {kVariantRequest, position < kFirstLateVariantPosition ? position - kFirstVariantPosition
                                                                     : position - kFirstVariantPosition + 1};
  } else if (order == kShortListOrder) {
    if (position >= 0 && position < kShortOrderGames) found = {kShortOrderGamesTable[position], 0};
  } else if (position >= 0 && position < kSingleGameNames) {
    found = kFullOrder[position];
  }
  if (found.code < 0) return 0;
  if (request) *request = found;
  return 1;
}

int ListPositionTable(int order, int position) {
  ListRequest request;
  GameRequestTarget target;
  if (!ListPositionRequest(order, position, &request) ||
      !LookUpGameRequest(request.code, request.variant, &target))
    return -1;
  return target.mainTable;
}

int ListPositionOfTable(int order, int table) {
  if (table < 0) return -1;
  for (int position = 0; position < kTableListPositions; ++position)
    if (ListPositionTable(order, position) == table) return position;
  return -1;
}

int TrialDifficultyOf(int value) {
  return value >= kTimeTrialValueBase && value < kFirstTallEntry ? kTrialDifficulty[value - kTimeTrialValueBase] : 3;
}

int CardCategoryScreen(int category) {
  return category >= 0 && category < kCardCategoryCount ? kCardCategories[category].screenMode : kNoCardMode;
}

int CFrontEnd::ChooseCardGame(int category, int force) {
  const int clicked = ClickPending(kClickAnyLatch);
  if (!clicked && force != 1) return 1;
  ChosenCardMode = kNoCardMode;
  if (clicked && category >= 0 && category < kCardCategoryCount) {
    ChosenCardMode = kCardCategories[category].screenMode;
    if (kCardCategories[category].frameStyle && Game) Game->LayoutDialogFrame(kCardCategories[category].frameStyle);
  }
  TakeClick();
  return 1;
}

int CFrontEnd::SelectGame(int entry, int row, int force, int list) {
  if (!MouseClickPending() && !force) return 1;
  TakeClick();
  TableListPosition = list >= 0 && list < kTimeTrialLists ? row + kTimeTrialListEntries * list : row;
  if (Game) Game->trialListIndex = list;
  g_starFieldFullHeight = 0;
  if (entry >= kTimeTrialValueBase && entry <= kLastTrialEntry) {
    g_difficulty = TrialDifficultyOf(entry);
    g_starFieldFullHeight = entry >= kFirstTallEntry ? 1 : 0;
    RequestScreen(kTimeTrialRequest, entry - kTimeTrialValueBase);
  }
  return 1;
}

int CFrontEnd::SelectListItem(int position) {
  if (!MouseClickPending()) return 1;
  TableListPosition = position;
  ListRequest request;
  if (!ListPositionRequest(Playfield ? Playfield->ListOrder : kFullListOrder, position, &request)) return 1;
  RequestScreen(request.code, request.variant);
  TakeClick();
  return 1;
}

int CFrontEnd::TableToListPosition() {
  // A pure mapping: the table of the game just played and the order in force, whatever the mouse
  // is doing.
  const int order = Playfield ? Playfield->ListOrder : kFullListOrder;
  TableListPosition = Game ? ListPositionOfTable(order, Game->currentMainTable) : -1;
  return 1;
}
