// scorepool: merges the master high-score list into the player's files and prepares an upload.
#include "ScorePoolApp.h"

int main(int argc, char** argv) { return CScorePoolApp().InitInstance(argc, argv); }
