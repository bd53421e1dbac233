// CBackdrop::Build: the common part, the picture-slot scene of a theme (mode 10) with its variants,
// alternatives, weather, slot sprites and effect sets, and the drifting stills.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "Backdrop.h"
#include "BackdropParts.h"
#include "BackdropPictures.h"
#include "Blitters.h"
#include "Display.h"
#include "FrameStep.h"
#include "GameFlow.h"
#include "Log.h"
#include "Playfield.h"
#include "Random.h"
#include "SpriteBuilders.h"
#include "ThemeList.h"

namespace {

// BuildSlot picks one of these for a slot, and BuildDriftingStill acts on it. Blend is drawn once
// into a still; cross-fade, rain and flicker turn the still into a sequence of kFrameSteps frames.
enum Weather { kWeatherNone, kWeatherBlend, kWeatherCrossFade, kWeatherRain, kWeatherFlicker };

// A mirrored sequence holds its ten drawn frames first and their mirrors after them, so the mirror
// of frame k is frame k + kFrameSteps. The three counts must change together.
constexpr int kWeatherFramesMirrored = 20, kWeatherFrames = 10, kFrameSteps = 10;
constexpr int kWeatherRate = 2;
constexpr int kOccasionalRepeats = 10;
constexpr int kTallBoardSkyY = -5;
constexpr int kPathBytes = kThemeNameBytes + 48;

int InEditor(const CPlayfield* field) { return field && field->ScreenMode == kBackdropEditorScreen; }

// The wide parameter lets callers add a board adjustment to a layout value before scaling without
// the sum overflowing an int.
int Scaled(long long value) { return ScaledLong(value); }

HostRect ScaledRect(const LayoutRect& r) {
  return HostRect{Scaled(r.left), Scaled(r.top), Scaled(r.right), Scaled(r.bottom)};
}

// Draws `overlay` (at its own place) into frame `frame` of the sprite, clipped to (0, 0, width,
// height), blended at alpha.
void DrawInto(Sprite* overlay, Sprite* sprite, int frame, int width, int height, int alpha) {
  // The clamp matters for the cross-fade, whose alpha can run past full: a start of 199 with steps
  // of 20 asks for 379 at frame 9 and gets 256.
  DrawSpriteClipped(overlay, sprite->frames[frame], 0, 0, width, height, 0, std::clamp(alpha, 1, 256));
}

}  // namespace

// Slot -1 releases and rebuilds everything. A slot within range rebuilds that one alone, and only
// in picture-slot mode. Other values build nothing, though wellFramePending is set by then.
void CBackdrop::Build(int /*unused1*/, int /*unused2*/, int slot) {
  wellFramePending = 1;
  if (slot >= 0 && slot < kBackdropSprites) {
    if (mode == kModePictureSlots) BuildPictureSlots(slot);
    return;
  }
  if (slot != -1) return;
  // Nothing is built over a record that still owns surfaces.
  for (int i = 0; i < kBackdropSprites; ++i) ReleaseSlot(i);
  // Stays -1 unless a builder raises it, so a mode that builds no sprites leaves an empty range.
  lastSprite = -1;
  if (mode == kModePictureSlots)
    BuildPictureSlots(-1);
  else if (mode >= 0 && mode < kBuiltInScenes)
    BuildScene();
  // The panel is built in a full build whatever the mode is, even when neither scene builder ran.
  BuildPanel();
  builtScene = mode;
}

// Layout record 0 is the base already held in slotTable; the later records are variants that are
// copied over slot i. variantChosen[i][1] keeps the record number used, with 0 for the base, and
// BuildSlot puts it into the picture path. A choice of -1 draws at random; other values outside
// the records keep the base.
void CBackdrop::ChooseVariant(int i) {
  variantChosen[i][0] = variantChosen[i][1] = 0;
  const int c = variantChoice[i];
  if (c >= 1 && c < kLayoutRecords) {
    TransferBackdropSlot(&layout[c], &slotTable, i, i, 0);
    variantChosen[i][0] = 1;
    variantChosen[i][1] = c;
    return;
  }
  if (c != -1) return;
  int candidates[kLayoutRecords];
  int n = 0;
  // Only records that mark this slot as present take part in the draw. An explicit choice above is
  // taken without this test.
  for (int j = 1; j < kLayoutRecords; ++j)
    if (layout[j].placement[i].present == 1) candidates[n++] = j;
  if (n == 0) return;
  // The extra outcome is the base record. With candidates 2 and 5, n is 2: r = 0 keeps the base, 1
  // takes record 2 and 2 takes record 5.
  const int r = GameRandom() % (n + 1);
  variantChosen[i][0] = 1;
  if (r == 0) return;
  TransferBackdropSlot(&layout[candidates[r - 1]], &slotTable, i, i, 0);
  variantChosen[i][1] = candidates[r - 1];
}

