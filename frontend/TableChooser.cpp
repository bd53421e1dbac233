// The table chooser: the falling-block games of the table list (the single games in either order,
// or the variants) in a scrolling list, the chosen game's best rows, and the start of the game.
#include <algorithm>
#include <iterator>

#include "Blitters.h"
#include "Choosers.h"
#include "Display.h"
#include "FlowWords.h"
#include "FrontEnd.h"
#include "FrontEndNotices.h"
#include "Game.h"
#include "Playfield.h"
#include "ScoreTables.h"
#include "ScrollLayer.h"
#include "Sound.h"
#include "TableList.h"

namespace {

constexpr int kVariantsView = 1;
// Positions below 36 belong to the single games, so the variants view starts its range, its top
// entry and its limits here.
constexpr int kFirstVariant = 36;
constexpr int kTableScoresScreen = 25;
// The list column.
constexpr int kRowUnitsWide = 12, kRowHeight = 50, kRowAboveText = 15, kRowTextSize = 20;
constexpr int kBoxUnitsHigh = 2, kBoxAboveText = 10;
// The marker moves 18 units for each entry, against the list's row pitch of 60. That ratio is the
// 0.3 of kMarkerOffsetShare, so the two must be changed together.
constexpr int kMarkerX = 0, kMarkerWidth = 8, kMarkerHeight = 30, kMarkerPitch = 18;
constexpr float kMarkerOffsetShare = 0.3f;  // the marker follows a row's scroll by this much
constexpr int kCaptionX = 5, kCaptionY = 10, kCaptionUnitsWide = 13, kCaptionUnitsHigh = 2;
constexpr int kCaptionBand = 260, kCaptionSize = 30, kCaptionTextY = 14;
// The chosen game.
constexpr int kTitleLeft = 320, kTitleWidth = 470, kTitleY = 20, kTitleSize = 34, kShortTitleX = 340;
constexpr int kPanelX = 320, kPanelY = 80, kPanelUnitsWide = 23, kPanelUnitsHigh = 7;
constexpr int kHeadingY = 88, kHeadingSize = 16;
constexpr int kRowsY[5] = {110, 130, 150, 170, 190};  // rows 0, 1, 2, the gap, row 9
// Runs parallel to kRowsY: the same index gives the record and its height on the page. -1 stands
// for the gap and must never be used as a record index.
constexpr int kShownRows[5] = {0, 1, 2, -1, 9};
constexpr int kRowSize = 16, kPlaceX = 335, kNameX = 370, kNameLimit = 150, kRowsX = 590, kScoreX = 680;
constexpr int kHintX = 540, kHintY = 270, kHintWidth = 240, kHintSize = 16;

// clang-format off
const ListLimits kGamesLimits{0, 27, 0, 26, 27, 0, 0, 27, 23};
// The short order's top stops at 7. A page down from 3 would reach 12 and is held to 7.
const ListLimits kShortGamesLimits{0, 7, 0, 6, 6, 0, 0, 7, 23};
const ListLimits kVariantLimits{36, 49, 36, 48, 49, 36, 37, 48, 23};
// clang-format on

TableChooserState g_state;

// The name of a position as the view shows it; null for a position without one.
const char* PositionName(const CFrontEnd& front, int view, int order, int position) {
  // The short order has a name table of its own, so the same position can mean another game there.
  // The variants view ignores the order and reads the full table.
  if (view != kVariantsView && order == kShortListOrder)
    return position >= 0 && position < kShortNameTexts ? front.ShortNameTexts[position] : nullptr;
  return position >= 0 && position < kGameNameTexts ? front.GameNameTexts[position] : nullptr;
}

void DrawBestRows(CGame& game) {
  CTextLayer& text = game.textLayers[kTextMain];
  DrawFramedBox(game, kPanelX, kPanelY, kPanelUnitsWide, kPanelUnitsHigh);
  const int size = Scaled(kRowSize);
  const int heading = Scaled(kHeadingSize);
  text.DrawText("Best scores", Scaled(kNameX), Scaled(kHeadingY), heading, kTextStyleStandard, kTextColourNormal, 0);
  text.DrawText("Rows", Scaled(kRowsX), Scaled(kHeadingY), heading, kTextStyleStandard, kTextColourNormal, 0);
  text.DrawText("Score", Scaled(kScoreX), Scaled(kHeadingY), heading, kTextStyleStandard, kTextColourNormal, 0);
  // The records can be null. The headings, the place numbers and the gap are still drawn then, and
  // only the names and figures are left out.
  const HighScoreRecord* rows = game.MainTableRows(1, game.currentMainTable);
  for (int i = 0; i < 5; ++i) {
    const int y = Scaled(kRowsY[i]);
    if (kShownRows[i] < 0) {
      text.DrawText("...", Scaled(kNameX), y, size, kTextStyleStandard, kTextColourNormal, 0);
      continue;
    }
    // Records count from 0 and places from 1, so record 9 is shown as place 10.
    text.DrawNumber(kShownRows[i] + 1, Scaled(kPlaceX), y, size, kTextColourNormal);
    if (!rows) continue;
    const HighScoreRecord& row = rows[kShownRows[i]];
    // A record that isn't to be shown gets dashes for its name, while its two figures are drawn as
    // stored.
    if (ShownTableRow(row, 0))
      DrawShrunkName(text, row.name, Scaled(kNameX), y, size, Scaled(kNameLimit), kTextColourNormal);
    else
      text.DrawText("-----", Scaled(kNameX), y, size, kTextStyleStandard, kTextColourNormal, 0);
    text.DrawNumber(row.stats.rowsCleared, Scaled(kRowsX), y, size, kTextColourNormal);
    text.DrawNumber(row.stats.score, Scaled(kScoreX), y, size, kTextColourNormal);
  }
}

}  // namespace

