// The custom-table player (screen code 125): the layout named by g_layoutPath dealt out and played
// under its piles' rules (TablePlay.h), with a pause panel, the piles' notes, three quick slots and
// the table's own save file.
//
// Keys: 1, 2, 3 save the game into a quick slot, and with Shift load it back; Shift+R deals
// again; Escape opens the pause panel (and closes it); F1 leaves for the help box, F2 leaves.
// A game is saved only while it is played (not while cards are dealt or gathered); cards in the
// pointer's hand or in flight are saved on the pile they are going to. A table with more than 100
// live piles plays but cannot be saved, and the player is told. A save is loaded only when it
// belongs to the table (CCardTable::RestoreTableSave); a refused one leaves the game as it was.
// A layout that cannot be read shows a message on the empty table and then leaves the screen.
#pragma once

#include <string>

#include "TablePlay.h"

class CCardTable;

// The pause panel's entries, in their order (the table's name stands between the first two).
enum CustomTablePanelEntry {
  kPauseLeave = 0,
  kPauseRestart,
  kPauseMainMenu,   // g_nextScreen 8
  kPauseCardGames,  // g_nextScreen 7
  kPauseSave,
  kPauseLoad,
  kPauseResume,
  kPauseRules,
  kPauseEdit,
  kPausePileTexts,
  kPauseEntries,
};

// How long the table's name and a message stay, in seconds.
constexpr float kBannerSeconds = 3.0f;
constexpr float kNoticeSeconds = 3.0f;
constexpr int kQuickSlots = 3;

class CCustomTable {
 public:
  // One frame (mode 0), a frame of a freshly loaded game dealt at once (1), or the reset (2: a
  // reload is asked for; 1 at once). 1 to stay, 0 to leave.
  int Frame(CCardTable& table, int mode);
  // The quick slot (1..3) and the table's own save file, in `saveFolder`.
  std::string SlotPath(int slot) const;
  std::string TableSavePath(const CCardTable& table) const;
  // A save into or a load from the file, with the message the player reads: 1 when done.
  int SaveGame(CCardTable& table, const std::string& path, const char* done);
  int LoadGame(CCardTable& table, const std::string& path, const char* done);
  // 1 while the pause panel offers the entry; the entries whose screens are not built are shown
  // but not offered.
  static int PanelEntryOffered(int entry);
  // A point inside the entry's row of the pause panel, in display pixels.
  static void PauseEntryPoint(int entry, int* x, int* y);

  CTablePlay play;
  std::string saveFolder = "saves";
  int reloadRequest = 1;
  int bannerOn = 0;
  float bannerTimer = 0.0f;
  char notice[160] = {};
  float noticeTimer = 0.0f;
  int hoverText = -1, selectedText = -1;  // the pile-notes view's piles
  int leaving = 0;                        // the layout could not be read: its message, then leave
  float leaveTimer = 0.0f;

 private:
  int Reload(CCardTable& table, int mode);
  void TakeSlotKeys(CCardTable& table);
  int RunPausePanel(CCardTable& table);
  void RunPileTexts(CCardTable& table);
  void DrawMessages(CCardTable& table);
  void Tell(const char* text);
};
