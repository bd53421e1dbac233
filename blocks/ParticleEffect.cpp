/*
 * Breaks a sprite or picture into single coloured pixels and flies them as particles held in heap
 * blocks, one block per grid row, with each particle's colour at the same position in Colours. A
 * start call (Explode, CreateFromPixelTable or CreateFromPicture) allocates the blocks and sets
 * Type. Each frame then needs the update that fits the type, UpdateExplosion for bursts,
 * UpdateEmitter for 10 to 14 or UpdateStream for its types from 20 to 30, followed by Draw. Starts
 * and updates take their chances from GameRandom, while Draw takes its own from LookRandom.
 */
#include "ParticleEffect.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Display.h"
#include "GameFlow.h"
#include "Pixels.h"
#include "Random.h"

// Pixels drawn per particle: entry 0 serves type 1, entry 1 type 6 and entry 2 the types from 10
// up. Draw treats 1, 2 and 3 as limits and any other value as no limit.
int32_t g_particleDetail[3] = {4, 4, 4};
// The random spread of a kind-6 particle's life: 40 adds 0 to 39 to the fraction part. Zero is
// allowed, because RandomBelow then gives 0.
int32_t g_rowBurstLife = 40;
// The same spread for kind 1. Below 20 Explode also drops the fixed part of the life from 20 to 1,
// so that a short setting really gives a short burst.
int32_t g_kind1BurstLife = 60;
// Nonzero makes each kind-5 particle draw four pixels instead of two.
int32_t g_lingerExtraPixels = 0;

namespace {

// Kind-0 drizzle: one pixel in trunc(k0 - density x k1) flies.
constexpr float kDensityBase = 10.0f;
// With density 4 the divisor is 10 - 4 x 0.5 = 8, so one pixel in eight flies; at 18 it reaches 1
// and every pixel flies.
constexpr float kDensityStep = 0.5f;

// The two strengths P and Q that the emitters derive from their amount (or type 10 from its boost).
constexpr int kAmountCap = 3000;
// At the cap of 3000 this gives P about 300 and the next factor gives Q about 150, or about 120
// for type 13.
constexpr float kAmountToP = 0.1f;
constexpr float kAmountToQ = 0.05f;
constexpr float kAmountToQType13 = 0.04f;
constexpr float kBoostToP = 0.12f;
constexpr float kBoostToQ = 0.05f;

// A lingering burst revives against its drift while fewer than this many particles live.
constexpr int kLingerRevivalCount = 370;
constexpr float kDriftFactor = 1.0f;
constexpr float kPulseHigh = 31.0f;
constexpr float kPulseLow = 20.0f;
constexpr float kPulseReverse = -1.0f;
constexpr float kDefaultPulseSpeed = 8.0f;

// Emitter and stream accelerations (pixels per second per second) and the speeds they stop at.
constexpr float kFountainGravity = 250.0f, kFountainFallBound = 300.0f;  // type 10 with an amount
constexpr float kFountainWind = 15.0f, kFountainWindLow = -200.0f, kFountainWindHigh = 200.0f;
constexpr float kFountainRiseBound = 100.0f;
constexpr float kFountainSideThreshold = -20.0f, kFountainSideFactor = 0.5f;
constexpr float kSmokeDrift = 30.0f, kSmokeDriftBound = 60.0f;  // type 11
constexpr float kSmokeLift = 30.0f;
constexpr float kSprayGravity = 220.0f, kSprayFallBound = 300.0f;  // type 12 and stream 22
constexpr float kSprayWindLow = -100.0f, kSprayWindHigh = 100.0f;
constexpr float kJetGravity = 300.0f, kJetFallBound = 250.0f;  // type 13 and stream 23
constexpr float kSparkWind = 20.0f, kSparkWindLow = -150.0f, kSparkWindHigh = 150.0f;  // type 14
constexpr float kSparkGravity = 260.0f, kSparkFallBound = 350.0f;
// Type 14 without an amount.
constexpr float kEmberWind = 10.0f, kEmberWindLow = -80.0f, kEmberWindHigh = 80.0f;
constexpr float kEmberGravity = 120.0f, kEmberFallBound = 150.0f;
// Stream 20.
constexpr float kRibbonWind = 15.0f, kRibbonWindLow = -150.0f, kRibbonWindHigh = 150.0f;
constexpr float kRibbonRiseBound = 100.0f;
constexpr float kRibbonSideThreshold = -20.0f, kRibbonSideFactor = 0.5f;
constexpr float kRainGravity = 200.0f, kRainFallBound = 400.0f;  // stream 30
constexpr float kRainDrift = 20.0f, kRainDriftBound = 60.0f;

// Drawing: the three zones of kind 10 (X below, Y above) and the age bounds of kinds 11 to 14.
struct Zone {
  float xBelow, yAbove;
};
// The zones are nested, each wider than the one before, and Draw adds one pixel for each that
// holds the particle. At X 300, Y -50 the first fails and the other two hold, giving 3 pixels; at
// X 900 none holds and 1 is left.
constexpr Zone kFountainZones[3] = {{200.0f, -30.0f}, {400.0f, -90.0f}, {800.0f, -180.0f}};
// Each bound not yet reached adds one pixel, so a kind-11 particle shrinks from four pixels to one
// as it ages: at age 25 two bounds are still ahead and it has three.
constexpr float kSmokeAgeBounds[3] = {20.0f, 40.0f, 70.0f};
constexpr float kSparkAgeBounds[3] = {15.0f, 35.0f, 60.0f};
constexpr float kSprayAgeBound = 30.0f;

// The four pixels a particle at (x, y) may cover:
// 0 (x, y - 1), 1 (x - 1, y - 1), 2 (x - 1, y), 3 (x, y).
constexpr int kCornerDX[4] = {0, -1, -1, 0};
constexpr int kCornerDY[4] = {-1, -1, 0, 0};
// The orders in which they are taken, by rand() % 3 and the parity of a second draw.
constexpr int kCornerOrders[3][2][4] = {
    {{0, 1, 2, 3}, {0, 2, 3, 1}},
    {{1, 3, 0, 2}, {1, 0, 2, 3}},
    {{2, 0, 3, 1}, {2, 3, 1, 0}},
};

int RandomSign() { return GameRandom() % 2 == 0 ? 1 : -1; }

// A sideways speed of h units, to the left or the right by the next draw (so after h's own draw).
float SidewaysSpeed(int h) {
  return static_cast<float>(h) * kParticleUnit * static_cast<float>(RandomSign());
}
// Gives the opposite sign to RandomSign for the same draw. Exchanging the two would mirror the
// scattered positions without changing the number of draws.
int FlippedRandomSign() { return GameRandom() % 2 == 0 ? -1 : 1; }

// rand() % n with the draw made even when n cannot divide.
int RandomBelow(int n) {
  // The draw comes before the test on n, so a zero range uses up as many random numbers as any
  // other and the later values do not shift.
  const int r = GameRandom();
  return n > 0 ? r % n : 0;
}

// (rand() % 100) x U
float RandomUnits() { return static_cast<float>(GameRandom() % 100) * kParticleUnit; }

// (rand() % 100) x U + rand() % spread + base, drawn in that order.
float RandomLife(int spread, int base) {
  // The draws are kept in separate statements because C++ leaves the order of operands in a sum
  // open. With spread 30 and base 20 the whole part is 20 to 49.
  const float units = RandomUnits();
  const int extra = RandomBelow(spread);
  return units + static_cast<float>(extra + base);
}

// Sets the pixel at row i, column j of the grid rising from rest: one draw is spent on the
// sideways speed the design leaves at 0, then the upward speed; the life is the caller's.
void LaunchRisingPixel(Particle& particle, int i, int j, int kind) {
  particle.Alive = 1;
  particle.X = static_cast<float>(j);
  particle.Y = static_cast<float>(i);
  particle.VX = 0.0f;
  GameRandom();
  particle.VY = RandomUnits() + kParticleRiseBias;
  particle.Kind = kind;
  particle.Age = 0.0f;
}

// The seconds one frame lasts; no time passes before the frame rate is known.
float FrameStep() { return g_frameRate > 0.0f ? 1.0f / g_frameRate : 0.0f; }

// A position truncated to a whole pixel, held where the conversion is defined.
int PixelOf(float value) {
  // Written as a negated comparison so that NaN also ends here; converting NaN or a huge float to
  // int is undefined. Within range the value is cut towards zero, so -0.5 becomes pixel 0.
  if (!(value > -1.0e6f)) return -1000000;
  if (value > 1.0e6f) return 1000000;
  return static_cast<int>(value);
}

// Speeds are per second, so step makes the motion independent of the frame rate. Age runs at its
// own rate, and Life is therefore measured in age units, not in seconds.
void MoveParticle(Particle& particle, float step, float ageRate) {
  particle.X += particle.VX * step;
  particle.Y += particle.VY * step;
  particle.Age += ageRate * step;
}

// Speeds up `speed` while it lies strictly between the bounds.
void AccelerateBetween(float& speed, float low, float high, float acceleration, float step) {
  // A speed that starts outside the bounds is left alone rather than pulled back: with bounds -200
  // and 200, a VX of -250 stays at -250.
  if (speed > low && speed < high) speed += acceleration * step;
}
// The bound stops further acceleration but does not clamp. A speed of 299 with acceleration 250 at
// 50 frames a second becomes 304, and then stays there.
void AccelerateBelow(float& speed, float bound, float acceleration, float step) {
  if (speed < bound) speed += acceleration * step;
}

// The age-rate constant serves here as a plain offset added before the cut to int, so changing
// that rate also shifts the strengths of the emitters and streams.
int DerivedStrength(int source, float factor) {
  return static_cast<int>(static_cast<float>(source) * factor + kParticleFastAgeRate);
}

// The pixels a draw writes: the locked surface cut to g_drawRect (which the map drawer narrows to
// the well). Row 0 and column 0 stay free.
struct Canvas {
  // The pitch is in bytes and a pixel takes two, hence the halving. The right edge is cut to the
  // row length as well as to the width, so a plot cannot run into the next row.
  Canvas(uint16_t* pixels, int pitch, int width, int height)
      : pixels(pixels),
        rowPixels(pitch / 2),
        left(std::max(g_drawRect.left, 1)),
        top(std::max(g_drawRect.top, 1)),
        right(std::min({g_drawRect.right, width, pitch / 2})),
        bottom(std::min(g_drawRect.bottom, height)) {}

