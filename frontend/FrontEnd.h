// The front end's one object: the pages' shared pictures (the two full-screen backgrounds, the
// profile icon, the option pages' buttons, marks and toggles, the controls page's buttons, the
// mascots), the text layer of the rendered main-menu items, the text tables of every page, the
// players' binding records and the device presets, the pages' state words, and pointers to the
// objects the pages steer (the game object, the main playfield, the backdrop, the seats' control
// records and pieces).
//
// The start-up makes it once (with new: it is large), fills its pointers, calls DefaultBindings,
// and once the game object's text layers exist LoadButtons, LoadBackgrounds (1, 1) and
// BuildTexts (-1). The shutdown calls ReleaseAll and ReleaseMenuText while the display exists and
// deletes the object after it. Every page is a method without arguments that the screen table
// calls once a frame for its screen code.
//
// The members' homes: the object, its graphics and the graphics reload in FrontEnd.cpp and
// FrontEndGraphics.cpp; the text tables in FrontEndTexts.cpp; the bindings in Bindings.cpp and
// KeyNames.cpp; the controls page in ControlsPage.cpp; the options frame in OptionsFrame.cpp; the
// game selection and the table list in GameSelection.cpp; the main menu in MainMenu.cpp; the
// profile popup in ProfilePopup.cpp (its records and file in Profiles.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "ControlBindings.h"
#include "LineLayout.h"
#include "RecordFile.h"
#include "ScrollLayer.h"
#include "Sprite.h"
#include "TextLayer.h"

class CBackdrop;
class CGame;
class CPiece;
class CPlayfield;

// A text slot of the tables: 50 bytes, the text ended within them.
constexpr int kTextSlotBytes = 50;
typedef char TextSlotText[kTextSlotBytes];

// The settings page's screen code (the main menu's is kMainMenuScreen).
constexpr int kSettingsScreen = 3;

// The text tables' sizes.
constexpr int kGameNameTexts = 58;      // the table list's positions
constexpr int kSingleGameNames = 36;    // positions 0..35; 36..57 are the variants of request 34
constexpr int kTimeTrialLists = 4;
constexpr int kTimeTrialListEntries = 11;
constexpr int kTimeTrialTexts = kTimeTrialLists * kTimeTrialListEntries;  // 44
// A time-trial game value v is time-trial game v - kTimeTrialValueBase.
constexpr int kTimeTrialValueBase = 2;
// The requests named here: the falling-block game in a variant, and a time-trial game (its
// variant the time-trial game).
constexpr int kVariantRequest = 34;
constexpr int kTimeTrialRequest = 66;
constexpr int kCardChooserTexts = 10;
constexpr int kInfoTabTexts = 8;
constexpr int kShortNameTexts = 16;
constexpr int kCaptionTexts = 5;
constexpr int kInfoPairs = 15;          // the label and value pairs of the information page's table
constexpr int kDominoesVariants = 7;
constexpr int kDominoesDescriptionBytes = 1000;
constexpr int kScoreBrowserTitles = 71;
constexpr int kKeyNameBytes = 64;

// The main menu's items: MenuText slots 0..19.
constexpr int kMenuItemCount = 20;
constexpr int kMenuSubFirst = 14, kMenuSubLast = 18;  // the sub-menu column
constexpr int kMenuQuitItem = 12;
constexpr int kMenuReturnItem = 19;

// The pictures.
constexpr int kOptionButtonCount = 36;
constexpr int kStepMarkCount = 3;
constexpr int kSmallMarkCount = 4;
constexpr int kWeightPageSpriteCount = 11;
constexpr int kTileIconCount = 5;
constexpr int kControlsButtonCount = 9;
constexpr int kMascotCount = 6;
constexpr int kOptionToggleCount = 4;
constexpr int kProfileIconFrames = 2;
constexpr int kPlayerButtonsFirst = 10;  // OptionButtons 10 + 5p .. 14 + 5p belong to player p
constexpr int kPlayerButtonsEach = 5;
// The OptionButtons index of player p's button `role` (0 the label, 1 human, 2 computer, 3 off,
// 4 the keys).
constexpr int PlayerButtonIndex(int player, int role) {
  return kPlayerButtonsFirst + kPlayerButtonsEach * player + role;
}
constexpr int kBackButton = 32;          // OptionButtons 32: back, on every options page
constexpr int kSliderKnobA = 33, kSliderKnobB = 34;

