// The computer players' move choice. It is greedy: of the tiles that fit, the one whose open pip
// most tiles of the same hand also carry, so the next move is likely to find a tile again. Rule
// set 3 first looks for a move that joins two ends, which scores; rule set 4 matches by sums of 7
// and varies the end its wild tiles take with two alternation words.
#include "DominoBoard.h"

namespace {

constexpr int kBridgeAward = 2;         // a move that joins two ends, rule set 3
constexpr int kDoubleBridgeBonus = 1;   // ... with a double, once the line holds more than a tile
constexpr int kOpeningAward = 1;        // the opening tile, rule set 3

struct Considered {
  int first, last;  // inclusive; empty when first > last
};

Considered Range(int chosen, int count) {
  if (chosen < 0) return {0, count - 1};
  if (chosen >= count) return {0, -1};
  return {chosen, chosen};
}

}  // namespace

int CDominoBoard::FollowUpCount(int pip) const {
  if (current < 0 || current >= kDominoPlayers) return 0;
  int count = 0;
  for (int j = 0; j < handSizes[current]; ++j) {
    const int tile = hands[current][j];
    if (tile >= 0 && tile < kDominoTiles && (tiles[tile].a == pip || tiles[tile].b == pip)) ++count;
  }
  return count;
}

int CDominoBoard::ChooseMove(int end, int place) {
  pendingAward = 0;
  pendingAwardTile = -1;
  if (current < 0 || current >= kDominoPlayers) return -1;
  const int32_t* hand = hands[current];
  const Considered places = Range(place, handSizes[current]);
  if (places.first > places.last) return -1;
  auto tileAt = [&](int j) -> const DominoTile& { return tiles[hand[j]]; };
  for (int j = places.first; j <= places.last; ++j)
    if (hand[j] < 0 || hand[j] >= kDominoTiles) return -1;

  // The opening: the highest double, else the first tile.
  if (endCount == 0) {
    aiEnd = -1;
    int chosen = places.first;
    int best = -1;
    for (int j = places.first; j <= places.last; ++j)
      if (tileAt(j).a == tileAt(j).b && tileAt(j).a > best) best = tileAt(j).a, chosen = j;
    if (variant == 3) {
      pendingAward = kOpeningAward;
      pendingAwardTile = hand[chosen];
    }
    return chosen;
  }

  const Considered endRange = Range(end, endCount);
  int score[kDominoTiles], chosenEnd[kDominoTiles], openPip[kDominoTiles];
  for (int j = 0; j < kDominoTiles; ++j) score[j] = -1, chosenEnd[j] = -1, openPip[j] = -1;

  if (variant == 4) {
    aiPip = -1;
    aiEnd = -1;
    for (int j = places.first; j <= places.last; ++j) {
      const int a = tileAt(j).a, b = tileAt(j).b;
      for (int e = endRange.first; e <= endRange.last; ++e) {
        const int p = ends[e].pip;
        const int stop = firstEndWord == 1;
        if (a + p == 7 || b + p == 7) {
          chosenEnd[j] = e;
          openPip[j] = a + p == 7 ? b : a;
          score[j] = 1 + FollowUpCount(openPip[j]);
        } else if (a + b == 7 || a + b == 0) {
          // A wild tile matching by neither side: the wild word picks this end with b open, or end
          // 0 with a open.
          const int way = wildTileWord;
          chosenEnd[j] = way == 0 ? e : 0;
          openPip[j] = way == 0 ? b : a;
          wildTileWord = 1 - wildTileWord;
          firstEndWord = 1 - firstEndWord;
          score[j] = 1;
        } else {
          continue;
        }
        if (stop) break;
      }
    }
  } else {
    if (variant == 3) {
      // The first move that joins two ends wins at once: the tile goes on end v and leaves open
      // the pip another end offers.
      aiBridge = 0;
      auto anotherOffers = [&](int pip, int v) {
        for (int e = 0; e < endCount; ++e)
          if (e != v && ends[e].pip == pip) return 1;
        return 0;
      };
      for (int j = places.first; j <= places.last; ++j) {
        const int a = tileAt(j).a, b = tileAt(j).b;
        int fitsSomeEnd = 0;
        for (int e = endRange.first; e <= endRange.last; ++e) fitsSomeEnd |= TileFits(variant, a, b, ends[e].pip);
        if (!fitsSomeEnd) continue;
        for (int v = endRange.first; v <= endRange.last; ++v) {
          const int p = ends[v].pip;
          int leaves = -1;
          if (!PipFits(a, p) && (b == p || b == 0) && anotherOffers(a, v))
            leaves = a;
          else if (PipFits(a, p) && anotherOffers(b, v))
            leaves = b;
          if (leaves < 0) continue;
          aiEnd = v;
          aiPip = leaves;
          aiBridge = 1;
          pendingAward = kBridgeAward + (a == b && lineLength > 1 ? kDoubleBridgeBonus : 0);
          pendingAwardTile = hand[j];
          return j;
        }
      }
    }
    if (current == 0) return -2;
    for (int j = places.first; j <= places.last; ++j) {
      const int a = tileAt(j).a, b = tileAt(j).b;
      for (int e = endRange.first; e <= endRange.last; ++e) {
        const int p = ends[e].pip;
        if (a != p && b != p && a != 0 && p != 0) continue;
        score[j] = 1 + FollowUpCount(a == p ? b : a);
      }
    }
  }

  // The highest score, scanning from the last place: of equal scores the later place wins.
  int chosen = -1;
  for (int j = places.last; j >= places.first; --j)
    if (score[j] > 0 && (chosen < 0 || score[j] > score[chosen])) chosen = j;
  if (chosen >= 0 && variant == 4) {
    aiEnd = chosenEnd[chosen];
    aiPip = openPip[chosen];
  }
  return chosen;
}
