// The stored custom-table layout: up to 160 piles, each with a place, a deal, display values and a
// rule record that decides which cards it takes and which runs may leave it. One file of 527,096
// bytes with no header, which is also the card table's in-memory layout block.
//
// The records below are the file's fields in the file's order. Nothing outside TableLayout.cpp
// knows the byte layout: EncodeTableLayout and DecodeTableLayout are the one serialiser, which
// writes and reads every field little-endian at its fixed offset (the static_asserts tie the
// records to those offsets). A file is outside input, since players share them: ReadTableLayoutFile
// accepts exactly 527,096 bytes that pass ValidateTableLayout, cuts every text to its field, and
// otherwise leaves the layout in memory as it was.
//
// Positions and fan steps are design units (800 x 600), the units the designer places piles in; a
// custom table scales them by g_uiScale where it draws and hit-tests (CardPile.h).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kTableLayoutBytes = 527096;
constexpr int kTablePiles = 160;
constexpr int kWorkPiles = 10;

constexpr int kTableNameBytes = 256;
constexpr int kTableDescriptionBytes = 7500;
constexpr int kPileTextBytes = 2000;
constexpr int kPileDefValueWords = 50;  // values and second values; [0..19] are carried, [0..10] used
constexpr int kPileDefUsedValues = 20;
constexpr int kPileRuleWords = 100;     // [0..22] used, the rest reserved
constexpr int kRankOrderWords = 20;
constexpr int kMaxLayoutDecks = 8;

// The pile values (CardPileDef::values, CCardPile::values).
enum PileValue {
  kValueFannedTop = 0,     // top cards drawn fanned, the rest as a stack; <= 0 all fanned
  kValueCardsPerClick = 1, // cards one click on the stock deals here; 0 none
  kValueRefillLimit = 2,   // how often this pile may give its cards back to an empty stock; -1 no limit
  kValueNoFrame = 3,       // 1: no marker frame
  kValueMarginV = 4,       // the marker frame's reach above and below the cards
  kValueMarginH = 5,       // and left and right
  kValueCapacity = 6,      // most cards the pile may hold; 0 no limit
  kValueDropAction = 7,    // 0 stay; 1 on to the gathering pile; 2 with the landed-on card; 3 that card first
  kValueNoRepeatRank = 8,  // 1: the animated deal gives this pile no rank twice
  kValueWholePile = 9,     // 1: a click lifts the whole pile, and a drop here is judged by its top card
  kValueGroup = 10,        // the group number source rule 4 compares
};

// The pile types.
enum PileType {
  kPileNormal = 0,
  kPileStock = 1,      // the dealing pile
  kPileGathering = 2,  // where gathered cards and drop actions 1..3 send cards
  kPileKeptOut = 3,    // kept out of the regathering for a redeal
};