// The players and their bindings.
constexpr int kPlayerRecords = 6;  // players 0..3 steer the seats; 4 and 5 are spare records
constexpr int kPresetRecords = 7;
constexpr int kFrontEndSeats = 4;
constexpr int kDominoesSetupWords = 5;

// The five commands of a binding record, in its order. A command's slot number (what the conflict
// check and the capture take) is its index + 1: 1 up, 2 down, 3 left, 4 right, 5 action.
enum BindingCommand { kCommandUp = 0, kCommandDown, kCommandLeft, kCommandRight, kCommandAction, kCommandCount };

// The kinds of a binding record: which device set it stands for.
enum BindingKind {
  kKindArrows = 0,    // the keyboard, arrow set
  kKindMouse = 1,
  kKindJoystick = 2,
  kKindWasd = 3,      // the keyboard, W/S/A/D set
  kKindEmptyA = 4,    // the spare player records
  kKindEmptyB = 5,
};

// One player's five bindings: 44 bytes, eleven int32 words (kind, then code and device for up,
// down, left, right and action). Bindings live for the run; no file stores them.
struct BindingRecord {
  int32_t kind;
  InputBinding commands[kCommandCount];
};
static_assert(sizeof(BindingRecord) == 44);
static_assert(offsetof(BindingRecord, commands) == 4);

// ControlsDevice: the device the controls page shows for its player.
enum ControlsDeviceShown {
  kShownKeyboard = 0,
  kShownMouse = 1,
  kShownJoystick = 2,
  kShownKeyboardAndJoystick = 10,  // the options page's capture: keys and the joystick
};

// A binding that no input ever sets (the device "other": never active), what a duplicate is
// cleared to.
constexpr InputBinding kUnboundInput{0, 0};

// The game value of row `row` (0..10) of time-trial list `list` (0..3): list 0 holds 6, 2, 3, 7,
// 8, 4, 5, 9, 10, 11, 12; lists 2 and 3 hold 13 to 34 in order; list 1, which the design leaves
// unset, repeats list 0. 0 for a row or list out of range.
int TimeTrialCodeOf(int list, int row);

// The number of keys KeyName knows by a name of their own (98).
int NamedKeyCount();

// A tile set drawn at random among the g_tileSetCount there are; with avoidThree set 3 gives way to
// set 4 (or 0 where there is no set 4). 0 when there is none.
int RandomTileSet(int avoidThree);

// Whether the screen a main-menu item or the profile popup leads to is offered: the program's
// screen table answers (screen code, and g_menuSubChoice for code 26). Without the hook every
// screen counts as offered.
typedef int (*ScreenOfferedHook)(int code, int subChoice);
extern ScreenOfferedHook g_screenOffered;
int ScreenOffered(int code, int subChoice);

// The words the front end owns.
extern char g_scoreBrowserTitles[kScoreBrowserTitles][kTextSlotBytes];
extern int32_t g_customLayoutCount;
extern int32_t g_controlsPageOpen;  // 1 while the controls page is the options page shown

class CFrontEnd {
 public:
  // Builds the record file, MenuText and the line layout; every word gets its value (the
  // design's, where it gives one; otherwise 0, ChosenCardMode -100 and the list-1 time-trial
  // codes those of list 0); the dominoes set-up is its first preset, marked changed; the pointer
  // size becomes 52 x 52. No picture is made.
  CFrontEnd();
  // Destroys the line layout, MenuText and the record file; releases no picture (ReleaseAll does).
  virtual ~CFrontEnd();
  CFrontEnd(const CFrontEnd&) = delete;
  CFrontEnd& operator=(const CFrontEnd&) = delete;

