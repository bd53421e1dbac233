#include "LineLayout.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

#include "Display.h"
#include "GameFlow.h"
#include "HostBlit.h"
// FillBoxFromSprite is written alongside; until its header is in the tree, mode 1 draws no fill.
#include "SpriteDrawing.h"

Sprite g_horizontalPieceSprite;
Sprite g_verticalPieceSprite;

namespace {

// A line grown leftwards or upwards ends this many pixels past its start point.
constexpr int kBackwardOverlap = 3;
// DrawBox's top side starts this far right of the corner and its right side this far below it.
constexpr int kBoxSideInset = kLineStroke;

int IsHorizontal(const LayoutLine* line) { return line->orientation == 0; }
int Direction(const LayoutLine* line) { return line->direction < 0 ? -1 : 1; }

int LineUnits(const LayoutLine* line) {
  const int units = IsHorizontal(line) ? line->hLength : line->vLength;
  return std::clamp(units, 0, kLineMaxUnits);
}

int32_t* ShownPieces(LayoutLine* line) { return IsHorizontal(line) ? &line->piecesH : &line->piecesV; }

// Pieces grown per frame: a per-second rate over the frame rate, never below the floor, so a line
// finishes at any frame rate. A frame rate that is not positive counts as an endless frame.
float GrowthStep() {
  if (!(g_frameRate > 0.0f)) return FLT_MAX;
  return std::max(kLineGrowthRate / g_frameRate, kLineGrowthFloor);
}

// Seconds the draw-out clock advances this frame.
float DrawOutTime(float speed) {
  if (!(g_frameRate > 0.0f)) return kLineDrawOutStep;
  return speed / g_frameRate;
}

// Draws the part of the line from `from` to `to` pixels along it (0 <= from < to) with the piece
// sprite of its orientation, stretched to that length and the line's thickness.
void DrawSpan(const CLineLayout& layout, const LayoutLine* line, int from, int to) {
  const Sprite* piece = IsHorizontal(line) ? layout.horizontalPiece : layout.verticalPiece;
  HostSurface* frame = CurrentFrameSurface(piece);
  if (!frame || !g_backBuffer || to <= from) return;
  int low = from, high = to;
  if (Direction(line) < 0) {
    low = kBackwardOverlap - to;
    high = kBackwardOverlap - from;
  }
  HostRect target;
  if (IsHorizontal(line))
    target = HostRect{line->x + low, line->y, line->x + high, line->y + kLinePieceThickness};
  else
    target = HostRect{line->x, line->y + low, line->x + kLinePieceThickness, line->y + high};
  const HostRect source{0, 0, piece->width, piece->height};
  HostBlit(g_backBuffer, &target, frame, &source, kBlitKeyed);
}

// The first `count` pieces of the grown line, each placed where the whole line's stretch puts it.
void DrawGrownPieces(const CLineLayout& layout, const LayoutLine* line, int count) {
  const int pieces = LinePieceCount(line);
  count = std::min(count, pieces);
  if (count <= 0) return;
  const int64_t length = LineLengthPixels(line);
  for (int k = 0; k < count; ++k) {
    const int from = static_cast<int>(k * length / pieces);
    const int to = static_cast<int>((k + 1) * length / pieces);
    DrawSpan(layout, line, from, to);
  }
}

// The pieces left of a line that is drawing out, each `size` pixels long.
void DrawShrunkPieces(const CLineLayout& layout, const LayoutLine* line, int count, int size) {
  if (size <= 0) return;
  for (int k = 0; k < count; ++k) DrawSpan(layout, line, k * size, (k + 1) * size);
}

void BlitStretchedKeyed(const Sprite* sprite, int x, int y, int width, int height) {
  HostSurface* frame = CurrentFrameSurface(sprite);
  if (!frame || !g_backBuffer || width <= 0 || height <= 0) return;
  const HostRect target{x, y, x + width, y + height};
  const HostRect source{0, 0, sprite->width, sprite->height};
  HostBlit(g_backBuffer, &target, frame, &source, kBlitKeyed);
}

}  // namespace

int LinePieceSize() { return static_cast<int>(g_uiScale * kLineDesignPieceSize); }

int PiecesPerUnit(int pieceSize) {
  if (pieceSize < 1) return 0;
  return std::max(1, kLineDesignPieceSize / pieceSize);
}

float LineUnitPixels() { return g_uiScale * static_cast<float>(kLineDesignPieceSize); }

int LineUnitsToPixels(int units) { return static_cast<int>(static_cast<float>(units) * LineUnitPixels()); }

int LinePieceCount(const LayoutLine* line) {
  if (!line) return 0;
  return LineUnits(line) * PiecesPerUnit(line->pieceSize);
}

int LineLengthPixels(const LayoutLine* line) {
  const int pieces = LinePieceCount(line);
  if (pieces <= 0) return 0;
  const int natural = pieces * line->pieceSize;
  if (line->pieceSize != LinePieceSize()) return natural;
  return std::max(natural, LineUnitsToPixels(LineUnits(line)));
}

int LineExtent(const LayoutLine* line, HostRect* extent) {
  if (!extent) return 0;
  *extent = HostRect{0, 0, 0, 0};
  const int length = LineLengthPixels(line);
  if (length <= 0) return 0;
  const int low = Direction(line) < 0 ? kBackwardOverlap - length : 0;
  const int high = Direction(line) < 0 ? kBackwardOverlap : length;
  if (IsHorizontal(line))
    *extent = HostRect{line->x + low, line->y, line->x + high, line->y + kLinePieceThickness};
  else
    *extent = HostRect{line->x, line->y + low, line->x + kLinePieceThickness, line->y + high};
  return 1;
}

