// The front end's pictures: the buttons, marks, toggles and icons of the pages, the two
// backgrounds and the profile icon, each cut from its sheet (FrontEndPictures.h) and placed at its
// design position (FrontEndLayout.h).
#include <initializer_list>

#include "ArrowSprites.h"
#include "Bitmap.h"
#include "Display.h"
#include "FrontEnd.h"
#include "FrontEndLayout.h"
#include "FrontEndPictures.h"
#include "GameFlow.h"
#include "Log.h"
#include "PanelKit.h"
#include "Pixels.h"
#include "SpriteBuilders.h"

namespace {

// The base values of the two layout words, times the graphics scale.
constexpr int kMenuLayoutWidthBase = 510;
constexpr int kMenuLayoutHeightBase = 20;
// The small setting shrinks sprite sizes only; design positions go through Scaled, so the two
// scales act independently.
constexpr float kSmallGraphicsScale = 0.8f;
constexpr uint32_t kButtonFlags = kSpriteLoop | kSpriteVisible;

float GraphicsScale() { return g_smallGraphics ? kSmallGraphicsScale : 1.0f; }
// The result is cut down to a whole pixel: at 0.8 a 45-pixel button becomes 36, and a 13-pixel
// mark becomes 10 (from 10.4).
int AtScale(int size) { return static_cast<int>(static_cast<float>(size) * GraphicsScale()); }

// A released record holds nothing at all, so that no hot spot of an unloaded sprite stays behind.
void ReleaseAndClear(Sprite* sprite) {
  // The release has to come first, because clearing the record would lose the pointers it works
  // from.
  ReleaseSprite(sprite);
  *sprite = Sprite{};
}

// The sheet into g_sharedBitmap; 0 (logged) when it cannot be read, and nothing is cut from it.
int LoadSheet(const char* path) {
  // One bitmap serves every sheet, so each caller finishes its cuts and frees the pixels before
  // the next sheet is loaded.
  if (LoadBitmapFile(&g_sharedBitmap, path)) return 1;
  WriteLog("front end: the picture %s is missing; its sprites stay empty", path);
  return 0;
}

// A sprite of the cut's frames from the loaded sheet at the design point, its frames at the
// graphics scale. A sprite that cannot be made is left empty.
void CutSprite(Sprite* sprite, const SheetCut& cut, uint16_t key, DesignPoint place) {
  ReleaseAndClear(sprite);
  // The position follows the interface scale and the frame size the graphics scale, so small
  // graphics keep their top-left corner and only shrink.
  if (!CreateSprite(sprite, Scaled(place.x), Scaled(place.y), AtScale(cut.width), AtScale(cut.height), cut.frames,
                    kButtonFlags, kMemorySystem, key, 16)) {
    ReleaseAndClear(sprite);
    return;
  }
  // The cell is named at its size on the sheet, not at the scaled frame size. The rows need not be
  // neighbours: toggle 0 takes rows 0, 8 and 12 for its three frames.
  for (int f = 0; f < cut.frames; ++f)
    BuildSpriteFrame(sprite, &g_sharedBitmap, f, 0, cut.rows[f], 0, cut.width, cut.height);
}

// Element 0 from the sheet row, the others shallow copies of it, each at its own place.
void CutMarks(Sprite* marks, int count, int row, int size, const DesignPoint* places) {
  // Counting down releases the shallow copies before element 0, whose frames they share.
  for (int i = count - 1; i >= 0; --i) ReleaseAndClear(&marks[i]);
  const SheetCut cut{0, size, size, 1, {row}};
  CutSprite(&marks[0], cut, kMarkKey, places[0]);
  // A copy that cannot be made is skipped, and the remaining marks are still tried.
  for (int i = 1; i < count; ++i) {
    if (!CopySpriteShallow(&marks[0], &marks[i])) continue;
    SetSpritePosition(&marks[i], Scaled(places[i].x), Scaled(places[i].y));
  }
}

// A knob of a settings slider: one still frame, a gold plate in a darker rim.
constexpr uint16_t kKnobRim = 0x7A00, kKnobFace = 0xFE48;
// The knob is painted with two fills instead of cut from a sheet, so it needs no picture file. The
// whole frame takes the rim colour first, then the face goes over it, inset by 2 pixels.
void MakeKnob(Sprite* knob, DesignPoint place) {
  ReleaseAndClear(knob);
  if (!CreateSprite(knob, Scaled(place.x), Scaled(place.y), AtScale(kSliderKnobWidth), AtScale(kSliderKnobHeight), 1,
                    kSpriteStill | kSpriteVisible, kMemorySystem, kFrontEndKey, 16)) {
    ReleaseAndClear(knob);
    return;
  }
  FillSurface(knob->frames[0], kKnobRim, nullptr);
  const HostRect face{2, 2, knob->width - 2, knob->height - 2};
  // A knob 4 pixels or less in width or height has no room for a face and stays all rim.
  if (face.right > face.left && face.bottom > face.top) FillSurface(knob->frames[0], kKnobFace, &face);
}

// Releases from first to last, so an array whose element 0 is shared by copies must not be passed
// whole; the marks are passed from element 1.
void ReleaseAllOf(Sprite* sprites, int count) {
  for (int i = 0; i < count; ++i) ReleaseAndClear(&sprites[i]);
}

}  // namespace

