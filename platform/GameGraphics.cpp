// The game object's pictures: loading the UI sprites and releasing them at shutdown.
#include <initializer_list>

#include "Bitmap.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "Random.h"
#include "SpriteBuilders.h"
#include "UiPictures.h"

namespace {

constexpr int kFourFrames[] = {0, 1, 2, 3};
constexpr int kTwoFrames[] = {0, 1};
constexpr int kLensFrames[] = {0, 0, 0, 1, 1, 1};  // the glint shows for half the cycle
constexpr int kPointerRate = 6;
constexpr int kButtonRate = 3;
constexpr int kLensFrameRate = 3;
constexpr int kLensStartSize = 32;

// Design positions (800 x 600), scaled by g_uiScale where the buttons are placed.
constexpr int kButtonBDesignX = 752, kButtonBDesignY = 12;
constexpr int kButtonDX = 150, kButtonDY = 25;
constexpr int kSmallButtonADesignX = 560, kSmallButtonADesignY = 100;
constexpr int kSmallButtonBDesignX = 560, kSmallButtonBDesignY = 114;

// Truncates toward zero instead of rounding: at a g_uiScale of 0.8, 752 becomes 601 (from 601.6)
// and 12 becomes 9 (from 9.6). g_uiScale has to be final before LoadUiGraphics runs, because the
// positions and sizes computed there are stored once and not followed up here when the scale
// changes.
int Scaled(int value) { return static_cast<int>(static_cast<float>(value) * g_uiScale); }

// Each sheet passes through the one g_sharedBitmap, so every sprite must be cut from a sheet
// before the next one is loaded or the pixels are freed.
int LoadSheet(const UiSheet& sheet) { return LoadBitmapFile(&g_sharedBitmap, sheet.path); }

// Frames cut from cells of the loaded sheet into a system-memory sprite that plays `sequence` at
// `rate` frames a second. A sprite that cannot be made is left released and draws nothing.
int CutSprite(Sprite* sprite, const UiSheet& sheet, uint32_t key, int frames, const int* columns, const int* rows,
              const int* sequence, int sequenceLength, int rate) {
  // Whatever the sprite held is let go first, so the same sprite can be built again by a later
  // load.
  ReleaseSprite(sprite);
  if (!CreateSprite(sprite, 0, 0, sheet.cellWidth, sheet.cellHeight, frames, kSpriteVisible | kSpriteSequence,
                    kMemorySystem, key, 16)) {
    ReleaseSprite(sprite);
    return 0;
  }
  // columns and rows are parallel arrays: frame i is the cell at columns[i], rows[i]. The sequence
  // set afterwards counts in these frame numbers, not in cells of the sheet.
  for (int i = 0; i < frames; ++i)
    BuildSpriteFrame(sprite, &g_sharedBitmap, i, columns[i], rows[i], 0, sheet.cellWidth, sheet.cellHeight);
  SetSpriteSequence(sprite, 0, sequenceLength, sequence);
  SelectSpriteSequence(sprite, 0);
  SetSpriteRate(sprite, rate);
  return 1;
}

// A one-frame picture from a cell of the loaded sheet.
int CutStill(Sprite* sprite, const UiSheet& sheet, uint32_t key, int column, int row) {
  // A still gets no sequence and no rate. Its result is that of building the single frame, where
  // CutSprite returns 1 once the sprite has been created.
  ReleaseSprite(sprite);
  if (!CreateSprite(sprite, 0, 0, sheet.cellWidth, sheet.cellHeight, 1, kSpriteVisible | kSpriteStill,
                    kMemorySystem, key, 16)) {
    ReleaseSprite(sprite);
    return 0;
  }
  return BuildSpriteFrame(sprite, &g_sharedBitmap, 0, column, row, 0, sheet.cellWidth, sheet.cellHeight);
}

// The first-column cells firstRow.. of a button sheet, as a sprite playing them in order.
int CutButton(Sprite* sprite, const UiSheet& sheet, int firstRow, int frames) {
  // frames must be 2 or 4. The arrays hold four cells, and a count other than 4 selects the
  // two-entry sequence while still passing frames as its length. With firstRow 4 and frames 4 the
  // rows are 4, 5, 6 and 7.
  int columns[4] = {0, 0, 0, 0}, rows[4];
  for (int i = 0; i < frames; ++i) rows[i] = firstRow + i;
  return CutSprite(sprite, sheet, kUiKey, frames, columns, rows, frames == 4 ? kFourFrames : kTwoFrames, frames,
                   kButtonRate);
}

// Only the instance gets the scaled size; the sprite keeps its own, so other instances of it can
// be bound at full size. The size is written after InitSpriteInstance so that the scaled values
// are the ones that stand.
void BindScaled(Sprite* sprite, SpriteInstance* instance) {
  InitSpriteInstance(sprite, instance);
  instance->width = Scaled(sprite->width);
  instance->height = Scaled(sprite->height);
}

}  // namespace

