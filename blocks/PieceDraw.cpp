// The falling piece's drawing: its carrying character, the landing preview, the seat's badge and
// the cell records.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Blitters.h"
#include "ControlBindings.h"
#include "Display.h"
#include "GameFlow.h"
#include "Piece.h"
#include "PieceDraw.h"
#include "Playfield.h"
#include "Wrap.h"

Sprite* g_seatBadges[kSeatBadgeSlots] = {};

namespace {

constexpr int kFrameColumns = 6;  // the character's frame is six cells wide and five high
constexpr int kFrameRows = 5;
// A shadow in a well without wrap blends at the level of the stretched translucent draws, also when
// its frame is drawn at its own size (where the translucent flag's own level is a little stronger).
constexpr int kStretchedShadowAlpha = 125;

// The screen position of the piece's cell (0, 0) for the view column `column` (the piece's column
// less the scroll column, already wrapped as the caller needs): a positive offset stands past the
// cell before, a negative one short of the cell after. The offsets are the drawn cell's pixels, as
// the piece moves by them.
void PlaceByRule(const CPiece& piece, int column, int* x, int* y) {
  const CPlayfield& field = *piece.Playfield;
  const int c = field.CellSize;
  int row = piece.Row - field.ScrollRow;
  if (piece.SubX > 0) --column;
  if (piece.SubX < 0) ++column;
  if (piece.SubY > 0) --row;
  if (piece.SubY < 0) ++row;
  *x = column * c - field.ScrollSubX + field.OriginX + piece.DrawOffsetX + piece.SubX;
  *y = row * c - field.ScrollSubY + field.OriginY + piece.DrawOffsetY + piece.SubY;
}

int WrapsColumns(const CPlayfield& field) { return field.Settings && field.Settings->ColumnWrap; }

int ColumnCount(const CPlayfield& field) { return std::clamp(field.Columns, 1, kGridColumns); }

// The record of a grid cell, or null outside the well.
SpriteInstance* CellRecord(const CPlayfield& field, int row, int column) {
  if (row < 0 || row >= std::min(field.Rows, kGridRows)) return nullptr;
  if (column < 0 || column >= ColumnCount(field)) return nullptr;
  return &g_cellSprites[row * kGridColumns + column];
}

int SameCell(const LandingMark& a, const LandingMark& b) {
  return a.row >= 0 && a.row == b.row && a.column == b.column;
}

// The sprite scaled from its whole frame into (x, y, x + w, y + h), clipped to `clip`.
void DrawScaledInto(Sprite* sprite, HostSurface* surface, const HostRect& clip, int x, int y, int w, int h,
                    int translucent) {
  DrawSpriteScaledClipped(sprite, surface, clip.left, clip.top, clip.right, clip.bottom, 0, 0, sprite->width,
                          sprite->height, x, y, x + w, y + h, translucent);
}

// A drawing of the sprite (w x h at x, y) that crosses a wall of a wrapping well is drawn twice,
// once in place and once a well's width away, each clipped to the well, so the part that leaves at
// one wall enters at the other; without wrap, or when it crosses no wall, it is drawn once.
void DrawInWell(const CPlayfield& field, Sprite* sprite, HostSurface* surface, int x, int y, int w, int h,
                int alpha) {
  const HostRect well = WellScreenRect(field);
  const HostRect clip = WellClipRect(field);
  const int span = well.right - well.left;
  DrawScaledInto(sprite, surface, clip, x, y, w, h, alpha);
  if (!WrapsColumns(field) || span <= 0) return;
  if (x + w > well.right) DrawScaledInto(sprite, surface, clip, x - span, y, w, h, alpha);
  if (x < well.left) DrawScaledInto(sprite, surface, clip, x + span, y, w, h, alpha);
}

// The draws of the small shapes (without column wrap), at their own sizes on the card table and
// the piece pair: they are not pieces of a well.
void DrawSmallShape(const CPiece& piece, Sprite* sprite, HostSurface* surface, int translucent) {
  const int c = piece.Playfield->CellSize;
  const HostRect& clip = g_drawRect;
  switch (piece.Type) {
    case kShapeRowOfThree:
      DrawSpriteScaledInRect(sprite, surface, 3 * c - c / 2, c / 2, clip.left, clip.top, clip.right, clip.bottom,
                             translucent);
      break;
    case kShapeHalfCell:
      DrawSpriteScaledInRect(sprite, surface, c / 2, c / 2, clip.left, clip.top, clip.right, clip.bottom,
                             translucent);
      break;
    case kShapeCell:
      DrawSpriteScaledInRect(sprite, surface, c, c, clip.left, clip.top, clip.right, clip.bottom, translucent);
      break;
    case kShapeBlended:
      // The card games' full-size cards: IsShadow is the card's alpha mode (0 keyed, 1 about 100
      // of 256, a larger value that alpha), so a marker card blends at its own strength.
      DrawSpriteBlended(sprite, surface, piece.IsShadow, 0, 0);
      break;
    case kShapeLarge:
      DrawSpriteScaledInRect(sprite, surface, static_cast<int>(kShapeLargeWidth * g_uiScale),
                             static_cast<int>(kShapeLargeHeight * g_uiScale), clip.left, clip.top, clip.right,
                             clip.bottom, translucent);
      break;
    default:
      break;
  }
}

}  // namespace

