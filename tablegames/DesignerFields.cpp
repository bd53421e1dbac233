// The designer's fields as data: each page of the pile panel and the table settings panel is a
// column of fields, each naming the word it edits, how a step is kept in bounds and the words shown
// for special values. The drawing and the clicks are one loop over these tables (DesignerPages.cpp,
// DesignerSettings.cpp).
#include <iterator>

#include "CardTable.h"
#include "TableDesigner.h"

namespace {

// The words that several fields share.
constexpr const char* kWordNoLimit = "No limit";        // A
constexpr const char* kWordNone = "None";               // B
constexpr const char* kWordAll = "All";                 // C
constexpr const char* kWordChecked = "Checked";         // D
constexpr const char* kWordAfter = "After";             // E
constexpr const char* kWordBefore = "Before";           // F
constexpr const char* kWordAny = "Any";                 // G
constexpr const char* kWordEither = "Either way";       // K
constexpr const char* kWordOff = "No";                  // N
constexpr const char* kWordSameSuit = "Same suit";      // Q0..Q4
constexpr const char* kWordSameColour = "Same colour";
constexpr const char* kWordOtherColour = "Other colour";
constexpr const char* kWordAnySuit = "Any suit";
constexpr const char* kWordNoSuitTest = "No suit test";
constexpr const char* kWordAce = "Ace";                 // R1, R11..R14
constexpr const char* kWordJack = "Jack";
constexpr const char* kWordQueen = "Queen";
constexpr const char* kWordKing = "King";
constexpr const char* kWordFirstDealt = "First dealt";
constexpr const char* kWordHearts = "Hearts";           // S0..S3
constexpr const char* kWordDiamonds = "Diamonds";
constexpr const char* kWordSpades = "Spades";
constexpr const char* kWordClubs = "Clubs";
// Reads the same on screen as kWordOff, but belongs to the yes/no pairs below; kWordOff marks one
// special value in tables that also hold other words or numbers.
constexpr const char* kWordNo = "No";                   // Y
constexpr const char* kWordYes = "Yes";                 // Z

// The two words of the on/off fields: "no" for 0 and "yes" for 1, or the other way round where the
// field's label says what its 0 means.
constexpr ValueWord kYesForOne[] = {{0, kWordNo}, {1, kWordYes}, {0, nullptr}};
// For words stored as a negative. The label asks about the frame or about repeated ranks while the
// word holds the opposite, so a stored 0 shows Yes and a stored 1 shows No.
constexpr ValueWord kYesForZero[] = {{0, kWordYes}, {1, kWordNo}, {0, nullptr}};
// Just the special value has an entry. A stored 5 finds no word here and is shown as the number 5.
constexpr ValueWord kNoLimitAtMinusOne[] = {{-1, kWordNoLimit}, {0, nullptr}};
constexpr ValueWord kNoneAtZero[] = {{0, kWordNone}, {0, nullptr}};
// Negative values stand for a choice without a fixed suit, 0 to 3 for one named suit. The closing
// entry has the value 0 just as Hearts does, so its null word marks the end of the table, not its
// value.
constexpr ValueWord kSpareSuitWords[] = {{-4, kWordAny},        {-3, "One suit"},   {-2, kWordSameColour},
                                         {-1, kWordOtherColour}, {0, kWordHearts},   {1, kWordDiamonds},
                                         {2, kWordSpades},       {3, kWordClubs},    {0, nullptr}};
// The run suit rule's -5 comes only from a file, but it has its own word.
constexpr ValueWord kRunSuitWords[] = {{-5, "No test at all"}, {-4, kWordAny},       {-3, "One suit"},
                                       {-2, kWordSameColour},  {-1, kWordOtherColour}, {0, kWordHearts},
                                       {1, kWordDiamonds},     {2, kWordSpades},       {3, kWordClubs},
                                       {0, nullptr}};

// The words of single fields.
constexpr ValueWord kFaceUpWords[] = {{-1, kWordAll}, {0, nullptr}};
constexpr ValueWord kCoveredWords[] = {{0, kWordOff}, {1, kWordChecked}, {0, nullptr}};
constexpr ValueWord kNoLimitAtZero[] = {{0, kWordNoLimit}, {0, nullptr}};
// The words cover exactly the range 0 to 3 that the field wraps in. A wider range without a new
// word here would show a bare number.
constexpr ValueWord kDropActionWords[] = {{0, "Stay"}, {1, "Gathered"}, {2, "Card below goes"},
                         {3, "Both go"}, {0, nullptr}};
// The special steps all lie below zero, which leaves 0 and above for steps shown as numbers:
// raising from -1 leads from "Equal or lower" to 0.
constexpr ValueWord kBuildStepWords[] = {{-4, "No rank rule"}, {-3, kWordOff}, {-2, "Equal or higher"}, {-1, "Equal or lower"},
                         {0, nullptr}};
constexpr ValueWord kDirectionWords[] = {{0, "Up"}, {1, "Down"}, {2, "Up or down"}, {3, "Sum is the step"}, {4, kWordNone},
                         {0, nullptr}};
constexpr ValueWord kSuitRuleWords[] = {{0, kWordSameSuit}, {1, kWordSameColour}, {2, kWordOtherColour}, {3, kWordAnySuit},
                         {4, kWordNoSuitTest}, {0, nullptr}};
// Ranks 2 to 10 have no entry and show as numbers, so a stored 7 reads 7 and a stored 12 reads
// Queen. 14 lies past the King and is a choice of its own, not a rank.
constexpr ValueWord kEmptyRankWords[] = {{0, kWordAny}, {1, kWordAce}, {11, kWordJack}, {12, kWordQueen}, {13, kWordKing},
                         {14, kWordFirstDealt}, {0, nullptr}};
// Has the same ranks as kRankWordsOrNone; the two tables differ in the word for 0, which is No
// here and None there, to suit the label in front of it.
constexpr ValueWord kRankWordsOrOff[] = {{0, kWordOff}, {1, kWordAce}, {11, kWordJack}, {12, kWordQueen}, {13, kWordKing},
                         {0, nullptr}};
constexpr ValueWord kAceModeWords[] = {{0, "High"}, {1, "Low"}, {2, kWordEither}, {0, nullptr}};
// Has two special values, so its field may go down to -2, while the other fields for cards dropped
// or lifted at once stop at -1.
constexpr ValueWord kMostLiftedWords[] = {{-2, "Free cells"}, {-1, kWordNoLimit}, {0, nullptr}};
constexpr ValueWord kPresetSuitWords[] = {{-1, kWordAny}, {0, kWordHearts}, {1, kWordDiamonds}, {2, kWordSpades}, {3, kWordClubs},
                         {0, nullptr}};
constexpr ValueWord kJudgeDistanceWords[] = {{0, "Itself"}, {0, nullptr}};
constexpr ValueWord kJudgeSelfWords[] = {{0, kWordAfter}, {1, kWordBefore}, {2, kWordEither}, {0, nullptr}};
constexpr ValueWord kEitherRuleWords[] = {{0, "Both must hold"}, {1, "Either may hold"}, {0, nullptr}};
constexpr ValueWord kSourceRuleWords[] = {{0, kWordNone}, {1, kWordAfter}, {2, kWordBefore}, {3, kWordEither}, {4, "Same group"},
                         {0, nullptr}};
constexpr ValueWord kRankWordsOrNone[] = {{0, kWordNone}, {1, kWordAce}, {11, kWordJack}, {12, kWordQueen}, {13, kWordKing},
                         {0, nullptr}};
// The ranks are plural because the setting speaks of a whole rank being gathered. 2 to 10 again
// show as bare numbers.
constexpr ValueWord kGatherRankWords[] = {{0, kWordOff}, {1, "Aces"}, {11, "Jacks"}, {12, "Queens"}, {13, "Kings"}, {0, nullptr}};
constexpr ValueWord kOffAtZero[] = {{0, kWordOff}, {0, nullptr}};

// The upper bound stays 0 because StepDesignerValue does not read it for this kind: the value has
// a floor and no ceiling.
constexpr DesignerLimit kAtLeast(int low) { return {kLimitNotBelow, low, 0}; }
// Stops at both ends: with 0 and 4, raising 4 gives 4 again and lowering 0 gives 0 again.
constexpr DesignerLimit kClamped(int low, int high) { return {kLimitClamp, low, high}; }
// Runs round at both ends, so with 0 and 1 either arrow switches the value over: raising 1 gives
// 2, past the top, hence 0; lowering 0 gives -1, below the bottom, hence 1.
constexpr DesignerLimit kWrapping(int low, int high) { return {kLimitWrap, low, high}; }

// clang-format off
constexpr DesignerField kValueFields[] = {
    {"Cards fanned on top", kTargetPileValue, kValueFannedTop, kAtLeast(-1), kNoLimitAtMinusOne, nullptr, 0},
    {"Cards a stock click deals here", kTargetPileValue, kValueCardsPerClick, kAtLeast(0), nullptr, kWordNone, 1},
    {"Dealt cards face up", kTargetFaceUpCount, 0, kAtLeast(-1), kFaceUpWords, nullptr, 0},
    {"Hit only where uncovered", kTargetCoveredCheck, 0, kClamped(0, 1),
     kCoveredWords, nullptr, 0},
    {"Refills of an empty stock", kTargetPileValue, kValueRefillLimit, kAtLeast(-1), kNoLimitAtMinusOne, nullptr, 0},
    {"Frame around the pile", kTargetPileValue, kValueNoFrame, kWrapping(0, 1), kYesForZero, nullptr, 0},
    {"Frame margin above and below", kTargetPileValue, kValueMarginV, kAtLeast(0), nullptr, nullptr, 0},
};

// These fields edit the same array of pile values as most of the page before. The order of the
// rows is the order on the screen and has no bearing on storage, since each row names its own
// index.
constexpr DesignerField kMoreFields[] = {
    {"Frame margin left and right", kTargetPileValue, kValueMarginH, kAtLeast(0), nullptr, nullptr, 0},
    {"Most cards on the pile", kTargetPileValue, kValueCapacity, kAtLeast(0),
     kNoLimitAtZero, nullptr, 0},
    // Play knows four drop actions, so the designer offers those four.
    {"Cards dropped here", kTargetPileValue, kValueDropAction, kWrapping(0, 3),
     kDropActionWords, nullptr, 0},
    {"Ranks may repeat in the deal", kTargetPileValue, kValueNoRepeatRank, kWrapping(0, 1), kYesForZero, nullptr, 0},
    {"A click lifts the whole pile", kTargetPileValue, kValueWholePile, kWrapping(0, 1), kYesForOne, nullptr, 0},
    {"Group", kTargetPileValue, kValueGroup, kWrapping(0, 99), nullptr, nullptr, 0},
};

// Each lower bound is the lowest value that has a word in the row's table, so lowering cannot lead
// past the special values into numbers without a meaning on screen.
constexpr DesignerField kRuleFields1[] = {
    {"Build step", kTargetRuleWord, kRuleBuildStep, kAtLeast(-4),
     kBuildStepWords, nullptr, 0},
    {"Direction", kTargetRuleWord, kRuleDirection, kWrapping(0, 4),
     kDirectionWords, nullptr, 0},
    {"Suit", kTargetRuleWord, kRuleSuit, kClamped(0, 4),
     kSuitRuleWords, nullptr, 0},
    {"Card an empty pile takes", kTargetRuleWord, kRuleEmptyRank, kClamped(0, 14),
     kEmptyRankWords, nullptr, 0},
    {"Spare", kTargetRuleWord, 4, kClamped(0, 13),
     kRankWordsOrOff, nullptr, 0},
    {"Aces", kTargetRuleWord, kRuleAceMode, kClamped(0, 2),
     kAceModeWords, nullptr, 0},
};

// The run suit clamps at -4 although its word table starts at -5. A loaded -5 is shown with its
// word, but a step either way leaves it for good: raising gives -4, and lowering gives -6, which
// is pulled up to -4.
constexpr DesignerField kRuleFields2[] = {
    {"Most cards dropped at once", kTargetRuleWord, kRuleMostDropped, kAtLeast(-1), kNoLimitAtMinusOne, nullptr, 0},
    {"Fewest cards dropped at once", kTargetRuleWord, kRuleFewestDropped, kAtLeast(-1), kNoLimitAtMinusOne, nullptr, 0},
    {"Spare", kTargetRuleWord, 8, kClamped(-4, 3), kSpareSuitWords, nullptr, 0},
    {"Most cards lifted at once", kTargetRuleWord, kRuleMostLifted, kAtLeast(-2),
     kMostLiftedWords, nullptr, 0},
    {"Fewest cards lifted at once", kTargetRuleWord, kRuleFewestLifted, kAtLeast(-1), kNoLimitAtMinusOne, nullptr, 0},
    {"Suits in a lifted run", kTargetRuleWord, kRuleRunSuit, kClamped(-4, 3), kRunSuitWords, nullptr, 0},
};

// The judge distance has a floor of 0, which reads "Itself", and no ceiling here. The preset rank
// may go down to -1, which has no word and so appears as a number.
constexpr DesignerField kRuleFields3[] = {
    {"Card laid before the deal", kTargetRuleWord, kRulePresetRank, kAtLeast(-1),
     kRankWordsOrOff, nullptr, 0},
    {"Its suit", kTargetRuleWord, kRulePresetSuit, kAtLeast(-1),
     kPresetSuitWords, nullptr, 0},
    {"Drops judged by the pile this many before", kTargetRuleWord, kRuleJudgeDistance, kAtLeast(0),
     kJudgeDistanceWords, nullptr, 0},
    {"Judged by itself", kTargetRuleWord, kRuleJudgeSelf, kWrapping(0, 2),
     kJudgeSelfWords, nullptr, 0},
    {"Locked with its judge", kTargetRuleWord, kRuleInheritLock, kWrapping(0, 1), kYesForOne, nullptr, 0},
    {"Rank and suit rule", kTargetRuleWord, kRuleEither, kClamped(0, 1),
     kEitherRuleWords, nullptr, 0},
};

// Both distances and the series step share the range 0 to 50 with 0 as None. They clamp, so a
// click too many at 50 does not drop the value back to None.
constexpr DesignerField kRuleFields4[] = {
    {"Source rule", kTargetRuleWord, kRuleSource, kWrapping(0, 4),
     kSourceRuleWords, nullptr, 0},
    {"Source distance", kTargetRuleWord, kRuleSourceDistance1, kClamped(0, 50), kNoneAtZero, nullptr, 0},
    {"Second source distance", kTargetRuleWord, kRuleSourceDistance2, kClamped(0, 50), kNoneAtZero, nullptr, 0},
    {"Series step", kTargetRuleWord, kRuleSeriesStep, kClamped(0, 50), kNoneAtZero, nullptr, 0},
    {"Series start", kTargetRuleWord, kRuleSeriesStart, kClamped(0, 13),
     kRankWordsOrNone, nullptr, 0},
};

// The deck count stays within what the shoe holds: a table of no decks could never be dealt.
constexpr DesignerField kSettingsFields[] = {
    {"Decks", kTargetLayoutWord, kLayoutDecks, kClamped(1, kMaxLayoutDecks), nullptr, nullptr, 0},
    {"Rules enforced", kTargetLayoutWord, kLayoutRulesEnforced, kClamped(0, 1), kYesForOne, nullptr, 0},
    {"Rank gathered after the deal", kTargetLayoutWord, kLayoutGatherRank, kWrapping(0, 13),
     kGatherRankWords,
     nullptr, 0},
    {"Redeals", kTargetLayoutWord, kLayoutRedealLimit, {kLimitRaiseWraps, 0, 99},
     kOffAtZero, nullptr, 0},
    {"Gaps closed up", kTargetLayoutWord, kLayoutCloseGaps, kWrapping(0, 1), kYesForOne, nullptr, 0},
    {"A stock click fills one pile only", kTargetLayoutWord, kLayoutOnePilePerClick, kWrapping(0, 1), kYesForOne,
     nullptr, 0},
};

// The buttons must start below the last row. With seven fields the last separator falls at 110 +
// 67 * 6 + 62 = 574, so the first buttons stand at 585.
constexpr DesignerButton kValueButtons[] = {
    {"Pile text", -20, 585, kDesignerPageText, 0},
    {"More values", 75, 585, kDesignerPageMore, 0},
    {"Back", -20, 612, kDesignerPageFirst, 0},
};
// Six fields end at 110 + 67 * 5 + 62 = 507, so these buttons start at 512. A field added to the
// page needs its buttons moved down by one row step of 67.
constexpr DesignerButton kMoreButtons[] = {
    {"More values", 20, 512, kDesignerPageMore, 0},
    {"Back", 40, 542, kDesignerPageValues, 0},
};
// The closing 1 of a "Next" button makes RunFieldPage return 0 and end the frame; a "Back" button
// with 0 lets the frame go on.
constexpr DesignerButton kRuleButtons1[] = {{"Next", 20, 512, kDesignerPageRules2, 1}, {"Back", 40, 542, kDesignerPageFirst, 0}};
constexpr DesignerButton kRuleButtons2[] = {{"Next", 20, 512, kDesignerPageRules3, 1}, {"Back", 40, 542, kDesignerPageRules1, 0}};
constexpr DesignerButton kRuleButtons3[] = {{"Next", 20, 512, kDesignerPageRules4, 1}, {"Back", 40, 542, kDesignerPageRules2, 0}};
// The last page's "next" goes back one page, as its back button goes back two.
constexpr DesignerButton kRuleButtons4[] = {{"Next", 20, 445, kDesignerPageRules3, 0}, {"Back", 40, 475, kDesignerPageRules2, 0}};

// Ties a page code to its fields and buttons. The counts come from std::size, so a row added to a
// table is picked up by itself. The first page and the text page have no entry, because their own
// functions draw them.
constexpr DesignerPage kPages[] = {
    {kDesignerPageValues, kValueFields, static_cast<int>(std::size(kValueFields)), kValueButtons, static_cast<int>(std::size(kValueButtons))},
    {kDesignerPageMore, kMoreFields, static_cast<int>(std::size(kMoreFields)), kMoreButtons, static_cast<int>(std::size(kMoreButtons))},
    {kDesignerPageRules1, kRuleFields1, static_cast<int>(std::size(kRuleFields1)), kRuleButtons1, static_cast<int>(std::size(kRuleButtons1))},
    {kDesignerPageRules2, kRuleFields2, static_cast<int>(std::size(kRuleFields2)), kRuleButtons2, static_cast<int>(std::size(kRuleButtons2))},
    {kDesignerPageRules3, kRuleFields3, static_cast<int>(std::size(kRuleFields3)), kRuleButtons3, static_cast<int>(std::size(kRuleButtons3))},
    {kDesignerPageRules4, kRuleFields4, static_cast<int>(std::size(kRuleFields4)), kRuleButtons4, static_cast<int>(std::size(kRuleButtons4))},
};
// clang-format on

}  // namespace

