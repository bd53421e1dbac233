#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Display.h"
#include "GameFlow.h"
#include "HelpBox.h"
#include "HostClock.h"
#include "HostDisplay.h"
#include "Input.h"
#include "SpriteSteppers.h"
#include "TestFixtures.h"

namespace {

std::vector<std::string> g_calls;
int g_nextResult = 1;

void Record(const std::string& call) { g_calls.push_back(call); }

int PageScreen(int) {
  Record("page");
  return 1;
}
int CardScreen(int argument) {
  Record("card " + std::to_string(argument));
  return argument == 0 ? g_nextResult : 1;
}
int TableScreen(int argument) {
  Record("table " + std::to_string(argument));
  return argument == 2 ? 1 : g_nextResult;
}
int Dominoes(int) {
  Record("dominoes");
  return g_nextResult;
}
int Checkers(int) {
  Record("checkers");
  return g_nextResult;
}
int HelpBox(int) {
  Record("help");
  return 1;
}

const ScreenEntry kTable[] = {
    {2, kScreenPage, PageScreen, 2},        {11, kScreenPage, HelpBox, 2},
    {15, kScreenCard, CardScreen, 2},       {124, kScreenCardTable, TableScreen, 2},
    {131, kScreenDominoes, Dominoes, 2},    {40, kScreenCheckers, Checkers, 2},
};

class GameFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_nextResult = 1;
    g_helpRequest = 0;
    g_nextScreen = -1;
    g_clickFlag = 0;
    g_clickLatch = 0;
    SetScreenTable(kTable, sizeof(kTable) / sizeof(kTable[0]));
    SetFrameServices(FrameServices{});
    *g_screenMode = 2;
  }
  void TearDown() override {
    SetScreenTable(nullptr, 0);
    SetFrameServices(FrameServices{});
    *g_screenMode = 1;
  }
  CHeadlessDisplay display_;
};

}  // namespace

TEST_F(GameFlowTest, HelpRequestOpensTheHelpBoxAtTheNextDispatch) {
  *g_screenMode = 15;
  g_nextResult = 0;
  g_helpRequest = 1;
  DispatchScreen();
  EXPECT_EQ(*g_screenMode, 11);
  EXPECT_EQ(g_helpRequest, 0);
  EXPECT_EQ(g_calls, std::vector<std::string>{"help"});
}

TEST_F(GameFlowTest, HelpRequestWithoutAHelpBoxLeavesTheScreenItLeftTo) {
  const ScreenEntry withoutHelp[] = {{2, kScreenPage, PageScreen, 2}, {15, kScreenCard, CardScreen, 2}};
  SetScreenTable(withoutHelp, 2);
  *g_screenMode = 15;
  g_nextResult = 0;
  DispatchScreen();  // the card screen leaves to 2 and asks for the help box
  g_helpRequest = 1;
  DispatchScreen();
  EXPECT_EQ(*g_screenMode, 2);
  EXPECT_EQ(g_helpRequest, 0);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"card 0", "page"}));
}

int LeavesForHelp(int argument) {
  Record("card " + std::to_string(argument));
  if (argument == 0) g_helpRequest = 1;
  return argument == 0 ? 0 : 1;
}

int WritesHelpScreen(int) {
  Record("menu");
  *g_screenMode = kHelpScreen;
  return 1;
}

TEST_F(GameFlowTest, TheScreenThatOpensTheHelpIsTheOneItGoesBackTo) {
  static std::vector<std::string> opened;
  opened.clear();
  FrameServices services{};
  services.helpOpened = [](int opener, int byRequest) {
    opened.push_back(std::to_string(opener) + (byRequest ? " by request" : " by its code"));
  };
  SetFrameServices(services);
  // A card screen leaves on F1 with the request: it is the help's opener, and the press that
  // opened the help never acts on the help's buttons.
  const ScreenEntry cards[] = {{2, kScreenPage, PageScreen, 2},
                               {11, kScreenPage, HelpBox, 2},
                               {15, kScreenCard, LeavesForHelp, 2},
                               {131, kScreenDominoes, Dominoes, 2}};
  SetScreenTable(cards, 4);
  g_helpButtonArmed = 1;
  *g_screenMode = 15;
  DispatchScreen();
  EXPECT_EQ(*g_screenMode, 2);  // left; the help opens at the next dispatch
  EXPECT_EQ(g_helpReturnScreen, 15);
  EXPECT_EQ(g_helpButtonArmed, 0);
  DispatchScreen();
  EXPECT_EQ(*g_screenMode, kHelpScreen);
  EXPECT_EQ(HelpReturnScreen(), 15);
  // Dominoes asks by its result; a page writes the help's code with its own topic.
  *g_screenMode = 131;
  g_nextResult = -1;
  DispatchScreen();
  EXPECT_EQ(g_helpReturnScreen, 131);
  g_helpRequest = 0;
  const ScreenEntry withMenu[] = {{2, kScreenPage, WritesHelpScreen, 2}, {11, kScreenPage, HelpBox, 2}};
  SetScreenTable(withMenu, 2);
  *g_screenMode = 2;
  DispatchScreen();
  EXPECT_EQ(g_helpReturnScreen, 2);
  // The help screen's own frames open nothing.
  DispatchScreen();
  EXPECT_EQ(opened, (std::vector<std::string>{"15 by request", "131 by request", "2 by its code"}));
  // A screen that is no longer served: back to the main menu, or to the match without one.
  g_helpReturnScreen = 131;
  EXPECT_EQ(HelpReturnScreen(), 2);
  const ScreenEntry helpOnly[] = {{11, kScreenPage, HelpBox, 2}};
  SetScreenTable(helpOnly, 1);
  g_helpReturnScreen = kHelpScreen;
  EXPECT_EQ(HelpReturnScreen(), 1);
  g_helpReturnScreen = 1;
}

