/*
 * Paints the front end's button sheets, marks, icons and two backgrounds, and writes them as
 * picture files under the game folder. For a button sheet, a table of ButtonArt records is matched
 * to the cuts of the layout, ButtonFrame paints each frame on its own canvas, and the frames are
 * placed in a CSheet565 that is then written. Single pictures are painted whole on one canvas and
 * go out through WritePicture. Sizes, places and paths come from the layout's tables, so the art
 * tables here must keep to the sprite numbers and order used there. WriteFrontEndArt sets up the
 * fonts before it runs the writers, which pass nothing to one another.
 */
#include "FrontEndArt.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "FrontEndLayout.h"
#include "FrontEndPictures.h"
#include "LabelArt.h"
#include "Raster.h"
#include "TextMask.h"

namespace {

// The colours of the front end: deep blue glass, gold, and cream text.
constexpr Rgb kInk{14, 16, 28};
constexpr Rgb kCream{232, 226, 204};
constexpr Rgb kGoldText{255, 230, 150};
constexpr Rgb kGold{226, 186, 90};
constexpr Rgb kGoldDeep{160, 118, 44};
// The face colours come in threes, top, bottom and rim, as PaintFace takes them. The bottom colour
// of the off face also serves for the unlit dots of value buttons.
constexpr Rgb kOffTop{54, 64, 104}, kOffBottom{30, 36, 66}, kOffRim{104, 118, 170};
constexpr Rgb kOnTop{78, 118, 206}, kOnBottom{38, 62, 132}, kOnRim{176, 196, 246};
constexpr Rgb kPlateTop{34, 38, 64}, kPlateBottom{20, 22, 40}, kPlateRim{70, 78, 116};
constexpr Rgb kActionTop{44, 128, 132}, kActionBottom{22, 70, 78}, kActionRim{132, 214, 212};
constexpr Rgb kLampOff{70, 74, 92}, kLampOn{118, 236, 128};

// What a button shows.
enum class ButtonKind {
  kSwitch,  // two frames: off, then on (a lamp at its left)
  kValue,   // one frame per value, the value's dot lit along the bottom
  kPlate,   // a label that is not clicked
  kAction,  // a button that does one thing
};

// The labels point at string literals, so nothing here owns or frees them. The list must hold at
// least one label, since ButtonFrame takes size() - 1 as the last index.
struct ButtonArt {
  ButtonKind kind;
  std::vector<const char*> labels;  // one label, or one per frame
};

// A height of 40 is the dividing line between large and small buttons; ButtonFrame uses the same
// limit for the corners and the lamp.
LabelStyle TextStyle(int height, Rgb colour, int bold = 0) {
  LabelStyle style;
  style.size = height >= 40 ? 16 : 13;
  style.colour = colour;
  style.bold = bold;
  return style;
}

// One frame of a button of width x height.
CCanvas ButtonFrame(int width, int height, const ButtonArt& art, int frame, int frames) {
  CCanvas canvas(width, height);
  const double corner = height >= 40 ? 9.0 : 7.0;
  // Frames past the last label repeat it. A switch has one label and two frames, so frame 1 gives
  // min(1, 0) = 0 and both states read the same.
  const char* label = art.labels[std::min<size_t>(frame, art.labels.size() - 1)];
  // A switch wide enough shows a lamp at its left; a narrow one says on by its lit face alone.
  const int lamp = art.kind == ButtonKind::kSwitch && width >= 100;
  const double lampSpace = lamp ? 14.0 : 0.0;
  // Leaves 6 pixels free at either end, besides the lamp's room. A switch 100 wide has 100 - 12 -
  // 14 = 74 pixels for its text.
  const double textWidth = width - 12.0 - lampSpace;
  // Value buttons lift their text by 2 pixels to make room for the row of dots below it.
  const double textY = art.kind == ButtonKind::kValue ? height / 2.0 - 2.0 : height / 2.0;
  switch (art.kind) {
    case ButtonKind::kSwitch: {
      // Frame 0 is off and frame 1 is on, so the rows of a switch's cut must come in that order.
      const int on = frame == 1;
      PaintFace(&canvas, corner, on ? kOnTop : kOffTop, on ? kOnBottom : kOffBottom, kInk, on ? kOnRim : kOffRim, on);
      if (lamp) {
        Layer dot;
        dot.shapes.push_back(Circle(Vec2{10.0, height / 2.0}, height >= 40 ? 5.0 : 4.0, on ? kLampOn : kLampOff));
        dot.outline = 1.0;
        dot.outlineColour = kInk;
        canvas.DrawLayer(dot, IdentityAffine());
      }
      // The text is centred in what the lamp leaves free, not on the button. At width 100 the
      // middle is 14 + 6 + 37 = 57, so the text keeps within 20 to 94, clear of the lamp, which
      // ends at 15.
      DrawLabel(&canvas, label, lampSpace + 6.0 + textWidth / 2.0, textY, textWidth, TextStyle(height, on ? kGoldText : kCream));
      break;
    }
    case ButtonKind::kValue: {
      PaintFace(&canvas, corner, kOnTop, kOnBottom, kInk, kOnRim, 0);
      DrawLabel(&canvas, label, width / 2.0, textY, textWidth, TextStyle(height, kGoldText));
      // The value's place among the values: a row of dots, this one lit.
      Layer dots;
      const double step = 7.0, y = height - 6.0;
      // Centres the whole row. Three values on a button 120 wide start at 60 - 7 * 2 / 2 = 53,
      // with dots at 53, 60 and 67. A single value puts its dot in the middle.
      const double first = width / 2.0 - step * (frames - 1) / 2.0;
      for (int f = 0; f < frames; ++f)
        dots.shapes.push_back(Circle(Vec2{first + step * f, y}, 2.0, f == frame ? kGold : kOffBottom, ShadeKind::kFlat));
      canvas.DrawLayer(dots, IdentityAffine());
      break;
    }
    case ButtonKind::kPlate:
      PaintFace(&canvas, corner - 2.0, kPlateTop, kPlateBottom, kInk, kPlateRim, 0);
      DrawLabel(&canvas, label, width / 2.0, textY, textWidth, TextStyle(height, kGoldText, 1));
      break;
    case ButtonKind::kAction:
      PaintFace(&canvas, corner, kActionTop, kActionBottom, kInk, kActionRim, 0);
      DrawLabel(&canvas, label, width / 2.0, textY, textWidth, TextStyle(height, kCream, 1));
      break;
  }
  return canvas;
}

// Every frame of a cut into its sheet rows.
void PutCut(CSheet565* sheet, const SheetCut& cut, const ButtonArt& art) {
  // Each frame has its own entry in cut.rows, so the frames of one button need not lie in
  // neighbouring rows.
  for (int f = 0; f < cut.frames; ++f)
    sheet->Put(SheetCellX(), SheetCellY(cut.rows[f], cut.height), ButtonFrame(cut.width, cut.height, art, f, cut.frames));
}

// A one-picture file of its sheet's size and key.
int WritePicture(const std::string& folder, const FrontEndSheet& sheet, const CCanvas& canvas) {
  CSheet565 picture(sheet.width, sheet.height, sheet.key);
  // The canvas goes in at the corner itself, without the offset that SheetCellX and SheetCellY
  // give to the cells of a sheet.
  picture.Put(0, 0, canvas);
  return picture.Write(folder + "/" + sheet.path);
}

// Returns a pointer into the caller's table, valid only as long as that table lives, or null when
// the sprite has no entry. The sheet writers use the result directly, so each sprite in their cuts
// must have an entry.
const ButtonArt* ArtFor(int sprite, const std::vector<std::pair<int, ButtonArt>>& table) {
  for (const auto& [index, art] : table)
    if (index == sprite) return &art;
  return nullptr;
}

// --- The option pages' buttons ------------------------------------------------------------------

int WriteButtonSheetA(const std::string& folder) {
  // Keyed by sprite number instead of position, because the numbers jump from 9 to 35. For value
  // buttons the labels stand in the order of the frames.
  const std::vector<std::pair<int, ButtonArt>> arts = {
      {0, {ButtonKind::kSwitch, {"Auto align"}}},
      {1, {ButtonKind::kSwitch, {"Free moves"}}},
      {2, {ButtonKind::kValue, {"No preview", "Blink preview", "Ghost preview"}}},
      {3, {ButtonKind::kSwitch, {"Wrap round"}}},
      {4, {ButtonKind::kSwitch, {"Show characters"}}},
      {5, {ButtonKind::kSwitch, {"Animated cells"}}},
      {6, {ButtonKind::kPlate, {"Speed and timing"}}},
      {7, {ButtonKind::kValue, {"Well: 28 rows", "Well: 38 rows", "Well: 48 rows"}}},
      {8, {ButtonKind::kAction, {"Backdrop editor"}}},
      {9, {ButtonKind::kValue, {"Fall speed", "Top speed", "Side speed", "Turn speed", "Soft drop", "Scene value"}}},
      {35, {ButtonKind::kAction, {"Piece weights"}}},
  };
  CSheet565 sheet(kButtonSheetA.width, kButtonSheetA.height, kButtonSheetA.key);
  for (const SheetCut& cut : kButtonCutsA) PutCut(&sheet, cut, *ArtFor(cut.sprite, arts));
  return sheet.Write(folder + "/" + kButtonSheetA.path);
}

int WriteButtonSheetB(const std::string& folder) {
  CSheet565 sheet(kButtonSheetB.width, kButtonSheetB.height, kButtonSheetB.key);
  // Each player's five buttons: the name, human, computer, off and the keys.
  constexpr int kButtonsEach = 5;
  const char* const roles[kButtonsEach] = {nullptr, "Human", "CPU", "Off", "Keys"};
  const char* const names[4] = {"Player 1", "Player 2", "Player 3", "Player 4"};
  // Counts through the buttons player by player. For n = 7 the role is 7 % 5 = 2, "CPU", of player
  // 7 / 5 = 1, the second one; it becomes sprite 17 with its off and on frames in rows 14 and 15.
  for (int n = 0; n < 20; ++n) {
    const int role = n % kButtonsEach;
    const ButtonArt art{ButtonKind::kSwitch, {role == 0 ? names[n / kButtonsEach] : roles[role]}};
    PutCut(&sheet, SheetCut{10 + n, kPlayerButtonWidths[n], kPlayerButtonHeight, 2, {2 * n, 2 * n + 1}}, art);
  }
  const std::vector<std::pair<int, ButtonArt>> singles = {
      {30, {ButtonKind::kPlate, {"Tile set"}}},
      {31, {ButtonKind::kAction, {"Defaults"}}},
      {32, {ButtonKind::kAction, {"Back"}}},
  };
  for (const SheetCut& cut : kButtonCutsBSingle) PutCut(&sheet, cut, *ArtFor(cut.sprite, singles));
  return sheet.Write(folder + "/" + kButtonSheetB.path);
}

int WriteToggleSheet(const std::string& folder) {
  // Indexed directly by the cut's sprite number, so those numbers must stay within 0 to 3 and in
  // this order.
  const ButtonArt arts[4] = {
      {ButtonKind::kValue, {"Hints: off", "Hints: some", "Hints: all"}},
      {ButtonKind::kValue, {"Glow: off", "Glow: low", "Glow: high"}},
      {ButtonKind::kValue, {"Shake: off", "Shake: low", "Shake: high"}},
      {ButtonKind::kValue, {"Tips: off", "Tips: few", "Tips: all"}},
  };
  CSheet565 sheet(kToggleSheet.width, kToggleSheet.height, kToggleSheet.key);
  for (const SheetCut& cut : kToggleCuts) PutCut(&sheet, cut, arts[cut.sprite]);
  return sheet.Write(folder + "/" + kToggleSheet.path);
}

int WriteControlsSheet(const std::string& folder) {
  // The plate at sprite 0 has one label per player, so its frame number selects the player's name.
  const std::vector<std::pair<int, ButtonArt>> arts = {
      {0, {ButtonKind::kPlate, {"Player 1", "Player 2", "Player 3", "Player 4"}}},
      {1, {ButtonKind::kSwitch, {"Keyboard"}}},
      {2, {ButtonKind::kSwitch, {"Joypad"}}},
      {3, {ButtonKind::kSwitch, {"Mouse"}}},
      {4, {ButtonKind::kAction, {"Left"}}},
      {5, {ButtonKind::kAction, {"Right"}}},
      {6, {ButtonKind::kAction, {"Turn"}}},
      {7, {ButtonKind::kAction, {"Drop"}}},
      {8, {ButtonKind::kAction, {"Action"}}},
  };
  CSheet565 sheet(kControlsSheet.width, kControlsSheet.height, kControlsSheet.key);
  for (const SheetCut& cut : kControlsCuts) PutCut(&sheet, cut, *ArtFor(cut.sprite, arts));
  return sheet.Write(folder + "/" + kControlsSheet.path);
}

int WriteWeightButtonSheet(const std::string& folder) {
  // The position here is at once the index into kWeightButtonCuts and the row on the sheet, so the
  // two tables must be changed together.
  const ButtonArt arts[10] = {
      {ButtonKind::kSwitch, {"Custom"}},
      {ButtonKind::kValue, {"Free play", "In turns", "One deal"}},
      {ButtonKind::kSwitch, {"Cascade"}},
      {ButtonKind::kSwitch, {"Helpers"}},
      {ButtonKind::kSwitch, {"Pieces collide"}},
      {ButtonKind::kValue, {"Random", "Shuffled", "In order"}},
      {ButtonKind::kPlate, {"Weight"}},
      {ButtonKind::kSwitch, {"Lock burst"}},
      {ButtonKind::kSwitch, {"Burst"}},
      {ButtonKind::kValue, {"Top-out ends", "Clear 20", "Clear 14", "Clear 8"}},
  };
  CSheet565 sheet(kWeightButtonSheet.width, kWeightButtonSheet.height, kWeightButtonSheet.key);
  for (int s = 0; s < 10; ++s) {
    const WeightButtonCut& cut = kWeightButtonCuts[s];
    // Unlike the other button sheets, the frames of one button lie side by side in one row, with a
    // pixel between them. At a width of 50 they start at x = 1, 52 and 103.
    for (int f = 0; f < cut.frames; ++f)
      sheet.Put(f * (cut.width + 1) + 1, SheetCellY(s, kWeightButtonHeight),
                ButtonFrame(cut.width, kWeightButtonHeight, arts[s], f, cut.frames));
  }
  return sheet.Write(folder + "/" + kWeightButtonSheet.path);
}

// --- Marks and icons ----------------------------------------------------------------------------

// A round gold-rimmed button with a symbol: an arrow left or right (step marks), minus or plus
// (small marks).
enum class MarkSymbol { kLeft, kRight, kMinus, kPlus };

CCanvas Mark(int size, MarkSymbol symbol) {
  CCanvas canvas(size, size);
  const double c = size / 2.0, r = size / 2.0 - 0.5;
  Layer face;
  face.shapes.push_back(Circle(Vec2{c, c}, r, kGoldDeep, ShadeKind::kFlat));
  // The smaller disc covers all but the outer 1.6 pixels of the gold one, and what is left shows
  // as the rim.
  face.shapes.push_back(Circle(Vec2{c, c}, r - 1.6, kOnBottom, ShadeKind::kSphere));
  canvas.DrawLayer(face, IdentityAffine());
  Layer mark;
  // Half the symbol's span, in proportion to the size so that it fits either kind of mark. At size
  // 20 it is 5.2: a left arrow has its tip at x = 4.8 and its base at 13.64.
  const double a = size * 0.26;
  const Rgb white{246, 242, 228};
  switch (symbol) {
    case MarkSymbol::kLeft:
      mark.shapes.push_back(Polygon({{c - a, c}, {c + a * 0.7, c - a}, {c + a * 0.7, c + a}}, white));
      break;
    case MarkSymbol::kRight:
      mark.shapes.push_back(Polygon({{c + a, c}, {c - a * 0.7, c - a}, {c - a * 0.7, c + a}}, white));
      break;
    case MarkSymbol::kMinus:
      mark.shapes.push_back(Box(Vec2{c, c}, a, size * 0.09, 0.0, white, ShadeKind::kFlat));
      break;
    case MarkSymbol::kPlus:
      mark.shapes.push_back(Box(Vec2{c, c}, a, size * 0.09, 0.0, white, ShadeKind::kFlat));
      mark.shapes.push_back(Box(Vec2{c, c}, size * 0.09, a, 0.0, white, ShadeKind::kFlat));
      break;
  }
  canvas.DrawLayer(mark, IdentityAffine());
  return canvas;
}

int WriteMarks(const std::string& folder) {
  CSheet565 steps(kMarkSheet.width, kMarkSheet.height, kMarkSheet.key);
  steps.Put(SheetCellX(), SheetCellY(0, kStepMarkSize), Mark(kStepMarkSize, MarkSymbol::kLeft));
  steps.Put(SheetCellX(), SheetCellY(1, kStepMarkSize), Mark(kStepMarkSize, MarkSymbol::kRight));
  CSheet565 small(kSmallMarkSheet.width, kSmallMarkSheet.height, kSmallMarkSheet.key);
  small.Put(SheetCellX(), SheetCellY(0, kSmallMarkSize), Mark(kSmallMarkSize, MarkSymbol::kMinus));
  small.Put(SheetCellX(), SheetCellY(1, kSmallMarkSize), Mark(kSmallMarkSize, MarkSymbol::kPlus));
  // A single & is used so that the second sheet is written even when the first one fails; && would
  // skip it.
  return steps.Write(folder + "/" + kMarkSheet.path) & small.Write(folder + "/" + kSmallMarkSheet.path);
}

// A bevelled block of the piece colours.
constexpr Rgb kPieceColours[7] = {{86, 200, 230}, {238, 206, 70}, {178, 96, 214}, {104, 206, 104},
                                  {228, 84, 76},  {240, 150, 60}, {80, 120, 226}};

CCanvas Block(int size, Rgb colour) {
  CCanvas canvas(size, size);
  // At least 2 pixels, so small blocks keep a visible edge: size 11 would give 11 / 6 = 1 and gets
  // 2, while size 18 gets 3.
  const int bevel = std::max(2, size / 6);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Rgb c = colour;
      // Later tests override earlier ones. Where a light edge meets a dark one, at the top right
      // and bottom left, the dark one wins, and the one-pixel outline goes over both.
      if (x < bevel || y < bevel) c = ScaleRgb(colour, 1.3);
      if (x >= size - bevel || y >= size - bevel) c = ScaleRgb(colour, 0.6);
      if (x == 0 || y == 0 || x == size - 1 || y == size - 1) c = Rgb{20, 20, 28};
      canvas.Set(x, y, c);
    }
  return canvas;
}

