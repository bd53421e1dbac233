// Drawing the checkers screen: the board in its frame, the square highlight, the pieces and the
// path, the boxes with the pieces left, the wins, the moves and who is to move, and Update's panel.
#include <algorithm>
#include <cstdio>

#include "Blitters.h"
#include "CheckersDraw.h"
#include "CheckersGame.h"
#include "CheckersLayout.h"
#include "CheckersPictures.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "Pixels.h"
#include "Playfield.h"
#include "SpriteDrawing.h"

namespace {

// The shifts place red at bit 11, green at bit 5 and blue at bit 0, so 2, 4 and 6 give 4096 + 128
// + 6 = 4230.
constexpr uint16_t kScreenBackground = (2 << 11) | (4 << 5) | 6;  // a deep navy, RGB565

// The highlight's colour parts (RGB565 red 0..31 and blue 0..31) swing between these, each at
// its rate a second.
constexpr float kRedLow = 24.0f, kRedHigh = 31.0f, kRedRate = 9.0f;
// Red crosses its span of 7 in about 0.78 seconds and blue its span of 6 in about 0.86, so the two
// drift out of step and the glow keeps changing its tint.
constexpr float kBlueLow = 0.0f, kBlueHigh = 6.0f, kBlueRate = 7.0f;

// The alphas of the path: the pieces it jumps, and the moving piece where it will land.
constexpr int kJumpedMode = 2;   // DrawSpriteBlended: alpha 120 of 256
constexpr int kGhostMode = 1;    // alpha 100 of 256
constexpr int kHighlightMode = 1;

// Text sizes (design) and the box insets.
constexpr int kLineSize = 18;
constexpr int kButtonSize = 18;
constexpr int kSmallSize = 14;
constexpr int kInset = 14;

// Moves the value one frame's share of the rate and turns round at either end. The value and its
// direction flag live in the game object between calls, so each call is one step: at 60 frames a
// second red moves 9 / 60 = 0.15.
void Swing(float* value, int32_t* rising, float low, float high, float rate) {
  const float step = rate / g_frameRate;
  *value += *rising ? step : -step;
  // Clamping matters beyond the look: DrawBoard packs the value into a 5-bit field, and a red
  // above 31 would not fit in the 16-bit colour.
  if (*value >= high) {
    *value = high;
    *rising = 0;
  } else if (*value <= low) {
    *value = low;
    *rising = 1;
  }
}

CTextLayer* MainText(const CCheckersGame& game) {
  CGame* object = game.Game();
  return object ? &object->textLayers[kTextMain] : nullptr;
}

}  // namespace

// Each comparison adds 0 or 1, so at size 18 the value 7 stays at 18, 42 gives 16 and 1234 gives
// 12. The result does not drop below 8.
int CheckersNumberSize(int value, int size) {
  const int steps = (value >= 10) + (value >= 100) + (value >= 1000);
  return std::max(8, size - 2 * steps);
}

void CheckersLabelledNumber(CCheckersGame& game, const char* label, int value, int left, int right, int y,
                            int size) {
  CTextLayer* text = MainText(game);
  if (!text) return;
  const int pixels = CheckersScaled(size);
  text->DrawText(label, left, y, pixels, kTextStyleStandard, kTextColourNormal, 0);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", value);
  // The reduction is made in design units and scaled afterwards, so it keeps its proportion to the
  // label at every display scale.
  const int numberPixels = CheckersScaled(CheckersNumberSize(value, size));
  // The smaller sizes of larger numbers keep the baseline of the label.
  const int drop = text->TextHeight(pixels) - text->TextHeight(numberPixels);
  // The digits are formatted only to be measured. They must be measured at the size they are drawn
  // at, or the number's right edge would miss `right`.
  text->DrawNumber(value, right - text->TextWidth(digits, numberPixels), y + drop, numberPixels,
                   kTextColourHighlight);
}

void CheckersWinsLabel(const CCheckersGame& game, int which, char* text, size_t size) {
  // "Your" and "Computer's" fit only when exactly one side is the computer's; with 0 or 2 computer
  // players the sides' names are used instead.
  if (game.computerPlayers == 1) {
    std::snprintf(text, size, "%s", which == 0 ? "Your wins" : "Computer's wins");
    return;
  }
  // 3 - side turns 1 into 2 and 2 into 1, so with humanSide 2, entry 1 is labelled for side 1.
  std::snprintf(text, size, "%s's wins", CheckersSideName(which == 0 ? game.humanSide : 3 - game.humanSide));
}

