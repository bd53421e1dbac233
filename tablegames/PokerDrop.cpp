#include "PokerDrop.h"

#include <algorithm>
#include <cmath>

#include "Card.h"
#include "CardTable.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "GameSettings.h"
#include "Input.h"
#include "Log.h"
#include "PanelKit.h"
#include "Playfield.h"
#include "TableKeys.h"

namespace {

constexpr int kKeyPause = 0x19;
constexpr int kKeyLeft = 0xCB, kKeyRight = 0xCD, kKeyUp = 0xC8, kKeyDown = 0xD0;

// The small cards' hit width is the drawn width less this (design units), so a card standing
// exactly in its column never touches the next one.
constexpr float kHitInset = 4.0f;
// The reserve left of the grid under the deck, its two cards side by side; the deck's stack at
// the left edge.
constexpr float kReserveX = 124.0f, kReserveY = 230.0f, kReserveFan = 56.0f;
constexpr int kDeckStackX = 30;  // display pixels
constexpr float kDeckStackY = 200.0f;
constexpr float kReserveLabelY = 204.0f, kLabelSize = 18.0f;
constexpr float kHintX = 20.0f, kHintY = 430.0f, kHintStep = 22.0f, kHintSize = 16.0f;
const char* const kHints[] = {"Left, Right: steer", "Down: drop", "Up: reserve", "P: pause", "Esc: menu"};
constexpr int kHintCount = sizeof(kHints) / sizeof(kHints[0]);
constexpr float kPausedX = 350.0f, kPausedY = 60.0f, kPausedSize = 30.0f;

// The in-game menu's layouts and mode, and its results (as the classic screens').
constexpr int kMenuLayoutLeaving = 2, kMenuLayoutCardMenu = 3, kMenuModeEntry = 6;
enum MenuResult { kMenuBack = 0, kMenuLeave = 2, kMenuNewGame = 3, kMenuScene = 4, kMenuRules = 5 };

// The rules panel in display pixels, whatever the display's size: its parts keep these places
// relative to one another, and the whole panel stands in the middle of the screen.
constexpr int kRulesOkX = 480, kRulesOkY = 380, kRulesOkWidth = 50, kRulesOkHeight = 20, kRulesOkSize = 20;
constexpr int kRulesTitleX = 270, kRulesTitleY = 50, kRulesTitleSize = 32;
constexpr int kRulesLineX = 265, kRulesLineY = 110, kRulesLineStep = 25, kRulesLineSize = 19;
constexpr int kRulesBoxLeft = 250, kRulesBoxTop = 36, kRulesBoxRight = 630, kRulesBoxBottom = 412;
const char* const kRulesTitle = "Rovir Orav";
const char* const kRules[] = {
    "Left and Right steer the card;",
    "off one side, it comes in the other.",
    "Down drops it, Up puts it in reserve.",
    "Full rows, columns and diagonals",
    "of five score as poker hands:",
    "royal flush 135, straight flush 110,",
    "four of a kind 90, full house 70,",
    "flush 55, straight 45, three of a",
    "kind 30, two pair 20; then they go.",
    "A card on a full column ends it all.",
    "P pauses, Escape opens the menu.",
};
constexpr int kRuleCount = sizeof(kRules) / sizeof(kRules[0]);


}  // namespace

int PokerFanStep() { return static_cast<int>(kPokerFanStep * g_uiScale); }

float PokerColumnY(int count) {
  const int above = std::max(count - 1, 0);
  return static_cast<float>(static_cast<int>(kPokerBaseLine * g_uiScale) - above * PokerFanStep());
}

void RequestPokerSound(CCardTable& table, int word, int value) {
  if (!table.game || !table.game->playfield || !table.game->playfield->Settings) return;
  if (word < 0 || word >= kSoundRequestWords) return;
  table.game->playfield->Settings->SoundRequest[word] = value;
}

CPokerDrop::CPokerDrop()
    : columns(),
      falling(),
      reserve(),
      state(0),
      pokerColumn(2),
      pokerFallSpeed(kPokerBaseFallSpeed),
      wrapRight(0),
      wrapLeft(0),
      gameOver(0),
      rulesDismissed(0),
      downLatch(0),
      upLatch(0),
      pauseLatch(0),
      sideLatch(0) {}

float CPokerDrop::Px(float design) const { return design * g_uiScale; }

