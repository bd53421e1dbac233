// The variants of the falling-block match: the variant number to set-up mapping, the variants' own
// set-ups (one row each of the design table), the end of a fresh start, and the games the screen
// requests start.
//
// Every variant's own set-up builds on the multi-seat rules (SetupMultiRules) and then writes its
// row: the seats, the movement rule and wrap, the well's width and the seats' spawn columns, the
// speeds, the custom words the variant starts with, the after words it changes, the piece weights
// and the SetupWords the settings page works within. The custom words (Cascade, PieceOrder,
// SecondaryPieces, NoRotationBlock, TopOutRule) and the weights are the player's options: a row
// writes them only when the start's reset block ran, so a start without it keeps the player's.
#include "MatchVariants.h"

#include <algorithm>
#include <iterator>

#include "Log.h"
#include "MatchSetup.h"
#include "PieceDraw.h"
#include "Playfield.h"

namespace {

constexpr int kKeep = -1;  // the word stays as the reset block, the player or the seat left it

enum WeightSet { kStandardWeights = 0, kBarWeights = 1 };
// Long bars three times as often as each other shape.
constexpr int kBarHeavyWeights[kPieceTypes] = {30, 10, 10, 10, 10, 10, 10};

struct VariantDesign {
  int board;            // variants 100 and 10001 run their own reset block with this H; else kKeep
  SetupEnd end;         // and end so
  int seatsFromPlayer;  // the player's Seats, HumanSeats and CpuSeats (made playable)
  int seats;
  int humans[2];  // by ListOrder 0 and 1
  int cpus[2];
  int holdDrop;
  int freeMove;  // kKeep: the player's
  int columnWrap;
  int columns;                    // the well's width
  int spawnColumns[kMatchSeats];  // kKeep: the seat's own (1 or 7)
  float startFallSpeed;
  int maxFallSpeed;
  int speedStepRows;
  int cascade, pieceOrder, secondaryPieces, noRotationBlock, topOutRule;  // the custom words
  int fixedCpuSpeed, spawnWaits;                                          // after words
  int weights;
  int words[kSetupWords];  // SetupWords, word 2 for ListOrder 0
  int wordTwoOrderOne;
};

enum DesignRow {
  kOpenMatch,
  kClassicSteps,
  kTowerDuel,
  kEndlessTower,
  kShowcase,
  kNarrowWell,
  kWideField,
  kHelperDeep,
  kAvalanche,
  kGhostTurns,
  kSameDealTower,
  kBarStorm,
  kFastLane,
  kMirrorDuel,
  kMarathon,
  kPractice,
  kDesignRows,
};

constexpr int K = kKeep;
// clang-format off
// board, end, fromPlayer, seats, humans, cpus, holdDrop, freeMove, wrap, columns, spawn columns,
// start speed, max speed, speed-step rows, Cascade, PieceOrder, SecondaryPieces, NoRotationBlock,
// TopOutRule, FixedCpuSpeed, SpawnWaits, weights, SetupWords, SetupWords[2] for ListOrder 1.
constexpr VariantDesign kDesigns[kDesignRows] = {
  // Open Match (variants 0 and 1, set-up 1): the player's own seats, movement rule and options;
  // nothing is reset. The game the main menu's first item and the plain start play.
  {K, kEndNone, 1, 0, {0, 0}, {0, 0}, 0, K, 1, kStandardColumns, {K, K, K, K},
   1.0f, 9, 15, K, K, K, K, K, K, K, kStandardWeights, {4, 4, 4, 2, 2, 0, 1, 4}, 4},
  // Classic Steps (set-up 6, 28 rows): one player, whole-cell steps in a ten-column well without
  // wrap, the fall speed rising to 10 every ten rows; the movement rule is held at cell steps.
  {K, kEndNone, 0, 1, {1, 1}, {0, 0}, 0, 0, 0, 10, {3, 3, 3, 3},
   1.0f, 10, 10, K, K, K, K, K, K, K, kStandardWeights, {1, 1, 1, 0, 0, 1, 1, 1}, 1},
  // Tower Duel (set-up 7, 38 rows, camera): two seats, a computer or a second player, on the
  // tower without wrap, spawning apart in columns 2 and 8.
  {K, kEndNone, 0, 2, {1, 2}, {1, 0}, 0, 1, 0, kStandardColumns, {2, 8, K, K},
   1.5f, 9, 12, K, K, K, K, K, K, K, kStandardWeights, {2, 2, 1, 2, 2, 2, 2, 2}, 2},
  // Endless Tower (set-up 8, 38 rows, camera): four seats; a top-out removes the bottom 14 rows
  // and play goes on, the speed rising gently to 7.
  {K, kEndNone, 0, 4, {1, 2}, {3, 2}, 0, 1, 1, kStandardColumns, {K, K, K, K},
   1.0f, 7, 20, K, K, K, K, 2, K, K, kStandardWeights, {4, 4, 1, 2, 2, 4, 4, 4}, 2},
  // Showcase (set-up 9, 48 rows, camera): four computer seats play the deep well by themselves,
  // the camera on the lowest piece; the information page's start.
  {K, kEndNone, 0, 4, {0, 0}, {4, 4}, 0, 1, 1, kStandardColumns, {K, K, K, K},
   2.0f, 10, 10, K, K, K, K, K, K, K, kStandardWeights, {4, 4, 0, 2, 2, 4, 4, 4}, 0},
  // Narrow Well (set-up 10, 28 rows): one player in an eight-column well without wrap, starting
  // at twice the speed.
  {K, kEndNone, 0, 1, {1, 1}, {0, 0}, 0, 1, 0, 8, {2, 2, 2, 2},
   2.0f, 10, 10, K, K, K, K, K, K, K, kStandardWeights, {1, 1, 1, 2, 2, 1, 1, 1}, 1},
  // Wide Field (set-up 11, 28 rows): a twenty-column well with wrap for four seats, each with a
  // spawn column of its own; ListOrder 1 seats four players.
  {K, kEndNone, 0, 4, {1, 4}, {3, 0}, 0, 1, 1, 20, {1, 6, 11, 16},
   1.0f, 9, 15, K, K, K, K, K, K, K, kStandardWeights, {4, 4, 1, 2, 2, 0, 4, 4}, 4},
  // Helping Deep (set-ups 12 and 18, 48 rows; 23 adds the turn rounds): two seats; helper pieces
  // of random types drop in to complete rows for the human seats.
  {K, kEndNone, 0, 2, {1, 2}, {1, 0}, 1, 1, 1, kStandardColumns, {K, K, K, K},
   1.0f, 9, 15, K, K, 2, K, K, K, K, kStandardWeights, {2, 2, 1, 2, 2, 2, 2, 2}, 2},
  // Avalanche (set-ups 13 and 14, 48 rows): three seats in columns 0, 5 and 10; after each clear
  // the loose cells fall and may clear more rows.
  {K, kEndNone, 0, 3, {1, 3}, {2, 0}, 0, 1, 1, kStandardColumns, {0, 5, 10, K},
   1.5f, 9, 10, 1, K, K, K, K, K, K, kStandardWeights, {3, 3, 1, 2, 2, 3, 3, 3}, 3},
  // Ghost Turns (set-up 15, 38 rows): four seats whose turns pass through each other's pieces;
  // no piece pushes another.
  {K, kEndNone, 0, 4, {1, 2}, {3, 2}, 0, 1, 1, kStandardColumns, {K, K, K, K},
   1.0f, 9, 15, K, K, K, 1, K, K, K, kStandardWeights, {4, 4, 1, 2, 2, 4, 4, 4}, 2},
  // Same Deal Tower (set-up 16, 38 rows, one deal for all): four seats get the same piece each
  // round, dealt from a shuffled bag of the seven shapes.
  {K, kEndNone, 0, 4, {1, 2}, {3, 2}, 0, 1, 1, kStandardColumns, {K, K, K, K},
   1.0f, 9, 15, K, 1, K, K, K, K, K, kStandardWeights, {4, 4, 1, 2, 2, 4, 4, 4}, 2},
  // Bar Storm (set-up 17, 48 rows; 21 on 38 rows in turn rounds): two seats; long bars come three
  // times as often as any other shape.
  {K, kEndNone, 0, 2, {1, 2}, {1, 0}, 0, 1, 1, kStandardColumns, {K, K, K, K},
   1.0f, 9, 15, K, K, K, K, K, K, K, kBarWeights, {2, 2, 1, 2, 2, 2, 2, 2}, 2},
  // Fast Lane (set-up 19, 48 rows; 22 in turn rounds): four seats starting at speed 4, the speed
  // rising a sixth of a step with every row cleared, up to 10.
  {K, kEndNone, 0, 4, {1, 2}, {3, 2}, 0, 1, 1, kStandardColumns, {K, K, K, K},
   4.0f, 10, 6, K, K, K, K, K, K, K, kStandardWeights, {4, 4, 1, 2, 2, 4, 4, 4}, 2},
  // Mirror Duel (set-up 20, 28 rows, one deal for all): two seats without wrap, in columns 2 and
  // 8, get the same pieces in the same order from a shuffled bag; a computer seat falls at the
  // fixed speed.
  {K, kEndNone, 0, 2, {1, 2}, {1, 0}, 0, 1, 0, kStandardColumns, {2, 8, K, K},
   1.0f, 9, 15, K, 1, K, K, K, 1, K, kStandardWeights, {2, 2, 1, 2, 2, 2, 2, 2}, 2},
  // Marathon (variant 100, 48 rows, camera): one player down the deep well from a shuffled bag,
  // the speed rising slowly all the way to 10.
  {2, kEndOne, 0, 1, {1, 1}, {0, 0}, 0, 1, 1, kStandardColumns, {K, K, K, K},
   1.0f, 10, 25, K, 1, K, K, K, K, K, kStandardWeights, {1, 1, 1, 2, 2, 1, 1, 1}, 1},
  // Practice (variant 10001, 28 rows): one player, slow and gentle; a top-out removes the bottom
  // 20 rows and play goes on. The information page's practice start.
  {0, kEndOne, 0, 1, {1, 1}, {0, 0}, 0, 1, 1, kStandardColumns, {K, K, K, K},
   1.0f, 4, 30, K, K, K, K, 1, K, K, kStandardWeights, {1, 1, 1, 2, 2, 1, 1, 1}, 1},
};
// clang-format on

void SetIfGiven(int32_t* word, int value) {
  if (value != kKeep) *word = value;
}

// The player's own seat counts made playable: one to four seats, the humans and computers within
// them, and at least one seat that plays.
void NormalisePlayerSeats(GameSettings& options) {
  options.Seats = std::clamp(options.Seats, 1, kMatchSeats);
  options.HumanSeats = std::clamp(options.HumanSeats, 0, options.Seats);
  options.CpuSeats = std::clamp(options.CpuSeats, 0, options.Seats - options.HumanSeats);
  if (options.HumanSeats + options.CpuSeats == 0) options.HumanSeats = 1;
}

void ApplyDesign(CBlockMatch& match, const VariantDesign& row) {
  CPlayfield& field = *match.Playfield;
  GameSettings& options = *field.Settings;
  const int playerFreeMove = options.FreeMove;
  match.SetupMultiRules();

  for (CPiece& piece : match.StagingPieces) piece.HoldDrop = row.holdDrop;
  if (row.seatsFromPlayer) {
    NormalisePlayerSeats(options);
    // The same counts for both list orders (and any other order keeps them anyway).
    const int humans[2] = {options.HumanSeats, options.HumanSeats};
    const int cpus[2] = {options.CpuSeats, options.CpuSeats};
    WriteSeats(match, options.Seats, humans, cpus);
  } else {
    WriteSeats(match, row.seats, row.humans, row.cpus);
  }

  options.FreeMove = row.freeMove == kKeep ? (playerFreeMove ? 1 : 0) : row.freeMove;
  options.ColumnWrap = row.columnWrap;
  field.Columns = std::clamp(row.columns, 4, kColumnFlagCount);
  CentreWell(match);
  for (int i = 0; i < kMatchSeats; ++i)
    if (row.spawnColumns[i] != kKeep)
      match.StagingPieces[i].SpawnColumn = std::clamp(row.spawnColumns[i], 0, field.Columns - 1);
  const int columns = std::clamp(field.Columns, 0, kColumnFlagCount);
  for (CPiece* piece : {match.Pieces[0], &match.StagingPieces[0]})
    std::fill(piece->ColumnFlags, piece->ColumnFlags + columns, 1);

  options.StartFallSpeed = LimitFallSpeed(row.startFallSpeed);
  options.FallSpeed = options.StartFallSpeed;
  options.MaxFallSpeed = std::min(row.maxFallSpeed, static_cast<int>(kFallSpeedCeiling));
  options.SpeedStepRows = std::max(row.speedStepRows, 1);

  if (match.StartResetOptions) {
    SetIfGiven(&options.Cascade, row.cascade);
    SetIfGiven(&options.PieceOrder, row.pieceOrder);
    SetIfGiven(&options.SecondaryPieces, row.secondaryPieces);
    SetIfGiven(&options.NoRotationBlock, row.noRotationBlock);
    SetIfGiven(&options.TopOutRule, row.topOutRule);
  }
  SetIfGiven(&options.FixedCpuSpeed, row.fixedCpuSpeed);
  SetIfGiven(&options.SpawnWaits, row.spawnWaits);
  if (row.weights == kBarWeights && WeightsWereReset(match)) {
    for (int type = 0; type < kPieceTypes; ++type)
      field.PieceWeights[type].Weight = kBarHeavyWeights[type];
    field.ComputePieceRanges();
  }
  WriteSetupWords(match, row.words, row.wordTwoOrderOne);
  match.FrameUpdate = kUpdateMulti;
}

// The variants whose set-up runs its own reset block and end (100 and 10001).
void RunOwnResetAndDesign(CBlockMatch& match, const VariantDesign& row) {
  match.RebuildPending = 0;
  RunResetBlock(match, SetupResetWords{row.board, 0, 0, 0});
  WriteAfterWords(match, SetupAfterWords{0, 0, 0});
  ApplyDesign(match, row);
  EndSetup(match, row.end);
}

// The variant numbers the match knows and the set-up each runs: v runs set-up v for 1 to 37, as
// the variant lists name them; 0, the match's number after construction, shares set-up 1 (the
// player's own match), so a plain start plays what the player chose.
constexpr int kMarathonVariant = 100;
constexpr int kPracticeVariant = 10001;

struct VariantName {
  int variant;
  const char* name;
};
// clang-format off
constexpr VariantName kVariantNames[] = {
  {0, "Open Match"}, {1, "Open Match"}, {2, "Helping Hands"}, {3, "Deep Helpers"},
  {4, "Echo Deep"}, {5, "Own Rules"}, {6, "Classic Steps"}, {7, "Tower Duel"},
  {8, "Endless Tower"}, {9, "Showcase"}, {10, "Narrow Well"}, {11, "Wide Field"},
  {12, "Helping Deep"}, {13, "Avalanche"}, {14, "Avalanche"}, {15, "Ghost Turns"},
  {16, "Same Deal Tower"}, {17, "Bar Storm"}, {18, "Helping Deep"}, {19, "Fast Lane"},
  {20, "Mirror Duel"}, {21, "Bar Storm Rounds"}, {22, "Fast Lane Rounds"},
  {23, "Helping Deep Rounds"}, {24, "Side Seat"}, {25, "Four in Turns"}, {26, "Duel in Turns"},
  {27, "Fair Bag"}, {28, "Echo Bag Tower"}, {29, "Cascade Tower"}, {30, "Cascade Four"},
  {31, "Versus Computer"}, {32, "Crowd Tower"}, {33, "Rounds Tower"}, {34, "Paired Four"},
  {35, "Paired Tower"}, {36, "Same Deal Deep"}, {37, "Wait Your Turn"},
  {kMarathonVariant, "Marathon"}, {kPracticeVariant, "Practice"},
};

// The requests that start a match game, and the variant each starts. Code 34's variants take the
// variant of the same number except where that number's set-up repeats another game (1 plays as
// 0, 14 as 13, 18 as 12) or adds nothing the player could not set (5): those four start four of
// the written-out multi-seat games instead, so every requested game is a game of its own.
struct MatchRequestRow {
  int code;
  int requestVariant;
  int variant;
};
constexpr MatchRequestRow kMatchRequests[] = {
  {34, 0, 0},     // Open Match: the main menu's first item
  {34, 1, 32},    // Crowd Tower
  {34, 2, 2},     // Helping Hands
  {34, 3, 3},     // Deep Helpers: also what the help box prepares in list order 0
  {34, 4, 4},     // Echo Deep
  {34, 5, 25},    // Four in Turns
  {34, 6, 6},     // Classic Steps
  {34, 7, 7},     // Tower Duel
  {34, 8, 8},     // Endless Tower
  {34, 9, 9},     // Showcase: the information page's start, no score table
  {34, 10, 10},   // Narrow Well
  {34, 11, 11},   // Wide Field
  {34, 12, 12},   // Helping Deep
  {34, 13, 13},   // Avalanche
  {34, 14, 33},   // Rounds Tower
  {34, 15, 15},   // Ghost Turns
  {34, 16, 16},   // Same Deal Tower
  {34, 17, 17},   // Bar Storm
  {34, 18, 34},   // Paired Four
  {34, 19, 19},   // Fast Lane
  {34, 20, 20},   // Mirror Duel
  {34, 21, 21},   // Bar Storm Rounds
  {34, 22, 22},   // Fast Lane Rounds
  {34, 100, kMarathonVariant},  // Marathon (main table 32)
  {9, 0, kPracticeVariant},     // Practice: the information page's practice start
  // The main menu's own games: the profile's game is the player's own match (their seats and
  // options); the mini game one player from a shuffled bag on the low well; and a duel with the
  // computer.
  {65, 0, 27},    // Fair Bag: "Mini game", kept in the first mini table
  {67, 0, 0},     // Open Match: a profile's game, and "Surprise me"
  {68, 0, 31},    // Versus Computer: "Versus the computer"
};
// clang-format on

}  // namespace

