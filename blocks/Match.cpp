// CBlockMatch: the object, the seats, loading and the seat-slot pair.
#include "Match.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <new>

#include "Bitmap.h"
#include "Blitters.h"
#include "Display.h"
#include "GameFlow.h"
#include "HostBlit.h"
#include "Log.h"
#include "MatchPictures.h"
#include "PieceDraw.h"
#include "Playfield.h"

// Builds the match's four seats and the sprites they draw with, then keeps the seat records in
// step with the settings. Load comes first, with Playfield already set: it makes the pieces and
// records, points them at each other and at the shared claim arrays, and cuts the sprites from
// picture sheets that pass one after another through g_sharedBitmap. The shallow views and
// g_seatBadges borrow their surfaces, so ReleaseMatchSprites drops the borrowers before it frees
// the owners. The human and computer seat setters write the staging records and the live ones
// alike. UpdateStartedMatch then passes each frame to the routine FrameUpdate names.
CameraLatches g_cameraLatches[kCameraLatchSets] = {};

namespace {

// Sprite flags and memory as the match's sprites are made: 20 shows a selected sequence, 17 one
// still frame; system or video memory.
constexpr uint32_t kSequenceFlags = kSpriteVisible | kSpriteSequence;  // 20
constexpr uint32_t kStillFlags = kSpriteVisible | kSpriteStill;        // 17
constexpr int kPixelBits = 16;

// The lists of variant numbers: flag, list A, list B, words 90 to 92 (-1 where a word is not
// written and so stays 0). Records 22 and 23 count ten list B entries that are never written:
// their count stays as designed and the zero-filled entries end the list at once.
struct VariantListSource {
  int flag;
  // Entries left out of the braces are 0, so a list shorter than its array carries its own end
  // mark. Record 0 writes 31 numbers here, which gives countA 31.
  int listA[kVariantListA];
  int listB[kVariantListB];
  int countB;  // -1: the length of listB as written
  int tail[3];
};

// Works as a marker because the tail words that are written are 0 or above.
constexpr int kNotWritten = -1;

// clang-format off
constexpr VariantListSource kVariantListSources[kVariantListRecords] = {
  {0, {1, 9, 23, 24, 21, 16, 22, 28, 2, 33, 29, 34, 6, 26, 12, 18, 31, 30, 11, 5, 25, 10, 27, 19, 15,
       14, 4, 20, 13, 7, 3}, {}, -1, {2, kNotWritten, 0}},
  {1, {1, 9, 5, 6, 7, 23, 2, 4, 10, 29, 13, 11, 15, 19, 18, 20, 14, 24, 25, 26, 28, 27, 16, 21, 22, 3,
       30, 31, 33, 34, 12}, {}, -1, {2, 5, 0}},
  {0, {1, 9, 16, 24, 21, 22, 23, 28, 2, 33, 29}, {24, 36, 2, 33, 21}, -1, {0, kNotWritten, 0}},
  {0, {6, 31, 36, 12, 30, 18, 34, 11, 5, 25, 26}, {5, 6, 18, 26}, -1, {0, kNotWritten, 0}},
  {0, {15, 37, 27, 19, 14, 3, 4, 20, 13, 7, 10, 3}, {10, 4, 36, 3}, -1, {0, kNotWritten, 0}},
  {1, {3, 4, 10, 36}, {4, 36, 10, 3}, -1, {0, 1, 1}},
  {0, {21, 24, 16, 2, 9, 22, 36, 33, 1, 29, 2}, {23, 21, 1, 9}, -1, {0, kNotWritten, 0}},
  {0, {21, 16, 26, 9, 2, 33, 34, 11, 4, 25}, {21, 16, 26, 2}, -1, {0, kNotWritten, 0}},
  {0, {5, 27, 7, 10, 37, 12, 26, 6, 13, 21, 16, 22}, {21, 26, 5, 12}, -1, {0, kNotWritten, 0}},
  {0, {37, 22, 23, 15, 19, 18, 12, 5, 14, 27, 13}, {18, 5, 27, 23}, -1, {0, kNotWritten, 0}},
  {0, {9, 27, 34, 28, 22, 33, 31, 16, 7, 30, 22}, {33, 27, 7, 28}, -1, {0, kNotWritten, 0}},
  {0, {22, 9, 34, 16, 21, 27, 28, 33}, {22, 33, 27, 28}, -1, {0, kNotWritten, 0}},
  {1, {1, 9, 16, 24, 21, 22, 23, 28, 2, 33, 36}, {1, 9, 16, 24, 21, 22, 23, 28, 2, 37}, -1, {0, 6, 0}},
  {1, {4, 9, 23, 24, 21, 16, 22, 28, 2, 33, 29, 34, 6, 26, 12, 18, 31, 30, 11, 5, 36, 25, 10, 27, 19,
       15, 14, 1, 20, 13, 7, 3}, {11, 6, 37, 27, 31, 22, 20, 4, 12, 33}, -1, {0, 4, 0}},
  {1, {6, 31, 26, 12, 30, 18, 34, 11, 5, 25}, {6, 31, 26, 12, 30, 18, 34, 11, 36, 25}, -1, {0, 6, 0}},
  {1, {15, 36, 27, 19, 14, 3, 4, 20, 13, 7, 10, 3}, {15, 27, 19, 14, 3, 4, 20, 13, 7, 37}, -1, {0, 6, 0}},
  {1, {21, 24, 16, 2, 9, 22, 23, 33, 36, 1, 2}, {21, 24, 16, 2, 9, 22, 37, 33, 1, 2}, -1, {0, 6, 0}},
  {1, {5, 27, 7, 10, 12, 26, 6, 13, 21, 16, 22, 36}, {5, 27, 7, 10, 12, 26, 6, 13, 21, 37}, -1, {0, 6, 0}},
  {1, {21, 16, 26, 9, 2, 33, 34, 36, 11, 4, 25}, {21, 16, 26, 9, 2, 33, 34, 11, 4, 25}, -1, {0, 6, 0}},
  {1, {22, 23, 15, 19, 18, 12, 5, 14, 27, 13}, {37, 23, 15, 19, 18, 12, 5, 14, 27, 13}, -1, {0, 6, 0}},
  {1, {9, 27, 34, 28, 22, 33, 31, 16, 7, 22, 36}, {9, 27, 34, 28, 22, 33, 31, 16, 7, 22}, -1, {0, 6, 0}},
  {1, {22, 9, 34, 16, 21, 27, 28, 33}, {22, 9, 34, 37, 21, 27, 28, 33}, -1, {0, 6, 0}},
  {0, {10, 3, 19, 15, 14, 4, 37, 13, 34, 18, 18, 36}, {}, 10, {0, kNotWritten, 0}},
  {1, {10, 3, 19, 15, 14, 4, 20, 13, 36, 18, 37}, {}, 10, {0, 6, 0}},
};
// clang-format on

int ListLength(const int* list, int capacity) {
  // The capacity test comes first, so a full list without a closing 0 is not read past its end:
  // listB of record 12 fills all ten places and gives 10.
  int length = 0;
  while (length < capacity && list[length] != 0) ++length;
  return length;
}

void WriteVariantLists(VariantListRecord* records) {
  // The words that are not assigned below (zeroWords, unwritten, the skipped tail words) get their
  // 0 from here, so this has to come before the loop.
  std::memset(records, 0, sizeof(VariantListRecord) * kVariantListRecords);
  for (int r = 0; r < kVariantListRecords; ++r) {
    const VariantListSource& source = kVariantListSources[r];
    VariantListRecord& record = records[r];
    record.flag = source.flag;
    record.countA = ListLength(source.listA, kVariantListA);
    record.countB = source.countB >= 0 ? source.countB : ListLength(source.listB, kVariantListB);
    std::copy(source.listA, source.listA + kVariantListA, record.listA);
    std::copy(source.listB, source.listB + kVariantListB, record.listB);
    // For record 0 the source {2, -1, 0} leaves the tail words 2, 0, 0: the marker itself is not
    // stored.
    for (int w = 0; w < 3; ++w)
      if (source.tail[w] != kNotWritten) record.tailWords[w] = source.tail[w];
  }
  records[0].extraWords[0] = records[1].extraWords[0] = 11;
  records[0].extraWords[1] = records[1].extraWords[1] = 21;
}

// Loads a sheet into the shared bitmap; a missing sheet is remembered there, so the frames cut from
// it come out blank.
void LoadSheet(const char* path) {
  if (!LoadBitmapFile(&g_sharedBitmap, path)) WriteLog("match: picture %s not loaded", path);
}

// Returns no result: a failure is logged, what was made is released, and loading goes on. Code
// that uses frames[0] directly must therefore test it first, as MakeBar and HasFrames do.
void MakeSheetSprite(Sprite* sprite, int width, int height, int frames, uint32_t flags,
                     uint32_t memory, uint32_t key = 0) {
  if (!CreateSprite(sprite, 0, 0, width, height, frames, flags, memory, key, kPixelBits)) {
    WriteLog("match: no surfaces for a %d x %d sprite of %d frames", width, height, frames);
    ReleaseSprite(sprite);
  }
}

// Cuts frame `frame` from sheet cell (column, row).
void CutCell(Sprite* sprite, int frame, int column, int row) {
  CopyBitmapToFrame(sprite, &g_sharedBitmap, frame, column, row, 0);
}

// Frames beyond kSpriteMaxFrames are dropped, and n counts only those kept, so the length passed
// on matches the list.
void SetSequence(Sprite* sprite, int index, std::initializer_list<int> frames) {
  int list[kSpriteMaxFrames] = {};
  int n = 0;
  for (int frame : frames)
    if (n < kSpriteMaxFrames) list[n++] = frame;
  SetSpriteSequence(sprite, index, n, list);
}

// Takes two cells of column 0, one below the other. Sequence 4 holds the upper cell and sequence 3
// the lower one; 4 is selected at the start. A firstRow of 2 cuts rows 2 and 3.
void MakePairSprite(Sprite* sprite, int firstRow) {
  MakeSheetSprite(sprite, kPairWidth, kPairHeight, 2, kSequenceFlags, kMemorySystem);
  CutCell(sprite, 0, 0, firstRow);
  CutCell(sprite, 1, 0, firstRow + 1);
  SetSequence(sprite, 4, {0, 0});
  SetSequence(sprite, 3, {1, 1});
  SelectSpriteSequence(sprite, 4);
}

void MakeBar(Sprite* sprite) {
  MakeSheetSprite(sprite, kBarWidth, kBarHeight, 1, kStillFlags, kMemorySystem, kBarKey);
  // The bar takes nothing from the loaded sheet: its one frame is filled directly, and only when
  // the surface exists.
  if (sprite->frames[0]) HostBlit(sprite->frames[0], nullptr, nullptr, nullptr, kBlitFill, 0);
}

void ClearBadgeTable() {
  for (Sprite*& entry : g_seatBadges) entry = nullptr;
}

int HasFrames(const Sprite& sprite) { return sprite.frameCount > 0 && sprite.frames[0]; }

}  // namespace

