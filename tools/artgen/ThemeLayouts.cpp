// The three themes' layouts: which picture stands in which slot, how it moves and what it emits.
// Design pixels of the 800 x 600 screen; the well is 280 x 560 at (260, 20).
#include <cstring>

#include "ThemeArt.h"
#include "ThemeArtParts.h"

// On the tall boards the well is 200 or 400 design pixels taller.
constexpr int kTallerWell[2] = {200, 400};

// Writes slot k of r from s and touches no other slot, so a record can be filled in any order. The
// placement and effect records are reset first, so nothing from an earlier call for k survives.
// The record's slotCount is left alone; Finish() sets it.
void SetSlot(BackdropLayout& r, int k, const SlotSpec& s) {
  r.frameCount[k] = s.frames;
  r.exactCells[k] = s.exact;
  r.sheetRows[k] = s.rows;
  r.sheetColumns[k] = s.columns;
  r.x[k] = s.x;
  r.y[k] = s.y;
  r.driftSpeed[k] = s.drift;
  r.riseSpeed[k] = s.rise;
  r.animationKind[k] = s.kind;
  r.animationRate[k] = s.rate;
  r.frameWidth[k] = s.frameWidth;
  r.frameHeight[k] = s.frameHeight;
  // A shown size of 0 means unset, and width and height fall back to the cell's size separately: a
  // still of 800 x 110 is shown at 800 x 110.
  r.shownWidth[k] = s.shownWidth ? s.shownWidth : s.frameWidth;
  r.shownHeight[k] = s.shownHeight ? s.shownHeight : s.frameHeight;
  r.treatment[k] = s.treatment;
  r.clip[k] = s.clip;
  SlotPlacement& p = r.placement[k];
  p = SlotPlacement{};
  p.translucent = s.translucent;
  p.drawLayer = s.layer;
  p.clipToWell = s.clipToWell;
  p.present = 1;
  p.alternatives = s.alternatives;
  p.sizeCheck = s.sizeCheck;
  if (s.withWell) {
    // Placed from the scrolled well's top: y is the well's own top, less the design top.
    p.followsScroll = 1;
    // With the design top of 20 taken off, the well's inside (y 20) lands at 0 and its frame (y
    // 18) at -2. Both tall boards share this shift and differ only in growth, which makes the
    // inside's 560 into 760 or 960.
    p.dy1 = p.dy2 = -kThemeWellTop;
    p.dh1 = kTallerWell[0];
    p.dh2 = kTallerWell[1];
  }
  r.effect[k] = SlotEffect{};
  r.effect[k].pictureNumber = static_cast<float>(s.picture);
  r.effect[k].effectKind = s.effect;
  r.effect[k].weather = s.weather;
}


namespace {

// The sky every theme starts with: a drifting still and its mirror image, with two alternatives
// and weather.
SlotSpec Sky(int layer) {
  SlotSpec s;
  s.picture = kThemeSky;
  s.frameWidth = kThemeSkyWidth;
  s.frameHeight = kThemeSkyHeight;
  s.treatment = kSlotDriftMirrored;
  s.drift = 5;
  s.alternatives = 2;
  s.weather = 1.0f;
  s.layer = layer;
  // The clip is the picture's own 800 x 300, so the drifting still and its mirror image stay
  // inside the sky band.
  s.clip = LayoutRect{0, 0, 800, kThemeSkyHeight};
  return s;
}

SlotSpec Still(int picture, int x, int y, int width, int height, int layer) {
  SlotSpec s;
  s.picture = picture;
  s.x = x;
  s.y = y;
  s.frameWidth = width;
  s.frameHeight = height;
  s.layer = layer;
  return s;
}

SlotSpec Animated(int picture, int x, int y, int width, int height, int columns, int rows, int kind, int rate,
                  int layer) {
  SlotSpec s = Still(picture, x, y, width, height, layer);
  // Width and height are those of one cell, not of the sheet. The frame count comes from the grid,
  // so 3 columns by 2 rows give 6 frames and each cell has to hold one.
  s.frames = columns * rows;
  s.columns = columns;
  s.rows = rows;
  s.exact = 0;
  s.kind = kind;
  s.rate = rate;
  return s;
}

SlotSpec WellInside(int picture, int treatment, int rise, int layer) {
  SlotSpec s = Still(picture, kThemeWellLeft, kThemeWellTop, kThemeWellWidth, kThemeWellHeight, layer);
  s.treatment = treatment;
  s.rise = rise;
  s.clipToWell = 1;
  s.withWell = 1;
  return s;
}

// The frame starts at (260 - 12, 20 - 2) = (248, 18), outside the well. Unlike WellInside() it
// must not be clipped to the well, or its border would be cut away.
SlotSpec WellFrame(int picture, int layer) {
  SlotSpec s = Still(picture, kThemeWellLeft - kThemeFrameLeft, kThemeWellTop - kThemeFrameTop, kThemeFrameWidth,
                     kThemeFrameHeight, layer);
  s.withWell = 1;
  return s;
}

// The count is one more than the last slot used: slots 0 to 9 give 10. Variant records keep the 0
// they were cleared to.
void Finish(BackdropLayout records[kLayoutRecords], int count) { records[0].slotCount = count; }

}  // namespace

