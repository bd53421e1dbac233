// The card table: the one object on which every card game, the custom tables, the table designer
// and dominoes live. It owns the 56 cards with their pictures, the 160 rule-driven piles and 10
// work piles, 10 flight hands, the stored table layout, the deck and the shoe, the table
// backgrounds and the dominoes board.
//
// The start-up makes it once on the heap (it is several megabytes), gives it its pointers to the
// game object and the front end, calls LoadCardGraphics once after the game object's graphics and
// ReleaseCardGraphics at shutdown while the display still exists; the screen table calls one of its
// screen routines once a frame. The members' homes: construction and the backgrounds in
// CardTable.cpp; the pictures in CardGraphics.cpp; the deck, the shoe and the deals in CardDeck.cpp;
// the flights in CardFlights.cpp; the classic screens in their own files (Klondike.cpp,
// Calculation.cpp, Pyramid.cpp, BlackHole.cpp, Golf.cpp, FourPileGame.cpp, Blackjack.cpp,
// TrickGame.cpp), on the shared frame of CardScreenFrame.h; the falling-card poker game in
// PokerDrop.cpp, its scoring in PokerDropScoring.cpp.
#pragma once

#include <cstdint>

#include "Card.h"
#include "CardHand.h"
#include "CardIds.h"
#include "CardPile.h"
#include "CustomTableSave.h"
#include "DominoBoard.h"
#include "GamePanels.h"
#include "LineLayout.h"
#include "Sprite.h"
#include "StackSprite.h"
#include "TableLayout.h"
#include "TextLayer.h"

class CGame;
class CFrontEnd;

constexpr int kFlightSlots = 10;
constexpr int kMaxShoeDecks = 8;
constexpr int kShoeCapacity = kMaxShoeDecks * kPlayingCards;  // 416
constexpr int kRankSlots = 15;                                 // indexed by rank, 2..14 used
// The shares of the ranks left in the shoe are kept in percent.
constexpr float kShareFactor = 100.0f;

// The divisors of the custom tables' flight speeds: a card of the deal or the gathering flies for
// divisor sixtieths of a second; a click steps the divisor within the floor and the ceiling.
constexpr float kFlightDivisorFloor = 1.0f;
constexpr float kFlightDivisorCeiling = 10.0f;
constexpr float kFlightDivisorStep = 1.0f;
constexpr float kDefaultFlightDivisor = 6.0f;

// The background behind the classic screens' tables, shared by all of them.
enum TableBackgroundStyle {
  kBackgroundTable = 0,  // the table's second background
  kBackgroundPage = 1,   // the game object's page background
  kBackgroundNone = 2,   // no picture (Klondike and Calculation step to it)
};

// The caption of a classic card screen's slot (0..7), as LoadCardGraphics renders it; "" for any
// other slot.
const char* CardCaption(int slot);

// The random numbers of the shuffles: GameRandom, unless a test puts a fixed sequence in its place
// (null puts GameRandom back). Draws are 0..32767.
typedef int (*CardRandomSource)();
void SetCardRandom(CardRandomSource source);
int CardRandom();

class CCardTable {
 public:
  // Builds the dominoes board, the piles, the line layout, the text layer, the flight hands and the
  // cards in that order; nothing is loaded and nothing is drawn.
  CCardTable();
  virtual ~CCardTable();
  CCardTable(const CCardTable&) = delete;
  CCardTable& operator=(const CCardTable&) = delete;

  // The pictures (CardGraphics.cpp). LoadCardGraphics cuts the 56 card faces from the card sheet
  // (cards 54 and 55 are made card-sized whatever the sheet holds), loads the backgrounds, the pile
  // frame and the dominoes board's pictures, makes g_playfield the card grid (42 x 38 cells at
  // (0, 0)) with the card games' own options, sets up the cards' pieces and the deck stack,
  // publishes the cards and renders the eight card-screen captions into the game object's caption
  // layer. A missing picture is logged and leaves its sprite without a surface: every draw skips
  // it. Loading again releases the pictures of the load before.
  void LoadCardGraphics();
  void ReleaseCardGraphics();
  // The table background or the second background stretched over the whole screen, opaque.
  void DrawTableBackground();
  void DrawBackdrop();
  // The game object's main text layer, which the screens write with; null without a game.
  CTextLayer* MainText();
  // The text at the design point (x, y) in design size `size`, style 1, in the colour given (each
  // scaled by g_uiScale and truncated); nothing without a game.
  void DrawDesignText(const char* text, float designX, float designY, int size, int colour);
  // The card back's picture (card 52's face sprite), which the stacks draw.
  const Sprite* CardBackPicture() const { return &cardFaces[kCardBack]; }

