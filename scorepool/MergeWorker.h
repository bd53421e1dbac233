// The tool's work on its worker thread: download, unpack, merge, check and, when the player agrees,
// the upload image packed, its path on the clipboard and the upload page in the browser.
//
// The worker never touches the window. It reports through CMergeShared, one state behind one
// mutex: the texts, the progress bar and the buttons as the window is to show them, which the
// window's thread copies once a frame. What only the window's thread may do (ask the player, put
// text on the clipboard, open the browser) the worker asks for there and waits for the answer,
// asleep. The window may ask the worker to stop: it stops at its next safe point (during the
// download, the unpacking or the packing, or before the next step), never inside a write of the
// player's files.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "MasterTransfer.h"
#include "ScorePoolSettings.h"

// The dialog's texts, as the tool has always shown them.
extern const char* const kInitialStatusText;
extern const char* const kIntroStepText;

// What the worker asks of the window's thread.
enum MergeRequest {
  kNoRequest = 0,
  kAskUpload,     // the OK/Cancel question, in `requestText`; the answer is 1 for OK, 0 for Cancel
  kOfferUpload,   // put `requestText` on the clipboard and, when that worked, open `requestAddress`
                  // in the browser; the answer is 1 when the clipboard took the text
};

// The window as the worker wants it shown.
struct MergeView {
  std::string status = kInitialStatusText;
  std::string step = kIntroStepText;
  int position = 0, range = 100;
  int running = 0;  // Start and the close button are enabled only while no run is going
  MergeRequest request = kNoRequest;
  int requestSerial = 0;  // one more for each request, so the window serves each once
  std::string requestText, requestAddress;
};

class CMergeShared {
 public:
  // The window's side.
  MergeView View() const;
  // Marks a run begun, with Start and the close button disabled at once. 0 when one runs already.
  int Begin();
  // Answers the pending request.
  void Answer(int serial, int answer);
  // Asks the worker to stop at its next safe point; a pending request is answered 0.
  void Stop();

  // The worker's side.
  void SetTexts(const std::string* status, const std::string* step);
  void SetStatus(const std::string& status) { SetTexts(&status, nullptr); }
  void SetStep(const std::string& step) { SetTexts(nullptr, &step); }
  void SetProgress(int position, int range);
  // Asks the window and sleeps until it answers; 0 when the worker is to stop.
  int Ask(MergeRequest request, const std::string& text, const std::string& address);
  int Stopping() const;
  // The run is over: both buttons enabled, the bar at 0.
  void End();

 private:
  mutable std::mutex mutex_;
  std::condition_variable answered_;
  MergeView view_;
  int stop_ = 0;
  int answer_ = 0;
  int hasAnswer_ = 0;
};

struct MergeJob {
  ScorePoolSettings settings;
  int64_t downloadCap = kMasterDownloadCap;  // the largest download taken
  int pauseMilliseconds = 1000;  // the result stands this long before the upload question
};

// The worker's whole run, from the click on Start to both buttons enabled again. `shared` must
// have been begun (CMergeShared::Begin).
void MergeWorkerProc(CMergeShared* shared, const MergeJob& job);
