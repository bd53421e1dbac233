// Pyramid: the pyramid's geometry at every display size, which card can be chosen, the pairs and
// kings that leave, the stock and its redeal, a chosen waste turned back, and a new deal while
// cards fly.
#include <gtest/gtest.h>

#include <vector>

#include "Pyramid.h"
#include "SolitaireTestSupport.h"

namespace {

int Id(int rank, int suit) { return CardIdOf(rank, suit); }

class PyramidTest : public CSolitaireTest<CPyramid> {
 protected:
  // A press on the part of place p's card that no later row covers.
  void ClickPlace(int p) { driver_.ClickAt(static_cast<int>(game_.places[p].x) + 25, static_cast<int>(game_.places[p].y) + 5); }
  void ClickStock() { driver_.ClickAt(table().deckStack.topCardX + 30, table().deckStack.topCardY + 50); }
  void ClickWaste() { driver_.ClickAt(game_.waste.drawnX + 30, game_.waste.drawnY + 50); }
  // The last row's places (21..27) hold these cards; the others keep theirs.
  void SetPlace(int p, int id) {
    game_.places[p].Clear();
    if (id >= 0) game_.places[p].Append(id);
  }
  void Land() { driver_.FramesUntil([&] {
    for (CCardHand* target : table().flightTargets)
      if (target) return false;
    return true;
  }); }
  std::vector<const CCardHand*> AllHands() {
    std::vector<const CCardHand*> hands{&game_.waste, &game_.discard};
    for (const CCardHand& place : game_.places) hands.push_back(&place);
    for (const CCardHand& flight : table().flightHands) hands.push_back(&flight);
    return hands;
  }
};

TEST(PyramidLayoutTest, RowsStartAtTheTriangleNumbersAndEveryCardLiesOverTheTwoBelowIt) {
  const int starts[kPyramidRows] = {0, 1, 3, 6, 10, 15, 21};
  for (int r = 0; r < kPyramidRows; ++r) EXPECT_EQ(PyramidRowStart(r), starts[r]);
  for (const auto& size : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
    CCardScene scene(size.first, size.second);
    ASSERT_TRUE(scene.ok());
    scene.table().LoadCardGraphics();
    CCardHand places[kPyramidPlaces];
    for (int p = 0; p < kPyramidPlaces; ++p) {
      int x = 0, y = 0;
      PyramidPlace(p, &x, &y);
      places[p].x = static_cast<float>(x);
      places[p].y = static_cast<float>(y);
      places[p].Append(p);
      EXPECT_LE(y + FullCardHeight(), static_cast<int>(576 * g_uiScale)) << p;
    }
    for (int r = 0; r + 1 < kPyramidRows; ++r) {
      for (int i = 0; i <= r; ++i) {
        const int p = PyramidRowStart(r) + i, below = PyramidRowStart(r + 1) + i;
        EXPECT_EQ(places[p].Overlaps(places[below]), 1) << size.first << " " << p;
        EXPECT_EQ(places[p].Overlaps(places[below + 1]), 1) << size.first << " " << p;
        if (i < r) {
          EXPECT_EQ(places[p].Overlaps(places[p + 1]), 0) << size.first << " " << p;
        }
      }
    }
    // The waste, grown to the whole stock, the stock and the discard stay inside the frame.
    EXPECT_LE(static_cast<int>(kPyramidWasteY * g_uiScale) + 23 * static_cast<int>(kPyramidWasteFan * g_uiScale) +
                  FullCardHeight(),
              static_cast<int>(576 * g_uiScale));
    EXPECT_LE(static_cast<int>(kPyramidDiscardX * g_uiScale) + FullCardWidth(), static_cast<int>(776 * g_uiScale));
  }
}

TEST_F(PyramidTest, TheDealLaysTwentyEightCardsAndLeavesTwentyFourInTheStock) {
  for (const CCardHand& place : game_.places) ASSERT_EQ(place.count, 1);
  EXPECT_EQ(kPlayingCards - table().nextCard, 24);
  EXPECT_EQ(game_.waste.x, kPyramidWasteX);
  EXPECT_EQ(game_.waste.y, kPyramidWasteY);
  EXPECT_EQ(game_.waste.fanDy, kPyramidWasteFan);
}

TEST_F(PyramidTest, ACardIsFreeOnceBothCardsOverItAreGone) {
  // Place 15 (row 5) lies under places 21 and 22 (row 6).
  driver_.MovePointer(static_cast<int>(game_.places[15].x) + 25, static_cast<int>(game_.places[15].y) + 5);
  EXPECT_EQ(game_.PointedPlace(), -1);
  SetPlace(21, -1);
  EXPECT_EQ(game_.PointedPlace(), -1);
  SetPlace(22, -1);
  EXPECT_EQ(game_.PointedPlace(), 15);
  // Over the free card's lower part, where it covers row 4's place 10 and 11, the free card wins.
  driver_.MovePointer(static_cast<int>(game_.places[15].x) + 25, static_cast<int>(game_.places[15].y) + 60);
  EXPECT_EQ(game_.PointedPlace(), 15);
}

TEST_F(PyramidTest, KingsLeaveAloneAndPairsWorthThirteenTogether) {
  const struct {
    const char* name;
    int first, second;
    bool removed;
  } cases[] = {{"an ace and a queen", Id(14, 0), Id(12, 2), true},
               {"a two and a jack", Id(2, 1), Id(11, 3), true},
               {"a six and a seven", Id(6, 2), Id(7, 0), true},
               {"a five and a seven", Id(5, 2), Id(7, 1), false}};
  for (const auto& c : cases) {
    game_.Reset(table());
    game_.Deal(table());
    SetPlace(21, c.first);
    SetPlace(27, c.second);
    driver_.Frame(false);
    ClickPlace(21);
    ClickPlace(27);
    Land();
    EXPECT_EQ(game_.places[21].count == 0 && game_.places[27].count == 0, c.removed) << c.name;
    EXPECT_EQ(game_.discard.count, c.removed ? 2 : 0) << c.name;
    EXPECT_EQ(game_.slots[0] != nullptr, !c.removed) << c.name;
  }
  // The five and seven stay chosen; a third card changes nothing; a chosen card lets go.
  SetPlace(24, Id(9, 0));
  ClickPlace(24);
  EXPECT_EQ(game_.slots[0], &game_.places[21]);
  EXPECT_EQ(game_.slots[1], &game_.places[27]);
  ClickPlace(21);
  EXPECT_EQ(game_.slots[0], nullptr);
  EXPECT_EQ(game_.slots[1], &game_.places[27]);
  // A king leaves as soon as it is chosen.
  SetPlace(22, Id(13, 1));
  ClickPlace(22);
  Land();
  EXPECT_EQ(game_.places[22].count, 0);
  EXPECT_EQ(game_.discard.Last(), Id(13, 1));
  EXPECT_EQ(game_.slots[1], &game_.places[27]);
}

TEST_F(PyramidTest, TheWastesTopCardPairsAndTheEmptyStockTakesTheWasteBackInOrder) {
  std::vector<int> turned;
  driver_.Frame(false);  // the stack's top card is placed by its first draw
  for (int i = 0; i < 24; ++i) {
    turned.push_back(table().deckOrder[table().nextCard]);
    ClickStock();
  }
  ASSERT_EQ(game_.waste.count, 24);
  EXPECT_EQ(game_.waste.Last(), turned.back());
  EXPECT_EQ(std::vector<int>(game_.waste.cards, game_.waste.cards + 24), turned);
  ClickStock();
  EXPECT_EQ(game_.waste.count, 0);
  EXPECT_EQ(table().nextCard, 28);
  ClickStock();
  ASSERT_EQ(game_.waste.count, 1);
  EXPECT_EQ(game_.waste.Last(), turned.front());
  // The waste's card and a pyramid card that make 13 leave together.
  game_.waste.cards[0] = Id(4, 1);
  SetPlace(25, Id(9, 3));
  ClickWaste();
  ClickPlace(25);
  Land();
  EXPECT_EQ(game_.waste.count, 0);
  EXPECT_EQ(game_.discard.count, 2);
}

TEST_F(PyramidTest, AChosenWasteTurnedBackIntoTheStockIsLetGo) {
  table().nextCard = kPlayingCards;
  game_.waste.Append(Id(5, 0));
  game_.waste.Append(Id(3, 1));
  driver_.Frame(false);
  ClickWaste();
  ASSERT_EQ(game_.slots[0], &game_.waste);
  ClickStock();
  EXPECT_EQ(game_.waste.count, 0);
  EXPECT_EQ(game_.slots[0], nullptr);
  // Whatever happens next, no slot reads a card from an empty hand.
  SetPlace(26, Id(10, 2));
  ClickPlace(26);
  for (int i = 0; i < 5; ++i) driver_.Frame(false);
  EXPECT_EQ(game_.places[26].count, 1);
  EXPECT_EQ(game_.discard.count, 0);
}

TEST_F(PyramidTest, ANewDealTakesBackTheCardsStillFlying) {
  SetPlace(23, Id(13, 2));
  ClickPlace(23);
  int flying = 0;
  for (CCardHand* target : table().flightTargets) flying += target == &game_.discard;
  ASSERT_EQ(flying, 1);
  RunClassicCardScreen(table(), game_, 1);
  driver_.Frame(false);
  ASSERT_EQ(game_.state, 2);
  Land();
  EXPECT_EQ(game_.discard.count, 0);
  for (int id = 0; id < kPlayingCards; ++id) EXPECT_LE(CountOfId(AllHands(), id), 1) << id;
}

}  // namespace
