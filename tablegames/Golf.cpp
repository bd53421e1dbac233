/*
 * Plays a one-foundation solitaire as a classic card screen. Deal lays 28 shuffled cards in a grid
 * of ids and one on the foundation; Play then runs once a frame, testing for the win, timing the
 * pause after an end, drawing the table and last acting on a click, so a cleared table is noticed
 * one frame later. The grid and the column counts describe the same cards and must change
 * together. Deal must come before Play, since a grid full of -1 reads as a win. Play sets state to
 * 1 to ask for the next deal and Deal sets it to 2.
 */
#include "Golf.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstdlib>

#include "Card.h"
#include "CardIds.h"
#include "CardTable.h"
#include "Game.h"
#include "Input.h"
#include "Log.h"
#include "PanelKit.h"
#include "SolitaireKit.h"

namespace {

const char* const kGolfRules[] = {
    "Move the exposed cards of the seven columns onto the foundation below.",
    "A card goes on when its rank is one above or one below, whatever the suit;",
    "nothing goes on a king, and the ace sits between the king and the two.",
    "Click the foundation to turn the next card of the stock onto it.",
    "Clear every column to win; the cards left in the stock take from your score.",
    "Once the stock is spent, a click that plays no card ends the game, and the",
    "cards left on the columns add to your score. As in golf, low is good.",
};
// Taken from the array, so a rule line can be added or dropped without touching a number.
constexpr int kGolfRuleCount = sizeof(kGolfRules) / sizeof(kGolfRules[0]);
constexpr int kBackgroundStyles = 2;

// The frame's lines the texts stand by: the band under line 7, cut by lines 8 and 11.
constexpr int kBandLine = 7, kRightCellLine = 11;
constexpr int kLabelSize = 20, kStatusSize = 22;
constexpr FrameTextPlace kStockLabel{kBandLine, 14, 18, kLabelSize}, kStockNumber{kBandLine, 104, 18, kLabelSize};
constexpr FrameTextPlace kPlayedLabel{kBandLine, 14, 58, kLabelSize}, kPlayedNumber{kBandLine, 104, 58, kLabelSize};
constexpr FrameTextPlace kWonLabel{kRightCellLine, 14, 18, kLabelSize}, kWonNumber{kRightCellLine, 104, 18, kLabelSize};
constexpr FrameTextPlace kLostLabel{kRightCellLine, 14, 58, kLabelSize};
constexpr FrameTextPlace kLostNumber{kRightCellLine, 104, 58, kLabelSize};
// The status line stands centred above the band.
constexpr int kStatusAboveBand = 44;

// Takes design units and scales them here, so callers must not scale first. The guard matters
// because the id indexes the table's cards, and -1 stands for a place with no card.
void PlaceCard(CCardTable& table, int id, int designX, int designY) {
  if (!PlayingCardId(id)) return;
  table.cards[id].PlaceAt(Scaled(designX), Scaled(designY));
  table.cards[id].Draw(table.cards);
}

// Gives design units: 4 cards give 140 - 40 + 160 = 260, the top of row 3. It must agree with the
// row spacing Play draws with, or the marker and the clicks miss the card.
int ExposedY(int count) { return kGolfRowY - kGolfRowStep + kGolfRowStep * count; }

}  // namespace

int GolfFits(int foundationRank, int rank) {
  // The king is tested first because the ace ranks 14: by the last line alone an ace would go on a
  // king, as 13 + 1.
  if (foundationRank == kKingRank) return 0;
  if (foundationRank == kAceRank) return rank == kKingRank || rank == 2;
  // One below a two would be 1, a rank no card has, so the ace is named here.
  if (foundationRank == 2) return rank == 3 || rank == kAceRank;
  return rank == foundationRank + 1 || rank == foundationRank - 1;
}

CGolf::CGolf()
    : CClassicCardGame(kGolfScreen),
      columns{},
      counts{},
      foundation(-1),
      result(kGolfPlaying),
      ended(0),
      won(0),
      lost(0),
      score(0),
      cardsLeft(0) {
  rules = kGolfRules;
  ruleCount = kGolfRuleCount;
  backgroundSteps = kBackgroundStyles;
  rulesOkY = kGolfRulesOkY;
  // The initialiser leaves zeros, but a vacant place is -1, so the grid is filled again.
  for (auto& row : columns) std::fill(std::begin(row), std::end(row), -1);
}

