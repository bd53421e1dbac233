/*
 * Checks how a code and variant turn into a game and its tables, and how such a request travels
 * from a screen to the game. A page files its request with RequestScreen, DispatchScreen hands the
 * latest one to the screenRequest service once the page has returned, and with no service set it
 * stays until TakeScreenRequest fetches it. Screen table, services, hooks and current main table
 * are process-wide, so the tests set them before use and reset them afterwards. The last tests
 * cover the per-frame scenery step, backdrop scrolling and the option toggles.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FrameStep.h"
#include "FrontEndNotices.h"
#include "GameFlow.h"
#include "RequestTable.h"
#include "ScreenRequests.h"

namespace {

struct RequestCase {
  const char* name;
  int code, variant;
  GameRequestKind kind;
  int game, mainTable, trialTable, screenMode;
};

// A -1 marks a field the request does not set. Under code 34, variants 0 to 8 give table 34 +
// variant, 9 has a game but no table, and 10 to 22 give 33 + variant, so variant 22 lands on 55.
// Table 32 is reached through variant 100, not through code 32.
const RequestCase kRequestCases[] = {
    {"first single game", 0, 0, kRequestSingleGame, 0, 0, -1, -1},
    {"help box game", 5, 0, kRequestSingleGame, 5, 5, -1, -1},
    {"information page game", 9, 0, kRequestSingleGame, 9, 9, -1, -1},
    {"last of the first run", 31, 0, kRequestSingleGame, 31, 31, -1, -1},
    {"table 32 has no single game", 32, 0, kRequestNothing, -1, -1, -1, -1},
    {"single game 33", 33, 0, kRequestSingleGame, 33, 33, -1, -1},
    {"single game 56", 56, 0, kRequestSingleGame, 56, 56, -1, -1},
    {"single game 57", 57, 0, kRequestSingleGame, 57, 57, -1, -1},
    {"single games take variant 0 only", 5, 1, kRequestNothing, -1, -1, -1, -1},
    {"variant 0", 34, 0, kRequestVariantGame, 0, 34, -1, -1},
    {"help box variant 3", 34, 3, kRequestVariantGame, 3, 37, -1, -1},
    {"variant 8", 34, 8, kRequestVariantGame, 8, 42, -1, -1},
    {"variant 9 keeps no table", 34, 9, kRequestVariantGame, 9, -1, -1, -1},
    {"variant 10", 34, 10, kRequestVariantGame, 10, 43, -1, -1},
    {"variant 22", 34, 22, kRequestVariantGame, 22, 55, -1, -1},
    {"variant 23", 34, 23, kRequestNothing, -1, -1, -1, -1},
    {"variant 100 keeps table 32", 34, 100, kRequestVariantGame, 100, 32, -1, -1},
    {"main-menu item 3", 65, 0, kRequestMenuEntry, 65, -1, -1, 32},
    {"first time trial", 66, 0, kRequestTimeTrial, 0, -1, 0, 13},
    {"last time trial", 66, 32, kRequestTimeTrial, 32, -1, 32, 13},
    {"no time trial 33", 66, 33, kRequestNothing, -1, -1, -1, -1},
    {"reload entry", 67, 0, kRequestMenuEntry, 67, -1, -1, 18},
    {"main-menu item 11", 68, 0, kRequestMenuEntry, 68, -1, -1, 33},
    {"negative code", -1, 0, kRequestNothing, -1, -1, -1, -1},
    {"unused code", 58, 0, kRequestNothing, -1, -1, -1, -1},
};

// The table chooser's full order: the request at each of its 58 positions and the main table of
// that game.
std::vector<std::pair<std::pair<int, int>, int>> TableListFullOrder() {
  // Each element pairs a code and variant with the expected table. The runs add up to 16 + 15 + 1
  // + 4 + 9 + 13 = 58 entries.
  std::vector<std::pair<std::pair<int, int>, int>> list;
  const int first16[] = {0, 5, 6, 7, 12, 13, 14, 15, 10, 2, 3, 4, 9, 16, 11, 1};
  for (int code : first16) list.push_back({{code, 0}, code});
  for (int position = 16; position <= 30; ++position) list.push_back({{position + 1, 0}, position + 1});
  list.push_back({{34, 100}, 32});
  for (int code : {33, 8, 56, 57}) list.push_back({{code, 0}, code});
  for (int position = 36; position <= 44; ++position) list.push_back({{34, position - 36}, position - 2});
  // Variant 9 is left out because it has no main table, so the offset drops from 36 to 35:
  // position 45 is variant 10 and table 43.
  for (int position = 45; position <= 57; ++position) list.push_back({{34, position - 35}, position - 2});
  return list;
}

}  // namespace

TEST(RequestTableTest, EachRequestNamesItsGameAndTables) {
  for (const RequestCase& c : kRequestCases) {
    GameRequestTarget target;
    // The fields are compared for refused pairs too, so a failed lookup must still leave
    // kRequestNothing and -1 in the target.
    EXPECT_EQ(LookUpGameRequest(c.code, c.variant, &target), c.kind != kRequestNothing) << c.name;
    EXPECT_EQ(target.kind, c.kind) << c.name;
    EXPECT_EQ(target.game, c.game) << c.name;
    EXPECT_EQ(target.mainTable, c.mainTable) << c.name;
    EXPECT_EQ(target.trialTable, c.trialTable) << c.name;
    EXPECT_EQ(target.screenMode, c.screenMode) << c.name;
  }
}

TEST(RequestTableTest, TheTableChoosersRequestsReachEveryMainTableOnce) {
  std::set<int> tables;
  const auto list = TableListFullOrder();
  ASSERT_EQ(list.size(), 58u);
  for (size_t position = 0; position < list.size(); ++position) {
    const auto& [request, table] = list[position];
    GameRequestTarget target;
    ASSERT_TRUE(LookUpGameRequest(request.first, request.second, &target)) << "position " << position;
    EXPECT_EQ(target.mainTable, table) << "position " << position;
    tables.insert(target.mainTable);
  }
  // With 58 distinct values, 0 the lowest and kMainTablesInUse - 1 the highest, no table in use is
  // left out.
  EXPECT_EQ(tables.size(), 58u);
  EXPECT_EQ(*tables.begin(), 0);
  EXPECT_EQ(*tables.rbegin(), kMainTablesInUse - 1);
}

TEST(RequestTableTest, CurrentMainTableStaysAmongTheTablesInUse) {
  g_currentMainTable = 0;
  EXPECT_EQ(ApplyGameRequest(34, 22), 1);
  EXPECT_EQ(g_currentMainTable, 55);
  // Games without a main table and pairs that name nothing leave it as it was.
  EXPECT_EQ(ApplyGameRequest(34, 9), 1);
  // The result tells whether the pair names something, not whether the table changed: these calls
  // give 1 while the table stays at 55.
  EXPECT_EQ(ApplyGameRequest(66, 4), 1);
  EXPECT_EQ(ApplyGameRequest(65, 0), 1);
  EXPECT_EQ(ApplyGameRequest(34, 101), 0);
  EXPECT_EQ(ApplyGameRequest(80, 0), 0);
  EXPECT_EQ(g_currentMainTable, 55);
  // 58 is the first number past the tables in use; 57, tried below, is the last valid one.
  EXPECT_EQ(SetCurrentMainTable(58), 0);
  EXPECT_EQ(SetCurrentMainTable(-1), 0);
  EXPECT_EQ(g_currentMainTable, 55);
  EXPECT_EQ(SetCurrentMainTable(57), 1);
  EXPECT_EQ(g_currentMainTable, 57);
  g_currentMainTable = 0;
}

namespace {

std::vector<std::string> g_events;

// Files two requests in one call, so the tests can see the second replace the first, and records
// whether a request is still pending before the page returns.
int TwoRequestPage(int) {
  g_events.push_back("screen");
  RequestScreen(34, 3);
  RequestScreen(5, 0);
  g_events.push_back(ScreenRequestPending() ? "pending" : "taken");
  return 1;
}

void TakeRequest(int code, int variant) {
  g_events.push_back("request " + std::to_string(code) + " " + std::to_string(variant));
}

const ScreenEntry kRequestScreens[] = {{2, kScreenPage, TwoRequestPage, 2}};

class ScreenRequestFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    ClearScreenRequest();
    SetScreenTable(kRequestScreens, 1);
    g_nextScreen = -1;
    *g_screenMode = 2;
  }
  // Drops the pending request, the table and the services, so no later test calls this fixture's
  // page or taker.
  void TearDown() override {
    ClearScreenRequest();
    SetScreenTable(nullptr, 0);
    SetFrameServices(FrameServices{});
    *g_screenMode = 1;
  }
};

}  // namespace

TEST_F(ScreenRequestFlowTest, TheLaterOfTwoRequestsIsTakenAfterTheScreenInTheSameFrame) {
  FrameServices services{};
  services.screenRequest = TakeRequest;
  SetFrameServices(services);
  DispatchScreen();
  EXPECT_EQ(g_events, (std::vector<std::string>{"screen", "pending", "request 5 0"}));
  EXPECT_EQ(ScreenRequestPending(), 0);
  // Taken once: a frame without a new request hands over nothing.
  SetScreenTable(nullptr, 0);
  // With the table empty the page cannot file again, so a fourth event could only be the old
  // request handed over twice.
  DispatchScreen();
  EXPECT_EQ(g_events.size(), 3u);
}

TEST_F(ScreenRequestFlowTest, WithoutATakerTheRequestWaits) {
  SetFrameServices(FrameServices{});
  DispatchScreen();
  ScreenRequest request{-1, -1};
  ASSERT_EQ(TakeScreenRequest(&request), 1);
  EXPECT_EQ(request.code, 5);
  EXPECT_EQ(request.variant, 0);
  EXPECT_EQ(TakeScreenRequest(&request), 0);
}

namespace {
// These live at namespace scope because the hook lambdas below capture nothing.
int g_sceneryDraws = 0;
std::vector<std::pair<int, int>> g_sceneryScrolls;
}  // namespace

TEST(FrameStepTest, TheMatchRunsTheStepOnlyWithTheCameraOnOutsideAutoplayAndTheEditor) {
  struct Case {
    const char* name;
    int cameraMode, autoplay, screenMode, runs;
  };
  const Case cases[] = {
      {"camera on, match screen", 1, 0, 1, 1},
      {"another camera mode", 2, 0, 13, 1},
      {"camera off", 0, 0, 1, 0},
      {"autoplay", 1, 1, 1, 0},
      {"backdrop editor", 1, 0, kBackdropEditorScreen, 0},
  };
  SetSceneryHooks(SceneryHooks{[] { ++g_sceneryDraws; }, nullptr});
  for (const Case& c : cases) {
    // Reset for each case, so the count must equal runs exactly and a second draw within one step
    // fails too.
    g_sceneryDraws = 0;
    EXPECT_EQ(RunFrameStepInMatch(c.cameraMode, c.autoplay, c.screenMode), c.runs) << c.name;
    EXPECT_EQ(g_sceneryDraws, c.runs) << c.name;
  }
  SetSceneryHooks(SceneryHooks{});
  EXPECT_EQ(RunFrameStepInMatch(1, 0, 1), 1);  // without scenery the step draws nothing
}

TEST(FrameStepTest, BackdropScrollsOnlyUpAndDown) {
  g_sceneryScrolls.clear();
  SetSceneryHooks(SceneryHooks{nullptr, [](int direction, int pixels) {
                                 g_sceneryScrolls.push_back({direction, pixels});
                               }});
  ScrollBackdrop(1, 7);
  ScrollBackdrop(2, 3);
  // Directions 3 and 5 must not reach the hook, so four calls leave two records.
  ScrollBackdrop(3, 5);
  ScrollBackdrop(5, 4);
  SetSceneryHooks(SceneryHooks{});
  EXPECT_EQ(g_sceneryScrolls, (std::vector<std::pair<int, int>>{{1, 7}, {2, 3}}));
}

TEST(FrontEndNoticesTest, TogglesKeepOnlyStatesInRange) {
  g_frontEndNotices = FrontEndNotices{};
  // Index 3 and state 2 are still accepted; index 4, index -1 and state 3 are refused with 0, and
  // toggle 0 keeps its value.
  EXPECT_EQ(SetOptionToggle(3, 2), 1);
  EXPECT_EQ(SetOptionToggle(4, 1), 0);
  EXPECT_EQ(SetOptionToggle(-1, 1), 0);
  EXPECT_EQ(SetOptionToggle(0, 3), 0);
  EXPECT_EQ(g_frontEndNotices.optionToggles[3], 2);
  EXPECT_EQ(g_frontEndNotices.optionToggles[0], 0);
  EXPECT_EQ(OptionTogglesShown(), 0);
  ShowOptionToggles(5);
  // The 5 passed above reads back as 1: the getter gives a flag, not the argument.
  EXPECT_EQ(OptionTogglesShown(), 1);
  g_frontEndNotices = FrontEndNotices{};
}
