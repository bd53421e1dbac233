/*
 * Turns a sprite's opaque pixels into particle emitters and drives them frame by frame. Build
 * samples the sprite into the global table and picture, creates the effects that the mode needs
 * and, in modes 1 to 3, opens with a quiet phase of random length; mode 5 streams at one steady
 * rate. Update moves the effects first and the phase clock last, so a phase change takes hold at
 * the next Update. The mode chooses the array throughout: primaryEffects for 1 and 2, groupEffects
 * for 3 and 5. The table and picture are shared by all sets, so each successful sampling
 * overwrites the one before.
 */
#include "EffectSet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "GameFlow.h"
#include "Random.h"
#include "SpriteDrawing.h"

EffectPixelTable g_effectPixels;
uint16_t g_effectPicture[kEffectPictureWidth * kEffectPictureHeight];
int32_t g_effectScale = kEffectScaleDefault;

namespace {

constexpr int kSideFirst = 2, kSideLast = 6;  // mode 1's side emitters among the primary effects
constexpr int kSingleEffects = 8;
constexpr int kGroupSize = 4;
constexpr int kDrawDetail = 50;
constexpr float kQuarter = 0.25f;
constexpr float kScaleFactor = 0.5f;  // t1 = trunc(g_effectScale x this)

// The quiet phase's rates climb through its four quarters: set A for the fountains and clouds,
// set B for the sparks.
constexpr int kRampA[4] = {300, 800, 1500, 2500};
constexpr int kRampB[4] = {100, 200, 350, 500};

// The modes' rates in the lively phase.
constexpr int kLivelyRate = 2500;
constexpr int kSparkRate = 500;
constexpr int kCloudRate = 1500;
constexpr int kStreamRate = 100;
constexpr int kMode2Amount = 1000;  // C in mode 2
constexpr int kPauseStrength = 60;

// Modes 1 and 2: the type of each primary effect and whether it is spread around the sprite.
struct SingleEffect {
  int type;
  int spread;
};
constexpr SingleEffect kSingles[kSingleEffects] = {{10, 0}, {10, 0}, {12, 1}, {12, 1},
                                                   {12, 0}, {12, 0}, {13, 0}, {14, 0}};

// Mode 1's side emitters 2 to 6: UpdateEmitter's first two arguments (1 in the second stands for
// gustActive).
struct SideEmitter {
  int limit;
  int gustBoost;
};
constexpr SideEmitter kSides[5] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}, {0, 0}};

// A bound of 1 or less yields 0 but still takes a draw, so the order of the random sequence does
// not depend on the bound.
int RandomBelow(int n) { return GameRandom() % std::max(n, 1); }

// At 30 frames a second a tick is 2.0. A frame rate of 0 or less gives 0, which holds the phase
// and gust clocks still instead of dividing by zero.
float Tick() { return g_frameRate > 0.0f ? kEffectTickUnits / g_frameRate : 0.0f; }

// The floor of 10 keeps a tenth of the scale at 1 or more, which the gust ranges in UpdateSingles
// are built from.
int EffectScale() { return std::max<int>(g_effectScale, kEffectScaleMinimum); }

void PlaceAt(CParticleEffect& effect, int x, int y) {
  effect.OriginX = x;
  effect.OriginY = y;
}

// Effect k of group g lies at g x 4 + k, so the third trail of group 2 is effect 11. Effect 0 of a
// group leads it.
CParticleEffect& GroupEffect(CParticleEffect* group, int g, int k) { return group[g * kGroupSize + k]; }

}  // namespace

CEffectSet::CEffectSet()
    : mode(0),
      phaseTime(0.0f),
      phaseLength(0.0f),
      phase(0),
      emitterX(0),
      emitterY(0),
      strength(3000),
      gustTime(0.0f),
      gustLength(0.0f),
      gustSpread(0),
      gustState(0),
      emittersReturn(0),
      gustActive(0) {}

