// CBlockMatch::StartMatch: the common steps, the reset block, the two ends, the rule set-ups of the
// multi-seat and one-seat variants and the table of the 37 set-ups, of which 24 to 37 are written
// out here in full. The variants' own set-ups and the fresh-start end are in MatchVariants.cpp.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "Backdrop.h"
#include "Game.h"
#include "GameFlow.h"
#include "Log.h"
#include "MatchSetup.h"
#include "Playfield.h"

// Starts a match in stages: StartMatch saves what a restart must keep, resets shared state and
// copies the live seats into a staging set, and the set-up chosen by the variant number then
// writes its rules into the settings, the field and that staging set. EndStart hands a fresh start
// to FreshStartEnd; any other start gets its saved values back and has the staging set copied over
// the live seats. The order matters, since later steps overwrite earlier ones: reset block, words
// after it, rule set-up, written seats, end. The two globals here carry fall speed and scroll
// across a restart.
float g_savedFallSpeed = 0.0f;
int32_t g_savedScroll[kScrollWords] = {};

namespace {

// Empty until SetMatchBackdropHooks is called. Each use tests both its hook and the match's
// backdrop, so without them the mode reads as 0 and the layer and rebuild steps do nothing.
MatchBackdropHooks g_backdropHooks = {};

constexpr int kBackdropTileMode = 4;  // the backdrop mode whose tile layer 0 starts at y 100
constexpr int kTileLayerStartY = 100;
// Written by EndStart on every start but a fresh one, over the 10 or 15 that the rule set-ups here
// put in.
constexpr int kSpeedStepRowsAfterRestart = 20;
constexpr int kTallWellTopRow = 0;
constexpr int kStandardSpawnColumnEven = 1;  // seats 0 and 2, as Load places them
constexpr int kStandardSpawnColumnOdd = 7;   // seats 1 and 3
// Marks a stack top that no set-up has placed. StartMatch turns it into the bottom row once the
// set-up has settled Rows.
constexpr int kStackTopUnset = -1;

// The written-out seat rules of set-ups 24 to 37, applied after the rule set-up.
struct WrittenSeats {
  int holdDrop;
  int seats;
  int humans[2];  // by ListOrder 0 and 1
  int cpus[2];
  int words[8];  // the SetupWords, word 2 for ListOrder 0
  // Word 2 for ListOrder 1. When it equals words[2] the order makes no difference; when it
  // differs, orders other than 0 and 1 get 2.
  int wordTwoOrderOne;
  int spawnColumn;  // 0: the spawn columns stay as they are
};

// One set-up of the table. Set-ups 1 and 5 have no reset block; set-up 1 has no end either.
struct SetupRow {
  int hasReset;
  SetupResetWords reset;
  SetupAfterWords after;
  int (CBlockMatch::*rules)();  // the rule set-up, then its own rules
  const WrittenSeats* written;  // set-ups 24 to 37
  SetupEnd end;
};

// clang-format off
constexpr WrittenSeats kSeats24{0, 2, {1, 1}, {0, 0}, {2, 1, 1, 2, 2, 2, 1, 1}, 1, 0};
// Read as an example: four seats without HoldDrop; ListOrder 0 gives one human and one computer
// seat with word 2 at 1, ListOrder 1 gives two humans and no computer with word 2 at 2. The final
// 0 leaves the spawn columns alone.
constexpr WrittenSeats kSeats25{0, 4, {1, 2}, {1, 0}, {4, 2, 1, 2, 2, 4, 2, 2}, 2, 0};
constexpr WrittenSeats kSeats26{0, 2, {1, 2}, {1, 0}, {2, 2, 1, 2, 2, 2, 2, 2}, 2, 0};
constexpr WrittenSeats kSeats27{0, 1, {1, 1}, {0, 0}, {1, 1, 1, 2, 2, 1, 1, 1}, 1, 0};
constexpr WrittenSeats kSeats28{1, 1, {1, 1}, {0, 0}, {1, 1, 1, 2, 2, 1, 1, 1}, 1, 0};
constexpr WrittenSeats kSeats29{0, 1, {1, 1}, {0, 0}, {1, 1, 1, 2, 2, 1, 1, 1}, 1, 0};
constexpr WrittenSeats kSeats30{0, 4, {1, 1}, {0, 0}, {4, 1, 1, 2, 2, 4, 1, 1}, 1, 0};
constexpr WrittenSeats kSeats31{0, 2, {1, 1}, {1, 1}, {2, 2, 1, 2, 2, 2, 2, 2}, 1, 0};
constexpr WrittenSeats kSeats32{0, 4, {1, 2}, {3, 1}, {4, 4, 1, 2, 2, 4, 4, 4}, 2, 0};
constexpr WrittenSeats kSeats33{0, 4, {1, 2}, {3, 2}, {4, 4, 4, 2, 2, 4, 4, 4}, 4, 0};
constexpr WrittenSeats kSeats34{1, 4, {1, 1}, {0, 0}, {4, 1, 1, 2, 2, 4, 4, 4}, 1, 0};
constexpr WrittenSeats kSeats35{1, 4, {1, 1}, {0, 0}, {4, 1, 1, 2, 2, 4, 4, 4}, 1, 0};
constexpr WrittenSeats kSeats36{1, 4, {1, 2}, {1, 0}, {4, 2, 1, 2, 2, 4, 2, 2}, 2, 0};
// The one row with a spawn column: all four staging pieces get column 5 in place of the standard 1
// and 7.
constexpr WrittenSeats kSeats37{1, 4, {1, 1}, {0, 0}, {4, 1, 1, 2, 2, 4, 1, 1}, 1, 5};

using M = CBlockMatch;
// Zeros are written, not skipped: a row with a reset block and these words sets PairedTypes,
// FixedCpuSpeed and SpawnWaits to 0.
constexpr SetupAfterWords kNoAfter{0, 0, 0};
// Set-up n is kSetupRows[n - 1]: {reset?, {board, Cascade, SpawnMode, PieceOrder},
// {PairedTypes, FixedCpuSpeed, SpawnWaits}, rule set-up, written seats, end}.
const SetupRow kSetupRows[] = {
  /*  1 */ {0, {0, 0, 0, 0}, kNoAfter, &M::SetupOpenMatch,     nullptr, kEndNone},
  /*  2 */ {1, {0, 0, 0, 0}, kNoAfter, &M::SetupSoloRulesB,    nullptr, kEndOne},
  /*  3 */ {1, {2, 0, 0, 0}, kNoAfter, &M::SetupSoloRulesC,    nullptr, kEndOne},
  /*  4 */ {1, {2, 0, 0, 0}, kNoAfter, &M::SetupSoloRulesA,    nullptr, kEndOne},
  /*  5 */ {0, {0, 0, 0, 0}, kNoAfter, &M::SetupMultiRules,    nullptr, kEndTwo},
  /*  6 */ {1, {0, 0, 0, 0}, kNoAfter, &M::SetupClassicSteps,  nullptr, kEndOne},
  /*  7 */ {1, {1, 0, 0, 0}, kNoAfter, &M::SetupTowerDuel,     nullptr, kEndTwo},
  /*  8 */ {1, {1, 0, 0, 0}, kNoAfter, &M::SetupEndlessTower,  nullptr, kEndTwo},
  /*  9 */ {1, {2, 0, 0, 0}, kNoAfter, &M::SetupShowcase,      nullptr, kEndTwo},
  /* 10 */ {1, {0, 0, 0, 0}, kNoAfter, &M::SetupNarrowWell,    nullptr, kEndOne},
  /* 11 */ {1, {0, 0, 0, 0}, kNoAfter, &M::SetupWideField,     nullptr, kEndTwo},
  /* 12 */ {1, {2, 0, 0, 0}, kNoAfter, &M::SetupHelperDeep,    nullptr, kEndOne},
  /* 13 */ {1, {2, 0, 0, 0}, kNoAfter, &M::SetupAvalanche,     nullptr, kEndOne},
  /* 14 */ {1, {2, 0, 0, 0}, kNoAfter, &M::SetupAvalanche,     nullptr, kEndOne},
  /* 15 */ {1, {1, 0, 0, 0}, kNoAfter, &M::SetupGhostTurns,    nullptr, kEndOne},
  /* 16 */ {1, {1, 0, 2, 0}, kNoAfter, &M::SetupSameDealTower, nullptr, kEndTwo},
  /* 17 */ {1, {2, 0, 0, 0}, kNoAfter, &M::SetupBarStorm,      nullptr, kEndOne},
  /* 18 */ {1, {2, 0, 0, 0}, kNoAfter, &M::SetupHelperDeep,    nullptr, kEndOne},
  /* 19 */ {1, {2, 0, 0, 0}, kNoAfter, &M::SetupFastLane,      nullptr, kEndOne},
  /* 20 */ {1, {0, 0, 2, 0}, kNoAfter, &M::SetupMirrorDuel,    nullptr, kEndTwo},
  /* 21 */ {1, {1, 0, 1, 0}, kNoAfter, &M::SetupBarStorm,      nullptr, kEndOne},
  /* 22 */ {1, {2, 0, 1, 0}, kNoAfter, &M::SetupFastLane,      nullptr, kEndOne},
  /* 23 */ {1, {2, 0, 1, 0}, kNoAfter, &M::SetupHelperDeep,    nullptr, kEndOne},
  /* 24 */ {1, {0, 0, 0, 0}, kNoAfter,  &M::SetupMultiRules,   &kSeats24, kEndOne},
  /* 25 */ {1, {0, 0, 1, 0}, kNoAfter,  &M::SetupMultiRules,   &kSeats25, kEndTwo},
  /* 26 */ {1, {0, 0, 1, 0}, kNoAfter,  &M::SetupMultiRules,   &kSeats26, kEndTwo},
  /* 27 */ {1, {0, 0, 0, 1}, kNoAfter,  &M::SetupMultiRules,   &kSeats27, kEndOne},
  /* 28 */ {1, {1, 0, 0, 1}, kNoAfter,  &M::SetupSoloRulesA,   &kSeats28, kEndOne},
  /* 29 */ {1, {1, 1, 0, 0}, kNoAfter,  &M::SetupMultiRules,   &kSeats29, kEndOne},
  /* 30 */ {1, {0, 1, 0, 0}, kNoAfter,  &M::SetupMultiRules,   &kSeats30, kEndTwo},
  /* 31 */ {1, {0, 0, 0, 0}, {0, 1, 0}, &M::SetupMultiRules,   &kSeats31, kEndTwo},
  /* 32 */ {1, {1, 0, 0, 0}, {0, 1, 0}, &M::SetupMultiRules,   &kSeats32, kEndTwo},
  /* 33 */ {1, {1, 0, 1, 0}, kNoAfter,  &M::SetupMultiRules,   &kSeats33, kEndTwo},
  /* 34 */ {1, {0, 0, 0, 0}, {1, 0, 0}, &M::SetupMultiRules,   &kSeats34, kEndTwo},
  /* 35 */ {1, {1, 0, 0, 0}, {2, 0, 0}, &M::SetupMultiRules,   &kSeats35, kEndTwo},
  /* 36 */ {1, {2, 0, 2, 0}, kNoAfter,  &M::SetupMultiRules,   &kSeats36, kEndTwo},
  /* 37 */ {1, {0, 0, 0, 0}, {0, 0, 1}, &M::SetupMultiRules,   &kSeats37, kEndOne},
};
// clang-format on
constexpr int kTableSetups = static_cast<int>(sizeof kSetupRows / sizeof kSetupRows[0]);
// Rows are found by position alone, so a row put in or taken out would renumber all the set-ups
// after it.
static_assert(kTableSetups == 37);
constexpr int kScoreSetOnlySetup = 5;  // sets the score set without a reset block
constexpr int kMarathonSetup = 100;
constexpr int kPracticeSetup = 10001;

// Follows both pointers unchecked. StartMatch turns a start away when either is null, before any
// set-up step runs.
GameSettings& Options(CBlockMatch& match) { return *match.Playfield->Settings; }

// The members of a player record from recordIndex on: everything but the demo-only first word.
void CopyRecordFromIndex(CControlBindings& to, const CControlBindings& from) {
  // A member added to the record must be added to this list as well, or it is left behind both on
  // the way into the staging set and on the way back to the seats.
  to.recordIndex = from.recordIndex;
  to.enabled = from.enabled;
  to.reserved16 = from.reserved16;
  to.seatIndex = from.seatIndex;
  std::copy(std::begin(from.reserved24), std::end(from.reserved24), to.reserved24);
  to.left = from.left;
  to.right = from.right;
  to.up = from.up;
  to.down = from.down;
  to.action = from.action;
  std::copy(std::begin(from.bindings), std::end(from.bindings), to.bindings);
  to.computerControlled = from.computerControlled;
  to.badge = from.badge;
  to.stats = from.stats;
  to.actionLatch = from.actionLatch;
  std::copy(std::begin(from.reserved572), std::end(from.reserved572), to.reserved572);
}

// Words 0 to 3 are column, row, sub-X and sub-Y, and ScrollExtra follows from word 4.
// PutScrollWords reads the same layout, and kScrollWords has to be 4 plus the length of
// ScrollExtra for the two to match.
void CopyScrollWords(const CPlayfield& field, int32_t* words) {
  words[0] = field.ScrollColumn;
  words[1] = field.ScrollRow;
  words[2] = field.ScrollSubX;
  words[3] = field.ScrollSubY;
  std::copy(std::begin(field.ScrollExtra), std::end(field.ScrollExtra), words + 4);
}

void PutScrollWords(CPlayfield& field, const int32_t* words) {
  field.ScrollColumn = words[0];
  field.ScrollRow = words[1];
  field.ScrollSubX = words[2];
  field.ScrollSubY = words[3];
  std::copy(words + 4, words + kScrollWords, field.ScrollExtra);
}

// The whole grid capacity, the cell records, the fall offsets and the running cell effects: a
// well left at another size by another screen keeps nothing into the match.
void ClearWell(CPlayfield& field) {
  std::fill(std::begin(field.Grid), std::end(field.Grid), 0);
  for (SpriteInstance& cell : g_cellSprites) cell = SpriteInstance{};
  std::fill(std::begin(field.CellFallOffset), std::end(field.CellFallOffset), 0.0f);
  std::fill(std::begin(field.RowFallOffset), std::end(field.RowFallOffset), 0.0f);
  // Effects below kGeneralEffects are not touched. From there on, one that has stopped but still
  // holds blocks is freed too, not just the active ones.
  for (int e = kGeneralEffects; e < kPlayfieldEffects; ++e) {
    CParticleEffect& effect = field.Effects[e];
    if (effect.Active || effect.BlockCount > 0) effect.Free();
  }
  field.ActiveCellEffects = 0;
  field.LowestEffectCount = 9999;
}

// The latches are global and outlive a match, so every start clears them, including kind 0, which
// leaves the well as it is.
void ClearCamera(CBlockMatch& match) {
  for (CameraLatches& latches : g_cameraLatches) latches = CameraLatches{};
  match.CameraAccumulator = 0.0f;
}

void CopySeatsToStaging(CBlockMatch& match) {
  for (int i = 0; i < kMatchSeats; ++i) {
    match.StagingPieces[i] = *match.Pieces[i];
    CopyRecordFromIndex(match.StagingPlayers[i], *match.Players[i]);
  }
}

// The board height step of the rule set-ups: the rows, the staging spawn row and the camera.
void ApplyBoardHeight(CBlockMatch& match) {
  CPlayfield& field = *match.Playfield;
  const int board = Options(match).BoardHeight;
  // A height outside 0 to 2 leaves the rows, spawn rows and camera mode as the caller had them.
  if (board < 0 || board > 2) return;
  static constexpr int kRows[3] = {28, 38, 48};
  field.Rows = kRows[board];
  // In the 28-row well pieces spawn three rows above the top; in the 38 and 48-row wells they
  // spawn in row 0.
  for (CPiece& piece : match.StagingPieces) piece.SpawnRow = board == 0 ? -3 : kTallWellTopRow;
  // Only says whether a camera is wanted. EndSetup later turns any mode but 0 into 1 or 2, so it
  // has to run after this.
  match.CameraMode = board == 0 ? 0 : 1;
  if (board > 0 && BackdropMode(match) == kBackdropTileMode && field.RowSpeedMode == 0)
    SetBackdropLayerY(match, kTileLayerStartY);
}

// The cell size of the display's layout, so the well a match draws is the one the backdrop frames.
int DesignCellSize(const CPlayfield& field) {
  return LayoutCellSize(field.Settings ? field.Settings->DisplayMode : kDisplayModeNormal);
}

// Runs after the rule set-up and wins over it. In set-up 28, SetupSoloRulesA leaves SpeedStepRows
// 10, StartFallSpeed 2.0 and all SetupWords 1; this makes them 15, 1.0 and the row's own words.
// FallSpeed is not written here, so the rule set-up's 2.0 stands until EndStart.
void WriteWrittenSeats(CBlockMatch& match, const WrittenSeats& seats) {
  GameSettings& options = Options(match);
  for (CPiece& piece : match.StagingPieces) piece.HoldDrop = seats.holdDrop;
  WriteSeats(match, seats.seats, seats.humans, seats.cpus);
  if (seats.spawnColumn)
    for (CPiece& piece : match.StagingPieces) piece.SpawnColumn = seats.spawnColumn;
  options.MaxFallSpeed = 9;
  options.FreeMove = 1;
  options.SpeedStepRows = 15;
  options.ColumnWrap = 1;
  WriteSetupWords(match, seats.words, seats.wordTwoOrderOne);
  options.StartFallSpeed = 1.0f;
}

// Set-up 5's own rules: no reset block; the score set on a fresh start, the weights left.
void WriteScoreSetOnlyRules(CBlockMatch& match) {
  GameSettings& options = Options(match);
  // These words are cleared by hand because set-up 5 has no reset block, and the words after it
  // are written only along with one. BoardHeight, Cascade, SpawnMode and PieceOrder therefore keep
  // their earlier values.
  options.FixedCpuSpeed = 0;
  options.SpawnWaits = 0;
  if (match.StartKind == 1 && match.StartKeepChoices != 1 && match.Game)
    match.Game->MainScoreSet = 1;
  options.PairedTypes = 0;
  options.CustomFlag = 0;
  match.Playfield->SeatPairRule[0] = 0;
  match.Playfield->SeatPairRule[1] = 0;
  match.Playfield->SeatPairRuleOn = 0;
}

// The number must be 1 to 37; StartMatch checks the range before calling.
int RunTableSetup(CBlockMatch& match, int number) {
  const SetupRow& row = kSetupRows[number - 1];
  // Cleared first so that a request left by an earlier set-up cannot cause a rebuild in this one.
  match.RebuildPending = 0;
  if (row.hasReset) {
    // The block does nothing when the start did not ask for a reset, but the words after it are
    // written either way.
    RunResetBlock(match, row.reset);
    WriteAfterWords(match, row.after);
  }
  (match.*row.rules)();
  if (number == kScoreSetOnlySetup) WriteScoreSetOnlyRules(match);
  if (row.written) WriteWrittenSeats(match, *row.written);
  if (row.end != kEndNone) EndSetup(match, row.end);
  return 1;
}

// The end of the start after the set-up (steps 1 to 3; the fresh-start end or the restore).
void EndStart(CBlockMatch& match, int noHumans, int keepCustomFlag) {
  CPlayfield& field = *match.Playfield;
  GameSettings& options = Options(match);
  // A restart of a match that had no human seats keeps it that way, although the set-up may just
  // have put a human in seat 0. SeatZeroCpu forces the same on any start.
  if (noHumans == 1 || field.SeatZeroCpu != 0) {
    // Both records are changed because the staging one is copied over the live one at the end of a
    // restart.
    for (CControlBindings* record : {match.Players[0], &match.StagingPlayers[0]}) {
      record->enabled = 1;
      record->computerControlled = 1;
    }
    // The counts are taken again from the staging records, skipping seats that are not enabled.
    // With two enabled seats, a human in seat 0 and a computer in seat 1, the change gives 0
    // humans and 2 computers.
    const int seats = std::clamp(options.Seats, 0, kMatchSeats);
    int humans = 0, cpus = 0;
    for (int i = 0; i < seats; ++i) {
      const CControlBindings& record = match.StagingPlayers[i];
      if (!record.enabled) continue;
      if (record.computerControlled)
        ++cpus;
      else
        ++humans;
    }
    options.HumanSeats = humans;
    options.CpuSeats = cpus;
    match.AssignSeats();
  }
  // A saved 0 means nothing was saved and leaves the set-up's value in force. These come after the
  // set-up because its reset block overwrites the same options.
  if (field.SavedOptions[0]) options.SpawnMode = field.SavedOptions[0];
  if (field.SavedOptions[1]) options.Cascade = field.SavedOptions[1];
  if (field.SavedOptions[2]) options.PieceOrder = field.SavedOptions[2];
  if (field.SavedOptions[3]) options.SecondaryPieces = field.SavedOptions[3];
  if (field.SavedOptions[4]) options.NoRotationBlock = field.SavedOptions[4];
  if (field.SavedOptions[5]) options.TopOutRule = field.SavedOptions[5];
  if (match.StartKind > 0 && BackdropMode(match) == kBackdropTileMode)
    SetBackdropLayerY(match, kTileLayerStartY);
  // A fresh start leaves here: it saved no fall speed or scroll, so the globals could still hold
  // those of an earlier match.
  if (match.StartKind == 1) {
    FreshStartEnd(match);
    return;
  }
  // Kind 2 keeps the fall speed the set-up chose; other restarts go on at the speed they had.
  if (match.StartKind != 2) options.FallSpeed = LimitFallSpeed(g_savedFallSpeed);
  PutScrollWords(field, g_savedScroll);
  if (keepCustomFlag) options.CustomFlag = 1;
  options.SpeedStepRows = kSpeedStepRowsAfterRestart;
  CopyStagingToSeats(match);
}

}  // namespace

