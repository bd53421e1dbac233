/*
 * Loads one picture at a time into g_sharedBitmap, turns it into a sprite and frees the bitmap
 * again. A sprite record is released before it is rebuilt, so a picture that fails to load leaves
 * the record zeroed. The other helpers mirror frames, start frame sequences and turn the
 * playfield's state and the backdrop scale into pixel values.
 */
#include "BackdropParts.h"

#include <algorithm>
#include <cstring>

#include "Backdrop.h"
#include "Bitmap.h"
#include "Blitters.h"
#include "Log.h"
#include "Pixels.h"
#include "Playfield.h"
#include "SpriteBuilders.h"

int BackdropBoardHeight(const CPlayfield* field) {
  const int b = field && field->Settings ? field->Settings->BoardHeight : 0;
  return b == 1 || b == 2 ? b : 0;
}

int WellScrollOffset(const CPlayfield& field) { return field.ScrollRow * field.CellSize + field.ScrollSubY; }

// The clamp precedes the cast because converting a double outside the range of int is undefined.
int ScaledLong(long long value) {
  const double scaled = static_cast<double>(value) * BackdropScale();
  return static_cast<int>(std::clamp(scaled, -268435456.0, 268435456.0));
}

// After a 1 the pixels stay in g_sharedBitmap, and the caller frees them once its frames are cut.
int LoadBackdropPicture(const char* path) {
  FreeBitmapPixels(&g_sharedBitmap);
  if (!path || !path[0] || !LoadBitmapFile(&g_sharedBitmap, path)) return 0;
  if (g_sharedBitmap.infoHeader.biBitCount == 16) return 1;
  WriteLog("backdrop: %s is not a 16- or 24-bit picture", path);
  FreeBitmapPixels(&g_sharedBitmap);
  return 0;
}

int BuildPictureSprite(Sprite* sprite, const char* path, int x, int y, int sourceWidth, int sourceHeight,
                       int width, int height, uint32_t key) {
  ReleaseRecord(sprite);
  if (!LoadBackdropPicture(path)) return 0;
  const int built = BuildScaledSprite(sprite, x, y, sourceWidth, sourceHeight, width, height,
                                      static_cast<int>(key), 0, 1, 1, kSpriteStill, 0, 0);
  FreeBitmapPixels(&g_sharedBitmap);
  return built;
}

void MirrorFrame(Sprite* sprite, int from, int to, int mirror) {
  if (!sprite || from < 0 || to < 0 || from >= sprite->frameCount || to >= sprite->frameCount) return;
  // The colour key goes in first, so what the mirrored copy leaves unwritten stays transparent.
  FillSurface(sprite->frames[to], static_cast<uint16_t>(sprite->colourKey), nullptr);
  BlitMirrored(sprite->frames[from], sprite->frames[to], nullptr, nullptr, mirror);
}

void PlaySequence(Sprite* sprite, const std::vector<int>& list, int rate) {
  SetSpriteSequence(sprite, 0, static_cast<int>(list.size()), list.data());
  SetSpriteRate(sprite, rate);
  SelectSpriteSequence(sprite, 0);
}

// Four frames give 0, 1, 2, 3, 2, 1: the end frames occur once, so a repeat does not hold on them.
// One frame gives just 0.
std::vector<int> ThereAndBack(int frames) {
  std::vector<int> list;
  for (int f = 0; f < frames; ++f) list.push_back(f);
  for (int f = frames - 2; f >= 1; --f) list.push_back(f);
  return list;
}

void ResetPictureLayer(ScrollLayer* layer, int* position, float* carry, int mirrored) {
  SetPictureLayer(layer, mirrored);
  *position = 0;
  *carry = 0.0f;
}

void ReleaseRecord(Sprite* sprite) {
  if (!sprite) return;
  ReleaseSprite(sprite);
  std::memset(sprite, 0, sizeof(Sprite));
}

void DrawClipped(Sprite* sprite, HostSurface* target, const HostRect& clip, int alpha) {
  DrawSpriteClipped(sprite, target, clip.left, clip.top, clip.right, clip.bottom, 0, alpha);
}