  // Particles also cover the pixels left of and above their position, so each single pixel is
  // tested here and not just the particle's own point.
  int Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  void Plot(int x, int y, uint16_t colour) const {
    if (Holds(x, y)) pixels[static_cast<size_t>(y) * rowPixels + x] = colour;
  }

  uint16_t* pixels;
  int rowPixels;
  int left, top;      // included
  int right, bottom;  // excluded
};

// Each order is a permutation of the four corners, so a caller taking the first few entries gets
// that many different pixels. A new order each frame makes a particle shimmer.
const int* ChooseCornerOrder() {
  const int p = LookRandom() % 3;
  const int parity = LookRandom() % 2;
  return kCornerOrders[p][parity];
}

// The frame's pixels, at most 50 x 50 of them, into the colour grid; the key becomes colour 0.
int CopyFrameToColours(const Sprite* sprite, HostSurface* frame, uint16_t* colours) {
  // If the lock fails the grid keeps its old colours, and Explode gives up before any block
  // exists.
  int pitch = 0;
  const uint16_t* pixels = LockSurface(frame, &pitch);
  if (!pixels) return 0;
  // Cleared first because a frame smaller than the grid fills only its top left part, and the rest
  // must read as empty. A source pixel whose own value is 0 counts as empty too.
  std::memset(colours, 0, sizeof(uint16_t) * kParticleMax);
  const int width = std::min({sprite->width, frame->width, pitch / 2, kParticleGrid});
  const int height = std::min({sprite->height, frame->height, kParticleGrid});
  for (int y = 0; y < height; ++y) {
    const uint16_t* row = pixels + static_cast<size_t>(y) * (pitch / 2);
    for (int x = 0; x < width; ++x)
      colours[y * kParticleGrid + x] = row[x] == frame->colourKey ? 0 : row[x];
  }
  UnlockSurface(frame);
  return 1;
}

// The shared start of a type-12 spray (emitter type 12 and stream type 22): speeds only.
void StartSpray(Particle& particle, int shape, int boost, int p, int q) {
  // Shape 1 gives a sideways value of 0 to 99 whatever the strength; the other shapes widen with
  // q, from 5 to q + 6.
  const int h = shape == 1 ? GameRandom() % 100 : RandomBelow(q + 2) + 5;
  const int sign = RandomSign();
  particle.VX = static_cast<float>(h) * kParticleUnit * static_cast<float>(sign);
  int m;
  // In the first three cases a rare draw leaves the particle at its low base height, while the
  // others get an extra lift: with boost 1, one in thirty stays at 100 to 399 and the rest add 60
  // to 559.
  if (boost == 1) {
    m = GameRandom() % 300 + 100;
    if (GameRandom() % 30 != 0) m += GameRandom() % 500 + 60;
  } else if (shape == 1) {
    m = RandomBelow(p + 90) + 120;
    if (GameRandom() % 20 != 0) m += GameRandom() % 400 + 100;
  } else if (shape == 0) {
    m = RandomBelow(p + 20) + 120;
    if (GameRandom() % 5 != 0) m += GameRandom() % 400 + 100;
  } else {
    // For other shapes the rise equals the sideways speed, so these particles leave at 45 degrees
    // to either side.
    m = h;
  }
  particle.VY = -(static_cast<float>(m) * kParticleUnit);
}

}  // namespace

