// PENDING scores: stands in for the score tables' titles until they land.
#pragma once
const char* MainTableTitle(int table);
const char* TrialTableTitle(int table);
const char* MiniTableTitle(int table);
