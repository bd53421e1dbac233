// The built-in scenes, the star field and the random background, with the game's own art.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BackdropSupport.h"
#include "Display.h"
#include "GameFlow.h"
#include "HostSurface.h"
#include "Random.h"

namespace {

// Builds the built-in scenes, the star field and the random background on a real back buffer and
// checks them through sprite positions, sampled pixels, sound request words and the count of live
// surfaces. A test makes a fixture of the wanted screen size, sets board and scroll on its options
// and field, builds a scene with Show or SetupStarfield, then draws and inspects. Counts taken
// before and after a Release show whether pictures were freed. The random seed is set before each
// test, so results that depend on chance repeat.
class BackdropScenesTest : public ::testing::Test {
 protected:
  void SetUp() override { SeedGameRandom(3); }
  std::unique_ptr<CBackdropFixture> Fixture(int width = 800, int height = 600) {
    return std::make_unique<CBackdropFixture>(width, height, GeneratedArtFolder());
  }
  // Build is not passed a scene number, so mode must be set before it. The old scene is released
  // first, which lets a test call this repeatedly without piling up surfaces.
  static void Show(CBackdrop& backdrop, int mode) {
    backdrop.Release(0, -1);
    backdrop.mode = mode;
    backdrop.Build(-1, 0, -1);
  }
};

TEST_F(BackdropScenesTest, EveryScenePlacesItselfRoundTheWellAtEverySizeAndBoardAndLeavesNothing) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{640, 480}, Size{800, 600}, Size{1024, 768}}) {
    auto fixture = Fixture(size.width, size.height);
    CBackdrop& backdrop = fixture->backdrop();
    CPlayfield& field = fixture->field();
    // Taken before the first scene is built and compared after the last Release, so one surface
    // leaked by any board or scene at this size shows.
    const int surfaces = HostLiveSurfaceCount();
    for (int board = 0; board <= 2; ++board) {
      fixture->options().BoardHeight = board;
      // Boards 0, 1 and 2 give 28, 38 and 48 rows. The option and the row count are set together,
      // before Show, because the well's bottom edge is checked against Rows.
      field.Rows = 28 + 10 * board;
      for (int mode = 0; mode < kBuiltInScenes; ++mode) {
        Show(backdrop, mode);
        const int wellRight = field.OriginX + field.CellSize * field.Columns;
        EXPECT_EQ(backdrop.builtWell.left, field.OriginX) << mode;
        EXPECT_EQ(backdrop.builtWell.right, wellRight) << mode;
        EXPECT_EQ(backdrop.builtWell.bottom, field.OriginY + field.CellSize * field.Rows) << mode;
        EXPECT_NE(backdrop.panel.frames[0], nullptr);
        // The scene covers the whole screen with its colours and pictures.
        FillPixels(g_backBuffer, 0x0001);
        // The buffer was filled with a marker colour; a sampled pixel that still has it after
        // three frames was never painted.
        for (int frame = 0; frame < 3; ++frame) backdrop.Draw(1);
        int untouched = 0;
        for (int y = 0; y < size.height; y += 7)
          for (int x = 0; x < size.width; x += 7) untouched += PixelAt(g_backBuffer, x, y) == 0x0001;
        EXPECT_EQ(untouched, 0) << size.width << " board " << board << " scene " << mode;
        // Inside the well the scene is dark: the pieces must stand out.
        int brightness = 0;
        for (int y = 0; y < 40; ++y)
          for (int x = 0; x < 40; ++x) {
            const uint16_t inside = PixelAt(g_backBuffer, field.OriginX + 40 + x, field.OriginY + 200 + y);
            // Splits a 5-6-5 pixel and halves the six-bit green, so each channel runs from 0 to 31
            // and white adds 31 + 31 + 31 = 93.
            brightness += (inside >> 11) + ((inside >> 5) & 0x3F) / 2 + (inside & 0x1F);
          }
        // 1600 is the 40 x 40 pixels sampled, so the average must stay below 30 of 93.
        EXPECT_LT(brightness / 1600, 30) << size.width << " scene " << mode;
      }
    }
    backdrop.Release(0, -1);
    EXPECT_EQ(HostLiveSurfaceCount(), surfaces) << size.width;
  }
}

