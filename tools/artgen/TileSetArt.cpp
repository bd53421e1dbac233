/*
 * Draws the figures and pieces of the built-in tile sets and writes them out as picture sheets and
 * one image pack per set. WriteAllTileSetArt() checks each catalogue entry and calls
 * WriteTileSetArt(), which pulls frames through one CFrameCache per piece type, arranges them on a
 * CSheet and saves that as a BMP or appends it to the pack. RenderCharacterFrame() makes the
 * frames: figure first, piece on top. Frame numbers tie it all together: 12 * variant + 3 *
 * rotation + phase, so the layouts and the renderer must agree on that order.
 */
#include "TileSetArt.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

#include "Figures.h"
#include "ShapeTable.h"
#include "TileArt.h"
#include "TileSetCatalogue.h"

namespace {

// 3 variants x 4 rotations x 3 turning phases.
constexpr int kFrames = 36;
constexpr int kFrameW = kCharacterFrameWidth;
constexpr int kFrameH = kCharacterFrameHeight;
// Used both to place the cells and to draw their squares; if the two differed, the tiles would
// overlap or leave gaps.
constexpr int kCell = kFullCellSize;
// Fills the one-pixel lines round and between the cells of a sheet.
const Rgb kBorder{128, 128, 128};

// The table below fills this struct by position, so a change in the order of the fields has to be
// made in every set as well. A set's place in the table is its tile set number, the same index
// that g_builtInTileSets is read with.
struct SetArt {
  bool upright;  // figures stand under the piece in every rotation (sheet type 0 only)
  TileMaterial material;
  FigureStyle style;
  // Indexed by piece type, like creatures: entry i of both belongs to the same piece.
  Rgb pieces[kShapeTypes];
  CreatureLook creatures[kShapeTypes];
};

using H = HeadKind;
using B = BodyKind;
using E = EarKind;
using Y = EyeKind;
using M = MouthKind;
using T = HatKind;
using A = ArmKind;
using L = LegKind;
using Tl = TailKind;

// clang-format off
const SetArt kSets[kBuiltInTileSetCount] = {
    // meadow: animals of the fields under bright bevelled blocks.
    {true, TileMaterial::kBevel,
     {{62, 42, 34}, 1.3, {244, 244, 238}, {40, 28, 30}, ShadeKind::kSphere},
     {{70, 200, 230}, {245, 205, 60}, {170, 90, 210}, {110, 200, 80}, {230, 80, 70},
      {245, 150, 50}, {70, 120, 225}},
     {
         // bear
         {H::kRound, B::kRound, E::kRound, Y::kDots, M::kSnout, T::kNone, A::kArm, L::kLegs,
          Tl::kNone,
          {150, 100, 62}, {222, 184, 136}, {226, 150, 140}, {150, 100, 62}, {0, 0, 0},
          {130, 86, 54}, 1.05, 1.15},
         // hedgehog
         {H::kRound, B::kSpiky, E::kRound, Y::kDots, M::kSnout, T::kNone, A::kArm, L::kLegs,
          Tl::kNone,
          {206, 168, 128}, {240, 218, 184}, {112, 80, 60}, {206, 168, 128}, {0, 0, 0},
          {150, 110, 80}, 0.95, 1.0},
         // owl
         {H::kRound, B::kRound, E::kTufts, Y::kOwl, M::kBeak, T::kNone, A::kWing, L::kLegs,
          Tl::kNone,
          {150, 112, 80}, {232, 212, 172}, {240, 170, 50}, {240, 170, 50}, {240, 170, 50},
          {240, 170, 50}, 1.05, 1.1},
         // frog
         {H::kRound, B::kRound, E::kNone, Y::kBig, M::kWide, T::kNone, A::kArm, L::kLegs, Tl::kNone,
          {80, 172, 108}, {212, 232, 152}, {226, 120, 120}, {80, 172, 108}, {0, 0, 0},
          {70, 150, 95}, 1.05, 1.05},
         // fox
         {H::kRound, B::kRound, E::kPointy, Y::kDots, M::kSnout, T::kNone, A::kArm, L::kLegs,
          Tl::kBushy,
          {232, 124, 52}, {244, 236, 224}, {80, 48, 36}, {84, 58, 46}, {0, 0, 0}, {84, 58, 46}, 1.0,
          1.0},
         // rabbit
         {H::kRound, B::kRound, E::kLong, Y::kBig, M::kSmile, T::kNone, A::kArm, L::kLegs,
          Tl::kPuff,
          {218, 212, 206}, {240, 236, 230}, {238, 160, 172}, {218, 212, 206}, {0, 0, 0},
          {206, 198, 192}, 1.0, 1.0},
         // mouse
         {H::kRound, B::kRound, E::kRound, Y::kDots, M::kSmile, T::kNone, A::kArm, L::kLegs,
          Tl::kThin,
          {158, 158, 172}, {222, 216, 216}, {240, 160, 176}, {240, 172, 182}, {0, 0, 0},
          {240, 172, 182}, 0.95, 0.95},
     }},
    // castle: the folk of a castle under enamelled stones; black see-through.
    {true, TileMaterial::kStone,
     {{28, 22, 36}, 1.3, {236, 236, 228}, {30, 24, 36}, ShadeKind::kSphere},
     {{70, 165, 195}, {220, 180, 62}, {146, 84, 176}, {92, 166, 82}, {196, 72, 62}, {216, 124, 52},
      {72, 98, 186}},
     {
         // knight
         {H::kRound, B::kTunic, E::kNone, Y::kDots, M::kNone, T::kHelmet, A::kSleeve, L::kBoots,
          Tl::kNone,
          {60, 82, 172}, {206, 172, 62}, {206, 42, 52}, {240, 200, 160}, {0, 0, 0}, {124, 126, 140},
          1.0, 1.05},
         // king
         {H::kRound, B::kTunic, E::kNone, Y::kDots, M::kBeard, T::kCrown, A::kSleeve, L::kLegs,
          Tl::kNone,
          {172, 40, 62}, {236, 232, 226}, {242, 200, 62}, {236, 194, 156}, {0, 0, 0}, {120, 40, 52},
          1.0, 1.1},
         // wizard
         {H::kRound, B::kTunic, E::kNone, Y::kDots, M::kBeard, T::kWizard, A::kSleeve, L::kLegs,
          Tl::kNone,
          {82, 72, 172}, {226, 226, 232}, {60, 62, 156}, {232, 190, 152}, {0, 0, 0}, {62, 52, 124},
          1.0, 1.05},
         // archer
         {H::kRound, B::kTunic, E::kNone, Y::kDots, M::kSmile, T::kHood, A::kSleeve, L::kBoots,
          Tl::kNone,
          {92, 152, 72}, {122, 82, 42}, {62, 126, 60}, {236, 196, 156}, {0, 0, 0}, {110, 86, 52},
          1.0, 1.0},
         // jester
         {H::kRound, B::kTunic, E::kNone, Y::kBig, M::kSmile, T::kJester, A::kSleeve, L::kLegs,
          Tl::kNone,
          {122, 72, 172}, {222, 62, 62}, {250, 200, 62}, {242, 204, 166}, {0, 0, 0}, {250, 200, 62},
          1.0, 0.95},
         // monk
         {H::kRound, B::kTunic, E::kNone, Y::kDots, M::kSmile, T::kMonk, A::kSleeve, L::kLegs,
          Tl::kNone,
          {142, 102, 62}, {92, 62, 42}, {142, 102, 62}, {222, 176, 136}, {0, 0, 0}, {112, 80, 50},
          1.0, 1.1},
         // princess
         {H::kRound, B::kTunic, E::kNone, Y::kBig, M::kSmile, T::kHennin, A::kSleeve, L::kLegs,
          Tl::kNone,
          {232, 122, 172}, {242, 202, 82}, {242, 142, 192}, {244, 208, 172}, {0, 0, 0},
          {232, 122, 172}, 1.0, 1.0},
     }},
    // workshop: little robots under riveted plates.
    {true, TileMaterial::kMetal,
     {{36, 40, 52}, 1.2, {240, 240, 236}, {30, 34, 44}, ShadeKind::kVertical},
     {{80, 190, 210}, {236, 192, 52}, {162, 102, 202}, {102, 190, 92}, {222, 76, 66},
      {240, 142, 46}, {76, 116, 216}},
     {
         // crate bot on treads
         {H::kBox, B::kBox, E::kAntenna, Y::kVisor, M::kNone, T::kNone, A::kMech, L::kTreads,
          Tl::kNone,
          {222, 182, 62}, {72, 72, 82}, {250, 90, 80}, {150, 158, 170}, {92, 242, 250},
          {92, 98, 112}, 1.0, 1.1},
         // ball bot on a wheel
         {H::kDome, B::kRound, E::kAntennae, Y::kLamps, M::kNone, T::kNone, A::kMech, L::kWheel,
          Tl::kNone,
          {92, 160, 222}, {92, 160, 222}, {250, 200, 82}, {150, 158, 170}, {250, 204, 82},
          {92, 98, 112}, 1.0, 1.0},
         // tripod with one eye
         {H::kDome, B::kRound, E::kNone, Y::kCyclops, M::kNone, T::kNone, A::kMech, L::kTripod,
          Tl::kNone,
          {204, 82, 72}, {204, 82, 72}, {80, 222, 122}, {150, 158, 170}, {80, 222, 122},
          {92, 98, 112}, 1.0, 0.9},
         // screen-face bot
         {H::kBox, B::kBox, E::kAntenna, Y::kScreen, M::kNone, T::kNone, A::kMech, L::kLegs,
          Tl::kNone,
          {124, 192, 124}, {60, 66, 76}, {250, 220, 90}, {150, 158, 170}, {122, 250, 182},
          {150, 158, 170}, 1.0, 1.0},
         // spring bot
         {H::kRound, B::kBox, E::kHorns, Y::kLamps, M::kNone, T::kNone, A::kMech, L::kSpring,
          Tl::kNone,
          {232, 132, 62}, {72, 62, 60}, {190, 196, 206}, {150, 158, 170}, {250, 250, 152},
          {150, 158, 170}, 1.0, 1.0},
         // steel bot on a wheel
         {H::kBox, B::kBox, E::kAntenna, Y::kVisor, M::kNone, T::kNone, A::kMech, L::kWheel,
          Tl::kNone,
          {152, 152, 168}, {60, 64, 76}, {92, 222, 250}, {150, 158, 170}, {250, 92, 82},
          {92, 98, 112}, 1.0, 1.0},
         // tiny bot
         {H::kRound, B::kRound, E::kAntennae, Y::kBig, M::kSmile, T::kNone, A::kMech, L::kLegs,
          Tl::kNone,
          {232, 232, 224}, {200, 204, 214}, {250, 122, 162}, {150, 158, 170}, {0, 0, 0},
          {150, 158, 170}, 1.15, 0.9},
     }},
    // reef: sea creatures hugging jelly sweets; they tumble with the piece.
    {false, TileMaterial::kJelly,
     {{30, 52, 84}, 1.3, {244, 244, 238}, {20, 30, 52}, ShadeKind::kSphere},
     {{90, 212, 226}, {250, 212, 90}, {190, 112, 222}, {122, 212, 122}, {240, 100, 112},
      {250, 160, 82}, {92, 140, 234}},
     {
         // octopus
         {H::kMerged, B::kNone, E::kNone, Y::kBig, M::kSmile, T::kNone, A::kTentacle,
          L::kTentacles, Tl::kNone,
          {240, 122, 112}, {250, 190, 172}, {250, 190, 172}, {240, 122, 112}, {0, 0, 0},
          {240, 122, 112}, 1.0, 1.0},
         // pufferfish
         {H::kMerged, B::kSpiky, E::kNone, Y::kBig, M::kSmile, T::kNone, A::kFin, L::kNone,
          Tl::kFish,
          {250, 172, 72}, {250, 224, 160}, {232, 132, 60}, {250, 172, 72}, {0, 0, 0},
          {250, 172, 72}, 1.0, 0.95},
         // crab
         {H::kMerged, B::kRound, E::kStalks, Y::kBig, M::kSmile, T::kNone, A::kClaw, L::kSpider,
          Tl::kNone,
          {232, 82, 62}, {232, 82, 62}, {244, 104, 72}, {222, 80, 62}, {0, 0, 0}, {222, 80, 62},
          0.9, 0.85},
         // jellyfish
         {H::kMerged, B::kNone, E::kNone, Y::kDots, M::kSmile, T::kNone, A::kTentacle,
          L::kTentacles, Tl::kNone,
          {238, 152, 212}, {250, 206, 236}, {250, 206, 236}, {238, 152, 212}, {0, 0, 0},
          {238, 152, 212}, 1.05, 0.8},
         // turtle
         {H::kMerged, B::kShell, E::kNone, Y::kBig, M::kSmile, T::kNone, A::kFin, L::kFlippers,
          Tl::kNone,
          {92, 160, 82}, {132, 196, 106}, {172, 204, 122}, {172, 204, 122}, {0, 0, 0},
          {172, 204, 122}, 0.95, 1.0},
         // starfish
         {H::kMerged, B::kStar, E::kNone, Y::kBig, M::kSmile, T::kNone, A::kNone, L::kNone,
          Tl::kNone,
          {250, 142, 102}, {250, 142, 102}, {250, 190, 150}, {250, 142, 102}, {0, 0, 0},
          {250, 142, 102}, 1.0, 0.9},
         // clownfish
         {H::kMerged, B::kBlob, E::kNone, Y::kBig, M::kSmile, T::kNone, A::kFin, L::kNone,
          Tl::kFish,
          {250, 132, 42}, {240, 236, 226}, {240, 236, 226}, {250, 132, 42}, {0, 0, 0},
          {250, 132, 42}, 1.0, 0.9},
     }},
    // orbit: space travellers round glowing glass; black see-through, turned by the loader.
    {false, TileMaterial::kNeon,
     {{30, 32, 70}, 1.3, {236, 240, 250}, {20, 20, 42}, ShadeKind::kSphere},
     {{60, 228, 250}, {252, 224, 62}, {200, 102, 252}, {92, 248, 112}, {252, 82, 92},
      {252, 160, 52}, {82, 132, 252}},
     {
         // astronaut
         {H::kBubble, B::kBox, E::kNone, Y::kNone, M::kNone, T::kNone, A::kArm, L::kBoots,
          Tl::kNone,
          {226, 230, 240}, {226, 230, 240}, {242, 184, 62}, {226, 230, 240}, {0, 0, 0},
          {200, 204, 216}, 1.0, 0.8},
         // little green alien
         {H::kRound, B::kRound, E::kAntennae, Y::kCyclops, M::kSmile, T::kNone, A::kArm, L::kLegs,
          Tl::kNone,
          {122, 222, 92}, {172, 240, 132}, {250, 122, 202}, {122, 222, 92}, {200, 82, 222},
          {122, 222, 92}, 1.0, 0.6},
         // probe
         {H::kDome, B::kRound, E::kAntenna, Y::kLamps, M::kNone, T::kNone, A::kMech, L::kTripod,
          Tl::kNone,
          {182, 190, 206}, {182, 190, 206}, {250, 92, 92}, {150, 158, 170}, {92, 230, 250},
          {92, 98, 112}, 1.0, 0.7},
         // saucer pilot
         {H::kDome, B::kSaucer, E::kAntennae, Y::kDots, M::kSmile, T::kNone, A::kMech, L::kNone,
          Tl::kNone,
          {142, 222, 240}, {172, 182, 202}, {250, 222, 82}, {150, 158, 170}, {0, 0, 0},
          {150, 158, 170}, 1.0, 1.0},
         // moon
         {H::kMerged, B::kNone, E::kNone, Y::kDots, M::kSmile, T::kNone, A::kArm, L::kLegs,
          Tl::kNone,
          {206, 204, 192}, {206, 204, 192}, {206, 204, 192}, {190, 188, 176}, {0, 0, 0},
          {190, 188, 176}, 1.05, 0.6, 5},
         // comet
         {H::kMerged, B::kNone, E::kNone, Y::kBig, M::kSmile, T::kNone, A::kNone, L::kNone,
          Tl::kComet,
          {250, 212, 92}, {250, 232, 152}, {250, 142, 62}, {250, 212, 92}, {0, 0, 0},
          {250, 212, 92}, 1.05, 0.8},
         // rocket
         {H::kDome, B::kBox, E::kNone, Y::kLamps, M::kNone, T::kNone, A::kFin, L::kFlame, Tl::kNone,
          {232, 232, 238}, {222, 72, 72}, {222, 72, 72}, {232, 232, 238}, {122, 202, 250},
          {232, 232, 238}, 1.0, 0.6},
     }},
    // spooks: friendly night creatures round glowing lanterns; black see-through.
    {false, TileMaterial::kLantern,
     {{30, 18, 42}, 1.3, {240, 236, 220}, {30, 16, 30}, ShadeKind::kSphere},
     {{90, 200, 200}, {240, 200, 82}, {162, 92, 202}, {122, 192, 92}, {212, 82, 82},
      {240, 142, 62}, {92, 112, 212}},
     {
         // ghost
         {H::kNone, B::kSheet, E::kNone, Y::kDots, M::kSmile, T::kNone, A::kArm, L::kNone,
          Tl::kNone,
          {236, 236, 246}, {236, 236, 246}, {236, 236, 246}, {236, 236, 246}, {0, 0, 0},
          {236, 236, 246}, 1.0, 1.0},
         // bat
         {H::kRound, B::kRound, E::kBat, Y::kBig, M::kFangs, T::kNone, A::kWing, L::kLegs,
          Tl::kNone,
          {112, 82, 142}, {142, 112, 170}, {226, 150, 180}, {112, 82, 142}, {0, 0, 0},
          {92, 66, 120}, 1.0, 0.6},
         // pumpkin head
         {H::kPumpkin, B::kNone, E::kStem, Y::kCarved, M::kGrin, T::kNone, A::kArm, L::kNone,
          Tl::kNone,
          {240, 142, 42}, {240, 142, 42}, {240, 142, 42}, {92, 162, 62}, {252, 214, 90},
          {92, 162, 62}, 1.15, 1.0},
         // cat
         {H::kRound, B::kRound, E::kPointy, Y::kSlits, M::kSmile, T::kNone, A::kArm, L::kLegs,
          Tl::kThin,
          {76, 64, 108}, {96, 84, 130}, {222, 132, 170}, {76, 64, 108}, {242, 212, 72},
          {76, 64, 108}, 1.0, 0.6},
         // spider
         {H::kRound, B::kRound, E::kNone, Y::kMany, M::kFangs, T::kNone, A::kArm, L::kSpider,
          Tl::kNone,
          {96, 72, 126}, {96, 72, 126}, {96, 72, 126}, {96, 72, 126}, {240, 82, 92}, {96, 72, 126},
          1.0, 0.55},
         // mummy
         {H::kRound, B::kRound, E::kNone, Y::kDots, M::kNone, T::kWrap, A::kArm, L::kLegs,
          Tl::kNone,
          {216, 206, 176}, {240, 232, 206}, {216, 206, 176}, {216, 206, 176}, {0, 0, 0},
          {216, 206, 176}, 1.0, 0.6},
         // one-eyed imp
         {H::kMerged, B::kNone, E::kHorns, Y::kCyclops, M::kFangs, T::kNone, A::kArm, L::kLegs,
          Tl::kNone,
          {152, 92, 202}, {152, 92, 202}, {240, 230, 200}, {152, 92, 202}, {122, 222, 92},
          {152, 92, 202}, 1.05, 0.7},
     }},
};
// clang-format on

struct PieceCell {
  // Where the cell's square starts, in pixels of the frame and before any turn.
  FrameCell corner;
  // The shape table's number for this cell, above 0 here. It becomes the tile's seed, so the
  // pattern belongs to the cell's value and not to its place in the frame.
  int value;
};

// Lists the filled cells of a piece in one rotation, row by row. Empty cells are skipped, and so
// is a cell for which ShapeCellFramePlace() returns 0.
std::vector<PieceCell> CellsOf(int type, int rotation) {
  std::vector<PieceCell> cells;
  for (int row = 0; row < kShapeSide; ++row)
    for (int column = 0; column < kShapeSide; ++column) {
      const int value = ShapeCell(type, rotation, row, column);
      int x = 0, y = 0;
      if (value > 0 && ShapeCellFramePlace(type, rotation, row, column, kCell, &x, &y))
        cells.push_back(PieceCell{FrameCell{double(x), double(y)}, value});
    }
  return cells;
}

// Drops the values, since a pose depends only on where the cells are; the order is kept.
std::vector<FrameCell> Corners(const std::vector<PieceCell>& cells) {
  std::vector<FrameCell> corners;
  for (const PieceCell& c : cells) corners.push_back(c.corner);
  return corners;
}

// A picture's pixel that the loader would take for the see-through colour (or for the cutting key
// of scaled frames) is nudged off it.
Rgb SafeColour(Rgb c, int whiteKey) {
  // The limits match the 5 bits per channel that Pack565() keeps: 248 to 255 all become 31, so
  // {250, 249, 255} would turn into pure white. The replacement 240 becomes 30 and stays apart
  // from it.
  if (whiteKey && c.r >= 248 && c.g >= 248 && c.b >= 248) return Rgb{240, 240, 240};
  // The same at the dark end: 0 to 7 all become 0, while 10, 8 and 14 each become 1, which is
  // still nearly black.
  if (!whiteKey && c.r < 8 && c.g < 8 && c.b < 8) return Rgb{10, 8, 14};
  // Strong red and blue with almost no green would pack to pure magenta. Raising green to 8 gives
  // it a packed value of 1, with hardly any visible change.
  if (c.r >= 248 && c.g < 8 && c.b >= 248) return Rgb{c.r, 8, c.b};
  return c;
}

// The loader's packing of 24-bit pixels: green's low bit stays 0.
uint16_t Pack565(Rgb c) {
  // Green is cut to 5 bits like the others and shifted by 6 instead of 5, which leaves bit 5
  // clear. White therefore packs to 0xFFDF, not 0xFFFF.
  return static_cast<uint16_t>((c.r >> 3) << 11 | (c.g >> 3) << 6 | (c.b >> 3));
}

// A grid of frames in one pixel buffer, with a one-pixel line before each cell and after the last.
// Four columns are 4 * (kFrameW + 1) + 1 pixels wide. The whole buffer starts in the border
// colour, and Put() fills only the insides of cells.
class CSheet {
 public:
  CSheet(int columns, int rows)
      : width_(columns * (kFrameW + 1) + 1),
        height_(rows * (kFrameH + 1) + 1),
        pixels_(static_cast<size_t>(width_) * height_, kBorder) {}

