// CBackdrop: construction, the display layouts and the release of a scene.
#include "Backdrop.h"

#include "BackdropParts.h"

#include <algorithm>
#include <cstring>

#include "GameFlow.h"
#include "GameSettings.h"
#include "Playfield.h"
#include "ThemeList.h"

int32_t g_layerSpeed = 0;
int32_t g_starFieldShown = 0;
int32_t g_starFieldFullHeight = 0;
int32_t g_effectClickArmed = 0;

namespace {

// Indexed by SceneSetting, so the order is fixed: entry 3 (kSkyDrift) starts at 1 pixel per step,
// entry 4 (kSceneRiseSpeed) at 2 pixels per second, entry 8 (kLayerSpeed) at 6.
constexpr int kSceneDefaults[kSceneSettings] = {0, 0, 0, 1, 2, 4, 3, 4, 6, 1, 1, 4};

// The layouts of the three display sizes. Layout 1 is the design's own, scaled by f (1, or the
// small-graphics factor); layouts 0 and 2 are fixed.
constexpr int kCellConstant = 20;
constexpr int kOriginConstant = 260;
constexpr int kHeightConstant = 600, kWidthConstant = 800;
constexpr float kSideSpeedConstant = 5.0f;
constexpr float kSmallLayoutFactor = 0.8f;
constexpr float kSmallBackdropScale = 0.8f;

// Height comes before width, so the initialisers below read 480, 640 and 768, 1024; swapping them
// would still compile.
struct FixedLayout {
  int originX, originY, height, width;
  float sideSpeed;
};
constexpr FixedLayout kSmallLayout = {208, 16, 480, 640, 4.0f};
constexpr FixedLayout kLargeLayout = {330, 25, 768, 1024, 8.0f};
constexpr int kLargeCellSize = 26;

// The ambient loop of each built-in scene: its request word and its latch.
struct SceneLoop {
  int word;
  int latch;
};
// Indexed by the built scene's mode; latch is an index into soundLatch. Scenes 0 and 2 share one
// loop and one latch, and the -1 word of scene 4 means it has no loop.
constexpr SceneLoop kSceneLoops[kBuiltInScenes] = {
    {kSoundBackdropLoop, 0}, {kSoundBackdropLoopB, 1}, {kSoundBackdropLoop, 0},
    {kSoundBackdropLoopC, 2}, {-1, -1}};

}  // namespace

// The small graphics outrank g_uiScale, and a scale of zero or less falls back to 1 so that sizes
// don't collapse.
float BackdropScale() {
  if (g_smallGraphics) return kSmallBackdropScale;
  return g_uiScale > 0.0f ? g_uiScale : 1.0f;
}

// The cast drops the fraction toward zero: at scale 0.8, 33 gives 26 and -33 gives -26.
int BackdropScaled(int value) { return static_cast<int>(static_cast<float>(value) * BackdropScale()); }

// The small mode follows g_uiScale and is held to at least 1, while the normal mode follows
// g_smallGraphics: 16 with the small graphics, else 20.
int LayoutCellSize(int displayMode) {
  switch (displayMode) {
    case kDisplayModeSmall:
      return std::max(static_cast<int>(g_uiScale * kCellConstant), 1);
    case kDisplayModeLarge:
      return kLargeCellSize;
    case kDisplayModeNormal:
      return static_cast<int>((g_smallGraphics ? kSmallLayoutFactor : 1.0f) * kCellConstant);
    default:
      return kCellConstant;
  }
}

CBitmapSlot::CBitmapSlot() : bitmap{}, cleared{0, 0}, set{1, 1, 1}, arrays{}, tail{} {}

CBackdrop::CBackdrop()
    : soundLatch{1, 1, 1},
      mode(0),
      lastSprite(-1),
      mapOriginX(260),
      wellFrameStyle(1),
      wellFramePending(0),
      slotClip{},
      riseLayer{},
      driftLayer{},
      risePosition(0),
      riseAccumulator(0.0f),
      driftPosition(0),
      driftAccumulator(0.0f),
      wellRect{},
      wellClip{},
      driftClip{},
      playfield(nullptr),
      panelRect{},
      panelScrollRect{},
      variantChosen{},
      occasionalTimer{},
      occasionalDelay{},
      mirroredSlotSprite(nullptr),
      hasMirroredSlot(0),
      tileLayers{},
      layerX{},
      layerY{},
      layerCarry{},
      starRectUpper{},
      starRectLower{},
      fullPictureLoaded(0),
      sceneOffsetY{},
      sceneFollows{},
      skyCarry(0.0f),
      themeVoiceLoaded(0),
      builtScene(-1),
      builtWell{},
      translucencyListed{},
      editedFields{},
      layoutTheme(-1) {
  // Every record starts empty: nothing is owned, nothing is drawn, releasing is safe.
  std::memset(sprites, 0, sizeof sprites);
  std::memset(&panel, 0, sizeof panel);
  std::memset(starTiles, 0, sizeof starTiles);
  for (Sprite* sprite : {&starSprite, &fullPicture, &decorationPicture, &cloudPicture, &filteredCopy})
    std::memset(sprite, 0, sizeof(Sprite));
  std::memset(&slotTable, 0, sizeof slotTable);
  std::memset(layout, 0, sizeof layout);
  std::copy(std::begin(kSceneDefaults), std::end(kSceneDefaults), sceneSettings);
  // These arrays start from non-zero markers, so they are filled here and can't join the zeroing
  // above.
  std::fill(std::begin(alternativeChoice), std::end(alternativeChoice), -1);
  std::fill(std::begin(variantChoice), std::end(variantChoice), -1);
  std::fill(std::begin(savedAnimationKind), std::end(savedAnimationKind), kNoSavedKind);
}

