// The backdrop editor's screen: its border layouts, the scene pages' values with their bounds and
// wraps, one change per click, the leave buttons and the slider.
#include <gtest/gtest.h>

#include <vector>

#include "BackdropEditor.h"
#include "BackdropEditorDesign.h"
#include "BackdropEditorParts.h"
#include "BackdropEditorSupport.h"
#include "FrameStep.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "PanelKit.h"
#include "Playfield.h"
#include "RequestTable.h"

using namespace editor_design;

namespace {

// These name the button pressed, not the direction of the stored number: on the strip and calm
// rows the raise button lowers the setting.
constexpr int kRaise = 1, kLower = -1;

TEST(BackdropEditorLayout, EachModeHasItsLinesWithTheKnobLast) {
  CEditorScene scene;
  struct Case {
    int mode;
    int lines;
  };
  const Case cases[] = {{0, 9}, {1, 7}, {2, 9}, {3, 6}, {4, 6}, {kModePictureSlots, 2}, {kModeStarField, 2}};
  // One scene passes through all the modes without building them, so each call has to replace the
  // lines of the call before. Mode 1 after mode 0 must give 7 lines, not 16.
  for (const Case& c : cases) {
    scene.backdrop().mode = c.mode;
    ASSERT_EQ(scene.game().SetBackdropEditorLayout(), 1);
    CLineLayout& layout = scene.game().panels[kPanelBackdropEditor];
    EXPECT_EQ(layout.lineCount, c.lines) << c.mode;
    const LayoutLine& knob = *layout.lines[layout.lineCount - 1];
    EXPECT_NE(knob.orientation, kHorizontal) << c.mode;
    EXPECT_EQ(knob.vLength, 1) << c.mode;
    EXPECT_EQ(knob.x, static_cast<int>(kSliderLeft)) << c.mode;
    EXPECT_EQ(knob.y, 2) << c.mode;
    EXPECT_EQ(knob.done, 0) << c.mode;
  }
}

TEST(BackdropEditorLayout, OpeningAgainAndAgainNeverPassesThirtyLines) {
  // The braces turn the mode constants into int, because a braced list in a range-for needs a
  // single element type.
  for (int mode : {int{kModePictureSlots}, int{kModeStarField}, 0}) {
    CEditorScene scene;
    scene.backdrop().mode = mode;
    // Forty openings are enough to show lines piling up: if each opening added to the last, two
    // lines a time would pass thirty at the sixteenth opening, and nine a time at the fourth.
    for (int k = 0; k < 40; ++k) {
      OpenBackdropEditor(scene.game());
      ASSERT_LE(scene.game().panels[kPanelBackdropEditor].lineCount, kLayoutLineCount) << mode;
    }
    EXPECT_EQ(scene.game().panels[kPanelBackdropEditor].lineCount, mode == 0 ? 9 : 2);
  }
}

TEST(BackdropEditorLayout, ATimeTrialGameHasTheShortBoxAlone) {
  CEditorScene scene;
  g_lastRequestKind = kRequestTimeTrial;
  scene.backdrop().mode = 0;
  scene.game().SetBackdropEditorLayout();
  // Put back at once, because this global would otherwise reach the tests that follow. The border
  // made above keeps its short form for the checks and for the frame: 6 lines where mode 0
  // otherwise has 9.
  g_lastRequestKind = kRequestNothing;
  const CLineLayout& layout = scene.game().panels[kPanelBackdropEditor];
  EXPECT_EQ(layout.lineCount, 6);
  EXPECT_EQ(LineY(layout, 1), static_cast<int>(kBottomTimeTrial));
  // The page's fourth row has no line of this border: a frame draws the three others only.
  scene.Frame();
}

TEST(BackdropEditorLayout, TheKnobFollowsTheScale) {
  CEditorScene scene(1024, 768);
  scene.backdrop().mode = 3;
  scene.game().SetBackdropEditorLayout();
  const CLineLayout& layout = scene.game().panels[kPanelBackdropEditor];
  // The factor is 1024 / 800 = 1.28. The stored line stays in design units and LineX gives the
  // place on the display, cut to a whole pixel rather than rounded.
  EXPECT_EQ(LineX(layout, layout.lineCount - 1), static_cast<int>(kSliderLeft * 1.28f));
  EXPECT_EQ(LineY(layout, layout.lineCount - 1), 2);
  EXPECT_EQ(LineY(layout, 1), static_cast<int>(kBottomOneRow * 1.28f));
}

TEST(BackdropEditorOpening, TakesTheSettingsPagesSteps) {
  CEditorScene scene;
  // The start values differ so that each copy can be traced: 123 goes from the backdrop to the
  // playfield over the 5, and screen 3 has to be saved as the return screen before ScreenMode is
  // overwritten.
  scene.backdrop().mapOriginX = 123;
  scene.field().OriginX = 5;
  scene.field().ScreenMode = 3;
  g_clickLatch = 1;
  ASSERT_EQ(OpenBackdropEditor(scene.game()), 1);
  EXPECT_EQ(scene.field().OriginX, 123);
  EXPECT_EQ(scene.game().editorReturnScreen, 3);
  EXPECT_EQ(scene.field().ScreenMode, kBackdropEditorScreen);
  EXPECT_EQ(g_clickLatch, 0);
  EXPECT_GT(scene.game().panels[kPanelBackdropEditor].lineCount, 0);
}

// One press of a row's button on a scene page, from a start value.
struct StepCase {
  const char* name;
  // The row picks the pair of buttons on the page, while the setting is the index into
  // sceneSettings that this row changes. The two are unrelated numbers: row 3 of mode 2 changes
  // setting 1.
  int mode, row, setting;
  int start, button, expected;
  int rebuild;  // the press leaves command 20
};

class ScenePageSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(ScenePageSteps, APressStepsTheSettingWithinItsRange) {
  const StepCase& c = GetParam();
  CEditorScene scene;
  scene.OpenOn(c.mode);
  // The rising speed row does nothing while the frame style is 0, so the other cases run with a
  // style of 3. A case that tests the frame style itself keeps its own start value.
  scene.backdrop().sceneSettings[kFrameStyle] = c.setting == kFrameStyle ? c.start : 3;
  scene.backdrop().sceneSettings[c.setting] = c.start;
  // Cleared after the opening, so that a 20 found below can only come from this press.
  g_nextScreen = -1;
  scene.ClickButton(c.button == kRaise ? RaiseButton(scene.game(), c.row) : LowerButton(scene.game(), c.row));
  EXPECT_EQ(scene.backdrop().sceneSettings[c.setting], c.expected);
  EXPECT_EQ(g_nextScreen, c.rebuild ? 20 : -1);
  EXPECT_EQ(g_clickLatch, 0);
}

// Speeds stop at their bounds and leave no command, while choices wrap and ask for a rebuild. The
// strip and calm rows run backwards within 0 to 19: raising 5 gives 4, so raising stops at 0 and
// lowering stops at 19. The frame style is lopsided: raising 13 goes to 0, but lowering 0 goes to
// 14, so 14 is reached only from above. A value outside the range, such as 40, comes back to 14
// when lowered.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScenePageSteps,
    ::testing::Values(
        StepCase{"SkyDriftStopsAt99", 0, 0, kSkyDrift, 99, kRaise, 99, 0},
        StepCase{"SkyDriftStopsAt0", 0, 0, kSkyDrift, 0, kLower, 0, 0},
        StepCase{"SkyDriftRises", 0, 0, kSkyDrift, 7, kRaise, 8, 0},
        StepCase{"RiseSpeedStopsAt99", 0, 1, kSceneRiseSpeed, 99, kRaise, 99, 0},
        StepCase{"StripShownAsTwentyLessRaisesByLowering", 0, 2, kStripRate, 5, kRaise, 4, 0},
        StepCase{"StripStopsAt0", 0, 2, kStripRate, 0, kRaise, 0, 0},
        StepCase{"StripStopsAt19", 0, 2, kStripRate, 19, kLower, 19, 0},
        StepCase{"FrameStyle13WrapsTo0", 0, 3, kFrameStyle, 13, kRaise, 0, 1},
        StepCase{"FrameStyle14WrapsTo0", 0, 3, kFrameStyle, 14, kRaise, 0, 1},
        StepCase{"FrameStyle0WrapsTo14", 0, 3, kFrameStyle, 0, kLower, 14, 1},
        StepCase{"FrameStyleOutsideComesBack", 0, 3, kFrameStyle, 40, kLower, 14, 1},
        StepCase{"BubbleSpeedStopsAt0", 1, 0, kScene1RiseSpeed, 0, kLower, 0, 0},
        StepCase{"FigureCalmStopsAt19", 1, 1, kScene1Rate, 19, kLower, 19, 0},
        StepCase{"LayersStopAt25", 2, 0, kLayerSpeed, 25, kRaise, 25, 0},
        StepCase{"CloudsStopAt99", 2, 1, kCloudSpeed, 99, kRaise, 99, 0},
        StepCase{"SpareStopsAt0", 2, 2, 10, 0, kLower, 0, 0},
        StepCase{"AlpineChoice4WrapsTo0", 2, 3, 1, 4, kRaise, 0, 1},
        StepCase{"AlpineChoice0WrapsTo4", 2, 3, 1, 0, kLower, 4, 1},
        StepCase{"LanternCalmStopsAt0", 3, 0, kScene3Rate, 0, kRaise, 0, 0},
        StepCase{"WallLayer4WrapsTo0", 4, 0, kLayerToggle, 4, kRaise, 0, 1},
        StepCase{"WallLayer0WrapsTo4", 4, 0, kLayerToggle, 0, kLower, 4, 1}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(ScenePages, TheFrameStyleWalksEveryFrameAndNoOther) {
  CEditorScene scene;
  scene.OpenOn(0);
  // A reference into the settings, so each push below reads what the click just before it left
  // there.
  int32_t& style = scene.backdrop().sceneSettings[kFrameStyle];
  style = 0;
  std::vector<int> up, down;
  // Fifteen presses go once round and one further: 1 to 13, then 0 and 1, with 14 passed over on
  // the way up.
  for (int k = 0; k < 15; ++k) {
    scene.ClickButton(RaiseButton(scene.game(), 3));
    up.push_back(style);
  }
  // Going down from 1 gives 0, then 14, then 13, which shows that the style skipped above can
  // still be chosen.
  for (int k = 0; k < 3; ++k) {
    scene.ClickButton(LowerButton(scene.game(), 3));
    down.push_back(style);
  }
  EXPECT_EQ(up, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 1}));
  EXPECT_EQ(down, (std::vector<int>{0, 14, 13}));
}

