/*
 * Holds one constant table that pairs each match variant number with a help topic and up to two
 * short lines, and looks entries up either by variant number or by position. Nothing is built or
 * changed at run time, so the calls need no order and the references handed out stay valid for the
 * whole run. The first row doubles as the answer for unknown numbers and bad positions, so both
 * lookups give a real entry.
 */
#include "MatchVariantHelp.h"

#include "HelpBox.h"

namespace {

// clang-format off
constexpr MatchVariantHelp kVariantHelp[] = {
  // The player's own game.
  {0, kTopicOpenMatch, {"Your seats and options,", "as the options page sets."}},
  {1, kTopicOpenMatch, {"Your seats and options,", "as the options page sets."}},
  {5, kTopicOpenMatch, {"Your options and weights", "on the standard rules."}},
  // One player, one piece.
  {6, kTopicOnePlayer, {"Cell steps, ten columns.", nullptr}},
  {10, kTopicOnePlayer, {"Eight columns, fast.", nullptr}},
  {27, kTopicOnePlayer, {"Shapes come from a bag.", nullptr}},
  {29, kTopicOnePlayer, {"A tower: loose cells fall.", nullptr}},
  {100, kTopicOnePlayer, {"A deep well, a slow rise.", nullptr}},
  {10001, kTopicOnePlayer, {"Top-outs clear, play on.", nullptr}},
  {9, kTopicShowcase, {nullptr, nullptr}},
  // Helper pieces and copies.
  {2, kTopicHelpers, {"A 28-row well.", "Helpers: often long bars."}},
  {3, kTopicHelpers, {"A deep well: 48 rows.", "Helpers of any shape."}},
  {4, kTopicHelpers, {"A deep well: 48 rows.", "Helpers copy your piece."}},
  {12, kTopicHelpers, {"Two seats, 48 rows.", "A second seat plays too."}},
  {18, kTopicHelpers, {"Two seats, 48 rows.", "A second seat plays too."}},
  {28, kTopicHelpers, {"A tower of 38 rows.", "Helpers copy your piece."}},
  // Several seats in one well.
  {7, kTopicSharedWell, {"Two seats in a tower.", "The view follows play."}},
  {8, kTopicSharedWell, {"Four seats in a tower.", "A top-out clears 14 rows."}},
  {11, kTopicSharedWell, {"Four seats, 20 columns.", "The sides wrap round."}},
  {13, kTopicSharedWell, {"Three seats, 48 rows.", "Loose cells fall down."}},
  {14, kTopicSharedWell, {"Three seats, 48 rows.", "Loose cells fall down."}},
  {15, kTopicSharedWell, {"Four seats in a tower.", "Turns pass other pieces."}},
  {16, kTopicSharedWell, {"Four seats in a tower.", "All get the same pieces."}},
  {17, kTopicSharedWell, {"Two seats, 48 rows.", "Long bars come often."}},
  {19, kTopicSharedWell, {"Four seats, 48 rows.", "Fast start, faster rise."}},
  {20, kTopicSharedWell, {"Two seats, no wrap.", "Both get the same pieces."}},
  {31, kTopicVersus, {nullptr, nullptr}},
  {32, kTopicSharedWell, {"Four seats in a tower.", "Computers keep one pace."}},
  // Turn rounds.
  {21, kTopicTurnRounds, {"Bars come often; 38 rows.", nullptr}},
  {22, kTopicTurnRounds, {"Fast start, faster rise.", nullptr}},
  {23, kTopicTurnRounds, {"Helpers fill your rows.", nullptr}},
  {25, kTopicTurnRounds, {"Four seats, a computer.", nullptr}},
  {26, kTopicTurnRounds, {"You and a computer.", nullptr}},
  {33, kTopicTurnRounds, {"A tower; computers too.", nullptr}},
  {36, kTopicTurnRounds, {"All get the same piece.", nullptr}},
  // One player steering several pieces: Space passes control.
  {24, kTopicManyPieces, {"Two pieces, both yours.", "The standard well."}},
  {30, kTopicManyPieces, {"Four pieces, all yours.", "Loose cells fall down."}},
  {34, kTopicManyPieces, {"Four pieces, all yours.", "Pieces come in pairs."}},
  {35, kTopicManyPieces, {"Four pieces in a tower.", "Pieces come in pairs."}},
  {37, kTopicManyPieces, {"Four pieces, all yours.", "New pieces wait for room."}},
};
// clang-format on

}  // namespace

// The search goes by the variant field and not by position, because the rows are grouped by topic:
// the third row holds variant 5, not variant 2.
const MatchVariantHelp& VariantHelp(int variant) {
  // The first match wins, so a second row with the same number would be reachable only through
  // VariantHelpAt.
  for (const MatchVariantHelp& entry : kVariantHelp)
    if (entry.variant == variant) return entry;
  // Depends on the Open Match row staying first: another row moved to the top would become the
  // help of every unlisted number, such as 38.
  return kVariantHelp[0];
}

// The count comes from the array itself, so a new row needs no change here.
int VariantHelpCount() { return static_cast<int>(sizeof kVariantHelp / sizeof kVariantHelp[0]); }

const MatchVariantHelp& VariantHelpAt(int index) {
  // A bad position gives the first row, so a loop must stop at VariantHelpCount and not wait for
  // an end mark.
  if (index < 0 || index >= VariantHelpCount()) return kVariantHelp[0];
  return kVariantHelp[index];
}
