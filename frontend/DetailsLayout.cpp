// The details layout as a table of draw items: labels, numbers (each with the size rule of its
// row of the layout) and the per-type grid, which repeats its items once per piece type.
#include "DetailsLayout.h"

#include <cmath>
#include <limits>

#include "ScoreLayout.h"
#include "ScoreTables.h"
#include "TableFrame.h"

namespace {

constexpr int kPieceTypeCount = 7;
constexpr int kTypeColumnX = 120, kTypeColumnStep = 80;

struct Label {
  int x, y, size;
  const char* text;
};
// The texts the tables' headers share: the points row is the main table's score header, the rows
// row its rows header, the time row the time-trial table's time header.
constexpr Label kLabels[15] = {
    {25, 88, 21, "Pace"},      {210, 88, 21, "Height"},   {370, 88, 21, "Placement"}, {520, 88, 25, "Score"},
    {670, 225, 19, "Totals"},  {25, 265, 18, "Pieces"},   {25, 295, 20, "Rows"},      {25, 325, 20, "Score"},
    {25, 355, 19, "Poor"},     {25, 385, 20, "Time"},     {27, 420, 24, "Singles"},   {27, 450, 24, "Doubles"},
    {27, 480, 24, "Triples"},  {25, 510, 22, "Quads"},    {27, 540, 26, "All rows"},
};

// A row of the layout's size rules: the base size, and from each threshold on a smaller size
// drawn dx design units off the column.
struct SizeStep {
  double from;
  int size;
  int dx;
};
struct SizeRule {
  int size;
  SizeStep steps[2];
};
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr SizeRule kSizeRules[kDetailsNumberRows] = {
    {30, {{10000000, 27, 0}, {kNever, 27, 0}}},       // first line: pace and height
    {30, {{kNever, 30, 0}, {kNever, 30, 0}}},         // first line: placement
    {32, {{kNever, 32, 0}, {kNever, 32, 0}}},         // first line: score
    {22, {{100000, 19, 0}, {kNever, 19, 0}}},         // per type: pieces, rows, poor
    {19, {{1000000, 17, -2}, {10000000, 15, -2}}},    // per type: points, from x 115 + 80 t
    {20, {{1000, 17, 0}, {10000, 14, 0}}},            // per type: seconds
    {23, {{1000000, 19, 0}, {kNever, 19, 0}}},        // totals: pieces, rows, poor
    {19, {{10000000, 18, 0}, {100000000, 13, 0}}},    // totals: score
    {20, {{10000, 18, 0}, {100000, 15, 0}}},          // totals: seconds
    {25, {{10000, 20, 0}, {100000, 16, 0}}},          // row clears
};

enum NumberForm { kWhole, kSeconds };

struct Number {
  int x, y;
  DetailsNumberRow row;
  NumberForm form;
  double (*value)(const StatsRecord&, int type);
};

double PaceOf(const StatsRecord& r, int) { return TruncatedPoints(r.pacePart); }
double HeightOf(const StatsRecord& r, int) { return TruncatedPoints(r.heightPart); }
double PlacementOf(const StatsRecord& r, int) { return TruncatedPoints(r.rowsPart); }
double ScoreOf(const StatsRecord& r, int) { return r.score; }
double PiecesOf(const StatsRecord& r, int) { return r.piecesLocked; }
double RowsOf(const StatsRecord& r, int) { return r.rowsCleared; }
double PoorOf(const StatsRecord& r, int) { return r.poorPlacements; }
double SecondsOf(const StatsRecord& r, int) {
  double sum = 0.0;
  for (float seconds : r.secondsByType) sum += seconds;
  return sum * kSecondsFactor;
}
double ClearsOf(const StatsRecord& r, int k) { return r.clears[k]; }
double TypePiecesOf(const StatsRecord& r, int t) { return r.piecesByType[t]; }
double TypeRowsOf(const StatsRecord& r, int t) { return r.rowsByType[t]; }
double TypePointsOf(const StatsRecord& r, int t) { return r.scoreByType[t]; }
double TypePoorOf(const StatsRecord& r, int t) { return r.poorByType[t]; }
double TypeSecondsOf(const StatsRecord& r, int t) { return static_cast<double>(r.secondsByType[t]) * kSecondsFactor; }

// Numbers drawn once; the type argument picks a Clears entry where the row needs one.
struct Single {
  Number number;
  int type;
};
constexpr Single kSingles[] = {
    {{40, 120, kFirstLinePoints, kWhole, PaceOf}, 0},
    {{220, 120, kFirstLinePoints, kWhole, HeightOf}, 0},
    {{380, 120, kFirstLinePlacement, kWhole, PlacementOf}, 0},
    {{535, 120, kFirstLineScore, kWhole, ScoreOf}, 0},
    {{680, 265, kTotalCount, kWhole, PiecesOf}, 0},
    {{680, 295, kTotalCount, kWhole, RowsOf}, 0},
    {{680, 325, kTotalScore, kWhole, ScoreOf}, 0},
    {{680, 355, kTotalCount, kWhole, PoorOf}, 0},
    {{680, 385, kTotalSeconds, kSeconds, SecondsOf}, 0},
    {{200, 420, kClearsCount, kWhole, ClearsOf}, 0},
    {{200, 450, kClearsCount, kWhole, ClearsOf}, 1},
    {{200, 480, kClearsCount, kWhole, ClearsOf}, 2},
    {{200, 510, kClearsCount, kWhole, ClearsOf}, 3},
    {{200, 540, kClearsCount, kWhole, RowsOf}, 0},
};
// The per-type grid: x is the column's offset from 120 + 80 t.
constexpr Number kTypeNumbers[] = {
    {0, 265, kTypeCount, kWhole, TypePiecesOf},     {0, 295, kTypeCount, kWhole, TypeRowsOf},
    {-5, 325, kTypePoints, kWhole, TypePointsOf},   {0, 355, kTypeCount, kWhole, TypePoorOf},
    {0, 385, kTypeSeconds, kSeconds, TypeSecondsOf},
};

void DrawNumberItem(CGame& game, const Number& item, int x, double value) {
  CTextLayer& text = game.textLayers[kTextMain];
  int dx = 0;
  const int size = DetailsNumberSize(item.row, value, &dx);
  const int px = Scaled(x + dx), py = Scaled(item.y);
  if (item.form == kSeconds)
    text.DrawReal(ShownSeconds(static_cast<float>(value)), px, py, Scaled(size), game.tableTextColour, 0, 0, 0);
  else
    text.DrawNumber(static_cast<int>(value), px, py, Scaled(size), game.tableTextColour);
}

// The details panel draws itself out: the frame's left side, its top and bottom, its right side,
// the section rules, then the column rules of each section.
constexpr LineGroup kDetailsChain[] = {{7, LineRange(8, 10)}, {17, Lines({19, 20})}, {10, LineRange(11, 18)},
                                       {0, Lines({1, 2})},    {2, Lines({3})},       {3, LineRange(4, 7)},
                                       {kChainAlways, Lines({0})}};

}  // namespace

