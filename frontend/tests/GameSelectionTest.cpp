// Game selection: the table list in both orders and both directions, the list's clicks, the
// time-trial choice and the card-game choice.
#include <gtest/gtest.h>

#include <vector>

#include "Backdrop.h"
#include "FlowWords.h"
#include "FrontEndTestSupport.h"
#include "GameFlow.h"
#include "ScreenRequests.h"
#include "TableList.h"

namespace {

// What a list position asks for (code and variant) and the table it stands for. They are kept
// apart because they can differ: position 31 asks for code 34 with variant 100, yet its table is
// 32.
struct Position {
  int code, variant, table;
};

// The design's list: positions 0..57 of the full order, and 0..15 of the short order.
std::vector<Position> FullOrder() {
  std::vector<Position> list = {{0, 0, 0},   {5, 0, 5},   {6, 0, 6},   {7, 0, 7},   {12, 0, 12}, {13, 0, 13},
                                {14, 0, 14}, {15, 0, 15}, {10, 0, 10}, {2, 0, 2},   {3, 0, 3},   {4, 0, 4},
                                {9, 0, 9},   {16, 0, 16}, {11, 0, 11}, {1, 0, 1}};
  // Positions 16..30 are one behind their table: position 20 is table 21.
  for (int position = 16; position <= 30; ++position) list.push_back({position + 1, 0, position + 1});
  for (const Position& p : {Position{34, 100, 32}, Position{33, 0, 33}, Position{8, 0, 8}, Position{56, 0, 56},
                            Position{57, 0, 57}})
    list.push_back(p);
  // The last 22 positions share code 34 and differ by variant. The variant counts 0..8 up to
  // position 44 and then skips 9, so position 45 has variant 10 and position 57 has 22. The table
  // is the position less two, 34..55.
  for (int position = 36; position <= 57; ++position)
    list.push_back({34, position <= 44 ? position - 36 : position - 35, position - 2});
  return list;
}

// In the short order the table number is also the request's code. The numbers do not simply rise:
// 19 comes before 18.
const int kShortTables[16] = {0, 5, 6, 7, 12, 13, 14, 15, 17, 19, 18, 20, 27, 28, 29, 33};

// Takes the pending request away, so a second call finds none. Both words start at -1, which the
// tests read as no request.
ScreenRequest TakeRequest() {
  ScreenRequest request{-1, -1};
  TakeScreenRequest(&request);
  return request;
}

TEST(TableList, BothOrdersInBothDirections) {
  const std::vector<Position> full = FullOrder();
  // Asserted first because the loop indexes the list by position and would run past a shorter one.
  ASSERT_EQ(full.size(), 58u);
  for (int position = 0; position < kTableListPositions; ++position) {
    const Position& p = full[position];
    ListRequest request;
    ASSERT_TRUE(ListPositionRequest(kFullListOrder, position, &request)) << position;
    EXPECT_EQ(request.code, p.code) << position;
    EXPECT_EQ(request.variant, p.variant) << position;
    EXPECT_EQ(ListPositionTable(kFullListOrder, position), p.table) << position;
    // The way back is unique, since the full order holds each table from 0 to 57 exactly once.
    EXPECT_EQ(ListPositionOfTable(kFullListOrder, p.table), position) << "table " << p.table;
    // The short order: its sixteen single games, empty up to 35, the same variants from 36.
    const int inShort = ListPositionRequest(kShortListOrder, position, &request);
    if (position < 16) {
      ASSERT_TRUE(inShort);
      EXPECT_EQ(request.code, kShortTables[position]);
      EXPECT_EQ(request.variant, 0);
      EXPECT_EQ(ListPositionOfTable(kShortListOrder, kShortTables[position]), position);
    } else if (position < 36) {
      EXPECT_FALSE(inShort) << position;
      EXPECT_EQ(ListPositionTable(kShortListOrder, position), -1);
    } else {
      ASSERT_TRUE(inShort);
      EXPECT_EQ(request.code, p.code);
      EXPECT_EQ(request.variant, p.variant);
    }
  }
  // A position outside the list is refused before the request is written, so a null pointer is
  // accepted here. In the same way no table (-1) has no position.
  EXPECT_FALSE(ListPositionRequest(kFullListOrder, 58, nullptr));
  EXPECT_FALSE(ListPositionRequest(kFullListOrder, -1, nullptr));
  EXPECT_EQ(ListPositionOfTable(kFullListOrder, -1), -1);
}

TEST(TableList, TheTableOfTheGameJustPlayedFindsItsPosition) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  struct Case {
    int order, table, position;
  };
  // Table 21 has a position in the full order only, so the short order gives -1 for it. Table 40
  // is one of the variants, which stand at the same positions in both orders, hence 42 twice.
  const Case cases[] = {{kShortListOrder, 21, -1}, {kFullListOrder, 21, 20}, {kShortListOrder, 40, 42},
                        {kFullListOrder, 40, 42},  {kFullListOrder, 32, 31}, {kShortListOrder, 19, 9},
                        {kShortListOrder, 32, -1}};
  for (const Case& c : cases) {
    for (int clicked = 0; clicked < 2; ++clicked) {
      // Whatever the mouse is doing: the mapping is the same with a click pending and without.
      LiftMouse();
      if (clicked) ClickAt(5, 5);
      scene.playfield().ListOrder = c.order;
      scene.game().currentMainTable = c.table;
      // 99 is no list position, so a result of -1 is seen to be written and not just left over.
      // The call returns 1 even when the table is not found.
      front.TableListPosition = 99;
      EXPECT_EQ(front.TableToListPosition(), 1);
      EXPECT_EQ(front.TableListPosition, c.position) << "order " << c.order << " table " << c.table;
    }
  }
  LiftMouse();
}

