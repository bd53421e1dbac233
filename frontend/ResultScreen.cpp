// The result screen: one player's record of a finished game in the details layout, with a heading
// that says whose it is, the panel's background switch, back and a second choice.
#include "DetailsLayout.h"
#include "GameFlow.h"
#include "ScoreLayout.h"
#include "ScoreTables.h"

namespace {

int g_backgroundShown = 0;  // the background switch: 0 at start, kept across calls

constexpr ButtonPlace kResultButtons[] = {
    {kScoreBackButton, kDetailsBackX, kDetailsBackY, "Back"},
    {kScoreBackgroundButton, kDetailsBackX, kBackgroundButtonY, "Background"},
    {kScoreViewButton, kViewButtonX, kViewButtonY, "Next player"},
};

// Back: the details panel counts as closing and both panels start from nothing again.
int LeaveResultScreen(CGame& game) {
  game.tableScreenState = kTableDetailsClosing;
  g_clickLatch = 0;
  game.LayoutScorePanels();
  return 0;
}

}  // namespace

void ResetResultScreen() { g_backgroundShown = 0; }
int ResultBackgroundShown() { return g_backgroundShown; }

int CGame::ResultScreen(StatsRecord record, int view) {
  PlaceButton(buttons[kScoreViewButton], kViewButtonX, kViewButtonY);
  if (DrawDetailsPanel(*this, g_backgroundShown)) {
    DrawDetailsHeading(*this, view == -1 ? TotalsHeading() : PlayerHeading(view));
    DrawDetailsLayout(*this, record);
    ShowButtons(*this, kResultButtons, sizeof kResultButtons / sizeof kResultButtons[0]);
  }
  PlaceButton(buttons[kScoreBackgroundButton], kDetailsBackX, kBackgroundButtonY);
  PlaceButton(buttons[kScoreBackButton], kDetailsBackX, kDetailsBackY);
  if (ClickWaiting(1)) {
    if (PointerOnButton(buttons[kScoreBackgroundButton])) {
      g_clickLatch = 0;
      g_backgroundShown = !g_backgroundShown;
      return 1;
    }
    if (PointerOnButton(buttons[kScoreBackButton])) return LeaveResultScreen(*this);
    if (PointerOnButton(buttons[kScoreViewButton])) {
      g_clickLatch = 0;
      return 2;
    }
  } else if (BackKeyPressed()) {
    return LeaveResultScreen(*this);
  }
  return 1;
}
