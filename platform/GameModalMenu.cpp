// CGame: the modal menu's modes (the question of mode 1, the column menus of modes 3 to 6) and the
// yes/no question. The options menu, mode 2, is GameOptionsPage.cpp.
#include "Game.h"
#include "GameFlow.h"
#include "MenuDesign.h"
#include "MenuTexts.h"
#include "PanelKit.h"

using namespace menu_design;

namespace {

// An entry of a column menu: the line it stands on, its caption, its code, and whether its caption
// is one of the long ones drawn small (1; 2 also at the wider inset).
struct ColumnEntry {
  int line, caption, result, small;
};
struct ColumnMode {
  int layout;
  const ColumnEntry* entries;
  int count;
  int lastLine;  // the chain grows lines 3 to lastLine once line 2 is done
  int hints;     // 1: the shortcut column of mode 4
};

// No entry in these tables has the result 1, because 1 is what the run functions return while the
// menu goes on.
constexpr ColumnEntry kTableMenu[] = {{0, 16, 2, 0}, {3, 17, 3, 0}, {4, 18, 4, 0}, {5, 20, 5, 0}, {6, 9, 0, 0}};
constexpr ColumnEntry kGameMenu[] = {{0, 10, 2, 0}, {3, 6, 3, 0},  {4, 11, 4, 0}, {5, 12, 5, 2}, {6, 13, 6, 0},
                                     {7, 14, 7, 1}, {8, 15, 8, 0}, {9, 8, 9, 0},  {10, 9, 0, 0}};
constexpr ColumnEntry kCardMenu[] = {{0, 16, 2, 0}, {3, 17, 3, 0}, {4, 19, 4, 0},
                                     {5, 20, 5, 0}, {6, 9, 0, 0},  {7, 8, 6, 0}};

// Modes 3 to 6.
constexpr ColumnMode kColumnModes[] = {
    {3, kTableMenu, 5, 7, 0},
    {4, kGameMenu, 9, 12, 1},
    {2, kCardMenu, 6, 8, 0},
    {3, kTableMenu, 5, 7, 0},
};
// Sizes the item array in RunColumnMenu. The longest table, kGameMenu, fills it exactly, so a
// longer table needs a larger value here.
constexpr int kMaxEntries = 9;
constexpr int kReadyLine = 3;

// The shortcut column of mode 4: "F" and a function key's number on the rows of lines 0 and 3 to
// 7, the main menu's key on line 8's row, the two-line quit keys on line 9's.
constexpr int kHintLines[] = {0, 3, 4, 5, 6, 7};
constexpr int kHintNumbers[] = {2, 3, 8, 7, 6, 5};
constexpr int kHintStyleThin = 0;  // the outline face, for the small first line of a two-line hint

// Gives -1 for a line without an entry, which MenuResultWithheld answers with 0, so a hint there
// keeps the normal colour.
int ResultOnLine(const ColumnMode& mode, int line) {
  for (int e = 0; e < mode.count; ++e)
    if (mode.entries[e].line == line) return mode.entries[e].result;
  return -1;
}

void DrawHints(CGame& game, const ColumnMode& mode) {
  CLineLayout& menu = game.panels[kPanelModalMenu];
  CTextLayer& text = game.textLayers[kTextMain];
  const int column = LineX(menu, 11);
  const int hintX = ScaledFrom(column, kHintX);
  const int size = static_cast<int>(LineUnitPixels());
  auto colour = [&](int line) {
    return game.MenuResultWithheld(ResultOnLine(mode, line)) ? kTextColourWithheld : kTextColourNormal;
  };
  for (int k = 0; k < 6; ++k) {
    const int line = kHintLines[k], y = ScaledFrom(LineY(menu, line), kHintY);
    text.DrawText(MenuHint(1), hintX, y, size, kTextStyleStandard, colour(line), 0);
    text.DrawNumber(kHintNumbers[k], ScaledFrom(column, kHintNumberX), y, size, colour(line));
  }
  text.DrawText(MenuHint(2), hintX, ScaledFrom(LineY(menu, 8), kHintY), Scaled(kHintSize), kTextStyleStandard,
                colour(8), 0);
  text.DrawText(MenuHint(3), hintX, ScaledFrom(LineY(menu, 9), kHintTopY), Scaled(kSmallHintSize), kHintStyleThin,
                colour(9), 0);
  text.DrawText(MenuHint(4), ScaledFrom(column, kHintY), static_cast<int>(LineY(menu, 9) + LineUnitPixels()),
                Scaled(kHintSize), kTextStyleStandard, colour(9), 0);
}

}  // namespace

// Returns 1 while nothing is chosen, and also for an unknown mode. Laying out goes through
// LayOutMenu rather than SetMenuLayout, which would clear the withheld results.
int CGame::RunModalMenu(int mode) {
  if (mode == 1) {
    if (menuLayoutInUse != 1) LayOutMenu(1);
    return RunQuestion(panels[kPanelModalMenu]);
  }
  if (mode == 2) return RunOptionsMenu();
  if (mode >= 3 && mode <= 6) return RunColumnMenu(mode);
  return 1;
}

