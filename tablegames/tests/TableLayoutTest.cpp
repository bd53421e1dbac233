// The table layout file: every field at its offset, a round trip byte for byte, the files that are
// refused (and leave the layout in memory alone), the texts cut to their fields, and the file names
// built from a table's name.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "TableLayout.h"
#include "TestFixtures.h"

namespace {

// Pins down the byte form of a table layout from both sides. Layouts filled in memory are encoded
// and probed at offsets written out as numbers, so a moved field fails here even when encoder and
// decoder still agree. For the reader, PlainLayout gives a small valid layout, Encoded turns it
// into an image, and the tests spoil that image before ReadTableLayoutFile sees it. The last tests
// cover file names and the default pile rules.
int32_t WordAt(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<int32_t>(uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
                              uint32_t{bytes[at + 3]} << 24);
}

// The counterpart of WordAt. The value is made unsigned before the shift, so a negative word keeps
// its bit pattern: -1 goes in as four bytes of 0xFF.
void PutWord(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
  for (int b = 0; b < 4; ++b) bytes[at + b] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * b));
}

// The valid starting point that the refusal cases spoil. Its two piles make piles 0 and 1 live,
// which the cases that write into pile fields count on.
std::unique_ptr<TableLayout> PlainLayout() {
  auto layout = std::make_unique<TableLayout>();
  *layout = TableLayout{};
  layout->decks = 1;
  layout->pileCount = 2;
  std::strcpy(layout->name, "Plain Table");
  SetDefaultRankOrder(layout.get());
  for (CardPileRules& rules : layout->rules) SetDefaultPileRules(&rules);
  return layout;
}

std::vector<uint8_t> Encoded(const TableLayout& layout) {
  std::vector<uint8_t> bytes(kTableLayoutBytes);
  EncodeTableLayout(layout, bytes.data());
  return bytes;
}

