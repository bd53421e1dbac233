// The information pages ("About the game", screen code 40): seven tabs of text and a tab back to
// the main menu; the third tab also starts the showcase and the practice game.
#include <algorithm>

#include "FlowWords.h"
#include "FrontEnd.h"
#include "FrontEndInput.h"
#include "FrontEndNotices.h"
#include "Game.h"
#include "GameFlow.h"
#include "PageText.h"
#include "Playfield.h"

namespace {

// Draws one frame of the information pages and handles their clicks, keeping only the shown tab
// and a first-visit flag between frames. The tab column comes first, and a click there either
// leaves for the main menu or stores a new tab, which is drawn from the next frame on. The page
// itself is laid out from kTabTexts by a common path of blocks and then lines. Tab 5 leaves that
// path early for a table of facts, while the scoring and starts tabs add their own parts after it.
constexpr int kTabs = 7;  // tab 7 is the way back
constexpr int kBackTab = 7;
// The value is answered only on a first visit and is then replaced by 1, so one request opens the
// starts tab once.
constexpr int kOpenOnStarts = 4;  // g_frontEndRequest: open on the tab with the starts
constexpr int kStartsTab = 2;

constexpr float kPageX = 305.0f, kPageY = 55.0f, kTextX = 325.0f, kTextWidth = 440.0f;
constexpr int kPageUnitsWide = 24;
constexpr float kScoringLinesY = 308.0f;
// One height for each tab, in the order of kTabTexts. A longer text needs its height raised here,
// as nothing measures the text.
constexpr int kPageUnitsHigh[kTabs] = {24, 22, 25, 27, 16, 27, 26};
constexpr int kTitleSize = 37, kHeadingSize = 34, kTabSize = 23, kBackSize = 36, kBodySize = 16, kLineSize = 16;

// A tab's texts: wrapped blocks, then single lines.
struct TabText {
  // Slots left out of an initialiser are null, and the drawing loops skip them without moving
  // down.
  const char* blocks[3];
  const char* lines[8];
};
// The index is the tab number, and the code tests for tabs 2, 3 and 5 by number, so moving an
// entry means changing those tests and kPageUnitsHigh too. Of tab 5 only the first block is drawn.
const TabText kTabTexts[kTabs] = {
    {{"Varnholt is a falling-block game for one to four players who share one well. Pieces of four cells fall "
      "from the top; move and turn them so that they fill whole rows, which then clear.",
      "Around it stand card games, dominoes and checkers, each with a computer opponent, and an animated "
      "backdrop you can tune in its editor.",
      "Choose a game from the main menu. Right-click any menu item to read about it first."},
     {}},
    {{"Move a piece with the arrow keys (or the keys the settings give you), turn it with up and drop it with "
      "down. A row filled from wall to wall clears, and everything above it moves down. When a new piece has no "
      "room at the top the game is over, unless the game's rule clears rows for you and play goes on."},
     {}},
    {{"New here? The showcase plays a short game by itself so you can watch how pieces fall, turn and clear.",
      "The practice game is yours to play: when the well fills up, the bottom twenty rows clear and you carry "
      "on, with the help box at hand."},
     {}},
    {{"Every piece that locks scores, and rows cleared together score far more than rows cleared one by one. "
      "Speed counts too: the quicker a piece is placed, the more it earns."},
     {"One row: a single clear", "Two rows: a double", "Three rows: a triple", "Four rows: the best clear there is",
      "A quick placement: a time bonus", "A poor placement: no bonus", "Cascades: loose cells fall and clear again",
      "The tables keep the best ten of each game"}},
    {{"Each player can play from the keyboard, the joystick or the mouse. Open Options and a player's Keys to "
      "choose the device and the keys; Sound and look sets the first player's keys, the music and the tile "
      "theme. Esc in a game opens the game menu."},
     {}},
    {{"Your play is counted game by game. The statistics tables keep these facts for every player who makes a "
      "table."},
     {}},
    {{"Varnholt is made by its players' friends: code, pictures, sounds and music, all made for it."},
     {"Programming: the Varnholt team", "Pictures: drawn for the game", "Sounds and music: made for the game",
      "Fonts: DejaVu", "Thank you for playing!"}},
};

// Pairs with kFactValues by index; a fact added, moved or removed here needs the same change
// there.
constexpr const char* kFactLabels[kInfoPairs] = {
    "Pieces", "Rows", "Singles", "Doubles", "Triples", "Four-row clears", "Time played", "Score",
    "Best score", "Locks", "Poor placements", "Cascades", "Games", "Tables", "Players",
};
constexpr const char* kFactValues[kInfoPairs] = {
    "every piece that locked", "every row cleared", "rows cleared one at a time", "two rows at once",
    "three rows at once", "four rows at once", "in seconds, per game", "the three point parts added",
    "the table's first row", "pieces locked with no row", "placements that left holes", "rows a cascade cleared",
    "one row of the table each", "main, time-trial and mini", "two to four a game",
};

// The marks of tab 3, in the manual's lines: their lengths in cells and their captions.
constexpr int kMarkUnits[3] = {1, 2, 1};
// Pairs with kMarkUnits: the mark of length 2 is the one captioned as a double.
constexpr const char* kMarkCaptions[3] = {"a row", "a double", "a row"};

}  // namespace