// The words of a pile's rule record (CardPileRules::words); the designer's defaults in brackets.
enum PileRule {
  kRuleBuildStep = 0,       // >= 0 ranks between the top card and a dropped one; -1 dropped <= top;
                            // -2 dropped >= top; -3 nothing may be dropped; -4 no rank rule [-4]
  kRuleDirection = 1,       // 0 up (top + step), 1 down, 2 either, 3 top + dropped = step, 4 no test [0]
  kRuleSuit = 2,            // 0 same suit, 1 same colour, 2 other colour, 3 or 4 any [3]
  kRuleEmptyRank = 3,       // a card the empty pile takes: 0 any, 1 an ace, 2..13 that rank, 14 an ace
                            // until the animated deal fixes the rank [0]
  kRuleAceMode = 5,         // 0 aces high (14), 1 aces low (1), 2 ranks wrap from the ace to 2 [0]
  kRuleMostDropped = 6,     // the longest run dropped here; -1 no limit on the length at all [-1]
  kRuleFewestDropped = 7,   // the shortest run dropped here, while [6] is not -1 [-1]
  kRuleMostLifted = 9,      // the longest run lifted; -1 416; -2 the free-cell limit [-1]
  kRuleFewestLifted = 10,   // the shortest run lifted; -1 none [-1]
  kRuleRunSuit = 11,        // suits within a lifted run: -1 alternate colours, -2 one colour, -3 one
                            // suit, -4 or 0..3 no suit test, -5 no test at all, not even of length [-4]
  kRulePresetRank = 12,     // >= 1: a card of this rank (1 the ace) is laid face up before the deal [0]
  kRulePresetSuit = 13,     // its suit 0..3; -1 any [-1]
  kRuleJudgeDistance = 14,  // > 0: drops here are judged by the pile this many places before [0]
  kRuleJudgeSelf = 15,      // not 0: the pile judges its own drops after all [0]
  kRuleInheritLock = 16,    // 1: a drop judged by a kept-out pile makes this pile kept out too [0]
  kRuleEither = 17,         // 1: a drop is taken when the rank rule or the suit rule holds [0]
  kRuleSource = 18,         // which piles may give here: 0 any; 1 one [19] or [20] places after this
                            // pile; 2 one that many before; 3 either; 4 one of group [19] or [20] [0]
  kRuleSourceDistance1 = 19,
  kRuleSourceDistance2 = 20,  // 0 none
  kRuleSeriesStep = 21,     // > 0: the top card's rank must be [22] + k x [21], k = 0..29 [0]
  kRuleSeriesStart = 22,
};

// One pile of the layout (2,440 bytes).
struct CardPileDef {
  int32_t x, y;        // the left and top edge, design units
  int32_t dealCount;   // cards dealt to the pile at the start
  int32_t spare;       // carried to the pile and back
  int32_t values[kPileDefValueWords];        // PileValue
  int32_t secondValues[kPileDefValueWords];  // carried to the pile and back
  int32_t type;        // PileType
  int32_t spareAfterType;
  int32_t fanDx, fanDy;  // design units between fanned cards
  int32_t faceUpCount;   // dealt cards lying face up, counted from the top; -1 all
  int32_t coveredCheck;  // 1: the pile is hit only where no later pile with cards covers it
  char text[kPileTextBytes];  // the pile's help text
};

struct CardPileRules {
  int32_t words[kPileRuleWords];  // PileRule
};

struct TableLayout {
  int32_t pileCount;      // piles 0..pileCount - 1 are live; 0..160
  int32_t rulesEnforced;  // 1: only valid runs lift and refused drops are refused
  int32_t decks;          // decks in the shoe, 1..8
  int32_t spare[2];
  char name[kTableNameBytes];  // the title, and the stem of the table's file names
  char description[kTableDescriptionBytes];
  CardPileDef piles[kTablePiles];
  int32_t gatherRank;       // after the deal every card of this rank goes to the gathering pile:
                            // 0 none, 1 aces, 2..13
  int32_t redealLimit;      // how often an empty stock may be refilled by gathering and dealing again
  int32_t closeGaps;        // 1: an empty normal pile is filled from the normal piles after it
  int32_t onePilePerClick;  // 1: a click on the stock deals to the first empty receiving pile only
  uint8_t reservedA[624];
  int32_t rankOrder[kRankOrderWords];  // 14, 2, 3, ..., 20; no effect in play
  uint8_t reservedB[200];
  CardPileRules rules[kTablePiles];
  uint8_t reservedRules[kTablePiles * sizeof(CardPileRules)];
};