  // The deck and the shoe (CardDeck.cpp). Every count from outside is bounded: the shoe holds 1 to
  // 8 decks, a hand 52 cards and a pile 416; a deal that has no room deals nothing and returns 0.
  // A new deck order of the 52 cards (drawn without replacement), next card 0, every card face up,
  // the display type of cards 0..53 and the display size flag set from `fullSize`.
  void ShuffleDeck(int fullSize);
  // A shoe of `decks` (clamped to 1..8) decks in a new order, all face up; next card 0; the rank
  // tallies cleared and the shares reset; the cards' display as ShuffleDeck. 1.
  int ShuffleShoe(int decks, int fullSize);
  // Shuffles the pile's cards in place, each keeping its shoe position (and so its face). 1.
  int ShufflePile(CCardPile* pile);
  // The next deck card: 1 with its id, or 0 when all 52 are dealt (nothing changed).
  int NextDeckCard(int* out);
  // The deck cards not dealt yet, 0..52.
  int DeckCardsLeft() const;
  // Appends the next deck card to the hand and places its piece there on the card grid: 1, or 0
  // when all 52 are dealt or the hand is full (nothing changed).
  int DealDeckCardToHand(CCardHand* hand);
  // Takes the undealt card of that rank and suit: it moves to the next place of the deck order,
  // `out` receives it and the next card advances. Returns 1 whether or not the card was found; when
  // it was not (already dealt), `out` and the deck are left as they were, so a caller that must know
  // presets `out` to -1.
  int TakeDeckCard(int* out, int rank, int suit);
  // Appends the next shoe card, or the first undealt card of that rank (and suit; -1 any) swapped
  // into the next place, to the pile, with its shoe position; face down when asked. Counts the
  // card's rank; after a card that was not chosen the shares of the ranks left are computed again
  // (0 once the shoe is empty). 0 when the shoe is empty or the pile full, else 1.
  int DealShoeCardToPile(CCardPile* pile, int faceDown, int rank, int suit);
  // Blackjack's deal: the shoe card at the next place to the end of the hand, with its shoe
  // position, counted and the shares computed again as DealShoeCardToPile does; face down when
  // asked. 0 when the shoe is empty or the hand full (nothing changed), else 1.
  int DealShoeCardToHand(CCardHand* hand, int faceDown);
  // Blackjack's panel of the shoe (Blackjack.cpp): nothing while flag is non-zero; with 0 the cards
  // of each rank left in the shoe and their shares, drawn over the table.
  void DrawShoeStatistics(int flag);

  // The flights (CardFlights.cpp): cards first..count - 1 of the source leave it in the first free
  // flight hand, which glides from the source's drawn position to the target and lands them at its
  // end; without a free slot they move at once. 1.
  int StartCardFlight(CCardHand* source, CCardHand* target, int first);
  // Moves and draws every flight in slot order and lands those that arrived. 1.
  int UpdateCardFlights();
  // Takes back every flight bound for the target: its cards leave the table's flights and the slot
  // is free (a new deal that shuffles them again must not have them land a second time). 1.
  int CancelCardFlights(const CCardHand* target);

  // The custom tables' engine, which the custom-table player, Gin Rummy and the designer build on:
  // drawing and framing piles (CardPileDraw.cpp), the table built from its layout (TableSetup.cpp),
  // the pile rules and gap closing (PileRules.cpp), the deal and the gathering (TableAnimation.cpp).
  // Piles are addressed by index (0..159, the live ones below layout.pileCount) or, for the work
  // piles, by pointer; an index outside the live piles is refused (0) or skipped.
  //
  // Draws the pile at its place and measures its extent (design units): an empty pile as the
  // empty-pile card (card 55), an unfanned pile as a stack of all its cards with the top card on
  // it, a fanned pile as a stack of at most 25 backs under its fanned top (values[0]) and then its
  // cards a fan step apart (half after a face-down card). `selected` (-1 none) gets the marker,
  // red (card 54) when `red` is set, else card 53; an empty pile shows the red marker when `red` is
  // set; `skip` draws nothing but that marker; `allFaceDown` 1 shows every card's back. 1.
  int DrawPile(CCardPile* pile, int selected, int skip, int red, int allFaceDown);
  // The pile frame stretched around each live pile that has a frame and takes part in play, its
  // margins values[5] and values[4] (0 for an empty pile); a frame with no pixels left is skipped. 1.
  int DrawPileMarkers();
  // 1 for a live pile that takes no part in play: the layout closes gaps and the pile is a normal
  // pile at or after the first empty normal pile of its run of normal piles (the pile whose cards
  // the first work pile carries does not count as empty). Other piles, and every pile while gaps
  // are not closed, take part.
  int PileOutOfPlay(int index) const;
  // The live piles: the layout's pile count within 0..160.
  int LivePileCount() const { return layout.pileCount < 0 ? 0 : layout.pileCount > kTablePiles ? kTablePiles : layout.pileCount; }

