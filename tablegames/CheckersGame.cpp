// The checkers game object: the board on the playfield's grid, the set-ups and a new game, and its
// pictures.
#include "CheckersGame.h"

#include <algorithm>
#include <iterator>

#include "Bitmap.h"
#include "CheckersLayout.h"
#include "CheckersPictures.h"
#include "Display.h"
#include "GameFlow.h"
#include "Log.h"
#include "Match.h"
#include "Pixels.h"
#include "Playfield.h"
#include "Random.h"
#include "SpriteBuilders.h"

namespace {

// One set-up's rows: for each side the rows it fills, counted from its own back row (side 2 from
// row 0 down, side 1 from the last row up), and on each the columns of one parity, so every piece
// stands on a square whose row and column add up to an odd number.
struct SetupSide {
  int rows;          // rows filled from the back row
  int crownedRows;   // of those, how many from the back row are kings
  int kingHeading;   // the heading of those kings
};
struct SetupRow {
  int id;
  SetupSide side2, side1;
};
constexpr SetupRow kSetups[] = {
    {kSetupShort, {2, 0, 0}, {2, 0, 0}},
    {kSetupKings, {2, 2, 1}, {2, 2, 2}},
    {kSetupClassic, {3, 0, 0}, {3, 0, 0}},
    {kSetupHandicap, {3, 0, 0}, {2, 1, 2}},
};

// The piece threshold: fewer pieces than this lose.
constexpr int kThreshold8 = 4;
constexpr int kThreshold6 = 2;

}  // namespace

CCheckersGame::CCheckersGame() : random(GameRandom) {
  std::fill(std::begin(pathMarks), std::end(pathMarks), -1);
  std::fill(std::begin(captureMarks), std::end(captureMarks), -1);
  for (auto& marks : lastMoves) std::fill(std::begin(marks), std::end(marks), -1);
}

CCheckersGame::~CCheckersGame() {
  if (recordsMade) {
    for (auto& list : nodes)
      for (CheckersMoveNode& node : list) FreeMoveNode(&node);
    FreeMoveRecord(&bestReply);
    FreeMoveRecord(&bestCounter);
  }
  ReleasePictures();
}

CPlayfield* CCheckersGame::Field() const { return match ? match->Playfield : nullptr; }
CGame* CCheckersGame::Game() const { return match ? match->Game : nullptr; }

int CCheckersGame::Rows() const {
  const CPlayfield* field = Field();
  return field ? std::clamp(field->Rows, 0, kGridRows) : 0;
}

int CCheckersGame::Columns() const {
  const CPlayfield* field = Field();
  return field ? std::clamp(field->Columns, 0, kGridColumns) : 0;
}

int CCheckersGame::OnBoard(int column, int row) const {
  return column >= 0 && row >= 0 && column < Columns() && row < Rows();
}

int32_t& CCheckersGame::Square(int column, int row) { return Field()->Grid[row * kGridColumns + column]; }

SpriteInstance& CCheckersGame::Cell(int column, int row) { return g_cellSprites[row * kGridColumns + column]; }

void CCheckersGame::PlacePiece(int column, int row, int side, int crowned, int heading) {
  Square(column, row) = side;
  SpriteInstance& cell = Cell(column, row);
  InitSpriteInstance(&pieceSprites[side == 2 ? 1 : 0], &cell);
  cell.ownerA = crowned;
  cell.ownerB = heading;
}

int CCheckersGame::PathEnd() const {
  int end = 0;
  while (end + 1 < kCheckersPathSquares && pathMarks[end + 1] >= 0) ++end;
  return end;
}

int CCheckersGame::CaptureCount() const {
  int count = 0;
  while (count < kCheckersPathSquares && captureMarks[count] >= 0) ++count;
  return count;
}

void CCheckersGame::ClearPath(int keepStart) {
  std::fill(pathMarks + (keepStart ? 1 : 0), std::end(pathMarks), -1);
  std::fill(std::begin(captureMarks), std::end(captureMarks), -1);
}

int CCheckersGame::PiecesLeft(int side) const {
  const int index = side == 2 ? 0 : 1;
  return pieceCounts[index] - captured[index];
}

int CCheckersGame::ComputerPlays(int side) const {
  return computerPlayers >= 2 || (computerPlayers == 1 && side != humanSide);
}

int CCheckersGame::PieceThreshold() const {
  const int threshold = board == kBoardSixByFive ? kThreshold6 : kThreshold8;
  // A side that starts at the threshold would lose before its first move was answered.
  if (std::min(pieceCounts[0], pieceCounts[1]) <= threshold) return 1;
  return threshold;
}

