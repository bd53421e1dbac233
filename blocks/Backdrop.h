// The animated scenery around and behind the falling-block well.
//
// One CBackdrop lives for the whole run. It works in one of seven modes: the five built-in scenes
// (0 to 4) made of the program's own pictures, the picture-slot scene of a theme (10), whose
// pictures, animations and particle effects a layout file describes (BackdropLayout.h), and the
// star field (11) that the front end's pages scroll and draw. A scene is built by Build(-1) and torn
// down by Release(-1), always in that pairing: whoever changes the mode, the theme, the frame style
// or the board height releases first and builds after (BackdropChoice.h does so for the game flow).
//
// Sizes and places are design values of an 800 x 600 screen times the backdrop scale: 0.8 with the
// small graphics, 1.28 at 1024 x 768, else 1 (BackdropScale). The scenery keeps to the well the
// playfield shows: it is laid out from the playfield's origin, cell size, rows and columns, and
// follows the well's scroll on the tall boards (FollowPlayfieldScroll, inside Draw).
//
// Ownership: every Sprite record here owns its surfaces until released; a record is released
// before anything is built into it again. Release(-1) releases everything a build, the star field
// and the random background made, whatever the mode; shutdown calls it while the display exists.
#pragma once

#include <cstdint>

#include "BackdropLayout.h"
#include "Bitmap.h"
#include "EffectSet.h"
#include "HostSurface.h"
#include "RecordFile.h"
#include "ScrollLayer.h"
#include "Sprite.h"
#include "ThemeList.h"

class CPlayfield;

constexpr int kBackdropSprites = 30;
constexpr int kBackdropTileLayers = 16;
constexpr int kStarArrays = 3;
constexpr int kSceneSettings = 12;
constexpr int kNoSavedKind = -99;

// The modes.
enum BackdropMode {
  kSceneMeadow = 0,   // drifting sky, hills, rising seeds in the well
  kSceneReef = 1,     // a reef seen through the water, bubbles rising in the well
  kSceneAlpine = 2,   // cloud layers round a mountain, snow falling in the well
  kSceneNight = 3,    // a night stage with two lanterns
  kSceneWorks = 4,    // a workshop wall behind the well
  kBuiltInScenes = 5,
  kModePictureSlots = 10,
  kModeStarField = 11,
};

// The words of sceneSettings.
enum SceneSetting {
  kLayerToggle = 0,      // 4: scene 4 draws no tiled layer
  kFrameStyle = 2,       // 0 to 14: the well-frame picture of scene 0
  kSkyDrift = 3,         // scene 0's sky, pixels per step
  kSceneRiseSpeed = 4,   // scenes 0 and 2's rising picture, pixels per second
  kStripRate = 5,        // the strips of scenes 0 and 2
  kScene1RiseSpeed = 6,
  kScene1Rate = 7,
  kLayerSpeed = 8,       // copied into g_layerSpeed
  kCloudSpeed = 9,       // scene 2's layers
  kScene3Rate = 11,
};

// A picture-slot record of the original layout: a bitmap and its state words, set at construction
// and not read afterwards.
struct CBitmapSlot {
  BitmapFile bitmap;
  int32_t cleared[2];
  int32_t set[3];
  int32_t arrays[4][3];
  int32_t tail[4];
  CBitmapSlot();
};

// The layer module's speed word.
extern int32_t g_layerSpeed;
// 1 once a page has drawn the star field.
extern int32_t g_starFieldShown;
// The front end's word: 1 lets the star field's upper rectangle cover the whole display.
extern int32_t g_starFieldFullHeight;
// 1 once the left button was seen up during a picture-slot draw; a click on a slot consumes it.
extern int32_t g_effectClickArmed;

// The backdrop scale: 0.8 with the small graphics, else the display's width over 800.
float BackdropScale();
// trunc(value x BackdropScale()).
int BackdropScaled(int value);
// The cell size of the well in SetLayoutForResolution's layout for the display mode (20 for a mode
// outside 0 to 2); the match starts use it too, so the well is always the one the scenery frames.
int LayoutCellSize(int displayMode);

class CBackdrop {
 public:
  CBitmapSlot bitmapSlots[10];
  Sprite sprites[kBackdropSprites];
  int32_t soundLatch[3];
  int32_t mode;
  int32_t lastSprite;
  int32_t mapOriginX;
  int32_t wellFrameStyle;
  int32_t wellFramePending;
  int32_t sceneSettings[kSceneSettings];
  HostRect slotClip[kBackdropSprites];
  ScrollLayer riseLayer, driftLayer;
  int32_t risePosition;
  float riseAccumulator;
  int32_t driftPosition;
  float driftAccumulator;
  Sprite panel;
  HostRect wellRect, wellClip;
  HostRect driftClip[2];
  CPlayfield* playfield;
  CRecordFile recordFile;
  HostRect panelRect, panelScrollRect;
  BackdropLayout slotTable;
  BackdropLayout layout[kLayoutRecords];
  int32_t variantChosen[kBackdropSprites][2];
  float occasionalTimer[kBackdropSprites];
  int32_t occasionalDelay[kBackdropSprites];
  CEffectSet effectSets[kBackdropSprites];
  int32_t alternativeChoice[kBackdropSprites];
  int32_t variantChoice[kBackdropSprites];
  Sprite* mirroredSlotSprite;
  int32_t hasMirroredSlot;

