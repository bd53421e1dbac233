/*
 * Keeps the table of loaded MIDI pieces and passes them to the host player, with g_currentMusic
 * naming the slot that plays. InitMusic moves g_musicState from idle to running or failed;
 * loading, playing, stopping and querying do nothing unless it is running. HostPlayMusic gives a
 * play number, which the slot stores and which stopping and querying pass back. Unloading and
 * shutdown end the shuffled loop first, because it holds slot numbers.
 */
#include "Music.h"

#include "HostMusic.h"
#include "Log.h"
#include "Sound.h"

MusicSlot g_musicSegments[kMusicSlotCount];
int32_t g_currentMusic = -1;
int32_t g_musicPerformance = 0;

namespace {

enum MusicLayerState { kMusicIdle = 0, kMusicRunning = 1, kMusicFailed = -1 };

// A failed start is remembered, so it is logged once and the music stays off.
int g_musicState = kMusicIdle;

// A layer that is not running, a number out of range and an empty slot all give null. That
// includes -1, so g_currentMusic can be passed on without a test.
MusicSlot* LoadedSlot(int slot) {
  if (g_musicState != kMusicRunning || slot < 0 || slot >= kMusicSlotCount) return nullptr;
  return g_musicSegments[slot].segment ? &g_musicSegments[slot] : nullptr;
}

// Overwrites the piece pointers without freeing them, so loaded pieces must be freed before this
// runs.
void EmptySlots() {
  for (int slot = 0; slot < kMusicSlotCount; ++slot)
    g_musicSegments[slot] = MusicSlot{nullptr, 0, slot, kMusicFree};
  g_currentMusic = -1;
}

}  // namespace

int InitMusic() {
  if (g_musicState == kMusicFailed) return 0;
  if (g_musicState == kMusicRunning) {
    UnloadAllMidiSegments();
    return 1;
  }
  EmptySlots();
  const char* reason = nullptr;
  if (!g_directSound) {
    reason = "the sound layer is not running";
  } else if (!HostOpenMusic()) {
    reason = HostMusicError();
  }
  if (reason) {
    g_musicState = kMusicFailed;
    WriteLog("music: off, the game plays without music (%s)", reason);
    return 0;
  }
  g_musicState = kMusicRunning;
  g_musicPerformance = 1;
  return 1;
}

int LoadMidiSegment(const char* fileName) {
  if (g_musicState != kMusicRunning || !fileName) return -1;
  for (int slot = 0; slot < kMusicSlotCount; ++slot) {
    if (g_musicSegments[slot].state != kMusicFree) continue;
    HostMusicPiece* piece = HostLoadMusic(fileName);
    if (!piece) {
      WriteLog("music: refused (%s): %s", HostMusicError(), fileName);
      return -1;
    }
    g_musicSegments[slot] = MusicSlot{piece, 0, slot, kMusicLoaded};
    return slot;
  }
  WriteLog("music: no free slot: %s", fileName);
  return -1;
}

int PlayMidiSegment(int slot) {
  MusicSlot* entry = LoadedSlot(slot);
  if (!entry) return 0;
  // The old piece stops before the new one starts, so a failed start leaves silence and
  // g_currentMusic at -1.
  if (g_currentMusic != slot) StopMidiSegment(g_currentMusic);
  const int play = HostPlayMusic(entry->segment);
  if (!play) {
    WriteLog("music: piece %d cannot play (%s)", slot, HostMusicError());
    entry->state = kMusicNotPlaying;
    if (g_currentMusic == slot) g_currentMusic = -1;
    return 0;
  }
  entry->segmentState = play;
  entry->state = kMusicPlaying;
  g_currentMusic = slot;
  return 1;
}

int StopMidiSegment(int slot) {
  MusicSlot* entry = LoadedSlot(slot);
  if (!entry) return 0;
  HostStopMusicPlay(entry->segmentState);
  entry->state = kMusicNotPlaying;
  // Only the piece that plays is forgotten; stopping another one leaves it tracked.
  if (g_currentMusic == slot) g_currentMusic = -1;
  return 1;
}

int IsMidiSegmentPlaying(int slot) {
  MusicSlot* entry = LoadedSlot(slot);
  if (!entry) return 0;
  // A piece that ended by itself changes state here but stays in g_currentMusic.
  entry->state = HostMusicPlaying(entry->segmentState) ? kMusicPlaying : kMusicNotPlaying;
  return entry->state;
}

int UnloadAllMidiSegments() {
  // The loop's pieces go with their slots.
  StopMusicLoop();
  if (g_musicState != kMusicRunning) return 1;
  HostStopMusic();
  for (MusicSlot& entry : g_musicSegments) {
    if (entry.segment) HostFreeMusic(entry.segment);
  }
  EmptySlots();
  return 1;
}

int ShutdownMusic() {
  StopMusicLoop();
  if (g_musicState == kMusicRunning) {
    UnloadAllMidiSegments();
    HostCloseMusic();
  }
  EmptySlots();
  // Leaving the failed state is what lets a later InitMusic try again.
  g_musicState = kMusicIdle;
  g_musicPerformance = 0;
  return 1;
}
