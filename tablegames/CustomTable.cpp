/*
 * Runs one custom table frame by frame: quick-slot keys and restart requests come first, then a
 * layout reload if one is due, then the work of the current play state, and last the messages.
 * Dealing and play are handed to the CTablePlay member, whose state field picks between playing,
 * the pause panel and the pile notes. Saving and loading pass a heap record between the table and
 * the save-file functions, and their outcome goes into one shared notice. Reloads are only
 * requested through a flag, which Frame acts on at one fixed point.
 */
#include "CustomTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "CardTable.h"
#include "CustomTableSave.h"
#include "DesignerKit.h"
#include "Game.h"
#include "FlowWords.h"
#include "GameFlow.h"
#include "HostFiles.h"
#include "Input.h"
#include "Log.h"
#include "PageText.h"
#include "PanelKit.h"
#include "StoredLayouts.h"
#include "TableKeys.h"

namespace {

constexpr int kKeyOne = 0x02;  // 1, 2, 3 follow

constexpr const char* kSlotExtension = ".qsv";
constexpr const char* kTableSaveExtension = ".sav";

// The pause panel, design units: its box and its rows, the table's name in the second.
constexpr int kPauseX = 230, kPauseY = 76, kPauseWidth = 340, kPauseHeight = 448, kPauseInset = 14;
// Design units: row n starts at 106 + 34 * n, so the last entry, in row 10, starts at 446, inside
// the box that ends at 524.
constexpr int kPauseRowY = 106, kPauseRowStep = 34, kPauseTextX = 268, kPauseTextSize = 22;
constexpr int kPauseNameSize = 26;
// The pile notes: the box of 12 x 23 line cells beside the pile, kept on the table.
constexpr int kNoteCellsWide = 12, kNoteCellsHigh = 23;
constexpr int kNoteGap = 70, kNoteLeftGap = 290, kNoteRightmost = 550, kNoteTopmost = 125;
constexpr int kNoteInset = 7, kNoteTextSize = 18;
// The title banner and the messages.
constexpr int kBannerY = 14, kBannerSize = 40, kNoticeY = 64, kNoticeSize = 22;
constexpr int kHintY = 578, kHintSize = 16, kNotesHintY = 4;
constexpr int kTextColourPale = 2;
constexpr int kTextColourRed = 4;

// Indexed by CustomTablePanelEntry, so the order must match the enum. The null stands at
// kPauseRules, whose text depends on the layout and is chosen while the panel is drawn.
const char* const kPauseTexts[kPauseEntries] = {
    "Leave the table", "Deal again", "Main menu", "Card games", "Save the game",
    "Load the saved game", "Back to the game", nullptr, "Edit this table", "Pile notes",
};

// A text centred across the design, nothing for an empty one.
void DrawAcross(CCardTable& table, const char* text, int designY, int designSize, int colour) {
  CTextLayer* layer = table.MainText();
  if (layer && text && text[0]) DrawCentred(*layer, text, 0, 800, designY, designSize, colour);
}

}  // namespace

int CCustomTable::PanelEntryOffered(int entry) {
  // Every entry has its screen now.
  return entry >= 0 && entry < kPauseEntries;
}

namespace {

// Entries after the first are pushed down by one row: kPauseRestart (1) goes to row 2, at 106 + 68
// = 174 design units before scaling.
int PauseRowY(int entry) {
  const int row = entry == kPauseLeave ? 0 : entry + 1;  // the table's name stands in row 1
  return Scaled(static_cast<float>(kPauseRowY + kPauseRowStep * row));
}

}  // namespace

// Gives the row's middle: x is 230 + 170 = 400, and y is 13 units below the text's top, because
// the 34-unit hit box starts 4 units above the text. Either pointer may be null.
void CCustomTable::PauseEntryPoint(int entry, int* x, int* y) {
  if (x) *x = Scaled(kPauseX + kPauseWidth / 2);
  if (y) *y = PauseRowY(entry) + Scaled(kPauseRowStep / 2 - 4);
}

