// The falling piece of one seat: a mask of up to 4 x 4 cells in one of four rotations, placed on a
// playfield's grid by a column, a row and a pixel offset inside the cell.
//
// Position convention: an offset of 0 puts mask cell (0, 0) exactly on grid cell (Row, Column). A
// positive offset d means the piece stands between the previous cell and this one, d pixels past
// the previous cell (pixel x = (Column - 1) * CellSize + d); a negative offset d means it stands
// between this cell and the next, |d| pixels before the next one (pixel x = (Column + 1) *
// CellSize + d). Rows alike. A piece between two cells touches both in the collision tests. With
// ColumnWrap on, columns are taken modulo Columns.
//
// The pieces are made once by the match and reused for every match; the card games and the piece
// pair use the small shapes 7 to 10 as placeable grid objects.
//
// The members' homes: the data, spawning, board writes, positions and timers are in Piece.cpp;
// moving, turning and the collision tests in PieceMotion.cpp; the per-frame actions, locking, rows
// and scoring in PieceActions.cpp and PieceRows.cpp; drawing in PieceDraw.cpp; the computer player
// in PieceSearch.cpp (the search), PieceTargets.cpp (the target choice), PieceSteering.cpp and
// PiecePush.cpp, with its column rules and step display in PieceSearch.h; the secondary pieces in
// PieceSecondaries.cpp. PieceGrid.h is what they read of the playfield, with every index checked.
#pragma once

#include <cstdint>

#include "HostSurface.h"
#include "SpriteInstance.h"

class CPlayfield;
class CControlBindings;

constexpr int kPieceTimerSlots = 10;
constexpr int kPieceMaskCells = 16;
constexpr int kSearchColumns = 60;   // the computer player's search covers wells of up to 60 columns
constexpr int kSeatCount = 4;
constexpr int kColumnFlagCount = 1500;
// A drawn type whose best placement rests on fewer than four cells is refused and another drawn;
// after this many refusals in a row the next drawn type is taken whatever it rests on, so that no
// set of piece weights can keep a seat without a piece.
constexpr int kMaxSpawnRefusals = 8;

// Directions of CPiece::Move, and the extra kinds of CPiece::CanMove.
enum PieceDirection { kMoveDown = 1, kMoveUp = 2, kMoveLeft = 3, kMoveRight = 4 };
constexpr int kCanMoveGrid = 6;  // the grid test at the current position
constexpr int kCanMoveTurn = 7;  // a turn to the next rotation
// CPiece::RotateMask operations.
constexpr int kRotateNext = 9;
constexpr int kRotatePrevious = 10;
// CPiece::Act actions.
constexpr int kActFall = 1;
constexpr int kActLeft = 3;
constexpr int kActRight = 4;
constexpr int kActTurn = 7;

// A grid cell the landing preview marks; row -1 marks a free record.
struct LandingMark {
  int32_t column;
  int32_t row;
  int32_t words[8];
};

class CPiece {
 public:
  CPiece();
  virtual ~CPiece();
  CPiece(const CPiece&) = default;
  CPiece& operator=(const CPiece&) = default;  // copies every member

  // Data, spawning, board writes, positions and timers.
  int Spawn(int type, int check);
  void CopyRotationMask(int rotation, int32_t* destination, int withCells);
  void WriteToBoard(int withCells);
  void EraseFromBoard();
  void SetCell(int row, int column, int subX, int subY);
  void GetPixelPosition(int* x, int* y) const;
  int SetPixelPosition(int x, int y);
  void StartTimer(int slot);
  int ElapsedSeconds(int slot);
  void ComputeColumnBottom();

  // Moving, turning and the collision tests.
  int Move(int direction, int pixels, int trial);
  int CanMove(int kind, int amount, int unused = 0);
  int RotateMask(int op, int unused = 0);
  int OverlapsPiece(CPiece* other, int mode);
  int OverlapsAnyPiece(int kind, int amount);
  int ResolveOverlap(CPiece* other, int kind, int amount);
  int IsApart(int x1, int y1, int x2, int y2, int size) const;
  int IsCellFree(int row, int column) const;
  int IsOutsideBoard() const;
  int DropDistance(int direction) const;

  // Per-frame actions, locking, rows and scoring.
  int UpdateTimers();
  int Act(int action);
  int Lock(int count);
  int IsRowFull(int row) const;
  int RemoveRow(int row);
  int CountFullRows(int remove);
  int RemoveFullRows();
  int IsColumnSolid(int row, int column) const;
  int RecordClearStats(int rows);

  // Drawing; a null target is the back buffer.
  int Draw(HostSurface* target);
  void DrawShadow(HostSurface* target);
  int DrawCharacter();
  int DrawCells();

  // The computer player.
  int SearchPlacement(int stepDisplay, int window);
  int LookAhead();
  int ResetSearchTables();
  int ChooseCpuTarget(int first, int end);
  int SteerCpu(int simple);
  int TryPush(int column, int rotation);
  int IsWellSupported();
  int CanFallUntilTouch(CPiece* other);
  int PushOthers(int kind);
  int PushHelper(int direction, CPiece* other);
  int AlwaysTrue(int, int);

  // The secondary pieces.
  int ChooseNextTypes();
  int ChooseNextTypesPaired();
  int SpawnSecondary(CPiece* main, int type, int placeAboveLanding, int checkOthers, int narrow);
  int StepSecondary(int showLanding, int draw);
  int StepSecondaries();
  int UpdateSecondaries(int checkOthers, int showLanding);
  int DrawSecondaries(HostSurface* target);
  int ClearSecondaries();

