// The settings page and the piece-weights page: each button and mark, the selector and the
// sliders, the player buttons' counts, the weights and the custom rules, and the mascots across a
// tile-set reload.
#include <gtest/gtest.h>

#include <cstring>

#include "FrontEndLayout.h"
#include "FrontEndNotices.h"
#include "FrontEndTestSupport.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "PanelKit.h"
#include "Playfield.h"
#include "TileSet.h"

namespace {

constexpr int kSettings = 3, kWeights = 7;

// Drives the page one OptionsFrame at a time. The scene is declared first because the references
// after it are bound from it in declaration order.
struct SettingsFixture : ::testing::Test {
  CFrontEndScene scene{1};
  CFrontEnd& front = scene.front();
  CPlayfield& field = scene.playfield();
  GameSettings& o = *scene.playfield().Settings;

  void SetUp() override {
    ASSERT_TRUE(scene.ok());
    g_frameRate = 60.0f;
    // The marks leave their command in this global, so it starts at -1 to tell a new command from
    // none.
    g_nextScreen = -1;
    field.ScreenMode = kSettings;
    front.SettingsReturnMode = kMainMenuScreen;
    // One frame places the buttons' frames from the values.
    Frame();
  }
  int Frame() {
    const int result = front.OptionsFrame();
    EndFrame();
    return result;
  }
  int Click(const Sprite& sprite) {
    ClickOnSprite(sprite);
    return Frame();
  }
  Sprite& Button(int index) { return front.OptionButtons[index]; }
  // Each player has a run of kPlayerButtonsEach buttons. In the tests below role 0 is the label
  // that sets the player count, 1 makes the seat human, 3 switches it off and 4 opens the controls
  // page.
  Sprite& PlayerButton(int p, int role) { return Button(kPlayerButtonsFirst + kPlayerButtonsEach * p + role); }
  // Holds the left button on the sprite for `seconds` at the frame rate, the click left pending
  // as a held paced mark leaves it.
  void Hold(const Sprite& sprite, float seconds, float fps) {
    g_frameRate = fps;
    // Adding one half rounds to the nearest frame, so a product that falls just short in float
    // does not lose one: 0.9 s at 240 frames a second is 216 frames.
    const int frames = static_cast<int>(seconds * fps + 0.5f);
    for (int i = 0; i < frames; ++i) {
      // The click is set again before each frame and EndFrame waits until after the loop, because
      // EndFrame would lift the button and break the hold.
      ClickOnSprite(sprite);
      front.OptionsFrame();
    }
    EndFrame();
    // One more frame with the button up, so the page sees the release before the next action.
    Frame();
  }
};

TEST_F(SettingsFixture, BackEndsTheFrameAndReturnsToWhereThePageWasOpened) {
  g_controlsPageOpen = 7;  // the rest of the frame would set 0
  EXPECT_EQ(Click(Button(kBackButton)), 0);
  EXPECT_EQ(field.ScreenMode, kMainMenuScreen);
  EXPECT_EQ(g_controlsPageOpen, 7) << "nothing after the page ran in that frame";
  EXPECT_EQ(front.MascotSetState, 0);

  field.ScreenMode = kSettings;
  // A second way back, to show that the screen comes from SettingsReturnMode and is not fixed to
  // the main menu.
  front.SettingsReturnMode = 1;
  Frame();
  Click(Button(kBackButton));
  EXPECT_EQ(field.ScreenMode, 1);
}

TEST_F(SettingsFixture, EachOptionButtonStepsItsWord) {
  struct Case {
    const char* name;
    int button;
    int32_t GameSettings::*word;
    int values[4];  // before, then after each of three clicks
  };
  // Option 2 cycles through three values, 0, 1, 2 and back to 0, while the others here switch
  // between 0 and 1. Three clicks are enough to see either kind wrap.
  const Case cases[] = {
      {"option 0", 0, &GameSettings::AutoAlign, {0, 1, 0, 1}},
      {"landing preview", 2, &GameSettings::ShadowMode, {0, 1, 2, 0}},
      {"option 3", 3, &GameSettings::ColumnWrap, {0, 1, 0, 1}},
      {"character switch", 4, &GameSettings::ShowCharacters, {0, 1, 0, 1}},
      {"cell animation", 5, &GameSettings::RestartCellAnimation, {0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    o.*c.word = c.values[0];
    // A frame after the direct write, so the page has taken in the starting value before the first
    // click.
    Frame();
    for (int k = 1; k < 4; ++k) {
      Click(Button(c.button));
      EXPECT_EQ(o.*c.word, c.values[k]) << c.name << " click " << k;
    }
  }
  // The variant's fixed free-move value holds the rule; 2 leaves it to the player.
  o.SetupWords[3] = 1;
  o.FreeMove = 1;
  Frame();
  Click(Button(1));
  EXPECT_EQ(o.FreeMove, 1);
  o.SetupWords[3] = 2;
  Click(Button(1));
  EXPECT_EQ(o.FreeMove, 0);
}

TEST_F(SettingsFixture, TheBoardHeightCyclesOnlyUnderCustomRulesOrOnTheFirstTable) {
  // Any table but the first, so that only CustomFlag can allow the change.
  scene.game().currentMainTable = 4;
  o.CustomFlag = 0;
  o.BoardHeight = 0;
  Click(Button(7));
  EXPECT_EQ(o.BoardHeight, 0);
  // Taken after the refused click. The three accepted ones must each give one notice, the wrap
  // from 2 to 0 included.
  const int changes = g_frontEndNotices.boardHeightChanges;
  o.CustomFlag = 1;
  for (int expected : {1, 2, 0}) {
    Click(Button(7));
    EXPECT_EQ(o.BoardHeight, expected);
  }
  EXPECT_EQ(g_frontEndNotices.boardHeightChanges, changes + 3);
}

TEST_F(SettingsFixture, TheLeadingButtonsOpenTheirPages) {
  Click(Button(35));
  EXPECT_EQ(field.ScreenMode, kWeights);
  field.ScreenMode = kSettings;
  scene.MakeHuman(0);
  o.Seats = 1;
  Frame();
  Click(PlayerButton(0, 4));
  EXPECT_EQ(field.ScreenMode, 5);
  EXPECT_EQ(front.ControlsPlayer, 0);
}

TEST_F(SettingsFixture, TheMarksLeaveTheirCommandsAndStepTheSelector) {
  struct Case {
    Sprite* mark;
    int command;
    int remakesMascots;
  };
  // The first pair leaves commands 7 and 8 and keeps the mascots; the second pair leaves 5 and 6
  // and also asks for new mascots.
  const Case cases[] = {{&front.StepMarksA[0], 7, 0}, {&front.StepMarksB[0], 8, 0},
                        {&front.StepMarksA[1], 5, 1}, {&front.StepMarksB[1], 6, 1}};
  for (const Case& c : cases) {
    g_nextScreen = -1;
    // Put back to 1 for each case, so a -99 left by the mark before cannot pass for this one's.
    // The -99 is still there after the frame that took the click, so the mascots are not remade
    // within it.
    front.MascotSetState = 1;
    Click(*c.mark);
    EXPECT_EQ(g_nextScreen, c.command);
    EXPECT_EQ(front.MascotSetState, c.remakesMascots ? -99 : 1);
  }
  Sprite& selector = Button(9);
  // The selector has frames 0 to 5 and wraps both ways: back from 0 gives 5, and forward from 5
  // gives 0.
  selector.frame = 0;
  Click(front.StepMarksA[2]);
  EXPECT_EQ(selector.frame, 5);
  Click(front.StepMarksB[2]);
  EXPECT_EQ(selector.frame, 0);
  Click(front.StepMarksB[2]);
  EXPECT_EQ(selector.frame, 1);
}

TEST_F(SettingsFixture, TheSelectedValueStepsWithinItsBounds) {
  struct Case {
    const char* name;
    int state;
    float start;
    int plus;     // 1 plus, 0 minus
    float after;  // after one click (or a second held for the paced states)
  };
  // A step that would pass a bound stops on it: 8.5 plus one would be 9.5 and becomes 9, and 1.5
  // minus one would be 0.5 and becomes 1. A value already on its bound stays there.
  const Case cases[] = {
      {"fall speed up to 9", 0, 8.5f, 1, 9.0f},    {"fall speed down to the start speed", 0, 1.5f, 0, 1.0f},
      {"top speed up", 1, 3.0f, 1, 4.0f},          {"top speed not under the start speed", 1, 1.0f, 0, 1.0f},
      {"side speed paced up", 2, 9.5f, 1, 10.0f},   {"turn speed paced down", 3, 0.1f, 0, 0.0f},
      {"soft drop down to 1", 4, 1.0f, 0, 1.0f},   {"scene value up to 180", 5, 175.0f, 1, 180.0f},
  };
  for (const Case& c : cases) {
    // The expected floor of 1.0 in the first cases is this start speed, so it is set again before
    // each case.
    o.StartFallSpeed = 1.0f;
    // The selector's frame decides which value the small marks change.
    Button(9).frame = c.state;
    front.SetSelectedValue(c.state, c.start);
    Frame();
    Sprite& mark = c.plus ? front.SmallMarksB[1] : front.SmallMarksA[1];
    // States 2, 3 and 5 are paced by time, so a single click need not step them; they are held for
    // a full second instead.
    if (c.state == 2 || c.state == 3 || c.state == 5)
      Hold(mark, 1.0f, 60.0f);
    else
      Click(mark);
    EXPECT_FLOAT_EQ(front.SelectedValue(c.state), c.after) << c.name;
  }
  // The scene value never sticks above its limit.
  o.EditorSlider = 500.0f;
  Frame();
  EXPECT_FLOAT_EQ(o.EditorSlider, 180.0f);
}

TEST_F(SettingsFixture, APacedMarkStepsOnceASecondHeldAtAnyFrameRate) {
  for (float fps : {30.0f, 60.0f, 240.0f}) {
    o.TileAnimationSpeed = 2.0f;
    Frame();
    // Three seconds are 90, 180 or 720 frames here, yet each must give three steps, from 2 to 5.
    // Counting frames in place of elapsed time would pass at one rate only.
    Hold(front.SmallMarksB[0], 3.0f, fps);
    EXPECT_FLOAT_EQ(o.TileAnimationSpeed, 5.0f) << fps << " fps";
    Hold(front.SmallMarksA[0], 0.9f, fps);
    EXPECT_FLOAT_EQ(o.TileAnimationSpeed, 5.0f) << "less than a second: no step, at " << fps << " fps";
  }
}

TEST_F(SettingsFixture, AKnobFollowsThePointerOnlyAfterAPressOnIt) {
  Sprite& knob = Button(kSliderKnobA);
  o.TileAnimationSpeed = 0.0f;
  Frame();
  // Passing over the knob with no button down moves nothing.
  g_pointer.x = knob.x + knob.width / 2;
  // The pointer now lies on the knob with no button down, which must not be taken for a grab.
  g_pointer.y = knob.y;
  Frame();
  EXPECT_FLOAT_EQ(o.TileAnimationSpeed, 0.0f);
  // A press on the knob takes it; dragged to the track's middle and then its end.
  ClickOnSprite(knob);
  Frame();
  // First the middle of the track, then 40 units past its right end, where the value must stop at
  // 20.
  for (int x : {(kSliderLeft + kSliderRight) / 2, kSliderRight + 40}) {
    // The track's ends are design units, so x is scaled first; half the box's width is then taken
    // off to bring the box's centre there.
    g_pointer.x = Scaled(static_cast<float>(x)) - g_pointer.width / 2;
    g_mouseState.buttons[0] = 0x80;
    // OptionsFrame is called without EndFrame, which would lift the button and end the drag.
    front.OptionsFrame();
  }
  EXPECT_NEAR(o.TileAnimationSpeed, 20.0f, 0.01f) << "held at the track's end";
  EndFrame();
  Frame();
  // The pointer went past the track, but once the button is up the knob stands where the value
  // puts it, at the right end.
  EXPECT_EQ(knob.x + knob.width / 2, Scaled(kSliderRight)) << "placed from the value with the button up";
}

// Seats: min 1, max 4 unless a case says otherwise.
TEST_F(SettingsFixture, ThePlayerLabelsSetTheNumberOfPlayers) {
  struct Case {
    const char* name;
    int players, minimum, maximum, label;
    int expected;
  };
  // Labels count from 0. With 3 players label 1 is lit, and clicking it leaves only the one before
  // it, so 1 remains. With 1 player label 2 is unlit and brings in everyone up to it, so 3 play.
  // Label 1 under a minimum of 2 would leave 1, and label 3 over a maximum of 3 would make 4, so
  // both are refused.
  const Case cases[] = {
      {"a lit label leaves its player out", 3, 0, 4, 1, 1},
      {"an unlit label brings its player in", 1, 0, 4, 2, 3},
      {"nothing at or under the minimum", 3, 2, 4, 1, 3},
      {"nothing past the maximum", 2, 0, 3, 3, 2},
  };
  for (const Case& c : cases) {
    o.Seats = c.players;
    // Word 5 holds the fewest players and word 0 the most.
    o.SetupWords[5] = c.minimum;
    o.SetupWords[0] = c.maximum;
    Frame();
    Click(PlayerButton(c.label, 0));
    EXPECT_EQ(o.Seats, c.expected) << c.name;
  }
}

TEST_F(SettingsFixture, ASecondHumanNeedsAFirst) {
  o.Seats = 2;
  o.SetupWords[1] = o.SetupWords[2] = o.SetupWords[7] = 4;
  for (int s = 0; s < 2; ++s) scene.MakeComputer(s);
  // Matches the two computer seats made above; the count is checked after each change that
  // follows.
  o.HumanSeats = 0;
  Frame();
  Click(PlayerButton(1, 1));
  EXPECT_EQ(scene.seat(1).computerControlled, 1) << "no human yet: player 2 cannot be one";
  Click(PlayerButton(0, 1));
  EXPECT_EQ(scene.seat(0).computerControlled, 0);
  // The staged copy of the seat must change together with the live one.
  EXPECT_EQ(scene.staged(0).computerControlled, 0);
  EXPECT_EQ(o.HumanSeats, 1);
  Click(PlayerButton(1, 1));
  EXPECT_EQ(scene.seat(1).computerControlled, 0);
  EXPECT_EQ(o.HumanSeats, 2);
  // Player 1 cannot be switched off; player 2 can.
  Click(PlayerButton(0, 3));
  EXPECT_EQ(scene.seat(0).enabled, 1);
  Click(PlayerButton(1, 3));
  EXPECT_EQ(scene.seat(1).enabled, 0);
  // Player 2 was human, so switching the seat off also takes it out of the human count, from 2 to
  // 1.
  EXPECT_EQ(o.HumanSeats, 1);
}

struct WeightsFixture : SettingsFixture {
  void SetUp() override {
    // The settings page is set up first, then the mode changes and one more frame runs. The same
    // OptionsFrame serves both pages and picks by ScreenMode.
    SettingsFixture::SetUp();
    field.ScreenMode = kWeights;
    Frame();
  }
  Sprite& Sprite_(int index) { return front.WeightPageSprites[index]; }
};

TEST_F(WeightsFixture, WeightsStayWithin0And100AndRepeatWhileHeld) {
  o.CustomFlag = 1;
  // The weight marks act on the piece type shown, so this picks which entry of PieceWeights they
  // change.
  front.settingsPage.shownPieceType = 2;
  PieceWeight& weight = field.PieceWeights[2];
  weight.Weight = 0;
  Hold(front.SmallMarksA[3], 0.5f, 60.0f);
  EXPECT_EQ(weight.Weight, 0);
  weight.Weight = 100;
  Hold(front.SmallMarksB[3], 0.5f, 60.0f);
  EXPECT_EQ(weight.Weight, 100);
  // Held for 0.4 s at a 0.15 s period: at once, then twice more.
  weight.Weight = 50;
  // Clears what the hold before left in the repeat timer, so the first step comes at once. Steps
  // then fall at about 0, 0.15 and 0.30 s, which takes 50 to 53.
  front.settingsPage.weightRepeat[1] = 0.0f;
  Hold(front.SmallMarksB[3], 0.4f, 60.0f);
  EXPECT_EQ(weight.Weight, 53);
  // The switch off: the marks do nothing.
  o.CustomFlag = 0;
  Hold(front.SmallMarksB[3], 0.4f, 60.0f);
  EXPECT_EQ(weight.Weight, 53);
}

TEST_F(WeightsFixture, TheRuleButtonsActOnlyUnderCustomRulesButTheBurstsAlways) {
  o.CustomFlag = 0;
  // A copy of the whole settings block: the byte comparison below catches a change in any setting,
  // not just in those the buttons are tied to. It also gives the old values for the toggles.
  const GameSettings before = o;
  for (int sprite : {2, 3, 4, 5, 6, 10}) Click(Sprite_(sprite));
  EXPECT_EQ(std::memcmp(&before, &o, sizeof o), 0);
  Click(Sprite_(8));
  Click(Sprite_(9));
  EXPECT_EQ(o.LockExplosions, !before.LockExplosions);
  EXPECT_EQ(o.RowExplosions, !before.RowExplosions);

  o.CustomFlag = 1;
  // 3 and 2 are the last values of their cycles, so a single click must wrap each to 0.
  o.TopOutRule = 3;
  o.SpawnMode = 2;
  Click(Sprite_(10));
  Click(Sprite_(2));
  EXPECT_EQ(o.TopOutRule, 0);
  // A rule changed by hand is also written to the playfield's saved options: entry 5 follows
  // TopOutRule and entry 4 NoRotationBlock.
  EXPECT_EQ(field.SavedOptions[5], 0);
  EXPECT_EQ(o.SpawnMode, 0);
  EXPECT_EQ(g_frontEndNotices.lastPieceMode, 0);
  Click(Sprite_(5));
  EXPECT_EQ(o.NoRotationBlock, !before.NoRotationBlock);
  EXPECT_EQ(field.SavedOptions[4], o.NoRotationBlock);
}

TEST_F(WeightsFixture, LeavingWithCustomRulesOnLeavesTheMainScoreSet) {
  scene.game().MainScoreSet = 1;
  o.CustomFlag = 0;
  // Sprite 1 is the custom rules switch. It starts off with the main score set at 1, the state in
  // which it can still be turned.
  Click(Sprite_(1));
  EXPECT_EQ(o.CustomFlag, 1);
  Click(Button(kBackButton));
  EXPECT_EQ(field.ScreenMode, kSettings);
  EXPECT_EQ(scene.game().MainScoreSet, 0);
  EXPECT_FLOAT_EQ(o.StartFallSpeed, 0.1f);
  // The switch cannot be turned back while the set is 0.
  field.ScreenMode = kWeights;
  Click(Sprite_(1));
  EXPECT_EQ(o.CustomFlag, 1);
}

TEST_F(SettingsFixture, TheMascotsAreCopiedAgainAfterTheTileSetWasReloaded) {
  // The mascots are already made, so in the rounds below only the reload of the tile set can cause
  // them to be copied again.
  ASSERT_EQ(front.MascotSetState, 1);
  for (int round = 0; round < 3; ++round) {
    // Frees the character pictures that the mascots' frames point to. Until the next frame copies
    // them again, those pointers must not be used.
    field.FreeTileSet();
    field.LoadTileSet(0);
    Frame();  // draws a mascot: under the sanitizer a freed surface would be caught here
    for (int k = 0; k < kMascotCount; ++k)
      EXPECT_EQ(front.Mascots[k].frames[0], field.CharacterSprites[k].frames[0]) << "mascot " << k;
  }
  // The page keeps the value of g_tileSetChanges from its last copy; a difference tells it that
  // its mascots are out of date.
  EXPECT_EQ(front.settingsPage.mascotChanges, g_tileSetChanges);
}

}  // namespace
