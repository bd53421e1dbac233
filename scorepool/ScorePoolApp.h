// The tool as a program: its command line, its game folder, its settings and its log, then the
// dialog until it closes.
#pragma once

class CScorePoolApp {
 public:
  // Runs the whole program; its exit status (0, or 2 for a bad command line, 1 when it cannot run).
  int InitInstance(int argc, char** argv);
};
