// The falling-block match: the four seats' pieces and player records, each seat's secondary pieces,
// the staging copy of the seats that a variant's set-up writes into, the turn rounds, the variant
// number, the camera mode, the autoplay and demo switches, the variant lists and the match's own
// sprites.
//
// A seat is a live piece and a player record: the piece reads its outputs from the record and
// writes its statistics into the record's stats. Seats 0 to HumanSeats - 1 are human, the next
// CpuSeats seats are computer seats (GameSettings).
//
// The start-up makes the match once with new (it holds several hundred pieces: never on the
// stack), sets Playfield, Backdrop and Game, and calls Load, which makes the seats and the sprites.
// The game flow writes Variant and calls StartMatch; the match screen then calls the update that
// FrameUpdate names once a frame.
//
// The members' homes: the object, the seats and loading in Match.cpp; the start and the fixed
// set-ups in MatchStart.cpp; the variants' own set-ups and the variant table in MatchVariants.cpp
// (its data in MatchVariants.h); the frame in MatchFrame.cpp; the camera in MatchCamera.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ControlBindings.h"
#include "ParticleEffect.h"
#include "Piece.h"
#include "Sprite.h"

class CPlayfield;
class CBackdrop;
class CGame;

constexpr int kMatchSeats = kSeatCount;  // 4
constexpr int kSeatSecondaries = 4;
constexpr int kPieceBankRows = 8;
constexpr int kPieceBankColumns = 40;
constexpr int kPieceBankBSize = 200;
constexpr int kVariantListRecords = 24;
constexpr int kColumnClaims = kColumnFlagCount;  // 1,500
constexpr int kMatchFrameWords = 16;
constexpr int kStripViews = 3;
constexpr int kBarSprites = 2;
constexpr int kMarkSprites = 5;
constexpr int kMarkSpritesMade = 3;
constexpr int kIconSprites = 7;
constexpr int kSpinSprites = 2;
constexpr int kBadgeFrames = 3;
// The badge views: one per seat for its human player, then the one every computer seat shows
// (PieceDraw.h's table: a computer seat shows entry kComputerBadgeBase).
constexpr int kBadgeViews = kMatchSeats + 1;

// The lists of variant numbers that Load writes: 93 int32 words. A list ends at its count or at the
// first 0, whichever comes first (the records are zero-filled before they are written).
constexpr int kVariantListA = 35;
constexpr int kVariantListB = 10;
struct VariantListRecord {
  int32_t flag;                  // word 0: 0 or 1
  int32_t listA[kVariantListA];  // words 1-35
  int32_t listB[kVariantListB];  // words 36-45
  int32_t zeroWords[2];          // words 46, 47
  int32_t countA;                // word 48
  int32_t countB;                // word 49
  int32_t extraWords[2];         // words 50, 51 (11 and 21 in records 0 and 1)
  int32_t unwritten[38];         // words 52-89
  int32_t tailWords[3];          // words 90-92
};
static_assert(sizeof(VariantListRecord) == 93 * 4);
static_assert(offsetof(VariantListRecord, listA) == 1 * 4);
static_assert(offsetof(VariantListRecord, listB) == 36 * 4);
static_assert(offsetof(VariantListRecord, countA) == 48 * 4);
static_assert(offsetof(VariantListRecord, countB) == 49 * 4);
static_assert(offsetof(VariantListRecord, extraWords) == 50 * 4);
static_assert(offsetof(VariantListRecord, tailWords) == 90 * 4);

// The update that plays a started match (FrameUpdate).
enum MatchFrameUpdate {
  kUpdateMulti = 1,  // UpdateMulti: one to four seats in one well
  kUpdateSoloA = 2,  // UpdateSoloA: one seat, copies of its own type
  kUpdateSoloB =
      3,  // UpdateSoloB: one seat, copies of random types (seven, the bar twice as often)
  kUpdateSoloC = 4,  // UpdateSoloC: one seat, copies of random types
};

