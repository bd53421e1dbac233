// CBlockMatch: the match frame. UpdateMulti plays one frame of the multi-seat match (one to four
// seats in one well), UpdateSoloA/B/C one frame of a one-seat match; the screen calls the one the
// variant chose (FrameUpdate) once a frame.
#include <algorithm>
#include <cmath>

#include "ControlBindings.h"
#include "DebugSwitch.h"
#include "FrameStep.h"
#include "GameFlow.h"
#include "Input.h"
#include "Match.h"
#include "MatchDemo.h"
#include "MatchFrame.h"
#include "Piece.h"
#include "PieceTuning.h"
#include "Playfield.h"
#include "Random.h"
#include "SpriteSteppers.h"

float g_gravityAccumulator = 0.0f;
int32_t g_gravityTicks = 0;

int GravityDivisor(float fallSpeed) {
  if (!std::isfinite(fallSpeed) || fallSpeed >= 10.0f) return 2;
  if (fallSpeed < 0.0f) fallSpeed = 0.0f;
  return 2 * (11 - static_cast<int>(fallSpeed));
}

namespace {

// The turn round a seat's state stands in (SpawnMode 1 and 2).
constexpr int kRoundNew = 0;      // a new round
constexpr int kRoundWaiting = 1;  // waiting for its piece
constexpr int kRoundPlaying = 2;  // its piece in play
constexpr int kRoundLocked = 3;   // its piece locked: no turn action until every seat is here

// The types a one-seat update's copies take.
enum CopyTypes {
  kCopyOwnType,     // the main piece's own type (UpdateSoloA)
  kCopyOfEight,     // GameRandom() % 8: 7 deals the long bar, so it comes twice as often (B)
  kCopyOfSeven,     // GameRandom() % 7 (C)
};
constexpr int kCopyAttempts = 4;

int SeatCount(const GameSettings& options) { return std::clamp(options.Seats, 0, kMatchSeats); }

int IsHuman(const CControlBindings* record) {
  return record && record->enabled && !record->computerControlled;
}

void SetColumnFlags(CPiece& piece, const CPlayfield& field) {
  const int columns = std::clamp(field.Columns, 0, kColumnFlagCount);
  std::fill(piece.ColumnFlags, piece.ColumnFlags + columns, 1);
}

// A stale or copied DropHold starts again at 0; a held down key fills it at kDropHoldRate a
// second; a long wait wraps it.
void StepDropHold(CPiece& piece, const CControlBindings* record) {
  if (!std::isfinite(piece.DropHold) || piece.DropHold < kDropHoldLow || piece.DropHold > kDropHoldHigh)
    piece.DropHold = 0.0f;
  if (record && record->down && g_frameRate > 0.0f) piece.DropHold += kDropHoldRate / g_frameRate;
  if (piece.DropHold > kDropHoldWrap) piece.DropHold -= kDropHoldWrap;
}

// The seat's looped sound of a piece outside the well: started once as the piece leaves it,
// stopped while the piece is inside or out of play.
void RequestOutsideSound(CBlockMatch& match, GameSettings& options, int seat) {
  CPiece& piece = *match.Pieces[seat];
  int32_t& request = options.SoundRequest[kSoundOutsideWell + seat];
  if (!piece.Active) {
    match.OutsideSoundArmed[seat] = 1;
    request = kRequestStop;
    return;
  }
  const int outside = piece.IsOutsideBoard() != 0;
  if (!outside) {
    match.OutsideSoundArmed[seat] = 1;
    request = kRequestStop;
  } else if (match.OutsideSoundArmed[seat] == 1) {
    request = kRequestStart;
    match.OutsideSoundArmed[seat] = 0;
  }
}

// Cell-step gravity: the frame's fall step for every seat piece.
int GravityTick(const GameSettings& options) {
  if (StepAccumulate(kGravityTicksPerSecond, &g_gravityAccumulator) == 0) return kFallStepNone;
  if (g_gravityTicks < 0 || g_gravityTicks >= kGravityTickWrap) g_gravityTicks = 0;
  g_gravityTicks = (g_gravityTicks + kGravityTickStep) % kGravityTickWrap;
  return g_gravityTicks % GravityDivisor(options.FallSpeed) == 0 ? kFallStepCell : kFallStepDrop;
}

// The camera on the tall wells with the update's own latches, then the scenery behind the well.
void StepCameraAndScenery(CBlockMatch& match, int latchSet, int followLowest) {
  if (match.CameraMode != 0) {
    match.CameraLatchSet = latchSet;
    match.UpdateCamera(followLowest);
  }
  RunFrameStepInMatch(match.CameraMode, match.Autoplay, match.Playfield->ScreenMode);
}

int MatchReady(const CBlockMatch& match) {
  if (!match.Playfield || !match.Playfield->Settings) return 0;
  for (int s = 0; s < kMatchSeats; ++s)
    if (!match.Pieces[s] || !match.Players[s]) return 0;
  return 1;
}

// The turn rounds: each seat waits for its piece, plays it and, once it locked, waits for the
// slowest seat; then a new round starts for all. Under SpawnMode 2 the next common type is drawn
// once every waiting seat has spawned.
void StepTurnRounds(CBlockMatch& match, int seats) {
  CPlayfield& field = *match.Playfield;
  GameSettings& options = *field.Settings;
  for (int s = 0; s < seats; ++s) {
    CPiece& piece = *match.Pieces[s];
    int32_t& state = match.TurnState[s];
    if (piece.Active && state == kRoundWaiting) {
      state = kRoundPlaying;
    } else if (!piece.Active && state == kRoundPlaying) {
      state = kRoundLocked;
      for (int k = 0; k < seats; ++k) {
        match.Pieces[k]->CpuDropBonus = static_cast<float>(options.SoftDropSpeed);
        match.Pieces[k]->DropDelayRows = 0;
      }
    } else if (state == kRoundNew) {
      state = kRoundWaiting;
    }
  }
  int allLocked = 1;
  for (int s = 0; s < seats; ++s)
    if (match.TurnState[s] != kRoundLocked) allLocked = 0;
  if (allLocked)
    for (int32_t& state : match.TurnState) state = kRoundNew;
  if (options.SpawnMode != 2) return;
  int someoneWaits = 0;
  for (int s = 0; s < seats; ++s)
    if (!match.Pieces[s]->Active && match.TurnState[s] == kRoundWaiting) someoneWaits = 1;
  if (someoneWaits) {
    match.NextTypePending = 1;
  } else if (match.NextTypePending) {
    field.NextPieceType();
    match.NextTypePending = 0;
  }
}

// A seat takes its turn action (which spawns its next piece when it has none) unless the turn
// rounds hold it: only while its round waits for its piece or plays it.
int MayTakeTurn(const CBlockMatch& match, const GameSettings& options, int seat) {
  const int state = match.TurnState[seat];
  return options.SpawnMode == 0 || state == kRoundWaiting || state == kRoundPlaying;
}

// The secondary deal of a frame: a seat that is out of play, not enabled or a computer seat loses
// its secondary pieces; a human seat in play with none gets the next types. The one-seat updates
// deal only while seat 0 has no copies in play or waiting, and not by PairedState.
void DealSecondaries(CBlockMatch& match, int seats, int oneSeat) {
  CPiece& seatZero = *match.Pieces[0];
  for (int s = 0; s < seats; ++s) {
    CPiece& piece = *match.Pieces[s];
    const CControlBindings* record = piece.Controls;
    const int enabled = record && record->enabled;
    const int computer = record && record->computerControlled;
    if (!piece.Active || !enabled || computer) {
      piece.ClearSecondaries();
      piece.SecondaryMode = 0;
    }
    if (!piece.Active || !IsHuman(record) || piece.SecondaryMode != 0) continue;
    if (oneSeat) {
      if (seatZero.SecondaryActive != 0 || seatZero.SpawnCopies != 0) continue;
      SetColumnFlags(seatZero, *match.Playfield);
    } else if (piece.PairedState == 1) {
      continue;
    }
    piece.ChooseNextTypes();
  }
}

// The paired deal: a seat in play without a pair gets one, under its own pairing rule while the
// playfield's per-seat rules are on (a rule of 0 deals none).
void DealPairs(CBlockMatch& match, int seats) {
  CPlayfield& field = *match.Playfield;
  GameSettings& options = *field.Settings;
  for (int s = 0; s < seats; ++s) {
    CPiece& piece = *match.Pieces[s];
    const int enabled = piece.Controls && piece.Controls->enabled;
    if (!piece.Active || !enabled) piece.PairedState = 0;
    if (!piece.Active || !enabled || piece.PairedState != 0) continue;
    const int32_t pairedTypes = options.PairedTypes;
    if (field.SeatPairRuleOn == 1) options.PairedTypes = field.SeatPairRule[s];
    piece.SecondaryMode = 0;
    if (field.SeatPairRuleOn == 0 || field.SeatPairRule[s] > 0) piece.ChooseNextTypesPaired();
    options.PairedTypes = pairedTypes;
  }
}

// One frame of a one-seat match: seat 0 and its copies.
int RunSoloFrame(CBlockMatch& match, CopyTypes copies, int latchSet) {
  if (!MatchReady(match)) return 1;
  CPlayfield& field = *match.Playfield;
  GameSettings& options = *field.Settings;
  CPiece& piece = *match.Pieces[0];
  CControlBindings& record = *match.Players[0];
  const int countsRounds = copies == kCopyOwnType;

  if (options.FallSpeed == 4.0f) options.SpeedStepRows = 15;
  record.Poll();

  if (!piece.Active) {
    piece.SpawnCopies = 1;
    SetColumnFlags(piece, field);
    piece.SecondaryCount = 0;
    piece.SecondaryActive = 0;
    if (countsRounds) match.CopyRounds = 0;
  }
  if (piece.Active && piece.SpawnCopies) {
    for (int attempt = 0; attempt < kCopyAttempts; ++attempt) {
      int type = piece.Type;
      if (copies == kCopyOfEight) type = GameRandom() % 8;
      if (copies == kCopyOfSeven) type = GameRandom() % 7;
      // A seat holds four secondary pieces: once they are all dealt the attempts deal nothing.
      if (piece.SecondaryCount < 0 || piece.SecondaryCount >= kSeatSecondaries) continue;
      CPiece* secondary = piece.Secondaries[piece.SecondaryCount];
      if (secondary && secondary->SpawnSecondary(&piece, type, 0, 0, 0)) ++piece.SecondaryCount;
    }
    piece.SecondaryActive = 1;
    piece.SpawnCopies = 0;
    if (countsRounds) match.CopyRounds += 1;
  }
  if (countsRounds) {
    match.CopyRoundLimit = piece.Type == 0 ? 2 : 1;
    if (piece.SecondaryActive == 0 && match.CopyRounds < match.CopyRoundLimit) {
      piece.SpawnCopies = 1;
      SetColumnFlags(piece, field);
      piece.SecondaryCount = 0;
      piece.SecondaryActive = 0;
      piece.SearchPlacement(0, -1);
    }
  }

  if (record.computerControlled || match.Autoplay) piece.SteerCpu(1);
  piece.UpdateTimers();
  piece.Act(kActTurn);
  if (record.right) piece.Act(kActRight);
  if (record.left) piece.Act(kActLeft);
  piece.Act(kActFall);

  StepCameraAndScenery(match, latchSet, 0);
  if (piece.SecondaryMode == 0) piece.UpdateSecondaries(0, 0);
  piece.DrawShadow(nullptr);
  piece.Draw(nullptr);

  const int seats = SeatCount(options);
  if (options.SecondaryPieces != 0) {
    DealSecondaries(match, seats, 1);
    for (int s = 0; s < seats; ++s)
      if (match.Pieces[s]->SecondaryMode != 0) match.Pieces[s]->StepSecondaries();
  }
  field.DrawMap(nullptr, 1, 0, 0);
  for (int s = 0; s < seats; ++s) RequestOutsideSound(match, options, s);
  return 1;
}

}  // namespace

