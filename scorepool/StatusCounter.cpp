/*
 * Counts the comparisons and formats the status text for the sink. Compare decides when a text is
 * due, and Show sends it and restarts the interval.
 */
#include "StatusCounter.h"

#include <cstdio>

#include "Timing.h"

namespace {

constexpr const char* kTexts[] = {
    "%d Scores processed ----- %d Merged ",
    "%d Scores processed ----- %d Merged",
    "%d Scores processed ----- %d Scores made it",
};

}  // namespace

void CStatusCounter::Compare(int counted) {
  if (counted) ++processed_;
  if (!sink_ || !sink_->show) return;
  // Until a first text has gone out shown_ is 0, so the first comparison shows at once whatever
  // the clock says.
  if (!shown_ || GetMilliseconds() - shownAt_ >= kStatusIntervalMs) Show();
}

void CStatusCounter::Show() {
  if (!sink_ || !sink_->show) return;
  char text[80];
  std::snprintf(text, sizeof text, kTexts[text_], processed_, counted_);
  sink_->show(sink_->context, text);
  shown_ = 1;
  shownAt_ = GetMilliseconds();
}
