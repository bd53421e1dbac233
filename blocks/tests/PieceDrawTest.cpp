#include <gtest/gtest.h>

#include <algorithm>

#include "BlocksTestSupport.h"
#include "Display.h"
#include "GameFlow.h"
#include "HostBmp.h"
#include "Piece.h"
#include "PieceDraw.h"
#include "Pixels.h"
#include "Playfield.h"
#include "SeatsFixture.h"

namespace {

constexpr uint16_t kKey = 0xF81F;
constexpr uint16_t kRed = 0xF800;
constexpr int kOriginX = 40, kOriginY = 10;

// The pixels of a character frame name their own place: 1 + x + width * y, never 0 and never the key.
uint16_t PlaceColour(int x, int y, int width) { return static_cast<uint16_t>(1 + x + width * y); }

struct Box {
  int left, top, right, bottom;  // right and bottom excluded; left > right when nothing is drawn
};

Box DrawnBox(const HostSurface* surface) {
  Box box{surface->width, surface->height, -1, -1};
  for (int y = 0; y < surface->height; ++y)
    for (int x = 0; x < surface->width; ++x)
      if (PixelAt(surface, x, y) != 0) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

int NothingDrawn(const HostSurface* surface) { return DrawnBox(surface).right < 0; }

class PieceDrawTest : public ::testing::Test {
 protected:
  explicit PieceDrawTest(int cellSize = 4) : seats_(20, 10, cellSize) {}

  void SetUp() override {
    ASSERT_TRUE(display_.ok());
    g_drawEnabled = 1;
    g_frameRate = 60.0f;
    CPlayfield& field = seats_.playfield();
    field.OriginX = kOriginX;
    field.OriginY = kOriginY;
    GameSettings& settings = seats_.settings();
    settings.ColumnWrap = 0;
    settings.FreeMove = 1;
    settings.Seats = 1;
    settings.ShadowMode = 1;
    settings.ShowCharacters = 0;
    const int c = field.CellSize;
    ASSERT_TRUE(MakeSpriteFixture(&character_, 6 * c, 5 * c, kKey,
                                  [c](int x, int y) { return PlaceColour(x, y, 6 * c); }));
    target_ = MakeSurface(200, 150);
    ResetCellRecords();
  }

  void TearDown() override {
    ReleaseSprite(&character_);
    HostReleaseSurface(target_);
    ResetCellRecords();
    g_drawEnabled = 1;
    g_frameRate = 60.0f;
  }

  void ResetCellRecords() {
    for (int row = 0; row <= 20; ++row)
      for (int column = 0; column < 10; ++column) {
        SpriteInstance& record = g_cellSprites[row * kGridColumns + column];
        record.cellState = kCellPlaced;
        record.frameCounter = 0;
        record.frameOverride = 0;
      }
  }

  CPiece& Place(int type, int rotation, int row, int column, int subX = 0, int subY = 0) {
    CPiece& piece = seats_.Place(0, type, rotation, row, column, subX, subY);
    InitSpriteInstance(&character_, &piece.Character);
    piece.BlinkCarry = 0.0f;
    piece.SideStep = 0;
    return piece;
  }

  SpriteInstance& Record(int row, int column) { return g_cellSprites[row * kGridColumns + column]; }

  CHeadlessDisplay display_{400, 300};
  CSeatsFixture seats_;
  Sprite character_{};
  HostSurface* target_ = nullptr;
};

}  // namespace

TEST_F(PieceDrawTest, CharacterStandsByThePositionRule) {
  // c = 4, the view scrolled by a column and two rows with sub-cell offsets, the odd-rotation draw
  // offsets; the seven pieces' characters start one cell left of the piece, the small shapes do not.
  struct Case {
    const char* name;
    int type, subX, subY, wrap, column, x, y;
  };
  const Case cases[] = {
      {"on the cell", 0, 0, 0, 0, 5, 49, 25},
      {"past the cell before", 0, 3, 2, 0, 5, 48, 23},
      {"short of the cell after", 0, -3, -2, 0, 5, 50, 27},
      {"tee, short of the cell after", 2, -1, 0, 0, 5, 52, 25},
      {"one cell, no pad", 9, 0, 0, 0, 5, 53, 25},
      {"blended square, no pad", 10, 3, 0, 0, 5, 52, 25},
      {"row of three past the cell before", 7, 1, -1, 0, 5, 50, 28},
      {"large shape", 11, 0, 0, 0, 5, 53, 25},
      {"wrapped column", 0, 0, 0, 1, 13, 41, 25},
      {"wrapped, short of the cell after", 0, -2, 0, 1, 13, 43, 25},
  };
  CPlayfield& field = seats_.playfield();
  field.ScrollColumn = 1;
  field.ScrollRow = 2;
  field.ScrollSubX = 1;
  field.ScrollSubY = -1;
  for (const Case& c : cases) {
    seats_.settings().ColumnWrap = c.wrap;
    FillPixels(target_, 0);
    CPiece& piece = Place(c.type, 0, 6, c.column, c.subX, c.subY);
    piece.DrawOffsetX = piece.DrawOffsetY = -2;
    EXPECT_EQ(piece.Draw(target_), 1) << c.name;
    EXPECT_EQ(piece.Character.x, c.x) << c.name;
    EXPECT_EQ(piece.Character.y, c.y) << c.name;
    const Box box = DrawnBox(target_);
    EXPECT_EQ(box.left, c.x) << c.name;
    EXPECT_EQ(box.top, c.y) << c.name;
  }
}

TEST_F(PieceDrawTest, SmallShapesAndThePiecesTakeTheirSizes) {
  struct Case {
    int type, width, height;
  };
  // c = 4; type 11 (the small card) is 50 x 80 design pixels on a display at half the design size.
  const Case cases[] = {{0, 24, 20}, {7, 10, 2}, {8, 2, 2}, {9, 4, 4}, {10, 24, 20}, {11, 25, 40}};
  for (const Case& c : cases) {
    FillPixels(target_, 0);
    Place(c.type, 0, 6, 5).Draw(target_);
    const Box box = DrawnBox(target_);
    EXPECT_EQ(box.right - box.left, c.width) << "type " << c.type;
    EXPECT_EQ(box.bottom - box.top, c.height) << "type " << c.type;
  }
}

TEST_F(PieceDrawTest, WithWrapACharacterCrossingAnEdgeIsDrawnInTwoParts) {
  // The window runs from x 40 to 80 (ten columns of 4); the character is 24 pixels wide.
  seats_.settings().ColumnWrap = 1;
  struct Case {
    const char* name;
    int column;
    int firstX;  // where the sprite's own x lands before the wrap
  };
  for (const Case& c : {Case{"last column", 9, 72}, Case{"first column", 0, 36}}) {
    FillPixels(target_, 0);
    CPiece& piece = Place(0, 0, 2, c.column);
    piece.Draw(target_);
    const int y = kOriginY + 2 * 4;
    for (int x = 30; x < 90; ++x) {
      int column = -1;  // the character's frame column expected at screen x
      if (x >= 40 && x < 80) {
        if (x - c.firstX >= 0 && x - c.firstX < 24) column = x - c.firstX;
        const int wrapped = c.firstX > 40 ? x - (c.firstX - 40) : x - (c.firstX + 40);
        if (wrapped >= 0 && wrapped < 24) column = wrapped;
      }
      const uint16_t expected = column < 0 ? 0 : PlaceColour(column, 0, 24);
      ASSERT_EQ(PixelAt(target_, x, y), expected) << c.name << " at x " << x;
    }
  }
  // Far below the view nothing is drawn.
  FillPixels(target_, 0);
  Place(0, 0, 60, 4).Draw(target_);
  EXPECT_TRUE(NothingDrawn(target_));
}

// The well runs from x 40 to 80 (ten columns of 4) with its floor at y 90 (twenty rows from 10).
// A character reaching past a wall or under the floor shows only inside; with wrap the part past
// one wall shows at the other, inside too.
TEST_F(PieceDrawTest, PiecesShowOnlyBetweenTheWallsAndAboveTheFloor) {
  struct Case {
    const char* name;
    int wrap, row, column, shadow;
    Box box;  // what is drawn
  };
  const Case cases[] = {
      {"on the floor, the character below it", 0, 18, 4, 0, {52, 82, 76, 90}},
      {"the first column, its pad beyond the wall", 0, 4, 0, 0, {40, 26, 60, 46}},
      {"the last columns, past the right wall", 0, 4, 8, 0, {68, 26, 80, 46}},
      {"a shadow past the right wall", 0, 4, 8, 1, {68, 26, 80, 46}},
      {"wrapped over the right wall, on the floor", 1, 18, 8, 0, {40, 82, 80, 90}},
      {"wrapped over the left wall", 1, 4, 0, 0, {40, 26, 80, 46}},
  };
  for (const Case& c : cases) {
    seats_.settings().ColumnWrap = c.wrap;
    FillPixels(target_, 0);
    CPiece& piece = Place(0, 0, c.row, c.column);
    piece.IsShadow = c.shadow;
    piece.Draw(target_);
    const Box box = DrawnBox(target_);
    EXPECT_EQ(box.left, c.box.left) << c.name;
    EXPECT_EQ(box.top, c.box.top) << c.name;
    EXPECT_EQ(box.right, c.box.right) << c.name;
    EXPECT_EQ(box.bottom, c.box.bottom) << c.name;
  }
}

TEST_F(PieceDrawTest, ShadowIsATranslucentCopyOnTheStackAndOnlyForHumanSeats) {
  seats_.settings().ShadowMode = 2;
  ReleaseSprite(&character_);
  ASSERT_TRUE(MakeSpriteFixture(&character_, 24, 20, kKey, [](int, int) { return kRed; }));
  // A square (mask rows 1 and 2) at row 0 drops onto the floor: rows 18 and 19, so Row 17.
  CPiece& piece = Place(1, 0, 0, 3);
  piece.DrawShadow(target_);
  const int x = kOriginX + 3 * 4 - 4, y = kOriginY + 17 * 4;
  const Box box = DrawnBox(target_);
  EXPECT_EQ(box.left, x);
  EXPECT_EQ(box.top, y);
  EXPECT_EQ(PixelAt(target_, x, y), 0x7800);  // red blended over black: a shadow, not the piece
  EXPECT_EQ(piece.Row, 0);                    // the piece itself stays where it is
  EXPECT_EQ(seats_.shadow(0).IsShadow, 1);

  struct Case {
    const char* name;
    int computer, shadowMode, drawEnabled;
  };
  for (const Case& c : {Case{"computer seat", 1, 2, 1}, Case{"no preview", 0, 0, 1},
                        Case{"drawing off", 0, 2, 0}}) {
    FillPixels(target_, 0);
    seats_.controls(0).computerControlled = c.computer;
    seats_.settings().ShadowMode = c.shadowMode;
    g_drawEnabled = c.drawEnabled;
    Place(1, 0, 0, 3).DrawShadow(target_);
    EXPECT_TRUE(NothingDrawn(target_)) << c.name;
  }
}

TEST_F(PieceDrawTest, ShadowShowsTheColumnThePieceIsAboutToEnter) {
  // c = 4: an offset within four pixels of the next cell snaps the preview onto the piece's column.
  seats_.settings().ShadowMode = 2;
  for (int subX : {1, -2}) {
    FillPixels(target_, 0);
    Place(1, 0, 0, 3, subX).DrawShadow(target_);
    EXPECT_EQ(DrawnBox(target_).left, kOriginX + 3 * 4 - 4) << "offset " << subX;
  }
}

namespace {

class LandingMarksTest : public PieceDrawTest {
 protected:
  LandingMarksTest() : PieceDrawTest(20) {}

