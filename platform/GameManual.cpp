// CGame: the manual. A framed window of thirteen pages over the screen that opened it: the frame
// grows stroke by stroke on panel 8, then shows its backgrounds, the chapter index, the page, the
// page counter and the next, previous and close buttons; closing draws the frame out. The texts
// are ManualTexts.cpp, the design HelpDesign.h.
#include "FrontEndNotices.h"
#include "Game.h"
#include "GameFlow.h"
#include "HelpDesign.h"
#include "Input.h"
#include "KeyCodes.h"
#include "Log.h"
#include "ManualTexts.h"
#include "PanelKit.h"

using namespace manual_design;

namespace {

constexpr int kLastPageWithNext = kManualPages - 1;  // next is refused from page 13 on
constexpr int kFrameLines = 6;
constexpr int kStandingLine = 3;  // the frame stands once its bottom is done

// The frame's six lines: the top, the two sides, the bottom, the index divider and the header
// divider.
constexpr LineGroup kFrameChain[] = {{kChainAlways, Lines({0})}, {0, Lines({1, 2})}, {2, Lines({3, 4, 5})}};

int InInstance(const SpriteInstance& button) {
  return SpriteInRect(&g_pointer, button.x, button.y, button.width, button.height);
}

}  // namespace

int CGame::ManualStands() const { return LineDone(panels[kPanelManual], kStandingLine); }

void CGame::OpenManual() {
  manualOpen = 1;
  manualClosing = 0;
  manualShownPage = 0;
  manualPage = 1;
  SetManualLayout(-1);
  DrawManualPage(-1);
  WriteLog("manual: open on page 1");
}

int CGame::SetManualLayout(int) {
  CLineLayout& frame = panels[kPanelManual];
  const int x0 = Scaled(kMargin), y0 = Scaled(kMargin);
  SetPanelLine(frame, 0, kHorizontal, x0, y0, kFrameWidthUnits, 0);
  SetPanelLine(frame, 1, kVertical, x0, y0, kFrameHeightUnits, 0);
  SetPanelLine(frame, 2, kVertical, x0 + LineUnitsToPixels(kFrameWidthUnits), y0, kFrameHeightUnits, 0);
  SetPanelLine(frame, 3, kHorizontal, x0, y0 + LineUnitsToPixels(kFrameHeightUnits), kFrameWidthUnits, 0);
  SetPanelLine(frame, 4, kVertical, ScaledFrom(x0, kIndexWidth), ScaledFrom(y0, kHeader), kDividerUnits, 0);
  SetPanelLine(frame, 5, kHorizontal, x0, ScaledFrom(y0, kHeader), kFrameWidthUnits, 0);
  frame.lineCount = kFrameLines;
  // The buttons are shared with other screens: they take the manual's sizes (scaled with the frame,
  // so they keep inside the header) and its places before they show.
  for (int index : {kButtonC, kButtonD}) {
    buttons[index].width = Scaled(kPageButtonWidth);
    buttons[index].height = Scaled(kPageButtonHeight);
  }
  buttons[kArrowButtonA].width = Scaled(kCloseButtonWidth);
  buttons[kArrowButtonA].height = Scaled(kCloseButtonHeight);
  PlaceManualButtons();
  return 1;
}

void CGame::PlaceManualButtons() {
  const int x0 = LineX(panels[kPanelManual], 0), y0 = LineY(panels[kPanelManual], 0);
  buttons[kArrowButtonA].x = ScaledFrom(x0, kCloseX);
  buttons[kArrowButtonA].y = ScaledFrom(y0, kIndexInset);
  buttons[kButtonC].x = ScaledFrom(x0, kHeader);
  buttons[kButtonC].y = ScaledFrom(y0, kMargin);
  buttons[kButtonD].x = ScaledFrom(x0, kPiece);
  buttons[kButtonD].y = ScaledFrom(y0, kMargin);
}

int CGame::DrawManualFrame(int) {
  CLineLayout& frame = panels[kPanelManual];
  const int stands = ManualStands();
  if (stands) {
    const int x0 = LineX(frame, 0), y0 = LineY(frame, 0);
    DrawPanelBackground(&panelSprite, PanelRect{x0, y0, Scaled(kHeaderWidth), Scaled(kHeader)});
    DrawPanelBackground(&panelSpriteNarrow,
                        PanelRect{LineX(frame, 5), LineY(frame, 5), Scaled(kIndexWidth), Scaled(kBodyHeight)});
    DrawPanelBackground(&panelSprite,
                        PanelRect{LineX(frame, 4), LineY(frame, 4), Scaled(kPageWidth), Scaled(kBodyHeight)});
    DrawManualPage(-1);
    CTextLayer& label = textLayers[kTextSecond];
    const int size = Scaled(kLabelSize), y = Scaled(kLabelY);
    label.DrawText(ManualPageLabel(), Scaled(kLabelX), y, size, kTextStyleStandard, kTextColourNormal, 0);
    label.DrawNumber(manualPage, Scaled(manualPage < 10 ? kNumberX : kNumberWideX), y, size, kTextColourNormal);
    label.DrawText(ManualCloseLabel(), ScaledFrom(buttons[kArrowButtonA].x, kCloseLabelDX), buttons[kArrowButtonA].y,
                   size, kTextStyleStandard, kTextColourNormal, 0);
    for (int index : {kButtonC, kButtonD, kArrowButtonA}) {
      RestartSpriteInstance(&buttons[index], 0);
      RefreshSpriteInstance(&buttons[index], 1);
    }
  }
  DrawLineChain(frame, kFrameChain);
  PlaceManualButtons();
  // The buttons take clicks only once they show: before, they stand where another screen left them.
  if (!stands || !ClickPending(kClickAnyLatch)) return 1;
  if (manualPage <= kLastPageWithNext && InInstance(buttons[kButtonC])) {
    ++manualPage;
    TakeClick();
  } else if (InInstance(buttons[kButtonD])) {
    manualPage = manualPage - 1 <= 0 ? 1 : manualPage - 1;
    TakeClick();
  } else if (InInstance(buttons[kArrowButtonA])) {
    BeginManualClose();
    TakeClick();
  }
  return 1;
}

