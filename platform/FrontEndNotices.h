// What the front-end pages tell the game flow: the settings page's four three-state toggles and the
// notifications sent when an option or a list changes. The game flow keeps what it is told in
// g_frontEndNotices; no page reads any of it back.
#pragma once

#include <cstdint>

constexpr int kOptionToggles = 4;
constexpr int kOptionToggleStates = 3;

struct FrontEndNotices {
  int32_t optionToggles[kOptionToggles];  // each toggle's state 0..2 (its sprite's frame)
  int32_t togglesShown;                   // what OptionTogglesShown answers; 0 at start
  int32_t playerCountChanges;
  int32_t humanSeatsClamps;
  int32_t cpuSeatsClamps;
  int32_t boardHeightChanges;
  int32_t lastBoardHeightValue;
  int32_t pieceModeChanges;
  int32_t lastPieceMode;                  // 0..2
  int32_t pageTextCalls;
  int32_t lastPageText;
  int32_t listButtonHolds;
  int32_t trackReleases;
  int32_t lastReleasedTrack;
  int32_t mainMenuChanges;
};

extern FrontEndNotices g_frontEndNotices;

// The state of toggle index (0..3) becomes value (0..2); 0 (nothing kept) for either out of range.
int SetOptionToggle(int index, int value);
// Non-zero when the settings page is to show and handle its four toggles.
int OptionTogglesShown();
// The game flow's switch for them.
void ShowOptionToggles(int shown);

void OnPlayerCountChanged();
void OnHumanSeatsClamped();
void OnCpuSeatsClamped();
void OnBoardHeightChanged(int value);
void OnPieceModeOptionChanged(int value);
// The information page, the time-trial chooser and the manual's page 7 call it once a frame; what
// it draws for the value is the drawer's that the game flow installs (none: nothing).
void PageTextHook(int value);
void SetPageTextDrawer(void (*drawer)(int value));
void OnListButtonHeld();
void ReleasePlayfieldTrack(int track, int release);
void OnMainMenuItemsChanged();
