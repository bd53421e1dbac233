/*
 * Moves backdrop layouts between their byte form on disk and records in memory, and refuses any
 * whose values would break the limits. Reading runs from the exact-size file through decoding to
 * validation, and a failure at either end leaves the records zeroed. Writing encodes and replaces
 * the file without validating, so the caller must do that first. For the build, record 0 is copied
 * into a separate working table, slot by slot, with the slot count carried over on its own.
 */
#include "BackdropLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ExactFile.h"
#include "HostFiles.h"
#include "Log.h"

namespace {

// 6004 / 4 = 1501 words. Encoding and decoding rely on a record being nothing but 4-byte fields
// without padding.
constexpr int kRecordWords = kLayoutRecordBytes / 4;
// The most frames a weather treatment gives a drifting still, whatever its frame count.
constexpr int kWeatherFrames = 20;

// Only fills in the text; each caller still has to return 0 itself.
void Refuse(char* reason, size_t size, const char* text, int record, int slot, long long value) {
  if (reason && size > 0)
    std::snprintf(reason, size, "record %d slot %d: %s (%lld)", record, slot, text, value);
}

int Within(long long value, long long low, long long high) { return value >= low && value <= high; }

// The fields of one slot entry that the build reads, against the limits; 1 when they keep to them.
int ValidateSlot(const BackdropLayout& r, int record, int k, char* reason, size_t size) {
  struct Bound {
    const char* name;
    long long value, low, high;
  };
  const SlotPlacement& p = r.placement[k];
  // The table is filled before any bound is tested, so its derived rows work on unchecked numbers;
  // the sheet product is therefore taken in 64 bits. A frame count of 40 passes alone but fails as
  // 80 with a mirrored treatment, and a 4 by 5 sheet fails when the frame count is 16.
  const Bound bounds[] = {
      {"frame count", r.frameCount[k], 0, kLayoutMaxFrames},
      {"sheet rows", r.sheetRows[k], 0, kLayoutMaxFrames},
      {"sheet columns", r.sheetColumns[k], 0, kLayoutMaxFrames},
      {"x", r.x[k], -kLayoutMaxPlace, kLayoutMaxPlace},
      {"y", r.y[k], -kLayoutMaxPlace, kLayoutMaxPlace},
      {"drift speed", r.driftSpeed[k], -kLayoutMaxSpeed, kLayoutMaxSpeed},
      {"rise speed", r.riseSpeed[k], -kLayoutMaxSpeed, kLayoutMaxSpeed},
      {"animation kind", r.animationKind[k], kSlotStill, kSlotOccasional},
      {"animation rate", r.animationRate[k], -kLayoutMaxRate, kLayoutMaxRate},
      {"frame width", r.frameWidth[k], 0, kLayoutMaxSize},
      {"frame height", r.frameHeight[k], 0, kLayoutMaxSize},
      {"shown width", r.shownWidth[k], 0, kLayoutMaxSize},
      {"shown height", r.shownHeight[k], 0, kLayoutMaxSize},
      {"treatment", r.treatment[k], kSlotPlain, kSlotRise},
      {"clip left", r.clip[k].left, -kLayoutMaxPlace, kLayoutMaxPlace},
      {"clip top", r.clip[k].top, -kLayoutMaxPlace, kLayoutMaxPlace},
      {"clip right", r.clip[k].right, -kLayoutMaxPlace, kLayoutMaxPlace},
      {"clip bottom", r.clip[k].bottom, -kLayoutMaxPlace, kLayoutMaxPlace},
      {"dx1", p.dx1, -kLayoutMaxPlace, kLayoutMaxPlace},
      {"dy1", p.dy1, -kLayoutMaxPlace, kLayoutMaxPlace},
      {"dw1", p.dw1, -kLayoutMaxSize, kLayoutMaxSize},
      {"dh1", p.dh1, -kLayoutMaxSize, kLayoutMaxSize},
      {"dx2", p.dx2, -kLayoutMaxPlace, kLayoutMaxPlace},
      {"dy2", p.dy2, -kLayoutMaxPlace, kLayoutMaxPlace},
      {"dw2", p.dw2, -kLayoutMaxSize, kLayoutMaxSize},
      {"dh2", p.dh2, -kLayoutMaxSize, kLayoutMaxSize},
      {"draw layer", p.drawLayer, 0, kLayoutSlots - 1},
      {"alternatives", p.alternatives, 0, kLayoutMaxAlternatives},
      {"frames with mirrors", SlotSpriteFrames(r, k), 0, kLayoutMaxFrames},
      {"sheet cells", static_cast<long long>(r.sheetRows[k]) * r.sheetColumns[k], 0, r.frameCount[k]},
  };
  // Table order decides which fault is reported, since the first one ends the check.
  for (const Bound& bound : bounds) {
    if (Within(bound.value, bound.low, bound.high)) continue;
    Refuse(reason, size, bound.name, record, k, bound.value);
    return 0;
  }
  const SlotEffect& e = r.effect[k];
  const float kinds[] = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
  // Exact comparison refuses fractions such as 2.5, and also NaN, which equals nothing.
  if (std::find(std::begin(kinds), std::end(kinds), e.effectKind) == std::end(kinds)) {
    Refuse(reason, size, "effect kind outside 0 to 5", record, k, static_cast<long long>(e.effectKind));
    return 0;
  }
  // The upper test is below 10000, so 9999.5 passes because it truncates to 9999. Negative
  // fractions such as -0.5 are refused although they would truncate to 0.
  if (!std::isfinite(e.pictureNumber) || e.pictureNumber < 0.0f ||
      e.pictureNumber >= kLayoutMaxPictureNumber + 1.0f) {
    Refuse(reason, size, "picture number not a number from 0 to 9999", record, k, 0);
    return 0;
  }
  if (!std::isfinite(e.weather)) {
    Refuse(reason, size, "weather not a number", record, k, 0);
    return 0;
  }
  return 1;
}

// The shown pixels the slot's sprite takes at most, frames included.
long long SlotPixels(const BackdropLayout& r, int k) {
  const SlotPlacement& p = r.placement[k];
  // Takes the larger growth of the two taller board heights and ignores shrinking: dw1 -20 and dw2
  // 50 give 50, while two negative values give 0.
  const long long growW = std::max({0, p.dw1, p.dw2}), growH = std::max({0, p.dh1, p.dh2});
  const long long width = std::max(r.shownWidth[k], r.frameWidth[k]) + growW;
  const long long height = std::max(r.shownHeight[k], r.frameHeight[k]) + growH;
  // Even a still counts as 20 frames, because a weather treatment may give it that many.
  const long long frames = std::max(SlotSpriteFrames(r, k), kWeatherFrames);
  // Within the limits one slot can reach 8192 x 8192 x 64, which is 2 to the power 32, so the
  // product needs 64 bits.
  return width * height * frames;
}

}  // namespace

