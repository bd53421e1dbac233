#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BlocksTestSupport.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "HostBlit.h"
#include "HostFiles.h"
#include "HostSurface.h"
#include "Playfield.h"
#include "TileSet.h"
#include "TileSetArt.h"
#include "TileSetCatalogue.h"

namespace {

// The game object's figures over a main playfield that loads the generated art of two tile sets.
class CharacterPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok());
    art_.MakeSubfolders({"gfx"});
    ASSERT_TRUE(WriteTileSetArt(art_.folder(), 0));
    ASSERT_TRUE(WriteTileSetArt(art_.folder(), 1));
    home_ = HostCurrentFolder();
    ASSERT_TRUE(HostChangeFolder(art_.folder().c_str()));
    FillTileSetCatalogue();
    field_ = std::make_unique<CPlayfield>();
    game_ = std::make_unique<CGame>();
    game_->playfield = field_.get();
    ASSERT_EQ(field_->LoadTileSet(0), 1);
  }
  void TearDown() override {
    game_.reset();
    field_->FreeTileSet();
    field_.reset();
    HostChangeFolder(home_.c_str());
  }
  void Clear() { HostBlit(g_backBuffer, nullptr, nullptr, nullptr, kBlitFill, 0); }
  // The figures show the playfield's characters: the same surfaces, frame for frame.
  void ExpectFiguresAreThePlayfieldsCharacters() {
    for (int k = 0; k < kPieceTypes; ++k) {
      const Sprite& figure = game_->characterSprites[k].sprite;
      ASSERT_EQ(figure.frameCount, field_->CharacterSprites[k].frameCount) << k;
      for (int f = 0; f < figure.frameCount; ++f) ASSERT_EQ(figure.frames[f], field_->CharacterSprites[k].frames[f]);
    }
  }

  CHeadlessDisplay display_;
  CTempFolder art_{"figures"};
  std::string home_;
  std::unique_ptr<CPlayfield> field_;
  std::unique_ptr<CGame> game_;
};

TEST_F(CharacterPanelTest, FiguresAreBuiltAfterTheTileSetAndRebuiltAfterEveryLoad) {
  EXPECT_EQ(g_panelTileSet, -1);
  ASSERT_EQ(game_->BuildCharacterSprites(0), 1);
  EXPECT_EQ(g_panelTileSet, 0);
  ExpectFiguresAreThePlayfieldsCharacters();
  for (const CharacterSprite& figure : game_->characterSprites) EXPECT_EQ(figure.sprite.finished, kWalkPose);
  // Loading the same set again frees the surfaces the figures showed: both routines build them anew
  // before they draw, and the sanitizers would see a figure that still showed the old ones.
  StatsRecord stats = {};
  stats.score = 1234;
  for (int round = 0; round < 40; ++round) {
    field_->TileSet = round % 3 == 2 ? 1 : 0;
    ASSERT_EQ(field_->LoadTileSet(0), 1);
    EXPECT_EQ(g_panelTileSet, -1);
    Clear();
    if (round % 2)
      game_->AnimateCharacterSprite(round % 7, 100, 100, 20);
    else
      game_->DrawCharacterPanel(stats);
    EXPECT_EQ(g_panelTileSet, field_->TileSet);
    ExpectFiguresAreThePlayfieldsCharacters();
  }
  // Freed without a new load: the figures show nothing rather than freed surfaces.
  field_->FreeTileSet();
  game_->AnimateCharacterSprite(2, 100, 100, 20);
  for (const CharacterSprite& figure : game_->characterSprites) EXPECT_EQ(CurrentFrameSurface(&figure.sprite), nullptr);
}

TEST_F(CharacterPanelTest, ThePanelShowsTheScoreTheRowsAndTheCurrentPiecesFigure) {
  game_->BuildCharacterSprites(0);
  field_->CurrentPieceType = 4;
  StatsRecord stats = {};
  stats.score = 987;
  stats.rowsCleared = 12;
  Clear();
  game_->DrawCharacterPanel(stats);
  auto ink = [](int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) count += PixelAt(g_backBuffer, x, y) != 0;
    return count;
  };
  EXPECT_GT(ink(35, 25, 120, 55), 0);   // the score
  EXPECT_GT(ink(35, 60, 120, 90), 0);   // the rows
  EXPECT_GT(ink(20, 100, 140, 200), 0);  // the figure, 6 x 5 units of 20
  // The seven figures stand at their panel places afterwards.
  EXPECT_EQ(game_->characterSprites[0].sprite.y, 100);
  EXPECT_EQ(game_->characterSprites[6].sprite.y, 520);
}

TEST_F(CharacterPanelTest, AnAnimatedFigureOfAnyTypeNumberIsOneOfTheSeven) {
  game_->BuildCharacterSprites(0);
  for (int type : {-5, 0, 6, 7, 1000}) {
    Clear();
    EXPECT_EQ(game_->AnimateCharacterSprite(type, 300, 200, 10), 1);
    const int drawn = type < 0 ? 0 : type > 6 ? 6 : type;
    EXPECT_EQ(game_->characterSprites[drawn].sprite.x, 300) << type;
  }
}

TEST_F(CharacterPanelTest, FiguresFromTheImagePackOwnTheirPictures) {
  const int before = HostLiveSurfaceCount();
  ASSERT_EQ(game_->BuildCharacterSprites(1), 1);
  EXPECT_GT(HostLiveSurfaceCount(), before);
  for (int k = 0; k < kPieceTypes; ++k) {
    EXPECT_EQ(game_->characterSprites[k].sprite.frameCount, 36);
    EXPECT_NE(game_->characterSprites[k].sprite.frames[0], field_->CharacterSprites[k].frames[0]);
  }
  for (const BitmapFile& picture : g_packBitmaps) EXPECT_EQ(picture.pixels, nullptr);
  game_->ReleaseCharacterSprites();
  EXPECT_EQ(HostLiveSurfaceCount(), before);
}

}  // namespace
