// A well with four seats for the piece tests: a playfield made on the heap with its options, the
// four seats' pieces and their shadows wired to the playfield, to each other and to the seats'
// records (enabled, human). Each seat piece also has its four secondary pieces, wired as the match
// wires them: the playfield, spawn place (0, 0), Seat = the slot, IsShadow, and one record that
// all sixteen share. The piece globals are reset (no spawn hold, the clock running), the
// random generator is seeded and the counter is a fake one at 1,000,000 ticks that moves only
// when told. The options start as the playfield writes them; tests set what they need.
//
// Header-only, so that only the tests that use it link the piece module.
#pragma once

#include <cstring>
#include <memory>

#include "ControlBindings.h"
#include "HostClock.h"
#include "Piece.h"
#include "Playfield.h"
#include "Random.h"
#include "ShapeTable.h"

// Puts a piece into play as `type` in `rotation` at (row, column) with the offsets: the shape's
// rotations (types 0 to 6) or the small shape's mask (7 to 10) with its edge flags, both aligned
// flags set, draw offsets 0; nothing else of a spawn.
inline void PlacePiece(CPiece* piece, int type, int rotation, int row, int column, int subX = 0,
                       int subY = 0) {
  std::memset(piece->Mask, 0, sizeof piece->Mask);
  piece->EdgeRight = piece->EdgeBottom = 0;
  if (type >= 0 && type < kShapeTypes) {
    std::memcpy(piece->RotationMasks, g_shapeTable[type], sizeof piece->RotationMasks);
    CopyShapeRotation(type, rotation, piece->Mask);
  } else if (type == 7) {
    piece->Mask[0] = piece->Mask[1] = piece->Mask[2] = 1;
    piece->EdgeRight = piece->EdgeBottom = 1;
  } else if (type == 8 || type == 9) {
    piece->Mask[0] = 1;
    piece->EdgeRight = piece->EdgeBottom = type == 8;
  } else if (type == 10) {
    piece->Mask[0] = piece->Mask[1] = piece->Mask[4] = piece->Mask[5] = 1;
  }
  piece->Type = type;
  piece->Rotation = rotation;
  piece->ComputeColumnBottom();
  piece->SetCell(row, column, subX, subY);
  piece->Active = 1;
  piece->AlignedX = piece->AlignedY = 1;
  piece->DrawOffsetX = piece->DrawOffsetY = 0;
}

class CSeatsFixture {
 public:
  explicit CSeatsFixture(int rows = 20, int columns = 10, int cellSize = 20)
      : playfield_(std::make_unique<CPlayfield>()),
        pieces_(std::make_unique<CPiece[]>(kSeatCount)),
        shadows_(std::make_unique<CPiece[]>(kSeatCount)),
        controls_(std::make_unique<CControlBindings[]>(kSeatCount)),
        secondaries_(std::make_unique<CPiece[]>(kSeatCount * kSeatCount)),
        secondaryPlayer_(std::make_unique<CControlBindings>()) {
    playfield_->Rows = rows;
    playfield_->Columns = columns;
    playfield_->CellSize = cellSize;
    g_holdSpawns = 0;
    g_clockRunning = 1;
    g_gameOver = 0;
    g_matchRows = 0;
    g_rowsRemoved = 0;
    SeedGameRandom(12345);
    HostUseFakeClock(1000000, 0);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      CControlBindings& record = controls_[seat];
      record.recordIndex = record.seatIndex = seat;
      record.enabled = 1;
      for (CPiece* piece : {&pieces_[seat], &shadows_[seat]}) {
        piece->Playfield = playfield_.get();
        piece->Seat = seat;
        piece->Controls = &record;
        piece->AutoplayWord = &autoplay;
        piece->Shadow = &shadows_[seat];
        for (int other = 0; other < kSeatCount; ++other) piece->Pieces[other] = &pieces_[other];
      }
      shadows_[seat].IsShadow = 1;
      for (int slot = 0; slot < kSeatCount; ++slot) {
        CPiece& secondary = secondaries_[seat * kSeatCount + slot];
        secondary.Playfield = playfield_.get();
        secondary.SpawnColumn = 0;
        secondary.SpawnRow = 0;
        secondary.Seat = slot;
        secondary.Controls = secondaryPlayer_.get();
        secondary.IsShadow = 1;
        secondary.AutoplayWord = &autoplay;
        pieces_[seat].Secondaries[slot] = &secondary;
      }
    }
  }
  ~CSeatsFixture() { HostUseRealClock(); }
  CSeatsFixture(const CSeatsFixture&) = delete;
  CSeatsFixture& operator=(const CSeatsFixture&) = delete;

  CPlayfield& playfield() { return *playfield_; }
  GameSettings& settings() { return *playfield_->Settings; }
  CPiece& piece(int seat) { return pieces_[seat]; }
  CPiece& shadow(int seat) { return shadows_[seat]; }
  CControlBindings& controls(int seat) { return controls_[seat]; }
  CPiece& secondary(int seat, int slot) { return secondaries_[seat * kSeatCount + slot]; }
  CControlBindings& secondaryPlayer() { return *secondaryPlayer_; }

  int32_t Cell(int row, int column) const {
    if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns) return 0;
    return playfield_->Grid[row * kGridColumns + column];
  }
  void SetCell(int row, int column, int32_t value) {
    if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns) return;
    playfield_->Grid[row * kGridColumns + column] = value;
  }
  void FillRow(int row, int32_t value) {
    for (int column = 0; column < playfield_->Columns; ++column) SetCell(row, column, value);
  }
  void FillColumn(int column, int32_t value) {
    for (int row = 0; row < playfield_->Rows; ++row) SetCell(row, column, value);
  }

  CPiece& Place(int seat, int type, int rotation, int row, int column, int subX = 0, int subY = 0) {
    PlacePiece(&pieces_[seat], type, rotation, row, column, subX, subY);
    return pieces_[seat];
  }

  int32_t autoplay = 0;

 private:
  std::unique_ptr<CPlayfield> playfield_;
  std::unique_ptr<CPiece[]> pieces_;
  std::unique_ptr<CPiece[]> shadows_;
  std::unique_ptr<CControlBindings[]> controls_;
  std::unique_ptr<CPiece[]> secondaries_;
  std::unique_ptr<CControlBindings> secondaryPlayer_;
};
