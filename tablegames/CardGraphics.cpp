// The card table's pictures: the card faces, the backgrounds, the pile frame and the dominoes
// board's pictures, the card grid and the card-screen captions.
#include <algorithm>
#include <initializer_list>

#include "CardPictures.h"
#include "CardTable.h"
#include "ControlBindings.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "Log.h"
#include "Pixels.h"
#include "Playfield.h"
#include "SpriteBuilders.h"

namespace {

// The empty-pile picture: grey with a darker band along its top.
constexpr uint16_t kRefusedRed = 0xF800;
constexpr uint16_t kEmptyPileGrey = 0x7BCF;
constexpr uint16_t kEmptyPileTop = 0x2945;
constexpr int kEmptyPileTopRows = 2;

// The card grid: 42 columns and 38 rows of 20 x 20 design cells from the screen's corner.
constexpr int kCardGridColumns = 42;
constexpr int kCardGridRows = 38;

// The eight card-screen captions, slots 0..7, centred across the frame in the caption band.
constexpr const char* kCaptions[8] = {"Trick Taking", "Blackjack", "Four Piles", "Golf",
                                      "Calculation",  "Klondike",  "Black Hole", "Pyramid"};
constexpr int kCaptionSize = 34;  // design units
constexpr int kCaptionY = 26;
constexpr int kCaptionMargin = 5;
constexpr int kCaptionBoxWidth = 400, kCaptionBoxHeight = 100;
constexpr int kCaptionSlots = 8;

// The card games' own options: the card grid moves its pieces freely by pixels, has no column
// wrap and one seat.
GameSettings g_cardSettings = {};

void FillCardSettings(GameSettings* settings) {
  *settings = GameSettings{};
  settings->TurnSpeed = 2.0f;
  settings->SoftDropSpeed = 10;
  settings->SideSpeed = 6.0f;
  settings->ShadowMode = 0;
  settings->RestartCellAnimation = 1;
  settings->FreeMove = 1;
  settings->ColumnWrap = 0;
  settings->AutoAlign = 0;
  settings->FallSpeed = 1.0f;
  settings->TileAnimationSpeed = 2.0f;
  settings->OptionsPageFlag = 1;
  settings->Seats = 1;
}

int Scaled(int design) { return static_cast<int>(design * g_uiScale); }

// A one-frame card-sized sprite filled with one colour, made whatever the card sheet holds.
void MakePlainCard(Sprite* sprite, int width, int height, uint16_t colour) {
  if (!CreateSprite(sprite, 0, 0, width, height, 1, kSpriteVisible | kSpriteStill, kMemorySystem, kCardKey, 16)) {
    ReleaseSprite(sprite);
    *sprite = Sprite{};
    WriteLog("card table: no surface for a plain card");
    return;
  }
  FillSurface(sprite->frames[0], colour, nullptr);
}

// Loads a picture into the shared bitmap; a missing one is logged and builds sprites without a
// picture (they draw nothing).
void LoadPicture(const char* path) {
  if (!LoadBitmapFile(&g_sharedBitmap, path)) WriteLog("card table: the picture %s is missing", path);
}

// A picture at its own size, or (`scaled`) at its size and place times the display's scale.
void BuildPicture(Sprite* sprite, int x, int y, int width, int height, unsigned key, bool scaled = false) {
  ReleaseSprite(sprite);
  const float scale = scaled ? g_uiScale : 1.0f;
  auto at = [scale](int value) { return static_cast<int>(value * scale); };
  BuildScaledSprite(sprite, at(x), at(y), width, height, std::max(1, at(width)), std::max(1, at(height)),
                    static_cast<int>(key), 0, 1, 1, kSpriteStill, 0, 0);
}

}  // namespace

const char* CardCaption(int slot) { return slot >= 0 && slot < kCaptionSlots ? kCaptions[slot] : ""; }

