// Software pixel particles drawn straight into a locked 16-bit surface.
//
// Three families share one record. Explosions burst a sprite's current frame into its pixels: the
// cells of a removed row (kind 6), a locking piece (kind 0), the idle board animation (kinds 1, 2
// and 6); kinds 1 to 4 differ in their spread, and kind 5 is a lingering burst that keeps reviving
// its pixels while few of them remain. Emitters (types 10 to 14) start their particles from fixed
// home pixels of a picture and start them again there when they die. Streams (types 20, 22, 23, 24
// and 30) are emitters whose live particles leave short-lived trails in three companion effects.
//
// The effect's Type chooses the update rules; each particle's Kind chooses how it is drawn.
// Speeds are pixels per second and ages grow per second: every step divides by g_frameRate.
// Every random draw goes through GameRandom, in a fixed order, so a seeded run repeats exactly;
// the draws that only choose which pixels a drawn particle lights go through LookRandom, so that
// the number of frames drawn never changes the game's own draws.
//
// Ownership: starting an effect frees whatever it held and allocates its particle blocks on the
// heap; Free and the destructor release them. An explosion frees its blocks by itself when its last
// particle dies (a lingering burst keeps them for its next revival). Effects are not copied.
#pragma once

#include <cstddef>
#include <cstdint>

#include "HostSurface.h"
#include "Sprite.h"

constexpr int kParticleBlocks = 50;     // blocks of an effect
constexpr int kParticlesPerBlock = 50;  // particles of a block
constexpr int kParticleGrid = 50;       // the colour grid is 50 x 50, row stride 50
constexpr int kParticleMax = kParticleBlocks * kParticlesPerBlock;  // 2,500
// The picture buffer the effect sets sample from: 800 pixels of 16 bits per row, 600 rows.
constexpr int kEffectPictureWidth = 800;
constexpr int kEffectPictureHeight = 600;

// The factors that recur in the rules. U turns a random unit into pixels per second or into a
// fraction of a life; S scales burst and emitter speeds; B is the rise bias of pixel-table, kind-0
// and kind-5 particles; L the lift of bursts of kinds 0 to 2. R1 is the age rate of emitter types
// 10 and 11, the streams and their trails; R2 that of explosions and emitter types 12 to 14. One
// value serves as L, R1 and the vertical pixel offset of a lingering particle, and one as B and R2.
constexpr float kParticleUnit = 0.3f;                      // U
constexpr float kParticleSpeed = 0.7f;                     // S
constexpr float kParticleFastAgeRate = 60.0f;              // R2
constexpr float kParticleRiseBias = kParticleFastAgeRate;  // B
constexpr float kParticleSlowAgeRate = 40.0f;              // R1
constexpr float kParticleLift = kParticleSlowAgeRate;      // L
constexpr float kParticleLingerOffset = kParticleSlowAgeRate;

// One particle: ten words.
struct Particle {
  int32_t Alive;         // 1 alive, 0 dead
  int32_t Kind;          // the kind it was made or started again with; drawing goes by it
  float VX, VY;          // pixels per second, positive right and down
  float X, Y;            // position relative to the effect's origin
  float Life;            // the age at which it dies
  float Age;             // grows by an age rate per second
  int32_t HomeX, HomeY;  // where an emitter particle starts again
};
static_assert(sizeof(Particle) == 40);
static_assert(offsetof(Particle, Kind) == 4 && offsetof(Particle, HomeX) == 32);

// An effect's blocks: 50 pointers to blocks of 50 particles (null where nothing is allocated).
// Every allocated block holds a full 50 particles, whatever the effect uses of it.
using ParticleBlockArray = Particle* [kParticleBlocks];

// Drawing detail of kind-1 bursts [0], row bursts [1] and emitters and streams [2]; 1 is the least
// (one pixel per particle), 4 and above draw all four pixels. The options set them.
extern int32_t g_particleDetail[3];
extern int32_t g_rowBurstLife;    // life spread of row bursts; kept positive
extern int32_t g_kind1BurstLife;  // life spread of kind-1 bursts (below 20: 1)
// Non-zero: a lingering particle also draws the two pixels one offset to its right.
extern int32_t g_lingerExtraPixels;

