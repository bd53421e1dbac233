// Building a custom table from its layout: each live pile from its definition, the shoe, the preset
// cards and the deals made at once.
#include <algorithm>
#include <iterator>

#include "CardTable.h"

namespace {

constexpr int kDesignerDecks = 4;

// A preset rank of 1 names the ace.
int PresetRank(int rank) { return rank == 1 ? kAceRank : rank; }

}  // namespace

void CCardTable::CopyPileDefinition(int index) {
  if (index < 0 || index >= kTablePiles) return;
  const CardPileDef& def = layout.piles[index];
  CCardPile& pile = piles[index];
  pile.x = static_cast<float>(def.x);
  pile.y = static_cast<float>(def.y);
  pile.drawnX = pile.lastCardX = pile.baseX = def.x;
  pile.drawnY = pile.lastCardY = pile.baseY = def.y;
  pile.type = def.type;
  pile.spareD = def.spareAfterType;
  pile.fanDx = def.fanDx;
  pile.fanDy = def.fanDy;
  pile.faceUpCount = def.faceUpCount;
  pile.coveredCheck = def.coveredCheck;
  pile.spareC = def.spare;
  std::copy(def.values, def.values + kPileDefUsedValues, pile.values);
  std::copy(def.secondValues, def.secondValues + kPileDefUsedValues, pile.secondValues);
  pile.layoutKind = kPileFanned;
  pile.faceFlags = shoeFaceUp;
  pile.stack.SetImage(0, 0, CardBackPicture());
  pile.stack.emptyPicture = &cardFaces[kCardEmptyPile];
  pile.count = 0;
  pile.unfanned = def.fanDx == 0 && def.fanDy == 0;
  pile.extentWidth = kCardDesignWidth;
  pile.extentHeight = kCardDesignHeight;
}

void CCardTable::SetupFromLayout(int mode) {
  // 1. Nothing of an earlier game counts: redeals, refills, cards of piles that are not live and
  // cards in flight.
  redealCount = 0;
  std::fill(std::begin(refillCounters), std::end(refillCounters), 0);
  ShuffleShoe(mode == 1 ? kDesignerDecks : layout.decks, 1);
  for (CCardPile& pile : piles) pile.count = 0;
  for (CCardPile& pile : workPiles) {
    pile.count = 0;
    pile.faceFlags = shoeFaceUp;
    pile.stack.SetImage(0, 0, CardBackPicture());
  }
  dealCursor = 0;

  // 2. The live piles, the dealing pile and the gathering pile.
  const int live = LivePileCount();
  dealingPile = -1;
  gatheringPile = -1;
  for (int i = 0; i < live; ++i) {
    CopyPileDefinition(i);
    if (piles[i].type == kPileGathering) gatheringPile = i;
    if (piles[i].type == kPileStock) dealingPile = i;
  }
  const int atOnce = mode == 1 || mode == 2 || dealingPile < 0;

  // 3. The preset cards, then the deals made at once.
  for (int i = 0; i < live; ++i) {
    CCardPile& pile = piles[i];
    for (auto& counts : dealCounts) counts[i] = 0;
    const int32_t* rules = layout.rules[i].words;
    if (rules[kRulePresetRank] >= 1) DealShoeCardToPile(&pile, 0, PresetRank(rules[kRulePresetRank]), rules[kRulePresetSuit]);
    if (!atOnce) continue;
    const int deal = DealTarget(i);
    const int faceUp = pile.faceUpCount == -1 ? deal : pile.faceUpCount;
    for (int k = 0; k < deal && pile.Count() < deal; ++k) {
      const int faceDown = k < deal - faceUp && pile.type != kPileStock;
      if (!DealShoeCardToPile(&pile, faceDown, -1, -1)) break;
    }
  }

  // 4. The first work pile carries cards under the pointer, without a frame.
  workPiles[0].values[kValueNoFrame] = 1;

  // 5. The rest of the shoe waits face down on the stock.
  if (mode != 1) {
    CCardPile& stock = piles[dealingPile >= 0 ? dealingPile : 0];
    while (DealShoeCardToPile(&stock, 1, -1, -1)) {
    }
  }
}

int CCardTable::DealTarget(int index) const {
  if (index < 0 || index >= LivePileCount()) return 0;
  return std::clamp(layout.piles[index].dealCount, 0, kPileCapacity);
}
