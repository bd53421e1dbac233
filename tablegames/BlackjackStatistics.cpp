// Blackjack's panel of the shoe: for each rank the cards left and their share of the rest, the
// ten-valued cards together, and the low ranks up to a chosen one. Black boxes, red rules and
// white text over the table's lower part; its design values scale with the display, and every fill
// keeps to the back buffer.
#include <algorithm>
#include <cstdio>

#include "CardTable.h"
#include "Display.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "PanelKit.h"
#include "Pixels.h"
#include "SurfaceText.h"

namespace {

constexpr uint16_t kPanelBlack = 0x0000;
constexpr uint16_t kPanelRed = 0xF800;
constexpr uint32_t kPanelWhite = 0xFFFFFF;

// The panel's design box, its 13 rank columns (ranks 2 to 14, 56 apart) and its text rows.
constexpr float kPanelX = 26.0f, kPanelY = 398.0f, kPanelWidth = 748.0f;
constexpr float kColumnX = 36.0f, kColumnStep = 56.0f;
constexpr float kRowStep = 19.0f;
constexpr int kMinRowStep = 16;  // the text is 14 pixels at every size
constexpr int kRows = 5;
constexpr float kTextInset = 4.0f;
constexpr int kRuleWidth = 2;
// A share this large is shown with one decimal, a smaller one with two.
constexpr float kShareThreshold = 10.0f;
// The low ranks the panel sums: 2 up to the chosen rank, 4 unless the pointer is on 5 to 9.
constexpr int kDefaultChosenRank = 4;
constexpr int kChoosableLow = 5, kChoosableHigh = 9;

const char* const kRankLabels[kRanksPerSuit] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

void Fill(int left, int top, int right, int bottom, uint16_t colour) {
  if (!g_backBuffer) return;
  const HostRect rect{std::max(left, 0), std::max(top, 0), std::min(right, g_backBuffer->width),
                      std::min(bottom, g_backBuffer->height)};
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  FillSurface(g_backBuffer, colour, &rect);
}

void Text(const char* text, int x, int y) { DrawTextOnSurface(text, x, y, kPanelWhite, g_backBuffer); }

void FormatShare(char* out, size_t size, float share) {
  std::snprintf(out, size, share >= kShareThreshold ? "%.1f" : "%.2f", static_cast<double>(share));
}

}  // namespace

void CCardTable::DrawShoeStatistics(int flag) {
  if (flag != 0 || !g_backBuffer) return;
  const int rowStep = std::max(Scaled(kRowStep), kMinRowStep);
  const int left = Scaled(kPanelX), top = Scaled(kPanelY), right = left + Scaled(kPanelWidth);
  const int bottom = top + kRows * rowStep + Scaled(kTextInset);
  const int inset = Scaled(kTextInset);
  Fill(left, top, right, bottom, kPanelBlack);
  Fill(left, top, right, top + kRuleWidth, kPanelRed);
  Fill(left, bottom - kRuleWidth, right, bottom, kPanelRed);

  char text[64];
  Text("Cards left in the shoe:", left + inset, top + inset);
  std::snprintf(text, sizeof text, "%d of %d", std::max(shoeSize - nextCard, 0), shoeSize);
  Text(text, left + Scaled(220.0f), top + inset);

  // The rank columns: the rank, its share and its cards left.
  auto columnX = [](int index) { return Scaled(kColumnX + kColumnStep * static_cast<float>(index)); };
  const int columnWidth = Scaled(kColumnStep);
  int chosen = kDefaultChosenRank;
  for (int rank = 2; rank <= kAceRank; ++rank) {
    const int x = columnX(rank - 2);
    const int rowsTop = top + rowStep;
    Fill(x - kRuleWidth, rowsTop, x, top + 4 * rowStep, kPanelRed);
    Text(kRankLabels[rank - 2], x + inset, rowsTop + inset);
    FormatShare(text, sizeof text, rankShare[rank]);
    Text(text, x + inset, rowsTop + rowStep + inset);
    std::snprintf(text, sizeof text, "%d", 4 * shoeDecks - rankTally[rank]);
    Text(text, x + inset, rowsTop + 2 * rowStep + inset);
    if (rank >= kChoosableLow && rank <= kChoosableHigh &&
        PointerIn(PanelRect{x, rowsTop, columnWidth, 3 * rowStep}))
      chosen = rank;
  }

  // The ten-valued cards together, at the right of the last row.
  int tens = 16 * shoeDecks;
  float tenShare = 0.0f;
  for (int rank = 10; rank <= kKingRank; ++rank) {
    tens -= rankTally[rank];
    tenShare += rankShare[rank];
  }
  std::snprintf(text, sizeof text, "Tens: %d left, %.1f%%", tens, static_cast<double>(tenShare));
  const int lastRow = top + 4 * rowStep + inset;
  Text(text, columnX(9), lastRow);

  // The low ranks up to the chosen one: a red marker after its column, the sum centred under it.
  int low = 0;
  float lowShare = 0.0f;
  for (int rank = 2; rank <= chosen; ++rank) {
    low += 4 * shoeDecks - rankTally[rank];
    lowShare += rankShare[rank];
  }
  const int marker = columnX(chosen - 1);
  Fill(marker - 2, top + rowStep, marker + 2, top + 4 * rowStep, kPanelRed);
  std::snprintf(text, sizeof text, "2 to %s: %d, %.1f%%", kRankLabels[chosen - 2], low, static_cast<double>(lowShare));
  const int width = SurfaceTextWidth(text);
  Text(text, std::max(marker - width / 2, left + inset), lastRow);
}
