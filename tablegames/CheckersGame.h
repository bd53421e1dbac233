// Checkers (draughts) on the main playfield's grid, with a computer opponent.
//
// The board is the falling-block well's grid, reshaped to 8 x 8 or to 6 rows x 5 columns by each
// new game: a square's grid value is 0 (empty), 1 or 2 (the side of the piece on it), and its cell
// record (g_cellSprites) is bound to the piece sprite of that side and keeps two words of this
// game, the crowned flag in ownerA (0 man, 1 king; also the frame shown) and the heading in ownerB
// (1 or 2, read only by the computer's scoring). Side 1 starts at the bottom and its men move up
// (towards row 0), side 2's men move down; kings move both ways. A move is built square by square
// into the move under construction (the path): step record 0 is the start square, each further
// step a landing square, and each capture record a piece jumped. A move is either one plain step
// or a chain of captures; no rule forces a capture, and a man is crowned only when its move ends,
// on the far row.
//
// The game reaches the main playfield and the game object through the match it is given. It is
// made once by the start-up and lives for the whole run; the code that opens the screen sets the
// computer-player count, the set-up and the board and calls NewGame(0) (the first call loads the
// pictures and makes the search's records; later calls with 0 only start a game). The frame loop
// calls Frame once a frame while the checkers screen is current. Main thread only.
//
// The end of a game: a side that is left without a move, that loses its last piece, or that falls
// below the piece threshold (fewer than 4 pieces on 8 x 8, fewer than 2 on 6 x 5) loses. The win is
// counted and shown for kDecidedSeconds, then a new game of the same set-up starts by itself. A
// set-up that gives a side no more pieces than the threshold (set-up 1's lone king against four
// men) has no threshold: it is played to the last piece.
#pragma once

#include <cstdint>

#include "HostSurface.h"
#include "Sprite.h"
#include "SpriteInstance.h"

class CBlockMatch;
class CGame;
class CPlayfield;

constexpr int kCheckersPathSquares = 15;  // a move holds at most this many squares, the start included
constexpr int kCheckersNodes = 20;        // pieces a side the search expands at most
constexpr int kCheckersSlots = 4;         // directions of a node

// The boards (board ids) and the set-ups.
constexpr int kBoardSixByFive = 3;
constexpr int kBoardEightByEight = 4;
constexpr int kSetupShort = 0;       // two rows a side, 8 / 8
constexpr int kSetupLoneKing = 1;    // one king of side 2 against four men of side 1
constexpr int kSetupKings = 2;       // the 6 x 5 board, five kings a side
constexpr int kSetupClassic = 5;     // three rows a side, 12 / 12
constexpr int kSetupHandicap = 6;    // twelve men against eight, side 1's back row crowned

// TestStep's type (vertical direction), kind (horizontal direction) and mode.
constexpr int kStepDown = 1;
constexpr int kStepUp = 2;
constexpr int kStepLeft = 3;
constexpr int kStepRight = 4;
constexpr int kStepByPointer = 0;
constexpr int kStepForSearch = 1;
// TestStep's results.
constexpr int kStepNone = 0;
constexpr int kStepPlain = 1;
constexpr int kStepCapture = 2;

// The selection state besides 0 (nothing picked) and a side (its piece picked).
constexpr int kSelectionCommitted = 999;

// Frame's results.
constexpr int kCheckersStay = 0;
constexpr int kCheckersHelp = 1;   // menu entry 4
constexpr int kCheckersLeave = 2;  // menu entry 6

// A decided game is shown this long before the next one starts.
constexpr float kDecidedSeconds = 2.0f;

// One square of the move under construction: the board square and its corner on the screen.
struct CheckersStep {
  int32_t column, row;
  int32_t x, y;
};
// One piece the move jumps.
struct CheckersCapture {
  int32_t column, row;
};

// A candidate move of the search, on the heap: its own copy of the path and the marks, laid out as
// the game's. kind is 0 in a fresh record and 1 once it has held a move; a direction without a
// move sets score 0 and leaves kind, so a record describes a move only with kind 1 and score > 0.
struct CheckersMove {
  CheckersStep* steps;
  CheckersCapture* captures;
  int32_t* pathMarks;
  int32_t* captureMarks;
  int32_t score;
  int32_t kind;
  int32_t counterValue;
};