int WriteTileIcons(const std::string& folder) {
  CSheet565 sheet(kTileIconSheet.width, kTileIconSheet.height, kTileIconSheet.key);
  // The five icons take the first five piece colours, in order.
  for (int i = 0; i < 5; ++i) sheet.Put(SheetCellX(), SheetCellY(i, kTileIconSize), Block(kTileIconSize, kPieceColours[i]));
  return sheet.Write(folder + "/" + kTileIconSheet.path);
}

// The piece-weights picture: the seven pieces on a dark plate.
int WriteWeightPicture(const std::string& folder) {
  CCanvas canvas(kWeightPicture.width, kWeightPicture.height);
  PaintFace(&canvas, 10.0, kPlateTop, kPlateBottom, kInk, kPlateRim, 1);
  // Cells (column, row) of each shape, drawn from the shape's place in 11-pixel cells.
  struct PieceDrawing {
    int cells[4][2];
    int x, y;
  };
  // In the order of kPieceColours, since one index picks both shape and colour. The last two
  // numbers are the shape's corner in pixels: cell (2, 0) of the fourth piece starts at x = 14 + 2
  // * 11 = 36, y = 50.
  const PieceDrawing pieces[7] = {
      {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 14, 14},  {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 70, 14},
      {{{0, 0}, {1, 0}, {2, 0}, {1, 1}}, 108, 14}, {{{1, 0}, {2, 0}, {0, 1}, {1, 1}}, 14, 50},
      {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}, 60, 50},  {{{0, 0}, {0, 1}, {0, 2}, {1, 2}}, 108, 50},
      {{{1, 0}, {1, 1}, {1, 2}, {0, 2}}, 130, 50},
  };
  constexpr int kCell = 11;
  for (int t = 0; t < 7; ++t) {
    const CCanvas block = Block(kCell, kPieceColours[t]);
    for (const auto& cell : pieces[t].cells)
      for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
          canvas.Set(pieces[t].x + cell[0] * kCell + x, pieces[t].y + cell[1] * kCell + y, block.At(x, y));
  }
  LabelStyle style = TextStyle(20, kGoldText, 1);
  // Replaces the 13 that TextStyle picks for a height of 20.
  style.size = 15;
  DrawLabel(&canvas, "Piece weights", canvas.width() / 2.0, 102.0, canvas.width() - 16.0, style);
  return WritePicture(folder, kWeightPicture, canvas);
}