TEST(ScenePages, RisingSpeedIsOffWhileTheFrameStyleIs0) {
  CEditorScene scene;
  scene.OpenOn(0);
  scene.backdrop().sceneSettings[kFrameStyle] = 0;
  scene.backdrop().sceneSettings[kSceneRiseSpeed] = 5;
  scene.ClickButton(RaiseButton(scene.game(), 1));
  EXPECT_EQ(scene.backdrop().sceneSettings[kSceneRiseSpeed], 5);
  scene.ClickButton(LowerButton(scene.game(), 1));
  EXPECT_EQ(scene.backdrop().sceneSettings[kSceneRiseSpeed], 5);
  // The same button with a style other than 0 takes 5 to 4, so it was the style that held the
  // value and not a click that missed.
  scene.backdrop().sceneSettings[kFrameStyle] = 2;
  scene.ClickButton(LowerButton(scene.game(), 1));
  EXPECT_EQ(scene.backdrop().sceneSettings[kSceneRiseSpeed], 4);
}

TEST(ScenePages, AClickHeldOverSeveralFramesChangesOnce) {
  CEditorScene scene;
  scene.OpenOn(0);
  scene.backdrop().sceneSettings[kSkyDrift] = 10;
  const SpriteInstance& raise = RaiseButton(scene.game(), 0);
  // The press is set by hand, because ClickAt lets the button go after a single frame.
  scene.PointAt(raise.x + 2, raise.y + 2);
  g_mouseState.buttons[0] = 0x80;
  g_clickLatch = 1;
  // The button stays down for all five frames but the latch is set only once, so 10 becomes 11 and
  // not 15.
  for (int k = 0; k < 5; ++k) scene.Frame();
  EXPECT_EQ(scene.backdrop().sceneSettings[kSkyDrift], 11);
}

