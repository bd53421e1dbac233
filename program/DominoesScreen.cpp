// The dominoes screen on the card table, and what the set-up page does before it opens it.
#include "CardTable.h"
#include "DominoesSetup.h"
#include "Program.h"

// The set-up page's words, until the front end holds them: the first preset, marked changed.
int32_t* DominoesSetupWords() {
  static int32_t words[kSetupWordCount];
  static const int written = WriteDominoesPreset(words, 0);
  (void)written;
  return words;
}

int DominoesScreenFrame(int) {
  CCardTable* table = MainCardTable();
  return table ? table->RunDominoes() : 0;
}

// The set-up page writes its first preset when it is entered; its start button then opens dominoes.
void OpenDominoes() { WriteDominoesPreset(DominoesSetupWords(), 0); }