// Works sheet by sheet: load into the shared bitmap, cut the sprites, free the pixels, then bind
// the instances that show them. What it makes is released in two halves, by ReleaseUiSurfaces and
// ReleasePointerSurfaces.
int CGame::LoadUiGraphics() {
  // The pointer: played from the sheet's last cell to its first.
  LoadSheet(kPointerSheet);
  // The reversal lies in the cell order, not in the sequence: frame 0 is column 3 and frame 3 is
  // column 0, so the plain 0 to 3 sequence runs through the sheet backwards.
  const int pointerColumns[] = {3, 2, 1, 0}, pointerRows[] = {0, 0, 0, 0};
  CutSprite(&pointerSprite, kPointerSheet, kUiKey, 4, pointerColumns, pointerRows, kFourFrames, 4, kPointerRate);
  FreeBitmapPixels(&g_sharedBitmap);

  LoadSheet(kLensBackgroundSheet);
  CutStill(&g_pointerViewBackground, kLensBackgroundSheet, kLensBackgroundKey, 0, 0);
  FreeBitmapPixels(&g_sharedBitmap);

  LoadSheet(kLensFrameSheet);
  const int frameColumns[] = {0, 1}, bottomRows[] = {0, 0}, topRows[] = {1, 1};
  // Both rims come from the same two columns, this one from row 0 and the other from row 1. They
  // share one six-step sequence over two frames.
  CutSprite(&g_pointerViewSpriteAlt, kLensFrameSheet, kUiKey, 2, frameColumns, bottomRows, kLensFrames, 6,
            kLensFrameRate);
  CutSprite(&g_pointerViewSprite, kLensFrameSheet, kUiKey, 2, frameColumns, topRows, kLensFrames, 6,
            kLensFrameRate);
  FreeBitmapPixels(&g_sharedBitmap);
  InitSpriteInstance(&g_pointerViewSprite, &g_pointerView);
  g_pointerView.width = kLensStartSize;
  g_pointerView.height = kLensStartSize;
  g_pointerView.stepValue = 1;  // a resize, which steps the animation, makes the rim glint

  // The two pieces every line layout draws, then the layouts' records.
  LoadSheet(kLinePieceSheet);
  CutStill(&g_horizontalPieceSprite, kLinePieceSheet, kUiKey, 0, 0);
  CutStill(&g_verticalPieceSprite, kLinePieceSheet, kUiKey, 1, 0);
  FreeBitmapPixels(&g_sharedBitmap);
  // The AllocLines here is paired with the FreeLines in ReleaseUiSurfaces.
  for (CLineLayout& panel : panels) {
    panel.AllocLines();
    panel.SetPieceSprites();
  }

  LoadSheet(kRowButtonSheet);
  // The sheet's first column holds three runs of four cells: rows 0 to 3, 4 to 7 and 8 to 11.
  CutButton(&rowButtonSprite, kRowButtonSheet, 0, 4);
  CutButton(&arrowSpriteA, kRowButtonSheet, 4, 4);
  CutButton(&arrowSpriteB, kRowButtonSheet, 8, 4);
  FreeBitmapPixels(&g_sharedBitmap);
  for (int k = 0; k < kGameRowButtons; ++k) {
    InitSpriteInstance(&rowButtonSprite, &buttons[kRowButtonFirst + k]);
    // The row buttons share one sprite, so a step of 2 or 3 drawn for each keeps them from all
    // animating alike. Each load takes kGameRowButtons numbers from GameRandom, which shifts what
    // later callers draw.
    buttons[kRowButtonFirst + k].stepValue = GameRandom() % 2 + 2;
  }
  // Arrow A is shown at the display's scale, arrow B at the size of its cell.
  BindScaled(&arrowSpriteA, &buttons[kArrowButtonA]);
  InitSpriteInstance(&arrowSpriteB, &buttons[kArrowButtonB]);

  LoadSheet(kButtonSheet);
  // Here each button has two cells: A takes rows 0 and 1, B 2 and 3, C 4 and 5, D 6 and 7.
  CutButton(&buttonSpriteA, kButtonSheet, 0, 2);
  CutButton(&buttonSpriteB, kButtonSheet, 2, 2);
  CutButton(&buttonSpriteC, kButtonSheet, 4, 2);
  CutButton(&buttonSpriteD, kButtonSheet, 6, 2);
  FreeBitmapPixels(&g_sharedBitmap);
  // Positions go to the sprites before the instances are bound, and the instances get none of
  // their own here, so keep this order. B follows the display scale, while D stays at 150, 25 on
  // every display.
  SetSpritePosition(&buttonSpriteB, Scaled(kButtonBDesignX), Scaled(kButtonBDesignY));
  SetSpritePosition(&buttonSpriteD, kButtonDX, kButtonDY);
  InitSpriteInstance(&buttonSpriteA, &buttons[kButtonA]);
  InitSpriteInstance(&buttonSpriteB, &buttons[kButtonB]);
  InitSpriteInstance(&buttonSpriteC, &buttons[kButtonC]);
  InitSpriteInstance(&buttonSpriteD, &buttons[kButtonD]);

  LoadSheet(kSmallButtonSheet);
  CutButton(&smallButtonSpriteA, kSmallButtonSheet, 0, 2);
  CutButton(&smallButtonSpriteB, kSmallButtonSheet, 2, 2);
  FreeBitmapPixels(&g_sharedBitmap);
  // At a scale of 0.8 the two land at 448, 80 and 448, 91: the 14 design rows between them shrink
  // to 11.
  SetSpritePosition(&smallButtonSpriteA, Scaled(kSmallButtonADesignX), Scaled(kSmallButtonADesignY));
  SetSpritePosition(&smallButtonSpriteB, Scaled(kSmallButtonBDesignX), Scaled(kSmallButtonBDesignY));
  BindScaled(&smallButtonSpriteA, &buttons[kSmallButtonA]);
  BindScaled(&smallButtonSpriteB, &buttons[kSmallButtonB]);
  // These further instances reuse the two sprites at their full cell size; only the first pair
  // above is scaled.
  for (int k = 0; k < kSmallButtonMoreCount; ++k) {
    InitSpriteInstance(&smallButtonSpriteA, &buttons[kSmallButtonAMore + k]);
    InitSpriteInstance(&smallButtonSpriteB, &buttons[kSmallButtonBMore + k]);
  }

  // The panel backgrounds, in video memory where it can be had, else in system memory.
  LoadSheet(kPanelSheet);
  // The three backgrounds are neighbouring cells in the sheet's top row. The second and third use
  // kNarrowPanelHeight in place of the full cell height.
  const int cell0[] = {0}, cell1[] = {1}, cell2[] = {2}, row0[] = {0};
  const int panelWidth = kPanelSheet.cellWidth, panelHeight = kPanelSheet.cellHeight;
  ReleaseSprite(&panelSprite);
  ReleaseSprite(&panelSpriteNarrow);
  ReleaseSprite(&panelSpriteFramed);
  CreateSpriteFromBitmap(&panelSprite, 0, 0, panelWidth, panelHeight, panelWidth, panelHeight, kUiKey, 1, cell0,
                         row0);
  CreateSpriteFromBitmap(&panelSpriteNarrow, 0, 0, panelWidth, kNarrowPanelHeight, panelWidth, kNarrowPanelHeight,
                         kUiKey, 1, cell1, row0);
  CreateFramedSprite(&panelSpriteFramed, 0, 0, panelWidth, kNarrowPanelHeight, kUiKey, 1, cell2, row0, panelWidth,
                     kNarrowPanelHeight, nullptr, 1);
  FreeBitmapPixels(&g_sharedBitmap);

  LoadSheet(kFrameBackgroundSheet);
  ReleaseSprite(&frameSprite);
  BuildScaledSprite(&frameSprite, 0, 0, kFrameBackgroundSheet.cellWidth, kFrameBackgroundSheet.cellHeight, 512, 512,
                    static_cast<int>(kUiKey), 0, 1, 0, 0, 0, 0);
  FreeBitmapPixels(&g_sharedBitmap);

  // The text layers come last, when the shared bitmap is no longer needed by a sheet. Each layer
  // loads its glyphs before it builds them.
  for (CTextLayer& layer : textLayers) {
    layer.LoadGlyphs();
    layer.BuildGlyphs();
  }
  return 1;
}

