// The game's eight music pieces (MusicPiece in blocks/SoundCues.h), composed note by note and
// written as standard MIDI files under gameFolder/music.
//
// Each piece has its own character, tempo and band, a minute and more of music in sections
// (introduction, themes, a middle part, the themes again, an ending), with its melody, harmony,
// bass and drums (on channel 10) in General MIDI programs.
#pragma once

#include <string>

#include "MidiWriter.h"

// Composes piece n (0..7) into `song`. 1, or 0 with the reason in `error` (a melody that does
// not fill its bars, an unknown chord).
int ComposeMusicPiece(int piece, CMidiSong* song, std::string* error);

// Writes all eight under gameFolder/music (which must exist). 1 on success.
int WriteAllMusicArt(const std::string& gameFolder, std::string* error);
