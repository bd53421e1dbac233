// The designer's work on whole piles: the copy, paste and delete keys, the add-piles panel and the
// rows it adds, choosing a pile with the right button, and the pile panel's place and first page
// (cards, fans, type and place).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "CardTable.h"
#include "DesignerKit.h"
#include "DesignerParts.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "PanelKit.h"
#include "TableDesigner.h"
#include "TableKeys.h"
#include "TextLayer.h"

namespace {

constexpr int kKeyLeftCtrl = 0x1D, kKeyRightCtrl = 0x9D;
constexpr int kKeyC = 0x2E, kKeyV = 0x2F;
constexpr int kKeyDelete = 0xD3, kKeyLeft = 0xCB, kKeyRight = 0xCD;

// The add-piles panel, design units: its box of 7 x 11 cells (6 leave no room at 640 x 480 for a
// number and the arrows, which do not scale), and per field its label, its number
// (x 35), its two arrows and the separator under it, 50 apart from y 370.
constexpr int kAddPanelX = 15, kAddPanelY = 330, kAddPanelCells = 7, kAddPanelRows = 11;
// The four rows have their numbers at y 370, 420, 470 and 520. A label stands 26 above its number
// and a separator 22 below it, which leaves 2 units before the next label.
constexpr int kAddNumberX = 35, kAddFirstY = 370, kAddFieldStep = 50;
constexpr int kAddLabelX = 22, kAddLabelRise = 26, kAddUpX = 88, kAddDownX = 118, kAddLineDrop = 22;

// The pile panel's first page, design offsets from its reference point.
constexpr int kPanelMoveY = -75;
// The reach is how far right of the pile a panel may extend before it has to go on the left side;
// the pages after the first are wider and so have a larger reach.
constexpr int kFirstPageReach = 215, kOtherPagesReach = 295, kPanelRightmost = 780, kPanelSide = 95;
// Seven rows 60 apart put the last arrows at 145 + 60 * 6 = 505, just above the buttons that start
// at 530.
constexpr int kFirstRowY = 145, kFirstRowStep = 60, kFirstUpX = -25, kFirstDownX = 60;
constexpr int kFirstNumberX = 25, kFirstPlaceNumberX = 20, kFirstLabelRise = 22;
constexpr int kFirstCells = 6, kFirstRows = 26, kFirstTypeX = 15;

// Indexed by the pile's type, so the order must follow the type values, and the type row's range
// of 0 to 3 must match the number of words.
constexpr const char* kTypeWords[] = {"Normal", "Stock", "Gathering", "Kept out"};

// Checks against the fixed size of the pile array, not the number of live piles. It guards the
// indexing in the copy and paste functions, which do not check the selection themselves.
int SelectedValid() { return g_designerSelectedPile >= 0 && g_designerSelectedPile < kTablePiles; }

// A pile text into another, cut within the field even when the source has lost its ending 0.
void CopyText(char* to, const char* from) {
  // Searches one byte less than the field holds, so there is room for the ending 0. If none is
  // found, the first kPileTextBytes - 1 bytes are copied and closed with one.
  const void* end = std::memchr(from, 0, kPileTextBytes - 1);
  const size_t length = end ? static_cast<size_t>(static_cast<const char*>(end) - from) : kPileTextBytes - 1;
  std::memcpy(to, from, length);
  to[length] = '\0';
}

// Takes what defines how the pile behaves and looks: its values, rules, type, fans and text. Its
// place and its cards stay out, so a paste does not stack one pile on another.
void CopyPile(CCardTable& table) {
  const CCardPile& pile = table.piles[g_designerSelectedPile];
  PileClipboard& clip = g_pileClipboard;
  std::copy(pile.values, pile.values + kClipboardWords, clip.values);
  std::copy(table.layout.rules[g_designerSelectedPile].words, table.layout.rules[g_designerSelectedPile].words + kClipboardWords,
            clip.rules);
  clip.type = pile.type;
  clip.fanDx = pile.fanDx;
  clip.fanDy = pile.fanDy;
  clip.faceUpCount = pile.faceUpCount;
  clip.coveredCheck = pile.coveredCheck;
  CopyText(clip.text, table.layout.piles[g_designerSelectedPile].text);
}

void PastePile(CCardTable& table) {
  CCardPile& pile = table.piles[g_designerSelectedPile];
  const PileClipboard& clip = g_pileClipboard;
  std::copy(clip.values, clip.values + kClipboardWords, pile.values);
  std::copy(clip.rules, clip.rules + kClipboardWords, table.layout.rules[g_designerSelectedPile].words);
  pile.type = clip.type;
  pile.fanDx = clip.fanDx;
  pile.fanDy = clip.fanDy;
  // Derived from the two fans and not kept in the clipboard, so it has to be worked out again
  // whenever they change.
  pile.unfanned = pile.fanDx == 0 && pile.fanDy == 0;
  pile.faceUpCount = clip.faceUpCount;
  pile.coveredCheck = clip.coveredCheck;
  CopyText(table.layout.piles[g_designerSelectedPile].text, clip.text);
}

CCardPile* SelectedPile(CCardTable& table) { return SelectedValid() ? &table.piles[g_designerSelectedPile] : nullptr; }

int PanelPixelX(int dx) { return Scaled(static_cast<float>(g_designerPanelX + dx)); }
int PanelPixelY(int dy) { return Scaled(static_cast<float>(g_designerPanelY + dy)); }

void DrawNumberAt(CCardTable& table, int value, int x, int y) {
  if (CTextLayer* text = table.MainText()) text->DrawNumber(value, x, y, Scaled(kDesignerValueSize), kTextColourNormal);
}

// One step of a place row: the position step, with Shift the extra step too.
float PlaceStep() { return kDesignerPositionStep + (ShiftHeld() ? kDesignerExtraStep : 0.0f); }

// Moves the selected pile and the live piles in line with it. A pile belongs to the row when its y
// equals the old whole coordinate exactly: with a step of 10 from 100, piles at 100 go to 110 and
// one at 101 stays.
void MoveRow(CCardTable& table, CCardPile& pile, float step) {
  // Read before the step; afterwards the old row could no longer be found.
  const float oldY = static_cast<float>(PileCoordinate(pile.y));
  pile.y += step;
  for (int k = 0; k < table.LivePileCount(); ++k)
    if (table.piles[k].y == oldY) table.piles[k].y = pile.y;
}

// Draws the seven rows and applies their clicks in one loop, with the arrows handled the same way
// for all and the switch giving them their effect. The changes go straight into the pile, so there
// is nothing to confirm or undo.
void RunFirstPage(CCardTable& table, CCardPile& pile) {
  DrawDesignerPanel(table, PanelPixelX(-30), PanelPixelY(105), kFirstCells, kFirstRows);
  static const char* const kLabels[] = {"Cards", "Fan down", "Fan right", "Type", "x", "y", "y of the row"};
  for (int row = 0; row < static_cast<int>(std::size(kLabels)); ++row) {
    const int arrowY = kFirstRowY + kFirstRowStep * row;
    DrawDesignerLabel(table, kLabels[row], PanelPixelX(kFirstUpX), PanelPixelY(arrowY - kFirstLabelRise), 0);
    if (row > 0) DrawDesignerLine(table, PanelPixelX(-30), PanelPixelY(arrowY - kFirstLabelRise - 6), kFirstCells);
    int upX = PanelPixelX(kFirstUpX), downX = PanelPixelX(kFirstDownX);
    KeepArrowsInBox(&upX, &downX, PanelPixelX(-30) + LineUnitsToPixels(kFirstCells));
    const int direction = RunArrowPair(upX, downX, PanelPixelY(arrowY));
    const int numberX = PanelPixelX(row >= 4 ? kFirstPlaceNumberX : kFirstNumberX), numberY = PanelPixelY(arrowY - 3);
    switch (row) {
      case 0:
        // The direction is tested first, so a card leaves the shoe just on a raising click. The
        // message appears when the deal reports failure.
        if (direction > 0 && !table.DealShoeCardToPile(&pile, 0, -1, -1))
          TellDesigner("The designer's shoe has no card left for this pile");
        // Lowering drops the top card from the count alone and stops at an empty pile.
        if (direction < 0 && pile.count > 0) --pile.count;
        DrawNumberAt(table, pile.Count(), numberX, numberY);
        break;
      case 1:
      case 2: {
        int32_t& fan = row == 1 ? pile.fanDy : pile.fanDx;
        if (direction) fan = StepDesignerValue(fan, direction, {kLimitNotBelow, 0, 0});
        // Must follow any change of either fan: a pile counts as unfanned when both are 0, so 0
        // down and 12 right is still fanned.
        pile.unfanned = pile.fanDx == 0 && pile.fanDy == 0;
        DrawNumberAt(table, fan, numberX, numberY);
        break;
      }
      case 3:
        if (direction) pile.type = StepDesignerValue(pile.type, direction, {kLimitWrap, 0, 3});
        // The word is wider than the gap between the arrows: it stands after the label.
        if (CTextLayer* text = table.MainText())
          text->DrawText(pile.type >= 0 && pile.type < 4 ? kTypeWords[pile.type] : "?", PanelPixelX(kFirstTypeX),
                         PanelPixelY(arrowY - kFirstLabelRise), Scaled(kDesignerLabelSize), 0, kTextColourNormal, 0);
        break;
      case 4:
        // Without a click the direction is 0 and the place stays as it is. The pile keeps its
        // fraction, while the number shown is cut to a whole coordinate.
        pile.x += direction * PlaceStep();
        DrawNumberAt(table, PileCoordinate(pile.x), numberX, numberY);
        break;
      case 5:
        pile.y += direction * PlaceStep();
        DrawNumberAt(table, PileCoordinate(pile.y), numberX, numberY);
        break;
      default:
        // Shift works the other way round from the x and y rows: here it replaces the row step
        // with the single pile's position step instead of adding to it.
        if (direction) MoveRow(table, pile, direction * (ShiftHeld() ? kDesignerPositionStep : kDesignerRowStep));
        DrawNumberAt(table, PileCoordinate(pile.y), numberX, numberY);
        break;
    }
  }
  const int size = Scaled(kDesignerButtonSize);
  DrawDesignerLine(table, PanelPixelX(-30), PanelPixelY(550), kFirstCells);
  DrawDesignerLine(table, PanelPixelX(-30), PanelPixelY(580), kFirstCells);
  // The buttons just set the page code. This frame has already drawn the first page, and the
  // chosen one follows in the next.
  if (RunDesignerButton(table, "Pile values", PanelPixelX(-20), PanelPixelY(530), size, 1))
    g_designerPage = kDesignerPageValues;
  if (RunDesignerButton(table, "Rules", PanelPixelX(-20), PanelPixelY(558), size, 1))
    g_designerPage = kDesignerPageRules1;
  if (RunDesignerButton(table, "Close", PanelPixelX(-20), PanelPixelY(585), size, 1))
    g_designerPage = kDesignerPageClosed;
}

}  // namespace

