#include "TableLayoutArt.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "CardIds.h"
#include "GinRummy.h"
#include "HostFiles.h"
#include "StoredLayouts.h"
#include "TableLayout.h"

namespace {

// A layout made as the designer makes one: the designer's rule records and rank order, and each
// new pile with the designer's values.
class CDesign {
 public:
  CDesign(TableLayout* layout, const char* name, const char* description, int decks) : layout_(layout) {
    ClearTableDesign(layout_);
    layout_->decks = decks;
    layout_->rulesEnforced = 1;
    std::snprintf(layout_->name, sizeof layout_->name, "%s", name);
    std::snprintf(layout_->description, sizeof layout_->description, "%s", description);
  }
  // A new pile at (x, y) dealt `deal` cards, all face up, fanned down by 20.
  int Pile(int x, int y, int deal = 0, int type = kPileNormal) { return AddDesignedPile(layout_, x, y, deal, type); }
  CardPileDef& Def(int pile) { return layout_->piles[pile]; }
  int32_t* Rules(int pile) { return layout_->rules[pile].words; }
  void Fan(int pile, int dx, int dy) {
    Def(pile).fanDx = dx;
    Def(pile).fanDy = dy;
  }
  // The stock: its top card on a stack of backs; a click on it deals, nothing is dropped on it.
  int Stock(int x, int y) {
    const int stock = Pile(x, y, 0, kPileStock);
    TopOnStack(stock);
    TakesNothing(stock);
    // Its backs stand out of any frame; the stack marks it well enough.
    Value(stock, kValueNoFrame, 1);
    return stock;
  }
  // A gathering pile that the player neither takes from nor drops on.
  int Heap(int x, int y, const char* note) {
    const int heap = Pile(x, y, 0, kPileGathering);
    Fan(heap, 0, 0);
    TakesNothing(heap);
    NothingLifted(heap);
    Note(heap, note);
    return heap;
  }
  // Only the top card shows, on a stack of backs (the stock, a waste, a reserve).
  void TopOnStack(int pile) {
    Fan(pile, 0, 1);
    Def(pile).values[kValueFannedTop] = 1;
  }
  void Value(int pile, int value, int word) { Def(pile).values[value] = word; }
  void Rule(int pile, int rule, int word) { Rules(pile)[rule] = word; }
  void Note(int pile, const char* text) { std::snprintf(Def(pile).text, sizeof Def(pile).text, "%s", text); }
  TableLayout& Layout() { return *layout_; }

  // The rule sets most tables share.
  // Built up in suit from the ace, a card at a time.
  void Foundation(int pile) {
    Rule(pile, kRuleBuildStep, 1);
    Rule(pile, kRuleDirection, 0);
    Rule(pile, kRuleSuit, 0);
    Rule(pile, kRuleEmptyRank, 1);
    Rule(pile, kRuleAceMode, 1);
    OneCardDropped(pile);
    Note(pile, "A foundation: build it up in suit, from the ace to the king.");
  }
  // Built down a rank at a time with the suit rule given, runs lifted as the run rule says.
  void BuildDown(int pile, int suitRule, int runSuit) {
    Rule(pile, kRuleBuildStep, 1);
    Rule(pile, kRuleDirection, 1);
    Rule(pile, kRuleSuit, suitRule);
    Rule(pile, kRuleAceMode, 1);
    Rule(pile, kRuleRunSuit, runSuit);
  }
  void TakesNothing(int pile) { Rule(pile, kRuleBuildStep, -3); }
  void OneCardDropped(int pile) {
    Rule(pile, kRuleMostDropped, 1);
    Rule(pile, kRuleFewestDropped, 1);
  }
  void OneCardLifted(int pile) { Rule(pile, kRuleMostLifted, 1); }
  void NothingLifted(int pile) { Rule(pile, kRuleMostLifted, 0); }

