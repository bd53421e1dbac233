/*
 * Paints the donation appeal, its three button faces and two launcher icons, and writes each as a
 * BMP under the game folder. WriteLauncherArt first makes sure of the fonts, then builds one
 * Picture after another and writes it at once. Text goes through PutLine, which renders a mask and
 * blends it in, while the faces and icons take their outlines from CCanvas shapes. Pixels outside
 * those shapes stay magenta, the transparency key, and Picture::Write keeps near-magenta colours
 * from being mistaken for it. Painting runs from back to front throughout, so the order of the
 * drawing calls matters.
 */
#include "LauncherArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "DialogPictures.h"
#include "HostSurface.h"
#include "HostText.h"
#include "Raster.h"
#include "TextMask.h"
#include "TileArt.h"

namespace {

constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kCream{238, 232, 214};
constexpr Rgb kGold{252, 214, 110};
constexpr Rgb kInk{22, 16, 34};

// An RGB picture written as a 24-bit BMP.
struct Picture {
  int width, height;
  std::vector<Rgb> pixels;
  Picture(int w, int h, Rgb fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  // Does no bounds check, so callers must keep x and y inside the picture; Blend is the clipped
  // way in.
  Rgb& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  // Pixels off the picture are skipped, which lets star arms, trails and text edges run over the
  // border. Alpha above 1 counts as 1.
  void Blend(int x, int y, Rgb colour, double alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0) return;
    At(x, y) = MixRgb(At(x, y), colour, std::min(alpha, 1.0));
  }
  int Write(const std::string& path) const {
    // A colour the loader would take for the key is nudged off it.
    std::vector<Rgb> safe = pixels;
    // The test matches colours whose top five bits per channel equal magenta's. For example (250,
    // 3, 252) becomes (250, 8, 252), whose green no longer drops to zero at five bits, while exact
    // magenta is left alone as the real key. The work is done on a copy, so the picture itself
    // keeps its colours.
    for (Rgb& c : safe)
      if (!(c == kMagenta) && c.r >= 248 && c.g < 8 && c.b >= 248) c.g = 8;
    return WriteRgbBmp(path, width, height, safe);
  }
};

// --- Text ----------------------------------------------------------------------------------------

void PutMask(Picture* picture, const TextMask& mask, int left, int top, Rgb colour) {
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      picture->Blend(left + x, top + y, colour, mask.cover[static_cast<size_t>(y) * mask.width + x]);
}

enum class Edge { kNone, kShadow, kOutline };

// One line centred on centreX with its box's top at `top`, over a shadow or an outline in `edge`.
void PutLine(Picture* picture, const std::string& text, int size, HostFontStyle face, int centreX, int top,
             Rgb colour, Edge kind = Edge::kNone, Rgb edge = kBlack) {
  const TextMask mask = RenderText(text, size, face);
  const int left = centreX - mask.width / 2;
  if (kind == Edge::kShadow) PutMask(picture, mask, left + 1, top + 2, edge);
  // The 5 by 5 block of offsets loses its four corners, where the squares add up to 8, so 21
  // copies build a rounded outline two pixels thick.
  if (kind == Edge::kOutline)
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (dx * dx + dy * dy <= 5) PutMask(picture, mask, left + dx, top + dy, edge);
  // The letters go on last, otherwise the shadow or outline copies would cover them.
  PutMask(picture, mask, left, top, colour);
}

// --- The appeal ----------------------------------------------------------------------------------

constexpr int kAppealWidth = kPledgeAppealArt.width, kAppealHeight = kPledgeAppealArt.height;
// Where the program lays the button faces over the appeal (the picture stands at 9, 11 in the
// window): their centres across, and the band they stand in.
constexpr int kDonateCentre = 73, kPlayCentre = 277, kLaterCentre = 481;
// Top row of the darkened band, which runs down to the picture's bottom edge. The stars are also
// placed from this, at least 10 rows above it.
constexpr int kBandTop = 284;

// A falling piece: its cells (column, row) in its own grid.
struct Piece {
  int x, y;  // pixel position of cell 0, 0
  Rgb colour;
  std::vector<std::pair<int, int>> cells;
};

void PutTile(Picture* picture, int left, int top, int size, Rgb colour, int seed) {
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      picture->At(left + x, top + y) =
          TileTexel(TileMaterial::kBevel, colour, seed, 0, (x + 0.5) / size, (y + 0.5) / size);
}

void PaintSky(Picture* picture) {
  const Rgb top{20, 26, 64}, bottom{78, 42, 92};
  for (int y = 0; y < picture->height; ++y) {
    // Dividing by height - 1 makes the last row exactly the bottom colour; the picture must be
    // more than one row high.
    const Rgb row = MixRgb(top, bottom, static_cast<double>(y) / (picture->height - 1));
    for (int x = 0; x < picture->width; ++x) picture->At(x, y) = row;
  }
  // Stars from a fixed generator, thinning towards the horizon.
  uint32_t state = 20240611u;
  // The unsigned state wraps at 32 bits and starts from a constant, so each run gives the same
  // sky. x and y each take a fresh step of the generator.
  for (int i = 0; i < 140; ++i) {
    state = state * 1664525u + 1013904223u;
    const int x = static_cast<int>(state >> 8) % picture->width;
    state = state * 1664525u + 1013904223u;
    const int y = static_cast<int>((state >> 8) % static_cast<uint32_t>(kBandTop - 10));
    // Brightness starts at 0.35 and gains a random share that shrinks with y. At y 142, halfway to
    // the band, a random part of 0.80 gives 0.35 + 0.65 * 0.5 * 0.80 = 0.61.
    const double light = 0.35 + 0.65 * (1.0 - static_cast<double>(y) / kBandTop) * ((state >> 4) % 100) / 100.0;
    picture->Blend(x, y, kWhite, light);
    if (((state >> 12) & 7) == 0) {  // a few brighter ones with a small cross
      for (int d : {-1, 1}) {
        picture->Blend(x + d, y, kWhite, light * 0.5);
        picture->Blend(x, y + d, kWhite, light * 0.5);
      }
    }
  }
}

void PaintPieces(Picture* picture) {
  constexpr int kCell = 20;
  // Three pieces stand at each side to leave the middle free for the text. With 20-pixel cells
  // they reach down to y 281, just above the band, and right to x 531; a piece moved or added must
  // still fit the picture, since PutTile does not clip.
  const Piece pieces[] = {
      {18, 96, {70, 200, 230}, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}},          // tee
      {30, 168, {245, 205, 60}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}}},         // hook
      {14, 242, {110, 200, 80}, {{1, 0}, {2, 0}, {0, 1}, {1, 1}}},         // s
      {508, 64, {230, 80, 70}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},          // bar
      {458, 122, {170, 90, 210}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},        // square
      {472, 206, {245, 150, 50}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},        // z
  };
  // Counts on across the pieces, so each of the 24 tiles gets its own seed.
  int seed = 0;
  for (const Piece& piece : pieces) {
    // A faint trail above each piece shows it falling.
    for (const auto& [column, row] : piece.cells)
      for (int t = 1; t <= 16; ++t)
        for (int x = 4; x < kCell - 4; ++x)
          picture->Blend(piece.x + column * kCell + x, piece.y + row * kCell - t, piece.colour, 0.22 * (1.0 - t / 17.0));
    // Tiles follow all of their piece's trails. A lower cell's trail rises 16 pixels into the cell
    // above it, and the tile drawn there hides it, leaving streaks just where nothing of the piece
    // stands above.
    for (const auto& [column, row] : piece.cells)
      PutTile(picture, piece.x + column * kCell, piece.y + row * kCell, kCell, piece.colour, seed++);
  }
}

