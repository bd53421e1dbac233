// The music layer's shuffled loop and its command strings (Music.h).
#include <cstring>

#include "Log.h"
#include "Music.h"
#include "Random.h"

int32_t g_musicCommandsSent = 0;

namespace {

struct MusicLoop {
  MusicLoopState state = kMusicLoopOff;
  int32_t slots[kMusicSlotCount] = {};  // the pieces of the loop, in the order of the round
  int count = 0;
  int position = 0;   // the order's entry that plays
  int playing = -1;   // its slot, -1 for none
};

MusicLoop g_loop;

// A new order of the loop's pieces (Fisher-Yates); the piece that just ended does not come first.
void ShuffleLoop(int lastPlayed) {
  for (int i = g_loop.count - 1; i > 0; --i) {
    const int j = LookRandom() % (i + 1);
    const int32_t kept = g_loop.slots[i];
    g_loop.slots[i] = g_loop.slots[j];
    g_loop.slots[j] = kept;
  }
  if (g_loop.count > 1 && g_loop.slots[0] == lastPlayed) {
    g_loop.slots[0] = g_loop.slots[g_loop.count - 1];
    g_loop.slots[g_loop.count - 1] = lastPlayed;
  }
  g_loop.position = 0;
}

// From the order's entry `from` on, the first piece that plays, reshuffling at the end of a round;
// after a whole round in which none played, the loop is silent.
void PlayFrom(int from) {
  const int lastPlayed = g_loop.playing;
  g_loop.playing = -1;
  g_loop.position = from;
  for (int tried = 0; tried < g_loop.count; ++tried) {
    if (g_loop.position >= g_loop.count) ShuffleLoop(lastPlayed);
    const int32_t slot = g_loop.slots[g_loop.position];
    if (PlayMidiSegment(slot)) {
      g_loop.playing = slot;
      g_loop.state = kMusicLoopPlaying;
      return;
    }
    ++g_loop.position;
  }
  if (g_loop.state != kMusicLoopSilent) WriteLog("music: no piece of the shuffled loop can play; it stays silent");
  g_loop.state = kMusicLoopSilent;
}

}  // namespace

int StartMusicLoop(const int32_t* slots, int count) {
  StopMusicLoop();
  g_loop.count = 0;
  for (int i = 0; slots && i < count && g_loop.count < kMusicSlotCount; ++i)
    if (slots[i] >= 0 && slots[i] < kMusicSlotCount) g_loop.slots[g_loop.count++] = slots[i];
  g_loop.state = kMusicLoopSilent;  // until a piece plays
  if (g_loop.count == 0) {
    WriteLog("music: the shuffled loop has no piece; it stays silent");
    return 0;
  }
  ShuffleLoop(-1);
  g_loop.state = kMusicLoopPlaying;
  PlayFrom(0);
  return g_loop.state == kMusicLoopPlaying;
}

int StepMusicLoop() {
  if (g_loop.state != kMusicLoopPlaying) return 1;
  if (g_loop.playing >= 0 && IsMidiSegmentPlaying(g_loop.playing) == kMusicPlaying) return 1;
  PlayFrom(g_loop.position + 1);
  return 1;
}

int StopMusicLoop() {
  if (g_loop.playing >= 0) StopMidiSegment(g_loop.playing);
  g_loop = MusicLoop{};
  return 1;
}

MusicLoopState MusicLoopStatus() { return g_loop.state; }

int MusicLoopSlot() { return g_loop.playing; }

int SendMusicCommand(const char* command) {
  ++g_musicCommandsSent;
  struct Command {
    const char* text;
    int (*run)();
  };
  static const Command kCommands[] = {{kMusicLoopStopCommand, StopMusicLoop}};
  for (const Command& known : kCommands)
    if (command && std::strcmp(command, known.text) == 0) return known.run();
  WriteLog("music: unknown command refused");
  return 0;
}