void CGame::BeginManualClose() {
  textLayers[kTextThird].ClearSlots();
  manualPage = 0;
  manualClosing = 1;
}

int CGame::CloseManualLayout(int) {
  CLineLayout& frame = panels[kPanelManual];
  frame.DrawAllOut();
  if (!LineDone(frame, 0)) {
    manualClosing = 0;
    manualOpen = 0;
    WriteLog("manual: closed");
  }
  return 1;
}

int CGame::DrawManualPage(int) {
  CLineLayout& frame = panels[kPanelManual];
  const int x5 = LineX(frame, 5), y5 = LineY(frame, 5);
  const int stands = ManualStands();
  CTextLayer& index = textLayers[kTextCaption];
  const int indexSize = Scaled(kIndexTextSize);
  for (int k = 0; k < kManualIndexEntries; ++k) {
    const ManualIndexEntry& entry = ManualIndex(k);
    const int twoLines = entry.lines[1] != nullptr;
    const PanelRect spot{ScaledFrom(x5, kIndexInset), ScaledFrom(y5, kIndexLines[k][0]), Scaled(kEntryWidth),
                         Scaled(twoLines ? kEntryHeightTwo : kEntryHeightOne)};
    const int hovered = PointerIn(spot);
    // A held button turns to the entry's page every frame: moving to another entry switches page.
    // The press is the index's: a click it leaves waiting would step a page later as well.
    if (hovered && stands && LeftButtonDown()) {
      manualPage = entry.page;
      if (g_clickLatch) TakeClick();
    }
    const int x = ScaledFrom(x5, k == 0 || k == kManualIndexEntries - 1 ? kIndexInset : kIndent);
    const int colour = hovered ? kTextColourHighlight : kTextColourNormal;
    for (int line = 0; line < 1 + twoLines; ++line)
      index.DrawText(entry.lines[line], x, ScaledFrom(y5, kIndexLines[k][line]), indexSize, kTextStyleStandard,
                     colour, 0);
  }

  const ManualPageText* page = ManualPage(manualShownPage);
  if (!page) return 1;
  CTextLayer& text = textLayers[kTextThird];
  const int colour = manualShownPage == kManualTestPage ? kTextColourNormal : helpTextColour;
  const int x0 = LineX(frame, 0), y0 = LineY(frame, 0);
  manualPageDrawn = 0;
  text.slotTextSize = Scaled(kTitleSize);
  text.DrawText(page->title, ScaledFrom(x0, kTitleDX), ScaledFrom(y0, kTitleDY), Scaled(kTitleSize), kTextStyleStandard,
                colour, 0);
  text.slotTextSize = Scaled(kPageLineSize);
  const int lineSize = Scaled(kPageLineSize);
  for (int k = 0; k < page->lineCount; ++k)
    text.DrawText(page->lines[k], Scaled(kPageLineX), Scaled(kPageLineTop + kPageLineStep * static_cast<float>(k)),
                  lineSize, kTextStyleStandard, colour, 0);
  if (manualShownPage == 7) {
    for (int k = 0; k < 3; ++k)
      text.DrawText(ManualSecondColumn(k), Scaled(kSecondColumnX), Scaled(kSecondColumnY[k]), lineSize,
                    kTextStyleStandard, colour, 0);
  }
  manualPageDrawn = 1;
  if (manualShownPage == 7) {
    PageTextHook(1);
    for (int k = 0; k < 3; ++k) {
      const PictureLabel& label = kPictureLabels[k];
      frame.DrawStraightLine(Scaled(label.lineX), Scaled(label.lineY), 0, label.lineUnits, 1, kVertical);
      text.DrawText(ManualPictureLabel(k), Scaled(label.textX), Scaled(label.textY), Scaled(kLabelSize),
                    kTextStyleStandard, kTextColourNormal, 0);
    }
  }
  return 1;
}

int CGame::ManualFrame(int) {
  CTextLayer& pageLayer = textLayers[kTextThird];
  if (ManualStands() && !manualClosing && manualPage != manualShownPage) {
    if (manualRedrawOnChange == 1) DrawManualPage(-1);
    pageLayer.ClearSlots();
    manualShownPage = manualPage;
    DrawManualPage(-1);
  }
  if (!manualClosing)
    DrawManualFrame(-1);
  else
    CloseManualLayout(-1);
  if (ManualStands() && !manualClosing) pageLayer.DrawSlots(-1);
  if (g_keyState[kKeyCodeEscape] && g_newKeyLatch) {
    g_newKeyLatch = 0;
    BeginManualClose();
  }
  return 1;
}
