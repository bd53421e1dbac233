// The table designer: the screen on which the player builds a custom card table and saves it as a
// layout file that the custom-table player plays (CCardTable::RunTableDesigner, one frame a call).
//
// The design is the card table's own layout (TableLayout.h) and its runtime piles: the pile panel
// edits places, fans, cards and pile values on the piles and the rule words and pile texts in the
// layout; the save copies the piles back into the layout's definitions and writes the file.
//
// One frame: Escape (not while a text is typed) empties the design and leaves; the pile keys
// (Ctrl+C / Ctrl+D / Ctrl+V copy a pile, its text, or paste it; Delete drops the last pile; the
// arrow keys walk the piles while the pile panel is open); the reset and the load asked for; the
// backdrop; the three buttons at the top (add piles, save, table settings); the piles; the
// add-piles panel; the pile under the pointer (the right button chooses it); the pile panel's page;
// the table settings, the description and the name. A frame returns 1 to stay, 0 after Escape or
// a save (which also leaves g_nextScreen 200, so the game flow plays the saved table).
//
// Rules the designer keeps to:
// - at most kDesignerMaxPiles piles, the most a saved game holds, so every table it makes can be
//   saved with its game (the layout keeps its 160 slots; the rest stay empty);
// - a design whose deal counts and preset cards need more cards than its decks hold is refused at
//   the save, with a message that says how many cards too many;
// - the table's name becomes its file name only when it is safe (TableNameIsSafe), and the file is
//   written through a temporary file and a rename; a save that fails is told, and the design stays;
// - a held value arrow repeats on a float carry of seconds (1 / g_frameRate a frame), so it steps
//   as fast at 30 as at 240 frames a second;
// - a text is being typed (g_designerTextEntry) exactly while the name, the description or a pile
//   text is open, so Escape never leaves in the middle of one.
//
// Positions are 800 x 600 design units scaled by g_uiScale, except the piles' places, which are the
// layout's design units as the custom table reads them. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "TableLayout.h"

class CCardTable;

// The pages of the pile panel (g_designerPage).
enum DesignerPageCode {
  kDesignerPageClosed = 0,
  kDesignerPageFirst = 1,    // cards, fans, type, place
  kDesignerPageValues = 2,   // the pile values
  kDesignerPageMore = 20,    // more pile values
  kDesignerPageText = 10,    // the pile's text
  kDesignerPageRules1 = 3,   // the rule words 0..5, then 6..11, 12..17, 18..22
  kDesignerPageRules2 = 4,
  kDesignerPageRules3 = 5,
  kDesignerPageRules4 = 6,
};

// The states of the add-piles panel (CCardTable::addPilesState).
enum AddPilesState { kAddPilesIdle = 0, kAddPilesOpen = 1, kAddRowRightward = 2, kAddRowLeftward = 3 };

// The settings panel (g_designerSettings).
enum DesignerSettingsState { kSettingsClosed = 0, kSettingsOpen = 1, kSettingsDescription = 2 };

constexpr int kDesignerMaxPiles = 100;
constexpr int kDesignerMaxRow = 13;
constexpr int kDesignerMaxRowX = 740;
constexpr int kDesignerMaxRowY = 500;
constexpr int kDesignerCardWidth = 60;  // a card's width in design units: the row's places step by it
// The held arrow's repeat, in seconds between steps (with Shift the faster one).
constexpr float kDesignerRepeatSeconds = 0.06f;
constexpr float kDesignerRepeatShiftSeconds = 0.015f;
// Steps of the first page's place rows, design units: the position step, the extra with Shift, and
// the row step.
constexpr float kDesignerPositionStep = 1.0f;
constexpr float kDesignerExtraStep = 9.0f;
constexpr float kDesignerRowStep = 10.0f;
// How long a message of the designer stays, in seconds.
constexpr float kDesignerNoticeSeconds = 4.0f;

// The copied pile: values 0..29, rule words 0..29, fan, type, face-up count, covered check and text.
constexpr int kClipboardWords = 30;
struct PileClipboard {
  int32_t values[kClipboardWords];
  int32_t rules[kClipboardWords];
  int32_t type, fanDx, fanDy, faceUpCount, coveredCheck;
  char text[kPileTextBytes];
};
static_assert(sizeof(PileClipboard) == 2260);