// With the default folder, slot 1 gives "saves/quick1.qsv".
std::string CCustomTable::SlotPath(int slot) const {
  return saveFolder + "/quick" + std::to_string(slot) + kSlotExtension;
}

// An empty result means that no file name could be made from the table's name; SaveGame and
// LoadGame both test for it before they touch a file.
std::string CCustomTable::TableSavePath(const CCardTable& table) const {
  char path[512];
  if (!TableFileName(saveFolder.c_str(), table.layout.name, kTableSaveExtension, path, sizeof path)) return "";
  return path;
}

// Replaces the message on show and restarts its time. Text longer than 159 characters is cut to
// fit the notice.
void CCustomTable::Tell(const char* text) {
  std::snprintf(notice, sizeof notice, "%s", text);
  noticeTimer = 0.0f;
  WriteLog("custom table: %s", notice);
}

// The pause panel and the notes view count as playing, since the cards are already dealt there;
// the dealing and gathering states are refused. Each way out sets a notice, so callers need not
// report anything themselves.
int CCustomTable::SaveGame(CCardTable& table, const std::string& path, const char* done) {
  if (play.state != kPlayPlaying && play.state != kPlayPausePanel && play.state != kPlayPileTexts) {
    Tell("Wait until the cards are dealt before saving");
    return 0;
  }
  if (path.empty()) {
    Tell("This table has no name to save its game under");
    return 0;
  }
  // The record takes nearly a megabyte, so it goes on the heap and not on the stack.
  auto save = std::make_unique<CustomTableSave>();
  if (!table.CaptureTableSave(save.get(), play.returnPile)) {
    Tell("This table has more than 100 piles: its games cannot be saved");
    return 0;
  }
  if (!WriteCustomTableSaveFile(path.c_str(), *save)) {
    Tell("The game could not be saved");
    return 0;
  }
  Tell(done);
  return 1;
}

// The checks run from cheapest to strictest: the file exists, it reads whole, and the table
// accepts it. The table is not handed the record until the file has been read completely.
int CCustomTable::LoadGame(CCardTable& table, const std::string& path, const char* done) {
  if (path.empty() || !HostFileExists(path.c_str())) {
    Tell("No game has been saved there");
    return 0;
  }
  auto save = std::make_unique<CustomTableSave>();
  char reason[160] = {};
  if (!ReadCustomTableSaveFile(path.c_str(), save.get())) {
    Tell("The saved game could not be read");
    return 0;
  }
  // The detailed reason goes to the log only; the player gets a fixed sentence.
  if (!table.RestoreTableSave(*save, reason, sizeof reason)) {
    WriteLog("custom table: %s refused: %s", path.c_str(), reason);
    Tell("That saved game does not belong to this table");
    return 0;
  }
  // Must follow a successful restore, because it brings the play state into line with the cards
  // just put back.
  play.AfterLoad();
  Tell(done);
  return 1;
}

void CCustomTable::TakeSlotKeys(CCardTable& table) {
  for (int slot = 1; slot <= kQuickSlots; ++slot) {
    // The three key codes are consecutive, so slot 3 is tested as 0x02 + 2 = 0x04. The return
    // below limits a frame to one slot, the lowest pressed.
    if (!TakeNewKey(kKeyOne + slot - 1)) continue;
    char done[64];
    if (ShiftHeld()) {
      std::snprintf(done, sizeof done, "The game of slot %d is back", slot);
      LoadGame(table, SlotPath(slot), done);
    } else {
      std::snprintf(done, sizeof done, "Game saved in slot %d", slot);
      SaveGame(table, SlotPath(slot), done);
    }
    return;
  }
}