TEST(ScenePages, TheStripsButtonsLeaveWith8And7) {
  CEditorScene scene;
  for (int mode : {0, 1, 3, int{kModeStarField}}) {
    scene.OpenOn(mode);
    // Reset before each press, so that a number left by an earlier one cannot pass for this one's.
    g_nextScreen = -1;
    scene.ClickButton(RaiseButton(scene.game(), kSharedPair));
    EXPECT_EQ(g_nextScreen, 8) << mode;
    g_nextScreen = -1;
    scene.ClickButton(LowerButton(scene.game(), kSharedPair));
    EXPECT_EQ(g_nextScreen, 7) << mode;
  }
}

TEST(ScenePages, EscapeLeavesInEveryModeAndTheSlotSceneToo) {
  CEditorScene scene;
  std::vector<BackdropLayout> records(kLayoutRecords);
  PlainSlots(records.data(), 2);
  for (int mode : {0, 4, int{kModePictureSlots}}) {
    // Only the picture slot mode reads the records; OpenOn ignores them for the built-in scenes.
    scene.OpenOn(mode, records.data());
    g_nextScreen = -1;
    g_keyWentDown[1] = 1;
    g_newKeyLatch = 1;
    scene.Frame();
    EXPECT_EQ(g_nextScreen, 8) << mode;
    EXPECT_EQ(g_newKeyLatch, 0) << mode;
    // The scene's own clearing of the input does not touch this array, so the key has to be lifted
    // here or it would stay marked as pressed for the next mode and for later tests.
    g_keyWentDown[1] = 0;
  }
}