// The null pointers tell Load which seats it still has to make. The zeroed sprites matter as well,
// because Load calls ReleaseMatchSprites before it has made its first sprite.
CBlockMatch::CBlockMatch() {
  for (int i = 0; i < kMatchSeats; ++i) {
    Pieces[i] = nullptr;
    Players[i] = nullptr;
  }
  std::memset(VariantLists, 0, sizeof VariantLists);
  std::memset(ColumnClaims, 0, sizeof ColumnClaims);
  std::memset(SecondaryColumnClaims, 0, sizeof SecondaryColumnClaims);
  for (Sprite* sprite : {&PairSpriteA, &PairSpriteB, &StripSprite, &IconLarge, &BadgeSprite})
    std::memset(sprite, 0, sizeof(Sprite));
  std::memset(StripViews, 0, sizeof StripViews);
  std::memset(BarSprites, 0, sizeof BarSprites);
  std::memset(MarkSprites, 0, sizeof MarkSprites);
  std::memset(IconSprites, 0, sizeof IconSprites);
  std::memset(SpinSprites, 0, sizeof SpinSprites);
  std::memset(BadgeViews, 0, sizeof BadgeViews);
}

CBlockMatch::~CBlockMatch() = default;

// Can run more than once: pieces, shadows and records that exist are kept and linked again, while
// the sprites are released and cut anew. A return of 0 leaves the seats made so far in place, and
// a later call continues from them.
int CBlockMatch::Load() {
  std::memset(ColumnClaims, 0, sizeof ColumnClaims);
  for (int i = 0; i < kMatchSeats; ++i) {
    // The nothrow form gives null instead of throwing, so one test after the three allocations
    // catches a failure in any of them.
    if (!Pieces[i]) Pieces[i] = new (std::nothrow) CPiece();
    if (Pieces[i] && !Pieces[i]->Shadow) Pieces[i]->Shadow = new (std::nothrow) CPiece();
    if (!Players[i]) Players[i] = new (std::nothrow) CControlBindings();
    if (!Pieces[i] || !Pieces[i]->Shadow || !Players[i]) {
      WriteLog("match: no memory for seat %d", i);
      return 0;
    }
    CPiece& piece = *Pieces[i];
    // All four live pieces get the same array, so a claim written through one piece is seen by the
    // others.
    piece.ColumnClaims = ColumnClaims;
    piece.SpawnColumn = i % 2 == 0 ? 1 : 7;
    piece.SpawnRow = -2;
    piece.Seat = i;
    piece.Playfield = Playfield;
    piece.IsShadow = 0;
    // The address is handed over, not the value, so the pieces follow later changes of Autoplay.
    // It also ties them to this object, which must stay where it is.
    piece.AutoplayWord = &Autoplay;
    piece.Shadow->Playfield = Playfield;
    piece.Shadow->Seat = i;
    piece.Shadow->IsShadow = 1;
    piece.Shadow->AutoplayWord = &Autoplay;
    Players[i]->enabled = 0;
  }
  // Needs a pass of its own: each piece receives all four pointers, its own included, and they
  // exist only once the loop above has finished.
  for (int i = 0; i < kMatchSeats; ++i)
    for (int k = 0; k < kMatchSeats; ++k) Pieces[i]->Pieces[k] = Pieces[k];
  for (int i = 0; i < kMatchSeats; ++i) {
    Pieces[i]->Controls = Players[i];
    // Both indices start equal, but AssignSeats later resets only seatIndex.
    Players[i]->recordIndex = i;
    Players[i]->seatIndex = i;
  }
  for (int g = 0; g < kMatchSeats; ++g) {
    for (int j = 0; j < kSeatSecondaries; ++j) {
      CPiece& secondary = SeatSecondaries[g][j];
      secondary.Playfield = Playfield;
      secondary.SpawnColumn = 0;
      secondary.SpawnRow = 0;
      // Seat holds the place in the row, 0 to 3, not the owning seat g; the owner is found only
      // through Pieces[g]->Secondaries.
      secondary.Seat = j;
      secondary.Controls = &SecondaryPlayer;
      // A separate array keeps the claims of the secondary pieces out of the live pieces'
      // ColumnClaims.
      secondary.ColumnClaims = SecondaryColumnClaims;
      secondary.IsShadow = 1;
      secondary.AutoplayWord = &Autoplay;
      Pieces[g]->Secondaries[j] = &secondary;
    }
  }
  // Without a Playfield the count is 0 and nothing is filled. Otherwise only the well's own
  // columns are cleared, with the clamp holding the fill inside the array.
  const int columns = Playfield ? std::clamp(Playfield->Columns, 0, kColumnClaims) : 0;
  std::fill(SecondaryColumnClaims, SecondaryColumnClaims + columns, 0);
  Players[0]->enabled = 1;

  // The sprites, each sheet loaded just before the sprites cut from it.
  ReleaseMatchSprites();
  LoadSheet(kMatchPairPicture);
  MakePairSprite(&PairSpriteA, 0);
  MakePairSprite(&PairSpriteB, 2);
  FreeBitmapPixels(&g_sharedBitmap);

  LoadSheet(kMatchStripPicture);
  MakeSheetSprite(&StripSprite, kStripWidth, kStripHeight, kStripColumns * kStripRows,
                  kSequenceFlags, kMemorySystem);
  // Frames are numbered down the first column, then down the second. The two sequences below count
  // on eight rows, where frame 8 is the top of the second column; another kStripRows would need
  // new lists.
  for (int i = 0; i < kStripRows; ++i) {
    CutCell(&StripSprite, i, 0, i);
    CutCell(&StripSprite, kStripRows + i, 1, i);
  }
  SetSequence(&StripSprite, 4, {0, 1, 2, 3, 4, 5, 6, 7});
  SetSequence(&StripSprite, 3, {8, 9, 10, 11, 12, 13, 14, 15});
  // The views share StripSprite's surfaces but keep their own selection. View 0 stays as copied,
  // and views 1 and 2 switch to sequence 3.
  CopySpriteShallow(&StripSprite, &StripViews[0]);
  MakeBar(&BarSprites[0]);
  CopySpriteShallow(&StripSprite, &StripViews[1]);
  SelectSpriteSequence(&StripViews[1], 3);
  MakeBar(&BarSprites[1]);
  CopySpriteShallow(&StripSprite, &StripViews[2]);
  SelectSpriteSequence(&StripViews[2], 3);
  FreeBitmapPixels(&g_sharedBitmap);

  LoadSheet(kMatchMarksPicture);
  // The mark sprites past kMarkSpritesMade stay zeroed, yet ReleaseMatchSprites still goes over
  // the whole array.
  for (int k = 0; k < kMarkSpritesMade; ++k) {
    MakeSheetSprite(&MarkSprites[k], kMarkSide, kMarkSide, 1, kStillFlags, kMemorySystem);
    CutCell(&MarkSprites[k], 0, 0, k);
    SetSequence(&MarkSprites[k], 0, {0, 0});
  }
  FreeBitmapPixels(&g_sharedBitmap);

  LoadSheet(kMatchIconsPicture);
  for (int k = 0; k < kIconSprites; ++k) {
    MakeSheetSprite(&IconSprites[k], kIconSide, kIconSide, kIconFrames, kSequenceFlags,
                    kMemoryVideo);
    // Each icon owns one sheet column, with its animation frames running down the rows.
    for (int j = 0; j < kIconFrames; ++j) CutCell(&IconSprites[k], j, k, j);
    // Runs up and back down without repeating either end, so when the list starts over, frame 1 is
    // followed by frame 0 and the motion has no pause.
    SetSequence(&IconSprites[k], 0, {0, 1, 2, 3, 2, 1});
  }
  MakeSheetSprite(&IconLarge, kIconLargeSide, kIconLargeSide, 1, kStillFlags, kMemorySystem);
  // The large icon is not cut from the sheet but drawn, enlarged to its own side, from the first
  // small icon, which must therefore be complete by now. If either surface is missing it is left
  // undrawn.
  if (HasFrames(IconLarge) && HasFrames(IconSprites[0]))
    DrawSpriteSized(&IconSprites[0], kIconLargeSide, kIconLargeSide, IconLarge.frames[0], 0);
  FreeBitmapPixels(&g_sharedBitmap);

  LoadSheet(kMatchSpinPicture);
  for (int k = 0; k < kSpinSprites; ++k) {
    MakeSheetSprite(&SpinSprites[k], kSpinSide, kSpinSide, kSpinFrames, kSequenceFlags,
                    kMemoryVideo);
    for (int j = 0; j < kSpinFrames; ++j) CutCell(&SpinSprites[k], j, k, j);
    // The same eight frames in both directions: sequence 4 turns one way, sequence 3 the other,
    // and 4 is selected at the start.
    SetSequence(&SpinSprites[k], 4, {7, 6, 5, 4, 3, 2, 1, 0});
    SetSequence(&SpinSprites[k], 3, {0, 1, 2, 3, 4, 5, 6, 7});
    SelectSpriteSequence(&SpinSprites[k], 4);
  }
  FreeBitmapPixels(&g_sharedBitmap);

  // The badge: video memory first, then system memory; without either the seats show none.
  const int side = std::max(1, static_cast<int>(kBadgeDesignSize * g_uiScale));
  // The side is cut to whole pixels and kept at 1 or more: a g_uiScale of 1.6 gives 38, and one of
  // 0.03 would give 0 without the lower bound. A failed first attempt is released before the
  // sprite is tried again in system memory.
  if (!CreateSprite(&BadgeSprite, 0, 0, side, side, kBadgeFrames, kStillFlags, kMemoryVideo, 0,
                    kPixelBits)) {
    ReleaseSprite(&BadgeSprite);
    if (!CreateSprite(&BadgeSprite, 0, 0, side, side, kBadgeFrames, kStillFlags, kMemorySystem, 0,
                      kPixelBits)) {
      ReleaseSprite(&BadgeSprite);
      WriteLog("match: no surfaces for the seat badge; the seats show none");
    }
  }
  // When this block is skipped, the badge table and the records' badges stay null, as
  // ReleaseMatchSprites left them.
  if (HasFrames(BadgeSprite)) {
    for (int k = 0; k < kBadgeFrames; ++k) {
      LoadSheet(kMatchBadgePictures[k]);
      BuildSpriteFrame(&BadgeSprite, &g_sharedBitmap, k, 0, 0, 1, kBadgePictureSide,
                       kBadgePictureSide);
      FreeBitmapPixels(&g_sharedBitmap);
    }
    // One view per human seat (frame 0 for seats 0 and 2, frame 1 for seats 1 and 3) and one for
    // the computer seats (frame 2), each a one-frame window on the badge with its own fade.
    for (int v = 0; v < kBadgeViews; ++v) {
      const int frame = v == kMatchSeats ? 2 : v % 2;
      CopySpriteShallow(&BadgeSprite, &BadgeViews[v]);
      // The shallow copy brought all three surfaces along. They are wiped so the view holds just
      // its own, which then has to sit at index 0 with a count of 1.
      for (int f = 0; f < kSpriteMaxFrames; ++f) BadgeViews[v].frames[f] = nullptr;
      BadgeViews[v].frames[0] = BadgeSprite.frames[frame];
      BadgeViews[v].frameCount = 1;
      BadgeViews[v].frame = 0;
      // The copied sequence pointers belong to BadgeSprite, and a one-frame view has no use for
      // them.
      for (int32_t*& sequence : BadgeViews[v].sequences) sequence = nullptr;
    }
    for (int i = 0; i < kMatchSeats; ++i) {
      // The table and the live record point at the same view, so a fade changed through one shows
      // in the other.
      g_seatBadges[i] = &BadgeViews[i];
      Players[i]->badge = &BadgeViews[i];
    }
    g_seatBadges[kComputerBadgeBase] = &BadgeViews[kMatchSeats];
  }

  WriteVariantLists(VariantLists);
  LoadedWord = 3;
  std::fill(LateWords, LateWords + 8, 0);
  return 1;
}