int CBlockMatch::UpdateMulti() {
  if (!MatchReady(*this)) return 1;
  CPlayfield& field = *Playfield;
  GameSettings& options = *field.Settings;
  const int seats = SeatCount(options);
  auto piece = [&](int s) -> CPiece& { return *Pieces[s]; };
  auto record = [&](int s) { return Pieces[s]->Controls; };

  if (options.SecondaryPieces == 1) DealSecondaries(*this, seats, 0);
  if (options.PairedTypes == 1 || options.PairedTypes == 2) DealPairs(*this, seats);

  // Input: every record is polled; while the match plays itself the human outputs are dropped.
  for (CControlBindings* player : Players) {
    player->Poll();
    if (Autoplay && IsHuman(player)) player->ClearOutputs();
  }
  for (int s = 0; s < seats; ++s) {
    const CControlBindings& player = *Players[s];
    if (player.enabled && player.action)
      ApplySeatSlots(QuerySeatSlots(player.seatIndex, 0, player.seatIndex, 1));
  }

  // The computer seats steer during a playback too: the steering draws random numbers and keeps
  // the pieces' targets, so skipping it would let a replay drift from its recording. The outputs
  // it sets are then replaced by the recorded ones.
  for (int s = 0; s < seats; ++s) {
    const CControlBindings* r = record(s);
    if (!piece(s).Active || !r) continue;
    if (r->computerControlled || (Autoplay && r->enabled)) piece(s).SteerCpu(0);
  }
  if (g_debugKeys && g_keyState[kForceSearchKey])
    for (CPiece* p : Pieces) p->SearchPlacement(0, -1);

  if (options.SpawnMode != 0) StepTurnRounds(*this, seats);

  if (options.FreeMove != 0) {
    TransferDemoFrame(*this);
    for (int s = 0; s < seats; ++s)
      if (piece(s).Active) piece(s).UpdateTimers();
    // Sideways: right wins over left.
    for (int s = 0; s < seats; ++s) {
      if (MayTakeTurn(*this, options, s)) piece(s).Act(kActTurn);
      const CControlBindings* r = record(s);
      if (!piece(s).Active || !r) continue;
      if (r->right)
        piece(s).Act(kActRight);
      else if (r->left)
        piece(s).Act(kActLeft);
    }
    EndMovePass(kSidewaysPass);
    BetweenMovePasses();
    for (int s = 0; s < seats; ++s)
      if (piece(s).Active) piece(s).Act(kActFall);
    EndMovePass(kFallPass);
  } else {
    // Cell steps: both sideways keys act, right first; then the gravity tick and the fall.
    for (int s = 0; s < seats; ++s) {
      const CControlBindings* r = record(s);
      StepDropHold(piece(s), r);
      if (MayTakeTurn(*this, options, s)) piece(s).Act(kActTurn);
      if (!piece(s).Active || !r) continue;
      if (r->right) piece(s).Act(kActRight);
      if (r->left) piece(s).Act(kActLeft);
    }
    for (int s = 0; s < seats; ++s) piece(s).FallStep = kFallStepNone;
    const int fallStep = GravityTick(options);
    if (fallStep != kFallStepNone)
      for (int s = 0; s < seats; ++s) piece(s).FallStep = fallStep;
    BetweenMovePasses();
    for (int s = 0; s < seats; ++s)
      if (piece(s).Active) piece(s).Act(kActFall);
  }

  StepCameraAndScenery(*this, kLatchesMulti, 1);

  if (options.SecondaryPieces != 0)
    for (int s = 0; s < seats; ++s)
      if (piece(s).Active && piece(s).SecondaryMode != 0) piece(s).StepSecondaries();
  for (int s = 0; s < seats; ++s)
    if (piece(s).PairedState == 1) piece(s).UpdateSecondaries(0, 0);
  for (int s = 0; s < seats; ++s) {
    const CControlBindings& player = *Players[s];
    const int t = player.seatIndex;
    if (player.enabled && t >= 0 && t < kMatchSeats && !Pieces[t]->Active)
      ApplySeatSlots(QuerySeatSlots(t, 1, t, 0));
  }

  // The pieces, their landing previews and their characters; the well goes over them last.
  DrawSeatPieces(seats);
  for (int s = 0; s < seats; ++s) RequestOutsideSound(*this, options, s);
  for (CPiece* p : Pieces) {
    if (!p->Active || !p->Controls || !p->Controls->enabled) continue;
    p->LookAhead();
    p->AlwaysTrue(0, 1);
  }
  field.DrawMap(nullptr, 1, 0, 0);
  return 1;
}

