#include "GameFlow.h"

#include <cstring>

#include "Display.h"
#include "HelpBox.h"
#include "HostClock.h"
#include "Input.h"
#include "KeyCodes.h"
#include "Log.h"
#include "ScreenRequests.h"
#include "Timing.h"

float g_frameRate = 60.0f;
float g_uiScale = 1.0f;
int32_t g_smallGraphics = 0;
int32_t g_clickLatch = 0;
int32_t g_nextScreen = -1;
int32_t g_helpRequest = 0;
int32_t g_helpTopic = -1;
int32_t g_helpReturnScreen = 1;
int32_t g_uiClickFlag = 0;
int32_t g_editorRequest = 0;
int32_t g_clickFlag = 0;
int32_t g_quitRequested = 0;
int32_t g_escapeLatch = 0;
int32_t g_pointerMode = 1;

namespace {

int32_t g_ownScreenMode = 1;

const ScreenEntry* g_screens = nullptr;
int g_screenCount = 0;
FrameServices g_services = {};

int64_t g_previousFrameTicks = -1;

constexpr int64_t kMinFrameTicks = 1000;     // 1 ms
constexpr int64_t kMaxFrameTicks = 100000;   // 100 ms
constexpr int64_t kFirstFrameTicks = 16667;  // the first frame counts as one sixtieth of a second
// While the display is suspended (a minimised or hidden window) nothing is shown, so the game needs
// only a few frames a second; still under the clamp, so its time keeps pace with real time.
constexpr int64_t kSuspendedFrameTicks = 50000;

// Screens whose game must be cleared before they run again, and those freshly loaded.
constexpr int kMaxCodes = 256;
uint8_t g_needsReset[kMaxCodes];
uint8_t g_freshlyLoaded[kMaxCodes];

int InCodeRange(int code) { return code >= 0 && code < kMaxCodes; }

// g_nextScreen commands the loop serves and clears; 100 belongs to the table screens.
int LoopServesCommand(int command) {
  switch (command) {
    case 5: case 6: case 7: case 8: case 20: case 200: return 1;
    default: return 0;
  }
}

void LeaveScreen(const ScreenEntry& entry) {
  if (InCodeRange(entry.code) && (entry.kind == kScreenCard || entry.kind == kScreenCardTable)) {
    g_needsReset[entry.code] = 1;
  }
  *g_screenMode = entry.leaveTo;
}

int CallArgument(const ScreenEntry& entry) {
  if (entry.kind != kScreenCardTable || !InCodeRange(entry.code)) return 0;
  if (g_freshlyLoaded[entry.code]) {
    g_freshlyLoaded[entry.code] = 0;
    return 1;
  }
  return 0;
}

// A screen routine opened the help screen (by the request or by its code): it is the screen the
// help goes back to, and the help's buttons wait for the press that opened it to end.
void NoteHelpOpened(const ScreenEntry& entry) {
  if (entry.code == kHelpScreen) return;
  const int byRequest = g_helpRequest == 1;
  if (!byRequest && *g_screenMode != kHelpScreen) return;
  g_helpReturnScreen = entry.code;
  g_helpButtonArmed = 0;
  if (g_services.helpOpened) g_services.helpOpened(entry.code, byRequest);
}

}  // namespace

int32_t* g_screenMode = &g_ownScreenMode;

int HelpReturnScreen() {
  if (g_helpReturnScreen != kHelpScreen && FindScreen(g_helpReturnScreen)) return g_helpReturnScreen;
  if (FindScreen(kMainMenuScreen)) return kMainMenuScreen;
  return 1;
}

void SetScreenTable(const ScreenEntry* entries, int count) {
  g_screens = entries;
  g_screenCount = entries ? count : 0;
  std::memset(g_needsReset, 0, sizeof(g_needsReset));
  std::memset(g_freshlyLoaded, 0, sizeof(g_freshlyLoaded));
}

void SetFrameServices(const FrameServices& services) { g_services = services; }

const ScreenEntry* FindScreen(int code) {
  for (int i = 0; i < g_screenCount; ++i) {
    if (g_screens[i].code == code) return &g_screens[i];
  }
  return nullptr;
}

void MarkScreenFreshlyLoaded(int code) {
  if (InCodeRange(code)) g_freshlyLoaded[code] = 1;
}

void MarkScreenForReset(int code) {
  if (InCodeRange(code)) g_needsReset[code] = 1;
}