// Each field has its own range of numbers plus the pile's index, so a failed probe tells which
// field was read instead. Piles 0 and 1 show the stride of 2440 bytes, and pile 159 shows that it
// holds to the last one: its type must read 7000 + 159 = 7159.
TEST(TableLayout, EveryFieldStandsAtItsOffset) {
  auto layout = std::make_unique<TableLayout>();
  *layout = TableLayout{};
  layout->pileCount = 101;
  layout->rulesEnforced = 102;
  layout->decks = 103;
  layout->spare[0] = 104;
  layout->spare[1] = 105;
  std::strcpy(layout->name, "N");
  std::strcpy(layout->description, "D");
  for (int i : {0, 1, 159}) {
    CardPileDef& def = layout->piles[i];
    def.x = 1000 + i;
    def.y = 2000 + i;
    def.dealCount = 3000 + i;
    def.spare = 4000 + i;
    def.values[0] = 5000 + i;
    def.values[49] = 5049 + i;
    def.secondValues[0] = 6000 + i;
    def.type = 7000 + i;
    def.spareAfterType = 8000 + i;
    def.fanDx = 9000 + i;
    def.fanDy = 10000 + i;
    def.faceUpCount = 11000 + i;
    def.coveredCheck = 12000 + i;
    def.text[0] = 'T';
    layout->rules[i].words[0] = 13000 + i;
    layout->rules[i].words[99] = 13099 + i;
  }
  layout->gatherRank = 201;
  layout->redealLimit = 202;
  layout->closeGaps = 203;
  layout->onePilePerClick = 204;
  layout->reservedA[0] = 0xA5;
  SetDefaultRankOrder(layout.get());
  layout->reservedB[199] = 0x5A;
  layout->reservedRules[0] = 0x77;
  const std::vector<uint8_t> bytes = Encoded(*layout);

  struct Probe {
    const char* field;
    size_t at;
    int32_t word;
  };
  // The offsets depend on each other: 160 piles of 2440 bytes from 7776 end at 398176, where the
  // gather rank stands, and 160 rule sets of 400 bytes from 399096 end at 463096.
  const Probe probes[] = {
      {"pile count", 0, 101},
      {"rules enforced", 4, 102},
      {"decks", 8, 103},
      {"spare 12", 12, 104},
      {"spare 16", 16, 105},
      {"pile 0 x", 7776, 1000},
      {"pile 0 y", 7780, 2000},
      {"pile 0 deal count", 7784, 3000},
      {"pile 0 spare", 7788, 4000},
      {"pile 0 values[0]", 7792, 5000},
      {"pile 0 values[49]", 7792 + 196, 5049},
      {"pile 0 second values", 7776 + 216, 6000},
      {"pile 0 type", 7776 + 416, 7000},
      {"pile 0 spare after type", 7776 + 420, 8000},
      {"pile 0 fan dx", 7776 + 424, 9000},
      {"pile 0 fan dy", 7776 + 428, 10000},
      {"pile 0 face-up count", 7776 + 432, 11000},
      {"pile 0 covered check", 7776 + 436, 12000},
      {"pile 1 x", 7776 + 2440, 1001},
      {"pile 159 type", 7776 + 159 * 2440 + 416, 7159},
      {"gather rank", 398176, 201},
      {"redeal limit", 398180, 202},
      {"close gaps", 398184, 203},
      {"one pile per click", 398188, 204},
      {"rank order[0]", 398816, 14},
      {"rank order[1]", 398820, 2},
      {"rank order[19]", 398816 + 76, 20},
      {"rules 0 word 0", 399096, 13000},
      {"rules 1 word 0", 399096 + 400, 13001},
      {"rules 159 word 99", 399096 + 159 * 400 + 396, 13258},
  };
  for (const Probe& probe : probes) EXPECT_EQ(WordAt(bytes, probe.at), probe.word) << probe.field;
  EXPECT_EQ(bytes[20], 'N');
  EXPECT_EQ(bytes[276], 'D');
  EXPECT_EQ(bytes[7776 + 440], 'T');
  EXPECT_EQ(bytes[7776 + 159 * 2440 + 440], 'T');
  EXPECT_EQ(bytes[398192], 0xA5);
  EXPECT_EQ(bytes[398896 + 199], 0x5A);
  EXPECT_EQ(bytes[463096], 0x77);
  // Little-endian: the low byte first.
  EXPECT_EQ(bytes[0], 101);
  EXPECT_EQ(bytes[1], 0);
}

// Noise reaches what named fields do not: spares, reserved ranges and the bytes behind a text's
// terminator. Decoding has to keep them all, so checking ranges and cutting texts are left to
// ReadTableLayoutFile.
TEST(TableLayout, DecodingAndEncodingGiveBackEveryByte) {
  std::vector<uint8_t> bytes(kTableLayoutBytes);
  uint32_t state = 12345;
  for (uint8_t& byte : bytes) {
    // Unsigned arithmetic wraps by definition, so each run gets the same bytes. The higher bits
    // are taken because the low bits of such a generator repeat in short cycles.
    state = state * 1103515245u + 12345u;
    byte = static_cast<uint8_t>(state >> 16);
  }
  auto layout = std::make_unique<TableLayout>();
  DecodeTableLayout(bytes.data(), layout.get());
  EXPECT_EQ(Encoded(*layout), bytes);
}

