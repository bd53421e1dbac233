// The front end's pictures: what the loaders make, at which size, and that everything they make
// goes again, however often they run.
#include <gtest/gtest.h>

#include <filesystem>

#include "ArrowSprites.h"
#include "FlowWords.h"
#include "FrontEndLayout.h"
#include "FrontEndPictures.h"
#include "FrontEndTestSupport.h"
#include "GameFlow.h"
#include "HostCursor.h"
#include "HostSurface.h"
#include "Playfield.h"

namespace {

// The scene built with 1 already has its pictures loaded, so this test only compares the sprites
// with the cut and place tables.
TEST(FrontEndGraphics, TheLoadersMakeEverySpriteOfTheTables) {
  CFrontEndScene scene(1);
  ASSERT_TRUE(scene.ok());
  CFrontEnd& front = scene.front();
  // A cut names its sprite by index, so the order of the table need not be that of the buttons.
  for (const SheetCut& cut : kButtonCutsA) {
    const Sprite& sprite = front.OptionButtons[cut.sprite];
    EXPECT_EQ(sprite.frameCount, cut.frames) << "button " << cut.sprite;
    EXPECT_EQ(sprite.width, cut.width) << "button " << cut.sprite;
    EXPECT_EQ(sprite.height, cut.height) << "button " << cut.sprite;
  }
  for (int n = 0; n < 20; ++n) {
    EXPECT_EQ(front.OptionButtons[10 + n].width, kPlayerButtonWidths[n]);
    EXPECT_EQ(front.OptionButtons[10 + n].frameCount, 2);
  }
  EXPECT_EQ(front.OptionButtons[kBackButton].width, 65);
  EXPECT_EQ(front.OptionButtons[kSliderKnobA].frameCount, 1);
  EXPECT_NE(front.OptionButtons[kSliderKnobA].flags & kSpriteStill, 0u);
  for (const Sprite& toggle : front.OptionToggles) EXPECT_EQ(toggle.frameCount, 3);
  // Sprite 0 has no entry in kWeightButtonCuts, so sprite s is compared with cut s - 1 and sprite
  // 0 is checked on its own below.
  for (int s = 1; s < kWeightPageSpriteCount; ++s) {
    EXPECT_EQ(front.WeightPageSprites[s].frameCount, kWeightButtonCuts[s - 1].frames) << "weight sprite " << s;
    EXPECT_EQ(front.WeightPageSprites[s].width, kWeightButtonCuts[s - 1].width);
  }
  EXPECT_EQ(front.WeightPageSprites[0].width, 160);
  EXPECT_EQ(front.WeightPageSprites[0].height, 120);
  EXPECT_EQ(front.ControlsButtons[0].frameCount, 4);
  EXPECT_EQ(front.TileIcons[4].width, 16);
  EXPECT_EQ(ArrowSprites[kArrowUp].width, 27);
  // The marks: one picture each, its copies only pointing at it.
  EXPECT_EQ(front.StepMarksA[0].width, 20);
  EXPECT_NE(front.StepMarksA[2].flags & kSpriteShallowCopy, 0u);
  // The same surface pointer, not an equal picture: copies differ in place but share the frames of
  // entry 0.
  EXPECT_EQ(front.StepMarksA[2].frames[0], front.StepMarksA[0].frames[0]);
  EXPECT_NE(front.StepMarksA[2].x, front.StepMarksA[0].x);
  EXPECT_EQ(front.SmallMarksB[3].frames[0], front.SmallMarksB[0].frames[0]);
  // The backgrounds cover the display, the profile icon has its two frames.
  EXPECT_EQ(front.MenuBackground.width, 800);
  EXPECT_EQ(front.OptionsBackground.height, 600);
  EXPECT_EQ(front.ProfileIcon.frameCount, 2);
  // Each sprite stands at its design place.
  EXPECT_EQ(front.ControlsButtons[4].x, kControlsButtonPlaces[4].x);
  EXPECT_EQ(front.OptionButtons[14].x, OptionButtonPlace(14).x);
  // A button's see-through corner is the key 255; its face is not.
  const HostSurface* frame = front.OptionButtons[0].frames[0];
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->colourKey, 255);
  EXPECT_EQ(frame->pixels[0], 255);
  // The pitch counts bytes and a pixel takes two, so pitch / 2 is the pixels of one row; the index
  // is the middle pixel of the face.
  EXPECT_NE(frame->pixels[(frame->pitch / 2) * (frame->height / 2) + frame->width / 2], 255);
}