// The profile popup's two icons: empty the profile, and its level table.
int WriteProfileIcons(const std::string& folder) {
  int ok = 1;
  for (int f = 0; f < 2; ++f) {
    CCanvas canvas(kProfileIconSize, kProfileIconSize);
    const double c = kProfileIconSize / 2.0;
    Layer face;
    face.shapes.push_back(Circle(Vec2{c, c}, c - 1.0, f == 0 ? Rgb{200, 70, 62} : Rgb{64, 100, 196}));
    face.outline = 1.0;
    face.outlineColour = kInk;
    canvas.DrawLayer(face, IdentityAffine());
    Layer symbol;
    const Rgb white{246, 242, 230};
    if (f == 0) {
      // The symbols use fixed pixels around (20, 20), while the disc follows kProfileIconSize. A
      // change of that size means moving these points too.
      symbol.shapes.push_back(Capsule(Vec2{13, 13}, Vec2{27, 27}, 3.0, 3.0, white));
      symbol.shapes.push_back(Capsule(Vec2{27, 13}, Vec2{13, 27}, 3.0, 3.0, white));
    } else {
      for (int b = 0; b < 3; ++b) {
        // The bars are 8, 13 and 18 high. Each centre is half the height above y = 29, so all
        // three stand on the same line.
        const double height = 8.0 + 5.0 * b;
        symbol.shapes.push_back(Box(Vec2{12.0 + 8.0 * b, 29.0 - height / 2.0}, 3.0, height / 2.0, 1.0,
                                    b == 2 ? kGold : white, ShadeKind::kFlat));
      }
    }
    symbol.outline = 1.0;
    symbol.outlineColour = kInk;
    canvas.DrawLayer(symbol, IdentityAffine());
    ok &= WritePicture(folder, kProfileIconPictures[f], canvas);
  }
  return ok;
}

