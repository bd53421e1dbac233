/*
 * Checks how input bindings turn raw keyboard, mouse and joystick state into game controls, and
 * how a bindings record is stored as a flat byte image. The device state lives in global buffers,
 * so a test fills those first and then asks about a single code with IsActive or a whole record
 * with Poll. The image tests write a record to bytes, inspect words at fixed offsets and read them
 * back into another record. The final test joins both halves by polling bindings that came from an
 * edited image.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "ControlBindings.h"
#include "Input.h"

namespace {

// The state buffers as one frame leaves them.
struct DeviceFrame {
  // Lists the indices of held keys, not state bytes. The defaults on all members let a case name
  // just the inputs it cares about.
  std::vector<int> keys = {};
  int32_t mouseX = 0, mouseY = 0;
  std::vector<int> mouseButtons = {};
  int32_t joyX = 0, joyY = 0, joyRx = 0, joyRy = 0;
  std::vector<int> joyButtons = {};
};

// Clears all three buffers before applying the frame, so nothing held in an earlier case leaks
// into the next. Indices are not checked here, so a frame must list codes that fit the buffers.
void SetDevices(const DeviceFrame& frame) {
  std::memset(g_keyState, 0, sizeof(g_keyState));
  std::memset(&g_mouseState, 0, sizeof(g_mouseState));
  std::memset(&g_joyState, 0, sizeof(g_joyState));
  for (int code : frame.keys) g_keyState[code] = 0x80;
  g_mouseState.lX = frame.mouseX;
  g_mouseState.lY = frame.mouseY;
  for (int b : frame.mouseButtons) g_mouseState.buttons[b] = 0x80;
  g_joyState.lX = frame.joyX;
  g_joyState.lY = frame.joyY;
  g_joyState.lRx = frame.joyRx;
  g_joyState.lRy = frame.joyRy;
  for (int b : frame.joyButtons) g_joyState.buttons[b] = 0x80;
}

// Everything held at once: a code read out of bounds would find a held byte (and the sanitizer).
void HoldEverything() {
  std::memset(g_keyState, 0x80, sizeof(g_keyState));
  // The axes stay at zero so that held buttons are the sole possible source of a wrong answer. The
  // clearing has to come before the button fill, or it would wipe it.
  std::memset(&g_mouseState, 0, sizeof(g_mouseState));
  std::memset(g_mouseState.buttons, 0x80, sizeof(g_mouseState.buttons));
  std::memset(&g_joyState, 0, sizeof(g_joyState));
  std::memset(g_joyState.buttons, 0x80, sizeof(g_joyState.buttons));
}

// The expected result is an int rather than a bool because strong mouse motion reports 2.
struct ActiveCase {
  const char* name;
  DeviceFrame frame;
  int code, device;
  int expected;
};

// Copies the four bytes instead of casting the pointer, which avoids alignment and aliasing
// trouble. The value is read in the machine's own byte order, and the caller must keep offset + 4
// within the buffer.
int32_t WordAt(const std::vector<uint8_t>& bytes, size_t offset) {
  int32_t value;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

void PutWord(std::vector<uint8_t>* bytes, size_t offset, int32_t value) {
  std::memcpy(bytes->data() + offset, &value, 4);
}

}  // namespace

TEST(ControlBindings, IsActiveFollowsTheDeviceTable) {
  // The limits are exclusive and tested on both sides: joystick X must pass 10, joystick Y 20 and
  // mouse motion 5. Beyond 60, mouse X gives 2, but mouse Y stays at 1. The INT32_MIN rows cover a
  // value whose negation overflows, so comparing a negated motion would go wrong there.
  const ActiveCase cases[] = {
      {"key held", {.keys = {205}}, 205, kDeviceKeyboard, 1},
      {"key up", {.keys = {203}}, 205, kDeviceKeyboard, 0},
      {"highest key code", {.keys = {255}}, 255, kDeviceKeyboard, 1},
      {"joystick X 10 is no push", {.joyX = 10}, kCodeRight, kDeviceJoystick, 0},
      {"joystick X 11", {.joyX = 11}, kCodeRight, kDeviceJoystick, 1},
      {"joystick X -10 is no push", {.joyX = -10}, kCodeLeft, kDeviceJoystick, 0},
      {"joystick X -11", {.joyX = -11}, kCodeLeft, kDeviceJoystick, 1},
      {"joystick X right is not left", {.joyX = 100}, kCodeLeft, kDeviceJoystick, 0},
      {"second stick X", {.joyRx = 11}, kCodeRight, kDeviceJoystick, 1},
      {"second stick X left", {.joyRx = -11}, kCodeLeft, kDeviceJoystick, 1},
      {"joystick Y 20 is no push", {.joyY = 20}, kCodeDown, kDeviceJoystick, 0},
      {"joystick Y 21", {.joyY = 21}, kCodeDown, kDeviceJoystick, 1},
      {"joystick Y -21", {.joyY = -21}, kCodeUp, kDeviceJoystick, 1},
      {"second stick Y", {.joyRy = 21}, kCodeDown, kDeviceJoystick, 1},
      {"joystick button 0", {.joyButtons = {0}}, 0, kDeviceJoystick, 1},
      {"joystick button 31", {.joyButtons = {31}}, 31, kDeviceJoystick, 1},
      {"joystick button up", {.joyButtons = {2}}, 1, kDeviceJoystick, 0},
      {"joystick code 15 is the axis, not button 15", {.joyButtons = {15}}, kCodeRight, kDeviceJoystick, 0},
      {"mouse X 5 is no motion", {.mouseX = 5}, kCodeRight, kDeviceMouse, 0},
      {"mouse X 6", {.mouseX = 6}, kCodeRight, kDeviceMouse, 1},
      {"mouse X 60", {.mouseX = 60}, kCodeRight, kDeviceMouse, 1},
      {"mouse X 61 is strong", {.mouseX = 61}, kCodeRight, kDeviceMouse, 2},
      {"mouse X -6", {.mouseX = -6}, kCodeLeft, kDeviceMouse, 1},
      {"mouse X -61 is strong", {.mouseX = -61}, kCodeLeft, kDeviceMouse, 2},
      {"mouse Y 6", {.mouseY = 6}, kCodeDown, kDeviceMouse, 1},
      {"mouse Y 61 is never strong", {.mouseY = 61}, kCodeDown, kDeviceMouse, 1},
      {"mouse Y -6", {.mouseY = -6}, kCodeUp, kDeviceMouse, 1},
      {"mouse Y -5 is no motion", {.mouseY = -5}, kCodeUp, kDeviceMouse, 0},
      {"mouse most negative X", {.mouseX = INT32_MIN}, kCodeLeft, kDeviceMouse, 2},
      {"mouse most negative X is not right", {.mouseX = INT32_MIN}, kCodeRight, kDeviceMouse, 0},
      {"mouse left button", {.mouseButtons = {0}}, 0, kDeviceMouse, 1},
      {"mouse extra button", {.mouseButtons = {3}}, 3, kDeviceMouse, 1},
      {"mouse button up", {.mouseButtons = {0}}, 1, kDeviceMouse, 0},
      {"keyboard code on device 15", {.keys = {205}}, 205, 15, 0},
      {"keyboard code on device 0", {.keys = {205}}, 205, 0, 0},
  };
  // One record serves all cases, since IsActive gets its code and device as arguments. It answers
  // even though a new record is not enabled.
  CControlBindings record;
  for (const ActiveCase& c : cases) {
    SetDevices(c.frame);
    EXPECT_EQ(record.IsActive(c.code, c.device), c.expected) << c.name;
  }
}

TEST(ControlBindings, CodesOutsideADevicesBuffersAreInactive) {
  // 256, 32 and 4 are the first codes past the highest ones that work above: key 255, joystick
  // button 31 and mouse button 3. The negative codes listed would index in front of the buffers.
  const struct {
    int code, device;
  } cases[] = {
      {256, kDeviceKeyboard}, {300, kDeviceKeyboard}, {-1, kDeviceKeyboard}, {-3, kDeviceKeyboard},
      {INT_MIN, kDeviceKeyboard}, {INT_MAX, kDeviceKeyboard}, {32, kDeviceJoystick},
      {40, kDeviceJoystick}, {-1, kDeviceJoystick}, {-17, kDeviceJoystick}, {4, kDeviceMouse},
      {7, kDeviceMouse}, {-1, kDeviceMouse}, {INT_MIN, kDeviceMouse},
  };
  // With cleared buffers, a stray read could also return 0 and hide the mistake.
  HoldEverything();
  CControlBindings record;
  for (const auto& c : cases) {
    EXPECT_EQ(record.IsActive(c.code, c.device), 0) << "code " << c.code << " device " << c.device;
  }
}

TEST(ControlBindings, ANewRecordHasTheArrowDefaultsAndStaysSilent) {
  CControlBindings record;
  // Slots 0 and 4 share code 205, so by default the action sits on the same key as the first
  // direction.
  const InputBinding expected[kBindingCount] = {
      {205, kDeviceKeyboard}, {203, kDeviceKeyboard}, {200, kDeviceKeyboard}, {208, kDeviceKeyboard},
      {205, kDeviceKeyboard}};
  for (int slot = 0; slot < kBindingCount; ++slot) {
    EXPECT_EQ(record.bindings[slot].code, expected[slot].code) << slot;
    EXPECT_EQ(record.bindings[slot].device, expected[slot].device) << slot;
  }
  EXPECT_EQ(record.enabled, 0);
  EXPECT_EQ(record.computerControlled, 0);
  EXPECT_EQ(record.actionLatch, 0);
  EXPECT_EQ(record.badge, nullptr);
  EXPECT_EQ(record.stats.score, 0);
  EXPECT_EQ(g_tableControls.bindings[kBindLeft].code, 203);
  EXPECT_EQ(g_tableControls.enabled, 0);

  SetDevices({.keys = {200, 203, 205, 208}});
  // Stale values are planted to show that Poll clears the outputs of a disabled record instead of
  // returning early and leaving them.
  record.left = record.up = 7;
  EXPECT_EQ(record.Poll(), 1);
  EXPECT_EQ(record.left + record.right + record.up + record.down + record.action, 0);

  record.enabled = 1;
  // Enabling alone would let the held arrows through; the computer-controlled flag must silence
  // them again.
  record.computerControlled = 1;
  record.Poll();
  EXPECT_EQ(record.left + record.right + record.up + record.down + record.action, 0);
}

TEST(ControlBindings, PollGivesRepeatsAndOneActionPerPress) {
  CControlBindings record;
  record.enabled = 1;
  // Moves the action off its default key so that the space key alone drives it.
  record.bindings[kBindAction] = {57, kDeviceKeyboard};
  // Space held from the start: the latch starts at 0, so it must be let go before it acts.
  const int spaceHeld[] = {1, 1, 0, 1, 1, 1, 0, 1};
  // Frames 0 and 1 give nothing because the latch is not armed. The release in frame 2 arms it,
  // frame 3 fires and disarms it, and frames 4 and 5 stay quiet although the key is still down.
  // The release in frame 6 allows the action in frame 7.
  const int expected[] = {0, 0, 0, 1, 0, 0, 0, 1};
  for (size_t frame = 0; frame < sizeof(spaceHeld) / sizeof(spaceHeld[0]); ++frame) {
    // Key 208 is held in each frame as a contrast: directions repeat while the action does not.
    DeviceFrame devices{.keys = {208}};
    if (spaceHeld[frame]) devices.keys.push_back(57);
    SetDevices(devices);
    record.Poll();
    EXPECT_EQ(record.action, expected[frame]) << "frame " << frame;
    EXPECT_EQ(record.down, 1) << "down repeats, frame " << frame;
  }
}

TEST(ControlBindings, PollCancelsLeftAndRightAndKeepsUpAndDown) {
  CControlBindings record;
  record.enabled = 1;
  SetDevices({.keys = {203, 205, 200, 208}});
  record.Poll();
  EXPECT_EQ(record.left, 0);
  EXPECT_EQ(record.right, 0);
  EXPECT_EQ(record.up, 1);
  EXPECT_EQ(record.down, 1);

  // A strong mouse motion right gives 2, and still cancels against a held left key.
  record.bindings[kBindRight] = {kCodeRight, kDeviceMouse};
  record.bindings[kBindUp] = {kCodeRight, kDeviceMouse};  // a strong motion still gives up only 1
  SetDevices({.mouseX = 61});
  record.Poll();
  EXPECT_EQ(record.right, 2);
  EXPECT_EQ(record.left, 0);
  EXPECT_EQ(record.up, 1);
  // Cancelling is not a subtraction: right would be 2 and left 1, yet both end at 0 rather than
  // leaving right at 1.
  SetDevices({.keys = {203}, .mouseX = 61});
  record.Poll();
  EXPECT_EQ(record.right, 0);
  EXPECT_EQ(record.left, 0);
}

TEST(ControlBindings, ImageHoldsEveryFieldAtItsOffset) {
  CControlBindings record;
  // Neighbouring fields get different values, often derived from their offset, so two swapped or
  // shifted words show up in the comparison.
  record.reserved4 = 101;
  record.recordIndex = 2;
  record.enabled = 1;
  record.reserved16 = 116;
  record.seatIndex = 3;
  for (int i = 0; i < 7; ++i) record.reserved24[i] = 124 + i;
  record.left = 1;
  record.right = 2;
  record.up = 3;
  record.down = 4;
  record.action = 5;
  // Codes run from 1000 to 1004 and devices cycle through 12, 13, 14, 12, 13. Slot 4 therefore
  // holds 1004 and 13.
  for (int slot = 0; slot < kBindingCount; ++slot) record.bindings[slot] = {1000 + slot, 12 + slot % 3};
  record.computerControlled = 1;
  record.badge = reinterpret_cast<Sprite*>(&record);  // a live pointer never reaches the file
  record.stats.score = 123456;
  record.stats.lockSeconds = 2.5f;
  record.stats.gameStartStamp = 0x1122334455667788LL;
  record.actionLatch = 1;
  for (int i = 0; i < 3; ++i) record.reserved572[i] = 572 + i;

  // The filler is non-zero, so a word that should be written as 0, such as the badge at 116, fails
  // if the writer skips it.
  std::vector<uint8_t> bytes(kControlBindingsImageBytes, 0xEE);
  WriteControlBindingsImage(record, bytes.data());
  // Bindings take 8 bytes each from offset 72, so slot 4 has its code at 72 + 4 * 8 = 104 and its
  // device at 108. The seven reserved words from 24 end with the one at 48, and the stats fill the
  // gap between 120 and 568.
  const struct {
    size_t offset;
    int32_t value;
  } words[] = {
      {0, 0}, {4, 101}, {8, 2}, {12, 1}, {16, 116}, {20, 3}, {24, 124}, {48, 130},
      {52, 1}, {56, 2}, {60, 3}, {64, 4}, {68, 5},
      {72, 1000}, {76, 12}, {80, 1001}, {84, 13}, {104, 1004}, {108, 13},
      {112, 1}, {116, 0}, {568, 1}, {572, 572}, {580, 574},
  };
  for (const auto& word : words) {
    EXPECT_EQ(WordAt(bytes, word.offset), word.value) << "offset " << word.offset;
  }
  // Compares raw memory, padding included, so the stats must go into the image as an unchanged
  // copy of the structure.
  EXPECT_EQ(std::memcmp(bytes.data() + 120, &record.stats, sizeof(StatsRecord)), 0);
  EXPECT_EQ(WordAt(bytes, 120 + offsetof(StatsRecord, score)), 123456);

  // Taken back into a live seat: everything but the seat's own words and badge.
  CControlBindings live;
  // These differ from the 2 and 3 stored in the image, so a reader that overwrote them would be
  // caught.
  live.recordIndex = 0;
  live.seatIndex = 1;
  Sprite* const liveBadge = reinterpret_cast<Sprite*>(&live);
  live.badge = liveBadge;
  ReadControlBindingsImage(bytes.data(), &live);
  EXPECT_EQ(live.recordIndex, 0);
  EXPECT_EQ(live.seatIndex, 1);
  EXPECT_EQ(live.badge, liveBadge);
  EXPECT_EQ(live.bindings[kBindAction].code, 1004);
  EXPECT_EQ(live.stats.lockSeconds, 2.5f);
  EXPECT_EQ(live.actionLatch, 1);

  // With the seat's words equal, the image comes back byte for byte.
  live.recordIndex = record.recordIndex;
  // The reader kept 0 and 1 here, so both words must be matched by hand before comparing. The
  // badge needs no such step, because it is written as 0 whatever it points to.
  live.seatIndex = record.seatIndex;
  // A filler other than the earlier 0xEE makes any byte that neither write touches differ between
  // the two images.
  std::vector<uint8_t> again(kControlBindingsImageBytes, 0x11);
  WriteControlBindingsImage(live, again.data());
  EXPECT_EQ(again, bytes);
}

TEST(ControlBindings, CodesFromADemoImageStayWithinTheBuffers) {
  CControlBindings source;
  std::vector<uint8_t> bytes(kControlBindingsImageBytes);
  WriteControlBindingsImage(source, bytes.data());
  // The first three codes lie one past the end of their device's range and the fourth is negative.
  // The last pairs an ordinary code with a device number that does not exist.
  const InputBinding hostile[kBindingCount] = {
      {256, kDeviceKeyboard}, {32, kDeviceJoystick}, {4, kDeviceMouse}, {-300, kDeviceKeyboard},
      {1, 99}};
  for (int slot = 0; slot < kBindingCount; ++slot) {
    PutWord(&bytes, 72 + slot * 8, hostile[slot].code);
    PutWord(&bytes, 76 + slot * 8, hostile[slot].device);
  }
  // Both words are needed for the zeros below to mean something: a disabled record reports nothing
  // anyway, and an unarmed latch would hold the action at 0 even if its code counted as held.
  PutWord(&bytes, 12, 1);   // enabled
  PutWord(&bytes, 568, 1);  // the action latch armed
  CControlBindings seat;
  ReadControlBindingsImage(bytes.data(), &seat);
  // Every key and button byte is set before polling, so a code that was wrongly accepted could not
  // pass by landing on an idle byte.
  HoldEverything();
  seat.Poll();
  EXPECT_EQ(seat.right, 0);
  EXPECT_EQ(seat.left, 0);
  EXPECT_EQ(seat.up, 0);
  EXPECT_EQ(seat.down, 0);
  EXPECT_EQ(seat.action, 0);
}
