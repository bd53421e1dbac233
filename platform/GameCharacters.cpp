// The character panels' figures. Until the panels are built the game object has none: building
// and releasing them succeed without doing anything.
#include "Game.h"

int CGame::BuildCharacterSprites(int) { return 1; }

int CGame::ReleaseCharacterSprites() { return 1; }