// A node's slots, one per direction.
constexpr int kSlotUpRight = 0;
constexpr int kSlotUpLeft = 1;
constexpr int kSlotDownRight = 2;
constexpr int kSlotDownLeft = 3;

// One piece's four candidate moves.
struct CheckersMoveNode {
  CheckersMove* moves[kCheckersSlots];
  int32_t inUse;
};

class CCheckersGame {
 public:
  // The human side is 1; nothing is loaded or made until the first NewGame.
  CCheckersGame();
  virtual ~CCheckersGame();
  CCheckersGame(const CCheckersGame&) = delete;
  CCheckersGame& operator=(const CCheckersGame&) = delete;

  // One frame of the screen: the board, the side panel with its seven entries, the rules popup, the
  // end of a game and the next one. kCheckersStay, or kCheckersHelp after entry 4 and kCheckersLeave
  // after entry 6. Nothing (kCheckersStay) without a match, a playfield or a game object.
  int Frame();
  // A new game of the current set-up and board (`again` 0 the first call: the pictures and the
  // search's records are made first, once).
  void NewGame(int again);
  // The board and the pieces, with a non-zero `panel` also the panel of buttons and boxes below,
  // and the turn logic, into `surface` (null: the back buffer). 0 when the screen is to be left
  // (Escape held, F2 with a fresh key press, the panel's leave button), else 1.
  int Update(int panel, HostSurface* surface);
  // Extends the path by one diagonal square: kStepDown or kStepUp, kStepLeft or kStepRight, in
  // kStepForSearch mode; in kStepByPointer mode the direction comes from the pointer and the path
  // is also taken back when the pointer returns. kStepNone, kStepPlain or kStepCapture.
  int TestStep(int type, int kind, int mode);
  void DrawBoard(HostSurface* surface);
  void DrawPieces(HostSurface* surface);
  void DrawRules();
  // The pictures' surfaces; at shutdown, while the display exists. A later NewGame(0) loads again.
  void ReleasePictures();

  // The computer opponent (CheckersSearch.cpp). ComputerMove fills the path with the chosen move of
  // the side to move and points movingPiece at its start's cell record: 1; 0, with the path empty,
  // when that side has no move. The board's values and cell records are as they were afterwards.
  int ComputerMove();
  void CollectMoves();
  void ExpandPiece(int column, int row, CheckersMoveNode* node, int depth);
  int CanCaptureAgain();
  int LookAheadReplies();
  int LookAheadCounter();
  int CountOpponents(int type, int column, int row);
  void InitMoveRecord(CheckersMove* record);
  void FreeMoveRecord(CheckersMove* record);
  void InitMoveNode(CheckersMoveNode* node);
  void FreeMoveNode(CheckersMoveNode* node);

  // The board through the playfield (null without one).
  CPlayfield* Field() const;
  CGame* Game() const;
  int Rows() const;
  int Columns() const;
  int OnBoard(int column, int row) const;
  // The square's value and cell record; the caller keeps to the board.
  int32_t& Square(int column, int row);
  SpriteInstance& Cell(int column, int row);
  // Puts a piece of `side` (1 or 2; 0 empties the square) on the square: its value, its cell record
  // bound to that side's sprite, crowned and heading.
  void PlacePiece(int column, int row, int side, int crowned, int heading);
  // The last step record in use (0 while the path holds only the start), and the captures in use.
  int PathEnd() const;
  int CaptureCount() const;
  // Clears the path after the start (keep 1) or all of it, and the capture marks.
  void ClearPath(int keepStart);
  // Pieces the side (1 or 2) has left: its start count less those captured.
  int PiecesLeft(int side) const;
  // 1 when the computer plays the side.
  int ComputerPlays(int side) const;
  // The fewest pieces a side may have before it loses; 1 (play to the last piece) for a set-up
  // that starts a side at or below the usual threshold.
  int PieceThreshold() const;