// Replaces the whole set at once, so a hook left null in the new set switches that service off.
void SetMatchBackdropHooks(const MatchBackdropHooks& hooks) { g_backdropHooks = hooks; }

void CopyStagingToSeats(CBlockMatch& match) {
  for (int i = 0; i < kMatchSeats; ++i) {
    *match.Pieces[i] = match.StagingPieces[i];
    CopyRecordFromIndex(*match.Players[i], match.StagingPlayers[i]);
  }
}

int BackdropMode(const CBlockMatch& match) {
  return g_backdropHooks.mode && match.Backdrop ? g_backdropHooks.mode(match.Backdrop) : 0;
}

void SetBackdropLayerY(CBlockMatch& match, int y) {
  if (g_backdropHooks.setFirstLayerY && match.Backdrop)
    g_backdropHooks.setFirstLayerY(match.Backdrop, y);
}

// Only the upper side is cut. A low, negative or not-a-number speed comes back unchanged, and
// GravityDivisor deals with the last.
float LimitFallSpeed(float speed) { return std::min(speed, kFallSpeedCeiling); }

int RunResetBlock(CBlockMatch& match, const SetupResetWords& words) {
  if (!match.StartResetOptions) return 0;
  GameSettings& options = Options(match);
  // The height changes only on a start of a kind other than 0 that does not keep choices. The
  // rebuild is asked for only on a real change: from 0 to 1 it is, from 1 to 1 it is not.
  if (match.StartKeepChoices != 1 && match.StartKind != 0 && options.BoardHeight != words.board) {
    options.BoardHeight = words.board;
    match.RebuildPending = 1;
  }
  // These are reset even when choices are kept; EndStart then puts back the options that were
  // saved with a value other than 0.
  options.SecondaryPieces = 0;
  options.Cascade = words.cascade;
  options.CustomFlag = 0;
  options.SpawnMode = words.spawnMode;
  options.PieceOrder = words.pieceOrder;
  options.NoRotationBlock = 0;
  options.TopOutRule = 0;
  if (match.StartKind == 1 && match.StartKeepChoices != 1) {
    if (match.Game) match.Game->MainScoreSet = 1;
    match.Playfield->ResetPieceWeights();
  }
  return 1;
}

