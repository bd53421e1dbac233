// pledgebox: asks for a donation, then starts the game or opens one of its web pages.
#include "PledgeBoxApp.h"

int main(int argc, char** argv) { return CPledgeBoxApp().InitInstance(argc, argv); }