// Player buttons differ in width, so their x is summed from the buttons before them in the row;
// the others come from the table, and an index outside it gives 0, 0. Button 17 is the third of
// player 1: x = 20 + (70 + 6) + (70 + 6) = 172, y = 420 + 36 = 456.
DesignPoint OptionButtonPlace(int index) {
  if (index < kPlayerButtonsFirst || index >= kPlayerButtonsFirst + kFrontEndSeats * kPlayerButtonsEach)
    return index >= 0 && index < kOptionButtonCount ? kOptionButtonPlaces[index] : DesignPoint{0, 0};
  const int player = (index - kPlayerButtonsFirst) / kPlayerButtonsEach;
  const int first = PlayerButtonIndex(player, 0);
  int x = kPlayerRowLeft;
  for (int i = first; i < index; ++i) x += kPlayerButtonWidths[i - kPlayerButtonsFirst] + kPlayerButtonGap;
  return DesignPoint{x, kPlayerRowTop + kPlayerRowStep * player};
}

// Can be run again at any time, since it starts by releasing what an earlier run made. Each sheet
// is loaded, cut and freed in turn, and one that is missing leaves only its own sprites empty.
void CFrontEnd::LoadButtons() {
  ReleaseButtonSprites();
  // This must follow ReleaseButtonSprites, which releases the arrows as well.
  LoadArrowSprites();
  MenuLayoutWidth = AtScale(kMenuLayoutWidthBase);
  MenuLayoutHeight = AtScale(kMenuLayoutHeightBase);
  // Set before any sheet is read, so it tells that loading ran, not that every picture was found.
  ButtonsLoaded = 1;

  if (LoadSheet(kButtonSheetA.path))
    for (const SheetCut& cut : kButtonCutsA) CutSprite(&OptionButtons[cut.sprite], cut, kFrontEndKey, OptionButtonPlace(cut.sprite));
  FreeBitmapPixels(&g_sharedBitmap);

  if (LoadSheet(kButtonSheetB.path)) {
    for (int n = 0; n < kFrontEndSeats * kPlayerButtonsEach; ++n) {
      const int index = kPlayerButtonsFirst + n;
      // Each player button has two frames in consecutive rows: n = 7 gives button 17, 50 pixels
      // wide, from rows 14 and 15.
      const SheetCut cut{index, kPlayerButtonWidths[n], kPlayerButtonHeight, 2, {2 * n, 2 * n + 1}};
      CutSprite(&OptionButtons[index], cut, kFrontEndKey, OptionButtonPlace(index));
    }
    for (const SheetCut& cut : kButtonCutsBSingle)
      CutSprite(&OptionButtons[cut.sprite], cut, kFrontEndKey, OptionButtonPlace(cut.sprite));
  }
  FreeBitmapPixels(&g_sharedBitmap);
  // The knobs are made outside the sheet blocks, so they exist even when button sheet B is
  // missing.
  MakeKnob(&OptionButtons[kSliderKnobA], kOptionButtonPlaces[kSliderKnobA]);
  MakeKnob(&OptionButtons[kSliderKnobB], kOptionButtonPlaces[kSliderKnobB]);

  // Both mark sets come from one sheet, A from row 0 and B from row 1, so the sheet stays loaded
  // until both are cut.
  if (LoadSheet(kMarkSheet.path)) {
    CutMarks(StepMarksA, kStepMarkCount, 0, kStepMarkSize, kStepMarkPlacesA);
    CutMarks(StepMarksB, kStepMarkCount, 1, kStepMarkSize, kStepMarkPlacesB);
  }
  FreeBitmapPixels(&g_sharedBitmap);
  if (LoadSheet(kSmallMarkSheet.path)) {
    CutMarks(SmallMarksA, kSmallMarkCount, 0, kSmallMarkSize, kSmallMarkPlacesA);
    CutMarks(SmallMarksB, kSmallMarkCount, 1, kSmallMarkSize, kSmallMarkPlacesB);
  }
  FreeBitmapPixels(&g_sharedBitmap);

  if (LoadSheet(kToggleSheet.path))
    for (const SheetCut& cut : kToggleCuts) CutSprite(&OptionToggles[cut.sprite], cut, kFrontEndKey, kTogglePlaces[cut.sprite]);
  FreeBitmapPixels(&g_sharedBitmap);

  if (LoadSheet(kTileIconSheet.path))
    for (int i = 0; i < kTileIconCount; ++i)
      CutSprite(&TileIcons[i], SheetCut{i, kTileIconSize, kTileIconSize, 1, {i}}, kTileIconKey, kTileIconPlaces[i]);
  FreeBitmapPixels(&g_sharedBitmap);

  if (LoadSheet(kControlsSheet.path))
    for (const SheetCut& cut : kControlsCuts)
      CutSprite(&ControlsButtons[cut.sprite], cut, kFrontEndKey, kControlsButtonPlaces[cut.sprite]);
  FreeBitmapPixels(&g_sharedBitmap);

  // Element 0 is the page's picture, scaled as a whole; the buttons start at element 1 and come
  // from another sheet.
  ReleaseAndClear(&WeightPageSprites[0]);
  if (LoadSheet(kWeightPicture.path) &&
      !CreateThumbnailSprite(&WeightPageSprites[0], Scaled(kWeightPagePlaces[0].x), Scaled(kWeightPagePlaces[0].y),
                             kWeightPicture.width, kWeightPicture.height, AtScale(kWeightPicture.width),
                             AtScale(kWeightPicture.height), kFrontEndKey, 1, nullptr))
    WeightPageSprites[0] = Sprite{};
  FreeBitmapPixels(&g_sharedBitmap);
  if (LoadSheet(kWeightButtonSheet.path)) {
    for (int s = 1; s < kWeightPageSpriteCount; ++s) {
      // Both the cut table and the sheet rows count from 0 while the buttons count from 1, hence s
      // - 1. Button 2 is 85 wide with 3 frames: row 1, columns 0, 1 and 2.
      const WeightButtonCut& cut = kWeightButtonCuts[s - 1];
      int columns[kMaxCutFrames] = {}, rows[kMaxCutFrames] = {};
      for (int f = 0; f < cut.frames; ++f) {
        columns[f] = f;
        rows[f] = s - 1;
      }
      ReleaseAndClear(&WeightPageSprites[s]);
      if (!CreateFramedSprite(&WeightPageSprites[s], Scaled(kWeightPagePlaces[s].x), Scaled(kWeightPagePlaces[s].y),
                              AtScale(cut.width), AtScale(kWeightButtonHeight), kFrontEndKey, cut.frames, columns, rows,
                              cut.width, kWeightButtonHeight, nullptr, 1))
        WeightPageSprites[s] = Sprite{};
    }
  }
  FreeBitmapPixels(&g_sharedBitmap);
}

