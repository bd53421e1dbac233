// The players' bindings: the defaults, the copies into the seats' records, the conflict check, the
// capture and the names of the inputs.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "FrontEndTestSupport.h"
#include "Input.h"

namespace {

constexpr int K = kDeviceKeyboard, J = kDeviceJoystick, M = kDeviceMouse;

// One row of the tables below: the name goes into the failure message, and the record is its kind
// followed by five pairs of code and device.
struct Expected {
  const char* name;
  BindingRecord record;
};

// Up, down, left, right, action, as the design lists them.
const Expected kPlayers[kPlayerRecords] = {
    {"player 0", {0, {{200, K}, {208, K}, {203, K}, {205, K}, {57, K}}}},
    {"player 1", {2, {{-16, J}, {16, J}, {-15, J}, {15, J}, {1, J}}}},
    {"player 2", {1, {{1, M}, {0, M}, {-15, M}, {15, M}, {156, K}}}},
    {"player 3", {3, {{17, K}, {31, K}, {30, K}, {32, K}, {42, K}}}},
    {"player 4", {4, {{0, K}, {0, K}, {0, K}, {0, K}, {0, K}}}},
    {"player 5", {5, {{0, K}, {0, K}, {0, K}, {0, K}, {0, K}}}},
};
// Presets 0 and 5 are equal, and so are 3 and 6. Preset 2 is not quite player 1's default: its up
// is code 0 where the player has -16.
const Expected kPresets[kPresetRecords] = {
    {"preset 0", {0, {{200, K}, {208, K}, {203, K}, {205, K}, {57, K}}}},
    {"preset 1", {1, {{1, M}, {0, M}, {-15, M}, {15, M}, {156, K}}}},
    {"preset 2", {2, {{0, J}, {16, J}, {-15, J}, {15, J}, {1, J}}}},
    {"preset 3", {3, {{17, K}, {31, K}, {30, K}, {32, K}, {42, K}}}},
    {"preset 4", {0, {{0, K}, {0, K}, {0, K}, {0, K}, {0, K}}}},
    {"preset 5", {0, {{200, K}, {208, K}, {203, K}, {205, K}, {57, K}}}},
    {"preset 6", {3, {{17, K}, {31, K}, {30, K}, {32, K}, {42, K}}}},
};

// Compares raw bytes, so the kind and all five pairs must match, and any padding in the record
// would count too.
int SameRecord(const BindingRecord& a, const BindingRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Bindings, DefaultsAreTheDesignsTable) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  // Filled with a pattern that is no valid default, so a field DefaultBindings failed to write
  // would show up as a mismatch.
  std::memset(front.PlayerBindings, 0x55, sizeof front.PlayerBindings);
  front.DefaultBindings();
  for (int p = 0; p < kPlayerRecords; ++p) EXPECT_TRUE(SameRecord(front.PlayerBindings[p], kPlayers[p].record)) << kPlayers[p].name;
  for (int k = 0; k < kPresetRecords; ++k) EXPECT_TRUE(SameRecord(front.PresetBindings[k], kPresets[k].record)) << kPresets[k].name;
}

TEST(Bindings, CopiesGoCommandByCommandIntoBothRecords) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  // The preset comes first and the player second.
  front.CopyPreset(3, 1);
  EXPECT_TRUE(SameRecord(front.PlayerBindings[1], kPresets[3].record));
  // Presets run from 0 to 6 and players from 0 to 5, so each of these two calls is one past the
  // end and must change nothing in player 1's record.
  front.CopyPreset(7, 1);   // no such preset
  front.CopyPreset(0, 6);   // no such player
  EXPECT_TRUE(SameRecord(front.PlayerBindings[1], kPresets[3].record));

  // With 0 as the last argument the record goes into the seat, with 1 the seat goes into the
  // record. Player 1 holds preset 3 by now, hence the codes 17, 31, 30, 32 and 42.
  ASSERT_TRUE(front.CopyBindings(&front.PlayerBindings[1], 2, 0));
  // The seat's record and its staged copy must both receive the bindings.
  for (const CControlBindings* record : {&scene.seat(2), &scene.staged(2)}) {
    EXPECT_EQ(record->bindings[kBindUp].code, 17);
    EXPECT_EQ(record->bindings[kBindDown].code, 31);
    EXPECT_EQ(record->bindings[kBindLeft].code, 30);
    EXPECT_EQ(record->bindings[kBindRight].code, 32);
    EXPECT_EQ(record->bindings[kBindAction].code, 42);
  }
  // The other way: the seat's bindings into a record whose kind stays.
  BindingRecord copy = kPlayers[1].record;
  // The copy starts as a pad record of kind 2. Its commands become seat 2's keys, left turning
  // from -15 into 30, while a kind taken from preset 3 would have been 3.
  ASSERT_TRUE(front.CopyBindings(&copy, 2, 1));
  EXPECT_EQ(copy.kind, 2);
  EXPECT_EQ(copy.commands[kCommandLeft].code, 30);
  EXPECT_EQ(copy.commands[kCommandAction].device, K);
  EXPECT_FALSE(front.CopyBindings(&copy, 4, 0));
}

