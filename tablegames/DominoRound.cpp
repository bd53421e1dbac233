// The round: the set-up, the deal, the boneyard, the turn, and how a round ends and scores.
#include <algorithm>

#include "CardTable.h"
#include "DominoBoard.h"

namespace {

// Random draws tried before the free tiles are taken in order (the boneyard count says one is
// free, so a draw always finds it).
constexpr int kDrawTries = 2001;

int ValidTile(int tile) { return tile >= 0 && tile < kDominoTiles; }

}  // namespace

// The player count is clamped first because it bounds the hand size: a full deal must fit the set,
// so with 28 tiles four players get at most 7 each. Scores restart here, and kRoundNew makes the
// screen deal on the same frame.
void CDominoBoard::TakeSetup(int setupVariant, int setupDrawRule, int setupTilesPerHand, int setupPlayers) {
  variant = std::clamp(setupVariant, 0, kDominoVariants - 1);
  drawRule = setupDrawRule ? 1 : 0;
  players = std::clamp(setupPlayers, 2, kDominoPlayers);
  tilesPerHand = std::clamp(setupTilesPerHand, 1, kDominoTiles / players);
  for (int32_t& score : scores) score = 0;
  roundState = kRoundNew;
}

// Only finds a tile. The caller must set inUse and lower boneyard, or the same tile could be dealt
// twice and the count would drift from the flags.
int CDominoBoard::FreeRandomTile() {
  for (int i = 0; i < kDrawTries; ++i) {
    const int tile = CardRandom() % kDominoTiles;
    if (!inUse[tile]) return tile;
  }
  for (int tile = 0; tile < kDominoTiles; ++tile)
    if (!inUse[tile]) return tile;
  return -1;
}

// Scores are left alone, so they add up from round to round.
void CDominoBoard::DealRound() {
  for (int t = 0; t < kDominoTiles; ++t) {
    inUse[t] = 0;
    line[t] = -1;
    tiles[t].orientation = 1;
  }
  for (int p = 0; p < kDominoPlayers; ++p) {
    for (int32_t& place : hands[p]) place = -1;
    handSizes[p] = 0;
    highestDouble[p] = -1;
  }
  for (DominoEnd& end : ends) end = DominoEnd{-1, 0, 0, 0, 0};
  endCount = lineLength = 0;
  current = 0;
  pendingTile = chosenTile = aiEnd = -1;
  aiBridge = drawRequest = 0;
  pendingAward = 0;
  pendingAwardTile = -1;
  timer = 0.0f;
  boneyard = kDominoTiles;
  const int count = std::clamp(players, 1, kDominoPlayers);
  for (int p = 0; p < count; ++p) {
    for (int k = 0; k < tilesPerHand && boneyard > 0; ++k) {
      const int tile = FreeRandomTile();
      if (tile < 0) break;
      inUse[tile] = 1;
      --boneyard;
      hands[p][handSizes[p]++] = tile;
      if (IsDouble(tile)) highestDouble[p] = std::max<int>(highestDouble[p], tiles[tile].a);
    }
    LayOutHand(p);
  }
  // The highest double starts. Without one a player stays at -1, so even 0-0 beats having none; if
  // nobody holds a double, player 0 starts.
  for (int p = 1; p < count; ++p)
    if (highestDouble[p] > highestDouble[current]) current = p;
  roundState = kRoundPlay;
}

// Neither the draw rule nor kMaxDrawnHand is checked here; callers ask MayDraw or DrawButtonShown
// first. The turn stays with the player who drew.
int CDominoBoard::DrawFromBoneyard() {
  if (boneyard <= 0 || current < 0 || current >= kDominoPlayers || handSizes[current] >= kDominoTiles) return 0;
  const int tile = FreeRandomTile();
  if (tile < 0) {
    boneyard = 0;
    return 0;
  }
  inUse[tile] = 1;
  --boneyard;
  const int place = handSizes[current]++;
  hands[current][place] = tile;
  tiles[tile].x = tiles[tile].targetX = HandPlaceX(place);
  tiles[tile].y = tiles[tile].targetY = kDominoHandY;
  tiles[tile].orientation = 1;
  return 1;
}

void CDominoBoard::PassTurn() { current = players > 0 ? (current + 1) % players : 0; }

int CDominoBoard::PipTotal(int player) const {
  if (player < 0 || player >= kDominoPlayers) return 0;
  int total = 0;
  for (int j = 0; j < handSizes[player]; ++j)
    if (ValidTile(hands[player][j])) total += tiles[hands[player][j]].a + tiles[hands[player][j]].b;
  return total;
}

// The winner takes the pips left in every hand, their own included: hands of 4, 9 and 14 give 27.
// Rule set 3 adds nothing here, as its awards were scored when the tiles were laid.
void CDominoBoard::EndRound(int player) {
  winner = player;
  roundState = kRoundOver;
  timer = 0.0f;
  if (variant == 3) return;
  for (int p = 0; p < players; ++p) scores[player] += PipTotal(p);
}

// On a tie the lower index wins: totals of 12, 7 and 7 choose player 1.
void CDominoBoard::EndByPipCount() {
  int lowest = 0;
  for (int p = 1; p < players; ++p)
    if (PipTotal(p) < PipTotal(lowest)) lowest = p;
  EndRound(lowest);
}

int CDominoBoard::EmptyHandPlayer() const {
  for (int p = 0; p < players; ++p)
    if (handSizes[p] == 0) return p;
  return -1;
}

int CDominoBoard::CanPlay(int player) const {
  if (player < 0 || player >= kDominoPlayers || handSizes[player] == 0) return 0;
  if (endCount == 0) return 1;
  for (int j = 0; j < handSizes[player]; ++j) {
    const int tile = hands[player][j];
    if (!ValidTile(tile)) continue;
    for (int e = 0; e < endCount; ++e)
      if (TileFits(variant, tiles[tile].a, tiles[tile].b, ends[e].pip)) return 1;
  }
  return 0;
}

// Player 0 must leave one tile in the boneyard, while a computer may take the last. This matches
// DrawButtonShown, so IsBlocked never counts on a draw the human isn't offered.
int CDominoBoard::MayDraw(int player) const {
  if (player < 0 || player >= kDominoPlayers) return 0;
  return drawRule == 1 && handSizes[player] < kMaxDrawnHand && boneyard > (player == 0 ? 1 : 0);
}

// A player who can still draw keeps the round open even when no hand fits an end.
int CDominoBoard::IsBlocked() const {
  for (int p = 0; p < players; ++p)
    if (CanPlay(p) || MayDraw(p)) return 0;
  return 1;
}

int CDominoBoard::DrawButtonShown() const {
  if (current < 0 || current >= kDominoPlayers) return 0;
  return drawRule == 1 && boneyard > 1 && handSizes[current] < kMaxDrawnHand;
}
