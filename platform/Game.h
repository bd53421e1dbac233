// The game object: the one CGame of the program. It owns the user-interface pieces every screen
// draws with (panel and button sprites, line layouts, text layers, button instances), the pointer
// with its magnifying lens, the click counter, the idle board animation's state, the high-score
// tables and their staging areas, and points at a falling piece, the backdrop and the main
// playfield.
//
// The start-up makes it once with new (it is over 2 MB), loads its pictures with LoadUiGraphics
// once the display exists, hands SpaceAsClick and UpdatePointer to the frame loop, and at shutdown
// calls ReleaseUiSurfaces and ReleasePointerSurfaces while the display still exists; it is deleted
// after the display is gone. The methods of the character panels, the dialog frames and panels,
// the menus, the help box, the manual, the backdrop editor's layout and the high-score screens live
// in their own files.
//
// The falling piece, the character records, the backdrop and the playfield belong to the game's
// other layers: CGame only points at them and never deletes them.
#pragma once

#include <cstdint>

#include "CharacterSprite.h"
#include "GamePanels.h"
#include "GamePointer.h"
#include "HelpBox.h"
#include "HostSurface.h"
#include "LineLayout.h"
#include "RecordFile.h"
#include "ScoreRecords.h"
#include "Sprite.h"
#include "SpriteInstance.h"
#include "StackSprite.h"
#include "TextLayer.h"

class CPiece;
class CBackdrop;
class CPlayfield;
struct HelpTopicText;

constexpr int kGameStackSprites = 50;
constexpr int kGameCharacterSprites = 7;
constexpr int kGameButtons = 40;
constexpr int kGamePanels = 12;
constexpr int kGameTextLayers = 4;
constexpr int kGameRowButtons = 10;

// The button instances: which template each is bound to.
constexpr int kRowButtonFirst = 0;       // 0..9 the ten row buttons
constexpr int kArrowButtonA = 10;
constexpr int kArrowButtonB = 11;
constexpr int kButtonA = 12;
constexpr int kButtonB = 13;
constexpr int kSmallButtonA = 14;        // and 22..30
constexpr int kSmallButtonB = 15;        // and 31..39
constexpr int kButtonC = 20;
constexpr int kButtonD = 21;
constexpr int kSmallButtonAMore = 22;
constexpr int kSmallButtonBMore = 31;
constexpr int kSmallButtonMoreCount = 9;

// The panels (line layouts) by use.
enum GamePanel {
  kPanelScoresA = 0,
  kPanelScoresB = 1,
  kPanelBackdropEditor = 2,
  kPanelOptions = 3,
  kPanelListFrame = 4,
  kPanelDialogFrame = 5,
  kPanelModalMenu = 6,
  kPanelYesNo = 7,
  kPanelManual = 8,
  kPanelTenButtons = 9,
  kPanelTwoButtons = 10,
  kPanelUnused = 11,
};

// The text layers by use.
enum GameTextLayer { kTextMain = 0, kTextSecond = 1, kTextThird = 2, kTextCaption = 3 };

// The draggable number label's switch: 1 shows the wider box with a line of text under the number.
extern int32_t g_labelShowsText;
// The idle board animation: a placement is due (1), and the clear's stage (0 waiting, 1 clearing,
// 2 every cell gone).
extern int32_t g_idleStepDue;
extern int32_t g_idleClearing;

// The statistics buffers of one group, and the four records staged for the next insertion.
struct StatsBufferGroup {
  StatsRecord shortList[20];
  StatsRecord middleList[30];
  StatsRecord longList[40];
  StatsRecord staged[4];
};

class CGame {
 public:
  CGame();
  virtual ~CGame();
  CGame(const CGame&) = delete;
  CGame& operator=(const CGame&) = delete;

