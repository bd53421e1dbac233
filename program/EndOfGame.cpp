// The end of a falling-block game and the high-score screens around it: the top-out hands the
// seats' records to the tables, each human seat whose game earns a row enters its name in seat
// order, and the player comes back to a new game; plus the screen routines of the table screens
// and the result screen, and their openers.
#include <cstring>

#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "Log.h"
#include "Match.h"
#include "MatchVariants.h"
#include "NameEntry.h"
#include "Playfield.h"
#include "Program.h"
#include "RequestTable.h"
#include "ScoreTables.h"

namespace {

// The table family of the game being played, from the request that started it.
struct GameTables {
  ScoreFamily family = kNoScoreTable;
  int table = -1;
};
GameTables g_gameTables;

// The end of the game under way: the seats' records, the human seats still to try, and what the
// flow has shown.
struct EndOfGame {
  int active = 0;
  GameTables tables;
  StatsRecord records[kMatchSeats] = {};
  int playing[kMatchSeats] = {};
  int humanSeats[kMatchSeats] = {};
  int humanCount = 0;
  int nextHuman = 0;
  int entries = 0;         // seats that entered the table
  int tableShown = 0;      // the table was shown to a game that entered nothing
  int resultPending = -1;  // the seat whose result follows its entry (mini and time-trial tables)
  int resultsShown = 0;    // the result screen of a game without a table has been shown
};
EndOfGame g_end;

// The result screen: the seat it shows and where it goes back to.
struct ResultView {
  StatsRecord records[kMatchSeats] = {};
  int playing[kMatchSeats] = {};
  int seat = 0;
  int returnTo = kMainMenuScreen;
};
ResultView g_result;

struct FamilyScreen {
  ScoreFamily family;
  int screen;
  int kind;  // ShowTableTitle's
};
constexpr FamilyScreen kFamilyScreens[] = {
    {kMainScoreTable, kMainTableScreen, kTableMain},
    {kMiniScoreTable, kMiniTableScreen, kTableMini},
    {kTrialScoreTable, kTrialTableScreen, kTableTrial},
};

const FamilyScreen* ScreenOf(ScoreFamily family) {
  for (const FamilyScreen& entry : kFamilyScreens)
    if (entry.family == family) return &entry;
  return nullptr;
}

// The table screen of the family, fresh: both panels from nothing, the title rendered, the screen
// words of a new visit; it comes back to `returnTo`.
void OpenFamilyScreen(CGame& game, ScoreFamily family, int table, int returnTo) {
  const FamilyScreen* screen = ScreenOf(family);
  if (!screen) return;
  game.OpenTableScreen(screen->kind, table, returnTo);
  *g_screenMode = screen->screen;
  WriteLog("scores: table screen %d on table %d", screen->screen, table);
}

void OpenResults(int seat, int returnTo) {
  std::memcpy(g_result.records, g_end.records, sizeof g_result.records);
  std::memcpy(g_result.playing, g_end.playing, sizeof g_result.playing);
  g_result.seat = seat;
  g_result.returnTo = returnTo;
  if (CGame* game = MainGame()) game->LayoutScorePanels();
  *g_screenMode = kResultScreen;
}

// The qualification of a seat's record in the game's table; the row, or -1.
int QualifySeat(CGame& game, int seat) {
  for (int s = 0; s < kMatchSeats; ++s) game.StoreStatsRecord(g_end.records[s], s);
  switch (g_end.tables.family) {
    case kMainScoreTable:
      SetCurrentMainTable(g_end.tables.table);
      return game.QualifyMain(g_end.records[seat]);
    case kMiniScoreTable:
      game.currentMiniTable = g_end.tables.table;
      return game.QualifyMini(g_end.records[seat]);
    default: {
      // A time trial that topped out did not finish its run: it has no time to enter.
      StatsRecord record = g_end.records[seat];
      if (!TakeTimeTrialTime(&record.lockSeconds)) return -1;
      game.trialTable = g_end.tables.table;
      return game.QualifyTrial(record);
    }
  }
}

// The next screen of the end of the game, or the new game once everything has been shown.
void ShowNextAfterGame(CGame& game) {
  const int table = g_end.tables.table;
  if (g_end.resultPending >= 0) {
    const int seat = g_end.resultPending;
    g_end.resultPending = -1;
    OpenResults(seat, kEndOfGameScreen);
    return;
  }
  while (g_end.tables.family != kNoScoreTable && g_end.nextHuman < g_end.humanCount) {
    const int seat = g_end.humanSeats[g_end.nextHuman++];
    const int row = QualifySeat(game, seat);
    if (row < 0) continue;
    ++g_end.entries;
    if (g_end.tables.family != kMainScoreTable) g_end.resultPending = seat;
    // The qualification put the screen into its name entry; the screen opens on it.
    OpenFamilyScreen(game, g_end.tables.family, table, kEndOfGameScreen);
    WriteLog("scores: seat %d earns row %d of table %d", seat + 1, row + 1, table);
    return;
  }
  if (g_end.tables.family != kNoScoreTable && g_end.entries == 0 && !g_end.tableShown) {
    g_end.tableShown = 1;
    game.tableScreenState = kTableBrowse;
    game.trialScreenState = 0;
    game.trialNewRow = -1;
    OpenFamilyScreen(game, g_end.tables.family, table, kEndOfGameScreen);
    return;
  }
  if (g_end.tables.family == kNoScoreTable && !g_end.resultsShown) {
    g_end.resultsShown = 1;
    for (int s = 0; s < kMatchSeats; ++s)
      if (g_end.playing[s]) {
        OpenResults(s, kEndOfGameScreen);
        return;
      }
  }
  g_end.active = 0;
  LeaveFinishedGame();
}

// Which seats played, and their records.
void TakeSeatRecords(const CBlockMatch& match) {
  for (int s = 0; s < kMatchSeats; ++s) {
    g_end.playing[s] = MatchSeatPlays(match, s);
    if (g_end.playing[s]) g_end.records[s] = match.Players[s]->stats;
  }
}

void BeginEndOfGame(CBlockMatch& match) {
  g_end = EndOfGame{};
  g_end.active = 1;
  g_end.tables = g_gameTables;
  TakeSeatRecords(match);
  // Computer seats do not enter the tables.
  for (int s = 0; s < kMatchSeats; ++s)
    if (g_end.playing[s] && !match.Players[s]->computerControlled) g_end.humanSeats[g_end.humanCount++] = s;
}

void DrawTableBackground() { DrawPlainStage(); }

}  // namespace

