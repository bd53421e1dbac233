// A custom-table game into a save record and back. A save record is outside data when it is read
// back: it is checked whole against the table that is loaded before anything of it is used, so a
// refused save leaves the game as it was.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "CardTable.h"
#include "CustomTableSave.h"

namespace {

// A live pile's image: everything but the run-time parts, which stay zero.
void ImageOfPile(const CCardPile& pile, PileImage* image) {
  image->x = pile.x;
  image->y = pile.y;
  image->drawnX = pile.drawnX;
  image->drawnY = pile.drawnY;
  const int n = pile.Count();
  std::copy(pile.shoePositions, pile.shoePositions + n, image->shoePositions);
  std::copy(pile.cards, pile.cards + n, image->cards);
  image->count = n;
  std::copy(std::begin(pile.spareA), std::end(pile.spareA), image->spareA);
  image->layoutKind = pile.layoutKind;
  std::copy(std::begin(pile.spareB), std::end(pile.spareB), image->spareB);
  image->unfanned = pile.unfanned;
  image->lastCardX = pile.lastCardX;
  image->lastCardY = pile.lastCardY;
  image->source = pile.source;
  image->fanDx = pile.fanDx;
  image->fanDy = pile.fanDy;
  image->baseX = pile.baseX;
  image->baseY = pile.baseY;
  image->extentWidth = pile.extentWidth;
  image->extentHeight = pile.extentHeight;
  image->grabX = pile.grabX;
  image->grabY = pile.grabY;
  image->homingX = pile.homingX;
  image->homingY = pile.homingY;
  image->velocityX = pile.velocityX;
  image->velocityY = pile.velocityY;
  image->flightTime = pile.flightTime;
  image->spareC = pile.spareC;
  std::copy(std::begin(pile.values), std::end(pile.values), image->values);
  std::copy(std::begin(pile.secondValues), std::end(pile.secondValues), image->secondValues);
  image->type = pile.type;
  image->spareD = pile.spareD;
  image->faceUpCount = pile.faceUpCount;
  image->coveredCheck = pile.coveredCheck;
  std::copy(std::begin(pile.reserved), std::end(pile.reserved), image->reserved);
}

// The image back into a live pile, which keeps its stack, its frame and its face-flag link.
void PileOfImage(const PileImage& image, CCardPile* pile) {
  pile->x = image.x;
  pile->y = image.y;
  pile->drawnX = image.drawnX;
  pile->drawnY = image.drawnY;
  std::copy(image.shoePositions, image.shoePositions + image.count, pile->shoePositions);
  std::copy(image.cards, image.cards + image.count, pile->cards);
  pile->count = image.count;
  std::copy(std::begin(image.spareA), std::end(image.spareA), pile->spareA);
  pile->layoutKind = image.layoutKind;
  std::copy(std::begin(image.spareB), std::end(image.spareB), pile->spareB);
  pile->unfanned = image.unfanned;
  pile->lastCardX = image.lastCardX;
  pile->lastCardY = image.lastCardY;
  pile->source = image.source;
  pile->fanDx = image.fanDx;
  pile->fanDy = image.fanDy;
  pile->baseX = image.baseX;
  pile->baseY = image.baseY;
  pile->extentWidth = image.extentWidth;
  pile->extentHeight = image.extentHeight;
  pile->grabX = image.grabX;
  pile->grabY = image.grabY;
  pile->homingX = image.homingX;
  pile->homingY = image.homingY;
  pile->velocityX = image.velocityX;
  pile->velocityY = image.velocityY;
  pile->flightTime = image.flightTime;
  pile->spareC = image.spareC;
  std::copy(std::begin(image.values), std::end(image.values), pile->values);
  std::copy(std::begin(image.secondValues), std::end(image.secondValues), pile->secondValues);
  pile->type = image.type;
  pile->spareD = image.spareD;
  pile->faceUpCount = image.faceUpCount;
  pile->coveredCheck = image.coveredCheck;
  std::copy(std::begin(image.reserved), std::end(image.reserved), pile->reserved);
}

int Within(float value, float bound) { return std::isfinite(value) && value >= -bound && value <= bound; }
int Within(int value, int bound) { return value >= -bound && value <= bound; }

}  // namespace