TEST(TableList, AClickOnAPositionRequestsItsGame) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  ClearScreenRequest();
  // Position 20 is empty in the short order. The position is still remembered, but nothing is
  // requested and the click stays pending, which lets the second call below use the same click in
  // the full order.
  scene.playfield().ListOrder = kShortListOrder;
  ClickAt(5, 5);
  front.SelectListItem(20);
  EXPECT_EQ(front.TableListPosition, 20);
  EXPECT_FALSE(ScreenRequestPending());
  EXPECT_EQ(g_clickLatch, 1) << "an empty position leaves the click";
  scene.playfield().ListOrder = kFullListOrder;
  front.SelectListItem(20);
  const ScreenRequest request = TakeRequest();
  EXPECT_EQ(request.code, 21);
  EXPECT_EQ(request.variant, 0);
  EXPECT_EQ(g_clickLatch, 0);
  // The right button clicks too; no button at all does nothing, not even the position.
  ClickAt(5, 5, 1);
  front.SelectListItem(45);
  // Position 45 lies just past the gap in the variants, so it asks for 10 and not 9.
  EXPECT_EQ(TakeRequest().variant, 10);
  LiftMouse();
  // The latch is set with no button down, to show that the latch alone is not a click.
  g_clickLatch = 1;
  front.TableListPosition = 3;
  front.SelectListItem(30);
  EXPECT_EQ(front.TableListPosition, 3);
  EXPECT_FALSE(ScreenRequestPending());
  // Cleared by hand because the ignored call leaves it set, and the next test would see a pending
  // click.
  g_clickLatch = 0;
}