// --- The backgrounds ----------------------------------------------------------------------------

// A page title in bold gold with a warm shadow.
LabelStyle TitleStyle(int size) {
  LabelStyle style;
  style.size = size;
  style.bold = 1;
  style.colour = kGold;
  style.shadowColour = Rgb{60, 36, 10};
  return style;
}


// A small deterministic generator for the scattered stars and blocks.
struct Scatter {
  // The seed fixes the whole sequence, so each run paints the same sky. The state wraps round at
  // 32 bits as part of the method.
  uint32_t state;
  double Next() {
    state = state * 1664525u + 1013904223u;
    // Keeps the upper 24 bits and divides by 2 to the 24th, so the result is at least 0 and always
    // below 1. Next() * 800 therefore truncates to 0 to 799, a valid column.
    return (state >> 8) / 16777216.0;
  }
};

// In pixels; a piece that only touches an edge does not count as overlapping.
struct ClearRect {
  int left, top, right, bottom;
};

// The night sky both backgrounds share: a deep gradient with faint stars and, on the menu, a few
// dim pieces falling where no panel or title stands.
CCanvas Sky(Rgb top, Rgb bottom, int pieces, uint32_t seed, const std::vector<ClearRect>& keepClear = {}) {
  CCanvas canvas(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      // Runs from -1 at the left edge to about 1 at the right. Its square darkens the sides to
      // 0.82 of the brightness and leaves the middle column as it is.
      const double u = (x - 400.0) / 400.0;
      canvas.Set(x, y, ScaleRgb(MixRgb(top, bottom, y / 600.0), 1.0 - 0.18 * u * u));
    }
  Scatter scatter{seed};
  for (int s = 0; s < 260; ++s) {
    // The stars and pieces draw from one sequence, so an added, dropped or reordered call to Next
    // moves everything painted after it.
    const int x = static_cast<int>(scatter.Next() * 800), y = static_cast<int>(scatter.Next() * 600);
    const double bright = 0.35 + 0.65 * scatter.Next();
    canvas.Set(x, y, MixRgb(canvas.At(x, y), Rgb{230, 232, 255}, bright * 0.7));
  }
  constexpr int kPieceBox = 60;  // a piece's drawing stays within this square
  // A blocked place uses up a try but does not count as a piece. The limit of 50 tries per piece,
  // 700 for the menu's 14, ends the loop when little room is left; the sky then has fewer pieces.
  for (int p = 0, tries = 0; p < pieces && tries < pieces * 50; ++tries) {
    const int type = static_cast<int>(scatter.Next() * 7) % 7;
    // The ranges keep the whole square on the canvas: x is at most 729 and y at most 529, so it
    // ends by 789 and 589.
    const int x = 10 + static_cast<int>(scatter.Next() * 720), y = 10 + static_cast<int>(scatter.Next() * 520);
    const bool blocked = std::any_of(keepClear.begin(), keepClear.end(), [&](const ClearRect& r) {
      return x < r.right && x + kPieceBox > r.left && y < r.bottom && y + kPieceBox > r.top;
    });
    if (blocked) continue;
    ++p;
    const CCanvas block = Block(18, ScaleRgb(kPieceColours[type], 0.45));
    // Columns stay within 0 to 2 and rows within 0 to 1, so at 18 pixels a cell the drawing is at
    // most 54 by 36 and fits kPieceBox. A larger shape needs a larger box for the overlap test to
    // hold.
    const int shape[4][2] = {{0, 0}, {1, 0}, {type % 2, 1}, {2 - type % 3, type % 2 ? 1 : 0}};
    for (const auto& cell : shape)
      for (int by = 0; by < 18; ++by)
        for (int bx = 0; bx < 18; ++bx) {
          const int px = x + cell[0] * 18 + bx, py = y + cell[1] * 18 + by;
          if (px >= 0 && py >= 0 && px < 800 && py < 600) canvas.Set(px, py, MixRgb(canvas.At(px, py), block.At(bx, by), 0.5));
        }
  }
  return canvas;
}