void CBlockMatch::ReleaseMatchSprites() {
  ClearBadgeTable();
  for (CControlBindings* record : Players)
    if (record) record->badge = nullptr;
  // A start copies the live seats into the staging set, so these records can hold badge pointers
  // too.
  for (CControlBindings& record : StagingPlayers) record.badge = nullptr;
  // The views are shallow: dropping them frees nothing.
  for (Sprite* view : {&StripViews[0], &StripViews[1], &StripViews[2], &BadgeViews[0],
                       &BadgeViews[1], &BadgeViews[2], &BadgeViews[3], &BadgeViews[4]})
    std::memset(view, 0, sizeof(Sprite));
  // The sprites that own surfaces go only now, when the table, the records and the views no longer
  // point at them.
  for (Sprite* sprite : {&PairSpriteA, &PairSpriteB, &StripSprite, &IconLarge, &BadgeSprite})
    ReleaseSprite(sprite);
  for (Sprite& sprite : BarSprites) ReleaseSprite(&sprite);
  for (Sprite& sprite : MarkSprites) ReleaseSprite(&sprite);
  for (Sprite& sprite : IconSprites) ReleaseSprite(&sprite);
  for (Sprite& sprite : SpinSprites) ReleaseSprite(&sprite);
}

// The result is 1 even when nothing could be done, so it does not tell a caller whether seats were
// assigned. The badge passes must precede the last loop, which overwrites the seatIndex values
// they read.
int CBlockMatch::AssignSeats() {
  if (!Playfield || !Playfield->Settings || !Players[0]) return 1;
  const int seats = std::clamp(Playfield->Settings->Seats, 0, kMatchSeats);
  for (int i = 0; i < seats; ++i) {
    const int s = StagingPlayers[i].seatIndex;
    // With Seats 2 and a record driving seat 3, a shown badge gives hand-over 7, which puts that
    // badge away. The live pass below may meet the same seat again; its badge is away by then, so
    // the query gives 0 and nothing happens.
    if (s >= seats) ApplySeatSlots(QuerySeatSlots(s, 1, s, 0));
  }
  for (int i = 0; i < seats; ++i) {
    const int s = Players[i]->seatIndex;
    if (s >= seats) ApplySeatSlots(QuerySeatSlots(s, 1, s, 0));
  }
  const int columns = std::clamp(Playfield->Columns, 0, kColumnClaims);
  // With Seats 2, claims of 3 and 4 are dropped while 1 and 2 stay.
  for (int c = 0; c < columns; ++c)
    if (ColumnClaims[c] > seats) ColumnClaims[c] = 0;
  // Covers all four seats, not just those in play. The staging pieces are given the live records
  // as Controls, not the staging records.
  for (int i = 0; i < kMatchSeats; ++i) {
    StagingPieces[i].Controls = Players[i];
    StagingPlayers[i].seatIndex = i;
    Pieces[i]->Controls = Players[i];
    Players[i]->seatIndex = i;
    StagingPieces[i].Active = 0;
    Pieces[i]->Active = 0;
  }
  return 1;
}