void LeaveScreenFor(int target) {
  if (const ScreenEntry* entry = FindScreen(*g_screenMode)) {
    ScreenEntry leaving = *entry;
    leaving.leaveTo = target;
    LeaveScreen(leaving);
    return;
  }
  *g_screenMode = target;
}

void RequestQuit() { g_quitRequested = 1; }

void ResetFrameClock() { g_previousFrameTicks = -1; }

void MeasureFrameRate() {
  int64_t now = ReadTimeStampValue();
  int64_t interval = g_previousFrameTicks < 0 ? kFirstFrameTicks : now - g_previousFrameTicks;
  // A frame quicker than its floor waits out the rest, so that every frame counted as the floor
  // also lasted that long and game time never runs ahead of real time. The wait sleeps: a frame
  // loop without a display to wait for would otherwise spin a processor.
  const int64_t floor = g_displaySuspended ? kSuspendedFrameTicks : kMinFrameTicks;
  if (g_previousFrameTicks >= 0 && interval < floor) {
    HostSleepTicks(floor - interval);
    now = ReadTimeStampValue();
    interval = now - g_previousFrameTicks;
  }
  if (interval < kMinFrameTicks) interval = kMinFrameTicks;
  if (interval > kMaxFrameTicks) interval = kMaxFrameTicks;
  g_previousFrameTicks = now;
  g_frameRate = static_cast<float>(g_counterFrequency) / static_cast<float>(interval);
}

void DispatchScreen() {
  if (g_helpRequest == 1) {
    g_helpRequest = 0;
    // Without a help box served the request is dropped: the screen that asked for it has left to
    // its leaving screen already, and a screen code without a routine would show nothing at all.
    if (FindScreen(kHelpScreen))
      *g_screenMode = kHelpScreen;
    else
      WriteLog("game flow: no help box is served; the help request is dropped");
  }
  const ScreenEntry* entry = FindScreen(*g_screenMode);
  if (entry && entry->routine) {
    if (InCodeRange(entry->code) && g_needsReset[entry->code]) {
      g_needsReset[entry->code] = 0;
      entry->routine(entry->kind == kScreenCardTable ? 2 : 1);
    }
    const int result = entry->routine(CallArgument(*entry));
    switch (entry->kind) {
      case kScreenCard:
      case kScreenCardTable:
        if (result == 0) LeaveScreen(*entry);
        break;
      case kScreenDominoes:
        if (result == 0) LeaveScreen(*entry);
        if (result == -1) {
          LeaveScreen(*entry);
          g_helpRequest = 1;
        }
        break;
      case kScreenCheckers:
        if (result == 1 || result == 2) LeaveScreen(*entry);
        break;
      case kScreenPage:
        break;
    }
    NoteHelpOpened(*entry);
  }
  if (LoopServesCommand(g_nextScreen)) {
    const int command = g_nextScreen;
    g_nextScreen = -1;
    if (g_services.nextScreen) g_services.nextScreen(command);
  }
  ScreenRequest request;
  if (g_services.screenRequest && TakeScreenRequest(&request))
    g_services.screenRequest(request.code, request.variant);
}

void UpdateEscapeLatch() {
  if (!g_keyState[kKeyCodeEscape])
    g_escapeLatch = 0;
  else if (g_keyWentDown[kKeyCodeEscape])
    g_escapeLatch = 1;
}

void RunFrame() {
  MeasureFrameRate();
  if (g_services.readDevices) g_services.readDevices();
  UpdateEscapeLatch();
  if (g_services.spaceAsClick) g_services.spaceAsClick();
  // The pointer's mode belongs to the screen that wrote it: a screen played with the keys hides the
  // pointer only while it runs, so every other screen, the menus over a match among them, shows it.
  static int s_pointerModeScreen = -1;
  if (*g_screenMode != s_pointerModeScreen) {
    s_pointerModeScreen = *g_screenMode;
    g_pointerMode = 1;
  }
  DispatchScreen();
  if (g_services.overlay) g_services.overlay();
  if (g_services.updatePointer) g_services.updatePointer();
  if (g_clickFlag) {
    g_clickLatch = 1;
    g_clickFlag = 0;
  }
  if (g_services.updateSounds) g_services.updateSounds();
  if (g_services.updateMusic) g_services.updateMusic();
  PresentFrame();
}