// The camera's latches, one set per update routine (g_cameraLatches[CameraLatchSet]).
enum CameraLatchSetIndex {
  kLatchesMulti = 0,
  kLatchesSoloA = 1,
  kLatchesSoloB = 2,
  kLatchesSoloC = 3,
  kCameraLatchSets = 4,
};
struct CameraLatches {
  int32_t follow;   // the view follows the piece down
  int32_t catchUp;  // the piece got more than two rows below the view's top row
  int32_t settle;   // 0; 1 sinking fast towards the piece; 2 sinking with the piece's own fall
};
// All 0 at program start; StartMatch clears them, so a new match never begins mid-sink.
extern CameraLatches g_cameraLatches[kCameraLatchSets];

// The frame's gravity tick of cell-step play (defined with the frame): the carry StepAccumulate
// keeps for it, and the tick counter, 0 to 998, advanced by 2 per tick modulo 1,000.
extern float g_gravityAccumulator;
extern int32_t g_gravityTicks;

// The start's saved fall speed and scroll words (StartMatch with a startKind other than 1).
extern float g_savedFallSpeed;
extern int32_t g_savedScroll[10];

// The backdrop services the start uses. The backdrop plugs them in at start-up; while a hook is
// not set its step does nothing (and the mode reads as 0).
struct MatchBackdropHooks {
  int (*mode)(CBackdrop* backdrop);                    // the backdrop's mode word
  void (*setFirstLayerY)(CBackdrop* backdrop, int y);  // y of the backdrop's tile layer 0
  void (*rebuild)(CBackdrop* backdrop);                // Release (0, -1), then Build (-1, 0, -1)
};
void SetMatchBackdropHooks(const MatchBackdropHooks& hooks);

// The design size of a well cell (times g_uiScale) and the well's standard width.
constexpr int kDesignCellSize = 20;
constexpr int kStandardColumns = 14;
// Fall speeds stay below 11, so the cell-step gravity divisor 2 x (11 - int(FallSpeed)) is at
// least 2: wherever the match sets a fall speed it is cut to this.
constexpr float kFallSpeedCeiling = 10.0f;
// The design size of the badge (times g_uiScale).
constexpr int kBadgeDesignSize = 24;

class CBlockMatch {
 public:
  // The embedded pieces and records, the particle effect and the defaults: OutsideSoundArmed,
  // Autoplay, the frame words, Variant, CameraMode and Started 0, the set-up words as noted.
  CBlockMatch();
  virtual ~CBlockMatch();
  CBlockMatch(const CBlockMatch&) = delete;
  CBlockMatch& operator=(const CBlockMatch&) = delete;

  // --- The object, the seats and loading (Match.cpp) ---
  // Makes and links the four seats (pieces, shadows, records; seats 0 and 2 spawn in column 1,
  // seats 1 and 3 in column 7, all at row -2; only seat 0's record enabled), wires the secondary
  // pieces, makes the match sprites from their pictures (a missing picture leaves blank frames),
  // fills the badge table and VariantLists. 1, whatever the pictures; 0 only when a seat could not
  // be made (logged), and the start-up must then stop.
  int Load();
  // Gives each seat its own player record and deactivates the pieces; a record among the first
  // Seats that drives a seat outside them gets the seat-slot pair (s, 1, s, 0) first; claims above
  // Seats become 0. 1.
  int AssignSeats();
  // Records 0 to HumanSeats - 1 (at most the fourth), staging then live: enabled, human.
  void SetHumanSeats();
  // Records HumanSeats to 3 disabled, then HumanSeats to HumanSeats + CpuSeats - 1 (at most the
  // fourth) enabled computer seats; staging then live.
  void SetCpuSeats();
  // PairedTypes 1, HoldDrop 1 in the staging pieces, SeatPairRule[seat] = value, SeatPairRuleOn 1.
  // A seat outside 0..3 changes nothing.
  void SetModeFlag(int seat, int value);
  // The seat-slot pair. A seat's slot is its badge: 1 shown over its piece, 0 put away. Query
  // hands over the move of seatA from slotA to slotB when seatA = seatB (0..3), both slots are 0
  // or 1 and the seat is in slotA now: a positive value; anything else hands over 0. Apply makes
  // the move (a shown badge floats over the piece again for its full time); 0 does nothing.
  int32_t QuerySeatSlots(int seatA, int slotA, int seatB, int slotB);
  void ApplySeatSlots(int32_t handOver);
  // The update FrameUpdate names; its result (1). 0 while no match was started.
  int UpdateStartedMatch();
  // The match sprites' surfaces (the start-up calls it before the display goes); the badge table
  // and the records' badges are cleared with them. Load may run again afterwards.
  void ReleaseMatchSprites();

