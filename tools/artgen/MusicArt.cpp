/*
 * Maps a piece number to its composer and writes the finished songs to disk. WriteAllMusicArt
 * gives each piece a fresh song, composes it and then saves it, stopping at the first failure with
 * the file named in the error; files written before that stay.
 */
#include "MusicArt.h"

#include "MusicPieces.h"
#include "SoundCues.h"

int ComposeMusicPiece(int piece, CMidiSong* song, std::string* error) {
  typedef int (*Composer)(CMidiSong*, std::string*);
  // The order must match kMusicPieceFiles, which is indexed by the same piece number.
  static const Composer kComposers[kMusicPieces] = {
      ComposeMainMenu, ComposeMatch,   ComposePressure, ComposeVictory,
      ComposeCards,    ComposeReverie, ComposeWaltz,    ComposeGameOver,
  };
  if (piece < 0 || piece >= kMusicPieces || !song) {
    if (error) *error = "no such piece";
    return 0;
  }
  std::string reason;
  const int ok = kComposers[piece](song, &reason);
  if (!ok && error) *error = reason;
  return ok;
}

int WriteAllMusicArt(const std::string& gameFolder, std::string* error) {
  for (int piece = 0; piece < kMusicPieces; ++piece) {
    CMidiSong song;
    std::string reason;
    if (!ComposeMusicPiece(piece, &song, &reason)) {
      if (error) *error = std::string(kMusicPieceFiles[piece]) + ": " + reason;
      return 0;
    }
    const std::string path = gameFolder + "/" + kMusicPieceFiles[piece];
    if (!WriteMidiFile(path.c_str(), song)) {
      if (error) *error = path + ": cannot be written";
      return 0;
    }
  }
  return 1;
}
