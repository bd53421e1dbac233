// The steps of the designer's frame (TableDesigner.cpp runs them in order): the pile keys, the
// add-piles panel, choosing a pile, the pile panel's pages and the table settings.
#pragma once

class CCardTable;
struct CCardPile;

// A pile's design place as the layout stores it: truncated toward zero, within the layout's bounds.
int PileCoordinate(float place);
// Ctrl+C, Ctrl+D, Ctrl+V, Delete and the arrow keys (DesignerPiles.cpp).
void TakeDesignerPileKeys(CCardTable& table);
// The add-piles panel while it is open, or the row it asked for (DesignerPiles.cpp).
void RunAddPilesPanel(CCardTable& table);
// The pile under the pointer; the right button chooses it and opens the pile panel.
void ChooseDesignerPile(CCardTable& table);
// The pile panel: placed beside the selected pile when asked, its frame and title, then the first
// page (DesignerPiles.cpp) or `otherPage`, whose result it returns (1; none open without a pile).
int RunPilePanelFrame(CCardTable& table, int (*otherPage)(CCardTable&, CCardPile&));
// The pile panel's page: 1 to go on with the frame, 0 when a next button ended it
// (DesignerPages.cpp).
int RunPilePanel(CCardTable& table);
// The settings panel, the description's page and the name's entry (DesignerSettings.cpp).
void RunDesignerSettings(CCardTable& table);