CLineLayout::CLineLayout()
    : horizontalPiece(nullptr),
      verticalPiece(nullptr),
      lines{},
      lineCount(0),
      drawOutPieceSize(kLineDesignPieceSize),
      drawOutSpeed(1.0f) {
  std::memset(&uiSprite, 0, sizeof(uiSprite));
}

// Records still allocated go with the layout, so a layout that lives to the end leaks nothing.
CLineLayout::~CLineLayout() { FreeLines(); }

int CLineLayout::SetPieceSprites() {
  horizontalPiece = &g_horizontalPieceSprite;
  verticalPiece = &g_verticalPieceSprite;
  return 1;
}

int CLineLayout::AllocLines() {
  for (LayoutLine*& line : lines) {
    if (line)
      *line = LayoutLine{};
    else
      line = new LayoutLine{};
  }
  return 1;
}

int CLineLayout::FreeLines() {
  for (LayoutLine*& line : lines) {
    delete line;
    line = nullptr;
  }
  return 1;
}

int CLineLayout::SetLine(int slot, int orientation, int x, int y, int hLength, int vLength, int direction,
                         int done) {
  if (slot < 0 || slot >= kLayoutLineCount || !lines[slot]) return 0;
  LayoutLine* line = lines[slot];
  *line = LayoutLine{};
  line->orientation = orientation;
  line->x = x;
  line->y = y;
  line->hLength = hLength;
  line->vLength = vLength;
  line->direction = direction;
  line->done = done;
  line->pieceSize = LinePieceSize();
  return 1;
}

int CLineLayout::DrawLine(LayoutLine* line, int /*mode*/) {
  if (!line) return 0;
  const int pieces = LinePieceCount(line);
  int32_t* shown = ShownPieces(line);
  if (line->drawingOut) {
    line->drawingOut = 0;
    *shown = std::clamp(*shown, 0, pieces);
    line->accumulator = static_cast<float>(*shown);
  }
  if (line->done != 0) {
    line->accumulator = 0.0f;
    *shown = pieces;
    DrawGrownPieces(*this, line, pieces);
    return 1;
  }
  DrawGrownPieces(*this, line, *shown);
  // Clamped to the length before the truncation, so a stalled frame cannot overshoot.
  const float grown = std::max(line->accumulator, 0.0f) + GrowthStep();
  line->accumulator = std::min(grown, static_cast<float>(pieces));
  *shown = static_cast<int32_t>(line->accumulator);
  if (*shown >= pieces) line->done = 1;
  return 1;
}

int CLineLayout::DrawLineOut(LayoutLine* line, int /*mode*/) {
  if (!line) return 0;
  const int pieces = LinePieceCount(line);
  int32_t* shown = ShownPieces(line);
  if (!line->drawingOut) {
    // A line laid out done has shown no piece of its own; it shrinks from its whole length.
    line->drawingOut = 1;
    *shown = line->done != 0 ? pieces : std::clamp(*shown, 0, pieces);
    line->accumulator = 0.0f;
  }
  drawOutPieceSize = line->pieceSize - 2;
  DrawShrunkPieces(*this, line, *shown, drawOutPieceSize);
  if (*shown <= 0) line->done = 0;
  if (line->accumulator <= kLineDrawOutStep) line->accumulator += DrawOutTime(drawOutSpeed);
  if (line->accumulator >= kLineDrawOutStep) {
    *shown = std::max(0, *shown - kLineDrawOutPieces);
    line->accumulator -= kLineDrawOutStep;
  }
  return 1;
}

int CLineLayout::DrawAllOut() {
  const int count = std::clamp(static_cast<int>(lineCount), 0, kLayoutLineCount);
  for (int i = 0; i < count; ++i) DrawLineOut(lines[i], 1);
  return 1;
}

int CLineLayout::DrawStraightLine(int x, int y, int hLength, int vLength, int direction, int orientation) {
  LayoutLine line{};
  line.orientation = orientation;
  line.x = x;
  line.y = y;
  line.hLength = hLength;
  line.vLength = vLength;
  line.direction = direction;
  line.done = 1;
  line.pieceSize = LinePieceSize();
  return DrawLine(&line, 1);
}

int CLineLayout::DrawBox(int x, int y, int width, int height) {
  const int right = LineUnitsToPixels(width), bottom = LineUnitsToPixels(height);
  DrawStraightLine(x, y + bottom, width, 0, 1, 0);
  DrawStraightLine(x + kBoxSideInset, y, width, 0, 1, 0);
  DrawStraightLine(x, y, 0, height, 1, 1);
  DrawStraightLine(x + right, y + kBoxSideInset, 0, height, 1, 1);
  return 1;
}

int CLineLayout::DrawBoxWithBackground(int x, int y, int width, int height, const Sprite* sprite, int mode) {
  const int w = LineUnitsToPixels(width), h = LineUnitsToPixels(height);
  if (sprite && mode == 0)
    BlitStretchedKeyed(sprite, x, y, w, h);
  else if (sprite && mode == 1)
    FillBoxFromSprite(sprite, g_backBuffer, w, h, 0, x, y);
  return DrawBox(x, y, width, height);
}

int CLineLayout::ReleaseUiObject() {
  ReleaseSprite(&uiSprite);
  std::memset(&uiSprite, 0, sizeof(uiSprite));
  return 1;
}
