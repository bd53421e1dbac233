// Drawing the rule-driven piles and their marker frames. A pile's places are design units; the
// cards, the stacks and the frames are drawn at those places scaled to the display (PilePixels).
#include <algorithm>
#include <cmath>

#include "Blitters.h"
#include "CardTable.h"
#include "Display.h"

namespace {

// The most backs a fanned pile shows under its fanned top.
constexpr int kFannedStackBacks = 25;

int Floor(float value) { return static_cast<int>(std::floor(value)); }

// The stack's top-card point, which the stack reports in display pixels, as a design place.
void StackTopPlace(const CStackSprite& stack, int* placeX, int* placeY) {
  *placeX = static_cast<int>(std::lround(PileUnits(stack.topCardX)));
  *placeY = static_cast<int>(std::lround(PileUnits(stack.topCardY)));
}

}  // namespace

void CCardTable::DrawCardAtPlace(int id, int placeX, int placeY) {
  if (!ValidCardId(id)) return;
  // The card grid puts a card left of or above it onto its edge: a card wholly off the table (a
  // layout's hidden pile) is not drawn at all.
  if (placeX + kCardDesignWidth <= 0 || placeY + kCardDesignHeight <= 0) return;
  CCard& card = cards[id];
  card.PlaceAt(PilePixels(static_cast<float>(placeX)), PilePixels(static_cast<float>(placeY)));
  card.Draw(cards);
}

int CCardTable::DrawPile(CCardPile* pile, int selected, int skip, int red, int allFaceDown) {
  if (!pile) return 1;
  CCardPile& p = *pile;
  const int x = Floor(p.x), y = Floor(p.y);
  p.drawnX = p.lastCardX = p.baseX = x;
  p.drawnY = p.lastCardY = p.baseY = y;
  int width = kCardDesignWidth, height = kCardDesignHeight;
  const int n = p.Count();
  const int marker = red ? kCardRefused : kCardMarker;
  auto drawCard = [&](int i, int placeX, int placeY) {
    const int id = p.cards[i];
    if (!ValidCardId(id)) return;
    cards[id].faceUp = p.FaceUp(i) && allFaceDown != 1 ? 1 : 0;
    DrawCardAtPlace(id, placeX, placeY);
    cards[id].faceUp = 1;
  };
  if (n == 0) {
    if (!skip) DrawCardAtPlace(kCardEmptyPile, x, y);
    if (red) DrawCardAtPlace(kCardRefused, x, y);
  } else if (skip) {
    // Only the red marker of an empty pile shows.
  } else if (p.unfanned) {
    PrepareCardStack(p.stack, n, PilePixels(static_cast<float>(x)), PilePixels(static_cast<float>(y)), -1, 1);
    p.stack.DrawDealing();
    StackTopPlace(p.stack, &p.baseX, &p.baseY);
    p.drawnX = p.lastCardX = p.baseX;
    p.drawnY = p.lastCardY = p.baseY;
    drawCard(n - 1, p.baseX, p.baseY);
    if (selected >= 0) DrawCardAtPlace(marker, p.baseX, p.baseY);
  } else {
    const int f = p.FannedFrom();
    if (f > 0) {
      PrepareCardStack(p.stack, std::min(f, kFannedStackBacks), PilePixels(static_cast<float>(x)),
                       PilePixels(static_cast<float>(y)), 1, 1);
      p.stack.DrawDealing();
      StackTopPlace(p.stack, &p.baseX, &p.baseY);
      p.drawnX = p.baseX;
      p.drawnY = p.baseY;
    }
    int offsetX = 0, offsetY = 0;
    for (int i = f; i < n; ++i) {
      p.lastCardX = p.baseX + offsetX;
      p.lastCardY = p.baseY + offsetY;
      drawCard(i, p.lastCardX, p.lastCardY);
      if (i == selected) DrawCardAtPlace(marker, p.lastCardX, p.lastCardY);
      const int up = p.FaceUp(i);
      const int stepX = up ? p.fanDx : p.fanDx / 2, stepY = up ? p.fanDy : p.fanDy / 2;
      offsetX += stepX;
      offsetY += stepY;
      if (i < n - 1) {
        width += stepX;
        height += stepY;
      }
    }
  }
  p.extentWidth = width;
  p.extentHeight = height;
  return 1;
}

int CCardTable::PileOutOfPlay(int index) const {
  if (!layout.closeGaps || index < 0 || index >= LivePileCount() || piles[index].type != kPileNormal) return 0;
  const CCardPile& carried = workPiles[0];
  for (int j = index; j >= 0 && piles[j].type == kPileNormal; --j) {
    const int carriedFrom = carried.Count() > 0 && carried.source == j;
    if (piles[j].Count() == 0 && !carriedFrom) return 1;
  }
  return 0;
}

int CCardTable::DrawPileMarkers() {
  for (int i = 0; i < LivePileCount(); ++i) {
    const CCardPile& p = piles[i];
    if (p.values[kValueNoFrame] || PileOutOfPlay(i)) continue;
    const int filled = p.Count() > 0;
    const float marginX = filled ? static_cast<float>(p.values[kValueMarginH]) : 0.0f;
    const float marginY = filled ? static_cast<float>(p.values[kValueMarginV]) : 0.0f;
    const float left = static_cast<float>(Floor(p.x)) - marginX, top = static_cast<float>(Floor(p.y)) - marginY;
    const int pixelLeft = PilePixels(left), pixelTop = PilePixels(top);
    // Negative margins (the designer allows them) can leave a frame without pixels: no frame then.
    const int pixelWidth = PilePixels(left + static_cast<float>(p.extentWidth) + 2.0f * marginX) - pixelLeft;
    const int pixelHeight = PilePixels(top + static_cast<float>(p.extentHeight) + 2.0f * marginY) - pixelTop;
    if (pixelWidth < 1 || pixelHeight < 1) continue;
    SetSpritePosition(&pileFrame, pixelLeft, pixelTop);
    DrawSpriteStretched(&pileFrame, pixelWidth, pixelHeight, g_backBuffer, 0);
  }
  SetSpritePosition(&pileFrame, 0, 0);
  return 1;
}
