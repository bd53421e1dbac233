// The host layer: everything the game needs of the machine, behind one small interface.
//
// Two backends stand behind it. The SDL2 backend opens a real window and reads real devices; the
// headless backend has no window, takes its input from a script, records sound instead of playing
// it and keeps a fake clock, so any screen can be reproduced in a test. The game code above is the
// same for both.
#pragma once

enum HostBackend { kHostHeadless = 0, kHostSdl = 1 };

// Starts the backend (and the font service). 1 on success.
int HostInit(HostBackend backend);
void HostShutdown();
HostBackend HostCurrentBackend();
int HostIsHeadless();
