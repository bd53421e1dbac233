// The demo file's part in the multi-seat match frame: one call a frame under the free-move rule,
// before the pieces move.
#pragma once

class CBlockMatch;

// The demo transfers of one free-move frame: while the match records (DemoRecord) the frame rate
// and the four seats' player records are written to the demo file; while it plays one back
// (DemoPlayback) they are read from it. Nothing is recorded or played back yet: the call does
// nothing.
void TransferDemoFrame(CBlockMatch& match);
