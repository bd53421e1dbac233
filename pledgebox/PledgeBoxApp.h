// The donation launcher as a program: its command line, the dialog, then what its result asks for.
#pragma once

class CPledgeBoxApp {
 public:
  // Runs the whole program; its exit status (0, or 2 for a bad command line, 1 when it cannot run).
  int InitInstance(int argc, char** argv);
};
