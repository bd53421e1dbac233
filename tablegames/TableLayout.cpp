/*
 * Turns a table layout into a fixed-size byte record and back, and holds the rules a layout must
 * meet before it is used. One field walk, Transfer, serves both directions: the encoder hands it a
 * writer and the decoder a reader, so the two cannot disagree about an offset. Loading runs read,
 * decode, terminate texts, validate, then copy to the caller, and a failure at any step leaves the
 * caller's layout as it was. The remaining functions build empty designs and default rules, and
 * turn a table's name into a file path.
 */
#include "TableLayout.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "ExactFile.h"
#include "Log.h"
#include "RecordBytes.h"

namespace {

// Where each field stands in the file.
constexpr size_t kAtPileCount = 0;
constexpr size_t kAtRulesEnforced = 4;
constexpr size_t kAtDecks = 8;
constexpr size_t kAtSpares = 12;
constexpr size_t kAtName = 20;
constexpr size_t kAtDescription = 276;
constexpr size_t kAtPiles = 7776;
constexpr size_t kPileDefBytes = 2440;
constexpr size_t kAtGatherRank = 398176;
constexpr size_t kAtRedealLimit = 398180;
constexpr size_t kAtCloseGaps = 398184;
constexpr size_t kAtOnePilePerClick = 398188;
constexpr size_t kAtReservedA = 398192;
constexpr size_t kAtRankOrder = 398816;
constexpr size_t kAtReservedB = 398896;
constexpr size_t kAtRules = 399096;
constexpr size_t kRuleBytes = 400;
constexpr size_t kAtReservedRules = 463096;

// And within a pile's record.
constexpr size_t kDefX = 0;
constexpr size_t kDefY = 4;
constexpr size_t kDefDealCount = 8;
constexpr size_t kDefSpare = 12;
constexpr size_t kDefValues = 16;
constexpr size_t kDefSecondValues = 216;
constexpr size_t kDefType = 416;
constexpr size_t kDefSpareAfterType = 420;
constexpr size_t kDefFanDx = 424;
constexpr size_t kDefFanDy = 428;
constexpr size_t kDefFaceUpCount = 432;
constexpr size_t kDefCoveredCheck = 436;
constexpr size_t kDefText = 440;

// These tie the hand-written offsets to the array sizes, so a changed pile count or text size
// stops the build instead of shifting the file. With 160 piles, 7776 + 160 * 2440 = 398176, where
// the gather rank stands.
static_assert(kAtReservedRules + kTablePiles * kRuleBytes == kTableLayoutBytes);
static_assert(kAtPiles + kTablePiles * kPileDefBytes == kAtGatherRank);
static_assert(kDefText + kPileTextBytes == kPileDefBytes);

// Def is deduced as const when encoding and as mutable when decoding, so one body serves both.
template <typename Io, typename Def>
void TransferPileDef(Io& io, size_t at, Def& def) {
  io.Word(at + kDefX, def.x);
  io.Word(at + kDefY, def.y);
  io.Word(at + kDefDealCount, def.dealCount);
  io.Word(at + kDefSpare, def.spare);
  io.Words(at + kDefValues, def.values, kPileDefValueWords);
  io.Words(at + kDefSecondValues, def.secondValues, kPileDefValueWords);
  io.Word(at + kDefType, def.type);
  io.Word(at + kDefSpareAfterType, def.spareAfterType);
  io.Word(at + kDefFanDx, def.fanDx);
  io.Word(at + kDefFanDy, def.fanDy);
  io.Word(at + kDefFaceUpCount, def.faceUpCount);
  io.Word(at + kDefCoveredCheck, def.coveredCheck);
  io.Bytes(at + kDefText, def.text, kPileTextBytes);
}

template <typename Io, typename Layout>
void Transfer(Io& io, Layout& layout) {
  io.Word(kAtPileCount, layout.pileCount);
  io.Word(kAtRulesEnforced, layout.rulesEnforced);
  io.Word(kAtDecks, layout.decks);
  io.Words(kAtSpares, layout.spare, 2);
  io.Bytes(kAtName, layout.name, kTableNameBytes);
  io.Bytes(kAtDescription, layout.description, kTableDescriptionBytes);
  for (int i = 0; i < kTablePiles; ++i) TransferPileDef(io, kAtPiles + i * kPileDefBytes, layout.piles[i]);
  io.Word(kAtGatherRank, layout.gatherRank);
  io.Word(kAtRedealLimit, layout.redealLimit);
  io.Word(kAtCloseGaps, layout.closeGaps);
  io.Word(kAtOnePilePerClick, layout.onePilePerClick);
  io.Bytes(kAtReservedA, layout.reservedA, sizeof layout.reservedA);
  io.Words(kAtRankOrder, layout.rankOrder, kRankOrderWords);
  io.Bytes(kAtReservedB, layout.reservedB, sizeof layout.reservedB);
  for (int i = 0; i < kTablePiles; ++i) io.Words(kAtRules + i * kRuleBytes, layout.rules[i].words, kPileRuleWords);
  io.Bytes(kAtReservedRules, layout.reservedRules, sizeof layout.reservedRules);
}

// Returns 1 only when the field held no zero byte at all, which is when its last character is
// lost. A text whose zero is already the last byte counts as whole.
int Terminate(char* text, size_t size) {
  const int cut = std::memchr(text, 0, size) == nullptr;
  text[size - 1] = '\0';
  return cut;
}

struct Bound {
  const char* name;
  long long value, low, high;
};

}  // namespace

