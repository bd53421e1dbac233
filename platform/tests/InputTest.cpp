/*
 * Feeds scripted device events through the input layer and checks what arrives in the key, mouse
 * and joystick buffers, the pointer and the new-key latch. The fixture opens the devices on a
 * headless display; a test then sets a script and either runs whole frames with a recording screen
 * or calls ReadInputDevices itself, where each call plays the next script frame, starting at 0.
 * The remaining tests need no fixture: they check which script lines are refused and that the key
 * table agrees with its lookups in both directions.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "GameFlow.h"
#include "Host.h"
#include "HostInput.h"
#include "Input.h"
#include "Log.h"
#include "TestFixtures.h"

namespace {

// What a screen saw of the devices in one frame.
struct Seen {
  // Key states are copied as raw bytes, 0x80 for down. Everything is held by value, because the
  // next frame overwrites the globals.
  uint8_t left, space, shift;
  MouseState mouse;
  int32_t pointerX, pointerY;
  int32_t newKey;
  int32_t joystickPresent;
  JoystickState joy;
};

// Shared by all tests of the fixture, so SetUp empties it.
std::vector<Seen> g_seen;

int RecordFrame(int) {
  // The values must stand in the order of Seen's fields, since nothing names them here.
  g_seen.push_back({g_keyState[203], g_keyState[57], g_keyState[42], g_mouseState, g_pointerX, g_pointerY,
                    g_newKeyLatch, g_joystickPresent, g_joyState});
  return 1;
}

const ScreenEntry kRecorder[] = {{1, kScreenPage, RecordFrame, 1}};

class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok());
    // DirectInput has to be up before the keyboard, mouse and joystick are opened on it.
    ASSERT_EQ(InitDirectInput(), 1);
    ASSERT_EQ(InitKeyboard(), 1);
    ASSERT_EQ(InitMouse(), 1);
    // The headless machine has no joystick until a script plugs one in.
    EXPECT_EQ(InitJoystick(-100, 100, -100, 100, 5), 0);
    g_seen.clear();
  }
  void TearDown() override {
    // Devices, frame services and the screen table are global and would otherwise carry over into
    // the next test. The log is closed here too, in case a test stopped early at a failed ASSERT.
    ReleaseDirectInput();
    SetFrameServices(FrameServices{});
    SetScreenTable(nullptr, 0);
    CloseLogFile();
  }
  // Installs only the device read as a frame service, so the recorded values come from
  // ReadInputDevices without the click or pointer services changing them. After n calls of
  // RunFrame, g_seen holds script frames 0 to n - 1.
  void RunFrames(int count) {
    FrameServices services{};
    services.readDevices = ReadInputDevices;
    SetFrameServices(services);
    SetScreenTable(kRecorder, 1);
    *g_screenMode = 1;
    for (int i = 0; i < count; ++i) RunFrame();
  }

  // The size matters to the expected numbers: the pointer starts at the centre, 400, 300, and its
  // largest y is 599.
  CHeadlessDisplay display_{800, 600};
  CTempFolder folder_;
};

}  // namespace

TEST_F(Input, AScriptDrivesTheStateBuffersFrameByFrame) {
  // The lines are out of frame order on purpose: the frame number decides when an event plays, not
  // its place in the text. The last two lines are bad and must be refused without losing the
  // others.
  const std::string script =
      "# keys, by code and by name\n"
      "frame 1 key down 203\n"
      "frame 4 key up left\n"
      "frame 2 key down Space\n"
      "frame 2 key up space\n"  // a tap inside one frame still reads as down once
      "frame 7 key down Left Shift\n"
      "frame 9 key down 42\n"
      "\n"
      "frame 1 mouse move 5 -3\n"
      "frame 1 mouse move 2 1\n"
      "frame 2 mouse wheel 1\n"
      "frame 3 mouse button 0 down\n"
      "frame 3 mouse at 10 20\n"
      "frame 5 mouse button 0 up\n"
      "frame 7 mouse button 1 down\n"
      "frame 4 joystick attach\n"
      "frame 4 joystick axis 0 32767\n"
      "frame 5 joystick axis 1 -32768\n"
      "frame 5 joystick button 3 down\n"
      "frame 5 joystick hat 0 9000\n"
      "frame 6 joystick detach\n"
      "frame 8 focus lost\n"
      "frame 9 focus gained\n"
      "frame 9 key down 300\n"
      "frame nine key down 1\n";
  const std::string path = folder_.Path("run.script");
  WriteBytes(path, std::vector<uint8_t>(script.begin(), script.end()));
  const std::string logPath = folder_.Path("run.log");
  ASSERT_EQ(OpenLogFile(logPath.c_str()), 1);
  ASSERT_EQ(LoadInputScript(path.c_str()), 1);
  RunFrames(10);
  // Must be an ASSERT: the loop below uses the index into g_seen for the ten expected rows as
  // well.
  ASSERT_EQ(g_seen.size(), 10u);

  // Moves within a frame add up: 5 - 3 and 2 1 in frame 1 give 7, -2, and the pointer goes from
  // 400, 300 to 407, 298. One wheel step reads as 120. "mouse at 10 20" in frame 3 arrives as the
  // difference, 10 - 407 = -397 and 20 - 298 = -278.
  const struct {
    uint8_t left, space, shift;
    int32_t lX, lY, lZ;
    uint8_t leftButton, rightButton;
    int32_t pointerX, pointerY;
    int32_t newKey;
  } expected[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 400, 300, 0},
      {0x80, 0, 0, 7, -2, 0, 0, 0, 407, 298, 1},
      {0x80, 0x80, 0, 0, 0, 120, 0, 0, 407, 298, 1},
      {0x80, 0, 0, -397, -278, 0, 0x80, 0, 10, 20, 0},  // the unused latch is gone
      {0, 0, 0, 0, 0, 0, 0x80, 0, 10, 20, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 10, 20, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 10, 20, 0},
      {0, 0, 0x80, 0, 0, 0, 0, 0x80, 10, 20, 1},
      {0, 0, 0, 0, 0, 0, 0, 0, 10, 20, 0},  // focus lost: Shift and the button let go
      {0, 0, 0x80, 0, 0, 0, 0, 0, 10, 20, 1},
  };
  for (size_t f = 0; f < g_seen.size(); ++f) {
    const Seen& seen = g_seen[f];
    SCOPED_TRACE("frame " + std::to_string(f));
    EXPECT_EQ(seen.left, expected[f].left);
    EXPECT_EQ(seen.space, expected[f].space);
    EXPECT_EQ(seen.shift, expected[f].shift);
    EXPECT_EQ(seen.mouse.lX, expected[f].lX);
    EXPECT_EQ(seen.mouse.lY, expected[f].lY);
    EXPECT_EQ(seen.mouse.lZ, expected[f].lZ);
    EXPECT_EQ(seen.mouse.buttons[0], expected[f].leftButton);
    EXPECT_EQ(seen.mouse.buttons[1], expected[f].rightButton);
    EXPECT_EQ(seen.pointerX, expected[f].pointerX);
    EXPECT_EQ(seen.pointerY, expected[f].pointerY);
    EXPECT_EQ(seen.newKey, expected[f].newKey);
  }

  // The joystick: plugged in at frame 4, pushed right, then down with a button and the hat, gone at 6.
  EXPECT_EQ(g_seen[3].joystickPresent, 0);
  EXPECT_EQ(g_seen[4].joystickPresent, 1);
  // The range -100 to 100 comes from the InitJoystick call in SetUp. That call returned 0 for want
  // of a joystick, but its settings still apply to one attached later.
  EXPECT_EQ(g_seen[4].joy.lX, 100);
  EXPECT_EQ(g_seen[4].joy.lY, 0);
  // A hat at rest reads as all ones, since 0 is a real direction (up).
  EXPECT_EQ(g_seen[4].joy.pov[0], 0xFFFFFFFFu);
  EXPECT_EQ(g_seen[5].joy.lY, -100);
  EXPECT_EQ(g_seen[5].joy.buttons[3], 0x80);
  EXPECT_EQ(g_seen[5].joy.pov[0], 9000u);
  EXPECT_EQ(g_seen[6].joystickPresent, 0);
  // Detaching puts the stick back to rest, so a push or button held at that moment doesn't stay
  // on.
  EXPECT_EQ(g_seen[6].joy.lX, 0);
  EXPECT_EQ(g_seen[6].joy.buttons[3], 0);
  EXPECT_EQ(g_seen[6].joy.pov[0], 0xFFFFFFFFu);

  // Closed before it is read back, so that all the lines written are in the file.
  CloseLogFile();
  const std::vector<uint8_t> logBytes = ReadBytes(logPath);
  const std::string log(logBytes.begin(), logBytes.end());
  // Comment and blank lines count towards the line number, so it matches what an editor shows.
  EXPECT_NE(log.find("line 24: key code out of range"), std::string::npos) << log;
  EXPECT_NE(log.find("line 25: expected a frame number"), std::string::npos) << log;
}

TEST_F(Input, TheJoystickAxesAreScaledWithADeadZone) {
  ASSERT_EQ(HostSetInputScript("frame 0 joystick attach\n"
                               "frame 0 joystick axis 0 1000\n"     // inside the 5% dead zone
                               "frame 0 joystick axis 1 -16384\n"   // half up
                               "frame 0 joystick axis 3 -32768\n"   // the second stick, full left
                               "frame 1 focus lost\n",
                               nullptr),
            1);
  // Still 0 although the script attaches a joystick: frame 0 plays only in the first
  // ReadInputDevices. The two axes get different ranges here to show which one each value uses.
  ASSERT_EQ(InitJoystick(-100, 100, -1000, 1000, 5), 0);
  ReadInputDevices();
  EXPECT_EQ(g_joystickPresent, 1);
  EXPECT_EQ(g_joyState.lX, 0);
  // 16384 of 32768 is 0.5, and 0.45 / 0.95 x 1000 = 473.7, rounded to 474. Stretching what lies
  // beyond the dead zone lets the axis start from 0 at its edge and still reach the full range.
  EXPECT_EQ(g_joyState.lY, -474);  // (0.5 - 0.05) / 0.95 of the half range
  // The second stick's axis uses the X range: full left is -100, not -1000.
  EXPECT_EQ(g_joyState.lRx, -100);
  ReadInputDevices();  // without focus the stick counts as let go
  EXPECT_EQ(g_joyState.lY, 0);
  EXPECT_EQ(g_joyState.lRx, 0);
}

TEST_F(Input, WithoutAJoystickTheStateStaysAsItWas) {
  g_joyState.lX = 77;
  g_joyState.buttons[0] = 0x80;
  // With no joystick the read returns 0 and leaves the buffer alone, unlike the keyboard and mouse
  // reads in the next test, which clear theirs.
  EXPECT_EQ(ReadJoystick(), 0);
  EXPECT_EQ(g_joyState.lX, 77);
  EXPECT_EQ(g_joyState.buttons[0], 0x80);
}

TEST_F(Input, AFailedReadClearsTheBuffer) {
  ASSERT_EQ(HostSetInputScript("frame 0 key down 57\nframe 0 mouse button 0 down\n", nullptr), 1);
  ReadInputDevices();
  // Both must be down first, or the zeros checked below would prove nothing.
  ASSERT_EQ(g_keyState[57], 0x80);
  ASSERT_EQ(g_mouseState.buttons[0], 0x80);
  HostCloseInput();  // the devices go away behind the game's back
  EXPECT_EQ(ReadKeyboard(), 0);
  EXPECT_EQ(ReadMouse(), 0);
  EXPECT_EQ(g_keyState[57], 0);
  EXPECT_EQ(g_mouseState.buttons[0], 0);
  // Reading a released keyboard must also just return 0.
  ReleaseKeyboard();
  EXPECT_EQ(ReadKeyboard(), 0);
}

TEST_F(Input, ThePointerKeepsWhatAScreenWroteUntilTheMouseMoves) {
  ASSERT_EQ(HostSetInputScript("frame 2 mouse move -500 1000\n", nullptr), 1);
  ReadInputDevices();
  g_pointerX = 123;  // moved by the arrow keys, say
  g_pointerY = 45;
  // Frame 1 has no mouse event, so the values written above must survive this read.
  ReadInputDevices();
  EXPECT_EQ(g_pointerX, 123);
  EXPECT_EQ(g_pointerY, 45);
  ReadInputDevices();  // the cursor, held inside the back buffer, takes the pointer along
  // The move ends outside the screen whether it starts at 400, 300 or at 123, 45, so x stops at 0
  // and y at 599. The relative values below are not cut down with it.
  EXPECT_EQ(g_pointerX, 0);
  EXPECT_EQ(g_pointerY, 599);
  EXPECT_EQ(g_mouseState.lX, -500);
  EXPECT_EQ(g_mouseState.lY, 1000);
}

TEST_F(Input, ANewKeyLatchIsConsumedOnce) {
  ASSERT_EQ(HostSetInputScript("frame 0 key down 8\nframe 2 key down 9\n", nullptr), 1);
  ReadInputDevices();
  EXPECT_EQ(g_newKeyLatch, 1);
  g_newKeyLatch = 0;  // a text field took the "7"
  ReadInputDevices();
  EXPECT_EQ(g_newKeyLatch, 0);  // held, not pressed again
  // The latch follows a key going down, not the count of keys held, so a second key sets it while
  // the first stays down.
  ReadInputDevices();
  EXPECT_EQ(g_newKeyLatch, 1);  // "8" pressed while "7" is held
}

TEST(InputScript, RefusesBadLinesWithAReason) {
  ASSERT_TRUE(HostInit(kHostHeadless));
  // Each line is a script of its own. Many rows use a value just outside the range, such as key
  // code 256 or axis value 32768; the others have a wrong word, or one too few or too many.
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {"frame -1 key down 1", "expected a frame number"},
      {"frame 1000000001 key down 1", "expected a frame number"},
      {"frame 99999999999999999999999 key down 1", "expected a frame number"},
      {"frame 1x key down 1", "expected a frame number"},
      {"frame 1 key down 0", "key code out of range"},
      {"frame 1 key down 256", "key code out of range"},
      {"frame 1 key down Nokey", "unknown key name"},
      {"frame 1 key sideways 1", "expected key down|up"},
      {"frame 1 keyboard down 1", "unknown device"},
      {"frame 1 mouse move 1", "expected mouse move|at X Y"},
      {"frame 1 mouse move 1 2 3", "expected mouse move|at X Y"},
      {"frame 1 mouse move 100001 0", "expected mouse move|at X Y"},
      {"frame 1 mouse wheel 0x10", "expected mouse wheel"},
      {"frame 1 mouse button 4 down", "expected mouse button"},
      {"frame 1 mouse fly", "unknown mouse event"},
      {"frame 1 joystick axis 8 0", "expected joystick axis"},
      {"frame 1 joystick axis 0 32768", "expected joystick axis"},
      {"frame 1 joystick button 32 down", "expected joystick button"},
      {"frame 1 joystick hat 0 36000", "joystick hat value out of range"},
      {"frame 1 joystick hat 4 0", "expected joystick hat"},
      {"frame 1 joystick attach now", "unexpected words"},
      {"frame 1 focus maybe", "expected focus lost|gained"},
      {"press 1 key down 1", "expected frame N"},
      {"frame 1", "expected frame N"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> refusals;
    // The result is 1 even when the only line is refused: bad lines are reported through the list,
    // and the event count shows that nothing was loaded.
    EXPECT_EQ(HostSetInputScript(c.line, &refusals), 1) << c.line;
    EXPECT_EQ(HostInputScriptEvents(), 0) << c.line;
    ASSERT_EQ(refusals.size(), 1u) << c.line;
    EXPECT_NE(refusals[0].find(std::string("line 1: ") + c.reason), std::string::npos)
        << c.line << " -> " << refusals[0];
  }
  std::vector<std::string> refusals;
  HostSetInputScript("frame 1 key down " + std::string(300, 'A'), &refusals);
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_NE(refusals[0].find("line too long"), std::string::npos);

  // Good lines around the bad ones still load; comments, blank lines and CRLF are fine.
  refusals.clear();
  EXPECT_EQ(HostSetInputScript("# a run\r\n\r\nFRAME 2 KEY UP leftshift\r\nframe 3 bogus\r\n"
                               "frame 1 key down Keypad Enter\nframe 0 joystick hat 1 centre\n",
                               &refusals),
            1);
  EXPECT_EQ(HostInputScriptEvents(), 3);
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_NE(refusals[0].find("line 4:"), std::string::npos);

  // Only a file that can't be read gives 0.
  EXPECT_EQ(HostLoadInputScript("/nonexistent/run.script", &refusals), 0);
  EXPECT_EQ(HostInputScriptEvents(), 3);  // the old script stays
  HostShutdown();
}

TEST(KeyCodes, EveryMappedKeyHasItsOwnCodeAndName) {
  std::set<int> codes, scancodes;
  std::set<std::string> names;
  for (int i = 0; i < HostKeyTableSize(); ++i) {
    const HostKeyEntry* key = HostKeyTableEntry(i);
    ASSERT_NE(key, nullptr);
    SCOPED_TRACE(key->name ? key->name : "(no name)");
    EXPECT_GT(key->code, 0);
    EXPECT_LT(key->code, 256);
    // insert().second is false when the value is already in the set, which is how a duplicate
    // shows up.
    EXPECT_TRUE(codes.insert(key->code).second) << "code " << key->code << " twice";
    EXPECT_TRUE(scancodes.insert(key->scancode).second) << "scancode " << key->scancode << " twice";
    ASSERT_NE(key->name, nullptr);
    ASSERT_NE(key->name[0], 0);
    EXPECT_STREQ(HostKeyName(key->code), key->name);
    EXPECT_EQ(HostKeyCodeFromName(key->name), key->code);
    EXPECT_EQ(HostKeyCodeForScancode(key->scancode), key->code);
    // Names are compared as the lookup treats them, without case or spaces: "Left Shift" becomes
    // "leftshift". Two names that fold to the same text could not be told apart in a script.
    std::string folded;
    for (const char* c = key->name; *c; ++c) {
      if (*c != ' ') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    EXPECT_TRUE(names.insert(folded).second) << "name " << key->name << " twice";
  }
  // One step outside the table at either end gives null instead of an entry.
  EXPECT_EQ(HostKeyTableEntry(-1), nullptr);
  EXPECT_EQ(HostKeyTableEntry(HostKeyTableSize()), nullptr);
  EXPECT_EQ(HostKeyName(0), nullptr);
  EXPECT_EQ(HostKeyName(256), nullptr);
  EXPECT_EQ(HostKeyName(-1), nullptr);
  EXPECT_EQ(HostKeyCodeFromName("no such key"), -1);
}

TEST(KeyCodes, KeysLandOnTheirScanCodes) {
  // Scancodes are the USB keyboard usage numbers.
  const struct {
    // Keys that exist twice have codes 128 apart: Enter is 28 and Keypad Enter 156, the two Ctrl
    // keys are 29 and 157, the two Alt keys 56 and 184. The last three rows have no key and give
    // 0, whereas an unknown name gives -1.
    int scancode, code;
  } cases[] = {
      {41, 1},    {30, 2},    {39, 11},   {45, 12},   {46, 13},   {42, 14},   {43, 15},   {20, 16},
      {4, 30},    {29, 44},   {40, 28},   {224, 29},  {225, 42},  {229, 54},  {226, 56},  {44, 57},
      {54, 51},   {55, 52},   {58, 59},   {60, 61},   {68, 87},   {69, 88},   {85, 55},   {86, 74},
      {87, 78},   {95, 71},   {98, 82},   {99, 83},   {88, 156},  {228, 157}, {84, 181},  {230, 184},
      {74, 199},  {82, 200},  {75, 201},  {80, 203},  {79, 205},  {77, 207},  {81, 208},  {78, 209},
      {73, 210},  {76, 211},  {0, 0},     {-1, 0},    {100000, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HostKeyCodeForScancode(c.scancode), c.code) << "scancode " << c.scancode;
  }
  // Case and spaces are ignored in the lookup, but HostKeyName returns the name as the table
  // spells it.
  EXPECT_EQ(HostKeyCodeFromName("right ctrl"), 157);
  EXPECT_EQ(HostKeyCodeFromName("KeypadEnter"), 156);
  EXPECT_EQ(HostKeyCodeFromName("Keypad /"), 181);
  EXPECT_STREQ(HostKeyName(184), "Right Alt");
}
