// The manual's texts: the thirteen pages, the chapter index, the page label and page 7's second
// column and picture labels. The manual (GameManual.cpp) draws them; its tests check that every
// line fits the page at every display size.
#pragma once

constexpr int kManualPages = 13;
constexpr int kManualPageLines = 14;
constexpr int kManualIndexEntries = 7;
constexpr int kManualTestPage = 10000;  // a page no control opens: the first title over filler

struct ManualPageText {
  const char* title;
  int lineCount;
  const char* lines[kManualPageLines];
};

// Page 1..13, or kManualTestPage; null for any other number.
const ManualPageText* ManualPage(int page);

// Index entry 0..6: the page it opens and its one or two lines (the second null for one line).
struct ManualIndexEntry {
  int page;
  const char* lines[2];
};
const ManualIndexEntry& ManualIndex(int entry);

const char* ManualPageLabel();
const char* ManualCloseLabel();
// Page 7's three lines beside its lines 8 to 10, and its picture's three labels.
const char* ManualSecondColumn(int line);
const char* ManualPictureLabel(int label);
