// The system cursor over the window. The game draws its own pointer, so the system cursor is
// hidden over the window (HostOpenInput hides it); a window that draws no pointer of its own shows
// it. While a long job such as a graphics reload runs, the system's wait cursor shows instead, and
// afterwards the arrow is back as it was wanted.
//
// The headless backend has no cursor: the calls only keep the state, for the tests.
#pragma once

// The system cursor over the window: hidden while the game draws its own pointer (the default),
// shown for a window that draws none. The wanted state is kept for HostRestoreCursor.
void HostShowSystemCursor(int show);

// Shows the system's wait cursor over the window.
void HostShowWaitCursor();
// The arrow again, hidden or shown as HostShowSystemCursor last wanted it.
void HostRestoreCursor();
// 1 while the wait cursor is shown.
int HostWaitCursorShown();

// The wait cursor for the life of the object: shown when it is made, the arrow restored when it
// goes, on every path out of the scope.
class CHostWaitCursor {
 public:
  CHostWaitCursor() { HostShowWaitCursor(); }
  ~CHostWaitCursor() { HostRestoreCursor(); }
  CHostWaitCursor(const CHostWaitCursor&) = delete;
  CHostWaitCursor& operator=(const CHostWaitCursor&) = delete;
};