// The largest size up to `size` at which every line is at most `width` wide.
int FitSize(const std::vector<const char*>& lines, int size, int width) {
  // One size serves all the lines, so the widest decides. The search ends at 9 even if a line is
  // still too wide.
  for (; size > 9; --size) {
    int widest = 0;
    for (const char* line : lines)
      widest = std::max(widest, HostMeasureText(line, 200, size, kHostFontRegular, kHostEdgeNone, nullptr));
    if (widest <= width) break;
  }
  return size;
}

Picture Appeal() {
  Picture picture(kAppealWidth, kAppealHeight, kBlack);
  PaintSky(&picture);
  PaintPieces(&picture);
  const int centre = kAppealWidth / 2;
  PutLine(&picture, "Varnholt", 46, kHostFontBold, centre, 14, kGold, Edge::kOutline, kInk);
  PutLine(&picture, "grows with your help", 17, kHostFontBold, centre, 72, kCream, Edge::kShadow, kInk);

  const std::vector<const char*> body = {
      "Varnholt is free to play, and it always will be.",
      "It is made in spare evenings by a few people",
      "who love falling blocks, card tables and",
      "a good game of checkers.",
      "",
      "If it has brought you some fun, a small",
      "donation keeps it growing: new games,",
      "new levels, new music and new art.",
  };
  // The 360-pixel limit keeps the centred body text in the column between the pieces.
  const int size = FitSize(body, 15, 360);
  const int lineHeight = HostTextHeight(size, kHostFontRegular) + 2;
  int y = 110;
  for (const char* line : body) {
    if (*line) PutLine(&picture, line, size, kHostFontRegular, centre, y, kCream, Edge::kShadow, kInk);
    // An empty entry draws nothing and moves down half a line. With a line height of 20, the seven
    // lines and one gap take y from 110 to 260, and the closing line starts at 266.
    y += *line ? lineHeight : lineHeight / 2;
  }
  PutLine(&picture, "Thank you for playing!", size + 1, kHostFontBold, centre, y + 6, kGold, Edge::kShadow, kInk);

  // The band the buttons stand in, with a word over each.
  for (int yy = kBandTop; yy < kAppealHeight; ++yy)
    for (int x = 0; x < kAppealWidth; ++x) picture.Blend(x, yy, kBlack, 0.38);
  // The gold edge and the captions come after the darkening, which would otherwise dim them too.
  for (int x = 0; x < kAppealWidth; ++x) picture.Blend(x, kBandTop, kGold, 0.8);
  PutLine(&picture, "Donate now", 12, kHostFontBold, kDonateCentre, kBandTop + 5, kCream);
  PutLine(&picture, "Straight to the game", 12, kHostFontBold, kPlayCentre, kBandTop + 5, kCream);
  PutLine(&picture, "Remind me later", 12, kHostFontBold, kLaterCentre, kBandTop + 5, kCream);
  return picture;
}