// Repeats the conditions under which RunResetBlock resets the weights, so the two must change
// together.
int WeightsWereReset(const CBlockMatch& match) {
  return match.StartResetOptions && match.StartKind == 1 && match.StartKeepChoices != 1;
}

void WriteAfterWords(CBlockMatch& match, const SetupAfterWords& words) {
  GameSettings& options = Options(match);
  options.PairedTypes = words.pairedTypes;
  options.FixedCpuSpeed = words.fixedCpuSpeed;
  options.SpawnWaits = words.spawnWaits;
}

void EndSetup(CBlockMatch& match, SetupEnd end) {
  if (match.RebuildPending) {
    if (g_backdropHooks.rebuild && match.Backdrop) g_backdropHooks.rebuild(match.Backdrop);
    match.RebuildPending = 0;
  }
  // Mode 0 stays 0: a 28-row well has no camera whichever end runs, while a 38-row well gets mode
  // 1 from end 1 and mode 2 from end 2.
  if (match.CameraMode != 0) match.CameraMode = end == kEndTwo ? 2 : 1;
}

void WriteSeats(CBlockMatch& match, int seats, const int humans[2], const int cpus[2]) {
  GameSettings& options = Options(match);
  // At least one seat is always set, even when 0 or less is asked for.
  options.Seats = std::clamp(seats, 1, kMatchSeats);
  match.AssignSeats();
  const int order = match.Playfield->ListOrder;
  if (order == 0 || order == 1) {
    options.HumanSeats = humans[order];
    options.CpuSeats = cpus[order];
  }
  match.SetHumanSeats();
  match.SetCpuSeats();
}