  // The built-in scenes and the star field.
  ScrollLayer tileLayers[kBackdropTileLayers];
  int32_t layerX[kBackdropTileLayers], layerY[kBackdropTileLayers];
  float layerCarry[kBackdropTileLayers][2];  // a layer's two moves keep their own fractions
  Sprite starTiles[kStarArrays][kLayerTileKinds][kLayerTileRow];
  HostRect starRectUpper, starRectLower;
  int32_t fullPictureLoaded;
  // The star field's and the random background's own sprites, apart from the scene's, so that
  // neither ever builds over a scene sprite or frees one.
  Sprite starSprite;
  Sprite fullPicture, decorationPicture, cloudPicture;
  // DrawFiltered's display-sized copy, made on its first use and kept until Release(-1).
  Sprite filteredCopy;
  // An animation kind a size check took from a slot, until that slot's next single-slot build.
  int32_t savedAnimationKind[kBackdropSprites];
  // The built-in scene's sprite offsets from the scrolled well top, placed by FollowPlayfieldScroll.
  int32_t sceneOffsetY[8];
  int32_t sceneFollows[8];
  float skyCarry;            // scene 0's sky drift: the fraction of a pixel
  int32_t themeVoiceLoaded;  // the theme's voice was loaded by the build
  int32_t builtScene;        // the mode the last full build made (-1: none)
  HostRect builtWell;        // the well the last full build was laid out for
  // The backdrop editor's marks: the slots it switched to opaque on its translucency page (they
  // stay listed there), the fields of each slot it changed since the slot was last built (bits of
  // BackdropEditor.h's SlotField: a save writes those, and takes the rest from the slot's record),
  // and the theme whose layout file `layout` was read from (-1: none was read whole).
  int32_t translucencyListed[kBackdropSprites];
  uint32_t editedFields[kBackdropSprites];
  int32_t layoutTheme;

  CBackdrop();
  virtual ~CBackdrop();
  CBackdrop(const CBackdrop&) = delete;
  CBackdrop& operator=(const CBackdrop&) = delete;

  // The well's geometry for DisplayMode 0, 1 or 2: the playfield's CellSize, OriginX, OriginY,
  // ScreenHeight and ScreenWidth, GameSettings' SideSpeed and mapOriginX. Other modes change
  // nothing.
  void SetLayoutForResolution();
  // slot -1: the whole scene of `mode` and the side panel; 0 to 29: that slot of the picture-slot
  // scene again (the caller released it first). The first two arguments are not read.
  void Build(int unused1, int unused2, int slot);
  // slot -1: the whole scene, the star field, the random background, the panel, the slots' effect
  // sets and the theme voice, and the scene's ambient loop is asked to stop; 0 to 29: that slot's
  // sprite and effect set. The first argument is not read.
  void Release(int unused, int slot);

  // The scene into the back buffer; flag non-zero lets scene 2 scroll its layers and scene 4 draw
  // its front picture.
  void Draw(int flag);
  // The same into a surface of any size (null: the back buffer), clipped to it; no clicks.
  void DrawTo(HostSurface* target);
  // Places the scenery for the playfield's scroll (wellRect, the sprites that follow it). 1.
  int FollowPlayfieldScroll();
  // The whole backdrop shrunk into (x, y, width, height) of the back buffer through a temporary
  // display-sized copy and the filter (1 dim, 2 grey, 3 soft, others none) while the
  // filtered-backdrop switch (GameSettings' BackdropWords[1]) is 1; black while it is off.
  void DrawFiltered(int x, int y, int width, int height, int filter);
  // Places the three parts of a well frame once after a build, then draws floor, left and right.
  void DrawWellFrame(Sprite* left, Sprite* right, Sprite* floor, HostSurface* target);
  // The side panel, moved with the scroll on the tall boards. 1.
  int DrawPanelAtScroll();

  // The star field (mode 11): its sprite, star tiles and layer tables. 1.
  int SetupStarfield();
  int ReleaseStarLayers();
  // Scrolls the star layers of set 1 (layers 0 to 3) or 2 (9 to 12): direction 1 down, 2 up, 3 left,
  // 4 right, 6 every layer along its own pair of directions; others nothing. 1.
  int ScrollLayers(int direction, float speed, int set);
  // Draws set 1's or set 2's three star layers when the flag is set; g_starFieldShown := 1 and
  // g_layerSpeed := layerSpeed always. 1.
  int DrawLayers(int flag, int set);
  // The front end's 800 x 600 random background: 1, or 0 when a whole alternative picture was used.
  int ComposeRandomBackground(int flag);
  // Draws it (0 while the small graphics are on); frees it (0 and nothing with the small graphics).
  int DrawFullPicture(HostSurface* target);
  int FreeFullPicture();

  // The well's view moved by `pixels` in `direction` (1 down the well, 2 up): the scenery that the
  // scroll does not place moves with it (ScrollBackdrop).
  void ScrollWithWell(int direction, int pixels);
  // 1 when the last full build was laid out for the playfield's well as it stands now.
  int LaidOutForWell() const;

 private:
  // BackdropSlots.cpp
  void BuildPictureSlots(int slot);
  void BuildSlot(int i, int theme, int board);
  void BuildDriftingStill(int i, int theme, int board, int weather, const char* picture,
                          const char* second, int x, int y);
  void ChooseVariant(int i);
  void ReleaseSlot(int i);
  // BackdropDraw.cpp
  void DrawScene(HostSurface* target, int flag, int fromDraw);
  void DrawPictureSlots(HostSurface* target, int clicks);
  void DrawSlot(int k, HostSurface* target, int clicks);
  // BackdropScenes.cpp
  void BuildScene();
  void BuildPanel();
  void DrawBuiltInScene(HostSurface* target, int flag, int fromDraw);
  void FollowScene(int top);
  void ReleaseSceneLoop();
  void SetWellRect();
  // BackdropStars.cpp
  void BuildStarTiles();
  void ShuffleStarTiles(int frames);
  void DrawStarLayers(int set, HostSurface* target);
};