// Lays nothing out itself: SetYesNoLayout must have placed panel 7 beforehand.
int CGame::RunYesNoDialog() { return RunQuestion(panels[kPanelYesNo]); }

// One bit per result: with a mask of 8, result 3 is withheld and result 2 is not. The range check
// keeps the shift valid and lets -1 through as not withheld.
int CGame::MenuResultWithheld(int result) const {
  return result >= 0 && result < 32 && (withheldMenuResults >> result & 1u) != 0;
}

int CGame::RunQuestion(CLineLayout& layout) {
  CTextLayer& text = textLayers[kTextMain];
  const int ready = LineDone(layout, 5);
  const int x4 = LineX(layout, 4), y4 = LineY(layout, 4);
  const PanelRect first{x4, y4, Scaled(kButtonWidth), Scaled(kButtonHeight)};
  if (ready) {
    const int captionY = ScaledFrom(y4, kTextInset), size = Scaled(kButtonTextSize);
    // These items are only drawn. Their results are not read here, as the click is decided at the
    // end of the function from the first rectangle alone.
    const PanelItem buttons[] = {
        {first, MenuCaption(2), ScaledFrom(x4, kYesX), captionY, size, kTextStyleStandard,
         PanelRect{x4, y4, first.width, Scaled(kButtonHoverHeight)}, first, 0, 0},
        {PanelRect{LineX(layout, 5), ScaledFrom(LineY(layout, 5), kTextInset), first.width, first.height},
         MenuCaption(3), ScaledFrom(x4, kNoX), captionY, size, kTextStyleStandard,
         PanelRect{ScaledFrom(x4, kSecondButtonX), y4, first.width, Scaled(kButtonHoverHeight)}, PanelRect{}, 2, 0},
    };
    DrawPanelItems(text, &frameSprite, buttons, 2, 1);
  }
  if (LineDone(layout, 4)) layout.DrawLine(layout.lines[5], 1);
  if (ready) {
    const int x0 = LineX(layout, 0), y0 = LineY(layout, 0);
    DrawPanelBackground(&frameSprite, PanelRect{x0, y0, Scaled(kTitleWidth), Scaled(kTitleBand)});
    text.DrawText(MenuCaption(1), ScaledFrom(x0, kTitleX), ScaledFrom(y0, kTitleY), Scaled(kTitleSize),
                  kTextStyleStandard, kTextColourNormal, 0);
  }
  static constexpr LineGroup kChain[] = {{kChainAlways, Lines({0})}, {0, Lines({1, 2})}, {2, Lines({3, 4})}};
  DrawLineChain(layout, kChain);
  if (ready && ClickPending(kClickAnyLatch)) {
    TakeClick();
    // A click anywhere but on the first button answers 2, even outside the frame.
    return PointerIn(first) ? 0 : 2;
  }
  return 1;
}

int CGame::RunColumnMenu(int mode) {
  // The caller guarantees modes 3 to 6, so mode 5 reads index 2, the card menu on layout 2.
  const ColumnMode& design = kColumnModes[mode - 3];
  // Modes 3 and 6 share layout 3, so going straight from one to the other keeps the frame as it
  // stands.
  if (menuLayoutInUse != design.layout) LayOutMenu(design.layout);
  CLineLayout& menu = panels[kPanelModalMenu];
  const int ready = LineDone(menu, kReadyLine);
  PanelItem items[kMaxEntries];
  for (int e = 0; e < design.count; ++e) {
    const ColumnEntry& entry = design.entries[e];
    const int x = LineX(menu, entry.line), y = LineY(menu, entry.line);
    const PanelRect box{x, y, Scaled(kEntryWidth), Scaled(kEntryHeight)};
    const PanelRect hit{x, y, box.width, Scaled(kHitHeight)};
    const PanelRect hover{x, ScaledFrom(y, kHoverOffset), box.width, Scaled(kHoverHeight)};
    // A small value of 2 changes both the inset and the text size, while 1 changes the size alone.
    items[e] = PanelItem{box,
                         MenuCaption(entry.caption),
                         ScaledFrom(x, entry.small == 2 ? kWideInset : kTextInset),
                         ScaledFrom(y, kTextInset),
                         Scaled(entry.small ? kSmallSize : kEntrySize),
                         kTextStyleStandard,
                         hover,
                         hit,
                         entry.result,
                         MenuResultWithheld(entry.result)};
  }
  if (ready) {
    DrawPanelItems(textLayers[kTextMain], &frameSprite, items, design.count, 1);
    if (design.hints) DrawHints(*this, design);
  }
  const LineGroup chain[] = {{kChainAlways, Lines({0})}, {0, Lines({1, 2})}, {2, LineRange(3, design.lastLine)}};
  DrawLineChain(menu, chain);
  // A click made before the entries show is not taken here. Once they show, it is taken even if it
  // lands on no entry.
  if (ready && ClickPending(kClickLatchOne)) {
    TakeClick();
    return HitPanelItems(items, design.count, 1);
  }
  return 1;
}