void WriteSetupWords(CBlockMatch& match, const int words[8], int wordTwoOrderOne) {
  GameSettings& options = Options(match);
  // With words[2] at 1 and 2 for order one, ListOrder 0 keeps 1 and every other order gets 2. With
  // both at 1, all orders get 1.
  std::copy(words, words + kSetupWords, options.SetupWords);
  const int order = match.Playfield->ListOrder;
  if (order == 1)
    options.SetupWords[2] = wordTwoOrderOne;
  else if (order != 0 && wordTwoOrderOne != words[2])
    options.SetupWords[2] = 2;
}

void CentreWell(CBlockMatch& match) {
  CPlayfield& field = *match.Playfield;
  if (!match.CentreWells || field.Columns == kStandardColumns) return;
  // Undoing an earlier shift first keeps two calls in a row from adding up.
  RestoreWellOrigin(match);
  match.ShiftedFromX = field.OriginX;
  // Half the missing width goes to the left. Four columns too few at a cell size of 20 move the
  // well right by 4 x 20 / 2 = 40; a wider well gives a negative amount and moves left. Columns
  // and CellSize must be final before this.
  field.OriginX += (kStandardColumns - field.Columns) * field.CellSize / 2;
  match.ShiftedToX = field.OriginX;
}

void RestoreWellOrigin(CBlockMatch& match) {
  // Only an origin the shift left is put back: a layout written since then stands.
  if (match.ShiftedToX >= 0 && match.Playfield->OriginX == match.ShiftedToX)
    match.Playfield->OriginX = match.ShiftedFromX;
  // -1 means no shift is in force, so a second restore changes nothing.
  match.ShiftedFromX = match.ShiftedToX = -1;
}