  // Click counting, once a frame from UpdatePointer: see GamePointer.h.
  void DetectClicks();
  // One frame of keyboard text entry into text (length bytes, its last kept for the ending 0):
  // one character per key press (the key that went down; letters, digits, space, ",", ".", "-"),
  // Backspace removes the last one, Enter ends the entry: returns 0 and resets g_textCursor. A
  // field without a 0 in its length bytes is cut to length - 1 characters first. 1 otherwise.
  int EditTextField(char* text, int length);
  // While the space bar is down the left button reads as it; a left click counted last frame keeps
  // the left button down this frame. Before the screen runs; always 1.
  int SpaceAsClick();
  // Clicks, the lens size and zoom, the arrow keys (not while the screen code is 1), the pointer
  // sprite and box, and the lens drawn on top of the frame. After the screen has drawn.
  void UpdatePointer();
  // Every UI picture, the panels' line records and the text layers' glyphs; 1. The character
  // figures come from the tile set, which loads later: the start-up builds them after it.
  int LoadUiGraphics();
  // The panel and frame sprites, the line-piece sprites, the panels' records, the text layers'
  // rendered slots and the character sprites.
  void ReleaseUiSurfaces();
  // The pointer, the lens's pictures, the button sprites and the lens's surfaces; 1.
  int ReleasePointerSurfaces();

  // --- The character panels and the idle well (GameCharacters.cpp; the routines that read the
  // playfield's tile set and grid are the falling-block game's, blocks/GameCharacterPanel.cpp and
  // blocks/GameIdleBoard.cpp).

  // The seven figures from the playfield's tile set: load 0 makes each a shallow copy of the
  // playfield's character of that type, any other load reads them from the set's image pack. Each
  // starts walking; the tile set is remembered (g_panelTileSet) and the figures are placed at their
  // panel places. 1.
  int BuildCharacterSprites(int load);
  int ReleaseCharacterSprites();
  // The figure of piece type `type` (clamped to 0..6) at x, y, walking and idling, drawn stretched
  // to 6 x 5 units of `unit` pixels, colour-keyed. The figures are rebuilt first whenever the
  // playfield's tile set was loaded or freed since they were built. 1.
  int AnimateCharacterSprite(int type, int x, int y, int unit);
  // A player's statistics with the figure of the playfield's current piece type: the score and the
  // rows, then the figure, walking and idling and stepping its animation on the panel's timer. 1.
  int DrawCharacterPanel(StatsRecord record);
  // The layout aid while labelEnabled: a number the pointer drags with the left button. No screen
  // or overlay runs it yet, so labelEnabled shows nothing.
  void DrawDraggableNumber();
  // One step of the idle well's fill: at most one tile (fill orders 0 and 1) or one column (2).
  void IdleFillStep();
  // One frame of the idle well: the fill, the wait, the clear with particle effects, and the
  // restart; mode 0 also draws the backdrop behind the well, every mode draws the well. Modes 1 to 3
  // clear at once with other explosions.
  void IdleBoardAnimation(int mode);

  // --- The help box (GameHelpBox.cpp; HelpBox.h) and the manual (GameManual.cpp).

  // One frame of the help of `topic`: a topic's box, or kGeneralHelpTopic's pages and buttons; a
  // topic without a box draws nothing. 1.
  int DrawHelpBox(int topic);
  // The general help closes as its close button closes it; menuSet 1 for the second set.
  void CloseGeneralHelp(int menuSet);
  // The manual opens on page 1: its frame starts growing and its index is drawn.
  void OpenManual();
  // The manual's operations take one ignored argument (callers pass -1) and return 1: the frame's
  // six lines; one frame of the open manual (backgrounds, index and page, counter, buttons, lines,
  // clicks); one frame of the draw-out; the index and the shown page; the per-frame driver, which
  // the frame loop calls while manualOpen is 1.
  int SetManualLayout(int unused);
  int DrawManualFrame(int unused);
  int CloseManualLayout(int unused);
  int DrawManualPage(int unused);
  int ManualFrame(int unused);
  // 1 once the manual's frame stands (its bottom line is done).
  int ManualStands() const;

  // --- The shared frames and panels (GameDialogFrames.cpp, GameScorePanel.cpp, GameMenuPanels.cpp,
  // GameScoreRows.cpp). Each draws with the panel kit (PanelKit.h) into the back buffer and is
  // called once a frame by the screen that shows it.

