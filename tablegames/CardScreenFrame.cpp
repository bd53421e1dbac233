#include "CardScreenFrame.h"

#include <algorithm>

#include "Blitters.h"
#include "CardTable.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "PanelKit.h"
#include "SpriteInstance.h"
#include "TableKeys.h"

const int kRuleLineY[kRuleLineHeights] = {112, 134, 156, 178, 200, 222, 244, 266,
                                          288, 310, 332, 354, 376, 398, 420, 442};

namespace {

// The dialog-frame lines the frame reads.
constexpr int kFrameTopLine = 0;
constexpr int kFrameBandLine = 4;
constexpr int kFrameBottomBandLine = 7;
constexpr int kFrameFloorLine = 2;

// The in-game menu's layouts and mode, and its results.
constexpr int kMenuLayoutLeaving = 2;
constexpr int kMenuLayoutCardMenu = 3;
constexpr int kMenuModeCard = 3;
enum MenuResult { kMenuBack = 0, kMenuNothing = 1, kMenuLeave = 2, kMenuNewGame = 3, kMenuBackground = 4,
                  kMenuRules = 5 };

const CardScreenRow kRows[] = {
    {15, 0, 1, 1, 4, kFrameCaptionAfter, kKeysInPlay},                   // the trick-taking game
    {19, 1, 1, 1, 6, kFrameCaptionAfter, kKeysMenuClosed},               // blackjack
    {16, 2, 2, 2, 3, kFrameCaptionAfter, kKeysInPlay},                   // the four-pile game
    {17, 3, 3, 3, 3, kFrameCaptionAfter, kKeysInPlay},                   // Golf
    {21, 4, 2, 1, 3, kFrameCaptionBefore, kKeysAlways},                  // Calculation
    {20, 5, 2, 1, 3, kFrameWithTable, kKeysAlwaysEscapeAfterRules},      // Klondike
    {22, 6, 4, 1, 3, kFrameWithTable, kKeysAlwaysEscapeAfterRules},      // Black Hole
    {23, 7, 5, 1, 3, kFrameWithTable, kKeysAlwaysEscapeAfterRules},      // Pyramid
};

CLineLayout* DialogFrame(CCardTable& table) { return table.game ? &table.game->panels[kPanelDialogFrame] : nullptr; }

LayoutLine* FrameLine(CLineLayout* frame, int line) {
  if (!frame || line < 0 || line >= kLayoutLineCount) return nullptr;
  return frame->lines[line];
}

void MoveLine4(CLineLayout* frame, int designY) {
  LayoutLine* line = FrameLine(frame, kFrameBandLine);
  if (line && designY >= 0) line->y = Scaled(designY);
}

// The background picture of the table's style, in five stretched pieces inside the frame.
void DrawBackground(CCardTable& table, CLineLayout* frame) {
  Sprite* picture = nullptr;
  if (table.backgroundStyle == kBackgroundTable) picture = &table.secondBackground;
  if (table.backgroundStyle == kBackgroundPage && table.game) picture = &table.game->frameSprite;
  const LayoutLine* top = FrameLine(frame, kFrameTopLine);
  const LayoutLine* band = FrameLine(frame, kFrameBandLine);
  const LayoutLine* bottom = FrameLine(frame, kFrameBottomBandLine);
  const LayoutLine* floor = FrameLine(frame, kFrameFloorLine);
  if (!picture || !top || !band || !bottom) return;
  // Each piece reaches down to where the next begins, so no row between two stays bare whatever
  // the scale truncated; the last is a band high, or reaches the frame's floor under a taller band.
  const int width = Scaled(kBackgroundPieceWidth) + 1;
  const int middle = Scaled(kBackgroundMiddleHeight);
  const int bandBottom = std::max(bottom->y + Scaled(kBackgroundBandHeight), floor ? floor->y : 0) + 1;
  const int x[5] = {top->x, band->x, band->x, band->x, bottom->x};
  const int y[6] = {top->y, band->y, band->y + middle, band->y + 2 * middle, bottom->y, bandBottom};
  for (int piece = 0; piece < 5; ++piece) {
    const int height = y[piece + 1] > y[piece] ? y[piece + 1] - y[piece] : Scaled(kBackgroundMiddleHeight);
    SetSpritePosition(picture, x[piece], y[piece]);
    DrawSpriteSized(picture, width, height, g_backBuffer, 0);
  }
  SetSpritePosition(picture, 0, 0);
}

void DrawCaption(CCardTable& table, const CardScreenRow& row) {
  if (!table.game || row.captionSlot < 0 || row.captionSlot >= kTextSlotCount) return;
  CTextLayer& captions = table.game->textLayers[kTextCaption];
  captions.slots[row.captionSlot]->highlighted = 0;
  captions.DrawSlots(row.captionSlot);
}

void DrawDialogFrame(CCardTable& table, const CardScreenRow& row) {
  if (table.game) table.game->DrawDialogFrame(row.frameStyle);
}

// The rules panel: the rule lines and the OK button, which takes a click that is still pending.
void DrawRules(CCardTable& table, CClassicCardGame& game) {
  if (!table.game) return;
  CTextLayer& text = table.game->textLayers[kTextMain];
  for (int i = 0; i < game.ruleCount && i < kRuleLineHeights; ++i)
    text.DrawText(game.rules[i], Scaled(kRuleLineX), Scaled(kRuleLineY[i]), Scaled(kRuleLineSize), kTextStyleStandard,
                  kTextColourNormal, 0);
  const int x = Scaled(kRulesOkX), y = Scaled(game.rulesOkY);
  const int over = SpriteInRect(&g_pointer, x, y, Scaled(kRulesOkBoxWidth), Scaled(kRulesOkBoxHeight));
  text.DrawText("OK", x, y, Scaled(kRulesOkSize), kTextStyleStandard, over ? kTextColourHighlight : kTextColourNormal,
                0);
  if (over && LeftButtonDown() && g_clickLatch != 0) {
    game.rulesDismissed = 1;
    g_clickLatch = 0;
  }
}

// F1, F2 and the menu's leave entry: the menu's leaving layout, the menu closed, the game reset.
void Leave(CCardTable& table, CClassicCardGame& game) {
  if (table.game) {
    table.game->SetMenuLayout(kMenuLayoutLeaving);
    table.game->inGameMenuOpen = 0;
  }
  game.Reset(table);
  game.state = 1;
}

// The menu's result; 0 when the screen is left.
int ServeMenu(CCardTable& table, CClassicCardGame& game) {
  CGame& owner = *table.game;
  switch (owner.RunModalMenu(kMenuModeCard)) {
    case kMenuBack:
      owner.inGameMenuOpen = 0;
      break;
    case kMenuLeave:
      Leave(table, game);
      return 0;
    case kMenuNewGame:
      owner.inGameMenuOpen = 0;
      game.NewGame(table);
      game.state = 1;
      break;
    case kMenuBackground:
      // Once per click: the latch's 2 says the click is taken until the button is let go.
      if (g_clickLatch == 0) {
        g_clickLatch = 2;
        const int steps = game.backgroundSteps > 0 ? game.backgroundSteps : 1;
        table.backgroundStyle = (table.backgroundStyle + 1) % steps;
      }
      break;
    case kMenuRules:
      game.rulesDismissed = 0;
      owner.inGameMenuOpen = 0;
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace

const CardScreenRow* FindCardScreenRow(int screenMode) {
  for (const CardScreenRow& row : kRows)
    if (row.screenMode == screenMode) return &row;
  return nullptr;
}

CClassicCardGame::CClassicCardGame(int screenMode)
    : row(*FindCardScreenRow(screenMode)),
      state(1),
      rulesDismissed(0),
      releaseLatch(0),
      rules(nullptr),
      ruleCount(0),
      backgroundSteps(2),
      line4Before(-1),
      line4ForFrame(-1),
      rulesOkY(kRulesOkY) {}

CClassicCardGame::~CClassicCardGame() = default;

int CClassicCardGame::TakePress() {
  if (!LeftButtonDown() || !releaseLatch) return 0;
  releaseLatch = 0;
  return 1;
}

// The screens act on clicks only while the left button is down, and the table takes its presses
// through the release latch, not the click latch; so once the button is up, whatever the click
// latch still holds is over: a click the table acted on, or the menu's 2. Left standing, it would
// reach the menu as a second click with the next press.
void UpdateReleaseLatch(CClassicCardGame& game) {
  if (LeftButtonDown()) return;
  game.releaseLatch = 1;
  g_clickLatch = 0;
}

int RunClassicCardScreen(CCardTable& table, CClassicCardGame& game, int reset) {
  if (reset) {
    game.Reset(table);
    game.state = 1;
    return 1;
  }
  const CardScreenRow& row = game.row;
  CGame* owner = table.game;
  UpdateReleaseLatch(game);
  CLineLayout* frame = DialogFrame(table);
  // A screen opened without the chooser's layout lays its frame out as the chooser would.
  if (frame && frame->lineCount == 0 && row.layoutStyle > 0) owner->LayoutDialogFrame(row.layoutStyle);
  MoveLine4(frame, game.line4Before);

  // The table: background, caption, texts and the frame.
  const int lineDone = frame && LineDone(*frame, row.awaitedLine);
  if (row.drawing == kFrameWithTable) {
    if (lineDone) {
      DrawBackground(table, frame);
      DrawCaption(table, row);
      game.DrawTableTexts(table);
      MoveLine4(frame, game.line4ForFrame);
      DrawDialogFrame(table, row);
    }
  } else {
    if (lineDone) DrawBackground(table, frame);
    if (row.drawing == kFrameCaptionAfter) DrawDialogFrame(table, row);
    if (lineDone) {
      DrawCaption(table, row);
      game.DrawTableTexts(table);
    }
    if (row.drawing == kFrameCaptionBefore) DrawDialogFrame(table, row);
  }

  // Play.
  const int menuOpen = owner && owner->inGameMenuOpen == 1;
  const int playing = lineDone && !menuOpen && game.rulesDismissed;
  if (playing) {
    if (game.state == 1) game.Deal(table);
    if (game.state != 1) game.Play(table);
  }
  if (lineDone && !menuOpen) game.Steer(table);

  // The keys.
  int keys = 0, escape = 0;
  switch (row.keys) {
    case kKeysInPlay:
      keys = escape = playing;
      break;
    case kKeysMenuClosed:
      keys = lineDone && !menuOpen;
      escape = keys && game.rulesDismissed && g_escapeLatch;
      break;
    case kKeysAlways:
      keys = escape = 1;
      break;
    case kKeysAlwaysEscapeAfterRules:
      keys = 1;
      escape = game.rulesDismissed;
      break;
  }
  if (keys && g_keyState[kKeyF2]) {
    Leave(table, game);
    return 0;
  }
  if (keys && g_keyState[kKeyF1]) {
    Leave(table, game);
    g_helpRequest = 1;
    return 0;
  }
  if (escape && owner && g_keyState[kKeyEscape]) {
    if (row.keys == kKeysMenuClosed) g_escapeLatch = 0;
    owner->inGameMenuOpen = 1;
    owner->SetMenuLayout(kMenuLayoutCardMenu);
  }

  // The menu and the rules panel.
  if (owner && owner->inGameMenuOpen == 1 && !ServeMenu(table, game)) return 0;
  if (!game.rulesDismissed) DrawRules(table, game);
  return 1;
}