// Scans row by row, skipping colour 0 as transparent, and stops when the table is full, so a
// picture with too many opaque pixels loses its lower rows. A failed copy leaves the count at 0,
// which Build takes as nothing to sample.
void CEffectSet::FillPixelTable(const Sprite* sprite) {
  g_effectPixels.count = 0;
  if (!CopySpriteToPicture(sprite, g_effectPicture)) return;
  const int width = std::min(sprite->width, kEffectPictureWidth);
  const int height = std::min(sprite->height, kEffectPictureHeight);
  for (int y = 0; y < height && g_effectPixels.count < kEffectTableSize; ++y) {
    for (int x = 0; x < width && g_effectPixels.count < kEffectTableSize; ++x) {
      const uint16_t colour = g_effectPicture[y * kEffectPictureWidth + x];
      if (colour == 0) continue;
      const int i = g_effectPixels.count++;
      g_effectPixels.colours[i] = colour;
      g_effectPixels.xs[i] = static_cast<uint16_t>(x);
      g_effectPixels.ys[i] = static_cast<uint16_t>(y);
    }
  }
}

// The sprite's frame steps on between two effects: to the next frame (and a new table from it),
// or, from the second step on, back from the last frame to frame 0 with the table kept.
void CEffectSet::StepFrame(Sprite* sprite, int step, int rebuildTable) {
  // With three frames, starting at frame 0, effects 0, 1 and 2 sample frames 0, 1 and 2. Effect 3
  // sets the sprite back to frame 0 but still samples the table of frame 2, and effect 4 samples
  // frame 1.
  if (sprite->frame < sprite->frameCount - 1) {
    ++sprite->frame;
    if (rebuildTable) FillPixelTable(sprite);
  } else if (step > 0) {
    sprite->frame = 0;
  }
}

void CEffectSet::SetSideSwitches(int on) {
  for (int k = kSideFirst; k <= kSideLast; ++k) primaryEffects[k].Emitting = on;
}

void CEffectSet::SetGroupSwitches(int on) {
  for (int g = 2; g <= 6; ++g) GroupEffect(groupEffects, g, 0).Emitting = on;
}

// Covers both arrays whatever the mode, because the caller may have written a new mode since the
// effects were created, and Free would then look at the wrong ones.
void CEffectSet::FreeAll() {
  for (CParticleEffect& effect : primaryEffects) effect.Free();
  for (CParticleEffect& effect : groupEffects) effect.Free();
}

void CEffectSet::BuildSingleEffects(Sprite* sprite) {
  // A reference, not a copy: StepFrame refills the table inside the loop, and the next effect has
  // to see the new pixels and count.
  const EffectPixelTable& t = g_effectPixels;
  for (int k = 0; k < kSingleEffects; ++k) {
    if (k > 0) StepFrame(sprite, k - 1, 1);
    CParticleEffect& effect = primaryEffects[k];
    effect.CreateFromPixelTable(t.colours, t.xs, t.ys, t.count, kSingles[k].spread, sprite->width / 2,
                                sprite->height / 2);
    effect.Type = kSingles[k].type;
    PlaceAt(effect, emitterX, emitterY);
  }
  // Creating an effect switches it on; all five side emitters start switched off, so that a set
  // whose emitters do not return never streams from them.
  SetSideSwitches(0);
  phase = 1;
  phaseTime = 0.0f;
  gustTime = 0.0f;
  // 600 to 2989 ticks, about 10 to 50 seconds.
  phaseLength = static_cast<float>(GameRandom() % 2390 + 600);
  gustLength = static_cast<float>(GameRandom() % 190 + 40);
}

