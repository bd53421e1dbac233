// The numbers the match frame (CBlockMatch::UpdateMulti and the one-seat updates, MatchFrame.cpp)
// is tuned by.
//
// Cell-step play (FreeMove 0) moves the pieces by whole cells on a gravity tick. The tick counter
// g_gravityTicks advances by 2 a tick, modulo 1,000; a tick on which the counter is a multiple of
// the gravity divisor 2 x (11 - int(FallSpeed)) drops every seat's piece a cell, and every other
// tick lets a held down key drop one (once the seat's DropHold has passed kDropHoldThreshold).
// So at FallSpeed f a piece falls a cell every 11 - f ticks: FallSpeed 1.0 on every tenth tick,
// 10.0 on every tick.
#pragma once

// Gravity ticks per second. At 20 a piece falls 20 / (11 - f) cells a second: 2 at FallSpeed 1.0,
// 10 at 9.0, 20 at 10.0, and a held down key drops about 20 cells a second. (One tick a second
// would leave FallSpeed 1.0 at a cell every ten seconds and the soft drop at one cell a second.)
constexpr int kGravityTicksPerSecond = 20;
constexpr int kGravityTickStep = 2;
constexpr int kGravityTickWrap = 1000;

// The gravity divisor for a fall speed: 2 x (11 - int(FallSpeed)), never below 2 (a fall speed of
// 10 or more, or one that is not a number, falls a cell on every tick).
int GravityDivisor(float fallSpeed);

// The fall steps a gravity tick gives the seats' pieces in cell-step play.
constexpr int kFallStepNone = 0;  // no tick this frame
constexpr int kFallStepCell = 1;  // fall a cell
constexpr int kFallStepDrop = 2;  // a held down key may drop a cell

// DropHold in cell-step play: while a seat's down output is set it grows by kDropHoldRate a second
// (divided by the frame rate, like every per-second speed); the piece drops a cell on a tick once
// it is above kDropHoldThreshold (PieceTuning.h, 1.0) and the drop sets it back to 0. At 30 a
// second it passes the threshold within a twentieth of a second of holding, so a held key drops on
// every tick. While no tick takes it (every tick a cell fall, or no piece) it wraps at
// kDropHoldWrap, which lies above anything one tick's wait can add (a tenth of a second at the
// lowest frame rate, 3.0), so a wrap never eats a drop that was due. A value below kDropHoldLow or
// above kDropHoldHigh, or not a number, is a stale or copied one and starts again at 0.
constexpr float kDropHoldRate = 30.0f;
constexpr float kDropHoldLow = 0.0f;
constexpr float kDropHoldHigh = 16.0f;
constexpr float kDropHoldWrap = 8.0f;

// The debug aid on D (behind g_debugKeys): while it is held the multi-seat frame reruns the
// computer player's search for all four pieces every frame.
constexpr int kForceSearchKey = 0x20;

// The kinds of EndMovePass.
constexpr int kSidewaysPass = 3;
constexpr int kFallPass = 1;
