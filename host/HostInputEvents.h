// Inside the host layer only: how events reach the input service. The display's event pump hands
// it every SDL event; the input script drives the same device state through the setters below.
#pragma once

#include <cstdint>

union SDL_Event;

void HostInputTakeEvent(const SDL_Event& event);

void HostInputSetKey(int code, int down);
void HostInputMoveMouse(int dx, int dy);
void HostInputPlaceCursor(int x, int y);
void HostInputTurnWheel(int notches);
void HostInputSetButton(int button, int down);
void HostInputSetFocus(int focused);

// The scripted joystick: while attached it is the joystick the game reads.
void HostInputAttachScriptJoystick(int attached);
void HostInputSetScriptAxis(int axis, int value);  // raw -32768..32767
void HostInputSetScriptHat(int hat, uint32_t value);
void HostInputSetScriptJoystickButton(int button, int down);

// The script's events of one frame, applied in the file's order.
void HostApplyInputScriptFrame(int64_t frame);
