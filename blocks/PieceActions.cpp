// The falling piece's per-frame work: its speeds, slide and alignment (CPiece::UpdateTimers) and
// the four actions the match calls each frame (CPiece::Act: turn, right, left, fall).
//
// The turn is timed by the carrying character. Its frames are 12 v + 3 r + p: p = 0 the rest frame
// of rotation r, 1 and 2 the turning frames towards r + 1. A pressed turn starts the character
// walking at a rest frame where a walk joins; the piece's mask turns when the character shows the
// last turning frame (3 k + 2), and the character goes back to idling at a rest frame once the key
// is let go or the turn is blocked. A press let go before the character has left its rest frame
// still walks on to the turn: every press the input saw turns the piece once.
//
// A sideways press moves its first step after a wait (a counter step in cell-step play, a whole
// pixel under the free-move rule). At a high frame rate a tap can end within that wait; a tap of
// two frames or more keeps its output on after the key is let go until the step is made.
#include <algorithm>
#include <cmath>

#include "ControlBindings.h"
#include "GameFlow.h"
#include "GameSettings.h"
#include "Piece.h"
#include "PieceGrid.h"
#include "PieceTuning.h"
#include "Playfield.h"
#include "SpriteInstance.h"
#include "Wrap.h"

namespace {

constexpr int kIdlePose = 6;
constexpr int kWalkPose = 7;
constexpr int kFramesPerTurn = 3;
constexpr int kTurningStyle = 3;  // PieceStyle: the piece turns through the character's walk
constexpr int kSideHoldLimit = 200;
constexpr int kStrongMotion = 2;  // a sideways output of 2: a strong mouse motion
constexpr int kSeatZeroFrameWrap = 1000;
// A sideways press held this many frames makes its first step even when let go before it is due.
constexpr int kTapFrames = 2;
// A walking character takes at most this share of a step per frame, so it shows every frame.
constexpr float kMaxCharacterStepsPerFrame = 0.9f;

// The rest frames at which a walk or an idle animation joins, and the animation each starts.
struct PoseJoin {
  int frame;
  int animation;
};
constexpr PoseJoin kWalkJoins[] = {{0, 0}, {15, 0}, {30, 0}, {21, 0}, {12, 1},
                                   {3, 1}, {18, 1}, {33, 1}, {24, 2}, {6, 2}};
constexpr PoseJoin kIdleJoins[] = {{0, 3}, {12, 3}, {24, 3}, {3, 4}, {15, 4}, {27, 4},
                                   {6, 5}, {18, 5}, {30, 5}, {9, 6}, {21, 6}, {33, 6}};

float FrameRate() { return std::isfinite(g_frameRate) && g_frameRate > 0.0f ? g_frameRate : 60.0f; }

int CarryInRange(float carry) { return carry >= kCarryLow && carry < kCarryHigh; }
// The largest carry inside the range.
const float kLastCarryBelowOne = std::nextafter(kCarryHigh, kCarryLow);

// Adds speed / frame rate to the carry and takes out the whole steps.
int TakeSteps(float speed, float* carry) {
  if (!CarryInRange(*carry)) *carry = 0.0f;
  const float total = *carry + speed / FrameRate();
  if (!std::isfinite(total) || total < 0.0f) {
    *carry = 0.0f;
    return 0;
  }
  const float whole = std::floor(std::min(total, 1.0e6f));
  *carry = total - whole;
  if (!CarryInRange(*carry)) *carry = 0.0f;
  return static_cast<int>(whole);
}

// The repeat counters' divisors, never below 1 whatever the speeds: 11 - int(SideSpeed) for the
// sideways repeat, int(base - TurnSpeed) for the turn.
int ClampDivisor(float value) {
  if (!std::isfinite(value)) return 1;
  return static_cast<int>(std::clamp(value, 1.0f, 1000.0f));
}
int SideRepeatDivisor(float sideSpeed) {
  if (!std::isfinite(sideSpeed)) return 1;
  return ClampDivisor(static_cast<float>(kSideRepeatBase) -
                      std::trunc(std::clamp(sideSpeed, -1000.0f, 1000.0f)));
}
int TurnRepeatDivisor(float turnSpeed) {
  return ClampDivisor(std::trunc(kTurnRepeatBase - turnSpeed));
}

// The frame list of the character's animation, or null when its template has none.
const int32_t* AnimationList(const SpriteInstance& character, int animation, int* length) {
  *length = 0;
  const Sprite* sprite = character.templateSprite;
  if (!sprite || animation < 0 || animation >= kSpriteMaxSequences) return nullptr;
  const int32_t* list = sprite->sequences[animation];
  if (!list) return nullptr;
  while (list[*length] != -1 && *length < kSpriteMaxFrames) ++*length;
  return *length > 0 ? list : nullptr;
}

// The character frame shown now (0 to 35): the entry of its animation's list at its step. Without
// a list the step itself counts as the frame.
int CharacterFrame(const SpriteInstance& character) {
  int length = 0;
  const int32_t* list = AnimationList(character, character.frameId, &length);
  if (!list) return character.frameCounter;
  return list[PositiveModulo(character.frameCounter, length)];
}

// Switches the character to `animation` at the entry showing `frame`, keeping what it shows.
void JoinAnimation(SpriteInstance* character, int animation, int frame, int pose) {
  character->ownerA = frame;
  SetSpriteInstanceFrame(character, animation);
  character->pose = pose;
  int length = 0;
  const int32_t* list = AnimationList(*character, animation, &length);
  int position = 0;
  for (int i = 0; list && i < length; ++i)
    if (list[i] == frame) {
      position = i;
      break;
    }
  character->sequencePosition = position;
  character->frameCounter = position;
}

int IsComputerSeat(const CControlBindings* controls) { return controls->computerControlled != 0; }

// Counts `steps` steps of the sideways repeat counter (modulo `divisor`) into `repeat`, the carry
// keeping the fraction. The count stops on 0, the step that moves, which the next frame makes; the
// time past it waits, just under a whole step, for the count after the move. Counting on would pass
// over 0 at a low frame rate (two steps a frame at 30 frames a second never stop on it for an even
// divisor), and a held key would move once and never again.
void CountSideRepeat(float steps, int divisor, int32_t* repeat, float* carry) {
  if (!CarryInRange(*carry)) *carry = 0.0f;
  *carry += steps;
  while (*carry >= 1.0f) {
    *repeat = (*repeat + 1) % divisor;
    *carry -= 1.0f;
    if (*repeat == 0) {
      *carry = std::min(*carry, kLastCarryBelowOne);
      break;
    }
  }
}

}  // namespace

