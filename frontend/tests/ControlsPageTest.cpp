// The controls page: the device buttons hand out the presets, a click on a command captures its
// next input, and back applies the bindings.
#include <gtest/gtest.h>

#include <cstring>

#include "FrontEndTestSupport.h"
#include "Input.h"
#include "Playfield.h"

namespace {

// One frame of the options frame on the controls page, and what a frame loop does after it.
void Frame(CFrontEnd& front) {
  front.OptionsFrame();
  EndFrame();
}

TEST(ControlsPage, TheDeviceButtonsGiveEachHumanADeviceOfItsOwn) {
  struct Case {
    const char* name;
    int player;
    int humans;         // players 0..humans-1 play as humans
    int otherKinds[4];  // the kinds of the other players' records (-1: as they are)
    int button;         // ControlsButtons 1 keyboard, 2 joystick, 3 mouse
    int expectedKind;
    int emptied;        // the other player left with the empty preset, or -1
  };
  const Case cases[] = {
      {"one human takes the arrows", 0, 1, {-1, 2, -1, -1}, 1, kKindArrows, -1},
      {"a second human's keyboard is W/S/A/D", 1, 2, {0, 2, -1, -1}, 1, kKindWasd, -1},
      {"a third human's keyboard is empty", 2, 3, {0, 3, 1, -1}, 1, kKindArrows, -1},
      {"the joystick moves to player 1", 1, 2, {2, 0, -1, -1}, 2, kKindJoystick, 0},
      {"the mouse moves to player 0", 0, 2, {-1, 1, -1, -1}, 3, kKindMouse, 1},
  };
  for (const Case& c : cases) {
    CFrontEndScene scene(1);
    CFrontEnd& front = scene.front();
    for (int s = 0; s < c.humans; ++s) scene.MakeHuman(s);
    for (int s = 0; s < 4; ++s)
      if (c.otherKinds[s] >= 0) front.PlayerBindings[s].kind = c.otherKinds[s];
    // The player shown starts on another device than the button's.
    front.PlayerBindings[c.player].kind = c.button == 1 ? kKindJoystick : kKindArrows;
    front.ControlsPlayer = c.player;
    scene.playfield().ScreenMode = 5;
    ClickOnSprite(front.ControlsButtons[c.button]);
    Frame(front);
    EXPECT_EQ(front.PlayerBindings[c.player].kind, c.expectedKind) << c.name;
    if (c.emptied >= 0) {
      EXPECT_EQ(front.PlayerBindings[c.emptied].kind, 0) << c.name;
      EXPECT_EQ(front.PlayerBindings[c.emptied].commands[kCommandUp].code, 0) << c.name;
    }
  }
  // The third human's keyboard is the empty preset: no key at all.
  CFrontEndScene scene(1);
  CFrontEnd& front = scene.front();
  for (int s = 0; s < 3; ++s) scene.MakeHuman(s);
  front.PlayerBindings[0].kind = 0;
  front.PlayerBindings[1].kind = 3;
  front.PlayerBindings[2].kind = kKindMouse;
  front.ControlsPlayer = 2;
  scene.playfield().ScreenMode = 5;
  ClickOnSprite(front.ControlsButtons[1]);
  Frame(front);
  EXPECT_EQ(front.PlayerBindings[2].commands[kCommandAction].code, 0);
}

TEST(ControlsPage, AClickedCommandTakesTheNextKeyAndBackAppliesIt) {
  CFrontEndScene scene(1);
  CFrontEnd& front = scene.front();
  scene.playfield().ScreenMode = 5;
  ClickOnSprite(front.ControlsButtons[4]);  // left
  Frame(front);
  EXPECT_EQ(front.ControlsCapture, 1);
  Frame(front);
  EXPECT_EQ(front.ControlsCapture, 1) << "the capture waits for an input";
  PressKey(30);
  Frame(front);
  ReleaseKeys();
  EXPECT_EQ(front.ControlsCapture, 0);
  EXPECT_EQ(front.PlayerBindings[0].commands[kCommandLeft].code, 30);
  EXPECT_EQ(scene.seat(0).bindings[kBindLeft].code, 203) << "not applied before the page is left";
  Frame(front);  // the mouse up once after the key
  ClickOnSprite(front.OptionButtons[kBackButton]);
  Frame(front);
  EXPECT_EQ(scene.playfield().ScreenMode, 3);
  EXPECT_EQ(scene.seat(0).bindings[kBindLeft].code, 30);
  EXPECT_EQ(scene.staged(0).bindings[kBindLeft].code, 30);
}

TEST(ControlsPage, APadOrMouseKeepsItsSidewaysMotion) {
  CFrontEndScene scene(1);
  CFrontEnd& front = scene.front();
  front.PlayerBindings[0] = front.PresetBindings[2];  // the joystick
  scene.playfield().ScreenMode = 5;
  ClickOnSprite(front.ControlsButtons[5]);  // right
  Frame(front);
  EXPECT_EQ(front.ControlsCapture, 0);
  ClickOnSprite(front.ControlsButtons[8]);  // action
  Frame(front);
  EXPECT_EQ(front.ControlsCapture, 5);
}

TEST(ControlsPage, TheSpaceBarTakenAsAKeyOpensNoSecondCapture) {
  CFrontEndScene scene(1);
  CFrontEnd& front = scene.front();
  scene.playfield().ScreenMode = 5;
  ClickOnSprite(front.ControlsButtons[6]);  // up
  Frame(front);
  // The space bar: a key for the capture, and (held) the left button with a click for the page.
  PressKey(57);
  Frame(front);
  EXPECT_EQ(front.PlayerBindings[0].commands[kCommandUp].code, 57);
  ClickOnSprite(front.ControlsButtons[6]);
  Frame(front);
  EXPECT_EQ(front.ControlsCapture, 0) << "the click of the key just taken reopened the capture";
  ReleaseKeys();
  LiftMouse();
  Frame(front);
  ClickOnSprite(front.ControlsButtons[6]);
  Frame(front);
  EXPECT_EQ(front.ControlsCapture, 3) << "a click after the button was let go opens it";
}

TEST(ControlsPage, TheSettingsPageLeadsToEachPlayersControls) {
  CFrontEndScene scene(1);
  CFrontEnd& front = scene.front();
  scene.MakeHuman(2);
  scene.playfield().Settings->Seats = 3;
  scene.playfield().ScreenMode = 3;
  Frame(front);  // the buttons take their states
  ClickOnSprite(front.OptionButtons[kPlayerButtonsFirst + 2 * kPlayerButtonsEach + 4]);
  Frame(front);
  EXPECT_EQ(scene.playfield().ScreenMode, 5);
  EXPECT_EQ(front.ControlsPlayer, 2);
  // Back leads to the settings page, and its back to where the settings page came from.
  ClickOnSprite(front.OptionButtons[kBackButton]);
  Frame(front);
  EXPECT_EQ(scene.playfield().ScreenMode, 3);
  ClickOnSprite(front.OptionButtons[kBackButton]);
  EXPECT_EQ(front.OptionsFrame(), 0);
  EXPECT_EQ(scene.playfield().ScreenMode, 2);
}

}  // namespace