 private:
  TableLayout* layout_;
};

constexpr int kSameSuit = 0, kOtherColour = 2, kAnySuit = 3;
constexpr int kRunAlternate = -1, kRunOneSuit = -3, kRunAny = -4;

// Dealt onto eight columns, all face up; four free cells and four foundations above them.
void MakeFreeCell(TableLayout* layout) {
  CDesign d(layout, "FreeCell",
            "All the cards lie face up on eight columns. Build the columns down in alternating colours and the "
            "foundations up in suit from the ace. Each free cell holds one card; with free cells and empty "
            "columns to spare, longer runs move at once.",
            1);
  for (int i = 0; i < 4; ++i) {
    const int cell = d.Pile(20 + 80 * i, 30);
    d.Fan(cell, 0, 0);
    d.Value(cell, kValueCapacity, 1);
    d.OneCardDropped(cell);
    d.OneCardLifted(cell);
    d.Note(cell, "A free cell: it holds any one card.");
  }
  for (int i = 0; i < 4; ++i) {
    const int foundation = d.Pile(480 + 80 * i, 30, 0, kPileKeptOut);
    d.Fan(foundation, 0, 0);
    d.Foundation(foundation);
  }
  for (int i = 0; i < 8; ++i) {
    const int column = d.Pile(40 + 92 * i, 160, i < 4 ? 7 : 6);
    d.BuildDown(column, kOtherColour, kRunAlternate);
    d.Rule(column, kRuleMostLifted, -2);
    d.Note(column, "A column: build down in alternating colours. Any card may go on an empty column. A run "
                   "moves as long as the free cells and empty columns could carry it a card at a time.");
  }
}

// Two decks on ten columns, one card dealt to each from the stock at a click; a whole suit from the
// king down to the ace goes off to a foundation.
void MakeSpider(TableLayout* layout) {
  CDesign d(layout, "Spider",
            "Two decks. Build down on the ten columns whatever the suit, but only runs of one suit move "
            "together. A click on the stock deals a card to every column. A run of one suit from the king "
            "down to the ace goes off to a foundation.",
            2);
  const int stock = d.Stock(20, 20);
  d.Note(stock, "The stock: a click deals one card onto each column.");
  for (int i = 0; i < 8; ++i) {
    const int foundation = d.Pile(120 + 84 * i, 20, 0, kPileKeptOut);
    d.Fan(foundation, 0, 0);
    d.Rule(foundation, kRuleEmptyRank, kKingRank);
    d.Rule(foundation, kRuleMostDropped, 13);
    d.Rule(foundation, kRuleFewestDropped, 13);
    d.Value(foundation, kValueCapacity, 13);
    d.NothingLifted(foundation);
    d.Note(foundation, "A foundation: it takes a whole suit, from the king down to the ace, at once.");
  }
  for (int i = 0; i < 10; ++i) {
    const int column = d.Pile(20 + 78 * i, 140, i < 4 ? 6 : 5);
    d.Fan(column, 0, 18);
    d.Def(column).faceUpCount = 1;
    d.Value(column, kValueCardsPerClick, 1);
    d.Value(column, kValueRefillLimit, 0);
    d.Value(column, kValueMarginH, 8);
    d.BuildDown(column, kAnySuit, kRunOneSuit);
    d.Note(column, "A column: build down, any suit. Runs of one suit move together; any card or run may go "
                   "on an empty column.");
  }
}

// The pack dealt into four rows of thirteen, the aces taken out to leave gaps; a gap takes the card
// one rank above its left neighbour in the same suit, a gap at a row's start a two. Cards in order
// from a row's start stay when the rest are gathered, shuffled and dealt again, twice.
void MakeGaps(TableLayout* layout) {
  CDesign d(layout, "Gaps",
            "The aces are taken out, leaving four gaps. Move into a gap the card one rank above the card on "
            "its left, in the same suit; a gap at the start of a row takes a two. Fill each row from the two "
            "up to the king. Stuck? Click the empty stock: the cards not yet in order are gathered and dealt "
            "again, twice in a game.",
            1);
  d.Layout().gatherRank = 1;
  d.Layout().redealLimit = 2;
  for (int row = 0; row < 4; ++row) {
    // Left of each row, off the table, a kept-out wall judges the row's first place: it takes a
    // two and locks it; each place then judges the next, so a row in order from its start locks.
    const int wall = d.Pile(-1000, 30 + 108 * row, 0, kPileKeptOut);
    d.Value(wall, kValueNoFrame, 1);
    d.Rule(wall, kRuleBuildStep, 1);
    d.Rule(wall, kRuleEmptyRank, 2);
    d.Rule(wall, kRuleAceMode, 1);
    for (int column = 0; column < 13; ++column) {
      const int place = d.Pile(10 + 60 * column, 30 + 108 * row, 1);
      d.Fan(place, 0, 0);
      d.Value(place, kValueNoFrame, 1);
      d.Value(place, kValueCapacity, 1);
      d.Rule(place, kRuleBuildStep, 1);
      d.Rule(place, kRuleDirection, 0);
      d.Rule(place, kRuleSuit, kSameSuit);
      d.Rule(place, kRuleEmptyRank, 1);
      d.Rule(place, kRuleAceMode, 1);
      d.Rule(place, kRuleJudgeDistance, 1);
      d.Rule(place, kRuleInheritLock, 1);
      d.OneCardDropped(place);
      d.OneCardLifted(place);
      d.Note(place, "A place: when empty it takes the card one rank above its left neighbour, in that suit; at a "
                    "row's start, a two.");
    }
  }
  d.Heap(10, 470, "The aces, out of the game.");
  const int stock = d.Stock(700, 470);
  d.Note(stock, "The stock deals the pack out. Once empty, a click gathers the cards not in order and deals "
                "them again (twice a game).");
}

// Cards dealt one at a time into a line; a pile goes onto the pile just before it or three before
// it when their top cards share a suit or a rank, and the line closes up.
void MakeAccordion(TableLayout* layout) {
  CDesign d(layout, "Accordion",
            "Each click on the stock deals the next card to the end of the line. A pile may go onto the pile "
            "just before it, or three before it, when their top cards match in suit or in rank; the line "
            "then closes up. Win with all the cards in one pile.",
            1);
  d.Layout().onePilePerClick = 1;
  d.Layout().closeGaps = 1;
  const int stock = d.Stock(700, 470);
  d.Note(stock, "The stock: a click deals its next card to the end of the line.");
  for (int i = 0; i < 52; ++i) {
    const int pile = d.Pile(10 + 60 * (i % 13), 30 + 112 * (i / 13));
    d.TopOnStack(pile);
    d.Value(pile, kValueNoFrame, 1);
    d.Value(pile, kValueCardsPerClick, 1);
    d.Value(pile, kValueRefillLimit, 0);
    d.Value(pile, kValueWholePile, 1);
    d.Rule(pile, kRuleBuildStep, 0);
    d.Rule(pile, kRuleDirection, 0);
    d.Rule(pile, kRuleSuit, kSameSuit);
    d.Rule(pile, kRuleEither, 1);
    d.Rule(pile, kRuleSource, 1);
    d.Rule(pile, kRuleSourceDistance1, 1);
    d.Rule(pile, kRuleSourceDistance2, 3);
    d.Note(pile, "A pile of the line: it takes the pile just after it, or three after it, when their top cards "
                 "match in suit or in rank.");
  }
}

// Four columns, a card dealt to each at a click; a card goes to the discard heap when a higher card
// of its suit lies on top of another column.
void MakeAcesUp(TableLayout* layout) {
  CDesign d(layout, "Aces Up",
            "A click on the stock deals a card to each column. Drop a column's top card on a higher card of "
            "its suit (aces are high) and it goes to the discard heap. Any card may go into an empty column. "
            "Win with only the four aces left.",
            1);
  const int stock = d.Stock(60, 60);
  d.Note(stock, "The stock: a click deals one card onto each column.");
  for (int i = 0; i < 4; ++i) {
    const int column = d.Pile(200 + 110 * i, 60, 1);
    d.Fan(column, 0, 25);
    d.Value(column, kValueCardsPerClick, 1);
    d.Value(column, kValueRefillLimit, 0);
    d.Value(column, kValueDropAction, 1);
    d.Rule(column, kRuleBuildStep, -1);
    d.Rule(column, kRuleSuit, kSameSuit);
    d.OneCardDropped(column);
    d.OneCardLifted(column);
    d.Note(column, "A column: a card dropped on a higher card of its suit is discarded. An empty column takes "
                   "any card.");
  }
  d.Heap(680, 60, "The discard heap.");
}

// Pairs of free cards adding up to thirteen are discarded, a king alone; the stock turns onto a
// waste twice over.
void MakePyramid(TableLayout* layout) {
  CDesign d(layout, "Pyramid",
            "Discard pairs of free cards whose ranks add up to 13 (a jack 11, a queen 12) by dropping one on "
            "the other; a king goes alone onto the discard heap. A card is free once no card covers it. The "
            "stock turns one card at a time onto the waste, which can be turned back twice.",
            1);
  auto pairs = [&](int pile) {
    d.Rule(pile, kRuleBuildStep, 13);
    d.Rule(pile, kRuleDirection, 3);
    d.Rule(pile, kRuleSuit, kAnySuit);
    d.Rule(pile, kRuleEmptyRank, kKingRank);
    d.Rule(pile, kRuleAceMode, 1);
    d.Value(pile, kValueDropAction, 3);
    d.OneCardDropped(pile);
    d.OneCardLifted(pile);
  };
  for (int row = 0; row < 7; ++row) {
    for (int k = 0; k <= row; ++k) {
      const int card = d.Pile(370 - 35 * row + 70 * k, 20 + 50 * row, 1);
      d.Fan(card, 0, 0);
      d.Value(card, kValueNoFrame, 1);
      d.Def(card).coveredCheck = 1;
      pairs(card);
      d.Note(card, "A card of the pyramid: free when the two cards below it are gone.");
    }
  }
  const int stock = d.Stock(60, 440);
  d.Note(stock, "The stock: a click turns a card onto the waste; empty, it takes the waste back (twice).");
  const int waste = d.Pile(170, 440);
  d.TopOnStack(waste);
  d.Value(waste, kValueCardsPerClick, 1);
  d.Value(waste, kValueRefillLimit, 2);
  pairs(waste);
  d.Note(waste, "The waste: its top card pairs with a free card of the pyramid.");
  const int heap = d.Pile(680, 440, 0, kPileGathering);
  d.Fan(heap, 0, 0);
  d.Rule(heap, kRuleBuildStep, 13);
  d.Rule(heap, kRuleDirection, 3);
  d.Rule(heap, kRuleEmptyRank, kKingRank);
  d.Rule(heap, kRuleAceMode, 1);
  d.OneCardDropped(heap);
  d.NothingLifted(heap);
  d.Note(heap, "The discard heap: a king goes here alone.");
}

// A reserve of thirteen, four foundations starting at the rank of the first card dealt to them,
// wrapping from the king to the ace; the stock turns three at a time.
void MakeCanfield(TableLayout* layout) {
  CDesign d(layout, "Canfield",
            "The first foundation's card sets the rank every foundation starts from; build them up in suit, "
            "going on from the king to the ace. Build the four columns down in alternating colours, again "
            "round the corner. Play the reserve's top card where it fits; the stock turns three at a time, "
            "as often as you like.",
            1);
  const int stock = d.Stock(40, 30);
  d.Note(stock, "The stock: a click turns three cards onto the waste; empty, it takes the waste back.");
  const int waste = d.Pile(140, 30);
  d.Fan(waste, 18, 0);
  d.Value(waste, kValueFannedTop, 3);
  d.Value(waste, kValueCardsPerClick, 3);
  d.TakesNothing(waste);
  d.OneCardLifted(waste);
  d.Note(waste, "The waste: its top card plays.");
  for (int i = 0; i < 4; ++i) {
    const int foundation = d.Pile(380 + 90 * i, 30, i == 0 ? 1 : 0, kPileKeptOut);
    d.Fan(foundation, 0, 0);
    d.Foundation(foundation);
    d.Rule(foundation, kRuleEmptyRank, kAceRank);
    d.Rule(foundation, kRuleAceMode, 2);
    d.Note(foundation, "A foundation: it starts at the rank of the first foundation's card and builds up in suit, "
                       "from the king on to the ace.");
  }
  const int reserve = d.Pile(40, 180, 13);
  d.TopOnStack(reserve);
  d.Def(reserve).faceUpCount = 1;
  d.TakesNothing(reserve);
  d.OneCardLifted(reserve);
  d.Note(reserve, "The reserve: its top card plays.");
  for (int i = 0; i < 4; ++i) {
    const int column = d.Pile(230 + 120 * i, 180, 1);
    d.Fan(column, 0, 24);
    d.BuildDown(column, kOtherColour, kRunAlternate);
    d.Rule(column, kRuleAceMode, 2);
    d.Note(column, "A column: build down in alternating colours, a king on an ace. An empty column takes any card "
                   "or run.");
  }
}

// The aces laid out first as foundations, the rest dealt into eight rows; one card moves at a
// time, built down regardless of suit.
void MakeBeleagueredCastle(TableLayout* layout) {
  CDesign d(layout, "Beleaguered Castle",
            "The four aces start the foundations; build them up in suit to the king. Move one card at a "
            "time from the end of a row onto a card one rank higher in any suit, or into an empty row.",
            1);
  for (int suit = 0; suit < 4; ++suit) {
    const int foundation = d.Pile(370, 30 + 120 * suit, 0, kPileKeptOut);
    d.Fan(foundation, 0, 0);
    d.Foundation(foundation);
    d.NothingLifted(foundation);
    d.Rule(foundation, kRulePresetRank, 1);
    d.Rule(foundation, kRulePresetSuit, suit);
  }
  for (int i = 0; i < 8; ++i) {
    const int row = d.Pile(i < 4 ? 10 : 450, 30 + 120 * (i % 4), 6);
    d.Fan(row, 24, 0);
    d.Value(row, kValueNoFrame, 1);
    d.BuildDown(row, kAnySuit, kRunAny);
    d.OneCardLifted(row);
    d.OneCardDropped(row);
    d.Note(row, "A row: its last card moves onto a card one rank higher, any suit, or into an empty row.");
  }
}

// Seven columns of five; a card goes onto the foundation one rank above or below it, and the stock
// turns a card onto the foundation when nothing fits.
void MakeGolf(TableLayout* layout) {
  CDesign d(layout, "Golf",
            "Play the columns' end cards onto the foundation, one rank above or below its card (nothing on a "
            "king). When nothing fits, click the stock for a new foundation card. Clear all seven columns.",
            1);
  for (int i = 0; i < 7; ++i) {
    const int column = d.Pile(40 + 105 * i, 30, 5);
    d.Fan(column, 0, 28);
    d.TakesNothing(column);
    d.OneCardLifted(column);
    d.Note(column, "A column: its end card plays onto the foundation.");
  }
  const int stock = d.Stock(160, 420);
  d.Note(stock, "The stock: a click turns its top card onto the foundation.");
  const int foundation = d.Pile(320, 420, 1);
  d.Fan(foundation, 0, 0);
  d.Value(foundation, kValueCardsPerClick, 1);
  d.Value(foundation, kValueRefillLimit, 0);
  d.Value(foundation, kValueDropAction, 2);
  d.Rule(foundation, kRuleBuildStep, 1);
  d.Rule(foundation, kRuleDirection, 2);
  d.Rule(foundation, kRuleAceMode, 1);
  d.OneCardDropped(foundation);
  d.NothingLifted(foundation);
  d.Note(foundation, "The foundation: it takes a card one rank above or below its own, which goes to the heap.");
  d.Heap(440, 420, "The heap of played cards.");
}

struct ShippedTable {
  const char* name;
  void (*make)(TableLayout* layout);
};

const ShippedTable kTables[kShippedTables] = {
    {"FreeCell", MakeFreeCell},   {"Spider", MakeSpider},   {"Gaps", MakeGaps},
    {"Accordion", MakeAccordion}, {"Aces Up", MakeAcesUp},  {"Pyramid", MakePyramid},
    {"Canfield", MakeCanfield},   {"Beleaguered Castle", MakeBeleagueredCastle}, {"Golf", MakeGolf},
};

}  // namespace