  int32_t boardX = 0, boardY = 0;  // the board origin: the top-left square's corner, in pixels
  int32_t squareSize = 60;         // pixels; the piece sprites' size
  int32_t sideToMove = 1;          // 1 or 2; -1 or -2 after the side that just moved left the other none
  int32_t selection = 0;           // 0, the side whose piece is picked, or kSelectionCommitted
  int32_t captured[2] = {};        // side 2's pieces captured so far, side 1's
  int32_t fullMoves = 0, halfMove = 0;
  int32_t gameOver = 0;            // 1 or 2: that side took the other's last piece (or the other fell
                                   // below the threshold)
  int32_t wins[2] = {};            // the human side's games won, the other side's
  // Mark i >= 0: step record i, capture record i, is in use (-1 not). While nothing is picked the
  // first path mark holds the hovered square's index (row x columns + column), -1 for none.
  int32_t pathMarks[kCheckersPathSquares] = {};
  int32_t captureMarks[kCheckersPathSquares] = {};
  int32_t pieceCounts[2] = {};     // the pieces side 2 and side 1 started with
  int32_t computerPlayers = 1;     // 0, 1 or 2 sides the computer plays
  int32_t setup = kSetupClassic;
  int32_t board = kBoardEightByEight;
  int32_t humanSide = 1;           // with one computer player, the side the player plays
  int32_t rulesOpen = 0, timerPaused = 0;
  int32_t searchFlag = 1;          // 1 outside a search; within one, 1 when side 2 searches
  CBlockMatch* match = nullptr;
  Sprite pieceSprites[2] = {};     // side 1's and side 2's; frame 0 a man, 1 a king
  Sprite board8Sprite = {};
  Sprite board6Sprite = {};
  Sprite highlightSprite = {};     // one square, filled with the pulsing colour before each draw
  SpriteInstance* movingPiece = nullptr;  // the cell record of the path's start
  CheckersStep steps[kCheckersPathSquares] = {};
  CheckersCapture captures[kCheckersPathSquares] = {};
  // The search's candidates, the opponent's replies and the counter-replies; the best of each ply.
  CheckersMoveNode nodes[3][kCheckersNodes] = {};
  CheckersMove bestReply = {};
  CheckersMove bestCounter = {};
  // Per side (side - 1): the start column and row and the landing column and row of its last move.
  int32_t lastMoves[2][4] = {};

  // The screen's own clocks and switches.
  float turnTimer = 0.0f;          // grows to kTurnThreshold before a side's move goes on
  float highlightRed = 24.0f, highlightBlue = 0.0f;  // the highlight's pulsing colour parts
  int32_t redRising = 1, blueRising = 1;
  int32_t decided = 0;             // the game has ended; the next starts after kDecidedSeconds
  float decidedSeconds = 0.0f;
  int32_t picturesLoaded = 0;
  int32_t recordsMade = 0;
  // The game's random draws, 0..32767 (GameRandom; tests script them).
  int (*random)() = nullptr;

 private:
  // The turn logic of Update (CheckersTurn.cpp).
  void RunTurn();
  void ApplyMove();
  void HoverAndPick(int side);
  // Credits a decided game to the winner.
  void CreditWin(int winner);
  int PanelClick();
  // The search's pieces (CheckersSearch.cpp).
  void ExpandSide(int side, CheckersMoveNode* list, int depth);
  int LookAhead(CheckersMoveNode* list, int depth, CheckersMove* best, int* counterTotal);
  int EvaluateOwnMove(const CheckersMove& move, int slot);
  // Loading (CheckersGame.cpp).
  void LoadPictures();
  void MakeRecords();
  void PlaceSetup();
};

// The side's name on the screen ("Ivory" for side 1, "Crimson" for side 2).
const char* CheckersSideName(int side);
// The search's advance term for a piece d rows on from its side of a board of `rows` rows: 0 for
// d <= 0, else rows - d + 4, or rows / 2 - (rows - d + 4) + 5 where that falls below rows / 2.
int CheckersAdvanceTerm(int rows, int d);
// The heading of the side's men: side 1's head up (1), side 2's down (2).
constexpr int CheckersManHeading(int side) { return side == 1 ? 1 : 2; }
