/*
 * Keeps one request and a flag that alone says whether it counts; taking or clearing lowers the
 * flag and leaves the old values in place.
 */
#include "ScreenRequests.h"

namespace {

ScreenRequest g_pendingRequest = {0, 0};
int g_requestWaiting = 0;

}  // namespace

void RequestScreen(int code, int variant) {
  g_pendingRequest = ScreenRequest{code, variant};
  g_requestWaiting = 1;
}

int ScreenRequestPending() { return g_requestWaiting; }

int TakeScreenRequest(ScreenRequest* request) {
  if (!g_requestWaiting || !request) return 0;
  *request = g_pendingRequest;
  g_requestWaiting = 0;
  return 1;
}

void ClearScreenRequest() { g_requestWaiting = 0; }