void CCardTable::LoadCardGraphics() {
  ReleaseCardGraphics();
  const int width = FullCardWidth(), height = FullCardHeight();

  // 1. The 52 faces, then 2. the back and the marker from row 4, and the two plain cards.
  LoadPicture(kCardSheetPicture);
  for (int row = 0; row < kSuitCount; ++row) {
    for (int column = 0; column < kRanksPerSuit; ++column) {
      const int id = row * kRanksPerSuit + column;
      CreateSpriteFromBitmap(&cardFaces[id], 0, 0, kCardCellWidth, kCardCellHeight, width, height, kCardKey, 1,
                             &column, &row);
      cards[id].faceUp = 1;
      cards[id].suit = kSheetRowSuits[row];
      cards[id].rank = column == 0 ? kAceRank : column + 1;
    }
  }
  const int specialRow = kSpecialCardRow;
  const int backColumn = kCardBackColumn, markerColumn = kCardMarkerColumn;
  CreateSpriteFromBitmap(&cardFaces[kCardBack], 0, 0, kCardCellWidth, kCardCellHeight, width, height, kCardKey, 1,
                         &backColumn, &specialRow);
  CreateSpriteFromBitmap(&cardFaces[kCardMarker], 0, 0, kCardCellWidth, kCardCellHeight, width, height, kCardKey,
                         1, &markerColumn, &specialRow);
  MakePlainCard(&cardFaces[kCardRefused], width, height, kRefusedRed);
  MakePlainCard(&cardFaces[kCardEmptyPile], width, height, kEmptyPileGrey);
  FreeBitmapPixels(&g_sharedBitmap);
  const HostRect top{0, 0, width, std::min(kEmptyPileTopRows, height)};
  FillSurface(CurrentFrameSurface(&cardFaces[kCardEmptyPile]), kEmptyPileTop, &top);

  // 3. The backgrounds: the table background is the second background's picture, so both are built
  // from one load before its pixels go.
  LoadPicture(kTableBackgroundPicture);
  BuildPicture(&secondBackground, 0, 0, kBackgroundWidth, kBackgroundHeight, kBackgroundKey);
  BuildPicture(&tableBackground, 0, 0, kBackgroundWidth, kBackgroundHeight, kBackgroundKey);
  FreeBitmapPixels(&g_sharedBitmap);
  LoadPicture(kDominoesBackgroundPicture);
  BuildPicture(&dominoesBackground, 0, 0, kBackgroundWidth, kBackgroundHeight, kBackgroundKey);
  FreeBitmapPixels(&g_sharedBitmap);
  LoadPicture(kPileFramePicture);
  BuildPicture(&pileFrame, 0, 0, kPileFrameSide, kPileFrameSide, kPileFrameKey);
  FreeBitmapPixels(&g_sharedBitmap);
  LoadPicture(kDominoesLeavePicture);
  // The dominoes board scales its pictures with its layout, so it fills every display.
  BuildPicture(&dominoBoard.leaveButton, kLeaveButtonX, kLeaveButtonY, kLeaveButtonWidth, kLeaveButtonHeight,
               kLeaveButtonKey, true);
  FreeBitmapPixels(&g_sharedBitmap);
  LoadPicture(kDominoesScorePicture);
  BuildPicture(&dominoBoard.scoreStrip, 0, 0, kScoreStripWidth, kScoreStripHeight, kScoreKey, true);
  FreeBitmapPixels(&g_sharedBitmap);
  LoadPicture(kDominoesSeparatorPicture);
  BuildPicture(&dominoBoard.scoreSeparator, 0, 0, kSeparatorWidth, kSeparatorHeight, kScoreKey, true);
  FreeBitmapPixels(&g_sharedBitmap);

  // 4. The table's own line layout.
  lineLayout.AllocLines();
  lineLayout.SetPieceSprites();

  // 5. and 6. The cards' pieces on the card grid, with the card games' options.
  FillCardSettings(&g_cardSettings);
  g_playfield.Settings = &g_cardSettings;
  for (int id = 0; id < kCardCount; ++id) {
    CPiece& piece = cards[id].piece;
    piece.Active = 1;
    piece.Seat = id;  // a card's piece has no seat: the word names its card
    piece.DrawOffsetX = piece.DrawOffsetY = 0;
    piece.SideStep = piece.FallStep = 0;
    piece.Type = kCardDisplayFull;
    piece.IsShadow = kCardAlphaKeyed;
    piece.Playfield = &g_playfield;
    piece.Controls = &g_tableControls;
    InitSpriteInstance(&cardFaces[id], &piece.Character);
  }
  cards[kCardMarker].piece.IsShadow = kCardAlphaMarker;
  cards[kCardRefused].piece.IsShadow = kCardAlphaRefused;
  cards[kCardEmptyPile].piece.IsShadow = kCardAlphaKeyed;
  g_playfield.OriginX = 0;
  g_playfield.OriginY = 0;
  g_playfield.ScrollColumn = g_playfield.ScrollRow = 0;
  g_playfield.ScrollSubX = g_playfield.ScrollSubY = 0;
  g_playfield.CellSize = std::max(1, Scaled(kCardGridDesignCell));
  g_playfield.Columns = kCardGridColumns;
  g_playfield.Rows = kCardGridRows;
  // The pieces count their sub-cell offsets in the grid's own cells, as the small shapes do.
  for (CCard& card : cards) card.piece.PieceCellSize = g_playfield.CellSize;

  // 7. The deck stack shows card backs; the hands read the cards' faces through the published cards.
  deckStack.SetImage(0, 0, &cardFaces[kCardBack]);
  deckStack.cardsShown = 6;
  g_publishedCards = cards;

  // 8. The captions, centred across the frame.
  if (game) {
    CTextLayer& captions = game->textLayers[kTextCaption];
    captions.slotTextSize = Scaled(kCaptionSize);
    for (int slot = 0; slot < kCaptionSlots; ++slot) {
      const int textWidth = captions.TextWidth(kCaptions[slot], captions.slotTextSize);
      const int x = (Scaled(760) - textWidth) / 2 + Scaled(20);
      captions.RenderSlotBoxed(kCaptions[slot], x, Scaled(kCaptionY), nullptr, kCaptionMargin, kCaptionMargin,
                               kCaptionBoxWidth, kCaptionBoxHeight, 1, slot, -1);
    }
    captions.EnableSlots(1, 0, kCaptionSlots - 1);
  }

  // 9. The dominoes' tiles.
  dominoBoard.LoadTileSprites();
}

void CCardTable::ReleaseCardGraphics() {
  for (Sprite& face : cardFaces) ReleaseSprite(&face);
  for (Sprite* sprite : {&secondBackground, &tableBackground, &dominoesBackground, &pileFrame})
    ReleaseSprite(sprite);
  dominoBoard.ReleaseSprites();
  textLayer.Release();
}
