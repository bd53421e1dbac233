// The card table: the card ids, the pictures LoadCardGraphics makes from the generated art (and
// without it), the card grid it shapes, the captions, and how a face-down card is drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "CardPictures.h"
#include "CardTestSupport.h"
#include "Display.h"
#include "GameFlow.h"
#include "Pixels.h"
#include "Playfield.h"

namespace {

TEST(CardIdTest, IdsNameTheSheetsRanksAndSuits) {
  struct Case {
    int id, rank, suit;
  };
  // The ids run in blocks of 13 per suit, ace first, and the ace ranks highest: 0 is rank 14 of
  // suit 2, 1 is rank 2, 12 is rank 13, and 13 starts suit 0 with its ace. The blocks follow the
  // suit order 2, 0, 1, 3. Ids 52 to 55 and negative ids have no rank or suit, told by 0 and -1.
  const Case cases[] = {{0, 14, 2},  {1, 2, 2},  {12, 13, 2}, {13, 14, 0}, {26, 14, 1},
                        {39, 14, 3}, {51, 13, 3}, {52, 0, -1}, {55, 0, -1}, {-1, 0, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CardRankOfId(c.id), c.rank) << "id " << c.id;
    EXPECT_EQ(CardSuitOfId(c.id), c.suit) << "id " << c.id;
  }
  // CardIdOf must undo the other two for each playing card, so a change to the block order has to
  // be made on both sides.
  for (int id = 0; id < kPlayingCards; ++id) EXPECT_EQ(CardIdOf(CardRankOfId(id), CardSuitOfId(id)), id);
  // The ace is only rank 14, so rank 1 names no card; suits end at 3.
  EXPECT_EQ(CardIdOf(1, 0), -1);
  EXPECT_EQ(CardIdOf(14, 4), -1);
}

TEST(CardIdTest, IdsOutsideTheCardsReachNoCard) {
  CCardTable* table = new CCardTable;  // several megabytes: on the heap, as the start-up makes it
  g_publishedCards = table->cards;
  // Id 55 is the last entry of the array, so 55 and 56 test both sides of the upper bound.
  EXPECT_EQ(CardById(55), &table->cards[55]);
  EXPECT_EQ(CardById(56), nullptr);
  EXPECT_EQ(CardById(-1), nullptr);
  // An id that reaches no card counts as face up.
  EXPECT_EQ(CardFaceUp(1000), 1);
  // Deleting the table also clears the published pointer, so later lookups do not reach freed
  // cards.
  delete table;
  EXPECT_EQ(g_publishedCards, nullptr);
}

// Only the TEST_P below runs at the sizes given to this fixture. The plain TESTs that share its
// name do not use it and run once each.
class CardGraphicsTest : public ::testing::TestWithParam<int> {};

TEST_P(CardGraphicsTest, LoadCutsEveryCardAndShapesTheCardGrid) {
  const int width = GetParam(), height = width * 3 / 4;
  CCardScene scene(width, height);
  ASSERT_TRUE(scene.ok());
  CCardTable& table = scene.table();
  // Checked before the load, so that the 6 expected further down is known to come from
  // LoadCardGraphics.
  EXPECT_EQ(table.deckStack.cardsShown, 0);
  table.LoadCardGraphics();

  // The sizes are cut down to whole pixels after scaling; at scale 1 a card is 60 x 100.
  const int cardWidth = static_cast<int>(60 * g_uiScale), cardHeight = static_cast<int>(100 * g_uiScale);
  for (int id = 0; id < kCardCount; ++id) {
    const Sprite& face = table.cardFaces[id];
    // An assertion that stops the test, because FramePixels gives an empty vector for a sprite
    // without a frame and the pixel checks below index into it.
    ASSERT_NE(CurrentFrameSurface(&face), nullptr) << "card " << id;
    EXPECT_EQ(face.width, cardWidth);
    EXPECT_EQ(face.height, cardHeight);
    EXPECT_EQ(table.cards[id].piece.Character.templateSprite, &face);
    EXPECT_EQ(table.cards[id].piece.Type, kCardDisplayFull);
    EXPECT_EQ(table.cards[id].piece.Playfield, &g_playfield);
  }
  for (int id = 0; id < kPlayingCards; ++id) {
    EXPECT_EQ(table.cards[id].rank, CardRankOfId(id));
    EXPECT_EQ(table.cards[id].suit, CardSuitOfId(id));
    // The face's corner is rounded off (the key), its middle is card.
    const std::vector<uint16_t> pixels = FramePixels(table.cardFaces[id]);
    EXPECT_EQ(pixels.front(), kCardKey) << "card " << id;
    // The pixels lie row by row, so half the count is the start of the middle row and half a width
    // more is the card's centre: at 60 x 100 that is 3000 + 30, row 50, column 30.
    EXPECT_NE(pixels[pixels.size() / 2 + cardWidth / 2], kCardKey) << "card " << id;
  }
  EXPECT_EQ(table.cards[kCardMarker].piece.IsShadow, 1);
  EXPECT_EQ(table.cards[kCardRefused].piece.IsShadow, 60);
  EXPECT_EQ(table.cards[kCardEmptyPile].piece.IsShadow, 0);

  EXPECT_EQ(g_playfield.Columns, 42);
  EXPECT_EQ(g_playfield.Rows, 38);
  EXPECT_EQ(g_playfield.OriginX, 0);
  EXPECT_EQ(g_playfield.OriginY, 0);
  // At scale 1 a cell is 20 pixels, so a 60 x 100 card covers 3 x 5 cells.
  EXPECT_EQ(g_playfield.CellSize, static_cast<int>(20 * g_uiScale));
  EXPECT_EQ(table.deckStack.cardsShown, 6);
  EXPECT_EQ(table.deckStack.cardPicture, &table.cardFaces[kCardBack]);
  EXPECT_EQ(g_publishedCards, table.cards);
}

INSTANTIATE_TEST_SUITE_P(DisplaySizes, CardGraphicsTest, ::testing::Values(640, 800, 1024));

TEST(CardGraphicsTest, TheCardGamesHaveTheirOwnOptions) {
  CCardScene scene;
  scene.table().LoadCardGraphics();
  // The options are read through the playfield, so loading the card graphics must have given it a
  // settings object before the values can be compared.
  ASSERT_NE(g_playfield.Settings, nullptr);
  const GameSettings& s = *g_playfield.Settings;
  EXPECT_FLOAT_EQ(s.TurnSpeed, 2.0f);
  EXPECT_EQ(s.SoftDropSpeed, 10);
  EXPECT_FLOAT_EQ(s.SideSpeed, 6.0f);
  EXPECT_EQ(s.ShadowMode, 0);
  EXPECT_EQ(s.RestartCellAnimation, 1);
  EXPECT_EQ(s.FreeMove, 1);
  EXPECT_EQ(s.ColumnWrap, 0);
  EXPECT_EQ(s.AutoAlign, 0);
  EXPECT_FLOAT_EQ(s.FallSpeed, 1.0f);
  EXPECT_FLOAT_EQ(s.TileAnimationSpeed, 2.0f);
  EXPECT_EQ(s.OptionsPageFlag, 1);
  EXPECT_EQ(s.Seats, 1);
}

// Cards 54 and 55 are made card-sized whatever the sheet holds, and every card draws without its
// pictures.
TEST(CardGraphicsTest, PlainCardsStandWithAndWithoutTheArt) {
  for (CardArt art : {CardArt::kGenerated, CardArt::kMissing}) {
    CCardScene scene(800, 600, art);
    CCardTable& table = scene.table();
    table.LoadCardGraphics();
    const std::vector<uint16_t> red = FramePixels(table.cardFaces[kCardRefused]);
    // The display is 800 wide, which is scale 1. The size is asserted first because all_of is true
    // for an empty picture.
    ASSERT_EQ(red.size(), 60u * 100u);
    EXPECT_TRUE(std::all_of(red.begin(), red.end(), [](uint16_t p) { return p == 0xF800; }));
    const std::vector<uint16_t> grey = FramePixels(table.cardFaces[kCardEmptyPile]);
    ASSERT_EQ(grey.size(), 60u * 100u);
    // Stepping x by 59 visits just columns 0 and 59, the left and right edges; the top two rows
    // have their own colour there.
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 60; x += 59) EXPECT_EQ(grey[y * 60 + x], y < 2 ? 0x2945 : 0x7BCF) << x << ", " << y;
    // Nothing is compared from here on: the draws only have to get through, in the second round
    // with every picture file missing.
    for (CCard& card : table.cards) {
      card.PlaceAt(100, 100);
      card.Draw(table.cards);
    }
    table.DrawBackdrop();
    table.DrawTableBackground();
  }
}

