// The checkers screen's frame: the board and the turn, the side panel with its seven entries, the
// pieces, the moves, the wins and who is to move, the rules popup, and the end of a game with the
// next one.
#include <cstdio>

#include "CheckersDraw.h"
#include "CheckersGame.h"
#include "CheckersLayout.h"
#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "LineLayout.h"
#include "Log.h"

namespace {

// The side menu: what each entry starts or does.
enum EntryAction { kStartGame, kAskHelp, kOpenRules, kLeaveScreen };
struct MenuEntry {
  const char* label;
  EntryAction action;
  int setup, board;
};
const MenuEntry kEntries[kMenuEntries] = {
    {"Kings on 6 x 5", kStartGame, kSetupKings, kBoardSixByFive},
    {"Classic 8 x 8", kStartGame, kSetupClassic, kBoardEightByEight},
    {"Short game", kStartGame, kSetupShort, kBoardEightByEight},
    {"Handicap", kStartGame, kSetupHandicap, kBoardEightByEight},
    {"Help", kAskHelp, 0, 0},
    {"Rules", kOpenRules, 0, 0},
    {"Leave", kLeaveScreen, 0, 0},
};

constexpr int kKeyEscape = 0x01;

// Design sizes and places in the side panel.
constexpr int kTitleSize = 26, kEntrySize = 20, kLineSize = 18;
constexpr int kTitleY = 50;
constexpr int kPiecesY = 230, kLineStep = 26;
constexpr int kWinsY = 444, kStatusY = 502;
constexpr int kInset = 14;
constexpr int kTitleStyle = 3;
constexpr int kColourCurrent = 2;  // the entry of the game on the board

int HoveredEntry() {
  for (int entry = 0; entry < kMenuEntries; ++entry)
    if (PointerOnRect(CheckersMenuEntry(entry))) return entry;
  return -1;
}

// The side panel: the menu box with the entries, the pieces left and the moves between them, and
// below it the box with the wins and the status.
void DrawSidePanel(CCheckersGame& game) {
  CGame* object = game.Game();
  if (!object) return;
  CTextLayer& text = object->textLayers[kTextMain];
  CLineLayout& layout = object->panels[kPanelOptions];
  const int left = CheckersScaled(kSideX), width = LineUnitsToPixels(kMenuBoxUnitsWide);
  const int inner = CheckersScaled(kInset), right = left + width - inner;
  layout.DrawBoxWithBackground(left, CheckersScaled(kMenuBoxY), kMenuBoxUnitsWide, kMenuBoxUnitsHigh,
                               &object->panelSprite, 0);
  const char* title = "Checkers";
  const int titleSize = CheckersScaled(kTitleSize);
  text.DrawText(title, left + (width - text.StyledTextWidth(title, titleSize, kTitleStyle)) / 2,
                CheckersScaled(kTitleY), titleSize, kTitleStyle, kTextColourHighlight, 0);

  const int hovered = HoveredEntry();
  for (int entry = 0; entry < kMenuEntries; ++entry) {
    const MenuEntry& item = kEntries[entry];
    const int current = item.action == kStartGame && item.setup == game.setup && item.board == game.board;
    const int colour = entry == hovered ? kTextColourHighlight : current ? kColourCurrent : kTextColourNormal;
    const HostRect rect = CheckersMenuEntry(entry);
    text.DrawText(item.label, rect.left, rect.top, CheckersScaled(kEntrySize), kTextStyleStandard, colour, 0);
  }
  // Between the games and the other entries: the pieces left and the moves.
  char label[48];
  for (int k = 0; k < 2; ++k) {
    const int side = 2 - k;
    std::snprintf(label, sizeof label, "%s left", CheckersSideName(side));
    CheckersLabelledNumber(game, label, game.PiecesLeft(side), left + inner, right,
                           CheckersScaled(kPiecesY + kLineStep * k), kLineSize);
  }
  CheckersLabelledNumber(game, "Moves", game.fullMoves, left + inner, right, CheckersScaled(kPiecesY + kLineStep * 2),
                         kLineSize);

  // The wins the game keeps, and who is to move or who won.
  layout.DrawBoxWithBackground(left, CheckersScaled(kScoreBoxY), kMenuBoxUnitsWide, kScoreBoxUnitsHigh,
                               &object->panelSprite, 0);
  for (int k = 0; k < 2; ++k) {
    CheckersWinsLabel(game, k, label, sizeof label);
    CheckersLabelledNumber(game, label, game.wins[k], left + inner, right, CheckersScaled(kWinsY + kLineStep * k),
                           kLineSize);
  }
  char first[48], second[48];
  CheckersStatusLines(game, first, second, sizeof first);
  const int size = CheckersScaled(kLineSize);
  text.DrawText(first, left + inner, CheckersScaled(kStatusY), size, kTextStyleStandard, kTextColourHighlight, 0);
  text.DrawText(second, left + inner, CheckersScaled(kStatusY + kLineStep - 2), size, kTextStyleStandard,
                kTextColourNormal, 0);
}

}  // namespace

int CCheckersGame::Frame() {
  if (!Field() || !Game()) return kCheckersStay;
  // While the rules popup is open it takes the clicks: none reaches the board or the menu.
  const int latch = g_clickLatch;
  if (rulesOpen) g_clickLatch = 0;
  Update(0, nullptr);
  DrawSidePanel(*this);

  int result = kCheckersStay;
  if (rulesOpen) {
    g_clickLatch = latch;
  } else {
    const int entry = HoveredEntry();
    if (entry >= 0 && g_mouseState.buttons[0] && g_clickLatch) {
      g_clickLatch = 0;
      const MenuEntry& item = kEntries[entry];
      switch (item.action) {
        case kStartGame:
          setup = item.setup;
          board = item.board;
          NewGame(1);
          break;
        case kAskHelp: result = kCheckersHelp; break;
        case kOpenRules: rulesOpen = timerPaused = 1; break;
        case kLeaveScreen: result = kCheckersLeave; break;
      }
    }
  }

  // The end of a game: shown a while, then the same kind of game starts again.
  if (decided) {
    decidedSeconds += 1.0f / g_frameRate;
    if (decidedSeconds >= kDecidedSeconds) NewGame(1);
  } else {
    const int threshold = PieceThreshold();
    const int loser = PiecesLeft(2) < threshold ? 2 : PiecesLeft(1) < threshold ? 1 : 0;
    if (loser || gameOver || sideToMove < 0) {
      if (loser && !gameOver && sideToMove > 0) {
        // A side below the threshold loses; the move that took it there is the winner's.
        gameOver = 3 - loser;
        CreditWin(gameOver);
        selection = 0;
        ClearPath(0);
      }
      decided = 1;
      decidedSeconds = 0.0f;
      const int winner = gameOver ? gameOver : -sideToMove;
      WriteLog("checkers: %s wins after %d moves (%d to %d wins)", CheckersSideName(winner), fullMoves, wins[0],
               wins[1]);
    }
  }

  if (rulesOpen) {
    DrawRules();
    if ((g_mouseState.buttons[0] && g_clickLatch) || g_keyState[kKeyEscape]) {
      rulesOpen = timerPaused = 0;
      g_clickLatch = 0;
    }
  }
  return result;
}
