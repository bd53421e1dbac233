#include "PanelTestSupport.h"

#include <algorithm>

#include "ArrowSprites.h"
#include "Display.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "HostBlit.h"
#include "Input.h"
#include "LineLayout.h"
#include "TestFixtures.h"

namespace {

// A 20 x 20 piece with a four-pixel stroke along its top (horizontal) or left (vertical) edge.
void MakePiece(Sprite* sprite, int horizontal) {
  // The key colour also fills the pixels outside the stroke, so just the stroke shows: 80 of the
  // 400 pixels.
  CreateSprite(sprite, 0, 0, 20, 20, 1, kSpriteVisible, kMemorySystem, 0xF81F, 16);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      SetPixel(sprite->frames[0], x, y, (horizontal ? y : x) < 4 ? kPieceInk : 0xF81F);
}

// The callers pass a key that differs from the colour, which leaves the whole sprite opaque.
void MakeFilled(Sprite* sprite, int width, int height, uint16_t colour, uint32_t key) {
  CreateSprite(sprite, 0, 0, width, height, 1, kSpriteVisible, kMemorySystem, key, 16);
  FillPixels(sprite->frames[0], colour);
}

}  // namespace

CPanelScene::CPanelScene(int width, int height) : scene_(width, height) {
  MakePiece(&g_horizontalPieceSprite, 1);
  MakePiece(&g_verticalPieceSprite, 0);
  MakeFilled(&game().frameSprite, 64, 64, kFrameFill, 0xF81F);
  for (Sprite& arrow : ArrowSprites) MakeFilled(&arrow, 27, 13, kArrowInk, 0);
  for (CLineLayout& layout : game().panels) {
    layout.AllocLines();
    layout.SetPieceSprites();
  }
  g_pointer.width = g_pointer.height = 10;
  PlacePointer(-100, -100);
  // The latch is global, so it is cleared here and again in the destructor to keep a click from
  // reaching another test.
  g_clickLatch = 0;
  Clear();
}

CPanelScene::~CPanelScene() {
  ReleaseSprite(&game().frameSprite);
  ReleaseArrowSprites();
  ReleaseSprite(&g_horizontalPieceSprite);
  ReleaseSprite(&g_verticalPieceSprite);
  g_clickLatch = 0;
}

void CPanelScene::Clear() { HostBlit(g_backBuffer, nullptr, nullptr, nullptr, kBlitFill, kSceneBlack); }

void PlacePointer(int x, int y) { SetSpritePosition(&g_pointer, x, y); }

void ClickLeft(int latch) {
  g_mouseState.buttons[0] = 0x80;
  g_clickLatch = latch;
}

// Leaves the latch alone, so a click that is already waiting stays waiting.
void HoldLeft() { g_mouseState.buttons[0] = 0x80; }

void ReleaseLeft() { g_mouseState.buttons[0] = 0; }

// The line is tested before each frame, so a finished line runs no frame at all. The test after
// the loop catches a line that the last frame finished. An empty slot counts as not done and uses
// up the whole limit.
int RunUntilDone(const std::function<void()>& frame, const CLineLayout& layout, int line, int limit) {
  for (int k = 0; k < limit; ++k) {
    if (layout.lines[line] && layout.lines[line]->done) return 1;
    frame();
  }
  return layout.lines[line] && layout.lines[line]->done;
}

void FinishLines(CLineLayout& layout) {
  for (LayoutLine* line : layout.lines)
    if (line) line->done = 1;
}

// The rectangle is cut to the back buffer first, so it may stick out: -5, -5, 2, 2 looks at four
// pixels.
int InkIn(int left, int top, int right, int bottom) {
  int ink = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, g_backBuffer->height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, g_backBuffer->width); ++x)
      ink += PixelAt(g_backBuffer, x, y) != kSceneBlack;
  return ink;
}
