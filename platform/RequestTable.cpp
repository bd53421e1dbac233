/*
 * Resolves a request code and variant by scanning a constant table of ranges for the first row
 * that holds both. ApplyGameRequest then keeps the outcome in two globals, the request's kind and,
 * if it has one, its main table. A pair that matches no row changes neither.
 */
#include "RequestTable.h"

#include "Log.h"

int32_t g_currentMainTable = 0;
int32_t g_lastRequestKind = kRequestNothing;

namespace {

constexpr int kNone = -1;

// Codes firstCode..lastCode with variants firstVariant..lastVariant. The tables count on from the
// row's base by the code or by the variant, whichever the row spans (each row spans one of them).
struct RequestRow {
  int firstCode, lastCode;
  int firstVariant, lastVariant;
  GameRequestKind kind;
  int mainTableBase;   // kNone: no main table
  int trialTableBase;  // kNone: no time-trial table
  int screenMode;
};

// No two rows cover the same pair, so their order does not matter; keep it so, as the search stops
// at the first match.
constexpr RequestRow kRequestRows[] = {
    {0, 31, 0, 0, kRequestSingleGame, 0, kNone, kNone},
    {33, 33, 0, 0, kRequestSingleGame, 33, kNone, kNone},
    {56, 57, 0, 0, kRequestSingleGame, 56, kNone, kNone},
    {34, 34, 0, 8, kRequestVariantGame, 34, kNone, kNone},
    {34, 34, 9, 9, kRequestVariantGame, kNone, kNone, kNone},
    {34, 34, 10, 22, kRequestVariantGame, 43, kNone, kNone},
    {34, 34, 100, 100, kRequestVariantGame, 32, kNone, kNone},
    {65, 65, 0, 0, kRequestMenuEntry, kNone, kNone, 32},
    {66, 66, 0, kTimeTrialGames - 1, kRequestTimeTrial, kNone, 0, 13},
    {67, 67, 0, 0, kRequestMenuEntry, kNone, kNone, 18},
    {68, 68, 0, 0, kRequestMenuEntry, kNone, kNone, 33},
};

// Keeps "no table" intact: plain addition would turn -1 with step 1 into table 0.
int CountOn(int base, int step) { return base == kNone ? kNone : base + step; }

}  // namespace

int LookUpGameRequest(int code, int variant, GameRequestTarget* target) {
  GameRequestTarget found{kRequestNothing, kNone, kNone, kNone, kNone};
  int known = 0;
  for (const RequestRow& row : kRequestRows) {
    if (code < row.firstCode || code > row.lastCode) continue;
    if (variant < row.firstVariant || variant > row.lastVariant) continue;
    // One of the two differences is 0 in every row, so the sum is the distance along the range.
    // For (34, 12) it is 0 + (12 - 10) = 2, giving main table 43 + 2 = 45.
    const int step = (code - row.firstCode) + (variant - row.firstVariant);
    found.kind = row.kind;
    found.game = row.kind == kRequestSingleGame || row.kind == kRequestMenuEntry ? code : variant;
    found.mainTable = CountOn(row.mainTableBase, step);
    found.trialTable = CountOn(row.trialTableBase, step);
    found.screenMode = row.screenMode;
    known = 1;
    break;
  }
  if (target) *target = found;
  return known;
}

int SetCurrentMainTable(int table) {
  if (table < 0 || table >= kMainTablesInUse) return 0;
  g_currentMainTable = table;
  return 1;
}

int ApplyGameRequest(int code, int variant) {
  GameRequestTarget target;
  if (!LookUpGameRequest(code, variant, &target)) {
    WriteLog("screen request (%d, %d) names no game; ignored", code, variant);
    return 0;
  }
  // Games without a main table leave the earlier one current, so g_currentMainTable stays a valid
  // index.
  if (target.mainTable >= 0) SetCurrentMainTable(target.mainTable);
  g_lastRequestKind = target.kind;
  return 1;
}
