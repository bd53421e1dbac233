// The demo transfers of the multi-seat match frame.
#include "MatchDemo.h"

#include "Match.h"

void TransferDemoFrame(CBlockMatch& match) { (void)match; }
