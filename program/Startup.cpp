#include <algorithm>
#include <cstdio>
#include <iterator>
#include <ctime>
#include <string>

#include "Backdrop.h"
#include "BackdropChoice.h"
#include "Blitters.h"
#include "CardPreviewHook.h"
#include "CardTable.h"
#include "CheckersGame.h"
#include "ControlBindings.h"
#include "Display.h"
#include "FrontEnd.h"
#include "FrameStep.h"
#include "FrontEndNotices.h"
#include "Game.h"
#include "GameFlow.h"
#include "GameFolder.h"
#include "Host.h"
#include "HostCpu.h"
#include "HostDisplay.h"
#include "HostFiles.h"
#include "HostText.h"
#include "HostClock.h"
#include "Input.h"
#include "Log.h"
#include "Match.h"
#include "MatchDemo.h"
#include "MatchVariants.h"
#include "Music.h"
#include "Playfield.h"
#include "Profiles.h"
#include "Program.h"
#include "Random.h"
#include "RequestTable.h"
#include "ScoreTables.h"
#include "Sound.h"
#include "Timing.h"

namespace {

// The joystick's range: the bindings take 10 on the X axis and 20 on the Y axis as a push, so a
// tenth and a fifth of a half-deflection; the dead zone swallows a worn stick's drift.
constexpr int kJoystickRange = 100;
constexpr int kJoystickDeadZonePercent = 5;

// The main playfield: its screen code is the program's, its options the player's.
CPlayfield* g_mainPlayfield = nullptr;
// The game flow's own screen word, pointed at again once the main playfield is gone.
int32_t* g_flowScreenMode = nullptr;
// The game object: the pointer, the lens and the shared UI pieces.
CGame* g_game = nullptr;
// The falling-block match: its seats, pieces and sprites.
CBlockMatch* g_match = nullptr;
// The card table: the cards, hands, piles and pictures of the card games (several MB, on the heap).
CCardTable* g_cardTable = nullptr;
// Checkers, played on the main playfield's grid, which it reaches through the match.
CCheckersGame* g_checkers = nullptr;
// The scenery round the well.
CBackdrop* g_backdrop = nullptr;
// The front end: the main menu, the profiles, the option pages and the players' bindings.
CFrontEnd* g_frontEnd = nullptr;
// The --variant match, when the command line asked for one: it plays at once, and again after
// each game, instead of the main menu.
int g_variantSession = 0;

// A screen request taken after the screen routine: the requested game's main table becomes the
// current one, and a falling-block game is chosen for the match screen, which starts it when a
// page writes a screen code that plays it.
void ServeScreenRequest(int code, int variant) {
  // The table of the game chosen is the one the choosers show.
  NoteRequestMainTable(code, variant);
  ApplyGameRequest(code, variant);
  NoteGameTables(code, variant);
  ServeMatchRequest(code, variant);
}

// The backdrop's services for the match start and the camera.
int BackdropModeOf(CBackdrop* backdrop) { return backdrop ? backdrop->mode : 0; }
void SetBackdropFirstLayerY(CBackdrop* backdrop, int y) {
  if (backdrop) backdrop->layerY[0] = y;
}
void ScrollBackdropWithWell(int direction, int pixels) {
  if (g_backdrop) g_backdrop->ScrollWithWell(direction, pixels);
}

// The front end's pointers, as the design lists them: the shared objects, then (after the match
// made its seats) the seats' records, the match's staged records and the seats' pieces.
void ConnectFrontEnd() {
  g_frontEnd->Game = g_game;
  g_frontEnd->Playfield = g_mainPlayfield;
  g_frontEnd->Backdrop = g_backdrop;
  for (int s = 0; s < kFrontEndSeats; ++s) {
    g_frontEnd->PlayerControls[s] = g_match->Players[s];
    g_frontEnd->SeatPieces[s] = g_match->Pieces[s];
  }
  g_frontEnd->MatchPlayerRecords = g_match->StagingPlayers;
  // Dominoes reads the set-up page's words.
  if (g_cardTable) g_cardTable->dominoesSetup = g_frontEnd->DominoesSetup;
  // The card-game chooser shows a still of the game under the pointer.
  g_cardPreviewDrawer = DrawCardGamePreview;
}

// The seats' pieces, shadows and records that CBlockMatch::Load made live as long as the program;
// they go with the match at the end, so nothing the program made outlives it.
void DeleteMatch() {
  if (!g_match) return;
  for (int s = 0; s < kMatchSeats; ++s) {
    if (g_match->Pieces[s]) delete g_match->Pieces[s]->Shadow;
    delete g_match->Pieces[s];
    delete g_match->Players[s];
  }
  delete g_match;
  g_match = nullptr;
}

// The frame's sound and music requests, left in the main playfield's options.
void UpdateCueSounds() {
  if (g_mainPlayfield) g_mainPlayfield->UpdateSounds();
}
void UpdateCueMusic() {
  if (g_mainPlayfield) g_mainPlayfield->UpdateMusic();
}

// The space bar as the left button, before the screen; the pointer and lens, after it.
void GameSpaceAsClick() {
  if (g_game) g_game->SpaceAsClick();
}
void GameUpdatePointer() {
  if (g_game) g_game->UpdatePointer();
}

}  // namespace