int CBlockMatch::StartMatch(int resetOptions, int startKind, int keepChoices, int spare) {
  (void)spare;
  // Nothing has been written yet at this point, so a refused start leaves the match as it was.
  if (!Playfield || !Playfield->Settings || !Pieces[0] || !Players[0]) {
    WriteLog("match: start before the seats were made; ignored");
    return 0;
  }
  CPlayfield& field = *Playfield;
  GameSettings& options = *field.Settings;
  // Kept in members because the set-up methods called through the table take no arguments, and the
  // reset block and the end need to know the kind of start.
  StartResetOptions = resetOptions;
  StartKind = startKind;
  StartKeepChoices = keepChoices;
  int noHumans = 0, keepCustomFlag = 0;

  g_holdSpawns = 0;
  ClearCamera(*this);
  RestoreWellOrigin(*this);
  if (startKind > 0) {
    ClearWell(field);
    if (BackdropMode(*this) == kBackdropTileMode) SetBackdropLayerY(*this, kTileLayerStartY);
  }
  // Has to come before the fall speed is set to 1.0 below and before the set-up resets the scroll
  // and the custom flag.
  if (startKind != 1) {
    noHumans = options.HumanSeats == 0;
    g_savedFallSpeed = options.FallSpeed;
    CopyScrollWords(field, g_savedScroll);
    keepCustomFlag = options.CustomFlag == 1;
  }
  if (keepChoices != 0 && options.CustomFlag == 1) keepCustomFlag = 1;
  // A full reset also forgets the saved options, so EndStart has none to put back over the
  // set-up's values.
  if (resetOptions == 1 && startKind == 1 && keepChoices == 0) {
    keepCustomFlag = 0;
    std::fill(std::begin(field.SavedOptions), std::end(field.SavedOptions), 0);
  }
  for (int i = 0; i < kMatchSeats; ++i) {
    Pieces[i]->Active = 0;
    Pieces[i]->Controls = Players[i];
    Players[i]->seatIndex = i;
    Pieces[i]->SecondaryActive = 0;
  }
  options.FallSpeed = 1.0f;
  std::fill(std::begin(ColumnClaims), std::end(ColumnClaims), 0);
  if (startKind == 1)
    for (CControlBindings* record : Players) record->stats = StatsRecord{};
  // Taken after the loop above and the clearing of the stats, so the staging set starts with
  // inactive pieces, tied controls and, on a fresh start, empty stats.
  CopySeatsToStaging(*this);
  Started = 1;
  field.SeatPairRuleOn = 0;
  // Every set-up starts from the seats' standard spawn columns, so the columns one variant gives
  // its seats (a wide or narrow well) never carry into the next one. In a cleared well the seats'
  // stacks start at its bottom row; a set-up that places a stack top writes its own.
  for (int i = 0; i < kMatchSeats; ++i) {
    StagingPieces[i].SpawnColumn = i % 2 == 0 ? kStandardSpawnColumnEven : kStandardSpawnColumnOdd;
    if (startKind > 0) StagingPieces[i].StackTop = kStackTopUnset;
  }

  const int setup = SetupForVariant(Variant);
  SetupNumber = setup;
  // The default, set before the set-up runs so that a one-seat set-up can put its own update in.
  FrameUpdate = kUpdateMulti;
  if (setup >= 1 && setup <= kTableSetups)
    RunTableSetup(*this, setup);
  else if (setup == kMarathonSetup)
    SetupMarathon(0);
  else if (setup == kPracticeSetup)
    SetupPractice(0, 0);

  if (startKind > 0) {
    for (CPiece& piece : StagingPieces) {
      // Done after the set-up, which decides Rows: in a 28-row well an unset stack top becomes 27.
      // One that a set-up placed, such as the 37 of SetupSoloRulesC, is kept.
      if (piece.StackTop == kStackTopUnset) piece.StackTop = field.Rows - 1;
      piece.DeepestTop = field.Rows - 1;
    }
  }
  EndStart(*this, noHumans, keepCustomFlag);
  // 0 means the variant has no set-up; the common steps and the end have still been carried out.
  return setup != 0;
}

