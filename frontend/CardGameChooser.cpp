// The card-game chooser: the ten card games in the category view, the stored custom tables ten to
// a page in the layout view. A click on a row chooses the game (ChooseCardGame lays out its dialog
// frame at once); start opens the chosen card screen.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "CardPreviewHook.h"
#include "Choosers.h"
#include "FrontEnd.h"
#include "Game.h"
#include "Playfield.h"
#include "StoredLayouts.h"

CardPreviewDrawer g_cardPreviewDrawer = nullptr;

namespace {

constexpr int kCustomTableCategory = 10;
constexpr int kRowsY = 10, kRowPitch = 55, kRowTextY = 20;
constexpr int kRowUnitsWide = 13, kRowUnitsHigh = 2;
constexpr int kRowTextSize = 20;
constexpr int kLayoutNameOption = 15;  // the text layer's option for names read from files
constexpr int kTitleLeft = 300, kTitleWidth = 500, kTitleY = 15;
constexpr int kCategoryTitleSize = 40, kLayoutTitleSize = 35;
constexpr int kHintY = 60, kHintSize = 16;
constexpr int kDividerX = 290, kDividerUnits = 30;
// The picture of the game stands in the right panel, under the title.
constexpr PanelRect kPreviewPanel{310, 85, 470, 445};
constexpr int kPreviewTextSize = 22;
constexpr PanelRect kPagePanels[] = {{0, 0, 290, 600}, {290, 0, 510, 600}, kPreviewPanel};

CardChooserState g_state;

// Layout `number`'s name, bounded by its field whatever the list holds.
void StoredLayoutName(int number, char (&name)[kStoredLayoutNameBytes]) {
  name[0] = 0;
  if (number < 0 || number >= std::min(g_storedLayoutCount, kMaxStoredLayouts)) return;
  std::memcpy(name, g_storedLayoutNames[number], sizeof name);
  name[sizeof name - 1] = 0;
}

// The view and the row kept from the last visit, brought within what the lists hold now.
void BoundChooserState() {
  g_state.view = std::clamp(g_state.view, -1, StoredLayoutPages() - 1);
  g_state.selected = std::clamp(g_state.selected, 0, kCardChooserRows - 1);
}

}  // namespace

const PageButton kCardPreviousButton{305, 545, 7, 2, "Previous"};
const PageButton kCardNextButton{450, 545, 7, 2, "Next"};
const PageButton kCardStartButton{598, 545, 4, 2, "Start"};
const PageButton kCardBackButton{696, 545, 4, 2, "Back"};

CardChooserState& CardChooserStatics() { return g_state; }

PanelRect CardChooserRowRect(int row) {
  return PanelRect{Scaled(kCardRowX), Scaled(kRowsY + kRowPitch * row), LineUnitsToPixels(kRowUnitsWide),
                   LineUnitsToPixels(kRowUnitsHigh)};
}

int StoredLayoutPages() {
  const int count = std::clamp(g_storedLayoutCount, 0, kMaxStoredLayouts);
  return (count + kCardChooserRows - 1) / kCardChooserRows;
}