// Mode 3 (8 groups from type 20) and mode 5 (2 groups of type 30): each group's effect 0 streams
// from the picture of the sprite's current frame, its effects 1 to 3 are the trails.
void CEffectSet::BuildGroups(Sprite* sprite, int groups, int firstType) {
  // The trails are created first because ShiftEffect fills existing blocks and passes over missing
  // ones.
  const EffectPixelTable& t = g_effectPixels;
  for (int g = 0; g < groups; ++g)
    for (int k = 1; k < kGroupSize; ++k)
      GroupEffect(groupEffects, g, k).CreateFromPixelTable(t.colours, t.xs, t.ys, t.count, 0, 0, 0);
  for (int g = 0; g < groups; ++g) {
    // The sprite moved on a frame at the end of the previous group, so the picture has to be
    // copied again for this one.
    CopySpriteToPicture(sprite, g_effectPicture);
    CParticleEffect& lead = GroupEffect(groupEffects, g, 0);
    const int spread = firstType == 20 && g == 2;
    lead.CreateFromPicture(sprite, g_effectPicture, spread, sprite->width / 2, sprite->height / 2);
    lead.Type = firstType == 30 ? 30 : g < 2 ? 20 : 22;
    // Runs after the lead's type is set, since the trails copy the type along with the particle
    // homes.
    for (int k = 1; k < kGroupSize; ++k) ShiftEffect(&lead, &GroupEffect(groupEffects, g, k), k);
    sprite->frame = sprite->frame < sprite->frameCount - 1 ? sprite->frame + 1 : 0;
  }
}

int CEffectSet::Build(Sprite* sprite) {
  FreeAll();
  if (!sprite || (mode != 1 && mode != 2 && mode != 3 && mode != 5)) {
    mode = 0;
    return 0;
  }
  SetSideSwitches(0);
  phase = 1;
  // The position is read once, here. Update places the effects from emitterX and emitterY and
  // never looks at the sprite again.
  emitterX = sprite->x;
  emitterY = sprite->y;
  FillPixelTable(sprite);
  if (g_effectPixels.count == 0) {
    // Nothing to sample: the set stays idle rather than start effects on an empty table.
    mode = 0;
    return 0;
  }
  if (mode == 1 || mode == 2) {
    BuildSingleEffects(sprite);
  } else if (mode == 3) {
    BuildGroups(sprite, 8, 20);
    // Changes the two leads alone: their trails were copied in BuildGroups and keep type 22.
    GroupEffect(groupEffects, 6, 0).Type = 23;
    GroupEffect(groupEffects, 7, 0).Type = 24;
    phase = 1;
    phaseTime = 0.0f;
    // The leads of groups 2 to 6 are silent in the quiet phase; groups 0, 1 and 7 stream
    // throughout, at climbing rates.
    SetGroupSwitches(0);
    phaseLength = static_cast<float>(GameRandom() % 1190 + 420);
  } else {
    BuildGroups(sprite, 2, 30);
  }
  return 0;
}

// trunc(phaseTime / phaseLength x c) with c the constant of the quarter the phase is in; 0 when the
// phase has no length (it ends at this Update).
int CEffectSet::Ramp(const int constants[4]) const {
  // With phaseLength 1000 a quarter is 250 ticks. At phaseTime 600 the phase is in its third
  // quarter, so kRampA gives 0.6 x 1500 = 900. The rate jumps where quarters meet: just under 400
  // before tick 500, 750 at it.
  if (!(phaseLength > 0.0f)) return 0;
  const float q = std::trunc(phaseLength * kQuarter);
  const int quarter = phaseTime < q ? 0 : phaseTime < 2 * q ? 1 : phaseTime < 3 * q ? 2 : 3;
  const float share = std::clamp(phaseTime / phaseLength, 0.0f, 1.0f);
  return static_cast<int>(share * static_cast<float>(constants[quarter]));
}