  // Copies definition `index` into that pile and empties it: place, type, fan, face-up count,
  // covered check, the spare words and values [0..19]; fanned, unfanned when it has no fan; its
  // stack shows card backs and its empty picture is card 55.
  void CopyPileDefinition(int index);
  // Builds the table from the layout in memory: mode 0 play with the animated deal, 1 the
  // designer's (a 4-deck shoe, every pile's deal made at once, nothing on the stock), 2 play with
  // the deal made at once. Clears the redeal and refill counters; a new shoe of the layout's decks
  // (1..8); the live piles from their definitions, the others and the work piles emptied; the
  // gathering pile (the last of type 2) and the dealing pile (the last stock), -1 when there is none;
  // each pile's preset card face up, then, when dealing at once (mode 1 or 2, or no stock), each
  // pile's deal count (at most 416, fewer when the shoe runs out), the cards below its face-up
  // count face down unless it is the stock; outside mode 1 the rest of the shoe face down on the
  // stock, or on pile 0 when there is none.
  void SetupFromLayout(int mode);
  // The cards pile `index` is dealt: its definition's deal count within 0..416; 0 for a pile that is
  // not live.
  int DealTarget(int index) const;

  // The pile rules (PileRules.cpp); their rule words are TableLayout.h's PileRule.
  // 1 when cards first..count - 1 may be lifted from pile `pile` as its rules say: their number
  // within [fewest, most] lifted (most -1: 416; -2: the free-cell limit (c + 1) x 2^e, c the empty
  // normal piles of capacity 1, e the other empty normal piles); the run suit rule; and, when the
  // pile has a build step, each card standing to the one before as its direction says.
  int CanMoveRun(int pile, int first);
  // The ranks one build step above and below `rank` for pile `pile` (wrapping round from the ace
  // to 2 under ace mode 2). 0.
  int RankNeighbours(int pile, int rank, int* up, int* down) const;
  // 1 when the cards of `dragged` may go onto pile `target`: back onto their source always; else as
  // the judge's rules say (the target, or the pile judgeDistance places before it, which is then
  // remembered in judgePile; judgePile is -1 after every other call): capacity, source rule, series,
  // run length, a face-down top, and for an empty judge its empty-pile rank, else the rank rule
  // and the suit rule (either of them under the either-rule).
  int CanDropOn(const CCardPile& dragged, int target);
  // The gap to close: the last empty normal pile before a pile with cards in the same run of
  // normal piles, or -1.
  int FindPileGap() const;
  // Moves the cards of each following normal pile of the run down one place, from the gap on. 0.
  int ClosePileGap(int gap);
  // Finds and closes gaps until none is left (a bounded number of rounds). The rounds made.
  int CloseAllPileGaps();
  // All the source's cards to the end of the target, in order, their faces kept: 1, or 0 when the
  // target has no room (nothing moves).
  int MoveAllCards(CCardPile* source, CCardPile* target);

  // The animations (TableAnimation.cpp), one frame each. A left click makes them faster, a right
  // click slower. The deal gives each live pile its deal count from the stock through the first work
  // pile: 1 while dealing, 0 once every pile holds its deal count or the stock is empty and nothing
  // is in flight. The gathering flies cards of the other piles one at a time to pile `target`: with
  // `rank` 0 their top cards, else every card of that rank (1 or 14 the ace), the topmost first,
  // the cards above it closing up; in mode 1 the kept-out piles keep theirs. 1 while gathering, 0
  // when no card is left to gather, or at once for a target outside the live piles.
  int AnimateInitialDeal();
  int AnimateGatherToPile(int target, int rank, int mode);