  // --- Graphics (FrontEndGraphics.cpp) ---
  // With options set OptionsBackground; with menu set MenuBackground and ProfileIcon. A picture
  // that cannot be loaded leaves its sprite empty (it draws nothing); a sprite made before is
  // released first, so loading twice leaks nothing.
  void LoadBackgrounds(int options, int menu);
  void FreeBackgrounds(int options, int menu);
  // The arrow sprites, MenuLayoutWidth and MenuLayoutHeight, ButtonsLoaded, then every button,
  // mark, toggle, icon and the piece-weights sprites, each at its design position times g_uiScale
  // and at the graphics scale (0.8 with g_smallGraphics, else 1). Whatever an earlier call made is
  // released first.
  void LoadButtons();
  // MenuText's rendered slots dropped, and every sprite LoadButtons made released (the arrow
  // sprites too, so that loading again leaks nothing).
  void FreeButtons();
  // Every sprite LoadButtons makes, released and cleared.
  void ReleaseButtonSprites();
  // Once: while MenuTextAlive is 1, MenuText's surfaces are released and MenuTextAlive becomes 0.
  void ReleaseMenuText();
  // FreeButtons, FreeBackgrounds (1, 1), the main playfield's tile set and the whole backdrop.
  void ReleaseAll();
  // The graphics reload of the pages that leave to a game or back from the options, under the
  // system's wait cursor (restored on every path): backgrounds, backdrop and tile set released and
  // made again. menuFirst: the settings page's order (the menu background before the tile set and
  // the backdrop, the options background after them).
  void ReloadGraphics(int menuFirst = 0);
  // The reload when g_reloadBeforeStart is 1; 1 when it ran.
  int ReloadIfAsked();
  // The whole backdrop released, or built again (each nothing without a backdrop).
  void ReleaseBackdrop();
  void BuildBackdrop();
  // The scenery of a game about to start: the backdrop released, the star field set up and a
  // random background composed (rerandomiseStars also draws the star rows again).
  void StartGameScenery(int rerandomiseStars);
  // The main playfield's tile set becomes `set` (within the sets there are) and is loaded.
  void LoadTileSetNumber(int set);
  // The tile set `step` (+1 or -1) from the current one, wrapping within the g_tileSetCount sets,
  // freed and loaded again. Nothing without a set.
  void StepTileSet(int step);

  // --- Texts (FrontEndTexts.cpp) ---
  // -1: the menu items rendered into MenuText (items 9 and 14..18 disabled) and every text table
  // filled; 20: only GameNameTexts 0..35 again; any other value does nothing.
  void BuildTexts(int which);

  // --- Bindings (Bindings.cpp, KeyNames.cpp) ---
  void DefaultBindings();
  // Presets 5 and 6, the two keyboard sets the main menu hands out, back to their defaults.
  void ResetKeyboardPresets();
  // PresetBindings[k] into PlayerBindings[p], all eleven words; a k or p out of range does nothing.
  void CopyPreset(int preset, int player);
  // A human player: one of the first HumanSeats, or a seat whose record plays and is no computer's
  // (at start the settings count no human while seat 0 plays as one).
  int IsHumanPlayer(int player) const;
  // For each human player p from 3 down to 0: PlayerBindings[p]'s five bindings into
  // PlayerControls[p] and into MatchPlayerRecords[p].
  void ApplyBindings();
  // Direction 0: the record's five bindings into PlayerControls[p] and MatchPlayerRecords[p];
  // any other: PlayerControls[p]'s five into the record (its kind untouched). 1 (0 for a bad p).
  int CopyBindings(BindingRecord* record, int player, int direction);
  // 0 when a human player other than ControlsPlayer already uses exactly (code, device) of the
  // binding; otherwise ControlsPlayer's other bindings with the same code and device are cleared to
  // an input that never fires, and 1.
  int CheckBindingConflict(const InputBinding* binding, int slot);
  // One frame of a capture into the binding: 1 when an input was taken (for a key with a slot
  // other than -1, the conflict check's result), 0 while none was.
  int CaptureInput(InputBinding* binding, int slot);
  // The device buttons and ControlsDevice from ControlsPlayer's kind.
  void SetDeviceButtons();
  // The name of the input into KeyNameText.
  void KeyName(int code, int device);
  // One frame of the controls page (the options frame calls it in screen code 5).
  void ControlsPage();