int CFrontEnd::CardGameChooser() {
  if (!Game || !Playfield) return 1;
  CGame& game = *Game;
  CTextLayer& text = game.textLayers[kTextMain];
  int result = 1;
  if (g_state.firstEntry) {
    g_state.selected = 0;
    g_state.firstEntry = 0;
  }
  BoundChooserState();

  DrawPageBackground(game, nullptr, kPagePanels, static_cast<int>(std::size(kPagePanels)));
  DrawPageLine(game, kDividerX, 0, kDividerUnits, kVertical);

  const int layoutView = g_state.view >= 0;
  const int first = layoutView ? kCardChooserRows * g_state.view : 0;
  char name[kStoredLayoutNameBytes];
  if (layoutView) {
    StoredLayoutName(first + g_state.selected, name);
    DrawCentred(text, name, kTitleLeft, kTitleWidth, kTitleY, kLayoutTitleSize, kTextColourNormal);
  } else {
    DrawCentred(text, CardChooserTexts[g_state.selected], kTitleLeft, kTitleWidth, kTitleY, kCategoryTitleSize,
                kTextColourNormal);
  }
  DrawCentred(text, layoutView ? "Click a table, then Start" : "Click a game, then Start", kTitleLeft, kTitleWidth,
              kHintY, kHintSize, kTextColourNormal);

  // One row takes the click of a frame: once a row has it, the rows after it are only drawn.
  int clicked = 0, hoveredMode = kNoCardMode;
  const int rows = layoutView ? std::clamp(g_storedLayoutCount - first, 0, kCardChooserRows) : kCardChooserRows;
  for (int i = 0; i < rows; ++i) {
    DrawFramedBox(game, kCardRowX, kRowsY + kRowPitch * i, kRowUnitsWide, kRowUnitsHigh);
    const PanelRect rect = CardChooserRowRect(i);
    const int over = !clicked && PointerIn(rect);
    if (over) {
      hoveredMode = layoutView ? CardCategoryScreen(kCustomTableCategory) : CardCategoryScreen(i);
      const int pending = ClickPending(kClickAnyLatch);
      if (pending && layoutView) LoadCustomTableLayout(first + i);
      ChooseCardGame(layoutView ? kCustomTableCategory : i, 0);
      if (pending) {
        g_state.selected = i;
        result = -1;
        clicked = 1;
      }
    }
    const char* caption = CardChooserTexts[i];
    if (layoutView) {
      StoredLayoutName(first + i, name);
      caption = name;
    }
    DrawRowCaption(text, caption, rect, kRowTextY + kRowPitch * i, kRowTextSize, over,
                   layoutView ? kLayoutNameOption : 0);
  }

  // The picture of the game under the pointer, else of the game chosen.
  const int pictured = hoveredMode != kNoCardMode ? hoveredMode : ChosenCardMode;
  if (g_cardPreviewDrawer && pictured != kNoCardMode) {
    g_cardPreviewDrawer(pictured, Scaled(kPreviewPanel.x + 10), Scaled(kPreviewPanel.y + 10),
                        Scaled(kPreviewPanel.width - 20), Scaled(kPreviewPanel.height - 20));
  } else {
    // Without a picture the panel says what start would open.
    const char* chosen = nullptr;
    for (int category = 0; category < kCardChooserRows && !chosen; ++category)
      if (CardCategoryScreen(category) == ChosenCardMode) chosen = CardChooserTexts[category];
    if (!chosen && ChosenCardMode == CardCategoryScreen(kCustomTableCategory)) chosen = "your own table";
    char line[96];
    std::snprintf(line, sizeof line, "Start plays %s", chosen ? chosen : "the game you click");
    DrawCentred(text, line, kPreviewPanel.x, kPreviewPanel.width, kPreviewPanel.y + kPreviewPanel.height / 2 - 12,
                kPreviewTextSize, kTextColourNormal);
  }

  const int pages = StoredLayoutPages();
  PageButton previous = kCardPreviousButton, next = kCardNextButton;
  previous.caption = g_state.view == 0 ? "Card games" : "Previous";
  next.caption = g_state.view < 0 ? "Own tables" : "Next";
  DrawPageButton(game, previous, g_state.view < 0);
  DrawPageButton(game, next, g_state.view >= pages - 1);
  if (g_state.view >= 0 && PageButtonClicked(previous)) {
    --g_state.view;
    g_state.selected = 0;
    TakeClick();
  }
  if (g_state.view < pages - 1 && PageButtonClicked(next)) {
    ++g_state.view;
    g_state.selected = 0;
    TakeClick();
  }
  // Start needs a choice: before the first one there is no card screen to open.
  const int chosen = ChosenCardMode != kNoCardMode;
  DrawPageButton(game, kCardStartButton, !chosen);
  DrawPageButton(game, kCardBackButton);
  if (chosen && PageButtonHeld(kCardStartButton)) {
    Playfield->ScreenMode = ChosenCardMode;
    g_state.firstEntry = 1;
    result = -3;
  }
  if (PageButtonHeld(kCardBackButton)) {
    Playfield->ScreenMode = 2;
    g_state.firstEntry = 1;
    return -2;
  }
  return result;
}
