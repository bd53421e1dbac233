// The table designer's frame, its empty design, the load asked for by the custom table's edit
// entry, the buttons at the top and the save.
#include "TableDesigner.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "CardTable.h"
#include "DesignerKit.h"
#include "DesignerParts.h"
#include "GameFlow.h"
#include "Input.h"
#include "Log.h"
#include "PageText.h"
#include "PanelKit.h"
#include "StoredLayouts.h"
#include "TableKeys.h"
#include "TextLayer.h"

int32_t g_designerReset = 1;
int32_t g_designerSelectedPile = 0;
int32_t g_designerPage = kDesignerPageClosed;
int32_t g_designerPanelMove = 0;
int32_t g_designerPanelX = 0, g_designerPanelY = 0;
int32_t g_designerSettings = kSettingsClosed;
int32_t g_designerNameEdit = 0;
int32_t g_designerTextEntry = 0;
float g_designerRepeat = 0.0f;
int32_t g_designerHoverPile = -1;
PileClipboard g_pileClipboard = {};
int32_t g_addPileCount = 1, g_addPileX = 20, g_addPileY = 60, g_addPileSpacing = 20;
char g_designerSavedPath[512] = {};
char g_designerNotice[160] = {};
float g_designerNoticeAge = 0.0f;

namespace {

constexpr int kDesignerShoeDecks = 4;

// The three buttons at the top, design units.
constexpr int kTopButtonY = 6, kTopButtonSize = 22;
constexpr int kAddButtonX = 20, kSaveButtonX = 250, kSettingsButtonX = 400;
constexpr int kHintY = 34, kHintSize = 15;
constexpr int kNoticeY = 580, kNoticeSize = 16;
constexpr int kTextColourRed = 4;

void SyncTextEntry() {
  g_designerTextEntry = g_designerNameEdit || g_designerSettings == kSettingsDescription ||
                        g_designerPage == kDesignerPageText;
}

void LoadDesign(CCardTable& table) {
  table.designerLoadRequest = 0;
  // A file that cannot be read leaves the layout as it was; the table is built from it anyway.
  if (!g_layoutPath || !ReadTableLayoutFile(g_layoutPath, &table.layout)) {
    TellDesigner("That table could not be loaded");
  } else {
    WriteLog("table designer: %s loaded", g_layoutPath);
  }
  table.SetupFromLayout(1);
}

// 1 to go on with the frame, 0 after a save.
int RunTopButtons(CCardTable& table, int pathFlag) {
  const int active = g_designerPage == kDesignerPageClosed;
  const int size = Scaled(kTopButtonSize), y = Scaled(kTopButtonY);
  const int adding = table.addPilesState == kAddPilesOpen;
  const char* addCaption = adding ? "Place the row" : "Add piles";
  if (CTextLayer* text = table.MainText()) {
    const PanelRect addRect = {Scaled(kAddButtonX), y, text->TextWidth(addCaption, size), text->TextHeight(size)};
    const int over = active && PointerIn(addRect);
    text->DrawText(addCaption, addRect.x, y, size, kTextStyleStandard, over ? kTextColourHighlight : kTextColourNormal, 0);
    if (adding)
      text->DrawText("Left click: left to right.  Right click: right to left.", Scaled(kAddButtonX), Scaled(kHintY),
                     Scaled(kHintSize), kTextStyleStandard, 2, 0);
    const int left = g_mouseState.buttons[0] != 0, right = g_mouseState.buttons[1] != 0;
    if (over && g_clickLatch && (left || (adding && right))) {
      TakeClick();
      g_uiClickFlag = 1;
      table.addPilesState = !adding ? kAddPilesOpen : left ? kAddRowRightward : kAddRowLeftward;
    }
  }
  if (RunDesignerButton(table, "Save", Scaled(kSaveButtonX), y, size, active)) {
    if (SaveTableDesign(table, pathFlag)) return 0;
  }
  if (RunDesignerButton(table, "Table settings", Scaled(kSettingsButtonX), y, size, active))
    g_designerSettings = kSettingsOpen;
  return 1;
}

void DrawNotice(CCardTable& table) {
  if (!g_designerNotice[0]) return;
  if (CTextLayer* text = table.MainText())
    DrawCentred(*text, g_designerNotice, 0, 800, kNoticeY, kNoticeSize, kTextColourRed);
  g_designerNoticeAge += 1.0f / CardFrameRate();
  if (g_designerNoticeAge > kDesignerNoticeSeconds) g_designerNotice[0] = '\0';
}

}  // namespace

void ResetTableDesign(CCardTable& table, int shuffle) {
  if (shuffle) table.ShuffleShoe(kDesignerShoeDecks, 1);
  g_designerReset = 0;
  ClearTableDesign(&table.layout);
  for (CCardPile& pile : table.piles) {
    std::fill(pile.values, pile.values + kPileDefUsedValues, 0);
    std::fill(pile.secondValues, pile.secondValues + kPileDefUsedValues, 0);
    pile.values[kValueRefillLimit] = -1;
  }
  // A new design opens with nothing of the last one on the screen.
  table.addPilesState = kAddPilesIdle;
  g_designerPage = kDesignerPageClosed;
  g_designerSettings = kSettingsClosed;
  g_designerNameEdit = 0;
  g_designerSelectedPile = 0;
  SyncTextEntry();
}

