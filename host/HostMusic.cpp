/*
 * Loads MIDI files into memory, measures them and plays one at a time, either through SDL2_mixer
 * or, headless, by comparing the clock with the measured length. The shared state is g_music and
 * g_pieces; the list owns the loaded pieces, and a pointer handed in by a caller is looked up
 * there before it is used. HostOpenMusic has to succeed before anything can be loaded or played.
 * Each successful play gets a number that later queries and stops must match, so a number kept
 * from an earlier play does not touch the current one.
 */
#include "HostMusic.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

#include "Host.h"
#include "HostAudio.h"
#include "HostClock.h"
#include "HostFiles.h"
#include "HostMidiFile.h"

// The music pointer stays null on the null device, so play and free test it before they call
// SDL2_mixer.
struct HostMusicPiece {
  std::vector<uint8_t> bytes;  // the file: SDL2_mixer reads it from memory while the piece lives
  int64_t length;              // microseconds
  Mix_Music* music;            // SDL backend only
};

namespace {

// Far above any piece of game music; a bigger file is refused before it is read.
constexpr long kMaxMidiFileBytes = 8L << 20;

// The General MIDI SoundFonts the system's packages install, best first.
const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",  // fluid-soundfont-gm
    "/usr/share/sounds/sf2/TimGM6mb.sf2",    // timgm6mb-soundfont
    "/usr/share/sounds/sf2/default-GM.sf2",  // whichever the system chose as its default
};

struct Music {
  int open;
  int sdl;
  HostMusicPiece* current;  // the piece of the play that sounds, or null
  int play;                 // that play's number, 0 for none
  int lastPlay;
  int64_t startTicks;  // null device: the clock when the play began
  char soundFont[256];
  char error[160];
};

Music g_music;
std::vector<std::unique_ptr<HostMusicPiece>> g_pieces;

// Keeps the reason for HostMusicError; 0, so a failing path can return it.
int SetError(const char* reason) {
  std::snprintf(g_music.error, sizeof(g_music.error), "%s", reason ? reason : "unknown");
  return 0;
}

// Compares addresses only, so a null pointer or one that is not in the list is turned away without
// being read through.
int IsLoaded(const HostMusicPiece* piece) {
  return piece && std::any_of(g_pieces.begin(), g_pieces.end(),
                              [piece](const std::unique_ptr<HostMusicPiece>& p) { return p.get() == piece; });
}

// The size stays -1 when seeking fails, which leads to the "cannot be read" reason. An empty file
// fails the same way. A file of exactly 8,388,608 bytes is still accepted; one byte more is
// refused before the buffer grows.
int ReadWholeFile(const char* path, std::vector<uint8_t>* bytes) {
  FILE* file = path ? std::fopen(path, "rb") : nullptr;
  if (!file) return SetError("the music file cannot be opened");
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  int ok = size > 0 && size <= kMaxMidiFileBytes && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    bytes->resize(static_cast<size_t>(size));
    ok = std::fread(bytes->data(), 1, bytes->size(), file) == bytes->size();
  }
  std::fclose(file);
  if (!ok)
    SetError(size > kMaxMidiFileBytes ? "the music file is too large" : "the music file cannot be read");
  return ok;
}

}  // namespace

// A second open succeeds without doing anything. A failed one leaves the service closed, so it can
// be tried again.
int HostOpenMusic() {
  if (g_music.open) return 1;
  g_music.error[0] = 0;
  g_music.soundFont[0] = 0;
  if (!HostAudioIsOpen()) return SetError("no audio device is open");
  if (!HostIsHeadless()) {
    const char* font = nullptr;
    for (const char* candidate : kSoundFonts) {
      if (HostFileExists(candidate)) {
        font = candidate;
        break;
      }
    }
    if (!font) return SetError("no General MIDI SoundFont in /usr/share/sounds/sf2");
    // SDL2_mixer's own search path need not match where the system keeps SoundFonts.
    if (!Mix_SetSoundFonts(font)) return SetError(Mix_GetError());
    // Mix_Init returns a mask of the formats that are ready, so the MIDI bit is tested on its own.
    if (!(Mix_Init(MIX_INIT_MID) & MIX_INIT_MID)) return SetError(Mix_GetError());
    std::snprintf(g_music.soundFont, sizeof(g_music.soundFont), "%s", font);
    // Set only after each SDL step has succeeded; the other functions choose their backend by it.
    g_music.sdl = 1;
  }
  g_music.open = 1;
  HostNoteAudioCall("music open");
  return 1;
}

