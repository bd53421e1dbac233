// The tiles the well is made of: one square per piece cell, drawn in the set's material and the
// piece type's colour. The three variants animate a glint (or a glow) across the tile; the pattern
// under it stays the same, so a locked tile only shimmers.
#pragma once

#include "Raster.h"

enum class TileMaterial {
  kBevel,    // raised bevel lit from the top left, a glint sweeping across
  kStone,    // chiselled stone with a grain and mica sparkles
  kMetal,    // painted plate with rivets and a moving sheen
  kJelly,    // glossy rounded sweet; looks the same turned a half turn
  kNeon,     // dark glass with a glowing rim that pulses; symmetric
  kLantern,  // four-paned lantern glowing from its centre; symmetric
};

// The tile's colour at (u, v), each 0..1 across the 20-pixel design square. seed varies the
// pattern per tile value; variant 0..2 the glint.
Rgb TileTexel(TileMaterial material, Rgb colour, int seed, int variant, double u, double v);