  // Copies one frame into a cell, which must lie within the columns and rows given to the
  // constructor. Covered pixels pass through SafeColour(); uncovered ones get the background as it
  // is, because they are meant to match the see-through colour and a nudge would make them
  // visible.
  void Put(int column, int row, const CCanvas& frame, Rgb background, int whiteKey) {
    // The + 1 steps over the sheet's outer line: cell (0, 0) starts at pixel (1, 1), and the next
    // column starts kFrameW + 1 further right.
    const int left = column * (kFrameW + 1) + 1, top = row * (kFrameH + 1) + 1;
    for (int y = 0; y < kFrameH; ++y)
      for (int x = 0; x < kFrameW; ++x)
        pixels_[static_cast<size_t>(top + y) * width_ + left + x] =
            frame.Covered(x, y) ? SafeColour(frame.At(x, y), whiteKey) : background;
  }

  int WriteBmp(const std::string& path) const { return WriteRgbBmp(path, width_, height_, pixels_); }

  // One picture of an image pack: the two headers, then 16-bit pixels, rows top to bottom.
  void AppendPackPicture(std::vector<uint8_t>* out) const {
    // Two bytes per pixel, with rows following each other without padding. The sum is used twice
    // below, in the file size and in the image size, and must equal what the last loop appends.
    const uint32_t pixelBytes = static_cast<uint32_t>(width_) * height_ * 2;
    // Low byte first, as BMP headers need it, whatever the byte order of the machine.
    auto put16 = [out](uint32_t v) {
      out->push_back(static_cast<uint8_t>(v));
      out->push_back(static_cast<uint8_t>(v >> 8));
    };
    auto put32 = [&put16](uint32_t v) {
      put16(v & 0xFFFF);
      put16(v >> 16);
    };
    // The letters BM, the mark of a BMP file, then the total size: 14 bytes of file header, 40 of
    // picture header and the pixels.
    put16(0x4D42);
    put32(54 + pixelBytes);
    put16(0);
    put16(0);
    // Where the pixels start, counted from the beginning of this picture and not of the pack.
    put32(54);
    put32(40);
    put32(static_cast<uint32_t>(width_));
    put32(static_cast<uint32_t>(height_));
    // One plane of 16 bits per pixel; the 0 after them says uncompressed.
    put16(1);
    put16(16);
    put32(0);
    put32(pixelBytes);
    // Pixels per metre across and down, about 72 per inch.
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    for (const Rgb& p : pixels_) put16(Pack565(p));
  }