// ValidateSlot calls this before the frame count is checked, hence the 64-bit doubling and the
// clamp. A slot outside the arrays has 0 frames.
int SlotSpriteFrames(const BackdropLayout& record, int slot) {
  if (slot < 0 || slot >= kLayoutSlots) return 0;
  const int mirrored = record.treatment[slot] == kSlotDriftMirrored || record.treatment[slot] == kSlotRiseMirrored;
  const long long frames = static_cast<long long>(record.frameCount[slot]) * (mirrored ? 2 : 1);
  return static_cast<int>(std::clamp<long long>(frames, INT32_MIN, INT32_MAX));
}

void EncodeBackdropLayouts(const BackdropLayout records[kLayoutRecords], uint8_t* bytes) {
  for (int r = 0; r < kLayoutRecords; ++r) {
    const auto* words = reinterpret_cast<const uint8_t*>(&records[r]);
    for (int w = 0; w < kRecordWords; ++w) {
      uint32_t word;
      std::memcpy(&word, words + 4 * w, 4);
      uint8_t* out = bytes + static_cast<size_t>(r) * kLayoutRecordBytes + 4 * w;
      // Shifting the value puts the low byte first on any host: 0x0102 becomes 02 01 00 00. Floats
      // travel as their bit patterns.
      for (int b = 0; b < 4; ++b) out[b] = static_cast<uint8_t>(word >> (8 * b));
    }
  }
}

void DecodeBackdropLayouts(const uint8_t* bytes, BackdropLayout records[kLayoutRecords]) {
  for (int r = 0; r < kLayoutRecords; ++r) {
    auto* words = reinterpret_cast<uint8_t*>(&records[r]);
    for (int w = 0; w < kRecordWords; ++w) {
      const uint8_t* in = bytes + static_cast<size_t>(r) * kLayoutRecordBytes + 4 * w;
      // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 128 or
      // more would run into the sign bit.
      const uint32_t word = uint32_t{in[0]} | uint32_t{in[1]} << 8 | uint32_t{in[2]} << 16 | uint32_t{in[3]} << 24;
      std::memcpy(words + 4 * w, &word, 4);
    }
  }
}