  // The trick game's hand helpers (TrickGameHands.cpp), which the falling-card poker game shares.
  // Orders ids[first .. first + count - 1] so that their ranks (key 0) or suits (key 1) descend,
  // read from `cardArray`; any other key leaves them. Returns count.
  int SortHandRange(const CCard* cardArray, int first, int count, int32_t* ids, int key);
  // Moves entry i of the n entries to the end, those after it one place down; the caller lowers its
  // count. RemoveFloatEntry does the same to floats, truncating the value it moves to the end.
  // Nothing for an i outside 0..n - 1.
  void RemoveHandEntry(int32_t* ids, int n, int i);
  void RemoveFloatEntry(float* values, int n, int i);
  // Card k of the hand at grid row `row`, column k + 2, moved right by 10 design units for each
  // card before it: the cards lie 30 design units apart from x 40.
  void LayOutHandRow(const int32_t* ids, int count, int row);
  // The index of the card the computer plays, or -1: eligible are the cards of `suit` (any for -1)
  // not of `excludedSuit` (none for -1); mode 1 the highest, mode 0 the lowest above `rankToBeat`,
  // the first found on a tie. Any other mode finds none.
  int ChooseTrickCard(const int32_t* ids, int count, int suit, int mode, int rankToBeat, int excludedSuit);

  // The falling-card poker game's scoring (PokerDropScoring.cpp): one step of pokerPhase on the five
  // column hands. 0 nothing found (scoring ends), 1 stay in or enter the flash-and-remove phase, 2
  // scan again.
  int ScorePokerGrid(CCardHand* columns);

  // The classic card screens: one frame each, or with reset != 0 only their state cleared.
  int RunKlondike(int reset);
  // The dominoes screen (DominoScreen.h): one frame; 1 stay, 0 leave, -1 leave for the help box.
  int RunDominoes();
  int RunCalculation(int reset);
  int RunPyramid(int reset);
  int RunBlackHole(int reset);
  int RunGolf(int reset);
  int RunFourPileGame(int reset);
  // Calculation's walk along a building sequence from `start` in steps of `step` (ranks 2..14, a
  // sum above 14 less 13): the additions made before the one that gives `target`, or 30 when the
  // walk reaches the king (13) first, starts on it or makes 13 additions.
  static int CalcStepsFromTo(int start, int step, int target);
  int RunBlackjack(int reset);
  int RunTrickGame(int reset);
  // The falling-card poker game: the same call shape, but no frame of its own (PokerDrop.h).
  int RunPokerDrop(int reset);
  // The flight of the first work pile toward pile `target` (a live pile): it leaves from the
  // design place (fromX, fromY) and arrives in `divisor` sixtieths of a second on both axes.
  // FlyWorkPile moves and draws it one frame and lands its cards on the target: 1 in the frame
  // they arrived. The deal, the gathering and Gin Rummy's computer move cards so.
  void LaunchFlight(int fromX, int fromY, int target, float divisor);
  int FlyWorkPile();

  // Saving a custom-table game (TableSaving.cpp). CaptureTableSave writes the live piles and the
  // shoe into `save`, every other pile image empty; the cards of the first work pile are saved on
  // the pile they are going to (`returnPile`, else their source), so no card is lost. 0 (nothing
  // written) when the table has more live piles than a save holds. RestoreTableSave takes a save
  // only when it belongs to the loaded table: every shoe position of its shoe exactly once on the
  // live piles, each card the shoe's card there, card ids and face flags valid, each pile of the
  // layout's type (a normal pile may have become kept out by its inherit lock) and in range. Then
  // the live piles take everything but their run-time parts, the other piles and the work piles
  // are emptied and the whole shoe counts as dealt: 1. Otherwise 0 with the reason in `reason`,
  // and nothing changed.
  int CaptureTableSave(CustomTableSave* save, int returnPile) const;
  int RestoreTableSave(const CustomTableSave& save, char* reason, size_t size);

  // Gin Rummy's hands (GinRummyRules.cpp). Card values: the ace 1, 2 to 10 their rank, the
  // pictures 10; the keep weights are indexed (rank - 1) x 4 + suit with the ace as rank 1.
  // The least deadwood the hand can keep, over every choice of disjoint melds (sets of three or
  // four of a rank, runs of three or more of a suit, the ace low), into `total` and `count`; with
  // `adjust` each deadwood card's keep weight drops by the neighbour weight. 1 when the total is
  // below 10 (the hand may knock).
  int GinFindMelds(const CCardPile& hand, int* total, int* count, int adjust);
  // The keep weights from the hand: each card adds its rank's count to the four cards of its rank
  // and, while its rank is not yet a set, the neighbour weights to its own card and the cards one,
  // two and three ranks away in its suit. 1.
  int GinComputeWeights(const CCardPile& hand);
  // The index of the hand card to discard: the lowest keep weight (truncated), a tie decided by
  // CardRandom among the tied cards; 0 for an empty hand.
  int GinChooseDiscard(const CCardPile& hand);
  // 1 to take the discard of keep weight `weight`: when it outweighs some hand card, or, matching
  // the weakest, one time in five (CardRandom() % 5 == 0); else 0.
  int GinTakeDiscard(const CCardPile& hand, float weight);
  // The keep weight of a card id; 0 for an id that is no playing card.
  float GinKeepWeight(int id) const;