 private:
  // These must stay declared before pixels_: members are initialised in the order of declaration,
  // and the buffer's size is computed from both.
  int width_, height_;
  std::vector<Rgb> pixels_;
};

// Replaces the file at path with the given bytes. Gives 1 only if the file opened, every byte was
// taken and the closing succeeded. After a failed write a partial file may remain.
int WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  // Closed even after a short write, so the handle is released. The result counts because buffered
  // bytes may reach the disk only now, and a full disk can show up here first.
  const int closed = std::fclose(file) == 0;
  return written == bytes.size() && closed ? 1 : 0;
}

// The frames of one type that the set's files need, rendered once.
class CFrameCache {
 public:
  // Nothing is drawn yet; frames are rendered on first request, so a set pays only for the frames
  // its layouts use.
  CFrameCache(int tileSet, int type) : set_(tileSet), type_(type) {}
  const CCanvas& Frame(int frame) {
    auto it = frames_.find(frame);
    if (it == frames_.end()) {
      // The canvas is placed in the map first and drawn there, which saves copying a finished
      // picture.
      it = frames_.emplace(frame, CCanvas(kFrameW, kFrameH)).first;
      RenderCharacterFrame(set_, type_, frame, &it->second);
    }
    return it->second;
  }

 private:
  int set_, type_;
  // Keyed by frame number. A map keeps its elements in place as it grows, so a reference returned
  // by Frame() stays valid after later calls.
  std::map<int, CCanvas> frames_;
};