TEST_F(GameFlowTest, CardScreenIsResetBeforeItIsPlayedAgain) {
  *g_screenMode = 15;
  g_nextResult = 0;
  DispatchScreen();  // the card screen leaves
  EXPECT_EQ(*g_screenMode, 2);
  g_nextResult = 1;
  DispatchScreen();  // the main menu
  *g_screenMode = 15;
  DispatchScreen();
  DispatchScreen();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"card 0", "page", "card 1", "card 0", "card 0"}));
}

TEST_F(GameFlowTest, CardTablesTakeTheirResetAndFreshLoadArguments) {
  *g_screenMode = 124;
  MarkScreenFreshlyLoaded(124);
  DispatchScreen();
  DispatchScreen();
  g_nextResult = 0;
  DispatchScreen();
  EXPECT_EQ(*g_screenMode, 2);
  *g_screenMode = 124;
  g_nextResult = 1;
  DispatchScreen();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"table 1", "table 0", "table 0", "table 2", "table 0"}));
}

TEST_F(GameFlowTest, ResultsOfDominoesAndCheckers) {
  struct Case {
    int screen, result, staysOnScreen, helpAfter;
  };
  const Case cases[] = {
      {131, 1, 1, 0}, {131, 0, 0, 0}, {131, -1, 0, 1},
      {40, 0, 1, 0},  {40, 1, 0, 0},  {40, 2, 0, 0},
  };
  for (const Case& c : cases) {
    *g_screenMode = c.screen;
    g_helpRequest = 0;
    g_nextResult = c.result;
    DispatchScreen();
    EXPECT_EQ(*g_screenMode == c.screen, c.staysOnScreen == 1) << c.screen << " returning " << c.result;
    EXPECT_EQ(g_helpRequest, c.helpAfter) << c.screen << " returning " << c.result;
  }
}

namespace {
std::vector<int> g_commands;
void TakeCommand(int command) { g_commands.push_back(command); }
}  // namespace

TEST_F(GameFlowTest, LoopServesItsCommandsAndLeavesTheTableRestart) {
  g_commands.clear();
  FrameServices services{};
  services.nextScreen = TakeCommand;
  SetFrameServices(services);
  for (int command : {7, 8, 20, 200, 5, 6}) {
    g_nextScreen = command;
    DispatchScreen();
    EXPECT_EQ(g_nextScreen, -1);
  }
  g_nextScreen = 100;
  DispatchScreen();
  EXPECT_EQ(g_nextScreen, 100);
  EXPECT_EQ(g_commands, (std::vector<int>{7, 8, 20, 200, 5, 6}));
}

namespace {
int g_latchSeenByScreen = -1;
int LatchReader(int) {
  Record("dispatch");
  g_latchSeenByScreen = g_clickLatch;
  return 1;
}
const ScreenEntry kLatchTable[] = {{2, kScreenPage, LatchReader, 2}};
}  // namespace

TEST_F(GameFlowTest, FrameStepsRunInOrderAndAClickReachesTheNextFrame) {
  SetScreenTable(kLatchTable, 1);
  FrameServices services{};
  services.readDevices = [] { Record("read"); };
  services.spaceAsClick = [] { Record("space"); };
  services.overlay = [] { Record("overlay"); };
  services.updatePointer = [] {
    Record("pointer");
    g_clickFlag = 1;  // a click detected in this frame
  };
  services.updateSounds = [] { Record("sounds"); };
  services.updateMusic = [] { Record("music"); };
  SetFrameServices(services);
  RunFrame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"read", "space", "dispatch", "overlay", "pointer", "sounds", "music"}));
  EXPECT_EQ(g_latchSeenByScreen, 0);
  EXPECT_EQ(g_clickFlag, 0);
  RunFrame();
  EXPECT_EQ(g_latchSeenByScreen, 1);
}