class EditorSlider : public ::testing::Test {
 protected:
  // Valid only after OpenOn has made the lines, since the knob is found as the last of them. It is
  // looked up afresh at each call, because opening the editor makes the lines anew.
  const LayoutLine& Knob() {
    const CLineLayout& layout = scene_.game().panels[kPanelBackdropEditor];
    return *layout.lines[layout.lineCount - 1];
  }
  // Holds the knob's distance from the slider's left end plus kSliderOffset, so the offset alone
  // means the left end.
  float& Value() { return scene_.field().Settings->EditorSlider; }
  // The pointer's hot spot at x on the knob's row, the button as given, one frame.
  void HoverAt(int x, int buttonDown, int latch) {
    // PointAt takes the corner of the pointer's box, so the inset is subtracted to bring the hot
    // spot to x exactly. The height is not corrected in this way, and the hot spot lies lower than
    // the 5 given here.
    scene_.PointAt(x - kPointerBoxInset, Knob().y + 5);
    g_mouseState.buttons[0] = buttonDown ? 0x80 : 0;
    g_clickLatch = latch;
    scene_.Frame();
  }
  CEditorScene scene_;
};

TEST_F(EditorSlider, FollowsTheHeldPointerBetweenItsEnds) {
  scene_.OpenOn(3);
  const int left = static_cast<int>(kSliderLeft), right = static_cast<int>(kSliderRight);
  Value() = 45 + kSliderOffset;  // the knob 45 from the left end
  // The pointer is 5 pixels away from the knob, and the knob jumps to it in this one frame.
  HoverAt(left + 50, 1, 1);
  EXPECT_EQ(Value(), 50 + kSliderOffset);
  EXPECT_EQ(g_clickLatch, 0);
  EXPECT_EQ(g_pointerY, Knob().y);  // the pointer is held on the slider's row
  // Dragged left and right a few pixels a frame, it stays under the pointer.
  for (int x : {42, 34, 26, 35, 44}) HoverAt(left + x, 1, 0);
  // The moves above are 8 or 9 pixels each and carry no latch: a held button is enough to go on
  // dragging.
  EXPECT_EQ(Value(), 44 + kSliderOffset);
  // For each end the knob starts 5 pixels inside and the pointer goes 2 pixels beyond, so the
  // value has to stop at the end instead of following to -2.
  Value() = 5 + kSliderOffset;
  HoverAt(left - 2, 1, 0);
  EXPECT_EQ(Value(), kSliderOffset);
  Value() = kSliderRight - kSliderLeft - 5 + kSliderOffset;
  HoverAt(right + 2, 1, 0);
  EXPECT_EQ(Value(), kSliderRight - kSliderLeft + kSliderOffset);
}

TEST_F(EditorSlider, HoverMovesItAndAWaitingClickLetsThePointerGo) {
  scene_.OpenOn(3);
  const int left = static_cast<int>(kSliderLeft);
  Value() = 45 + kSliderOffset;
  HoverAt(left + 50, 0, 0);
  EXPECT_EQ(Value(), 50 + kSliderOffset);
  // With the button up but a click waiting, the knob stays at 50 although the pointer is at 46,
  // and the latch is left set. In the drag test the button was down as well, and there the slider
  // took the click.
  HoverAt(left + 46, 0, 1);
  EXPECT_EQ(Value(), 50 + kSliderOffset);
  EXPECT_EQ(g_clickLatch, 1);
}

TEST(EditorSliderScale, IsNeitherShownNorUsedAtOtherScales) {
  CEditorScene scene(1024, 768);
  scene.OpenOn(3);
  float& value = scene.field().Settings->EditorSlider;
  value = 40.0f;
  const CLineLayout& layout = scene.game().panels[kPanelBackdropEditor];
  const LayoutLine& knob = *layout.lines[layout.lineCount - 1];
  scene.PointAt(knob.x, knob.y);
  // At 800 x 600 a held button moves the knob even without a latch, as the drag test shows, so
  // here it is the scale that has to keep the value at 40.
  g_mouseState.buttons[0] = 0x80;
  scene.Frame();
  EXPECT_EQ(value, 40.0f);
  EXPECT_EQ(knob.piecesV, 0);  // never drawn, so never grown
}

}  // namespace
