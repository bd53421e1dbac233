// The time-trial chooser: four lists of eleven trials, the shown trial's best times, the difficulty
// and the second option, and the start of the trial chosen last.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "ArrowSprites.h"
#include "Blitters.h"
#include "Choosers.h"
#include "Display.h"
#include "FlowWords.h"
#include "FrontEnd.h"
#include "FrontEndNotices.h"
#include "Game.h"
#include "Playfield.h"
#include "ScoreTables.h"
#include "TableFrame.h"

namespace {

// These are layout coordinates before scaling. The rect functions pass them through Scaled(),
// while the page helpers such as DrawFramedBox and DrawCentred receive them raw, so scaling one at
// a helper call would break the match. Box tops run 5, 55, 105 and so on; row 10's is at 505,
// above the buttons at 555.
constexpr int kRowX = 15, kBoxY = 5, kRowPitch = 50, kRowTextY = 18;
constexpr int kRowUnitsWide = 13, kRowUnitsHigh = 2;
constexpr int kRowTextSize = 20;
constexpr int kTitleLeft = 290, kTitleWidth = 510, kTitleY = 12, kTitleSize = 36;
constexpr int kListLineY = 70, kListLineSize = 20, kHintY = 100, kHintSize = 16;
// The divider stands where the first page panel ends and the second begins (285 in kPagePanels),
// so the two must move together.
constexpr int kDividerX = 285, kDividerUnits = 30;
// The panel: 21 x 15 line units from its corner.
constexpr int kPanelX = 330, kPanelY = 240, kPanelUnitsWide = 21, kPanelUnitsHigh = 15;
constexpr int kHeadingY = 254, kHeadingSize = 18;
constexpr int kTableRowY = 295, kTableRowPitch = 20, kTableTextSize = 16;
// A name may run from 375 to 575, which leaves 15 before the time column at 590. Raising
// kNameLimit also widens the clickable area of a score row.
constexpr int kPlaceX = 345, kNameX = 375, kNameLimit = 200, kTimeX = 590;
constexpr int kArrowX = 700, kOptionLabelY = 280, kOptionArrowY = 300, kOptionArrowGap = 15;
constexpr int kDifficultyLabelY = 380, kDifficultyArrowY = 400, kDifficultyValueY = 440;
constexpr int kControlLabelX = 660, kControlTextSize = 15;
// The arrows' hot spots are pixels of their own, as the arrows' pictures are.
constexpr int kOptionHotWidth = 15, kOptionHotHeight = 30, kDifficultyHot = 15;
// A hovered entry: its name, then its description.
constexpr int kHoverBandLeft = 330, kHoverBandWidth = 420, kHoverNameY = 262, kHoverNameSize = 26;
constexpr int kKindY = 305, kDescriptionX = 350, kDescriptionY = 335, kDescriptionWidth = 380;
constexpr int kDescriptionSize = 17;
constexpr PanelRect kPagePanels[] = {{0, 0, 285, 600}, {285, 0, 515, 600}, {295, 0, 500, 130}};

// Hooks are indexed by row and reach PageTextHook through TrialEntryOf. This array serves lists 0
// and 1, the next one list 3; list 2 has no array and uses 2 for every row.
constexpr int kListRowHooks[kTimeTrialListEntries] = {2, 2, 4, 2, 2, 5, 2, 11, 8, 9, 2};
constexpr int kLastListHooks[kTimeTrialListEntries] = {2, 2, 2, 2, 2, 2, 4, 5, 11, 8, 2};
// The rows of 8 and 9 of the first two lists keep their own pace whatever the difficulty.
constexpr int kOwnPaceRows[] = {8, 9};

// Lists 0 and 1 hold the same sprints; lists 2 and 3 the climbs and the endurance trials.
const char* const kListNames[kTimeTrialLists] = {"Sprints", "Sprints again", "Climbs", "Endurance"};
const char* const kKindLines[kTimeTrialLists] = {"Sprint: a few rows against the clock",
                                                 "Sprint: a few rows against the clock",
                                                 "Climb: a long way up, row after row",
                                                 "Endurance: many rows, a steady hand"};
const char* const kDifficultyNames[4] = {"Gentle", "Easy", "Normal", "Hard"};
// The goal's base rows and its step per place in each list of trial games (Sprint 0..10,
// Climb 11..21, Endurance 22..32), and what each step of difficulty adds.
constexpr int kGoalBase[3] = {10, 40, 80}, kGoalStep[3] = {2, 3, 4}, kGoalPerDifficulty = 5;

// Kept between frames and visits: the shown list, the entry whose text is the title, and the flag
// that resets the entry.
TrialChooserState g_state;

// Rows count from 0, so 8 and 9 are the ninth and tenth boxes. Lists 2 and 3 have no such rows.
int OwnPaceRow(int list, int row) {
  return list <= 1 && std::find(std::begin(kOwnPaceRows), std::end(kOwnPaceRows), row) != std::end(kOwnPaceRows);
}

}  // namespace

