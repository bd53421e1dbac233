// The frame every high-score table is shown in (the table panel drawing itself out, then the rows,
// headers and title), shared by the time-trial, mini and main table screens.
#pragma once

#include "Game.h"

// One frame of the table panel and, once it stands, the headers, the title and the ten rows of
// `rows` (a null table draws only the panel), with the name of row `skipName` left to the name
// entry (-1 draws every name), then the given buttons. 1 while the table stands (line 16's flag 2).
int DrawTableFrame(CGame& game, int kind, const HighScoreRecord* rows, int skipName, const int* buttons,
                   int buttonCount);
// 1 while the table panel stands, 0 while it is drawing out or closing.
int TableStands(const CGame& game);
// 1 when line 16 of the table panel is done in any way (the name entry may begin).
int TablePanelOpen(const CGame& game);
// The sizes of a row's numbers, by value.
int ScoreTextSize(int score);
int RowsTextSize(int rows);
// A time as the screens show it: not a number ("--") when the value is not finite or too large to
// be a real time.
float ShownSeconds(float seconds);