int PileCoordinate(float place) {
  // A value that is not a number would pass through the clamp unchanged, and converting it to int
  // is undefined, so it is caught first. Infinities also become 0 and not the nearest bound.
  if (!std::isfinite(place)) return 0;
  // Clamped before the conversion so that a huge float cannot overflow the int. The cast drops the
  // fraction toward zero: 12.9 gives 12 and -12.9 gives -12.
  return static_cast<int>(std::clamp(place, -static_cast<float>(kTableMaxPlace), static_cast<float>(kTableMaxPlace)));
}

void TakeDesignerPileKeys(CCardTable& table) {
  const int ctrl = KeyHeld(kKeyLeftCtrl) || KeyHeld(kKeyRightCtrl);
  // Stands before the text entry test, so copy and paste also work while a text is being typed.
  if (ctrl && SelectedValid()) {
    if (TakeNewKey(kKeyC)) CopyPile(table);
    // Brings over the copied pile's text alone and leaves the selected pile's values and rules as
    // they are.
    if (TakeNewKey(kKeyD)) CopyText(table.layout.piles[g_designerSelectedPile].text, g_pileClipboard.text);
    if (TakeNewKey(kKeyV)) PastePile(table);
  }
  // From here on the keys also have a use in typing, so an open text entry keeps them from
  // deleting or changing piles.
  if (g_designerTextEntry) return;
  // Removes the last pile of the table, whichever one is selected, by lowering the count. The
  // slot's contents stay in the array.
  if (TakeNewKey(kKeyDelete) && table.layout.pileCount > 0) --table.layout.pileCount;
  const int open = g_designerPage != kDesignerPageClosed;
  // The selection stops at the last live pile and does not run round. The move flag makes the
  // panel follow the new pile in RunPilePanelFrame.
  if (TakeNewKey(kKeyRight) && open && g_designerSelectedPile < table.layout.pileCount - 1) {
    ++g_designerSelectedPile;
    g_designerPanelMove = 1;
  }
  if (TakeNewKey(kKeyLeft) && open && g_designerSelectedPile >= 1) {
    --g_designerSelectedPile;
    g_designerPanelMove = 1;
  }
}

