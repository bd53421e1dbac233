// The game flow: the globals through which screens talk to the frame loop, the screen table, and
// the frame loop itself.
//
// A frame measures the frame rate, reads the devices, lets the space bar count as a click, calls the
// current screen's routine through the screen table, draws the pointer on top, turns a reported
// click into the click latch for the next frame, serves the sound and music requests and presents
// the back buffer. The services that live above the platform (the pointer, the sound cues) are
// handed in through FrameServices by the program's start-up.
#pragma once

#include <cstdint>

extern float g_frameRate;       // frames per second of the last frame; 10..1000, never 0
extern float g_uiScale;         // display width / 800
extern int32_t g_smallGraphics; // 1: the small tiles and figures of the 640 x 480 display
extern int32_t g_clickLatch;    // 1 while a click waits for a screen; the taker writes 0
extern int32_t g_nextScreen;    // a screen command for the game flow; -1 when none waits
extern int32_t g_helpRequest;   // 1: open the help box at the next dispatch (dropped while none is served)
extern int32_t g_helpTopic;     // the help screen's topic; -1 the general help
// The screen that opened the help screen (the one whose routine raised g_helpRequest or wrote
// screen code 11); the help screen goes back to it.
extern int32_t g_helpReturnScreen;
extern int32_t g_uiClickFlag;   // 1: a screen took a click on its board (only the game flow reads it)
extern int32_t g_editorRequest; // set by the backdrop editor's slot panel
extern int32_t g_clickFlag;     // a new button press reported by the pointer, for the loop only
extern int32_t g_quitRequested; // the loop ends after the current frame
// 1 from the frame an Escape press begins until the key is let go or a card screen takes the press
// (writing 0): a held Escape opens a card screen's menu once.
extern int32_t g_escapeLatch;
// The pointer's mode, which the falling-card poker game writes: 0 while it is played with the keys
// (the pointer is hidden and the arrow keys do not move it), 1 otherwise.
extern int32_t g_pointerMode;

// The screen code lives in the main playfield; until the start-up points this at it, the game
// flow keeps its own word (1).
extern int32_t* g_screenMode;

// How a screen routine's argument and result are read.
enum ScreenKind {
  kScreenPage,      // result only ends the frame early
  kScreenCard,      // argument reset flag; result 1 stay, 0 leave (reset with 1 before it runs again)
  kScreenCardTable, // argument 0 play, 1 freshly loaded, 2 reset; result 1 stay, 0 leave
  kScreenDominoes,  // result 1 stay, 0 leave, -1 leave and open the help box
  kScreenCheckers,  // result 0 stay, 1 or 2 leave
};

typedef int (*ScreenRoutine)(int argument);

struct ScreenEntry {
  int code;
  ScreenKind kind;
  ScreenRoutine routine;
  int leaveTo;  // the screen code written when the routine leaves
};

struct FrameServices {
  void (*readDevices)();    // keyboard, mouse, joystick
  void (*spaceAsClick)();   // the space bar as the left button
  void (*updatePointer)();  // click detection, pointer and lens, drawn on top
  void (*updateSounds)();   // the frame's sound requests
  void (*updateMusic)();    // the frame's music requests
  void (*nextScreen)(int command);  // a g_nextScreen command the loop serves (5, 6, 7, 8, 20, 200)
  // The screen request (ScreenRequests.h) a screen left this frame, taken after its routine
  // returned; while the hook is not set the request waits.
  void (*screenRequest)(int code, int variant);
  // The help screen opens from the screen `opener`, whose routine has just drawn its last frame:
  // byRequest 1 when it raised g_helpRequest (its topic is the game flow's to choose), 0 when it
  // wrote screen code 11 itself with its topic in g_helpTopic.
  void (*helpOpened)(int opener, int byRequest);
  // After the screen routine, before the pointer: what stands over every screen (the manual).
  void (*overlay)();
};

void SetScreenTable(const ScreenEntry* entries, int count);
void SetFrameServices(const FrameServices& services);
const ScreenEntry* FindScreen(int code);

// The help box's screen code, opened by g_helpRequest; the main menu's.
constexpr int kHelpScreen = 11;
constexpr int kMainMenuScreen = 2;
// Where the help screen goes when it closes: the screen that opened it while that screen is served
// (and is not the help screen itself), else the main menu when it is served, else the match (1).
int HelpReturnScreen();

// Measures the interval since the previous frame, clamped to 1..100 ms, into g_frameRate. A frame
// shorter than 1 ms (50 ms while g_displaySuspended) first sleeps out the rest, so one second of
// real time is one second of game time however fast the frames come; a frame longer than 100 ms
// counts as 100 ms (after a stall the game slows rather than jumps).
void MeasureFrameRate();
void ResetFrameClock();
void RunFrame();
void DispatchScreen();
// The frame's Escape latch from the keys just read (g_escapeLatch).
void UpdateEscapeLatch();
// Marks a card screen as freshly loaded: its next call gets the argument 1.
void MarkScreenFreshlyLoaded(int code);
// Leaves the current screen for target as its own leaving would: a card or table screen is reset
// before it next runs. For the screen commands that lead somewhere other than the leaving screen.
void LeaveScreenFor(int target);
void RequestQuit();