TEST(Bindings, ApplyReachesEveryHumanSeatAndNoOther) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  GameSettings& options = *scene.playfield().Settings;
  scene.MakeHuman(1);
  scene.MakeComputer(2);
  // No default binding uses code 99, so a seat that still shows it was not written.
  for (int s = 0; s < kFrontEndSeats; ++s) scene.seat(s).bindings[kBindAction] = InputBinding{99, K};
  // The settings count no human at start, while seat 0 and seat 1 play as humans: both take theirs.
  options.HumanSeats = 0;
  // Each seat takes the record of the player with its own number: 57 is player 0's action and 1 is
  // player 1's.
  front.ApplyBindings();
  EXPECT_EQ(scene.seat(0).bindings[kBindAction].code, 57);
  EXPECT_EQ(scene.staged(0).bindings[kBindAction].code, 57);
  EXPECT_EQ(scene.seat(1).bindings[kBindAction].code, 1);
  EXPECT_EQ(scene.seat(2).bindings[kBindAction].code, 99) << "a computer seat's record is left alone";
  EXPECT_EQ(scene.seat(3).bindings[kBindAction].code, 99) << "a seat that does not play is left alone";
  // The first HumanSeats count as human whatever their records say.
  options.HumanSeats = 4;
  // Seat 3 was left at 99 by the first call; only the raised count brings it player 3's action,
  // 42.
  front.ApplyBindings();
  EXPECT_EQ(scene.seat(3).bindings[kBindAction].code, 42);
}

TEST(Bindings, TheConflictCheckRefusesAnotherHumansInputAndLetsGoOfOwnDuplicates) {
  struct Case {
    const char* name;
    int player;        // ControlsPlayer
    int otherIsHuman;  // player 0 plays as a human (else the computer's)
    InputBinding taken;
    int slot;
    int result;
  };
  // Player 0's default action is 57 on the keyboard. That blocks player 1 only while player 0 is
  // human, and only on the same device; a player's own duplicate, such as 200, is accepted.
  const Case cases[] = {
      {"Space for player 1 while human player 0 has it", 1, 1, {57, K}, 5, 0},
      {"Space for player 1 while player 0 is the computer's", 1, 0, {57, K}, 5, 1},
      {"player 0's own arrow on another command", 0, 1, {200, K}, 5, 1},
      {"the same code on another device is no conflict", 1, 1, {57, J}, 5, 1},
  };
  // A fresh scene for each case, because the check can clear bindings and would otherwise affect
  // the next case.
  for (const Case& c : cases) {
    CFrontEndScene scene;
    CFrontEnd& front = scene.front();
    scene.MakeHuman(1);
    if (!c.otherIsHuman) scene.MakeComputer(0);
    front.ControlsPlayer = c.player;
    // Slots count from 1 while commands count from 0, so slot 5 is commands[4], the action.
    InputBinding& pair = front.PlayerBindings[c.player].commands[c.slot - 1];
    // The new input is stored before the check, which is given a pointer to the pair in place and
    // has to tell it from the player's other commands by its slot.
    pair = c.taken;
    EXPECT_EQ(front.CheckBindingConflict(&pair, c.slot), c.result) << c.name;
  }
  // The up arrow taken as player 0's action: its up binding goes, to an input that never fires.
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  front.ControlsPlayer = 0;
  InputBinding& action = front.PlayerBindings[0].commands[kCommandAction];
  action = InputBinding{200, K};
  ASSERT_EQ(front.CheckBindingConflict(&action, 5), 1);
  // Code 0 with device 0 is the pair KeyName shows as "(none)".
  EXPECT_EQ(front.PlayerBindings[0].commands[kCommandUp].code, 0);
  EXPECT_EQ(front.PlayerBindings[0].commands[kCommandUp].device, 0);
  EXPECT_EQ(action.code, 200) << "the binding checked stays";
  // A pad player taking key 16 (Q) for up keeps the stick's push down (16 on the joystick):
  // clearing it to code 0 on the joystick would bind button 0 instead.
  front.ControlsPlayer = 1;
  InputBinding& up = front.PlayerBindings[1].commands[kCommandUp];
  up = InputBinding{16, K};
  // Up and down now share code 16 but not the device, so this is no duplicate and down must
  // survive.
  ASSERT_EQ(front.CheckBindingConflict(&up, 1), 1);
  EXPECT_EQ(front.PlayerBindings[1].commands[kCommandDown].code, 16);
  EXPECT_EQ(front.PlayerBindings[1].commands[kCommandDown].device, J);
}