int CCardTable::CaptureTableSave(CustomTableSave* save, int returnPile) const {
  const int live = LivePileCount();
  if (!save || live > kSavedPiles) return 0;
  *save = CustomTableSave{};
  for (int i = 0; i < live; ++i) ImageOfPile(piles[i], &save->piles[i]);
  // Cards on their way (carried, gliding home, flying to the gathering pile) are saved on the
  // pile they are going to, so the save holds every card of the table once.
  const CCardPile& work = workPiles[0];
  if (work.Count() > 0 && live > 0) {
    int home = returnPile >= 0 && returnPile < live ? returnPile : work.source;
    if (home < 0 || home >= live || save->piles[home].count + work.Count() > kSavedPileCards) {
      home = 0;
      for (int i = 0; i < live; ++i)
        if (save->piles[i].count + work.Count() <= kSavedPileCards) {
          home = i;
          break;
        }
    }
    PileImage& image = save->piles[home];
    for (int k = 0; k < work.Count() && image.count < kSavedPileCards; ++k) {
      image.cards[image.count] = work.cards[k];
      image.shoePositions[image.count] = work.shoePositions[k];
      ++image.count;
    }
  }
  std::copy(std::begin(shoeFaceUp), std::end(shoeFaceUp), save->faceFlags);
  std::copy(std::begin(shoeOrder), std::end(shoeOrder), save->shoeOrder);
  return 1;
}

int CCardTable::RestoreTableSave(const CustomTableSave& save, char* reason, size_t size) {
  auto refuse = [&](const char* text, long long pile, long long value) {
    if (reason && size > 0) std::snprintf(reason, size, "%s (pile %lld, %lld)", text, pile, value);
    return 0;
  };
  const int live = LivePileCount();
  if (live > kSavedPiles) return refuse("the table has more piles than a save holds", -1, live);
  const int shoe = shoeSize;
  if (shoe < 1 || shoe > kSavedShoeCards) return refuse("the table has no shoe to load into", -1, shoe);

  // The shoe: a card id and a face state of 0 or 1 at each of its positions.
  for (int p = 0; p < shoe; ++p) {
    if (!PlayingCardId(save.shoeOrder[p])) return refuse("a card id in the shoe is no card", -1, save.shoeOrder[p]);
    if (save.faceFlags[p] != 0 && save.faceFlags[p] != 1) return refuse("a face flag is neither 0 nor 1", -1, p);
  }
  // The piles: the loaded layout's, in its places, with every shoe position on them exactly once
  // and each card the one the shoe holds at its position.
  std::vector<uint8_t> seen(static_cast<size_t>(shoe), 0);
  int cards = 0;
  for (int i = 0; i < live; ++i) {
    const PileImage& image = save.piles[i];
    const int type = layout.piles[i].type;
    const int locked = type == kPileNormal && layout.rules[i].words[kRuleInheritLock] == 1 && image.type == kPileKeptOut;
    if (image.type != type && !locked) return refuse("a pile's type is not the layout's", i, image.type);
    if (!Within(image.x, static_cast<float>(kTableMaxPlace)) || !Within(image.y, static_cast<float>(kTableMaxPlace)))
      return refuse("a pile lies off the table", i, static_cast<long long>(image.x));
    if (!Within(image.fanDx, kTableMaxFan) || !Within(image.fanDy, kTableMaxFan))
      return refuse("a pile's fan is out of range", i, image.fanDx);
    if (!Within(image.values[kValueMarginV], kTableMaxMargin) || !Within(image.values[kValueMarginH], kTableMaxMargin))
      return refuse("a pile's frame margin is out of range", i, image.values[kValueMarginH]);
    if (image.count < 0 || image.count > kSavedPileCards) return refuse("a pile's count is out of range", i, image.count);
    for (int k = 0; k < image.count; ++k) {
      const int position = image.shoePositions[k];
      if (position < 0 || position >= shoe) return refuse("a shoe position is outside the shoe", i, position);
      if (seen[static_cast<size_t>(position)]++) return refuse("a shoe position is used twice", i, position);
      if (image.cards[k] != save.shoeOrder[position]) return refuse("a card is not the shoe's card", i, image.cards[k]);
    }
    cards += image.count;
  }
  if (cards != shoe) return refuse("cards of the shoe are missing from the piles", -1, shoe - cards);

  // All is well: the piles, the shoe, and nothing in flight.
  for (int i = 0; i < kTablePiles; ++i) {
    if (i < live)
      PileOfImage(save.piles[i], &piles[i]);
    else
      piles[i].count = 0;
  }
  for (CCardPile& work : workPiles) work.count = 0;
  std::copy(save.faceFlags, save.faceFlags + shoe, shoeFaceUp);
  std::copy(save.shoeOrder, save.shoeOrder + shoe, shoeOrder);
  nextCard = shoe;
  judgePile = -1;
  dealingPile = gatheringPile = -1;
  for (int i = 0; i < live; ++i) {
    if (piles[i].type == kPileStock) dealingPile = i;
    if (piles[i].type == kPileGathering) gatheringPile = i;
  }
  return 1;
}
