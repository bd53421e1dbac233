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

// A live pile into its image or an image back into a live pile: every field the two share by
// name, which is everything but the run-time parts (the stack, the frame, the face-flag link) that
// an image holds as zeros and a live pile keeps.
template <typename From, typename To>
void CopyPileFields(const From& from, To* to) {
  to->x = from.x;
  to->y = from.y;
  to->drawnX = from.drawnX;
  to->drawnY = from.drawnY;
  std::copy(std::begin(from.shoePositions), std::end(from.shoePositions), to->shoePositions);
  std::copy(std::begin(from.cards), std::end(from.cards), to->cards);
  to->count = from.count;
  std::copy(std::begin(from.spareA), std::end(from.spareA), to->spareA);
  to->layoutKind = from.layoutKind;
  std::copy(std::begin(from.spareB), std::end(from.spareB), to->spareB);
  to->unfanned = from.unfanned;
  to->lastCardX = from.lastCardX;
  to->lastCardY = from.lastCardY;
  to->source = from.source;
  to->fanDx = from.fanDx;
  to->fanDy = from.fanDy;
  to->baseX = from.baseX;
  to->baseY = from.baseY;
  to->extentWidth = from.extentWidth;
  to->extentHeight = from.extentHeight;
  to->grabX = from.grabX;
  to->grabY = from.grabY;
  to->homingX = from.homingX;
  to->homingY = from.homingY;
  to->velocityX = from.velocityX;
  to->velocityY = from.velocityY;
  to->flightTime = from.flightTime;
  to->spareC = from.spareC;
  std::copy(std::begin(from.values), std::end(from.values), to->values);
  std::copy(std::begin(from.secondValues), std::end(from.secondValues), to->secondValues);
  to->type = from.type;
  to->spareD = from.spareD;
  to->faceUpCount = from.faceUpCount;
  to->coveredCheck = from.coveredCheck;
  std::copy(std::begin(from.reserved), std::end(from.reserved), to->reserved);
}

int Within(float value, float bound) { return std::isfinite(value) && value >= -bound && value <= bound; }
int Within(int value, int bound) { return value >= -bound && value <= bound; }

}  // namespace

int CCardTable::CaptureTableSave(CustomTableSave* save, int returnPile) const {
  const int live = LivePileCount();
  if (!save || live > kSavedPiles) return 0;
  *save = CustomTableSave{};
  for (int i = 0; i < live; ++i) {
    PileImage& image = save->piles[i];
    CopyPileFields(piles[i], &image);
    image.count = piles[i].Count();
    std::fill(image.cards + image.count, std::end(image.cards), 0);
    std::fill(image.shoePositions + image.count, std::end(image.shoePositions), 0);
  }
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
      CopyPileFields(save.piles[i], &piles[i]);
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
