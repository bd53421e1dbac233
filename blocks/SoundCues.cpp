#include "SoundCues.h"

#include <cstdio>
#include <cstring>

#include "Music.h"
#include "Playfield.h"
#include "Sound.h"
#include "ThemeList.h"

const char* const kMusicPieceFiles[kMusicPieces] = {
    "music/menu.mid",  "music/match.mid",   "music/pressure.mid", "music/victory.mid",
    "music/cards.mid", "music/reverie.mid", "music/waltz.mid",    "music/gameover.mid",
};

const char* const kCueSampleFiles[kCueSamples] = {
    "sfx/lock.wav",    "sfx/row.wav",    "sfx/landing.wav",   "sfx/outside.wav",  "sfx/wind.wav",
    "sfx/turning.wav", "sfx/topout.wav", "sfx/poorplace.wav", "sfx/crickets.wav", "sfx/deep.wav",
};

const int kCueSampleLoops[kCueSamples] = {0, 0, 0, 1, 1, 1, 0, 0, 1, 1};

int32_t g_musicPieces[kMusicPieces] = {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot,
                                       kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
int32_t g_requestedMusic = kEmptySlot;
int32_t g_cueSamples[kCueSamples] = {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot,
                                     kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
int32_t g_outsideLoopCopies[kCueCopies] = {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
int32_t g_turnLoopCopies[kCueCopies] = {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
int32_t g_extraCueSamples[kExtraCueSamples] = {0, 0};
int32_t g_themeVoice = kEmptySlot;

namespace {

enum CueKind {
  kPlayOnce,
  kPlayLooped,
  kPlayOnceUnlessSounding,  // a once-word whose sample is not restarted while it still sounds
  kNotServed,
};

struct CueWord {
  int word;
  CueKind kind;
  const int32_t* slot;
};

// The request words in the order they are served.
const CueWord kCueWords[kSoundRequestWords] = {
    {kSoundLock, kPlayOnce, &g_cueSamples[kCueLock]},
    {kSoundRowRemoved, kPlayOnce, &g_cueSamples[kCueRowRemoved]},
    {kSoundLanding, kPlayOnce, &g_cueSamples[kCueLanding]},
    {kSoundOutsideWell + 0, kPlayLooped, &g_outsideLoopCopies[0]},
    {kSoundOutsideWell + 1, kPlayLooped, &g_outsideLoopCopies[1]},
    {kSoundOutsideWell + 2, kPlayLooped, &g_outsideLoopCopies[2]},
    {kSoundOutsideWell + 3, kPlayLooped, &g_outsideLoopCopies[3]},
    {kSoundBackdropLoop, kPlayLooped, &g_cueSamples[kCueWindLoop]},
    {kSoundTurnLoop + 0, kPlayLooped, &g_turnLoopCopies[0]},
    {kSoundTurnLoop + 1, kPlayLooped, &g_turnLoopCopies[1]},
    {kSoundTurnLoop + 2, kPlayLooped, &g_turnLoopCopies[2]},
    {kSoundTurnLoop + 3, kPlayLooped, &g_turnLoopCopies[3]},
    {kSoundBackdropLoopB, kPlayLooped, &g_cueSamples[kCueDeepLoop]},
    {kSoundTopOut, kPlayOnce, &g_cueSamples[kCueTopOut]},
    {kSoundExtraOnce, kPlayOnce, &g_extraCueSamples[0]},
    {kSoundPoorPlacement, kPlayOnceUnlessSounding, &g_cueSamples[kCuePoorPlacement]},
    {kSoundExtraLoop, kPlayLooped, &g_extraCueSamples[1]},
    {kSoundBackdropUnserved, kNotServed, nullptr},
    {kSoundBackdropLoopC, kPlayLooped, &g_cueSamples[kCueNightLoop]},
};

void ServeCueWord(const CueWord& cue, int32_t* request) {
  if (cue.kind == kNotServed) return;
  const int slot = *cue.slot;
  if (*request == kRequestStart) {
    if (cue.kind == kPlayOnceUnlessSounding) {
      if (GetSoundStatus(slot) != kSoundStatusPlaying) PlaySoundSlot(slot, 0);
    } else {
      PlaySoundSlot(slot, cue.kind == kPlayLooped ? kPlayLooping : 0);
    }
    *request = 0;
    return;  // a word served as a start is not read again as a stop in the same frame
  }
  if (*request == kRequestStop && cue.kind == kPlayLooped) {
    StopSoundSlot(slot);
    *request = 0;
  }
}

}  // namespace

int FormThemeVoicePath(const char* themeName, char* path, size_t size) {
  if (!themeName || !path || size == 0) return 0;
  const char* slash = std::strrchr(themeName, '/');
  const char* name = slash ? slash + 1 : themeName;
  if (!*name) return 0;
  const int length = std::snprintf(path, size, "sfx/voice_%s.wav", name);
  return length > 0 && static_cast<size_t>(length) < size ? 1 : 0;
}

int CPlayfield::LoadSounds() {
  InitSound();
  static_assert(kCueDeepLoop == kCueSamples - 1, "the last sample is loaded after the copies");
  for (int sample = 0; sample < kCueDeepLoop; ++sample)
    g_cueSamples[sample] = LoadWaveSound(kCueSampleFiles[sample], 0);
  g_outsideLoopCopies[0] = g_cueSamples[kCueOutsideLoop];
  g_turnLoopCopies[0] = g_cueSamples[kCueTurnLoop];
  // The copies alternate, 3, 5, 3, 5, 3, 5, so that sample 9 lands after all six of them.
  for (int copy = 1; copy < kCueCopies; ++copy) {
    g_outsideLoopCopies[copy] = DuplicateSound(g_cueSamples[kCueOutsideLoop]);
    g_turnLoopCopies[copy] = DuplicateSound(g_cueSamples[kCueTurnLoop]);
  }
  g_cueSamples[kCueDeepLoop] = LoadWaveSound(kCueSampleFiles[kCueDeepLoop], 0);
  // InitSound emptied the bank, so no earlier theme voice survives it.
  g_themeVoice = kEmptySlot;
  VoiceRequest = 0;
  return 1;
}

int CPlayfield::LoadMusic() {
  InitMusic();
  for (int piece = 0; piece < kMusicPieces; ++piece)
    g_musicPieces[piece] = LoadMidiSegment(kMusicPieceFiles[piece]);
  g_requestedMusic = kEmptySlot;
  return 1;
}

int CPlayfield::RequestMusic(int piece) {
  if (piece >= 0 && piece < kMusicPieces && Settings) Settings->MusicRequest[piece] = kRequestStart;
  return 1;
}

int MusicModeOf(const GameSettings& settings) {
  return settings.MusicMode >= kMusicModeOff && settings.MusicMode < kMusicModeCount ? settings.MusicMode
                                                                                    : kMusicModeRequested;
}

int CPlayfield::UpdateMusic() {
  if (!Settings) return 1;
  const int mode = MusicModeOf(*Settings);
  // The shuffled loop is the music of its mode alone; in the others it is not kept on.
  if (mode == kMusicModeShuffled) {
    if (MusicLoopStatus() == kMusicLoopOff)
      StartMusicLoop(g_musicPieces, kMusicPieces);
    else
      StepMusicLoop();
  } else if (MusicLoopStatus() != kMusicLoopOff) {
    StopMusicLoop();
  }
  for (int piece = 0; piece < kMusicPieces; ++piece) {
    if (Settings->MusicRequest[piece] != kRequestStart) continue;
    Settings->MusicRequest[piece] = 0;
    // Only the mode that plays the screens' pieces takes their requests. A piece that did not load
    // asks for nothing: the music that plays goes on, and the options page can still stop it
    // through g_requestedMusic.
    if (mode != kMusicModeRequested || g_musicPieces[piece] == kEmptySlot) continue;
    PlayMidiSegment(g_musicPieces[piece]);
    g_requestedMusic = g_musicPieces[piece];
  }
  return 1;
}

int CPlayfield::UpdateSounds() {
  if (VoiceRequest == kRequestStart) {
    PlaySoundSlot(g_themeVoice, kPlayLooping);
    VoiceRequest = 0;
  } else if (VoiceRequest == kRequestStop) {
    StopSoundSlot(g_themeVoice);
    VoiceRequest = 0;
  }
  if (!Settings) return 1;
  for (const CueWord& cue : kCueWords) ServeCueWord(cue, &Settings->SoundRequest[cue.word]);
  return 1;
}

int CPlayfield::LoadThemeVoice(int theme) {
  // Each theme build loads its voice again: the old voice gives its slot back first, so rebuilds
  // never use up the bank.
  if (g_themeVoice != kEmptySlot) {
    ReleaseSoundSlot(g_themeVoice);
    g_themeVoice = kEmptySlot;
  }
  if (theme < 0 || theme >= kThemeCount) return kEmptySlot;
  char name[kThemeNameBytes + 1] = {};
  std::memcpy(name, g_themeNames[theme], kThemeNameBytes);
  char path[kThemeNameBytes + 32];
  if (!FormThemeVoicePath(name, path, sizeof(path))) return kEmptySlot;
  g_themeVoice = LoadWaveSound(path, 0);
  return g_themeVoice;
}

int CPlayfield::FreeThemeVoice() {
  const int result = ReleaseSoundSlot(g_themeVoice);
  // The slot is free for others now; the empty mark keeps a late request from reaching them.
  g_themeVoice = kEmptySlot;
  VoiceRequest = 0;
  return result;
}
