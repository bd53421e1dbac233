#include "DominoScreen.h"

#include <algorithm>
#include <cstdio>

#include "Blitters.h"
#include "CardPictures.h"
#include "CardTable.h"
#include "Display.h"
#include "DominoPictures.h"
#include "DominoesSetup.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "Log.h"
#include "PanelKit.h"
#include "SpriteDrawing.h"
#include "SpriteInstance.h"
#include "TableKeys.h"

namespace {

constexpr int kKeyW = 0x11, kKeyP = 0x19, kKeyA = 0x1E;
constexpr int kLeftButton = 0, kRightButton = 1;
constexpr int kTextStyleOutlined = 0;

// The texts' places (layout pixels) and design sizes.
constexpr int kWinnerX = 50, kWinnerY = 75, kWinnerSize = 30;
constexpr int kHowEndedY = 112, kHowEndedSize = 20;
constexpr int kScoreX = 25, kScoreStep = 130, kScoreY = 35, kScoreSize = 26;
constexpr int kLabelY = 10, kLabelSize = 18;
// Rule set 2 seats up to ten players in narrower columns.
constexpr int kNarrowLabelX = 3, kNarrowScoreX = 8, kNarrowStep = 75, kNarrowLabelY = 15, kSeparatorX = 72;
constexpr int kBoneyardX = kDominoButtonX, kBoneyardY = 532, kBoneyardSize = 18;
// The drop zones, outlined while the human holds a tile: the one under it lit.
constexpr uint16_t kZoneColour = 0xFFE0, kZoneLitColour = 0x07E0;
constexpr int kZoneLevel = 110, kZoneLitLevel = 200, kZoneThickness = 2;

int TakeFreshKey(int code) {
  if (!g_keyWentDown[code] || !g_newKeyLatch) return 0;
  g_newKeyLatch = 0;
  return 1;
}

// A click of that button: the button down while a click is pending, which it takes.
int TakeClick(int button) {
  if (!g_mouseState.buttons[button] || !g_clickLatch) return 0;
  g_clickLatch = 0;
  return 1;
}

void DrawLabel(CCardTable& table, const char* text, int x, int y, int size, int colour) {
  if (CTextLayer* layer = table.MainText())
    layer->DrawText(text, DisplayFromLayout(x), DisplayFromLayout(y), Scaled(size), kTextStyleOutlined, colour, 0);
}

void PlayerName(int player, char* text, size_t size) {
  if (player == 0)
    std::snprintf(text, size, "You");
  else
    std::snprintf(text, size, "Player %d", player + 1);
}

void DrawBoardPicture(Sprite* sprite, int x, int y) {
  SetSpritePosition(sprite, DisplayFromLayout(x), DisplayFromLayout(y));
  DrawSpriteBlended(sprite, g_backBuffer, 0, 0, 0);
}

}  // namespace

int CCardTable::RunDominoes() {
  // The screen's words live for the whole run, as the board does.
  static CDominoesScreen screen;
  return screen.Frame(*this);
}

CDominoesScreen::CDominoesScreen()
    : request(kRequestNone), pickedPlace(-1), savedX(0), savedY(0), extraTurn(0), byPipCount(0) {}

int CDominoesScreen::HumanMayAct(const CDominoBoard& board) const {
  return board.roundState == kRoundPlay && board.current == 0 && board.pendingTile < 0;
}

void CDominoesScreen::ReturnPickedTile(CDominoBoard& board) {
  if (pickedPlace >= 0 && pickedPlace < board.handSizes[0]) {
    const int tile = board.hands[0][pickedPlace];
    if (tile >= 0 && tile < kDominoTiles) {
      board.tiles[tile].x = savedX;
      board.tiles[tile].y = savedY;
      board.tiles[tile].orientation = 1;
    }
  }
  pickedPlace = -1;
  board.chosenTile = -1;
}

// A request belongs to the turn it was made in: a pass or a draw asked for on the human's turn
// never carries into a later one.
void CDominoesScreen::PassTurn(CDominoBoard& board) {
  ReturnPickedTile(board);
  board.PassTurn();
  request = kRequestNone;
  board.timer = 0.0f;
}

void CDominoesScreen::TakeSetup(CCardTable& table) {
  int32_t* words = table.dominoesSetup;
  if (!words || !words[kSetupChanged]) return;
  words[kSetupChanged] = 0;
  table.dominoBoard.TakeSetup(words[kSetupVariant], words[kSetupDrawRule], words[kSetupTilesPerHand],
                              words[kSetupPlayers]);
}