// The rendered menu captions go together with the sprites. LoadButtons does not bring them back;
// BuildTexts(-1) renders them.
void CFrontEnd::FreeButtons() {
  MenuText.ClearSlots();
  ReleaseButtonSprites();
}

void CFrontEnd::ReleaseButtonSprites() {
  // The shallow copies first: they only let go of their pointers.
  for (Sprite* marks : {StepMarksA, StepMarksB}) ReleaseAllOf(marks + 1, kStepMarkCount - 1);
  for (Sprite* marks : {SmallMarksA, SmallMarksB}) ReleaseAllOf(marks + 1, kSmallMarkCount - 1);
  ReleaseAllOf(OptionButtons, kOptionButtonCount);
  // Each name here stands for element 0 of its array, the one that owns the frames. It may go only
  // now that the copies are gone.
  for (Sprite* marks : {StepMarksA, StepMarksB, SmallMarksA, SmallMarksB}) ReleaseAndClear(marks);
  ReleaseAllOf(WeightPageSprites, kWeightPageSpriteCount);
  ReleaseAllOf(TileIcons, kTileIconCount);
  ReleaseAllOf(ControlsButtons, kControlsButtonCount);
  ReleaseAllOf(OptionToggles, kOptionToggleCount);
  // The arrow sprites go too: LoadButtons makes them every time it runs.
  ReleaseArrowSprites();
}

