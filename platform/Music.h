// Music: standard MIDI files in 64 slots, played one at a time as the game's one piece.
//
// The pieces play on the audio device the sound bank opened, so InitMusic needs InitSound first,
// and ShutdownMusic runs before ShutdownSound (which calls it itself when it was forgotten).
// An empty or out-of-range slot is harmless: its routines return 0. When music cannot start (no
// device, no SoundFont), InitMusic returns 0, says so once in the log, and until ShutdownMusic
// every routine does nothing.
#pragma once

#include <cstdint>

struct HostMusicPiece;

constexpr int kMusicSlotCount = 64;

// MusicSlot states.
constexpr int32_t kMusicFree = 0;
constexpr int32_t kMusicLoaded = 1;
constexpr int32_t kMusicPlaying = 2;
constexpr int32_t kMusicNotPlaying = 3;

struct MusicSlot {
  HostMusicPiece* segment;  // null when free
  int32_t segmentState;     // the number of its last play (0 before the first)
  int32_t index;            // the slot's own number
  int32_t state;            // kMusicFree .. kMusicNotPlaying
};

extern MusicSlot g_musicSegments[kMusicSlotCount];
extern int32_t g_currentMusic;      // the slot being played, -1 for none
extern int32_t g_musicPerformance;  // 1 while the music layer runs

// Starts the MIDI player on the sound bank's device and empties the 64 slots. 1, or 0.
int InitMusic();
// Loads a standard MIDI file (a path from the current folder) into the first free slot: its
// number, or -1 (no slot free, the file is missing or refused; the reason goes to the log).
int LoadMidiSegment(const char* fileName);
// Stops the piece that plays and plays this one from its start. 1, or 0 (empty slot, failed play).
int PlayMidiSegment(int slot);
// Stops the slot's piece at once; the current piece is forgotten only when it was this one. 1, or 0.
int StopMidiSegment(int slot);
// Whether the slot's piece still plays: stores and returns kMusicPlaying or kMusicNotPlaying;
// 0 for an empty slot.
int IsMidiSegmentPlaying(int slot);
// Stops the music and frees every piece; all slots are free again. 1.
int UnloadAllMidiSegments();
// Stops everything, frees the pieces and closes the MIDI player. 1. Afterwards InitMusic starts
// afresh.
int ShutdownMusic();

// The shuffled loop: the pieces of a list of slots, each played once in a shuffled order, then
// shuffled again (the piece that ended a round never opens the next) and so on until it is
// stopped. The order comes from LookRandom, so the music never changes what a seeded game deals.
// Slots that are empty are left out; a piece that cannot play is skipped; when no piece of a
// round can play the loop falls silent (logged once) until it is stopped and started again.
enum MusicLoopState { kMusicLoopOff = 0, kMusicLoopPlaying = 1, kMusicLoopSilent = 2 };
// Starts the loop on the first piece of a new order (the piece playing is replaced): 1, or 0 when
// none of them can play (the loop is then silent).
int StartMusicLoop(const int32_t* slots, int count);
// Once a frame while the loop runs: when the piece it plays has ended, the next one. 1.
int StepMusicLoop();
// Stops the loop and the piece it plays. 1.
int StopMusicLoop();
MusicLoopState MusicLoopStatus();
// The slot the loop plays, -1 while it plays none.
int MusicLoopSlot();

// The music's command strings, which an outside player once took: one fixed text stands for each
// command this layer knows, and SendMusicCommand carries it out. The only one is the shuffled
// loop's stop. 1 for a known command; an unknown one is logged and refused (0). Each call is
// counted, so a test can see that a page sent its command.
constexpr const char* kMusicLoopStopCommand = "stop shuffled loop";
int SendMusicCommand(const char* command);
extern int32_t g_musicCommandsSent;
