// Drawing the falling piece (CPiece::Draw, DrawShadow, DrawCharacter and DrawCells, in
// PieceDraw.cpp): the constants the drawing is tuned by, and the table of the seats' badges.
//
// The piece is drawn as its carrying character, a sprite of 6 x 5 cells placed one cell left of
// the piece's column. The seven pieces, their previews, badges and cells show only within the
// well's walls and above its floor (WellClipRect); in a wrapping well what crosses a wall shows at
// the other wall as well. The landing preview is a translucent copy dropped onto the stack (shadow mode
// 2) or the stack tiles the piece will land on, blinking through their three frames (mode 1). The
// seat's badge floats above the piece while its fade value is low.
#pragma once

#include <cstdint>

#include "Sprite.h"

class CControlBindings;

// The badge shows until its fade value passes the limit; the value grows by the growth per second
// while the badge is shown, so a badge is seen for the first four seconds of play (the match
// lowers the fade again to show it once more; ShowCharacters shows it always).
constexpr float kBadgeFadeLimit = 100.0f;
constexpr float kBadgeFadeGrowth = 25.0f;
// The badge hangs this many pixels above the piece, which itself counts as at least this low, so
// no badge goes above the top of the screen.
constexpr int kBadgeLift = 20;
// The badge's column is counted this many cells right of the piece's.
constexpr int kBadgeColumnShift = 2;

// Steps per second of the landing marks' blink through the tiles' frames 0, 1, 2.
constexpr float kLandingBlinkRate = 8.0f;
constexpr int kLandingBlinkFrames = 3;
// The cell state of a marked tile (showing its frameOverride) and of a plain placed tile.
constexpr int kCellShowsOverride = 1;
constexpr int kCellPlaced = 6;

// The preview shows the column the piece is about to enter once its offset and this frame's side
// step come within this many pixels of a whole cell.
constexpr int kShadowSnapMargin = 4;
// The preview drops at most the well's rows plus this many cells (a piece spawns above the well).
constexpr int kShadowDropSlack = 4;

// With column wrap a piece this many rows below the view is not drawn.
constexpr int kWrapDrawRows = 50;

// The small shapes the card games and the piece pair draw with the character's sprite.
constexpr int kShapeRowOfThree = 7;
constexpr int kShapeHalfCell = 8;
constexpr int kShapeCell = 9;
constexpr int kShapeBlended = 10;
constexpr int kShapeLarge = 11;
// Type 11's drawn size in design pixels (times g_uiScale).
constexpr int kShapeLargeWidth = 50;
constexpr int kShapeLargeHeight = 80;

// The badge sprites of the seats in one table that their owner fills. A human seat shows the
// sprite its player record's badge points at; a computer seat shows the sprite 4 - recordIndex
// entries on from that one (so with the human seats' badges in entries 0 to 3 every computer seat
// shows entry 4).
constexpr int kSeatBadgeSlots = 8;
constexpr int kComputerBadgeBase = 4;
extern Sprite* g_seatBadges[kSeatBadgeSlots];

// The badge the seat of this record shows: null when the record has none, or, for a computer seat,
// when its badge is not in the table, its seat number is outside 0..3 or the entry falls outside
// the table.
Sprite* SeatBadge(const CControlBindings* controls);