void CopyDesignToLayout(CCardTable& table) {
  for (int k = 0; k < table.LivePileCount(); ++k) {
    const CCardPile& pile = table.piles[k];
    CardPileDef& def = table.layout.piles[k];
    def.x = PileCoordinate(pile.x);
    def.y = PileCoordinate(pile.y);
    def.dealCount = pile.Count();
    def.spare = pile.spareC;
    def.type = pile.type;
    def.spareAfterType = pile.spareD;
    def.fanDx = pile.fanDx;
    def.fanDy = pile.fanDy;
    def.faceUpCount = pile.faceUpCount;
    def.coveredCheck = pile.coveredCheck;
    std::copy(pile.values, pile.values + kPileDefValueWords, def.values);
    std::copy(pile.secondValues, pile.secondValues + kPileDefValueWords, def.secondValues);
  }
}

int DesignOverflow(const TableLayout& layout) {
  long long needed = 0;
  const int live = std::clamp(layout.pileCount, 0, kTablePiles);
  for (int k = 0; k < live; ++k) {
    needed += std::clamp(layout.piles[k].dealCount, 0, kPileCapacity);
    if (layout.rules[k].words[kRulePresetRank] >= 1) ++needed;
  }
  const long long held = static_cast<long long>(std::clamp(layout.decks, 1, kMaxLayoutDecks)) * kPlayingCards;
  return needed > held ? static_cast<int>(needed - held) : 0;
}

int DesignerSavePath(const TableLayout& layout, int pathFlag, char* out, size_t size) {
  char name[kTableNameBytes];
  std::snprintf(name, sizeof name, "%.*s", kTableNameBytes - 1, layout.name);
  if (!pathFlag) return TableFileName(kTableLayoutFolder, name, kTableLayoutExtension, out, size);
  const int index = std::clamp(g_layoutPathTextIndex, 0, kLayoutPathTexts - 1);
  char folder[kLayoutPathTextBytes];
  std::snprintf(folder, sizeof folder, "%.*s", kLayoutPathTextBytes - 1, g_layoutPathTexts[index]);
  return TableFileName(folder, name, kTableLayoutExtension, out, size);
}

int SaveTableDesign(CCardTable& table, int pathFlag) {
  CopyDesignToLayout(table);
  char message[160];
  if (const int over = DesignOverflow(table.layout)) {
    std::snprintf(message, sizeof message, "The piles are dealt %d card%s more than %d deck%s hold: add decks or take cards off",
                  over, over == 1 ? "" : "s", table.layout.decks, table.layout.decks == 1 ? "" : "s");
    TellDesigner(message);
    return 0;
  }
  char path[sizeof g_designerSavedPath];
  if (!DesignerSavePath(table.layout, pathFlag, path, sizeof path)) {
    TellDesigner(table.layout.name[0] ? "A table's name may not hold / or \\ or two dots in a row"
                                      : "Give the table a name first (Table settings)");
    return 0;
  }
  if (!WriteTableLayoutFile(path, table.layout)) {
    TellDesigner("The table could not be saved; the design is still here");
    return 0;
  }
  std::snprintf(g_designerSavedPath, sizeof g_designerSavedPath, "%s", path);
  WriteLog("table designer: %d piles saved in %s", table.layout.pileCount, path);
  g_designerNotice[0] = '\0';
  g_nextScreen = 200;
  g_designerReset = 1;
  return 1;
}

int CCardTable::RunTableDesigner(int pathFlag) {
  SyncTextEntry();
  // 1. Escape leaves, and the next visit starts empty; nothing is drawn.
  if (g_keyState[kKeyEscape] && !g_designerTextEntry) {
    g_designerReset = 1;
    return 0;
  }
  // 2. The pile keys.
  TakeDesignerPileKeys(*this);
  // 3, 4. The reset and the load (after a reset in the same frame the load needs no shoe of its own).
  if (g_designerReset) ResetTableDesign(*this, !designerLoadRequest);
  if (designerLoadRequest) LoadDesign(*this);
  // 5, 6. The backdrop and the buttons at the top; a save ends the frame.
  DrawBackdrop();
  if (!RunTopButtons(*this, pathFlag)) return 0;
  // 7. The piles.
  DrawLivePiles();
  // 8, 9. The add-piles panel or its row, and the pile under the pointer.
  RunAddPilesPanel(*this);
  ChooseDesignerPile(*this);
  // 10. The pile panel; a rule page's next button ends the frame.
  if (g_designerPage != kDesignerPageClosed && !RunPilePanel(*this)) {
    SyncTextEntry();
    return 1;
  }
  // 11. The table settings, the description and the name.
  RunDesignerSettings(*this);
  DrawNotice(*this);
  SyncTextEntry();
  return 1;
}