void CGolf::Reset(CCardTable& table) {
  for (auto& row : columns) std::fill(std::begin(row), std::end(row), -1);
  std::fill(std::begin(counts), std::end(counts), 0);
  foundation = -1;
  result = kGolfPlaying;
  ended = 0;
  won = lost = 0;
  score = 0;
  cardsLeft = 0;
  table.screenTimer = 0.0f;
}

// The tallies and the score are left alone, so they run on from game to game. Of the 52 cards 28
// go to the columns and 1 to the foundation, which leaves 23 in the stock.
void CGolf::Deal(CCardTable& table) {
  table.ShuffleDeck(1);
  for (int r = 0; r < kGolfRows; ++r) {
    for (int c = 0; c < kGolfColumns; ++c) {
      int id = -1;
      table.NextDeckCard(&id);
      columns[r][c] = id;
    }
  }
  foundation = -1;
  table.NextDeckCard(&foundation);
  std::fill(std::begin(counts), std::end(counts), kGolfRows);
  SetUpDeckStack(table, Scaled(kGolfStockX), Scaled(kGolfStockY), -Scaled(kGolfStockStep), 0, {0, 1, 0}, 0);
  state = 2;
  WriteLog("golf: dealt");
}

int CGolf::HoveredColumn() const {
  for (int c = 0; c < kGolfColumns; ++c) {
    // An empty column has no exposed card to point at.
    if (counts[c] <= 0 || counts[c] > kGolfRows) continue;
    // Only the last card's place is tested, so the visible strip of a covered card above it finds
    // nothing.
    if (PointerOnCard(Scaled(kGolfColumnX + kGolfColumnStep * c), Scaled(ExposedY(counts[c])))) return c;
  }
  return -1;
}

int CGolf::CardsOnColumns() const {
  int n = 0;
  for (int c = 0; c < kGolfColumns; ++c) n += std::clamp(counts[c], 0, kGolfRows);
  return n;
}

// The stock is spent and a click played nothing: the cards left on the columns count against the
// player, and with none left the game is won.
void CGolf::EndGame() {
  const int n = CardsOnColumns();
  // With 5 cards left, a score of -3 becomes 2.
  score += n;
  cardsLeft += n;
  if (n > 0) {
    result = kGolfLost;
    ++lost;
  } else {
    result = kGolfWon;
    ++won;
  }
  ended = 1;
  WriteLog("golf: %s with %d cards on the columns, score %d", n > 0 ? "lost" : "won", n, score);
}

