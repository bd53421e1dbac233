// The deck, the shoe and the deals: the draw without replacement, permutations, the deck's and the
// shoe's ends, the chosen cards, and the shares of the ranks left in the shoe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "CardTestSupport.h"
#include "Playfield.h"
#include "Random.h"

namespace {

class CardDeckTest : public ::testing::Test {
 protected:
  // Sets the global cell size that piece columns and rows are worked out from; the deal test's
  // expected column 2 and row 3 hold only for a size of 20.
  CardDeckTest() : table_(std::make_unique<CCardTable>()) { g_playfield.CellSize = 20; }
  // Clears the random source, so a sequence installed by one test does not carry over into the
  // next.
  ~CardDeckTest() override { SetCardRandom(nullptr); }
  CCardTable& table() { return *table_; }
  // Returns a copy, so an order kept from one shuffle can still be compared after the next one
  // overwrites deckOrder.
  std::vector<int> Deck() const { return std::vector<int>(table_->deckOrder, table_->deckOrder + kPlayingCards); }

  std::unique_ptr<CCardTable> table_;
};

// Each draw takes place 0 of the cards left, and the last card left fills the gap: 0 is drawn and
// 51 moves to the front, then 51 is drawn and 50 moves there, down to 1.
TEST_F(CardDeckTest, ADrawOfZerosGivesTheFirstThenTheLastLeft) {
  UseRandomSequence({0});
  table().ShuffleDeck(1);
  std::vector<int> expected{0};
  for (int id = 51; id >= 1; --id) expected.push_back(id);
  EXPECT_EQ(Deck(), expected);
  EXPECT_EQ(table().nextCard, 0);
}

TEST_F(CardDeckTest, EveryShuffleIsAPermutationAndASeedRepeatsIt) {
  std::vector<int> all(kPlayingCards);
  std::iota(all.begin(), all.end(), 0);
  for (uint32_t seed : {1u, 7u, 12345u, 4000000000u}) {
    SeedGameRandom(seed);
    table().ShuffleDeck(1);
    const std::vector<int> first = Deck();
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // Equality with 0 to 51 rules out both a missing card and a duplicate.
    EXPECT_EQ(sorted, all) << "seed " << seed;
    SeedGameRandom(seed);
    table().ShuffleDeck(1);
    EXPECT_EQ(Deck(), first) << "seed " << seed;
  }
}

TEST_F(CardDeckTest, ShuffleSetsFacesAndTheDisplaySize) {
  table().cards[3].faceUp = 0;
  table().ShuffleDeck(0);
  EXPECT_EQ(g_fullSizeCards, 0);
  EXPECT_EQ(table().cards[53].piece.Type, kCardDisplaySmall);
  // The size is applied up to slot 53, past the 52 playing cards, and stops before slot 54.
  EXPECT_NE(table().cards[54].piece.Type, kCardDisplaySmall);
  table().ShuffleDeck(1);
  EXPECT_EQ(g_fullSizeCards, 1);
  EXPECT_EQ(table().cards[3].faceUp, 1);
  EXPECT_EQ(table().cards[0].piece.Type, kCardDisplayFull);
}

TEST_F(CardDeckTest, AnEmptyDeckDealsNothing) {
  table().ShuffleDeck(1);
  CCardHand hand;
  hand.x = 45;
  hand.y = 70;
  int out = -1;
  ASSERT_TRUE(table().DealDeckCardToHand(&hand));
  // The first card stands at the hand's cell: column 45 / 20, row 70 / 20 + the cards before it.
  const CPiece& piece = table().cards[hand.cards[0]].piece;
  EXPECT_EQ(piece.Column, 2);
  EXPECT_EQ(piece.Row, 3);
  // One card is already in the hand, so 51 more draws bring nextCard to 52, the deck's end.
  for (int i = 1; i < kPlayingCards; ++i) ASSERT_TRUE(table().NextDeckCard(&out));
  EXPECT_EQ(table().nextCard, 52);
  // A value no card has, which shows that a failed draw leaves the output untouched.
  out = -7;
  EXPECT_EQ(table().NextDeckCard(&out), 0);
  EXPECT_EQ(table().DealDeckCardToHand(&hand), 0);
  EXPECT_EQ(out, -7);
  EXPECT_EQ(hand.count, 1);
  EXPECT_EQ(table().nextCard, 52);
}

TEST_F(CardDeckTest, TakeDeckCardFindsOnlyUndealtCards) {
  UseRandomSequence({0});
  table().ShuffleDeck(1);  // 0, 51, 50, ...
  int out = -1;
  table().NextDeckCard(&out);  // card 0, the ace of suit 2, is dealt
  out = -1;
  // The call returns 1 even though the card is already dealt. The caller learns that nothing was
  // found from out, still -1, and nextCard does not advance.
  EXPECT_EQ(table().TakeDeckCard(&out, 14, 2), 1);
  EXPECT_EQ(out, -1);
  EXPECT_EQ(table().nextCard, 1);
  // Card 13 (the ace of suit 0) stood at place 39 of the order; it moves to place 1.
  EXPECT_EQ(table().TakeDeckCard(&out, 14, 0), 1);
  EXPECT_EQ(out, 13);
  EXPECT_EQ(table().deckOrder[1], 13);
  // The two places are swapped rather than the order shifted, so card 51 goes from place 1 to
  // place 39 and the rest stay put.
  EXPECT_EQ(table().deckOrder[39], 51);
  EXPECT_EQ(table().nextCard, 2);
}

TEST_F(CardDeckTest, AShoeHoldsEachCardOncePerDeckAndKeepsToEightDecks) {
  struct Case {
    int asked, decks;
  };
  // Requests below 1 become one deck and requests above 8 become eight.
  for (const Case c : {Case{1, 1}, Case{8, 8}, Case{0, 1}, Case{-3, 1}, Case{9, 8}, Case{1000, 8}}) {
    EXPECT_EQ(table().ShuffleShoe(c.asked, 1), 1);
    EXPECT_EQ(table().shoeDecks, c.decks) << c.asked;
    ASSERT_EQ(table().shoeSize, c.decks * 52);
    std::vector<int> counts(kPlayingCards, 0);
    for (int p = 0; p < table().shoeSize; ++p) ++counts[table().shoeOrder[p]];
    EXPECT_TRUE(std::all_of(counts.begin(), counts.end(), [&](int n) { return n == c.decks; })) << c.asked;
    // Checks the whole capacity, not just shoeSize, so places beyond a small shoe are face up too.
    EXPECT_TRUE(std::all_of(table().shoeFaceUp, table().shoeFaceUp + kShoeCapacity, [](int f) { return f == 1; }));
    // The deck count cancels out: 4 of 52 and 32 of 416 both give about 7.69 percent.
    EXPECT_FLOAT_EQ(table().rankShare[14], 4.0f * c.decks / (52.0f * c.decks) * 100.0f);
  }
}

TEST_F(CardDeckTest, AChosenShoeCardSwapsIntoTheNextPlace) {
  UseRandomSequence({0});
  table().ShuffleShoe(1, 1);  // 0, 51, 50, ..., 1: the first ace after place 0 is card 39 at place 13
  CCardPile pile;
  // Starts the search past the ace at place 0. The other aces, 13, 26 and 39, lie at places 39, 26
  // and 13, so 39 is met first.
  table().nextCard = 1;
  const float shareBefore = table().rankShare[5];
  ASSERT_EQ(table().DealShoeCardToPile(&pile, 1, 14, -1), 1);
  EXPECT_EQ(pile.cards[0], 39);
  // The pile records the place after the swap, 1 and not 13; the face flag checked below belongs
  // to that same place.
  EXPECT_EQ(pile.shoePositions[0], 1);
  EXPECT_EQ(table().shoeOrder[1], 39);
  EXPECT_EQ(table().shoeOrder[13], 51);  // the card it displaced sits at the ace's old place
  EXPECT_EQ(table().shoeFaceUp[1], 0);
  EXPECT_EQ(table().rankTally[14], 1);
  EXPECT_EQ(table().rankShare[5], shareBefore);  // a chosen card leaves the shares alone
  EXPECT_EQ(table().nextCard, 2);
}

TEST_F(CardDeckTest, SharesStayFiniteToTheShoesLastCard) {
  table().ShuffleShoe(2, 1);
  CCardPile piles[2];
  for (int i = 0; i < 104; ++i) {
    ASSERT_EQ(table().DealShoeCardToPile(&piles[i % 2], 0, -1, -1), 1) << i;
    // Checked after each deal because the number of cards left, which the shares are measured
    // against, reaches zero on the last pass.
    for (float share : table().rankShare) ASSERT_TRUE(std::isfinite(share)) << i;
  }
  // The tally counts dealt cards: four suits in two decks make 8 of each rank.
  for (int r = 2; r <= 14; ++r) EXPECT_EQ(table().rankTally[r], 8);
  EXPECT_EQ(table().rankShare[14], 0.0f);
  EXPECT_EQ(table().DealShoeCardToPile(&piles[0], 0, -1, -1), 0);
  EXPECT_EQ(piles[0].count, 52);
}

TEST_F(CardDeckTest, APileKeepsItsCardsAndTheirShoePlacesWhenShuffled) {
  CCardPile pile;
  pile.count = 30;
  for (int i = 0; i < pile.count; ++i) {
    // 7 and 52 share no factor, so the 30 ids are all different and each pair can be told apart.
    pile.cards[i] = (i * 7) % 52;
    pile.shoePositions[i] = 100 + i;
  }
  std::vector<std::pair<int, int>> before;
  for (int i = 0; i < pile.count; ++i) before.emplace_back(pile.cards[i], pile.shoePositions[i]);
  SeedGameRandom(3);
  table().ShufflePile(&pile);
  std::vector<std::pair<int, int>> after;
  for (int i = 0; i < pile.count; ++i) after.emplace_back(pile.cards[i], pile.shoePositions[i]);
  // Without this, a shuffle that did nothing would pass the sorted comparison below, which proves
  // only that each card kept its own shoe place.
  EXPECT_NE(after, before);
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
}

}  // namespace