void CEffectSet::UpdateGroups(float tick) {
  const int groups = mode == 3 ? 8 : 2;
  // Trails are placed too, because Draw paints them as effects of their own.
  for (int k = 0; k < groups * kGroupSize; ++k) PlaceAt(groupEffects[k], emitterX, emitterY);
  for (int g = 0; g < groups; ++g) {
    CParticleEffect* group = &groupEffects[g * kGroupSize];
    int rate = kStreamRate, boost = 1;
    if (mode == 3) {
      if (g < 2)
        rate = phase == 0 ? kCloudRate : Ramp(kRampA);
      else if (g < 7)
        rate = kCloudRate, boost = 0;
      else
        rate = phase == 0 ? kSparkRate : Ramp(kRampB);
    }
    // One call on the lead serves the whole group: the trails are never updated themselves, but
    // hand over their blocks here.
    group[0].UpdateStream(group[1].Blocks, group[2].Blocks, group[3].Blocks, rate, 0, boost);
  }
  // Mode 5 has no phases, so its clock stays where it was.
  if (mode != 3) return;
  phaseTime += tick;
  if (phaseTime <= phaseLength) return;
  if (phase == 1) {
    SetGroupSwitches(1);
    phase = 0;
    phaseLength = static_cast<float>(GameRandom() % 300 + 90);
  } else {
    SetGroupSwitches(0);
    phase = 1;
    phaseLength = static_cast<float>(GameRandom() % 2200 + 300);
  }
  phaseTime = 0.0f;
}

void CEffectSet::UpdateSingles(float tick) {
  const int s0 = EffectScale();
  // At the default scale of 1000, t1 is 500 and f is 100; the ranges below use these numbers.
  const int t1 = static_cast<int>(static_cast<float>(s0) * kScaleFactor);
  const int f = s0 / 10;
  const int c = mode == 2 ? kMode2Amount : 0;
  // Taken before the clock advances, so both rates belong to the phase time that this frame began
  // with.
  const int rampA = Ramp(kRampA), rampB = Ramp(kRampB);

  PlaceAt(primaryEffects[0], emitterX, emitterY);
  if (mode == 1) {
    // Cleared at every Update, so a gust set off in the quiet phase raises the flag for a single
    // frame.
    gustActive = 0;
    gustTime += tick;
    if (gustTime > gustLength) {
      gustTime = 0.0f;
      // Lively gusts alternate. This weak one draws a strength of 100 to 299 for 15 to 74 ticks;
      // the strong one below draws 500 to 1499 for 45 to 124 ticks.
      if (phase == 0 && gustState == 0) {
        gustState = 1;
        gustLength = static_cast<float>(GameRandom() % 60 + 15);
        strength = RandomBelow(2 * f) + f;
        gustSpread = GameRandom() % 300 + 300;
      } else if (phase == 0) {
        gustState = 0;
        gustLength = static_cast<float>(GameRandom() % 80 + 45);
        strength = RandomBelow(s0) + t1;
        gustSpread = RandomBelow(s0) + 300;
      } else {
        gustActive = 1;
        gustState = 0;
        strength = kPauseStrength;
        gustLength = static_cast<float>(GameRandom() % 620 + 90);
      }
    }
  }
  // The extra strength climbs evenly from 0 to gustSpread over the gust: halfway through a spread
  // of 400 it adds 200. It reaches the side emitters alone.
  int gust = 0;
  if (!gustActive && gustLength > 0.0f)
    gust = static_cast<int>(std::clamp(gustTime / gustLength, 0.0f, 1.0f) * static_cast<float>(gustSpread));

  if (phase == 0)
    primaryEffects[0].UpdateEmitter(mode == 2 ? kLivelyRate : 0, mode == 2 ? 1 : strength, 0);
  else
    primaryEffects[0].UpdateEmitter(rampA, 0, c);
  PlaceAt(primaryEffects[1], emitterX, emitterY);
  if (phase == 0)
    primaryEffects[1].UpdateEmitter(mode == 2 ? kLivelyRate : strength, mode == 2 ? 1 : strength, 0);
  else
    primaryEffects[1].UpdateEmitter(rampA, 0, c);
  if (mode == 1) {
    for (int k = kSideFirst; k <= kSideLast; ++k) {
      const SideEmitter& side = kSides[k - kSideFirst];
      PlaceAt(primaryEffects[k], emitterX, emitterY);
      primaryEffects[k].UpdateEmitter(side.limit, side.gustBoost ? gustActive : 0, strength + gust);
    }
  }
  PlaceAt(primaryEffects[7], emitterX, emitterY);
  if (phase == 0)
    primaryEffects[7].UpdateEmitter(kSparkRate, 1, c);
  else
    primaryEffects[7].UpdateEmitter(rampB, 0, c);

  phaseTime += tick;
  if (phaseTime <= phaseLength) return;
  if (phase == 1) {
    // Without emittersReturn the side emitters stay off in the lively phase too, though they are
    // still placed and updated.
    SetSideSwitches(emittersReturn ? 1 : 0);
    gustSpread = 1000;
    gustTime = 0.0f;
    // Opens the lively phase with 1100 to 2199 at the default scale, above the weak gust that
    // comes next because gustState is reset to 0.
    strength = RandomBelow(6 * f + t1) + 6 * f + t1;
    phase = 0;
    gustLength = static_cast<float>(GameRandom() % 95 + 30);
    phaseTime = 0.0f;
    gustState = 0;
    phaseLength = static_cast<float>(GameRandom() % 600 + 200);
  } else {
    SetSideSwitches(0);
    phase = 1;
    phaseTime = 0.0f;
    phaseLength = static_cast<float>(GameRandom() % 2390 + 900);
  }
}