TEST(TableLayout, AWrittenFileReadsBackTheSameLayout) {
  CTempFolder folder("layout");
  auto layout = PlainLayout();
  layout->piles[1].x = -7;
  layout->piles[1].fanDy = 24;
  std::strcpy(layout->piles[1].text, "Build down by alternate colours.");
  layout->rules[1].words[kRuleSuit] = 2;
  const std::string path = folder.Path("tables/plain.vtl");
  ASSERT_EQ(WriteTableLayoutFile(path.c_str(), *layout), 1);
  EXPECT_EQ(ReadBytes(path), Encoded(*layout));
  auto read = std::make_unique<TableLayout>();
  ASSERT_EQ(ReadTableLayoutFile(path.c_str(), read.get()), 1);
  EXPECT_EQ(Encoded(*read), Encoded(*layout));
  // A failed write says so and leaves the old file whole.
  BlockReplacingWrite(path);
  // Only the copy in memory gets two decks. The read after the failed write must succeed and still
  // give 1.
  layout->decks = 2;
  EXPECT_EQ(WriteTableLayoutFile(path.c_str(), *layout), 0);
  EXPECT_EQ(ReadTableLayoutFile(path.c_str(), read.get()), 1);
  EXPECT_EQ(read->decks, 1);
}

// Each case starts from a fresh valid image and carries one defect, so the refusal can be put down
// to it.
TEST(TableLayout, RefusedFilesLeaveTheLayoutInMemoryAsItWas) {
  struct Case {
    const char* name;
    size_t size;                              // the file's size
    std::vector<std::pair<size_t, int32_t>> words;  // words written over a valid file
    const char* tableName;                    // written at 20 when not null
  };
  // 161 is one pile more than the layout has room for. The frame margin case writes into values[4]
  // of pile 0: the values start 16 bytes into the pile, and four words of 4 bytes follow.
  const Case cases[] = {
      {"161 piles", kTableLayoutBytes, {{0, 161}}, nullptr},
      {"a negative pile count", kTableLayoutBytes, {{0, -1}}, nullptr},
      {"no decks", kTableLayoutBytes, {{8, 0}}, nullptr},
      {"nine decks", kTableLayoutBytes, {{8, 9}}, nullptr},
      {"a byte short", kTableLayoutBytes - 1, {}, nullptr},
      {"a byte long", kTableLayoutBytes + 1, {}, nullptr},
      {"an empty file", 0, {}, nullptr},
      {"a name climbing out", kTableLayoutBytes, {}, "../../etc/cards"},
      {"a name with a slash", kTableLayoutBytes, {}, "tables/mine"},
      {"a name with a backslash", kTableLayoutBytes, {}, "a\\b"},
      {"a live pile far off the table", kTableLayoutBytes, {{7776 + 2440 + 0, 2000000000}}, nullptr},
      {"a fan step beyond any screen", kTableLayoutBytes, {{7776 + 428, -50000}}, nullptr},
      {"a frame margin beyond any screen", kTableLayoutBytes, {{7776 + 16 + 4 * 4, 1 << 30}}, nullptr},
  };
  CTempFolder folder("badlayout");
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = Encoded(*PlainLayout());
    for (const auto& [at, word] : c.words) PutWord(bytes, at, word);
    if (c.tableName) std::strcpy(reinterpret_cast<char*>(&bytes[20]), c.tableName);
    // Done after the edits, which need the image at its full size. The new size drops the last
    // byte, adds a zero byte or leaves nothing.
    bytes.resize(c.size, 0);
    const std::string path = folder.Path("bad.vtl");
    WriteBytes(path, bytes);
    auto layout = std::make_unique<TableLayout>();
    // The comparison below covers the whole object, padding included, so the reader may not touch
    // the caller's layout before the last check has passed.
    std::memset(layout.get(), 0x3C, sizeof(TableLayout));
    EXPECT_EQ(ReadTableLayoutFile(path.c_str(), layout.get()), 0) << c.name;
    const auto* image = reinterpret_cast<const uint8_t*>(layout.get());
    EXPECT_EQ(std::vector<uint8_t>(image, image + sizeof(TableLayout)), std::vector<uint8_t>(sizeof(TableLayout), 0x3C))
        << c.name;
  }
  auto layout = std::make_unique<TableLayout>();
  EXPECT_EQ(ReadTableLayoutFile(folder.Path("missing.vtl").c_str(), layout.get()), 0);
}

