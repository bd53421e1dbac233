// The backdrop layout file: the bytes at their offsets, the round trip, and the files refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "BackdropLayout.h"
#include "Log.h"
#include "TestFixtures.h"
#include "ThemeArtParts.h"

namespace {

// Checks the layout code from both ends: bytes placed by hand are decoded, read field by field,
// encoded and written, and layouts built in memory go to disk and back through the validating
// reader. ValidLayout gives the sound starting point that the later tests spoil or extend, while
// PutWord, i32 and FloatWord turn values into 32-bit file words, so integers and floats compare as
// bits. The writer accepts invalid layouts too, which is how the refusal test gets them on disk.
// The last tests cover what validation skips and how one slot moves between a record and a table.
void PutWord(std::vector<uint8_t>& bytes, size_t at, uint32_t word) {
  for (int b = 0; b < 4; ++b) bytes[at + b] = static_cast<uint8_t>(word >> (8 * b));
}

// Keeps the two's complement bits, so a negative field fits the unsigned word column: -40 becomes
// 0xFFFFFFD8.
uint32_t i32(int32_t value) { return static_cast<uint32_t>(value); }

// Copies the bits instead of converting the number: 8.0f gives 0x41000000, not 8, so floats are
// compared exactly.
uint32_t FloatWord(float value) {
  uint32_t word;
  std::memcpy(&word, &value, 4);
  return word;
}

// A small valid layout: slot 0 a plain still, slot 1 an animated slot with an effect.
void ValidLayout(BackdropLayout records[kLayoutRecords]) {
  // The whole array is cleared because the refusal test passes the same records again after
  // spoiling them; a leftover in a variant record would get the next case refused for the wrong
  // reason.
  std::memset(records, 0, sizeof(BackdropLayout) * kLayoutRecords);
  SlotSpec still;
  still.frameWidth = still.frameHeight = 32;
  SetSlot(records[0], 0, still);
  SlotSpec animated = still;
  animated.picture = 1;
  // The frame count must agree with the sheet, here 4 on 2 x 2; the refusal test breaks this with
  // 3 x 3.
  animated.frames = 4;
  animated.rows = 2;
  animated.columns = 2;
  animated.kind = kSlotLoop;
  animated.effect = 3.0f;
  SetSlot(records[0], 1, animated);
  records[0].slotCount = 2;
}

TEST(BackdropLayoutFile, FieldsSitAtTheirOffsetsAndRoundTripByteForByte) {
  // The fixture is made as bytes, word by word at the documented offsets, record 3 and slot 7.
  std::vector<uint8_t> bytes(static_cast<size_t>(kLayoutFileBytes), 0);
  // Record 3 starts at 3 * 6004 = 18012, a record being 4204 + 30 * 60 bytes. With record 0 and
  // slot 0 a wrong stride would go unnoticed.
  const size_t record = 3 * kLayoutRecordBytes;
  constexpr int k = 7;
  // One expected word: its place inside a record, the bits put there and the member that must give
  // them back. The same list fills the bytes and checks the result.
  struct Field {
    size_t offset;
    uint32_t word;
    std::function<uint32_t(const BackdropLayout&)> read;
  };
  // An integer array holds one word for each of 30 slots, so slot 7 lies 28 bytes in:
  // frameCount[7] is at 32. Clips take 16 bytes a slot, placements and effects 60, so
  // placement[7].drawLayer is at 2404 + 420 + 36 = 2860.
  const std::vector<Field> fields = {
      {0, 12, [](const BackdropLayout& r) { return i32(r.slotCount); }},
      {4 + 4 * k, 5, [](const BackdropLayout& r) { return i32(r.frameCount[k]); }},
      {124 + 4 * k, 1, [](const BackdropLayout& r) { return i32(r.exactCells[k]); }},
      {244 + 4 * k, 2, [](const BackdropLayout& r) { return i32(r.sheetRows[k]); }},
      {364 + 4 * k, 3, [](const BackdropLayout& r) { return i32(r.sheetColumns[k]); }},
      {484 + 4 * k, i32(-40), [](const BackdropLayout& r) { return i32(r.x[k]); }},
      {604 + 4 * k, 77, [](const BackdropLayout& r) { return i32(r.y[k]); }},
      {724 + 4 * k, 9, [](const BackdropLayout& r) { return i32(r.driftSpeed[k]); }},
      {844 + 4 * k, 11, [](const BackdropLayout& r) { return i32(r.riseSpeed[k]); }},
      {964 + 4 * k, 2, [](const BackdropLayout& r) { return i32(r.animationKind[k]); }},
      {1084 + 4 * k, 6, [](const BackdropLayout& r) { return i32(r.animationRate[k]); }},
      {1204 + 4 * k, 48, [](const BackdropLayout& r) { return i32(r.frameWidth[k]); }},
      {1324 + 4 * k, 36, [](const BackdropLayout& r) { return i32(r.frameHeight[k]); }},
      {1444 + 4 * k, 96, [](const BackdropLayout& r) { return i32(r.shownWidth[k]); }},
      {1564 + 4 * k, 72, [](const BackdropLayout& r) { return i32(r.shownHeight[k]); }},
      {1804 + 4 * k, 3, [](const BackdropLayout& r) { return i32(r.treatment[k]); }},
      {1924 + 16 * k + 12, 590, [](const BackdropLayout& r) { return i32(r.clip[k].bottom); }},
      {2404 + 60 * k + 4, i32(-20), [](const BackdropLayout& r) { return i32(r.placement[k].dy1); }},
      {2404 + 60 * k + 36, 4, [](const BackdropLayout& r) { return i32(r.placement[k].drawLayer); }},
      {2404 + 60 * k + 44, 1, [](const BackdropLayout& r) { return i32(r.placement[k].present); }},
      {2404 + 60 * k + 56, 1, [](const BackdropLayout& r) { return i32(r.placement[k].sizeCheck); }},
      {4204 + 60 * k, FloatWord(8.0f), [](const BackdropLayout& r) { return FloatWord(r.effect[k].pictureNumber); }},
      {4204 + 60 * k + 4, FloatWord(5.0f), [](const BackdropLayout& r) { return FloatWord(r.effect[k].effectKind); }},
      {4204 + 60 * k + 8, FloatWord(1.0f), [](const BackdropLayout& r) { return FloatWord(r.effect[k].weather); }},
  };
  for (const Field& field : fields) PutWord(bytes, record + field.offset, field.word);
  // The last word of the last record is the last byte of the file.
  PutWord(bytes, bytes.size() - 4, 0xA1B2C3D4u);

  std::vector<BackdropLayout> records(kLayoutRecords);
  // The bytes go straight to the decoder because the file reader would refuse them: record 0 is
  // all zero here, and a slot count of 0 is invalid.
  DecodeBackdropLayouts(bytes.data(), records.data());
  for (const Field& field : fields) EXPECT_EQ(field.read(records[3]), field.word) << "offset " << field.offset;
  // This word ends exactly at the record's last byte, so a word too many or too few before it
  // would shift the value.
  EXPECT_EQ(FloatWord(records[9].effect[29].reserved[11]), 0xA1B2C3D4u);

  CTempFolder folder("layout");
  const std::string path = folder.Path("round.bdl");
  ASSERT_EQ(WriteBackdropLayoutFile(path.c_str(), records.data()), 1);
  // Comparing the full file also shows that words outside the list come back as the zeros they
  // were.
  EXPECT_EQ(ReadBytes(path), bytes);
  std::vector<uint8_t> again(bytes.size());
  EncodeBackdropLayouts(records.data(), again.data());
  EXPECT_EQ(again, bytes);
}

TEST(BackdropLayoutFile, AValidFileReadsBackWhole) {
  CTempFolder folder("layout");
  const std::string path = folder.Path("valid.bdl");
  std::vector<BackdropLayout> written(kLayoutRecords), read(kLayoutRecords);
  ValidLayout(written.data());
  ASSERT_EQ(WriteBackdropLayoutFile(path.c_str(), written.data()), 1);
  ASSERT_EQ(ReadBackdropLayoutFile(path.c_str(), read.data()), 1);
  // The nine unused records are compared as well as record 0.
  EXPECT_EQ(std::memcmp(written.data(), read.data(), sizeof(BackdropLayout) * kLayoutRecords), 0);
}

TEST(BackdropLayoutFile, MalformedFilesAreRefusedWholeAndLeaveNothing) {
  // Comparisons such as < and > are false for NaN, so a check that only looks for values outside a
  // range lets it through; hence the separate cases.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    std::function<void(BackdropLayout*)> spoil;
  };
  // Frame and sheet cases spoil slot 1, the animated one. In the mirror case treatment 1 doubles
  // 33 frames to 66, more than the 65 refused just above.
  const std::vector<Case> cases = {
      {"31 slots", [](BackdropLayout* r) { r[0].slotCount = 31; }},
      {"no slots", [](BackdropLayout* r) { r[0].slotCount = 0; }},
      {"negative slot count", [](BackdropLayout* r) { r[0].slotCount = -5; }},
      {"65 frames", [](BackdropLayout* r) { r[0].frameCount[1] = 65; }},
      {"33 frames doubled by mirrors", [](BackdropLayout* r) { r[0].frameCount[1] = 33, r[0].treatment[1] = 1; }},
      {"a 3 x 3 sheet of 4 frames", [](BackdropLayout* r) { r[0].sheetRows[1] = 3, r[0].sheetColumns[1] = 3; }},
      {"a frame too wide", [](BackdropLayout* r) { r[0].frameWidth[0] = kLayoutMaxSize + 1; }},
      {"a negative shown height", [](BackdropLayout* r) { r[0].shownHeight[0] = -1; }},
      {"treatment 5", [](BackdropLayout* r) { r[0].treatment[0] = 5; }},
      {"animation kind 4", [](BackdropLayout* r) { r[0].animationKind[0] = 4; }},
      {"draw layer 30", [](BackdropLayout* r) { r[0].placement[0].drawLayer = 30; }},
      {"ten alternatives", [](BackdropLayout* r) { r[0].placement[0].alternatives = 10; }},
      {"a huge x", [](BackdropLayout* r) { r[0].x[0] = 1 << 30; }},
      {"effect kind 1.5", [](BackdropLayout* r) { r[0].effect[0].effectKind = 1.5f; }},
      {"effect kind NaN", [nan](BackdropLayout* r) { r[0].effect[0].effectKind = nan; }},
      {"picture number NaN", [nan](BackdropLayout* r) { r[0].effect[0].pictureNumber = nan; }},
      {"picture number infinite", [infinity](BackdropLayout* r) { r[0].effect[0].pictureNumber = infinity; }},
      {"picture number 1e30", [](BackdropLayout* r) { r[0].effect[0].pictureNumber = 1e30f; }},
      {"negative picture number", [](BackdropLayout* r) { r[0].effect[0].pictureNumber = -1.0f; }},
      {"weather NaN", [nan](BackdropLayout* r) { r[0].effect[1].weather = nan; }},
      // A variant's entry is copied into the table whether it is offered or not.
      {"a variant with 99 frames", [](BackdropLayout* r) { r[6].frameCount[0] = 99; }},
      {"thirty full-screen slots of 20 frames",
       [](BackdropLayout* r) {
         // The count goes from 2 to 30 so that the sizes set below are within the slots validated.
         // One frame of each comes to 30 * 1600 * 1600 = 76.8 million pixels.
         r[0].slotCount = 30;
         for (int k = 0; k < 30; ++k) r[0].shownWidth[k] = r[0].shownHeight[k] = 1600;
       }},
  };
  CTempFolder folder("layout", true);
  OpenLogFile("test.log");
  std::vector<BackdropLayout> records(kLayoutRecords);
  for (const Case& c : cases) {
    ValidLayout(records.data());
    c.spoil(records.data());
    // Starts empty, so a first character other than 0 proves that the validator wrote a reason.
    char reason[160] = "";
    EXPECT_EQ(ValidateBackdropLayouts(records.data(), reason, sizeof reason), 0) << c.name;
    EXPECT_NE(reason[0], 0) << c.name;
    // Writing must succeed although the layout is invalid: validation happens on reading.
    ASSERT_EQ(WriteBackdropLayoutFile("spoilt.bdl", records.data()), 1);
    std::vector<BackdropLayout> read(kLayoutRecords);
    // A new vector is already zero, so it is filled with junk first; only then does an all-zero
    // result show that the reader cleared it.
    std::memset(read.data(), 0x5A, sizeof(BackdropLayout) * kLayoutRecords);
    EXPECT_EQ(ReadBackdropLayoutFile("spoilt.bdl", read.data()), 0) << c.name;
    const std::vector<uint8_t> zero(sizeof(BackdropLayout) * kLayoutRecords, 0);
    EXPECT_EQ(std::memcmp(read.data(), zero.data(), zero.size()), 0) << c.name << ": not left all zero";
  }
  // Files of the wrong length and a missing file: refused, nothing created.
  ValidLayout(records.data());
  ASSERT_EQ(WriteBackdropLayoutFile("good.bdl", records.data()), 1);
  std::vector<uint8_t> bytes = ReadBytes("good.bdl");
  // The lengths are empty, one byte short, one byte long and a single record. Each element is a
  // long because a braced list in a range-for needs one common type.
  for (long size : {0L, kLayoutFileBytes - 1, kLayoutFileBytes + 1, long{kLayoutRecordBytes}}) {
    std::vector<uint8_t> cut(bytes);
    cut.resize(static_cast<size_t>(size), 0);
    WriteBytes("cut.bdl", cut);
    EXPECT_EQ(ReadBackdropLayoutFile("cut.bdl", records.data()), 0) << size;
    EXPECT_EQ(records[0].slotCount, 0) << size;
  }
  EXPECT_EQ(ReadBackdropLayoutFile("missing.bdl", records.data()), 0);
  // Looks for a file that a failed read might have created by opening it for writing.
  const std::vector<std::string> entries = folder.Entries();
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "missing.bdl"), 0);
  CloseLogFile();
}

