// The card tables that ship with the game, written through the game's own layout writer
// (tablegames/TableLayout.h): Gin Rummy's table, and the custom tables of the layouts folder,
// patience games a player knows, laid out as the designer would lay them out.
//
// Between them the custom tables use every kind of rule the layout format has: the free-cell
// limit (FreeCell), two decks (Spider), the gather rank, the judge of a neighbour, the inherit lock
// and redeals (Gaps), one pile a click, closing gaps, the source and either rules and whole-pile
// lifts (Accordion), the three drop actions (Aces Up, Golf, Pyramid), the covered check and the
// sum rule (Pyramid), the rank fixed by the deal and wrapping ranks (Canfield), preset cards
// (Beleaguered Castle), and refills of the stock (Pyramid, Canfield).
#pragma once

#include <string>

struct TableLayout;

// The shipped custom tables, in this order; their files are kTableLayoutFolder/<name>.tbl.
constexpr int kShippedTables = 9;
const char* ShippedTableName(int table);
// Lays out shipped table `table` (0..8): 1, or 0 for any other number.
int MakeShippedTable(int table, TableLayout* layout);
// Lays out Gin Rummy's table (piles 0 the computer's hand, 1 the player's, 2 the stock, 3 the
// discard pile).
void MakeGinRummyTable(TableLayout* layout);

// Writes Gin Rummy's table into the game folder (always: it is the game's, not the player's) and
// each shipped custom table into the layouts folder where it is missing (a layout there may hold
// the player's own edits). `written` counts the custom tables made. 1 on success.
int WriteTableLayouts(const std::string& gameFolder, int* written);