void CheckersStatusLines(const CCheckersGame& game, char* first, char* second, size_t size) {
  // A negative side must be dealt with first, because the last branch uses sideToMove as a real
  // side. Its negation is the winner: -2 means side 1 cannot move and side 2 wins.
  if (game.sideToMove < 0) {
    std::snprintf(first, size, "No move left");
    std::snprintf(second, size, "%s wins", CheckersSideName(-game.sideToMove));
  } else if (game.gameOver == 1 || game.gameOver == 2) {
    std::snprintf(first, size, "%s", CheckersSideName(game.gameOver));
    std::snprintf(second, size, "wins this game");
  } else {
    const int side = game.sideToMove;
    const char* who = game.computerPlayers == 1 ? (game.ComputerPlays(side) ? " (computer)" : " (you)") : "";
    std::snprintf(first, size, "%s%s", CheckersSideName(side), who);
    std::snprintf(second, size, "to move");
  }
}

// Clears the whole surface, so it has to run before DrawPieces. It relies on the board origin
// NewGame computed, and also advances the highlight's pulse.
void CCheckersGame::DrawBoard(HostSurface* surface) {
  if (!surface) return;
  FillSurface(surface, kScreenBackground, nullptr);
  CGame* object = Game();
  const HostRect frame = CheckersBoardFrame(board);
  if (object) {
    // The frame: the game object's frame picture as a see-through fill, edged by a box of panel 3.
    SetSpritePosition(&object->frameSprite, frame.left, frame.top);
    FillBoxFromSprite(&object->frameSprite, surface, frame.right - frame.left, frame.bottom - frame.top, 1, 0,
                      0);
    // The frame sprite belongs to the game object, so its position is put back to 0, 0 after the
    // fill.
    SetSpritePosition(&object->frameSprite, 0, 0);
    int width, height;
    CheckersBoardFrameUnits(board, &width, &height);
    object->panels[kPanelOptions].DrawBox(frame.left, frame.top, width, height);
  }
  Sprite& picture = board == kBoardSixByFive ? board6Sprite : board8Sprite;
  // boardX and boardY are the corner of the top-left square, not of the picture. NewGame added
  // these margins after centring the picture, and taking them off gives the picture's own corner.
  SetSpritePosition(&picture, boardX - kCheckersPictureLeft,
                    boardY - (board == kBoardSixByFive ? kCheckersPictureUp6 : kCheckersPictureUp8));
  BlitSprite(&picture, surface);

  // The pulse advances before the early return below, so it keeps running while no square is lit.
  Swing(&highlightRed, &redRising, kRedLow, kRedHigh, kRedRate);
  Swing(&highlightBlue, &blueRising, kBlueLow, kBlueHigh, kBlueRate);
  // A negative first mark means no square is hovered or picked; the frame is null when
  // LoadPictures could not create a surface for the highlight.
  if (pathMarks[0] < 0 || !highlightSprite.frames[0]) return;
  // The square under the pointer, or of the picked piece, glows.
  const uint16_t colour =
      static_cast<uint16_t>(static_cast<int>(highlightRed) << 11 | static_cast<int>(highlightBlue));
  FillSurface(highlightSprite.frames[0], colour, nullptr);
  SetSpritePosition(&highlightSprite, steps[0].x, steps[0].y);
  DrawSpriteBlended(&highlightSprite, surface, kHighlightMode, 0, 0);
}

void CCheckersGame::DrawPieces(HostSurface* surface) {
  if (!surface || !Field()) return;
  const int taken = CaptureCount(), end = PathEnd();
  for (int row = 0; row < Rows(); ++row)
    for (int column = 0; column < Columns(); ++column) {
      const int value = Square(column, row);
      if (value != 1 && value != 2) continue;
      SpriteInstance& cell = Cell(column, row);
      cell.x = boardX + squareSize * column + kCheckersPieceInset;
      cell.y = boardY + squareSize * row + kCheckersPieceInset;
      SetSpriteInstanceFrame(&cell, cell.ownerA ? 1 : 0);
      cell.frameCounter = 0;
      // All pieces of a side share one sprite, so each cell must be prepared directly before its
      // own draw.
      PrepareSpriteInstance(&cell);
      Sprite* sprite = cell.templateSprite;
      if (!sprite) continue;
      int jumped = 0;
      // A jumped piece still has its value on the grid while the path is being built, so it is
      // found by comparing its square with every capture in use.
      for (int i = 0; i < taken; ++i) jumped |= captures[i].column == column && captures[i].row == row;
      DrawSpriteBlended(sprite, surface, jumped ? kJumpedMode : 0, 0, 0);
    }
  // Where the moving piece will go: a ghost of it on each square of the path after the start.
  Sprite* moving = movingPiece ? movingPiece->templateSprite : nullptr;
  if (!moving || pathMarks[0] < 0) return;
  // Starts at 1 because the piece itself already stands on step 0. A start with two landings has
  // PathEnd 2 and gets two ghosts; a bare start gets none.
  for (int i = 1; i <= end; ++i) {
    // The loop above leaves the shared sprite on the frame of whichever piece it drew last, so man
    // or king is chosen again here.
    moving->frame = movingPiece->ownerA ? 1 : 0;
    SetSpritePosition(moving, steps[i].x + kCheckersPieceInset, steps[i].y + kCheckersPieceInset);
    DrawSpriteBlended(moving, surface, kGhostMode, 0, 0);
  }
}

