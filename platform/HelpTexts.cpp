/*
 * Keeps the help box's wording in constant tables and hands out pointers into them; nothing here
 * draws or allocates. A topic is found by its number with FindHelpTopic, or walked by position
 * with HelpTopicAt below HelpTopicCount, while the two page sets and the captions are indexed
 * directly. Topic rows are built partly from shared line constants, so one edit there shows in
 * several boxes. Each row and page states its line count by hand, and it must match the strings
 * listed, because the unused slots of the lines array are null.
 */
#include "HelpTexts.h"

#include "HelpBox.h"

namespace {

// Lines that several topics share. The falling-block games' controls:
constexpr const char* kMoveTurnDrop = "Arrows move, turn, drop.";
// Names only the sideways keys, so a topic that uses it needs a turn-and-drop line after it:
// kUpDown in Mini games, kUpDownShort in Helper pieces.
constexpr const char* kLeftRight = "Left, Right move it.";
// Also used without kLeftRight: Sharing the well puts it after kMoveAndTurn, where it adds the
// drop key.
constexpr const char* kUpDown = "Up turns it, Down drops.";
// Says nothing of whose piece turns, which lets Turn rounds put it before its own line about
// moving "yours".
constexpr const char* kUpDownShort = "Up turns, Down drops.";
// Leaves out dropping, unlike kMoveTurnDrop; One player therefore adds a line of its own for Down.
constexpr const char* kMoveAndTurn = "Arrows move and turn it.";
// Shown by Versus and Mini games at line size 18. A shared line has to fit the 13-unit box at the
// largest size among the topics that use it, so check those rows before making one longer.
constexpr const char* kRowsScore = "Full rows score points.";
// For One player and Showcase; the topics where F2 repeats the same game use kSameGame instead.
constexpr const char* kNewGame = "F2 starts a new game.";
constexpr const char* kSameGame = "F2: the same game anew.";
// Drawn at size 17 in Open Match but at 18 in Versus, One player, Time trials and Showcase, so 18
// is the size that limits its length.
constexpr const char* kGameMenu = "Esc: the game menu.";
// Folds the menu and help keys into one line, for topics that give them a single row; Helper
// pieces and Turn rounds spend two rows on kOpensMenu and kThisHelp.
constexpr const char* kMenuAndHelp = "Esc: menu. F1: this help.";
constexpr const char* kOpensMenu = "Esc opens the game menu.";
// Not limited to the falling-block topics: Custom tables ends with it too, so its wording must
// stay true for a card table.
constexpr const char* kThisHelp = "F1 shows this help.";
constexpr const char* kPiecesPush = "Pieces push each other.";
constexpr const char* kEveryRow = "Every full row scores.";
// The card screens':
constexpr const char* kCardMenu = "Esc: the game's menu.";
// Only for tables that are left with F2: Klondike, Pyramid and Blackjack. Gin Rummy is left with
// Esc and has its own line for that.
constexpr const char* kCardLeave = "F2 leaves the table.";
constexpr const char* kDealsItself = "A new game deals itself.";
// Used by Checkers and Dominoes rather than by a card game, so it must not mention cards.
constexpr const char* kComputerToo = "A computer can play too.";
// The front end's pages:
constexpr const char* kRowDetails = "Click a row: its details.";
// Shared by the Options, Controls and Statistics topics, which all return to the same place.
constexpr const char* kBackToMenu = "Back: to the main menu.";

// clang-format off
const HelpTopicText kTopics[] = {
  {kTopicOpenMatch, 12, 17, 20, "Open Match", 7,
   {"Fill whole rows to score.", kMoveTurnDrop, "Your seats and options,", "as the options page sets.",
    "F8: the options page.", kGameMenu, kThisHelp}, {3, 4}},
  {kTopicVersus, 11, 18, 20, "Versus the computer", 7,
   {"You against a computer.", kMoveTurnDrop, "You share one well.", kRowsScore, kPiecesPush,
    "Its pieces keep one pace.", kGameMenu}, {0, 0}},
  {kTopicBlackHole, 8, 18, 20, "Black Hole", 4,
   {"Feed the hole a card one", "above or below its top.", "Aces join kings, twos.", kCardMenu}, {0, 0}},
  {kTopicMiniGames, 10, 18, 20, "Mini games", 6,
   {"Short falling-block games", kLeftRight, kUpDown, kRowsScore, "Each has its own table.",
    kMenuAndHelp}, {0, 0}},
  {kTopicOnePlayer, 10, 18, 20, "One player", 5,
   {"One player, one piece.", kMoveAndTurn, "Down lets it fall faster.", kNewGame, kGameMenu}, {1, 0}},
  {kTopicTimeTrials, 10, 18, 20, "Time trials", 5,
   {"Every trial is timed.", kMoveAndTurn, "Finish it fast: the best", "times go in its table.",
    kGameMenu}, {0, 0}},
  {kTopicShowcase, 8, 18, 20, "Showcase", 4,
   {"Four computers share a", "deep well: just watch!", kNewGame, kGameMenu}, {0, 0}},
  {kTopicLearnToPlay, 12, 18, 20, "Learn to play", 7,
   {"Three ways to begin:", "Practice: a gentle game;", "a top-out only clears rows.", "Showcase: watch four",
    "computers share a well.", "Manual: the whole book,", "thirteen pages of it."}, {0, 0}},
  {kTopicHelpers, 10, 18, 20, "Helper pieces", 7,
   {"Helpers drop in to help.", kLeftRight, kUpDownShort, "They fill rows for you.", kSameGame,
    kOpensMenu, kThisHelp}, {1, 4}},
  {kTopicRovirOrav, 16, 18, 20, "Rovir Orav", 14,
   {"Cards fall one at a time.", "Left, Right: pick a column", "(the sides wrap round).",
    "Down: drop it fast.", "P pauses, Esc: the menu.", "Five columns of five make", "rows, columns, diagonals:",
    "two pair or better scores", "and the cards go.", "Royal flush 135,", "straight flush 110,",
    "four of a kind 90 ...", "A card on a full column", "ends the game."}, {0, 0}},
  {kTopicHighScores, 8, 18, 20, "High scores", 3,
   {"The best ten of a game.", kRowDetails, "Arrows: other tables."}, {0, 0}},
  {kTopicSharedWell, 12, 18, 20, "Sharing the well", 7,
   {"Seats share one well.", kMoveAndTurn, kPiecesPush, kUpDown, kEveryRow, "The others play too.",
    kMenuAndHelp}, {1, 6}},
  {kTopicManyPieces, 10, 18, 20, "Many pieces", 7,
   {"You steer several pieces.", kMoveAndTurn, kPiecesPush, "Space: the next piece.", kEveryRow,
    "Keep them all moving!", kMenuAndHelp}, {1, 6}},
  {kTopicTurnRounds, 12, 18, 20, "Turn rounds", 8,
   {"Each seat plays a piece,", "then waits for the rest.", "A round for every piece.", kUpDownShort,
    "Left, Right move yours.", kSameGame, kOpensMenu, kThisHelp}, {3, 0}},
  {kTopicSettings, 8, 18, 20, "Settings", 4,
   {"Players, seats, options,", "speeds and board height.", "The tabs lead to the", "keys and the pieces."},
   {0, 0}},
  {kTopicOptionsPage, 8, 18, 20, "Options", 4,
   {"Music, four switches,", "player 1's keys and the", "tile theme.", kBackToMenu}, {0, 0}},
  {kTopicKlondike, 8, 18, 20, "Klondike", 4,
   {"Build suits up from aces;", "draw three at a time.", kCardMenu, kCardLeave}, {0, 0}},
  {kTopicPyramid, 8, 18, 20, "Pyramid", 4,
   {"Take kings, and pairs", "that add up to 13.", kCardMenu, kCardLeave}, {0, 0}},
  {kTopicGolf, 8, 18, 20, "Golf", 4,
   {"Play a card one up or", "down on the pile.", kDealsItself, "Clear all seven columns."}, {0, 0}},
  {kTopicFourPiles, 8, 18, 20, "Four piles", 4,
   {"Click the stock to deal.", "Lower suit cards go out.", kDealsItself, "Win with only the aces."},
   {0, 0}},
  {kTopicBlackjack, 18, 18, 20, "Blackjack", 16,
   {"Beat the dealer: get", "closer to 21 than it.", kCardMenu, "Bet: type it, Up, Down,",
    "or click: more; right", "click: less. Enter deals.", "Then click a box:", "hit, stand, double",
    "or split a pair.", "The dealer draws to 17.", "21 in two cards pays", "more. You start with 500.",
    "C: the shoe's cards left.", "Click the decks label", "for a bigger shoe.", kCardLeave}, {0, 0}},
  {kTopicCustomTable, 17, 17, 20, "Custom tables", 15,
   {"A table made in the", "designer, with its rules.", "Drag cards or runs onto", "piles the rules allow;",
    "click the stock to deal.", "Each pile may have a text.", "1, 2, 3: quick saves;", "Shift + 1, 2, 3 loads.",
    "Esc: the pause panel:", "restart, save and load,", "the rules, the designer", "and the piles' texts.",
    "A table is won when its", "rules say so.", kThisHelp}, {0, 0}},
  {kTopicCardGames, 6, 18, 20, "Card games", 3,
   {"Ten games, your tables:", "click one, then start.", "F1 in a game: its help."}, {0, 0}},
  {kTopicGinRummy, 15, 18, 20, "Gin Rummy", 13,
   {"You against the computer.", "Draw from the stock or", "take the discard, then", "discard a card.",
    "Sets and runs of three", "or more are melds; the", "rest is deadwood.", "Knock under 10 deadwood.",
    "Lower deadwood wins the", "difference; gin, none,", "wins 25 more.", "Shift + R: a new match.",
    "Esc leaves the table."}, {0, 0}},
  {kTopicCalculation, 8, 18, 20, "Calculation", 5,
   {"Build by ones, twos,", "threes and fours, any", "suit. Park turned cards", "on four waste piles.",
    "The guide shows what fits."}, {0, 0}},
  {kTopicControls, 8, 18, 18, "Controls and keys", 4,
   {"Pick a player, a device,", "then a command, and", "press its new key.", kBackToMenu}, {0, 0}},
  {kTopicCheckers, 8, 18, 20, "Checkers", 5,
   {"Click one of your pieces.", kComputerToo, "Lead it along its path,", "then click to move.",
    "A man on the far row: king."}, {0, 0}},
  {kTopicDominoes, 8, 18, 20, "Dominoes", 5,
   {"Match tiles to the ends.", kComputerToo, "Pick a tile, click to lay.", "D draws, P passes.",
    "R: new game. Esc leaves."}, {0, 0}},
  {kTopicStatistics, 6, 18, 20, "Statistics", 3,
   {"A game's numbers by type.", kRowDetails, kBackToMenu}, {0, 0}},
  {kTopicDesigner, 8, 18, 20, "Table designer", 5,
   {"Place piles, give each", "its deal, look and rules,", "and a text if you like.",
    "Name the table, save it,", "then play it."}, {0, 0}},
  {kTopicTricks, 8, 17, 20, "Tricks", 5,
   {"Keep the card on offer, or", "take the next one unseen.", "Then play 13 tricks:",
    "follow suit if you can.", "Most tricks wins."}, {0, 0}},
};

const HelpPageText kGeneralPages[kGeneralHelpPages] = {
  {"Welcome", 25,
   {"Varnholt is a collection", "of games around a falling-", "block game for one to four",
    "players, human or computer,", "all sharing one well.", "", "The main menu offers:",
    "- the falling-block games,", "  over forty of them;", "- levels for your profile;",
    "- time trials and mini", "  games with their own", "  high-score tables;", "- card games, dominoes",
    "  and checkers against", "  the computer.", "", "Right-click a menu item", "for a word about it.",
    "", "In every game Esc opens", "its menu, F1 its help.", "", "Next: how to play the",
    "falling-block game."}},
  {"Playing", 25,
   {"Pieces of four cells fall", "into the well, each carried", "by its figure.", "",
    "Left, Right: move the piece", "Up: turn it", "Down: let it fall faster", "Space: the action key", "",
    "A piece locks when it lands.", "A full row clears; rows", "cleared at once score", "far more.", "",
    "The shadow under a piece", "shows where it will land.", "", "Pieces in one well push",
    "each other aside.", "", "When a new piece finds no", "room, its seat tops out", "and the game ends.",
    "", "Esc: the game menu."}},
  {"More", 23,
   {"The game menu (Esc):", "F2 a new game, F8 the", "options: turn, side and", "drop speeds, the keys.",
    "", "Good games go into the", "high-score tables: type", "your name when a game", "earns a place.", "",
    "Card games: click and", "drag the cards; each", "game shows its rules first.", "",
    "Checkers: click a piece,", "lead it along its path,", "click to move.", "",
    "Dominoes: match a tile to", "an end of the line.", "", "The manual tells the rest.",
    "Have fun!"}},
};

// Titles are null here, so a drawing routine must not treat these pages like the first set. Each
// page fills exactly eight lines, and eight steps of 16 from 404 reach 532, just above the buttons
// at 548. The closing lines of pages 0 and 1 name the subject of the page after them, so moving a
// page means rewording those lines. The slots from lines[8] on are null.
const HelpPageText kMenuPages[kMenuHelpPages] = {
  {nullptr, 8,
   {"The match stands still while the game menu is open.",
    "Left and Right move the piece, Up turns it, Down drops it faster.",
    "Space is the action key: when you steer several pieces it",
    "passes your control on to the next one.",
    "A full row clears; rows cleared together score far more.",
    "The shadow under a piece shows where it will land.",
    "A new piece with no room to come in tops its seat out.",
    "Next: the entries of the game menu."}},
  {nullptr, 8,
   {"New game (F2): the same game again, in an empty well.",
    "Options (F8): the turn, side and drop speeds, and the keys.",
    "Help & manual (F5): this help; Manual opens the whole book.",
    "Quit (Ctrl+Q): asks first, then ends the program.",
    "Back to game (Esc): the menu closes and the match plays on.",
    "Entries shown grey cannot be chosen in this game.",
    "The keys work while you play, too, without the menu.",
    "Next: how the points are counted."}},
  {nullptr, 8,
   {"Every piece scores as it locks:",
    "more when it sits snugly, with nothing open under it,",
    "more when it fell fast,",
    "and far more for each row it completes.",
    "The fall speed rises as the rows are cleared.",
    "The score and rows of every seat stand beside the well.",
    "When a seat tops out the game is over: the final scores show,",
    "and a key or a click starts the next game."}},
  {nullptr, 8,
   {"F1 while you play opens the help of the game you are playing:",
    "its name, how it is played, and its keys.",
    "A click or Esc closes that help, and the match plays on.",
    "",
    "Manual opens the whole book: thirteen pages on every game,",
    "with an index at the left. Esc or its close button ends it.",
    "",
    "Close: back to the match."}},
};
// clang-format on

constexpr int kTopicCount = static_cast<int>(sizeof kTopics / sizeof kTopics[0]);

// Indexed by HelpCaption, so the order must follow the enum: 0 Next, 1 Previous, 2 Close, 3
// Manual.
constexpr const char* kCaptions[] = {"Next", "Previous", "Close", "Manual"};

}  // namespace

