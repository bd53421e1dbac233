/*
 * Turns a saved game into a byte image of fixed size and back, and writes or reads that image as a
 * whole file. One pair of templates lists each field with its offset, and encoding and decoding
 * run the same list with a writer or a reader, so the two directions cannot drift apart. The file
 * functions wrap this with heap buffers.
 */
#include "CustomTableSave.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ExactFile.h"
#include "Log.h"
#include "RecordBytes.h"

namespace {

// Where each field stands within a pile image.
constexpr size_t kAtX = 0;
constexpr size_t kAtY = 4;
constexpr size_t kAtDrawnX = 8;
constexpr size_t kAtDrawnY = 12;
constexpr size_t kAtShoePositions = 16;
// Each offset is the one before plus that field's size: 16 + 4 * 416 = 1680 here, and the same
// again gives 3344 for the count.
constexpr size_t kAtCards = 1680;
constexpr size_t kAtCount = 3344;
constexpr size_t kAtSpareA = 3348;
constexpr size_t kAtLayoutKind = 3368;
constexpr size_t kAtSpareB = 3372;
// The jump from 3372 covers 16 bytes of spare words and the 1,912 bytes of stack state: 3372 + 16
// + 1912 = 5300.
constexpr size_t kAtUnfanned = 5300;
constexpr size_t kAtLastCard = 7288;
constexpr size_t kAtSource = 7296;
// One constant stands for a pair of words here; the second is read at + 4, as with the other pairs
// below.
constexpr size_t kAtFan = 7300;
constexpr size_t kAtBase = 7308;
constexpr size_t kAtExtent = 7316;
constexpr size_t kAtGrab = 7324;
constexpr size_t kAtHoming = 7332;
constexpr size_t kAtVelocityX = 7340;
constexpr size_t kAtVelocityY = 7344;
constexpr size_t kAtFlightTime = 7348;
constexpr size_t kAtSpareC = 7352;
constexpr size_t kAtValues = 7356;
constexpr size_t kAtSecondValues = 7556;
constexpr size_t kAtType = 7756;
constexpr size_t kAtSpareD = 7760;
constexpr size_t kAtFaceUpCount = 7768;
constexpr size_t kAtCoveredCheck = 7772;
constexpr size_t kAtReserved = 7776;
// And in the file.
constexpr size_t kAtFaceFlags = 977600;
// The face flags start after 100 piles of 9,776 bytes, at 977,600, and take 1,664 bytes, which
// leads here.
constexpr size_t kAtShoeOrder = 979264;

// These two checks fix only the ends of the layout. An offset changed in the middle has to be
// compared with the offsetof checks in the header.
static_assert(kAtReserved + kPileImageReservedBytes == kPileImageBytes);
static_assert(kAtShoeOrder + 4 * kSavedShoeCards == kCustomTableSaveBytes);

// The run-time parts (the stack's state at 3,388, the frame's at 5,304, the face-flag link at
// 7,764) are not transferred: an encoded file holds zeros there, a decoded record keeps its own.
template <typename Io, typename Image>
void TransferPile(Io& io, size_t at, Image& pile) {
  io.Float(at + kAtX, pile.x);
  io.Float(at + kAtY, pile.y);
  io.Word(at + kAtDrawnX, pile.drawnX);
  io.Word(at + kAtDrawnY, pile.drawnY);
  // All 416 places are moved whatever the pile's count, which keeps each pile image the same
  // length.
  io.Words(at + kAtShoePositions, pile.shoePositions, kSavedPileCards);
  io.Words(at + kAtCards, pile.cards, kSavedPileCards);
  io.Word(at + kAtCount, pile.count);
  io.Words(at + kAtSpareA, pile.spareA, 5);
  io.Word(at + kAtLayoutKind, pile.layoutKind);
  io.Words(at + kAtSpareB, pile.spareB, 4);
  io.Word(at + kAtUnfanned, pile.unfanned);
  io.Word(at + kAtLastCard, pile.lastCardX);
  io.Word(at + kAtLastCard + 4, pile.lastCardY);
  io.Word(at + kAtSource, pile.source);
  io.Word(at + kAtFan, pile.fanDx);
  io.Word(at + kAtFan + 4, pile.fanDy);
  io.Word(at + kAtBase, pile.baseX);
  io.Word(at + kAtBase + 4, pile.baseY);
  io.Word(at + kAtExtent, pile.extentWidth);
  io.Word(at + kAtExtent + 4, pile.extentHeight);
  io.Word(at + kAtGrab, pile.grabX);
  io.Word(at + kAtGrab + 4, pile.grabY);
  io.Word(at + kAtHoming, pile.homingX);
  io.Word(at + kAtHoming + 4, pile.homingY);
  io.Float(at + kAtVelocityX, pile.velocityX);
  io.Float(at + kAtVelocityY, pile.velocityY);
  io.Float(at + kAtFlightTime, pile.flightTime);
  io.Word(at + kAtSpareC, pile.spareC);
  io.Words(at + kAtValues, pile.values, kSavedPileValues);
  io.Words(at + kAtSecondValues, pile.secondValues, kSavedPileValues);
  io.Word(at + kAtType, pile.type);
  io.Word(at + kAtSpareD, pile.spareD);
  io.Word(at + kAtFaceUpCount, pile.faceUpCount);
  io.Word(at + kAtCoveredCheck, pile.coveredCheck);
  io.Bytes(at + kAtReserved, pile.reserved, kPileImageReservedBytes);
}

// Save is deduced as const for the writer and as mutable for the reader, so one body serves both.
template <typename Io, typename Save>
void Transfer(Io& io, Save& save) {
  // Pile 99, the last, starts at 99 * 9776 = 967,824.
  for (int i = 0; i < kSavedPiles; ++i) TransferPile(io, static_cast<size_t>(i) * kPileImageBytes, save.piles[i]);
  io.Words(kAtFaceFlags, save.faceFlags, kSavedShoeCards);
  io.Words(kAtShoeOrder, save.shoeOrder, kSavedShoeCards);
}

}  // namespace

// The clearing comes first because the transfer skips the run-time parts; without it, whatever the
// buffer held there would reach the file.
void EncodeCustomTableSave(const CustomTableSave& save, uint8_t* bytes) {
  std::memset(bytes, 0, kCustomTableSaveBytes);
  CRecordWriter writer(bytes);
  Transfer(writer, save);
}

// Does not clear the record, so the run-time parts are zero afterwards only if the caller passes a
// zeroed one.
void DecodeCustomTableSave(const uint8_t* bytes, CustomTableSave* save) {
  CRecordReader reader(bytes);
  Transfer(reader, *save);
}

int WriteCustomTableSaveFile(const char* path, const CustomTableSave& save) {
  std::vector<uint8_t> bytes(kCustomTableSaveBytes);
  EncodeCustomTableSave(save, bytes.data());
  return WriteRecordFile(path, bytes.data(), kCustomTableSaveBytes, "table save");
}

// The caller's record is assigned only after the whole file has been read and decoded, so a
// failure leaves it unchanged.
int ReadCustomTableSaveFile(const char* path, CustomTableSave* save) {
  if (!path || !save) return 0;
  std::vector<uint8_t> bytes(kCustomTableSaveBytes);
  if (!ReadExactFile(path, bytes.data(), kCustomTableSaveBytes, "table save")) return 0;
  // make_unique value-initialises the record, which supplies the zeros for the parts that decoding
  // skips; the assignment below copies those zeros over the caller's run-time parts too.
  auto decoded = std::make_unique<CustomTableSave>();
  DecodeCustomTableSave(bytes.data(), decoded.get());
  *save = *decoded;
  return 1;
}