// Appends a row of piles to the table and returns how many fitted. The piles take the next free
// slots in the order they are added, which decides their numbers.
int AddDesignerRow(CCardTable& table, int state) {
  const int count = std::clamp(g_addPileCount, 1, kDesignerMaxRow);
  // Narrow gaps leave the frames half the gap, so neighbouring frames do not cover each other.
  const int margin = g_addPileSpacing > 21 ? 10 : g_addPileSpacing / 2 - 1;
  int added = 0;
  for (int i = 0; i < count; ++i) {
    if (table.layout.pileCount < 0) table.layout.pileCount = 0;
    // Tested for each pile, so a row that is too long is cut short and the piles already added
    // remain.
    if (table.layout.pileCount >= kDesignerMaxPiles) {
      TellDesigner("A table holds at most 100 piles, the most a saved game keeps");
      break;
    }
    CCardPile& pile = table.piles[table.layout.pileCount++];
    // The direction changes the numbering and not the places: in a leftward row of three, the
    // first pile added takes place 2, the rightmost, and the last takes place 0.
    const int place = state == kAddRowLeftward ? count - 1 - i : i;
    pile.x = static_cast<float>(g_addPileX + place * (g_addPileSpacing + kDesignerCardWidth));
    pile.y = static_cast<float>(g_addPileY);
    pile.count = 0;
    pile.faceFlags = table.shoeFaceUp;
    pile.faceUpCount = -1;
    pile.type = kPileNormal;
    pile.spareC = pile.spareD = 0;
    pile.coveredCheck = 0;
    pile.layoutKind = kPileFanned;
    // The fans are not set here, so this follows whatever fans the slot already holds.
    pile.unfanned = pile.fanDx == 0 && pile.fanDy == 0;
    pile.stack.SetImage(0, 0, table.CardBackPicture());
    pile.stack.emptyPicture = &table.cardFaces[kCardEmptyPile];
    // The -1 values are the ones the designer's pages show as "No limit", and a 0 for no frame
    // means that the frame is drawn.
    pile.values[kValueFannedTop] = -1;
    pile.values[kValueCardsPerClick] = 0;
    pile.values[kValueRefillLimit] = -1;
    pile.values[kValueNoFrame] = 0;
    pile.values[kValueMarginV] = pile.values[kValueMarginH] = margin;
    ++added;
  }
  // The count goes back to 1, while the place and the gap stay for the next row. The idle state
  // keeps the request from being carried out again in the next frame.
  g_addPileCount = 1;
  table.addPilesState = kAddPilesIdle;
  return added;
}