  int MarkCount(const CPiece& piece) {
    int count = 0;
    for (const LandingMark& mark : piece.LandingMarks) count += mark.row >= 0;
    return count;
  }
  int HasMark(const CPiece& piece, int row, int column) {
    for (const LandingMark& mark : piece.LandingMarks)
      if (mark.row == row && mark.column == column) return 1;
    return 0;
  }
};

}  // namespace

TEST_F(LandingMarksTest, TilesUnderTheLandingPlaceBlinkAndAreReleasedWhenThePieceMoves) {
  // A stack of three tiles in row 15, columns 2 to 4; the long bar (mask row 2) over columns 2 to 5
  // lands in row 14: three tiles are marked and the cell over the empty column takes a free record.
  for (int column = 2; column <= 4; ++column) seats_.SetCell(15, column, 7);
  g_frameRate = 2.0f * kLandingBlinkRate;  // a blink step every second frame
  CPiece& piece = Place(0, 0, 0, 2);
  const int expectedFrames[] = {0, 1, 1, 2, 2, 0};
  for (int frame : expectedFrames) {
    piece.DrawShadow(target_);
    ASSERT_EQ(MarkCount(piece), 3);
    for (int column = 2; column <= 4; ++column) {
      EXPECT_TRUE(HasMark(piece, 15, column));
      EXPECT_EQ(Record(15, column).cellState, kCellShowsOverride);
      EXPECT_EQ(Record(15, column).frameOverride, frame);
    }
  }
  EXPECT_EQ(piece.LandingMarks[3].row, -1);

  // Over the empty columns the bar lands on the floor: no cell is marked, every record is free and
  // the tiles marked before show their animation again.
  piece.SetCell(0, 6, 0, 0);
  piece.DrawShadow(target_);
  EXPECT_EQ(MarkCount(piece), 0);
  for (int column = 2; column <= 4; ++column) EXPECT_EQ(Record(15, column).cellState, kCellPlaced);
  EXPECT_TRUE(NothingDrawn(target_));
}

TEST_F(LandingMarksTest, CellsOnTheFloorTakeNoRecord) {
  // The s (rows 1 and 2: columns 1, 2 over 0, 1) at column 3 rests on the floor with its upper
  // right cell over a tile at (19, 5). Tiles beyond the well's last row are never marked.
  seats_.SetCell(19, 5, 7);
  seats_.SetCell(20, 3, 7);
  seats_.SetCell(20, 4, 7);
  CPiece& piece = Place(3, 0, 0, 3);
  piece.DrawShadow(target_);
  EXPECT_EQ(piece.LandingMarks[0].row, -1);  // (18, 4) over the piece's own cell
  EXPECT_EQ(piece.LandingMarks[1].row, 19);  // (18, 5) over the tile
  EXPECT_EQ(piece.LandingMarks[1].column, 5);
  EXPECT_EQ(MarkCount(piece), 1);
  EXPECT_EQ(Record(20, 3).cellState, kCellPlaced);
}

TEST_F(LandingMarksTest, MarksUpdateWhileDrawingIsOffAndNotForComputerSeats) {
  for (int column = 0; column < 10; ++column) seats_.SetCell(19, column, 7);
  g_drawEnabled = 0;
  CPiece& piece = Place(1, 0, 0, 3);
  EXPECT_EQ(piece.Draw(target_), 1);
  piece.DrawShadow(target_);
  EXPECT_EQ(MarkCount(piece), 2);
  EXPECT_EQ(Record(19, 4).cellState, kCellShowsOverride);
  EXPECT_EQ(Record(19, 5).cellState, kCellShowsOverride);
  EXPECT_TRUE(NothingDrawn(target_));
  EXPECT_EQ(piece.DrawCharacter(), 0);

  g_drawEnabled = 1;
  ResetCellRecords();
  CPiece& cpu = Place(1, 0, 0, 3);
  seats_.controls(0).computerControlled = 1;
  for (LandingMark& mark : cpu.LandingMarks) mark.row = -1;
  cpu.DrawShadow(target_);
  EXPECT_EQ(MarkCount(cpu), 0);
  EXPECT_EQ(Record(19, 4).cellState, kCellPlaced);
}

namespace {

class BadgeTest : public PieceDrawTest {
 protected:
  void SetUp() override {
    PieceDrawTest::SetUp();
    for (int slot = 0; slot < 5; ++slot) {
      const uint16_t colour = static_cast<uint16_t>(0x1000 * (slot + 1));
      ASSERT_TRUE(MakeSpriteFixture(&badges_[slot], 6, 6, kKey, [colour](int, int) { return colour; }));
      g_seatBadges[slot] = &badges_[slot];
    }
    seats_.controls(0).badge = &badges_[0];
    FillPixels(g_backBuffer, 0);
  }
  void TearDown() override {
    for (int slot = 0; slot < kSeatBadgeSlots; ++slot) g_seatBadges[slot] = nullptr;
    for (Sprite& badge : badges_) ReleaseSprite(&badge);
    PieceDrawTest::TearDown();
  }
  Sprite badges_[5]{};
};

}  // namespace

TEST_F(BadgeTest, BadgeHangsAboveThePieceByTypeAndCellSize) {
  // Column 4, row 10, no scroll: the badge's column is 6, so x = 6 c + 40 before the type's shift.
  struct Case {
    const char* name;
    int type, cellSize, x, y;
  };
  const Case cases[] = {
      {"tee", 2, 4, 64, 50 - 20},
      {"bar, half a cell left", 0, 4, 62, 50 - 20},
      {"square at a larger cell", 1, 8, 84, 90 - 20},
      {"s, a cell left", 3, 4, 60, 50 - 20},
      {"j at a larger cell", 6, 8, 80, 90 - 20},
  };
  for (const Case& c : cases) {
    seats_.playfield().CellSize = c.cellSize;
    badges_[0].fade = 0.0f;
    CPiece& piece = Place(c.type, 0, 10, 4);
    EXPECT_EQ(piece.DrawCharacter(), 1) << c.name;
    EXPECT_EQ(badges_[0].x, c.x) << c.name;
    EXPECT_EQ(badges_[0].y, c.y) << c.name;
  }
  // A small shape leaves the badge where it was.
  Place(9, 0, 3, 1).DrawCharacter();
  EXPECT_EQ(badges_[0].x, 80);
}

TEST_F(BadgeTest, BadgeNeverGoesAboveTheScreenAndWrapsAtTheLastColumn) {
  CPiece& piece = Place(2, 0, -3, 9);  // above the well, in the last column
  ASSERT_EQ(piece.DrawCharacter(), 1);
  EXPECT_EQ(badges_[0].y, 0);
  EXPECT_EQ(badges_[0].x, kOriginX + 1 * 4);  // column 9 + 2 taken modulo the ten columns
  EXPECT_EQ(PixelAt(g_backBuffer, kOriginX + 4, 0), 0x1000);
  EXPECT_EQ(PixelAt(g_backBuffer, kOriginX + 4, 6), 0);
}

// A badge beyond a wall shows only inside the well: cut at the wall without wrap, continued at the
// other wall with it.
TEST_F(BadgeTest, BadgeStaysBetweenTheWalls) {
  struct Case {
    const char* name;
    int wrap;
    Box box;
  };
  // A square in column 8, row 10, reaches past the last column: its badge's column, 8 + 2, is taken
  // modulo the ten columns, and half a cell left of column 0 the badge (x 38..44) stands two pixels
  // past the left wall at 40.
  for (const Case& c : {Case{"cut at the wall", 0, {40, 30, 44, 36}}, Case{"wrapped", 1, {40, 30, 80, 36}}}) {
    seats_.settings().ColumnWrap = c.wrap;
    FillPixels(g_backBuffer, 0);
    badges_[0].fade = 0.0f;
    ASSERT_EQ(Place(1, 0, 10, 8).DrawCharacter(), 1) << c.name;
    EXPECT_EQ(badges_[0].x, 38) << c.name;
    const Box box = DrawnBox(g_backBuffer);
    EXPECT_EQ(box.left, c.box.left) << c.name;
    EXPECT_EQ(box.top, c.box.top) << c.name;
    EXPECT_EQ(box.right, c.box.right) << c.name;
    EXPECT_EQ(box.bottom, c.box.bottom) << c.name;
    if (c.wrap) {
      EXPECT_NE(PixelAt(g_backBuffer, 78, 32), 0) << "the part past the wall, at the right wall";
      EXPECT_EQ(PixelAt(g_backBuffer, 77, 32), 0);
    }
  }
}

TEST_F(BadgeTest, ComputerSeatsShowTheirBadgeFromTheTable) {
  // Entries 0 to 4 hold the badges made by the fixture; entry 7 one more.
  Sprite last{};
  ASSERT_TRUE(MakeSpriteFixture(&last, 6, 6, kKey, [](int, int) { return uint16_t{0x7000}; }));
  g_seatBadges[7] = &last;
  struct Case {
    const char* name;
    int recordIndex, badgeSlot;
    int shownSlot;  // -1: none
  };
  const Case cases[] = {
      {"seat 0", 0, 0, 4},
      {"seat 1", 1, 1, 4},
      {"seat 2", 2, 2, 4},
      {"seat 1 from entry 3 to the empty entry 6", 1, 3, 6},
      {"entry past the table", 1, 7, -1},
      {"seat number out of range", 6, 2, -1},
  };
  seats_.controls(0).computerControlled = 1;
  for (const Case& c : cases) {
    seats_.controls(0).recordIndex = c.recordIndex;
    seats_.controls(0).badge = g_seatBadges[c.badgeSlot];
    Sprite* expected = c.shownSlot >= 0 && c.shownSlot < 5 ? &badges_[c.shownSlot] : nullptr;
    EXPECT_EQ(SeatBadge(&seats_.controls(0)), expected) << c.name;
    EXPECT_EQ(Place(2, 0, 10, 4).DrawCharacter(), expected ? 1 : 0) << c.name;
  }
  // A badge that is not in the table shows nothing for a computer seat.
  seats_.controls(0).badge = &last;
  g_seatBadges[7] = nullptr;
  seats_.controls(0).recordIndex = 0;
  EXPECT_EQ(SeatBadge(&seats_.controls(0)), nullptr);
  ReleaseSprite(&last);
}

TEST_F(BadgeTest, BadgeFadesOutUnlessCharactersAreAlwaysShown) {
  CPiece& piece = Place(2, 0, 10, 4);
  badges_[0].fade = kBadgeFadeLimit;
  EXPECT_EQ(piece.DrawCharacter(), 1);
  EXPECT_FLOAT_EQ(badges_[0].fade, kBadgeFadeLimit + kBadgeFadeGrowth / 60.0f);
  EXPECT_EQ(piece.DrawCharacter(), 0);
  seats_.settings().ShowCharacters = 1;
  EXPECT_EQ(piece.DrawCharacter(), 1);
  seats_.controls(0).enabled = 0;
  EXPECT_EQ(piece.DrawCharacter(), 0);
}

// The screenshot for people to look at: a part-filled well of the real tile set, a tee with its
// translucent shadow and an l whose landing tiles blink. Run from the game folder (it loads gfx/)
// with --gtest_also_run_disabled_tests; it writes piece-draw.bmp there.
TEST(PieceDrawPicture, DISABLED_PieceShadowAndMarksOverAWell) {
  CHeadlessDisplay display(800, 600);
  ASSERT_TRUE(display.ok());
  CSeatsFixture seats(28, 14, 20);
  CPlayfield& field = seats.playfield();
  field.OriginX = 260;
  field.OriginY = 20;
  field.TileSet = 0;
  ASSERT_EQ(field.LoadTileSet(0), 1);
  seats.settings().ColumnWrap = 0;
  seats.settings().FreeMove = 1;
  seats.settings().Seats = 2;
  // The stack: pieces dropped and locked as a game might have left them (type, rotation, column).
  const int dropped[][3] = {{0, 0, 0},  {0, 0, 4},  {1, 0, 7},  {5, 2, 10}, {6, 0, 0},  {3, 0, 4},
                            {2, 2, 6},  {4, 0, 9},  {0, 1, 11}, {1, 0, -1}, {5, 0, 2},  {6, 3, 8},
                            {2, 0, 4},  {0, 1, 12}, {3, 1, 6}};
  for (const auto& drop : dropped) {
    CPiece& locked = seats.Place(2, drop[0], drop[1], 0, drop[2]);
    while (locked.CanMove(kMoveDown, field.CellSize, 0)) locked.Move(kMoveDown, field.CellSize, 0);
    locked.WriteToBoard(1);
    locked.Active = 0;
  }
  FillPixels(g_backBuffer, 0x0841);
  const HostRect well{field.OriginX, field.OriginY, field.OriginX + 14 * 20, field.OriginY + 28 * 20};
  FillSurface(g_backBuffer, 0x18E6, &well);
  // Seat 0: a tee high in the well with its translucent shadow; seat 1: an l whose landing tiles
  // blink (two steps into the blink).
  CPiece& tee = seats.Place(0, 2, 0, 5, 2);
  InitSpriteInstance(&field.CharacterSprites[2], &tee.Character);
  SetSpriteInstanceFrame(&tee.Character, 3);
  CPiece& hook = seats.Place(1, 5, 0, 9, 8);
  InitSpriteInstance(&field.CharacterSprites[5], &hook.Character);
  SetSpriteInstanceFrame(&hook.Character, 3);
  seats.settings().ShadowMode = 1;
  g_frameRate = kLandingBlinkRate;  // one blink step a frame: the marks show frame 2
  for (int frame = 0; frame < 2; ++frame) hook.DrawShadow(nullptr);
  g_frameRate = 60.0f;
  field.DrawMap(nullptr, 0, 0, 0);
  seats.settings().ShadowMode = 2;
  tee.DrawShadow(nullptr);
  tee.Draw(nullptr);
  hook.Draw(nullptr);
  EXPECT_EQ(HostWriteSurfaceBmp("piece-draw.bmp", g_backBuffer), 1);
  field.FreeTileSet();
}
