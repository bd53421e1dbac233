#include "ControlBindings.h"

#include <cstring>

#include "Input.h"

CControlBindings g_tableControls;

namespace {

// The joystick's and the mouse's axis and motion codes, one row each: active when the axis value
// (or, on the joystick, the second stick's) lies beyond the threshold in the row's direction;
// `strong` > 0 makes a motion beyond it count 2.
enum Axis { kAxisX, kAxisY };

struct MotionRule {
  int32_t device;
  int32_t code;
  Axis axis;
  int sign;
  int threshold;
  int strong;
};

const MotionRule kMotionRules[] = {
    {kDeviceJoystick, kCodeRight, kAxisX, +1, 10, 0},
    {kDeviceJoystick, kCodeLeft, kAxisX, -1, 10, 0},
    {kDeviceJoystick, kCodeDown, kAxisY, +1, 20, 0},
    {kDeviceJoystick, kCodeUp, kAxisY, -1, 20, 0},
    {kDeviceMouse, kCodeRight, kAxisX, +1, 5, 60},
    {kDeviceMouse, kCodeLeft, kAxisX, -1, 5, 60},
    {kDeviceMouse, kCodeDown, kAxisY, +1, 5, 0},
    {kDeviceMouse, kCodeUp, kAxisY, -1, 5, 0},
};

// How far a value lies in the rule's direction (64 bits: the sign flip of INT32_MIN must not wrap).
int MotionResult(const MotionRule& rule, int32_t value) {
  const int64_t along = int64_t{rule.sign} * value;
  if (along <= rule.threshold) return 0;
  return rule.strong > 0 && along > rule.strong ? 2 : 1;
}

int AxisRuleResult(const MotionRule& rule) {
  if (rule.device == kDeviceMouse) {
    return MotionResult(rule, rule.axis == kAxisX ? g_mouseState.lX : g_mouseState.lY);
  }
  const int32_t first = rule.axis == kAxisX ? g_joyState.lX : g_joyState.lY;
  const int32_t second = rule.axis == kAxisX ? g_joyState.lRx : g_joyState.lRy;
  return MotionResult(rule, first) || MotionResult(rule, second) ? 1 : 0;
}

// A byte of a state buffer by a code from a file: outside the buffer the code is inactive.
int ByteHeld(const uint8_t* bytes, int count, int code) {
  return code >= 0 && code < count && bytes[code] != 0 ? 1 : 0;
}

// ---- The 584-byte image: one list of fields, walked in both directions ----

// Writing: every field into the image.
struct ImageWriter {
  template <class T>
  void Field(const T& live, T& stored) { stored = live; }
  template <class T, size_t N>
  void Field(const T (&live)[N], T (&stored)[N]) { for (size_t i = 0; i < N; ++i) stored[i] = live[i]; }
  template <class T>
  void LiveField(const T& live, T& stored) { stored = live; }
};

// Reading: every field from the image, but the ones that belong to the live seat.
struct ImageReader {
  template <class T>
  void Field(T& live, const T& stored) { live = stored; }
  template <class T, size_t N>
  void Field(T (&live)[N], const T (&stored)[N]) { for (size_t i = 0; i < N; ++i) live[i] = stored[i]; }
  template <class T>
  void LiveField(T&, const T&) {}
};

template <class Record, class Image, class Transfer>
void TransferFields(Record& record, Image& image, Transfer transfer) {
  transfer.Field(record.reserved4, image.reserved4);
  transfer.LiveField(record.recordIndex, image.recordIndex);
  transfer.Field(record.enabled, image.enabled);
  transfer.Field(record.reserved16, image.reserved16);
  transfer.LiveField(record.seatIndex, image.seatIndex);
  transfer.Field(record.reserved24, image.reserved24);
  transfer.Field(record.left, image.left);
  transfer.Field(record.right, image.right);
  transfer.Field(record.up, image.up);
  transfer.Field(record.down, image.down);
  transfer.Field(record.action, image.action);
  for (int slot = 0; slot < kBindingCount; ++slot) {
    transfer.Field(record.bindings[slot].code, image.bindings[slot].code);
    transfer.Field(record.bindings[slot].device, image.bindings[slot].device);
  }
  transfer.Field(record.computerControlled, image.computerControlled);
  transfer.Field(record.stats, image.stats);
  transfer.Field(record.actionLatch, image.actionLatch);
  transfer.Field(record.reserved572, image.reserved572);
}

}  // namespace

CControlBindings::CControlBindings()
    : reserved4(0),
      recordIndex(0),
      enabled(0),
      reserved16(0),
      seatIndex(0),
      reserved24{},
      left(0),
      right(0),
      up(0),
      down(0),
      action(0),
      bindings{{205, kDeviceKeyboard},   // right: right arrow
               {203, kDeviceKeyboard},   // left: left arrow
               {200, kDeviceKeyboard},   // up: up arrow
               {208, kDeviceKeyboard},   // down: down arrow
               {205, kDeviceKeyboard}},  // action: the right arrow as well
      computerControlled(0),
      badge(nullptr),
      stats{},
      actionLatch(0),
      reserved572{} {}

CControlBindings::~CControlBindings() = default;

int CControlBindings::ClearOutputs() {
  left = right = up = down = action = 0;
  return 1;
}

int CControlBindings::IsActive(int code, int device) const {
  for (const MotionRule& rule : kMotionRules) {
    if (rule.device == device && rule.code == code) return AxisRuleResult(rule);
  }
  switch (device) {
    case kDeviceKeyboard: return ByteHeld(g_keyState, kKeyStateBytes, code);
    case kDeviceJoystick: return ByteHeld(g_joyState.buttons, kJoystickButtonCount, code);
    case kDeviceMouse: return ByteHeld(g_mouseState.buttons, kMouseButtonCount, code);
    default: return 0;
  }
}

int CControlBindings::Poll() {
  ClearOutputs();
  if (!enabled || computerControlled) return 1;
  const auto active = [this](BindingSlot slot) {
    return IsActive(bindings[slot].code, bindings[slot].device);
  };
  right = active(kBindRight);
  left = active(kBindLeft);
  down = active(kBindDown) ? 1 : 0;
  up = active(kBindUp) ? 1 : 0;
  if (active(kBindAction)) {
    if (actionLatch) {
      action = 1;
      actionLatch = 0;
    }
  } else {
    actionLatch = 1;
  }
  if (right && left) right = left = 0;
  return 1;
}

void WriteControlBindingsImage(const CControlBindings& record, uint8_t* bytes) {
  if (!bytes) return;
  ControlBindingsImage image{};  // the vtable and badge slots stay 0
  TransferFields(record, image, ImageWriter{});
  std::memcpy(bytes, &image, sizeof(image));
}

void ReadControlBindingsImage(const uint8_t* bytes, CControlBindings* record) {
  if (!bytes || !record) return;
  ControlBindingsImage image;
  std::memcpy(&image, bytes, sizeof(image));
  TransferFields(*record, image, ImageReader{});
}