void CPokerDrop::Clear(CCardTable& table) {
  // A card leaving while it wraps would leave the wrap's loop sounding.
  if (wrapRight || wrapLeft) RequestPokerSound(table, kSoundOutsideWell, kRequestStop);
  state = 0;
  for (CCardHand& column : columns) column.Clear();
  falling.Clear();
  reserve.Clear();
  wrapRight = wrapLeft = 0;
  table.pokerPaused = 0;
  gameOver = 0;
}

void CPokerDrop::Deal(CCardTable& table) {
  table.ShuffleDeck(0);
  g_smallCardMargin = -static_cast<int>(Px(kHitInset));
  for (int c = 0; c < kPokerColumns; ++c) {
    CCardHand& column = columns[c];
    column.Clear();
    column.x = std::floor(Px(kPokerLeftEdge + kPokerColumnSpacing * static_cast<float>(c)));
    column.y = PokerColumnY(0);
    column.layoutKind = kHandFanned;
    column.fanDx = 0;
    column.fanDy = PokerFanStep();
    column.animating = 0;
  }
  falling.Clear();
  falling.layoutKind = kHandFanned;
  reserve.Clear();
  reserve.x = std::floor(Px(kReserveX));
  reserve.y = std::floor(Px(kReserveY));
  reserve.layoutKind = kHandFanned;
  reserve.fanDx = static_cast<int>(Px(kReserveFan));
  reserve.fanDy = 0;
  CStackSprite& deck = table.deckStack;
  deck.SetImage(0, 0, table.CardBackPicture());
  deck.stackX = kDeckStackX;
  deck.stackY = static_cast<int>(Px(kDeckStackY));
  deck.stackFlag = 1;
  deck.drawWords[0] = 0;
  deck.drawWords[1] = 0;
  deck.drawWords[2] = 3;
  SetSpriteVelocity(&deck, -1, 1);
  table.pokerPhase = 0;
  state = 1;
  table.pokerPaused = 0;
  std::fill(table.pokerCounters, table.pokerCounters + kScoreCounters, 0);
  pokerFallSpeed = kPokerBaseFallSpeed;
  wrapRight = wrapLeft = 0;
  g_pointerMode = 0;
  WriteLog("poker drop: dealt");
}

void CPokerDrop::NextCard(CCardTable& table) {
  if (table.nextCard < kPlayingCards) {
    table.DealDeckCardToHand(&falling);
  } else if (reserve.count > 0) {
    reserve.MoveCardsTo(falling, reserve.count - 1);
  } else {
    // Deck and reserve spent: a fresh deck (cards on the grid may come again) and a faster fall.
    table.ShuffleDeck(0);
    pokerFallSpeed += kPokerSpeedStep;
    WriteLog("poker drop: a new deck, the fall speed %.2f", static_cast<double>(pokerFallSpeed));
  }
  falling.x = columns[2].x;
  falling.y = 0.0f;
  pokerColumn = 2;
  wrapRight = wrapLeft = 0;
}

float CPokerDrop::FallSpeed(const CCardTable& table) const {
  float speed = pokerFallSpeed;
  if (falling.y < Px(kPokerEntryLine)) speed = kPokerEntrySpeed;
  if (KeyHeld(kKeyDown) && downLatch) speed = kPokerDropSpeed;
  if (table.pokerPaused) speed = 0.0f;
  return speed;
}

void CPokerDrop::Land(CCardTable& table, CCardHand& column) {
  falling.MoveCardsTo(column, 0);
  column.y = PokerColumnY(column.count);
  if (column.count > 0) column.fall[column.count - 1] = column.y;
  table.pokerPhase = 1;
  RequestPokerSound(table, kSoundLock, kRequestStart);
  RequestPokerSound(table, kSoundOutsideWell, kRequestStop);
  wrapRight = wrapLeft = 0;
}