// The program releases the sprites while the display exists (Release); nothing is freed here.
CBackdrop::~CBackdrop() = default;

// Without a playfield or its settings the geometry stays as it was. The normal mode computes its
// values and returns early; the other two pick a fixed record that the shared tail copies.
void CBackdrop::SetLayoutForResolution() {
  if (!playfield || !playfield->Settings) return;
  CPlayfield& field = *playfield;
  GameSettings& options = *field.Settings;
  const FixedLayout* fixed = nullptr;
  switch (options.DisplayMode) {
    case kDisplayModeSmall:
      fixed = &kSmallLayout;
      field.CellSize = LayoutCellSize(kDisplayModeSmall);
      break;
    case kDisplayModeNormal: {
      const float f = g_smallGraphics ? kSmallLayoutFactor : 1.0f;
      field.CellSize = LayoutCellSize(kDisplayModeNormal);
      field.OriginX = static_cast<int>(f * kOriginConstant);
      // Taken from CellSize, so the cell size has to be set first. With f at 0.8 this branch gives
      // cell 16, origin (208, 16), 640 x 480 and side speed 4, the same as kSmallLayout's figures.
      field.OriginY = field.CellSize;
      field.ScreenHeight = static_cast<int>(f * kHeightConstant);
      field.ScreenWidth = static_cast<int>(f * kWidthConstant);
      options.SideSpeed = f * kSideSpeedConstant;
      // mapOriginX keeps a copy of the layout's origin; DrawFiltered draws with it and then puts
      // the playfield's own OriginX back.
      mapOriginX = field.OriginX;
      return;
    }
    case kDisplayModeLarge:
      fixed = &kLargeLayout;
      field.CellSize = LayoutCellSize(kDisplayModeLarge);
      break;
    default:
      return;
  }
  field.OriginX = fixed->originX;
  field.OriginY = fixed->originY;
  field.ScreenHeight = fixed->height;
  field.ScreenWidth = fixed->width;
  options.SideSpeed = fixed->sideSpeed;
  mapOriginX = fixed->originX;
}

void CBackdrop::ReleaseSlot(int i) {
  CEffectSet& set = effectSets[i];
  // Either sign is enough to free the effects: the slot table's effect kind or a mode still set in
  // the effect set itself.
  if (slotTable.effect[i].effectKind > 0.0f || set.mode != 0) set.Free();
  set.mode = 0;
  // The mirrored-slot pointer borrows a sprite from this array, so it is dropped along with that
  // sprite instead of pointing at an emptied record.
  if (mirroredSlotSprite == &sprites[i]) {
    mirroredSlotSprite = nullptr;
    hasMirroredSlot = 0;
  }
  ReleaseRecord(&sprites[i]);
}

// Goes by builtScene, not mode, so the loop that stops belongs to the scene last built even if
// mode has changed since.
void CBackdrop::ReleaseSceneLoop() {
  if (builtScene < 0 || builtScene >= kBuiltInScenes) return;
  const SceneLoop& loop = kSceneLoops[builtScene];
  if (loop.word < 0) return;
  // The loop stops with its scene, and the scene asks for it again when it is next drawn.
  if (playfield && playfield->Settings) playfield->Settings->SoundRequest[loop.word] = kRequestStop;
  soundLatch[loop.latch] = 1;
}

// Slots 0 to 29 release one slot and -1 releases everything; other values, such as 30 or -2, do
// nothing.
void CBackdrop::Release(int /*unused*/, int slot) {
  if (slot >= 0 && slot < kBackdropSprites) {
    ReleaseSlot(slot);
    return;
  }
  if (slot != -1) return;
  // Has to run before builtScene is reset below, as it looks up the loop by that value.
  ReleaseSceneLoop();
  for (int i = 0; i < kBackdropSprites; ++i) ReleaseSlot(i);
  ReleaseRecord(&panel);
  ReleaseStarLayers();
  ReleaseRecord(&fullPicture);
  ReleaseRecord(&decorationPicture);
  ReleaseRecord(&cloudPicture);
  ReleaseRecord(&filteredCopy);
  fullPictureLoaded = 0;
  if (themeVoiceLoaded && playfield) playfield->FreeThemeVoice();
  themeVoiceLoaded = 0;
  hasMirroredSlot = 0;
  mirroredSlotSprite = nullptr;
  lastSprite = -1;
  // With -1 here a second full release finds no loop to stop. mode is left alone, so a following
  // build makes the same scene unless the caller changes it.
  builtScene = -1;
}
