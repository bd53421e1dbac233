// Where the front end's sprites stand: 800 x 600 design positions, which LoadButtons multiplies by
// g_uiScale. The options screens share one layout: the settings page fills the left part, and the
// controls and piece-weights pages sit over the backdrop's side panel on the right (from x 556),
// so the settings buttons they keep drawing stay clear of them.
#pragma once

struct DesignPoint {
  int x, y;
};

// OptionButtons 0..35 (10..29 are placed by PlayerButtonPlace; 31 is never drawn).
constexpr DesignPoint kOptionButtonPlaces[36] = {
    {20, 75},   {163, 75},  {281, 75},  {389, 75},  {20, 128},  {168, 128}, {230, 227}, {376, 128},
    {20, 181},  {46, 280},  {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},
    {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},
    {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},     {20, 234},  {0, 0},
    {470, 556}, {45, 340},  {45, 376},  {178, 181},
};
// The player rows of the per-player buttons: row p at kPlayerRowTop + kPlayerRowStep p, the five
// buttons from kPlayerRowLeft with kPlayerButtonGap between them.
constexpr int kPlayerRowTop = 420, kPlayerRowStep = 36, kPlayerRowLeft = 20, kPlayerButtonGap = 6;

// The two sliders' tracks (the knob's x runs over them) and the knobs' size.
constexpr int kSliderLeft = 45, kSliderRight = 285;
constexpr int kSliderKnobWidth = 12, kSliderKnobHeight = 24;

// The marks: element 0 the fixed pair beside the backdrop editor's button, 1 the tile set's, 2 the
// selector's; the small marks 0 and 1 beside the two sliders, 2 and 3 on the piece-weights page.
constexpr DesignPoint kStepMarkPlacesA[3] = {{390, 193}, {168, 239}, {20, 292}};
constexpr DesignPoint kStepMarkPlacesB[3] = {{416, 193}, {192, 239}, {262, 292}};
constexpr DesignPoint kSmallMarkPlacesA[4] = {{24, 346}, {24, 382}, {570, 415}, {570, 455}};
constexpr DesignPoint kSmallMarkPlacesB[4] = {{295, 346}, {295, 382}, {762, 415}, {762, 455}};

// The settings page's four toggles and its mascot (six by five cells of the well).
constexpr DesignPoint kTogglePlaces[4] = {{450, 280}, {450, 314}, {450, 348}, {450, 382}};
constexpr DesignPoint kMascotPlace{420, 440};

// The controls page, over the side panel: the player shown, the three devices, the five commands
// (left, right, turn, drop, action) and the column their key names are drawn in.
constexpr DesignPoint kControlsButtonPlaces[9] = {{570, 40},  {566, 88},  {650, 88},  {724, 88}, {566, 230},
                                                  {566, 275}, {566, 140}, {566, 185}, {566, 320}};
constexpr int kKeyNameColumn = 650;
constexpr int kKeyNameSize = 17;

// The piece-weights page: its picture, then buttons 1..10 in two columns.
constexpr DesignPoint kWeightPagePlaces[11] = {{594, 30},  {562, 165}, {690, 165}, {562, 210}, {690, 210}, {562, 255},
                                               {690, 255}, {562, 300}, {690, 300}, {562, 345}, {690, 345}};

// The tile icons, which no page shows yet.
constexpr DesignPoint kTileIconPlaces[5] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};

// The design position of OptionButtons index (10..29: the player buttons).
DesignPoint OptionButtonPlace(int index);