  // --- The options frame (OptionsFrame.cpp) ---
  // The frame of screen codes 3, 5 and 7: 0 when the settings page's back button ended the frame.
  int OptionsFrame();
  int SettingsPage();
  void PieceWeightsPage();
  void DrawPlayerButtons();
  // The backdrop's side panel where the well's scroll puts it.
  void DrawBackdropPanel();
  // The settings page's mascot, one frame (SettingsPage.cpp); its six copies of the playfield's
  // characters made again (MascotSetState 0 or -99, or the tile set loaded or freed since).
  void RunMascot();
  void MakeMascots();
  // The six mascots released; MakeMascots makes them again.
  void ReleaseMascots();
  // The player buttons' click (SettingsPage's last step).
  void ActOnPlayerButtons();
  // The numbers beside the two sliders and the captions of the marks that have none of their own.
  void DrawSettingsValues();
  // Slider 2's value for selector state `state`, as a float, and the value set (clamped to the
  // state's range).
  float SelectedValue(int state) const;
  void SetSelectedValue(int state, float value);

  // --- The options page (OptionsPage.cpp), the dominoes set-up page (VariantSetupPage.cpp), the
  // information pages (InfoPages.cpp): each one frame, 1.
  int OptionsPage();
  // The options page's timed change: the preview next in the order gets a new variant (16 t +
  // 0..14, another than it shows) unless the pointer is on it; the order moves on either way.
  void ChangeNextPreview();
  int VariantSetupPage();
  int InfoPages();

  // --- Game selection (GameSelection.cpp) ---
  int ChooseCardGame(int category, int force);
  int SelectGame(int entry, int row, int force, int list);
  int SelectListItem(int position);
  int TableToListPosition();

  // --- The choosers and the high-score browser (CardGameChooser.cpp, TimeTrialChooser.cpp,
  // HighScoreBrowser.cpp, TableChooser.cpp) ---
  // The card-game chooser: 1 an ordinary frame, -1 a row clicked, -3 start, -2 back.
  int CardGameChooser();
  // The time-trial chooser: -1 an ordinary frame, 0..9 a row of the shown table clicked, -2 back,
  // -3 an option or difficulty arrow or the defaults button.
  int TimeTrialChooser();
  // The high-score browser (screen 36) and the table chooser: always 1.
  int HighScoreBrowser();
  int TableChooser();

  // --- The main menu and the profiles (MainMenu.cpp, ProfilePopup.cpp) ---
  int MainMenuFrame();
  void MainMenuDraw();
  void UpdateMenuHover();
  void MainMenuClick();
  // 1 while the profile popup, the quit question or a button panel is up: the menu's own items
  // take neither the pointer nor a click through it.
  int MenuCoveredUp() const;
  // The sub-menu's action for the hovered item (14..18); anything else stays on the main menu.
  void SubMenuAction(int item);
  // The left-button action of item 0..13 or 19.
  void ActOnItem(int item);
  // The start of the profile's game: reload, scenery, a random tile set (RandomTileSet's
  // avoidThree), screen 18 with its request; the click is taken.
  void StartProfileGame(int avoidThree = 1);
  // The two starts of the small panel and of the information pages' tab 2: the practice game
  // (request 9, the help box's flag set, a top-out clears 20 rows and play goes on) and the
  // showcase (screen 27, request 34 with variant 9).
  void StartPracticeGame();
  void StartShowcase();
  // The profile popup: opened (the level file read, the progress computed), and one frame while
  // ProfilePopupState is above 0.
  void OpenProfilePopup();
  void ProfilePopup();
  void ProfileRows();
  void ProfileDetails(int profile);
  void TypeProfileName(int profile);
  void LevelTable();
  // The progress of each profile against row g_progressRow of g_menuLevelImage.
  void ComputeProgress();

