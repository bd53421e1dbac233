// The piece pair: two pieces with a playfield pointer and a 10 x 10 marker sprite. Its set-up puts
// the first piece into play as a single cell (type 8) at row 8, column 7, driven by a disabled
// control record of its own, and readies the second at row 4, column 7 for seat 1 without
// spawning it. The twelve state words are the owner's; the pair only gives them their start.
//
// The marker is cell (0, 0) of the picture kPiecePairMarkerPicture (a 12 x 12 sheet: the 10 x 10
// cell inside a one-pixel border, black see-through); a picture that is missing, not 16- or 24-bit
// or too small leaves the marker blank (see-through). The control record and the marker belong to
// the pair: a second Init replaces them, and the destructor frees them.
#pragma once

#include <cstdint>

#include "Piece.h"
#include "Sprite.h"

class CControlBindings;
class CPlayfield;

constexpr const char* kPiecePairMarkerPicture = "gfx/pairmarker.bmp";
constexpr int kPiecePairMarkerSide = 10;
constexpr int kPiecePairWords = 12;

class CPiecePair {
 public:
  CPiece First;
  CPiece Second;
  CPlayfield* Playfield;  // set by the owner before Init
  Sprite Marker;
  // 3, 8, 7, 0, 1, 0, 0, 0, 0, 0, 500000, 0 after construction.
  int32_t State[kPiecePairWords];

  CPiecePair();
  virtual ~CPiecePair();
  CPiecePair(const CPiecePair&) = delete;
  CPiecePair& operator=(const CPiecePair&) = delete;

  // The set-up above. 1.
  int Init();

 private:
  CControlBindings* controls_;  // First's control record, made by Init
};