// Runs in three ways by state: a request for a row is carried out at once without drawing, an open
// panel is drawn and takes clicks, and any other state does nothing.
void RunAddPilesPanel(CCardTable& table) {
  if (table.addPilesState == kAddRowRightward || table.addPilesState == kAddRowLeftward) {
    AddDesignerRow(table, table.addPilesState);
    return;
  }
  if (table.addPilesState != kAddPilesOpen) return;
  DrawDesignerPanel(table, Scaled(kAddPanelX), Scaled(kAddPanelY), kAddPanelCells, kAddPanelRows);
  struct AddField {
    const char* label;
    int32_t* value;
    DesignerLimit limit;
    int held;
  };
  // Each entry points at the global it edits, so the loop changes the values in place. The closing
  // 1 selects arrows that repeat while held, for the two coordinates that cover long distances.
  const AddField fields[] = {
      {"Piles", &g_addPileCount, {kLimitClamp, 1, kDesignerMaxRow}, 0},
      {"First x", &g_addPileX, {kLimitClamp, 0, kDesignerMaxRowX}, 1},
      {"Row y", &g_addPileY, {kLimitClamp, 0, kDesignerMaxRowY}, 1},
      {"Gap", &g_addPileSpacing, {kLimitNone, 0, 0}, 0},
  };
  for (int k = 0; k < static_cast<int>(std::size(fields)); ++k) {
    const AddField& field = fields[k];
    const int y = kAddFirstY + kAddFieldStep * k;
    DrawDesignerLabel(table, field.label, Scaled(kAddLabelX), Scaled(y - kAddLabelRise), 0);
    int upX = Scaled(kAddUpX), downX = Scaled(kAddDownX);
    const int arrowY = Scaled(y + 2);
    KeepArrowsInBox(&upX, &downX, Scaled(kAddPanelX) + LineUnitsToPixels(kAddPanelCells));
    const int direction = field.held ? RunHeldArrowPair(upX, downX, arrowY) : RunArrowPair(upX, downX, arrowY);
    if (direction) {
      // The gap is the one field without a limit, and Shift makes its click count ten times. The
      // limited fields take one step a time; the held ones repeat faster with Shift instead.
      const int steps = field.limit.kind == kLimitNone && ShiftHeld() ? 10 : 1;
      for (int s = 0; s < steps; ++s) *field.value = StepDesignerValue(*field.value, direction, field.limit);
    }
    DrawNumberAt(table, *field.value, Scaled(kAddNumberX), Scaled(y));
    if (k + 1 < static_cast<int>(std::size(fields)))
      DrawDesignerLine(table, Scaled(kAddPanelX), Scaled(y + kAddLineDrop), kAddPanelCells);
  }
}

