// The backdrop object: the display layouts, construction, the theme list's bounds, the release of
// a scene and a thousand rebuilds that leave no surface or sound slot behind.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "BackdropChoice.h"
#include "BackdropSupport.h"
#include "Display.h"
#include "GameFlow.h"
#include "Host.h"
#include "HostClock.h"
#include "HostFiles.h"
#include "HostSurface.h"
#include "Sound.h"
#include "SoundCues.h"
#include "ThemeList.h"
#include "WavWriter.h"

namespace {

// Tests compare this count with an earlier one, so slots already taken do not matter. Any non-zero
// inUse counts as one.
int UsedSoundSlots() {
  int used = 0;
  for (const SoundSlot& slot : g_soundBank) used += slot.inUse != 0;
  return used;
}

TEST(BackdropLayoutForResolution, EachDisplaySizeHasItsWell) {
  struct Case {
    int width, height, displayMode, smallGraphics;
    int cell, originX, originY, screenHeight, screenWidth;
    float sideSpeed;
  };
  // Small graphics turn the 800 x 600 display into the 640 x 480 layout, but make no difference at
  // 1024 x 768. The two mode 1 rows expect cell sizes 20 and 16 from LayoutCellSize, which is
  // passed only the mode, so it has to take the small-graphics choice from shared state.
  const Case cases[] = {
      {640, 480, 0, 1, 16, 208, 16, 480, 640, 4.0f},
      {800, 600, 1, 0, 20, 260, 20, 600, 800, 5.0f},
      {800, 600, 1, 1, 16, 208, 16, 480, 640, 4.0f},
      {1024, 768, 2, 0, 26, 330, 25, 768, 1024, 8.0f},
      {1024, 768, 2, 1, 26, 330, 25, 768, 1024, 8.0f},
  };
  for (const Case& c : cases) {
    CBackdropFixture fixture(c.width, c.height);
    CPlayfield& field = fixture.field();
    // The constructor has already chosen a mode and flag from the width; these lines replace them
    // with the case's own pair, and the layout must be computed again to take them up.
    fixture.options().DisplayMode = c.displayMode;
    g_smallGraphics = c.smallGraphics;
    fixture.backdrop().SetLayoutForResolution();
    EXPECT_EQ(field.CellSize, c.cell) << c.width << " " << c.smallGraphics;
    EXPECT_EQ(field.OriginX, c.originX);
    EXPECT_EQ(field.OriginY, c.originY);
    EXPECT_EQ(field.ScreenHeight, c.screenHeight);
    EXPECT_EQ(field.ScreenWidth, c.screenWidth);
    EXPECT_FLOAT_EQ(fixture.options().SideSpeed, c.sideSpeed);
    EXPECT_EQ(fixture.backdrop().mapOriginX, c.originX);
    EXPECT_EQ(LayoutCellSize(c.displayMode), c.cell);
  }
  // Any other mode changes nothing.
  CBackdropFixture fixture;
  CPlayfield& field = fixture.field();
  // The values 7, 9 and 1.5 belong to none of the layouts above, so any write by
  // SetLayoutForResolution would show.
  field.CellSize = 7;
  field.OriginX = 9;
  fixture.options().DisplayMode = 3;
  fixture.options().SideSpeed = 1.5f;
  fixture.backdrop().SetLayoutForResolution();
  EXPECT_EQ(field.CellSize, 7);
  EXPECT_EQ(field.OriginX, 9);
  EXPECT_FLOAT_EQ(fixture.options().SideSpeed, 1.5f);
}

TEST(BackdropObject, StartsEmptyAndReleasesSafelyBeforeAnyBuild) {
  CHeadlessDisplay display;
  // Counted once the display exists, so any surface it owns is part of the baseline.
  const int surfaces = HostLiveSurfaceCount();
  auto backdrop = std::make_unique<CBackdrop>();
  EXPECT_EQ(backdrop->lastSprite, -1);
  EXPECT_EQ(backdrop->mode, 0);
  EXPECT_EQ(backdrop->mapOriginX, 260);
  EXPECT_EQ(backdrop->wellFrameStyle, 1);
  const int defaults[kSceneSettings] = {0, 0, 0, 1, 2, 4, 3, 4, 6, 1, 1, 4};
  for (int i = 0; i < kSceneSettings; ++i) EXPECT_EQ(backdrop->sceneSettings[i], defaults[i]) << i;
  for (int k = 0; k < kBackdropSprites; ++k) {
    EXPECT_EQ(backdrop->alternativeChoice[k], -1);
    EXPECT_EQ(backdrop->variantChoice[k], -1);
    EXPECT_EQ(backdrop->savedAnimationKind[k], kNoSavedKind);
    EXPECT_EQ(backdrop->effectSets[k].mode, 0);
    EXPECT_EQ(backdrop->sprites[k].frames[0], nullptr);
  }
  for (int latch : backdrop->soundLatch) EXPECT_EQ(latch, 1);
  // Nothing has been built, so these releases meet null frames. They are tried in the starting
  // mode and again in star field mode, and must leave the surface count where it was.
  backdrop->Release(0, -1);
  backdrop->Release(0, 5);
  backdrop->Release(0, 30);
  backdrop->mode = kModeStarField;
  backdrop->Release(0, -1);
  EXPECT_EQ(HostLiveSurfaceCount(), surfaces);
}

TEST(BackdropObject, TheThemeIsKeptWithinThePictureSlotThemes) {
  CBackdropFixture fixture;
  // Build writes the corrected number back to g_backdropTheme: 2 and -7 rise to 4, 99 drops to the
  // last theme and 5 stays as it is.
  for (const auto& [asked, built] : std::vector<std::pair<int, int>>{{2, 4}, {-7, 4}, {99, kThemeCount - 1}, {5, 5}}) {
    fixture.backdrop().Release(0, -1);
    fixture.backdrop().mode = kModePictureSlots;
    g_backdropTheme = asked;
    fixture.backdrop().Build(-1, 0, -1);
    EXPECT_EQ(g_backdropTheme, built) << asked;
  }
}

TEST(BackdropObject, AThemeWithoutItsFileBuildsNothingOfTheThemeBefore) {
  CBackdropFixture fixture;
  CBackdrop& backdrop = fixture.backdrop();
  std::vector<BackdropLayout> records(kLayoutRecords);
  PlainSlots(records.data(), 3);
  fixture.WriteLayout(records.data());
  // The pictures are 16 x 16 to match the default slot size of PlainSlots.
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(k), 16, 16, 0x406080));
  fixture.BuildTheme();
  ASSERT_EQ(backdrop.slotTable.slotCount, 3);
  // Shows that the first build really loaded its last slot; without this the null checks further
  // down could pass with nothing ever built.
  ASSERT_NE(backdrop.sprites[2].frames[0], nullptr);
  // The next theme has no layout file at all: nothing of the last one survives, nothing is made.
  char saved[kThemeNameBytes];
  // This copy holds the fixture's own layout name, not the game's. The game's name is kept by the
  // fixture and comes back in its destructor.
  std::memcpy(saved, g_themeLayoutFiles[kFixtureTheme], kThemeNameBytes);
  std::snprintf(g_themeLayoutFiles[kFixtureTheme], kThemeNameBytes, "nothing.bdl");
  fixture.BuildTheme();
  EXPECT_EQ(backdrop.slotTable.slotCount, 0);
  EXPECT_EQ(backdrop.layout[0].slotCount, 0);
  EXPECT_EQ(backdrop.lastSprite, -1);
  for (const Sprite& sprite : backdrop.sprites) EXPECT_EQ(sprite.frames[0], nullptr);
  // Looking for a missing layout must not create the file.
  EXPECT_FALSE(HostFileExists("nothing.bdl"));
  std::memcpy(g_themeLayoutFiles[kFixtureTheme], saved, kThemeNameBytes);
}

