// What the themes' layouts and pictures share: the theme numbers, the well's design place, the
// sky slot's size and the frame round the well.
#pragma once

#include "BackdropLayout.h"
#include "BackdropPictures.h"

constexpr int kThemeHarbour = 4, kThemeForest = 5, kThemeCavern = 6;
constexpr int kThemeWellLeft = 260, kThemeWellTop = 20, kThemeWellWidth = 280, kThemeWellHeight = 560;
// Every theme's slot 0 picture is its sky (the cavern's is its back wall).
constexpr int kThemeSky = 0;
constexpr int kThemeSkyWidth = 800, kThemeSkyHeight = 300;
// The frame round the well: its cell, and how far it reaches left of and above the well.
constexpr int kThemeFrameWidth = kWellFrameWidth, kThemeFrameHeight = kWellFrameHeight, kThemeFrameLeft = 12,
              kThemeFrameTop = 2;

// One slot of a layout, with the usual values as defaults.
struct SlotSpec {
  int picture = 0;
  int x = 0, y = 0;
  int frameWidth = 0, frameHeight = 0;  // the picture's cell; the shown size is the same unless set
  int shownWidth = 0, shownHeight = 0;
  int frames = 1, rows = 1, columns = 1, exact = 1;
  int kind = kSlotStill, rate = 0, treatment = kSlotPlain, drift = 0, rise = 0;
  int layer = 0, clipToWell = 0, translucent = 0, alternatives = 0, sizeCheck = 0;
  // With the well: the slot follows the tall boards' scroll and grows with the well.
  int withWell = 0;
  float effect = 0.0f, weather = 0.0f;
  LayoutRect clip{0, 0, 800, 600};
};

// Writes the slot into the record (present, its placement and effect records anew). A slot "with
// the well" follows the tall boards' scroll from the well's top and grows with the well.
void SetSlot(BackdropLayout& record, int slot, const SlotSpec& spec);
