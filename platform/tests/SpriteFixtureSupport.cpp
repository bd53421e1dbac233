/*
 * Builds the sprites and shared pictures that the sprite tests compare against, passing failures
 * back as 0.
 */
#include "SpriteFixtureSupport.h"

#include "Bitmap.h"
#include "Display.h"
#include "HostBmp.h"
#include "TestFixtures.h"

// Each index adds 1 to red, 2 to green and 1 to blue until a channel carries: index 0 is 0x1082,
// index 1 is 0x18C3.
uint16_t FixtureColour(int index) { return static_cast<uint16_t>(0x1082 + 0x0841 * index); }

int MakeFilledSprite(Sprite* sprite, int width, int height, int frames, uint16_t key) {
  if (!CreateSprite(sprite, 0, 0, width, height, frames, kSpriteVisible | kSpriteLoop, kMemorySystem, key,
                    16))
    return 0;
  for (int i = 0; i < frames; ++i) FillPixels(sprite->frames[i], FixtureColour(i));
  return 1;
}

int LoadSharedPicture(const std::string& path, int width, int height, const std::vector<uint16_t>& pixels) {
  if (!HostWriteBmp(path.c_str(), width, height, 16, pixels.data(), width * 2, nullptr)) return 0;
  return LoadBitmapFile(&g_sharedBitmap, path.c_str());
}
