// The falling piece's data, spawning, board writes, positions and timers.
#include "Piece.h"

#include <cstdlib>
#include <cstring>

#include "ControlBindings.h"
#include "PieceGrid.h"
#include "Random.h"
#include "ShapeTable.h"
#include "Timing.h"
#include "Wrap.h"

int32_t g_holdSpawns = 0;
int32_t g_clockRunning = 0;
int64_t g_clockStartStamp = 0;
int32_t g_gameOver = 0;
int32_t g_matchRows = 0;
int32_t g_seatZeroFrames = 0;
int32_t g_rowsRemoved = 0;

namespace {

constexpr int kLastPieceType = 10;
constexpr int kFirstSmallType = 7;
constexpr int kMaskSide = 4;

// Wells of these heights top out at row 10, every other well at row 0.
constexpr int kDeepTopOutRow = 10;
constexpr int kDeepWellRowsA = 38;
constexpr int kDeepWellRowsB = 48;
// The rows that top-out rules 1, 2 and 3 take off the bottom of the well.
constexpr int kTopOutRemovedRows[4] = {0, 20, 14, 8};

// The computer seats' drop bonus: below the first fall speed it is drawn from the soft-drop
// speed, below the second from 2..6, above it from 1..3; every bonus gets a random hundredth part.
constexpr float kSlowFallLimit = 3.0f;
constexpr float kMediumFallLimit = 6.0f;
constexpr float kBonusFraction = 0.01f;
// The draw divides by half the soft-drop speed, so the speed it uses is never below 2.
constexpr int kLowestBonusSoftDrop = 2;
constexpr int kHighestSoftDropSpeed = 15;

constexpr int kIdleAnimation = 3;  // the character's first idle animation
constexpr int kIdlePose = 6;
constexpr int kPlacedCellState = 6;
constexpr int kSteerChooseDirection = 6;
constexpr int kFullContacts = 4;

// The integer part of a speed, kept in the int range for any float value.
int32_t WholePart(float value) {
  if (!(value > 0.0f)) return 0;
  if (value >= 1.0e9f) return 1000000000;
  return static_cast<int32_t>(value);
}

int ValidSlot(int slot) { return slot >= 0 && slot < kPieceTimerSlots; }

void ColumnBottomOf(const int32_t* mask, int32_t* bottom) {
  for (int j = 0; j < kMaskSide; ++j) {
    bottom[j] = -1;
    for (int i = 0; i < kMaskSide; ++i)
      if (mask[i * kMaskSide + j] != 0) bottom[j] = i;
  }
}

// Binds a cell record to the tile sprite of `value`, frame 0.
void BindCell(CPlayfield* playfield, SpriteInstance* record, int value) {
  InitSpriteInstance(TileSpriteOf(playfield, value), record);
  SetSpriteInstanceFrame(record, 0);
}

}  // namespace

const GameSettings& NoGameSettings() {
  static const GameSettings none{};
  return none;
}

