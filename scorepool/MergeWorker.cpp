/*
 * Runs one merge from start to finish on a worker thread and carries its state to the window's
 * thread. RunSteps goes from the download to the upload question and hands an accepted upload to
 * PrepareUpload; a failure or a stop returns early, and MergeWorkerProc cleans up whichever way
 * the run ended. The transfers report through callbacks that move the bar and return 0 once a stop
 * is wanted. CMergeShared keeps texts, bar, pending request and stop flag under one mutex, and Ask
 * sleeps on its condition variable until Answer or Stop wakes it. Begin must come before a run,
 * and End closes it.
 */
#include "MergeWorker.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "HostFiles.h"
#include "Log.h"
#include "MasterTransfer.h"
#include "ScorePool.h"
#include "UploadAddress.h"

const char* const kInitialStatusText = "Click Start To Begin Merge";
const char* const kIntroStepText =
    "-This is a 3 step process: First, it downloads the master list. Then it Merges it with your scores. "
    "Finally it checks if you can upload any of your scores.";

namespace {

constexpr const char* kStepDownload = "-Step 1. Downloading....";
constexpr const char* kStepMerge = "-Step 2. Merging....";
constexpr const char* kStepCheck = "-Step 3. Checking if you made the Master List...";
constexpr const char* kStepDone = "-Step 4. That's All Folks, Thank You.";
constexpr const char* kStepNoDownload =
    "-Nothing was merged and none of your files was changed. Check the download address in scorepool.cfg "
    "and try again.";
constexpr const char* kStepNoUpload = "-Nothing was packed or uploaded. Your merged scores are kept.";

// The bar's stretch for each step of the work, out of 100.
constexpr int kUnpackFrom = 0, kUnpackTo = 40;
// The merge and the check move the bar in jumps: 50 before the merge, 70 after it, 90 after the
// check. Packing then starts over from 0.
constexpr int kMerged = 50, kMergeDone = 70, kCheckDone = 90;
constexpr int kPackFrom = 0, kPackTo = 80;

// A player's status text is at most one error message long.
constexpr size_t kMaxReason = 255;

// `format` must hold exactly one %d; text beyond 127 characters is cut.
std::string Formatted(const char* format, int value) {
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The download's bar runs over the length the server announced.
struct DownloadMeter {
  CMergeShared* shared;
  int started = 0;
};

int ShowDownload(void* context, int64_t received, int64_t total) {
  DownloadMeter* meter = static_cast<DownloadMeter*>(context);
  if (meter->shared->Stopping()) return 0;
  // The status stays at "Connecting......" until the first bytes or an announced length arrive;
  // `started` lets the change happen once.
  if (!meter->started && (received > 0 || total > 0)) {
    meter->shared->SetStatus("Downloading...");
    meter->started = 1;
  }
  // With no length announced, or one above the cap, the bar stays where it is. The cap also keeps
  // both casts within an int, and the min keeps the bar from passing its end.
  if (total > 0 && total <= kMasterDownloadCap)
    meter->shared->SetProgress(static_cast<int>(std::min(received, total)), static_cast<int>(total));
  return 1;
}

// The unpacking and the packing fill a stretch of the bar as they read their file.
struct StretchMeter {
  CMergeShared* shared;
  int from, to;
};

int ShowStretch(void* context, int64_t done, int64_t total) {
  StretchMeter* meter = static_cast<StretchMeter*>(context);
  if (meter->shared->Stopping()) return 0;
  const int64_t span = meter->to - meter->from;
  // Multiplying before dividing keeps the fraction: on a stretch of 0 to 40 with 25 of 100 bytes
  // done, 0 + 40 * 25 / 100 gives 10. A total of 0 stays at the start of the stretch instead of
  // dividing by zero.
  const int64_t position = total > 0 ? meter->from + span * std::min(done, total) / total : meter->from;
  meter->shared->SetProgress(static_cast<int>(position), 100);
  return 1;
}

// The merge's and the check's running counts.
void ShowCount(void* context, const char* text) { static_cast<CMergeShared*>(context)->SetStatus(text); }

// Rests, awake to a stop.
void Rest(CMergeShared* shared, int milliseconds) {
  // The steady clock keeps the pause its length when the system time is changed, and the short
  // sleeps let a stop end it within about 20 ms.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!shared->Stopping() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void Failed(CMergeShared* shared, const std::string& status, const char* step) {
  // Both texts go in under one lock, so the window cannot copy the new status beside the old step.
  const std::string text = status.substr(0, kMaxReason), stepText = step;
  shared->SetTexts(&text, &stepText);
}

// Steps 20.1 to 20.8: the upload image, packed, its path on the clipboard, the page opened.
void PrepareUpload(CMergeShared* shared, const ScorePoolSettings& settings) {
  shared->SetStep("-You will upload your High Scores file from " + settings.siteName +
                  ", in your web browser. Your upload path is saved in your ClipBoard, so all you have to do is "
                  "paste it, and click on Upload,  Thank You.");
  const std::string uploadPath = HostCurrentFolder() + "/" + kPackedMasterFile;
  const long long seconds = static_cast<long long>(std::time(nullptr));
  std::string failedFile;
  // This writes over "mainhs.hs", the file PackUploadFile then packs and removes, so the image
  // must be built first.
  if (!BuildUploadImage(&failedFile)) {
    WriteLog("scorepool: the upload image could not be built (%s)", failedFile.c_str());
    shared->SetProgress(0, 100);
    return Failed(shared, "The upload could not be built: " + failedFile + " is missing or damaged.", kStepNoUpload);
  }
  shared->SetStatus("Zipping");
  StretchMeter meter{shared, kPackFrom, kPackTo};
  TransferResult packed;
  if (!PackUploadFile(HostProgress{ShowStretch, &meter}, &packed)) {
    if (packed.stopped) return;
    shared->SetProgress(0, 100);
    return Failed(shared, "The upload file could not be packed: " + packed.reason, kStepNoUpload);
  }
  const std::string address = UploadPageAddress(settings.uploadPage, uploadPath, seconds);
  // Ask returns 0 for a refused clipboard and for a stop alike, so the other branch checks
  // Stopping before it blames the clipboard.
  if (shared->Ask(kOfferUpload, uploadPath, address)) {
    shared->SetStatus("Upload path saved on clipboard. Please Upload Now.\n" + uploadPath);
    WriteLog("scorepool: upload path on the clipboard, upload page opened");
  } else if (!shared->Stopping()) {
    shared->SetStatus("The upload path could not be put on the clipboard. Upload this file:\n" + uploadPath);
  }
}

void RunSteps(CMergeShared* shared, const MergeJob& job) {
  const ScorePoolSettings& settings = job.settings;
  shared->SetStep(kStepDownload);
  shared->SetStatus("Connecting......" + settings.siteName);
  WriteLog("scorepool: downloading %s", settings.downloadAddress.c_str());
  DownloadMeter download{shared};
  TransferResult fetched;
  if (!DownloadMaster(settings.downloadAddress, job.downloadCap, HostProgress{ShowDownload, &download}, &fetched)) {
    if (fetched.stopped) return;
    return Failed(shared, fetched.reason, kStepNoDownload);
  }

  // The download set the bar's range to a byte count; this puts it back to 0 of 100.
  shared->SetProgress(0, 100);
  shared->SetStatus("Download complete------>Unzipping");
  shared->SetStep(kStepMerge);
  StretchMeter unpack{shared, kUnpackFrom, kUnpackTo};
  TransferResult unpacked;
  if (!UnpackMaster(HostProgress{ShowStretch, &unpack}, &unpacked)) {
    if (unpacked.stopped) return;
    shared->SetProgress(0, 100);
    return Failed(shared, "The downloaded master list cannot be used: " + unpacked.reason, kStepNoDownload);
  }
  // The last point where a stop leaves the player's files unmerged: the merge reports through
  // ShowCount, which returns nothing that could halt it.
  if (shared->Stopping()) return;

  shared->SetProgress(kMerged, 100);
  shared->SetStatus("Unzipped------->Begining Merge");
  shared->SetStep(kStepCheck);
  g_statusSink = StatusSink{ShowCount, shared};
  MergeMasterList();
  shared->SetStatus(Formatted("%d Scores were Merged.", g_mergeOutcome));
  shared->SetProgress(kMergeDone, 100);
  if (shared->Stopping()) return;
  CheckMasterList();
  shared->SetProgress(kCheckDone, 100);
  WriteLog("scorepool: %d merged, %d made the master list", g_mergeOutcome, g_checkOutcome);

  // The good news only when an upload can follow: a merge that failed offers none.
  if (g_checkOutcome <= 0 || g_mergeOutcome < 0) {
    shared->SetStatus("Sorry you did not make it on the Master List.");
    shared->SetStep(kStepDone);
    return;
  }
  shared->SetStatus("Congrats.. you made the Master List");
  Rest(shared, job.pauseMilliseconds);
  const std::string question =
      Formatted("%d of your scores made the Master List.  Would you like to upload your scrores?", g_checkOutcome);
  // Cancel and a stop both come back as 0, so either ends the run here with nothing packed.
  if (!shared->Ask(kAskUpload, question, "")) {
    shared->SetProgress(0, 100);
    shared->SetStatus("Merge Done, Thank You.");
    shared->SetStep(kStepDone);
    return;
  }
  PrepareUpload(shared, settings);
}

}  // namespace

MergeView CMergeShared::View() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return view_;
}

