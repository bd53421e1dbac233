// The computer player's step display: a debug aid (behind g_debugKeys) that shows each candidate
// of a search on the well and waits for the B or N key. While it waits it runs frames of its own,
// so it pumps the window's events and gives up when the window is closed.
#include "Display.h"
#include "FrameStep.h"
#include "GameFlow.h"
#include "HostDisplay.h"
#include "HostInput.h"
#include "Input.h"
#include "Piece.h"
#include "PieceSearch.h"
#include "Pixels.h"
#include "Playfield.h"

int32_t g_searchStepLatch = 0;

namespace {
constexpr uint16_t kStepBackground = 255;
}

int SearchStepGoesOn(const uint8_t* keys, int32_t* latch) {
  if (!keys || !latch) return 1;
  if (!keys[kSearchStepOneKey]) *latch = 1;
  if (keys[kSearchStepAllKey]) return 1;
  if (keys[kSearchStepOneKey] && *latch == 1) {
    *latch = 0;
    return 1;
  }
  return 0;
}

int ShowSearchStep(CPiece* piece, CPiece* landed) {
  if (!piece || !landed) return 0;
  // The trial turns changed only the copy's mask: its cell records get the tiles of that mask.
  landed->CopyRotationMask(landed->Rotation, landed->Mask, 1);
  for (;;) {
    FillSurface(g_backBuffer, kStepBackground, nullptr);
    RunFrameStep();
    if (piece->Playfield) piece->Playfield->DrawMap(nullptr, 1, 0, 0);
    piece->Draw(nullptr);

    HostWindowEvents events{};
    HostPumpEvents(&events);
    if (events.quitRequested) g_quitRequested = 1;
    if (g_quitRequested) return 0;
    HostBeginInputFrame();
    if (!ReadKeyboard()) return 0;
    if (SearchStepGoesOn(g_keyState, &g_searchStepLatch)) return 1;

    landed->DrawCells();
    PresentFrame();
  }
}