TEST(Bindings, ACaptureTakesAKeyBeforeAButtonBeforeAnAxis) {
  struct Case {
    const char* name;
    int device;  // ControlsDevice
    // A key of 0 means none is held, but no button is -1, since button 0 is a real one.
    int key, padButton, axisX, axisY, mouseButton, motionX, motionY;
    int latched;  // the left button was up since the capture opened
    int taken;
    InputBinding expected;
  };
  // Axis codes are 15 for X and 16 for Y, with the sign giving the direction: a stick at Y -50
  // gives -16, and a mouse motion of X -30 gives -15. When both axes move, Y wins, so a motion of
  // 30, 30 gives 16.
  const Case cases[] = {
      {"a key first", kShownJoystick, 30, 2, 50, 50, -1, 0, 0, 1, 1, {30, K}},
      {"a pad button before the stick", kShownJoystick, 0, 2, 50, 50, -1, 0, 0, 1, 1, {2, J}},
      {"the stick's Y before its X", kShownJoystick, 0, -1, 50, -50, -1, 0, 0, 1, 1, {-16, J}},
      {"the stick's X", kShownJoystick, 0, -1, 50, 0, -1, 0, 0, 1, 1, {15, J}},
      {"a push of 10 is not enough", kShownJoystick, 0, -1, 10, -10, -1, 0, 0, 1, 0, {0, 0}},
      {"the keyboard alone ignores the pad", kShownKeyboard, 0, 2, 50, 50, -1, 0, 0, 1, 0, {0, 0}},
      {"keys and the pad on the options page", kShownKeyboardAndJoystick, 0, 3, 0, 0, -1, 0, 0, 1, 1, {3, J}},
      {"a mouse button before a motion", kShownMouse, 0, -1, 0, 0, 1, 30, 30, 0, 1, {1, M}},
      {"the left button held since the capture opened", kShownMouse, 0, -1, 0, 0, 0, 0, 0, 0, 0, {0, 0}},
      {"the mouse moving down", kShownMouse, 0, -1, 0, 0, -1, 30, 30, 0, 1, {16, M}},
      {"the mouse moving left", kShownMouse, 0, -1, 0, 0, -1, -30, 0, 0, 1, {-15, M}},
  };
  for (const Case& c : cases) {
    CFrontEndScene scene;
    CFrontEnd& front = scene.front();
    // Keys, mouse and pad are global state that outlives the scene, so each case starts by
    // clearing what the last one held.
    ReleaseKeys();
    LiftMouse();
    std::memset(&g_joyState, 0, sizeof g_joyState);
    front.ControlsDevice = c.device;
    // The latch holds back only the left button: the cases with mouse button 1 and with a motion
    // are taken while it is 0.
    front.CaptureMouseLatch = c.latched;
    if (c.key) HoldKey(c.key);
    // DirectInput marks a pressed button by the high bit of its byte.
    if (c.padButton >= 0) g_joyState.buttons[c.padButton] = 0x80;
    g_joyState.lX = c.axisX;
    g_joyState.lY = c.axisY;
    if (c.mouseButton >= 0) g_mouseState.buttons[c.mouseButton] = 0x80;
    g_mouseState.lX = c.motionX;
    g_mouseState.lY = c.motionY;
    InputBinding pair{0, 0};
    EXPECT_EQ(front.CaptureInput(&pair, -1), c.taken) << c.name;
    if (c.taken) {
      EXPECT_EQ(pair.code, c.expected.code) << c.name;
      EXPECT_EQ(pair.device, c.expected.device) << c.name;
    }
    std::memset(&g_joyState, 0, sizeof g_joyState);
  }
}

TEST(Bindings, TheClickThatOpensAMouseCaptureIsNotTaken) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  front.ControlsDevice = kShownMouse;
  front.CaptureMouseLatch = 0;  // as the page opens a capture
  InputBinding pair{0, 0};
  g_mouseState.buttons[0] = 0x80;
  // Three steps: the press that opened the capture is ignored, the release takes nothing but lets
  // the left button count again, and the next press is taken.
  EXPECT_EQ(front.CaptureInput(&pair, -1), 0);
  LiftMouse();
  EXPECT_EQ(front.CaptureInput(&pair, -1), 0);
  g_mouseState.buttons[0] = 0x80;
  EXPECT_EQ(front.CaptureInput(&pair, -1), 1);
  // Code 0 on the mouse is the left button, a real input, so the device is what tells it from an
  // empty binding.
  EXPECT_EQ(pair.code, 0);
  EXPECT_EQ(pair.device, M);
}