  // --- The start and its fixed set-ups (MatchStart.cpp) ---
  // Clears the well (its whole capacity), the cell records and running effects and the camera,
  // resets the seats, copies them into the staging set, runs the variant's set-up, puts back the
  // player's saved options and hands the staging set to the live seats. resetOptions: the set-up's
  // reset block runs; startKind: 1 a new game (statistics cleared, the fresh-start end), above 0
  // the well is cleared, other than 1 the fall speed and scroll are kept; keepChoices 1: the
  // player's board height, score set and weights stay. 1 when the variant has a set-up, else 0
  // (the common steps and the end still ran).
  int StartMatch(int resetOptions, int startKind, int keepChoices, int spare);
  // The rule set-up of the multi-seat variants: the well by BoardHeight (28 / 38 / 48 rows, the
  // camera on the tall ones), the free-move rule, column wrap, the speeds, the SetupWords. 1.
  int SetupMultiRules();
  // The rule set-ups of the one-seat variants (UpdateSoloA / B / C play them). 1.
  int SetupSoloRulesA();
  int SetupSoloRulesB();
  int SetupSoloRulesC();

  // --- The variants' own set-ups (MatchVariants.cpp; each is a row of the variant table) ---
  int SetupOpenMatch();           // set-up 1: the player's own seats and options, nothing reset
  int SetupClassicSteps();        // set-up 6: whole-cell steps in a ten-column well without wrap
  int SetupTowerDuel();           // set-up 7: two seats on the 38-row tower, no wrap
  int SetupEndlessTower();        // set-up 8: a top-out clears the bottom rows and play goes on
  int SetupShowcase();            // set-up 9: four computer seats play the deep well
  int SetupNarrowWell();          // set-up 10: one seat in an eight-column well, faster
  int SetupWideField();           // set-up 11: four seats in a twenty-column well
  int SetupHelperDeep();          // set-ups 12, 18, 23: helper pieces fill rows for the human seats
  int SetupAvalanche();           // set-ups 13, 14: three seats, loose cells fall after each clear
  int SetupGhostTurns();          // set-up 15: turns pass through the other seats' pieces
  int SetupSameDealTower();       // set-up 16: every seat gets the same piece, from a bag
  int SetupBarStorm();            // set-ups 17, 21: long bars come three times as often
  int SetupFastLane();            // set-ups 19, 22: a fast start and a steep rise
  int SetupMirrorDuel();          // set-up 20: two seats, the same pieces in the same order
  int SetupMarathon(int unused);  // variant 100: one seat, the deep well, slow rise
  int SetupPractice(int unused, int unused2);  // variant 10001: one seat, gentle, play on

  // --- The frame (MatchFrame.cpp) ---
  int UpdateMulti();
  int UpdateSoloA();
  int UpdateSoloB();
  int UpdateSoloC();
  // The first `seats` seats' active pieces, each with its landing preview when its seat is enabled,
  // then the enabled seats' characters (the well is drawn over them afterwards).
  void DrawSeatPieces(int seats);
  // After a move pass of every seat (kind 3 the sideways pass, 1 the fall pass): the pieces push
  // each other apart (CPiece::PushOthers with the kind).
  void EndMovePass(int kind);
  // Once between the sideways pass and the fall pass.
  void BetweenMovePasses();

  // --- The camera (MatchCamera.cpp) ---
  // The camera step on the tall wells, with the latch set CameraLatchSet: picks the followed piece
  // (with followLowest the lowest active enabled piece, human seats first), the camera mode and
  // the spawn row, and scrolls the view (and the backdrop with it) within rows 0..Rows - 28.
  void UpdateCamera(int followLowest);

