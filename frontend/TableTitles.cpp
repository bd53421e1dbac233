// The tables' titles and column headers, rendered into the main text layer's slots 10 to 13.
#include <cstdio>

#include "FrontEnd.h"
#include "GameFlow.h"
#include "MatchVariants.h"
#include "RequestTable.h"
#include "ScoreLayout.h"
#include "ScoreTables.h"

namespace {

constexpr int kHeaderSlots[3] = {10, 11, 12};
constexpr int kTitleSlot = 13;

// The single games' tables. The tables of the falling-block variants (32 and 34..55; null here)
// take the name their game has on the match screen.
constexpr const char* kMainTitles[kMainTablesShown] = {
    "Classic Well",   "Quick Start",   "Steady Climb",  "Rising Tide",   "Night Shift",   "Duet",
    "Trio",           "Quartet",       "Sprint Ladder", "Slow Burn",     "Long Haul",     "Mountain Pass",
    "Two in a Well",  "Side by Side",  "Back to Back",  "Tug of War",    "Lone Tower",    "Twin Towers",
    "Rivals",         "Partners",      "Mirror Match",  "Deep Dive",     "High Wire",     "Free Fall",
    "Relay",          "Small Hours",   "Gentle Rain",   "Head to Head",  "Four Corners",  "Crowded House",
    "Last Light",     "Cliff Edge",    nullptr,         "Shared Bag",    nullptr,         nullptr,
    nullptr,          nullptr,         nullptr,         nullptr,         nullptr,         nullptr,
    nullptr,          nullptr,         nullptr,         nullptr,         nullptr,         nullptr,
    nullptr,          nullptr,         nullptr,         nullptr,         nullptr,         nullptr,
    nullptr,          nullptr,         "Grand Tour",    "Duel Finale",
};

// Four lists of eleven time trials.
constexpr const char* kTrialLists[kTrialTablesShown / 11] = {"Sprint", "Climb", "Endurance", "Expert"};

constexpr const char* kMiniTitles[kMiniTablesShown] = {"Pocket Well", "Tiny Tower",  "Small Steps",
                                                       "Little Stack", "Short Fuse", "Quick Drop"};

// The headers of each family: name, second column, third column. The main table's second and
// third headers are the details layout's labels of its points and rows rows.
constexpr const char* kHeaders[3][3] = {
    {"Name", "Score", "Rows"},  // main
    {"Name", "Time", "Secs"},   // time trial
    {"Name", "Score", "Rows"},  // mini
};
// Each header's box reaches at most to the next column (the last one to the panel's right side),
// so no box covers another or the title beside the panel.
constexpr int kHeaderX[3] = {kNameColumnX, kSecondColumnX, kColumnLineX[2]};
constexpr int kHeaderBoxWidths[3] = {kHeaderBoxWidth, kColumnLineX[2] - kSecondColumnX - 8, 90};

// The name of the falling-block game that keeps main table `table`, if a variant's does.
const char* VariantTableTitle(int table) {
  constexpr int kLastRequestVariant = 100;
  for (int v = 0; v <= kLastRequestVariant; ++v) {
    GameRequestTarget target;
    MatchGameStart start;
    if (LookUpGameRequest(kVariantRequest, v, &target) && target.mainTable == table &&
        LookUpMatchGame(kVariantRequest, v, &start))
      return start.name;
  }
  return nullptr;
}

int ShownTable(const CGame& game, int kind) {
  if (kind == kTableTrial) return game.trialTable;
  if (kind == kTableMini) return game.currentMiniTable;
  return game.currentMainTable;
}

const char* TitleOf(int kind, int table) {
  if (kind == kTableTrial) return TrialTableTitle(table);
  if (kind == kTableMini) return MiniTableTitle(table);
  return MainTableTitle(table);
}

}  // namespace

const char* MainTableTitle(int table) {
  if (table < 0 || table >= kMainTablesShown) return nullptr;
  if (kMainTitles[table]) return kMainTitles[table];
  const char* name = VariantTableTitle(table);
  return name ? name : "";
}

const char* TrialTableTitle(int table) {
  if (table < 0 || table >= kTrialTablesShown) return nullptr;
  static char title[32];
  std::snprintf(title, sizeof title, "%s %d", kTrialLists[table / 11], table % 11 + 1);
  return title;
}

const char* MiniTableTitle(int table) {
  return table >= 0 && table < kMiniTablesShown ? kMiniTitles[table] : nullptr;
}

void CGame::ShowTableTitle(int kind) {
  CTextLayer& text = textLayers[kTextMain];
  text.ClearSlots();
  if (kind < kTableMain || kind > kTableMini) return;
  text.slotTextSize = Scaled(kHeaderSize);
  // The mini tables show their headers only with the standard main set, as the screen always has.
  if (kind != kTableMini || MainScoreSet == 1)
    for (int i = 0; i < 3; ++i)
      text.RenderSlotBoxed(kHeaders[kind][i], Scaled(kHeaderX[i]), Scaled(kHeaderY), &panelSprite,
                           Scaled(kHeaderMargin), Scaled(kHeaderMargin),
                           Scaled(kHeaderBoxWidths[i]), Scaled(kHeaderBoxHeight), 1, kHeaderSlots[i],
                           -1);
  text.slotTextSize = Scaled(kTitleSize);
  const char* title = TitleOf(kind, ShownTable(*this, kind));
  if (title) text.RenderSlot(title, Scaled(kTitleX), Scaled(kTitleY), 1, kTitleSlot);
  text.EnableSlots(1, kHeaderSlots[0], kTitleSlot);
}