void SetDefaultPileRules(CardPileRules* rules) {
  if (!rules) return;
  *rules = CardPileRules{};
  // Only the first 14 words are set here; the rest keep what CardPileRules{} gave them. The
  // element type must stay int32_t because the array is copied as raw bytes.
  constexpr int32_t kDefaults[] = {-4, 0, 3, 0, 0, 0, -1, -1, -4, -1, -1, -4, 0, -1};
  std::memcpy(rules->words, kDefaults, sizeof kDefaults);
}

void SetDefaultRankOrder(TableLayout* layout) {
  if (!layout) return;
  layout->rankOrder[0] = 14;
  // Slot 0 holds 14 and slot i holds i + 1, so the order runs 14, 2, 3, 4 and the value 1 never
  // appears.
  for (int i = 1; i < kRankOrderWords; ++i) layout->rankOrder[i] = i + 1;
}

void ClearTableDesign(TableLayout* layout) {
  if (!layout) return;
  *layout = TableLayout{};
  layout->decks = 1;
  SetDefaultRankOrder(layout);
  // Every slot gets default rules, not just live ones, because AddDesignedPile fills in a pile's
  // definition but leaves its rule record alone.
  for (CardPileRules& rules : layout->rules) SetDefaultPileRules(&rules);
}

int AddDesignedPile(TableLayout* layout, int x, int y, int dealCount, int type) {
  // Slots run from 0 to kTablePiles - 1, so a full layout returns -1 unchanged. The negative test
  // keeps a bad count from indexing before the array.
  if (!layout || layout->pileCount < 0 || layout->pileCount >= kTablePiles) return -1;
  const int index = layout->pileCount++;
  CardPileDef& def = layout->piles[index];
  def = CardPileDef{};
  def.x = x;
  def.y = y;
  def.dealCount = dealCount;
  def.type = type;
  def.fanDy = 20;
  // The initial deal reads -1 as the whole deal count, so every card dealt to the pile lands face
  // up.
  def.faceUpCount = -1;
  def.values[kValueFannedTop] = -1;
  def.values[kValueRefillLimit] = -1;
  def.values[kValueMarginV] = 10;
  def.values[kValueMarginH] = 10;
  return index;
}

// The buffer must have room for kTableLayoutBytes; no size is passed along to check it.
void EncodeTableLayout(const TableLayout& layout, uint8_t* bytes) {
  CRecordWriter writer(bytes);
  Transfer(writer, layout);
}

void DecodeTableLayout(const uint8_t* bytes, TableLayout* layout) {
  CRecordReader reader(bytes);
  Transfer(reader, *layout);
}

// Must follow a decode, since text fields arrive as raw bytes and may lack an end. Returns how
// many were cut, over all pile slots.
int TerminateLayoutTexts(TableLayout* layout) {
  int cut = Terminate(layout->name, kTableNameBytes) + Terminate(layout->description, kTableDescriptionBytes);
  for (CardPileDef& def : layout->piles) cut += Terminate(def.text, kPileTextBytes);
  return cut;
}