// Returns 1 on every path, including the one with no Game or Playfield, where nothing is drawn.
int CFrontEnd::InfoPages() {
  if (!Game || !Playfield) return 1;
  CGame& game = *Game;
  CTextLayer& text = game.textLayers[kTextMain];
  InfoPagesState& s = infoPages;
  if (s.firstEntry) {
    s.shownTab = 0;
    if (g_frontEndRequest == kOpenOnStarts) {
      s.shownTab = kStartsTab;
      g_frontEndRequest = 1;
    }
    s.firstEntry = 0;
  }
  // shownTab indexes the titles, heights and texts below, so a value out of range is pulled to the
  // nearest tab first.
  s.shownTab = std::clamp(s.shownTab, 0, kTabs - 1);
  // A copy for the whole frame: a click in the tab column changes s.shownTab, but the title,
  // already drawn, and the page below it still belong to the same tab.
  const int tab = s.shownTab;

  DrawPanelBackground(&game.frameSprite, PanelRect{0, 0, Scaled(800), Scaled(600)});
  DrawPanelBackground(&game.frameSprite, PanelRect{Scaled(10), Scaled(5), Scaled(285), Scaled(590)});
  DrawPanelBackground(&game.frameSprite, PanelRect{Scaled(300), Scaled(5), Scaled(495), Scaled(590)});
  DrawPageLine(game, 295.0f, 0.0f, 30, kVertical);

  // The title and the tab column.
  DrawPageBox(game, kPageX, 5.0f, 24, 2, 1);
  DrawCentred(text, InfoTexts[tab], kPageX, 480.0f, 6.0f, kTitleSize, kTextColourHighlight, 3);
  DrawPageBox(game, 20.0f, 20.0f, 13, 24, 0);
  DrawPageBox(game, 40.0f, 80.0f, 11, 19, 1);
  DrawPageBox(game, 20.0f, 530.0f, 13, 3, 1);
  DrawCentred(text, "About", 20.0f, 260.0f, 28.0f, kHeadingSize, kTextColourHighlight, 3);
  // The captions stand 55 apart, from 90 for tab 0 to 420 for tab 6. The way back takes the eighth
  // entry of InfoTexts and sits in a box of its own at the foot of the column.
  for (int i = 0; i <= kBackTab; ++i) {
    const int over = i < kBackTab
                         ? DrawHotCaptionCentred(text, InfoTexts[i], 35.0f, 220.0f, 90.0f + 55.0f * static_cast<float>(i),
                                                 kTabSize, i == tab)
                         : DrawHotCaption(text, InfoTexts[i], 180.0f, 548.0f, kBackSize);
    // The caption is drawn by the call that reports the pointer, so this test must follow it;
    // tested first, the captions would vanish whenever no click waits.
    if (!over || !ClickPending(kClickAnyLatch)) continue;
    TakeClick();
    if (i == kBackTab) {
      // Makes the next visit start at the first tab again, unless a request asks for the starts
      // tab.
      s.firstEntry = 1;
      Playfield->ScreenMode = kMainMenuScreen;
      return 1;
    }
    s.shownTab = i;
  }

  // The page.
  DrawPageBox(game, kPageX, kPageY, kPageUnitsWide, kPageUnitsHigh[tab], 1);
  const TabText& page = kTabTexts[tab];
  const int bodySize = Scaled(kBodySize), width = Scaled(kTextWidth);
  float y = kPageY + 20.0f;
  // The facts have two columns in place of running text, so this tab returns before the common
  // layout. Rows start at 100 and step by 25, which puts the fifteenth at 450, above the closing
  // box at 480.
  if (tab == 5) {
    DrawPageLine(game, 490.0f, kPageY, 21, kVertical);
    DrawCentred(text, "Fact", kPageX, 185.0f, 70.0f, 20, kTextColourHighlight);
    DrawCentred(text, "What it counts", 490.0f, 300.0f, 70.0f, 20, kTextColourHighlight);
    for (int k = 0; k < kInfoPairs; ++k) {
      const int rowY = Scaled(100.0f + 25.0f * static_cast<float>(k));
      text.DrawTextBox(kFactLabels[k], Scaled(kTextX), rowY, Scaled(15), Scaled(160), 1);
      text.DrawTextBox(kFactValues[k], Scaled(500), rowY, Scaled(15), Scaled(280), 1);
    }
    DrawPageBox(game, kPageX, 480.0f, 24, 5, 1);
    text.DrawTextBox(page.blocks[0], Scaled(kTextX), Scaled(495), bodySize, width, 1);
    return 1;
  }
  for (const char* block : page.blocks) {
    if (!block) continue;
    text.DrawTextBox(block, Scaled(kTextX), Scaled(y), bodySize, width, 1);
    // Blocks have a fixed pitch, not one measured from the text, so a block that wraps past 110
    // would run into the next.
    y += 110.0f;
  }
  // Takes back part of the last block's pitch: one block leaves y at 75 + 110 - 20 = 165, three
  // leave it at 385.
  y -= 20.0f;
  // On the scoring tab the lines go under the picture the game flow draws beside the first block.
  if (tab == 3) y = kScoringLinesY;
  for (const char* line : page.lines) {
    if (!line) continue;
    text.DrawText(line, Scaled(kTextX), Scaled(y), Scaled(kLineSize), kTextStyleStandard, kTextColourNormal, 0);
    y += 24.0f;
  }
  // The eight lines have moved y from 308 to 308 + 8 * 24 = 500, so the marks go at 510, with x at
  // 325, 465 and 605.
  if (tab == 3) {
    PageTextHook(1);
    float x = kTextX;
    for (int k = 0; k < 3; ++k) {
      game.panels[kPanelManual].DrawStraightLine(Scaled(x), Scaled(y + 10.0f), 0, kMarkUnits[k], 1, 1);
      game.textLayers[kTextSecond].DrawText(kMarkCaptions[k], Scaled(x + 10.0f), Scaled(y + 10.0f), Scaled(14),
                                             kTextStyleStandard, kTextColourNormal, 0);
      x += 140.0f;
    }
  }
  if (tab == kStartsTab) {
    const float startY = kPageY + 260.0f;
    // The order of the tests matters: a start whose screen is not offered is not drawn at all, and
    // one that is offered is drawn whether or not a click waits.
    if (ScreenOffered(27, 0) && DrawHotCaption(text, "Watch the showcase", kTextX, startY, 24) &&
        ClickPending(kClickAnyLatch)) {
      TakeClick();
      // Unlike the way back, a start leaves firstEntry alone, so the shown tab is kept.
      StartShowcase();
    }
    if (ScreenOffered(1, 0) && DrawHotCaption(text, "Play a practice game", kTextX, startY + 50.0f, 24) &&
        ClickPending(kClickAnyLatch)) {
      TakeClick();
      StartPracticeGame();
    }
  }
  return 1;
}
