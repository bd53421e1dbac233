/*
 * Records what the pages report in one global: counters that go up by one a call, and the last
 * value passed where there is one. Values are stored unchecked except the toggles', and only
 * PageTextHook calls further code.
 */
#include "FrontEndNotices.h"

FrontEndNotices g_frontEndNotices = {};

int SetOptionToggle(int index, int value) {
  // Both limits are checked before the write, so a bad index cannot reach the fields after the
  // array.
  if (index < 0 || index >= kOptionToggles || value < 0 || value >= kOptionToggleStates) return 0;
  g_frontEndNotices.optionToggles[index] = value;
  return 1;
}

int OptionTogglesShown() { return g_frontEndNotices.togglesShown; }

void ShowOptionToggles(int shown) { g_frontEndNotices.togglesShown = shown ? 1 : 0; }

void OnPlayerCountChanged() { ++g_frontEndNotices.playerCountChanges; }

void OnHumanSeatsClamped() { ++g_frontEndNotices.humanSeatsClamps; }

void OnCpuSeatsClamped() { ++g_frontEndNotices.cpuSeatsClamps; }

void OnBoardHeightChanged(int value) {
  ++g_frontEndNotices.boardHeightChanges;
  g_frontEndNotices.lastBoardHeightValue = value;
}

void OnPieceModeOptionChanged(int value) {
  ++g_frontEndNotices.pieceModeChanges;
  g_frontEndNotices.lastPieceMode = value;
}

namespace {
void (*g_pageTextDrawer)(int value) = nullptr;
}  // namespace

void PageTextHook(int value) {
  // Counted before the drawer runs and also when none is installed, so the drawer already sees
  // this call's value in the notices.
  ++g_frontEndNotices.pageTextCalls;
  g_frontEndNotices.lastPageText = value;
  if (g_pageTextDrawer) g_pageTextDrawer(value);
}

void SetPageTextDrawer(void (*drawer)(int value)) { g_pageTextDrawer = drawer; }

void OnListButtonHeld() { ++g_frontEndNotices.listButtonHolds; }

void ReleasePlayfieldTrack(int track, int /*release: the table chooser always passes 1*/) {
  ++g_frontEndNotices.trackReleases;
  g_frontEndNotices.lastReleasedTrack = track;
}

void OnMainMenuItemsChanged() { ++g_frontEndNotices.mainMenuChanges; }