  int32_t ClockStarted;  // 1 once the spawn that started the seat's clock has run
  int32_t Scored;        // 1 once the scoring has run for this piece
  int32_t SecondaryMode;
  int32_t PairedState;
  int64_t TimerStart[kPieceTimerSlots];
  int64_t TimerEnd[kPieceTimerSlots];
  float TimerSeconds[kPieceTimerSlots];
  int32_t Active;
  int32_t TrialSubX, TrialSubY;  // offsets saved during a trial move
  int32_t SpawnCopies;           // the one-seat updates ask for own-type secondary pieces
  int32_t BlockColumn, BlockRow; // the grid cell that failed the last grid test
  int32_t Column, Row, SubX, SubY;
  int32_t PositionWords[6];      // kept and copied with the position
  int32_t EdgeRight, EdgeBottom; // half-cell tolerance of the edge cells (types 7 and 8)
  int32_t Seat;
  int32_t SlideState;            // 0 a sideways key held, 1 none or a slide may drop, 2 steered
  int32_t SideHoldFrames;        // frames a sideways key has been held, up to 200
  int32_t DrawOffsetX, DrawOffsetY;
  int32_t StrictCells;           // any non-zero grid value blocks
  int32_t Type;                  // 0..6 the seven shapes, 7..10 the small shapes
  int32_t IsShadow;
  int32_t Rotation;
  int32_t SpawnColumn, SpawnRow;
  int32_t SpawnWords[8];
  int32_t SideStep, FallStep, ThirdStep;  // whole pixels of this frame's motions
  int32_t SecondaryCount;
  int32_t SecondaryActive;
  int32_t Mask[kPieceMaskCells];      // row-major; 0 empty, else the cell's tile value
  int32_t RotationMasks[64];          // rotation r, row i, column j at i * 16 + r * 4 + j
  LandingMark LandingMarks[4];
  int32_t StackTop;                   // the highest occupied row after the last lock
  int32_t HoldDrop;
  CPlayfield* Playfield;
  int32_t* ColumnClaims;              // the match's table of column claims
  int32_t ColumnBottom[4];            // per mask column the lowest row with a cell, -1 empty
  CControlBindings* Controls;
  CPiece* Pieces[kSeatCount];         // the four seats' pieces, this one at index Seat
  CPiece* Secondaries[kSeatCount];
  CPiece* Shadow;
  CPiece* Blocker;                    // the other piece that failed the last piece test
  SpriteInstance Character;           // the carrying character that draws the piece
  SpriteInstance Cells[kPieceMaskCells];

  // The computer player's search state.
  int32_t SteerState;   // 6 choose the direction next, 3 going left, 4 going right
  int32_t SteerFlags;   // 1 right, 2 left, 4 dropping, 8 fresh target
  int32_t TargetChosen;
  int32_t TargetColumn, TargetRotation;
  int32_t BestScore[kSearchColumns];
  int32_t BestRotation[kSearchColumns];
  int32_t BestTopRow[kSearchColumns];
  int32_t BestFloorContacts[kSearchColumns];
  int32_t CandidateScore[4][kSearchColumns];
  int32_t BestRows[kSearchColumns];
  int32_t SearchColumn, SearchRotation;
  float CpuDropBonus;
  int32_t DropDelayRows;
  int32_t TargetMaskBottom[4];
  int32_t ColumnFlags[kColumnFlagCount];

  float ThirdCarry, SideCarry, FallCarry, BlinkCarry;  // fractional pixels carried between frames
  float LockDelay;      // time spent sliding on the stack before locking
  float DropHold;
  float SoftDropBoost;
  int32_t OverlapCells[4];  // the cells (row, column of the other piece, then of this) last found
  int32_t PushDirection;    // 3 or 4: the way the other piece would be pushed
  int32_t* AutoplayWord;    // the match's autoplay word: no statistics while it is non-zero
  int32_t Rotating;
  int32_t DeepestTop;
  int32_t TimerColumnDistance;
  int32_t TimerColumns[kPieceTimerSlots];
  int32_t PieceCellSize;    // the cell size SubX and SubY are counted in (20 after construction)
  int32_t LastRows;         // rows cleared by the last lock that cleared any (1 after construction)
  int32_t AlignedX, AlignedY;
  int32_t LandingSoundArmed;
  int32_t Sliding;
  int32_t AlignDirection;
  int32_t SideRepeat;
  int32_t TurnRepeat;
  int32_t SlideCount;
  int32_t TurnSoundArmed;
  int32_t ReverseOnce;
  int32_t Overshoot;        // the signed sideways motion of the last move
  int32_t SpawnRefusals;    // drawn types refused in a row by the resting-cells rule
  // A quick tap of a sideways key: the frames the current sideways press has been held (0 while
  // none is), and the first step of a press of two frames or more that has not been made yet
  // (kActRight or kActLeft; 0 none). The turn action keeps that output on after the key is let go
  // until the step is made or blocked, so a tap is never lost to the first step's wait.
  int32_t SidePressFrames;
  int32_t TapStep;
};

// Globals of the pieces.
extern int32_t g_holdSpawns;     // while non-zero every spawn does nothing
extern int32_t g_clockRunning;   // 0: the next spawn starts the seat's clock
extern int64_t g_clockStartStamp;  // the counter when the clock last started: every seat's first
                                   // lock of a game is timed from it
extern int32_t g_gameOver;       // set by a top-out under rule 0
extern int32_t g_matchRows;      // rows cleared since the last top-out
extern int32_t g_seatZeroFrames;
extern int32_t g_rowsRemoved;