extern int32_t g_designerReset;  // 1: the next frame starts from an empty design (1 at start)
extern int32_t g_designerSelectedPile;
extern int32_t g_designerPage;   // DesignerPageCode
extern int32_t g_designerPanelMove;
extern int32_t g_designerPanelX, g_designerPanelY;
extern int32_t g_designerSettings;  // DesignerSettingsState
extern int32_t g_designerNameEdit;
extern int32_t g_designerTextEntry;
extern float g_designerRepeat;      // seconds the held arrow has been held since its last step
extern int32_t g_designerHoverPile; // -1 none
extern PileClipboard g_pileClipboard;
extern int32_t g_addPileCount, g_addPileX, g_addPileY, g_addPileSpacing;
// The layout file the last save wrote (empty before one); the game flow plays it.
extern char g_designerSavedPath[512];
// The message the designer shows (a refused save, a full table), empty for none, and its age.
extern char g_designerNotice[160];
extern float g_designerNoticeAge;

// --- The fields, as data ---------------------------------------------------------------------------

// How a field keeps its value after a step.
enum DesignerLimitKind {
  kLimitNone,        // no bound
  kLimitNotBelow,    // a step below `low` sets it to `low`
  kLimitClamp,       // back to the bound it passed
  kLimitWrap,        // a raise past `high` gives `low`, a lower past `low` gives `high`
  kLimitRaiseWraps,  // a raise past `high` gives `low`; a lower stops at `low`
};
struct DesignerLimit {
  DesignerLimitKind kind;
  int low, high;
};
// The value one step up (direction > 0) or down, under the limit.
int StepDesignerValue(int value, int direction, const DesignerLimit& limit);

// What a field edits.
enum DesignerTarget {
  kTargetPileValue,      // the selected pile's values[index]
  kTargetFaceUpCount,    // its face-up count
  kTargetCoveredCheck,   // its covered check
  kTargetRuleWord,       // its rule record's words[index]
  kTargetLayoutWord,     // a word of the layout (DesignerLayoutWord)
};
enum DesignerLayoutWord {
  kLayoutDecks, kLayoutRulesEnforced, kLayoutGatherRank, kLayoutRedealLimit, kLayoutCloseGaps,
  kLayoutOnePilePerClick,
};

// A value shown as a word; a list ends with a null word.
struct ValueWord {
  int value;
  const char* word;
};

struct DesignerField {
  const char* label;
  DesignerTarget target;
  int index;
  DesignerLimit limit;
  const ValueWord* words;   // may be null
  const char* belowWord;    // shown for any value below `below` (null: none)
  int below;
};
// The word the field shows for the value, or null when it shows the number.
const char* DesignerValueWord(const DesignerField& field, int value);
// The word the field edits on the table's selected pile (or layout); null for a pile index
// outside 0..159.
int32_t* DesignerFieldWord(CCardTable& table, const DesignerField& field, int pile);

// A text button of a page: its caption at (panel x + dx, panel y + dy) and the page it opens;
// `endsFrame` 1 ends the designer's frame at once.
struct DesignerButton {
  const char* caption;
  int dx, dy;
  int page;
  int endsFrame;
};

// A page of the pile panel that is a column of arrow fields with buttons under it.
struct DesignerPage {
  int code;
  const DesignerField* fields;
  int fieldCount;
  const DesignerButton* buttons;
  int buttonCount;
};
// The page of that code (2, 20, 3, 4, 5, 6), or null.
const DesignerPage* FindDesignerPage(int code);
// The six fields of the table settings panel.
const DesignerField* DesignerSettingsFields(int* count);

// --- The designer's steps (the frame's parts, callable on their own) --------------------------------

// The empty design: every pile's deal count, type, covered check and text 0 (all 160, so piles
// added later never take an earlier design's), pile values [0..19] 0 but the refill limit -1 and
// second values 0 (definitions and runtime piles), no piles, rules not enforced, one deck, no name
// or description, the rank order 14, 2, 3, ... and the default rule records; with `shuffle` a new
// four-deck shoe to deal the designer's cards from.
void ResetTableDesign(CCardTable& table, int shuffle);
// Adds the row the add-piles panel describes, rightward (state 2) or leftward (3): at most up to
// kDesignerMaxPiles piles. The piles added.
int AddDesignerRow(CCardTable& table, int state);
// The pile panel's x for a pile at design x `pileX` on `page`.
int DesignerPanelX(int pileX, int page);
// How many cards the design's deals and preset cards need beyond what its decks hold (0 when they
// fit).
int DesignOverflow(const TableLayout& layout);
// Copies the runtime piles into the layout's definitions, as the save does.
void CopyDesignToLayout(CCardTable& table);
// The path the design would be saved to, from its name (and the path texts with `pathFlag`): 1, or
// 0 with `out` empty when the name cannot be a file name.
int DesignerSavePath(const TableLayout& layout, int pathFlag, char* out, size_t size);
// The save: 1 when written (g_nextScreen 200, the next frame starts empty); 0 with the reason in
// g_designerNotice and the design kept.
int SaveTableDesign(CCardTable& table, int pathFlag);