TEST(Bindings, ARefusedKeyKeepsTheCaptureOpenUntilAFreeOne) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  scene.MakeHuman(1);
  front.ControlsPlayer = 1;
  front.ControlsDevice = kShownKeyboard;
  InputBinding& action = front.PlayerBindings[1].commands[kCommandAction];
  HoldKey(57);  // player 0's action
  // 0 stands for a refused key as well as for no input, so the caller simply keeps asking.
  EXPECT_EQ(front.CaptureInput(&action, 5), 0);
  // Key 57 has to be up before the next try, or two keys would be held at once and the capture
  // might meet the refused one first.
  ReleaseKeys();
  HoldKey(28);
  EXPECT_EQ(front.CaptureInput(&action, 5), 1);
  EXPECT_EQ(action.code, 28);
  ReleaseKeys();
}

TEST(Bindings, EveryInputHasAName) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  // Each call overwrites KeyNameText, so the text is copied into a string; two names could not be
  // compared otherwise.
  auto name = [&](int code, int device) {
    front.KeyName(code, device);
    return std::string(front.KeyNameText);
  };
  EXPECT_EQ(name(57, K), "Space");
  EXPECT_EQ(name(57, 0), "Space");
  EXPECT_EQ(name(203, K), "Left arrow");
  EXPECT_EQ(name(156, K), "Keypad Enter");
  EXPECT_EQ(name(0, 0), "(none)");
  // On the pad both directions of an axis share one name, while on the mouse, further down, each
  // direction has its own.
  EXPECT_EQ(name(15, J), name(-15, J));
  EXPECT_EQ(name(16, J), name(-16, 2));
  EXPECT_NE(name(15, J), name(16, J));
  // Buttons are coded from 0 but named from 1, so code 3 is button 4.
  EXPECT_EQ(name(3, M), "Mouse button 4");
  EXPECT_EQ(name(15, M), "Mouse right");
  EXPECT_NE(name(-16, M), name(16, M));
  EXPECT_EQ(name(4, J), "Pad button 5");
  // A key without a name of its own says which it is; it never shows the name shown before.
  name(57, K);
  EXPECT_EQ(name(1, K), "Key 1");
  EXPECT_EQ(name(70, K), "Key 70");
  // A device no binding has leaves the text as it was.
  name(57, K);
  // Device 7 must leave the text alone, so what shows is still the "Space" written just before.
  EXPECT_EQ(name(57, 7), "Space");
  // The 98 named keys are exactly the design's.
  std::set<int> named;
  // A key counts as named when its text differs from the "Key N" fallback.
  for (int code = 0; code <= 211; ++code)
    if (name(code, K) != "Key " + std::to_string(code)) named.insert(code);
  std::set<int> expected = {0, 87, 88, 156, 157, 181, 184, 199, 200, 201, 203, 205, 207, 208, 209, 210, 211};
  for (int code = 2; code <= 69; ++code) expected.insert(code);
  for (int code = 71; code <= 83; ++code) expected.insert(code);
  EXPECT_EQ(named, expected);
  // The 17 single codes, the 68 from 2 to 69 and the 13 from 71 to 83 make 98; keys 1 and 70 are
  // the gaps between them, checked above.
  EXPECT_EQ(NamedKeyCount(), 98);
}

TEST(Bindings, TheDeviceButtonsFollowThePlayersKind) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  // Indexed by kind: 1 shows the mouse and 2 the joystick, while 0 and 3 to 5 show the keyboard.
  const int shown[6] = {kShownKeyboard, kShownMouse, kShownJoystick, kShownKeyboard, kShownKeyboard, kShownKeyboard};
  for (int kind = 0; kind < 6; ++kind) {
    front.PlayerBindings[2].kind = kind;
    front.ControlsPlayer = 2;
    front.SetDeviceButtons();
    EXPECT_EQ(front.ControlsDevice, shown[kind]) << "kind " << kind;
    // The buttons stand in another order than the kinds, keyboard, joystick, mouse, and for each
    // kind just one of the three has frame 1 while the others have 0.
    EXPECT_EQ(front.ControlsButtons[1].frame, shown[kind] == kShownKeyboard) << "kind " << kind;
    EXPECT_EQ(front.ControlsButtons[2].frame, shown[kind] == kShownJoystick) << "kind " << kind;
    EXPECT_EQ(front.ControlsButtons[3].frame, shown[kind] == kShownMouse) << "kind " << kind;
  }
}

}  // namespace
