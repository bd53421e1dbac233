// The pieces of the game program that wire the subsystems together.
#pragma once

#include "CommandLine.h"

class CPlayfield;

// Runs the start-up in its fixed order; 0 when the program cannot run (the reason is printed).
int StartupGame(const ProgramOptions& options);
// Pumps the window's events and runs frames until a quit or the frame limit.
void RunMessageLoop(long frameLimit);
// Releases everything in its fixed order.
void ShutdownGame();
// The main playfield the start-up made; null before it and after the shutdown.
CPlayfield* MainPlayfield();

// The screen table of the program: one row per screen code.
void InstallScreenTable();

// The screen shown at screen code 1 until the match exists: the empty stage.
int StartScreenFrame(int argument);