int CBlockMatch::SetupMultiRules() {
  CPlayfield& field = *Playfield;
  GameSettings& options = *field.Settings;
  for (CPiece& piece : StagingPieces) piece.HoldDrop = 0;
  field.CellSize = DesignCellSize(field);
  field.ScrollRow = 0;
  field.ScrollSubY = 0;
  // The standard width: a well left narrower by another screen (the checkers board) must not
  // carry into the match.
  field.Columns = kStandardColumns;
  ApplyBoardHeight(*this);
  options.SpeedStepRows = 15;
  options.ColumnWrap = 1;
  options.MaxFallSpeed = 9;
  options.FreeMove = 1;
  static constexpr int kWords[kSetupWords] = {4, 4, 4, 2, 2, 0, 1, 4};
  // Starting values only for set-ups 24 to 37, whose written seats replace all of them afterwards.
  std::copy(kWords, kWords + kSetupWords, options.SetupWords);
  options.StartFallSpeed = 1.0f;
  field.SetScroll(0, 0, 0, 0);
  // Reads the SpawnMode the reset block has just written, so that block must run first. With mode
  // 0 the turn state and the pending flag keep their values.
  if (options.SpawnMode != 0) {
    std::fill(std::begin(TurnState), std::end(TurnState), 0);
    NextTypePending = 1;
  }
  // Keeps the fill below inside the flag array whatever the column count.
  const int columns = std::clamp(field.Columns, 0, kColumnFlagCount);
  for (CPiece* piece : {Pieces[0], &StagingPieces[0]})
    std::fill(piece->ColumnFlags, piece->ColumnFlags + columns, 1);
  FrameUpdate = kUpdateMulti;
  return 1;
}

