// Playing a rule-driven table: what the custom-table player and Gin Rummy share. The player lifts
// runs off the piles with the mouse, carries them, drops or throws them onto piles as the piles'
// rules allow, and cards let go where they are not taken glide home, dropping on any pile on the
// way that takes them. The deal, the gathering of the gather rank and the regathering for a redeal
// run between the plays (RunDealing).
//
// The cards in the pointer's hand or in flight are always in the table's first work pile, which
// remembers the pile they came from (source) and the pile they go back to (returnPile); so every
// card of the table lies on a live pile or in the work pile, once.
//
// Units: piles are placed in design units (CardPile.h); the pointer's place and movement are turned
// into design units here, its movement per sixtieth of a second, the unit of the pile glide.
#pragma once

#include <functional>

class CCardTable;

// The play states of a table screen.
enum TablePlayState {
  kPlayDealing = 0,
  kPlayPlaying = 2,
  kPlayGatheringRank = 3,
  kPlayRegathering = 4,
  kPlayPausePanel = 10,
  kPlayPileTexts = 15,
};

// How the first work pile moves while nobody carries it.
enum WorkFlight {
  kFlightHome = 0,     // glides home to its return pile, dropping on a pile that takes it on the way
  kFlightSending = 1,  // a drop action sends it to the gathering pile; it drops nowhere on the way
  kFlightDealt = 2,    // flies straight to the table's flight target (CCardTable::FlyWorkPile)
};

// What one screen changes in the shared play.
struct TablePlayStyle {
  int faceDownPile = -1;  // a pile drawn with every card's back showing (Gin's computer hand)
  // 1: a lift takes one card (the whole pile when its values[9] is set) and every drop is an
  // insertion without a rule test (Gin); 0: the custom table's lifts and drops.
  int oneCardLifts = 0;
  std::function<int(int pile)> mayLift;  // null: every pile may give cards
  std::function<int(int pile)> mayDrop;  // null: every pile may take cards
};

// What happened in a frame of play.
struct TablePlayEvents {
  int stockClicked = 0;  // the stock was clicked (the click is taken; the screen deals)
  int liftedFrom = -1;   // the pile cards were lifted from
  int landedOn = -1;     // the pile the carried cards were dropped or inserted on
  int cameHome = -1;     // the pile cards in flight joined (their return pile or the flight target)
};

// The thrown velocity (design units per sixtieth of a second) shaped as the design throws cards:
// a short flick becomes a throw of 14, nothing flies faster than 45. vx first: 2..9 becomes 14 when
// |vy| < 7, -9..-2 becomes -14 when |vy| < 5, |vx| is capped at 45; then, when the shaped |vx| is
// below 7, vy 2..9 becomes 14 and -9..-2 becomes -14; |vy| is capped at 45.
void ShapeThrow(float* vx, float* vy);

// The restart of a table screen: Shift+R pressed (the new-key latch set) or the restart command 100
// left in g_nextScreen. 1 when either asks for it; the command becomes -1, the latch 0.
int TakeRestartCommand();
// While a table screen shows why it must leave (its table could not be read): 1 to stay another
// frame, 0 once `seconds` have passed on `timer` or Escape or a click (which it takes) asks to go.
int StayForMessage(float* timer, float seconds);

class CTablePlay {
 public:
  // Nothing carried, nothing marked, the deal to come.
  void Reset();
  // Once a frame: the pointer's movement since the last frame (none on the first).
  void TrackPointer();
  // After CCardTable::SetupFromLayout: play at once when the table was dealt at once (or has no
  // stock), else the animated deal.
  void Begin(CCardTable& table, int dealtAtOnce);
  // One frame of the deal (state 0), the gathering of the gather rank (3) or the regathering for a
  // redeal (4, after which the stock is shuffled and dealt again). 1 in the frame the animated
  // deal ended.
  int RunDealing(CCardTable& table);
  // One frame of play (state 2): the targets, the table drawn with its markers, a click on the
  // stock or a lift, the carried cards following the pointer, their release, and the cards in
  // flight gliding home (or to the gathering pile, or to the flight target).
  TablePlayEvents Play(CCardTable& table, const TablePlayStyle& style);

  // The custom table's stock click: with the stock empty and a redeal left, one redeal (state 4);
  // otherwise each receiving pile (values[1] cards a click) in turn gets that many cards off the
  // stock face up (with one pile a click, only the first empty one), or, the stock being empty,
  // gives its cards back to it face down, top card first, while its refill limit allows. 1 when a
  // redeal began.
  int ClickStock(CCardTable& table);
  // The parts of play, for the screens and the tests. Lift: cards `first`.. of pile `pile` (the one
  // card `first` alone with `oneCard`) into the work pile, face up, carried from the hit card's
  // place. DropOn: the carried cards onto pile `pile` by its drop action (joining it, or sent on
  // to the gathering pile with the card they land on), its inherit lock when `accepted` and the
  // judge was kept out, then the gaps closed. InsertOn: the carried card into the pile just above
  // card `below` (-1 at its bottom), without a rule test.
  int Lift(CCardTable& table, int pile, int first, int oneCard);
  void DropOn(CCardTable& table, int pile, int accepted);
  void InsertOn(CCardTable& table, int pile, int below);
  // The hovered pile (nothing in flight) or the drop target (the pile the cards in flight cover
  // most) for this frame.
  void FindTargets(CCardTable& table, const TablePlayStyle& style);
  // The marker frames and the live piles, with the hover and drop markers.
  void DrawTable(CCardTable& table, const TablePlayStyle& style);
  // 1 while cards are carried or in flight.
  int CardsMoving(const CCardTable& table) const;
  // After a saved game was loaded: play, nothing carried.
  void AfterLoad();

  int state = kPlayDealing;
  int hoverPile = -1, hoverCard = -1;
  int dropTarget = -1, dropCard = -1;
  int carried = 0;     // the work pile follows the pointer
  int singleCard = 0;  // the carried card is inserted, not dropped
  int returnPile = -1;
  int flight = kFlightHome;
  float grabX = 0.0f, grabY = 0.0f;  // the work pile's corner less the pointer, design units
  float moveX = 0.0f, moveY = 0.0f;  // the pointer's last movement, design units per sixtieth
  int lastPointerX = 0, lastPointerY = 0, pointerSeen = 0;

 private:
  void Release(CCardTable& table, const TablePlayStyle& style, TablePlayEvents* events);
  void FlyOrGlide(CCardTable& table, const TablePlayStyle& style, TablePlayEvents* events);
  void SendToGathering(CCardTable& table);
  int Covered(const CCardTable& table, int pile) const;
  static int Allows(const std::function<int(int)>& rule, int pile) { return !rule || rule(pile); }
};