// A glass panel on the background.
void Panel(CCanvas* canvas, int left, int top, int right, int bottom, int ringed) {
  // Takes the panel's edges, as ClearRect does, and turns them into the width and height that
  // PaintFaceAt expects.
  PaintFaceAt(canvas, left, top, right - left, bottom - top, 14.0, Rgb{30, 40, 86}, Rgb{16, 20, 46}, Rgb{10, 12, 24},
              Rgb{96, 116, 186}, ringed);
}

int WriteMenuBackground(const std::string& folder) {
  // The rectangles cover the title, the panels and the hint line with a few pixels to spare. The
  // panel at 470, 168 to 742, 372 has its clear area 6 pixels wider on each side, so a panel that
  // moves must take its rectangle along.
  CCanvas canvas = Sky(Rgb{26, 34, 82}, Rgb{8, 10, 28}, 14, 0x5EED1234u,
                       {{150, 20, 650, 130}, {55, 130, 436, 590}, {464, 162, 748, 378}, {645, 525, 765, 585}});
  DrawLabel(&canvas, "Varnholt", 400.0, 62.0, 760.0, TitleStyle(66));
  LabelStyle subtitle;
  subtitle.size = 17;
  subtitle.colour = kCream;
  DrawLabel(&canvas, "Falling blocks, cards, dominoes and checkers", 400.0, 112.0, 700.0, subtitle);
  Panel(&canvas, 60, 136, 430, 540, 1);
  Panel(&canvas, 470, 168, 742, 372, 1);
  LabelStyle heading;
  heading.size = 19;
  heading.bold = 1;
  heading.colour = kGoldText;
  DrawLabel(&canvas, "More games", 606.0, 190.0, 250.0, heading);
  Panel(&canvas, 650, 530, 760, 580, 0);
  LabelStyle hint;
  hint.size = 13;
  hint.colour = Rgb{150, 160, 200};
  DrawLabelLeft(&canvas, "Right-click an item to read about it", 62.0, 560.0, 400.0, hint);
  return WritePicture(folder, kMenuBackground, canvas);
}