// Blocks must start as null pointers, because every start and the destructor go through Free,
// which releases whatever is not null. DrawMark's 9999 means that nothing has been drawn.
CParticleEffect::CParticleEffect()
    : Active(0),
      Colours{},
      FrameSurface(nullptr),
      DrawMark(9999),
      OriginX(0),
      OriginY(0),
      Emitting(0),
      Phase(kPulseLow),
      PhaseSpeed(kDefaultPulseSpeed),
      Type(0),
      DriftX(0.0f),
      DriftY(0.0f),
      Blocks{},
      BlockCount(0) {}

CParticleEffect::~CParticleEffect() { Free(); }

// Walks the whole pointer array and not just BlockCount entries, so it also cleans up an
// allocation that stopped half way. It can be called repeatedly. Type, Colours, origin and drift
// are left as they were, and Explode relies on that for Colours.
int CParticleEffect::Free() {
  for (Particle*& block : Blocks) {
    if (block) std::free(block);
    block = nullptr;
  }
  BlockCount = 0;
  Active = 0;
  return 1;
}

// Frees what the effect held and allocates `count` zeroed blocks (every particle dead).
int CParticleEffect::StartBlocks(int count) {
  // The count must not exceed kParticleBlocks: it is not checked here, so Explode cuts its grid
  // size first and the other starts pass the constant itself.
  Free();
  for (int b = 0; b < count; ++b) {
    // Zeroed memory is what makes a fresh particle dead; Free returns these blocks with std::free,
    // so the two must stay a pair.
    Blocks[b] = static_cast<Particle*>(std::calloc(kParticlesPerBlock, sizeof(Particle)));
    if (!Blocks[b]) {
      Free();
      return 0;
    }
  }
  BlockCount = count;
  Active = 1;
  return 1;
}

// The grid side an effect walks: gridSize, scaled by g_uiScale in small graphics, never past
// the blocks that exist.
int CParticleEffect::GridExtent(int gridSize) const {
  // In small graphics a grid of 50 at a scale of 0.5 becomes 25. After Free the block count is 0,
  // so the result is 0 and the grid loops touch no block.
  int n = gridSize;
  if (g_smallGraphics) n = PixelOf(static_cast<float>(gridSize) * g_uiScale);
  return std::clamp(n, 0, std::min<int>(BlockCount, kParticlesPerBlock));
}