// The table background is the second background's picture, built before the loaded pixels went.
TEST(CardGraphicsTest, BothBackgroundsHoldTheTablePicture) {
  CCardScene scene;
  CCardTable& table = scene.table();
  table.LoadCardGraphics();
  const std::vector<uint16_t> second = FramePixels(table.secondBackground);
  // Without this size check two missing pictures would both be empty and compare equal, and
  // none_of would hold as well.
  ASSERT_EQ(second.size(), 800u * 600u);
  EXPECT_EQ(FramePixels(table.tableBackground), second);
  EXPECT_TRUE(std::none_of(second.begin(), second.end(), [](uint16_t p) { return p == 0; }));
  EXPECT_EQ(table.dominoBoard.leaveButton.x, 670);
  EXPECT_EQ(table.dominoBoard.leaveButton.y, 5);
  EXPECT_EQ(FramePixels(table.dominoBoard.scoreStrip).size(), 660u * 68u);
  EXPECT_EQ(FramePixels(table.dominoBoard.scoreSeparator).size(), 4u * 69u);
  EXPECT_EQ(FramePixels(table.pileFrame).size(), 512u * 512u);
}

TEST(CardGraphicsTest, CaptionsAreCentredAcrossTheFrame) {
  for (int width : {640, 1024}) {
    // The captions are slots of the game object's text layer, so this scene needs a game.
    CCardScene scene(width, width * 3 / 4, CardArt::kGenerated, true);
    scene.table().LoadCardGraphics();
    CTextLayer& captions = scene.game()->textLayers[kTextCaption];
    for (int slot = 0; slot < 8; ++slot) {
      const TextSlot& caption = *captions.slots[slot];
      ASSERT_EQ(caption.shown, 1) << slot;
      EXPECT_EQ(captions.slotEnabled[slot], 1);
      // x = (760 - text width) / 2 + 20 in design units; the box is 400 x 100 with the text 5 in.
      const int textWidth = captions.TextWidth(CardCaption(slot), captions.slotTextSize);
      // Each design length is cut to whole pixels before the sum. At a scale of 1.28, 760 and 20
      // become 972 and 25, so a text 100 wide starts at (972 - 100) / 2 + 25 = 461.
      EXPECT_EQ(caption.x, (static_cast<int>(760 * g_uiScale) - textWidth) / 2 + static_cast<int>(20 * g_uiScale));
      // The box keeps its 400 x 100 at both widths; it is not scaled.
      EXPECT_EQ(caption.width, 400);
      EXPECT_EQ(caption.height, 100);
    }
    EXPECT_EQ(captions.slotEnabled[8], 0);
  }
}