void CDominoesScreen::NewRound(CDominoBoard& board) {
  request = kRequestNone;
  pickedPlace = -1;
  extraTurn = 0;
  byPipCount = 0;
  board.DealRound();
  WriteLog("dominoes: rule set %d, %d players x %d tiles, %d in the boneyard, player %d first",
           board.variant, board.players, board.tilesPerHand, board.boneyard, board.current + 1);
}

void CDominoesScreen::LogRoundEnd(const CDominoBoard& board) const {
  WriteLog("dominoes: player %d takes the round %s, %d tiles laid, score %d", board.winner + 1,
           byPipCount ? "by pip count" : "emptying the hand", board.lineLength, board.scores[board.winner]);
}

int CDominoesScreen::Frame(CCardTable& table) {
  CDominoBoard& board = table.dominoBoard;
  // 1. The table, stretched over the screen as every board picture is scaled.
  SetSpritePosition(&table.dominoesBackground, 0, 0);
  DrawSpriteStretched(&table.dominoesBackground, Scaled(kBackgroundWidth), Scaled(kBackgroundHeight), g_backBuffer,
                      0);

  // 2. The keys.
  if (TakeFreshKey(kKeyR)) {
    board.roundState = kRoundNew;
    for (int32_t& score : board.scores) score = 0;
  }
  if (TakeFreshKey(kKeyEscape) || TakeFreshKey(kKeyF2)) {
    board.roundState = kRoundNew;
    return kDominoesLeave;
  }
  if (TakeFreshKey(kKeyF1)) {
    board.roundState = kRoundNew;
    return kDominoesHelp;
  }
  const int endByPips = TakeFreshKey(kKeyW);

  // 3. A draw a computer player asked for, or the human's.
  if (board.drawRequest == 1 ||
      (request == kRequestDraw && board.current == 0 && board.handSizes[0] < kMaxDrawnHand)) {
    request = kRequestNone;
    board.DrawFromBoneyard();
    board.drawRequest = 2;
  }
  // 4. The human's pass.
  if (request == kRequestPass && board.current == 0) PassTurn(board);
  // 5. The end of the round by pip count, on W or after a block; only a round in play can end.
  if ((endByPips || request == kRequestPipCount) && board.roundState == kRoundPlay) {
    request = kRequestNone;
    ReturnPickedTile(board);
    board.EndByPipCount();
    byPipCount = 1;
    LogRoundEnd(board);
  }
  // 6. A new set-up; 7. a new round.
  TakeSetup(table);
  if (board.roundState == kRoundNew) NewRound(board);
  // 8. The round is over.
  if (board.roundState == kRoundOver) {
    ShowRoundOver(table);
    DrawScores(table);
    return kDominoesStay;
  }
  // 9. The play.
  return Play(table);
}

void CDominoesScreen::TakeButtonPress(CDominoBoard& board) {
  Sprite& button = board.passButton;
  const int draw = board.DrawButtonShown();
  button.frame = draw && button.frameCount > 1 ? 1 : 0;
  DrawBoardPicture(&button, kDominoButtonX, kDominoButtonY);
  if (!HumanMayAct(board)) return;
  if ((SpritesOverlap(&g_pointer, &button) && TakeClick(kLeftButton)) || TakeFreshKey(draw ? kKeyD : kKeyP))
    request = draw ? kRequestDraw : kRequestPass;
}

// A click on a tile of the human's hand (its 60 x 40 box) picks it up.
void CDominoesScreen::PickTile(CDominoBoard& board) {
  if (!HumanMayAct(board) || pickedPlace >= 0) return;
  for (int j = 0; j < board.handSizes[0]; ++j) {
    const DominoTile& tile = board.tiles[board.hands[0][j]];
    if (!SpriteInRect(&g_pointer, DisplayFromLayout(tile.x), DisplayFromLayout(tile.y),
                      DisplayFromLayout(kTileLongSide), DisplayFromLayout(kTileShortSide)))
      continue;
    if (!TakeClick(kLeftButton)) return;
    pickedPlace = j;
    board.chosenTile = j;
    savedX = tile.x;
    savedY = tile.y;
    g_uiClickFlag = 1;
    return;
  }
}

