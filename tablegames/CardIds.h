// Card ids: which card of the pack each id names, and the special cards that are never dealt.
//
// The 52 playing cards have ids 0..51 = 13 x sheet row + sheet column of the card sheet
// (CardPictures.h): column 0 is the ace, column c >= 1 the rank c + 1. The sheet rows hold the
// suits 2, 0, 1, 3 in that order. Ids 52..55 are the card back, the selection marker, the red
// refused-drop marker and the grey empty-pile picture.
//
// Ranks run 2..14 with the ace as 14; suits 0..3, where suits 0 and 1 share one colour (red) and
// suits 2 and 3 the other (black). Every colour rule of the card games pairs them so.
#pragma once

constexpr int kPlayingCards = 52;
constexpr int kCardCount = 56;
constexpr int kCardBack = 52;
constexpr int kCardMarker = 53;
constexpr int kCardRefused = 54;
constexpr int kCardEmptyPile = 55;

constexpr int kAceRank = 14;
constexpr int kKingRank = 13;
constexpr int kRanksPerSuit = 13;
constexpr int kSuitCount = 4;

// The suit of each row of the card sheet's first four rows.
constexpr int kSheetRowSuits[kSuitCount] = {2, 0, 1, 3};

// 1 for an id that names one of the 56 card records (0..55), else 0. Every id that indexes the card
// table's cards passes this first: ids come from hands, piles and, later, save files.
inline int ValidCardId(int id) { return id >= 0 && id < kCardCount; }
inline int PlayingCardId(int id) { return id >= 0 && id < kPlayingCards; }

// The rank (2..14) and suit (0..3) of a playing card id; 0 and -1 for any other id.
int CardRankOfId(int id);
int CardSuitOfId(int id);
// The id of the playing card of that rank (2..14) and suit (0..3); -1 when there is none.
int CardIdOf(int rank, int suit);
// 0 for the red suits 0 and 1, 1 for the black suits 2 and 3.
inline int SuitColour(int suit) { return suit >= 2 ? 1 : 0; }
// The rank counted with the ace as 1, for the rules that build from the ace up.
inline int AceLowRank(int rank) { return rank == kAceRank ? 1 : rank; }