TEST(FrontEndGraphics, SmallGraphicsShrinkTheSpritesNotTheCuts) {
  CFrontEndScene scene(0, 640, 480);
  ASSERT_TRUE(scene.ok());
  std::filesystem::create_directory_symlink(GeneratedArtFolder(), scene.folder().Path("gfx"));
  // Set before the loaders run, because they choose the sprite sizes while loading.
  g_smallGraphics = 1;
  CFrontEnd& front = scene.front();
  front.LoadButtons();
  front.LoadBackgrounds(1, 1);
  // Sizes shrink to four fifths, as 640 is to 800: the weight page's sprite 0 goes from 160 to 128
  // wide. The number of frames stays the same.
  EXPECT_EQ(front.OptionButtons[9].width, 168);
  EXPECT_EQ(front.OptionButtons[9].height, 36);
  EXPECT_EQ(front.OptionButtons[9].frameCount, 6);
  EXPECT_EQ(front.ControlsButtons[8].width, 60);
  EXPECT_EQ(front.WeightPageSprites[0].width, 128);
  EXPECT_EQ(front.MenuLayoutWidth, 408);
  EXPECT_EQ(front.MenuLayoutHeight, 16);
  EXPECT_EQ(front.MenuBackground.width, 640);
  // The whole button was cut (its right edge shows the rim, not the next cell's border).
  const HostSurface* frame = front.OptionButtons[9].frames[5];
  ASSERT_NE(frame, nullptr);
  // Frame 5 is the last of the six, where a cutting step shrunk along with the sprite would have
  // drifted furthest. The pixel lies at half height, three columns in from the right edge.
  EXPECT_NE(frame->pixels[(frame->pitch / 2) * (frame->height / 2) + frame->width - 3], 255);
  // A global that outlives the scene, so it is put back for the tests that run after this one.
  g_smallGraphics = 0;
}

TEST(FrontEndGraphics, AThousandRoundsLeaveNoSurfaceBehind) {
  CFrontEndScene scene;
  ASSERT_TRUE(scene.ok());
  std::filesystem::create_directory_symlink(GeneratedArtFolder(), scene.folder().Path("gfx"));
  CFrontEnd& front = scene.front();
  // Counts are taken relative to this one, so surfaces the scene itself holds do not matter.
  const int before = HostLiveSurfaceCount();
  front.LoadButtons();
  front.LoadBackgrounds(1, 1);
  const int oneLoad = HostLiveSurfaceCount() - before;
  // Makes sure the pictures were really found; with empty loads the comparisons below would prove
  // little.
  EXPECT_GT(oneLoad, 100);
  // Loading again over a load makes nothing more: what stood is released first.
  front.LoadButtons();
  front.LoadBackgrounds(1, 1);
  EXPECT_EQ(HostLiveSurfaceCount() - before, oneLoad);
  for (int round = 0; round < 1000; ++round) {
    front.FreeButtons();
    front.FreeBackgrounds(1, 1);
    // The count must return exactly to the start in each round, so a leak of a single surface
    // fails at the round where it happens.
    ASSERT_EQ(HostLiveSurfaceCount(), before) << "round " << round;
    front.LoadButtons();
    // Backgrounds come back only in rounds 0, 50, 100 and so on, so in most rounds FreeBackgrounds
    // runs with nothing loaded and must cope with that.
    if (round % 50 == 0) front.LoadBackgrounds(1, 1);
  }
  EXPECT_GT(front.OptionButtons[0].frameCount, 0);
  EXPECT_GT(front.WeightPageSprites[10].frameCount, 0);
  front.ReleaseAll();
  EXPECT_EQ(HostLiveSurfaceCount(), before);
  // Releasing also clears the frame pointers, so no sprite keeps the address of a surface that is
  // gone.
  EXPECT_EQ(front.OptionToggles[3].frames[2], nullptr);
}

TEST(FrontEndGraphics, MissingPicturesLeaveEmptySpritesThatDrawNothing) {
  CFrontEndScene scene;  // no art in its folder
  ASSERT_TRUE(scene.ok());
  CFrontEnd& front = scene.front();
  const int before = HostLiveSurfaceCount();
  front.LoadButtons();
  front.LoadBackgrounds(1, 1);
  EXPECT_EQ(front.OptionButtons[0].frameCount, 0);
  EXPECT_EQ(front.OptionButtons[0].width, 0) << "an empty sprite has no hot spot either";
  EXPECT_EQ(front.MenuBackground.frameCount, 0);
  // The knobs need no picture, and the profile icon is made with see-through frames.
  EXPECT_EQ(front.OptionButtons[kSliderKnobA].frameCount, 1);
  // Draws the controls page and the main menu with the empty sprites; there is nothing to compare,
  // the frames only have to run through.
  scene.playfield().ScreenMode = 5;
  front.OptionsFrame();
  front.MainMenuFrame();
  front.FreeButtons();
  front.FreeBackgrounds(1, 1);
  // The knobs and the profile icon have surfaces even without pictures, and these must go too.
  EXPECT_EQ(HostLiveSurfaceCount(), before);
}

TEST(FrontEndGraphics, AReloadRunsUnderTheWaitCursorAndRestoresIt) {
  CFrontEndScene scene(1);
  CFrontEnd& front = scene.front();
  // Without a request nothing is reloaded and the answer is 0; g_reloadBeforeStart is the request
  // that turns it into 1.
  EXPECT_EQ(front.ReloadIfAsked(), 0);
  g_reloadBeforeStart = 1;
  EXPECT_EQ(front.ReloadIfAsked(), 1);
  EXPECT_EQ(HostWaitCursorShown(), 0);
  EXPECT_EQ(front.MenuBackground.width, 800);
  EXPECT_EQ(front.OptionsBackground.width, 800);
  front.ReloadGraphics(1);
  EXPECT_EQ(HostWaitCursorShown(), 0);
  {
    // The cursor shows for as long as this object lives. The block gives the test a moment to see
    // it, since a reload has already put it away by the time it returns.
    CHostWaitCursor cursor;
    EXPECT_EQ(HostWaitCursorShown(), 1);
  }
  EXPECT_EQ(HostWaitCursorShown(), 0);
}

}  // namespace