// A face-down card is drawn as the back at its place: the back takes the card's position block.
TEST(CardDrawTest, FaceDownCardMovesTheBackToItsPlace) {
  CCardScene scene;
  CCardTable& table = scene.table();
  table.LoadCardGraphics();
  CCard& card = table.cards[7];
  card.faceUp = 0;
  card.PlaceAt(130, 245);
  // A marker away from the pixel position: finding it on the back shows that more of the position
  // block than the place was copied.
  card.piece.PositionWords[3] = 77;
  FillSurface(g_backBuffer, 0, nullptr);
  card.Draw(table.cards);
  // The back is one shared entry of the card array, so after a draw it stands where the last
  // face-down card was drawn.
  int x = 0, y = 0;
  CardPlace(table.cards[kCardBack], &x, &y);
  EXPECT_EQ(x, 130);
  EXPECT_EQ(y, 245);
  EXPECT_EQ(table.cards[kCardBack].piece.PositionWords[3], 77);
  // What was drawn is the back's picture, not the face's.
  const std::vector<uint16_t> back = FramePixels(table.cardFaces[kCardBack]);
  // The middle of the card is compared, row 50 and column 30 of the back, which lands at display
  // pixel (160, 295).
  EXPECT_EQ(PixelAt(g_backBuffer, 130 + 30, 245 + 50), back[50 * 60 + 30]);
}

}  // namespace