  // --- Members, in the design's order ---
  int32_t DominoesSetup[kDominoesSetupWords];
  CRecordFile recordFile;
  CBackdrop* Backdrop = nullptr;
  Sprite OptionButtons[kOptionButtonCount];
  Sprite StepMarksA[kStepMarkCount];
  Sprite StepMarksB[kStepMarkCount];
  Sprite SmallMarksA[kSmallMarkCount];
  Sprite SmallMarksB[kSmallMarkCount];
  Sprite WeightPageSprites[kWeightPageSpriteCount];
  Sprite TileIcons[kTileIconCount];
  Sprite ControlsButtons[kControlsButtonCount];
  Sprite Mascots[kMascotCount];
  Sprite OptionsBackground;
  Sprite MenuBackground;
  Sprite ProfileIcon;
  Sprite OptionToggles[kOptionToggleCount];
  int32_t TableListPosition;
  CControlBindings* PlayerControls[kFrontEndSeats] = {};
  CControlBindings* MatchPlayerRecords = nullptr;  // an array of kFrontEndSeats records
  CGame* Game = nullptr;
  CPiece* SeatPieces[kFrontEndSeats] = {};
  CPlayfield* Playfield = nullptr;
  CTextLayer MenuText;
  ScrollLayer ListScroll;
  int32_t ListScrollPosition;
  float ListScrollAccumulator;  // StepAccumulate's carry
  int32_t ButtonsLoaded;
  int32_t HoveredMenuItem;
  int32_t MenuTextAlive;
  int32_t ControlsPlayer;
  int32_t ControlsDevice;
  int32_t SettingsReturnMode;
  int32_t MenuLayoutWidth, MenuLayoutHeight;
  int32_t TableChooserView;
  int32_t ChooserExitFlag;  // 1 once the table chooser left for screen 25
  TextSlotText GameNameTexts[kGameNameTexts];
  TextSlotText TimeTrialTexts[kTimeTrialTexts];
  TextSlotText CardChooserTexts[kCardChooserTexts];
  TextSlotText InfoTexts[kInfoTabTexts];
  TextSlotText ShortNameTexts[kShortNameTexts];
  TextSlotText CaptionTexts[kCaptionTexts];
  char DominoesDescriptions[kDominoesVariants][kDominoesDescriptionBytes];
  TextSlotText DominoesNames[kDominoesVariants];
  int32_t TimeTrialCodes[kTimeTrialTexts];
  int32_t ChosenCardMode;
  int32_t ProfilePopupState;
  float ProfileProgress[3];
  int32_t MascotSetState;
  int32_t MascotIndex;
  BindingRecord PlayerBindings[kPlayerRecords];
  BindingRecord PresetBindings[kPresetRecords];
  CLineLayout layout;
  char KeyNameText[kKeyNameBytes];

  // Our own words: the controls page's open capture (0 none, 1 left, 2 right, 3 up, 4 down, 5
  // action) and the capture's mouse latch (1 once the left button was up since the capture opened).
  int32_t ControlsCapture;
  int32_t CaptureMouseLatch;
  int32_t ControlsClickHold;  // 1 after a capture took a key, until the left button is up

  // The option pages' own state, which lives for the run.
  struct SettingsPageState {
    int32_t dragging;        // the slider whose knob a press took (1 or 2), 0 none
    float pacedCarry;        // the held paced mark's seconds towards its next step
    int32_t mascotChanges;   // g_tileSetChanges when the mascots were copied
    int32_t mascotWalking;   // the mascot's phase: 1 walking, 0 idle
    uint32_t phaseStart;     // GetMilliseconds at the phase's start
    uint32_t phaseLength;    // its length in milliseconds; 0: the phase starts on the next frame
    int32_t shownPieceType;  // the piece-weights page's piece type, 0..6
    float weightRepeat[2];   // the weight marks' repeat timers (minus, plus), seconds
  } settingsPage = {};
  struct OptionsPageState {
    int32_t selectedAction;  // 0 none, 1..5 up, left, right, down, action
    int32_t firstEntry;
    int32_t previews[7];     // each preview's tile sprite, 16 k .. 16 k + 15
    int32_t order[7];        // the order the previews change in
    int32_t position;
    int32_t reshuffle;
    float changeCarry;       // seconds towards the next change
    int32_t tick;
    float animationCarry;    // seconds towards the next animation frame
    int32_t animationFrame;  // 0..2
  } optionsPage = {0, 1, {}, {}, 0, 1, 0.0f, 0, 0.0f, 0};
  struct VariantSetupState {
    int32_t firstEntry;
    int32_t selectedVariant;  // 0..6; the rows show variants 0..6
  } variantSetup = {1, 0};
  struct InfoPagesState {
    int32_t shownTab;  // 0..6
    int32_t firstEntry;
  } infoPages = {0, 1};
};