// Test and set happen under one lock, so two calls cannot both get 1. A stop left over from an
// earlier run is cleared here, or the new run would end at once.
int CMergeShared::Begin() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (view_.running) return 0;
  view_.running = 1;
  view_.request = kNoRequest;
  stop_ = 0;
  return 1;
}

// An answer counts only for the request now pending: with request 2 waiting, an answer to 1 is
// dropped. Clearing the request also drops a second answer to the same one.
void CMergeShared::Answer(int serial, int answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (view_.request == kNoRequest || serial != view_.requestSerial) return;
  view_.request = kNoRequest;
  answer_ = answer;
  hasAnswer_ = 1;
  answered_.notify_all();
}

void CMergeShared::Stop() {
  std::lock_guard<std::mutex> lock(mutex_);
  stop_ = 1;
  answered_.notify_all();
}

void CMergeShared::SetTexts(const std::string* status, const std::string* step) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (status) view_.status = *status;
  if (step) view_.step = *step;
}

void CMergeShared::SetProgress(int position, int range) {
  std::lock_guard<std::mutex> lock(mutex_);
  view_.position = position;
  view_.range = range;
}

// Publishing the request and clearing the old answer happen under the lock that the wait releases,
// so an answer cannot slip in between and be lost. After a stop no request is published at all.
int CMergeShared::Ask(MergeRequest request, const std::string& text, const std::string& address) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (stop_) return 0;
  view_.request = request;
  ++view_.requestSerial;
  view_.requestText = text;
  view_.requestAddress = address;
  hasAnswer_ = 0;
  // The condition is tested again on each wake-up, so a spurious one does not end the wait.
  answered_.wait(lock, [this] { return hasAnswer_ || stop_; });
  view_.request = kNoRequest;
  // A stop wins even when an answer has already arrived.
  return hasAnswer_ && !stop_ ? answer_ : 0;
}

int CMergeShared::Stopping() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return stop_;
}

// The texts are left alone, so the result of the run stays readable.
void CMergeShared::End() {
  std::lock_guard<std::mutex> lock(mutex_);
  view_.position = 0;
  view_.request = kNoRequest;
  view_.running = 0;
}

void MergeWorkerProc(CMergeShared* shared, const MergeJob& job) {
  RunSteps(shared, job);
  g_statusSink = StatusSink{nullptr, nullptr};
  RemoveTransferTemporaries();
  // The master image is over 77 MB; the next Start reads it afresh.
  ReleaseMasterImage();
  // This comes last: once `running` is 0 the window's thread joins the worker, and would hang
  // through any work still to do.
  shared->End();
}