void NoteGameTables(int code, int variant) {
  GameRequestTarget target;
  g_gameTables = GameTables{};
  // The main menu's mini game keeps the mini table the menu chose for it.
  if (code == kMiniGameRequest) {
    if (CGame* game = MainGame()) NoteMiniGameTable(game->currentMiniTable);
    return;
  }
  if (!LookUpGameRequest(code, variant, &target)) return;
  if (target.mainTable >= 0) g_gameTables = GameTables{kMainScoreTable, target.mainTable};
  else if (target.trialTable >= 0) g_gameTables = GameTables{kTrialScoreTable, target.trialTable};
}

void NoteMatchVariantTables(int variant) {
  int code = 0, requestVariant = 0;
  if (!FindMatchRequest(variant, &code, &requestVariant)) {
    g_gameTables = GameTables{};
    return;
  }
  ApplyGameRequest(code, requestVariant);
  NoteGameTables(code, requestVariant);
}

void NoteTrialGameTable(int table) {
  g_gameTables = table >= 0 && table < kTrialTablesShown ? GameTables{kTrialScoreTable, table} : GameTables{};
}

void NoteMiniGameTable(int table) {
  g_gameTables = table >= 0 && table < kMiniTablesShown ? GameTables{kMiniScoreTable, table} : GameTables{};
}