// Slot 5 is past record 0's count of 2. Record 4 has a count of 0, yet the refusal test shows that
// slot 0 of a variant is checked, so it is record 0's count that bounds the variants too.
TEST(BackdropLayoutFile, EntriesPastTheSlotCountAreNotRead) {
  std::vector<BackdropLayout> records(kLayoutRecords);
  ValidLayout(records.data());
  records[0].frameCount[5] = 1000;
  records[4].treatment[29] = 77;
  EXPECT_EQ(ValidateBackdropLayouts(records.data(), nullptr, 0), 1);
}

TEST(BackdropLayoutFile, ATransferCopiesOneSlotAndNothingElse) {
  std::vector<BackdropLayout> records(kLayoutRecords);
  ValidLayout(records.data());
  // Gives each slot its own value, so a copy from or to the wrong slot shows in the number: slot 1
  // must bring 1001.
  for (int k = 0; k < kLayoutSlots; ++k) records[2].x[k] = 1000 + k;
  records[2].effect[1].pictureNumber = 42.0f;
  records[2].placement[1].present = 1;
  records[2].clip[1] = LayoutRect{1, 2, 3, 4};
  // Differs from the table's 2, so a transfer that copied the count would be noticed.
  records[2].slotCount = 29;
  BackdropLayout table;
  ParseBackdropLayout(records.data(), &table);
  EXPECT_EQ(std::memcmp(&table, &records[0], sizeof table), 0);
  // First and last slot are inclusive: 1, 1 moves slot 1 alone, and its neighbours 0 and 2 must
  // keep record 0's values.
  TransferBackdropSlot(&records[2], &table, 1, 1, 0);
  EXPECT_EQ(table.slotCount, 2);
  EXPECT_EQ(table.x[1], 1001);
  EXPECT_EQ(table.x[0], records[0].x[0]);
  EXPECT_EQ(table.x[2], records[0].x[2]);
  EXPECT_EQ(table.effect[1].pictureNumber, 42.0f);
  EXPECT_EQ(table.clip[1].bottom, 4);
  // The way back, and slots outside the table, which are skipped.
  BackdropLayout back{};
  TransferBackdropSlot(&table, &back, 1, 1, 1);
  EXPECT_EQ(back.x[1], 1001);
  TransferBackdropSlot(&table, &back, -3, -1, 0);
  TransferBackdropSlot(&table, &back, 30, 40, 0);
  EXPECT_EQ(back.x[0], 0);
}

}  // namespace