int CParticleEffect::Explode(const Sprite* sprite, int kind, int density, int gridSize,
                             int opaqueOnly, int spread, int forcedX, int forcedY) {
  // A missing sprite, frame or grid size is refused before anything is freed, so an effect already
  // running goes on. A failure further down leaves this object empty.
  HostSurface* frame = sprite ? CurrentFrameSurface(sprite) : nullptr;
  if (!frame || gridSize < 1) return 0;
  gridSize = std::min(gridSize, kParticleBlocks);

  int lifeSpread = 80, lifeBase = 20;
  if (kind == 6) {
    lifeSpread = g_rowBurstLife;
    lifeBase = 0;
  } else if (kind == 1) {
    lifeSpread = g_kind1BurstLife;
    lifeBase = g_kind1BurstLife < 20 ? 1 : 20;
  } else if (kind == 2) {
    lifeSpread = 50;
    lifeBase = 10;
  }

  // The old blocks go first, then the colours are read and only then are new blocks allocated;
  // StartBlocks frees again but does not touch Colours.
  Free();
  if (!CopyFrameToColours(sprite, frame, Colours)) return 0;
  Type = kind;
  if (!StartBlocks(gridSize)) return 0;
  const int n = GridExtent(gridSize);

  if ((kind >= 1 && kind <= 4) || kind == 6) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        Particle& particle = Blocks[i][j];
        // Transparent cells fly only when opaqueOnly is off; then they carry colour 0 and are
        // drawn as such.
        if (opaqueOnly && Colours[i * kParticleGrid + j] == 0) {
          particle.Alive = 0;
          continue;
        }
        particle.X = static_cast<float>(j);
        particle.Y = static_cast<float>(i);
        int sx = RandomSign();
        int h = GameRandom() % 200;
        if (spread == 1) {
          // The forced direction is a multiplier and not just a sign, so a value of 2 would double
          // the speed. One particle in ten goes against it, which keeps the burst from moving as
          // one block.
          if (forcedX != 0) sx = forcedX;
          if (GameRandom() % 10 == 0) sx = -sx;
          h = GameRandom() % 320;
        }
        particle.VX = static_cast<float>(h) * kParticleSpeed * static_cast<float>(sx);
        int sy = RandomSign();
        // With spread 0 all particles share one vertical direction, with a speed value of 200 to
        // 499. Other spreads let the sign drawn above choose it.
        if (spread == 0) {
          sy = 1;
          h = GameRandom() % 300 + 200;
        } else if (spread == 1) {
          if (forcedY != 0) sy = forcedY;
          if (GameRandom() % 10 == 0) sy = -sy;
          h = GameRandom() % 320;
        } else {
          h = GameRandom() % 300 + 200;
        }
        particle.VY = static_cast<float>(h) * kParticleSpeed * static_cast<float>(sy);
        // Within this branch the test picks kinds 1 and 2.
        if (kind < 3 && spread == 0) particle.VY -= kParticleLift;
        particle.Alive = 1;
        particle.Kind = kind;
        particle.Age = 0.0f;
        particle.Life = RandomLife(lifeSpread, lifeBase);
      }
    }
  } else if (kind == 0) {
    int m = 10;
    if (density > 0) {
      // Past the density where every pixel flies, every pixel keeps flying.
      const float scaled = kDensityBase - static_cast<float>(density) * kDensityStep;
      m = scaled >= 1.0f ? static_cast<int>(scaled) : 1;
    }
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        Particle& particle = Blocks[i][j];
        // The draw decides for every cell, including transparent ones, so kind 0 ignores
        // opaqueOnly.
        if (GameRandom() % m != 0) {
          particle.Alive = 0;
          continue;
        }
        LaunchRisingPixel(particle, i, j, 0);
        particle.Life = RandomLife(30, 20);
      }
    }
  }

  FrameSurface = frame;

  if (kind == 5) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        Particle& particle = Blocks[i][j];
        // One cell in eighty starts, and a transparent one among them is dropped afterwards.
        // UpdateExplosion later refills the burst from the coloured cells.
        const bool chosen = GameRandom() % 80 == 0;
        if (!chosen || Colours[i * kParticleGrid + j] == 0) {
          particle.Alive = 0;
          continue;
        }
        LaunchRisingPixel(particle, i, j, 5);
        particle.Life = RandomLife(50, 30);
        // The origin is stored per particle because Draw places kind 5 by its home and not by the
        // current origin: when the owner moves on, pixels already launched stay behind.
        particle.HomeX = OriginX;
        particle.HomeY = OriginY;
      }
    }
    Type = 5;
  }
  return 1;
}

int CParticleEffect::CreateFromPixelTable(const uint16_t* colours, const uint16_t* xs,
                                          const uint16_t* ys, int count, int spread, int centreX,
                                          int centreY) {
  // The blocks are made before the table is checked, so a call with an empty table still leaves an
  // active effect whose particles are all dead.
  if (!StartBlocks(kParticleBlocks)) return 0;
  std::memset(Colours, 0, sizeof(Colours));
  Type = 10;
  Emitting = 1;
  // An empty table starts nothing, but the blocks exist for the owner to fill.
  if (count < 1 || !colours || !xs || !ys) return 0;
  for (int b = 0; b < kParticleBlocks; ++b) {
    for (int k = 0; k < kParticlesPerBlock; ++k) {
      Particle& particle = Blocks[b][k];
      const int i = GameRandom() % count;
      // Draw reads the colour at row x kParticleGrid + column, so this index fits only while a
      // block holds exactly one grid row.
      Colours[b * kParticlesPerBlock + k] = colours[i];
      particle.X = 0.0f;
      particle.Y = 0.0f;
      const float magnitude = RandomUnits();
      particle.VX = magnitude * static_cast<float>(RandomSign());
      particle.VY = magnitude - kParticleRiseBias;
      // Particles wait dead at their home until UpdateEmitter starts them. The speeds set here are
      // then replaced, but Life can survive: type 14 with an amount above 1 keeps it.
      particle.Alive = 0;
      particle.Kind = 10;
      particle.Age = RandomLife(50, 30);
      particle.Life = RandomLife(50, 30);
      particle.HomeX = xs[i];
      particle.HomeY = ys[i];
      if (spread == 1) {
        const int dx = GameRandom() % 30;
        // With spread 1 the table still gives the colour, but the home becomes a random point
        // within 29 columns and 4 rows of the centre.
        particle.HomeX = centreX + dx * FlippedRandomSign();
        const int dy = GameRandom() % 5;
        particle.HomeY = centreY + dy * FlippedRandomSign();
      }
    }
  }
  return 0;
}

int CParticleEffect::CreateFromPicture(const Sprite* sprite, const uint16_t* picture, int spread,
                                       int centreX, int centreY) {
  if (!sprite || !picture) return 0;
  if (!StartBlocks(kParticleBlocks)) return 0;
  std::memset(Colours, 0, sizeof(Colours));
  Type = 20;
  Emitting = 1;
  const int width = std::min(sprite->width, kEffectPictureWidth);
  const int height = std::min(sprite->height, kEffectPictureHeight);
  if (width < 1 || height < 1) return 0;
  // A picture without a single coloured pixel would only spin through the tries.
  bool anyColour = false;
  for (int y = 0; y < height && !anyColour; ++y)
    for (int x = 0; x < width && !anyColour; ++x)
      anyColour = picture[kEffectPictureWidth * y + x] != 0;
  if (!anyColour) return 0;

  int filled = 0;
  // Pixels are picked at random until every slot is filled. If one pixel in a hundred is coloured,
  // a slot takes about a hundred tries, so the limit bounds the time for a nearly empty picture;
  // slots not reached stay dead with colour 0.
  for (int tries = 0; tries <= 10000000 && filled < kParticleMax; ++tries) {
    const int y = GameRandom() % height;
    const int x = GameRandom() % width;
    const uint16_t colour = picture[kEffectPictureWidth * y + x];
    if (colour == 0) continue;
    Particle& particle = Blocks[filled / kParticlesPerBlock][filled % kParticlesPerBlock];
    Colours[filled] = colour;
    particle = Particle{};
    particle.Alive = 0;
    // Until the owner's stream starts it, a particle (and a trail copy of it) draws one pixel.
    particle.Kind = 20;
    particle.HomeX = x;
    particle.HomeY = y;
    if (spread == 1) {
      const int dx = GameRandom() % 30;
      particle.HomeX = centreX + dx * FlippedRandomSign();
      const int dy = GameRandom() % 5;
      particle.HomeY = centreY + dy * FlippedRandomSign();
    }
    ++filled;
  }
  return 0;
}