// Records from HumanSeats on are left as they are; SetCpuSeats handles those. The two touch
// separate records, so either may run first.
void CBlockMatch::SetHumanSeats() {
  if (!Playfield || !Playfield->Settings || !Players[0]) return;
  const int humans = std::clamp(Playfield->Settings->HumanSeats, 0, kMatchSeats);
  for (int i = 0; i < humans; ++i) {
    StagingPlayers[i].enabled = 1;
    StagingPlayers[i].computerControlled = 0;
  }
  for (int i = 0; i < humans; ++i) {
    Players[i]->enabled = 1;
    Players[i]->computerControlled = 0;
  }
}

void CBlockMatch::SetCpuSeats() {
  if (!Playfield || !Playfield->Settings || !Players[0]) return;
  const int humans = std::clamp(Playfield->Settings->HumanSeats, 0, kMatchSeats);
  // A sum beyond four seats marks only the records up to the fourth.
  const int end = std::clamp(humans + Playfield->Settings->CpuSeats, humans, kMatchSeats);
  // With one human and two computer seats, end is 3: record 0 is left alone, 1 and 2 become
  // computer seats, and 3 is disabled. A negative CpuSeats is clamped to end = humans, so no
  // computer seat is made.
  auto mark = [humans, end](CControlBindings& record, int i) {
    if (i < humans) return;
    record.enabled = i < end ? 1 : 0;
    record.computerControlled = i < end ? 1 : 0;
  };
  for (int i = 0; i < kMatchSeats; ++i) mark(StagingPlayers[i], i);
  for (int i = 0; i < kMatchSeats; ++i) mark(*Players[i], i);
}