void HostCloseMusic() {
  if (!g_music.open) return;
  HostStopMusic();
  for (std::unique_ptr<HostMusicPiece>& piece : g_pieces) {
    // The music still reads from the piece's bytes, so it goes before the list is cleared.
    if (piece->music) Mix_FreeMusic(piece->music);
  }
  g_pieces.clear();
  if (g_music.sdl) Mix_Quit();
  HostNoteAudioCall("music close");
  g_music.open = 0;
  g_music.sdl = 0;
}

int HostMusicIsOpen() { return g_music.open; }
const char* HostMusicError() { return g_music.error; }
const char* HostSoundFontPath() { return g_music.soundFont; }

HostMusicPiece* HostLoadMusic(const char* path) {
  if (!g_music.open) {
    SetError("the music service is closed");
    return nullptr;
  }
  // Until the piece moves into g_pieces this pointer owns it, so each failing return below frees
  // it with its bytes.
  auto piece = std::make_unique<HostMusicPiece>();
  if (!ReadWholeFile(path, &piece->bytes)) return nullptr;
  const char* reason = nullptr;
  if (!HostMidiFileLength(piece->bytes.data(), piece->bytes.size(), &piece->length, &reason)) {
    SetError(reason);
    return nullptr;
  }
  piece->music = nullptr;
  if (g_music.sdl) {
    // The stream points into the bytes without copying them. Moving the unique_ptr later leaves
    // that buffer where it is, but resizing the vector would break the music. The 1 in the load
    // call hands the stream to SDL2_mixer to close.
    SDL_RWops* source = SDL_RWFromConstMem(piece->bytes.data(), static_cast<int>(piece->bytes.size()));
    piece->music = source ? Mix_LoadMUSType_RW(source, MUS_MID, 1) : nullptr;
    if (!piece->music) {
      SetError(Mix_GetError());
      return nullptr;
    }
  }
  HostNoteAudioCall("music load %lld ms", static_cast<long long>(piece->length / 1000));
  g_pieces.push_back(std::move(piece));
  return g_pieces.back().get();
}

void HostFreeMusic(HostMusicPiece* piece) {
  if (!IsLoaded(piece)) return;
  if (g_music.current == piece) HostStopMusic();
  if (piece->music) Mix_FreeMusic(piece->music);
  HostNoteAudioCall("music free");
  g_pieces.erase(
      std::find_if(g_pieces.begin(), g_pieces.end(),
                   [piece](const std::unique_ptr<HostMusicPiece>& p) { return p.get() == piece; }));
}

int64_t HostMusicLength(const HostMusicPiece* piece) { return IsLoaded(piece) ? piece->length : 0; }

int HostPlayMusic(HostMusicPiece* piece) {
  if (!g_music.open || !IsLoaded(piece)) return 0;
  // The old play ends first, so it stays silent even when the new one fails to start.
  HostStopMusic();
  if (piece->music && Mix_PlayMusic(piece->music, 1) != 0) return SetError(Mix_GetError());
  g_music.current = piece;
  // Numbers run from 1 to INT_MAX and then start at 1 again, because 0 means no play.
  g_music.lastPlay = g_music.lastPlay == INT_MAX ? 1 : g_music.lastPlay + 1;
  g_music.play = g_music.lastPlay;
  g_music.startTicks = HostTicks();
  HostNoteAudioCall("music play %d", g_music.play);
  return g_music.play;
}

int HostMusicPlaying(int play) {
  if (!g_music.open || play <= 0 || play != g_music.play || !g_music.current) return 0;
  if (g_music.sdl) return Mix_PlayingMusic() ? 1 : 0;
  // With a length of 5,000,000 the play sounds until the clock has moved on by 5,000,000 from its
  // start.
  return HostTicks() - g_music.startTicks < g_music.current->length ? 1 : 0;
}

void HostStopMusicPlay(int play) {
  if (play > 0 && play == g_music.play) HostStopMusic();
}

// A piece that ended by itself stays current until this runs, so its stop is recorded too.
void HostStopMusic() {
  if (!g_music.current) return;
  if (g_music.sdl) Mix_HaltMusic();
  HostNoteAudioCall("music stop %d", g_music.play);
  g_music.current = nullptr;
  g_music.play = 0;
}
