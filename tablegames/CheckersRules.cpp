// The rules popup of the checkers screen: a titled box with the rules of the game on the board.
#include <cstdio>

#include "CheckersGame.h"
#include "CheckersLayout.h"
#include "Game.h"
#include "LineLayout.h"

namespace {

// DrawRules appends this to whichever rules it finds, so the texts below need not repeat it.
constexpr const char* kHowToMove =
    "To move, click a piece and lead the pointer along the diagonals: the path follows it, and a "
    "click makes the move. Back onto the square before takes a square back; a right click puts the "
    "piece down.";

struct RulesText {
  const char* title;
  const char* text;
};

const RulesText kKings = {
    "Kings on 6 x 5",
    "Five kings a side on a board of six rows and five columns. A king moves one square diagonally, "
    "forwards or backwards, or jumps an enemy piece next to it onto the free square behind, and may "
    "jump again in the same move. No capture is forced, and a king may not step straight back along "
    "its side's last step.\n\nA side down to one piece, or without a move, loses."};

const RulesText kClassic = {
    "Classic checkers",
    "Twelve men a side on the dark squares; Ivory moves up the board, Crimson down. A man steps one "
    "square diagonally forwards, or jumps an enemy piece next to it onto the free square behind and "
    "takes it, and may jump again in the same move. No capture is forced.\n\nA man whose move ends "
    "on the far row is crowned king; kings move and jump backwards too. A man that reaches the far "
    "row in the middle of a chain is crowned only when the move ends.\n\nA side down to three "
    "pieces, or without a move, loses."};

const RulesText kShort = {
    "Short game",
    "Eight men a side on the two back rows. Men step and jump forwards, kings both ways; a man whose "
    "move ends on the far row is crowned. No capture is forced.\n\nA side down to three pieces, or "
    "without a move, loses."};

const RulesText kHandicap = {
    "Handicap",
    "Crimson's twelve men against Ivory's eight pieces, the four on Ivory's back row kings. Men step "
    "and jump forwards, kings both ways; a man whose move ends on the far row is crowned. No capture "
    "is forced.\n\nA side down to three pieces, or without a move, loses."};

// The board is tested first, so on 6 x 5 the set-up has no say. On the other board an unknown
// set-up gives null, which the caller must check before reading title or text.
const RulesText* RulesFor(int board, int setup) {
  if (board == kBoardSixByFive) return &kKings;
  switch (setup) {
    case kSetupClassic: return &kClassic;
    case kSetupShort: return &kShort;
    case kSetupHandicap: return &kHandicap;
    default: return nullptr;
  }
}

// Design sizes.
constexpr int kTitleSize = 26, kTextSize = 15, kHintSize = 14;
// kTitleTop, kLineTop and kTextTop count down from the box's top, kHintUp counts up from its
// bottom, so the hint keeps its place whatever the box's height.
constexpr int kTitleTop = 16, kLineTop = 56, kTextTop = 76, kMargin = 22, kHintUp = 30;
constexpr int kTitleStyle = 3;
constexpr int kDesignWidth = 800, kDesignHeight = 600;

}  // namespace

// Board and set-up choose both the box's height and its text, in two separate places: a text that
// grows here may need more units in CheckersRulesUnitsHigh. Without a game object nothing is
// drawn.
void CCheckersGame::DrawRules() {
  CGame* object = Game();
  if (!object) return;
  CTextLayer& text = object->textLayers[kTextMain];
  CLineLayout& layout = object->panels[kPanelOptions];
  const int high = CheckersRulesUnitsHigh(board, setup);
  const int x = CheckersScaled((kDesignWidth - kRulesUnitsWide * kLineDesignPieceSize) / 2);
  // 25 units are 500 design pixels, so y is 50; 21 units give 90 and 18 give 120. The width is
  // fixed, so x is (800 - 420) / 2 = 190 each time.
  const int y = CheckersScaled((kDesignHeight - high * kLineDesignPieceSize) / 2);
  layout.DrawBoxWithBackground(x, y, kRulesUnitsWide, high, &object->panelSprite, 0);
  layout.DrawStraightLine(x, y + CheckersScaled(kLineTop), kRulesUnitsWide, 0, 1, 0);

  const RulesText* rules = RulesFor(board, setup);
  // An unknown set-up still gets a titled box with the closing hint, but no body.
  const char* title = rules ? rules->title : "Checkers";
  const int titleSize = CheckersScaled(kTitleSize);
  // Centred on the screen, which is the box's middle too. The width is measured with the size and
  // style used for drawing, or the title would sit off centre.
  text.DrawText(title, (CheckersScaled(kDesignWidth) - text.StyledTextWidth(title, titleSize, kTitleStyle)) / 2,
                y + CheckersScaled(kTitleTop), titleSize, kTitleStyle, kTextColourHighlight, 0);
  // One margin on each side: 420 - 2 * 22 leaves 376 design pixels for a line of text.
  const int extent = LineUnitsToPixels(kRulesUnitsWide) - 2 * CheckersScaled(kMargin);
  if (rules) {
    char body[4096];
    // A body over 4095 characters is cut but still terminated, and the end of kHowToMove is lost
    // first.
    std::snprintf(body, sizeof body, "%s\n\n%s", rules->text, kHowToMove);
    text.DrawTextBox(body, x + CheckersScaled(kMargin), y + CheckersScaled(kTextTop), CheckersScaled(kTextSize),
                     extent, 1);
  }
  const char* hint = "Click or press Escape to close";
  const int hintSize = CheckersScaled(kHintSize);
  text.DrawText(hint, (CheckersScaled(kDesignWidth) - text.TextWidth(hint, hintSize)) / 2,
                y + LineUnitsToPixels(high) - CheckersScaled(kHintUp), hintSize, kTextStyleStandard, 2, 0);
}
