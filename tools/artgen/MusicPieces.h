// The compositions behind MusicArt.h, one function a piece; each returns the score's ok() and
// leaves its first fault in `error`.
#pragma once

#include <string>

#include "MidiWriter.h"

// Front end and table games (MusicPiecesFrontEnd.cpp).
int ComposeMainMenu(CMidiSong* song, std::string* error);
int ComposeCards(CMidiSong* song, std::string* error);
int ComposeReverie(CMidiSong* song, std::string* error);
int ComposeWaltz(CMidiSong* song, std::string* error);
// The match and its ends (MusicPiecesMatch.cpp).
int ComposeMatch(CMidiSong* song, std::string* error);
int ComposePressure(CMidiSong* song, std::string* error);
int ComposeVictory(CMidiSong* song, std::string* error);
int ComposeGameOver(CMidiSong* song, std::string* error);