const PageButton kTableStartButton{340, 260, 8, 2, "Start"};
const PageButton kTableScoresButton{340, 320, 8, 2, "High scores"};
const PageButton kTableViewButton{340, 380, 8, 2, "Variants"};
const PageButton kTableBackButton{340, 530, 8, 2, "Back"};

// Hands out the page's own state by reference, so a change made through it, such as setting
// firstEntry, takes effect on the next frame.
TableChooserState& TableChooserStatics() { return g_state; }

const ListLimits& TableChooserLimits(int view, int listOrder) {
  if (view == kVariantsView) return kVariantLimits;
  return listOrder == kShortListOrder ? kShortGamesLimits : kGamesLimits;
}

// Both ends are inclusive. They limit which positions are drawn and can be chosen, whereas
// TableChooserLimits limits where the top entry may stand.
void TableChooserRange(int view, int listOrder, int* first, int* last) {
  *first = view == kVariantsView ? kFirstVariant : 0;
  *last = view == kVariantsView ? kTableListPositions - 1
                                : (listOrder == kShortListOrder ? kShortNameTexts : kSingleGameNames) - 1;
}

// The rectangle in display pixels, used both for the pointer test and for the caption. It moves
// with the scroll offset, and its 50 units of height in a pitch of 60 leave a gap of 10 between
// rows where nothing is hit.
PanelRect TableChooserRowRect(const ListScrollState& list, int position) {
  return PanelRect{Scaled(kListColumnX), Scaled(ListEntryY(list, position, kTableFirstRowY) - kRowAboveText),
                   LineUnitsToPixels(kRowUnitsWide), Scaled(kRowHeight)};
}

