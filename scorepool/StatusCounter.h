// The running counts the merge and the check show while they work: comparisons made and entries
// merged (or, in the check, entries that made the list), as the status text of the tool's dialog.
//
// The text is due before every comparison, but a dialog needs it at most a few times a second, so
// the counter hands it to the sink at most every kStatusIntervalMs by the millisecond clock, and
// at once on Show. The sink runs on the worker's thread: it must carry the text over to the
// dialog's thread itself. The counter never waits.
#pragma once

#include <cstdint>

// Receives each status text; `show` may be null (no status is shown).
struct StatusSink {
  void (*show)(void* context, const char* text);
  void* context;
};

// The texts, kept as the dialog has always shown them: main set 1 and the last level end in a
// blank, the other lists and levels do not.
enum StatusText { kMergeStatusBlank, kMergeStatus, kCheckStatus };

constexpr uint32_t kStatusIntervalMs = 50;

class CStatusCounter {
 public:
  explicit CStatusCounter(const StatusSink* sink) : sink_(sink) {}

  // The text of the lists compared from now on.
  void UseText(StatusText text) { text_ = text; }
  // Before each comparison: counts it when `counted`, and shows the text when it is due.
  void Compare(int counted);
  // An entry merged, or one that made the list.
  void Count() { ++counted_; }
  // Shows the current counts now.
  void Show();

  int processed() const { return processed_; }
  int counted() const { return counted_; }

 private:
  const StatusSink* sink_;
  StatusText text_ = kMergeStatus;
  int processed_ = 0;
  int counted_ = 0;
  int shown_ = 0;
  uint32_t shownAt_ = 0;
};