TEST_F(BackdropScenesTest, TheSkyAndItsMirrorLeaveNoGapAsTheyDrift) {
  auto fixture = Fixture();
  CBackdrop& backdrop = fixture->backdrop();
  Show(backdrop, kSceneMeadow);
  backdrop.sceneSettings[kSkyDrift] = 40;
  const int w = backdrop.sprites[0].width;
  ASSERT_EQ(w, 800);
  for (int frame = 0; frame < 400; ++frame) {
    backdrop.Draw(1);
    // The two pictures must lie exactly one width apart, with one edge at or left of 0 and the
    // other at or right of it. At -300 and 500, for example, they cover -300 to 1300, which
    // contains the 800-pixel screen.
    const int a = backdrop.sprites[0].x, b = backdrop.sprites[1].x;
    ASSERT_EQ(std::abs(a - b), w) << frame;
    ASSERT_LE(std::min(a, b), 0) << frame;
    ASSERT_GE(std::max(a, b), 0) << frame;
  }
  // Drifting the other way wraps as well.
  backdrop.sceneSettings[kSkyDrift] = -40;
  for (int frame = 0; frame < 400; ++frame) {
    backdrop.Draw(1);
    ASSERT_LE(std::min(backdrop.sprites[0].x, backdrop.sprites[1].x), 0) << frame;
  }
}

TEST_F(BackdropScenesTest, TheWorksWallFollowsTheWellAndCanBeSwitchedOff) {
  auto fixture = Fixture();
  CBackdrop& backdrop = fixture->backdrop();
  CPlayfield& field = fixture->field();
  fixture->options().BoardHeight = 1;
  field.Rows = 38;
  // Deliberately beyond the ten rows that a 38-row board has over a 28-row one, so the limit on
  // following is exercised.
  field.ScrollRow = 14;
  Show(backdrop, kSceneWorks);
  // The wall starts at y 100 and has followed the view ten rows (at most) down the well.
  const int period = 2 * backdrop.sprites[1].height;
  // In C++ the remainder of a negative number is negative, so the period is added before the
  // second remainder. With a period of 600, -100 becomes 500.
  EXPECT_EQ(backdrop.layerY[0], ((100 - 10 * field.CellSize) % period + period) % period);
  const int before = backdrop.layerY[0];
  // The first argument matters: with 1 the wall moves up by 7 pixels, while the call with 3 below
  // leaves it where it was.
  backdrop.ScrollWithWell(1, 7);
  EXPECT_EQ(backdrop.layerY[0], ((before - 7) % period + period) % period);
  backdrop.ScrollWithWell(3, 7);
  EXPECT_EQ(backdrop.layerY[0], ((before - 7) % period + period) % period);

  FillPixels(g_backBuffer, 0x0001);
  backdrop.Draw(1);
  const uint16_t wall = PixelAt(g_backBuffer, 20, 20);
  // The value 4 hides the wall. The buffer is not cleared in between, so finding the ground colour
  // at the same point shows that Draw repaints the ground itself.
  backdrop.sceneSettings[kLayerToggle] = 4;
  backdrop.Draw(1);
  EXPECT_NE(PixelAt(g_backBuffer, 20, 20), wall);
  EXPECT_EQ(PixelAt(g_backBuffer, 20, 20), Packed(kSceneGroundColours[kSceneWorks]));
  // Other scenes are placed from the scroll alone: the camera's scroll does not move them again.
  Show(backdrop, kSceneMeadow);
  const int sky = backdrop.sprites[3].y;
  backdrop.ScrollWithWell(1, 9);
  EXPECT_EQ(backdrop.sprites[3].y, sky);
}

TEST_F(BackdropScenesTest, ScenesFollowTheTallWellsScroll) {
  auto fixture = Fixture();
  CBackdrop& backdrop = fixture->backdrop();
  CPlayfield& field = fixture->field();
  fixture->options().BoardHeight = 2;
  field.Rows = 48;
  for (int mode = 0; mode < kBuiltInScenes; ++mode) {
    Show(backdrop, mode);
    // Draws once unscrolled to get the base positions; the second Draw must shift them by five
    // rows and four pixels, 104 with 20-pixel cells.
    backdrop.Draw(1);
    std::vector<int> ys;
    for (int i = 0; i < 8; ++i) ys.push_back(backdrop.sprites[i].y);
    field.ScrollRow = 5;
    field.ScrollSubY = 4;
    backdrop.Draw(1);
    for (int i = 0; i < 8; ++i) {
      // Sprites not marked as following the well are left out, since they need not move with it.
      if (backdrop.sceneFollows[i]) {
        EXPECT_EQ(backdrop.sprites[i].y, ys[i] - 5 * field.CellSize - 4) << mode << " " << i;
      }
    }
    if (mode != kSceneReef) {
      EXPECT_EQ(backdrop.wellRect.top, field.OriginY - 5 * field.CellSize - 4) << mode;
    }
    // Back to no scroll, or the next scene's base positions would already be shifted.
    field.ScrollRow = field.ScrollSubY = 0;
  }
}

