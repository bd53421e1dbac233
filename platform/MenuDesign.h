// The design of the modal menu, the yes/no question and the options page: 800 x 600 design values,
// turned into pixels by g_uiScale where they are used (PanelKit.h: Scaled, ScaledFrom). The menu
// layouts (GameMenuLayouts.cpp) and the modes that draw on them (GameModalMenu.cpp,
// GameOptionsPage.cpp) read the same values, so entries land on their lines.
//
// Every menu's entries are 240 x 40 boxes, one under the other on 40-unit rows, with the caption
// 10 in from the box's corner at size 25, lit and clicked in the box's top 35 rows.
#pragma once

#include "LineLayout.h"

namespace menu_design {

// The entries of the column menus (modes 3 to 6).
constexpr float kEntryWidth = 240.0f, kEntryHeight = 40.0f;
constexpr float kHitHeight = 35.0f;    // the click rectangle's height from the entry's top
constexpr float kHoverHeight = 35.0f;  // the lit rectangle's height
constexpr float kHoverOffset = 0.0f;   // v: the lit rectangle's offset below the entry's top
constexpr float kTextInset = 10.0f;    // i: the caption's offset from the entry's corner
constexpr float kWideInset = 12.0f;    // i5: the small caption of mode 4's fourth entry
constexpr float kEntrySize = 25.0f;
constexpr float kSmallSize = 20.0f;    // mode 4's two long captions
constexpr float kRowStep = 40.0f;      // r: from one entry line to the next

// Layout 1 and the yes/no question: 10 x 4 units, a title band over two buttons side by side.
constexpr float kQuestionX = 300.0f, kQuestionY = 258.0f;  // layout 1's corner
constexpr int kQuestionWidthUnits = 10, kQuestionHeightUnits = 4;
constexpr int kQuestionInset = kLineStroke;                     // e: the right side's inset, unscaled
constexpr float kTitleBand = 30.0f;    // the title band's height: the line under it
constexpr float kSplit = 0.5f;         // the line between the buttons, across the width
constexpr float kButtonRowY = 278.0f;  // layout 1: where that line starts (one unit below the top)
constexpr float kButtonWidth = 100.0f, kButtonHeight = 50.0f;
constexpr float kButtonHoverHeight = 45.0f;
constexpr float kSecondButtonX = 100.0f;  // h2: the second button's lit rectangle
constexpr float kYesX = 34.0f, kNoX = 140.0f;  // b1, b2: the buttons' captions
constexpr float kButtonTextSize = 22.0f;
constexpr float kTitleWidth = 200.0f;
constexpr float kTitleX = 22.0f, kTitleY = 5.0f;  // t, u: the question in its band
constexpr float kTitleSize = 20.0f;
// The yes/no question opens with the pointer on its second button, and stays this far inside the
// screen.
constexpr float kYesNoPointerX = 150.0f, kYesNoPointerY = 50.0f;  // ox, oy
constexpr float kYesNoMaxX = 586.0f, kYesNoMaxY = 506.0f;         // xmax, ymax

// Layout 2: the card menu, 12 x 16 units from a 10-unit margin, a 30-unit column at its right
// with four short marks.
constexpr float kCardMenuCorner = 10.0f;
constexpr int kCardMenuWidthUnits = 12, kCardMenuHeightUnits = 16;
constexpr float kCardMenuColumn = 30.0f;

// Layout 3: the card screens' menu, 12 x 10 units from one unit in, five entries.
constexpr int kTableMenuWidthUnits = 12, kTableMenuHeightUnits = 10;
constexpr int kTableMenuInset = kLineStroke;  // e3

// Layout 4: the game menu, 12 x 18 units from the margin m, nine entries and a shortcut column of
// width d at the right.
constexpr float kGameMenuMargin = 10.0f;  // m, also the yes/no question's margin
constexpr int kGameMenuWidthUnits = 12, kGameMenuHeightUnits = 18, kHintColumnUnits = 16;
constexpr float kHintColumnWidth = 60.0f;  // d
constexpr float kHintX = 12.0f;            // c1: "F" from the column's line
constexpr float kHintNumberX = 24.0f;      // c2: its number
constexpr float kHintY = 12.0f;            // w: the hints below the entry's top (and hint 4's x)
constexpr float kHintTopY = 4.0f;          // u: the two-line hint's first line
constexpr float kHintSize = 18.0f;
constexpr float kSmallHintSize = 14.0f;

// The options page and the options menu (mode 2): a column of boxes from the top left.
constexpr float kTileWidth = 400.0f, kTileHeight = 300.0f;  // the background, four tiles
constexpr float kBoxX = 20.0f, kBoxTop = 20.0f, kBoxStep = 60.0f;
constexpr int kBoxWidthUnits = 12, kBoxHeightUnits = 2;
constexpr float kBoxWidth = 240.0f, kBoxHeight = 40.0f;
constexpr float kColumnX = 32.0f;      // the entries' and labels' x
constexpr float kEntryTextY = 8.0f;    // below the box's top
constexpr float kLabelTextY = 10.0f;
constexpr float kPageEntrySize = 22.0f;
constexpr float kPageLabelSize = 18.0f;
constexpr float kPageHoverHeight = 30.0f, kPageClickHeight = 30.0f;
constexpr float kValueX = 142.0f, kNumberX = 158.0f, kValueSize = 20.0f;
constexpr float kArrowX = 220.0f;
constexpr float kArrowUpY = 147.0f, kArrowDownY = 162.0f;      // + 60 a row
constexpr float kArrowUpHitY = 149.0f, kArrowDownHitY = 172.0f;  // + 60 a row
constexpr float kArrowHitWidth = 27.0f, kArrowHitHeight = 12.0f;
constexpr float kValueRowStep = 60.0f;
constexpr float kTurnSpeedStep = 0.1f, kSideSpeedStep = 0.5f;

// The options menu's list of card games.
constexpr float kCardEntryX = 180.0f, kCardEntryTop = 230.0f, kCardEntryStep = 35.0f;
constexpr float kCardEntryWidth = 180.0f, kCardEntryHeight = 20.0f;
constexpr float kCardNameX = 190.0f, kCardNameSize = 25.0f;
constexpr float kLastCardNameX = 182.0f, kLastCardNameSize = 23.0f;

}  // namespace menu_design