const PageButton kTrialPreviousButton{15, 555, 6, 2, "Previous"};
const PageButton kTrialNextButton{150, 555, 6, 2, "Next"};
const PageButton kTrialStartButton{330, 555, 5, 2, "Start"};
const PageButton kTrialDefaultsButton{455, 555, 6, 2, "Defaults"};
const PageButton kTrialBackButton{650, 555, 5, 2, "Back"};

// Hands out the chooser's own state, not a copy, so a caller's change takes effect on the next
// frame, where list and entry are clamped before use.
TrialChooserState& TrialChooserStatics() { return g_state; }

// Gives a trial's value, its own difficulty and its text hook. Lists 0 and 1 derive the difficulty
// from the value; lists 2 and 3 are fixed at 3, the last name in kDifficultyNames. For example,
// list 3 row 7 gives difficulty 3 and hook 5. A list or row out of range gives three zeros.
TrialEntry TrialEntryOf(int list, int row) {
  if (list < 0 || list >= kTimeTrialLists || row < 0 || row >= kTimeTrialListEntries) return TrialEntry{0, 0, 0};
  const int value = TimeTrialCodeOf(list, row);
  if (list <= 1) return TrialEntry{value, TrialDifficultyOf(value), kListRowHooks[row]};
  return TrialEntry{value, 3, list == 3 ? kLastListHooks[row] : 2};
}

int TrialGoalRows(int trialVariant, int difficulty) {
  const int kind = std::clamp(trialVariant, 0, 32) / kTimeTrialListEntries;
  const int place = std::clamp(trialVariant, 0, 32) % kTimeTrialListEntries;
  return kGoalBase[kind] + kGoalStep[kind] * place + kGoalPerDifficulty * std::clamp(difficulty, 0, 3);
}

// Must use the same origin and line units as the DrawFramedBox call in TimeTrialChooser, or the
// pointer would react beside the drawn box.
PanelRect TrialChooserRowRect(int row) {
  return PanelRect{Scaled(kRowX), Scaled(kBoxY + kRowPitch * row), LineUnitsToPixels(kRowUnitsWide),
                   LineUnitsToPixels(kRowUnitsHigh)};
}

// Covers the name column only, so the place number and the time don't react. The height is one row
// pitch, which leaves no dead strip between neighbouring rows.
PanelRect TrialTableRowRect(int row) {
  return PanelRect{Scaled(kNameX), Scaled(kTableRowY + kTableRowPitch * row), Scaled(kNameLimit),
                   Scaled(kTableRowPitch)};
}

// One spot serves both option arrows: with two options, a step up and a step down give the same
// result.
PanelRect TrialOptionRect() {
  return PanelRect{Scaled(kArrowX), Scaled(kOptionArrowY), kOptionHotWidth, kOptionHotHeight};
}
PanelRect TrialDifficultyUpRect() {
  return PanelRect{Scaled(kArrowX), Scaled(kDifficultyArrowY), kDifficultyHot, kDifficultyHot};
}
PanelRect TrialDifficultyDownRect() {
  return PanelRect{Scaled(kArrowX), Scaled(kDifficultyArrowY + kOptionArrowGap), kDifficultyHot, kDifficultyHot};
}