// The picked tile hangs by its middle from the pointer. A left click plays it where it is, a right
// click turns it a quarter.
void CDominoesScreen::MovePickedTile(CDominoBoard& board) {
  if (pickedPlace < 0 || pickedPlace >= board.handSizes[0]) return;
  const int tile = board.hands[0][pickedPlace];
  DominoTile& held = board.tiles[tile];
  int width = 0, height = 0;
  board.TileSize(tile, &width, &height);
  held.x = LayoutFromDisplay(g_pointerX) - width / 2;
  held.y = LayoutFromDisplay(g_pointerY) - height / 2;
  DrawDropZones(board);
  board.DrawTile(tile, 0);
  if (TakeClick(kLeftButton)) {
    if (!board.PlayTile(pickedPlace, -1, -1)) {
      held.x = savedX;
      held.y = savedY;
      held.orientation = 1;
      board.chosenTile = -1;
    }
    board.timer = 0.0f;
    g_uiClickFlag = 1;
    pickedPlace = -1;
  } else if (TakeClick(kRightButton)) {
    held.orientation = (held.orientation + 1) % 4;
  }
}

void CDominoesScreen::DrawDropZones(CDominoBoard& board) {
  const int lit = board.HitTestEnd();
  for (int e = 0; e < board.endCount && e < kDominoEnds; ++e) {
    const DominoEnd& end = board.ends[e];
    const int upright = end.tile >= 0 && end.tile < kDominoTiles && board.tiles[end.tile].orientation % 2 == 0;
    const int width = upright ? kZoneLong : kZoneShort, height = upright ? kZoneShort : kZoneLong;
    // A zone by the board's edge is outlined up to the edge, so all of its outline shows.
    const HostRect zone{DisplayFromLayout(std::max(0, end.zoneX)), DisplayFromLayout(std::max(0, end.zoneY)),
                        DisplayFromLayout(std::min(kBackgroundWidth, end.zoneX + width)),
                        DisplayFromLayout(std::min(kBackgroundHeight, end.zoneY + height))};
    DrawRectFrame(g_backBuffer, &zone, e == lit ? kZoneLitColour : kZoneColour, kZoneThickness,
                  e == lit ? kZoneLitLevel : kZoneLevel);
  }
}

// A computer's turn: after its thinking time it plays its chosen tile, or draws, or passes. A play
// that fails leaves the turn with it, to think again.
void CDominoesScreen::ComputerTurn(CDominoBoard& board) {
  if (board.current <= 0 || board.pendingTile >= 0) return;
  if (board.timer < kDominoThinkSeconds) {
    board.timer += 1.0f / CardFrameRate();
    return;
  }
  board.timer = 0.0f;
  const int armsInTurn = board.variant == 1 && board.lineLength >= 1 && board.lineLength <= kDominoEnds;
  const int end = armsInTurn ? board.lineLength - 1 : -1;
  board.chosenTile = board.ChooseMove(end, -1);
  if (board.chosenTile < 0) {
    board.chosenTile = -1;
    if (board.MayDraw(board.current))
      board.drawRequest = 1;
    else
      PassTurn(board);
    return;
  }
  int playEnd = end, forced = -1;
  if ((board.variant == 3 && board.aiBridge) || board.variant == 4) {
    playEnd = board.aiEnd;
    forced = 1;
  }
  board.PlayTile(-1, playEnd, forced);
  board.chosenTile = -1;
  board.timer = 0.0f;
}

// The played tile stands in its place: rule set 2 gives a double's player one more move (not a
// second double's); otherwise the turn passes.
void CDominoesScreen::FinishGlide(CDominoBoard& board) {
  if (board.variant == 2) extraTurn = board.IsDouble(board.ends[0].tile) ? 1 - extraTurn : 0;
  board.pendingTile = -1;
  if (extraTurn != 1) PassTurn(board);
}