int TruncatedPoints(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

int DetailsNumberSize(int row, double value, int* dx) {
  if (dx) *dx = 0;
  if (row < 0 || row >= kDetailsNumberRows) return kSizeRules[0].size;
  const SizeRule& rule = kSizeRules[row];
  int size = rule.size;
  for (const SizeStep& step : rule.steps)
    if (value >= step.from) {
      size = step.size;
      if (dx) *dx = step.dx;
    }
  return size;
}

int DetailsPanelStands(const CGame& game) {
  const LayoutLine* last = game.panels[kPanelScoresB].lines[20];
  return last && last->done != 0;
}

int DrawDetailsPanel(CGame& game, int background) {
  CLineLayout& panel = game.panels[kPanelScoresB];
  if (!panel.lines[0] || !panel.lines[20]) return 0;
  if (background && DetailsPanelStands(game)) game.DrawScoreTableRows(1);
  DrawLineChain(panel, kDetailsChain);
  return DetailsPanelStands(game);
}

void DrawDetailsLayout(CGame& game, const StatsRecord& record) {
  CTextLayer& text = game.textLayers[kTextMain];
  for (const Label& label : kLabels)
    text.DrawText(label.text, Scaled(label.x), Scaled(label.y), Scaled(label.size),
                  kTextStyleStandard, game.tableTextColour, 0);
  for (const Single& single : kSingles)
    DrawNumberItem(game, single.number, single.number.x, single.number.value(record, single.type));
  for (int t = 0; t < kPieceTypeCount; ++t)
    for (const Number& item : kTypeNumbers)
      DrawNumberItem(game, item, kTypeColumnX + kTypeColumnStep * t + item.x, item.value(record, t));
  DrawDetailsFigures(game);
}

void DrawDetailsHeading(CGame& game, const char* text) {
  if (!text) return;
  game.textLayers[kTextMain].DrawText(text, Scaled(kHeadingX), Scaled(kHeadingY),
                                      Scaled(kHeadingSize), kHeadingStyle, game.tableTextColour, 0);
}

const char* PlayerHeading(int player) {
  static constexpr const char* kHeadings[4] = {"Player 1", "Player 2", "Player 3", "Player 4"};
  return player >= 0 && player < 4 ? kHeadings[player] : nullptr;
}

// The same text as the label over the totals column.
const char* TotalsHeading() { return kLabels[4].text; }

void DrawDetailsPlace(CGame& game, int row) {
  game.textLayers[kTextMain].DrawNumber(row + 1, Scaled(kPlaceNumberX), Scaled(kPlaceNumberY),
                                        Scaled(kPlaceNumberSize), game.tableTextColour);
}