void CBlockMatch::DrawSeatPieces(int seats) {
  for (int s = 0; s < seats; ++s) {
    CPiece* piece = Pieces[s];
    if (!piece || !piece->Active) continue;
    piece->Draw(nullptr);
    if (piece->Controls && piece->Controls->enabled) piece->DrawShadow(nullptr);
  }
  for (int s = 0; s < seats; ++s) {
    CPiece* piece = Pieces[s];
    if (piece && piece->Controls && piece->Controls->enabled) piece->DrawCharacter();
  }
}

int CBlockMatch::UpdateSoloA() { return RunSoloFrame(*this, kCopyOwnType, kLatchesSoloA); }
int CBlockMatch::UpdateSoloB() { return RunSoloFrame(*this, kCopyOfEight, kLatchesSoloB); }
int CBlockMatch::UpdateSoloC() { return RunSoloFrame(*this, kCopyOfSeven, kLatchesSoloC); }

void CBlockMatch::EndMovePass(int kind) {
  if (!MatchReady(*this)) return;
  const int seats = SeatCount(*Playfield->Settings);
  for (int s = 0; s < seats; ++s) Pieces[s]->PushOthers(kind);
}

// Nothing happens between the sideways and the fall pass in the variants there are; the frame
// keeps the step so that a variant's rule has its place before every fall pass.
void CBlockMatch::BetweenMovePasses() {}