int StartupGame(const ProgramOptions& options) {
  if (!HostInit(options.headless ? kHostHeadless : kHostSdl)) {
    std::fprintf(stderr, "varnholt: the %s backend could not start\n", options.headless ? "headless" : "SDL");
    return 0;
  }
  // The game works in its folder, so score and level files never land where it was started from.
  const std::string folder = FindGameFolder(options.gameFolder, VARNHOLT_BUILD_GAME_DIR);
  if (!HostChangeFolder(folder.c_str())) {
    std::fprintf(stderr, "varnholt: cannot work in the game folder %s\n", folder.c_str());
    return 0;
  }
  OpenLogFile("varnholt.log");
  // The fonts open before the log (stderr has been told): the log keeps it too.
  const char* fontFile = "";
  if (const char* fontProblem = HostFontProblem(&fontFile)) {
    WriteLog("start-up: a font did not open: %s", fontProblem);
    if (fontFile[0]) WriteLog("start-up: the font file was %s", fontFile);
    WriteLog("start-up: %s", HostOpenFonts() ? "its text is drawn in the other face" : "the game shows no text");
  }
  // The score files live in hs/; without the folder every score would be lost without a word.
  if (!HostMakeFolder("hs")) WriteLog("start-up: the folder hs/ could not be made");
  const uint32_t seed = options.hasSeed ? options.seed : static_cast<uint32_t>(HostTicks() ^ time(nullptr));
  SeedGameRandom(seed);
  SeedLookRandom(seed);
  // A demo file holds no seed: its playback must start from the recording's seed and variant.
  if (!options.recordDemo.empty())
    WriteLog("start-up: play the demo back with --seed %u --variant %d", seed, options.variant);

  // The main playfield comes first: its options choose the display.
  g_mainPlayfield = new CPlayfield;
  GameSettings* settings = g_mainPlayfield->Settings;
  if (options.displayMode >= kDisplayModeSmall && options.displayMode <= kDisplayModeLarge)
    settings->DisplayMode = options.displayMode;
  g_flowScreenMode = g_screenMode;
  g_screenMode = &g_mainPlayfield->ScreenMode;

  // The display, from the display mode.
  int width = 800, height = 600;
  DisplaySizeForMode(settings->DisplayMode, &width, &height);
  if (!InitDisplay(width, height, 16, options.windowed)) {
    std::fprintf(stderr, "varnholt: the display (%d x %d) could not be opened\n", width, height);
    return 0;
  }
  g_uiScale = static_cast<float>(width) / 800.0f;
  g_smallGraphics = settings->DisplayMode == kDisplayModeSmall ? 1 : 0;
  g_drawRect = HostRect{0, 0, width, height};

  // Clock, tables, the vector blend.
  g_counterFrequency = kHostTickFrequency;
  BuildSinCosTables();
  g_mmxAvailable = HostHasSse2();

  // Input devices; a missing joystick is no error. A script drives a run without a player.
  InitDirectInput();
  InitKeyboard();
  InitMouse();
  InitJoystick(-kJoystickRange, kJoystickRange, -kJoystickRange, kJoystickRange, kJoystickDeadZonePercent);
  if (!options.script.empty() && !LoadInputScript(options.script.c_str())) {
    std::fprintf(stderr, "varnholt: the input script %s could not be read\n", options.script.c_str());
    return 0;
  }
  // The match screen starts the --variant game; a number without a set-up plays nothing.
  if (MatchVariantName(options.variant)[0] == 0) {
    std::fprintf(stderr, "varnholt: --variant %d is no match variant\n", options.variant);
    return 0;
  }
  if (!options.playDemo.empty() && !HostFileExists(options.playDemo.c_str())) {
    std::fprintf(stderr, "varnholt: the demo file %s does not exist\n", options.playDemo.c_str());
    return 0;
  }
  if (options.backdrop >= kBackdropChoiceCount) {
    std::fprintf(stderr, "varnholt: --backdrop %d: there are %d backdrops (0 to %d)\n", options.backdrop,
                 kBackdropChoiceCount, kBackdropChoiceCount - 1);
    return 0;
  }
  // The game object (over 2 MB, so on the heap), the backdrop (its effect sets are several MB) and
  // the match (several hundred pieces), each given the objects it points at.
  g_game = new CGame;
  g_game->playfield = g_mainPlayfield;
  // The options the game object's menus step are the main playfield's.
  g_game->menuOptions = MenuOptionWords{&settings->TurnSpeed,     &settings->SideSpeed,
                                        &settings->FallSpeed,     &settings->SoftDropSpeed,
                                        &settings->StartFallSpeed, &settings->TopOutRule};
  g_game->helpWords = HelpWords{&settings->TopOutRule, &g_mainPlayfield->ListOrder};
  g_backdrop = new CBackdrop;
  g_backdrop->playfield = g_mainPlayfield;
  g_game->backdrop = g_backdrop;
  g_cardTable = new CCardTable;
  g_cardTable->game = g_game;
  g_match = new CBlockMatch;
  g_match->Playfield = g_mainPlayfield;
  g_match->Game = g_game;
  g_match->Backdrop = g_backdrop;
  // The seats and the match's sprites (the display and g_uiScale exist by now).
  if (!g_match->Load()) {
    std::fprintf(stderr, "varnholt: the match's seats could not be made\n");
    return 0;
  }
  // Checkers loads its pictures when its screen first opens.
  g_checkers = new CCheckersGame;
  g_checkers->match = g_match;
  g_frontEnd = new CFrontEnd;
  ConnectFrontEnd();
  g_backdrop->SetLayoutForResolution();
  SetMatchBackdropHooks(MatchBackdropHooks{BackdropModeOf, SetBackdropFirstLayerY, RebuildBackdrop});
  // The players' bindings and presets; each seat takes its player's, so a first game steers with
  // them (player 1 on the arrows with Space as the action) before any page has applied them.
  g_frontEnd->DefaultBindings();
  for (int s = 0; s < kFrontEndSeats; ++s) g_frontEnd->CopyBindings(&g_frontEnd->PlayerBindings[s], s, 0);

  FrameServices services = {};
  services.readDevices = ReadInputDevices;
  services.spaceAsClick = GameSpaceAsClick;
  services.updatePointer = GameUpdatePointer;
  services.screenRequest = ServeScreenRequest;
  services.nextScreen = ServeScreenCommand;
  services.updateSounds = UpdateCueSounds;
  services.updateMusic = UpdateCueMusic;
  services.helpOpened = HelpOpened;
  services.overlay = DrawManualOverScreen;
  SetFrameServices(services);
  SetPageTextDrawer(DrawPageHookPicture);
  SetSceneryHooks(SceneryHooks{DrawMatchScenery, ScrollBackdropWithWell});

  // Graphics: the game object's (and its text layers); the card table's, which writes its captions
  // into the game object's caption layer and makes g_playfield the card grid; then the front
  // end's buttons (with the value rows' arrows), backgrounds and texts.
  g_game->LoadUiGraphics();
  g_game->LayoutScorePanels();
  g_cardTable->LoadCardGraphics();
  g_frontEnd->LoadButtons();
  g_frontEnd->LoadBackgrounds(1, 1);
  g_frontEnd->BuildTexts(-1);
  g_mainPlayfield->LoadTileSet(0);
  // The character figures are copies of the tile set's characters, so they come after it.
  g_game->BuildCharacterSprites(0);

  // Sound, then the music that plays on its device; a machine without either runs silently.
  g_mainPlayfield->LoadSounds();
  g_mainPlayfield->LoadMusic();

  // The score lists, before any table can be shown or written: every save rewrites a whole file
  // from memory.
  ReadScoreLists(*g_game);
  LoadProfiles();
  // The scenery goes with the tile set unless --backdrop chose another. It is built after the sound
  // layer starts, which empties the sound bank: a theme's voice loaded before would be lost.
  ShowBackdropChoice(g_backdrop, options.backdrop >= 0 ? options.backdrop
                                                       : BackdropChoiceForTileSet(g_mainPlayfield->TileSet));

  InstallScreenTable();
  g_screenOffered = ScreenIsOffered;
  // The first screen is the match screen's (1): with --variant it plays that match, otherwise it
  // hands over to the main menu in its first frame.
  *g_screenMode = 1;
  g_variantSession = options.hasVariant;
  if (options.hasVariant) {
    AskMatchStart(options.variant);
    NoteMatchVariantTables(options.variant);
  }
  AskMatchDemo(options.recordDemo, options.playDemo);
  ChooseDirectLayout(options.layout);
  if (options.screen >= 0 && !OpenScreenDirectly(options.screen)) {
    std::fprintf(stderr, "varnholt: --screen %d: no screen is served at that code (served: %s)\n",
                 options.screen, DirectScreenCodes());
    return 0;
  }
  ResetFrameClock();
  return 1;
}

