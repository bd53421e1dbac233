// What the one-player card screens share beyond the classic frame (CardScreenFrame.h): the card
// box under the pointer, the selection marker, the pause before a new deal, the waste turned back
// under the stock, the held cards carried with the pointer, the texts placed from the dialog
// frame's lines and the deck stack's set-up.
//
// Positions are display pixels unless a name says design; design values are scaled by g_uiScale
// and truncated (Scaled, PanelKit.h). Main thread only.
#pragma once

#include <cstdint>

#include "CardTable.h"

// 1 when the pointer lies on a full-size card at (x, y).
int PointerOnCard(int x, int y);
// Draws the selection marker (card 53) with its top-left corner at (x, y).
void DrawCardMarker(CCardTable& table, int x, int y);

// The card table's screen timer grows by one second per second of frames (g_frameRate, never 0):
// 1 once it has passed `seconds`, and then it is back at 0. However high the frame rate, the
// pause ends.
int RunOutScreenTimer(CCardTable& table, float seconds);

// The waste goes back under the stock in its own order, its first card dealt next: the next-card
// index drops by the waste's count and the waste is emptied. The number of cards turned back (0
// when the waste is empty or the deck has not dealt that many).
int TurnWasteBack(CCardTable& table, CCardHand& waste);

// The fan step down a fanned hand takes so that its last card ends above `bottom` (pixels): the
// full step, closed as far as needed but never below `minStep` (half steps after face-down cards).
int FittedFanStep(const CCardHand& hand, int fullStep, int minStep, int bottom);

// Held cards that found no place glide back to where the next card of their source would stand,
// drawn while they move, and join it on arrival (the source is then null).
void GlideBackToSource(CCardHand& held, CCardHand*& source, CCard* cards);

// The cards from `index` to the end of `from` are taken into the held hand and carried, `from`
// their source.
void PickUp(CCardHand& held, CCardHand*& source, int32_t& carrying, CCardHand& from, int index);
// Nothing is held or carried, and nothing comes from anywhere.
void ClearCarry(CCardHand& held, CCardHand*& source, int32_t& carrying);
// The steps of a carry around the search for its target: the held cards are put at the pointer,
// then, once the target is known, the marker is drawn on it (none for null) and the held cards over
// it; 1 when the left button is up, so they are let go.
void HoldAtPointer(CCardHand& held);
int DrawCarry(CCardTable& table, CCardHand& held, const CCardHand* target);
// One frame of the held cards. While carried they follow the pointer: findTarget() gives the hand
// they would be let go on (looked for once they stand at the pointer, as it reads their place;
// null for none), which shows the marker, and once the button is up letGo(target) runs and the
// carry ends. Held cards no longer carried glide back to their source (GlideBackToSource).
template <typename FindTarget, typename LetGo>
void CarryHeld(CCardTable& table, CCardHand& held, CCardHand*& source, int32_t& carrying, FindTarget findTarget,
               LetGo letGo) {
  if (!carrying) {
    GlideBackToSource(held, source, table.cards);
    return;
  }
  HoldAtPointer(held);
  CCardHand* target = findTarget();
  if (DrawCarry(table, held, target)) {
    letGo(target);
    carrying = 0;
  }
}

// The deck stack's set-up as the screens give it: its place (display pixels), its step from back
// to back (pixels), its three drawing words and whether it keeps to its cap of backs.
void SetUpDeckStack(CCardTable& table, int x, int y, int dx, int dy, const int (&words)[3], int capped);

// A text placed from a line of the dialog frame: the line's point moved by the design offset, in
// a design size, style 1.
struct FrameTextPlace {
  int line;
  int dx, dy;
  int size;
};
void DrawFrameText(CCardTable& table, const FrameTextPlace& place, const char* text, int colour);
// The same for a text made of one count and a fixed format ("Won: %d").
void DrawFrameCount(CCardTable& table, const FrameTextPlace& place, const char* format, int count, int colour);