// Moves and ages a trail without starting anything in it. Null blocks are skipped, so an empty
// trail array is accepted.
void CParticleEffect::MoveBlock(const ParticleBlockArray& blocks) {
  const float step = FrameStep();
  for (Particle* block : blocks) {
    if (!block) continue;
    for (int k = 0; k < kParticlesPerBlock; ++k) {
      Particle& particle = block[k];
      if (!particle.Alive) continue;
      if (particle.Age > particle.Life)
        particle.Alive = 0;
      else
        MoveParticle(particle, step, kParticleSlowAgeRate);
    }
  }
}

int CParticleEffect::UpdateExplosion(int gridSize) {
  if (!Active) return 0;
  const int n = GridExtent(gridSize);
  const float step = FrameStep();
  int alive = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      Particle& particle = Blocks[i][j];
      if (!particle.Alive) continue;
      // The age is tested before the move, so a particle whose age has just passed its life is
      // still drawn once and dies in the next update.
      if (particle.Age > particle.Life) {
        particle.Alive = 0;
        continue;
      }
      MoveParticle(particle, step, kParticleFastAgeRate);
      ++alive;
    }
  }
  // This exit comes before the revival below, so a lingering burst that has died out completely
  // does not restart itself.
  if (alive == 0) {
    // A lingering burst keeps its blocks for the owner's next start.
    if (Type == 5)
      Active = 0;
    else
      Free();
    return 0;
  }
  if (Type == 5 && alive < kLingerRevivalCount) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        Particle& particle = Blocks[i][j];
        if (particle.Alive || Colours[i * kParticleGrid + j] == 0) continue;
        // Each dead coloured cell has one chance in a hundred per update, which refills the burst
        // gradually instead of in one flash.
        if (GameRandom() % 100 != 0) continue;
        particle.X = static_cast<float>(j);
        particle.Y = static_cast<float>(i);
        // Both results are dropped, since the speed comes from the drift. The calls still advance
        // the random numbers, so removing them would change what later draws give.
        GameRandom();
        GameRandom();
        particle.VX = -(DriftX * kDriftFactor);
        particle.VY = -(DriftY * kDriftFactor);
        particle.Kind = 5;
        particle.Age = 0.0f;
        particle.Life = RandomLife(35, 30);
        particle.HomeX = OriginX;
        particle.HomeY = OriginY;
        particle.Alive = 1;
      }
    }
  }
  return 1;
}

void CParticleEffect::RespawnEmitter(Particle& particle, int limit, int boost, int amount, int p,
                                     int q) {
  switch (Type) {
    case 10: {
      const int h = GameRandom() % 250;
      float vx = SidewaysSpeed(h);
      // Leftward speeds beyond -20 are halved, so -100 becomes -50 while +100 stays, and the
      // stream as a whole leans to the right.
      if (vx < kFountainSideThreshold) vx *= kFountainSideFactor;
      particle.VX = vx;
      // One particle in a thousand gets the positive sign and leaves in the opposite vertical
      // direction to the rest.
      const int upward = GameRandom() % 1000 == 0 ? 1 : -1;
      int m;
      if (amount != 0)
        m = GameRandom() % 10 + p + 100;
      else if (boost != 0)
        m = GameRandom() % 10 + p + 50;
      else
        m = GameRandom() % 400 + 10;
      particle.VY = static_cast<float>(m) * kParticleSpeed * static_cast<float>(upward);
      particle.Life = RandomLife(90, 90);
      break;
    }
    case 11: {
      const float magnitude = RandomUnits();
      particle.VX = magnitude * static_cast<float>(RandomSign());
      const int m = boost != 0 ? GameRandom() % 700 + 100 : GameRandom() % 200 + 60;
      particle.VY = -(static_cast<float>(m) * kParticleSpeed + kSmokeLift);
      particle.Life = RandomLife(100, 10);
      break;
    }
    case 12:
      // For type 12 the limit argument carries the spray's shape; the number of live particles is
      // bounded by amount instead.
      StartSpray(particle, limit, boost, p, q);
      particle.Life = boost != 0 ? RandomLife(60, 5) : RandomLife(120, 90);
      break;
    case 13: {
      const int h = GameRandom() % 50;
      particle.VX = SidewaysSpeed(h);
      const int m = boost != 0 ? GameRandom() % 600 + 300 : RandomBelow(p + 20) + 80;
      particle.VY = -(static_cast<float>(m) * kParticleSpeed);
      particle.Life = RandomLife(q + 10, 5);
      break;
    }
    case 14: {
      const int h = boost != 0 ? GameRandom() % 400 + 10 : GameRandom() % 100 + 20;
      particle.VX = SidewaysSpeed(h);
      const int m =
          (boost != 0 || amount != 0) ? GameRandom() % 400 + 250 : GameRandom() % 250 + 10;
      particle.VY = -(static_cast<float>(m) * kParticleSpeed);
      if (amount == 1)
        particle.Life = RandomLife(125, 90);
      else if (amount == 0 && boost != 0)
        particle.Life = RandomLife(600, 90);
      else if (amount == 0)
        particle.Life = RandomLife(30, 10);
      // Any other amount starts the particle with the life it already had.
      break;
    }
    default:
      break;
  }
}

