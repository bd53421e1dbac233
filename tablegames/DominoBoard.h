// The dominoes board: a game of dominoes with the double-six set, living inside the card table for
// the whole run: the 28 tiles with their pictures, up to ten hands, the boneyard, the line of play
// with its open ends, the turn and the running scores. Player 0 is the human, the others are
// computer players.
//
// Positions are pixels of an 800 x 600 layout: the tiles' places, the drop zones and every rule
// that reads them (the line's turns at the board's edges) count in it. Drawing multiplies them by
// g_uiScale, as it cuts the pictures at their design size times g_uiScale, so the whole board shows
// at every display size; input in display pixels is divided back (LayoutFromDisplay).
//
// The rule sets (`variant`): 0 and 3 two open ends, 1 four (the two side arms of the first tile),
// 2 one, in which a double gives its player another move; 4 two ends at which the touching pips
// sum to 7. In 0 to 3 a pip fits an end offering the same pip, and a blank (0) fits anything; 3
// scores only the moves that join two ends, 0, 1, 2 and 4 score the pips left in the hands.
//
// The members' homes: construction, the pictures, the glide and the drop zones here
// (DominoBoard.cpp); the placing of a tile on the line in DominoPlacement.cpp; the computer
// players' move choice in DominoMoveChoice.cpp; the round (the set-up, the deal, drawing, passing,
// the end of a round and its scores) in DominoRound.cpp. The screen that runs it is
// DominoScreen.h.
#pragma once

#include <cstdint>

#include "Sprite.h"

constexpr int kDominoTiles = 28;
constexpr int kDominoPlayers = 10;
constexpr int kDominoEnds = 4;
constexpr int kDominoVariants = 5;
constexpr int kHighestPip = 6;

// The round's states.
enum DominoRoundState { kRoundNew = 0, kRoundPlay = 5, kRoundOver = 6 };

// The layout (800 x 600 pixels): where the first tile lies, the hand's row, and the edges at
// which the line turns.
constexpr int kFirstTileX = 380, kFirstTileY = 290;
constexpr int kDominoHandX = 10, kDominoHandStep = 63, kDominoHandY = 557;
constexpr int kLineTop = 140, kLineBottom = 400, kLineLeft = 120, kLineRight = 640;
// A tile lying across is kTileLongSide x kTileShortSide (DominoPictures.h); its drop zones.
constexpr int kZoneLong = 140, kZoneShort = 100;
// A player holding this many tiles may draw no more.
constexpr int kMaxDrawnHand = 10;
// The glide of a played tile to its place, layout pixels a second.
constexpr float kTileGlideSpeed = 900.0f;

struct DominoEnd {
  int32_t tile;       // the tile at this end
  int32_t pip;        // the pip it offers
  int32_t zoneX, zoneY;  // the drop zone's top-left corner
  int32_t direction;  // 1, 2 along the line (toward the smaller, the larger coordinate); 3 up, 4 down
};

struct DominoTile {
  int32_t x, y;
  int32_t targetX, targetY;
  int32_t a, b;            // the pips, a the smaller
  int32_t pipCopies[8];    // four copies of a and b
  // 0 upright with a at the top, 2 upright with b at the top, 3 across with a on the left, 1 across
  // with b on the left; 1 in a hand.
  int32_t orientation;
  Sprite sideways;         // two frames of 60 x 40: a on the left, b on the left
  Sprite upright;          // two frames of 40 x 60: a at the top, b at the top
};

// The rules of matching: in rule sets 0 to 3 a pip fits the pip p an end offers when they are
// equal or either is a blank; a tile a-b fits when either pip does. In rule set 4 a tile fits when
// a + p or b + p is 7, or it is wild: a + b is 7, or it is the 0-0.
int PipFits(int pip, int p);
int TileFits(int variant, int a, int b, int p);
// A layout coordinate from a display pixel, and back.
int LayoutFromDisplay(int pixels);
int DisplayFromLayout(int layout);

class CDominoBoard {
 public:
  // Variant 4, drawing allowed, 28 tiles in the boneyard, 5 tiles a hand, 3 players; the tiles
  // hold the pips of the double-six set in order (0-0, 0-1, ..., 0-6, 1-1, ..., 6-6); nothing is
  // dealt.
  CDominoBoard();
  virtual ~CDominoBoard();
  CDominoBoard(const CDominoBoard&) = delete;
  CDominoBoard& operator=(const CDominoBoard&) = delete;

  // The pictures (DominoBoard.cpp). LoadTileSprites cuts every tile's upright and sideways pictures,
  // the tile back and the pass/draw button from their sheets at their design size times g_uiScale
  // (a missing sheet is logged and leaves its sprites without a surface: they draw nothing). 1.
  int LoadTileSprites();
  // Releases every picture the board holds (while the display exists).
  void ReleaseSprites();
  // Draws the tile at its position: its back with faceDown, else the picture of its orientation.
  // 1; 0 for an id outside 0..27.
  int DrawTile(int tile, int faceDown);
  // 1 when the tile's two pips are equal.
  int IsDouble(int tile) const;
  // The layout size of the tile as it lies now.
  void TileSize(int tile, int* width, int* height) const;
  // The place of tile j of a hand's row, and every tile of a player's hand laid there, lying
  // across.
  static int HandPlaceX(int place) { return kDominoHandX + kDominoHandStep * place; }
  void LayOutHand(int player);

