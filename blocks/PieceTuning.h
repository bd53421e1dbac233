// The numbers the falling piece's per-frame actions, locking and scoring are tuned by
// (CPiece::UpdateTimers, Act, Lock and RecordClearStats in PieceActions.cpp and PieceRows.cpp).
//
// Speeds. FallSpeed, SideSpeed, SoftDropSpeed and the other speed words count pixels per sixtieth
// of a second under the free-move rule (FallSpeed 1.0 falls 60 pixels, three cells, a second; the
// options' top fall speed 9.0 falls 27 cells a second) and cells per second in cell-step play,
// where a frame's step of 1 means one cell now. Every speed is divided by g_frameRate into a
// carry, so play runs the same at any frame rate.
#pragma once

// Free-move speeds are per sixtieth of a second: the per-second speed is the word times this.
constexpr float kFreeMoveSpeedScale = 60.0f;
// The sideways speed of a computer seat, and of a strong mouse motion.
constexpr float kFastSideSpeed = 10.0f;
// A seat whose record is not enabled (a seat nobody plays) falls at FallSpeed x factor + base, and
// its down key adds the drop speed.
constexpr float kIdleSeatFallFactor = 1.0f;
constexpr float kIdleSeatFallBase = 1.0f;
constexpr float kIdleSeatDropSpeed = 5.0f;
// With FixedCpuSpeed, the computer seats after seat 0 fall at this speed.
constexpr float kFixedCpuFallSpeed = 2.0f;
// A held down key's extra speed grows by this much a second (a long press speeds up).
constexpr float kSoftDropAcceleration = 4.0f;
// The 640 x 480 and 1024 x 768 displays scale the speeds with their width (their cells are
// smaller and larger); 800 x 600 plays at the speeds as set.
constexpr float kSmallDisplaySpeedFactor = 0.8f;
constexpr float kLargeDisplaySpeedFactor = 1.28f;
// A fall or side carry keeps a fraction of a step: any other value (a copied or corrupt carry) is
// reset to 0.
constexpr float kCarryLow = 0.0f;
constexpr float kCarryHigh = 1.0f;

// Cell-step repeats. A held sideways key moves at once, then every (11 - int(SideSpeed)) counter
// steps; a held up key turns again after int(base - TurnSpeed) counter steps at rest. The counters
// run at these steps per second. Both divisors are kept at 1 or more whatever the speeds are.
constexpr int kSideRepeatBase = 11;
constexpr float kSideRepeatRate = 60.0f;
constexpr float kTurnRepeatBase = 8.0f;
constexpr float kTurnRepeatRate = 30.0f;
// In cell-step play a held down key drops a cell on a gravity tick once the match's DropHold has
// passed this.
constexpr float kDropHoldThreshold = 1.0f;

// The carrying character. Idling it breathes at this many animation steps a second. Walking (a
// turn: three steps per quarter turn) it steps at the base rate plus its walking speed (TurnSpeed
// for a human under the free-move rule, a hundredth for a computer, 0 in cell-step play), so a
// turn always completes; it never takes more than one step in a frame, so no turning frame, and so
// no turn, is skipped.
constexpr float kIdleAnimationSpeed = 6.0f;
constexpr float kWalkBaseSpeed = 20.0f;
constexpr float kCpuWalkSpeed = 0.01f;

// Locking under the free-move rule: a piece on the stack may slide while a sideways key can move
// it, until it has slid this many seconds.
constexpr float kLockDelayLimit = 0.5f;
constexpr float kLockDelayStep = 1.0f;  // LockDelay grows by this per second of sliding

// Scoring. The time t of a lock is the counter time since the previous lock: at least the first
// limit counts as 20 s, and then at least the second as 12 s (so every slow lock counts 12 s); it
// is never below the floor, so nothing divides by zero.
constexpr double kLockTimeFirstLimit = 20.0;
constexpr double kLockTimeSecondLimit = 12.0;
constexpr double kMinLockSeconds = 0.001;
// The pace part of a lock is kPaceConstant / t, at most 236 (a lock within half a second).
constexpr double kPaceConstant = 118.0;
constexpr double kPaceLimit = 236.0;
// The rows part A = h + h x n x k1 of a lock with placement value h that clears n rows.
constexpr double kRowsFactor = 0.5;  // k1
// The fall rate v = rows fallen x CellSize / (t x k2): cells of 20 pixels per second, at most the
// limit; the height part adds A x (v k3 - k3), so a piece brought down faster than one cell a
// second earns more and a slower one a little less.
constexpr double kFallRateDivisor = 20.0;  // k2
constexpr double kFallRateLimit = 30.0;
constexpr double kHeightFactor = 0.1;  // k3
// Each cleared row raises FallSpeed by kSpeedStepConstant / SpeedStepRows (see RecordClearStats).
constexpr float kSpeedStepConstant = 1.0f;
// What a lock in screen code 28's game leaves in scoreSum until the next lock.
constexpr float kScreen28LockBonus = 100.0f;
// A row that falling loose cells complete adds this to the score until the next lock scores.
constexpr int kCascadeRowBonus = 1000;

// Scoring rules the design fixes.
constexpr int kPoorPlacement = 90;         // a placement value below this is poor
constexpr double kLongLockSeconds = 20.0;  // the values the two time limits set
constexpr double kCappedLockSeconds = 12.0;
constexpr double kPaceCap = 236.0;

// The cell particle bursts: the grid of a cell's burst.
constexpr int kCellBurstGrid = 20;
constexpr int kLockBurstKind = 0;
constexpr int kRowBurstKind = 6;

// Key codes of the debug aids (behind g_debugKeys).
constexpr int kStepDisplayKey = 0x14;  // T: the computer player shows its search step by step
