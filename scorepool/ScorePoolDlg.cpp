#include "ScorePoolDlg.h"

#include <chrono>

#include "DialogPictures.h"
#include "Host.h"
#include "HostClipboard.h"
#include "HostProcess.h"
#include "Log.h"

namespace {

// The dialog is 257 x 126 dialog units.
constexpr int kWidthUnits = 257, kHeightUnits = 126;
constexpr const char* kIconPicture = kScorePoolIconArt.path;

struct ControlLayout {
  int id;
  DialogWidgetKind kind;
  int x, y, width, height;  // dialog units
  const char* text;
  DialogTextAlign align;
  int isDefault;
};

// The controls in their tab order.
const ControlLayout kControls[] = {
    {kControlClose, kWidgetButton, 136, 105, 32, 14, "Cancel", kTextCentred, 1},
    {kControlGroup, kWidgetGroupBox, 21, 10, 215, 64, "scorepool", kTextCentred, 0},
    {kControlProgress, kWidgetProgress, 39, 53, 179, 14, "", kTextLeft, 0},
    {kControlStatus, kWidgetText, 43, 20, 176, 31, "", kTextCentred, 0},
    {kControlStart, kWidgetButton, 88, 105, 32, 14, "Start", kTextCentred, 0},
    {kControlStep, kWidgetText, 7, 74, 243, 30, "", kTextLeft, 0},
};

}  // namespace

CScorePoolDlg::CScorePoolDlg(const MergeJob& job) : job_(job) {}

CScorePoolDlg::~CScorePoolDlg() {
  shared_.Stop();
  if (worker_.joinable()) worker_.join();
  window_.Close();
}

int CScorePoolDlg::OnInitDialog() {
  const HostRect size = DialogUnitsToPixels(0, 0, kWidthUnits, kHeightUnits);
  if (!window_.Open(size.right, size.bottom, "scorepool", kIconPicture)) return 0;
  for (const ControlLayout& control : kControls) {
    DialogWidget widget;
    widget.id = control.id;
    widget.kind = control.kind;
    widget.rect = DialogUnitsToPixels(control.x, control.y, control.width, control.height);
    widget.text = control.text;
    widget.align = control.align;
    widget.isDefault = control.isDefault;
    window_.Add(widget);
  }
  ShowView(shared_.View());
  return 1;
}

void CScorePoolDlg::OnStart() {
  if (closing_ || closed_ || !shared_.Begin()) return;
  if (worker_.joinable()) worker_.join();
  // The buttons go grey in this frame already, before the worker has taken a step.
  ShowView(shared_.View());
  worker_ = std::thread(MergeWorkerProc, &shared_, job_);
  ++workersStarted_;
}

void CScorePoolDlg::RequestClose() {
  if (closed_) return;
  closing_ = 1;
  shared_.Stop();
}

void CScorePoolDlg::ShowView(const MergeView& view) {
  window_.SetText(kControlStatus, view.status);
  window_.SetText(kControlStep, view.step);
  window_.SetProgress(kControlProgress, view.position, view.range);
  window_.Enable(kControlStart, !view.running);
  window_.Enable(kControlClose, !view.running);
}

void CScorePoolDlg::ServeRequest(const MergeView& view) {
  if (view.request == kNoRequest || view.requestSerial == servedSerial_) return;
  servedSerial_ = view.requestSerial;
  if (view.request == kAskUpload) {
    window_.AskQuestion(view.requestText);
    return;
  }
  // The clipboard and the browser belong to the window's thread. Without the path on the
  // clipboard the page would be of no use, so it opens only after the clipboard took it.
  int taken = HostSetClipboardText(view.requestText);
  if (taken) {
    WriteLog("scorepool: opening the upload page");
    if (!HostOpenWebPage(view.requestAddress)) WriteLog("scorepool: the upload page could not be opened");
  } else {
    WriteLog("scorepool: the clipboard did not take the upload path");
  }
  shared_.Answer(view.requestSerial, taken);
}

void CScorePoolDlg::Finish() {
  if (worker_.joinable()) worker_.join();
  window_.Close();
  closed_ = 1;
}

int CScorePoolDlg::RunFrame() {
  if (closed_) return 0;
  const DialogEvents events = window_.ReadEvents();
  // The question on screen is the request served last; the worker waits on it.
  if (events.answer) shared_.Answer(servedSerial_, events.answer == kAnswerOk);
  if (events.closeRequested || events.escape) RequestClose();
  if (events.clicked == kControlStart) OnStart();
  if (events.clicked == kControlClose) RequestClose();

  const MergeView view = shared_.View();
  if (!view.running && closing_) {
    Finish();
    return 0;
  }
  // A headless run waiting for its worker to stop would otherwise spin.
  if (closing_ && HostIsHeadless()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!view.running && worker_.joinable()) worker_.join();
  ServeRequest(view);
  ShowView(view);
  window_.PresentFrame();
  return 1;
}

void CScorePoolDlg::DoModal(long frameLimit, const std::string& screenshot) {
  for (long frame = 0;; ++frame) {
    if (frame == frameLimit) {
      window_.WriteScreenshot(screenshot);
      RequestClose();
    }
    if (!RunFrame()) return;
  }
}