int CPiece::UpdateTimers() {
  if (!Playfield || !Controls) return 1;
  const GameSettings& settings = SettingsOf(Playfield);
  CControlBindings* controls = Controls;
  const int computer = IsComputerSeat(controls);
  const int autoplay = AutoplayWord && *AutoplayWord;
  const int freeMove = settings.FreeMove != 0;
  const int slidingAtStart = Sliding;

  // Speeds of this frame.
  float side = settings.SideSpeed;
  if (controls->left == kStrongMotion || controls->right == kStrongMotion || computer)
    side = kFastSideSpeed;
  float fall = settings.FallSpeed;
  if (!controls->enabled && !settings.SpawnWaits)
    fall = settings.FallSpeed * kIdleSeatFallFactor + kIdleSeatFallBase;
  else if (settings.FixedCpuSpeed && computer && Seat != 0)
    fall = kFixedCpuFallSpeed;

  if (!Sliding) {
    SlideCount = 0;
    LandingSoundArmed = 1;
    LockDelay = 0.0f;
  }
  const int sideOn = controls->left || controls->right;
  if (!sideOn) {
    SlideState = 1;
    SideHoldFrames = 0;
  } else {
    if (SlideState != 2) SlideState = 0;
    if (SideHoldFrames < kSideHoldLimit) ++SideHoldFrames;
  }

  int askAlign = 0;
  if (controls->down && !settings.SpawnWaits) {
    if (!controls->enabled)
      fall += kIdleSeatDropSpeed;
    else if (!computer && !autoplay)
      fall += static_cast<float>(settings.SoftDropSpeed) + SoftDropBoost;
    else
      fall += CpuDropBonus;
    if (!sideOn && !controls->up) askAlign = 1;
    SoftDropBoost += kSoftDropAcceleration / FrameRate();
    if (!std::isfinite(SoftDropBoost)) SoftDropBoost = 0.0f;
  } else {
    SoftDropBoost = 0.0f;
  }

  if (settings.DisplayMode == kDisplayModeSmall) {
    fall *= kSmallDisplaySpeedFactor;
    side *= kSmallDisplaySpeedFactor;
  } else if (settings.DisplayMode == kDisplayModeLarge) {
    fall *= kLargeDisplaySpeedFactor;
    side *= kLargeDisplaySpeedFactor;
  }
  if (freeMove) {
    fall *= kFreeMoveSpeedScale;
    side *= kFreeMoveSpeedScale;
  }
  // A negative or broken speed would move the piece backwards: it stands still instead.
  if (!std::isfinite(fall) || fall < 0.0f) fall = 0.0f;
  if (!std::isfinite(side) || side < 0.0f) side = 0.0f;

  SideStep = TakeSteps(side, &SideCarry);
  FallStep = TakeSteps(fall, &FallCarry);
  ThirdStep = TakeSteps(static_cast<float>(ThirdStep), &ThirdCarry);

  const int cell = Playfield->CellSize;
  if (FallStep > cell - 1) FallStep = std::max(cell - 1, 0);
  if (slidingAtStart && FallStep < 1) FallStep = 1;

  // The slide and the alignment test a piece in play; a piece waiting for its spawn steers nothing.
  if (Active) {
    const int canFall = CanMove(kMoveDown, FallStep);
    if (!(sideOn && canFall == 0)) Sliding = 0;
    if (settings.AutoAlign && !controls->up) askAlign = 1;

    if (SubX == 0) AlignDirection = 0;
    if (AlignDirection == 1 && !controls->left && (!controls->up || canFall == 0))
      controls->right = 1;
    if (AlignDirection == 2 && !controls->right && (!controls->up || canFall == 0))
      controls->left = 1;

    if (!controls->left && !controls->right && AlignDirection == 0) {
      const int savedSubX = SubX;
      SubX = 0;
      const int canFallAligned = CanMove(kMoveDown, FallStep);
      SubX = savedSubX;
      if (canFall == 0 && canFallAligned) askAlign = 1;
      const int stuck = canFall == 0 && !canFallAligned;
      if (stuck) {
        // Try the other column the offset touches: turn the offset into the other convention,
        // test the fall there aligned, and turn it back.
        if (SubX != 0) {
          const int towardsOther = SubX > 0 ? kMoveLeft : kMoveRight;
          const int back = SubX > 0 ? kMoveRight : kMoveLeft;
          Move(towardsOther, 0, 1);
          const int otherSubX = SubX;
          SubX = 0;
          const int canFallThere = CanMove(kMoveDown, FallStep);
          SubX = otherSubX;
          Move(back, 0, 1);
          if (canFallThere) {
            if (towardsOther == kMoveLeft)
              controls->left = 1;
            else
              controls->right = 1;
          }
        }
      } else if (askAlign) {
        if (SubX < 0)
          controls->left = 1;
        else if (SubX > 0)
          controls->right = 1;
      }
    }
  }

  Overshoot = 0;
  return 1;
}

