// A player's controls: five bindings (right, left, up, down, action), each a device and a code,
// turned once a frame into five outputs by CControlBindings::Poll.
//
// Devices and codes:
//   12 keyboard  the key code: active while its key is held
//   13 joystick  15 X right (lX or lRx above 10), -15 left (below -10), 16 Y down (lY or lRy above
//                20), -16 up (below -20); any other code: that button is held
//   14 mouse     15 motion right (lX above 5; 2 above 60), -15 left (below -5; 2 below -60),
//                16 down (lY above 5), -16 up (below -5); any other code: that button is held
//   other        never active
// Codes come from the profile and demo files: a code outside the device's buttons or keys is
// simply inactive.
//
// The seats' records also carry the seat's statistics and are stored in the demo file as a
// 584-byte image (ControlBindingsImage), four to a frame.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ScoreRecords.h"

struct Sprite;

enum InputDevice : int32_t {
  kDeviceKeyboard = 12,
  kDeviceJoystick = 13,
  kDeviceMouse = 14,
};

// The axis and motion codes of the joystick and the mouse.
constexpr int32_t kCodeRight = 15;
constexpr int32_t kCodeLeft = -15;
constexpr int32_t kCodeDown = 16;
constexpr int32_t kCodeUp = -16;

struct InputBinding {
  int32_t code;
  int32_t device;
};
static_assert(sizeof(InputBinding) == 8);

// The order of the five bindings in the record.
enum BindingSlot { kBindRight = 0, kBindLeft, kBindUp, kBindDown, kBindAction, kBindingCount };

class CControlBindings {
 public:
  // Right 205, left 203, up 200, down 208 and action 205 (the right arrow again), all on the
  // keyboard; every other field 0, so a new record is disabled and produces nothing.
  CControlBindings();
  virtual ~CControlBindings();

  // The five outputs := 0; 1.
  int ClearOutputs();
  // 0 when the binding is not active this frame, else 1 (2 for a strong mouse motion sideways).
  int IsActive(int code, int device) const;
  // One frame's outputs from the bindings; 1. Nothing while disabled or computer-controlled.
  // Right and left repeat while held (2 for a strong mouse motion), up and down are 0 or 1,
  // action is 1 only in the first frame of each press; right and left together give neither.
  int Poll();

  int32_t reserved4;       // words only the demo file carries
  int32_t recordIndex;     // the seat number 0..3 of a seat's record
  int32_t enabled;         // 0: Poll produces nothing
  int32_t reserved16;
  int32_t seatIndex;       // the seat whose piece the record drives
  int32_t reserved24[7];
  int32_t left, right, up, down, action;  // outputs of the last Poll
  InputBinding bindings[kBindingCount];   // right, left, up, down, action
  int32_t computerControlled;             // 1: a computer seat, Poll produces nothing
  Sprite* badge;                          // the seat's badge, drawn at its piece
  StatsRecord stats;                      // the seat's statistics for the game being played
  // 1 once the action binding was seen released, so that the next press counts. It starts at 0:
  // an action key held when the record is made must be let go before it acts.
  int32_t actionLatch;
  int32_t reserved572[3];
};

// The record as the demo file stores it: little-endian words at these offsets; the vtable and
// badge slots are written as 0 (no pointer ever reaches a file).
struct ControlBindingsImage {
  uint32_t vtableSlot;
  int32_t reserved4;
  int32_t recordIndex;
  int32_t enabled;
  int32_t reserved16;
  int32_t seatIndex;
  int32_t reserved24[7];
  int32_t left, right, up, down, action;
  InputBinding bindings[kBindingCount];
  int32_t computerControlled;
  uint32_t badgeSlot;
  StatsRecord stats;
  int32_t actionLatch;
  int32_t reserved572[3];
};
constexpr size_t kControlBindingsImageBytes = 584;
static_assert(sizeof(ControlBindingsImage) == kControlBindingsImageBytes);
static_assert(offsetof(ControlBindingsImage, reserved4) == 4);
static_assert(offsetof(ControlBindingsImage, recordIndex) == 8);
static_assert(offsetof(ControlBindingsImage, enabled) == 12);
static_assert(offsetof(ControlBindingsImage, reserved16) == 16);
static_assert(offsetof(ControlBindingsImage, seatIndex) == 20);
static_assert(offsetof(ControlBindingsImage, reserved24) == 24);
static_assert(offsetof(ControlBindingsImage, left) == 52);
static_assert(offsetof(ControlBindingsImage, action) == 68);
static_assert(offsetof(ControlBindingsImage, bindings) == 72);
static_assert(offsetof(ControlBindingsImage, computerControlled) == 112);
static_assert(offsetof(ControlBindingsImage, badgeSlot) == 116);
static_assert(offsetof(ControlBindingsImage, stats) == 120);
static_assert(offsetof(ControlBindingsImage, actionLatch) == 568);
static_assert(offsetof(ControlBindingsImage, reserved572) == 572);

// Writes every field of the record into the 584 bytes at `bytes`.
void WriteControlBindingsImage(const CControlBindings& record, uint8_t* bytes);
// Takes a record from its image as the demo playback does: every field but the vtable and badge
// slots, `recordIndex` and `seatIndex`, which keep the live record's values.
void ReadControlBindingsImage(const uint8_t* bytes, CControlBindings* record);

// The record the card games poll: built before the program starts, with the defaults.
extern CControlBindings g_tableControls;
