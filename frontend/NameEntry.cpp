// Name entry and the statistics update: one routine for the four kinds of entry, which differ only
// in their table, their title and how they end (the table below).
#include "NameEntry.h"

#include <cstring>

#include "Input.h"
#include "Log.h"
#include "ScoreFiles.h"
#include "ScoreLayout.h"
#include "ScoreTables.h"
#include "TextEntryKeys.h"

namespace {

struct EntryState {
  int firstFrame = 1;
  int row = -1;        // the row the entry took in on its first frame
  int length = 0;      // characters typed, 0..19
  int letterLatch = 0; // 1 when a letter may be taken: set in a frame with no key 16..50 down
};
EntryState g_entries[kNameEntryKinds];

enum Family { kFamilyTrial, kFamilyMini, kFamilyMain };

struct EntryKindRules {
  Family family;
  TableKind title;
  int takesNewEntry;  // 1: the rows shift down and the staged entry goes in; 0: a row gets a new name
  int disablesRowSlot;
};
constexpr EntryKindRules kRules[kNameEntryKinds] = {
    {kFamilyTrial, kTableTrial, 0, 1},  // EditTrialName
    {kFamilyTrial, kTableTrial, 1, 0},  // EnterTrialName
    {kFamilyMini, kTableMini, 1, 1},    // EnterMiniName
    {kFamilyMain, kTableMain, 1, 1},    // EnterMainName
};

// The letter rows, in the order they are read.
constexpr int kLetterRows[3][2] = {{16, 25}, {30, 38}, {44, 50}};
constexpr int kLatchFirst = 16, kLatchLast = 50;
// Keys held for a capital or out of habit must not hold the letters back.
constexpr int kKeyCodeLeftCtrl = 29;
constexpr int kDigitFirst = 2, kDigitLast = 11;
constexpr int kPunctuation[] = {kKeyCodeSpace, kKeyCodeComma, kKeyCodePeriod, kKeyCodeMinus};

HighScoreRecord* EntryRows(CGame& game, int kind) {
  switch (kRules[kind].family) {
    case kFamilyTrial: return game.TrialTableRows(game.trialTable);
    case kFamilyMini: return game.MiniTableRows(game.currentMiniTable);
    case kFamilyMain: return game.MainTableRows(game.MainScoreSet, game.currentMainTable);
  }
  return nullptr;
}

int KeyDown(int code) { return g_keyState[code] != 0; }

int LetterLatchHeldBack() {
  for (int code = kLatchFirst; code <= kLatchLast; ++code) {
    if (code == kKeyCodeLeftCtrl || code == kKeyCodeLeftShift) continue;
    if (KeyDown(code)) return 1;
  }
  return 0;
}

void Append(EntryState& state, char* name, char character) {
  if (state.length >= kTypedNameMax || character == 0) return;
  name[state.length++] = character;
  name[state.length] = 0;
}

// The frame's typing: one letter per press of the letter rows (the latch), and the digits,
// punctuation and Backspace once per new key press (g_newKeyLatch).
void TypeKeys(CTextLayer& text, EntryState& state, char* name) {
  if (!LetterLatchHeldBack()) state.letterLatch = 1;
  for (const auto& letterRow : kLetterRows)
    for (int code = letterRow[0]; code <= letterRow[1]; ++code)
      if (KeyDown(code) && state.letterLatch && state.length != kTypedNameMax) {
        state.letterLatch = 0;
        Append(state, name, text.ScanCodeToChar(code));
      }
  for (int code = kDigitFirst; code <= kDigitLast; ++code)
    if (KeyDown(code) && g_newKeyLatch && state.length != kTypedNameMax) {
      g_newKeyLatch = 0;
      Append(state, name, TextEntryCharacter(code));
    }
  if (KeyDown(kKeyCodeBackspace) && g_newKeyLatch && state.length != 0) {
    name[--state.length] = 0;
    g_newKeyLatch = 0;
  }
  for (int code : kPunctuation)
    if (KeyDown(code) && g_newKeyLatch && state.length != kTypedNameMax) {
      Append(state, name, TextEntryCharacter(code));
      g_newKeyLatch = 0;
    }
}

// The screen's words when no entry of the kind runs any more.
void CloseEntryWords(CGame& game, int kind) {
  switch (kRules[kind].family) {
    case kFamilyTrial:
      game.trialScreenState = 0;
      game.trialNameEntered = 1;
      game.trialNewRow = -1;
      break;
    case kFamilyMini:
    case kFamilyMain:
      game.tableScreenState = kTableBrowse;
      break;
  }
  game.highlightedRow = -1;
}

int WriteFamilyList(CGame& game, int kind) {
  CRecordFile& files = game.recordFile;
  switch (kRules[kind].family) {
    case kFamilyTrial: return files.WriteTrialHighScores(&game.trialScores[0][0]);
    case kFamilyMini: return files.WriteMiniHighScores(&game.miniScores[0][0]);
    case kFamilyMain:
      return files.WriteHighScores(game.MainTableRows(game.MainScoreSet, 0), game.MainScoreSet);
  }
  return 0;
}

// The main table's statistics file: its groups of the rows from `row` down move one row lower and
// the staged players' records become the row's group. A file that cannot be read is not written,
// so its other rows are never lost.
int UpdateTableStats(CGame& game, int row) {
  const int table = game.currentMainTable;
  const int groupSize = StatsGroupSize(table);
  int ok = 1;
  if (groupSize > 0) {
    StatsRecord* buffer = nullptr;
    ok = ReadTableStats(game, table, game.MainScoreSet, &buffer);
    if (ok) {
      game.ShiftStatsRecords(row, groupSize, buffer);
      for (int s = 0; s < groupSize; ++s) buffer[row * groupSize + s] = game.statsGroups[0].staged[s];
      ok = WriteTableStats(game, table, game.MainScoreSet);
    }
    if (!ok) WriteLog("score tables: the statistics of main table %d were not saved", table);
  }
  std::memset(game.statsGroups[0].staged, 0, sizeof game.statsGroups[0].staged);
  return ok;
}

void EndEntry(CGame& game, int kind, HighScoreRecord* rows, int row) {
  EntryState& state = g_entries[kind];
  CloseEntryWords(game, kind);
  if (kRules[kind].family == kFamilyMain) game.mainNameEntered = 1;
  state.firstFrame = 1;
  rows[row] = game.stagedEntry;
  game.ShowTableTitle(kRules[kind].title);
  // The list file goes first; its statistics follow only when it was saved, so the two files
  // never disagree about which game stands in a row.
  int saved = WriteFamilyList(game, kind);
  if (!saved) WriteLog("score tables: the list of a finished game was not saved");
  std::memset(game.stagedEntry.name, 0, sizeof game.stagedEntry.name);
  state.length = 0;
  state.row = -1;
  switch (kRules[kind].family) {
    case kFamilyTrial:
      break;
    case kFamilyMini:
      game.tableScreenState = kTablePanelClosing;
      game.LayoutScorePanels();
      game.leaveAfterClose = 1;
      break;
    case kFamilyMain:
      if (saved) saved = UpdateTableStats(game, row);
      else std::memset(game.statsGroups[0].staged, 0, sizeof game.statsGroups[0].staged);
      game.entryRow = row;
      game.tableScreenState = kTablePanelClosing;
      game.LayoutScorePanels();
      break;
  }
  SetScoreSaveFailed(!saved);
}

void TakeInEntry(CGame& game, int kind, HighScoreRecord* rows, int row) {
  EntryState& state = g_entries[kind];
  const EntryKindRules& rules = kRules[kind];
  if (rules.takesNewEntry) {
    if (rules.family == kFamilyTrial) game.ShiftTrialRows(row);
    if (rules.family == kFamilyMini) game.ShiftMiniRows(row);
    if (rules.family == kFamilyMain) game.ShiftMainRows(row);
  }
  game.ShowTableTitle(rules.title);
  if (rules.takesNewEntry) {
    std::memset(game.stagedEntry.name, 0, sizeof game.stagedEntry.name);
    rows[row] = game.stagedEntry;
  } else {
    game.stagedEntry = rows[row];
    std::memset(game.stagedEntry.name, 0, sizeof game.stagedEntry.name);
  }
  game.highlightedRow = row;
  state.firstFrame = 0;
  state.row = row;
  state.length = 0;
  SetScoreSaveFailed(0);
}

// The name as typed, with a cursor while there is room for more, and what to do beside the table.
void DrawTypedName(CTextLayer& text, const char* name, int length, int row) {
  char shown[kTypedNameMax + 2];
  std::memcpy(shown, name, static_cast<size_t>(length));
  shown[length] = 0;
  if (length < kTypedNameMax) std::strcat(shown, "_");
  DrawFittedName(text, shown, Scaled(kNameColumnX), Scaled(kRowTextY + kRowPitch * row),
                 Scaled(kNameSize), Scaled(kNameWidthLimit), 0);
  text.DrawText("Type a name, then press Enter", Scaled(kTitleX), Scaled(kEntryPromptY),
                Scaled(kButtonLabelSize), kTextStyleStandard, kTextColourHighlight, 0);
}

}  // namespace