  // The custom-table player (CustomTable.cpp) and Gin Rummy (GinRummy.cpp): mode 0 a frame, 1 a
  // frame of a freshly loaded game (dealt at once), 2 reset; 1 to stay, 0 to leave.
  int RunCustomTable(int mode);
  int RunGinRummy(int mode);
  // The table designer (TableDesigner.h): one frame; 1 to stay, 0 after Escape or a save (then
  // g_nextScreen is 200). `pathFlag` 0 saves into the layouts folder, any other value into the folder
  // of g_layoutPathTexts[g_layoutPathTextIndex].
  int RunTableDesigner(int pathFlag);
  // A still picture of the card game of screen code `mode` (CardPreview.cpp): a few of its frames
  // run into the back buffer with the player's input put aside, its drawing rectangle copied into
  // the same rectangle of `target` (which must cover it; a smaller one is left alone), then the game
  // reset so that its next visit deals afresh. A mode that is no card game copies the back buffer
  // as it stands. 1.
  int RenderModePreview(int mode, HostSurface* target);

  CDominoBoard dominoBoard;
  // The table words.
  int32_t dealCursor;
  int32_t dealFlightTarget;
  int32_t addPilesState;
  int32_t spareWord;
  int32_t dealingPile;  // -1 when the layout has no dealing pile
  float flightSpeedX, flightSpeedY;
  int32_t judgePile;    // the pile that judged the last drop; -1 when it was the target itself
  int32_t designerLoadRequest;
  TableLayout layout;
  CCardPile piles[kTablePiles];
  CCardPile workPiles[kWorkPiles];
  Sprite tableBackground;     // 800 x 600
  Sprite pileFrame;           // 512 x 512
  Sprite dominoesBackground;  // 800 x 600
  CLineLayout lineLayout;
  CTextLayer textLayer;       // built and destroyed with the table; the screens write with the game's
  CCardHand flightHands[kFlightSlots];
  CCardHand* flightTargets[kFlightSlots];  // null: the slot is free
  CCard cards[kCardCount];
  int32_t deckOrder[kPlayingCards];
  int32_t gatheringPile;
  int32_t refillCounters[kTablePiles];
  int32_t shoeFaceUp[kShoeCapacity];
  int32_t shoeOrder[kShoeCapacity];
  int32_t rankTally[kRankSlots];
  float rankShare[kRankSlots];
  int32_t shoeDecks;
  int32_t dealCounts[kRankSlots][kTablePiles];
  int32_t shoeSize;
  int32_t backgroundStyle;  // TableBackgroundStyle
  float screenTimer;
  Sprite secondBackground;  // 800 x 600
  // The falling-card poker game's words: its scoring phase (0 none, 1 scan the grid, 2 flash and
  // remove), its pause, and its nine hand counters.
  int32_t pokerPhase;
  int32_t pokerPaused;
  int32_t pokerCounters[kScoreCounters];
  int32_t nextCard;         // the next deck or shoe place to deal
  CStackSprite deckStack;
  // The custom tables' words: the redeals made since the layout was set up, and the divisors of the
  // deal's and the gathering's flight speeds (1..10, larger is slower).
  int32_t redealCount;
  float dealDivisor, gatherDivisor;
  // Gin Rummy's words: the computer's keep weights and the two players' totals.
  float ginKeepWeights[kPlayingCards];
  int32_t ginComputerTotal, ginPlayerTotal;
  CGame* game;
  CFrontEnd* frontEnd;
  // The dominoes set-up page's five words (DominoesSetup.h), which the dominoes screen takes while
  // their changed word is set; null: dominoes keeps the set-up it has.
  int32_t* dominoesSetup;
  // The 56 card pictures (one frame each, a card's size at the display's scale): the cards' pieces
  // draw them and the stacks draw the back.
  Sprite cardFaces[kCardCount];

 private:
  void PlaceOnGrid(CCard& card, float x, float y, int count);
  // Draws the card at a design place of the custom tables.
  void DrawCardAtPlace(int id, int placeX, int placeY);
  // The animations' parts (TableAnimation.cpp).
  void DrawLivePiles();
  void TurnStockToNewRank(int pile);
  void SetCardDisplay(int fullSize);
  void RecountShares();
};