int CParticleEffect::UpdateEmitter(int limit, int boost, int amount) {
  if (!Active || Type < 10 || Type > 14) return 0;
  amount = std::clamp(amount, 0, kAmountCap);
  int p = DerivedStrength(amount, kAmountToP);
  int q = DerivedStrength(amount, Type == 13 ? kAmountToQType13 : kAmountToQ);
  // A boost replaces the strengths taken from the amount: 1000 gives about 120 and 50 before the
  // offset. The cap keeps the float within the range of int.
  if (Type == 10 && boost > 0) {
    const int source = std::min(boost, 1000000);
    p = DerivedStrength(source, kBoostToP);
    q = DerivedStrength(source, kBoostToQ);
  }
  const float step = FrameStep();
  const float ageRate = Type <= 11 ? kParticleSlowAgeRate : kParticleFastAgeRate;
  int live = 0;
  for (int b = 0; b < BlockCount; ++b) {
    Particle* block = Blocks[b];
    if (!block) continue;
    for (int k = 0; k < kParticlesPerBlock; ++k) {
      Particle& particle = block[k];
      if (particle.Alive) {
        // A fountain's boost lasts only until its first live particle.
        if (Type == 10) boost = 0;
        if (particle.Age > particle.Life) {
          particle.Alive = 0;
        } else {
          switch (Type) {
            case 10:
              if (amount != 0) {
                AccelerateBelow(particle.VY, kFountainFallBound, kFountainGravity, step);
              } else {
                AccelerateBetween(particle.VX, kFountainWindLow, kFountainWindHigh, kFountainWind,
                                  step);
                AccelerateBelow(particle.VY, kFountainRiseBound, kParticleUnit, step);
              }
              break;
            case 11:
              AccelerateBelow(particle.VX, kSmokeDriftBound, kSmokeDrift, step);
              break;
            case 12:
              if (particle.VY <= kSprayFallBound) particle.VY += kSprayGravity * step;
              AccelerateBetween(particle.VX, kSprayWindLow, kSprayWindHigh, kParticleUnit, step);
              break;
            case 13:
              AccelerateBelow(particle.VY, kJetFallBound, kJetGravity, step);
              break;
            case 14:
              if (amount != 0) {
                AccelerateBetween(particle.VX, kSparkWindLow, kSparkWindHigh, kSparkWind, step);
                AccelerateBelow(particle.VY, kSparkFallBound, kSparkGravity, step);
              } else {
                AccelerateBetween(particle.VX, kEmberWindLow, kEmberWindHigh, kEmberWind, step);
                AccelerateBelow(particle.VY, kEmberFallBound, kEmberGravity, step);
              }
              break;
          }
          MoveParticle(particle, step, ageRate);
          ++live;
        }
      }

      // The choice is made before Alive is looked at, so a particle that died a moment ago can
      // restart in the same pass, and the draw is also spent on live ones. The cap is tested
      // first, so no draw happens once it is reached.
      bool start = false;
      switch (Type) {
        case 10:
        case 14:
          start = live < limit && GameRandom() % 30 == 0;
          break;
        case 11:
          start = live < 80 && GameRandom() % 50 == 0;
          break;
        case 12:
          start = (Emitting != 0 || boost == 1) && live < amount;
          break;
        case 13:
          start = Emitting != 0 && live < amount && GameRandom() % 10 == 0;
          break;
      }
      if (!start || particle.Alive) continue;
      particle.X = static_cast<float>(particle.HomeX);
      particle.Y = static_cast<float>(particle.HomeY);
      RespawnEmitter(particle, limit, boost, amount, p, q);
      particle.Alive = 1;
      particle.Kind = Type;
      particle.Age = 0.0f;
      // Type 12 starts without a random chance, so each start must count at once. With amount 50
      // and nothing alive, the first 50 slots start and the next sees 50 and waits; without this
      // line every free slot would start together.
      if (Type == 12) ++live;
    }
  }
  return 0;
}

void CParticleEffect::RespawnStream(Particle& particle, int shape, int boost, int p, int q) {
  switch (Type) {
    case 20: {
      const int h = GameRandom() % 150;
      float vx = SidewaysSpeed(h);
      // The same lean to the right as in type 10: leftward speeds beyond -20 are halved.
      if (vx < kRibbonSideThreshold) vx *= kRibbonSideFactor;
      particle.VX = vx;
      const int upward = GameRandom() % 1000 == 0 ? 1 : -1;
      const int m = boost != 0 ? GameRandom() % 100 + 100 : GameRandom() % 200 + 10;
      particle.VY = static_cast<float>(m) * kParticleSpeed * static_cast<float>(upward);
      particle.Kind = 20;
      particle.Life = RandomLife(120, 30);
      break;
    }
    case 22:
      StartSpray(particle, shape, boost, p, q);
      // Kind decides how Draw paints the particle, not how it moves. Kind 12 gives streams 22 and
      // 30 the shrinking multi-pixel look, while kinds 20, 23 and 24 are drawn as one pixel.
      particle.Kind = 12;
      particle.Life = RandomLife(120, 90);
      break;
    case 23: {
      const int h = GameRandom() % 50;
      particle.VX = SidewaysSpeed(h);
      const int m = boost != 0 ? GameRandom() % 600 + 300 : GameRandom() % 600 + 100;
      particle.VY = -(static_cast<float>(m) * kParticleSpeed);
      particle.Kind = 23;
      particle.Life = RandomLife(30, 10);
      break;
    }
    case 24: {
      const int h = boost != 0 ? GameRandom() % 400 + 10 : GameRandom() % 100 + 20;
      particle.VX = SidewaysSpeed(h);
      const int m = boost != 0 ? GameRandom() % 400 + 250 : GameRandom() % 150 + 150;
      particle.VY = -(static_cast<float>(m) * kParticleSpeed);
      particle.Kind = 24;
      particle.Life = boost != 0 ? RandomLife(600, 90) : RandomLife(125, 10);
      break;
    }
    case 30: {
      const int h = GameRandom() % 100;
      particle.VX = SidewaysSpeed(h);
      // No minus sign here, unlike the other streams: this one starts downwards and gravity speeds
      // it up.
      particle.VY = static_cast<float>(GameRandom() % 150) * kParticleSpeed;
      particle.Kind = 12;
      particle.Life = RandomLife(50, 10);
      break;
    }
    default:
      break;
  }
}

