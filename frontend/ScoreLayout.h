// The high-score screens' layout: design positions and sizes (800 x 600, times g_uiScale where
// they are used, panels included, so every display size shows the same screen), and the small
// drawing and hit-test helpers the table, details and result screens share.
#pragma once

#include "Game.h"
#include "PanelKit.h"
#include "ScoreTables.h"

// The table panel (panel 0): 26 x 28 line units from its corner; the ten rows 50 apart.
constexpr int kTablePanelX = 14, kTablePanelY = 34;
constexpr int kTablePanelWidthUnits = 26, kTablePanelHeightUnits = 28;
constexpr int kTableColumnLineUnits = 25;
constexpr int kRowTextY = 100;    // row r's texts at y 100 + 50 r
constexpr int kRowPitch = 50;
constexpr int kRowLineY = 96;     // row r's line (and its box) at y 96 + 50 r
constexpr int kColumnLineX[3] = {68, 298, 438};  // lines 14, 15, 16: the rows header stands at the last
constexpr int kPlaceX = 35, kPlaceTenX = 25;
constexpr int kNameColumnX = 78;
constexpr int kSecondColumnX = 310;  // main and mini Score, time-trial Time
constexpr int kThirdColumnX = 450;   // main and mini Rows, time-trial play seconds
constexpr int kRowTextSize = 30;
constexpr int kNameSize = 30;
constexpr int kTimeSize = 30;
constexpr int kNameWidthLimit = 180;   // a row's name shrinks until it is narrower
constexpr int kNameMinSize = 12;       // and stops shrinking here; the rest is cut
constexpr int kHeaderY = 40;
constexpr int kHeaderSize = 20;
constexpr int kHeaderMargin = 10, kHeaderBoxWidth = 200, kHeaderBoxHeight = 50;
constexpr int kTitleX = 548, kTitleY = 44;
constexpr int kTitleSize = 24;
constexpr int kHintY = 110;
constexpr int kEntryPromptY = 280;
// The second set's two caption lines, under the title (over the panel they would cross its frame
// and the name header).
constexpr int kSecondSetCaptionX[2] = {548, 558}, kSecondSetCaptionY[2] = {76, 91};
constexpr int kSecondSetCaptionSize = 16;

// The details panel (panel 1): 37 x 28 line units.
constexpr int kDetailsPanelX = 28, kDetailsPanelY = 28;
constexpr int kDetailsPanelWidthUnits = 37, kDetailsPanelHeightUnits = 28;
constexpr int kDetailsRuleY[4] = {86, 166, 250, 410};            // lines 4..7
constexpr int kFirstLineRuleX[3] = {200, 360, 510};              // lines 8..10, 4 units
constexpr int kTypeRuleX[8] = {110, 190, 270, 350, 430, 510, 590, 665};  // lines 11..18, 8 units
constexpr int kHeadingX = 235, kHeadingY = 38, kHeadingSize = 42, kHeadingStyle = 3;
constexpr int kDetailsNameWidthLimit = 360;
constexpr int kPlaceNumberX = 710, kPlaceNumberY = 35, kPlaceNumberSize = 45;
constexpr int kSubViewNumberX = 20, kSubViewNumberY = 20, kSubViewNumberSize = 20;
// The seven figures head the per-type columns, 6 x 5 units of this size.
constexpr int kFigureUnit = 10;
constexpr int kFigureX = 115, kFigureStep = 80, kFigureY = 184;

// Buttons and their labels.
struct ButtonPlace {
  int button;  // the instance
  int x, y;    // design position
  const char* label;  // drawn to the right of the button; null for none
};
constexpr int kButtonLabelSize = 16;
// The table screens' back button stands beside the panel, under the title, with its label.
constexpr ButtonPlace kTableBackButton = {kScoreBackButton, 552, 228, "Back"};
constexpr int kSaveWarningX = 548, kSaveWarningY = 570;
constexpr int kSaveWarningSize = 16;
constexpr int kSaveWarningColour = 4;

// Puts the instance at the design position (scaled); an instance without a template stays put.
void PlaceButton(SpriteInstance& button, int x, int y);
// One frame of a placed button: its animation step and its picture.
void ShowButton(SpriteInstance& button);
// Places, shows and labels each button of the list.
void ShowButtons(CGame& game, const ButtonPlace* places, int count);
// 1 when the pointer's 10 x 10 box meets the button's rectangle (an unbound or empty one never).
int PointerOnButton(const SpriteInstance& button);
// 1 when a click waits and the left button (or, with `eitherButton`, the right one) is down. Only a
// latch of 1 is a click: the time-trial table leaves -2 when it closes on one, which must not act
// again on the screen that follows while the button is still held.
int ClickWaiting(int eitherButton);
// 1 when Enter or Escape went down this frame (the keyboard's way back out of a screen); the
// press is taken.
int BackKeyPressed();

// Draws a name at x, y (display pixels) in style 1 and `colour`: its size starts at `size` and drops
// while the width is at least `limit` pixels (`strict` 0) or above it (`strict` 1), down to the
// smallest size; a name that is still too wide there is cut to fit. With `centreDrop` the name moves
// down by half of what it shrank, so a shrunk name stays on its row's middle. Reads at most the
// field; a null name draws nothing.
void DrawFittedName(CTextLayer& text, const char* name, int x, int y, int size, int limit, int strict,
                    int colour = kTextColourNormal, int centreDrop = 0);
// The size a name gets under that rule, and how many of its characters are drawn.
int FittedNameSize(CTextLayer& text, const char* name, int size, int limit, int strict, int* shownLength);

// The warning that the last entry could not be saved, while it holds, at a design position.
void DrawSaveWarning(CGame& game, int x, int y);

// The details views' and the result screen's figures, one per piece type, walking and standing in
// turn (timed by the counter), drawn at their places in the details layout.
void DrawDetailsFigures(CGame& game);
void ResetDetailsFigures();