int ValidateTableLayout(const TableLayout& layout, char* reason, size_t size) {
  auto refuse = [&](const char* text, long long value) {
    if (reason && size > 0) std::snprintf(reason, size, "%s (%lld)", text, value);
    return 0;
  };
  if (layout.pileCount < 0 || layout.pileCount > kTablePiles) return refuse("pile count outside 0 to 160", layout.pileCount);
  if (layout.decks < 1 || layout.decks > kMaxLayoutDecks) return refuse("decks outside 1 to 8", layout.decks);
  const size_t nameLength = strnlen(layout.name, kTableNameBytes);
  // This has to come before the name test below, whose string searches run until they meet a zero.
  // An empty name passes here, though TableFileName refuses it.
  if (nameLength == kTableNameBytes) return refuse("the name has no end within its field", kTableNameBytes);
  if (nameLength > 0 && !TableNameIsSafe(layout.name)) return refuse("the name holds a path separator or \"..\"", 0);
  // Only live piles are checked; slots past pileCount may hold anything.
  for (int i = 0; i < layout.pileCount; ++i) {
    const CardPileDef& def = layout.piles[i];
    const Bound bounds[] = {
        {"x", def.x, -kTableMaxPlace, kTableMaxPlace},
        {"y", def.y, -kTableMaxPlace, kTableMaxPlace},
        {"fan dx", def.fanDx, -kTableMaxFan, kTableMaxFan},
        {"fan dy", def.fanDy, -kTableMaxFan, kTableMaxFan},
        {"vertical margin", def.values[kValueMarginV], -kTableMaxMargin, kTableMaxMargin},
        {"horizontal margin", def.values[kValueMarginH], -kTableMaxMargin, kTableMaxMargin},
    };
    for (const Bound& bound : bounds) {
      if (bound.value >= bound.low && bound.value <= bound.high) continue;
      if (reason && size > 0) std::snprintf(reason, size, "pile %d: %s out of range (%lld)", i, bound.name, bound.value);
      return 0;
    }
  }
  return 1;
}

int ReadTableLayoutFile(const char* path, TableLayout* layout) {
  if (!path || !layout) return 0;
  std::vector<uint8_t> bytes(kTableLayoutBytes);
  if (!ReadExactFile(path, bytes.data(), kTableLayoutBytes, "table layout")) return 0;
  // Decoding goes into a separate heap copy, which keeps a record of about half a megabyte off the
  // stack and the caller's layout untouched until validation passes.
  auto loaded = std::make_unique<TableLayout>();
  DecodeTableLayout(bytes.data(), loaded.get());
  if (const int cut = TerminateLayoutTexts(loaded.get()))
    WriteLog("table layout %s: %d texts cut to their fields", path, cut);
  char reason[160] = {};
  if (!ValidateTableLayout(*loaded, reason, sizeof reason)) {
    WriteLog("table layout %s refused:", path);
    WriteLog("%s", reason);
    return 0;
  }
  *layout = *loaded;
  return 1;
}

int WriteTableLayoutFile(const char* path, const TableLayout& layout) {
  std::vector<uint8_t> bytes(kTableLayoutBytes);
  EncodeTableLayout(layout, bytes.data());
  return WriteRecordFile(path, bytes.data(), kTableLayoutBytes, "table layout");
}

int TableNameIsSafe(const char* name) {
  if (!name || !name[0]) return 0;
  // Any two dots in a row are refused, even inside a word: "a..b" fails and "a.b" passes.
  return std::strpbrk(name, "/\\") == nullptr && std::strstr(name, "..") == nullptr;
}

int TableFileName(const char* folder, const char* name, const char* extension, char* out, size_t size) {
  if (!out || size == 0) return 0;
  // Emptied before the name is tested, so a refused name leaves an empty path, not an old one.
  out[0] = '\0';
  if (!TableNameIsSafe(name)) return 0;
  // Without a folder there is no separator, otherwise the path would start at the root.
  const char* separator = folder && folder[0] ? "/" : "";
  const int length = std::snprintf(out, size, "%s%s%s%s", folder ? folder : "", separator, name,
                                   extension ? extension : "");
  // snprintf returns the length it needed without the ending zero, so a length equal to size is
  // already cut: a 12-character path needs size 13. A cut path is dropped because it would name a
  // different file.
  if (length < 0 || static_cast<size_t>(length) >= size) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}