void RunMessageLoop(long frameLimit) {
  long frames = 0;
  while (!g_quitRequested && (frameLimit < 0 || frames < frameLimit)) {
    HostWindowEvents events;
    HostPumpEvents(&events);
    if (events.quitRequested) break;
    g_displaySuspended = events.suspended;
    RunFrame();
    ++frames;
  }
}

CPlayfield* MainPlayfield() { return g_mainPlayfield; }
CGame* MainGame() { return g_game; }
CBlockMatch* MainMatch() { return g_match; }
CCardTable* MainCardTable() { return g_cardTable; }
CCheckersGame* MainCheckers() { return g_checkers; }
CBackdrop* MainBackdrop() { return g_backdrop; }
CFrontEnd* MainFrontEnd() { return g_frontEnd; }
int VariantSession() { return g_variantSession; }

void ShutdownGame() {
  // A demo under way is closed first, while the log is open. Sprites go while the display exists;
  // then sound and music; then the input devices; then the display; then the objects. The static
  // card grid lives on to the program's exit, so its sprites are released here too.
  if (g_match) StopDemo(*g_match);
  // Where the pointer ended, so a scripted run can be checked against its script.
  if (g_game) WriteLog("input: the pointer rests at %d, %d", g_pointerX, g_pointerY);
  if (g_game) {
    g_game->ReleaseUiSurfaces();
    g_game->ReleasePointerSurfaces();
  }
  ReleaseHelpScreen();
  g_cardPreviewDrawer = nullptr;
  ReleaseCardGamePreview();
  // The front end's pictures and its menu texts; with them the tile set and the whole backdrop (its
  // theme voice too, while the sound layer still exists).
  if (g_frontEnd) {
    g_frontEnd->ReleaseAll();
    g_frontEnd->ReleaseMenuText();
  }
  if (g_backdrop) g_backdrop->Release(0, -1);
  if (g_mainPlayfield) g_mainPlayfield->FreeTileSet();
  g_playfield.FreeTileSet();
  if (g_match) g_match->ReleaseMatchSprites();
  if (g_cardTable) g_cardTable->ReleaseCardGraphics();
  if (g_checkers) g_checkers->ReleasePictures();
  // The music plays on the sound layer's device, so it goes first.
  ShutdownMusic();
  ReleaseAllSounds();
  ShutdownSound();
  ReleaseKeyboard();
  ReleaseMouse();
  ReleaseJoystick();
  ReleaseDirectInput();
  ShutdownDisplay();
  if (g_flowScreenMode) g_screenMode = g_flowScreenMode;
  g_screenOffered = nullptr;
  SetSceneryHooks(SceneryHooks{});
  SetPageTextDrawer(nullptr);
  SetMatchBackdropHooks(MatchBackdropHooks{});
  DeleteMatch();
  delete g_frontEnd;
  g_frontEnd = nullptr;
  delete g_checkers;
  g_checkers = nullptr;
  delete g_backdrop;
  g_backdrop = nullptr;
  delete g_cardTable;
  g_cardTable = nullptr;
  delete g_game;
  g_game = nullptr;
  delete g_mainPlayfield;
  g_mainPlayfield = nullptr;
  CloseLogFile();
  HostShutdown();
}