void ChooseDesignerPile(CCardTable& table) {
  g_designerHoverPile = -1;
  for (int k = 0; k < table.LivePileCount(); ++k) {
    int card = -1;
    // The loop does not stop at the first hit, so where piles overlap the one with the highest
    // number is chosen. The card found is not used.
    if (table.piles[k].HitTestCard(g_pointer, &card, 1)) g_designerHoverPile = k;
  }
  if (g_designerHoverPile < 0 || !g_mouseState.buttons[1]) return;
  // An open panel keeps its page, so the same settings can be compared from pile to pile.
  if (g_designerPage == kDesignerPageClosed) g_designerPage = kDesignerPageFirst;
  g_designerSelectedPile = g_designerHoverPile;
  // Drops a waiting click so that the panel, about to be moved, does not take it for one of its
  // own controls.
  g_clickLatch = 0;
  g_designerPanelMove = 1;
}

// For a pile at x 500, the first page reaches 715, within 780, and opens on the right at 595.
// Another page would reach 795, so it opens on the left at 405.
int DesignerPanelX(int pileX, int page) {
  const int reach = page == kDesignerPageFirst ? kFirstPageReach : kOtherPagesReach;
  return pileX + reach > kPanelRightmost ? pileX - kPanelSide : pileX + kPanelSide;
}

// The panel's place and frame, then its page: the first page here, the others in DesignerPages.cpp.
int RunPilePanelFrame(CCardTable& table, int (*otherPage)(CCardTable&, CCardPile&)) {
  // Without a valid pile the page is closed, which keeps the pages from indexing outside the
  // table.
  CCardPile* pile = SelectedPile(table);
  if (!pile) {
    g_designerPage = kDesignerPageClosed;
    return 1;
  }
  // The panel is placed on request and otherwise stays where it is, so it does not jump about
  // while its own arrows move the pile.
  if (g_designerPanelMove) {
    g_designerPanelMove = 0;
    g_designerPanelY = kPanelMoveY;
    g_designerPanelX = DesignerPanelX(PileCoordinate(pile->x), g_designerPage);
  }
  const int first = g_designerPage == kDesignerPageFirst;
  const int cells = first ? kFirstCells : 10;
  if (table.game) {
    // The background is one row higher than the page below the title: 26 + 1 for the first page,
    // 20 + 1 for the text and 27 + 1 for the others. It starts at 85, above the pages' own box at
    // 105.
    DrawPanelBackground(&table.game->frameSprite,
                        {PanelPixelX(-30), PanelPixelY(85), LineUnitsToPixels(cells), LineUnitsToPixels(first ? 27 : g_designerPage == kDesignerPageText ? 21 : 28)});
    table.game->panels[kPanelOptions].DrawBox(PanelPixelX(-30), PanelPixelY(85), cells, 1);
  }
  if (CTextLayer* text = table.MainText()) {
    char title[32];
    // Piles are counted from 0 in the table and from 1 on the screen, so index 0 reads "Pile 1".
    std::snprintf(title, sizeof title, "Pile %d", g_designerSelectedPile + 1);
    text->DrawText(title, PanelPixelX(-20), PanelPixelY(88), Scaled(kDesignerLabelSize), 3, kTextColourHighlight, 0);
  }
  if (first) {
    RunFirstPage(table, *pile);
    return 1;
  }
  return otherPage(table, *pile);
}