int CParticleEffect::UpdateStream(const ParticleBlockArray& trailA,
                                  const ParticleBlockArray& trailB,
                                  const ParticleBlockArray& trailC, int limit, int shape,
                                  int boost) {
  if (!Active) return 0;
  const bool streamType = Type == 20 || Type == 22 || Type == 23 || Type == 24 || Type == 30;
  if (!streamType) return 0;
  const int strength = std::clamp(limit, 0, kAmountCap);
  const int p = DerivedStrength(strength, kAmountToP);
  const int q = DerivedStrength(strength, kAmountToQ);
  // The trails move before the main loop, so a follower dropped below is first drawn where its
  // leader is and starts to move in the next update.
  MoveBlock(trailA);
  MoveBlock(trailB);
  MoveBlock(trailC);
  const ParticleBlockArray* trails[3] = {&trailA, &trailB, &trailC};
  const float step = FrameStep();
  int live = 0;
  for (int b = 0; b < BlockCount; ++b) {
    Particle* block = Blocks[b];
    if (!block) continue;
    for (int k = 0; k < kParticlesPerBlock; ++k) {
      Particle& particle = block[k];
      if (particle.Alive) {
        if (particle.Age > particle.Life) {
          particle.Alive = 0;
        } else {
          switch (Type) {
            case 20:
              AccelerateBetween(particle.VX, kRibbonWindLow, kRibbonWindHigh, kRibbonWind, step);
              AccelerateBelow(particle.VY, kRibbonRiseBound, kParticleUnit, step);
              break;
            case 22:
              AccelerateBelow(particle.VY, kSprayFallBound, kSprayGravity, step);
              AccelerateBetween(particle.VX, kSprayWindLow, kSprayWindHigh, kParticleUnit, step);
              break;
            case 23:
              AccelerateBelow(particle.VY, kJetFallBound, kJetGravity, step);
              break;
            case 24:
              AccelerateBetween(particle.VX, kSparkWindLow, kSparkWindHigh, kSparkWind, step);
              AccelerateBelow(particle.VY, kSparkFallBound, kSparkGravity, step);
              break;
            case 30:
              AccelerateBelow(particle.VY, kRainFallBound, kRainGravity, step);
              AccelerateBelow(particle.VX, kRainDriftBound, kRainDrift, step);
              break;
          }
          MoveParticle(particle, step, kParticleSlowAgeRate);
          ++live;
          // Slot k of block b in each trail belongs to the same slot here. A leader therefore has
          // at most one follower per trail, and drops a new one once the old one has died.
          for (const ParticleBlockArray* trail : trails) {
            Particle* trailBlock = (*trail)[b];
            if (!trailBlock || trailBlock[k].Alive) continue;
            Particle& follower = trailBlock[k];
            const int mx = GameRandom() % 150 + 50;
            const int sx = RandomSign();
            const int my = GameRandom() % 150 + 50;
            const int sy = RandomSign();
            // The follower takes the leader's speed plus or minus 50 to 199 units on each axis, so
            // it drifts apart while travelling along. Its kind is left alone, so the trail's own
            // set-up decides how it looks.
            follower.VX =
                particle.VX + static_cast<float>(mx) * kParticleUnit * static_cast<float>(sx);
            follower.VY =
                particle.VY + static_cast<float>(my) * kParticleUnit * static_cast<float>(sy);
            follower.Age = 0.0f;
            follower.Life = static_cast<float>(GameRandom() % 30 + 10);
            follower.X = particle.X;
            follower.Y = particle.Y;
            follower.Alive = 1;
          }
        }
      }
      // One free slot in fifty starts per update while the count so far is below the limit. New
      // starts are not counted until the next update.
      if (live >= limit || particle.Alive || GameRandom() % 50 != 0) continue;
      // Switching Emitting off lets streams 22 and 23 run dry while live particles finish; the
      // other types do not look at it.
      if ((Type == 22 || Type == 23) && Emitting == 0) continue;
      particle.X = static_cast<float>(particle.HomeX);
      particle.Y = static_cast<float>(particle.HomeY);
      RespawnStream(particle, shape, boost, p, q);
      particle.Alive = 1;
      particle.Age = 0.0f;
    }
  }
  return 0;
}