int RunNameEntry(CGame& game, int kind, int row) {
  if (kind < 0 || kind >= kNameEntryKinds) return 0;
  EntryState& state = g_entries[kind];
  if (!state.firstFrame) row = state.row;  // an entry under way keeps the row it took in
  HighScoreRecord* rows = EntryRows(game, kind);
  if (!rows || row < 0 || row >= kTableRows) {
    ResetNameEntry(kind);
    CloseEntryWords(game, kind);
    return 0;
  }
  CTextLayer& text = game.textLayers[kTextMain];
  if (state.firstFrame) TakeInEntry(game, kind, rows, row);
  if (kRules[kind].disablesRowSlot) text.EnableSlots(0, row, row);
  char* name = game.stagedEntry.name;
  TypeKeys(text, state, name);
  DrawTypedName(text, name, state.length, row);
  if (KeyDown(kKeyCodeEnter)) EndEntry(game, kind, rows, row);
  return 1;
}

void ResetNameEntry(int kind) {
  if (kind >= 0 && kind < kNameEntryKinds) g_entries[kind] = EntryState{};
}

void ResetNameEntries() {
  for (int kind = 0; kind < kNameEntryKinds; ++kind) ResetNameEntry(kind);
}

void FinishNameEntry(CGame& game, int kind) {
  if (kind < 0 || kind >= kNameEntryKinds) return;
  EntryState& state = g_entries[kind];
  HighScoreRecord* rows = EntryRows(game, kind);
  if (!state.firstFrame && rows && state.row >= 0 && state.row < kTableRows) {
    EndEntry(game, kind, rows, state.row);
    return;
  }
  ResetNameEntry(kind);
  CloseEntryWords(game, kind);
}

int NameEntryLength(int kind) { return kind >= 0 && kind < kNameEntryKinds ? g_entries[kind].length : 0; }

int CGame::EditTrialName(int row) { return RunNameEntry(*this, kNameEntryTrialEdit, row); }
int CGame::EnterTrialName() { return RunNameEntry(*this, kNameEntryTrial, trialNewRow); }
int CGame::EnterMiniName(int row) { return RunNameEntry(*this, kNameEntryMini, row); }
int CGame::EnterMainName(int row) { return RunNameEntry(*this, kNameEntryMain, row); }