void HandOverMatchResults() {
  CBlockMatch* match = MainMatch();
  if (match && match->Playfield) BeginEndOfGame(*match);
}

int EndOfGameFrame(int) {
  CBlockMatch* match = MainMatch();
  CGame* game = MainGame();
  CPlayfield* field = MainPlayfield();
  if (!match || !game || !field) return StartScreenFrame(0);
  if (!g_end.active) {
    FinishMatchAtTopOut();
    HandOverMatchResults();
    // A press from the last moves of the game must not act on the screens that follow.
    g_newKeyLatch = 0;
    g_clickLatch = 0;
  }
  // Between two screens: the finished well stays in view for the one frame.
  DrawStage();
  field->DrawMap(nullptr, 0, 0, 0);
  game->tableLeft = 0;
  ShowNextAfterGame(*game);
  return 1;
}

int MainTableFrame(int) {
  CGame* game = MainGame();
  DrawTableBackground();
  if (game) game->MainTableScreen(0);
  return 1;
}

int MiniTableFrame(int) {
  CGame* game = MainGame();
  DrawTableBackground();
  if (game) game->MiniTableScreen(0);
  return 1;
}

int TrialTableFrame(int) {
  CGame* game = MainGame();
  DrawTableBackground();
  if (game && game->TrialTableScreen() == -1) {
    *g_screenMode = game->returnScreenMode;
    game->tableLeft = 1;
    // A row's name edit belongs to the visit that asked for it.
    game->trialEditFlag = 0;
  }
  return 1;
}

int ResultFrame(int) {
  CGame* game = MainGame();
  DrawTableBackground();
  if (!game) return 1;
  const int seat = g_result.seat >= 0 && g_result.seat < kMatchSeats ? g_result.seat : 0;
  const int choice = game->ResultScreen(g_result.records[seat], seat);
  if (choice == 2) {
    // The second choice shows the next seat that played.
    for (int step = 1; step <= kMatchSeats; ++step) {
      const int next = (seat + step) % kMatchSeats;
      if (g_result.playing[next]) {
        g_result.seat = next;
        break;
      }
    }
    game->LayoutScorePanels();
  } else if (choice == 0) {
    game->tableScreenState = kTableBrowse;
    *g_screenMode = g_result.returnTo;
  }
  return 1;
}

void OpenTableScreenDirectly(ScoreFamily family) {
  CGame* game = MainGame();
  if (!game) return;
  game->tableScreenState = kTableBrowse;
  game->trialScreenState = 0;
  game->trialNewRow = -1;
  const int table = family == kMainScoreTable ? g_currentMainTable
                    : family == kMiniScoreTable ? game->currentMiniTable
                                                : game->trialTable;
  OpenFamilyScreen(*game, family, table, ScreenAfterGame());
}

void OpenResultScreenDirectly() {
  CBlockMatch* match = MainMatch();
  g_end = EndOfGame{};
  if (match && match->Playfield) TakeSeatRecords(*match);
  OpenResults(0, ScreenAfterGame());
}

void OpenTrialRowEdit(int row, int returnTo) {
  CGame* game = MainGame();
  if (!game || row < 0 || row >= kTableRows) return;
  game->trialEditFlag = 1;
  game->trialEditRow = row;
  game->trialNewRow = -1;
  game->trialNameEntered = 0;
  game->trialScreenState = kTrialNameEntry;
  ResetNameEntry(kNameEntryTrialEdit);
  OpenFamilyScreen(*game, kTrialScoreTable, game->trialTable, returnTo);
}

void OpenChosenGameTable(int returnTo) {
  CGame* game = MainGame();
  if (!game) return;
  game->tableScreenState = kTableBrowse;
  OpenFamilyScreen(*game, kMainScoreTable, game->currentMainTable, returnTo);
}