CPiece::CPiece()
    : ClockStarted(0),
      Scored(0),
      SecondaryMode(0),
      PairedState(0),
      TimerStart{},
      TimerEnd{},
      TimerSeconds{},
      Active(0),
      TrialSubX(0),
      TrialSubY(0),
      SpawnCopies(0),
      BlockColumn(0),
      BlockRow(0),
      Column(0),
      Row(0),
      SubX(0),
      SubY(0),
      PositionWords{},
      EdgeRight(0),
      EdgeBottom(0),
      Seat(0),
      SlideState(0),
      SideHoldFrames(0),
      DrawOffsetX(0),
      DrawOffsetY(0),
      StrictCells(0),
      Type(0),
      IsShadow(0),
      Rotation(0),
      SpawnColumn(0),
      SpawnRow(0),
      SpawnWords{},
      SideStep(0),
      FallStep(0),
      ThirdStep(0),
      SecondaryCount(0),
      SecondaryActive(0),
      Mask{},
      RotationMasks{},
      LandingMarks{},
      StackTop(0),
      HoldDrop(0),
      Playfield(nullptr),
      ColumnClaims(nullptr),
      ColumnBottom{-1, -1, -1, -1},
      Controls(nullptr),
      Pieces{},
      Secondaries{},
      Shadow(nullptr),
      Blocker(nullptr),
      Character{},
      Cells{},
      SteerState(0),
      SteerFlags(0),
      TargetChosen(0),
      TargetColumn(0),
      TargetRotation(0),
      BestScore{},
      BestRotation{},
      BestTopRow{},
      BestFloorContacts{},
      CandidateScore{},
      BestRows{},
      SearchColumn(0),
      SearchRotation(0),
      CpuDropBonus(0.0f),
      DropDelayRows(0),
      TargetMaskBottom{},
      ColumnFlags{},
      ThirdCarry(0.0f),
      SideCarry(0.0f),
      FallCarry(0.0f),
      BlinkCarry(0.0f),
      LockDelay(0.0f),
      DropHold(0.0f),
      SoftDropBoost(0.0f),
      OverlapCells{},
      PushDirection(0),
      AutoplayWord(nullptr),
      Rotating(0),
      DeepestTop(0),
      TimerColumnDistance(0),
      TimerColumns{},
      PieceCellSize(20),
      LastRows(1),
      AlignedX(0),
      AlignedY(0),
      LandingSoundArmed(0),
      Sliding(0),
      AlignDirection(0),
      SideRepeat(0),
      TurnRepeat(0),
      SlideCount(0),
      TurnSoundArmed(0),
      ReverseOnce(0),
      Overshoot(0),
      SpawnRefusals(0),
      SidePressFrames(0),
      TapStep(0) {
  // A cleared landing mark is a free one (row -1): a zero record would mark cell (0, 0).
  for (LandingMark& mark : LandingMarks) mark.column = mark.row = -1;
}

CPiece::~CPiece() = default;

