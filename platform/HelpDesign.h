// The design of the help box and the manual: 800 x 600 design values, turned into pixels by
// g_uiScale (PanelKit.h: Scaled, ScaledFrom) where they are used. Their routines and their tests read
// the same values, so a test's click lands where the button is drawn.
#pragma once

namespace help_design {

// The topic boxes and the first set's pages: 13 units wide from (0, kBoxTop), the title at
// (kTitleX, kTitleY), line k at (kLineX, kLineTop + kLineStep x k).
constexpr int kBoxWidthUnits = 13;
constexpr float kBoxTop = 0.0f;
constexpr float kTopicTitleX = 15.0f, kPageTitleX = 10.0f, kTitleY = 15.0f;
constexpr float kLineX = 10.0f, kLineTop = 20.0f, kLineStep = 20.0f;  // 10 clears the frame's 4-pixel stroke
constexpr int kPageBoxUnits = 29;
constexpr float kPageLineSize = 17.0f, kPageTitleSize = 20.0f;
// The first set's two buttons at the foot of the page: captions at (a or b, kCaptionY), clicked in
// (a or b, kButtonY, kButtonWidth, kButtonHeight).
constexpr float kLeftButtonX = 20.0f, kRightButtonX = 150.0f;
constexpr float kCaptionY = 550.0f, kButtonY = 548.0f;
constexpr float kButtonWidth = 90.0f, kButtonHeight = 26.0f;

// The second set: a 26 x 7 unit box under the game menu, eight lines, the buttons in a row under it.
constexpr float kMenuBoxX = 270.0f, kMenuBoxY = 396.0f;
constexpr int kMenuBoxWidthUnits = 26, kMenuBoxHeightUnits = 7;
constexpr float kMenuLineX = 285.0f, kMenuLineTop = 404.0f, kMenuLineStep = 16.0f;
constexpr float kMenuLineSize = 15.0f;
constexpr float kMenuButtonY = 548.0f, kMenuButtonWidth = 96.0f, kMenuButtonHeight = 26.0f;
constexpr float kMenuCaptionSize = 19.0f, kMenuCaptionInset = 8.0f, kMenuCaptionDrop = 2.0f;
constexpr float kMenuNextX = 290.0f, kMenuPreviousX = 400.0f, kMenuCloseX = 510.0f, kMenuManualX = 620.0f;

}  // namespace help_design

namespace manual_design {

// The frame: its corner at (m, m), 35 x 26 units of p; the header h deep, the index w wide.
constexpr float kMargin = 50.0f;       // m
constexpr float kPiece = 20.0f;        // p
constexpr float kHeader = 80.0f;       // h: four units, so the index divider meets the bottom
constexpr float kIndexWidth = 105.0f;  // w
constexpr float kIndexInset = 12.0f;   // i: the index's inset, also the close button's drop
constexpr float kCloseX = 655.0f;      // c
constexpr float kCloseLabelDX = -60.0f;  // the close button's caption, left of it
constexpr int kFrameWidthUnits = 35, kFrameHeightUnits = 26, kDividerUnits = 22;
// The backgrounds: the header H1 x h, the index w x H2 and the page A x H2.
constexpr float kHeaderWidth = 700.0f;  // H1
constexpr float kBodyHeight = 440.0f;   // H2
constexpr float kPageWidth = 595.0f;    // A
// The index: entry k's lines at E_k (and E_kb) below the header divider; hot spots t2 wide (the
// page label's x, as the column is that wide inside its inset), e1 or e2 high; the indented
// entries' text at n.
constexpr float kIndexLines[7][2] = {{16, 0},   {56, 0},   {92, 112}, {150, 170},
                                     {208, 228}, {266, 286}, {336, 0}};
constexpr float kEntryHeightOne = 24.0f, kEntryHeightTwo = 44.0f;  // e1, e2
constexpr float kIndent = 25.0f;                                     // n
constexpr float kIndexTextSize = 14.0f;                              // s1
// The page label and number in the header, above the previous and next buttons; page 7's labels
// are drawn at the label size too.
constexpr float kLabelX = 90.0f, kLabelY = 60.0f;          // Lx (= t2), Ly
constexpr float kNumberX = 150.0f, kNumberWideX = 145.0f;  // N1, N2
constexpr float kLabelSize = 20.0f;                        // s2
constexpr float kEntryWidth = kLabelX;                     // t2
// The buttons' own sizes (35 x 30 and 20 x 18 pictures), scaled with the frame.
constexpr float kPageButtonWidth = 30.0f, kPageButtonHeight = 26.0f;
constexpr float kCloseButtonWidth = 20.0f, kCloseButtonHeight = 18.0f;
// The page: the title at (x0 + 240, y0 + 20) in size 50, line k at (165, 140 + 30 k) in size 22.
constexpr float kTitleDX = 240.0f, kTitleDY = 20.0f, kTitleSize = 50.0f;
constexpr float kPageLineX = 165.0f, kPageLineTop = 140.0f, kPageLineStep = 30.0f, kPageLineSize = 22.0f;
constexpr float kSecondColumnX = 495.0f;
constexpr float kSecondColumnY[3] = {380.0f, 410.0f, 440.0f};
// Page 7's picture (what PageTextHook(1) draws): the foot of a well, eight cells of 20 each way, in
// the page's right half above the second column. Its three labels stand in a row under it, each on
// a vertical line of 1, 2 or 1 units that rises into the picture to what it names.
constexpr float kPictureX = 505.0f, kPictureY = 140.0f, kPictureCell = 20.0f;
constexpr int kPictureColumns = 8, kPictureRows = 8;
struct PictureLabel {
  float lineX, lineY;  // the line's top
  int lineUnits;
  float textX, textY;
};
constexpr PictureLabel kPictureLabels[3] = {
    {515.0f, 280.0f, 1, 500.0f, 304.0f}, {593.0f, 260.0f, 2, 585.0f, 304.0f}, {653.0f, 280.0f, 1, 630.0f, 304.0f}};

}  // namespace manual_design