TEST_F(BackdropScenesTest, AmbientLoopsStartWithTheirSceneAndStopWhenItGoes) {
  auto fixture = Fixture();
  CBackdrop& backdrop = fixture->backdrop();
  // The request words act as a mailbox: the backdrop writes to them and the test clears them,
  // taking the place of whoever consumes the requests.
  int32_t* requests = fixture->options().SoundRequest;
  struct Case {
    int mode, word;
  };
  for (const Case& c : {Case{kSceneMeadow, kSoundBackdropLoop}, Case{kSceneReef, kSoundBackdropLoopB},
                        Case{kSceneAlpine, kSoundBackdropLoop}, Case{kSceneNight, kSoundBackdropLoopC}}) {
    Show(backdrop, c.mode);
    // Cleared after Show, because releasing the previous scene may have posted a stop; the start
    // must come from the first Draw.
    requests[c.word] = 0;
    backdrop.Draw(1);
    EXPECT_EQ(requests[c.word], kRequestStart) << c.mode;
    requests[c.word] = 0;
    backdrop.Draw(1);
    EXPECT_EQ(requests[c.word], 0) << c.mode << ": asked twice";
    backdrop.Release(0, -1);
    EXPECT_EQ(requests[c.word], kRequestStop) << c.mode;
    requests[c.word] = 0;
  }
  // The scene comes back with its loop.
  Show(backdrop, kSceneReef);
  // The earlier Release must also have reset the note that the loop was started, or this Draw
  // would ask for nothing.
  backdrop.Draw(1);
  EXPECT_EQ(requests[kSoundBackdropLoopB], kRequestStart);
}

TEST_F(BackdropScenesTest, TheStarFieldsTilesTablesAndRectangles) {
  auto fixture = Fixture();
  CBackdrop& backdrop = fixture->backdrop();
  for (int fullHeight : {0, 1}) {
    // Set before SetupStarfield, which sizes the upper rectangle by it: 600 high when set,
    // otherwise 300. The lower one starts at 300 either way.
    g_starFieldFullHeight = fullHeight;
    ASSERT_EQ(backdrop.SetupStarfield(), 1);
    EXPECT_EQ(backdrop.mode, kModeStarField);
    for (int a = 0; a < kStarArrays; ++a)
      for (int row = 0; row < kLayerTileKinds; ++row)
        for (int k = 0; k < kLayerTileRecords; ++k) {
          const Sprite& tile = backdrop.starTiles[a][row][k];
          // Record k keeps to its own stretch across: for k = 3, dx is 72 to 103, or 72 to 95 in
          // array 2.
          ASSERT_GE(tile.dx, 24 * k);
          ASSERT_LE(tile.dx, 24 * k + (a == 2 ? 23 : 31));
          ASSERT_GE(tile.dy, 0);
          ASSERT_LE(tile.dy, 239);
          ASSERT_EQ(tile.tileFlag, 1);
          ASSERT_GE(tile.frame, 0);
          ASSERT_LT(tile.frame, kStarPictures);
          ASSERT_TRUE(tile.flags & kSpriteShallowCopy);
        }
    for (int layer : {2, 3, 4, 9, 10, 11, 12, 14})
      for (int cell = 0; cell < 25; ++cell) ASSERT_EQ(backdrop.tileLayers[layer].tiles[cell], backdrop.tileLayers[1].tiles[cell]);
    EXPECT_EQ(backdrop.starRectUpper.bottom, fullHeight ? 600 : 300);
    EXPECT_EQ(backdrop.starRectLower.top, 300);
    EXPECT_EQ(backdrop.starRectLower.right, 800);
  }
  // A global outlives the fixture, so it is put back for later tests.
  g_starFieldFullHeight = 0;
  // The stars show where the layers are drawn.
  FillPixels(g_backBuffer, 0);
  backdrop.DrawLayers(1, 1);
  int lit = 0;
  for (int y = 0; y < 600; y += 2)
    for (int x = 0; x < 800; x += 2) lit += PixelAt(g_backBuffer, x, y) != 0;
  EXPECT_GT(lit, 100);
  EXPECT_EQ(g_starFieldShown, 1);
  EXPECT_EQ(g_layerSpeed, backdrop.sceneSettings[kLayerSpeed]);
  const int surfaces = HostLiveSurfaceCount();
  backdrop.Release(0, -1);
  // The tiles are shallow copies and own no surfaces, so releasing frees just the star pictures
  // they share.
  EXPECT_EQ(HostLiveSurfaceCount(), surfaces - kStarPictures);
}

