/*
 * Sets up a pair of pieces that share one playfield, plus a marker sprite cut from a picture. The
 * constructor only fills in start values; the owner then sets Playfield and calls Init, which
 * passes that pointer to both pieces. The picture passes through the global g_sharedBitmap, whose
 * pixels are released before Init returns.
 */
#include "PiecePair.h"

#include "Bitmap.h"
#include "ControlBindings.h"
#include "Display.h"
#include "Log.h"
#include "Playfield.h"

namespace {

constexpr int32_t kStartState[kPiecePairWords] = {3, 8, 7, 0, 1, 0, 0, 0, 0, 0, 500000, 0};
constexpr uint32_t kMarkerFlags = kSpriteVisible | kSpriteLoop;
constexpr int kSingleCellType = 8;
constexpr int kFirstRow = 8, kFirstColumn = 7;
constexpr int kSecondRow = 4, kSecondColumn = 7;

// The picture holds the bordered cell (0, 0) in 16-bit pixels once loaded.
int MarkerPictureUsable(const BitmapFile& picture) {
  // The cell starts one pixel in, so a side of 10 needs 1 + 10 = 11 pixels; the far border may be
  // absent.
  const int side = kPiecePairMarkerSide + 1;
  return picture.pixels && !picture.loadFailed && picture.infoHeader.biBitCount == 16 &&
         picture.infoHeader.biWidth >= side && picture.infoHeader.biHeight >= side;
}

}  // namespace

CPiecePair::CPiecePair() : Playfield(nullptr), Marker{}, State{}, controls_(nullptr) {
  for (int i = 0; i < kPiecePairWords; ++i) State[i] = kStartState[i];
}

// The members go in reverse order: Second, then First.
CPiecePair::~CPiecePair() {
  ReleaseSprite(&Marker);
  delete controls_;
}

int CPiecePair::Init() {
  First.Playfield = Playfield;
  Second.Playfield = Playfield;

  ReleaseSprite(&Marker);
  const int loaded = LoadBitmapFile(&g_sharedBitmap, kPiecePairMarkerPicture);
  const int usable = loaded && MarkerPictureUsable(g_sharedBitmap);
  if (CreateSprite(&Marker, 0, 0, kPiecePairMarkerSide, kPiecePairMarkerSide, 1, kMarkerFlags,
                   kMemorySystem, 0, 16)) {
    if (usable)
      CopyBitmapToFrame(&Marker, &g_sharedBitmap, 0, 0, 0, 0);
    else
      WriteLog("piece pair: %s unusable, the marker stays blank", kPiecePairMarkerPicture);
  }
  // Also runs for a picture that loaded but proved unusable.
  if (loaded) FreeBitmapPixels(&g_sharedBitmap);

  First.SpawnRow = kFirstRow;
  First.SpawnColumn = kFirstColumn;
  First.Seat = 0;
  // On a repeated Init, First.Controls still points at the deleted record until it is reassigned
  // below.
  delete controls_;
  controls_ = new CControlBindings;
  controls_->enabled = 0;
  First.Controls = controls_;
  First.Spawn(kSingleCellType, 1);

  Second.SpawnColumn = kSecondColumn;
  Second.SpawnRow = kSecondRow;
  Second.Seat = 1;
  return 1;
}