void CGolf::Play(CCardTable& table) {
  // The win: every column empty; the stock that is left takes from the score.
  int empty = 1;
  // Row 0 is enough: cards leave a column from its last row upward, so its first card is the last
  // to go.
  for (int c = 0; c < kGolfColumns; ++c) empty = empty && columns[0][c] == -1;
  // Asking for kGolfPlaying counts a win once, and keeps a table cleared in the pause after a loss
  // from counting as a win too.
  if (result == kGolfPlaying && empty) {
    const int left = table.DeckCardsLeft();
    result = kGolfWon;
    ++won;
    score -= left;
    cardsLeft = left;
    ended = 1;
    WriteLog("golf: won with %d cards in the stock, score %d", left, score);
  }
  // The pause after the end; play goes on during it.
  if (ended && RunOutScreenTimer(table, kGolfEndDelay)) {
    // Deal does not clear the marks of the last game, so they go here. Were result left at
    // kGolfWon, the win test above would pass over the whole next game.
    state = 1;
    ended = 0;
    cardsLeft = 0;
    result = kGolfPlaying;
    return;
  }

  // The table.
  for (int c = 0; c < kGolfColumns; ++c)
    for (int r = 0; r < counts[c] && r < kGolfRows; ++r)
      PlaceCard(table, columns[r][c], kGolfColumnX + kGolfColumnStep * c, kGolfRowY + kGolfRowStep * r);
  CStackSprite& stock = table.deckStack;
  stock.cardsShown = table.DeckCardsLeft();
  stock.Draw();
  if (stock.cardsShown == 0) table.lineLayout.DrawBox(Scaled(kGolfStockX), Scaled(kGolfStockY), 3, 5);
  PlaceCard(table, foundation, kGolfFoundationX, kGolfFoundationY);

  const int hovered = HoveredColumn();
  if (hovered >= 0)
    DrawCardMarker(table, Scaled(kGolfColumnX + kGolfColumnStep * hovered), Scaled(ExposedY(counts[hovered])));

  // A click that acts clears the latch below, so a button still held down does not act again on
  // the next frame.
  if (!g_mouseState.buttons[0] || !releaseLatch) return;
  int moved = 0;
  if (hovered >= 0) {
    const int row = counts[hovered] - 1;
    const int id = columns[row][hovered];
    if (GolfFits(CardRankOfId(foundation), CardRankOfId(id))) {
      // The -1 is what the win test reads, and the lower count exposes the card one row up.
      columns[row][hovered] = -1;
      --counts[hovered];
      foundation = id;
      moved = 1;
      releaseLatch = 0;
    }
  }
  // This stands before the stock is turned below, so the click that turns the last stock card does
  // not end the game; the next one that plays nothing does. While ended is set, further clicks of
  // that kind add no second loss.
  if (!moved && table.nextCard >= kPlayingCards) {
    if (!ended) EndGame();
    releaseLatch = 0;
  }
  if (PointerOnCard(Scaled(kGolfFoundationX), Scaled(kGolfFoundationY))) {
    int id = -1;
    // When no card comes, the foundation keeps the one it has.
    if (table.NextDeckCard(&id)) foundation = id;
    releaseLatch = 0;
  }
}

// The result is asked before the score, so the score is worded only while a game is on. The words
// carry the sign: -4 reads "4 under par".
void CGolf::StatusText(char* text, int size) const {
  if (result == kGolfWon && cardsLeft != 0)
    std::snprintf(text, size, "Cleared, with %d cards to spare!", cardsLeft);
  else if (result == kGolfWon)
    std::snprintf(text, size, "Cleared, with the last card!");
  else if (result == kGolfLost)
    std::snprintf(text, size, "No more moves: %d cards left on the columns", cardsLeft);
  else if (score == 0)
    std::snprintf(text, size, "Score: level par");
  else if (score < 0)
    std::snprintf(text, size, "Score: %d under par", std::abs(score));
  else
    std::snprintf(text, size, "Score: %d over par", score);
}

void CGolf::DrawTableTexts(CCardTable& table) {
  const int colour = kTextColourNormal;
  DrawFrameText(table, kStockLabel, "Stock", colour);
  DrawFrameCount(table, kStockNumber, "%d", table.DeckCardsLeft(), colour);
  DrawFrameText(table, kPlayedLabel, "Played", colour);
  // The game on the table is not in this number until it is won or lost.
  DrawFrameCount(table, kPlayedNumber, "%d", won + lost, colour);
  DrawFrameText(table, kWonLabel, "Won", colour);
  DrawFrameCount(table, kWonNumber, "%d", won, colour);
  DrawFrameText(table, kLostLabel, "Lost", colour);
  DrawFrameCount(table, kLostNumber, "%d", lost, colour);

  CTextLayer* text = table.MainText();
  if (!text || !table.game) return;
  char status[80];
  StatusText(status, sizeof status);
  const int size = Scaled(kStatusSize);
  const int y = LineY(table.game->panels[kPanelDialogFrame], kBandLine) - Scaled(kStatusAboveBand);
  // The text is measured at the size it is drawn at, and half of what is left of the 800 design
  // units goes before it.
  text->DrawText(status, (Scaled(800) - text->TextWidth(status, size)) / 2, y, size, kTextStyleStandard,
                 result == kGolfPlaying ? kTextColourNormal : kTextColourHighlight, 0);
}

int CCardTable::RunGolf(int reset) {
  // Static, so the table, the tallies and the score last from one call to the next.
  static CGolf golf;
  return RunClassicCardScreen(*this, golf, reset);
}