// --- The button faces ----------------------------------------------------------------------------

// A rounded, glossy face in `base` with its word; the corners outside it are the key.
Picture Face(const DialogPicture& face, Rgb base, const char* word, int size, Rgb ink) {
  const int width = face.width, height = face.height;
  Picture picture(width, height, kMagenta);
  // The two canvases serve as masks and their white is never copied. The inner box is 2 pixels
  // smaller on each side and its corner radius drops from 11 to 9, which keeps the rim equally
  // wide round the corners.
  CCanvas shape(width, height);
  Layer layer;
  layer.shapes.push_back(Box(Vec2{width / 2.0, height / 2.0}, width / 2.0, height / 2.0, 11, kWhite, ShadeKind::kFlat));
  shape.DrawLayer(layer, IdentityAffine());
  CCanvas inner(width, height);
  Layer innerLayer;
  innerLayer.shapes.push_back(
      Box(Vec2{width / 2.0, height / 2.0}, width / 2.0 - 2, height / 2.0 - 2, 9, kWhite, ShadeKind::kFlat));
  inner.DrawLayer(innerLayer, IdentityAffine());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!shape.Covered(x, y)) continue;
      if (!inner.Covered(x, y)) {
        picture.At(x, y) = ScaleRgb(base, 0.55);  // the rim
        continue;
      }
      const double v = static_cast<double>(y) / (height - 1);
      Rgb c = MixRgb(ScaleRgb(base, 1.25), ScaleRgb(base, 0.82), v);
      // The white share falls evenly from 0.16 at the top to nothing at 0.45 of the height; at v
      // 0.225 it is 0.08.
      if (v < 0.45) c = MixRgb(c, kWhite, 0.16 * (1.0 - v / 0.45));  // the gloss
      picture.At(x, y) = c;
    }
  const int textHeight = HostTextHeight(size, kHostFontBold);
  PutLine(&picture, word, size, kHostFontBold, width / 2, (height - textHeight) / 2, ink, Edge::kShadow,
          ScaleRgb(base, 0.4));
  return picture;
}

// --- The icons -----------------------------------------------------------------------------------

constexpr int kIconSize = kScorePoolIconArt.width;
// Both icons are drawn with fixed coordinates, such as a tile centred on (24, 24), that do not
// follow kIconSize. A new size would need the shapes below redrawn.
static_assert(kPledgeBoxIconArt.width == kIconSize && kPledgeBoxIconArt.height == kIconSize &&
              kScorePoolIconArt.height == kIconSize);

// The picture starts as solid key and takes over covered pixels alone, so the rest of the canvas
// becomes transparent.
Picture FromCanvas(const CCanvas& canvas) {
  Picture picture(canvas.width(), canvas.height(), kMagenta);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (canvas.Covered(x, y)) picture.At(x, y) = canvas.At(x, y);
  return picture;
}