int CPokerDrop::FallAndLand(CCardTable& table) {
  // The fall of a frame never passes half a card, so a slow frame cannot carry a card through a
  // column it should land on.
  const float limit = static_cast<float>(SmallCardHeight()) / 2.0f;
  stepY_ = std::min(FallSpeed(table) * Px(kPokerFallScale) / CardFrameRate(), limit);
  falling.y += stepY_;
  const int side = KeyHeld(kKeyLeft) || KeyHeld(kKeyRight);
  int touched = 0, held = 0;
  for (int c = 0; c < kPokerColumns; ++c) {
    CCardHand& column = columns[c];
    if (!falling.Overlaps(column)) continue;
    touched = 1;
    const int n = column.count;
    if (side && n > 0) {
      // Held against the column: the card hovers, and says so once per hold.
      if (!held) falling.y -= stepY_;
      held = 1;
      if (sideLatch) {
        RequestPokerSound(table, kSoundLanding, kRequestStart);
        sideLatch = 0;
      }
    } else if ((n >= 1 && n < kPokerColumnCards) || (n == 0 && falling.y > column.y)) {
      Land(table, column);
      return 1;
    } else if (n >= kPokerColumnCards) {
      if (table.game) {
        table.game->inGameMenuOpen = 1;
        table.game->SetMenuLayout(kMenuLayoutCardMenu);
      }
      if (!gameOver) WriteLog("poker drop: game over, score %d", lastScore_);
      gameOver = 1;
    }
  }
  // A card that touches no column (it crossed a gap while wrapping) still comes down in its own.
  if (!touched && falling.y > PokerColumnY(0) && columns[pokerColumn].count < kPokerColumnCards) {
    Land(table, columns[pokerColumn]);
    return 1;
  }
  return 0;
}

void CPokerDrop::EndWrap(CCardTable& table) {
  wrapRight = wrapLeft = 0;
  RequestPokerSound(table, kSoundOutsideWell, kRequestStop);
}

void CPokerDrop::MoveSideways(CCardTable& table) {
  if (table.pokerPaused) return;
  const float step = Px(kPokerSideSpeed) / CardFrameRate();
  if (KeyHeld(kKeyRight)) {
    Steer(table, 1, step);
  } else if (KeyHeld(kKeyLeft)) {
    Steer(table, -1, step);
  } else {
    const float first = columns[0].x, last = columns[kPokerColumns - 1].x;
    falling.x = Approach(falling.x, columns[pokerColumn].x, step);
    if ((wrapLeft && falling.x <= last) || (wrapRight && falling.x >= first)) EndWrap(table);
  }
}

// One frame's move right (direction 1) or left (-1). Past the last column the card is taken a
// grid's width back and wraps in at the other side until it stands at the first column there; a
// non-empty column it runs into puts it back: while wrapping to the column it came from across the
// edge, otherwise to the column before (the edge column has none and keeps it). It belongs to the
// first column at or beyond its x on its way.
void CPokerDrop::Steer(CCardTable& table, int direction, float step) {
  const int entering = direction > 0 ? 0 : kPokerColumns - 1;
  const int leaving = kPokerColumns - 1 - entering;
  const float entry = columns[entering].x, exit = columns[leaving].x;
  int32_t& wrapping = direction > 0 ? wrapRight : wrapLeft;
  int32_t& other = direction > 0 ? wrapLeft : wrapRight;
  auto past = [direction](float a, float b) { return direction > 0 ? a > b : a < b; };
  falling.x += static_cast<float>(direction) * step;
  if (wrapping && !past(entry, falling.x)) EndWrap(table);
  if (past(falling.x, exit)) {
    falling.x -= static_cast<float>(direction * wrapDistance_);
    wrapping = 1;
    other = 0;
    RequestPokerSound(table, kSoundOutsideWell, kRequestStart);
  }
  for (int c = 0; c < kPokerColumns; ++c) {
    if (columns[c].count == 0 || !falling.Overlaps(columns[c])) continue;
    if (wrapping) {
      falling.x = exit;
      EndWrap(table);
    } else {
      falling.x = columns[std::clamp(c - direction, 0, kPokerColumns - 1)].x;
    }
  }
  for (int i = 0; i < kPokerColumns; ++i) {
    const int c = direction > 0 ? i : kPokerColumns - 1 - i;
    if (!past(falling.x, columns[c].x)) {
      pokerColumn = c;
      break;
    }
  }
  if (wrapping) pokerColumn = entering;
}

void CPokerDrop::UseReserve(CCardTable& table) {
  if (!KeyHeld(kKeyUp) || !upLatch || table.pokerPaused || falling.count == 0) return;
  upLatch = 0;
  if (reserve.count < kPokerReserveCards && table.nextCard < kPlayingCards) {
    falling.MoveCardsTo(reserve, 0);
    table.DealDeckCardToHand(&falling);
  } else if (reserve.count == kPokerReserveCards) {
    const int32_t card = falling.cards[0];
    falling.cards[0] = reserve.cards[1];
    reserve.cards[1] = reserve.cards[0];
    reserve.cards[0] = card;
  } else if (reserve.count == 1 && table.nextCard >= kPlayingCards) {
    std::swap(falling.cards[0], reserve.cards[0]);
  }
}

