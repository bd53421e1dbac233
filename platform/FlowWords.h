// The words through which the game flow and the front-end pages steer each other: which help topic
// the help box shows, where a front-end transition leads, what the main menu is asked to do, and
// the choices that go with a game about to start. Plain words; the game flow and the pages read
// and write them on the one game thread.
#pragma once

#include <cstdint>

// The help box's topic (g_helpTopic) and the pointer's mode (g_pointerMode) are the game flow's
// (GameFlow.h).
// The target of screen code 26, a front-end transition: 0..4 from the main menu's sub-menu, 5
// from the custom table's edit entry.
extern int32_t g_menuSubChoice;
// What the game flow asks of the main menu: 2 ignore the pointer and the clicks; 3 act on item 1
// without a click; 4 the information pages open on tab 2 (and set 1). The main menu sets 1 when
// its item 1 acts. 0 at start: nothing asked.
extern int32_t g_frontEndRequest;
// 1: the front-end pages reload the graphics before they leave to a game or back from the options.
extern int32_t g_reloadBeforeStart;
// The difficulty of the time-trial game about to start, 0..3.
extern int32_t g_difficulty;
// The second time-trial option, 0 or 1, that the time-trial chooser's option arrows step.
extern int32_t g_trialOption;
// The table chooser's start leaves these for the game flow: the top-out mark (1, as a top-out
// sets it), the game-flow value kept from before the start, the flow word cleared and the fall
// speed the settings page set.
extern int32_t g_topOutFlag;
extern int64_t g_flowValue;
extern int64_t g_flowValueSaved;
extern int32_t g_flowWord;
extern float g_startSetting;