  // The card screens' eighteen-line frame on panel 5: styles 1 to 3 lay it out anew, every line
  // done (the frame stands whole at once); styles 4 and 5 keep the lines an earlier call laid out.
  // lineCount becomes 18 whatever the style. 1.
  int LayoutDialogFrame(int style);
  // Panel 5's lines as the style chains them (1 to 5); any other style draws nothing. 1.
  int DrawDialogFrame(int style);
  // The falling-card poker game's score: 5 x (9 x (3 c0 + 2 c2 + c5) + 11 x (c4 + 2 c1) + 4 c7 +
  // 6 c6 + 14 c3 + c8), that is 135, 110, 90, 70, 55, 45, 30, 20 and 5 a hand, worked out in 64
  // bits and wrapped to 32. Drawn at the top right, with the rising label of the hand that changed
  // last and, while scoreBreakdown is set (F3 steps it), the list of the hands; returns the score.
  // All nine counters at 0 (a new game) forget the last counters and the label.
  int DrawScorePanel(const int32_t counters[kScoreCounters]);
  // Panel 4 laid out for the list frame of the style: -1 and 2 nine rows of 200 x 35 (the options
  // menu's list of card games), 1 four rows of 260 x 30. Any other style changes nothing. 1.
  int LayoutListFrame(int style);
  // The list frame on panel 4: its row backgrounds once lines 4 and 5 are done, then its lines.
  // Styles -1 and 2 mark the last line's done with 2 and 3 once the rows show; 1.
  int DrawListFrame(int style);
  // The main menu's ten-button panel (panel 9) and its three-button panel (panel 10): the layouts,
  // which the main menu calls as it opens them (a draw finds a panel never laid out and lays it
  // out itself), and one frame of each. A frame returns 1, or, for a click on a button once the
  // buttons show (line 6 of the large panel done, line 5 of the small one), the button's code:
  // 2 to 11 for the large panel, 2 to 4 for the small one. Any click while the buttons show closes
  // the panel (its open word := 0) and is taken.
  int LayoutMenuPanelLarge();
  int LayoutMenuPanelSmall();
  int DrawMenuPanelLarge();
  int DrawMenuPanelSmall();
  // The high-score tables' rows on panel 0 (which the table screens lay out): status 0 the header,
  // the ten row backgrounds with highlightedRow lit and pulsing, and the row buttons and the arrow
  // button placed on them; status 1 the header and rows only, for the detail pages. Any other
  // status draws nothing. The screens draw and hit-test the buttons themselves.
  void DrawScoreTableRows(int status);

  // --- The options panel (GameOptionsPage.cpp): the full page on which the player steps the turn,
  // side and soft-drop speeds and leaves by one of three entries.

  // Panel 3's table frame beside the options: variant -1 two columns (21 lines), variant 1 one
  // column (20 lines), every line growing from done 0; any other variant changes nothing. 1.
  int SetOptionsPanelLayout(int variant);
  // One frame of the page: background, six boxes, the entries and the three value rows. 2, 3 or 4
  // for a click on the first, second or third entry, else 1. Panel 3's lines are the screen's to
  // draw over it.
  int DrawOptionsPanel();

  // --- The modal menu and the yes/no question (GameMenuLayouts.cpp, GameModalMenu.cpp,
  // GameOptionsPage.cpp). A screen opens the menu by setting inGameMenuOpen to 1 and calling
  // SetMenuLayout once, runs RunModalMenu each frame while the word is 1 and acts on its code;
  // it closes by clearing the word, or by setting it to -1 and calling CloseMenuLayout each frame
  // until line 0 of panel 6 is no longer done.