namespace {

// The steps the three one-seat set-ups share, up to the well.
void SoloSeats(CBlockMatch& match) {
  GameSettings& options = Options(match);
  for (CPiece& piece : match.StagingPieces) {
    piece.HoldDrop = 1;
    piece.Active = 0;
  }
  options.Seats = 1;
  match.AssignSeats();
  // One human and no computer whatever the ListOrder, unlike WriteSeats, which chooses the counts
  // by it.
  options.HumanSeats = 1;
  options.CpuSeats = 0;
  match.SetHumanSeats();
  match.SetCpuSeats();
}

void SoloSpeeds(CBlockMatch& match, float speed) {
  GameSettings& options = Options(match);
  // On a restart EndStart may put the saved speed over FallSpeed, but StartFallSpeed keeps the
  // value given here.
  options.FallSpeed = LimitFallSpeed(speed);
  options.SpeedStepRows = 10;
  options.StartFallSpeed = LimitFallSpeed(speed);
}

void SoloSeatZero(CBlockMatch& match) {
  CPiece& piece = match.StagingPieces[0];
  if (piece.Controls) {
    piece.Controls->enabled = 1;
    piece.Controls->computerControlled = 0;
  }
  // StartMatch has cleared this for every seat; the one-seat rules switch it on for seat 0 alone,
  // together with the secondary player.
  piece.SecondaryActive = 1;
  match.SecondaryPlayer.enabled = 1;
}

void SoloRules(CBlockMatch& match) {
  GameSettings& options = Options(match);
  options.FreeMove = 1;
  options.ColumnWrap = 1;
  std::fill(options.SetupWords, options.SetupWords + kSetupWords, 1);
}

}  // namespace