int SetupForVariant(int variant) {
  if (variant == 0) return 1;
  if (variant >= 1 && variant <= 37) return variant;
  if (variant == kMarathonVariant || variant == kPracticeVariant) return variant;
  return 0;
}

int RunVariantDesign(CBlockMatch& match, int design) {
  if (design < 0 || design >= kDesignRows) return 0;
  ApplyDesign(match, kDesigns[design]);
  return 1;
}

int CBlockMatch::SetupOpenMatch() { return RunVariantDesign(*this, kOpenMatch); }
int CBlockMatch::SetupClassicSteps() { return RunVariantDesign(*this, kClassicSteps); }
int CBlockMatch::SetupTowerDuel() { return RunVariantDesign(*this, kTowerDuel); }
int CBlockMatch::SetupEndlessTower() { return RunVariantDesign(*this, kEndlessTower); }
int CBlockMatch::SetupShowcase() { return RunVariantDesign(*this, kShowcase); }
int CBlockMatch::SetupNarrowWell() { return RunVariantDesign(*this, kNarrowWell); }
int CBlockMatch::SetupWideField() { return RunVariantDesign(*this, kWideField); }
int CBlockMatch::SetupHelperDeep() { return RunVariantDesign(*this, kHelperDeep); }
int CBlockMatch::SetupAvalanche() { return RunVariantDesign(*this, kAvalanche); }
int CBlockMatch::SetupGhostTurns() { return RunVariantDesign(*this, kGhostTurns); }
int CBlockMatch::SetupSameDealTower() { return RunVariantDesign(*this, kSameDealTower); }
int CBlockMatch::SetupBarStorm() { return RunVariantDesign(*this, kBarStorm); }
int CBlockMatch::SetupFastLane() { return RunVariantDesign(*this, kFastLane); }
int CBlockMatch::SetupMirrorDuel() { return RunVariantDesign(*this, kMirrorDuel); }

