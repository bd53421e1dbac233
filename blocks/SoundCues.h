// The sound and music cues: the files the playfield loads at start-up, the slots it keeps them in,
// and the names the front end and the match use to ask for a music piece.
//
// Game code never plays anything itself. It leaves requests in GameSettings' MusicRequest and
// SoundRequest words and in the playfield's VoiceRequest, and once a frame CPlayfield::UpdateSounds
// and CPlayfield::UpdateMusic turn them into calls of the sound and music layers and clear them
// (see the CPlayfield methods in Playfield.h). A slot that holds -1 is empty: a sample or piece
// that failed to load leaves -1, and every request on it does nothing.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMusicPieces = 8;
constexpr int kCueSamples = 10;
constexpr int kCueCopies = 4;  // copy 0 is the sample's own slot; one copy per seat
constexpr int kExtraCueSamples = 2;
constexpr int kEmptySlot = -1;

// The music pieces, by the part of the game that asks for them (MusicRequest word n).
enum MusicPiece {
  kMusicMainMenu = 0,    // calm and welcoming: the front end
  kMusicMatch = 1,       // driving: a match at its ordinary pace
  kMusicMatchTense = 2,  // fast and tense: a match near its end
  kMusicVictory = 3,     // brass fanfare: results and score tables
  kMusicCards = 4,       // easy swing: the card tables
  kMusicReverie = 5,     // quiet harp and clarinet: pages and the editor
  kMusicWaltz = 6,       // a waltz: dominoes and checkers
  kMusicGameOver = 7,    // a slow piano piece: after a top-out
};

// The samples, by what they mean. Samples 3 and 5 each sound for four seats at once.
enum CueSample {
  kCueLock = 0,           // a piece locks
  kCueRowRemoved = 1,     // a row goes
  kCueLanding = 2,        // a piece touches down under the free-move rule
  kCueOutsideLoop = 3,    // looped while a seat's piece lies outside the well
  kCueWindLoop = 4,       // the open-sky scenes' loop
  kCueTurnLoop = 5,       // looped while a seat's piece turns
  kCueTopOut = 6,         // a seat topped out
  kCuePoorPlacement = 7,  // a piece was placed badly
  kCueNightLoop = 8,      // the night scene's loop
  kCueDeepLoop = 9,       // the rising, underwater scene's loop
};

// The music mode in force: MusicMode, or the mode of the screens' pieces for a value outside the
// modes there are. UpdateMusic serves it: off plays nothing, the screens' mode the piece each
// request asks for, the shuffled mode every piece in the music layer's shuffled loop (the requests
// are then dropped).
struct GameSettings;
int MusicModeOf(const GameSettings& settings);

// The files, relative to the game folder.
extern const char* const kMusicPieceFiles[kMusicPieces];
extern const char* const kCueSampleFiles[kCueSamples];
// 1 for the samples that are played looped (their ends join without a click).
extern const int kCueSampleLoops[kCueSamples];

// The voice file of a theme: "sfx/voice_NAME.wav" with NAME the last part of the theme's name
// (after its last '/'). 1, or 0 for an empty name or one that does not fit `size`.
int FormThemeVoicePath(const char* themeName, char* path, size_t size);

// The slots, filled by LoadSounds and LoadMusic; kEmptySlot before and when a file is missing.
extern int32_t g_musicPieces[kMusicPieces];
// The slot of the piece a request started last; the options page stops it when music goes off.
extern int32_t g_requestedMusic;
extern int32_t g_cueSamples[kCueSamples];
extern int32_t g_outsideLoopCopies[kCueCopies];  // sample 3 and its three copies
extern int32_t g_turnLoopCopies[kCueCopies];     // sample 5 and its three copies
// Played by request words 14 and 16. No file fills them; they address slot 0 (the lock sample)
// until something loads them.
extern int32_t g_extraCueSamples[kExtraCueSamples];
// The current backdrop theme's voice.
extern int32_t g_themeVoice;