TEST(BackdropObject, ASlotsReleaseFreesItsEffectSetOnlyForAnEffectKind) {
  CBackdropFixture fixture;
  CBackdrop& backdrop = fixture.backdrop();
  std::vector<BackdropLayout> records(kLayoutRecords);
  PlainSlots(records.data(), 2);
  // Only slot 1 asks for effects, so the build gives it an effect set and leaves slot 0 with just
  // a picture.
  records[0].effect[1].effectKind = 1.0f;
  fixture.WriteLayout(records.data());
  for (int k = 0; k < 2; ++k) ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(k), 16, 16, 0x80A0C0));
  fixture.BuildTheme();
  ASSERT_NE(backdrop.effectSets[1].primaryEffects[0].Blocks[0], nullptr);
  // A set whose slot has no effect kind is left alone by the slot's release.
  backdrop.effectSets[0].mode = 1;
  // Set 0 is built by hand from slot 1's picture, which has to happen while that picture is still
  // loaded.
  backdrop.effectSets[0].Build(&backdrop.sprites[1]);
  backdrop.slotTable.effect[0].effectKind = 0.0f;
  // The second argument names one slot, and -1 means the whole scene. Releasing slot 1 drops its
  // effects and frames while slot 0 keeps its picture; the full release below also empties set 0,
  // although its slot has effect kind 0.
  backdrop.Release(0, 1);
  EXPECT_EQ(backdrop.effectSets[1].primaryEffects[0].Blocks[0], nullptr);
  EXPECT_EQ(backdrop.sprites[1].frames[0], nullptr);
  EXPECT_NE(backdrop.sprites[0].frames[0], nullptr);
  backdrop.Release(0, -1);
  EXPECT_EQ(backdrop.effectSets[0].primaryEffects[0].Blocks[0], nullptr);
}