// The fields are filled to their last byte, so a strlen on the raw bytes would run on into what
// follows. The reader must accept the file and end each text inside its field, which leaves a
// length of one less than the field's size.
TEST(TableLayout, TextsWithoutAnEndAreCutWithinTheirFields) {
  // A pile beyond the pile count is never checked, but its text is cut like the others.
  std::vector<uint8_t> bytes = Encoded(*PlainLayout());
  std::memset(&bytes[20], 'n', kTableNameBytes);
  std::memset(&bytes[276], 'd', kTableDescriptionBytes);
  std::memset(&bytes[7776 + 440], 't', kPileTextBytes);
  std::memset(&bytes[7776 + 100 * 2440 + 440], 'u', kPileTextBytes);
  CTempFolder folder("longtexts");
  const std::string path = folder.Path("long.vtl");
  WriteBytes(path, bytes);
  auto layout = std::make_unique<TableLayout>();
  ASSERT_EQ(ReadTableLayoutFile(path.c_str(), layout.get()), 1);
  EXPECT_EQ(std::strlen(layout->name), size_t{kTableNameBytes - 1});
  EXPECT_EQ(std::strlen(layout->description), size_t{kTableDescriptionBytes - 1});
  EXPECT_EQ(std::strlen(layout->piles[0].text), size_t{kPileTextBytes - 1});
  EXPECT_EQ(std::strlen(layout->piles[100].text), size_t{kPileTextBytes - 1});
  EXPECT_EQ(layout->name[0], 'n');
}

// A single dot is accepted, but two in a row are refused even inside a name, as in x..y, and so
// are both kinds of slash.
TEST(TableLayout, FileNamesAreBuiltOnlyFromSafeNames) {
  struct Case {
    const char* name;
    int ok;
    const char* path;
  };
  const Case cases[] = {
      {"Forty Thieves", 1, "tables/Forty Thieves.vtl"},
      {"a.b", 1, "tables/a.b.vtl"},
      {"", 0, ""},
      {"..", 0, ""},
      {"x..y", 0, ""},
      {"../escape", 0, ""},
      {"/etc/passwd", 0, ""},
      {"back\\slash", 0, ""},
  };
  for (const Case& c : cases) {
    // Filled beforehand, so a refusal has to empty the buffer and cannot pass by leaving it alone.
    char out[64] = "stale";
    EXPECT_EQ(TableFileName("tables", c.name, ".vtl", out, sizeof out), c.ok) << c.name;
    EXPECT_STREQ(out, c.path) << c.name;
  }
  char out[64];
  EXPECT_EQ(TableFileName(nullptr, "Solo", ".vtl", out, sizeof out), 1);
  EXPECT_STREQ(out, "Solo.vtl");
  // tables/Solo.vtl takes 15 characters and a terminator, 16 bytes against 8. It is refused
  // outright, since a shortened path would name another file.
  char tight[8];
  EXPECT_EQ(TableFileName("tables", "Solo", ".vtl", tight, sizeof tight), 0);
  EXPECT_STREQ(tight, "");
  // An empty name reads (a fresh design has none); only a file cannot be named after it.
  auto layout = PlainLayout();
  layout->name[0] = '\0';
  EXPECT_EQ(ValidateTableLayout(*layout, nullptr, 0), 1);
}

// Filling the rules with 0x11 first makes a skipped word show as 0x11111111 instead of passing for
// a zero.
TEST(TableLayout, TheDesignersDefaults) {
  CardPileRules rules;
  std::memset(&rules, 0x11, sizeof rules);
  SetDefaultPileRules(&rules);
  const int32_t expected[23] = {-4, 0, 3, 0, 0, 0, -1, -1, -4, -1, -1, -4, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int w = 0; w < 23; ++w) EXPECT_EQ(rules.words[w], expected[w]) << w;
  for (int w = 23; w < kPileRuleWords; ++w) EXPECT_EQ(rules.words[w], 0) << w;
}

}  // namespace