// The falling card; while it crosses an edge of the grid it is drawn at both edges, each part
// kept to the grid's band. Above the entry line the selection marker lies over it.
void CPokerDrop::DrawFalling(CCardTable& table) {
  auto drawOnce = [&] {
    falling.Draw(table.cards, -1, 0);
    if (falling.y < Px(kPokerEntryLine)) {
      CCard& marker = table.cards[kCardMarker];
      marker.PlaceAt(static_cast<int>(falling.x), static_cast<int>(falling.y));
      marker.Draw(table.cards);
    }
  };
  if (!wrapRight && !wrapLeft) {
    drawOnce();
    return;
  }
  g_drawRect = HostRect{bandLeft_, 0, bandRight_, screenBottom_};
  drawOnce();
  const float x = falling.x;
  falling.x += wrapRight ? static_cast<float>(wrapDistance_) : -static_cast<float>(wrapDistance_);
  drawOnce();
  falling.x = x;
  g_drawRect = HostRect{0, 0, screenRight_, screenBottom_};
}

// The rules panel: a shaded box, the title, the rule lines and the OK button, which takes a click
// that is still pending.
void CPokerDrop::DrawRules(CCardTable& table) {
  CTextLayer* text = table.MainText();
  if (!text) return;
  const int dx = screenRight_ / 2 - (kRulesBoxLeft + kRulesBoxRight) / 2;
  const int dy = screenBottom_ / 2 - (kRulesBoxTop + kRulesBoxBottom) / 2;
  const int unit = std::max(1, static_cast<int>(LineUnitPixels()));
  table.lineLayout.DrawBoxWithBackground(kRulesBoxLeft + dx, kRulesBoxTop + dy,
                                         (kRulesBoxRight - kRulesBoxLeft + unit - 1) / unit,
                                         (kRulesBoxBottom - kRulesBoxTop + unit - 1) / unit,
                                         table.game ? &table.game->frameSprite : nullptr, 1);
  const int over = PointerIn(PanelRect{kRulesOkX + dx, kRulesOkY + dy, kRulesOkWidth, kRulesOkHeight});
  text->DrawText("OK", kRulesOkX + dx, kRulesOkY + dy, kRulesOkSize, kTextStyleStandard,
                 over ? kTextColourHighlight : kTextColourNormal, 0);
  if (over && LeftButtonDown() && g_clickLatch != 0) {
    rulesDismissed = 1;
    g_clickLatch = 0;
    g_pointerMode = 0;
  }
  text->DrawText(kRulesTitle, kRulesTitleX + dx, kRulesTitleY + dy, kRulesTitleSize, kTextStyleStandard,
                 kTextColourNormal, 0);
  for (int i = 0; i < kRuleCount; ++i)
    text->DrawText(kRules[i], kRulesLineX + dx, kRulesLineY + kRulesLineStep * i + dy, kRulesLineSize,
                   kTextStyleStandard, kTextColourNormal, 0);
}

int CPokerDrop::ServeMenu(CCardTable& table) { return ActOnMenu(table, table.game->RunModalMenu(kMenuModeEntry)); }

int CPokerDrop::ActOnMenu(CCardTable& table, int result) {
  if (!table.game) return 1;
  CGame& owner = *table.game;
  switch (result) {
    case kMenuBack:
      table.pokerPaused = 0;
      owner.inGameMenuOpen = 0;
      if (gameOver) Clear(table);
      g_pointerMode = 0;
      break;
    case kMenuLeave:
      Clear(table);
      owner.SetMenuLayout(kMenuLayoutLeaving);
      owner.inGameMenuOpen = 0;
      g_pointerMode = 1;
      return 0;
    case kMenuNewGame:
      Clear(table);
      owner.inGameMenuOpen = 0;
      g_pointerMode = 0;
      break;
    case kMenuScene:
      if (g_clickLatch == 0) {
        g_clickLatch = 2;
        owner.sceneStyle = owner.sceneStyle == 0 ? 1 : 0;
      }
      break;
    case kMenuRules:
      owner.inGameMenuOpen = 0;
      rulesDismissed = 0;
      table.pokerPaused = 0;
      g_pointerMode = 1;
      break;
    default:
      break;
  }
  return 1;
}