// Covers the panels, the frame, the line pieces, the layouts and the text layers. The pointer,
// lens and button sprites are left to ReleasePointerSurfaces, so a full release needs both calls.
void CGame::ReleaseUiSurfaces() {
  ReleaseSprite(&panelSprite);
  ReleaseSprite(&panelSpriteNarrow);
  ReleaseSprite(&panelSpriteFramed);
  ReleaseSprite(&frameSprite);
  ReleaseSprite(&thumbnailSprite);  // a shallow copy: only forgotten
  ReleaseSprite(&g_horizontalPieceSprite);
  ReleaseSprite(&g_verticalPieceSprite);
  for (CLineLayout& panel : panels) {
    panel.FreeLines();
    panel.ReleaseUiObject();
  }
  ReleaseCharacterSprites();
  // The layers go in the reverse of the order they were loaded in, and the main layer's slots are
  // cleared only after its release.
  for (int layer = kGameTextLayers - 1; layer >= 0; --layer) textLayers[layer].ReleaseUiObject();
  textLayers[kTextMain].ClearSlots();
}

// The instances bound to these sprites are not touched; LoadUiGraphics binds them anew after it
// has cut the sprites again.
int CGame::ReleasePointerSurfaces() {
  for (Sprite* sprite : {&pointerSprite, &g_pointerViewBackground, &g_pointerViewSprite, &g_pointerViewSpriteAlt,
                         &rowButtonSprite, &arrowSpriteA, &arrowSpriteB, &buttonSpriteA, &buttonSpriteB,
                         &smallButtonSpriteA, &smallButtonSpriteB, &buttonSpriteC, &buttonSpriteD})
    ReleaseSprite(sprite);
  ReleaseSurface(lensSurface);
  // Cleared at once so that no pointer to a released surface is left behind.
  lensSurface = nullptr;
  ReleaseSurface(lensFrameScratch_);
  lensFrameScratch_ = nullptr;
  // Raised together with the cleared pointers, so that the flag agrees with the lens having no
  // surface now.
  g_lensSurfaceNeeded = 1;
  return 1;
}