  // Panel 6 laid out for layout 1 (the quit question), 2 (the game flow's card menu), 3 (the card
  // screens' menu) or 4 (the game menu with its shortcut column), every line growing; it forgets
  // the withheld entries. Any other layout changes nothing. 1.
  int SetMenuLayout(int layout);
  // One frame of the menu in mode 1 to 6: 1 while nothing is chosen, else the chosen entry's code.
  //   1 the question: 0 for the first button, 2 for any other click (layout 1)
  //   2 the options menu: 2, 3, 4, 8, 0 and four value rows, and the card list (no layout)
  //   3 and 6 the card screens' menu: 2, 3, 4, 5, 0 (layout 3)
  //   4 the game menu: 2 to 9 and 0 (layout 4)
  //   5 the card menu: 2, 3, 4, 5, 0, 6 (layout 2)
  // The entries appear and take clicks once the mode's ready line is done (line 5 in mode 1, line
  // 3 in modes 3 to 6, at once in mode 2); modes 1 and 2 take a click at any latch, modes 3 to 6
  // only at a latch of 1. A mode whose layout is not the one panel 6 holds lays it out first. Any
  // other mode draws nothing and returns 1.
  int RunModalMenu(int mode);
  // One frame of panel 6 drawing out. 1.
  int CloseMenuLayout();
  // Panel 7 laid out for the yes/no question at the pointer, kept on the screen. 1.
  int SetYesNoLayout();
  // One frame of the yes/no question on panel 7, as mode 1: 1 while open, 0 for the first button,
  // 2 for any other click.
  int RunYesNoDialog();
  // One frame of panel 7 drawing out. 1.
  int CloseYesNoLayout();
  // 1 when the entry with this code is shown but not offered (withheldMenuResults).
  int MenuResultWithheld(int result) const;

  // --- The backdrop editor (the falling-block game's BackdropEditor.h is its contract; the
  // methods live there, beside the backdrop they edit).

  // The editor's border on panel 2 for the backdrop's mode: the box of the scene's rows, the strip
  // below it and the slider's knob as the layout's last line. 1.
  int SetBackdropEditorLayout();
  // One frame of the editor (screen code 12) over the running backdrop; -1.
  int RunBackdropEditor();

  // The high-score tables and their screens (the front end's ScoreTables.h is their contract).
  // The ten rows of a table of a family, null for a table outside the family's arrays. A main
  // set is the standard set for 1 and set 0 for anything else.
  HighScoreRecord* MainTableRows(int set, int table);
  HighScoreRecord* TrialTableRows(int table);
  HighScoreRecord* MiniTableRows(int table);
  // Qualification and staging: the row the game earns, or -1 (nothing changed but the row word,
  // and for a main table the shown table).
  int QualifyMain(StatsRecord record);
  int QualifyMini(StatsRecord record);
  int QualifyTrial(StatsRecord record);
  int SortTrialEntry(int row, int keep);
  int StoreStatsRecord(StatsRecord record, int slot);
  void ShiftMainRows(int row);
  void ShiftMiniRows(int row);
  void ShiftTrialRows(int row);
  void ShiftStatsRecords(int row, int groupSize, StatsRecord* buffer);
  // Name entry, one frame each, while the table screens are in their name-entry state.
  int EditTrialName(int row);
  int EnterTrialName();
  int EnterMiniName(int row);
  int EnterMainName(int row);
  // The table screens, one frame each.
  int TrialTableScreen();
  void MiniTableScreen(int hide);
  void MainTableScreen(int hide);
  void SwitchTablePanels(int direction);
  void MainEntryDetails(int row);
  void MainEntryStats(int row);
  void DrawStatsRecord(StatsRecord record);
  int ResultScreen(StatsRecord record, int view);
  // The table titles and the two panels' lines.
  void ShowTableTitle(int kind);
  void LayoutScorePanels();
  // A table screen of `kind` (main, time trial, mini) opened fresh on `table`: its panels laid out
  // from nothing, its title rendered and the words of a new visit; it goes back to screen
  // `returnTo` when it closes. The caller writes the screen's code.
  void OpenTableScreen(int kind, int table, int returnTo);

