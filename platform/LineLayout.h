// Line layouts: the animated frames, boxes and separator lines of every screen, drawn out of two
// small piece sprites. A line is a row of horizontal pieces or a column of vertical pieces that
// grows piece by piece at a rate independent of the frame rate until it is done, can be drawn whole
// at once, and shrinks away (is drawn out) when its screen closes.
//
// A screen works its layout the same way each time: at set-up AllocLines (once), SetPieceSprites,
// then its own setter, which calls SetLine for each line and stores lineCount; each frame DrawLine
// on line 0 and on each further line whose predecessor (as the screen chooses it) is done; when the
// screen closes, DrawAllOut each frame until line 0's done is back to 0.
//
// Lengths are in length units. A unit holds PiecesPerUnit(pieceSize) pieces, and a piece is
// pieceSize pixels long (int(g_uiScale x kLineDesignPieceSize): 16, 20 and 25 at the three display
// sizes, one piece a unit) and kLinePieceThickness pixels thick, unscaled. Callers place lines at
// multiples of the unscaled unit LineUnitPixels() (25.6 pixels at 1024 x 768), which can be longer
// than the whole-pixel piece; so a line is never shorter than LineUnitsToPixels(length): the extra
// pixels are spread over its pieces, one each, every piece is pieceSize or pieceSize + 1 long and
// the last one ends exactly where the line placed at the far end begins.
//
// The piece pictures: the horizontal piece is drawn stretched to its length by 20 rows, the
// vertical piece to 20 columns by its length, both with a colour-keyed blit from the sprites'
// current frames into the back buffer (clipped to it). The offsets below are made for pictures
// that keep a 4-pixel stroke in their top rows (horizontal) and left columns (vertical) and leave
// the rest to the key: DrawBox's top side starts 4 pixels right of the corner and its right side 4
// pixels below it, so they run flush with the sides they meet, and a line grown leftwards or
// upwards ends 3 pixels past its start point, on the last column or row of a stroke drawn there.
// A stroke of that size also keeps frames laid out to the screen's size inside a 640 x 480 screen,
// where the 20-pixel piece box of a line on the far edge would reach past it.
//
// The routines draw nothing while the back buffer or a piece sprite is missing, but a line still
// grows, finishes and draws out. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Sprite.h"

constexpr int kLayoutLineCount = 30;
constexpr int kLineDesignPieceSize = 20;     // the piece size at g_uiScale 1
constexpr int kLinePieceThickness = 20;      // not scaled
constexpr int kLineMaxUnits = 1024;          // longer lengths are drawn at this length
constexpr float kLineGrowthRate = 90.0f;     // pieces per second
constexpr float kLineGrowthFloor = 0.02f;    // pieces per frame at least, whatever the frame rate
constexpr float kLineDrawOutStep = 0.05f;    // seconds between two removals while drawing out
constexpr int kLineDrawOutPieces = 10;       // pieces removed per draw-out step

// One line of a layout.
struct LayoutLine {
  int32_t orientation;  // 0 horizontal (pieces side by side); any other value vertical
  int32_t x, y;         // start point in back-buffer pixels
  int32_t hLength;      // length of a horizontal line in length units
  int32_t vLength;      // length of a vertical line in length units
  int32_t direction;    // +1 grows right or down from the start point, -1 left or up (any
                        // negative value counts as -1, any other as +1)
  int32_t done;         // 1 once complete; any non-zero value draws the line whole; drawing out
                        // sets it back to 0 the frame after the last piece has gone
  int32_t piecesH;      // pieces shown of a horizontal line
  int32_t piecesV;      // pieces shown of a vertical line
  float accumulator;    // pieces grown so far while growing; seconds while drawing out
  int32_t pieceSize;    // pixels of one piece along the line, set by SetLine
  int32_t drawingOut;   // 1 from the first DrawLineOut until DrawLine or SetLine takes it back
};
static_assert(sizeof(LayoutLine) == 48);
static_assert(offsetof(LayoutLine, orientation) == 0);
static_assert(offsetof(LayoutLine, x) == 4);
static_assert(offsetof(LayoutLine, y) == 8);
static_assert(offsetof(LayoutLine, hLength) == 12);
static_assert(offsetof(LayoutLine, vLength) == 16);
static_assert(offsetof(LayoutLine, direction) == 20);
static_assert(offsetof(LayoutLine, done) == 24);
static_assert(offsetof(LayoutLine, piecesH) == 28);
static_assert(offsetof(LayoutLine, piecesV) == 32);
static_assert(offsetof(LayoutLine, accumulator) == 36);
static_assert(offsetof(LayoutLine, pieceSize) == 40);
static_assert(offsetof(LayoutLine, drawingOut) == 44);