// A negative slot reads the theme's layout file and builds all its slots. Otherwise one slot is
// copied afresh from the record 0 already in memory, which drops its edits, and only that slot is
// built.
void CBackdrop::BuildPictureSlots(int slot) {
  const int full = slot < 0;
  // The theme: the picture-slot themes only, within the list.
  const int theme = std::clamp<int>(g_backdropTheme, kFirstSlotTheme, kThemeCount - 1);
  g_backdropTheme = theme;
  if (full) {
    if (g_themeHasVoice[theme] && playfield) {
      playfield->LoadThemeVoice(theme);
      playfield->VoiceRequest = kRequestStart;
      themeVoiceLoaded = 1;
    }
    hasMirroredSlot = 0;
    mirroredSlotSprite = nullptr;
    // One byte longer than the stored name and zeroed, so a name that fills its whole field still
    // ends in a zero.
    char file[kThemeNameBytes + 1] = {};
    std::memcpy(file, g_themeLayoutFiles[theme], kThemeNameBytes);
    // A refused or missing file leaves every record zero: nothing of an earlier theme survives.
    layoutTheme = ReadBackdropLayoutFile(file, layout) ? theme : -1;
    ParseBackdropLayout(layout, &slotTable);
    std::fill(std::begin(editedFields), std::end(editedFields), 0u);
  } else {
    if (slot >= slotTable.slotCount) return;
    TransferBackdropSlot(&layout[0], &slotTable, slot, slot, 0);
    editedFields[slot] = 0;
  }
  const int first = full ? 0 : slot;
  const int last = full ? slotTable.slotCount - 1 : slot;
  for (int i = first; i <= last; ++i) {
    ChooseVariant(i);
    // BuildSlot turns a slot into a still when its picture is too small for a sheet. The kind from
    // before goes back here, ahead of the new build, so that the newly chosen picture is tested
    // against the real kind. Clearing the mark makes the restore happen once.
    if (!full && savedAnimationKind[i] != kNoSavedKind) {
      slotTable.animationKind[i] = savedAnimationKind[i];
      savedAnimationKind[i] = kNoSavedKind;
    }
  }
  // An empty table gives -1, the same value Build sets before it starts.
  if (full) lastSprite = slotTable.slotCount - 1;
  const int board = BackdropBoardHeight(playfield);
  for (int i = first; i <= last; ++i) BuildSlot(i, theme, board);
  if (full) SetWellRect();
}

