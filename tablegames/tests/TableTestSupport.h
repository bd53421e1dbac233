// Helpers of the custom-table tests: layouts made in a few lines, cards laid on piles as a deal
// would lay them, and a frame budget for the animations.
#pragma once

#include <initializer_list>
#include <string>

#include "CardTable.h"

// The layout with no piles, one deck, the designer's rule records and rank order.
void ClearLayout(TableLayout& layout);
// Appends a live pile with the designer's values for a new pile (fanned top -1, refill limit -1,
// margins 10), fan (0, 20), every dealt card face up; its index.
int AddPile(TableLayout& layout, int x, int y, int dealCount = 0, int type = kPileNormal);
// The table's piles from its layout, empty (CopyPileDefinition for each live pile).
void CopyPiles(CCardTable& table);
// Lays the cards on the pile, bottom first, each at a shoe position of its own; the first
// `faceDown` of them face down.
void PutCards(CCardTable& table, CCardPile& pile, std::initializer_list<int> ids, int faceDown = 0);
// The card of that rank (2..14) and suit.
inline int Card(int rank, int suit) { return CardIdOf(rank, suit); }
// Runs the animation step until it reports the end or the budget is spent; the frames it took (the
// budget when it never ended).
template <typename Step>
int FramesUntilDone(Step step, int budget) {
  int frames = 0;
  while (frames < budget && step()) ++frames;
  return frames;
}

// Lays the cards on the pile as a deal from the table's shoe would: each at the shoe position that
// holds it (the first not yet on a pile), the first `faceDown` face down. For a one-deck shoe.
void LayCards(CCardTable& table, CCardPile& pile, std::initializer_list<int> ids, int faceDown = 0);
// Lays every card of the shoe that is on no live pile onto the pile, face down.
void LayRest(CCardTable& table, CCardPile& pile);
// "" when every card of the shoe lies on the table once: each shoe position 0..shoeSize - 1 on
// exactly one live pile or the first work pile, with the shoe's card at that position; else what is
// wrong.
std::string CardsOnceProblem(const CCardTable& table);
// The pointer's hot spot and its hit box at display pixel (x, y).
void PointerAt(int x, int y);
// No key, no button, no latch.
void ReleaseTableInput();
// The mouse buttons held (left, right) for the next frame; a press sets the click latch.
void HoldButtons(int left, int right);