Sprite* SeatBadge(const CControlBindings* controls) {
  if (!controls || !controls->badge) return nullptr;
  if (!controls->computerControlled) return controls->badge;
  if (controls->recordIndex < 0 || controls->recordIndex >= kSeatCount) return nullptr;
  for (int slot = 0; slot < kSeatBadgeSlots; ++slot) {
    if (g_seatBadges[slot] != controls->badge) continue;
    const int computerSlot = slot + kComputerBadgeBase - controls->recordIndex;
    return computerSlot >= 0 && computerSlot < kSeatBadgeSlots ? g_seatBadges[computerSlot] : nullptr;
  }
  return nullptr;
}

int CPiece::Draw(HostSurface* target) {
  if (!g_drawEnabled || !Playfield) return 1;
  if (Type < 0 || Type > kShapeLarge) return 1;
  const CPlayfield& field = *Playfield;
  const int c = field.CellSize;
  const int wrap = WrapsColumns(field);
  const int pad = Type < kPieceTypes ? c : 0;

  int column = Column - field.ScrollColumn;
  if (wrap) column %= ColumnCount(field);  // keeps the sign: a piece left of the view stays left
  int x = 0, y = 0;
  PlaceByRule(*this, column, &x, &y);
  x -= pad;
  Character.x = x;
  Character.y = y;
  PrepareSpriteInstance(&Character);
  Sprite* sprite = Character.templateSprite;
  if (!sprite) return 1;

  HostSurface* surface = target ? target : g_backBuffer;
  const int w = Type == kShapeCell ? c : kFrameColumns * c;
  const int h = Type == kShapeCell ? c : kFrameRows * c;
  const int translucent = IsShadow ? 1 : 0;
  if (wrap) {
    // The design's wrapped draw takes the translucent flag as the blend's code.
    if (Row < field.ScrollRow + kWrapDrawRows) DrawInWell(field, sprite, surface, x, y, w, h, translucent);
  } else if (Type < kPieceTypes) {
    DrawInWell(field, sprite, surface, x, y, w, h, translucent ? kStretchedShadowAlpha : 0);
  } else {
    DrawSmallShape(*this, sprite, surface, translucent);
  }
  return 1;
}