// Moves a value by one and then applies the limit. A direction of 0 counts as down, so callers
// test for a click before they call. A value that was out of range beforehand is brought back by
// the same step in the bounded kinds.
int StepDesignerValue(int value, int direction, const DesignerLimit& limit) {
  const int stepped = value + (direction > 0 ? 1 : -1);
  switch (limit.kind) {
    case kLimitNone:
      return stepped;
    case kLimitNotBelow:
      return stepped < limit.low ? limit.low : stepped;
    case kLimitClamp:
      // A value far outside jumps straight to the nearer bound: 20 with the range 0 to 13 becomes
      // 13, whichever arrow was clicked.
      return stepped < limit.low ? limit.low : stepped > limit.high ? limit.high : stepped;
    case kLimitWrap:
      // The top is tested first, so a value above the range goes to the low end even when lowered:
      // 7 in the range 0 to 4 steps down to 6, which is still past 4, and becomes 0.
      return stepped > limit.high ? limit.low : stepped < limit.low ? limit.high : stepped;
    case kLimitRaiseWraps:
      // Wraps in one direction: raising 99 in the range 0 to 99 gives 0, but lowering 0 stays at 0
      // and does not jump to 99.
      return stepped > limit.high ? limit.low : stepped < limit.low ? limit.low : stepped;
  }
  // Reached for a kind that the switch does not list; the step is then unbounded.
  return stepped;
}