// The Escape latch: set by the frame the key goes down, kept while it is held until a screen
// takes it, and given up with the release; a key held on from before never sets it.
TEST_F(GameFlowTest, TheEscapeLatchLastsFromThePressUntilTakenOrLetGo) {
  struct Step {
    int held, wentDown, takenBefore, latch;
  };
  const Step steps[] = {
      {1, 0, 0, 0},  // held on from before the screen: no press
      {0, 0, 0, 0}, {1, 1, 0, 1}, {1, 0, 0, 1},  // a press, still held
      {1, 0, 1, 0},  // a screen took it: the held key does not bring it back
      {0, 0, 0, 0}, {1, 1, 0, 1}, {0, 0, 0, 0},  // a press let go untaken
  };
  g_escapeLatch = 0;
  int n = 0;
  for (const Step& step : steps) {
    if (step.takenBefore) g_escapeLatch = 0;
    g_keyState[0x01] = step.held ? 0x80 : 0;
    g_keyWentDown[0x01] = static_cast<uint8_t>(step.wentDown);
    UpdateEscapeLatch();
    EXPECT_EQ(g_escapeLatch, step.latch) << "step " << n++;
  }
  g_keyState[0x01] = 0;
  g_keyWentDown[0x01] = 0;
}

TEST_F(GameFlowTest, FrameRateIsFiniteAndBoundedWhateverTheClock) {
  ResetFrameClock();
  HostUseFakeClock(1000000, 0);  // the clock does not move at all
  MeasureFrameRate();
  EXPECT_TRUE(std::isfinite(g_frameRate));
  EXPECT_GT(g_frameRate, 0.0f);
  MeasureFrameRate();
  EXPECT_FLOAT_EQ(g_frameRate, 1000.0f);  // a zero interval counts as 1 ms
  HostAdvanceFakeClock(5000000);          // a five-second stall counts as 100 ms
  MeasureFrameRate();
  EXPECT_FLOAT_EQ(g_frameRate, 10.0f);
  HostAdvanceFakeClock(20000);
  MeasureFrameRate();
  EXPECT_FLOAT_EQ(g_frameRate, 50.0f);
  HostUseFakeClock(0, 1);
}

namespace {
// A screen that counts a per-second stepper at 30 a second and the game time the frames add up to.
struct PaceRecord {
  float carry = 0.0f;
  int steps = 0;
  double gameSeconds = 0.0;
  int frames = 0;
};
PaceRecord g_pace;
int PacedScreen(int) {
  g_pace.steps += StepAccumulateF(30.0f, &g_pace.carry);
  g_pace.gameSeconds += 1.0 / g_frameRate;
  ++g_pace.frames;
  return 1;
}
const ScreenEntry kPacedTable[] = {{2, kScreenPage, PacedScreen, 2}};

// Frames run for one second of the fake clock, whose present takes `frameTicks`.
PaceRecord RunOneSecond(int64_t frameTicks, int suspended, int64_t* slept) {
  SetScreenTable(kPacedTable, 1);
  HostUseFakeClock(0, 0);
  HostSetHeadlessFrameTicks(frameTicks);
  g_displaySuspended = suspended;
  ResetFrameClock();
  RunFrame();  // the first frame counts as a sixtieth of a second: the second starts after it
  g_pace = PaceRecord{};
  const int64_t start = HostTicks(), sleptBefore = HostSleptTicks();
  while (HostTicks() - start < kHostTickFrequency) RunFrame();
  *slept = HostSleptTicks() - sleptBefore;
  g_displaySuspended = 0;
  HostSetHeadlessFrameTicks(kHostTickFrequency / 60);
  HostUseFakeClock(0, 1);
  return g_pace;
}
}  // namespace

// Frames that take a quarter of a millisecond each wait out the rest of the 1 ms floor, so a second
// of real time is a second of game time (counted as 1 ms, unwaited, they made it four seconds); a
// suspended display runs 20 slow frames a second that still add up to the second.
TEST_F(GameFlowTest, GameTimeKeepsRealTimeWhenFramesAreQuickOrTheWindowIsMinimised) {
  int64_t slept = 0;
  const PaceRecord quick = RunOneSecond(250, 0, &slept);
  EXPECT_EQ(quick.frames, 1000);
  EXPECT_NEAR(quick.gameSeconds, 1.0, 1e-3);
  EXPECT_EQ(quick.steps, 30);
  EXPECT_EQ(slept, 1000 * 750);  // the rest of every frame, asleep

  const PaceRecord minimised = RunOneSecond(250, 1, &slept);
  EXPECT_EQ(minimised.frames, 20);
  EXPECT_NEAR(minimised.gameSeconds, 1.0, 1e-3);
  EXPECT_EQ(minimised.steps, 30);

  const PaceRecord steady = RunOneSecond(kHostTickFrequency / 60, 0, &slept);
  EXPECT_EQ(slept, 0);  // frames of a sixtieth of a second never wait
  EXPECT_EQ(steady.steps, 30);
}
