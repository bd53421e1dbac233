// Screen requests: how a page names the game to be played next. A page calls RequestScreen and goes
// on with its frame; the game flow takes the request after the screen routine has returned, in the
// same frame (DispatchScreen hands it to the FrameServices hook screenRequest).
//
// One request waits at a time: a later request replaces an earlier one that was not yet taken, so a
// page that asks twice in one frame gets only its second request.
#pragma once

struct ScreenRequest {
  int code;
  int variant;
};

// Stores (code, variant) as the pending request, replacing any request still waiting.
void RequestScreen(int code, int variant);
// 1 while a request waits.
int ScreenRequestPending();
// Moves the waiting request into *request and clears it; 0 (request untouched) when none waits.
int TakeScreenRequest(ScreenRequest* request);
// Drops a waiting request.
void ClearScreenRequest();
