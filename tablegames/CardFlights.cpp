// The flights: cards gliding from one hand to another in the card table's ten flight hands.
#include "CardTable.h"

int CCardTable::StartCardFlight(CCardHand* source, CCardHand* target, int first) {
  if (!source || !target) return 1;
  int slot = 0;
  while (slot < kFlightSlots && flightTargets[slot]) ++slot;
  if (slot == kFlightSlots) {
    source->MoveCardsTo(*target, first);
    return 1;
  }
  // The flight looks like its source; it keeps its own frame, whose lines it owns.
  CCardHand& flight = flightHands[slot];
  flightTargets[slot] = target;
  flight.CopyLookFrom(*source);
  flight.x = static_cast<float>(source->drawnX);
  flight.y = static_cast<float>(source->drawnY);
  flight.Clear();
  source->MoveCardsTo(flight, first);
  return 1;
}

int CCardTable::UpdateCardFlights() {
  for (int slot = 0; slot < kFlightSlots; ++slot) {
    CCardHand* target = flightTargets[slot];
    if (!target) continue;
    CCardHand& flight = flightHands[slot];
    if (flight.GlideTo(*target)) {
      flight.Draw(cards, -1, 0);
    } else {
      flight.MoveCardsTo(*target, 0);
      flightTargets[slot] = nullptr;
    }
  }
  return 1;
}

int CCardTable::CancelCardFlights(const CCardHand* target) {
  for (int slot = 0; slot < kFlightSlots; ++slot) {
    if (!target || flightTargets[slot] != target) continue;
    flightHands[slot].Clear();
    flightTargets[slot] = nullptr;
  }
  return 1;
}