TEST(BackdropObject, AThousandRebuildsLeaveNoSurfaceOrSoundSlotBehind) {
  CBackdropFixture fixture;
  CBackdrop& backdrop = fixture.backdrop();
  HostUseFakeClock(0, 0);
  InitSound();
  // A small theme with a voice, a rising slot, an animated slot with effects; the stars and the
  // random background's pictures beside it.
  std::vector<BackdropLayout> records(kLayoutRecords);
  PlainSlots(records.data(), 3);
  records[0].treatment[1] = kSlotRiseMirrored;
  // Two 16-pixel frames side by side need 32 pixels, but the sheet written below is 35 x 18. With
  // exactCells at 0 that leaves 3 spare pixels across and 2 down, room for a one-pixel line around
  // and between the cells.
  records[0].frameCount[2] = 2;
  records[0].sheetColumns[2] = 2;
  records[0].exactCells[2] = 0;
  records[0].animationKind[2] = kSlotLoop;
  records[0].effect[2].effectKind = 4.0f;
  fixture.WriteLayout(records.data());
  ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(0), 16, 16, 0x204060));
  ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(1), 16, 16, 0x604020));
  ASSERT_TRUE(WriteFlatPicture(FixtureSlotPicture(2), 35, 18, 0x20A040));
  ASSERT_EQ(WriteWav8("sfx/voice_fixture.wav", std::vector<uint8_t>(200, 140)), 1);
  // The fixture constructor switched the voice off; with it on, each build takes a sound slot that
  // the release must give back.
  g_themeHasVoice[kFixtureTheme] = 1;
  for (int i = 0; i < kStarPictures; ++i) {
    char path[64];
    FormNumberedPath(kStarPattern, i, path, sizeof path);
    ASSERT_TRUE(WriteFlatPicture(path, kStarSide, kStarSide, 0xFFFFFF));
  }
  // A side of 0 marks a full 800 x 600 picture; the other kinds are small squares of that side.
  for (auto [pattern, count, side] : {std::tuple{kRandomBasePattern, kRandomBases, 0},
                                      std::tuple{kRandomWholePattern, kRandomWholes, 0},
                                      std::tuple{kRandomDecorationPattern, kRandomDecorations, 12},
                                      std::tuple{kRandomCloudPattern, kRandomClouds, 20}}) {
    for (int i = 0; i < count; ++i) {
      char path[64];
      FormNumberedPath(pattern, i, path, sizeof path);
      ASSERT_TRUE(side ? WriteFlatPicture(path, side, side, 0xC0C0C0) : WriteFlatPicture(path, 800, 600, 0x305070));
    }
  }
  // Both baselines are taken after the sound is set up and before the first build, so whatever is
  // left over at the end came from the rounds.
  const int surfaces = HostLiveSurfaceCount();
  const int slots = UsedSoundSlots();
  backdrop.mode = kModePictureSlots;
  g_backdropTheme = kFixtureTheme;
  for (int round = 0; round < 1000; ++round) {
    // The main menu's rebuild: the scene, then the star field and the random background.
    backdrop.Release(0, -1);
    // Set again every round, so the build takes the picture-slot path whatever the star field and
    // random background left behind.
    backdrop.mode = kModePictureSlots;
    backdrop.Build(-1, 0, -1);
    // The voice accounts for the one extra slot. If a release kept it, the second round would
    // already count two.
    ASSERT_EQ(UsedSoundSlots(), slots + 1) << round;
    backdrop.SetupStarfield();
    // Alternates 0 and 1, so both arguments get five hundred rounds.
    backdrop.ComposeRandomBackground(round % 2);
    backdrop.Draw(1);
  }
  backdrop.Release(0, -1);
  EXPECT_EQ(HostLiveSurfaceCount(), surfaces);
  EXPECT_EQ(UsedSoundSlots(), slots);
  // The sound is shut down after the slots are counted, since a shutdown could hide a slot the
  // release had kept.
  ShutdownSound();
}

TEST(BackdropChoices, TheChoicesShowTheirSceneOrThemeAndTheTileSetsHaveOne) {
  CBackdropFixture fixture;
  CBackdrop& backdrop = fixture.backdrop();
  for (int choice = 0; choice < kBackdropChoiceCount; ++choice) {
    ASSERT_EQ(ShowBackdropChoice(&backdrop, choice), 1);
    EXPECT_EQ(backdrop.mode, kBackdropChoices[choice].mode);
    // A negative theme marks a choice without one, so g_backdropTheme is not checked for it.
    if (kBackdropChoices[choice].theme >= 0) {
      EXPECT_EQ(g_backdropTheme, kBackdropChoices[choice].theme);
    }
    // Reading the choice back must give the same index, so no two entries may look alike once
    // shown.
    EXPECT_EQ(CurrentBackdropChoice(&backdrop), choice);
  }
  // One past the end, a negative index and a null backdrop are each refused with 0.
  EXPECT_EQ(ShowBackdropChoice(&backdrop, kBackdropChoiceCount), 0);
  EXPECT_EQ(ShowBackdropChoice(&backdrop, -1), 0);
  EXPECT_EQ(ShowBackdropChoice(nullptr, 0), 0);
  for (int set = 0; set < 6; ++set) {
    const int choice = BackdropChoiceForTileSet(set);
    EXPECT_GE(choice, 0);
    EXPECT_LT(choice, kBackdropChoiceCount);
  }
  // A tile set number outside the known ones falls back to choice 0.
  EXPECT_EQ(BackdropChoiceForTileSet(17), 0);
  backdrop.SetupStarfield();
  // The star field is not among the choices, so no index matches it.
  EXPECT_EQ(CurrentBackdropChoice(&backdrop), -1);
}

}  // namespace