// Each flag picks a background to reload, and one whose flag is 0 is left as it is. The profile
// icon belongs to the menu background and is loaded with it.
void CFrontEnd::LoadBackgrounds(int options, int menu) {
  // The backgrounds cover the whole display at every size.
  const int width = Scaled(kOptionsBackground.width), height = Scaled(kOptionsBackground.height);
  struct Background {
    int wanted;
    Sprite* sprite;
    const FrontEndSheet& sheet;
  };
  // A background's old sprite is released before its sheet is tried, so a missing picture leaves
  // it empty instead of keeping the old one.
  for (const Background& background : {Background{options, &OptionsBackground, kOptionsBackground},
                                       Background{menu, &MenuBackground, kMenuBackground}}) {
    if (!background.wanted) continue;
    ReleaseAndClear(background.sprite);
    if (!LoadSheet(background.sheet.path) ||
        !CreatePictureSprite(background.sprite, 0, 0, background.sheet.width, background.sheet.height, width, height,
                             background.sheet.key, 1, nullptr))
      *background.sprite = Sprite{};
    FreeBitmapPixels(&g_sharedBitmap);
  }
  if (!menu) return;
  ReleaseAndClear(&ProfileIcon);
  // Video memory is tried first and system memory second; the icon is given up only when both
  // fail. Its 40 x 40 size follows neither scale.
  if (!CreateSprite(&ProfileIcon, 0, 0, kProfileIconSize, kProfileIconSize, kProfileIconFrames, kButtonFlags,
                    kMemoryVideo, kFrontEndKey, 16) &&
      !CreateSprite(&ProfileIcon, 0, 0, kProfileIconSize, kProfileIconSize, kProfileIconFrames, kButtonFlags,
                    kMemorySystem, kFrontEndKey, 16)) {
    ReleaseAndClear(&ProfileIcon);
    return;
  }
  // Each frame has its own file, so a missing one costs only that frame.
  for (int f = 0; f < kProfileIconFrames; ++f) {
    if (LoadSheet(kProfileIconPictures[f].path)) CopyBitmapToFrame(&ProfileIcon, &g_sharedBitmap, f, 0, 0, 1);
    FreeBitmapPixels(&g_sharedBitmap);
  }
}

// Takes the same flags as LoadBackgrounds, so either background can be dropped while the other
// stays, and the profile icon goes with the menu's.
void CFrontEnd::FreeBackgrounds(int options, int menu) {
  if (options) ReleaseAndClear(&OptionsBackground);
  if (menu) {
    ReleaseAndClear(&MenuBackground);
    ReleaseAndClear(&ProfileIcon);
  }
}
