/*
 * Loads the arrow sheet into the shared bitmap, cuts a one-frame sprite from it for each arrow and
 * frees the sheet's pixels again.
 */
#include "ArrowSprites.h"

#include "Bitmap.h"
#include "Display.h"
#include "UiPictures.h"

Sprite ArrowSprites[kArrowSpriteCount];

int LoadArrowSprites() {
  ReleaseArrowSprites();
  if (!LoadBitmapFile(&g_sharedBitmap, kArrowSheet.path)) return 0;
  int made = 1;
  for (int k = 0; k < kArrowSpriteCount; ++k) {
    Sprite* arrow = &ArrowSprites[k];
    if (!CreateSprite(arrow, 0, 0, kArrowSheet.cellWidth, kArrowSheet.cellHeight, 1, kSpriteVisible | kSpriteStill,
                      kMemorySystem, kArrowKey, 16) ||
        !BuildSpriteFrame(arrow, &g_sharedBitmap, 0, 0, k, 0, kArrowSheet.cellWidth, kArrowSheet.cellHeight)) {
      // One failure makes the result 0, but the loop goes on so the other arrow can still be made.
      ReleaseSprite(arrow);
      made = 0;
    }
  }
  FreeBitmapPixels(&g_sharedBitmap);
  return made;
}

void ReleaseArrowSprites() {
  for (Sprite& arrow : ArrowSprites) ReleaseSprite(&arrow);
}