// Draws one frame and handles its input in the same pass. It returns -1 when nothing needs the
// caller, -2 for Back, -3 when the option or difficulty was set, and 0 or more for the score row
// whose name was clicked. A later step overwrites the result of an earlier one.
int CFrontEnd::TimeTrialChooser() {
  if (!Game || !Playfield) return -1;
  CGame& game = *Game;
  CTextLayer& text = game.textLayers[kTextMain];
  int result = -1;
  // The short order has only the first two lists.
  g_state.list = std::clamp(g_state.list, 0, kTimeTrialLists - 1);
  if (Playfield->ListOrder == 1 && g_state.list > 1) g_state.list = 0;
  // Back sets this flag, so the next visit starts at entry 0 again; the list stays as it was.
  if (g_state.firstEntry) {
    g_state.entry = 0;
    g_state.firstEntry = 0;
  }
  g_state.entry = std::clamp(g_state.entry, 0, kTimeTrialTexts - 1);

  DrawPageBackground(game, nullptr, kPagePanels, static_cast<int>(std::size(kPagePanels)));
  DrawPageLine(game, kDividerX, 0, kDividerUnits, kVertical);
  // The title is drawn before the rows are tested, so a newly hovered trial shows up here one
  // frame later.
  DrawCentred(text, TimeTrialTexts[g_state.entry], kTitleLeft, kTitleWidth, kTitleY, kTitleSize, kTextColourNormal);
  char line[96];
  std::snprintf(line, sizeof line, "List %d of %d: %s", g_state.list + 1, kTimeTrialLists, kListNames[g_state.list]);
  DrawCentred(text, line, kTitleLeft, kTitleWidth, kListLineY, kListLineSize, kTextColourNormal);
  DrawCentred(text, "Click a trial, then Start", kTitleLeft, kTitleWidth, kHintY, kHintSize, kTextColourNormal);

  int hovered = -1;
  for (int row = 0; row < kTrialRows; ++row) {
    DrawFramedBox(game, kRowX, kBoxY + kRowPitch * row, kRowUnitsWide, kRowUnitsHigh);
    // The text and code tables run through all lists in sequence: list 2, row 3 is entry 25.
    const int entry = kTimeTrialListEntries * g_state.list + row;
    const PanelRect rect = TrialChooserRowRect(row);
    // The first row under the pointer wins, so at most one is hovered in a frame.
    const int over = hovered < 0 && PointerIn(rect);
    if (over) {
      hovered = row;
      if (LeftButtonDown()) OnListButtonHeld();
      // Resting the pointer on a row is enough to select it, and this runs again each frame it
      // stays there. The title's entry then follows TableListPosition, unless that lies outside
      // the texts.
      SelectGame(TimeTrialCodes[entry], row, 0, g_state.list);
      if (TableListPosition >= 0 && TableListPosition < kTimeTrialTexts) g_state.entry = TableListPosition;
    }
    DrawRowCaption(text, TimeTrialTexts[entry], rect, kRowTextY + kRowPitch * row, kRowTextSize, over);
  }

  DrawPageButton(game, kTrialPreviousButton);
  DrawPageButton(game, kTrialNextButton);
  if (PageButtonClicked(kTrialPreviousButton)) {
    // Adding the list count before subtracting keeps the remainder from going negative: from list
    // 0, (0 + 4 - 1) % 4 gives 3.
    g_state.list = (g_state.list + kTimeTrialLists - 1) % kTimeTrialLists;
    g_state.entry = 0;
    TakeClick();
  } else if (PageButtonClicked(kTrialNextButton)) {
    g_state.list = (g_state.list + 1) % kTimeTrialLists;
    g_state.entry = 0;
    TakeClick();
  }
  DrawPageButton(game, kTrialStartButton);
  DrawPageButton(game, kTrialDefaultsButton);
  DrawPageButton(game, kTrialBackButton);
  // Start and Back may test a held button because repeating them only assigns the same values.
  // Previous and Next step onward, so they need a click, or holding the button would race through
  // the lists.
  if (PageButtonHeld(kTrialStartButton)) Playfield->ScreenMode = 13;
  // The entry is split back into list and row: 25 becomes list 2, row 3, whose difficulty is 3.
  if (PageButtonClicked(kTrialDefaultsButton)) {
    // The shown trial's own difficulty and the first option again.
    g_difficulty = TrialEntryOf(g_state.entry / kTimeTrialListEntries, g_state.entry % kTimeTrialListEntries).difficulty;
    g_trialOption = 0;
    TakeClick();
    result = -3;
  }
  if (PageButtonHeld(kTrialBackButton)) {
    g_state.firstEntry = 1;
    result = -2;
  }

  DrawFramedBox(game, kPanelX, kPanelY, kPanelUnitsWide, kPanelUnitsHigh);
  // The panel has two faces. The score rows, option and difficulty arrows exist only while no
  // trial is hovered; otherwise the hovered trial's description takes their place.
  if (hovered < 0) {
    DrawCentred(text, "Best times", kPanelX, 250, kHeadingY, kHeadingSize, kTextColourNormal);
    const HighScoreRecord* rows = game.TrialTableRows(game.trialTable);
    for (int k = 0; k < kTableRows; ++k) {
      const int y = Scaled(kTableRowY + kTableRowPitch * k);
      const int size = Scaled(kTableTextSize);
      text.DrawNumber(k + 1, Scaled(kPlaceX), y, size, kTextColourNormal);
      // The table may be null; each place then gets the dashes and a zero time.
      const HighScoreRecord* row = rows ? &rows[k] : nullptr;
      if (row && ShownTableRow(*row, 1)) {
        const int over = PointerIn(TrialTableRowRect(k));
        DrawShrunkName(text, row->name, Scaled(kNameX), y, size, Scaled(kNameLimit),
                       over ? kTextColourHighlight : kTextColourNormal);
        if (over && ClickPending(kClickLatchOne)) {
          TakeClick();
          // The result is the row's index from 0, one less than the place drawn beside it.
          result = k;
        }
        // ShownSeconds turns a time that is not finite or is above 9999999 into not-a-number
        // before it is drawn.
        text.DrawReal(ShownSeconds(row->stats.lockSeconds), Scaled(kTimeX), y, size, kTextColourNormal, 2, 0, 0);
      } else {
        text.DrawText("-----", Scaled(kNameX), y, size, kTextStyleStandard, kTextColourNormal, 0);
        text.DrawReal(0.0f, Scaled(kTimeX), y, size, kTextColourNormal, 2, 0, 0);
      }
    }
    // Each frame makes one PageTextHook call: -10 for this face, the trial's own hook for the
    // other.
    PageTextHook(-10);
    const int labelSize = Scaled(kControlTextSize);
    char option[32];
    std::snprintf(option, sizeof option, "Option %d", g_trialOption + 1);
    text.DrawText(option, Scaled(kControlLabelX), Scaled(kOptionLabelY), labelSize, kTextStyleStandard,
                  kTextColourNormal, 0);
    DrawArrowSprite(kArrowUp, Scaled(kArrowX), Scaled(kOptionArrowY));
    DrawArrowSprite(kArrowDown, Scaled(kArrowX), Scaled(kOptionArrowY + kOptionArrowGap));
    if (ClickIn(TrialOptionRect())) {
      g_trialOption = (g_trialOption + 1) % 2;
      TakeClick();
      result = -3;
    }
    text.DrawText("Difficulty", Scaled(kControlLabelX), Scaled(kDifficultyLabelY), labelSize, kTextStyleStandard,
                  kTextColourNormal, 0);
    DrawArrowSprite(kArrowUp, Scaled(kArrowX), Scaled(kDifficultyArrowY));
    DrawArrowSprite(kArrowDown, Scaled(kArrowX), Scaled(kDifficultyArrowY + kOptionArrowGap));
    if (ClickIn(TrialDifficultyUpRect())) {
      // Wraps round at both ends: up from 3 gives 0, down from 0 gives 3.
      g_difficulty = g_difficulty >= 3 ? 0 : g_difficulty + 1;
      TakeClick();
      result = -3;
    } else if (ClickIn(TrialDifficultyDownRect())) {
      g_difficulty = g_difficulty <= 0 ? 3 : g_difficulty - 1;
      TakeClick();
      result = -3;
    }
    // The clamp guards only the name lookup; g_difficulty itself is left as it is.
    text.DrawText(kDifficultyNames[std::clamp(g_difficulty, 0, 3)], Scaled(kControlLabelX),
                  Scaled(kDifficultyValueY), labelSize, kTextStyleStandard, kTextColourNormal, 0);
  } else {
    const int entry = kTimeTrialListEntries * g_state.list + hovered;
    // The description uses the trial's own difficulty, not the one set with the arrows.
    const TrialEntry trial = TrialEntryOf(g_state.list, hovered);
    DrawCentred(text, TimeTrialTexts[entry], kHoverBandLeft, kHoverBandWidth, kHoverNameY, kHoverNameSize,
                kTextColourNormal);
    const int size = Scaled(kDescriptionSize);
    text.DrawText(kKindLines[g_state.list], Scaled(kDescriptionX), Scaled(kKindY), size, kTextStyleStandard,
                  kTextColourNormal, 0);
    // Lists 0 and 1 hold the same trials: the second describes them as the first does.
    const int variant = TrialEntryOf(g_state.list <= 1 ? 0 : g_state.list, hovered).value - kTimeTrialValueBase;
    char description[256];
    if (OwnPaceRow(g_state.list, hovered))
      std::snprintf(description, sizeof description,
                    "Difficulty: its own pace.\nClear %d rows as fast as you can; the well keeps its own speed.",
                    TrialGoalRows(variant, trial.difficulty));
    else
      std::snprintf(description, sizeof description,
                    "Difficulty: %s.\nClear %d rows as fast as you can. Every step of difficulty asks %d rows more.",
                    kDifficultyNames[trial.difficulty], TrialGoalRows(variant, trial.difficulty), kGoalPerDifficulty);
    PageTextHook(trial.hook);
    text.DrawTextBox(description, Scaled(kDescriptionX), Scaled(kDescriptionY), size, Scaled(kDescriptionWidth), 0);
  }
  return result;
}