int HoveredCheckersButton() {
  for (int button : {kPanelNewGame, kPanelSwapSides, kPanelLeave})
    if (PointerOnRect(CheckersPanelRect(button))) return button;
  return -1;
}

void DrawCheckersTurnPanel(CCheckersGame& game) {
  CGame* object = game.Game();
  CTextLayer* text = MainText(game);
  if (!object || !text) return;
  CLineLayout& layout = object->panels[kPanelOptions];
  const int hovered = HoveredCheckersButton();
  const int see = CheckersScaled(kInset), size = CheckersScaled(kButtonSize);
  const int line = text->TextHeight(size) + CheckersScaled(4);
  // The box is drawn from the place's own width and height, while the returned rectangle is in
  // pixels and positions the text inside it.
  auto box = [&](int which, int translucent) {
    const CheckersBoxPlace& place = kCheckersPanelBoxes[which];
    const HostRect rect = CheckersPanelRect(which);
    layout.DrawBoxWithBackground(rect.left, rect.top, place.width, place.height, &object->panelSprite,
                                 translucent ? 1 : 0);
    return rect;
  };
  // The button ids index these rows, so the rows must follow the ids' values. An empty second
  // caption is skipped.
  static const char* const kCaptions[3][2] = {{"New game", ""}, {"Swap", "sides"}, {"Leave", ""}};
  for (int button : {kPanelNewGame, kPanelSwapSides, kPanelLeave}) {
    const HostRect rect = box(button, 0);
    const int colour = button == hovered ? kTextColourHighlight : kTextColourNormal;
    for (int k = 0; k < 2; ++k)
      if (kCaptions[button][k][0])
        text->DrawText(kCaptions[button][k], rect.left + see, rect.top + see / 2 + k * line, size,
                       kTextStyleStandard, colour, 0);
  }
  HostRect rect = box(kPanelPieces, 1);
  text->DrawText("Pieces left", rect.left + see, rect.top + see, size, 3, kTextColourHighlight, 0);
  for (int k = 0; k < 2; ++k)
    CheckersLabelledNumber(game, CheckersSideName(2 - k), game.PiecesLeft(2 - k), rect.left + see, rect.right - see,
                           rect.top + see + line * (2 + 2 * k), kLineSize);
  rect = box(kPanelWins, 1);
  text->DrawText("Wins", rect.left + see, rect.top + see, size, 3, kTextColourHighlight, 0);
  char label[48];
  for (int k = 0; k < 2; ++k) {
    CheckersWinsLabel(game, k, label, sizeof label);
    text->DrawText(label, rect.left + see, rect.top + see + line * (2 + 2 * k), CheckersScaled(kSmallSize),
                   kTextStyleStandard, kTextColourNormal, 0);
    CheckersLabelledNumber(game, "", game.wins[k], rect.left + see, rect.right - see,
                           rect.top + see + line * (3 + 2 * k), kLineSize);
  }
  rect = box(kPanelMoves, 0);
  CheckersLabelledNumber(game, "Moves", game.fullMoves, rect.left + see / 2, rect.right - see / 2, rect.top + see,
                         kLineSize);
  rect = box(kPanelStatus, 0);
  char first[48], second[48];
  // One size is passed for both buffers, so they must stay equally long.
  CheckersStatusLines(game, first, second, sizeof first);
  text->DrawText(first, rect.left + see, rect.top + see, size, kTextStyleStandard, kTextColourHighlight, 0);
  text->DrawText(second, rect.left + see, rect.top + see + line, size, kTextStyleStandard, kTextColourNormal, 0);
}