// Sheet type 0's layout: frame 4 k + l in cell (l, k).
CSheet LayoutAllFrames(CFrameCache& cache, Rgb background, int whiteKey) {
  CSheet sheet(4, 9);
  // Frame 13 goes to column 1, row 3. A variant has 12 frames and so fills three whole rows:
  // variant 1 starts at row 3 and variant 2 at row 6.
  for (int f = 0; f < kFrames; ++f) sheet.Put(f % 4, f / 4, cache.Frame(f), background, whiteKey);
  return sheet;
}

// Sheet type 1's layout: frames 12 v + k (k = 0..5) in cell (k, v).
CSheet LayoutHalfFrames(CFrameCache& cache, Rgb background, int whiteKey) {
  CSheet sheet(6, 3);
  for (int v = 0; v < 3; ++v)
    for (int k = 0; k < 6; ++k) sheet.Put(k, v, cache.Frame(12 * v + k), background, whiteKey);
  return sheet;
}

}  // namespace

// Draws one frame into a canvas that must already have the exact frame size. With a number out of
// range, a null canvas or a wrong size it gives 0 before anything is drawn, leaving the canvas
// untouched.
int RenderCharacterFrame(int tileSet, int type, int frame, CCanvas* canvas) {
  if (tileSet < 0 || tileSet >= kBuiltInTileSetCount || type < 0 || type >= kShapeTypes ||
      frame < 0 || frame >= kFrames || !canvas || canvas->width() != kFrameW ||
      canvas->height() != kFrameH)
    return 0;
  const SetArt& art = kSets[tileSet];
  const CreatureLook& creature = art.creatures[type];
  // Frame 29, for example, is variant 2, and its remainder 5 splits into rotation 1 and phase 2.
  // Phase 0 is the rest position; phases 1 and 2 are 30 and 60 degrees on the way to the next
  // rotation.
  const int variant = frame / 12, rotation = (frame % 12) / 3, phase = frame % 3;
  double cx = 0, cy = 0;
  // Figure and piece turn about this same point; with two different centres a clinging figure
  // would slip off its piece during a turn.
  ShapeTurnCentre(type, &cx, &cy);
  const Vec2 centre{cx, cy};
  canvas->Clear();

  // The piece is drawn from these cells in all three phases. Only the figure's pose looks ahead to
  // the next rotation.
  const std::vector<PieceCell> cells = CellsOf(type, rotation);
  FigurePose pose;
  Affine figureMap = IdentityAffine();
  if (art.upright) {
    // Turning, the figure tosses the piece: a small hop, and in the second phase it already
    // stands as it will hold the next rotation.
    const std::vector<PieceCell> held = phase == 2 ? CellsOf(type, (rotation + 1) % 4) : cells;
    // Follows the rotation being held, not the one drawn: rotation 2 in phase 2 already gives 1,
    // while rotation 3 in phase 2 has wrapped round to 0 and gives -1.
    const int lean = (phase == 2 ? rotation + 1 : rotation) % 4 == 3 ? 1 : -1;
    // The hop is 0 at rest, 2 in phase 1 and 3 in phase 2. figureMap stays the identity, so the
    // figure keeps standing while the piece turns above it.
    pose = UprightPose(Corners(held), kCell, creature, variant, phase ? 1.0 + phase : 0.0, lean);
  } else {
    pose = ClingingPose(type, creature, variant);
    // The pose takes no rotation, so the full angle is applied here: rotation 1 in phase 2 is 90 +
    // 60 = 150 degrees. The piece's cells already include the quarter turns, which is why pieceMap
    // adds only the 30 degrees per phase.
    figureMap = TurnAbout(centre, 90.0 * rotation + 30.0 * phase);
  }
  for (const Layer& layer : BuildFigure(creature, pose, art.style)) canvas->DrawLayer(layer, figureMap);

  // The piece goes on top, on the cut places when at rest.
  const Affine pieceMap = phase == 0 ? IdentityAffine() : TurnAbout(centre, 30.0 * phase);
  const Rgb colour = art.pieces[type];
  for (const PieceCell& cell : cells)
    canvas->DrawSquare(Vec2{cell.corner.x, cell.corner.y}, kCell, pieceMap,
                       [&](double u, double v) {
                         // The colour is the same for the whole piece and the seed differs by cell
                         // value. The variant comes from the frame number, so all tiles of a piece
                         // glint together.
                         return TileTexel(art.material, colour, cell.value, variant, u, v);
                       });
  return 1;
}