TEST_F(BackdropScenesTest, TheStarLayersScrollInTheirDirections) {
  auto fixture = Fixture();
  CBackdrop& backdrop = fixture->backdrop();
  backdrop.SetupStarfield();
  // Packs each layer's place into one number, x 12 and y 34 giving 12034, so a move on either axis
  // can be counted. Set 1 uses layers 0 to 3, set 2 layers 9 to 12.
  auto positions = [&](int set) {
    std::vector<int> p;
    for (int layer : set == 1 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{9, 10, 11, 12})
      p.push_back(backdrop.layerX[layer] * 1000 + backdrop.layerY[layer]);
    return p;
  };
  struct Case {
    int direction, moved;
  };
  for (int set : {1, 2}) {
    // Directions 0, 5 and 7 stand still, 1 and 2 move three layers and leave the set's first in
    // place, and 3, 4 and 6 move all four.
    for (const Case& c : {Case{0, 0}, Case{5, 0}, Case{7, 0}, Case{1, 3}, Case{2, 3}, Case{3, 4}, Case{4, 4}, Case{6, 4}}) {
      const std::vector<int> before = positions(set);
      for (int frame = 0; frame < 30; ++frame) backdrop.ScrollLayers(c.direction, 60.0f, set);
      const std::vector<int> after = positions(set);
      int moved = 0;
      for (size_t i = 0; i < before.size(); ++i) moved += before[i] != after[i];
      EXPECT_EQ(moved, c.moved) << "set " << set << " direction " << c.direction;
      if (c.direction == 1 || c.direction == 2) {
        EXPECT_EQ(after[0], before[0]);
      }
    }
  }
  // Direction 6 moves every layer on both axes.
  const int x = backdrop.layerX[2], y = backdrop.layerY[2];
  for (int frame = 0; frame < 30; ++frame) backdrop.ScrollLayers(6, 60.0f, 1);
  EXPECT_NE(backdrop.layerX[2], x);
  EXPECT_NE(backdrop.layerY[2], y);
  // A set number other than 1 or 2 is accepted and still returns 1.
  EXPECT_EQ(backdrop.ScrollLayers(1, 60.0f, 3), 1);
}

TEST_F(BackdropScenesTest, TheRandomBackgroundIsMadeAnewWithoutGrowing) {
  for (int width : {800, 1024}) {
    auto fixture = Fixture(width, width * 3 / 4);
    CBackdrop& backdrop = fixture->backdrop();
    backdrop.SetupStarfield();
    const int surfaces = HostLiveSurfaceCount();
    int wholes = 0;
    for (int call = 0; call < 100; ++call) {
      std::vector<int> frames;
      for (const Sprite& tile : backdrop.starTiles[0][0]) frames.push_back(tile.frame);
      const int result = backdrop.ComposeRandomBackground(0);
      // A result of 0 is one of two outcomes chosen at random; the wide bounds of 20 and 80 in 100
      // calls check that both occur often.
      wholes += result == 0;
      EXPECT_EQ(backdrop.fullPictureLoaded, 1);
      EXPECT_EQ(backdrop.fullPicture.width, width);
      // Without the flag the star tiles keep their frames.
      std::vector<int> after;
      for (const Sprite& tile : backdrop.starTiles[0][0]) after.push_back(tile.frame);
      ASSERT_EQ(after, frames);
      // One surface above the base count on each call: the new picture replaces the old one
      // instead of adding to it.
      ASSERT_EQ(HostLiveSurfaceCount(), surfaces + 1) << call;
    }
    EXPECT_GT(wholes, 20);
    EXPECT_LT(wholes, 80);
    EXPECT_EQ(backdrop.DrawFullPicture(nullptr), 1);
    backdrop.ComposeRandomBackground(1);
    EXPECT_EQ(backdrop.FreeFullPicture(), 1);
    EXPECT_EQ(backdrop.fullPictureLoaded, 0);
    // The base count was taken after the star field was set up, so freeing the full picture must
    // leave the star pictures alone.
    EXPECT_EQ(HostLiveSurfaceCount(), surfaces);
  }
  // With the small graphics nothing is made, drawn or freed.
  auto fixture = Fixture(640, 480);
  const int surfaces = HostLiveSurfaceCount();
  // At 640 x 480 composing still returns 1 but makes no surface, so drawing and freeing then
  // return 0.
  EXPECT_EQ(fixture->backdrop().ComposeRandomBackground(1), 1);
  EXPECT_EQ(HostLiveSurfaceCount(), surfaces);
  EXPECT_EQ(fixture->backdrop().DrawFullPicture(nullptr), 0);
  EXPECT_EQ(fixture->backdrop().FreeFullPicture(), 0);
}

}  // namespace