// Searches by the topic's own number, not its position, since the numbers have gaps. The pointer
// leads into the constant table: it stays valid for the whole run and is not the caller's to free.
const HelpTopicText* FindHelpTopic(int topic) {
  // A linear search over 31 rows. It does not need them sorted, but a second row with the same
  // topic number would never be found.
  for (const HelpTopicText& text : kTopics)
    if (text.topic == topic) return &text;
  // Topics 8, 17 and 32 have no row and end here, as do -1 and the general help's 120.
  return nullptr;
}

// Takes a position, not a topic number: index 7 gives topic 9, because there is no topic 8. Rows
// come in the order they stand in the table, which is ascending by topic, so a new row belongs at
// its number's place.
const HelpTopicText* HelpTopicAt(int index) {
  // The range is tested before the row's address is taken, so a negative index or one equal to the
  // count gives null.
  return index >= 0 && index < kTopicCount ? &kTopics[index] : nullptr;
}

// Taken from the table's size, so adding a row needs no second edit.
int HelpTopicCount() { return kTopicCount; }

// Pages count from 0, so 0 is Welcome and 2 is More; 3 already gives null.
const HelpPageText* GeneralHelpPage(int page) {
  return page >= 0 && page < kGeneralHelpPages ? &kGeneralPages[page] : nullptr;
}

// Has one page more than the first set: page 3 is valid here but null in GeneralHelpPage, so a
// caller must keep each set's page number apart.
const HelpPageText* MenuHelpPage(int page) {
  return page >= 0 && page < kMenuHelpPages ? &kMenuPages[page] : nullptr;
}

// Answers a number outside the enum with a string instead of null, unlike the page lookups, so the
// result can be used as text without a test.
const char* HelpCaptionText(int caption) {
  // The upper bound is the last enum value, not the array's size. A caption added after
  // kHelpManual stays out of reach until this bound is raised, and removing one from kCaptions
  // would let index 3 read past its end.
  return caption >= 0 && caption <= kHelpManual ? kCaptions[caption] : "";
}