int CDominoesScreen::Play(CCardTable& table) {
  CDominoBoard& board = table.dominoBoard;
  // 1. and 2. The pass or draw button; 3. the leave button.
  TakeButtonPress(board);
  DrawBoardPicture(&board.leaveButton, kLeaveButtonX, kLeaveButtonY);
  if (SpritesOverlap(&g_pointer, &board.leaveButton) && TakeClick(kLeftButton)) {
    board.roundState = kRoundNew;
    return kDominoesLeave;
  }
  char text[32];
  std::snprintf(text, sizeof text, "Boneyard: %d", board.boneyard);
  DrawLabel(table, text, kBoneyardX, kBoneyardY, kBoneyardSize, kTextColourNormal);
  // 4. The scores; 5. the mover's hand (the human's face up, with the tile it holds left out);
  // 6. the line.
  DrawScores(table);
  const int mover = board.current;
  for (int j = 0; j < board.handSizes[mover]; ++j)
    if (!(mover == 0 && j == pickedPlace)) board.DrawTile(board.hands[mover][j], mover != 0);
  PickTile(board);
  for (int k = 0; k < board.lineLength; ++k) board.DrawTile(board.line[k], 0);
  // 7. The tile the human holds; 8. and 9. a computer's move.
  MovePickedTile(board);
  ComputerTurn(board);
  // 10. While a tile glides nothing else moves.
  if (board.pendingTile >= 0) {
    if (!board.GlideTile()) FinishGlide(board);
    return kDominoesStay;
  }
  // 11. An empty hand wins; a round nobody can go on with ends by pip count next frame.
  const int emptied = board.EmptyHandPlayer();
  if (emptied >= 0) {
    ReturnPickedTile(board);
    board.EndRound(emptied);
    byPipCount = 0;
    LogRoundEnd(board);
  } else if (board.IsBlocked()) {
    request = kRequestPipCount;
  }
  return kDominoesStay;
}

// Every hand face up in one row, the human's first, a place left empty between two hands; the
// row wraps upward so that all of them show.
void CDominoesScreen::ShowRoundOver(CCardTable& table) {
  CDominoBoard& board = table.dominoBoard;
  if (g_keyState[kKeyA]) board.timer = 0.0f;
  for (int k = 0; k < board.lineLength; ++k) board.DrawTile(board.line[k], 0);
  int k = 0;
  for (int p = 0; p < board.players && p < kDominoPlayers; ++p) {
    if (board.handSizes[p] > 0 && k % kRoundOverRowTiles != 0) ++k;
    for (int j = 0; j < board.handSizes[p]; ++j, ++k) {
      DominoTile& tile = board.tiles[board.hands[p][j]];
      tile.x = CDominoBoard::HandPlaceX(k % kRoundOverRowTiles);
      tile.y = kDominoHandY - kRoundOverRowStep * (k / kRoundOverRowTiles);
      tile.orientation = 1;
      board.DrawTile(board.hands[p][j], 0);
    }
  }
  char text[64];
  if (board.winner == 0)
    std::snprintf(text, sizeof text, "You win the round!");
  else
    std::snprintf(text, sizeof text, "Player %d wins the round", board.winner + 1);
  DrawLabel(table, text, kWinnerX, kWinnerY, kWinnerSize, kTextColourHighlight);
  DrawLabel(table, byPipCount ? "The lowest pip count takes the round." : "A hand is empty.", kWinnerX, kHowEndedY,
            kHowEndedSize, kTextColourNormal);
  if (board.timer >= kRoundOverSeconds) {
    board.roundState = kRoundNew;
    board.timer = 0.0f;
  } else {
    board.timer += 1.0f / CardFrameRate();
  }
}

// The players' names over their scores, the player to move lit.
void CDominoesScreen::DrawScores(CCardTable& table) {
  CDominoBoard& board = table.dominoBoard;
  const int narrow = board.variant == 2;
  if (!narrow) DrawBoardPicture(&board.scoreStrip, 0, 0);
  char name[24], score[16];
  for (int p = 0; p < board.players && p < kDominoPlayers; ++p) {
    const int colour = board.roundState == kRoundPlay && p == board.current ? kTextColourHighlight : kTextColourNormal;
    std::snprintf(score, sizeof score, "%d", board.scores[p]);
    if (narrow) {
      if (p == 0)
        std::snprintf(name, sizeof name, "You");
      else
        std::snprintf(name, sizeof name, "P%d", p + 1);
      DrawLabel(table, name, kNarrowLabelX + kNarrowStep * p, kNarrowLabelY - kLabelSize / 2, kLabelSize, colour);
      DrawLabel(table, score, kNarrowScoreX + kNarrowStep * p, kScoreY, kScoreSize, colour);
      if (p + 1 < board.players) DrawBoardPicture(&board.scoreSeparator, kSeparatorX + kNarrowStep * p, 0);
    } else {
      PlayerName(p, name, sizeof name);
      DrawLabel(table, name, kScoreX + kScoreStep * p, kLabelY, kLabelSize, colour);
      DrawLabel(table, score, kScoreX + kScoreStep * p, kScoreY, kScoreSize, colour);
    }
  }
}