// The score merge tool: a gold cup on a blue tile.
Picture ScorePoolIcon() {
  CCanvas canvas(kIconSize, kIconSize);
  Layer tile;
  tile.shapes.push_back(Box(Vec2{24, 24}, 22, 22, 8, Rgb{58, 110, 200}, ShadeKind::kVertical));
  tile.outline = 1.5;
  tile.outlineColour = Rgb{16, 30, 72};
  canvas.DrawLayer(tile, IdentityAffine());
  const Rgb gold{236, 186, 64};
  // The handles are full discs. Smaller discs close to the tile's blue turn them into rings, and
  // the cup, spanning x 14 to 34, then covers their inner halves.
  Layer handles;
  handles.shapes.push_back(Circle(Vec2{14, 18}, 6, gold, ShadeKind::kFlat));
  handles.shapes.push_back(Circle(Vec2{34, 18}, 6, gold, ShadeKind::kFlat));
  handles.outline = 1.2;
  handles.outlineColour = Rgb{92, 58, 14};
  canvas.DrawLayer(handles, IdentityAffine());
  Layer holes;
  holes.shapes.push_back(Circle(Vec2{14, 18}, 3, Rgb{62, 112, 200}, ShadeKind::kFlat));
  holes.shapes.push_back(Circle(Vec2{34, 18}, 3, Rgb{62, 112, 200}, ShadeKind::kFlat));
  canvas.DrawLayer(holes, IdentityAffine());
  Layer cup;
  // Bowl, stem and foot meet or overlap down the middle: y 9 to 27, 27 to 35 and 34 to 40.
  cup.shapes.push_back(Box(Vec2{24, 18}, 10, 9, 6, gold, ShadeKind::kVertical));
  cup.shapes.push_back(Box(Vec2{24, 31}, 2.5, 4, 1, gold, ShadeKind::kVertical));
  cup.shapes.push_back(Box(Vec2{24, 37}, 9, 3, 2, gold, ShadeKind::kVertical));
  cup.outline = 1.2;
  cup.outlineColour = Rgb{92, 58, 14};
  canvas.DrawLayer(cup, IdentityAffine());
  Layer shine;
  shine.shapes.push_back(Ellipse(Vec2{20, 14}, 2, 4, Rgb{255, 242, 190}, ShadeKind::kFlat));
  canvas.DrawLayer(shine, IdentityAffine());
  return FromCanvas(canvas);
}

// The donation launcher: a red heart with a gold coin.
Picture PledgeBoxIcon() {
  CCanvas canvas(kIconSize, kIconSize);
  const Rgb red{220, 52, 64};
  Layer heart;
  // Two overlapping circles make the lobes and a triangle from y 22 down to (23, 42) makes the
  // point, all symmetrical about x 23.
  heart.shapes.push_back(Circle(Vec2{15, 17}, 11, red, ShadeKind::kFlat));
  heart.shapes.push_back(Circle(Vec2{31, 17}, 11, red, ShadeKind::kFlat));
  heart.shapes.push_back(Polygon({{5.5, 22}, {40.5, 22}, {23, 42}}, red));
  heart.outline = 1.5;
  heart.outlineColour = Rgb{90, 12, 24};
  canvas.DrawLayer(heart, IdentityAffine());
  Layer shine;
  shine.shapes.push_back(Ellipse(Vec2{12, 13}, 3, 4.5, Rgb{250, 150, 150}, ShadeKind::kFlat, -0.5));
  canvas.DrawLayer(shine, IdentityAffine());
  Layer coin;
  // Drawn after the heart so that it overlaps the heart's lower right side, reaching from 27 to 45
  // both ways before its outline.
  coin.shapes.push_back(Circle(Vec2{36, 36}, 9, Rgb{244, 196, 70}, ShadeKind::kSphere));
  coin.outline = 1.3;
  coin.outlineColour = Rgb{100, 64, 12};
  canvas.DrawLayer(coin, IdentityAffine());
  Layer mark;
  mark.shapes.push_back(Box(Vec2{36, 36}, 1.3, 5, 0.5, Rgb{150, 100, 20}, ShadeKind::kFlat));
  canvas.DrawLayer(mark, IdentityAffine());
  return FromCanvas(canvas);
}

}  // namespace

int WriteLauncherArt(const std::string& gameFolder) {
  // The words on the pictures are set in the game's own typeface.
  const CArtFonts fonts;
  // Without the fonts nothing is written at all. The object lives until the function returns, so
  // it spans all the drawing below.
  if (!fonts.ok()) return 0;
  auto path = [&gameFolder](const DialogPicture& picture) { return gameFolder + "/" + picture.path; };
  int ok = Appeal().Write(path(kPledgeAppealArt));
  // Write stands to the left of && so that it runs even after an earlier failure. One picture that
  // cannot be written does not stop the others, but the result is still 0.
  ok = Face(kPledgeJustPlayArt, Rgb{52, 168, 74}, "Just Play", 23, kWhite).Write(path(kPledgeJustPlayArt)) && ok;
  ok = Face(kPledgeOkArt, Rgb{232, 168, 42}, "OK", 24, kWhite).Write(path(kPledgeOkArt)) && ok;
  ok = Face(kPledgeLaterArt, Rgb{92, 108, 140}, "Later", 20, kWhite).Write(path(kPledgeLaterArt)) && ok;
  ok = ScorePoolIcon().Write(path(kScorePoolIconArt)) && ok;
  ok = PledgeBoxIcon().Write(path(kPledgeBoxIconArt)) && ok;
  return ok;
}
