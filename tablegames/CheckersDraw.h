// The pieces of the checkers screen's panels that Update's panel and the side panel of Frame share:
// the labelled numbers, the wins' labels and the status lines, and Update's panel itself.
#pragma once

#include <cstddef>

class CCheckersGame;

// A number's text size: the design size, two smaller for each of 10, 100 and 1,000 it reaches.
int CheckersNumberSize(int value, int size);
// A label at `left` and the number right-aligned at `right` (pixels) on the line at y, the label
// at the design size, the number at CheckersNumberSize.
void CheckersLabelledNumber(CCheckersGame& game, const char* label, int value, int left, int right, int y,
                            int size);
// The label of wins[which]: the human side's (0) or the other side's (1) name, with "(you)" and
// "(computer)" while the computer plays one side.
void CheckersWinsLabel(const CCheckersGame& game, int which, char* text, size_t size);
// Who is to move, or who won and how: two lines.
void CheckersStatusLines(const CCheckersGame& game, char* first, char* second, size_t size);

// Update's panel (panel != 0): the new-game, swap-sides and leave buttons, the first one the
// pointer is on drawn highlighted, and the boxes of the pieces left, the wins, the moves and the
// status. The button under the pointer (kPanelNewGame, kPanelSwapSides, kPanelLeave), or -1.
void DrawCheckersTurnPanel(CCheckersGame& game);
int HoveredCheckersButton();
