#include "FrontEnd.h"

#include <cstring>

#include "GamePointer.h"
#include "HostCursor.h"
#include "Playfield.h"
#include "FlowWords.h"

char g_scoreBrowserTitles[kScoreBrowserTitles][kTextSlotBytes];
int32_t g_customLayoutCount = 0;
int32_t g_controlsPageOpen = 0;
ScreenOfferedHook g_screenOffered = nullptr;

int ScreenOffered(int code, int subChoice) { return g_screenOffered ? g_screenOffered(code, subChoice) : 1; }

namespace {

// The pointer the front end asks for at its start: 52 x 52.
constexpr int kFrontEndPointerSize = 52;
// The layout words at construction (LoadButtons sets them from the graphics scale).
constexpr int kMenuLayoutWidth = 510;
constexpr int kMenuLayoutHeight = 20;

// The dominoes set-up's first preset (the set-up page writes it on its first entry): rule set 0,
// no drawing, five tiles a hand, four players, marked changed so the dominoes screen takes it.
constexpr int32_t kFirstDominoesPreset[kDominoesSetupWords] = {0, 0, 5, 4, 1};

}  // namespace

CFrontEnd::CFrontEnd()
    : OptionButtons(),
      StepMarksA(),
      StepMarksB(),
      SmallMarksA(),
      SmallMarksB(),
      WeightPageSprites(),
      TileIcons(),
      ControlsButtons(),
      Mascots(),
      OptionsBackground(),
      MenuBackground(),
      ProfileIcon(),
      OptionToggles(),
      ListScroll(),
      GameNameTexts(),
      TimeTrialTexts(),
      CardChooserTexts(),
      InfoTexts(),
      ShortNameTexts(),
      CaptionTexts(),
      DominoesDescriptions(),
      DominoesNames(),
      TimeTrialCodes(),
      ProfileProgress(),
      PlayerBindings(),
      PresetBindings(),
      KeyNameText() {
  std::memcpy(DominoesSetup, kFirstDominoesPreset, sizeof DominoesSetup);
  TableListPosition = 0;
  ChooserExitFlag = 0;
  ListScrollPosition = 0;
  ListScrollAccumulator = 0.0f;
  g_customLayoutCount = 0;
  g_pointerView.width = kFrontEndPointerSize;
  g_pointerView.height = kFrontEndPointerSize;
  MenuTextAlive = 1;
  ButtonsLoaded = 1;
  SettingsReturnMode = 2;
  MenuLayoutWidth = kMenuLayoutWidth;
  MenuLayoutHeight = kMenuLayoutHeight;
  ProfilePopupState = 0;
  MascotSetState = 0;
  MascotIndex = 0;
  TableChooserView = 0;
  HoveredMenuItem = -1;
  ControlsPlayer = 0;
  ControlsDevice = kShownKeyboard;
  ChosenCardMode = -100;
  ControlsCapture = 0;
  CaptureMouseLatch = 0;
  ControlsClickHold = 0;
  // The time-trial codes of every list, so that no entry starts from an unset word (BuildTexts
  // writes lists 0, 2 and 3 again).
  for (int list = 0; list < kTimeTrialLists; ++list)
    for (int row = 0; row < kTimeTrialListEntries; ++row)
      TimeTrialCodes[list * kTimeTrialListEntries + row] = TimeTrialCodeOf(list, row);
}

CFrontEnd::~CFrontEnd() = default;

void CFrontEnd::ReleaseMenuText() {
  if (MenuTextAlive != 1) return;
  MenuText.Release();
  MenuTextAlive = 0;
}

void CFrontEnd::ReleaseAll() {
  FreeButtons();
  FreeBackgrounds(1, 1);
  if (Playfield) Playfield->FreeTileSet();
  ReleaseBackdrop();
}

void CFrontEnd::ReloadGraphics(int menuFirst) {
  // The system's wait cursor stands over the window while the pictures load; the guard puts the
  // hidden arrow back however the reload ends.
  CHostWaitCursor waitCursor;
  FreeBackgrounds(1, 1);
  ReleaseBackdrop();
  if (Playfield) Playfield->FreeTileSet();
  if (menuFirst) LoadBackgrounds(0, 1);
  if (Playfield) Playfield->LoadTileSet(0);
  BuildBackdrop();
  LoadBackgrounds(1, menuFirst ? 0 : 1);
}

int CFrontEnd::ReloadIfAsked() {
  if (g_reloadBeforeStart != 1) return 0;
  ReloadGraphics();
  return 1;
}
