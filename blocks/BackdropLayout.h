// The backdrop layout file of a picture-slot theme: ten BackdropLayout records of 6,004 bytes, no
// header, 60,040 bytes in all. Record 0 is the theme's base layout, records 1 to 9 variants that
// may replace any of its slots. Every field is a little-endian 32-bit word; an array of
// kLayoutSlots holds one entry per slot.
//
// A file is read and checked whole before anything uses it (ReadBackdropLayoutFile); nothing here
// creates a file but the writer, which the art generator and the backdrop editor share.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kLayoutSlots = 30;
constexpr int kLayoutRecords = 10;
constexpr int kLayoutRecordBytes = 6004;
constexpr long kLayoutFileBytes = long{kLayoutRecords} * kLayoutRecordBytes;  // 60,040

// Animation kinds and treatments of a slot.
enum SlotAnimation { kSlotStill = 0, kSlotLoop = 1, kSlotForwardBack = 2, kSlotOccasional = 3 };
enum SlotTreatment {
  kSlotPlain = 0,
  kSlotDriftMirrored = 1,  // drifting, with left-right mirrored frames
  kSlotRiseMirrored = 2,   // rising, with a top-down mirrored frame
  kSlotDrift = 3,
  kSlotRise = 4,
};

struct LayoutRect {
  int32_t left, top, right, bottom;
};

// Where and how a slot is placed and drawn (fifteen words).
struct SlotPlacement {
  int32_t dx1, dy1, dw1, dh1;  // additions to x, the drawn y, width and height when BoardHeight is 1
  int32_t dx2, dy2, dw2, dh2;  // the same when BoardHeight is 2
  int32_t translucent;         // 1: a plain slot is drawn translucent
  int32_t drawLayer;           // slots are drawn layer 0 first, in slot order within a layer
  int32_t clipToWell;          // 1: clipped to the well instead of its own clip rectangle
  int32_t present;             // record 0: the slot is drawn; records 1 to 9: the variant offers it
  int32_t alternatives;        // alternative pictures of the slot (0: none)
  int32_t followsScroll;       // 1: on the tall boards the slot moves with the well's scroll
  int32_t sizeCheck;           // 1: a picture too small for an animation sheet is built still
};

// The slot's picture and particles (fifteen float words).
struct SlotEffect {
  float pictureNumber;  // the picture's number within the theme (truncated)
  float effectKind;     // 0 none; 1 to 5 the particle sets of CEffectSet
  float weather;        // 1: the picture may get a weather treatment when built
  float reserved[12];
};

struct BackdropLayout {
  int32_t slotCount;  // 1 to 30, read from record 0 only
  int32_t frameCount[kLayoutSlots];
  int32_t exactCells[kLayoutSlots];  // 1: cut at exact positions; else cells with 1-pixel borders
  int32_t sheetRows[kLayoutSlots];
  int32_t sheetColumns[kLayoutSlots];
  int32_t x[kLayoutSlots];  // design pixels (800 x 600)
  int32_t y[kLayoutSlots];
  int32_t driftSpeed[kLayoutSlots];  // pixels per second (treatments 1 and 3)
  int32_t riseSpeed[kLayoutSlots];   // pixels per second (treatments 2 and 4)
  int32_t animationKind[kLayoutSlots];
  int32_t animationRate[kLayoutSlots];
  int32_t frameWidth[kLayoutSlots];  // a frame cell of the picture
  int32_t frameHeight[kLayoutSlots];
  int32_t shownWidth[kLayoutSlots];  // on the screen, before scaling
  int32_t shownHeight[kLayoutSlots];
  int32_t reserved[kLayoutSlots];
  int32_t treatment[kLayoutSlots];
  LayoutRect clip[kLayoutSlots];
  SlotPlacement placement[kLayoutSlots];
  SlotEffect effect[kLayoutSlots];
};
static_assert(sizeof(LayoutRect) == 16 && sizeof(SlotPlacement) == 60 && sizeof(SlotEffect) == 60);
static_assert(sizeof(BackdropLayout) == kLayoutRecordBytes);
static_assert(offsetof(BackdropLayout, frameCount) == 4);
static_assert(offsetof(BackdropLayout, exactCells) == 124);
static_assert(offsetof(BackdropLayout, sheetRows) == 244);
static_assert(offsetof(BackdropLayout, sheetColumns) == 364);
static_assert(offsetof(BackdropLayout, x) == 484);
static_assert(offsetof(BackdropLayout, y) == 604);
static_assert(offsetof(BackdropLayout, driftSpeed) == 724);
static_assert(offsetof(BackdropLayout, riseSpeed) == 844);
static_assert(offsetof(BackdropLayout, animationKind) == 964);
static_assert(offsetof(BackdropLayout, animationRate) == 1084);
static_assert(offsetof(BackdropLayout, frameWidth) == 1204);
static_assert(offsetof(BackdropLayout, frameHeight) == 1324);
static_assert(offsetof(BackdropLayout, shownWidth) == 1444);
static_assert(offsetof(BackdropLayout, shownHeight) == 1564);
static_assert(offsetof(BackdropLayout, reserved) == 1684);
static_assert(offsetof(BackdropLayout, treatment) == 1804);
static_assert(offsetof(BackdropLayout, clip) == 1924);
static_assert(offsetof(BackdropLayout, placement) == 2404);
static_assert(offsetof(BackdropLayout, effect) == 4204);
static_assert(offsetof(SlotPlacement, drawLayer) == 36 && offsetof(SlotPlacement, sizeCheck) == 56);
static_assert(offsetof(SlotEffect, weather) == 8);