// Returns 0 when the layout cannot be read, 1 once the deal has been set up. The request is
// cleared before the read, so a failure is not retried on each frame.
int CCustomTable::Reload(CCardTable& table, int mode) {
  reloadRequest = 0;
  // Emptied before the layout is read, so cards of the old game do not stay in this pile even when
  // the read fails.
  table.workPiles[0].count = 0;
  if (!g_layoutPath || !ReadTableLayoutFile(g_layoutPath, &table.layout)) {
    WriteLog("custom table: the layout %s could not be read", g_layoutPath ? g_layoutPath : "(none chosen)");
    Tell("This table could not be loaded");
    // Only starts the leaving: Frame returns 1 this time, and its leaving branch shows the message
    // from the next frame on.
    leaving = 1;
    leaveTimer = 0.0f;
    return 0;
  }
  table.dealCursor = 0;
  bannerOn = 1;
  bannerTimer = 0.0f;
  // Mode 1, a freshly loaded game, is passed on as 2 here and as a flag to Begin; the other modes
  // pass 0 to both.
  table.SetupFromLayout(mode == 1 ? 2 : 0);
  play.Begin(table, mode == 1);
  hoverText = selectedText = -1;
  WriteLog("custom table: %s dealt", table.layout.name[0] ? table.layout.name : "(untitled)");
  return 1;
}

// Returns 0 only for kPauseLeave, which makes Frame leave the screen; the other outcomes return 1.
// The items are rebuilt on each call, so a changed rules setting shows in the next frame.
int CCustomTable::RunPausePanel(CCardTable& table) {
  CTextLayer* layer = table.MainText();
  Sprite* background = table.game ? &table.game->frameSprite : nullptr;
  // Drawn first and 14 units in on each side, 312 by 420; the 340 by 448 frame then goes over its
  // edges.
  DrawPanelBackground(background, {Scaled(kPauseX + kPauseInset), Scaled(kPauseY + kPauseInset),
                                   Scaled(kPauseWidth - 2 * kPauseInset), Scaled(kPauseHeight - 2 * kPauseInset)});
  DrawPanelBackground(&table.pileFrame, {Scaled(kPauseX), Scaled(kPauseY), Scaled(kPauseWidth), Scaled(kPauseHeight)});
  PanelItem items[kPauseEntries] = {};
  const int size = Scaled(kPauseTextSize);
  for (int entry = 0; entry < kPauseEntries; ++entry) {
    const int y = PauseRowY(entry);
    PanelItem& item = items[entry];
    item.text = kPauseTexts[entry];
    if (entry == kPauseRules) item.text = table.layout.rulesEnforced ? "Rules: enforced" : "Rules: free moves";
    item.textX = Scaled(kPauseTextX);
    item.textY = y;
    item.textSize = size;
    item.textStyle = kTextStyleStandard;
    // One box serves for hover and click. It is as tall as the row step, so neighbouring entries
    // meet without a gap, while the row with the table's name has no item.
    item.hover = item.hit = {Scaled(kPauseX), y - Scaled(4), Scaled(kPauseWidth), Scaled(kPauseRowStep)};
    item.result = entry;
    item.withheld = !PanelEntryOffered(entry);
  }
  if (layer) {
    DrawPanelItems(*layer, nullptr, items, kPauseEntries, 1);
    const char* name = table.layout.name[0] ? table.layout.name : "Untitled table";
    layer->DrawText(name, Scaled(kPauseTextX), Scaled(static_cast<float>(kPauseRowY + kPauseRowStep)),
                    Scaled(kPauseNameSize), 3, kTextColourHighlight, 0);
  }
  // Frame can open the panel and run it in the same frame, so this relies on TakeNewKey having
  // used up the press that opened it.
  if (TakeNewKey(kKeyEscape)) {
    play.state = kPlayPlaying;
    return 1;
  }
  if (!ClickPending(kClickAnyLatch)) return 1;
  const int chosen = HitPanelItems(items, kPauseEntries, -1);
  if (chosen < 0) return 1;
  TakeClick();
  switch (chosen) {
    case kPauseLeave:
      reloadRequest = 1;
      return 0;
    case kPauseRestart:
      g_nextScreen = 100;
      play.state = kPlayPlaying;
      break;
    case kPauseMainMenu:
      g_nextScreen = 8;
      break;
    case kPauseCardGames:
      g_nextScreen = 7;
      break;
    case kPauseSave:
      // The panel closes only when the save succeeds. After a failure it stays open, and
      // DrawMessages puts the reason over it.
      if (SaveGame(table, TableSavePath(table), "Game saved")) play.state = kPlayPlaying;
      break;
    case kPauseLoad:
      if (LoadGame(table, TableSavePath(table), "The saved game is back")) play.state = kPlayPlaying;
      break;
    case kPauseResume:
      play.state = kPlayPlaying;
      break;
    case kPauseRules:
      // Changes the layout in memory only; the next Reload reads the layout from its file again.
      table.layout.rulesEnforced = table.layout.rulesEnforced ? 0 : 1;
      break;
    case kPauseEdit:
      *g_screenMode = 26;
      g_menuSubChoice = 5;
      table.designerLoadRequest = 1;
      // Takes the state off the pause panel, and with the reload request below the layout is read
      // again when this screen next runs a frame.
      play.state = kPlayDealing;
      reloadRequest = 1;
      break;
    case kPausePileTexts:
      play.state = kPlayPileTexts;
      hoverText = selectedText = -1;
      break;
    default:
      break;
  }
  return 1;
}

