// Sprite instances: placed, animated uses of a template sprite that own no surfaces; and the
// three rectangle hit tests every screen uses for hover and clicks.
//
// Many instances share one template: every cell of the well, the falling piece's cells and
// character figure, the game object's buttons and the pointer view are instances. The words marked
// "owner's" belong to the code that owns the instance; the routines only copy them.
//
// The animation. An instance steps through one frame list of its template: the template's sequence
// number frameId when it has one, else its sequence 0 (a tile variant the tile set does not hold
// shows the plain tile), else all the template's frames counted on from frame frameId.
// frameCounter is the step in that list (0 = its first entry) and the shown frame is the entry
// there. The step moves at animationSpeed + stepValue x the template's rate steps per second,
// divided by g_frameRate into the float carry stepCarry, so a cell (stepValue 0) stops at speed 0
// and the row buttons (speed 0, stepValue 2 or 3) run at 2 or 3 times their template's rate.
// Instances always loop; a template's hold flag is for its own AnimateSprite.
//
// An instance that was never bound (a null template) is left alone by every routine.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Sprite.h"

struct SpriteInstance {
  int32_t frameCounter;      // animation step within the selected sequence; 0 = its first frame
  int32_t stepValue;         // adds stepValue x the template's rate to the steps per second
  int32_t sequencePosition;  // the step at which mode 1 starts a newly selected animation
  int32_t frameId;           // the frame or tile variant selected by SetSpriteInstanceFrame
  int32_t x, y;              // top-left corner on the screen, written by the owner before each draw
  int32_t ownerA, ownerB;    // owner's: the checkers game keeps two words per board cell here
  int32_t frameOverride;     // owner's: the frame the map drawer forces while cellState is 1
  int32_t layerValue;        // owner's: the value of the pattern layer that placed the tile
  int32_t cellState;         // owner's: 6 a placed tile, 1 showing frameOverride
  int32_t width, height;     // drawn and hit-tested size
  int32_t pose;              // owner's: the falling piece's character pose, 6 idling, 7 walking
  float animationSpeed;      // steps per second of the animation; 0 holds the instance
  int32_t cellFlags;         // owner's: bit 0 set by a pattern stamp's fill mode 1
  Sprite* templateSprite;    // PrepareSpriteInstance and RefreshSpriteInstance write its x, y, frame
  float stepCarry;           // the routines' own: the animation step's fraction of a step
  int32_t reserved[35];      // the rest of the record's words
};
static_assert(sizeof(SpriteInstance) == 216);

// Binds the instance to the template: width and height := the template's frame size (0 for a null
// template), frameId, frameCounter and the carry := 0. The other words are left alone.
void InitSpriteInstance(Sprite* templateSprite, SpriteInstance* instance);
// frameId := id (a tile variant, an animation of a character, 0). frameCounter is left alone.
void SetSpriteInstanceFrame(SpriteInstance* instance, int id);
// The animation step, once a frame. Mode 0 advances frameCounter by the whole steps of this frame.
// Mode 1, in the frame the owner switched to another animation: the step starts again at the
// owner's sequencePosition (wrapped into the list), with an empty carry, and does not advance.
void RestartSpriteInstance(SpriteInstance* instance, int mode);
// The template's position := x, y and its current frame := the instance's shown frame; nothing is
// drawn, allocated or advanced.
void PrepareSpriteInstance(SpriteInstance* instance);
// Prepares the template and draws its frame stretched to width x height at x, y into the back
// buffer, clipped to it, the key's pixels see-through: opaque with flag 1 (any value but 0),
// translucent at kInstanceTranslucentAlpha with flag 0, so that the pointer view's second layer
// shows the first through it. Nothing while the template's visible flag is clear. The only
// instance routine that draws; the translucent form makes one scratch surface per call.
constexpr int kInstanceTranslucentAlpha = 125;
void RefreshSpriteInstance(SpriteInstance* instance, int flag);
// The whole record, the owner's words and the carry included.
void CopySpriteInstance(const SpriteInstance* source, SpriteInstance* destination);

// Tile variants are the four tile animations of a tile sprite: 0 the plain tile, 1 mirrored left to
// right, 2 mirrored both ways, 3 mirrored top to bottom. A tile is continued by its mirror image
// across the shared edge, so neighbours meet without a seam: to the right (direction 4) 0 <-> 1 and
// 2 <-> 3, below (direction 1) 0 <-> 3 and 1 <-> 2. Any other direction or tile id gives 0 (a
// neighbour's frameId may be stale or a character's animation).
constexpr int kTileVariantCount = 4;
int ContinuationTile(int direction, int tileId);
// The variant a continued block starting with 0 at row 0, column 0 has at that cell: 0 1 / 3 2,
// repeating every two rows and columns (negative rows and columns too), so placed tiles line up with
// continued ones.
int PlacedTileVariant(int row, int column);

// Rectangles are a top-left corner and a size. Two rectangles intersect when they share a pixel:
// rectangles that only touch along an edge or a corner do not, and an empty one (width or height
// 0 or below) meets nothing. All three tests are symmetric; SpriteInRect uses the sprite's position
// and its size (width, height), not only its corner.
int SpriteInRect(const Sprite* sprite, int x, int y, int width, int height);
int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
int SpritesOverlap(const Sprite* a, const Sprite* b);