// The two piece sprites every layout draws from; the UI graphics make them before the first layout
// draws.
extern Sprite g_horizontalPieceSprite;
extern Sprite g_verticalPieceSprite;

// The stroke the piece pictures keep, in pixels at every scale: a side that ends on another line's
// stroke stops this short of it.
constexpr int kLineStroke = 4;

// int(g_uiScale x kLineDesignPieceSize): the piece size SetLine gives a line.
int LinePieceSize();
// Pieces in one length unit: max(1, 20 / pieceSize); 0 for a piece size below 1.
int PiecesPerUnit(int pieceSize);
// g_uiScale x kLineDesignPieceSize: the unit the callers and DrawBox place lines by.
float LineUnitPixels();
// int(units x LineUnitPixels()): where a line of that many units placed at 0 ends.
int LineUnitsToPixels(int units);
// The pieces of the whole line: its length in units (0..kLineMaxUnits) times the pieces per unit.
int LinePieceCount(const LayoutLine* line);
// The pixels the whole line covers along its length: its pieces at pieceSize, stretched to
// LineUnitsToPixels(length) when the line's piece size is the current one and that is longer.
int LineLengthPixels(const LayoutLine* line);
// The rectangle (right and bottom excluded) the whole line covers, kLinePieceThickness thick.
// 0 and an empty rectangle for a null line or one without pieces.
int LineExtent(const LayoutLine* line, HostRect* extent);

class CLineLayout {
 public:
  CLineLayout();
  virtual ~CLineLayout();
  CLineLayout(const CLineLayout&) = delete;
  CLineLayout& operator=(const CLineLayout&) = delete;

  // Points horizontalPiece and verticalPiece at the two global piece sprites.
  int SetPieceSprites();
  // Makes the 30 line records, every field 0; records that exist already are cleared again.
  int AllocLines();
  // Deletes the 30 records; the pointers become null.
  int FreeLines();
  // Fills line `slot` (0..29): the given fields, no pieces shown, accumulator 0, the current piece
  // size. 0 and nothing written for a slot outside 0..29 or before AllocLines.
  int SetLine(int slot, int orientation, int x, int y, int hLength, int vLength, int direction,
              int done);
  // One frame of a line: a done line is drawn whole; a growing line draws the pieces shown, then
  // grows by kLineGrowthRate / g_frameRate pieces (at least kLineGrowthFloor) and is done once all
  // its pieces are shown. A line that was drawing out grows again from the pieces it has left.
  // Every caller passes mode 1; the mode changes nothing.
  int DrawLine(LayoutLine* line, int mode);
  // One frame of a line shrinking away: its pieces drawn pieceSize - 2 long, 10 of them removed
  // every kLineDrawOutStep seconds, done 0 on the frame that finds none left. A line enters the
  // draw-out with the pieces it shows, all of them when it is done.
  int DrawLineOut(LayoutLine* line, int mode);
  // DrawLineOut on lines 0 to lineCount - 1 (at most 30).
  int DrawAllOut();
  // Draws a complete line at once at the current piece size.
  int DrawStraightLine(int x, int y, int hLength, int vLength, int direction, int orientation);
  // A rectangle's four sides at once, in length units: the bottom from (x, y + height units), the
  // top from (x + 4, y), the left from (x, y), the right from (x + width units, y + 4).
  int DrawBox(int x, int y, int width, int height);
  // Fills the box from the sprite, then draws it as DrawBox: mode 0 the sprite's current frame
  // stretched to the box with a colour-keyed blit, mode 1 a see-through fill from its picture
  // (FillBoxFromSprite), any other mode no background. The sprite's position is left alone.
  int DrawBoxWithBackground(int x, int y, int width, int height, const Sprite* sprite, int mode);
  // Releases uiSprite's surfaces (the layout's own operations never make any).
  int ReleaseUiObject();

  Sprite* horizontalPiece;
  Sprite* verticalPiece;
  LayoutLine* lines[kLayoutLineCount];
  int32_t lineCount;         // lines the current screen uses; 0 until a setter stores it
  int32_t drawOutPieceSize;  // 20; the drawn-out line's pieceSize - 2 while drawing out
  float drawOutSpeed;        // the draw-out clock's rate, 1.0
  Sprite uiSprite;           // a picture an owner may keep with its layout
};