// Writes one picture per piece type in the layout the catalogue asks for, then the set's pack.
// Gives 1 only if every file was written, and 0 for an unknown set or sheet type.
int WriteTileSetArt(const std::string& gameFolder, int tileSet) {
  if (tileSet < 0 || tileSet >= kBuiltInTileSetCount) return 0;
  const TileSetEntry& entry = g_builtInTileSets[tileSet];
  // A key flag of 1 makes white the see-through colour; any other value makes it black. Background
  // and nudging must follow the same choice, or the area round the figure would not match the key.
  const int whiteKey = entry.keyFlag == 1;
  const Rgb background = whiteKey ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
  // The pack uses black whatever the set's own key is, and passes whiteKey as 0 to match. For a
  // set with a white key, the same frame is thus nudged differently in its pictures and in its
  // pack.
  const Rgb packBackground{0, 0, 0};
  // One cache per piece type, at the index of that type. Pictures and pack read from the same
  // caches, so a frame needed by both is rendered once.
  std::vector<CFrameCache> caches;
  for (int type = 0; type < kShapeTypes; ++type) caches.emplace_back(tileSet, type);

  int ok = 1;
  const std::string root = gameFolder + "/";
  if (entry.sheetType == 0 || entry.sheetType == 1) {
    for (int type = 0; type < kShapeTypes; ++type) {
      const CSheet sheet = entry.sheetType == 0
                               ? LayoutAllFrames(caches[type], background, whiteKey)
                               : LayoutHalfFrames(caches[type], background, whiteKey);
      // Results are joined with &=, so a picture that fails does not stop the rest from being
      // written, yet the final answer is still 0.
      ok &= sheet.WriteBmp(root + TileSetPicturePath(entry.name, type, entry.sheetType));
    }
  } else if (entry.sheetType == 2) {
    // Picture i holds in its row j (j <= i) the rest frames of type j: cell (2 v, j) rotation 0,
    // cell (2 v + 1, j) rotation 1 of variant v.
    for (int type = 0; type < kShapeTypes; ++type) {
      // The sheets grow with the type: type 0 has one row, type 3 has four.
      CSheet sheet(6, type + 1);
      for (int row = 0; row <= type; ++row)
        for (int v = 0; v < 3; ++v) {
          // Frames come from the cache of the row's type, not of the picture's type. Variant 2
          // puts frame 24 in column 4 and, on the next line, frame 27 in column 5; both have phase
          // 0.
          sheet.Put(2 * v, row, caches[row].Frame(12 * v), background, whiteKey);
          sheet.Put(2 * v + 1, row, caches[row].Frame(12 * v + 3), background, whiteKey);
        }
      ok &= sheet.WriteBmp(root + TileSetPicturePath(entry.name, type, 2));
    }
  } else {
    // Leaves before the pack is built, so an unknown sheet type produces no files at all.
    return 0;
  }

  // Collects the complete pictures back to back in the order of the types, with no index in front.
  // Each brings its own headers, whose size field tells where the next one begins.
  std::vector<uint8_t> pack;
  for (int type = 0; type < kShapeTypes; ++type) {
    // The pack's layout is asked for separately and need not be the one used for the pictures.
    // Frames that only the pack needs are rendered at this point.
    const CSheet sheet = TileSetPackSheetType(tileSet) == 0
                             ? LayoutAllFrames(caches[type], packBackground, 0)
                             : LayoutHalfFrames(caches[type], packBackground, 0);
    sheet.AppendPackPicture(&pack);
  }
  // Written in one go once all pictures are in memory, and also when one of the picture files
  // failed.
  ok &= WriteBytes(root + TileSetPackPath(tileSet), pack);
  return ok;
}

// Goes through every set even after a failure, so one run reports all problems; the result is 1
// only if nothing went wrong.
int WriteAllTileSetArt(const std::string& gameFolder) {
  int ok = 1;
  int sheetTwoSets = 0;
  for (int set = 0; set < kBuiltInTileSetCount; ++set) {
    // The pictures of sheet type 2 are named by the piece type alone, so only one set may use it.
    if (g_builtInTileSets[set].sheetType == 2 && sheetTwoSets++ > 0) {
      std::fprintf(stderr, "artgen: tile set %s would overwrite the sheet type 2 pictures\n",
                   g_builtInTileSets[set].name);
      ok = 0;
      continue;
    }
    // Checked in both directions: upright figures need type 0, and type 0 needs upright figures.
    // The other sheet types hold rotations 0 and 1 only, and turning those pictures half round
    // would stand an upright figure on its head. A mismatch is reported and makes the result 0,
    // but the set is still written.
    if (kSets[set].upright != (g_builtInTileSets[set].sheetType == 0)) {
      std::fprintf(stderr, "artgen: tile set %s: upright figures need sheet type 0\n",
                   g_builtInTileSets[set].name);
      ok = 0;
    }
    ok &= WriteTileSetArt(gameFolder, set);
  }
  return ok;
}