int ValidateBackdropLayouts(const BackdropLayout records[kLayoutRecords], char* reason, size_t size) {
  const int count = records[0].slotCount;
  // This must come first, because the count bounds every slot index below. Entries at or beyond it
  // are not checked in any record.
  if (count < 1 || count > kLayoutSlots) {
    Refuse(reason, size, "slot count outside 1 to 30", 0, 0, count);
    return 0;
  }
  for (int r = 0; r < kLayoutRecords; ++r)
    for (int k = 0; k < count; ++k)
      if (!ValidateSlot(records[r], r, k, reason, size)) return 0;
  // Each slot takes the largest of its entries; a layout of thirty such slots must still fit.
  long long total = 0;
  // Runs after the slot checks, which bound the factors. The limit is 50,331,648 pixels: an 800 x
  // 600 still without growth costs 9,600,000, so five such slots fit and six do not.
  for (int k = 0; k < count; ++k) {
    long long largest = 0;
    for (int r = 0; r < kLayoutRecords; ++r) largest = std::max(largest, SlotPixels(records[r], k));
    total += largest;
  }
  if (total > kLayoutMaxPixels) {
    Refuse(reason, size, "the slots' pictures would take too many pixels", 0, 0, total);
    return 0;
  }
  return 1;
}

int ReadBackdropLayoutFile(const char* path, BackdropLayout records[kLayoutRecords]) {
  // Cleared before reading, so a missing or wrongly sized file leaves a slot count of 0, which
  // SaveEditedLayout treats as no layout loaded.
  std::memset(records, 0, sizeof(BackdropLayout) * kLayoutRecords);
  std::vector<uint8_t> bytes(static_cast<size_t>(kLayoutFileBytes));
  if (!ReadExactFile(path, bytes.data(), kLayoutFileBytes, "backdrop layout")) return 0;
  DecodeBackdropLayouts(bytes.data(), records);
  char reason[160] = {};
  if (ValidateBackdropLayouts(records, reason, sizeof reason)) return 1;
  WriteLog("backdrop layout %s refused:", path);
  WriteLog("%s", reason);
  // The refused values are already decoded here and must be wiped, or a caller could use them
  // despite the 0.
  std::memset(records, 0, sizeof(BackdropLayout) * kLayoutRecords);
  return 0;
}

int WriteBackdropLayoutFile(const char* path, const BackdropLayout records[kLayoutRecords]) {
  std::vector<uint8_t> bytes(static_cast<size_t>(kLayoutFileBytes));
  EncodeBackdropLayouts(records, bytes.data());
  if (HostWriteFileReplacing(path, bytes.data(), kLayoutFileBytes)) return 1;
  WriteLog("backdrop layout %s: could not be written", path ? path : "(none)");
  return 0;
}

void ParseBackdropLayout(const BackdropLayout records[kLayoutRecords], BackdropLayout* table) {
  if (!records || !table) return;
  table->slotCount = records[0].slotCount;
  // All thirty slots are copied, not just those below the slot count. The count is set separately
  // because the transfer leaves it alone.
  TransferBackdropSlot(&records[0], table, 0, kLayoutSlots - 1, 0);
}

void TransferBackdropSlot(const void* source, void* destination, int first, int last, int /*direction*/) {
  // Both ways copy the same fields; the direction only tells the caller's intent.
  if (!source || !destination) return;
  // The untyped pointers must both point at whole BackdropLayout records; nothing here can check
  // that.
  const auto& from = *static_cast<const BackdropLayout*>(source);
  auto& to = *static_cast<BackdropLayout*>(destination);
  // A range of -3 to 40 becomes 0 to 29, and a first beyond last copies nothing.
  for (int k = std::max(first, 0); k <= std::min(last, kLayoutSlots - 1); ++k) {
    // The listed members share one array type, so one loop serves them; clip, placement and effect
    // differ and follow by hand. A per-slot array added to the record must be added here too, or
    // the destination keeps its old values.
    for (auto field : {&BackdropLayout::frameCount, &BackdropLayout::exactCells, &BackdropLayout::sheetRows,
                       &BackdropLayout::sheetColumns, &BackdropLayout::x, &BackdropLayout::y,
                       &BackdropLayout::driftSpeed, &BackdropLayout::riseSpeed, &BackdropLayout::animationKind,
                       &BackdropLayout::animationRate, &BackdropLayout::frameWidth, &BackdropLayout::frameHeight,
                       &BackdropLayout::shownWidth, &BackdropLayout::shownHeight, &BackdropLayout::reserved,
                       &BackdropLayout::treatment})
      (to.*field)[k] = (from.*field)[k];
    to.clip[k] = from.clip[k];
    to.placement[k] = from.placement[k];
    to.effect[k] = from.effect[k];
  }
}