  // The score panel's breakdown and rising label.
  int32_t scoreBreakdown = 1;
  // What the game flow draws behind the falling-card poker game's grid: 1 the scenery, 0 the card
  // table's felt. That game's menu steps it 0 -> 1 -> 0.
  int32_t sceneStyle = 1;
  int32_t popOffset = 0, popRise = 0, popGrow = 0;
  int32_t MainScoreSet = 1;       // the main set shown, ranked into and saved: 1, anything else set 0
  int32_t savedMainScoreSet = 1;  // the set when the tables were opened; the table's back restores it
  // The idle board animation. The delays are ticks of the 1 MHz counter (microseconds); the
  // constructor draws them.
  int32_t fillRow = 0, fillColumn = 0;
  int32_t fillColumnStart = 0, fillRowStart = 0;
  int32_t randomTileKinds = 0;
  int32_t fillOrder = 0;
  int32_t idleState = 1;
  int64_t placeDelay = 0;
  int64_t restartDelay = 0;
  int64_t lastPlaceTime = 0, nowTime = 0;
  float waitElapsed = 0.0f, waitTarget = 100.0f;
  int32_t pickTileKind = 1;
  int32_t tileKind = 1;
  // The lens.
  int32_t lensFrameStyle = 0;  // 0: the frame in two layers; else the top layer alone, opaque
  int32_t lensInnerSize = static_cast<int32_t>(kLensMinSize * kLensInnerFactor);  // the glass's side
  int32_t lensOffsetX = 0, lensOffsetY = 0;  // the hot spot inside the lens, less 14
  int32_t clickCount = 0;
  int32_t lensZoom = 0;
  // The time trials.
  int32_t trialScreenState = 0;  // 2 while a time-trial name entry runs
  int32_t trialTable = 0;        // the time-trial table shown or just played, 0..43
  int32_t trialNewRow = -1;      // the row of the time-trial entry being entered, -1 none
  CStackSprite stackSprites[kGameStackSprites];
  // The high-score screens.
  int32_t tableScreenState = 0;  // 0 browse, 1 panel switch, 2 name entry, 3 details, 4 back
  int32_t highlightedRow = -1;
  int32_t entryRow = 0;          // the row being entered or shown, -1 none
  int32_t leaveAfterClose = 0;   // 1: the closing table panel leaves the screen, 0: details follow
  int32_t trialNameEntered = 1;
  int32_t miniNameEntered = 0;
  int32_t tableLeft = 0;         // 1 once a table screen has closed and handed the screen back
  int32_t currentMainTable = 0;  // the main table shown or just played, 0..57
  int32_t currentMiniTable = 0;  // the mini table shown or just played, 0..5
  int32_t pendingMainTable = 0;  // the main table of the game just played, shown again on leaving
  int32_t returnScreenMode = 0;  // the screen code a closing table screen goes back to
  int32_t helpTextColour = 1;
  int32_t editorReturnScreen = 0;
  int32_t inGameMenuOpen = 0;
  int32_t mainNameEntered = 0;
  float panelScale = 1.0f;
  int32_t tableTextColour = 1;   // colour index of the tables' numbers and the details' texts
  int32_t statsReload = 1;       // 1: the statistics view reads its file again
  // The draggable number label.
  int32_t labelEnabled = 0;
  int32_t labelX = 0, labelY = 0;
  // The manual.
  int32_t manualOpen = 0;
  int32_t manualClosing = 0;
  int32_t manualPage = 1;
  int32_t manualShownPage = 1;
  int32_t manualRedrawOnChange = 1;
  int32_t manualPageDrawn = 0;
  int32_t lensCopyMode = 0;  // 1: the lens lightens the darkest pixels it copies
  int32_t largeMenuPanelOpen = 0, smallMenuPanelOpen = 0;
  int32_t smallPanelGame = 0, helpPagesReset = 1;
  int32_t trialEditFlag = 0, trialEditRow = 0;
  // The backdrop editor's slot lists.
  int32_t slotListPage = 0, slotListRows = 3, slotPanelPage = 0, slotPanelItem = 1, slotPanelRows = 1;
  Sprite thumbnailSprite = {};  // a shallow copy of a slot sprite, drawn as a thumbnail
  HostSurface* lensSurface = nullptr;  // 200 x 200, keyed 0xFFFF; made by the first UpdatePointer
  Sprite panelSprite = {};        // 520 x 60
  Sprite panelSpriteNarrow = {};  // 520 x 50
  Sprite panelSpriteFramed = {};  // 520 x 50
  Sprite frameSprite = {};        // 512 x 512
  Sprite pointerSprite = {};      // 5 x 5, four frames
  Sprite rowButtonSprite = {};    // 20 x 18, four frames each
  Sprite arrowSpriteA = {}, arrowSpriteB = {};
  Sprite buttonSpriteA = {}, buttonSpriteB = {};            // 35 x 30, two frames each
  Sprite smallButtonSpriteA = {}, smallButtonSpriteB = {};  // 14 x 12, two frames each
  Sprite buttonSpriteC = {}, buttonSpriteD = {};            // 35 x 30, two frames each
  CharacterSprite characterSprites[kGameCharacterSprites];  // the figures of the character panels
  float characterPanelTimer = 0.0f;  // the panel figure's animation step, in seconds
  SpriteInstance buttons[kGameButtons] = {};
  CLineLayout panels[kGamePanels];
  CRecordFile recordFile;
  // The high-score tables, all zero until the start-up reads the score files.
  HighScoreRecord mainScoresSet1[kMainTableCount][kTableRows] = {};
  // The entry being entered: its name is the name-entry buffer, its statistics the qualifying game's.
  HighScoreRecord stagedEntry = {};
  HighScoreRecord mainScoresSet0[kMainTableCount][kTableRows] = {};
  HighScoreRecord trialScores[kTrialTableCount][kTableRows] = {};
  HighScoreRecord scratchScore = {};  // the time-trial reordering's swap space
  HighScoreRecord miniScores[kMiniTableCount][kTableRows] = {};
  // Group 0 holds the statistics files' working images and the records staged for the next
  // main-table entry; group 1 is spare.
  StatsBufferGroup statsGroups[2] = {};
  int32_t trialListIndex = 0;
  CTextLayer textLayers[kGameTextLayers];
  CPiece* piece = nullptr;  // not owned; null until the match's start-up gives it one
  CBackdrop* backdrop = nullptr;
  CPlayfield* playfield = nullptr;
  int32_t trialChooserWord = 0;
  // The shared panels' and menus' own words.
  ScorePanelState scorePanel = {{}, -1, 0.0f, 0, 0.0f, 0.0f, 0.0f};
  MenuOptionWords menuOptions = {};  // the start-up points them at the main playfield's settings
  int32_t menuLayoutInUse = 0;       // the layout SetMenuLayout last laid out on panel 6; 0 none
  // Bit r set: the entry with code r is shown but not offered (greyed, never lit, never chosen).
  // The game flow sets it after SetMenuLayout, which clears it for every other caller.
  uint32_t withheldMenuResults = 0;
  int32_t cardListLaidOut = 0;       // 1 while panel 4 holds the open card list's frame
  // The highlighted score-table row's pulse: its alpha, swinging between kPulseLow and kPulseHigh.
  float rowPulseLevel = 255.0f;
  int32_t rowPulseRising = 0;
  HelpWords helpWords = {nullptr, nullptr};  // the start-up points them at the main playfield's words

 private:
  void DrawLensFrame();
  // The menus' own steps: panel 6 laid out for a layout (0 for a number without one); one frame of
  // the question on a layout (mode 1 and the yes/no question), of a column menu (modes 3 to 6) and
  // of the options menu (mode 2).
  int LayOutMenu(int layout);
  int RunQuestion(CLineLayout& layout);
  int RunColumnMenu(int mode);
  int RunOptionsMenu();
  // The help box's and the manual's own steps.
  void DrawHelpFrame(int x, int y, int widthUnits, int heightUnits);
  void DrawTopicBox(const HelpTopicText& topic);
  void RunGeneralHelpPages();
  void RunMenuHelpPages();
  void ActOnHelpButton(int caption, int32_t* page, int menuSet);
  void PlaceManualButtons();
  void BeginManualClose();
  HostSurface* lensFrameScratch_ = nullptr;  // the frame's translucent layer is stretched here first
};