int CBlockMatch::SetupSoloRulesA() {
  CPlayfield& field = *Playfield;
  SoloSeats(*this);
  SoloSpeeds(*this, 2.0f);
  SoloSeatZero(*this);
  field.Columns = kStandardColumns;
  field.CellSize = DesignCellSize(field);
  SoloRules(*this);
  ApplyBoardHeight(*this);
  // Must follow ApplyBoardHeight, which sets Rows: the bottom row is 27, 37 or 47 for heights 0, 1
  // and 2.
  StagingPieces[0].StackTop = field.Rows - 1;
  field.SetScroll(0, 0, 0, 0);
  CopyRounds = 0;
  CopyRoundLimit = 0;
  FrameUpdate = kUpdateSoloA;
  return 1;
}

int CBlockMatch::SetupSoloRulesB() {
  CPlayfield& field = *Playfield;
  GameSettings& options = *field.Settings;
  SoloSeats(*this);
  options.HumanSeats = 1;
  options.Seats = 1;
  options.CpuSeats = 0;
  SoloSpeeds(*this, 3.0f);
  SoloSeatZero(*this);
  // Lasts only when BoardHeight is outside 0 to 2; otherwise ApplyBoardHeight below writes the
  // rows for that height.
  field.Rows = 28;
  field.Columns = kStandardColumns;
  field.CellSize = DesignCellSize(field);
  SoloRules(*this);
  ApplyBoardHeight(*this);
  field.SetScroll(0, 0, 0, 0);
  FrameUpdate = kUpdateSoloB;
  return 1;
}

int CBlockMatch::SetupSoloRulesC() {
  CPlayfield& field = *Playfield;
  SoloSeats(*this);
  SoloSpeeds(*this, 3.0f);
  SoloSeatZero(*this);
  StagingPieces[0].StackTop = 37;
  // The rows, camera mode and spawn row written here are those of board height 2. ApplyBoardHeight
  // runs near the end and replaces all three for any height from 0 to 2.
  field.Rows = 48;
  field.Columns = kStandardColumns;
  field.CellSize = DesignCellSize(field);
  CameraMode = 1;
  StagingPieces[0].SpawnRow = 0;
  SoloRules(*this);
  field.SetScroll(0, 0, 0, 0);
  ApplyBoardHeight(*this);
  FrameUpdate = kUpdateSoloC;
  return 1;
}