class CParticleEffect {
 public:
  int32_t Active;                  // non-zero while the effect runs
  uint16_t Colours[kParticleMax];  // particle k of block b is entry 50 b + k
  HostSurface* FrameSurface;       // the exploded sprite's frame at the time of the burst
  int32_t DrawMark;                // after a draw: the smallest |int(X)| of the particles drawn
  int32_t OriginX, OriginY;        // screen position of particle position (0, 0)
  // Emitter types 12 and 13 and stream types 22 and 23 start dead particles only while it is set.
  int32_t Emitting;
  float Phase, PhaseSpeed;         // the pulse of kind 5 (20 to 31) and its speed per second
  int32_t Type;                    // the effect's kind
  float DriftX, DriftY;            // revived kind-5 particles move against this drift
  ParticleBlockArray Blocks;
  int32_t BlockCount;              // how many of Blocks are allocated (0 to 50)

  CParticleEffect();
  ~CParticleEffect();
  CParticleEffect(const CParticleEffect&) = delete;
  CParticleEffect& operator=(const CParticleEffect&) = delete;

  // Bursts the sprite's current frame (at most 50 x 50 of it) into a gridSize x gridSize grid of
  // particles (gridSize 1 to 50, scaled by g_uiScale in small graphics). Pixels of the frame's
  // colour key count as colour 0. kind 0: a sparse drizzle whose density grows with `density`; 1 to
  // 4 and 6: every pixel flies, spread 0 downwards, 1 in the forced directions (forcedX, forcedY: 0
  // random), other values every way; opaqueOnly leaves colour-0 pixels out; 5: a lingering burst.
  // 1, or 0 (nothing started) for a missing sprite or frame, a bad grid size or no memory.
  int Explode(const Sprite* sprite, int kind, int density, int gridSize, int opaqueOnly, int spread,
              int forcedX, int forcedY);
  // Starts 2,500 waiting type-10 particles sampled from `count` pixels (colour, x, y); with spread
  // 1 their homes are scattered around (centreX, centreY). A count below 1 starts the effect with
  // every particle dead and colour 0. The owner may then set Type to 11 to 14. Returns 0.
  int CreateFromPixelTable(const uint16_t* colours, const uint16_t* xs, const uint16_t* ys,
                           int count, int spread, int centreX, int centreY);
  // Starts up to 2,500 waiting stream particles (Type 20 until the owner sets 22, 23, 24 or 30)
  // sampled from the non-zero pixels of the sprite-sized part of an 800 x 600 picture. Returns 0.
  int CreateFromPicture(const Sprite* sprite, const uint16_t* picture, int spread, int centreX,
                        int centreY);

  // One frame of an explosion over its grid (gridSize scaled and bounded as Explode's). 1 while
  // any particle lives; else 0: the effect stops and, unless Type is 5, frees its blocks.
  int UpdateExplosion(int gridSize);
  // One frame of emitter types 10 to 14: `limit` caps the live count of types 10 and 14 and picks
  // type 12's shape (0, 1, other); `boost` and `amount` (0 to 3,000) set strengths. Returns 0.
  int UpdateEmitter(int limit, int boost, int amount);
  // One frame of stream types 20, 22, 23, 24 and 30 with the blocks of three trail effects (blocks
  // that are not allocated are passed over). Returns 0.
  int UpdateStream(const ParticleBlockArray& trailA, const ParticleBlockArray& trailB,
                   const ParticleBlockArray& trailC, int limit, int shape, int boost);
  // Moves every live particle of the allocated blocks one frame at the slow age rate, without
  // starting dead ones.
  void MoveBlock(const ParticleBlockArray& blocks);

  // Plots the live particles into the surface (null: the back buffer), keeping inside the surface
  // and inside g_drawRect; row 0 and column 0 are never written. 0 when inactive or the surface
  // cannot be locked, else 1.
  int Draw(HostSurface* surface, int gridSize);
  // Frees the blocks and stops the effect. 1.
  int Free();

 private:
  int StartBlocks(int count);
  int GridExtent(int gridSize) const;
  void RespawnEmitter(Particle& particle, int limit, int boost, int amount, int p, int q);
  void RespawnStream(Particle& particle, int shape, int boost, int p, int q);
};

// Blends one RGB565 pixel of `pixels` (pitch in bytes, width x height) at (x, y): each channel
// becomes d + (((s - d + 64) x alpha) >> 8) - (alpha >> 2), wrapped to the channel's range; alpha
// 255 or more writes the colour, a negative alpha counts as 0. 1 when written; 0 outside the
// pixels, outside g_drawRect, on row 0 or column 0, or for null pixels.
int BlendPixel565(int x, int y, uint16_t colour, uint16_t* pixels, int pitch, int alpha, int width,
                  int height);