// Works in a fixed order: choose the pictures, choose the weather, test the size, build the sprite
// by animation kind and treatment, then attach particles. The random draws happen in that order
// too, so moving a step changes what later steps receive.
void CBackdrop::BuildSlot(int i, int theme, int board) {
  BackdropLayout& t = slotTable;
  const SlotPlacement& place = t.placement[i];
  const SlotEffect& effect = t.effect[i];
  char name[kThemeNameBytes + 1] = {};
  std::memcpy(name, g_themeNames[theme], kThemeNameBytes);
  slotClip[i] = ScaledRect(t.clip[i]);
  const int exact = t.exactCells[i] == 1;
  const int p = static_cast<int>(effect.pictureNumber);
  const int v = variantChosen[i][1];
  Weather weather = kWeatherNone;

  // The pictures: the slot's own and, with alternatives, a second one for the weather.
  const int m = place.alternatives;
  int a = 0, a2 = -1;
  if (m >= 1) {
    // m alternatives mean m + 1 pictures, numbered 0 to m: with m = 2 the draw gives 0, 1 or 2. A
    // fixed choice is clamped to that range, while the second picture is drawn at random in either
    // case.
    a = alternativeChoice[i] != -1 ? std::clamp(alternativeChoice[i], 0, m) : GameRandom() % (m + 1);
    a2 = GameRandom() % (m + 1);
  }
  char picture[kPathBytes], second[kPathBytes] = "";
  if (!FormSlotPicturePath(name, p, v, a, picture, sizeof picture)) return;
  if (a2 >= 0) FormSlotPicturePath(name, p, v, a2, second, sizeof second);

  // The editor screen gets no weather, so a slot there shows its plain picture.
  if (m >= 1 && !InEditor(playfield)) {
    if (effect.weather == 1.0f) {
      // Out of 105 outcomes, 20 give no weather, 20 a blend, 30 a cross-fade and 35 rain.
      const int r = GameRandom() % 105;
      weather = r < 20 ? kWeatherNone : r < 40 ? kWeatherBlend : r < 70 ? kWeatherCrossFade : kWeatherRain;
    }
    // Blending a picture with itself would show no change, so equal picks drop the weather and
    // save the extra frames.
    if (a2 == a && (weather == kWeatherBlend || weather == kWeatherCrossFade)) weather = kWeatherNone;
    if (weather == kWeatherRain) {
      // Two out of three rain results become flicker, except on a kSlotDrift slot. The draw stands
      // first in the test, so it is used up for either treatment. Both branches replace the second
      // picture's path with that of an overlay.
      if (GameRandom() % 3 != 0 && t.treatment[i] != kSlotDrift) {
        weather = kWeatherFlicker;
        FormFlickerOverlayPath(name, GameRandom() % kFlickerOverlays, second, sizeof second);
      } else {
        const int k = t.treatment[i] == kSlotDrift ? kRainOverlays : kRainOverlays + 1;
        FormRainOverlayPath(name, GameRandom() % k, second, sizeof second);
      }
    }
    // With a fixed alternative, half of the blends and cross-fades trade base and overlay, so the
    // chosen picture is sometimes the one laid on top.
    if (alternativeChoice[i] != -1 && (weather == kWeatherBlend || weather == kWeatherCrossFade) &&
        GameRandom() % 2 == 0) {
      char swap[kPathBytes];
      std::memcpy(swap, picture, sizeof swap);
      std::memcpy(picture, second, sizeof swap);
      std::memcpy(second, swap, sizeof swap);
    }
  }

  // A picture too small to hold an animation sheet is built as a still.
  if (m >= 1 && place.sizeCheck == 1) {
    // Loaded here only to read its size; the pixels are freed and the picture is loaded again for
    // the build below.
    if (LoadBackdropPicture(picture)) {
      const BitmapInfoHeader& info = g_sharedBitmap.infoHeader;
      // Both sides must be under two frames. With frames of 100 by 80, a picture of 199 by 159
      // becomes a still, while one of 200 by 159 keeps its animation.
      if (info.biHeight < 2 * t.frameHeight[i] && info.biWidth < 2 * t.frameWidth[i]) {
        savedAnimationKind[i] = t.animationKind[i];
        t.animationKind[i] = kSlotStill;
      }
    }
    FreeBitmapPixels(&g_sharedBitmap);
  }

  // Board values 1 and 2 each have their own shift and size changes from the layout; for other
  // values these are zero.
  const int dx = board == 1 ? place.dx1 : board == 2 ? place.dx2 : 0;
  const int dw = board == 1 ? place.dw1 : board == 2 ? place.dw2 : 0;
  const int dh = board == 1 ? place.dh1 : board == 2 ? place.dh2 : 0;
  const int x = Scaled(t.x[i]), y = Scaled(t.y[i]);
  const int xShifted = Scaled(static_cast<long long>(t.x[i]) + dx);
  const int w = Scaled(static_cast<long long>(t.shownWidth[i]) + dw);
  const int h = Scaled(static_cast<long long>(t.shownHeight[i]) + dh);
  const int treatment = t.treatment[i];
  const int kind = t.animationKind[i];
  Sprite* sprite = &sprites[i];

  if (!LoadBackdropPicture(picture)) {
    WriteLog("backdrop: slot %d has no picture", i);
    return;
  }
  // A plain still needs one frame and takes the board's shift and size changes.
  if (kind == kSlotStill && treatment == kSlotPlain) {
    BuildScaledSprite(sprite, xShifted, y, t.frameWidth[i], t.frameHeight[i], w, h, 0, 0, 1, exact,
                      kSpriteStill, 0, 0);
  } else if (kind == kSlotStill && (treatment == kSlotRiseMirrored || treatment == kSlotRise)) {
    // Rising stills use the unshifted x and the size without board changes. Two frames are made,
    // and the second is filled only when the treatment is mirrored.
    const int sw = Scaled(t.shownWidth[i]), sh = Scaled(t.shownHeight[i]);
    if (CreateSprite(sprite, x, y, sw, sh, 2, kSpriteVisible | kSpriteStill, kMemorySystem, 0, 16)) {
      BuildSpriteFrame(sprite, &g_sharedBitmap, 0, 0, 0, exact, t.frameWidth[i], t.frameHeight[i]);
      if (treatment == kSlotRiseMirrored) MirrorFrame(sprite, 0, 1, kMirrorTopDown);
      ResetPictureLayer(&riseLayer, &risePosition, &riseAccumulator, treatment == kSlotRiseMirrored);
      hasMirroredSlot = 1;
      // Points into this object's own sprite array and is not owned. It is set for kSlotRise as
      // well as for the mirrored treatment.
      mirroredSlotSprite = sprite;
    } else {
      ReleaseRecord(sprite);
    }
  } else if (kind == kSlotStill) {
    // BuildDriftingStill loads its pictures itself through the same shared bitmap, so this one is
    // let go first.
    FreeBitmapPixels(&g_sharedBitmap);
    BuildDriftingStill(i, theme, board, weather, picture, second, xShifted, y);
  } else {
    const int mirrored = treatment == kSlotDriftMirrored || treatment == kSlotRiseMirrored;
    const int fc = t.frameCount[i];
    const int n = SlotSpriteFrames(t, i);
    if (n >= 1 && CreateSprite(sprite, xShifted, y, w, h, n, kSpriteVisible | kSpriteSequence, kMemorySystem,
                               0, 16)) {
      std::vector<int> list;
      for (int r = 0; r < t.sheetRows[i]; ++r) {
        for (int c = 0; c < t.sheetColumns[i]; ++c) {
          const int f = static_cast<int>(list.size());
          // The source position is in pixels for exact cells and in cells otherwise: column 2 of
          // 64-pixel frames is passed as 128 or as 2.
          const int cx = exact ? c * t.frameWidth[i] : c, cy = exact ? r * t.frameHeight[i] : r;
          BuildSpriteFrame(sprite, &g_sharedBitmap, f, cx, cy, exact, t.frameWidth[i], t.frameHeight[i]);
          list.push_back(f);
        }
      }
      const int cut = static_cast<int>(list.size());
      if (kind == kSlotForwardBack) list = ThereAndBack(cut);
      // Starts at a random x across the design width, which replaces the layout's x. The last
      // frame is then held: four cells play as 0, 1, 2, 3 followed by ten more 3s. The delay falls
      // between 20 and 69.
      if (kind == kSlotOccasional && cut > 0) {
        sprite->x = Scaled(GameRandom() % kDesignWidth);
        list.insert(list.end(), kOccasionalRepeats, cut - 1);
        occasionalTimer[i] = 0.0f;
        occasionalDelay[i] = GameRandom() % 50 + 20;
      }
      // A sheet with no rows or columns yields no cells; the sequence still gets one entry.
      if (list.empty()) list.push_back(0);
      PlaySequence(sprite, list, t.animationRate[i]);
      if (mirrored) {
        const int mirror = treatment == kSlotDriftMirrored ? kMirrorLeftRight : kMirrorTopDown;
        // Mirrors follow the originals: with fc = 4, frame 1 is mirrored into frame 5. The play
        // list names only the originals.
        for (int f = 0; f < fc; ++f) MirrorFrame(sprite, f, fc + f, mirror);
      }
      if (treatment == kSlotDriftMirrored)
        ResetPictureLayer(&driftLayer, &driftPosition, &driftAccumulator, 1);
      if (treatment == kSlotRiseMirrored) {
        ResetPictureLayer(&riseLayer, &risePosition, &riseAccumulator, 1);
        hasMirroredSlot = 1;
        mirroredSlotSprite = sprite;
      }
    } else {
      ReleaseRecord(sprite);
    }
  }
  FreeBitmapPixels(&g_sharedBitmap);

  // The slot's particles.
  struct EffectMode {
    float kind;
    int mode, emittersReturn;
  };
  // Layout kinds do not match set modes one to one: kind 4 is mode 5, and kinds 1 and 5 share mode
  // 1 but differ in emittersReturn.
  static constexpr EffectMode kEffectModes[] = {{1.0f, 1, 1}, {2.0f, 2, 0}, {3.0f, 3, 0}, {4.0f, 5, 0},
                                                {5.0f, 1, 0}};
  // The effect set is built from the sprite, so a slot whose sprite has no frame gets none.
  if (!sprite->frames[0]) return;
  for (const EffectMode& entry : kEffectModes) {
    if (effect.effectKind != entry.kind) continue;
    effectSets[i].mode = entry.mode;
    if (entry.kind == 1.0f || entry.kind == 5.0f) effectSets[i].emittersReturn = entry.emittersReturn;
    effectSets[i].Build(sprite);
  }
}