void CCheckersGame::LoadPictures() {
  if (picturesLoaded) return;
  picturesLoaded = 1;
  squareSize = std::max(1, static_cast<int>(kCheckersPieceSide * g_uiScale));
  // The pieces: row side - 1 of the sheet, a man then a king.
  LoadBitmapFile(&g_sharedBitmap, kCheckersPiecesPicture);
  for (int side = 0; side < 2; ++side) {
    const int columns[] = {0, 1}, rows[] = {side, side};
    ReleaseSprite(&pieceSprites[side]);
    CreateFramedSprite(&pieceSprites[side], 0, 0, squareSize, squareSize, kCheckersKey, 2, columns, rows,
                       kCheckersPieceSide, kCheckersPieceSide, nullptr, 1);
  }
  FreeBitmapPixels(&g_sharedBitmap);
  // The boards keep their squares on the pieces' grid: they are scaled by the square's size, so
  // the last square lines up with its pieces at every display size.
  auto scaled = [this](int design) { return design * squareSize / kCheckersPieceSide; };
  LoadBitmapFile(&g_sharedBitmap, kCheckersBoard8Picture);
  ReleaseSprite(&board8Sprite);
  CreatePictureSprite(&board8Sprite, 0, 0, kCheckersBoard8Width, kCheckersBoard8Height,
                      scaled(kCheckersBoard8Width), scaled(kCheckersBoard8Height), kCheckersKey, 1, nullptr);
  FreeBitmapPixels(&g_sharedBitmap);
  LoadBitmapFile(&g_sharedBitmap, kCheckersBoard6Picture);
  ReleaseSprite(&board6Sprite);
  CreatePictureSprite(&board6Sprite, 0, 0, kCheckersBoard6Width, kCheckersBoard6Height,
                      scaled(kCheckersBoard6Width), scaled(kCheckersBoard6Height), kCheckersKey, 1, nullptr);
  FreeBitmapPixels(&g_sharedBitmap);
  ReleaseSprite(&highlightSprite);
  const uint32_t flags = kSpriteVisible | kSpriteStill;
  if (!CreateSprite(&highlightSprite, 0, 0, squareSize, squareSize, 1, flags, kMemoryVideo, kCheckersKey, 16)) {
    ReleaseSprite(&highlightSprite);
    if (!CreateSprite(&highlightSprite, 0, 0, squareSize, squareSize, 1, flags, kMemorySystem, kCheckersKey, 16)) {
      ReleaseSprite(&highlightSprite);
      WriteLog("checkers: no surface for the square highlight");
    }
  }
}

void CCheckersGame::ReleasePictures() {
  for (Sprite& sprite : pieceSprites) ReleaseSprite(&sprite);
  ReleaseSprite(&board8Sprite);
  ReleaseSprite(&board6Sprite);
  ReleaseSprite(&highlightSprite);
  picturesLoaded = 0;
}

void CCheckersGame::MakeRecords() {
  if (recordsMade) return;
  recordsMade = 1;
  for (auto& list : nodes)
    for (CheckersMoveNode& node : list) InitMoveNode(&node);
  InitMoveRecord(&bestReply);
  InitMoveRecord(&bestCounter);
}

void CCheckersGame::PlaceSetup() {
  const int rows = Rows(), columns = Columns();
  if (setup == kSetupLoneKing) {
    if (OnBoard(3, 0)) PlacePiece(3, 0, 2, 1, 1);
    for (int column = 0; column < columns; column += 2) PlacePiece(column, rows - 1, 1, 0, 1);
    return;
  }
  const SetupRow* row = nullptr;
  for (const SetupRow& candidate : kSetups)
    if (candidate.id == setup) row = &candidate;
  if (!row) return;
  for (int side = 1; side <= 2; ++side) {
    const SetupSide& fill = side == 2 ? row->side2 : row->side1;
    for (int k = 0; k < fill.rows && k < rows; ++k) {
      const int r = side == 2 ? k : rows - 1 - k;
      const int crowned = k < fill.crownedRows;
      for (int column = (r + 1) % 2; column < columns; column += 2)
        PlacePiece(column, r, side, crowned, crowned ? fill.kingHeading : CheckersManHeading(side));
    }
  }
}

void CCheckersGame::NewGame(int again) {
  CPlayfield* field = Field();
  if (!field) return;
  if (!again) {
    LoadPictures();
    MakeRecords();
  }
  // Every square empty, its record bound to side 1's sprite as a king heading up.
  field->Rows = 8;
  field->Columns = 8;
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column) PlacePiece(column, row, 0, 1, 1);
  if (board == kBoardSixByFive) {
    field->Rows = 6;
    field->Columns = 5;
  }
  PlaceSetup();
  pieceCounts[0] = pieceCounts[1] = 0;
  for (int row = 0; row < Rows(); ++row)
    for (int column = 0; column < Columns(); ++column) {
      const int value = Square(column, row);
      if (value == 1 || value == 2) ++pieceCounts[value == 2 ? 0 : 1];
    }

  // The board in the middle of its frame (the design rectangle of CheckersLayout.h).
  const HostRect frame = CheckersBoardFrame(board);
  const Sprite& picture = board == kBoardSixByFive ? board6Sprite : board8Sprite;
  const int pictureWidth = picture.width > 0 ? picture.width : Columns() * squareSize;
  const int pictureHeight = picture.height > 0 ? picture.height : Rows() * squareSize;
  boardX = frame.left + (frame.right - frame.left - pictureWidth) / 2 + kCheckersPictureLeft;
  boardY = frame.top + (frame.bottom - frame.top - pictureHeight) / 2 +
           (board == kBoardSixByFive ? kCheckersPictureUp6 : kCheckersPictureUp8);

  ClearPath(0);
  movingPiece = nullptr;
  sideToMove = random() % 2 + 1;
  selection = 0;
  captured[0] = captured[1] = 0;
  fullMoves = halfMove = 0;
  gameOver = 0;
  rulesOpen = timerPaused = 0;
  searchFlag = 1;
  turnTimer = 0.0f;
  decided = 0;
  decidedSeconds = 0.0f;
  if (ComputerPlays(sideToMove) && !ComputerMove()) sideToMove = -(3 - sideToMove);
  for (auto& marks : lastMoves) std::fill(std::begin(marks), std::end(marks), -1);
  WriteLog("checkers: new game, set-up %d on the %s board, side %d first", setup,
           board == kBoardSixByFive ? "6 x 5" : "8 x 8", sideToMove > 0 ? sideToMove : -sideToMove);
}

const char* CheckersSideName(int side) { return side == 2 ? "Crimson" : "Ivory"; }
