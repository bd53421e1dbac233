// The system cursor over the window. The game draws its own pointer, so the system cursor is
// hidden over the window (HostOpenInput hides it); while a long job such as a graphics reload runs,
// the system's wait cursor shows instead, and afterwards the hidden arrow is back.
//
// The headless backend has no cursor: the calls only keep the state, for the tests.
#pragma once

// Shows the system's wait cursor over the window.
void HostShowWaitCursor();
// The arrow again, hidden over the window.
void HostRestoreCursor();
// 1 while the wait cursor is shown.
int HostWaitCursorShown();

// The wait cursor for the life of the object: shown when it is made, the hidden arrow restored
// when it goes, on every path out of the scope.
class CHostWaitCursor {
 public:
  CHostWaitCursor() { HostShowWaitCursor(); }
  ~CHostWaitCursor() { HostRestoreCursor(); }
  CHostWaitCursor(const CHostWaitCursor&) = delete;
  CHostWaitCursor& operator=(const CHostWaitCursor&) = delete;
};
