// The checkers pictures: their files and the geometry the loader (CCheckersGame::NewGame) cuts. The
// art generator draws them to exactly this geometry (tools/artgen/CheckersArt.h).
//
// The pieces' sheet holds 2 x 2 cells of 60 x 60 with a one-pixel border around each (cell (c, r)
// starts at c * 61 + 1, r * 61 + 1): row 0 side 1's pieces, row 1 side 2's, column 0 a man,
// column 1 a king. The two boards are cut exactly from their pictures' top-left corners. Every
// picture keys out magenta (0xF81F).
//
// How a board picture meets the squares: the game draws it 3 pixels left of the board origin and 2
// (8 x 8) or 3 (6 x 5) pixels above it, and draws a piece 2 pixels right of and below its square's
// corner. So square (column, row) of the 8 x 8 picture starts at (3 + 60 column, 2 + 60 row), and
// a piece's disc is centred at (28, 28) of its cell, in the middle of its square.
#pragma once

constexpr const char* kCheckersPiecesPicture = "gfx/checkerspieces.bmp";
constexpr int kCheckersPieceSide = 60;
constexpr int kCheckersPieceCells = 2;  // columns (man, king) and rows (side 1, side 2)
constexpr int kCheckersPieceCentre = 28;
constexpr int kCheckersPiecesSheetSide = kCheckersPieceCells * (kCheckersPieceSide + 1) + 1;

constexpr const char* kCheckersBoard8Picture = "gfx/checkersboard8.bmp";
constexpr int kCheckersBoard8Width = 496, kCheckersBoard8Height = 496;
constexpr const char* kCheckersBoard6Picture = "gfx/checkersboard6.bmp";
constexpr int kCheckersBoard6Width = 312, kCheckersBoard6Height = 376;

// Where the board picture stands against the board origin, in pixels: left and up.
constexpr int kCheckersPictureLeft = 3;
constexpr int kCheckersPictureUp8 = 2;
constexpr int kCheckersPictureUp6 = 3;
// A piece is drawn this many pixels right of and below its square's corner.
constexpr int kCheckersPieceInset = 2;

constexpr unsigned kCheckersKey = 0xF81F;