// The below word is tested before the table, so one word can cover a whole range: with a bound of
// 1, both 0 and -3 read None. Null means that no word fits, and DrawDesignerValue then shows the
// number.
const char* DesignerValueWord(const DesignerField& field, int value) {
  if (field.belowWord && value < field.below) return field.belowWord;
  // A field without a table has a null pointer here, and the loop then ends before its first pass.
  for (const ValueWord* word = field.words; word && word->word; ++word)
    if (word->value == value) return word->word;
  return nullptr;
}

// Finds the place in the table that a field edits, so the caller can read and write it directly.
// Null means a bad index or pile, and callers must test for it before they use the result. The
// pointer leads into the table itself and is good no longer than the table is.
int32_t* DesignerFieldWord(CCardTable& table, const DesignerField& field, int pile) {
  if (field.target == kTargetLayoutWord) {
    TableLayout& layout = table.layout;
    // The position in this array is the field's index, so the order has to follow the kLayout
    // indices used in kSettingsFields. A word put in the wrong place would make one setting's
    // arrows change another.
    int32_t* const words[] = {&layout.decks,       &layout.rulesEnforced, &layout.gatherRank,
                              &layout.redealLimit, &layout.closeGaps,     &layout.onePilePerClick};
    return field.index >= 0 && field.index < static_cast<int>(std::size(words)) ? words[field.index] : nullptr;
  }
  // Comes after the layout words because those belong to the whole table and are found whatever
  // pile number is passed.
  if (pile < 0 || pile >= kTablePiles) return nullptr;
  CCardPile& runtime = table.piles[pile];
  switch (field.target) {
    case kTargetPileValue:
      return field.index >= 0 && field.index < kPileValues ? &runtime.values[field.index] : nullptr;
    case kTargetFaceUpCount:
      return &runtime.faceUpCount;
    case kTargetCoveredCheck:
      return &runtime.coveredCheck;
    case kTargetRuleWord:
      // The rules are kept in the layout, one set per pile, while the values above are kept in the
      // runtime pile; both are found by the same pile number.
      return field.index >= 0 && field.index < kPileRuleWords ? &table.layout.rules[pile].words[field.index] : nullptr;
    case kTargetLayoutWord:
      break;
  }
  return nullptr;
}

// Null is an ordinary answer here: RunOtherPage takes it as a sign to close the panel.
const DesignerPage* FindDesignerPage(int code) {
  for (const DesignerPage& page : kPages)
    if (page.code == code) return &page;
  return nullptr;
}

// The count may be left out by passing null. The returned table is constant data that the caller
// does not own.
const DesignerField* DesignerSettingsFields(int* count) {
  if (count) *count = static_cast<int>(std::size(kSettingsFields));
  return kSettingsFields;
}
