// The figures of the character panels: one per piece type, each a figure of the current tile set
// (the playfield's character sprite of that type) that walks for a while and then stands idle for a
// while, at random, for as long as a screen shows it. The game object keeps seven (CGame::
// characterSprites); the routines that build, animate and draw them from the playfield's tile set
// are the falling-block game's (blocks/GameCharacterPanel.cpp).
//
// The pose lives in the sprite's finished word, which CPlayfield::AdvanceCharacterPose reads to
// pick the figure's animation: kWalkPose while it walks, kIdlePose while it stands.
#pragma once

#include <cstdint>

#include "Sprite.h"

constexpr int32_t kWalkPose = 7;
constexpr int32_t kIdlePose = 6;

// A walk lasts (rand() % 7000 + 1000) x 1000 counter ticks, an idle spell (rand() % 5000 + 1000) x
// 1000: 1 to 8 and 1 to 6 seconds of the 1 MHz counter.
constexpr int kWalkSpread = 7000, kIdleSpread = 5000, kPhaseBase = 1000;
constexpr int64_t kPhaseTickStep = 1000;

struct CharacterSprite {
  Sprite sprite = {};
  int64_t walkTime = 0;    // length of the current walk, in counter ticks
  int64_t idleTime = 0;    // length of the current idle spell
  int64_t phaseStart = 0;  // counter reading at the start of the phase
  int64_t phaseNow = 0;    // the latest counter reading
  int32_t idling = 0;      // 0 walking, 1 idle
  int32_t newPhase = 1;    // 1: the next step starts a phase and draws its length
};

// One step of the figure's walking and idling at counter reading `now`: a new phase draws its length
// and starts at now; a phase that has run longer than its length hands over to the other one, and a
// walk that ends draws its idle length in the same step. The pose word becomes kWalkPose or
// kIdlePose. Random draws come from GameRandom in that order.
void StepCharacterPhase(CharacterSprite* figure, int64_t now);