// Escape works in two steps here: it first closes an open note, and only with no note open does it
// return to the game.
void CCustomTable::RunPileTexts(CCardTable& table) {
  if (TakeNewKey(kKeyEscape)) {
    if (selectedText >= 0)
      selectedText = -1;
    else
      play.state = kPlayPlaying;
  }
  // The last pile under the pointer wins: the one drawn on top.
  hoverText = -1;
  int hoverCard = -1;
  for (int i = 0; i < table.LivePileCount(); ++i) {
    int index = -1;
    if (table.piles[i].HitTestCard(g_pointer, &index, 1)) {
      hoverText = i;
      hoverCard = index;
    }
  }
  if (ClickPending(kClickAnyLatch)) {
    TakeClick();
    // A click beside the piles stores -1, which closes the note on show.
    selectedText = hoverText;
  }
  table.DrawPileMarkers();
  for (int i = 0; i < table.LivePileCount(); ++i) {
    // The stock is not highlighted under the pointer, but it can still be clicked for its note.
    const int marked = i == hoverText && table.piles[i].type != kPileStock;
    table.DrawPile(&table.piles[i], marked ? hoverCard : -1, 0, marked, 0);
  }
  DrawAcross(table, "Click a pile to read its note. Escape goes back to the game.", kNotesHintY, kHintSize,
             kTextColourPale);
  if (selectedText < 0 || selectedText >= table.LivePileCount()) return;
  const char* note = table.layout.piles[selectedText].text;
  if (!note[0]) return;
  // Ruling: the box stays on the table: beside the pile, on its left near the right edge, and no
  // lower than the design's top row for boxes this tall.
  const CCardPile& pile = table.piles[selectedText];
  // A pile at x 100 puts the box at 170; one at x 600 is past the 550 limit, so the box goes to
  // 310, on the pile's left. The clamps then hold the box on the design: a pile at y 300 gets its
  // box at 125.
  int x = static_cast<int>(pile.x) + kNoteGap;
  if (pile.x >= kNoteRightmost) x = static_cast<int>(pile.x) - kNoteLeftGap;
  x = std::clamp(x, 0, 800 - kNoteCellsWide * kLineDesignPieceSize - kNoteInset);
  const int y = std::clamp(static_cast<int>(pile.y), 0, kNoteTopmost);
  const int px = Scaled(static_cast<float>(x)), py = Scaled(static_cast<float>(y));
  DrawDesignerPanel(table, px, py, kNoteCellsWide, kNoteCellsHigh);
  if (CTextLayer* layer = table.MainText())
    layer->DrawTextBox(note, px + Scaled(kNoteInset), py + Scaled(kNoteInset), Scaled(kNoteTextSize),
                       LineUnitsToPixels(kNoteCellsWide) - 2 * Scaled(kNoteInset), 0);
}

