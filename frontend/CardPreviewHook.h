// The picture of the highlighted game on the card-game chooser. The card games live above the
// front end, so the program installs the drawer that renders a still of the game; the chooser only
// says where it stands.
#pragma once

// Draws a still of card screen `mode` (a card ScreenMode: 15..24, 124, 125) into the back buffer
// in the rectangle x, y, w, h (display pixels).
using CardPreviewDrawer = void (*)(int mode, int x, int y, int w, int h);
// nullptr (at start): the chooser draws no picture.
extern CardPreviewDrawer g_cardPreviewDrawer;
