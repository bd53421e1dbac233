/*
 * Puts a card table into a known state for a test and checks what lies on it. ClearLayout and
 * AddPile fill a layout, and CopyPiles turns it into the table's piles. Cards then arrive either
 * through PutCards, which takes shoe positions from a running counter, or through LayCards and
 * LayRest, which look them up in the table's shoe order. CardsOnceProblem compares piles with that
 * same shoe order. The pointer and button helpers write the input globals directly.
 */
#include "TableTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"

namespace {

// Shared by every PutCards call in the process and not reset between tests, so a test must not
// expect particular positions.
int g_nextShoePosition = 0;

}  // namespace

void ClearLayout(TableLayout& layout) { ClearTableDesign(&layout); }

int AddPile(TableLayout& layout, int x, int y, int dealCount, int type) {
  return AddDesignedPile(&layout, x, y, dealCount, type);
}

void CopyPiles(CCardTable& table) {
  for (int i = 0; i < table.LivePileCount(); ++i) table.CopyPileDefinition(i);
}

void PutCards(CCardTable& table, CCardPile& pile, std::initializer_list<int> ids, int faceDown) {
  int k = 0;
  for (int id : ids) {
    // The position comes from the counter alone; shoeOrder there may name another card.
    const int position = g_nextShoePosition;
    g_nextShoePosition = (g_nextShoePosition + 1) % kShoeCapacity;
    // With faceDown 2 and three cards, k runs 0, 1, 2 and the flags become 0, 0, 1.
    table.shoeFaceUp[position] = k++ < faceDown ? 0 : 1;
    pile.Append(id, position);
  }
}

std::string CardsOnceProblem(const CCardTable& table) {
  std::vector<int> seen(static_cast<size_t>(std::max(table.shoeSize, 0)), 0);
  auto visit = [&](const CCardPile& pile, const char* what, int index) -> std::string {
    for (int k = 0; k < pile.Count(); ++k) {
      const int position = pile.shoePositions[k];
      const std::string where = std::string(what) + " " + std::to_string(index) + " card " + std::to_string(k);
      if (position < 0 || position >= table.shoeSize) return where + ": shoe position " + std::to_string(position);
      // The first visit reads 0 and passes; a second one reads 1 and is reported. The range check
      // has to come first, because position indexes both seen and shoeOrder.
      if (seen[static_cast<size_t>(position)]++) return where + ": shoe position " + std::to_string(position) + " twice";
      if (pile.cards[k] != table.shoeOrder[position]) return where + ": not the shoe's card";
    }
    return "";
  };
  for (int i = 0; i < table.LivePileCount(); ++i)
    if (std::string problem = visit(table.piles[i], "pile", i); !problem.empty()) return problem;
  if (std::string problem = visit(table.workPiles[0], "work pile", 0); !problem.empty()) return problem;
  for (size_t p = 0; p < seen.size(); ++p)
    if (!seen[p]) return "shoe position " + std::to_string(p) + " on no pile";
  return "";
}

void PointerAt(int x, int y) {
  g_pointerX = x;
  g_pointerY = y;
  g_pointer.x = x;
  g_pointer.y = y;
  g_pointer.width = g_pointer.height = 10;
}

void ReleaseTableInput() {
  std::fill(std::begin(g_keyState), std::end(g_keyState), 0);
  g_newKeyLatch = 0;
  g_mouseState = MouseState{};
  g_clickLatch = 0;
}

void HoldButtons(int left, int right) {
  // Compared with the buttons of the frame before, so this must run before they are overwritten.
  // Holding left over two calls sets the latch on the first only.
  const int pressed = (left && !g_mouseState.buttons[0]) || (right && !g_mouseState.buttons[1]);
  g_mouseState.buttons[0] = left ? 0x80 : 0;
  g_mouseState.buttons[1] = right ? 0x80 : 0;
  if (pressed) g_clickLatch = 1;
}

namespace {

std::vector<int> PositionsOnPiles(const CCardTable& table) {
  std::vector<int> used(kShoeCapacity, 0);
  auto mark = [&](const CCardPile& pile) {
    for (int k = 0; k < pile.Count(); ++k)
      if (pile.shoePositions[k] >= 0 && pile.shoePositions[k] < kShoeCapacity) used[pile.shoePositions[k]] = 1;
  };
  for (int i = 0; i < table.LivePileCount(); ++i) mark(table.piles[i]);
  mark(table.workPiles[0]);
  return used;
}

}  // namespace

void LayCards(CCardTable& table, CCardPile& pile, std::initializer_list<int> ids, int faceDown) {
  std::vector<int> used = PositionsOnPiles(table);
  int k = 0;
  for (int id : ids) {
    for (int p = 0; p < table.shoeSize; ++p) {
      // Marking each position as it is taken lets a repeated id move on to its next copy. An id
      // with no free position is skipped, yet still counts towards faceDown.
      if (used[p] || table.shoeOrder[p] != id) continue;
      used[p] = 1;
      table.shoeFaceUp[p] = k < faceDown ? 0 : 1;
      pile.Append(id, p);
      break;
    }
    ++k;
  }
}

// Goes up through the shoe, so the highest free position ends on top. Cards on the first work pile
// count as placed too.
void LayRest(CCardTable& table, CCardPile& pile) {
  std::vector<int> used = PositionsOnPiles(table);
  for (int p = 0; p < table.shoeSize; ++p) {
    if (used[p]) continue;
    table.shoeFaceUp[p] = 0;
    pile.Append(table.shoeOrder[p], p);
  }
}