// Times are counted in seconds from the frame rate: at 60 frames a second a banner lasts about 180
// frames. While leaving, the notice does not expire here, since Frame clears it when the screen
// ends.
void CCustomTable::DrawMessages(CCardTable& table) {
  const float step = 1.0f / CardFrameRate();
  if (bannerOn) {
    DrawAcross(table, table.layout.name, kBannerY, kBannerSize, kTextColourHighlight);
    bannerTimer += step;
    if (bannerTimer > kBannerSeconds) bannerOn = 0;
  }
  if (notice[0]) {
    DrawAcross(table, notice, kNoticeY, kNoticeSize, leaving ? kTextColourRed : kTextColourNormal);
    noticeTimer += step;
    if (noticeTimer > kNoticeSeconds && !leaving) notice[0] = '\0';
  }
}

int CCustomTable::Frame(CCardTable& table, int mode) {
  // 1. The quick slots.
  TakeSlotKeys(table);
  // 2. The pointer's movement.
  play.TrackPointer();
  // 3. Deal again.
  if (TakeRestartCommand()) reloadRequest = 1;
  // 4. The reset.
  if (mode == 2) {
    // The reset only leaves the request; the layout is read by the next frame called with another
    // mode.
    reloadRequest = 1;
    leaving = 0;
    notice[0] = '\0';
    return 1;
  }
  // A table that could not be read shows why, then leaves (Escape or a click leaves at once).
  if (leaving) {
    // This branch returns before the reload step, so nothing is dealt while the message is up. Its
    // last frame clears the failure and asks for a reload, so that a later visit tries the layout
    // again.
    table.DrawTableBackground();
    DrawMessages(table);
    if (StayForMessage(&leaveTimer, kNoticeSeconds)) return 1;
    leaving = 0;
    notice[0] = '\0';
    reloadRequest = 1;
    return 0;
  }
  // 5. Escape opens the pause panel.
  if (play.state == kPlayPlaying && TakeNewKey(kKeyEscape)) play.state = kPlayPausePanel;
  // 6. The reload.
  if (reloadRequest && !Reload(table, mode)) return 1;
  // 7. The table.
  table.DrawTableBackground();
  const TablePlayStyle style;
  switch (play.state) {
    case kPlayPausePanel:
      play.DrawTable(table, style);
      // Play does not run while the panel is open, so the work pile is drawn here, above the table
      // and below the panel.
      if (table.workPiles[0].Count() > 0) table.DrawPile(&table.workPiles[0], -1, 0, 0, 0);
      if (!RunPausePanel(table)) return 0;
      break;
    case kPlayPileTexts:
      RunPileTexts(table);
      break;
    case kPlayDealing:
    case kPlayGatheringRank:
    case kPlayRegathering:
      play.RunDealing(table);
      break;
    case kPlayPlaying:
      if (play.Play(table, style).stockClicked) play.ClickStock(table);
      break;
    default:
      play.state = kPlayPlaying;
      break;
  }
  // 14. Help and leaving.
  if (TakeNewKey(kKeyF1)) {
    // Leaving by F1 or F2 gives up the current deal: the request makes the next visit start from a
    // new one.
    reloadRequest = 1;
    g_helpRequest = 1;
    return 0;
  }
  if (TakeNewKey(kKeyF2)) {
    reloadRequest = 1;
    return 0;
  }
  // 15. The table's name and the messages.
  DrawMessages(table);
  if (play.state == kPlayPlaying && !bannerOn && !notice[0])
    DrawAcross(table, "Escape: menu    Shift+R: deal again    1, 2, 3: save    Shift+1, 2, 3: load", kHintY,
               kHintSize, kTextColourPale);
  return 1;
}

// One player serves whichever table calls this, so the play state, timers and notice are shared by
// all CCardTable objects.
int CCardTable::RunCustomTable(int mode) {
  // The player and its state are built on the first call and live to the program's exit.
  static CCustomTable player;
  return player.Frame(*this, mode);
}