static_assert(sizeof(CardPileDef) == 2440);
static_assert(offsetof(CardPileDef, dealCount) == 8);
static_assert(offsetof(CardPileDef, values) == 16);
static_assert(offsetof(CardPileDef, secondValues) == 216);
static_assert(offsetof(CardPileDef, type) == 416);
static_assert(offsetof(CardPileDef, fanDx) == 424);
static_assert(offsetof(CardPileDef, faceUpCount) == 432);
static_assert(offsetof(CardPileDef, coveredCheck) == 436);
static_assert(offsetof(CardPileDef, text) == 440);
static_assert(sizeof(CardPileRules) == 400);
static_assert(sizeof(TableLayout) == kTableLayoutBytes);
static_assert(offsetof(TableLayout, decks) == 8);
static_assert(offsetof(TableLayout, name) == 20);
static_assert(offsetof(TableLayout, description) == 276);
static_assert(offsetof(TableLayout, piles) == 7776);
static_assert(offsetof(TableLayout, gatherRank) == 398176);
static_assert(offsetof(TableLayout, redealLimit) == 398180);
static_assert(offsetof(TableLayout, closeGaps) == 398184);
static_assert(offsetof(TableLayout, onePilePerClick) == 398188);
static_assert(offsetof(TableLayout, reservedA) == 398192);
static_assert(offsetof(TableLayout, rankOrder) == 398816);
static_assert(offsetof(TableLayout, reservedB) == 398896);
static_assert(offsetof(TableLayout, rules) == 399096);
static_assert(offsetof(TableLayout, reservedRules) == 463096);

// A rule record as the designer resets it: -4, 0, 3, 0, 0, 0, -1, -1, -4, -1, -1, -4, 0, -1, then 0.
void SetDefaultPileRules(CardPileRules* rules);
// The rank order 14, 2, 3, ..., 20.
void SetDefaultRankOrder(TableLayout* layout);
// An empty design: no piles, one deck, rules not enforced, no name or texts, the designer's rule
// records and rank order.
void ClearTableDesign(TableLayout* layout);
// Appends a live pile at (x, y) dealt `dealCount` cards with the designer's values for a new pile:
// fanned top -1, refill limit -1, frame margins 10, fanned down by 20, every dealt card face up.
// Its index, or -1 when the layout holds 160 piles already.
int AddDesignedPile(TableLayout* layout, int x, int y, int dealCount, int type);

// The file image, field by field: `bytes` holds kTableLayoutBytes. Decoding copies the fields as
// they stand (texts too); ReadTableLayoutFile terminates the texts and checks the result.
void EncodeTableLayout(const TableLayout& layout, uint8_t* bytes);
void DecodeTableLayout(const uint8_t* bytes, TableLayout* layout);

// Forces a zero into the last byte of every text field (name, description, the 160 pile texts), so
// each is cut within its field. The number of texts that had to be cut.
int TerminateLayoutTexts(TableLayout* layout);

// What a layout must keep to before it is played: a pile count of 0..160, 1..8 decks, a name that
// is safe to build file names from (TableNameIsSafe, or empty), and places, fan steps and frame
// margins of the live piles within ±kTableMaxPlace, ±kTableMaxFan and ±kTableMaxMargin (beyond
// them no pile could be drawn on any screen, and the pixel arithmetic would overflow). 1 when it
// keeps to them; else 0 with the first fault written into `reason` (may be null).
constexpr int kTableMaxPlace = 100000;
constexpr int kTableMaxFan = 10000;
constexpr int kTableMaxMargin = 10000;
int ValidateTableLayout(const TableLayout& layout, char* reason, size_t size);

// Reads a layout file, read-only: 1 and `layout` replaced when the file is exactly 527,096 bytes and
// valid (its texts cut to their fields); otherwise 0, logged, and `layout` left as it was.
int ReadTableLayoutFile(const char* path, TableLayout* layout);
// Writes the layout through a temporary file renamed over `path`, making the folder the file stands
// in when it is missing: 1, or 0 (logged) with the old file left whole.
int WriteTableLayoutFile(const char* path, const TableLayout& layout);

// A table name from which file names are built: not empty, and with no '/', '\' or "..", so a name
// can never lead a file out of its folder.
int TableNameIsSafe(const char* name);
// folder + "/" + name + extension into `out` (folder may be null or empty for none): 1, or 0 (out
// empty) when the name is not safe or the path does not fit.
int TableFileName(const char* folder, const char* name, const char* extension, char* out, size_t size);