  // --- Members, in the design's order ---
  CPiece* Pieces[kMatchSeats];                            // made by Load, never freed
  CControlBindings* Players[kMatchSeats];                 // made by Load, never freed
  CPiece SeatSecondaries[kMatchSeats][kSeatSecondaries];  // seat g's piece points at row g
  CPiece PieceBankA[kPieceBankRows][kPieceBankColumns];   // kept for the variants' use
  CPiece PieceBankB[kPieceBankBSize];
  CPiece StagingPieces[kMatchSeats];
  CControlBindings StagingPlayers[kMatchSeats];
  CPlayfield* Playfield = nullptr;
  CControlBindings SecondaryPlayer;  // the one record every secondary piece uses
  CBackdrop* Backdrop = nullptr;
  CGame* Game = nullptr;
  VariantListRecord VariantLists[kVariantListRecords];
  // Set-up words.
  int32_t FrameUpdate = kUpdateMulti;  // the update the started match runs (MatchFrameUpdate)
  int32_t SetupNumber = 0;             // the set-up the last start ran (1..37, 100, 10001); 0 none
  int32_t RebuildPending = 0;          // the reset block changed the board height
  int32_t TurnState[kMatchSeats] = {};
  int32_t NextTypePending = 0;
  int32_t ColumnClaims[kColumnClaims];
  int32_t SecondaryColumnClaims[kColumnClaims];
  int32_t OutsideSoundArmed[kMatchSeats] = {};
  int32_t Autoplay = 0;
  int32_t DemoPlayback = 0;
  int32_t DemoRecord = 0;
  // The sixteen frame words.
  int32_t CameraLatchSet = kLatchesMulti;  // frame word 1: the latch set UpdateCamera uses
  int32_t FrameWords[9] = {};              // frame words 2-10, the frame's own
  float CameraAccumulator = 0.0f;          // frame word 11: the camera's fast-scroll carry
  int32_t FrameWordsLate[5] = {};          // frame words 12-16
  int32_t Variant = 0;
  int32_t CameraMode = 0;  // 0 off; 1, 2, 3 the camera rules
  int32_t Started = 0;
  // More set-up words: the origin shift of a well narrower or wider than the standard one, and
  // the arguments of the start under way, which the set-ups read.
  int32_t ShiftedFromX = -1;  // the layout's OriginX before the shift; -1 none
  int32_t ShiftedToX = -1;    // the OriginX the shift left; -1 none
  int32_t CentreWells = 1;    // set-ups centre a well of another width on the standard one
  int32_t StartResetOptions = 0;
  int32_t StartKind = 0;
  int32_t StartKeepChoices = 0;
  // The match sprites. The views and bars alternate in the design's order (view, bar, view, bar,
  // view); nothing depends on the order in memory.
  Sprite PairSpriteA;
  Sprite PairSpriteB;
  Sprite StripSprite;
  Sprite StripViews[kStripViews];  // shallow copies of StripSprite
  Sprite BarSprites[kBarSprites];
  Sprite MarkSprites[kMarkSprites];  // the first three are made
  Sprite IconSprites[kIconSprites];
  Sprite SpinSprites[kSpinSprites];
  Sprite IconLarge;
  CParticleEffect Effect;
  // More set-up words.
  int32_t EffectWords[2] = {1, 0};
  float EffectSpread = 150.0f;
  int32_t EffectFlags[2] = {1, 1};
  Sprite BadgeSprite;      // three frames: human seats 0 and 2, human seats 1 and 3, computer seats
  int32_t LoadedWord = 0;  // 3 after Load
  int32_t CopyRounds = 0;
  int32_t CopyRoundLimit = 0;
  int32_t LateWords[8] = {};
  // Our own: the badge views the seats' records point at (shallow copies of BadgeSprite, one
  // frame each, each with its own position and fade).
  Sprite BadgeViews[kBadgeViews];
};