int CPiece::Spawn(int type, int check) {
  if (g_holdSpawns) return 1;
  if (!Playfield) return 0;
  GameSettings* settings = Playfield->Settings;
  const int rows = WellRows(Playfield);
  const int columns = WellColumns(Playfield);

  // The top-out, checked as the next piece comes into play.
  if (check == 1 && settings) {
    const int topRow =
        Playfield->Rows == kDeepWellRowsA || Playfield->Rows == kDeepWellRowsB ? kDeepTopOutRow : 0;
    for (int column = 0; column < columns; ++column) {
      const int index = WellCellIndex(Playfield, topRow, column);
      if (index < 0 || Playfield->Grid[index] <= 0) continue;
      const int rule = settings->TopOutRule;
      if (rule == 0) {
        // Every further occupied cell repeats the same settings.
        Playfield->ScreenMode = 8;
        settings->SoundRequest[kSoundTopOut] = kRequestStart;
        g_gameOver = 1;
        g_clockRunning = 0;
        g_matchRows = 0;
      } else if (rule >= 1 && rule <= 3) {
        // The bottom rows go once; a well shallower than the rule's count loses all its rows.
        const int first = rows - kTopOutRemovedRows[rule] > 0 ? rows - kTopOutRemovedRows[rule] : 0;
        for (int row = first; row < rows; ++row) {
          for (int clear = 0; clear < columns; ++clear)
            Playfield->Grid[WellCellIndex(Playfield, row, clear)] = 0;
          RemoveRow(row);
        }
        break;
      }
    }
  }

  const int drawn = type < 0;
  if (drawn) type = Playfield->CurrentPieceType;
  // Types 0 to 6 are the shapes and 7 to 10 the small shapes; nothing else has a mask or a
  // character to bind.
  if (type < 0 || type > kLastPieceType) return 0;

  if (g_clockRunning == 0) {
    g_clockStartStamp = ReadTimeStampValue();
    if (Controls) Controls->stats.gameStartStamp = g_clockStartStamp;
    ClockStarted = 1;
    g_clockRunning = 1;
    return 1;
  }

  if (type >= kFirstSmallType) {
    std::memset(Mask, 0, sizeof Mask);
    if (type == 7) {
      Mask[0] = Mask[1] = Mask[2] = 1;
    } else if (type == 10) {
      Mask[0] = Mask[1] = Mask[kMaskSide] = Mask[kMaskSide + 1] = 1;
    } else {
      Mask[0] = 1;
    }
    EdgeRight = EdgeBottom = type == 7 || type == 8;
    ComputeColumnBottom();
    Active = 1;
    DrawOffsetX = DrawOffsetY = 0;
    Row = SpawnRow;
    Column = SpawnColumn;
    SubX = SubY = 0;
    Type = type;
    AlignedX = AlignedY = 1;
    if (type >= 8) PieceCellSize = Playfield->CellSize;
    return 1;
  }

  std::memcpy(RotationMasks, g_shapeTable[type], sizeof RotationMasks);
  SoftDropBoost = 0.0f;
  TapStep = 0;  // a tap meant for the piece before
  Rotation = 0;
  CopyRotationMask(0, Mask, 1);
  Row = SpawnRow;
  Column = SpawnColumn;
  SubX = SubY = 0;
  EdgeRight = EdgeBottom = 0;

  const int seats = SeatsInPlay(Playfield);
  if (check == 1 && !IsShadow) {
    for (int seat = 0; seat < seats; ++seat) {
      CPiece* other = Pieces[seat];
      if (seat == Seat || !other || other == this) continue;
      if (OverlapsPiece(other, 8) == 0) return 0;
    }
  }
  if (settings && settings->SpawnWaits && check == 1 && !IsShadow) {
    for (int seat = 0; seat < seats; ++seat) {
      const CPiece* other = Pieces[seat];
      if (seat == Seat || !other || other == this) continue;
      if (other->Active && other->Row < 3) {
        Row = SpawnRow;
        return 0;
      }
    }
  }

  DrawOffsetX = DrawOffsetY = 0;
  Active = 1;
  Type = type;
  AlignedX = AlignedY = 1;
  InitSpriteInstance(&Playfield->CharacterSprites[type], &Character);
  SetSpriteInstanceFrame(&Character, kIdleAnimation);
  Character.sequencePosition = 0;
  Character.frameCounter = 0;
  Character.pose = kIdlePose;
  StrictCells = 0;
  FallStep = settings ? WholePart(settings->FallSpeed) : 0;
  LandingSoundArmed = 1;
  Sliding = 0;
  for (LandingMark& mark : LandingMarks) {
    mark.column = mark.row = -1;
    for (int32_t& word : mark.words) word = -1;
  }

  if (check == 1 && !IsShadow) SearchPlacement(0, -1);

  // A drawn type whose best place rests on fewer than four cells is put back for another, but
  // only so many times in a row.
  if (!IsShadow && drawn && TargetColumn >= 0 && TargetColumn < kSearchColumns &&
      BestFloorContacts[TargetColumn] < kFullContacts) {
    if (SpawnRefusals < kMaxSpawnRefusals) {
      ++SpawnRefusals;
      Active = 0;
      Playfield->NextPieceType();
      return 0;
    }
  }
  SpawnRefusals = 0;

  SideCarry = FallCarry = BlinkCarry = 0.0f;
  SteerState = kSteerChooseDirection;

  if (settings) {
    if (settings->FixedCpuSpeed && Seat != 0) {
      CpuDropBonus = 0.0f;
    } else if (settings->FallSpeed < kSlowFallLimit) {
      const int softDrop = settings->SoftDropSpeed > kLowestBonusSoftDrop ? settings->SoftDropSpeed
                                                                          : kLowestBonusSoftDrop;
      const int r = GameRandom() % (softDrop / 2);
      CpuDropBonus = static_cast<float>(r < softDrop / 3 ? r + softDrop / 3 : r);
    } else if (settings->FallSpeed < kMediumFallLimit) {
      CpuDropBonus = static_cast<float>(GameRandom() % 5 + 2);
    } else {
      CpuDropBonus = static_cast<float>(GameRandom() % 3 + 1);
    }
    CpuDropBonus += static_cast<float>(GameRandom() % 100) * kBonusFraction;
  }

  if (drawn) Playfield->NextPieceType();

  SecondaryMode = 0;
  PairedState = 0;
  if (settings && settings->SoftDropSpeed > kHighestSoftDropSpeed)
    settings->SoftDropSpeed = kHighestSoftDropSpeed;
  return 1;
}

void CPiece::CopyRotationMask(int rotation, int32_t* destination, int withCells) {
  if (!destination || rotation < 0 || rotation >= kShapeRotations) return;
  for (int i = 0; i < kMaskSide; ++i)
    for (int j = 0; j < kMaskSide; ++j)
      destination[i * kMaskSide + j] = RotationMasks[ShapeEntry(rotation, i, j)];
  if (withCells == 1) {
    for (int cell = 0; cell < kPieceMaskCells; ++cell)
      if (destination[cell] > 0) BindCell(Playfield, &Cells[cell], destination[cell]);
  }
  ColumnBottomOf(destination, ColumnBottom);
}

