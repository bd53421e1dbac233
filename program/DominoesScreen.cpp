// The dominoes screen on the card table, and what the set-up page does before it opens it.
#include "CardTable.h"
#include "DominoesSetup.h"
#include "FrontEnd.h"
#include "Program.h"

static_assert(kSetupWordCount == kDominoesSetupWords, "the set-up page and the front end hold the same words");

int DominoesScreenFrame(int) {
  CCardTable* table = MainCardTable();
  return table ? table->RunDominoes() : 0;
}

// The set-up page writes its first preset when it is entered; its start button then opens dominoes.
void OpenDominoes() {
  if (CFrontEnd* frontEnd = MainFrontEnd()) WriteDominoesPreset(frontEnd->DominoesSetup, 0);
}
