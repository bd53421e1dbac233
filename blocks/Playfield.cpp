/*
 * Builds a playfield with its default view, piece weights and own options record, and picks the
 * type of the next piece. The choice lands in CurrentPieceType and comes from a bag or a weighted
 * draw, as the options in force say. The weighted draw works on stored ranges, so a change of
 * weights takes effect only once the ranges are computed again. Two lookups turn a row and column
 * into a bounds-checked pointer to that cell's effect or fall offset.
 */
#include "Playfield.h"

#include <cstring>

#include "Random.h"

SpriteInstance g_cellSprites[kGridCells];
CPlayfield g_playfield;

namespace {

constexpr int kDefaultWeight = 14;
constexpr int kResetWeights[kPieceTypes] = {20, 14, 14, 14, 14, 14, 14};

}  // namespace

CPlayfield::CPlayfield()
    : ScreenMode(1),
      ListOrder(0),
      TileSet(0),
      Rows(28),
      Columns(14),
      CellSize(20),
      PieceStyle(3),
      ScreenHeight(0),
      ScreenWidth(0),
      OriginX(260),
      OriginY(20),
      CurrentPieceType(0),
      AnimatedTiles(1),
      SheetType(0),
      PieceWeights{},
      CellFallOffset{},
      RowFallOffset{},
      ActiveCellEffects(0),
      LowestEffectCount(9999),
      RowSpeedMode(0),
      RowSpeedValue(0),
      SeatZeroCpu(0),
      PieceBag{},
      ScrollColumn(0),
      ScrollRow(0),
      ScrollSubX(0),
      ScrollSubY(0),
      ScrollExtra{},
      VoiceRequest(0),
      ScrollSaves{},
      CharacterSprites{},
      TileSprites{},
      LayerTypes{},
      Grid{},
      Settings(nullptr),
      SavedOptions{},
      LevelImage{},
      SeatPairRule{},
      SeatPairRuleOn(0),
      ownSettings_(nullptr) {
  for (PieceWeight& weight : PieceWeights) weight.Weight = kDefaultWeight;
  ComputePieceRanges();
  ownSettings_ = new GameSettings;
  SetGameSettingsDefaults(ownSettings_);
  Settings = ownSettings_;
  // 0 is a valid type, so a zeroed bag would read as seven pieces of type 0 still to deal.
  for (int32_t& entry : PieceBag) entry = -1;
}

// The design keeps the options record for the life of the program; freeing the one this
// playfield made is what keeps a deleted playfield from leaking it. A record that Settings was
// pointed at (the card grid's static one) is not this playfield's to free.
CPlayfield::~CPlayfield() { delete ownSettings_; }

int CPlayfield::ResetPieceWeights() {
  for (int type = 0; type < kPieceTypes; ++type) PieceWeights[type].Weight = kResetWeights[type];
  return ComputePieceRanges();
}

// With the reset weights the ranges run 1 to 21, 21 to 35 and so on up to 105; each end is
// exclusive and is the next start.
int CPlayfield::ComputePieceRanges() {
  int32_t start = 1;
  for (PieceWeight& weight : PieceWeights) {
    if (weight.Weight != 0) {
      weight.RangeStart = start;
      weight.RangeEnd = start + weight.Weight;
      start += weight.Weight;
    } else {
      weight.RangeStart = 0;
      weight.RangeEnd = 0;
    }
  }
  return 1;
}

int CPlayfield::NextPieceType() {
  const int order = Settings ? Settings->PieceOrder : 0;
  if (order != 0) {
    int empty = 1;
    for (int32_t entry : PieceBag) empty &= entry == -1;
    // Refilled only once all seven entries are dealt, so a changed PieceOrder first deals out what
    // the old bag still holds.
    if (empty) {
      int list[kPieceTypes] = {0, 1, 2, 3, 4, 5, 6};
      int left = kPieceTypes;
      for (int position = 0; position < kPieceTypes; ++position) {
        if (order == 1) {
          const int drawn = GameRandom() % left;
          const int value = list[drawn];
          PieceBag[position] = value;
          // The last undrawn type fills the gap, keeping the undrawn ones in the first left - 1
          // places: drawing 2 first leaves 0, 1, 6, 3, 4, 5.
          list[drawn] = list[left - 1];
          list[left - 1] = value;
          --left;
        } else {
          PieceBag[position] = list[position];
        }
      }
    }
    for (int32_t& entry : PieceBag) {
      if (entry != -1) {
        CurrentPieceType = entry;
        entry = -1;
        return 1;
      }
    }
    return 1;
  }

  // The ranges cover 1..E-1, so the draw v = E matches none and keeps the previous type.
  int32_t end = 1;
  // Ranges ascend, so the last non-empty one has the highest end; with all weights 0, end stays 1
  // and the draw matches nothing.
  for (const PieceWeight& weight : PieceWeights)
    if (weight.RangeEnd > 0) end = weight.RangeEnd;
  const int32_t v = GameRandom() % end + 1;
  for (int type = 0; type < kPieceTypes; ++type) {
    const PieceWeight& weight = PieceWeights[type];
    if (weight.Weight != 0 && weight.RangeStart <= v && v < weight.RangeEnd) {
      CurrentPieceType = type;
      return 1;
    }
  }
  return 0;
}

CParticleEffect* CPlayfield::CellEffect(int row, int column) {
  if (row < 0 || row >= kCellEffectSide || column < 0 || column >= kCellEffectSide) return nullptr;
  // The general effects come first: row 2, column 3 is entry 98 + 103 = 201.
  return &Effects[kGeneralEffects + row * kCellEffectSide + column];
}

float* CPlayfield::CellFallOffsetAt(int row, int column) {
  if (row < 0 || row >= kCellEffectSide || column < 0 || column >= kCellEffectSide) return nullptr;
  return &CellFallOffset[row * kCellEffectSide + column];
}