int CFrontEnd::TableChooser() {
  if (!Game || !Playfield) return 1;
  CGame& game = *Game;
  CPlayfield& field = *Playfield;
  CTextLayer& text = game.textLayers[kTextMain];
  ListScrollState& list = g_state.list;
  // Any unknown view or order falls back to the single games in full order, so the code below
  // meets just these known values.
  const int view = TableChooserView == kVariantsView ? kVariantsView : 0;
  const int order = field.ListOrder == kShortListOrder ? kShortListOrder : kFullListOrder;
  const ListLimits& limits = TableChooserLimits(view, order);
  const int step = ListStepPixels(*this, list);
  // Set on leaving by Start or Back and on a change of view, so the list is placed afresh. Opening
  // the high scores leaves it alone, and the list keeps its top and offset.
  if (g_state.firstEntry) {
    ListScrollPosition = 0;
    list = ListScrollState{};
    // The single games open with the chosen position on top. This may lie past the limits, and
    // ClampListTop below corrects it before a row is drawn: position 33 in the full order gives a
    // top of 27.
    list.top = view == kVariantsView ? kFirstVariant : game.currentMainTable >= 34 ? 0 : TableListPosition;
    g_state.shown = TableListPosition;
    g_state.firstEntry = 0;
  }

  DrawPageBackground(game, nullptr, kListPagePanels, static_cast<int>(std::size(kListPagePanels)));
  // The title: the shown position's name, where the table it is read from has one.
  if (view != kVariantsView && order == kShortListOrder && g_state.shown < kFirstVariant) {
    if (const char* name = PositionName(*this, view, order, g_state.shown))
      text.DrawText(name, Scaled(kShortTitleX), Scaled(kTitleY), Scaled(kTitleSize), kTextStyleStandard,
                    kTextColourNormal, 0);
  } else if (const char* name = PositionName(*this, kVariantsView, order, g_state.shown)) {
    DrawCentred(text, name, kTitleLeft, kTitleWidth, kTitleY, kTitleSize, kTextColourNormal);
  }
  ClampListTop(list, limits);
  DrawBestRows(game);
  text.DrawTextBox("Click a game to choose it, then Start. High scores shows its whole table.", Scaled(kHintX),
                   Scaled(kHintY), Scaled(kHintSize), Scaled(kHintWidth), 0);

  DrawPageButton(game, kTableStartButton);
  if (PageButtonHeld(kTableStartButton)) {
    if (field.TrackActive) ReleasePlayfieldTrack(field.TrackHandle, 1);
    g_state.firstEntry = 1;
    g_topOutFlag = 1;
    // Screen 1 is the normal way into the game; the test at the end of this block replaces it with
    // 8 when no seat is set, so it has to come after this line.
    field.ScreenMode = 1;
    g_flowValueSaved = g_flowValue;
    g_flowWord = 0;
    g_startSetting = field.Settings ? field.Settings->FallSpeed : 0.0f;
    if (field.Settings && field.Settings->Seats == 0) field.ScreenMode = 8;
  }
  DrawPageButton(game, kTableScoresButton);
  if (PageButtonHeld(kTableScoresButton)) {
    field.ScreenMode = kTableScoresScreen;
    TakeClick();
    ChooserExitFlag = 1;
  }
  // The shared button is constant, so a copy carries the changed caption. The button names the
  // view it leads to, not the one on show.
  PageButton viewButton = kTableViewButton;
  if (view == kVariantsView) viewButton.caption = "Single games";
  DrawPageButton(game, viewButton);
  if (PageButtonClicked(viewButton)) {
    TableChooserView = view == kVariantsView ? 0 : kVariantsView;
    // The local view and limits stay as they are for the rest of this frame; the next one starts
    // the other list from its own first top.
    g_state.firstEntry = 1;
    TakeClick();
  }
  DrawPageButton(game, kTableBackButton);
  if (PageButtonHeld(kTableBackButton)) {
    TakeClick();
    StopAllSounds();
    field.ScreenMode = 2;
    g_state.firstEntry = 1;
    if (g_reloadBeforeStart == 1) ReloadGraphics(1);
  }

  // The arrows and any jump must be known before ScrollListColumn moves the offset, and the rows
  // below are placed by the offset it leaves.
  TakeListButtons(list, limits);
  ScrollListColumn(*this, list, limits, step);
  // Only the single games have a marker. With the rows moved up a whole pitch, the offset of -60
  // puts it 18 units lower, just where the next top entry with offset 0 puts it, so it doesn't
  // jump when the top changes.
  if (view != kVariantsView)
    DrawPanelBackground(&game.frameSprite,
                        PanelRect{Scaled(kMarkerX),
                                  Scaled(kTableFirstRowY + kMarkerPitch * list.top - kMarkerOffsetShare * list.offset),
                                  Scaled(kMarkerWidth), Scaled(kMarkerHeight)});
  DrawListColumnSides(game);
  int first = 0, last = 0;
  TableChooserRange(view, order, &first, &last);
  // One entry above the top is included because it comes into view when the rows move down, and
  // ten below fill the column's height. Near the ends the range cuts this short: a variants top of
  // 36 starts at 36, not 35.
  for (int position = std::max(first, list.top - 1); position <= std::min(last, list.top + 10); ++position) {
    const char* name = PositionName(*this, view, order, position);
    // A position without a name is neither drawn nor tested against the pointer, so it can't be
    // chosen.
    if (!name) continue;
    const int textY = ListEntryY(list, position, kTableFirstRowY);
    DrawFramedBox(game, kListColumnX, textY - kBoxAboveText, kRowUnitsWide, kBoxUnitsHigh);
    const PanelRect rect = TableChooserRowRect(list, position);
    const int over = PointerIn(rect);
    if (over) {
      SelectListItem(position);
      // Read back from TableListPosition instead of taken from position, so the title follows
      // whatever SelectListItem has left there.
      g_state.shown = TableListPosition;
    }
    DrawRowCaption(text, name, rect, textY, kRowTextSize, over);
  }
  // The caption stands over the list's top, as its heading.
  DrawFramedBox(game, kCaptionX, kCaptionY, kCaptionUnitsWide, kCaptionUnitsHigh);
  DrawCentred(text, view == kVariantsView ? "Variants" : "Single games", kCaptionX, kCaptionBand, kCaptionTextY,
              kCaptionSize, kTextColourNormal);
  // Comes after the rows and the marker, so that a whole frame is drawn with one matching pair of
  // top and offset. A new top shows from the next frame on.
  StepListRows(list, limits);
  DrawListButtons();
  return 1;
}