// The entry is a trial code and the game requested is the entry less two: entry 16 asks for trial
// 14. The position is the list times eleven plus the row, so list 2, row 3 gives 25. List 7 does
// not exist: its number is stored as given, but row 1 then counts as position 1. Entry 40 is no
// trial, so it sets the position and takes the click but requests nothing.
TEST(GameChoice, ATimeTrialRowSetsItsDifficultyAndAsksForItsTrial) {
  struct Case {
    int entry, row, force, list;
    int position, difficulty, stars;
    int request;  // the trial game requested with code 66; -1 none
  };
  const Case cases[] = {
      {16, 3, 0, 2, 25, 3, 1, 14}, {6, 0, 0, 0, 0, 3, 0, 4},  {5, 2, 0, 1, 13, 1, 0, 3},
      {2, 10, 0, 3, 43, 2, 0, 0},  {34, 1, 0, 7, 1, 3, 1, 32}, {40, 4, 0, 1, 15, -1, 0, -1},
      {12, 0, 1, 0, 0, 2, 0, 10},  // force acts without a click
  };
  for (const Case& c : cases) {
    CFrontEndScene scene;
    CFrontEnd& front = scene.front();
    ClearScreenRequest();
    // Starting values that make a change visible: difficulty -1 survives only for an entry that
    // sets none, and the star field's word starts at 1 because most cases must clear it.
    g_difficulty = -1;
    g_starFieldFullHeight = 1;
    if (c.force) {
      LiftMouse();
    } else {
      ClickAt(5, 5);
    }
    EXPECT_EQ(front.SelectGame(c.entry, c.row, c.force, c.list), 1);
    EXPECT_EQ(front.TableListPosition, c.position) << "entry " << c.entry;
    EXPECT_EQ(scene.game().trialListIndex, c.list) << "entry " << c.entry;
    EXPECT_EQ(g_difficulty, c.difficulty) << "entry " << c.entry;
    EXPECT_EQ(g_starFieldFullHeight, c.stars) << "entry " << c.entry;
    EXPECT_EQ(g_clickLatch, 0) << "entry " << c.entry;
    const ScreenRequest request = TakeRequest();
    EXPECT_EQ(request.code, c.request >= 0 ? 66 : -1) << "entry " << c.entry;
    if (c.request >= 0) {
      EXPECT_EQ(request.variant, c.request) << "entry " << c.entry;
    }
  }
  // Without a click and without force nothing happens.
  CFrontEndScene scene;
  // TableListPosition is the first thing to look at here, since a call that acts would turn 9 into
  // 0.
  LiftMouse();
  scene.front().TableListPosition = 9;
  scene.front().SelectGame(6, 0, 0, 0);
  EXPECT_EQ(scene.front().TableListPosition, 9);
}

// Categories 4, 0 and 9 choose a mode and lay out the dialog frame, 2 and 10 choose a mode without
// a frame, and an unknown category gives -100, no game chosen. Force works the other way round
// from the time-trial choice: it resets the mode to -100 even for category 4.
TEST(GameChoice, ACardCategoryChoosesItsScreenAndLaysOutItsFrame) {
  struct Case {
    int category, force, clicked;
    int mode;
    int framed;
  };
  const Case cases[] = {
      {4, 0, 1, 17, 1},      {0, 0, 1, 15, 1},      {9, 0, 1, 16, 1},     {2, 0, 1, 124, 0},
      {10, 0, 1, 125, 0},    {11, 0, 1, -100, 0},   {-1, 0, 1, -100, 0},  {4, 1, 0, -100, 0},
  };
  for (const Case& c : cases) {
    CFrontEndScene scene;
    CFrontEnd& front = scene.front();
    ClearScreenRequest();
    CLineLayout& frame = scene.game().panels[kPanelDialogFrame];
    // Emptied first, so that a line count other than zero can only mean that this call laid the
    // frame out.
    frame.lineCount = 0;
    front.ChosenCardMode = 77;
    if (c.clicked) {
      ClickAt(5, 5);
    } else {
      LiftMouse();
      // A latch left without a button is not a click, so here only force can act. It must clear
      // the latch as well.
      g_clickLatch = 1;
    }
    EXPECT_EQ(front.ChooseCardGame(c.category, c.force), 1);
    EXPECT_EQ(front.ChosenCardMode, c.mode) << "category " << c.category;
    EXPECT_EQ(frame.lineCount != 0, c.framed) << "category " << c.category;
    EXPECT_EQ(g_clickLatch, 0) << "category " << c.category;
    EXPECT_FALSE(ScreenRequestPending());
  }
  // Neither a click nor force: nothing at all.
  CFrontEndScene scene;
  LiftMouse();
  // 77 is neither a mode nor -100, so both choosing and resetting would show.
  scene.front().ChosenCardMode = 77;
  scene.front().ChooseCardGame(4, 0);
  EXPECT_EQ(scene.front().ChosenCardMode, 77);
}

}  // namespace