// Only SeatPairRule belongs to the one seat; the other three settings act on the whole match, and
// they are switched on even when value is 0. HoldDrop goes to the staging pieces and reaches the
// live ones when a start hands the staging set over.
void CBlockMatch::SetModeFlag(int seat, int value) {
  if (!Playfield || !Playfield->Settings || seat < 0 || seat >= kMatchSeats) return;
  Playfield->Settings->PairedTypes = 1;
  for (CPiece& piece : StagingPieces) piece.HoldDrop = 1;
  Playfield->SeatPairRule[seat] = value;
  Playfield->SeatPairRuleOn = 1;
}

namespace {

constexpr int kSlotAway = 0;
constexpr int kSlotShown = 1;

// The slot is not stored but read from the fade: up to and including kBadgeFadeLimit the badge
// counts as shown. A seat without a badge counts as away.
int BadgeSlot(const Sprite* badge) {
  return badge && badge->fade <= kBadgeFadeLimit ? kSlotShown : kSlotAway;
}

}  // namespace

// Changes nothing itself. The move is packed as 1 + seat * 2 + target slot, so the values run from
// 1 to 8 and 0 is free to mean no move. Seat 3 to slot 0 gives 7, seat 0 to slot 1 gives 2.
int32_t CBlockMatch::QuerySeatSlots(int seatA, int slotA, int seatB, int slotB) {
  if (seatA != seatB || seatA < 0 || seatA >= kMatchSeats) return 0;
  if ((slotA != kSlotAway && slotA != kSlotShown) || (slotB != kSlotAway && slotB != kSlotShown))
    return 0;
  const Sprite* badge = SeatBadge(Players[seatA]);
  if (!badge || BadgeSlot(badge) != slotA) return 0;
  return 1 + seatA * 2 + slotB;
}

void CBlockMatch::ApplySeatSlots(int32_t handOver) {
  // The range test keeps the decoded seat within 0 to 3. For 7 the lines below give seat 6 / 2 = 3
  // and slot 6 % 2 = 0. The seat's present slot is not tested again, so a hand-over kept for later
  // still takes effect.
  if (handOver <= 0 || handOver > 2 * kMatchSeats) return;
  const int seat = (handOver - 1) / 2;
  const int slot = (handOver - 1) % 2;
  Sprite* badge = SeatBadge(Players[seat]);
  if (!badge) return;
  // Shown: the badge floats over the piece again for its full time; away: past its limit.
  badge->fade = slot == kSlotShown ? 0.0f : kBadgeFadeLimit + 1.0f;
}

// A FrameUpdate value outside the three solo kinds runs UpdateMulti, so a started match always
// gets an update.
int CBlockMatch::UpdateStartedMatch() {
  if (!Started) return 0;
  switch (FrameUpdate) {
    case kUpdateSoloA:
      return UpdateSoloA();
    case kUpdateSoloB:
      return UpdateSoloB();
    case kUpdateSoloC:
      return UpdateSoloC();
    default:
      return UpdateMulti();
  }
}