int CParticleEffect::Draw(HostSurface* surface, int gridSize) {
  if (!Active) return 0;
  HostSurface* target = surface ? surface : g_backBuffer;
  if (!target) return 0;
  // The back buffer may already be held open by the frame; then it is drawn into as it is.
  const bool heldOpen = target == g_backBuffer && g_backBufferPixels;
  // A surface locked here is also unlocked here, but a back buffer that was already open must stay
  // open for whoever holds it. No return may be added between this lock and the unlock at the end.
  int pitch = heldOpen ? g_backBufferPitch : 0;
  uint16_t* pixels = heldOpen ? g_backBufferPixels : LockSurface(target, &pitch);
  if (!pixels) return 0;
  const Canvas canvas(pixels, pitch, target->width, target->height);
  DrawMark = 9999;

  // Emitters and streams use the full grid outside small graphics, because their slots are not
  // picture cells and a smaller grid size would hide some of them.
  const int n = GridExtent(Type >= 10 && !g_smallGraphics ? kParticleGrid : gridSize);

  if (Type == 5) {
    Phase += PhaseSpeed * FrameStep();
    if (Phase > kPulseHigh) {
      // Clamping before the reversal puts Phase back on the bound, so one overshoot turns the
      // direction once and not again in the next frame.
      Phase = kPulseHigh;
      PhaseSpeed *= kPulseReverse;
    } else if (Phase < kPulseLow) {
      Phase = kPulseLow;
      PhaseSpeed *= kPulseReverse;
    }
  }

  // Types without a setting of their own draw one pixel per particle.
  int detail = 1;
  if (Type == 6)
    detail = g_particleDetail[1];
  else if (Type == 1)
    detail = g_particleDetail[0];
  else if (Type >= 10)
    detail = g_particleDetail[2];

  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      Particle& particle = Blocks[i][j];
      if (!particle.Alive) continue;
      const uint16_t colour = Colours[i * kParticleGrid + j];
      const int x = PixelOf(static_cast<float>(OriginX) + particle.X);
      const int y = PixelOf(static_cast<float>(OriginY) + particle.Y);
      const int kind = particle.Kind;

      if ((kind >= 0 && kind <= 4) || kind == 6) {
        // Drawing also ends particles: those of these kinds that leave the display die here,
        // before their life is over. The kinds from 10 up and kind 5 are only clipped and may come
        // back into view.
        if (x < 0 || x > g_displayWidth || y < 0 || y > g_displayHeight) {
          particle.Alive = 0;
          continue;
        }
        const int* order = ChooseCornerOrder();
        bool keep[4] = {true, false, false, false};
        if (detail == 2) {
          keep[0] = false;
          // One pixel comes from each half of the order, so the two are always different.
          keep[LookRandom() % 2 == 0 ? 1 : 0] = true;
          keep[LookRandom() % 2 == 0 ? 3 : 2] = true;
        } else if (detail == 3) {
          keep[1] = keep[2] = true;
        } else if (detail != 1) {
          keep[1] = keep[2] = keep[3] = true;
        }
        for (int k = 0; k < 4; ++k)
          if (keep[k]) canvas.Plot(x + kCornerDX[order[k]], y + kCornerDY[order[k]], colour);
      } else if (kind == 5) {
        const float hx = static_cast<float>(particle.HomeX) + particle.X;
        const float hy = static_cast<float>(particle.HomeY) + particle.Y;
        const float e = kParticleLingerOffset;
        if (g_lingerExtraPixels) {
          canvas.Plot(PixelOf(hx + e), PixelOf(hy), colour);
          canvas.Plot(PixelOf(hx + e), PixelOf(hy - e), colour);
        }
        canvas.Plot(PixelOf(hx), PixelOf(hy), colour);
        canvas.Plot(PixelOf(hx), PixelOf(hy - e), colour);
      } else if (kind >= 10) {
        int v = 1;
        bool single = false;
        if (kind == 10) {
          for (const Zone& zone : kFountainZones)
            if (particle.X < zone.xBelow && particle.Y > zone.yAbove) ++v;
        } else if (kind == 12 || kind == 13) {
          // The bounds are drawn anew each frame, so the size flickers while it shrinks: below age
          // 5 all three tests hold and give 4 pixels, and from age 35 on only 1 is left.
          if (static_cast<float>(LookRandom() % 10 + 5) > particle.Age) ++v;
          if (static_cast<float>(LookRandom() % 20 + 15) > particle.Age) ++v;
          if (particle.Age < kSprayAgeBound) ++v;
        } else if (kind == 11 || kind == 14) {
          const float* bounds = kind == 11 ? kSmokeAgeBounds : kSparkAgeBounds;
          for (int b = 0; b < 3; ++b)
            if (particle.Age < bounds[b]) ++v;
        } else {
          single = true;
        }
        if (single) {
          canvas.Plot(x, y, colour);
        } else {
          const int* order = ChooseCornerOrder();
          // These flags count places in the shuffled order, not fixed corners. Place 0 is never
          // switched off, so a particle keeps at least one pixel, and one or both of the last two
          // places drop out, so it shows at most three.
          bool off[4] = {false, false, false, false};
          const int w = LookRandom() % 3;
          if (w == 0)
            off[3] = true;
          else if (w == 1)
            off[2] = true;
          else
            off[2] = off[3] = true;
          if (detail == 1)
            off[1] = off[2] = off[3] = true;
          else if (detail == 2)
            off[2] = off[3] = true;
          else if (detail == 3)
            off[3] = true;
          // The alpha of 300 is past the opaque limit of BlendPixel565, so the colour is written
          // as it is and the call serves as a clipped plot.
          for (int k = 0; k < 4 && k < v; ++k)
            if (!off[k])
              BlendPixel565(x + kCornerDX[order[k]], y + kCornerDY[order[k]], colour, pixels, pitch,
                            300, target->width, target->height);
        }
      } else {
        continue;  // kinds 7 to 9 draw nothing
      }
      // Keeps the smallest distance in X from the origin among the drawn particles; pixels lost to
      // clipping count too, and 9999 remains when nothing was drawn.
      DrawMark = std::min(DrawMark, std::abs(PixelOf(particle.X)));
    }
  }

  if (!heldOpen) UnlockSurface(target);
  return 1;
}

int BlendPixel565(int x, int y, uint16_t colour, uint16_t* pixels, int pitch, int alpha, int width,
                  int height) {
  if (!pixels || pitch < 2) return 0;
  // Uses the same clip as Canvas, so nothing outside g_drawRect, and neither row 0 nor column 0,
  // is touched; 0 tells the caller that no pixel was written.
  if (!Canvas(pixels, pitch, width, height).Holds(x, y)) return 0;
  uint16_t& pixel = pixels[static_cast<size_t>(y) * (pitch / 2) + x];
  if (alpha >= 255) {
    pixel = colour;
    return 1;
  }
  const int a = std::max(alpha, 0);
  // The blend adds 64 to the difference so that the shifted product is never negative, and q,
  // which is 64 x alpha / 256, takes that share out again. With alpha 128, old 10 and new 30: (84
  // x 128) >> 8 = 42, and 10 + 42 - 32 = 20, half way.
  const int q = a >> 2;
  const int d = pixel;
  auto channel = [&](int shift, int mask) {
    const int dc = (d >> shift) & mask;
    const int sc = (colour >> shift) & mask;
    return ((dc + (((sc - dc + 64) * a) >> 8) - q) & mask) << shift;
  };
  // Red and blue have five bits and green six, so each channel is blended with its own mask and
  // cannot spill into its neighbour.
  pixel = static_cast<uint16_t>(channel(11, 31) | channel(5, 63) | channel(0, 31));
  return 1;
}