void CPiece::DrawShadow(HostSurface* target) {
  if (!Active || !Playfield || !Shadow || Shadow == this) return;
  if (Controls && Controls->computerControlled) return;
  const int mode = Playfield->Settings ? Playfield->Settings->ShadowMode : 0;
  if (mode != 1 && mode != 2) return;
  const CPlayfield& field = *Playfield;
  const int c = field.CellSize;

  LandingMark oldMarks[4];
  std::memcpy(oldMarks, LandingMarks, sizeof(oldMarks));

  // The preview: the piece dropped by whole cells onto the stack. A piece about to enter the next
  // column shows where it will be rather than the column it is leaving.
  *Shadow = *this;
  Shadow->IsShadow = 1;
  if (std::abs(Shadow->SubX + SideStep) + kShadowSnapMargin > c) Shadow->SubX = 0;
  const int dropLimit = std::max(field.Rows, 0) + kShadowDropSlack;
  for (int drop = 0; drop < dropLimit && Shadow->CanMove(kMoveDown, c, 0) != 0; ++drop)
    Shadow->Move(kMoveDown, c, 0);
  Shadow->SubY = 0;

  if (mode == 2) {
    Shadow->Draw(target);
    return;
  }

  // The marks: the stack tile just below each of the preview's cells, one record per cell in mask
  // order. A cell in the bottom row rests on the floor and takes no record; a cell over an empty
  // grid cell takes a record marked free. Records no cell reached are freed, so a preview that
  // moves over the floor leaves no tile blinking where the piece will not land.
  const int rows = std::min(field.Rows, kGridRows);
  const int columns = ColumnCount(field);
  int written = 0;
  for (int i = 0; i < 4 && written < 4; ++i) {
    for (int j = 0; j < 4 && written < 4; ++j) {
      if (Shadow->Mask[i * 4 + j] == 0) continue;
      const int row = Shadow->Row + i;
      if (row >= rows - 1) continue;
      LandingMark& mark = LandingMarks[written++];
      const int below = row + 1;
      const int column = PositiveModulo(Shadow->Column + j, columns);
      if (below >= 0 && field.Grid[below * kGridColumns + column] > 0) {
        mark.row = below;
        mark.column = column;
      } else {
        mark.row = -1;
      }
    }
  }
  for (int k = written; k < 4; ++k) {
    LandingMarks[k].row = -1;
    LandingMarks[k].column = -1;
  }

  // Tiles marked last frame and not now show their animation again.
  for (const LandingMark& old : oldMarks) {
    if (old.row < 0) continue;
    int kept = 0;
    for (const LandingMark& mark : LandingMarks) kept |= SameCell(old, mark);
    if (kept) continue;
    if (SpriteInstance* record = CellRecord(field, old.row, old.column)) record->cellState = kCellPlaced;
  }

  // The blink: at most one frame a step, the carry keeping the fraction.
  BlinkCarry += kLandingBlinkRate / std::max(g_frameRate, 1.0f);
  const int whole = static_cast<int>(BlinkCarry);
  const int step = whole >= 1 ? 1 : 0;
  BlinkCarry -= static_cast<float>(whole);
  for (const LandingMark& mark : LandingMarks) {
    if (mark.row < 0) continue;
    SpriteInstance* record = CellRecord(field, mark.row, mark.column);
    if (!record) continue;
    int start = record->frameOverride;
    if (record->cellState != kCellShowsOverride) {
      record->cellState = kCellShowsOverride;
      start = record->frameCounter;
    }
    record->frameOverride = PositiveModulo(start + step, kLandingBlinkFrames);
  }
}

int CPiece::DrawCharacter() {
  if (!Active || !Controls || !Controls->enabled || !Playfield) return 0;
  if (!g_drawEnabled) return 0;
  Sprite* badge = SeatBadge(Controls);
  if (!badge) return 0;
  const CPlayfield& field = *Playfield;
  const int always = field.Settings && field.Settings->ShowCharacters;
  if (!always && badge->fade > kBadgeFadeLimit) return 0;
  if (badge->fade <= kBadgeFadeLimit) badge->fade += kBadgeFadeGrowth / std::max(g_frameRate, 1.0f);

  // Worked out each call, so a zoom or another display size moves the badge with the piece.
  const int c = field.CellSize;
  const int shiftHalf = -(c / 2);
  const int shiftWhole = -c;
  const int columns = ColumnCount(field);
  int column = Column - field.ScrollColumn + kBadgeColumnShift;
  if (IsOutsideBoard() || Column - field.ScrollColumn == columns - 1) column %= columns;
  int x = 0, y = 0;
  PlaceByRule(*this, column, &x, &y);
  y = std::max(y, kBadgeLift);
  switch (Type) {
    case 2:
      SetSpritePosition(badge, x, y - kBadgeLift);
      break;
    case 0:
    case 1:
      SetSpritePosition(badge, x + shiftHalf, y - kBadgeLift);
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      SetSpritePosition(badge, x + shiftWhole, y - kBadgeLift);
      break;
    default:
      break;  // the small shapes keep the badge where it was
  }
  // The badge stays inside the well's walls too; across a wrapping well's wall it shows at both.
  DrawInWell(field, badge, g_backBuffer, badge->x, badge->y, badge->width, badge->height, 0);
  return 1;
}

int CPiece::DrawCells() {
  if (!Playfield) return 1;
  const int c = Playfield->CellSize;
  int x = 0, y = 0;
  GetPixelPosition(&x, &y);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (Mask[i * 4 + j] <= 0) continue;
      SpriteInstance& cell = Cells[i * 4 + j];
      if (!cell.templateSprite) continue;
      RestartSpriteInstance(&cell, 0);
      cell.x = x + j * c;
      cell.y = y + i * c;
      PrepareSpriteInstance(&cell);
      DrawInWell(*Playfield, cell.templateSprite, g_backBuffer, cell.x, cell.y, c, c, 0);
    }
  }
  return 1;
}