int WriteOptionsBackground(const std::string& folder) {
  // With no pieces asked for, the placing loop never runs and no clear areas are needed.
  CCanvas canvas = Sky(Rgb{22, 30, 66}, Rgb{8, 10, 26}, 0, 0x0B7105u);
  DrawLabelLeft(&canvas, "Options", 22.0, 36.0, 300.0, TitleStyle(34));
  Panel(&canvas, 10, 66, 546, 412, 0);
  Panel(&canvas, 10, 414, 546, 594, 0);
  // The side panel the controls and piece-weights pages stand on (the backdrop's panel may cover it).
  Panel(&canvas, 556, 20, 784, 580, 1);
  // The two sliders' grooves, under the knobs' middles.
  for (const int knobY : {kOptionButtonPlaces[33].y, kOptionButtonPlaces[34].y}) {
    const int y = knobY + kSliderKnobHeight / 2;
    // Runs on by a knob's width past kSliderRight, so the groove still lies under a knob whose
    // left edge stands there.
    for (int x = kSliderLeft; x < kSliderRight + kSliderKnobWidth; ++x) {
      canvas.Set(x, y - 2, Rgb{8, 10, 20});
      canvas.Set(x, y - 1, Rgb{14, 16, 30});
      canvas.Set(x, y, Rgb{20, 24, 44});
      // The light row below three dark ones makes the groove look sunken.
      canvas.Set(x, y + 1, Rgb{98, 112, 170});
    }
  }
  return WritePicture(folder, kOptionsBackground, canvas);
}

}  // namespace

int WriteFrontEndArt(const std::string& gameFolder) {
  // Must exist before the first label is drawn, and stays in scope until the last writer is done.
  // If the fonts are not ready, the function returns 0 before writing a file.
  const CArtFonts fonts;
  if (!fonts.ok()) return 0;
  int ok = 1;
  // Each writer runs even after an earlier one has failed, and ok ends as 1 only if they all
  // succeed.
  ok &= WriteButtonSheetA(gameFolder);
  ok &= WriteButtonSheetB(gameFolder);
  ok &= WriteToggleSheet(gameFolder);
  ok &= WriteControlsSheet(gameFolder);
  ok &= WriteWeightButtonSheet(gameFolder);
  ok &= WriteMarks(gameFolder);
  ok &= WriteTileIcons(gameFolder);
  ok &= WriteWeightPicture(gameFolder);
  ok &= WriteProfileIcons(gameFolder);
  ok &= WriteMenuBackground(gameFolder);
  ok &= WriteOptionsBackground(gameFolder);
  return ok;
}