void CPiece::ComputeColumnBottom() { ColumnBottomOf(Mask, ColumnBottom); }

void CPiece::WriteToBoard(int withCells) {
  const int columns = WellColumns(Playfield);
  if (columns < 1) return;
  for (int i = 0; i < kMaskSide; ++i) {
    for (int j = 0; j < kMaskSide; ++j) {
      const int32_t value = Mask[i * kMaskSide + j];
      if (value == 0 || Column + j < 0) continue;
      const int index = WellCellIndex(Playfield, Row + i, PositiveModulo(Column + j, columns));
      if (index < 0) continue;
      Playfield->Grid[index] = value;
      if (withCells) {
        SpriteInstance& record = g_cellSprites[index];
        InitSpriteInstance(TileSpriteOf(Playfield, value), &record);
        record.cellState = kPlacedCellState;
        record.frameCounter = 0;
        SetSpriteInstanceFrame(&record, 0);
      }
    }
  }
}

void CPiece::EraseFromBoard() {
  const int columns = WellColumns(Playfield);
  if (columns < 1) return;
  for (int i = 0; i < kMaskSide; ++i) {
    for (int j = 0; j < kMaskSide; ++j) {
      if (Mask[i * kMaskSide + j] == 0 || Column + j < 0) continue;
      const int index = WellCellIndex(Playfield, Row + i, PositiveModulo(Column + j, columns));
      if (index >= 0) Playfield->Grid[index] = 0;
    }
  }
}

void CPiece::SetCell(int row, int column, int subX, int subY) {
  Row = row;
  Column = column;
  SubX = subX;
  SubY = subY;
}

void CPiece::GetPixelPosition(int* x, int* y) const {
  if (!Playfield) return;
  const CPlayfield& field = *Playfield;
  const int cell = field.CellSize;
  const float scale =
      PieceCellSize != 0 ? static_cast<float>(cell) / static_cast<float>(PieceCellSize) : 1.0f;
  const int dx = static_cast<int>(static_cast<float>(SubX) * scale);
  const int dy = static_cast<int>(static_cast<float>(SubY) * scale);
  const int columnStep = SubX > 0 ? -1 : SubX < 0 ? 1 : 0;
  const int rowStep = SubY > 0 ? -1 : SubY < 0 ? 1 : 0;
  // The remainder keeps the sign: a piece left of the view is drawn left of the origin.
  int column = Column + columnStep - field.ScrollColumn;
  if (field.Columns > 0) column %= field.Columns;
  if (x) *x = column * cell + dx - field.ScrollSubX + field.OriginX + DrawOffsetX;
  if (y)
    *y = (Row + rowStep - field.ScrollRow) * cell + dy - field.ScrollSubY + field.OriginY +
         DrawOffsetY;
}

int CPiece::SetPixelPosition(int x, int y) {
  if (!Playfield || Playfield->CellSize < 1) return Row;
  const int cell = Playfield->CellSize;
  // Clamped after the origin is taken off, so that a point left of or above the well lands in its
  // first column or row instead of before it.
  x -= Playfield->OriginX;
  y -= Playfield->OriginY;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  Row = y / cell;
  SubY = y % cell;
  if (SubY > 0) ++Row;
  Column = x / cell;
  SubX = x % cell;
  if (SubX > 0) ++Column;
  return Row;
}

void CPiece::StartTimer(int slot) {
  if (!ValidSlot(slot)) return;
  TimerColumns[slot] = Column;
  TimerColumnDistance = 0;
  TimerStart[slot] = ReadTimeStampValue();
}

int CPiece::ElapsedSeconds(int slot) {
  if (!ValidSlot(slot)) return 0;
  TimerColumnDistance = std::abs(Column - TimerColumns[slot]);
  TimerEnd[slot] = ReadTimeStampValue();
  const int64_t frequency = g_counterFrequency > 0 ? g_counterFrequency : 1;
  TimerSeconds[slot] =
      static_cast<float>(static_cast<double>(TimerEnd[slot] - TimerStart[slot]) / frequency);
  return TimerColumnDistance;
}
