#include "MarkerArt.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "HostBmp.h"
#include "PiecePair.h"

namespace {

constexpr int kSheetSide = kPiecePairMarkerSide + 2;

struct Bgr {
  uint8_t b, g, r;
};

constexpr Bgr kBorder{128, 128, 128};
constexpr Bgr kSeeThrough{0, 0, 0};
constexpr Bgr kRimDark{16, 72, 120};
constexpr Bgr kGold{40, 190, 245};
constexpr Bgr kGlint{200, 250, 255};

// The ring's colour at a pixel of the 10 x 10 cell: a gold band lit from the top left with a dark
// rim, see-through inside and outside.
Bgr MarkerPixel(int x, int y) {
  const double dx = x + 0.5 - kPiecePairMarkerSide / 2.0;
  const double dy = y + 0.5 - kPiecePairMarkerSide / 2.0;
  const double distance = std::sqrt(dx * dx + dy * dy);
  if (distance > 4.9 || distance < 1.6) return kSeeThrough;
  if (distance > 4.1 || distance < 2.3) return kRimDark;
  return dx + dy < -2.0 ? kGlint : kGold;
}

}  // namespace

int WritePiecePairMarker(const std::string& gameFolder) {
  std::vector<Bgr> pixels(kSheetSide * kSheetSide, kBorder);
  for (int y = 0; y < kPiecePairMarkerSide; ++y)
    for (int x = 0; x < kPiecePairMarkerSide; ++x)
      pixels[(y + 1) * kSheetSide + x + 1] = MarkerPixel(x, y);
  const std::string path = gameFolder + "/" + kPiecePairMarkerPicture;
  return HostWriteBmp(path.c_str(), kSheetSide, kSheetSide, 24, pixels.data(), kSheetSide * 3,
                      nullptr);
}
