/*
 * Sets up a card scene by making an art folder the process's current folder before any pictures
 * load, then creating the optional game and the table that points to it. The destructor undoes
 * this in reverse and restores the folder. The card pictures themselves wait for the test's own
 * LoadCardGraphics call. Scripted random numbers are state shared by the whole program, so the
 * scene's end also removes them.
 */
#include "CardTestSupport.h"

#include <algorithm>

#include "CardArt.h"
#include "DominoArt.h"
#include "UiArt.h"
#include "HostFiles.h"

namespace {

// The generated art is made once per test program and shared by every scene.
const std::string& GeneratedArtFolder() {
  static std::unique_ptr<CTempFolder> folder;
  if (!folder) {
    folder = std::make_unique<CTempFolder>("cardart");
    // The writers put their files into this subfolder, so it is made first.
    folder->MakeSubfolders({"gfx"});
    WriteCardArt(folder->folder());
    WriteDominoArt(folder->folder());
    WriteUiArt(folder->folder());
  }
  return folder->folder();
}

// NextInSequence takes no arguments, so its values and position are kept here.
std::vector<int> g_sequence;
size_t g_sequenceNext = 0;

int NextInSequence() {
  if (g_sequence.empty()) return 0;
  // The values wrap round: {5, 9} gives 5, 9, 5. The check above keeps an empty list from dividing
  // by zero.
  const int value = g_sequence[g_sequenceNext % g_sequence.size()];
  ++g_sequenceNext;
  return value;
}

}  // namespace

CCardScene::CCardScene(int width, int height, CardArt art, bool withGame) : display_(width, height) {
  previousFolder_ = HostCurrentFolder();
  if (art == CardArt::kGenerated) {
    HostChangeFolder(GeneratedArtFolder().c_str());
  } else {
    emptyFolder_ = std::make_unique<CTempFolder>("noart");
    HostChangeFolder(emptyFolder_->folder().c_str());
  }
  if (withGame) {
    game_ = std::make_unique<CGame>();
    game_->LoadUiGraphics();
  }
  table_ = std::make_unique<CCardTable>();
  table_->game = game_.get();
}

CCardScene::~CCardScene() {
  // Surfaces go while the display, a member, still exists, and the table goes before the game it
  // points to.
  table_->ReleaseCardGraphics();
  table_.reset();
  if (game_) {
    game_->ReleaseUiSurfaces();
    game_->ReleasePointerSurfaces();
  }
  game_.reset();
  SetCardRandom(nullptr);
  HostChangeFolder(previousFolder_.c_str());
}

void CardPlace(const CCard& card, int* x, int* y) { card.piece.GetPixelPosition(x, y); }

std::vector<uint16_t> FramePixels(const Sprite& sprite) {
  // A frame surface may be wider than the sprite (its rows are padded); the picture is its left part.
  const HostSurface* frame = CurrentFrameSurface(&sprite);
  std::vector<uint16_t> pixels;
  if (!frame) return pixels;
  for (int y = 0; y < std::min(sprite.height, frame->height); ++y)
    for (int x = 0; x < std::min(sprite.width, frame->width); ++x) pixels.push_back(PixelAt(frame, x, y));
  return pixels;
}

void FillHand(CCardHand& hand, std::initializer_list<int> ids, float x, float y) {
  hand.Clear();
  for (int id : ids) hand.Append(id);
  hand.x = x;
  hand.y = y;
}

void UseRandomSequence(std::vector<int> values) {
  g_sequence = std::move(values);
  // Starts each new script at its first value.
  g_sequenceNext = 0;
  SetCardRandom(NextInSequence);
}