int MakeThemeLayout(int theme, BackdropLayout records[kLayoutRecords]) {
  // SetSlot() marks only the slots it is given as present, so the clearing is what keeps the
  // others absent. It comes before the theme is checked: an unknown theme also leaves cleared
  // records behind.
  std::memset(records, 0, sizeof(BackdropLayout) * kLayoutRecords);
  BackdropLayout& base = records[0];
  switch (theme) {
    case kThemeHarbour: {
      SetSlot(base, 0, Sky(0));
      SetSlot(base, 1, Still(1, 0, 196, 800, 110, 1));
      SetSlot(base, 2, Animated(2, 0, 296, 800, 164, 1, 4, kSlotLoop, 3, 2));
      SetSlot(base, 3, Animated(3, 664, 122, 100, 220, 4, 2, kSlotLoop, 6, 3));
      // Kept in a variable because the variant record starts from the same slot.
      SlotSpec boat = Animated(4, 0, 262, 90, 80, 3, 2, kSlotOccasional, 3, 3);
      SetSlot(base, 4, boat);
      SetSlot(base, 5, Animated(5, 110, 70, 70, 30, 4, 1, kSlotLoop, 7, 3));
      SetSlot(base, 6, Still(6, 0, 452, 800, 148, 4));
      SlotSpec brazier = Animated(7, 78, 430, 40, 44, 4, 1, kSlotLoop, 8, 5);
      // The builders leave effect at 0, so a slot that emits something sets it before SetSlot()
      // copies it.
      brazier.effect = 2.0f;
      SetSlot(base, 7, brazier);
      SetSlot(base, 8, WellInside(8, kSlotRiseMirrored, 9, 5));
      SetSlot(base, 9, WellFrame(9, 6));
      Finish(records, 10);
      // Variant 1: a rowing boat instead of the sailing boat.
      SlotSpec rowing = boat;
      rowing.frameWidth = rowing.shownWidth = 90;
      SetSlot(records[1], 4, rowing);
      return 1;
    }
    case kThemeForest: {
      SetSlot(base, 0, Sky(0));
      SetSlot(base, 1, Still(1, 0, 168, 800, 150, 1));
      SetSlot(base, 2, Still(2, 0, 262, 800, 240, 2));
      SlotSpec fall = Animated(3, 84, 246, 70, 260, 4, 1, kSlotLoop, 8, 3);
      fall.effect = 4.0f;
      SetSlot(base, 3, fall);
      SetSlot(base, 4, Animated(4, 590, 84, 60, 30, 4, 1, kSlotLoop, 6, 3));
      SetSlot(base, 5, Still(5, 0, 470, 800, 130, 4));
      SlotSpec fire = Animated(6, 646, 500, 60, 50, 6, 1, kSlotLoop, 9, 5);
      fire.effect = 1.0f;
      SetSlot(base, 6, fire);
      SlotSpec glow = Still(7, 24, 520, 130, 56, 5);
      glow.effect = 3.0f;
      SetSlot(base, 7, glow);
      SetSlot(base, 8, WellInside(8, kSlotRise, 7, 4));
      SetSlot(base, 9, WellFrame(9, 6));
      Finish(records, 10);
      // Variant 1: two birds in their flight rather than one.
      SetSlot(records[1], 4, Animated(4, 560, 70, 60, 30, 4, 1, kSlotLoop, 5, 3));
      records[1].effect[4].pictureNumber = 4.0f;
      return 1;
    }
    case kThemeCavern: {
      // Slot 0 does not come from Sky() here: it is a still over the whole screen, without drift,
      // alternatives or weather.
      SetSlot(base, 0, Still(0, 0, 0, 800, 600, 0));
      SetSlot(base, 1, Animated(1, 34, 300, 130, 110, 4, 1, kSlotForwardBack, 3, 1));
      // Picture 1 a second time, at another place and with rate 2 instead of 3. Slot and picture
      // numbers need not match.
      SetSlot(base, 2, Animated(1, 636, 250, 130, 110, 4, 1, kSlotForwardBack, 2, 1));
      SlotSpec lava = Animated(3, 0, 534, 800, 66, 1, 4, kSlotLoop, 4, 2);
      lava.effect = 2.0f;
      SetSlot(base, 3, lava);
      SetSlot(base, 4, Still(4, 0, 0, 800, 110, 6));
      SetSlot(base, 5, Animated(5, 0, 150, 60, 30, 3, 2, kSlotOccasional, 8, 3));
      SlotSpec drip = Still(6, 150, 96, 24, 20, 3);
      drip.effect = 4.0f;
      SetSlot(base, 6, drip);
      SlotSpec vent = Still(7, 716, 520, 44, 24, 3);
      vent.effect = 5.0f;
      SetSlot(base, 7, vent);
      SetSlot(base, 8, WellInside(8, kSlotRiseMirrored, 5, 4));
      SetSlot(base, 9, WellFrame(9, 5));
      Finish(records, 10);
      // Variant 1: the back wall in its bluer light.
      SetSlot(records[1], 0, Still(0, 0, 0, 800, 600, 0));
      return 1;
    }
    default:
      return 0;
  }
}