const char* ShippedTableName(int table) { return table >= 0 && table < kShippedTables ? kTables[table].name : ""; }

int MakeShippedTable(int table, TableLayout* layout) {
  if (table < 0 || table >= kShippedTables || !layout) return 0;
  kTables[table].make(layout);
  return 1;
}

void MakeGinRummyTable(TableLayout* layout) {
  CDesign d(layout, "Gin Rummy", "Gin Rummy against the computer.", 1);
  d.Layout().rulesEnforced = 0;
  const int computer = d.Pile(190, 40, kGinHandCards);
  d.Fan(computer, 40, 0);
  d.Note(computer, "The computer's hand.");
  const int player = d.Pile(130, 410, kGinHandCards);
  d.Fan(player, 48, 0);
  d.Value(player, kValueCardsPerClick, 1);
  d.Note(player, "Your hand: drag its cards to arrange them.");
  const int stock = d.Stock(255, 190);
  d.Note(stock, "The stock: click it to draw.");
  const int discard = d.Pile(388, 190, 1);
  d.TopOnStack(discard);
  d.Note(discard, "The discard pile: take its top card as your draw, and drop your discard on it.");
}

int WriteTableLayouts(const std::string& gameFolder, int* written) {
  if (written) *written = 0;
  auto layout = std::make_unique<TableLayout>();
  MakeGinRummyTable(layout.get());
  if (!WriteTableLayoutFile((gameFolder + "/" + kGinLayoutFile).c_str(), *layout)) return 0;
  const std::string folder = gameFolder + "/" + kTableLayoutFolder;
  if (!HostMakeFolder(folder.c_str())) return 0;
  for (int table = 0; table < kShippedTables; ++table) {
    const std::string path = folder + "/" + kTables[table].name + kTableLayoutExtension;
    if (HostFileExists(path.c_str())) continue;
    MakeShippedTable(table, layout.get());
    if (!WriteTableLayoutFile(path.c_str(), *layout)) return 0;
    if (written) ++*written;
  }
  return 1;
}