// One frame of play: the next card, its fall and landing, the grid and the score, the scan, the
// card's sideways move and the reserve, then the deck, the card and the reserve drawn.
void CPokerDrop::PlayFrame(CCardTable& table) {
  if (falling.count == 0 && table.pokerPhase == 0) NextCard(table);
  if (falling.count > 0) FallAndLand(table);
  for (CCardHand& column : columns)
    if (column.count > 0) column.Draw(table.cards, -1, 1);
  if (table.game) lastScore_ = table.game->DrawScorePanel(table.pokerCounters);
  if (table.pokerPhase != 0) {
    const int result = table.ScorePokerGrid(columns);
    table.pokerPhase = result == 1 ? 2 : result == 2 ? 1 : 0;
    downLatch = 0;  // a Down held from one card to the next does not speed the next
  }
  if (falling.count > 0) {
    MoveSideways(table);
    UseReserve(table);
  }
  table.deckStack.cardsShown = table.DeckCardsLeft();
  table.deckStack.Draw();
  if (falling.count > 0) DrawFalling(table);
  reserve.Draw(table.cards, -1, 0);
  DrawLabels(table);
}

// The reserve's label, a reminder of the keys, and the pause.
void CPokerDrop::DrawLabels(CCardTable& table) {
  CTextLayer* text = table.MainText();
  if (!text) return;
  auto draw = [&](const char* line, float x, float y, float size, int colour) {
    text->DrawText(line, static_cast<int>(Px(x)), static_cast<int>(Px(y)), static_cast<int>(Px(size)),
                   kTextStyleStandard, colour, 0);
  };
  draw("Reserve", kReserveX, kReserveLabelY, kLabelSize, kTextColourNormal);
  for (int i = 0; i < kHintCount; ++i) draw(kHints[i], kHintX, kHintY + kHintStep * i, kHintSize, kTextColourNormal);
  if (table.pokerPaused) draw("Paused", kPausedX, kPausedY, kPausedSize, kTextColourHighlight);
}

int CPokerDrop::Run(CCardTable& table, int reset) {
  if (reset) {
    Clear(table);
    g_pointerMode = 1;
    return 1;
  }
  CGame* owner = table.game;
  bandLeft_ = static_cast<int>(columns[0].x);
  bandRight_ = static_cast<int>(columns[0].x + Px(kPokerGridWidth));
  wrapDistance_ = static_cast<int>(Px(kPokerGridWidth));
  screenRight_ = static_cast<int>(Px(800.0f));
  screenBottom_ = static_cast<int>(Px(600.0f));

  if (!KeyHeld(kKeyDown)) downLatch = 1;
  if (!KeyHeld(kKeyUp)) upLatch = 1;
  if (!KeyHeld(kKeyPause)) pauseLatch = 1;
  if (!KeyHeld(kKeyLeft) && !KeyHeld(kKeyRight)) sideLatch = 1;
  // The screen takes clicks only while the button is down: once it is up, a click that something
  // here took (or the menu's 2) is over.
  if (!LeftButtonDown()) g_clickLatch = 0;

  if (rulesDismissed && (!owner || owner->inGameMenuOpen == 0)) {
    if (state == 0)
      Deal(table);
    else
      PlayFrame(table);
    // The keys.
    if (KeyHeld(kKeyF2) || KeyHeld(kKeyF1)) {
      if (KeyHeld(kKeyF1) && !KeyHeld(kKeyF2)) g_helpRequest = 1;
      Clear(table);
      if (owner) {
        owner->SetMenuLayout(kMenuLayoutLeaving);
        owner->inGameMenuOpen = 0;
      }
      g_pointerMode = 1;
      return 0;
    }
    if (KeyHeld(kKeyEscape) && g_escapeLatch && owner) {
      g_escapeLatch = 0;
      owner->inGameMenuOpen = 1;
      owner->SetMenuLayout(kMenuLayoutCardMenu);
      table.pokerPaused = 1;
      g_pointerMode = 1;
    }
  }

  if (owner && owner->inGameMenuOpen == 1) {
    g_pointerMode = 1;
    owner->DrawScorePanel(table.pokerCounters);
    if (!ServeMenu(table)) return 0;
  }
  if (!rulesDismissed) DrawRules(table);
  if (KeyHeld(kKeyPause) && pauseLatch) {
    pauseLatch = 0;
    table.pokerPaused = table.pokerPaused ? 0 : 1;
  }
  return 1;
}

int CCardTable::RunPokerDrop(int reset) {
  // The game and its hands are built on the first call and live to the program's exit.
  static CPokerDrop pokerDrop;
  return pokerDrop.Run(*this, reset);
}