int CBlockMatch::SetupMarathon(int unused) {
  (void)unused;
  RunOwnResetAndDesign(*this, kDesigns[kMarathon]);
  return 1;
}

int CBlockMatch::SetupPractice(int unused, int unused2) {
  (void)unused;
  (void)unused2;
  RunOwnResetAndDesign(*this, kDesigns[kPractice]);
  return 1;
}

// The end of a fresh start: the staging set goes to the live seats, and the match begins from
// nothing: the speeds stay below 11, the turn rounds start over, every seat may sound its piece
// leaving the well, the badges show again, the bag is new and the first type is drawn, and the
// next spawn starts the seats' clocks. The pieces spawn in the first frame; the game flow changes
// the screen.
void FreshStartEnd(CBlockMatch& match) {
  CPlayfield& field = *match.Playfield;
  GameSettings& options = *field.Settings;
  options.FallSpeed = LimitFallSpeed(options.FallSpeed);
  options.StartFallSpeed = LimitFallSpeed(options.StartFallSpeed);
  // The cap of the speed's rise by cleared rows keeps it below 11 too; an unset cap (0, as the
  // one-seat set-ups leave it) would let it rise without end.
  const int ceiling = static_cast<int>(kFallSpeedCeiling);
  if (options.MaxFallSpeed <= 0 || options.MaxFallSpeed > ceiling) options.MaxFallSpeed = ceiling;
  CopyStagingToSeats(match);
  for (int s = 0; s < kMatchSeats; ++s) {
    match.TurnState[s] = 0;
    match.OutsideSoundArmed[s] = 1;
    match.Pieces[s]->SpawnCopies = 0;
    match.Pieces[s]->SecondaryCount = 0;
    for (CPiece& secondary : match.SeatSecondaries[s]) secondary.Active = 0;
  }
  match.NextTypePending = options.SpawnMode != 0;
  match.CopyRounds = 0;
  for (Sprite& view : match.BadgeViews) view.fade = 0.0f;
  std::fill(std::begin(field.PieceBag), std::end(field.PieceBag), -1);
  field.NextPieceType();
  g_clockRunning = 0;
  g_gameOver = 0;
  g_matchRows = 0;
}

int LookUpMatchGame(int code, int variant, MatchGameStart* start) {
  for (const MatchRequestRow& row : kMatchRequests) {
    if (row.code != code || row.requestVariant != variant) continue;
    if (start) *start = MatchGameStart{row.variant, 1, 1, 0, MatchVariantName(row.variant)};
    return 1;
  }
  return 0;
}

int FindMatchRequest(int variant, int* code, int* requestVariant) {
  for (const MatchRequestRow& row : kMatchRequests) {
    if (row.variant != variant) continue;
    if (code) *code = row.code;
    if (requestVariant) *requestVariant = row.requestVariant;
    return 1;
  }
  return 0;
}

int StartRequestedGame(CBlockMatch* match, int code, int variant) {
  MatchGameStart start;
  if (!match || !LookUpMatchGame(code, variant, &start)) {
    WriteLog("match: request (%d, %d) starts no match game", code, variant);
    return 0;
  }
  match->Variant = start.variant;
  return match->StartMatch(start.resetOptions, start.startKind, start.keepChoices, 0);
}

const char* MatchVariantName(int variant) {
  for (const VariantName& entry : kVariantNames)
    if (entry.variant == variant) return entry.name;
  return "";
}
