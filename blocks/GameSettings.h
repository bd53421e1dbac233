// The player's options, the rules of the running match and the frame's sound and music requests:
// one plain record of 32-bit words that the front end, the options panel, the match, the pieces,
// the backdrop, the card screens and the sound cues all read or write.
//
// The main playfield allocates it; the card grid points its playfield at a record of its own. No
// file stores the record, but its words keep one fixed order and the record one fixed size.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMusicRequestWords = 8;
constexpr int kSoundRequestWords = 19;
constexpr int kSetupWords = 8;
constexpr int kBackdropWords = 3;

// The sound request words and what they ask for. A play-once word asks with 1; a looped word
// starts with 1 and stops with 2. The cues are served once a frame and the words cleared.
enum SoundRequestWord {
  kSoundLock = 0,               // a piece locked
  kSoundRowRemoved = 1,         // a row was removed
  kSoundLanding = 2,            // a piece landed under the free-move rule
  kSoundOutsideWell = 3,        // + seat (3 to 6): looped while the seat's piece is outside the well
  kSoundBackdropLoop = 7,       // looped, the backdrop's
  kSoundTurnLoop = 8,           // + seat (8 to 11): looped while the seat's piece turns
  kSoundBackdropLoopB = 12,     // looped, the backdrop's
  kSoundTopOut = 13,            // a seat topped out
  kSoundExtraOnce = 14,         // the first extra slot, once
  kSoundPoorPlacement = 15,     // once, and only while the sample is not already sounding
  kSoundExtraLoop = 16,         // the second extra slot, looped
  kSoundBackdropUnserved = 17,  // written by the backdrop, never served
  kSoundBackdropLoopC = 18,     // looped, the backdrop's
};
constexpr int kRequestStart = 1;  // play once, or start a loop
constexpr int kRequestStop = 2;   // stop a loop

// The music modes MusicMode holds: off; the piece each screen asks for (a match, the game over);
// every piece of the game one after another in a shuffled loop, in place of the screens' pieces.
enum MusicModeValue { kMusicModeOff = 0, kMusicModeRequested = 1, kMusicModeShuffled = 2, kMusicModeCount = 3 };

// The display sizes DisplayMode chooses.
constexpr int kDisplayModeSmall = 0;   // 640 x 480
constexpr int kDisplayModeNormal = 1;  // 800 x 600
constexpr int kDisplayModeLarge = 2;   // 1024 x 768

struct GameSettings {
  float TurnSpeed;             // animation speed of a walking character; rotation repeat period
  int32_t SoftDropSpeed;       // added to a human seat's fall speed while down is held
  float SideSpeed;             // sideways speed of human seats
  int32_t ShadowMode;          // landing preview: 0 none, 1 blinking tiles, 2 translucent copy
  int32_t RestartCellAnimation;  // 1: the well's cells animate; 0: they hold their first frame
  int32_t FreeMove;            // pieces move and fall by pixels instead of whole cells
  int32_t ColumnWrap;          // leaving the last column enters the first
  int32_t AutoAlign;           // a piece between two columns is driven into one
  float FallSpeed;
  float TileAnimationSpeed;    // given to every drawn cell; the character poses use it too
  int32_t OptionsPageFlag;     // the options page's own switch
  int32_t ShowCharacters;      // carrying characters are always drawn
  int32_t Seats;               // 1 to 4
  int32_t DisplayMode;         // kDisplayModeSmall, kDisplayModeNormal or kDisplayModeLarge
  int32_t HumanSeats;          // seats 0 to HumanSeats - 1 are human
  int32_t CpuSeats;            // the computer seats that follow them
  int32_t MusicRequest[kMusicRequestWords];  // 1 asks for music piece n
  int32_t SoundRequest[kSoundRequestWords];  // indexed by SoundRequestWord
  float EditorSlider;
  int32_t MaxFallSpeed;        // cap of the fall speed's rise by cleared rows
  int32_t SpeedStepRows;       // divisor of the fall speed's rise per cleared row
  float StartFallSpeed;        // where a match starts, and the lowest fall speed the pages allow
  int32_t SetupWords[kSetupWords];
  int32_t BoardHeight;         // 0, 1, 2: 28, 38 or 48 rows
  int32_t SpawnMode;           // 2: a respawn keeps the playfield's type (the match deals)
  int32_t LockExplosions;      // a piece that locks without a row bursts into particles
  int32_t RowExplosions;       // removed rows burst into particles
  int32_t Cascade;             // loose cells fall after rows are removed
  int32_t CustomFlag;
  int32_t PieceOrder;          // 0 weighted draw, 1 shuffled bag, other values a bag in type order
  int32_t SecondaryPieces;
  int32_t NoRotationBlock;     // turns are not tested against the other seats' pieces
  int32_t FixedCpuSpeed;       // computer seats after seat 0 fall at one speed
  int32_t PairedTypes;
  int32_t SpawnWaits;          // a new piece waits while another seat's piece is near the top
  int32_t TopOutRule;          // 0 ends the game; 1, 2, 3 remove the bottom 20, 14 or 8 rows
  int32_t BackdropWords[kBackdropWords];  // the backdrop page's; [1] is the filtered backdrop
  int32_t MusicMode;           // 0 off; 1 the pieces the screens ask for; 2 all pieces in a shuffled loop
  int32_t MusicEnabled;        // MusicMode is not 0
  int32_t Reserved[16];        // the rest of the record, kept zero
};
static_assert(sizeof(GameSettings) == 356);
static_assert(offsetof(GameSettings, RestartCellAnimation) == 16);
static_assert(offsetof(GameSettings, ColumnWrap) == 24);
static_assert(offsetof(GameSettings, TileAnimationSpeed) == 36);
static_assert(offsetof(GameSettings, Seats) == 48);
static_assert(offsetof(GameSettings, DisplayMode) == 52);
static_assert(offsetof(GameSettings, MusicRequest) == 64);
static_assert(offsetof(GameSettings, SoundRequest) == 96);
static_assert(offsetof(GameSettings, EditorSlider) == 172);
static_assert(offsetof(GameSettings, SetupWords) == 188);
static_assert(offsetof(GameSettings, BoardHeight) == 220);
static_assert(offsetof(GameSettings, PieceOrder) == 244);
static_assert(offsetof(GameSettings, TopOutRule) == 268);
static_assert(offsetof(GameSettings, BackdropWords) == 272);
static_assert(offsetof(GameSettings, MusicMode) == 284);
static_assert(offsetof(GameSettings, Reserved) == 292);

// Writes the defaults a new playfield gives its record; every word without a default becomes 0.
void SetGameSettingsDefaults(GameSettings* settings);