int CPiece::Act(int action) {
  if (!Playfield || !Controls) return 0;
  const GameSettings& settings = SettingsOf(Playfield);
  if (!Active) {
    const int type = settings.SpawnMode == 2 ? Playfield->CurrentPieceType : -1;
    if (!Spawn(type, 1)) return 0;
    // A spawn that only started the clock, or that spawns are held back from, leaves nothing to act
    // on: acting on the old piece would lock it again.
    if (!Active) return 1;
  }
  if (!settings.FreeMove) {
    if (!CarryInRange(ThirdCarry)) ThirdCarry = 0.0f;
    if (!CarryInRange(SideCarry)) SideCarry = 0.0f;
    if (!CarryInRange(FallCarry)) FallCarry = 0.0f;
  }

  CControlBindings* controls = Controls;
  const int freeMove = settings.FreeMove != 0;
  const int cell = Playfield->CellSize;
  GameSettings* requests = Playfield->Settings;

  if (action == kActTurn) {
    if (Seat == 0 && ++g_seatZeroFrames > kSeatZeroFrameWrap) g_seatZeroFrames = 0;
    const int sideHeld = controls->left || controls->right;
    SidePressFrames = sideHeld ? std::min(SidePressFrames + 1, kSideHoldLimit) : 0;
    if (!sideHeld && TapStep == kActRight) {
      controls->right = 1;  // a tap's first step, still to come
    } else if (!sideHeld && TapStep == kActLeft) {
      controls->left = 1;
    } else if (!sideHeld) {
      SideRepeat = -1;
      SideCarry = 0.0f;
    }
    if (!controls->up) TurnRepeat = 0;
    float speed = Character.animationSpeed;
    if (Character.pose == kIdlePose) {
      speed = kIdleAnimationSpeed;
    } else if (Character.pose == kWalkPose) {
      const float walk = !freeMove                  ? 0.0f
                         : IsComputerSeat(controls) ? kCpuWalkSpeed
                                                    : settings.TurnSpeed;
      speed = kWalkBaseSpeed + (std::isfinite(walk) && walk > 0.0f ? walk : 0.0f);
    }
    Character.animationSpeed = std::min(speed, FrameRate() * kMaxCharacterStepsPerFrame);

    const int turnSoundWord = kSoundTurnLoop + std::clamp(Seat, 0, kSeatCount - 1);
    const int frame = CharacterFrame(Character);
    // Walking with a turn pending (ownerA) while up is off: a short press walks on to its turn.
    const int tapWalking = !controls->up && Character.pose == kWalkPose && Character.ownerA != 0;
    if (controls->up || frame % kFramesPerTurn != 0 || tapWalking) {
      int turning = CanMove(kCanMoveTurn, 0) != 0;
      if (turning && !freeMove && TurnRepeat != 0 && frame % kFramesPerTurn == 0) turning = 0;
      if (turning) {
        if (TurnSoundArmed) {
          if (requests) requests->SoundRequest[turnSoundWord] = kRequestStart;
          TurnSoundArmed = 0;
        }
        Rotating = 1;
        if (!freeMove && TurnRepeat == 0 && frame % kFramesPerTurn != 0) TurnRepeat = 1;
        int switched = 0;
        if (Playfield->PieceStyle == kTurningStyle && Character.pose == kIdlePose) {
          for (const PoseJoin& join : kWalkJoins)
            if (join.frame == frame) {
              JoinAnimation(&Character, join.animation, frame, kWalkPose);
              switched = 1;
            }
        }
        if ((frame + 1) % kFramesPerTurn != 0) {
          Character.ownerA = 1;  // a turn is pending
        } else if (Character.ownerA) {
          RotateMask(kRotateNext);
          Character.ownerA = 0;
          AlignDirection = 0;
        }
        RestartSpriteInstance(&Character, switched ? 1 : 0);
      } else {
        // Blocked, or waiting for the cell-step repeat: the character shows the piece's rotation.
        if (!freeMove && TurnRepeat != 0) {
          if (!CarryInRange(ThirdCarry)) ThirdCarry = 0.0f;
          ThirdCarry += kTurnRepeatRate / FrameRate();
          const int divisor = TurnRepeatDivisor(settings.TurnSpeed);
          while (ThirdCarry >= 1.0f) {
            TurnRepeat = (TurnRepeat + 1) % divisor;
            ThirdCarry -= 1.0f;
          }
        }
        if (Character.pose == kWalkPose || Playfield->PieceStyle == 1) {
          Character.frameCounter = kFramesPerTurn * Rotation;
          Character.sequencePosition = kFramesPerTurn * Rotation;
        }
      }
    }

    if (!(controls->up && CanMove(kCanMoveTurn, 0) != 0) &&
        Playfield->PieceStyle == kTurningStyle) {
      Rotating = 0;
      if (requests) requests->SoundRequest[turnSoundWord] = kRequestStop;
      TurnSoundArmed = 1;
      // A press let go on its way to the turn walks on to it, unless the turn is blocked.
      if (Character.pose == kWalkPose && !(Character.ownerA != 0 && CanMove(kCanMoveTurn, 0) != 0)) {
        const int rest = CharacterFrame(Character);
        for (const PoseJoin& join : kIdleJoins)
          if (join.frame == rest) {
            JoinAnimation(&Character, join.animation, rest, kIdlePose);
            break;
          }
      }
    }
    if (Character.pose == kIdlePose && Playfield->PieceStyle == kTurningStyle)
      RestartSpriteInstance(&Character, 0);
    return 1;
  }

  if (action == kActRight || action == kActLeft) {
    if (TapStep != 0 && TapStep != action) TapStep = 0;  // a press the other way takes over
    const int tapHeld = SidePressFrames >= kTapFrames;
    if (freeMove) {
      AlignDirection = action == kActRight ? 1 : 2;
      if (CanMove(action, SideStep) == 0) {
        SubX = 0;
        TapStep = 0;
      } else {
        Move(action, SideStep, 0);
        // Once the piece has left its column the alignment carries the step on; a frame whose
        // step is under a pixel moves nothing, and a tap then waits for a frame that does.
        if (SideStep > 0)
          TapStep = 0;
        else if (tapHeld)
          TapStep = action;
      }
      return 1;
    }
    const int stepDue = SideRepeat == 0;
    const float steps = kSideRepeatRate / FrameRate();
    const int divisor = SideRepeatDivisor(settings.SideSpeed);
    if (CanMove(action, cell) == 1 && SideRepeat == 0) {
      Move(action, cell, 0);
      SideRepeat = 1;
      // The move is one counter step; a frame that holds more (two at 30 frames a second) counts
      // the rest, so a held key repeats at the same pace at any frame rate.
      if (steps > 1.0f) CountSideRepeat(steps - 1.0f, divisor, &SideRepeat, &SideCarry);
    } else if (SideRepeat != 0) {
      if (SideRepeat == -1 && tapHeld) TapStep = action;  // the first step is still waiting
      CountSideRepeat(steps, divisor, &SideRepeat, &SideCarry);
    }
    if (stepDue) TapStep = 0;  // made, or blocked: a tap has nothing left to finish
    return 1;
  }

  if (action == kActFall) {
    if (freeMove) {
      if (CanMove(kMoveDown, FallStep) != 0) {
        Move(kMoveDown, FallStep, 0);
      } else if (!IsShadow) {
        Lock(1);
      } else {
        SubX = 0;
        SubY = 0;
      }
      return 1;
    }
    // Cell-step play: a step of 1 falls a cell now, 2 lets a held down key drop one, and a larger
    // step (a very low frame rate or a very high speed) falls that many whole cells. A move that
    // would touch another seat's piece waits for it to get out of the way.
    SubY = 0;
    int cells = 0;
    if (FallStep == 2 && controls->down) {
      if (DropHold > kDropHoldThreshold) {
        DropHold = 0.0f;
        if (CanMove(kMoveDown, cell) == 1) {
          Move(kMoveDown, cell, 1);
          FallStep = cell;
        } else if (CanMove(kMoveDown, 0) != 0 && !IsShadow) {
          Lock(1);
        }
      }
      return 1;
    }
    if (FallStep == 1)
      cells = 1;
    else if (FallStep > 2)
      cells = std::min(FallStep, WellRows(Playfield) + 4);
    for (int i = 0; i < cells && Active; ++i) {
      const int result = CanMove(kMoveDown, cell);
      if (result == 1) {
        Move(kMoveDown, cell, 1);
      } else {
        if (result == 0 && !IsShadow) Lock(1);
        break;
      }
    }
    return 1;
  }
  return 1;
}
