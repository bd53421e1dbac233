// The backdrop editor's design: 800 x 600 design values, turned into pixels by g_uiScale where
// they are used, and its texts. The box of the scene rows, its strip, the buttons of each row and
// the slider are placed from the same values, so the buttons keep to their rows.
#pragma once

namespace editor_design {

// The box: its corner (M), right side (R) and bottom line by the mode's number of rows, one row
// every G; the strip below it is one more row. A line unit is 20.
constexpr float kMargin = 10.0f;       // M: the box's left and top edge; the labels' inset
constexpr float kRight = 250.0f;       // R: M + 12 units
constexpr float kRowPitch = 60.0f;     // G: a row's height, and the strip's
constexpr float kBottomFourRows = 250.0f;  // B0: modes 0 and 2
constexpr float kBottomTwoRows = 130.0f;   // B1: mode 1
constexpr float kBottomOneRow = 70.0f;     // B3: modes 3 and 4
constexpr float kBottomTimeTrial = 190.0f; // B66: three rows
constexpr float kRowWidth = 240.0f;    // Wb: a row's and the strip's background
constexpr int kBoxUnits = 12;          // the horizontal lines' length
constexpr int kSidesFourRows = 15, kSidesTwoRows = 9, kSidesOneRow = 6, kSidesTimeTrial = 9;
constexpr float kPiece = 20.0f;        // p: the labels' and values' distance below a row line
constexpr float kValueX = 200.0f;      // v: the values' distance from the box's left edge
constexpr float kButtonX = 158.0f;     // b: the button column's distance from the box's left edge
// The raise and lower buttons' y, rows 1 to 4 (p, l1 / r2, l2 / r3, b / v, l4).
constexpr float kRaiseY[4] = {kPiece, 80.0f, 140.0f, kValueX};
constexpr float kLowerY[4] = {38.0f, 98.0f, kButtonX, 218.0f};
constexpr float kButtonWidth = 14.0f, kButtonHeight = 12.0f;  // the small buttons' pictures
constexpr float kLeaveSecondY = 34.0f; // m2: the second leave button below the strip's line
constexpr float kTextSize = 16.0f;     // s
constexpr float kSmallTextSize = 14.0f;  // s2
constexpr float kNightValueY = 20.0f;  // y3
// The alpine page's larger texts (labels at the row's x + M, values at x + v); its first value has
// three digits, so it is the smaller.
constexpr float kAlpineLabelSizes[4] = {22.0f, 19.0f, 22.0f, 22.0f};
constexpr float kAlpineValueSizes[4] = {17.0f, 22.0f, 22.0f, 22.0f};
constexpr float kAlpineLabelY[4] = {20.0f, 20.0f, 22.0f, 22.0f};

// The slider: its ends outside mode 10 (k0, k1), its knob's hot spot (kw x p), its value offset
// (c = s) and the only scale it is shown at (u). In mode 10 it runs from the panel's x + 10 to
// x + 230, the same 220 units.
constexpr float kSliderLeft = 300.0f, kSliderRight = 520.0f;
constexpr float kKnobWidth = 20.0f;
constexpr float kSliderOffset = kTextSize;
constexpr float kSliderScale = 1.0f;
constexpr float kPanelSliderLeft = 10.0f, kPanelSliderRight = 230.0f;
constexpr float kPanelSliderAbove = 10.0f;
constexpr float kSliderValueSize = 12.0f;
constexpr int kSliderValueLeft = 5, kSliderValueBelow = 18;  // pixels from the knob

// The slot panels: slot rows and text rows stacked from the panel's corner.
constexpr float kSlotRowHeight = 60.0f;
constexpr float kTextRowHeight = 20.0f;
constexpr int kSlotRowUnits = 3, kTextRowUnits = 1;
constexpr float kRowTextY = 5.0f;       // a text row's text below its top
constexpr float kRowTextSize = 14.0f;   // the 20-high rows' text
constexpr float kListHotY = 5.0f, kPanelHotY = 10.0f;  // the hot spots below the row's top
constexpr float kHotWidth = 240.0f;     // H1, H3
constexpr float kHotHeight = kMargin;   // H2, H5
constexpr float kDragWidth = 260.0f;    // H4, from 10 left of the panel
constexpr float kDragMargin = 10.0f;
constexpr float kPlusY = 15.0f, kMinusY = 38.0f;  // a slot row's buttons below its top
constexpr float kSlotTextY = 25.0f;     // a slot row's labels and values below its top

// The slot list: thumbnail, two value columns (label, value, buttons).
constexpr float kListThumbX = 15.0f;
constexpr float kListLabelX[2] = {90.0f, 165.0f};
constexpr float kListValueX[2] = {110.0f, 185.0f};
constexpr float kListButtonX[2] = {145.0f, 220.0f};
constexpr float kListNextX = 80.0f, kListPreviousX = 45.0f, kListSaveX = 40.0f, kListCloseX = 105.0f;
constexpr float kListOpenX = 550.0f, kListOpenY = 10.0f;     // where opening puts it
constexpr float kListFoldX = 540.0f, kListFoldY = 550.0f;    // where folding puts it
constexpr float kStatusInset = 10.0f, kStatusDetailY = 22.0f, kStatusDetailSize = 12.0f;  // a save's outcome
constexpr int kShiftStep = 10;          // more per click while a Shift key is down (list and pages 1, 2)
constexpr int kPanelShiftStep = 9;      // the panel's speeds and rates: 10 in all

// The slot panel: thumbnail, buttons and value of its one slot row; the page row's title and
// buttons; the footer texts.
constexpr float kPanelThumbX = 45.0f;
constexpr float kPanelButtonX = 170.0f;
constexpr float kPanelValueX = 200.0f, kPanelRandomX = 190.0f;
constexpr float kPageTitleX[4] = {35.0f, 80.0f, 50.0f, 50.0f};
constexpr float kPagePlusX = 215.0f, kPageMinusX = 10.0f, kPageButtonY = 5.0f;
constexpr float kPanelNextX = 65.0f, kPanelPreviousX = 52.0f, kPanelRebuildX = 60.0f;
constexpr float kPanelRequestX = 105.0f, kPanelCloseX = 105.0f;
constexpr float kPanelOpenX = 10.0f, kPanelOpenY = 10.0f;
constexpr float kPanelFoldX = 5.0f, kPanelFoldY = 520.0f;
constexpr int kPanelPages = 4;
constexpr int kSpeedTop = 200;          // page 1: 0..200, wrapping
constexpr int kRateLow = -10, kRateHigh = 50, kRateWrapDown = 49;  // page 2

// Thumbnails: a box T4 x T1, pictures below T2 set lower in the row, ratios capped at T3, small
// pictures at T5 of their size.
constexpr float kThumbHeight = 38.0f;   // T1 (= l1)
constexpr float kThumbTall = 30.0f;     // T2
constexpr float kThumbRatioCap = kSliderScale;  // T3 (= u)
constexpr float kThumbWidth = 70.0f;    // T4 (= B3)
constexpr float kThumbSmall = 0.8f;     // T5
constexpr int kThumbHighY = 6, kThumbLowY = 21;
constexpr int kThumbTallPixels = 35, kThumbShortPixels = 45, kThumbNarrowPixels = 55;

// Texts.
constexpr const char* kTitle = "Backdrop scene";
constexpr const char* kNoFrameText = "off";
constexpr const char* kListNext = "Next slots";
constexpr const char* kListOpen = "Slot list";
constexpr const char* kListPrevious = "Previous slots";
constexpr const char* kListSave = "Save the layout";
constexpr const char* kListClose = "Close";
constexpr const char* kListLabels[3][2] = {{"x", "y"}, {"y", "h"}, {"y", "h"}};
constexpr const char* kPageTitles[4] = {"Picture", "Speed", "Animation", "See-through"};
constexpr const char* kRandomWord = "any";
constexpr const char* kPanelNext = "Next slot";
constexpr const char* kPanelOpen = "Slot panel";
constexpr const char* kPanelPrevious = "Previous slot";
constexpr const char* kPanelRebuild = "Rebuild";
constexpr const char* kPanelRequest = "To log";
constexpr const char* kPanelClose = "Close";

}  // namespace editor_design
