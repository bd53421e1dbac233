/*
 * Gives the solitaire screens their common steps: pointer tests, timing, stock and waste handling,
 * carrying cards and placing text. It keeps no state of its own; the callers own the held hand,
 * its source pointer and the carrying flag, and the table owns the timer, the deck order and the
 * stock sprite. A carry starts with PickUp, goes through HoldAtPointer and DrawCarry, and may end
 * in GlideBackToSource.
 */
#include "SolitaireKit.h"

#include <algorithm>
#include <cstdio>

#include "Card.h"
#include "CardTable.h"
#include "Game.h"
#include "GamePointer.h"
#include "Input.h"
#include "PanelKit.h"
#include "SpriteInstance.h"

int PointerOnCard(int x, int y) { return SpriteInRect(&g_pointer, x, y, FullCardWidth(), FullCardHeight()); }

void DrawCardMarker(CCardTable& table, int x, int y) {
  CCard& marker = table.cards[kCardMarker];
  marker.PlaceAt(x, y);
  marker.Draw(table.cards);
}

// Shares screenTimer with the table's other timed steps, so it must start from 0 for a full wait.
int RunOutScreenTimer(CCardTable& table, float seconds) {
  table.screenTimer += 1.0f / CardFrameRate();
  if (table.screenTimer <= seconds) return 0;
  table.screenTimer = 0.0f;
  return 1;
}

int TurnWasteBack(CCardTable& table, CCardHand& waste) {
  const int n = waste.count;
  if (n <= 0 || n > kPlayingCards || table.nextCard - n < 0 || table.nextCard > kPlayingCards) return 0;
  // With 52 cards dealt and 20 in the waste, nextCard drops to 32 and entries 32 to 51 are
  // rewritten. Cards that left the waste earlier are thereby not dealt again.
  table.nextCard -= n;
  for (int i = 0; i < n; ++i) table.deckOrder[table.nextCard + i] = waste.cards[i];
  waste.Clear();
  return n;
}

int FittedFanStep(const CCardHand& hand, int fullStep, int minStep, int bottom) {
  int halfSteps = 0;
  // The last card needs no step after it. Three face-down and four face-up cards give 3 * 1 + 3 *
  // 2 = 9 half steps, so 90 pixels of room allow a full step of 20.
  for (int i = 0; i + 1 < hand.count; ++i) halfSteps += CardFaceUp(hand.cards[i]) ? 2 : 1;
  if (halfSteps == 0) return fullStep;
  const int room = bottom - static_cast<int>(hand.y) - FullCardHeight();
  // The inner min keeps the clamp's bounds in order when fullStep is below minStep. With too
  // little room the lower bound wins and the hand runs past `bottom`.
  return std::clamp(room * 2 / halfSteps, std::min(minStep, fullStep), fullStep);
}

void GlideBackToSource(CCardHand& held, CCardHand*& source, CCard* cards) {
  if (held.count <= 0 || !source) return;
  float homeX = 0, homeY = 0;
  source->NextCardPlace(&homeX, &homeY);
  if (held.GlideToward(homeX, homeY)) {
    held.Draw(cards, -1, 0);
  } else {
    held.MoveCardsTo(*source, 0);
    source = nullptr;
  }
}

void PickUp(CCardHand& held, CCardHand*& source, int32_t& carrying, CCardHand& from, int index) {
  from.MoveCardsTo(held, index);
  source = &from;
  carrying = 1;
}

void ClearCarry(CCardHand& held, CCardHand*& source, int32_t& carrying) {
  held.Clear();
  carrying = 0;
  source = nullptr;
}

void HoldAtPointer(CCardHand& held) {
  held.x = static_cast<float>(g_pointerX);
  held.y = static_cast<float>(g_pointerY);
}

int DrawCarry(CCardTable& table, CCardHand& held, const CCardHand* target) {
  if (target) DrawCardMarker(table, target->drawnX, target->drawnY);
  held.Draw(table.cards, -1, 0);
  return !g_mouseState.buttons[0];
}

void SetUpDeckStack(CCardTable& table, int x, int y, int dx, int dy, const int (&words)[3], int capped) {
  CStackSprite& stock = table.deckStack;
  // The deck stack is the table's, and other screens (blackjack's shoe) show another picture on it.
  stock.SetImage(0, 0, table.CardBackPicture());
  stock.stackX = x;
  stock.stackY = y;
  for (int i = 0; i < 3; ++i) stock.drawWords[i] = words[i];
  stock.stackFlag = capped ? 1 : 0;
  SetSpriteVelocity(&stock, dx, dy);
}

void DrawFrameText(CCardTable& table, const FrameTextPlace& place, const char* text, int colour) {
  CTextLayer* layer = table.MainText();
  if (!layer || !text || !table.game) return;
  const CLineLayout& frame = table.game->panels[kPanelDialogFrame];
  layer->DrawText(text, ScaledFrom(LineX(frame, place.line), static_cast<float>(place.dx)),
                  ScaledFrom(LineY(frame, place.line), static_cast<float>(place.dy)),
                  Scaled(static_cast<float>(place.size)), kTextStyleStandard, colour, 0);
}

void DrawFrameCount(CCardTable& table, const FrameTextPlace& place, const char* format, int count, int colour) {
  // A longer text is cut to 63 characters; `format` must take exactly one int.
  char text[64];
  std::snprintf(text, sizeof text, format, count);
  DrawFrameText(table, place, text, colour);
}