  // Placing (DominoPlacement.cpp). Plays tile `handIndex` of the current player's hand (-1: the one
  // in chosenTile) onto the line, at end `end` (-1: the human's drop zone or a computer's search);
  // forced 1 plays on the given end whatever its pip and leaves aiPip open (the move choice chose
  // both), -1 is an ordinary play. The first tile opens the line at (380, 290) whatever it is. 1
  // when the tile was played (it is pendingTile, gliding to its place; a move-choice award is added
  // to the player's score now); 0 when not, the board unchanged (a human drop outside every zone
  // also sets chosenTile to -1).
  int PlayTile(int handIndex, int end, int forced);
  // The first end whose drop zone the picture of the chosen tile (the one the human holds)
  // overlaps, or -1.
  int HitTestEnd() const;
  // Moves pendingTile one step toward its target (at least a pixel an axis, stopping exactly on
  // it): 0 once it stands there (or nothing glides), else 1.
  int GlideTile();

  // The move choice (DominoMoveChoice.cpp): the hand place of the tile the current player plays
  // next, considering end `end` (-1 every open end) and hand place `place` (-1 every tile); -1 when
  // no tile fits; -2 for the human in rule sets 0 to 3 when no move joining two ends was found. It
  // writes aiEnd, aiPip, aiBridge and the points the move would earn (pendingAward, for
  // pendingAwardTile), which PlayTile adds when that tile is played.
  int ChooseMove(int end, int place);
  // How many tiles of the current hand carry the pip.
  int FollowUpCount(int pip) const;

  // The round (DominoRound.cpp).
  // The set-up page's choice, each word brought into its range (variant 0..4, draw rule 0 or 1,
  // players 2..10, tiles a hand at least 1 and never more than 28 tiles dealt in all); the scores
  // are cleared and a new round starts.
  void TakeSetup(int setupVariant, int setupDrawRule, int setupTilesPerHand, int setupPlayers);
  // A new round: nothing in use, the line empty, every hand dealt tilesPerHand random tiles and
  // laid on the hand's row; the boneyard holds what was not dealt; the player with the highest
  // double moves first (of equal ones the lowest number; player 0 when nobody holds one). The
  // round is in play.
  void DealRound();
  // A random tile from the boneyard for the player to move, at the next place of the hand's row: 1,
  // or 0 when the boneyard is empty (nothing changed).
  int DrawFromBoneyard();
  // The turn goes to the next player (after the last, player 0).
  void PassTurn();
  int PipTotal(int player) const;
  // The round ends with `player` winning; the pips left in every hand go to the winner's score,
  // except in rule set 3.
  void EndRound(int player);
  // The round ends by pip count: the lowest total wins (the first of equal totals).
  void EndByPipCount();
  // The first player whose hand is empty, or -1.
  int EmptyHandPlayer() const;
  int CanPlay(int player) const;
  // Drawing is allowed, the player holds fewer than 10 tiles and the boneyard holds a tile (the
  // human, who draws by the draw button, needs two).
  int MayDraw(int player) const;
  // No player can play a tile or draw one: the round cannot go on.
  int IsBlocked() const;
  // The player to move is offered the draw button rather than the pass button.
  int DrawButtonShown() const;

  int32_t variant;
  int32_t drawRule;
  int32_t aiPip;
  Sprite tileBack;
  Sprite passButton;      // frame 0 pass, frame 1 draw
  Sprite leaveButton;     // 128 x 50 at (670, 5)
  Sprite scoreStrip;      // 660 x 68
  Sprite scoreSeparator;  // 4 x 69
  int32_t pendingTile;
  int32_t aiEnd;
  int32_t aiBridge;
  int32_t endCursor;
  int32_t winner;
  int32_t scores[kDominoPlayers];
  int32_t highestDouble[kDominoPlayers];
  int32_t boneyard;
  int32_t drawRequest;    // 1 a computer player asks to draw, 2 after the draw
  int32_t tilesPerHand;
  float timer;            // seconds
  DominoEnd ends[kDominoEnds];
  DominoTile tiles[kDominoTiles];
  int32_t endCount;
  int32_t chosenTile;
  int32_t inUse[kDominoTiles];
  int32_t roundState;     // DominoRoundState
  int32_t players;
  int32_t current;
  int32_t hands[kDominoPlayers][kDominoTiles];
  int32_t handSizes[kDominoPlayers];
  int32_t line[kDominoTiles];
  int32_t lineLength;
  // The move choice's two alternation words (0 or 1) and the points of its last choice.
  int32_t firstEndWord;
  int32_t wildTileWord;
  int32_t pendingAward;
  int32_t pendingAwardTile;

 private:
  void OpenLine(int tile);
  int SearchEnd(int a, int b, int cursor);
  void PlaceOnEnd(int tile, int end, int forced, int openPip);
  void TakeFromHand();
  int FreeRandomTile();
};
