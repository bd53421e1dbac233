// A backdrop slot's particle effects: a fountain of the picture's pixels that streams, flares up in
// random gusts and dies down again (modes 1 and 2), or clouds of its pixels that drift off with
// trails and re-form (modes 3 and 5).
//
// The backdrop's build writes `mode` (1, 2, 3 or 5) and calls Build with the slot's sprite; its
// drawing calls Update and Draw once a frame; its release calls Free. Any other mode, and a set
// whose picture has no opaque pixel, stays idle: it updates and draws nothing.
//
// The rhythm runs in ticks: a tick is kEffectTickUnits / g_frameRate, so the phase and gust
// lengths below count sixtieths of a second. Random draws go through GameRandom, in the order
// written, so a seeded build repeats.
#pragma once

#include <cstdint>

#include "ParticleEffect.h"
#include "Sprite.h"

constexpr int kPrimaryEffects = 15;  // 0 to 7 used
constexpr int kGroupEffects = 60;    // groups of four; groups 0 to 7 used
constexpr int kEffectTableSize = 8000;
constexpr float kEffectTickUnits = 60.0f;
// The strength range of mode 1's gusts (g_effectScale) starts here; anything lower would leave the
// gusts' random ranges empty.
constexpr int kEffectScaleMinimum = 10;
constexpr int kEffectScaleDefault = 1000;

// The opaque pixels of a slot picture, row by row, that the emitters start their particles from.
struct EffectPixelTable {
  uint16_t colours[kEffectTableSize];
  uint16_t xs[kEffectTableSize];
  uint16_t ys[kEffectTableSize];
  int32_t count;
};
extern EffectPixelTable g_effectPixels;
// The picture buffer the sets sample from: 800 x 600 pixels, rows of 800.
extern uint16_t g_effectPicture[kEffectPictureWidth * kEffectPictureHeight];
// The gusts' strength scale: kEffectScaleDefault from the start; values below
// kEffectScaleMinimum count as that.
extern int32_t g_effectScale;

class CEffectSet {
 public:
  CParticleEffect primaryEffects[kPrimaryEffects];
  CParticleEffect groupEffects[kGroupEffects];
  int32_t mode;
  float phaseTime;
  float phaseLength;  // 0 or less ends the phase at the next Update
  int32_t phase;      // 1 the quiet part, 0 the lively part
  int32_t emitterX, emitterY;
  int32_t strength;
  float gustTime, gustLength;
  int32_t gustSpread;
  int32_t gustState;
  int32_t emittersReturn;  // 1: mode 1's side emitters come back at every lively phase
  int32_t gustActive;

  CEffectSet();
  CEffectSet(const CEffectSet&) = delete;
  CEffectSet& operator=(const CEffectSet&) = delete;

  // Seeds the effects of `mode` from the sprite's frames (the sprite's animation steps on between
  // effects) and starts the quiet phase. A sprite without an opaque pixel leaves the set idle
  // (mode 0). 0.
  int Build(Sprite* sprite);
  // One frame of the rhythm and of the effects. 0.
  int Update();
  // Draws the running effects into the surface (null: the back buffer), clipped to it. 0.
  int Draw(HostSurface* surface);
  // The destination's colour grid and type from the source; each of its particles gets the source
  // particle's home moved by kind (1: x + 1, 2: y + 1, 3: both) and its kind, and is dead. Blocks
  // that either effect lacks are passed over. 0.
  static int ShiftEffect(const CParticleEffect* source, CParticleEffect* destination, int kind);
  // Frees the blocks of the effects the mode uses. 1.
  int Free();

 private:
  void FillPixelTable(const Sprite* sprite);
  void StepFrame(Sprite* sprite, int step, int rebuildTable);
  void BuildSingleEffects(Sprite* sprite);
  void BuildGroups(Sprite* sprite, int groups, int firstType);
  void UpdateSingles(float tick);
  void UpdateGroups(float tick);
  int Ramp(const int constants[4]) const;
  void SetSideSwitches(int on);
  void SetGroupSwitches(int on);
  void FreeAll();
};
