// The trick-taking game: the computer's card choice, the sorts, the selection, the trick's winner
// and whole games against the computer, whose suit counts always agree with its hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CardTestSupport.h"
#include "GameFlow.h"
#include "Input.h"
#include "Random.h"
#include "TrickGame.h"

namespace {

int Id(int rank, int suit) { return CardIdOf(rank, suit); }

class TrickGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    g_mouseState = MouseState{};
  }
  CCardTable& table() { return scene_.table(); }

  // The selection with the player keeping every card on offer, then the sorting.
  void SelectAndSort(CTrickGame& game) {
    // Each of the 26 turns settles two cards, one kept and one discarded, which uses up the pack
    // and leaves 13 in each hand.
    game.SetUp(table());
    for (int turn = 0; turn < 26; ++turn) {
      // Read before TakeOffer, since the computer's answer depends on the card now on offer.
      const int offer = table().deckOrder[table().nextCard];
      game.TakeOffer(table(), game.turn == kSideComputer ? TrickComputerKeeps(offer) : 1);
    }
    game.SortHands(table());
  }

  CCardScene scene_;
};

TEST_F(TrickGameTest, TheComputerChoosesItsCardByTheTable) {
  const int32_t hand[] = {Id(9, 0), Id(13, 0), Id(3, 2), Id(12, 2), Id(5, 3)};
  struct Case {
    const char* name;
    int suit, mode, toBeat, excluded, index;
  };
  // Suit -1 allows any suit and excluded -1 bars none; mode 1 asks for the highest card, mode 0
  // for the lowest. The rank to beat must be exceeded: the queen of spades, rank 12, does not beat
  // 12, so the answer is -1.
  const Case cases[] = {
      {"the highest non-trump", -1, 1, 0, 3, 1},
      {"the highest of all", -1, 1, 0, -1, 1},
      {"the lowest heart above a 10", 0, 0, 10, -1, 1},
      {"the lowest heart", 0, 0, -1, -1, 0},
      {"the lowest club", 3, 0, -1, -1, 4},
      {"the lowest card", -1, 0, -1, -1, 2},
      {"no spade beats a queen", 2, 0, 12, -1, -1},
      {"no diamond", 1, 1, 0, -1, -1},
      {"only clubs, but clubs excluded", 3, 1, 0, 3, -1},
      {"an unknown mode", -1, 2, 0, -1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(table().ChooseTrickCard(hand, 5, c.suit, c.mode, c.toBeat, c.excluded), c.index) << c.name;
  // The first found on a tie.
  const int32_t tie[] = {Id(7, 0), Id(7, 2), Id(4, 1)};
  EXPECT_EQ(table().ChooseTrickCard(tie, 3, -1, 1, 0, -1), 0);
}

TEST_F(TrickGameTest, TheSortsAndTheEntryMoves) {
  int32_t ids[] = {Id(3, 0), Id(12, 1), Id(7, 2), Id(14, 3), Id(2, 0)};
  // Sorts three entries from index 1 by falling rank: 12, 7, 14 become 14, 12, 7, while the
  // entries at both ends stay put.
  EXPECT_EQ(table().SortHandRange(table().cards, 1, 3, ids, 0), 3);
  EXPECT_EQ(std::vector<int32_t>(ids, ids + 5),
            (std::vector<int32_t>{Id(3, 0), Id(14, 3), Id(12, 1), Id(7, 2), Id(2, 0)}));
  // Mode 1 orders by falling suit; the ranks within a suit are not checked here. Mode 2, below,
  // must leave the hand as it is.
  table().SortHandRange(table().cards, 0, 5, ids, 1);
  for (int i = 0; i + 1 < 5; ++i) EXPECT_GE(CardSuitOfId(ids[i]), CardSuitOfId(ids[i + 1]));
  const std::vector<int32_t> before(ids, ids + 5);
  table().SortHandRange(table().cards, 0, 5, ids, 2);
  EXPECT_EQ(std::vector<int32_t>(ids, ids + 5), before);

  int32_t entries[] = {10, 11, 12, 13};
  // The removed entry is moved behind the others instead of being lost, so the array keeps its
  // four values and the caller lowers its own count.
  table().RemoveHandEntry(entries, 4, 1);
  EXPECT_EQ(std::vector<int32_t>(entries, entries + 4), (std::vector<int32_t>{10, 12, 13, 11}));
  table().RemoveHandEntry(entries, 4, 7);  // outside: nothing
  EXPECT_EQ(entries[3], 11);
  float values[] = {1.5f, 2.75f, 3.25f};
  // The entries that close up keep their fractions, but the removed one arrives at the end without
  // its own: 2.75 becomes 2.0.
  table().RemoveFloatEntry(values, 3, 1);
  EXPECT_EQ(std::vector<float>(values, values + 3), (std::vector<float>{1.5f, 3.25f, 2.0f}));

  // A row lies 30 design units apart from x 40.
  const int32_t row[] = {Id(5, 0), Id(6, 0), Id(7, 0)};
  table().LayOutHandRow(row, 3, 19);
  for (int k = 0; k < 3; ++k) {
    int x = 0, y = 0;
    CardPlace(table().cards[row[k]], &x, &y);
    EXPECT_EQ(x, 40 + 30 * k);
    EXPECT_EQ(y, 380);
  }
}

TEST_F(TrickGameTest, TheSelectionGivesThirteenEachAndTheSortGroupsTheSuits) {
  for (int id = 0; id < kPlayingCards; ++id)
    EXPECT_EQ(TrickComputerKeeps(id), CardSuitOfId(id) == 3 || CardRankOfId(id) >= 10) << id;
  CTrickGame game;
  SeedGameRandom(11);
  SelectAndSort(game);
  EXPECT_EQ(game.playerCount, 13);
  EXPECT_EQ(game.computerCount, 13);
  EXPECT_EQ(game.discardCount, 26);
  EXPECT_EQ(game.state, 2);
  // Collects both hands and the discards. Once sorted it must read 0, 1, 2 and so on, which shows
  // that no card was lost or dealt twice.
  std::vector<int> seen;
  for (int side : {kSidePlayer, kSideComputer}) {
    const int32_t* hand = game.HandOf(side);
    // Red and black suits alternate in a sorted hand. The group index never goes back, so a suit
    // that turned up again after its group would not be matched.
    const int order[4] = {0, 2, 1, 3};
    int group = 0;
    for (int i = 0; i < 13; ++i) {
      seen.push_back(hand[i]);
      while (CardSuitOfId(hand[i]) != order[group]) ++group;  // groups only move on
      ASSERT_LT(group, 4);
      if (i > 0 && CardSuitOfId(hand[i - 1]) == CardSuitOfId(hand[i])) {
        EXPECT_GT(CardRankOfId(hand[i - 1]), CardRankOfId(hand[i]));
      }
    }
    // The sides count from 1, so suitCounts[0] belongs to the player and suitCounts[1] to the
    // computer.
    for (int suit = 0; suit < 4; ++suit)
      EXPECT_EQ(game.suitCounts[side - 1][suit],
                std::count_if(hand, hand + 13, [&](int id) { return CardSuitOfId(id) == suit; }));
  }
  for (int i = 0; i < game.discardCount; ++i) seen.push_back(game.discards[i]);
  std::sort(seen.begin(), seen.end());
  for (int id = 0; id < kPlayingCards; ++id) EXPECT_EQ(seen[id], id);
}

TEST_F(TrickGameTest, TheSecondCardWinsOnlyWithTheLedSuitHigherOrATrump) {
  struct Case {
    int led, second, secondWins;
  };
  // Suit 3 is trump: its 2 beats a led 7 of suit 0, and its led 7 holds against a king of suit 0.
  // An ace of a plain suit that was not led loses.
  const Case cases[] = {
      {Id(7, 0), Id(9, 0), 1}, {Id(7, 0), Id(2, 3), 1}, {Id(7, 3), Id(13, 0), 0},
      {Id(7, 0), Id(14, 1), 0}, {Id(7, 3), Id(9, 3), 1}, {Id(12, 2), Id(5, 2), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TrickSecondWins(c.led, c.second), c.secondWins) << c.led << " " << c.second;

  // The player must follow suit while holding it.
  CTrickGame game;
  // The hand is set up without a deal, so the suit counts have to be filled in to match the two
  // cards.
  game.playerCards[0] = Id(9, 0);
  game.playerCards[1] = Id(4, 2);
  game.playerCount = 2;
  game.suitCounts[0][0] = 1;
  game.suitCounts[0][2] = 1;
  game.turn = kSidePlayer;
  game.trickStep = 2;
  // Suit 0 is led and the player holds the 9 of it, so only that card is legal, although it cannot
  // beat the queen. With suit 1 led, below, the player has none and may play either card.
  game.led = Id(12, 0);
  EXPECT_TRUE(game.PlayerMayPlay(0));
  EXPECT_FALSE(game.PlayerMayPlay(1));
  game.led = Id(12, 1);
  EXPECT_TRUE(game.PlayerMayPlay(0));
  EXPECT_TRUE(game.PlayerMayPlay(1));
}

// Whole games: the player plays its first legal card, the computer by its rules. Every move finds
// a card, the computer's suit counts agree with its hand after each card (also after it led the
// last card of a suit), and each game ends after 13 tricks with one winner.
TEST_F(TrickGameTest, WholeGamesEndAfterThirteenTricksWithOneWinner) {
  CTrickGame game;
  int voidedByLead = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    SeedGameRandom(seed);
    // One game object serves all 20 seeds. The check below that exactly one game has been won
    // relies on Reset clearing the tally each time.
    game.Reset(table());
    SelectAndSort(game);
    int tricksPlayed = 0;
    // The limit of 20 only ends the loop if the hands fail to shrink; a proper game stops at 13.
    while (game.playerCount > 0 && tricksPlayed < 20) {
      // Step 1 is the lead, step 2 the answer, and at 3 both cards lie on the table.
      while (game.trickStep < 3) {
        int index = -1;
        const int side = game.turn;
        if (side == kSideComputer) {
          index = game.ComputerChoice(table());
        } else {
          for (int i = 0; i < game.playerCount && index < 0; ++i)
            if (game.PlayerMayPlay(i)) index = i;
        }
        ASSERT_GE(index, 0) << "seed " << seed << " trick " << tricksPlayed;
        // Suit and step are taken before PlayCard, which removes the card from the hand and moves
        // the trick on.
        const int suit = CardSuitOfId(game.HandOf(side)[index]);
        const int leading = game.trickStep == 1;
        game.PlayCard(table(), side, index);
        const int32_t* hand = game.HandOf(side);
        const int held = static_cast<int>(
            std::count_if(hand, hand + game.CountOf(side), [&](int id) { return CardSuitOfId(id) == suit; }));
        ASSERT_EQ(game.suitCounts[side - 1][suit], held) << "seed " << seed;
        if (side == kSideComputer && leading && held == 0) ++voidedByLead;
      }
      // The trick is scored while its cards still lie there; clearing it then brings the step back
      // below 3 for the next lead.
      game.ResolveTrick();
      game.ClearTrick();
      ++tricksPlayed;
    }
    EXPECT_EQ(tricksPlayed, 13) << "seed " << seed;
    EXPECT_EQ(game.computerCount, 0);
    EXPECT_EQ(game.tricks[0] + game.tricks[1], 13);
    EXPECT_TRUE(game.gameOver);
    // Thirteen is odd, so the tricks can't be shared equally; the closest game is 7 to 6.
    EXPECT_EQ(game.result, game.tricks[0] > game.tricks[1] ? 1 : 2);
    EXPECT_EQ(game.gamesWon[0] + game.gamesWon[1], 1);
  }
  // Makes sure that the computer led the last card of a suit at least once in these games;
  // otherwise the count check above would never have met that case.
  EXPECT_GT(voidedByLead, 0);
}

}  // namespace