// Builds the base picture into the slot's sprite, draws the weather overlay into its frames from a
// temporary sprite, adds mirrored frames where the treatment asks for them, and last resets the
// drift state shared by the scene. When the overlay cannot be made, the base picture is kept.
void CBackdrop::BuildDriftingStill(int i, int /*theme*/, int board, int weather, const char* picture,
                                   const char* second, int x, int y) {
  BackdropLayout& t = slotTable;
  const SlotPlacement& place = t.placement[i];
  const int treatment = t.treatment[i];
  const int mirrored = treatment == kSlotDriftMirrored;
  const int exact = t.exactCells[i] == 1;
  const int dw = board == 1 ? place.dw1 : board == 2 ? place.dw2 : 0;
  const int dh = board == 1 ? place.dh1 : board == 2 ? place.dh2 : 0;
  // Without a board adjustment the layout's shown size counts; with one, the size starts from the
  // source frame size instead.
  const int w = board == 0 ? Scaled(t.shownWidth[i]) : Scaled(static_cast<long long>(t.frameWidth[i]) + dw);
  const int h = board == 0 ? Scaled(t.shownHeight[i]) : Scaled(static_cast<long long>(t.frameHeight[i]) + dh);
  const int animated = weather == kWeatherCrossFade || weather == kWeatherRain || weather == kWeatherFlicker;
  const int frames = !animated ? 2 : mirrored ? kWeatherFramesMirrored : kWeatherFrames;
  const int fill = !animated ? 0 : mirrored ? 1 : 2;
  const uint32_t flags = animated ? kSpriteSequence : kSpriteStill;
  Sprite* sprite = &sprites[i];

  // Base and second picture pass through the same position and size, so a blend lines up. The
  // shared bitmap is freed after each build, ready for the next load.
  auto buildFrom = [&](Sprite* into, const char* path, int count, int fillMode) {
    if (!LoadBackdropPicture(path)) return 0;
    const int ok = BuildScaledSprite(into, x, y, t.frameWidth[i], t.frameHeight[i], w, h, 0, 0, count, exact,
                                     flags, fillMode, 0);
    FreeBitmapPixels(&g_sharedBitmap);
    return ok;
  };
  if (!buildFrom(sprite, picture, frames, fill)) {
    WriteLog("backdrop: slot %d has no picture", i);
    return;
  }
  const int width = sprite->width, height = sprite->height;
  Sprite overlay{};
  int overlayMade = 0;
  if (weather == kWeatherBlend || weather == kWeatherCrossFade) {
    overlayMade = buildFrom(&overlay, second, 2, 0);
    // The overlay was built at the slot's screen position, but it is drawn into a frame, whose
    // origin is 0, 0.
    overlay.x = overlay.y = 0;
  } else if (weather == kWeatherRain || weather == kWeatherFlicker) {
    if (LoadBackdropPicture(second)) {
      const BitmapInfoHeader& info = g_sharedBitmap.infoHeader;
      const int ow = Scaled(info.biWidth);
      // Rain and flicker overlays keep their own size, apart from the height: on an adjusted board
      // a picture 600 high with dh = 20 becomes 640 before scaling.
      const int oh = Scaled(static_cast<long long>(info.biHeight) + (board == 0 ? 0 : 2LL * dh));
      overlayMade = BuildScaledSprite(&overlay, 0, 0, info.biWidth, info.biHeight, ow, oh, 0, 0, 1, 1,
                                      kSpriteStill, 0, 0);
    }
    FreeBitmapPixels(&g_sharedBitmap);
  }

  if (weather == kWeatherNone || (weather != kWeatherNone && !overlayMade)) {
    if (mirrored) MirrorFrame(sprite, 0, 1, kMirrorLeftRight);
  } else if (weather == kWeatherBlend) {
    // Frame 1 takes the mirrored base before anything is blended into frame 0. It then gets the
    // overlay's own mirrored frame, so each half is blended once.
    if (mirrored) MirrorFrame(sprite, 0, 1, kMirrorLeftRight);
    DrawSpriteBlended(&overlay, sprite->frames[0], 2, 0, 0);
    if (mirrored) {
      MirrorFrame(&overlay, 0, 1, kMirrorLeftRight);
      overlay.frame = 1;
      DrawSpriteBlended(&overlay, sprite->frames[1], 2, 0, 0);
    }
  } else if (weather == kWeatherCrossFade) {
    // The alpha starts between 20 and 199 and grows by 5 to 20 a frame: 100 with step 10 runs from
    // 100 to 190.
    const int a0 = GameRandom() % 180 + 20;
    const int step = GameRandom() % 16 + 5;
    for (int k = 0; k < kFrameSteps; ++k) {
      DrawInto(&overlay, sprite, k, width, height, a0 + k * step);
      // Mirrored after drawing, so the copy includes the overlay at this frame's strength.
      if (mirrored) MirrorFrame(sprite, k, k + kFrameSteps, kMirrorLeftRight);
    }
    PlaySequence(sprite, ThereAndBack(kFrameSteps), kWeatherRate);
  } else {
    const int flicker = weather == kWeatherFlicker;
    // Rain keeps one alpha between 60 and 99. Flicker adds 10 a frame, so a start of 60 ends at
    // 150.
    const int d = GameRandom() % 40 + 60;
    const int step = flicker ? 10 : 0;
    // Starts one full height above the frame. Rain then comes down a tenth at a time: at height
    // 600 it goes from -600 to -60 in frame 9, and one more step would reach 0.
    overlay.y = -height;
    DrawInto(&overlay, sprite, 0, width, height, d);
    for (int k = 1; k < kFrameSteps; ++k) {
      int move = height / 10;
      if (flicker) {
        const int sign = GameRandom() % 2 == 1 ? 1 : -1;
        // Flicker jumps up or down at random, by 0 to 54 pixels at height 600. Heights under 60
        // would make the divisor zero or negative, so it is held at 1, which gives no movement.
        move = sign * (GameRandom() % std::max(height / 10 - 5, 1));
      }
      overlay.y = std::max(overlay.y + move, -height);
      DrawInto(&overlay, sprite, k, width, height, d + k * step);
      if (mirrored) MirrorFrame(sprite, k, k + kFrameSteps, kMirrorLeftRight);
    }
    // Frame 0 is drawn before the loop, so its mirror has to be made separately.
    if (mirrored) MirrorFrame(sprite, 0, kFrameSteps, kMirrorLeftRight);
    std::vector<int> list = flicker ? ThereAndBack(kFrameSteps) : std::vector<int>{};
    if (!flicker)
      for (int k = 0; k < kFrameSteps; ++k) list.push_back(k);
    PlaySequence(sprite, list, kWeatherRate);
  }
  // The still has become a sequence, so the table must say so. BuildPictureSlots copies the slot's
  // layout record again before a later rebuild.
  if (overlayMade && animated) {
    t.animationKind[i] = kSlotLoop;
    if (weather == kWeatherRain) t.animationRate[i] = std::min(t.animationRate[i], kWeatherRate);
  }
  if (overlayMade) {
    if (board == 2) sprite->y = Scaled(kTallBoardSkyY);
    // The overlay's pixels are already in the slot's frames, so its surfaces are no longer needed.
    ReleaseSprite(&overlay);
  }
  driftAccumulator = 0.0f;
  // Starts the drift at a random column; the lower bound of 1 keeps the division valid for very
  // narrow sprites.
  driftPosition = GameRandom() % std::max(width - 2, 1);
  SetPictureLayer(&driftLayer, mirrored);
  driftClip[0] = driftClip[1] = ScaledRect(t.clip[i]);
}