// The limits a layout must keep to: beyond them a file is refused whole.
constexpr int kLayoutMaxFrames = 64;            // a sprite's frames, the mirrored ones included
constexpr int kLayoutMaxAlternatives = 9;
constexpr int kLayoutMaxPictureNumber = 9999;
constexpr int kLayoutMaxSize = 4096;             // frame and shown sizes, pixels
constexpr int kLayoutMaxPlace = 8192;            // positions, offsets and clip edges, either sign
constexpr int kLayoutMaxSpeed = 10000;           // drift and rise, pixels per second, either sign
constexpr int kLayoutMaxRate = 1000;             // animation rate, frames per second, either sign
constexpr long long kLayoutMaxPixels = 48LL << 20;  // shown pixels of every frame of every slot

// The frames a slot's sprite holds: frameCount, doubled for the mirrored treatments 1 and 2.
int SlotSpriteFrames(const BackdropLayout& record, int slot);

// Encodes the records into kLayoutFileBytes bytes, and decodes them back, word by word.
void EncodeBackdropLayouts(const BackdropLayout records[kLayoutRecords], uint8_t* bytes);
void DecodeBackdropLayouts(const uint8_t* bytes, BackdropLayout records[kLayoutRecords]);

// Checks every entry the build can read: record 0's slot count (1 to 30) and, for the slots below
// it in every record, the counts, sheets, sizes, kinds, treatments, layers, alternatives and
// floats against the limits above, and the pixels the slots would take. 1 when the layout can be
// built; else 0 with the first fault written into `reason` (may be null).
int ValidateBackdropLayouts(const BackdropLayout records[kLayoutRecords], char* reason, size_t size);

// Reads and checks a layout file, read-only: 1 and `records` filled when the file is exactly
// kLayoutFileBytes long and valid; otherwise 0 (logged) and `records` all zero.
int ReadBackdropLayoutFile(const char* path, BackdropLayout records[kLayoutRecords]);
// Writes the records through a temporary file renamed over `path`. 1, or 0 (logged) with the old
// file left whole.
int WriteBackdropLayoutFile(const char* path, const BackdropLayout records[kLayoutRecords]);

// The table the build works from: the slot count and every per-slot field of record 0.
void ParseBackdropLayout(const BackdropLayout records[kLayoutRecords], BackdropLayout* table);
// Copies every per-slot field of the slots first to last (0 to 29) from one record to another
// (direction 0: a file record into the table; 1 the way back, for the editor). The slot count is
// not touched. Slots outside 0..29 are skipped.
void TransferBackdropSlot(const void* source, void* destination, int first, int last, int direction);
