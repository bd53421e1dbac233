/*
 * Builds sprites and surfaces whose every pixel a test can predict, and reads the playfield grid.
 * CFramedTarget hands out a surface that points into the middle of a canary-filled buffer; a test
 * draws through it, then asks whether the surrounding frame is unchanged. Grid cells and their
 * records share one index, row * kGridColumns + column, even when a field uses fewer columns.
 */
#include "BlocksTestSupport.h"

#include <cstring>

#include "Display.h"
#include "GameFlow.h"
#include "Host.h"

int MakeSpriteFixture(Sprite* sprite, int width, int height, uint16_t key,
                      const std::function<uint16_t(int, int)>& colourAt) {
  if (!CreateSprite(sprite, 0, 0, width, height, 1, kSpriteVisible | kSpriteStill, kMemorySystem,
                    key, 16))
    return 0;
  HostSurface* frame = CurrentFrameSurface(sprite);
  int pitch = 0;
  // The pitch comes back in bytes and can exceed width * 2, so rows are stepped by half of it in
  // 16-bit pixels.
  uint16_t* pixels = HostLockSurface(frame, &pitch);
  if (!pixels) return 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * (pitch / 2) + x] = colourAt(x, y);
  HostUnlockSurface(frame);
  return 1;
}

CFramedTarget::CFramedTarget(int width, int height, int margin)
    : width_(width),
      height_(height),
      margin_(margin),
      stride_(width + 2 * margin),
      buffer_(static_cast<size_t>(stride_) * (height + 2 * margin), kCanary),
      surface_{} {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      buffer_[static_cast<size_t>(y + margin) * stride_ + x + margin] = 0;
  surface_.width = width;
  surface_.height = height;
  surface_.pitch = stride_ * 2;
  surface_.memoryKind = kHostMemorySystem;
  // A 64-pixel width with margin 8 gives a stride of 80 and a pitch of 160 bytes, so pixel (0, 0)
  // is element 8 * 80 + 8 = 648.
  surface_.pixels = &buffer_[static_cast<size_t>(margin) * stride_ + margin];
}

int CFramedTarget::CanariesIntact() const {
  for (int y = 0; y < height_ + 2 * margin_; ++y) {
    for (int x = 0; x < stride_; ++x) {
      const bool inside =
          x >= margin_ && x < margin_ + width_ && y >= margin_ && y < margin_ + height_;
      if (!inside && buffer_[static_cast<size_t>(y) * stride_ + x] != kCanary) return 0;
    }
  }
  return 1;
}

uint16_t CFramedTarget::At(int x, int y) const {
  return buffer_[static_cast<size_t>(y + margin_) * stride_ + x + margin_];
}

int At(const CPlayfield& field, int row, int column) { return field.Grid[row * kGridColumns + column]; }

SpriteInstance& Record(int row, int column) { return g_cellSprites[row * kGridColumns + column]; }

int Occupied(const CPlayfield& field) {
  int count = 0;
  for (int index = 0; index < kGridCells; ++index) count += field.Grid[index] != 0;
  return count;
}

std::unique_ptr<CPlayfield> MakeGridField() {
  auto field = std::make_unique<CPlayfield>();
  field->Rows = 28;
  field->Columns = 14;
  // The records are global, shared by all fields, so without this a test would see cells left by
  // an earlier one.
  std::memset(g_cellSprites, 0, sizeof g_cellSprites);
  return field;
}
