// A saved custom-table game: the images of piles 0..99 and the shoe (980,928 bytes, no header).
// The three quick slots and each table's own save file hold one.
//
// The file holds neither the layout nor the shoe's next card, the redeal count or the refill
// counters: a save belongs to the layout that is loaded when it is read back, and loading checks
// that it does (CCardTable::RestoreTableSave). A pile image is the pile's record as the game keeps
// it, with three run-time parts (the stack's and the frame's drawing state and the face-flag link)
// that are written as zeros and never read back.
//
// The records below are the file's fields in the file's order; EncodeCustomTableSave and
// DecodeCustomTableSave are the one serialiser, which moves every field little-endian at its fixed
// offset. A save file is outside input: ReadCustomTableSaveFile takes exactly 980,928 bytes and
// nothing more is trusted until RestoreTableSave has checked every count, id and shoe position.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kCustomTableSaveBytes = 980928;
constexpr int kSavedPiles = 100;       // the file holds piles 0..99 only
constexpr int kSavedShoeCards = 416;   // the shoe of 8 decks
constexpr int kSavedPileCards = 416;
constexpr int kSavedPileValues = 50;
constexpr int kPileImageBytes = 9776;
constexpr int kStackStateBytes = 1912;  // run-time parts of the image, zero in the file
constexpr int kFrameStateBytes = 1984;
constexpr int kPileImageReservedBytes = 2000;

struct PileImage {
  float x, y;              // the pile's place, design units
  int32_t drawnX, drawnY;
  int32_t shoePositions[kSavedPileCards];
  int32_t cards[kSavedPileCards];
  int32_t count;
  int32_t spareA[5];
  int32_t layoutKind;
  int32_t spareB[4];
  uint8_t stackState[kStackStateBytes];  // run-time
  int32_t unfanned;
  uint8_t frameState[kFrameStateBytes];  // run-time
  int32_t lastCardX, lastCardY;
  int32_t source;
  int32_t fanDx, fanDy;
  int32_t baseX, baseY;
  int32_t extentWidth, extentHeight;
  int32_t grabX, grabY;
  int32_t homingX, homingY;
  float velocityX, velocityY, flightTime;
  int32_t spareC;
  int32_t values[kSavedPileValues];
  int32_t secondValues[kSavedPileValues];
  int32_t type;
  int32_t spareD;
  int32_t faceFlagLink;  // run-time
  int32_t faceUpCount;
  int32_t coveredCheck;
  uint8_t reserved[kPileImageReservedBytes];
};

struct CustomTableSave {
  PileImage piles[kSavedPiles];
  int32_t faceFlags[kSavedShoeCards];  // 1 face up, 0 face down, by shoe position
  int32_t shoeOrder[kSavedShoeCards];  // the card id at each shoe position
};

static_assert(sizeof(PileImage) == kPileImageBytes);
static_assert(offsetof(PileImage, shoePositions) == 16);
static_assert(offsetof(PileImage, cards) == 1680);
static_assert(offsetof(PileImage, count) == 3344);
static_assert(offsetof(PileImage, layoutKind) == 3368);
static_assert(offsetof(PileImage, stackState) == 3388);
static_assert(offsetof(PileImage, unfanned) == 5300);
static_assert(offsetof(PileImage, frameState) == 5304);
static_assert(offsetof(PileImage, lastCardX) == 7288);
static_assert(offsetof(PileImage, source) == 7296);
static_assert(offsetof(PileImage, fanDx) == 7300);
static_assert(offsetof(PileImage, velocityX) == 7340);
static_assert(offsetof(PileImage, spareC) == 7352);
static_assert(offsetof(PileImage, values) == 7356);
static_assert(offsetof(PileImage, secondValues) == 7556);
static_assert(offsetof(PileImage, type) == 7756);
static_assert(offsetof(PileImage, faceFlagLink) == 7764);
static_assert(offsetof(PileImage, faceUpCount) == 7768);
static_assert(offsetof(PileImage, coveredCheck) == 7772);
static_assert(offsetof(PileImage, reserved) == 7776);
static_assert(sizeof(CustomTableSave) == kCustomTableSaveBytes);
static_assert(offsetof(CustomTableSave, faceFlags) == 977600);
static_assert(offsetof(CustomTableSave, shoeOrder) == 979264);

// The file image, field by field: `bytes` holds kCustomTableSaveBytes. Encoding writes the
// run-time parts as zeros whatever the record holds; decoding leaves them zero.
void EncodeCustomTableSave(const CustomTableSave& save, uint8_t* bytes);
void DecodeCustomTableSave(const uint8_t* bytes, CustomTableSave* save);

// Writes the save through a temporary file renamed over `path`, making the folder it stands in
// when it is missing: 1, or 0 (logged) with the old file left whole.
int WriteCustomTableSaveFile(const char* path, const CustomTableSave& save);
// Reads a save file of exactly 980,928 bytes into `save`: 1, or 0 (logged: missing, another size,
// unreadable) with `save` left as it was.
int ReadCustomTableSaveFile(const char* path, CustomTableSave* save);