int CEffectSet::Update() {
  const float tick = Tick();
  if (mode == 1 || mode == 2)
    UpdateSingles(tick);
  else if (mode == 3 || mode == 5)
    UpdateGroups(tick);
  return 0;
}

int CEffectSet::Draw(HostSurface* surface) {
  if (mode == 1 || mode == 2) {
    for (int k = 0; k < kSingleEffects; ++k) {
      const int side = k >= kSideFirst && k <= kSideLast;
      // Mode 2 builds effects 2 to 6 but neither updates nor draws them.
      if (!side || mode == 1) primaryEffects[k].Draw(surface, kDrawDetail);
    }
  } else if (mode == 3 || mode == 5) {
    const int count = (mode == 3 ? 8 : 2) * kGroupSize;
    for (int k = 0; k < count; ++k) groupEffects[k].Draw(surface, kDrawDetail);
  }
  return 0;
}

int CEffectSet::ShiftEffect(const CParticleEffect* source, CParticleEffect* destination, int kind) {
  if (!source || !destination || source == destination) return 0;
  std::memcpy(destination->Colours, source->Colours, sizeof(destination->Colours));
  destination->Type = source->Type;
  // Kind 3 moves both ways: a home at (10, 20) becomes (11, 21). Any kind outside 1 to 3 copies
  // the homes unmoved.
  const int dx = kind == 1 || kind == 3 ? 1 : 0;
  const int dy = kind == 2 || kind == 3 ? 1 : 0;
  for (int b = 0; b < kParticleBlocks; ++b) {
    const Particle* from = source->Blocks[b];
    Particle* to = destination->Blocks[b];
    if (!from || !to) continue;
    for (int k = 0; k < kParticlesPerBlock; ++k) {
      to[k].HomeX = from[k].HomeX + dx;
      to[k].HomeY = from[k].HomeY + dy;
      to[k].Kind = from[k].Kind;
      to[k].Alive = 0;
    }
  }
  return 0;
}

// Goes by the current mode, so it has to run before the mode is changed. A set left idle by Build
// has mode 0 and frees nothing here.
int CEffectSet::Free() {
  if (mode == 1 || mode == 2) {
    for (int k = 0; k < kSingleEffects; ++k) primaryEffects[k].Free();
  } else if (mode == 3 || mode == 5) {
    const int count = (mode == 3 ? 8 : 2) * kGroupSize;
    for (int k = 0; k < count; ++k) groupEffects[k].Free();
  }
  return 1;
}
